// The main frame's ports to neighbours that are built elsewhere: the
// project explorer (opening, saving and closing projects, which files it
// opens), the generate manager, the dialogs of the frame's commands, and
// the report listener the output pane starts with the frame.
// Until a neighbour installs itself, the frame's defaults answer "not
// handled": no project is open, nothing is saved, no listener runs.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinDef.h"
#include "lumide/views/base/ToolBoxTarget.h"

#include <string>
#include <vector>

class CBasicCompList;
class CMainFrame;
class Cy_ApplicationObject;
class Cy_PlatformGlobal;
struct _xmlNode;

namespace lumide {

namespace project {
class DesignGlobalTools;
}

class ShellProjectPort {
public:
    virtual ~ShellProjectPort() = default;
    // A project or application definition path; TRUE when it opened.
    virtual BOOL OpenProject(const CString& path) = 0;
    virtual BOOL IsProjectOpen() const = 0;
    // Saves or asks to save the modified documents; 2 when the user cancelled.
    virtual int SaveModified() = 0;
    // The save-all list over those of the files that are modified; false
    // when the user cancelled.
    virtual bool AskSaveAll(const std::vector<std::string>&) { return true; }
    virtual void CloseProject() = 0;
    // The open project's file path, empty when none.
    virtual CString GetProjectPath() const = 0;
    // Whether the project tree holds the keyboard focus: delete, copy, cut
    // and paste then go to the project explorer, not the active document.
    virtual bool TreeHasFocus() const { return false; }
    // The open project file's "ComponentInfoGroup" element, null when none.
    virtual _xmlNode* GetComponentInfoGroup() const { return nullptr; }
    // Closes the project without asking to save (File > Close with no
    // document window to take it).
    virtual void CloseProjectWithoutAsking() { CloseProject(); }
    // Saves the file of the selected tree item (File > Save with no
    // document to take it).
    virtual void SaveSelectedItem() {}

    // Save All's items, in its order: the project file item; below the
    // root, the application definitions (type 21) and global-variables
    // files (type 11) that are file items with a file; the forms (type
    // 38) of every top-level group.
    struct SaveAllItem {
        int type = 0;
        CString path;
        bool modified = false;
    };
    virtual std::vector<SaveAllItem> GetSaveAllItems() const { return {}; }
    // Saves one of them; false when it could not be written.
    virtual bool SaveItem(const SaveAllItem&) { return false; }
    // The active application definition's path (a saved global-variables
    // file queues it), empty when none.
    virtual CString GetActiveApplicationPath() const { return CString(); }

    // The active application definition's "Application" element (its
    // "ScreenInfo" lists the screens), null when none.
    virtual _xmlNode* GetActiveApplicationElement() const { return nullptr; }
    // The open project's component list, null when none.
    virtual CBasicCompList* GetComponentList() const { return nullptr; }
    // The frame's design-time engines, handed over as the port is set, so
    // the project tree builds its forms and objects on the same engines.
    virtual void SetDesignTools(project::DesignGlobalTools*) {}
    // The open project document's root element, null when no project is
    // open or its document is not loaded; and the project file written
    // (false when it could not be).
    virtual _xmlNode* GetProjectRootElement() const { return nullptr; }
    virtual bool SaveProjectFile() { return false; }
    // The property pane's open in-place edit committed, so that a save
    // writes the value being typed (Save All runs it first).
    virtual void CommitPropertyEdit() {}
    // The options dialog closed with OK: the project explorer and the
    // property pane apply the options again.
    virtual void ApplyOptions() {}
    // The active application definition's engine object as built (never
    // built here), null when there is none.
    virtual Cy_ApplicationObject* GetActiveApplicationObject() const { return nullptr; }
    // The design-time engine of the default screen that the project's
    // item objects stand on, started when it is missing; null without one.
    virtual Cy_PlatformGlobal* GetDesignPlatformGlobal() { return nullptr; }
    // The application's theme applied again: the explorer reloads the
    // active theme's items and the application frames' styles.
    virtual void ReloadThemeItems() {}
};

// The generate manager as the frame's commands use it: targets queued by
// the saves and run together.
class ShellGeneratePort {
public:
    virtual ~ShellGeneratePort() = default;
    virtual void AddPendingTarget(const CString& path, int kind, int definition) = 0;
    virtual void GeneratePendingTargets() = 0;
};

// Find in files: what the find dialog starts with and what the user chose.
struct FindInFilesRequest {
    CString text;     // starts as the code editor's selection
    CString folder;   // starts as the project folder
    CString pattern;  // as typed
    bool subFolders = true;
    bool secondPane = false;  // Find Result 2 (3907) rather than 1 (3906)
    bool matchCase = false;
    bool wholeWord = false;
};

// What a find-result pane window offers the frame (found by a cast of
// the pane's window, so the frame never includes the pane).
class FindResultTarget {
public:
    virtual ~FindResultTarget() = default;
    virtual void ClearResults() = 0;
    // Searches the files of the folder that match the extension list
    // ("css;js", or "*.*") for the text.
    virtual void SearchFiles(const CString& folder, const CString& extensions, bool subFolders, const CString& text,
                             bool matchCase, bool wholeWord) = 0;
};

// The dialogs the frame's commands open, built with their own panes and
// wizards; each answers the dialog's result (IDOK, IDCANCEL). Until they
// are installed nothing opens and every answer is IDCANCEL.
class ShellDialogsPort {
public:
    virtual ~ShellDialogsPort() = default;
    // The new-project wizard, told whether a project is open.
    virtual INT_PTR NewProject(bool /*projectOpen*/) { return IDCANCEL; }
    virtual INT_PTR NewForm() { return IDCANCEL; }
    // The template dialog of a kind with its preview bitmap.
    virtual INT_PTR NewFromTemplate(int /*kind*/, UINT /*previewBitmap*/) { return IDCANCEL; }
    // The deploy wizard of a kind (0 application, 1 themes, 2 files, 3
    // modules).
    virtual INT_PTR Deploy(int /*kind*/) { return IDCANCEL; }
    virtual INT_PTR Options() { return IDCANCEL; }
    virtual INT_PTR ExternalTools() { return IDCANCEL; }
    virtual INT_PTR OpenFileInProject() { return IDCANCEL; }
    virtual INT_PTR FindInFiles(FindInFilesRequest& /*request*/) { return IDCANCEL; }
};

// What a started report listener leaves with the frame: the frame's
// window procedure offers it each message first (WM_COPYDATA and the
// hold and resume messages are its), and the frame stops it when its
// window goes, before the panes the records are shown in.
class FrameReportPort {
public:
    virtual ~FrameReportPort() = default;
    // True when taken, *result its answer.
    virtual bool HandleFrameMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) = 0;
    // Ends the listener; no record reaches the frame afterwards.
    virtual void Stop() = 0;
};

// Started once from the frame's creation (CMainFrame::StartReportListener),
// when the output pane's library has installed one.
// It gives the frame its port (CMainFrame::SetReportPort).
using ReportListenerStart = void (*)(CMainFrame& frame);
void SetReportListenerStart(ReportListenerStart start);
ReportListenerStart GetReportListenerStart();

}  // namespace lumide
