// UCompProperty: the Add Property page without its window: the property
// list without repeats, the signature and the backing variable, getter
// and (unless read-only) setter written into the class.
#pragma once

#include "lumide/dialogs/ucomp/model/UCompInsertPoint.h"

#include <string>
#include <vector>

namespace lumide::dialogs {

class UCompProperty {
public:
    std::string access = "public";
    std::string id;
    bool readOnly = false;

    // The class's property names, each once (any case).
    static std::vector<std::string> ListRows(const std::vector<std::string>& properties);
    bool CanApply() const { return !id.empty(); }
    std::string Signature() const;
    // 16509 without an id, 16508 for a listed one; else the accessors at
    // the end of the class body and the variable after the class's last
    // one (after its "{" without one). A script that does not parse, or
    // does not declare the class, is left as it is and the page closes.
    UCompOutcome Apply(const std::vector<std::string>& properties, const UCompInsertPoint& point) const;
};

}  // namespace lumide::dialogs
