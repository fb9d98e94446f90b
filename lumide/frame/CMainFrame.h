// CMainFrame: the IDE's single top-level window, an MDI frame on the UI
// kit's command bars. It owns the status bar (59393, eight indicators and
// the progress pane), the document tabs, the docking panes (through
// CQDPaneManager) and the menu bar and toolbars, and keeps their layout in
// the profile under "CommandBars" and "NormalLayout" when it closes.
// Creation is CMainFrameCreate.cpp, closing and the timer
// CMainFrameClose.cpp, the status bar and title CMainFrameStatus.cpp.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumide/controls/pane/QDStatus.h"
#include "lumide/core/FormViewsSite.h"
#include "lumide/core/FrameRecoverySite.h"
#include "lumide/frame/CommandRouting.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/frame/open/FileOpener.h"
#include "lumide/views/CQDViewManager.h"
#include "lumide/panes/CQDPaneManager.h"
#include "lumuikit/commandbars/CXTPCommandBarsFrameHook.h"
#include "lumuikit/commandbars/CXTPMDIFrameWnd.h"
#include "lumuikit/commandbars/CXTPStatusBar.h"
#include "lumuikit/commandbars/CXTPTabClientWnd.h"
#include "lummfc/controls/CProgressCtrl.h"

#include <functional>
#include <memory>
#include <vector>

class CDocument;
class CImageList;
class CQDCompToolBox;
class CQDCompToolBar;
class CQDLaunchToolbar;
class CQDLaunchToolbarSite;
class CQDMultiPlatformGlobalTools;
class CQDTextStyleToolBar;
class CView;
class CXTPToolBar;
class CTiFileItem;
class CTiObject;

namespace lumide {
struct FrameEngines;
namespace project {
class ProjectFrame;
}
}  // namespace lumide

class CMainFrame : public CXTPMDIFrameWnd,
                   public CXTPCommandBarsFrameHook,
                   public CQDStatus,
                   public lumide::open::OpenHost {
    LUM_DECLARE_DYNCREATE(CMainFrame)
public:
    // The form views' and the auto-recovery's sites, kept for the frame's
    // life; a frame made by name gets the answers of none.
    CMainFrame(lumide::FormViewsSite& formViews, lumide::FrameRecoverySite& recovery);
    CMainFrame();
    ~CMainFrame() override;

    // Sizes (1024 x 768 at 0,0, centred), restores and shows the frame.
    void ShowMainFrame(int showCommand);
    // What the start leaves until the frame's first paint is done (the
    // application's first idle): the default shortcuts a first start gave,
    // written to the registry. Once; closing writes them all the same.
    void AfterFirstPaint();
    // The kit's skin of the theme option (a missing skin keeps the kit's
    // default look), the bars' and panes' themes, then everything painted
    // again; as the frame is made and whenever the options are applied.
    void ApplySkin();
    // Opens a file by its kind: a project or application definition through
    // the project explorer, anything else through the document templates.
    BOOL OpenFile(const CString& path) { return m_opener.OpenFile(Cy_XString(path.ToUtf8().c_str()), nullptr); }

    // ---- status bar and title ----
    // Formats the text into pane i and repaints the frame at once.
    template <typename... Args>
    void SetStatusText(int pane, const char16_t* format, const Args&... args)
    {
        if (format == nullptr)
            return;
        CString text;
        text.Format(format, args...);
        SetStatusPaneText(pane, text);
    }
    void SetStatusPaneText(int pane, const CString& text) override;
    void EnablePane(int pane, int enable);
    BOOL IsPaneEnabled(int pane) const;
    // The selected component's place into panes 3 and 4 ("%d,%d", "%dx%d").
    void SetComponentPlace(int left, int top, int width, int height);
    // "OVR" or "INS" into pane 6; an empty pane without an editor.
    void SetInsertMode(bool hasEditor, bool overwrite, bool readOnly);
    BOOL ShowProgress() override;
    void SetProgressStep(int step) override;
    void StepProgress() override;
    void HideProgress() override;
    // A stage of a large form's canvas load ended: the open's progress
    // moves on (nothing while no large form is opening).
    void StepFormOpenProgress() { lumide::open::FileOpener::StepFormOpenProgress(); }
    // The project file's name without its extension, else "lumetra studio";
    // a project in a folder the user may not write is marked read only.
    void UpdateTitle() override;

    // The toolbars by title; null before creation or for an unknown title.
    CXTPToolBar* GetToolBar(const char16_t* title) const;
    // The Build bar (430) and the TextStyle bar (226); null before creation.
    CQDLaunchToolbar* GetLaunchToolbar() const;
    CQDTextStyleToolBar* GetTextStyleToolBar() const;
    // What the Build bar lists of the open project (not owned; null: the
    // runtime entry only); installing one refills the bar.
    void SetLaunchToolbarSite(CQDLaunchToolbarSite* site);
    // Refills the Build bar's four combos and takes its launch target.
    void RefreshLaunchToolbar();

    // ---- the application's theme and style sheets (CMainFrameTheme.cpp) ----
    // The active application's theme and "Style" sheets applied again to
    // the design-time engine of the default screen, then the form views
    // and the explorer's theme items refreshed; 1 when it applied, 0
    // without an active application object or an engine.
    int ApplyApplicationTheme();
    // A style sheet saved in a view: outside every application definition
    // the form views that use the file apply their styles again (1); in
    // the active one the theme is applied again; in another, nothing (0).
    int OnCssSaved(CQDView* view);
    // The form design views' side (core/FormViewsSite.h); not owned. Null
    // puts back the one the frame was made with.
    void SetFormViewsSite(lumide::FormViewsSite* site) { m_formViews = site != nullptr ? site : &m_madeFormViews; }
    lumide::FormViewsSite* GetFormViewsSite() const { return m_formViews; }
    // The floating invisible-object panes of the form views kept in step
    // with this one (FramePorts.h).
    void SyncInvisibleObjectPanes(CObject* view, int closeOthers) override;

    CQDPaneManager m_paneManager;
    CXTPStatusBar m_wndStatusBar;
    CXTPTabClientWnd m_wndTabClient;
    CProgressCtrl m_wndProgress;

    // The project explorer's port (a default that has no project until
    // one is installed); the frame does not own an installed port.
    lumide::ShellProjectPort* GetProjectPort() const { return m_project; }
    void SetProjectPort(lumide::ShellProjectPort* port);

    // Whether auto-recovery is on (the option), and the copies of the open
    // views written through the recovery site (core/FrameRecoverySite.h),
    // answering how many views are open; the timer reads them.
    virtual bool AutoRecoveryWanted() const;
    virtual int WriteRecoveryCopies();

    // The generate manager the saves queue their targets with, and the
    // dialogs of the frame's commands (FramePorts.h); not owned, null
    // takes them away.
    void SetGeneratePort(lumide::ShellGeneratePort* port) { m_generate = port; }
    lumide::ShellGeneratePort* GetGeneratePort() const { return m_generate; }
    void SetDialogsPort(lumide::ShellDialogsPort* port);
    // Set while the deploy wizard runs: saves queue nothing then.
    bool IsDeploying() const { return m_deploying; }

    // The target of one owner's commands (see CommandRouting.h), not
    // owned; null takes it away.
    void SetCommandOwner(lumide::CommandOwner owner, lumide::ICommandOwnerTarget* target);
    // The Build toolbar's launch target: the runtime (the default), or a
    // browser, which turns QuickView and Launch Project into their
    // browser forms.
    void SetLaunchTargetIsRuntime(bool runtime) { m_launchTargetIsRuntime = runtime; }
    bool IsLaunchTargetRuntime() const { return m_launchTargetIsRuntime; }

    // The "ComponentInfo" entry of a component class name (the project's
    // group, then the configuration's), or null; its toolbox image index
    // (-1 without an entry, 18 without an image). ComponentInfo.h.
    _xmlNode* FindComponentInfo(const Cy_XString& name) const;
    int GetComponentImageIndex(const Cy_XString& name) const;

    // Whether the focus is in the project explorer's pane (CBarProject) or
    // below it.
    bool IsFocusInProjectExplorer() const;
    // Toolbar 165 of the configuration's external tools (removed when
    // there are none); at creation and after the tools are edited.
    void RebuildExternalToolsBar();
    // A tool's button icon: the program file's first small icon, else its
    // first icon; for a file without icons the first image of list 16.
    // The caller destroys it.
    static HICON GetToolIcon(const CString& path);
    static constexpr int kToolIconList = 16;
    // The design mini toolbar, context bar 498 (DesignMiniBar.cpp), made
    // again in place of an earlier one.
    static constexpr UINT kDesignMiniBar = 498;
    void CreateDesignMiniBar();
    // The component toolbox: pane 3904's window, a CQDCompToolBox made
    // with id 111 and the frame as owner (null until the pane is made),
    // filled again from the project's component list.
    static constexpr UINT kToolBoxPane = 3904;
    static constexpr UINT kToolBoxId = 111;
    CQDCompToolBox* GetComponentToolBox() const;
    void RebuildComponentToolBox();
    // The toolbox's notifications (XTPWM_TASKPANEL_NOTIFY): a double click
    // places the focused item's component in the active form design view;
    // an opened group selects that view's insertion tool.
    LRESULT OnTaskPanelNotify(WPARAM wParam, LPARAM lParam);
    // What the application re-reads after the options dialog's OK (its
    // option-dependent settings), run before the panes and views apply
    // the options.
    void SetOptionsAppliedHook(std::function<void()> hook) { m_onOptionsApplied = std::move(hook); }
    // The panes that keep lists per project (the breakpoints, the
    // watches), told after a project opened, before one closes and after.
    enum class ProjectStage { Opened, Closing, Closed };
    void SetProjectPanesHook(std::function<void(ProjectStage)> hook) { m_onProjectStage = std::move(hook); }
    void TellProjectPanes(ProjectStage stage)
    {
        if (m_onProjectStage)
            m_onProjectStage(stage);
    }
    // The menu bar's "&Design" shows only for a form design (template
    // 129), "&Window" hides for a document of template 128; run on the
    // frame's idle update.
    void UpdateDocTemplatePopups();

    // ---- the dataset source editing lock (CMainFrameServices.cpp) ----
    // 0x10000 normal; 0x10010 and 0x10020 while the dataset contents
    // editor shows its XML source, which sets these as it switches tabs.
    static constexpr int kDatasetEditNormal = 0x10000;
    static constexpr int kDatasetEditSource = 0x10010;
    static constexpr int kDatasetEditSourceOther = 0x10020;
    void SetDatasetEditMode(int mode) { m_datasetEditMode = mode; }
    int GetDatasetEditMode() const { return m_datasetEditMode; }
    // Called before a window's message is translated: 1 when it must be
    // dropped. While the source is edited, a click, key or context menu
    // outside the dataset contents editor says "Dataset Source is
    // Editing." and is dropped; a close is always dropped.
    int FilterInputWhileDatasetEditing(HWND window, unsigned message);
    // The frame's own bars and tabs under the same lock.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The started report listener's port, owned by the frame (see
    // FramePorts.h); null when none started.
    void SetReportPort(std::unique_ptr<lumide::FrameReportPort> port);
    lumide::FrameReportPort* GetReportPort() const { return m_reportPort.get(); }

    // ---- opening files and document views (frame/open/FileOpener.h) ----
    // The frame's opener, over the view manager and the frame as its host.
    lumide::open::FileOpener& GetOpener() { return m_opener; }
    BOOL OpenFile(const Cy_XString& path, HTREEITEM item) { return m_opener.OpenFile(path, item); }
    CQDView* OpenAdlFrameView(CTiObject* object) { return m_opener.OpenAdlFrameView(object); }
    CQDView* OpenAdlMenuView(CTiObject* object) { return m_opener.OpenAdlMenuView(object); }
    CQDView* OpenAdlScriptView(CTiFileItem* item) { return m_opener.OpenAdlScriptView(item); }
    CQDView* OpenAdlSourceView(CTiFileItem* item) { return m_opener.OpenAdlSourceView(item); }
    CQDView* OpenGlobalDatasetView(int select) { return m_opener.OpenGlobalDatasetView(select); }
    CQDView* OpenThemeView(const Cy_XString& path, const Cy_XString& show)
    {
        return m_opener.OpenThemeView(path, show);
    }
    CQDView* OpenObjectListView(CTiFileItem* item, int viewKind, CTiObject* object)
    {
        return m_opener.OpenObjectListView(item, viewKind, object);
    }
    CQDView* OpenDatabaseView(const Cy_XString& path, CTiObject* object)
    {
        return m_opener.OpenDatabaseView(path, object);
    }
    CQDView* OpenTextView(const Cy_XString& path, const Cy_XString& format, HTREEITEM item)
    {
        return m_opener.OpenTextView(path, format, item);
    }
    CQDView* OpenCssView(const Cy_XString& path, HTREEITEM item) { return m_opener.OpenCssView(path, item); }
    CQDView* OpenFormView(const Cy_XString& path, HTREEITEM item, int offerReload)
    {
        return m_opener.OpenFormView(path, item, offerReload);
    }
    CQDView* OpenFormAsText(const Cy_XString& path, HTREEITEM item, int offerReload)
    {
        return m_opener.OpenFormAsText(path, item, offerReload);
    }
    int ImportProject(const Cy_XString& path, const Cy_XString& name, int index)
    {
        return m_opener.ImportProject(path, name, index);
    }
    void OpenDroppedFiles(const std::vector<Cy_XString>& paths) { m_opener.OpenDroppedFiles(paths); }
    // Open File (57601), Open Project (32923) and the new-file commands
    // (33273 style sheet, 33274 XML, 33275 script, 34607 theme).
    LRESULT OnDropFiles(WPARAM wParam, LPARAM)
    {
        m_opener.OpenDrop(reinterpret_cast<HDROP>(wParam));
        return 0;
    }
    void OnFileOpen() { m_opener.AskAndOpenFile(); }
    void OnOpenProject(UINT = 32923) { m_opener.AskAndOpenProject(); }
    void OnNewFile(UINT id) { m_opener.OpenNewFile(id); }
    // The neighbours' port for opening (OpenPorts.h); not owned, null
    // puts the default back.
    lumide::FrameOpenPort* GetOpenPort() const { return m_opener.GetPort(); }
    void SetOpenPort(lumide::FrameOpenPort* port) { m_opener.SetPort(port); }

    CQDViewManager m_viewManager{this};

private:
    lumide::open::FileOpener m_opener{*this, m_viewManager};

public:

    // ---- the design-time side (CMainFrameEngines.cpp, FrameEngines.h) ----
    // The frame owns the engines (the default one and one per screen),
    // made on first use; the project port gets their model's port as it is
    // set.
    CQDMultiPlatformGlobalTools& GetPlatformGlobalTools();
    // The frame's answers to the project explorer's hooks.
    lumide::project::ProjectFrame& GetProjectHooks();
    // The engines rebuilt from the open project's paths and its active
    // application's screens; a default engine made from the same paths is
    // kept.
    void ConfigureDesignEngines();
    // The default engine's set-up pointed at the open project's files with
    // applicationPath as its application, before the engine is made.
    void PointDesignEngines(const Cy_XString& applicationPath);
    // The Objects bar (a CQDCompToolBar) and its buttons rebuilt from the
    // project's component list.
    CQDCompToolBar* GetObjectsBar() const;
    void RefillObjectsBar();

    // Set by a test to make the toolbar of this resource fail to load.
    static UINT s_failToolbarForTest;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnDestroy();
    void OnTimer(UINT_PTR nIDEvent);
    // The kit's notifications (CMainFrameNotify.cpp).
    LRESULT OnTabClientMouseMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnCreateControl(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateFrame(WPARAM wParam, LPARAM lParam);
    // A pick in the Build bar's browser combo (32928) sets the launch target.
    void OnLaunchTargetChanged(NMHDR* notify, LRESULT* result);
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LUM_DECLARE_MESSAGE_MAP()

private:
    std::function<void()> m_onOptionsApplied;
    std::function<void(ProjectStage)> m_onProjectStage;
    // The toolbox pane's factory is this frame's while it lives.
    void RegisterToolBoxPane();
    bool m_toolBoxRegistered = false;
    bool m_shortcutsToSave = false;
    BOOL CreateStatusBar();
    BOOL CreateCommandBars();
    void SetDefaultShortcuts();
    // The one place the output pane's report listener starts (see
    // FramePorts.h).
    void StartReportListener();
    void SaveFrameState();
    // Tool index of the configuration's external tools; nothing for one
    // past the list.
    void RunExternalTool(UINT index);
    BOOL RouteToOwner(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    // Key-downs the frame keeps from its accelerators (CMainFrameServices.cpp).
    bool IsKeyInBarEdit() const;
    bool RefuseControlSlash(const MSG& msg);
    static constexpr UINT kIdsPressControlSlash = 16567;  // "Press Ctrl+'/'"
    // WM_COMMAND ids of the editors and designers, dropped while the
    // keyboard focus is in a docking pane.
    static bool IsDroppedInPanes(UINT id);
    // Whether the window is one of the frame's docking panes' windows or
    // lies inside one.
    bool IsInFramePane(HWND window) const;

    // ---- the frame's own commands (CMainFrameCommands.cpp) ----
    struct OwnCommand;
    static const OwnCommand kOwnCommands[];
    static constexpr int kItemGlobals = 11;
    static constexpr int kItemApplication = 21;
    static constexpr int kItemForm = 38;
    BOOL OnOwnCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    BOOL IsOwnCommandEnabled(int rule) const;
    CView* GetActiveViewWindow() const;
    CString GetActiveViewPath() const;
    // False, after the box "Project file was not opened.", without a project.
    bool RequireOpenProject();
    void SaveModifiedDocuments();
    void OnFileNew(UINT);
    void OnNewProject(UINT);
    void OnNewForm(UINT);
    void OnNewFromTemplate(UINT);
    void OnFileClose(UINT);
    void OnCloseProject(UINT);
    void OnCloseAllViews(UINT nID);
    void OnFileSave(UINT);
    void OnSaveAll(UINT);
    void OnDeploy(UINT nID);
    void OnRefreshFileStatus(UINT);
    void OnFindInFiles(UINT);
    void OnOptions(UINT);
    void OnCustomize(UINT);
    void OnExternalToolsDialog(UINT);
    void OnCopyFullPath(UINT);
    void OnOpenContainingFolder(UINT);
    void OnOpenFileInProject(UINT);

    // Makes the view manager the one new document frames register with
    // and the owner of the Window menu's commands (ViewManagerOwner.cpp).
    void InstallViewManager();
    // The opener's host (OpenHost.h).
    HWND GetOpenerWindow() override { return GetSafeHwnd(); }
    HWND GetMdiClientWindow() override { return m_hWndMDIClient; }
    lumide::ShellProjectPort& GetShellProject() override { return *m_project; }
    std::unique_ptr<lumide::ICommandOwnerTarget> m_viewCommands;
    struct EnginesDeleter {
        void operator()(lumide::FrameEngines* engines) const;
    };
    lumide::FrameEngines& Engines();
    void HandDesignTools();
    void AttachObjectsBar();
    std::unique_ptr<lumide::FrameEngines, EnginesDeleter> m_engines;

    // Set while the theme is applied: what it reloads may ask again.
    bool m_applyingTheme = false;
    std::unique_ptr<lumide::ShellProjectPort> m_noProject;
    lumide::ShellProjectPort* m_project = nullptr;
    std::unique_ptr<lumide::FrameReportPort> m_reportPort;
    lumide::ShellGeneratePort* m_generate = nullptr;
    std::unique_ptr<lumide::ShellDialogsPort> m_noDialogs;
    lumide::ShellDialogsPort* m_dialogs = nullptr;
    lumide::FormViewsSite& m_madeFormViews;
    lumide::FormViewsSite* m_formViews = &m_madeFormViews;
    lumide::FrameRecoverySite& m_recovery;
    bool m_deploying = false;
    lumide::ICommandOwnerTarget* m_owners[lumide::kCommandOwnerCount] = {};
    bool m_launchTargetIsRuntime = true;
    CQDLaunchToolbarSite* m_launchSite = nullptr;
    int m_datasetEditMode = kDatasetEditNormal;
};

namespace lumide {

// Every open document of the application's templates, in template and
// document order.
void ForEachOpenDocument(const std::function<void(CDocument&)>& visit);

}  // namespace lumide

// The process's main frame, set by the application's start-up; null
// before and after.
CMainFrame* GetMainFrame();
void SetMainFrame(CMainFrame* frame);
