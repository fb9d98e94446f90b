// The screen dialogs' tables (ScreenDialogResources.h).
#include "lumide/resources/ScreenDialogResources.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumide {
namespace {

constexpr DWORD kScreenButton = WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kScreenDefault = WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kScreenPopup = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;

DialogTemplate Table(const char16_t* caption, DWORD style, short cx, short cy)
{
    DialogTemplate t;
    t.caption = caption;
    t.style = style;
    t.cx = cx;
    t.cy = cy;
    return t;
}

DialogTemplate PickerTable()
{
    DialogTemplate t = Table(u"lumetra studio", kScreenPopup | WS_THICKFRAME, 339, 225);
    t.items.push_back({u"Static", -1, u"", 7, 2, 325, 199, SS_LEFT, 0});
    t.items.push_back({u"Button", IDOK, u"OK", 228, 205, 50, 14, kScreenDefault, 0});
    t.items.push_back({u"Button", IDCANCEL, u"&Cancel", 282, 205, 50, 14, kScreenButton, 0});
    return t;
}

DialogTemplate PickerPageTable()
{
    DialogTemplate t = Table(u"", DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD, 146, 77);
    t.items.push_back({u"Static", -1, u"Template :", 0, 4, 60, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"Button", kIdAddTemplate, u"Add Template", 76, 0, 70, 14, kScreenButton, 0});
    t.items.push_back({u"Static", -1, u"", 0, 18, 146, 59, SS_LEFT, 0});
    return t;
}

DialogTemplate UserTemplateTable()
{
    DialogTemplate t = Table(u"lumetra studio", kScreenPopup | WS_THICKFRAME, 339, 229);
    t.items.push_back({u"Static", -1, u"Grid", 7, 7, 325, 194, SS_LEFT, 0});
    t.items.push_back({u"Button", kIdScreenAdd, u"Add", 7, 208, 50, 14, kScreenButton, 0});
    t.items.push_back({u"Button", kIdScreenDelete, u"Delete", 61, 208, 50, 14, kScreenButton, 0});
    t.items.push_back({u"Button", IDOK, u"OK", 228, 208, 50, 14, kScreenDefault, 0});
    t.items.push_back({u"Button", IDCANCEL, u"&Cancel", 282, 208, 50, 14, kScreenButton, 0});
    return t;
}

DialogTemplate ScreenTemplateTable()
{
    DialogTemplate t = Table(u"Screen Template", kScreenPopup | WS_THICKFRAME, 569, 243);
    t.items.push_back({u"SysTabControl32", kIdScreenTabs, u"", 7, 7, 555, 212, WS_VISIBLE | WS_TABSTOP, 0});
    t.items.push_back({u"Button", kIdScreenAdd, u"Add", 7, 224, 50, 14, kScreenButton, 0});
    t.items.push_back({u"Button", kIdScreenDelete, u"Delete", 61, 224, 50, 14, kScreenButton, 0});
    t.items.push_back({u"Button", IDOK, u"OK", 458, 224, 50, 14, kScreenDefault, 0});
    t.items.push_back({u"Button", IDCANCEL, u"Cancel", 512, 224, 50, 14, kScreenButton, 0});
    return t;
}

DialogTemplate NewProjectScreenTable()
{
    DialogTemplate t = Table(u"", DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD, 378, 175);
    t.items.push_back({u"Static", kIdScreenGridPlace, u"", 6, 0, 366, 153, SS_LEFT, 0});
    t.items.push_back({u"Button", kIdScreenTemplate, u"Template", 6, 157, 60, 14, kScreenButton, 0});
    t.items.push_back({u"Button", kIdScreenAdd, u"Add", 258, 157, 55, 14, kScreenButton, 0});
    t.items.push_back({u"Button", kIdScreenDel, u"Del", 317, 157, 55, 14, kScreenButton, 0});
    return t;
}

}  // namespace

void RegisterScreenDialogResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        HINSTANCE module = lummfc::GetApplicationModule();
        lummfc::RegisterDialogTemplate(module, kIdScreenTemplateGetDialog, PickerTable());
        lummfc::RegisterDialogTemplate(module, kIdScreenTemplatePage, PickerPageTable());
        lummfc::RegisterDialogTemplate(module, kIdUserScreenTempDialog, UserTemplateTable());
        lummfc::RegisterDialogTemplate(module, kIdScreenTempDialog, ScreenTemplateTable());
        lummfc::RegisterDialogTemplate(module, kIdNewProjectScreenPage, NewProjectScreenTable());
    });
}

}  // namespace lumide
