// Dialogs as code: a dialog's template is a C++ table (caption, font, style,
// size in dialog units, and one row per control: window class, id, text,
// place and size in dialog units, styles), registered under its resource id
// so that code asking for dialog 331 finds it as it would find a compiled
// dialog resource. The dialog manager (dialog/DialogManager.h) builds
// windows from these tables.
//
// A table is plain data: rows may be written as a braced list, and a table
// built at run time (a message box's face, say) is one too. Registering the
// same id again replaces the earlier table, so a later part of the program
// may change a template it does not own without touching the code that
// opens it.
#pragma once

#include "platform/window/WinDef.h"

#include <initializer_list>
#include <string>
#include <vector>

// Dialog styles (in the template's style, beside the WS_ ones).
enum : DWORD {
    DS_ABSALIGN = 0x0001,
    DS_SYSMODAL = 0x0002,
    DS_3DLOOK = 0x0004,
    DS_FIXEDSYS = 0x0008,
    DS_NOFAILCREATE = 0x0010,
    DS_LOCALEDIT = 0x0020,
    DS_SETFONT = 0x0040,
    DS_MODALFRAME = 0x0080,
    DS_NOIDLEMSG = 0x0100,
    DS_SETFOREGROUND = 0x0200,
    DS_CONTROL = 0x0400,
    DS_CENTER = 0x0800,
    DS_CENTERMOUSE = 0x1000,
    DS_CONTEXTHELP = 0x2000,
    DS_SHELLFONT = DS_SETFONT | DS_FIXEDSYS,
};

// One control of a dialog. Place and size are dialog units.
struct DialogItemTemplate {
    std::u16string className;  // "Button", "Edit", "Static", ... or any registered class
    int id = 0;
    std::u16string text;
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
    DWORD style = 0;  // WS_CHILD is added when the control is made
    DWORD exStyle = 0;
};

// A whole dialog. The font is the one every control is given and the one
// dialog units are measured in.
struct DialogTemplate {
    std::u16string caption;
    std::u16string fontName = u"MS Shell Dlg";
    int pointSize = 8;
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
    std::vector<DialogItemTemplate> items;

    // The control with this id, or null.
    const DialogItemTemplate* FindItem(int id) const;
};

namespace lummfc {

// Registers (or replaces) the table of dialog `id` in `module` (null: the
// application's module). False for id 0 or when memory runs out.
bool RegisterDialogTemplate(HINSTANCE module, UINT id, DialogTemplate dialog);
// Removes a registration; false when there was none.
bool UnregisterDialogTemplate(HINSTANCE module, UINT id);
// The table of dialog `id`: looked up in `module` (null: the current
// resource module), then in the application's. The pointer stays valid
// until the id is registered again or removed. Null when no such dialog
// exists.
const DialogTemplate* FindDialogTemplate(HINSTANCE module, UINT id);
// A resource name as callers pass it (MAKEINTRESOURCEW(id)) to its id; 0
// for a name that is not an id.
UINT DialogIdFromName(LPCWSTR name);

}  // namespace lummfc
