// What the grid contents editor's core asks of the dialog around it: the
// design-time engine and the window its design form lives in, the questions
// and boxes of its commands and the rename dialog. The dialog answers over
// its windows; the tests script the answers.
#pragma once

#include "platform/window/MessageBox.h"
#include "platform/window/WinDef.h"

#include <string>

class Cy_PlatformGlobal;

namespace lumide::contents {

class GridCtseHost {
public:
    virtual ~GridCtseHost() = default;

    // The default design-time engine (the one with no screen name).
    virtual Cy_PlatformGlobal* DesignEngine() = 0;
    // Whether the project pane has an application object for the open
    // project; without one the editor does not start.
    virtual bool HasProjectApplication() = 0;
    // The window the design form is made in, and the rectangle of its
    // frame there.
    virtual HWND FormParent() = 0;
    virtual void FormFrame(int& x, int& y, int& width, int& height) = 0;

    // A question with Yes, No and Cancel (IDYES, IDNO, IDCANCEL).
    virtual int AskYesNoCancel(const std::string& text, const std::string& caption) = 0;
    // A message box with OK; icon 0x10 error, 0x30 warning.
    virtual void ShowMessage(const std::string& text, const std::string& caption, unsigned icon) = 0;
    // The warning beep (MB_ICONWARNING).
    virtual void Beep() = 0;
    // The rename dialog: false for Cancel; on OK text holds the new name.
    virtual bool AskName(const std::string& title, std::string& text) = 0;
    // "Columns" or "Rows" for a command that could mean either: 1 columns,
    // 2 rows, 0 Cancel.
    virtual int AskColumnsOrRows(const std::string& title) = 0;
    // The paste dialog: 1401 "Append", 1781 "Insert", 0 Cancel.
    virtual int AskPasteMode() = 0;
    // The Same Size dialog with the current size: false for Cancel; on OK
    // direct is set when "Direct" was chosen, with the text typed.
    virtual bool AskSameSize(int current, bool& direct, std::string& typed) = 0;
    // The dialog's window painted again.
    virtual void Invalidate() {}
};

}  // namespace lumide::contents
