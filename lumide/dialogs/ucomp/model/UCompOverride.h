// UCompOverride: the Add Override page without its window: the super
// class's members as list rows (grey when the class already has a
// function of that name), the signature of a row and the override text.
#pragma once

#include "lumide/dialogs/ucomp/model/UCompInsertPoint.h"

#include <string>
#include <vector>

namespace lumide::dialogs {

struct UCompOverrideRow {
    std::string text;
    bool overridden = false;  // drawn grey, refused by OK
};

class UCompOverride {
public:
    static constexpr unsigned kGrey = 0xDDDDDD;  // RGB(221,221,221)

    // The rows in the list's order (sorted by text, case-sensitive).
    static std::vector<UCompOverrideRow> Rows(const std::vector<std::string>& superMembers,
                                              const std::vector<std::string>& functions);
    // "function text"; empty for an overridden row.
    static std::string Signature(const UCompOverrideRow& row);
    // "name[a, b]" gives "name()"; a text without "(" gains "()".
    static std::string CallForm(const std::string& text);
    // An overridden row gives 16508; otherwise the override at the end of
    // the class body. A script that does not parse, or does not declare
    // the class, is left as it is and the page still closes.
    static UCompOutcome Apply(const UCompOverrideRow& row, const UCompInsertPoint& point);
};

}  // namespace lumide::dialogs
