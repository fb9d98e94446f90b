// The Add Function page's rules (UCompFunction.h).
#include "lumide/dialogs/ucomp/model/UCompFunction.h"

namespace lumide::dialogs {

namespace {

std::string Join(const std::vector<std::string>& entries, const char* separator)
{
    std::string joined;
    for (const std::string& entry : entries) {
        if (!joined.empty())
            joined += separator;
        joined += entry;
    }
    return joined;
}

}  // namespace

UCompOutcome UCompFunction::AddParameter(const std::string& parameter, const std::string& type)
{
    for (const std::string& entry : m_entries)
        if (UCompSameName(entry, parameter))
            return UCompExistsMessage("Parameter", parameter);
    m_entries.push_back(type.empty() ? parameter : parameter + ":" + type);
    m_parameters = Join(m_entries, ", ");
    UCompOutcome outcome;
    outcome.closes = true;
    return outcome;
}

void UCompFunction::RemoveParameter(int index)
{
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return;
    m_entries.erase(m_entries.begin() + index);
    m_parameters = Join(m_entries, ",");
}

std::string UCompFunction::Signature() const
{
    if (name.empty())
        return {};
    return access + " function " + name + "(" + m_parameters + ")";
}

UCompOutcome UCompFunction::Apply(const UCompInsertPoint& point, const std::string& className,
                                  const std::vector<std::string>& functions) const
{
    if (name.empty())
        return UCompEmptyMessage("Function Name", "function name");
    for (const std::string& function : functions)
        if (UCompSameName(function, name))
            return UCompExistsMessage("Function", name);
    if (!point.parsed)
        return UCompParseFailure(false);
    UCompOutcome outcome;
    outcome.closes = true;
    if (!className.empty())
        outcome.edits.push_back({point.classFound ? point.bodyEnd : 0, "\t" + Signature() + "\r\n\t{\r\n\r\n\t}\r\n"});
    else
        outcome.edits.push_back({point.textLength, "\r\n\r\n" + Signature() + "\r\n{\r\n\r\n}\r\n"});
    return outcome;
}

}  // namespace lumide::dialogs
