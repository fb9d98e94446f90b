// The project pane's factory and its launch site (ProjectAssembly.h).
#include "lumide/assembly/ProjectAssembly.h"

#include "lumide/datafiles/DataFiles.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/panes/CQDPaneManager.h"
#include "lumide/project/model/engines/DesignEngines.h"
#include "lumide/project/pane/CBarProject.h"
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
// and item objects stand on them) and its theme manager (the model's
// theme port for the pane's life), which hands the frame its Build bar's site once its
// window is made inside the frame, and takes it back as it goes.
class AssembledProjectPane : public CBarProject {
public:
    AssembledProjectPane() : CBarProject(nullptr), m_themes(GetModel(), ThemeFolder()), m_site(GetModel(), &m_themes.Manager())
    {
        GetModel().SetDesignTools(&m_engines);
        // Whose forms an open parses: the explorer's option, once the
        // configuration is read (the model keeps its default before).
        const COptProjectExplorer& explorer = GetOptionItems().projectExplorer;
        if (explorer.IsBound())
            GetModel().SetServiceLoadOption(explorer.projectloadtype);
    }
    ~AssembledProjectPane() override
    {
        Detach();
        // The tree's item objects refer to the engines: they go first.
        GetModel().CloseProject(false);
        GetModel().SetDesignTools(nullptr);
    }

    lumide::themes::PaneThemeManager& GetThemeManager() { return m_themes; }

protected:
    BOOL OnInitDialog() override
    {
        const BOOL made = CBarProject::OnInitDialog();
        if (auto* frame = dynamic_cast<CMainFrame*>(GetTopLevelParent())) {
            m_frame = frame->GetSafeHwnd();
            frame->SetLaunchToolbarSite(&m_site);
        }
        return made;
    }

private:
    // The frame may be going first (its windows are destroyed before the
    // pane manager's objects): only a live frame is told.
    void Detach()
    {
        if (m_frame == nullptr || !::IsWindow(m_frame))
            return;
        if (auto* frame = dynamic_cast<CMainFrame*>(CWnd::FromHandlePermanent(m_frame)))
            frame->SetLaunchToolbarSite(nullptr);
        m_frame = nullptr;
    }

    lumide::project::DesignEngines m_engines;
    lumide::themes::PaneThemeManager m_themes;
    ProjectLaunchSite m_site;
    HWND m_frame = nullptr;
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

themes::PaneThemeManager* ProjectPaneThemes(CMainFrame& frame)
{
    auto* pane = dynamic_cast<AssembledProjectPane*>(frame.m_paneManager.GetPaneWindow(kProjectPaneId));
    return pane ? &pane->GetThemeManager() : nullptr;
}

}  // namespace lumide
