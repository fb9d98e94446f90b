// The frame's design-time side (FrameEngines.h): the engines are made on
// first use, so a frame that never sees a project loads no component
// module; the Objects bar gets its site as the command bars are made.
#include "lumide/frame/FrameEngines.h"

#include "lumide/comments/CQDCommentManager.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/options/ConfigFile.h"

#include "lumide/panes/CQDPaneManager.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/base/CQDView.h"
#include "lumdesignmodel/project/CBasicCompList.h"
#include "lummfc/docview/CDocument.h"
#include "lummfc/docview/CView.h"
#include "platform/module/Module.h"

namespace lumide {

namespace {

// A null pointer gives an empty string, so callers can hand over text they never checked.
CString Text(const char* utf8) { return CString::FromUtf8(utf8 ? utf8 : ""); }

// "/a/b" becomes "/a/b/" and "/a/b/" stays as it is. An empty folder stays empty: with a slash
// added it would name the root directory, and callers could no longer tell that there is no
// folder.
Cy_XString WithTrailingSlash(Cy_XString folder)
{
    if (!folder.IsEmpty() && folder.GetString()[folder.GetLength() - 1] != '/')
        folder += Cy_XString("/");
    return folder;
}

}  // namespace

// tools is built on host, and site and toolbox on tools. Members are constructed in the order the
// class declares them, not in the order listed here, so a change to the declarations must keep
// that dependency.
FrameEngines::FrameEngines(CMainFrame& frame)
    : host(frame), tools(host), site(frame, tools), hooks(frame), userIcons(frame), toolbox(frame, tools)
{
    GetImageListArray()->SetProject(&userIcons);
}

FrameEngines::~FrameEngines()
{
    // The image list array is shared, and another project may have been set since. Only this
    // object's own registration is taken back, so that no pointer to the dying userIcons is left
    // there.
    if (GetImageListArray()->GetProject() == &userIcons)
        GetImageListArray()->SetProject(nullptr);
}

// ---- the component toolbox's shell ----

int FrameToolBoxShell::GetClassGroup(const CString& className)
{
    // The group is the Objects bar's answer, so toolbar and toolbox sort a class alike. Without
    // the bar each class falls into group 6.
    CQDCompToolBar* bar = m_frame.GetObjectsBar();
    return bar ? bar->GetClassGroup(Cy_XString(className.ToUtf8().c_str())) : 6;
}

CString FrameToolBoxShell::GetUserClassKindText(const CString& id)
{
    // The leading :: is needed: inside this member the plain name finds the member itself, not the
    // free function.
    return ::GetUserClassKindText(Cy_XString(id.ToUtf8().c_str()), m_tools);
}

// ---- the user icons' project ----

_xmlNode* FrameUserIconProject::GetProjectRoot()
{
    // Null stands for "no project open", so callers must test the result before they walk the
    // tree.
    return m_frame.GetProjectPort()->IsProjectOpen() ? m_frame.GetProjectPort()->GetProjectRootElement() : nullptr;
}

Cy_XString FrameUserIconProject::GetProjectFolder()
{
    return WithTrailingSlash(m_frame.GetOpenPort()->GetProjectFolder());
}

bool FrameUserIconProject::SaveProjectFile() { return m_frame.GetProjectPort()->SaveProjectFile(); }

// The first argument is dropped: the open port's output takes the text alone.
void FrameUserIconProject::AddOutputLine(int, const CString& text) { m_frame.GetOpenPort()->AddOutputLine(text); }

// ---- the screen engines' host ----

_xmlNode* FrameScreenHost::GetActiveApplication()
{
    return m_frame.GetProjectPort()->GetActiveApplicationElement();
}
void FrameScreenHost::ShowProgress() { m_frame.ShowProgress(); }
void FrameScreenHost::SetProgressStep(int step) { m_frame.SetProgressStep(step); }
void FrameScreenHost::StepProgress() { m_frame.StepProgress(); }
void FrameScreenHost::HideProgress() { m_frame.HideProgress(); }
void FrameScreenHost::SetStatusText(const char* text) { m_frame.SetStatusPaneText(0, Text(text)); }

void FrameScreenHost::ReloadViewsOfScreen(const Cy_XString& key, const Cy_XString& screen)
{
    m_frame.GetFormViewsSite()->ReloadViewsOfScreen(key, screen);
}

Cy_XString FrameScreenHost::ExpandThemeFolder()
{
    // The folder is filled through the reference by the free function, whose lumide:: prefix keeps
    // the call from finding this member. On failure the result is empty, whatever was written into
    // folder; on success it ends in a slash.
    Cy_XString folder;
    if (!lumide::ExpandThemeFolder(folder, 1))
        return Cy_XString();
    return WithTrailingSlash(folder);
}

// ---- the Objects bar's site ----

const CBasicCompList* FrameCompToolBarSite::GetComponentList()
{
    // Without an open project the answer is null, the case RefillObjectsBar meets after
    // OnProjectClosed.
    return m_frame.GetProjectPort()->IsProjectOpen() ? m_frame.GetProjectPort()->GetComponentList() : nullptr;
}

CImageList* FrameCompToolBarSite::GetComponentImages()
{
    // List 0 holds the component pictures, the same one the toolbox pane is given. The array may
    // still be empty, hence the size check before the index.
    CQDImageListArray* lists = GetImageListArray();
    return lists->GetSize() > 0 ? lists->GetImageList(0) : nullptr;
}

std::vector<Cy_XString> FrameCompToolBarSite::GetExcludedClasses()
{
    return GetOptionItems().toolbar.excludeList;
}

Cy_XString FrameCompToolBarSite::GetUserClassKindText(const Cy_XString& id)
{
    return Cy_XString(::GetUserClassKindText(id, m_tools).ToUtf8().c_str());
}

void FrameCompToolBarSite::AddOutputLine(int, uint32_t, const Cy_XString& text)
{
    m_frame.GetOpenPort()->AddOutputLine(Text(text.GetString()));
}

// ---- the project explorer's hooks ----

void FrameProjectHooks::SetStatusText(const char* text) { m_frame.SetStatusPaneText(0, Text(text)); }

void FrameProjectHooks::ShowProgress(bool show)
{
    if (show)
        m_frame.ShowProgress();
    else
        m_frame.HideProgress();
}

void FrameProjectHooks::SetProgressStep(int step) { m_frame.SetProgressStep(step); }
void FrameProjectHooks::StepProgress() { m_frame.StepProgress(); }

_xmlNode* FrameProjectHooks::FindComponentInfo(const char* id) { return m_frame.FindComponentInfo(Cy_XString(id)); }

int FrameProjectHooks::GetToolboxImage(const _BASIC_COMP_INFO_& entry)
{
    return m_frame.GetComponentImageIndex(entry.id);
}

bool FrameProjectHooks::IsFileOpenInView(const char* path)
{
    // The -1 stands where SaveAdlSourceView passes an item type, so no particular type is asked
    // for here.
    return m_frame.m_viewManager.FindViewByPath(Text(path), 0, -1) != nullptr;
}

// Asks for the modified views and looks for the path among their documents. Case is ignored, so
// "/p/Main.js" also matches a view of "/p/main.js".
bool FrameProjectHooks::IsViewModified(const char* path)
{
    std::vector<CQDView*> modified;
    m_frame.m_viewManager.CollectModifiedViews(modified, TRUE);
    const CString wanted = Text(path);
    for (CQDView* view : modified)
        if (view->GetDocumentPath().CompareNoCase(wanted) == 0)
            return true;
    return false;
}

// False means that a save was tried and failed. A file with no view, or a view frame without a
// document, has nothing to save and counts as success.
bool FrameProjectHooks::SaveViewDocument(const char* path)
{
    CQDFrameWnd* frame = m_frame.m_viewManager.FindViewByPath(Text(path), 0, -1);
    CDocument* document = frame ? frame->GetActiveDocument() : nullptr;
    return document == nullptr || document->DoFileSave() != FALSE;
}

// The source view owns the file's text while open: its save parses the
// text back into the file item's document and writes that. A text that
// does not parse keeps the view modified and writes nothing.
bool FrameProjectHooks::SaveAdlSourceView(const char* path)
{
    // The application (21) and global-variables (11) items' source views.
    for (int type : {21, 11}) {
        CQDFrameWnd* frame = m_frame.m_viewManager.FindViewByPath(Text(path), 0, type);
        auto* view = frame != nullptr ? dynamic_cast<CQDView*>(frame->GetActiveView()) : nullptr;
        // The view is recognised by its class name. Another kind of view found for the path is
        // passed over, and the next type is tried.
        if (view != nullptr && IsKindOfNamed(view, "CAdlSourceView")) {
            if (view->IsModified())
                (void)view->SaveToFile(view->GetFilePath(), TRUE);
            // True says that a source view owns this file, not that anything was written: an
            // unmodified view is left alone, and the save's result is not passed on.
            // IsViewModified shows afterwards whether the text is still pending.
            return true;
        }
    }
    return false;
}

void FrameProjectHooks::CloseViews(const char* path) { m_frame.m_viewManager.CloseViewsByPath(path); }

void FrameProjectHooks::OpenFile(const char* path) { (void)m_frame.OpenFile(Cy_XString(path), nullptr); }

// The answer 2 is the one on which CMainFrame::OnCloseProject abandons the close, so the value is
// handed on unchanged.
int FrameProjectHooks::SaveModified() { return m_frame.GetProjectPort()->SaveModified(); }

bool FrameProjectHooks::AskSaveAll(const std::vector<std::string>& paths)
{
    return m_frame.GetProjectPort()->AskSaveAll(paths);
}

// Both show the open project's component list, so they are renewed together. The bar goes first
// because the toolbox's shell asks it for class groups.
void FrameProjectHooks::RebuildToolbox()
{
    m_frame.RefillObjectsBar();
    m_frame.RebuildComponentToolBox();
}

bool FrameProjectHooks::OpenScriptView(const char* path, HTREEITEM item)
{
    return m_frame.OpenTextView(Cy_XString(path), Cy_XString("jjs"), item) != nullptr;
}

bool FrameProjectHooks::OpenFormItem(HTREEITEM item)
{
    // An item without a path opens nothing and reports false.
    const Cy_XString path = m_frame.GetOpenPort()->GetItemPath(item);
    return !path.IsEmpty() && m_frame.OpenFormView(path, item, 1) != nullptr;
}

void FrameProjectHooks::RefreshLaunchToolbar() { m_frame.RefreshLaunchToolbar(); }

void FrameProjectHooks::ApplyApplicationTheme() { (void)m_frame.ApplyApplicationTheme(); }

void FrameProjectHooks::SetTitle(const char* title) { m_frame.SetWindowText(Text(title)); }

void FrameProjectHooks::OnProjectOpened(const char*)
{
    // The project's own icons first: the Objects bar's buttons show them.
    GetImageListArray()->LoadUserIcons();
    // The engines are set up before the bar and the toolbox are filled, since both get their user
    // class texts through the tools. The panes hear of the project last, when all of this is in
    // place.
    m_frame.ConfigureDesignEngines();
    m_frame.RefillObjectsBar();
    m_frame.RebuildComponentToolBox();
    m_frame.TellProjectPanes(CMainFrame::ProjectStage::Opened);
}

// The engine the open is about to make is made once, from the project's
// files: the paths set at the open's end find it made from the same.
void FrameProjectHooks::OnProjectFilesKnown(const char* applicationPath)
{
    m_frame.PointDesignEngines(Cy_XString(applicationPath ? applicationPath : ""));
}

// Every view goes before the project's engines and tree items do; the
// save question was asked before the close began.
void FrameProjectHooks::OnProjectClosing(bool)
{
    // The panes are told while the views still exist; OnProjectClosed tells them again once the
    // project is gone.
    m_frame.TellProjectPanes(CMainFrame::ProjectStage::Closing);
    m_frame.m_viewManager.CloseAllViews();
}

void FrameProjectHooks::OnProjectClosed(bool)
{
    // The engine is released before its component list is taken away. That list comes from the
    // project, so the tools must not keep it past the close. The bar and the toolbox are then
    // refilled, and with no project open they get no components.
    m_frame.GetPlatformGlobalTools().ReleasePlatformGlobal();
    m_frame.GetPlatformGlobalTools().SetBasicCompList(nullptr);
    m_frame.RefillObjectsBar();
    m_frame.RebuildComponentToolBox();
    m_frame.TellProjectPanes(CMainFrame::ProjectStage::Closed);
}

bool FrameProjectHooks::OpenTextView(const char* path, const char* kind)
{
    return m_frame.OpenTextView(Cy_XString(path), Cy_XString(kind), nullptr) != nullptr;
}

void FrameProjectHooks::CloseAllViews() { m_frame.m_viewManager.CloseAllViews(); }

}  // namespace lumide

// ---- the frame's side ----

void CMainFrame::EnginesDeleter::operator()(lumide::FrameEngines* engines) const { delete engines; }

// Made on the first call and then kept. m_engines is set only after the constructor returns, so
// nothing in FrameEngines' construction may call back here: it would find m_engines empty and
// start building another.
lumide::FrameEngines& CMainFrame::Engines()
{
    if (!m_engines)
        m_engines.reset(new lumide::FrameEngines(*this));
    return *m_engines;
}

CQDMultiPlatformGlobalTools& CMainFrame::GetPlatformGlobalTools() { return Engines().tools; }

lumide::project::ProjectFrame& CMainFrame::GetProjectHooks() { return Engines().hooks; }

void CMainFrame::HandDesignTools()
{
    m_project->SetDesignTools(&GetPlatformGlobalTools().GetDesignTools());
}

// Sets the inputs only; ConfigureDesignEngines asks for the engine itself. Just the application
// path comes from the caller: the type definition and global variable paths and the component list
// are read from the ports now, so these must already answer for the project being opened. An open
// can run this twice, from OnProjectFilesKnown and from ConfigureDesignEngines.
void CMainFrame::PointDesignEngines(const Cy_XString& applicationPath)
{
    CQDMultiPlatformGlobalTools& tools = GetPlatformGlobalTools();
    // The engines' module path is the folder the IDE's component modules
    // load from; their windows are hosted in the main window.
    tools.SetInstallFolder(Cy_XString(plat::ModuleFolder().c_str()));
    tools.SetMainWindow(GetSafeHwnd());
    tools.SetPaths(applicationPath, GetOpenPort()->GetTypeDefinitionPath(), GetOpenPort()->GetGlobalVariablesPath());
    // The project's component list names its classes' tags through the
    // engine the tools make next.
    tools.SetBasicCompList(m_project->GetComponentList());
}

void CMainFrame::ConfigureDesignEngines()
{
    CQDMultiPlatformGlobalTools& tools = GetPlatformGlobalTools();
    // Folder, window and paths must be in place before GetPlatformGlobal is called. The results of
    // the two calls after this are ignored, so a failure there does not stop the project from
    // opening.
    PointDesignEngines(Cy_XString(m_project->GetActiveApplicationPath().ToUtf8().c_str()));
    (void)tools.GetPlatformGlobal(1);
    (void)tools.ConfigureScreens();
}

CQDCompToolBar* CMainFrame::GetObjectsBar() const
{
    // The bar is found by its title, so "Objects" must stay the same in the toolbar table. Null if
    // there is no such bar or it is of another class; callers check.
    return dynamic_cast<CQDCompToolBar*>(GetToolBar(u"Objects"));
}

// Runs after the toolbars are loaded and before the saved layout is. The site is part of the
// engines, so this call creates them if nothing has yet.
void CMainFrame::AttachObjectsBar()
{
    if (CQDCompToolBar* bar = GetObjectsBar())
        bar->SetSite(&Engines().site);
}

CQDCompToolBox* CMainFrame::GetComponentToolBox() const
{
    return dynamic_cast<CQDCompToolBox*>(m_paneManager.GetPaneWindow(kToolBoxPane));
}

void CMainFrame::RegisterToolBoxPane()
{
    // The factory runs when the pane's window is wanted, so OnCreate registers it before
    // SetupPanes. It captures this and must not be called once the frame is gone.
    lumide::RegisterPaneFactory(kToolBoxPane, [this](const lumide::PaneInfo&) -> std::unique_ptr<CWnd> {
        auto box = std::make_unique<CQDCompToolBox>();
        CQDImageListArray* lists = GetImageListArray();
        box->SetToolBoxImages(lists->GetSize() > 0 ? lists->GetImageList(0) : nullptr);
        // On failure the box is destroyed with its unique_ptr and the caller gets null.
        if (!box->CreateToolBox(kToolBoxId, this))
            return nullptr;
        return box;
    });
    m_toolBoxRegistered = true;
}

void CMainFrame::RebuildComponentToolBox()
{
    CQDCompToolBox* box = GetComponentToolBox();
    if (box == nullptr)
        return;
    // Stands in when no project is open or the project has no list, so the rebuild empties the
    // toolbox instead of leaving old tools. It is static so that a reference to it stays valid
    // after this call.
    static const CBasicCompList kNone;
    const CBasicCompList* components = m_project->IsProjectOpen() ? m_project->GetComponentList() : nullptr;
    box->RebuildToolBox(components ? *components : kNone, Engines().toolbox);
}

LRESULT CMainFrame::OnTaskPanelNotify(WPARAM wParam, LPARAM lParam)
{
    // A click picks the item's tool in the active view, as the Objects
    // toolbar's button of the same command does: the next rectangle drawn
    // on the canvas places that component.
    if (wParam == XTP_TPN_CLICK) {
        auto* item = reinterpret_cast<CXTPTaskPanelItem*>(lParam);
        // Only link items carry a tool command; a click on a group's header is ignored. The
        // command takes the normal routing, so a click needs no ToolBoxTarget view, unlike the
        // notifications below.
        if (item != nullptr && item->GetType() == xtpTaskItemTypeLink)
            (void)OnCmdMsg(item->GetID(), CN_COMMAND, nullptr, nullptr);
        return 0;
    }
    auto* target = dynamic_cast<lumide::ToolBoxTarget*>(GetActiveViewWindow());
    CQDCompToolBox* box = GetComponentToolBox();
    if (target == nullptr || box == nullptr)
        return 0;
    if (wParam == XTP_TPN_DBLCLICK) {
        // Uses the focused item, not lParam. The notification counts as handled even when nothing
        // has the focus.
        if (CXTPTaskPanelGroupItem* focused = box->GetFocusedItem())
            target->InsertComponent(focused->GetID());
        return 1;
    }
    if (wParam == XTP_TPN_GROUPEXPANDED) {
        auto* group = dynamic_cast<CXTPTaskPanelGroup*>(reinterpret_cast<CXTPTaskPanelItem*>(lParam));
        // Opening a group marks the view's current tool in it, matched by command id. If that tool
        // belongs to another group, FindItem gives null and the selection stays as it was.
        if (group != nullptr && group->GetItemCount() > 0)
            if (CXTPTaskPanelGroupItem* tool = group->FindItem(target->GetInsertionTool()))
                group->SetSelectedItem(tool);
        return 1;
    }
    return 0;
}

void CMainFrame::RefillObjectsBar()
{
    // Does nothing without the bar. The bar's components come through the site set by
    // AttachObjectsBar, so that has to run first.
    if (CQDCompToolBar* bar = GetObjectsBar())
        bar->RefillComponentToolBar();
}
