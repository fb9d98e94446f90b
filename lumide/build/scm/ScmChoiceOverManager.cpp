// The options page's choice over the source-control manager
// (ScmChoiceOverManager.h).
#include "lumide/build/scm/ScmChoiceOverManager.h"

namespace lumide::scm {

std::vector<std::string> ScmChoiceOverManager::ToolNames()
{
    CStringArray names;
    m_manager.ListAdaptorNames(names);
    std::vector<std::string> tools;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        tools.push_back(names[i].ToUtf8());
    return tools;
}

bool ScmChoiceOverManager::Bind(const std::string& toolName)
{
    return m_manager.SelectAdaptor(AdaptorText(toolName)) && m_manager.BindAdaptor();
}

std::vector<std::pair<std::string, std::string>> ScmChoiceOverManager::Options()
{
    CStringArray names;
    CStringArray kinds;
    m_manager.GetAdaptorOptions(names, kinds);
    std::vector<std::pair<std::string, std::string>> options;
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        options.emplace_back(names[i].ToUtf8(), i < kinds.GetSize() ? kinds[i].ToUtf8() : std::string());
    return options;
}

void ScmChoiceOverManager::SetOption(const std::string& name, const std::string& value)
{
    m_manager.SetAdaptorOption(AdaptorText(name), AdaptorText(value));
}

void ScmChoiceOverManager::ReopenProject()
{
    m_manager.OnProjectOpened();
    m_manager.CheckStatusOnOpen();
}

void ScmChoiceOverManager::RebuildToolbar(bool inUse)
{
    m_manager.RemoveAdaptorToolbar();
    if (inUse)
        m_manager.AttachAdaptorToolbar();
}

}  // namespace lumide::scm
