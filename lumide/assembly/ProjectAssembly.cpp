// The project pane's factory and its launch site (ProjectAssembly.h).
#include "lumide/assembly/BookmarkAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/PanesAssembly.h"

#include "lumide/assembly/BuildAssembly.h"
#include "lumide/assembly/ContentsAssembly.h"
#include "lumide/assembly/ExplorerObjectPanes.h"
#include "lumide/assembly/PaneExplorerBar.h"
#include "lumide/assembly/PaneProjectPort.h"
#include "lumide/assembly/PaneViewHost.h"
#include "lumide/assembly/SavePromptSite.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/FrameEngines.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/panes/CQDPaneManager.h"
#include "lumide/project/model/engines/DesignEngines.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/project/pane/CDlgAutoRecoverProc.h"
#include "lumide/themes/ProjectThemeAccess.h"
#include "lumide/toolbars/launch/ProjectLaunchSite.h"

#include <memory>
#include <string>

namespace {

// The data folder's theme folder, not made here; "" when it cannot be
// resolved (the manager then lists no global themes).
std::string ThemeFolder()
{
    Cy_XString folder;
    return lumide::ExpandThemeFolder(folder, 0) == 1 ? std::string(folder.GetString()) : std::string();
}

// The project pane with its design-time engines (an open project's forms
// and item objects stand on them; the frame's are its own), its theme
// manager (the model's theme port for the pane's life) and the frame's
// ports over its model. Once its window is made inside the frame, the
// frame gets its Build bar's site, its project and open ports, and the
// model the frame's hooks; as its window goes (the frame's windows go
// before the pane manager's objects, the frame's engines with them) the
// project is closed while the frame's engines still stand, and the frame
// takes its stand-ins back.
// The frame's commands of the explorer (the File menu's Screen Template,
// Save the Project as Compress JS, Export Project, ...) reach the pane's
// command map. The pane hands the clipboard
// commands back to the frame, which would send them here again: inside
// one command the frame's second ask is not the explorer's.
class ExplorerCommandOwner : public lumide::ICommandOwnerTarget {
public:
    explicit ExplorerCommandOwner(CBarProject& pane) : m_pane(pane) {}
    BOOL OnOwnerCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override
    {
        if (m_inside || !::IsWindow(m_pane.GetSafeHwnd()))
            return FALSE;
        // The clipboard commands with the tree focused are the explorer's
        // own: the tree's record, the selected item deleted.
        if (m_pane.OnTreeEditCommand(id, code, extra))
            return TRUE;
        m_inside = true;
        const BOOL handled = m_pane.OnCmdMsg(id, code, extra, handlerInfo);
        m_inside = false;
        return handled;
    }

private:
    CBarProject& m_pane;
    bool m_inside = false;
};

class AssembledProjectPane : public CBarProject {
public:
    AssembledProjectPane()
        : CBarProject(nullptr), m_themes(GetModel(), ThemeFolder()), m_site(GetModel(), &m_themes.Manager()),
          m_port(*this), m_open(*this)
    {
        GetModel().SetDesignTools(&m_engines);
        SetHost(&m_viewHost);
        // Whose forms an open parses: the explorer's option, once the
        // configuration is read (the model keeps its default before).
        const COptProjectExplorer& explorer = GetOptionItems().projectExplorer;
        if (explorer.IsBound())
            GetModel().SetServiceLoadOption(explorer.projectloadtype);
        GetModel().SetRecoverChooser(&m_recoverList);
        GetModel().SetServicePrompts(&m_servicePrompts);
        GetModel().SetPropertyEditHost(&lumide::FramePropertyEditHost());
    }
    ~AssembledProjectPane() override
    {
        Detach();
        // The tree's item objects refer to the engines: they go first.
        GetModel().CloseProject(false);
        GetModel().SetDesignTools(nullptr);
        GetModel().SetRecoverChooser(nullptr);
        GetModel().SetServicePrompts(nullptr);
        GetModel().SetPropertyEditHost(nullptr);
        SetHost(nullptr);
    }

    lumide::themes::PaneThemeManager& GetThemeManager() { return m_themes; }
    lumide::PaneProjectPort& GetProjectPort() { return m_port; }

protected:
    BOOL OnInitDialog() override
    {
        const BOOL made = CBarProject::OnInitDialog();
        if (auto* frame = dynamic_cast<CMainFrame*>(GetTopLevelParent())) {
            m_frame = frame->GetSafeHwnd();
            frame->SetLaunchToolbarSite(&m_site);
            frame->SetOpenPort(&m_open);
            m_hooks = std::make_unique<ExplorerFrameHooks>(*frame, *this);
            GetModel().SetFrame(m_hooks.get());
            GetModel().SetObjectPanes(&m_panes);
            m_savePrompts = std::make_unique<lumide::FrameSavePrompts>(*frame, *this);
            GetModel().SetSavePromptHost(m_savePrompts.get());
            frame->SetProjectPort(&m_port);
            frame->SetCommandOwner(lumide::CommandOwner::ProjectExplorer, &m_commands);
            m_recoverList.SetParent(frame);
        }
        return made;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_DESTROY)
            Detach();
        return CBarProject::WindowProc(message, wParam, lParam);
    }

private:
    // Only a frame that still has its window is told; a project still
    // open closes first, on the engines it was opened on.
    void Detach()
    {
        if (m_frame == nullptr)
            return;
        auto* frame = ::IsWindow(m_frame) ? dynamic_cast<CMainFrame*>(CWnd::FromHandlePermanent(m_frame)) : nullptr;
        m_frame = nullptr;
        m_recoverList.SetParent(nullptr);
        if (frame == nullptr) {
            GetModel().SetObjectPanes(nullptr);
            GetModel().SetSavePromptHost(nullptr);
            GetModel().SetFrame(nullptr);
            return;
        }
        GetModel().CloseProject(false);
        GetModel().SetObjectPanes(nullptr);
        GetModel().SetSavePromptHost(nullptr);
        GetModel().SetFrame(nullptr);
        frame->SetLaunchToolbarSite(nullptr);
        frame->SetCommandOwner(lumide::CommandOwner::ProjectExplorer, nullptr);
        if (frame->GetProjectPort() == &m_port)
            frame->SetProjectPort(nullptr);
        frame->SetOpenPort(nullptr);
    }

    lumide::project::DesignEngines m_engines;
    lumide::themes::PaneThemeManager m_themes;
    ProjectLaunchSite m_site;
    lumide::PaneProjectPort m_port;
    lumide::PaneOpenPort m_open;
    ExplorerCommandOwner m_commands{*this};
    HWND m_frame = nullptr;
    lumide::AutoRecoverList m_recoverList;
    lumide::FrameServicePrompts m_servicePrompts;
    lumide::ExplorerObjectPanes m_panes;
    // The frame's project hooks, and the explorer toolbar's service
    // groups made again as a project opens or closes.
    class ExplorerFrameHooks : public lumide::FrameProjectHooks {
    public:
        ExplorerFrameHooks(CMainFrame& frame, CBarProject& pane) : FrameProjectHooks(frame), m_shell(frame), m_pane(pane) {}
        void OnProjectOpened(const char* path) override
        {
            FrameProjectHooks::OnProjectOpened(path);
            lumide::RefillExplorerServiceGroups(&m_pane);
            lumide::SourceControlProjectOpened();
            lumide::BookmarkPaneProjectChanged(true);
        }
        void OnProjectClosing(bool reopening) override
        {
            lumide::SourceControlProjectClosing(reopening);
            FrameProjectHooks::OnProjectClosing(reopening);
            // The property pane may show a project item, which goes with
            // the tree: it must not be painted or asked after that.
            if (CBarProperty* properties = lumide::FramePropertyPane(m_shell))
                (void)properties->ClearProperties();
            // So may the query and image panes.
            lumide::DatabasePanesProjectClosing();
        }
        void OnProjectClosed(bool reopening) override
        {
            FrameProjectHooks::OnProjectClosed(reopening);
            lumide::RefillExplorerServiceGroups(&m_pane);
            lumide::BookmarkPaneProjectChanged(false);
        }

    private:
        CMainFrame& m_shell;
        CBarProject& m_pane;
    };
    std::unique_ptr<ExplorerFrameHooks> m_hooks;
    // What the save prompts ask of the frame: its views and the question.
    std::unique_ptr<lumide::FrameSavePrompts> m_savePrompts;
    // The pane's bar is the explorer toolbar; the tree's items open their
    // views through the frame and the find box answers from the bar.
    lumide::PaneExplorerBar m_explorerBar{*this};
    lumide::ExplorerPaneHost m_viewHost{m_explorerBar};
};

}  // namespace

namespace lumide {

void InstallProjectPane()
{
    RegisterPaneFactory(kProjectPaneId, [](const PaneInfo&) { return std::make_unique<AssembledProjectPane>(); });
}

void RemoveProjectPane()
{
    RemovePaneFactory(kProjectPaneId);
}

CBarProject* FrameProjectPane(CMainFrame& frame)
{
    return dynamic_cast<CBarProject*>(frame.m_paneManager.GetPaneWindow(kProjectPaneId));
}

CBarProperty* FramePropertyPane(CMainFrame& frame)
{
    return dynamic_cast<CBarProperty*>(frame.m_paneManager.GetPaneWindow(project::kPropertyPaneId));
}

CBarProperty* MainFramePropertyPane()
{
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? FramePropertyPane(*frame) : nullptr;
}

project::CBarProjectModel* FrameProjectModel()
{
    CMainFrame* frame = GetMainFrame();
    CBarProject* pane = frame != nullptr ? FrameProjectPane(*frame) : nullptr;
    return pane != nullptr ? &pane->GetModel() : nullptr;
}

themes::PaneThemeManager* ProjectPaneThemes(CMainFrame& frame)
{
    auto* pane = dynamic_cast<AssembledProjectPane*>(frame.m_paneManager.GetPaneWindow(kProjectPaneId));
    return pane ? &pane->GetThemeManager() : nullptr;
}

ShellProjectPort* ProjectPanePort(CMainFrame& frame)
{
    auto* pane = dynamic_cast<AssembledProjectPane*>(frame.m_paneManager.GetPaneWindow(kProjectPaneId));
    return pane ? &pane->GetProjectPort() : nullptr;
}

}  // namespace lumide
