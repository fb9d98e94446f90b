// The main frame as the project tree's loaders see it: the status-bar
// text and progress pane, the component map the type definition's components are looked up
// in, the toolbox and its images, and the views new components open in.
// The IDE's main frame implements it; the tests record its calls.
#pragma once

#include "platform/window/WinControls.h"

#include <string>
#include <vector>

struct _BASIC_COMP_INFO_;
struct _xmlNode;

namespace lumide::project {

class ProjectFrame {
public:
    virtual ~ProjectFrame() = default;
    // Status-bar pane 0.
    virtual void SetStatusText(const char* text) = 0;
    // The status bar's progress pane (range 0 to 500000): shown at 0 or
    // hidden, the amount of the next steps, one step.
    virtual void ShowProgress(bool show) = 0;
    virtual void SetProgressStep(int step) = 0;
    virtual void StepProgress() = 0;
    // The component map's entry of a component id (its toolbox
    // information), or null.
    virtual _xmlNode* FindComponentInfo(const char* id) = 0;
    // The toolbox image of an entry, negative when the frame has none.
    virtual int GetToolboxImage(const _BASIC_COMP_INFO_& entry) = 0;
    // Whether a document view shows the file (path compared without case).
    virtual bool IsFileOpenInView(const char* path) = 0;
    // The document views of a file (paths compared without case): whether
    // one has unsaved changes, its document saved to its path (false when
    // that failed), every one closed, the file opened again.
    virtual bool IsViewModified(const char* path) = 0;
    virtual bool SaveViewDocument(const char* path) = 0;
    virtual void CloseViews(const char* path) = 0;
    virtual void OpenFile(const char* path) = 0;
    // An application source view showing the file (the application file
    // or the global variables it includes) saved through its document:
    // false when no such view shows it.
    virtual bool SaveAdlSourceView(const char*) { return false; }
    // The save-all list of the modified files given; false when the user
    // cancelled. The project's modified files saved after asking: 2 when
    // the user cancelled.
    virtual bool AskSaveAll(const std::vector<std::string>& paths) = 0;
    virtual int SaveModified() = 0;
    // The component list changed: rebuild the component toolbars.
    virtual void RebuildToolbox() = 0;
    // A new component's source opened for the item: a script module in
    // its text view, a composite component as a form. False when nothing
    // opened.
    virtual bool OpenScriptView(const char* path, HTREEITEM item) = 0;
    virtual bool OpenFormItem(HTREEITEM item) = 0;
    // The active application changed: the launch toolbar's list, the
    // theme of the open design views, the generated application file.
    virtual void RefreshLaunchToolbar() = 0;
    virtual void ApplyApplicationTheme() = 0;
    virtual void GenerateApplication(const char* adlPath) = 0;
    // The main frame's title: the project's, or the program's name
    // ("lumetra studio") with none.
    virtual void SetTitle(const char* title) = 0;
    // The other panes brought to an opened project (property grid,
    // bookmarks, breakpoints, watches, the recent-project list); told
    // before a project closes (with reopening, the save question of the
    // modified files; the watches stored; every view closed) and after
    // (without reopening, the bookmark and breakpoint panes listed again
    // without the project).
    virtual void OnProjectOpened(const char* path) = 0;
    virtual void OnProjectClosing(bool reopening) = 0;
    virtual void OnProjectClosed(bool reopening) = 0;
    // A file opened in the text view as a kind ("txt", "jjs"); false when
    // nothing opened.
    virtual bool OpenTextView(const char*, const char*) { return false; }
    // The views of every document closed (their save questions asked
    // before).
    virtual void CloseAllViews() {}
    // The views of a file that got a new path take it as their document's.
    virtual void SetViewDocumentPath(const char*, const char*) {}
    // The type-definition editor opened on the item (after a component's
    // module was deleted, where its registration can be removed).
    virtual void EditTypeDefinition(HTREEITEM) {}
    // The file's view (opened by the file item's type when none shows it:
    // 1 as text, 11 and 21 in the application source view, 38 as a form,
    // 47 as a script) moved to the text: a definition, a found text, in
    // the form's script with script set.
    virtual void GoToSource(const char*, int, const char*, bool) {}
    // An opening project's type definition and global variables are
    // loaded and its design engine is about to be made: the application
    // it will make active (its full path) is known, so the engine can be
    // set up for the project's files from the start.
    virtual void OnProjectFilesKnown(const char*) {}
};

} // namespace lumide::project
