// The main frame's ports to neighbours that are built elsewhere: the
// project explorer (opening, saving and closing projects, which files it
// opens), and the report listener the output pane starts with the frame.
// Until a neighbour installs itself, the frame's defaults answer "not
// handled": no project is open, nothing is saved, no listener runs.
#pragma once

#include "lummfc/strings/CString.h"
#include "platform/window/WinDef.h"

class CMainFrame;
struct _xmlNode;

namespace lumide {

class ShellProjectPort {
public:
    virtual ~ShellProjectPort() = default;
    // A project or application definition path; TRUE when it opened.
    virtual BOOL OpenProject(const CString& path) = 0;
    virtual BOOL IsProjectOpen() const = 0;
    // Saves or asks to save the modified documents; 2 when the user cancelled.
    virtual int SaveModified() = 0;
    virtual void CloseProject() = 0;
    // The open project's file path, empty when none.
    virtual CString GetProjectPath() const = 0;
    // Whether the project tree holds the keyboard focus: delete, copy, cut
    // and paste then go to the project explorer, not the active document.
    virtual bool TreeHasFocus() const { return false; }
    // The open project file's "ComponentInfoGroup" element, null when none.
    virtual _xmlNode* GetComponentInfoGroup() const { return nullptr; }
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
