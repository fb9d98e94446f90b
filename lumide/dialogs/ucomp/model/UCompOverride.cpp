// The Add Override page's rules (UCompOverride.h).
#include "lumide/dialogs/ucomp/model/UCompOverride.h"

#include <algorithm>

namespace lumide::dialogs {

std::vector<UCompOverrideRow> UCompOverride::Rows(const std::vector<std::string>& superMembers,
                                                  const std::vector<std::string>& functions)
{
    std::vector<UCompOverrideRow> rows;
    for (const std::string& member : superMembers) {
        const std::string bare = member.substr(0, member.find('('));
        bool overridden = false;
        for (const std::string& function : functions)
            overridden = overridden || UCompSameName(function, bare);
        rows.push_back({member, overridden});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const UCompOverrideRow& a, const UCompOverrideRow& b) { return a.text < b.text; });
    return rows;
}

std::string UCompOverride::Signature(const UCompOverrideRow& row)
{
    return row.overridden ? std::string() : "function " + row.text;
}

std::string UCompOverride::CallForm(const std::string& text)
{
    const size_t bracket = text.find('[');
    if (bracket != std::string::npos && bracket > 0)
        return text.substr(0, bracket) + "()";
    if (text.find('(') == std::string::npos)
        return text + "()";
    return text;
}

UCompOutcome UCompOverride::Apply(const UCompOverrideRow& row, const UCompInsertPoint& point)
{
    if (row.overridden)
        return UCompExistsMessage("Function", row.text);
    if (!point.parsed)
        return UCompParseFailure(true);
    UCompOutcome outcome;
    outcome.closes = true;
    if (point.classFound)
        outcome.edits.push_back({point.bodyEnd, "\tfunction " + CallForm(row.text) + "\r\n\t{\r\n\r\n\t}\r\n"});
    return outcome;
}

}  // namespace lumide::dialogs
