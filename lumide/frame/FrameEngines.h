// The main frame's design-time side: the engines of the open project (the
// default one and one per screen of the active application), the site
// through which the "Objects" toolbar reaches the project, and the frame's
// answers to the project explorer's hooks (ProjectFrame). The frame owns
// one FrameEngines and hands its parts to whoever needs them: the engines'
// port to the project explorer, the site to the Objects bar.
#pragma once

#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/controls/toolbox/QDCompToolBox.h"
#include "lumide/engines/ScreenHost.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/toolbars/components/CQDCompToolBar.h"


class CMainFrame;

namespace lumide {

// What the screen engines ask of the frame: the project port's active
// application, the progress pane and status text, the theme folder.
class FrameScreenHost : public ScreenHost {
public:
    explicit FrameScreenHost(CMainFrame& frame) : m_frame(frame) {}
    _xmlNode* GetActiveApplication() override;
    void ShowProgress() override;
    void SetProgressStep(int step) override;
    void StepProgress() override;
    void HideProgress() override;
    void SetStatusText(const char* text) override;
    Cy_XString ExpandThemeFolder() override;
    // The form views that show a screen, through the frame's form views.
    void ReloadViewsOfScreen(const Cy_XString& key, const Cy_XString& screen) override;

private:
    CMainFrame& m_frame;
};

// The Objects bar's site: the project port's component list, the IDE's
// component images (image list 0), the default engine, the toolbar options' exclusions
// and the output pane's lines.
class FrameCompToolBarSite : public CQDCompToolBarSite {
public:
    FrameCompToolBarSite(CMainFrame& frame, CQDMultiPlatformGlobalTools& tools) : m_frame(frame), m_tools(tools) {}
    const CBasicCompList* GetComponentList() override;
    // List 0 of the IDE's image lists; null before they are built.
    CImageList* GetComponentImages() override;
    // The engine as held: a toolbar rebuild never makes one.
    Cy_PlatformGlobal* GetDesignPlatformGlobal() override { return m_tools.GetPlatformGlobal(0); }
    bool IsShowMode() override { return false; }
    std::vector<Cy_XString> GetExcludedClasses() override;
    Cy_XString GetUserClassKindText(const Cy_XString& id) override;
    void AddOutputLine(int kind, uint32_t stringId, const Cy_XString& text) override;

private:
    CMainFrame& m_frame;
    CQDMultiPlatformGlobalTools& m_tools;
};

// The project explorer's hooks answered by the frame: its status and
// progress, its views (closing the project closes every view), its opens,
// the engines configured when a project opens and the Objects bar rebuilt
// whenever the component list changes.
class FrameProjectHooks : public project::ProjectFrame {
public:
    explicit FrameProjectHooks(CMainFrame& frame) : m_frame(frame) {}
    void SetStatusText(const char* text) override;
    void ShowProgress(bool show) override;
    void SetProgressStep(int step) override;
    void StepProgress() override;
    _xmlNode* FindComponentInfo(const char* id) override;
    int GetToolboxImage(const _BASIC_COMP_INFO_& entry) override;
    bool IsFileOpenInView(const char* path) override;
    bool IsViewModified(const char* path) override;
    bool SaveViewDocument(const char* path) override;
    bool SaveAdlSourceView(const char* path) override;
    void CloseViews(const char* path) override;
    void OpenFile(const char* path) override;
    // The save-all list through the project port.
    bool AskSaveAll(const std::vector<std::string>& paths) override;
    int SaveModified() override;
    void RebuildToolbox() override;
    bool OpenScriptView(const char* path, HTREEITEM item) override;
    bool OpenFormItem(HTREEITEM item) override;
    // The Build bar refilled, the application's theme applied again.
    void RefreshLaunchToolbar() override;
    void ApplyApplicationTheme() override;
    // The generator is the frame's neighbour's; it listens elsewhere.
    void GenerateApplication(const char*) override {}
    void SetTitle(const char* title) override;
    void OnProjectOpened(const char* path) override;
    void OnProjectFilesKnown(const char* applicationPath) override;
    void OnProjectClosing(bool reopening) override;
    void OnProjectClosed(bool reopening) override;
    bool OpenTextView(const char* path, const char* kind) override;
    void CloseAllViews() override;

private:
    CMainFrame& m_frame;
};

// The component toolbox's shell: the Objects bar's class groups, the
// user classes' kinds from the default engine. Every class is shown (no
// support filter), as the Objects bar shows them.
class FrameToolBoxShell : public CQDToolBoxShell {
public:
    FrameToolBoxShell(CMainFrame& frame, CQDMultiPlatformGlobalTools& tools) : m_frame(frame), m_tools(tools) {}
    int GetClassGroup(const CString& className) override;
    int GetComponentClassKind(const CString&) override { return 0; }
    CString GetUserClassKindText(const CString& id) override;
    bool ShowSupportedOnly() override { return false; }

private:
    CMainFrame& m_frame;
    CQDMultiPlatformGlobalTools& m_tools;
};

// The open project as the IDE's user icons see it: the project port's
// document and file, the open port's folder and output pane.
class FrameUserIconProject : public CQDUserIconProject {
public:
    explicit FrameUserIconProject(CMainFrame& frame) : m_frame(frame) {}
    _xmlNode* GetProjectRoot() override;
    Cy_XString GetProjectFolder() override;
    bool SaveProjectFile() override;
    void AddOutputLine(int kind, const CString& text) override;

private:
    CMainFrame& m_frame;
};

struct FrameEngines {
    explicit FrameEngines(CMainFrame& frame);
    ~FrameEngines();
    FrameScreenHost host;
    CQDMultiPlatformGlobalTools tools;
    FrameCompToolBarSite site;
    FrameProjectHooks hooks;
    FrameUserIconProject userIcons;
    FrameToolBoxShell toolbox;
};

}  // namespace lumide
