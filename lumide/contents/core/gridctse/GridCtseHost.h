// What the grid contents editor's core asks of the dialog around it: the
// design-time engine and the window its design form lives in, the questions
// and boxes of its commands and the rename dialog. The dialog answers over
// its windows; the tests script the answers.
#pragma once

#include "platform/window/MessageBox.h"
#include "platform/window/WinDef.h"

#include <string>
#include <vector>

class Cy_Object;
class Cy_PlatformGlobal;

namespace lumide::contents {

// One item of a menu the editor shows (id 0: a separator).
struct GridCtseMenuItem {
    int id = 0;
    std::string text;
    bool enabled = true;
};
// The menus of the design view.
constexpr int kCellMenu = 244;
constexpr int kAddMenu = 245;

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

    // The property pane: the row of the name refreshed from the shown
    // object (compound: the row of a compound style value), then every row.
    virtual void RefreshPropertyRow(const std::string& name, bool compound)
    {
        (void)name;
        (void)compound;
    }
    // The pane shows the real object's properties (the design object is
    // its counterpart in the design view); or nothing.
    virtual void ShowObjectProperties(Cy_Object* real, Cy_Object* design)
    {
        (void)real;
        (void)design;
    }
    virtual void ClearProperties() {}
    // The menu shown at the point (relative to the design view for the
    // right-button menus, of the screen for the context menu), its choice
    // coming back as a command; false when the menu could not be loaded.
    virtual bool ShowPopupMenu(int menu, const std::vector<GridCtseMenuItem>& items, int x, int y)
    {
        (void)menu;
        (void)items;
        (void)x;
        (void)y;
        return true;
    }
    // The image names the main frame keeps, in order.
    virtual std::vector<std::string> FrameImageNames() { return {}; }
};

}  // namespace lumide::contents
