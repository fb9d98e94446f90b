// What the file opener asks of the window it opens files in: the frame's
// windows (the owner of its boxes and dialogs, the MDI client that
// activates a view), the status and progress panes, the project explorer's
// shell port, the title, and the form views' floating panes. The main
// frame implements it; the opener holds no other pointer to the frame.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

class CObject;

namespace lumide {
class ShellProjectPort;
}

namespace lumide::open {

class OpenHost {
public:
    virtual ~OpenHost() = default;

    // The owner of the opener's boxes and dialogs; it may be gone after
    // one of them showed (IsWindow tells).
    virtual HWND GetOpenerWindow() = 0;
    // The MDI client a found view's frame is activated in (may be null).
    virtual HWND GetMdiClientWindow() = 0;
    // The project explorer's side: whether a project is open, opening,
    // saving and closing one.
    virtual ShellProjectPort& GetShellProject() = 0;
    virtual void SetStatusPaneText(int pane, const CString& text) = 0;
    virtual BOOL ShowProgress() = 0;
    virtual void SetProgressStep(int step) = 0;
    virtual void StepProgress() = 0;
    virtual void HideProgress() = 0;
    // After a project opened: the title names it.
    virtual void UpdateTitle() = 0;
    // A new form view: the other views' floating invisible-object panes
    // follow (closeOthers 1).
    virtual void SyncInvisibleObjectPanes(CObject* view, int closeOthers) = 0;
};

}  // namespace lumide::open
