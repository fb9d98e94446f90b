// The Add Property page's rules (UCompProperty.h).
#include "lumide/dialogs/ucomp/model/UCompProperty.h"

namespace lumide::dialogs {

std::vector<std::string> UCompProperty::ListRows(const std::vector<std::string>& properties)
{
    std::vector<std::string> rows;
    for (const std::string& property : properties) {
        bool listed = false;
        for (const std::string& row : rows)
            listed = listed || UCompSameName(row, property);
        if (!listed)
            rows.push_back(property);
    }
    return rows;
}

std::string UCompProperty::Signature() const
{
    if (id.empty())
        return {};
    if (readOnly)
        return access + " function get " + id + "()";
    return access + " function get " + id + "()\r\n\r\nfunction set " + id + "(str)\r\n";
}

UCompOutcome UCompProperty::Apply(const std::vector<std::string>& properties, const UCompInsertPoint& point) const
{
    if (id.empty())
        return UCompEmptyMessage("Property ID", "property ID");
    const std::string declaration = access + " var " + id + "_value;\r\n";
    const std::string getter =
        access + " function get " + id + "()\r\n\t{\r\n\t\treturn " + id + "_value;\r\n\t}\r\n\r\n";
    const std::string setter =
        access + " function set " + id + "(str)\r\n\t{\r\n\t\t" + id + "_value = str;\r\n\t}\r\n\r\n";
    for (const std::string& property : properties)
        if (UCompSameName(property, id))
            return UCompExistsMessage("Property", id);
    if (!point.parsed)
        return UCompParseFailure(true);
    UCompOutcome outcome;
    outcome.closes = true;
    if (!point.classFound)
        return outcome;
    // The later place first, so the earlier one stays where it was found.
    outcome.edits.push_back({point.bodyEnd, readOnly ? "\r\n\t" + getter : "\r\n\t" + getter + "\r\n\t" + setter});
    const int variableAt = point.afterLastVariable >= 0 ? point.afterLastVariable : point.bodyStart;
    outcome.edits.push_back({variableAt, "\r\n\t" + declaration});
    return outcome;
}

}  // namespace lumide::dialogs
