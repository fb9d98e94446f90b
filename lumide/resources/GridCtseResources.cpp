// The grid contents editor's tables (GridCtseResources.h).
#include "lumide/resources/GridCtseResources.h"

#include "lummfc/resource/AcceleratorTable.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <iterator>
#include <mutex>

namespace lumide {
namespace {

constexpr DWORD kHiddenCentred = WS_CHILD | SS_CENTER;
constexpr DWORD kRadio = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON;
constexpr DWORD kGroupBox = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD kOkButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

DialogTemplate Modal(const char16_t* caption, short cx, short cy)
{
    DialogTemplate t;
    t.caption = caption;
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = cx;
    t.cy = cy;
    return t;
}

DialogTemplate EditorTable()
{
    DialogTemplate t;
    t.caption = u"Grid Contents Editor";
    t.style = DWORD(DS_SETFONT) | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 521;
    t.cy = 335;
    t.items = {
        {u"Button", IDOK, u"OK", 410, 314, 50, 14, kOkButton, 0},
        {u"Button", IDCANCEL, u"Close", 463, 314, 50, 14, kButton, 0},
        {u"Static", kIdGridCtseView, u"Grid Contents Editor View", 7, 21, 371, 278, kHiddenCentred, 0},
        {u"Static", kIdGridCtseTabHolder, u"Tab", 7, 8, 371, 13, kHiddenCentred, 0},
        {u"Static", kIdGridCtseProperty, u"Property", 377, 34, 135, 265, kHiddenCentred, 0},
        {u"Static", kIdGridCtseViewTabHolder, u"Tab / Contents & Source", 7, 299, 506, 13, WS_CHILD | SS_LEFT, 0},
        {u"Static", kIdGridCtseFrameLine, u"", 375, 21, 3, 279, WS_CHILD | SS_ETCHEDFRAME, 0},
        {u"ComboBox", kIdGridCtsePseudo, u"", 377, 21, 136, 30,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0},
    };
    return t;
}

// A group box over two or three choices, OK and Cancel below it (the
// dialogs spread them over the box's width as they start).
DialogTemplate ChoiceTable(const char16_t* caption, const char16_t* group, int groupId)
{
    DialogTemplate t = Modal(caption, 116, 74);
    t.items = {
        {u"Button", groupId, group, 7, 4, 102, 48, kGroupBox, 0},
        {u"Button", IDOK, u"OK", 7, 55, 50, 14, kOkButton, 0},
        {u"Button", IDCANCEL, u"Cancel", 59, 55, 50, 14, kButton, 0},
    };
    return t;
}

DialogTemplate PasteTable()
{
    DialogTemplate t = ChoiceTable(u"Paste From Clibboard", u"", kIdGridCtseGroup);
    t.items.push_back({u"Button", kIdPasteColumn, u"Column", 15, 14, 88, 10, kRadio | WS_GROUP, 0});
    t.items.push_back({u"Button", kIdPasteRow, u"Row", 15, 26, 88, 10, kRadio, 0});
    t.items.push_back({u"Button", kIdPasteProperties, u"Paste Properties Only", 15, 38, 88, 10, kRadio, 0});
    t.items.push_back({u"Button", kIdPasteAppend, u"Append", 15, 14, 88, 10, kRadio, 0});
    t.items.push_back({u"Button", kIdPasteInsert, u"Insert", 15, 26, 88, 10, kRadio, 0});
    return t;
}

DialogTemplate RenameTable()
{
    DialogTemplate t = Modal(u"Edit Expression String", 149, 50);
    t.items = {
        {u"Edit", kIdRenameEdit, u"", 7, 7, 135, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0},
        {u"Button", IDOK, u"OK", 38, 29, 50, 14, kOkButton, 0},
        {u"Button", IDCANCEL, u"Cancel", 92, 29, 50, 14, kButton, 0},
    };
    return t;
}

DialogTemplate SameSizeTable()
{
    DialogTemplate t = ChoiceTable(u"Same Size", u"Select", kIdGridCtseGroup);
    t.items.push_back({u"Button", kIdSameSizeLast, u"Last Select Size", 15, 16, 88, 10, kRadio | WS_GROUP, 0});
    t.items.push_back({u"Button", kIdSameSizeDirect, u"Direct", 15, 33, 40, 10, kRadio, 0});
    t.items.push_back({u"Edit", kIdSameSizeEdit, u"", 58, 31, 44, 13,
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0});
    return t;
}

DialogTemplate SelectTable()
{
    DialogTemplate t = ChoiceTable(u"Add New", u"Add New", kIdGridCtseGroup);
    t.items.push_back({u"Button", kIdSelectColumns, u"Columns", 15, 18, 88, 10, kRadio | WS_GROUP, 0});
    t.items.push_back({u"Button", kIdSelectRows, u"Rows", 15, 33, 88, 10, kRadio, 0});
    return t;
}

const MENUTABLEROW kFormatMenu[] = {
    {MF_POPUP, 0, u"_Format_"},
    {0, 33126, u"&Rename"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 33123, u"&Add Format"},
    {0, 33124, u"&Delete Format"},
    {0, 33125, u"&Copy && Add Format"},
};

constexpr BYTE kCtrlKey = FVIRTKEY | FCONTROL;
const ACCEL kAccelerators[] = {
    {kCtrlKey, '0', 33186},
    {kCtrlKey, VK_NUMPAD0, 33186},
    {kCtrlKey, '1', 33189},
    {kCtrlKey, VK_NUMPAD1, 33189},
    {kCtrlKey, '2', 33188},
    {kCtrlKey, VK_NUMPAD2, 33188},
    {kCtrlKey, '3', 33190},
    {kCtrlKey, VK_NUMPAD3, 33190},
    {kCtrlKey, 'N', 33130},
    {kCtrlKey, 'C', 33128},
    {kCtrlKey, 'X', 33127},
    {kCtrlKey, 'D', 33132},
    {kCtrlKey | FSHIFT, 'M', 33288},
    {kCtrlKey, 'I', 33131},
    {kCtrlKey, 'M', 33133},
    {kCtrlKey, 'V', 33129},
    {kCtrlKey, 'Y', 33137},
    {kCtrlKey, 'Z', 33136},
    {kCtrlKey, 'W', 33135},
};

const MENUTABLEROW kCellMenu[] = {
    {MF_POPUP, 0, u"_Cell_"},
    {0, 33127, u"Cu&t\tCtrl+X"},
    {0, 33128, u"&Copy\tCtrl+C"},
    {0, 33129, u"&Paste\tCtrl+V"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 33130, u"&Add\tCtrl+N"},
    {0, 33131, u"&Insert\tCtrl+I"},
    {0, 33132, u"&Delete\tCtrl+D"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 33133, u"&Merge Cells\tCtrl+M"},
    {0, 33288, u"&Split Cell\tCtrl+Shift+M"},
    {0, 33135, u"Same &Width\tCtrl+W"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 33136, u"&Undo\tCtrl+Z"},
    {0, 33137, u"&Redo\tCtrl+Y"},
};

const MENUTABLEROW kAddMenu[] = {
    {MF_POPUP, 0, u"_Add_"},
    {0, 33186, u"Add Column\tCtrl+&0"},
    {0, 33189, u"Add Head Row\tCtrl+&1"},
    {0, 33188, u"Add Body Row\tCtrl+&2"},
    {0, 33190, u"Add Summ Row\tCtrl+&3"},
};

}  // namespace

void RegisterGridCtseResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const HINSTANCE module = lummfc::GetApplicationModule();
        lummfc::RegisterDialogTemplate(module, kIdGridCtseDialog, EditorTable());
        lummfc::RegisterDialogTemplate(module, kIdGridCtsePasteDialog, PasteTable());
        lummfc::RegisterDialogTemplate(module, kIdGridCtseRenameDialog, RenameTable());
        lummfc::RegisterDialogTemplate(module, kIdGridCtseSameSizeDialog, SameSizeTable());
        lummfc::RegisterDialogTemplate(module, kIdGridCtseSelectDialog, SelectTable());
        lummfc::RegisterMenuTable(module, kIdGridCtseFormatMenu, kFormatMenu, int(std::size(kFormatMenu)));
        lummfc::RegisterMenuTable(module, kIdGridCtseCellMenu, kCellMenu, int(std::size(kCellMenu)));
        lummfc::RegisterMenuTable(module, kIdGridCtseAddMenu, kAddMenu, int(std::size(kAddMenu)));
        lummfc::RegisterAcceleratorTable(module, kIdGridCtseAccelerators, kAccelerators, int(std::size(kAccelerators)));
    });
}

}  // namespace lumide
