// The main frame's view manager as the owner of the Window menu's commands
// (32807-32811) and the manager new document frames register with.
#include "lumide/frame/CMainFrame.h"

#include <string>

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
    // A service's folder is the folder of a file it names ("prefix::x")
    // resolved; a prefix naming no service resolves to nothing.
    m_viewManager.serviceFolder = [this](const Cy_XString& prefix, CString& folder) {
        if (prefix.GetLength() == 0)
            return false;
        Cy_XString url(prefix);
        url += "::x";
        Cy_XString resolved;
        if (!GetOpenPort()->ResolveServiceUrl(url, &resolved, nullptr))
            return false;
        const std::string path = resolved.GetString() != nullptr ? resolved.GetString() : "";
        const size_t slash = path.find_last_of("/\\");
        if (path == url.GetString() || slash == std::string::npos || slash == 0)
            return false;
        folder = CString::FromUtf8(path.substr(0, slash));
        return true;
    };
}
