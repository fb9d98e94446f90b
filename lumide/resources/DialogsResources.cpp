// The small dialogs' templates (DialogsResources.h).
#include "lumide/resources/DialogsResources.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumide {
namespace {

constexpr DWORD kButton = WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP;

DialogTemplate ListSaveAllTable()
{
    DialogTemplate t;
    t.caption = u"lumetra studio";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 266;
    t.cy = 150;
    t.items.push_back({u"Static", kIdListSaveAllLabel, u"Save changes to the following items?", 7, 7, 252, 8,
                       WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"SysListView32", kIdListSaveAllList, u"", 7, 19, 252, 103,
                       WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_LIST | LVS_NOCOLUMNHEADER, 0});
    t.items.push_back({u"Button", IDOK, u"&Yes", 99, 129, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0});
    t.items.push_back({u"Button", IDNO, u"&No", 154, 129, 50, 14, kButton, 0});
    t.items.push_back({u"Button", IDCANCEL, u"&Cancel", 209, 129, 50, 14, kButton, 0});
    return t;
}

// The caption and prompt are the mode's, set as the dialog opens.
DialogTemplate OutputPathTable()
{
    DialogTemplate t;
    t.caption = u"Generate Path";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 240;
    t.cy = 82;
    t.items.push_back({u"Static", kIdOutputPathPrompt, u"", 7, 7, 226, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"Edit", kIdOutputPathEdit, u"", 7, 20, 210, 14,
                       WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0});
    t.items.push_back({u"Button", kIdOutputPathBrowse, u"...", 218, 20, 15, 14, kButton, 0});
    t.items.push_back({u"Button", kIdOutputPathSave, u"Save in Options", 7, 42, 120, 10,
                       WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP, 0});
    t.items.push_back({u"Button", IDOK, u"OK", 129, 61, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0});
    t.items.push_back({u"Button", IDCANCEL, u"Cancel", 183, 61, 50, 14, kButton, 0});
    return t;
}

DialogTemplate GenerateThemeTable()
{
    DialogTemplate t;
    t.caption = u"Generate Themes";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 187;
    t.cy = 181;
    t.items.push_back({u"ComboBox", kIdGenerateThemeApplications, u"", 7, 7, 173, 120,
                       WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 0});
    t.items.push_back({u"SysListView32", kIdGenerateThemeList, u"", 7, 25, 173, 130,
                       WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, 0});
    t.items.push_back({u"Button", IDOK, u"OK", 76, 160, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0});
    t.items.push_back({u"Button", IDCANCEL, u"Cancel", 130, 160, 50, 14, kButton, 0});
    return t;
}

DialogTemplate SmallTable(const char16_t* caption, short cx, short cy)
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

void AddOkCancel(DialogTemplate& t, short y)
{
    t.items.push_back({u"Button", IDOK, u"OK", short(t.cx - 111), y, 50, 14,
                       WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0});
    t.items.push_back({u"Button", IDCANCEL, u"Cancel", short(t.cx - 57), y, 50, 14, kButton, 0});
}

DialogTemplate EnterFilterTable()
{
    DialogTemplate t = SmallTable(u"Enter Filter", 200, 50);
    t.items.push_back({u"Edit", kIdEnterFilterEdit, u"", 7, 7, 186, 14,
                       WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0});
    AddOkCancel(t, 29);
    return t;
}

DialogTemplate EnterIdTable()
{
    DialogTemplate t = SmallTable(u"Enter New ID", 186, 70);
    t.style |= WS_THICKFRAME;
    t.items.push_back({u"Static", kIdEnterIdText, u"ID is already exist.", 9, 9, 168, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"Edit", kIdEnterIdEdit, u"", 9, 22, 168, 14,
                       WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0});
    AddOkCancel(t, 48);
    return t;
}

// The grid replaces its placeholder as the dialog opens.
DialogTemplate ExecuteVarTable()
{
    DialogTemplate t = SmallTable(u"Edit Variables", 260, 150);
    t.items.push_back({u"Static", kIdExecuteVarGrid, u"", 7, 7, 246, 112, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"Button", kIdExecuteVarAdd, u"+", 7, 129, 16, 14, kButton, 0});
    t.items.push_back({u"Button", kIdExecuteVarDelete, u"-", 25, 129, 16, 14, kButton, 0});
    AddOkCancel(t, 129);
    return t;
}

// The caption is the direction's, set as the dialog opens.
DialogTemplate SetDistributeTable()
{
    DialogTemplate t = SmallTable(u"Distribute", 150, 50);
    t.items.push_back({u"Static", -1, u"Interval :", 7, 9, 40, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"Edit", kIdSetDistributeEdit, u"", 50, 7, 70, 14,
                       WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0});
    t.items.push_back({u"msctls_updown32", kIdSetDistributeSpin, u"", 0, 0, 10, 14,
                       WS_VISIBLE | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_SETBUDDYINT, 0});
    t.items.push_back({u"Static", -1, u"px", 124, 9, 19, 8, WS_VISIBLE | SS_LEFT, 0});
    AddOkCancel(t, 29);
    return t;
}

// The member pages: a child dialog each, the class information on the left.
constexpr DWORD kPageEdit = WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kPageLabel = WS_VISIBLE | SS_LEFT;
constexpr DWORD kPageList = WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | WS_TABSTOP;

DialogTemplate UCompPageTable(const char16_t* title, const char16_t* superLabel, const char16_t* listLabel,
                              int listId, const char16_t* group)
{
    DialogTemplate t;
    t.style = DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 379;
    t.cy = 175;
    t.items = {
        {u"Static", kIdUCompTitle, title, 10, 6, 200, 8, kPageLabel, 0},
        {u"Static", kIdUCompLine, u"", 7, 18, 365, 1, WS_VISIBLE | SS_ETCHEDHORZ, 0},
        {u"Button", -1, u"Class Information", 7, 24, 170, 146, WS_VISIBLE | BS_GROUPBOX, 0},
        {u"Static", -1, u"Classname:", 14, 38, 44, 8, kPageLabel, 0},
        {u"Edit", kIdUCompClassName, u"", 62, 36, 108, 13, kPageEdit | ES_READONLY, 0},
        {u"Static", -1, superLabel, 14, 56, 46, 8, kPageLabel, 0},
        {u"Edit", kIdUCompSuper, u"", 62, 54, 108, 13, kPageEdit | ES_READONLY, 0},
        {u"Static", -1, listLabel, 14, 74, 100, 8, kPageLabel, 0},
        {u"ListBox", listId, u"", 14, 84, 156, 80, kPageList | WS_DISABLED, 0},
        {u"Button", -1, group, 184, 24, 188, 146, WS_VISIBLE | BS_GROUPBOX, 0},
    };
    return t;
}

constexpr DWORD kAccessList = WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

DialogTemplate UCompFunctionTable()
{
    DialogTemplate t = UCompPageTable(u"Create new function", u"Super:", u"Function List:", kIdUCompFunctionList,
                                      u"New Function");
    t.items.push_back({u"Static", -1, u"Access:", 191, 38, 58, 8, kPageLabel, 0});
    t.items.push_back({u"ComboBox", kIdUCompAccess, u"", 252, 36, 113, 80, kAccessList, 0});
    t.items.push_back({u"Static", -1, u"Function:", 191, 56, 58, 8, kPageLabel, 0});
    t.items.push_back({u"Edit", kIdUCompName, u"", 252, 54, 113, 13, kPageEdit, 0});
    t.items.push_back({u"Static", -1, u"Parameter:", 191, 74, 58, 8, kPageLabel, 0});
    t.items.push_back({u"Edit", kIdUCompParameter, u"", 252, 72, 113, 13, kPageEdit, 0});
    t.items.push_back({u"Static", -1, u"Type:", 191, 92, 58, 8, kPageLabel, 0});
    t.items.push_back({u"Edit", kIdUCompType, u"", 252, 90, 113, 13, kPageEdit, 0});
    t.items.push_back({u"Button", kIdUCompAdd, u"Add", 252, 106, 54, 13, kButton, 0});
    t.items.push_back({u"Button", kIdUCompRemove, u"Remove", 311, 106, 54, 13, kButton, 0});
    t.items.push_back({u"Static", -1, u"Parameter List:", 191, 124, 58, 8, kPageLabel, 0});
    t.items.push_back({u"ListBox", kIdUCompParameterList, u"", 252, 122, 113, 24, kPageList, 0});
    t.items.push_back({u"Static", -1, u"Function signature :", 191, 148, 58, 16, kPageLabel, 0});
    t.items.push_back({u"Edit", kIdUCompFunctionSignature, u"", 252, 150, 113, 13, kPageEdit | ES_READONLY, 0});
    return t;
}

DialogTemplate UCompOverrideTable()
{
    DialogTemplate t = UCompPageTable(u"Create new override", u"Super:", u"Function List:",
                                      kIdUCompOverrideFunctions, u"New Override");
    t.items.push_back({u"Static", -1, u"Override List:", 191, 38, 100, 8, kPageLabel, 0});
    t.items.push_back({u"ListBox", kIdUCompMemberList, u"", 191, 48, 174, 90,
                       kPageList | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 0});
    t.items.push_back({u"Static", -1, u"Function signature:", 191, 144, 100, 8, kPageLabel, 0});
    t.items.push_back({u"Edit", kIdUCompSignature, u"", 191, 154, 174, 13, kPageEdit | ES_READONLY, 0});
    return t;
}

DialogTemplate UCompPropertyTable()
{
    DialogTemplate t = UCompPageTable(u"Create new property", u"Super Class:", u"Property List:", kIdUCompMemberList,
                                      u"New Property");
    t.items.push_back({u"Static", -1, u"Access:", 191, 38, 50, 8, kPageLabel, 0});
    t.items.push_back({u"ComboBox", kIdUCompAccess, u"", 245, 36, 120, 80, kAccessList, 0});
    t.items.push_back({u"Static", -1, u"Property ID:", 191, 56, 50, 8, kPageLabel, 0});
    t.items.push_back({u"Edit", kIdUCompName, u"", 245, 54, 120, 13, kPageEdit, 0});
    t.items.push_back({u"Button", kIdUCompReadOnly, u"ReadOnly", 245, 72, 120, 10,
                       WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP, 0});
    t.items.push_back({u"Static", -1, u"Function signature:", 191, 90, 100, 8, kPageLabel, 0});
    t.items.push_back({u"Edit", kIdUCompSignature, u"", 191, 100, 174, 40,
                       kPageEdit | ES_READONLY | ES_MULTILINE, 0});
    return t;
}

// The picker control takes the placeholder's place as the dialog opens.
DialogTemplate ColorPickerTable()
{
    DialogTemplate t = SmallTable(u"Color Picker", 205, 195);
    constexpr DWORD kNumber = WS_VISIBLE | ES_AUTOHSCROLL | ES_NUMBER | WS_BORDER | WS_TABSTOP;
    t.items.push_back({u"Static", -1, u"Colors :", 7, 7, 60, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"Static", kIdColorPlaceholder, u"", 7, 18, 191, 100, WS_VISIBLE | SS_BLACKFRAME, 0});
    struct Row {
        const char16_t* label;
        int id;
        short x, y;
    } rows[] = {
        {u"Hue :", kIdColorHue, 7, 126},      {u"Sat :", kIdColorSat, 7, 142},     {u"Lum:", kIdColorLum, 7, 158},
        {u"Red :", kIdColorRed, 72, 126},     {u"Green :", kIdColorGreen, 72, 142}, {u"Blue :", kIdColorBlue, 72, 158},
        {u"Alpha :", kIdColorAlpha, 7, 174},
    };
    for (const Row& row : rows) {
        t.items.push_back({u"Static", -1, row.label, row.x, short(row.y + 2), 28, 8, WS_VISIBLE | SS_LEFT, 0});
        t.items.push_back({u"Edit", row.id, u"", short(row.x + 30), row.y, 26, 13, kNumber, 0});
    }
    t.items.push_back({u"Static", -1, u"New", 150, 124, 30, 8, WS_VISIBLE | SS_CENTER, 0});
    t.items.push_back({u"Static", kIdColorNew, u"", 150, 134, 30, 14, WS_VISIBLE | SS_SUNKEN, 0});
    t.items.push_back({u"Static", kIdColorCurrent, u"", 150, 148, 30, 14, WS_VISIBLE | SS_SUNKEN, 0});
    t.items.push_back({u"Static", -1, u"Current", 150, 163, 30, 8, WS_VISIBLE | SS_CENTER, 0});
    AddOkCancel(t, 174);
    return t;
}

}  // namespace

void RegisterDialogsResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdListSaveAllDialog, ListSaveAllTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdOutputPathDialog, OutputPathTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdGenerateThemeDialog, GenerateThemeTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdEnterFilterDialog, EnterFilterTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdEnterIdDialog, EnterIdTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdSetDistributeDialog, SetDistributeTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdExecuteVarDialog, ExecuteVarTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdColorPickerDialog, ColorPickerTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdUCompFunctionPage, UCompFunctionTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdUCompOverridePage, UCompOverrideTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdUCompPropertyPage, UCompPropertyTable());
    });
}

}  // namespace lumide
