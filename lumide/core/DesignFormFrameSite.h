// DesignFormFrameSite: what the design form (the engine form the canvas
// edits) needs of the IDE's windows: which of its parents are the IDE's
// resize dialogs, the main window, the status panes, the frame's commands
// and menu bar, the output pane, the input lock while a dataset's source
// is edited and the interval prompt of a distribution. The assembly implements it; the canvas is given it
// with the form's other sites (DesignFormSites) and hands it to the form it
// makes. A form made without one gets the answers below (no dialogs, no
// main window, nothing shown or run).
#pragma once

#include "platform/window/WinDef.h"

#include <string>

namespace lumide {

class DesignFormFrameSite {
public:
    virtual ~DesignFormFrameSite() = default;
    // Whether the window is one of the IDE's resize dialogs (the form
    // view's canvas host); one whose invisible-object pane exists (the only
    // parent that hears of invisible selections); one with a form item.
    virtual bool IsResizeDialog(HWND /*window*/) { return false; }
    virtual bool IsInvisiblePaneDialog(HWND /*window*/) { return false; }
    virtual bool IsFormItemDialog(HWND /*window*/) { return false; }
    // The main frame's window; null without.
    virtual HWND MainWindow() { return nullptr; }
    // A status pane's text.
    virtual void SetStatusText(int /*pane*/, const std::string& /*text*/) {}
    // True swallows the input message while a dataset's source is edited.
    virtual bool FilterInputWhileDatasetEditing(unsigned /*message*/) { return false; }
    // A command of the frame run; the frame's menu bar focused.
    virtual void RunCommand(unsigned /*command*/) {}
    virtual void FocusMenuBar() {}
    // A line in the output pane.
    virtual void AddMessage(const std::string& /*line*/) {}
    // The interval of a distribution asked under a caption ("Horizontal",
    // "Vertical") into interval; false when cancelled. None: no dialog,
    // the interval left at 0.
    virtual bool AskDistributeInterval(const char* /*caption*/, int& /*interval*/) { return true; }
};

}  // namespace lumide
