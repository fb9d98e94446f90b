// The chooser dialogs' templates (IdeDialogsResources.h).
#include "lumide/resources/IdeDialogsResources.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumide {
namespace chooser_tables {

constexpr DWORD kButton = WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kEdit = WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

DialogTemplate Frame(const char16_t* caption, short cx, short cy, bool sizing)
{
    DialogTemplate t;
    t.caption = caption;
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU |
              (sizing ? DWORD(WS_THICKFRAME) : 0u);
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

// The search button shows an icon, set as the dialog opens.
DialogTemplate GlobalObjListTable()
{
    DialogTemplate t = Frame(u"Insert GlobalObject", 383, 230, true);
    t.items.push_back({u"Static", -1, u"Search:", 7, 10, 30, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"Edit", kIdGlobalObjListSearch, u"", 40, 7, 318, 14, kEdit, 0});
    t.items.push_back({u"Button", kIdGlobalObjListSearchButton, u"", 362, 7, 14, 14, kButton, 0});
    t.items.push_back({u"SysListView32", kIdGlobalObjListList, u"", 7, 26, 369, 177,
                       WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0});
    AddOkCancel(t, 209);
    return t;
}

DialogTemplate FormSaveAsTable()
{
    DialogTemplate t = Frame(u"Save As", 433, 263, true);
    t.items.push_back({u"ListBox", kIdFormSaveAsServices, u"", 7, 7, 100, 224,
                       WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_SORT | LBS_NOTIFY, 0});
    t.items.push_back({u"SysListView32", kIdFormSaveAsFiles, u"", 112, 7, 314, 206,
                       WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_LIST | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0});
    t.items.push_back({u"Static", kIdFormSaveAsNameLabel, u"File Name(&N):", 112, 221, 62, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"Edit", kIdFormSaveAsName, u"", 176, 218, 250, 14, kEdit, 0});
    AddOkCancel(t, 242);
    return t;
}

DialogTemplate ResizeScaleTable()
{
    DialogTemplate t = Frame(u"Resize", 140, 64, false);
    t.items.push_back({u"Static", -1, u"X Scale :", 7, 9, 36, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"Edit", kIdResizeScaleX, u"", 46, 7, 70, 14, kEdit | ES_NUMBER, 0});
    t.items.push_back({u"Static", -1, u"%", 120, 9, 12, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"Static", -1, u"Y Scale :", 7, 27, 36, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"Edit", kIdResizeScaleY, u"", 46, 25, 70, 14, kEdit | ES_NUMBER, 0});
    t.items.push_back({u"Static", -1, u"%", 120, 27, 12, 8, WS_VISIBLE | SS_LEFT, 0});
    AddOkCancel(t, 44);
    return t;
}

// The grid replaces its placeholder as the dialog opens; the sort buttons
// show icons.
DialogTemplate AddAppPropTable()
{
    DialogTemplate t = Frame(u"Add Application Property", 289, 199, true);
    t.items.push_back({u"Static", kIdAddAppPropLabel, u"Screen name :  ", 7, 10, 230, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"Button", kIdAddAppPropGroupSort, u"", 250, 7, 14, 14, kButton, 0});
    t.items.push_back({u"Button", kIdAddAppPropAlphabetSort, u"", 267, 7, 14, 14, kButton, 0});
    t.items.push_back({u"Static", kIdAddAppPropGrid, u"Property", 7, 25, 275, 148, SS_LEFT, 0});
    AddOkCancel(t, 178);
    return t;
}

// The title is set as the box opens.
DialogTemplate ListMessageBoxTable()
{
    DialogTemplate t = Frame(u"MsgBox", 300, 180, true);
    t.items.push_back({u"Static", kIdListMessageBoxMessage, u"Message", 7, 7, 286, 24, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"SysListView32", kIdListMessageBoxList, u"", 7, 35, 286, 117,
                       WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER, 0});
    t.items.push_back({u"Button", IDOK, u"OK", 243, 159, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0});
    t.items.push_back({u"Button", IDCANCEL, u"Cancel", 189, 159, 50, 14, BS_PUSHBUTTON | WS_TABSTOP, 0});
    return t;
}

DialogTemplate OpenFileTable()
{
    DialogTemplate t = Frame(u"Open File in Project", 420, 230, true);
    t.items.push_back({u"SysListView32", kIdOpenFileList, u"", 7, 7, 406, 175,
                       WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0});
    t.items.push_back({u"Static", kIdOpenFileLabel, u"Search String :", 7, 191, 62, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"Edit", kIdOpenFileSearch, u"", 72, 188, 341, 14, kEdit, 0});
    AddOkCancel(t, 209);
    return t;
}

// The target path's label and edit are moved onto the target group's as
// the dialog opens; both start hidden with the folder button.
DialogTemplate ImportTable()
{
    DialogTemplate t = Frame(u"Import", 285, 119, false);
    t.items.push_back({u"Static", -1, u"Import Type :", 7, 9, 56, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"ComboBox", kIdImportType, u"", 66, 7, 212, 80,
                       WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0});
    t.items.push_back({u"Static", -1, u"Import From :", 7, 28, 56, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"Edit", kIdImportSource, u"", 66, 26, 196, 14, kEdit, 0});
    t.items.push_back({u"Button", kIdImportBrowse, u"...", 264, 26, 14, 14, kButton, 0});
    t.items.push_back({u"Static", -1, u"Target Name:", 7, 47, 56, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"Edit", kIdImportTargetName, u"", 66, 45, 212, 14, kEdit, 0});
    t.items.push_back({u"Static", kIdImportGroupLabel, u"Target Group:", 7, 66, 56, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"ComboBox", kIdImportGroup, u"", 66, 64, 212, 80,
                       WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 0});
    t.items.push_back({u"Static", kIdImportPathLabel, u"Target Path :", 7, 85, 56, 8, SS_LEFT, 0});
    t.items.push_back({u"Edit", kIdImportPath, u"", 66, 83, 196, 14, kEdit & ~DWORD(WS_VISIBLE), 0});
    t.items.push_back({u"Button", kIdImportFolder, u"...", 264, 83, 14, 14,
                       (kButton & ~DWORD(WS_VISIBLE)) | WS_DISABLED, 0});
    AddOkCancel(t, 98);
    return t;
}

// The grid replaces its placeholder as the dialog opens.
DialogTemplate HotKeyListTable()
{
    DialogTemplate t = Frame(u"HotKey List", 265, 183, true);
    t.items.push_back({u"Static", kIdHotKeyListGrid, u"Static", 7, 7, 251, 150, SS_LEFT, 0});
    AddOkCancel(t, 162);
    return t;
}

DialogTemplate WhatsNewTable()
{
    DialogTemplate t = Frame(u"What's New ?", 334, 232, true);
    t.items.push_back({u"Static", kIdWhatsNewPlaceholder, u"Browser 480 x 300", 7, 7, 320, 195, SS_LEFT, 0});
    t.items.push_back({u"Button", kIdWhatsNewDontShow, u"Do &not show this again at loading time", 7, 212, 160, 10,
                       WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP, 0});
    t.items.push_back({u"Static", kIdWhatsNewCounter, u"9999 of 9999", 170, 212, 46, 8, WS_VISIBLE | SS_RIGHT, 0});
    t.items.push_back({u"Button", kIdWhatsNewNext, u"&Next", 222, 209, 50, 14, kButton, 0});
    t.items.push_back({u"Button", IDCANCEL, u"Close", 277, 209, 50, 14, kButton, 0});
    return t;
}

}  // namespace chooser_tables

void RegisterIdeDialogsResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdGlobalObjListDialog,
                                       chooser_tables::GlobalObjListTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdFormSaveAsDialog,
                                       chooser_tables::FormSaveAsTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdResizeScaleDialog,
                                       chooser_tables::ResizeScaleTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdAddAppPropDialog,
                                       chooser_tables::AddAppPropTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdListMessageBoxDialog,
                                       chooser_tables::ListMessageBoxTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdOpenFileDialog,
                                       chooser_tables::OpenFileTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdImportDialog,
                                       chooser_tables::ImportTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdHotKeyListDialog,
                                       chooser_tables::HotKeyListTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdWhatsNewDialog,
                                       chooser_tables::WhatsNewTable());
    });
}

}  // namespace lumide
