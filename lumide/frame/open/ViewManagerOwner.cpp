// The main frame's view manager as the owner of the Window menu's commands
// (32807-32811) and the manager new document frames register with.
#include "lumide/frame/CMainFrame.h"

namespace {

class ViewManagerOwner : public lumide::ICommandOwnerTarget {
public:
    explicit ViewManagerOwner(CQDViewManager& manager) : m_manager(manager) {}
    BOOL OnOwnerCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override
    {
        return m_manager.OnCmdMsg(id, code, extra, handlerInfo);
    }

private:
    CQDViewManager& m_manager;
};

}  // namespace

void CMainFrame::InstallViewManager()
{
    CQDViewManager::SetProcessManager(&m_viewManager);
    m_viewCommands = std::make_unique<ViewManagerOwner>(m_viewManager);
    SetCommandOwner(lumide::CommandOwner::ViewManager, m_viewCommands.get());
    m_viewManager.saveModified = [this](bool) { return m_project->SaveModified() != 2 ? TRUE : FALSE; };
}
