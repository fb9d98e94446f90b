// The Find in Files dialog's template (FindResources.h).
#include "lumide/resources/FindResources.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumide {

namespace {

DialogTemplate FindInFilesTable()
{
    constexpr DWORD kCombo = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL;
    constexpr DWORD kCheck = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
    DialogTemplate t;
    t.caption = u"Find In Files";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 290;
    t.cy = 136;
    t.items = {
        {u"Static", -1, u"Fi&nd what:", 7, 9, 48, 8, WS_VISIBLE | SS_LEFT, 0},
        {u"ComboBox", kIdFindText, u"", 58, 7, 225, 120, kCombo, 0},
        {u"Static", -1, u"File &types:", 7, 27, 48, 8, WS_VISIBLE | SS_LEFT, 0},
        {u"ComboBox", kIdFindFileTypes, u"", 58, 25, 225, 120, kCombo, 0},
        {u"Static", -1, u"Fol&ders:", 7, 45, 48, 8, WS_VISIBLE | SS_LEFT, 0},
        {u"ComboBox", kIdFindFolder, u"", 58, 43, 211, 120, kCombo, 0},
        {u"Button", kIdFindBrowse, u"...", 270, 43, 13, 13, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
        {u"Button", kIdFindOptionsGroup, u"Find && Result Options", 7, 62, 150, 67, WS_VISIBLE | BS_GROUPBOX, 0},
        {u"Button", kIdFindMatchCase, u"Match &case", 15, 75, 135, 10, kCheck, 0},
        {u"Button", kIdFindMatchWholeWord, u"Match &whole word", 15, 88, 135, 10, kCheck, 0},
        {u"Button", kIdFindSubFolders, u"Include su&b-folders", 15, 101, 135, 10, kCheck, 0},
        {u"Button", kIdFindSecondPane, u"Find results &2 window", 15, 114, 135, 10, kCheck, 0},
        {u"Button", kIdFindAll, u"&Find All", 163, 115, 60, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {u"Button", IDCANCEL, u"Cancel", 224, 115, 59, 14, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
    };
    return t;
}

}  // namespace

void RegisterFindResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdFindInFilesDialog, FindInFilesTable());
    });
}

}  // namespace lumide
