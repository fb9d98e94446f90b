// UCompFunction: the Add Function page without its window: the parameter
// list and its joined string, the signature, and the method text with
// where it goes in the component's script.
#pragma once

#include "lumide/dialogs/ucomp/model/UCompInsertPoint.h"

#include <string>
#include <vector>

namespace lumide::dialogs {

class UCompFunction {
public:
    std::string access = "public";
    std::string name;

    // "name" or "name:type"; a name already listed (any case) gives 16508.
    // Joins the entries with ", ".
    UCompOutcome AddParameter(const std::string& parameter, const std::string& type);
    // Removes entry index; the rest are joined with a bare ",".
    void RemoveParameter(int index);
    const std::vector<std::string>& Entries() const { return m_entries; }
    const std::string& Parameters() const { return m_parameters; }
    bool RemoveEnabled() const { return !m_entries.empty(); }
    bool CanApply() const { return !name.empty(); }
    // "access function name(parameters)"; empty without a name.
    std::string Signature() const;

    // The checks and the edit of OK over the script's places (found for
    // the class name). With a class
    // name the method goes at the end of the class body (the start of the
    // text when the class is not declared), else at the end of the text.
    UCompOutcome Apply(const UCompInsertPoint& point, const std::string& className,
                       const std::vector<std::string>& functions) const;

private:
    std::vector<std::string> m_entries;
    std::string m_parameters;
};

}  // namespace lumide::dialogs
