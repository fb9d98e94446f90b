// The Source Control options page's ScmChoice answered by the
// source-control manager: its discovered tool names, select and bind, its
// option list, one option handed on, the project opened again under the
// bound adaptor and the adaptor's toolbar.
#pragma once

#include "lumide/build/scm/CQDSourceControlManager.h"
#include "lumide/options/pages/model/ScmChoice.h"

namespace lumide::scm {

class ScmChoiceOverManager : public optpages::ScmChoice {
public:
    explicit ScmChoiceOverManager(CQDSourceControlManager& manager) : m_manager(manager) {}
    std::vector<std::string> ToolNames() override;
    bool Bind(const std::string& toolName) override;
    std::vector<std::pair<std::string, std::string>> Options() override;
    void SetOption(const std::string& name, const std::string& value) override;
    void ReopenProject() override;
    void RebuildToolbar(bool inUse) override;

private:
    CQDSourceControlManager& m_manager;
};

}  // namespace lumide::scm
