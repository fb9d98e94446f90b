// The layout lists' dialogs (LayoutListResources.h).
#include "lumide/resources/LayoutListResources.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumide {
namespace {

constexpr DWORD kListButton = WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP;

// A host: caption replaced at run time, the page's place as a hidden
// static, OK and Cancel at the bottom right.
DialogTemplate HostTable(short cx, short cy)
{
    DialogTemplate t;
    t.caption = u"Layout Template";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.cx = cx;
    t.cy = cy;
    t.items.push_back({u"Static", -1, u"", 7, 7, short(cx - 14), short(cy - 35), SS_LEFT, 0});
    t.items.push_back({u"Button", IDOK, u"OK", short(cx - 115), short(cy - 21), 50, 14,
                       WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 0});
    t.items.push_back({u"Button", IDCANCEL, u"Cancel", short(cx - 57), short(cy - 21), 50, 14, kListButton, 0});
    return t;
}

// A page without caption: its label and buttons along the top, the grid's
// place below them. The buttons' left edges follow the page's width.
DialogTemplate PageTable(short cx, short cy, bool form)
{
    DialogTemplate t;
    t.style = DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD;
    t.cx = cx;
    t.cy = cy;
    if (form)
        t.items.push_back({u"Static", -1, u"Layouts : ", 0, 4, 60, 8, WS_VISIBLE | SS_LEFT, 0});
    else
        t.items.push_back({u"Static", kIdSubLayoutsLabel, u"Sub Layouts :", 0, 4, 60, 8, WS_VISIBLE | SS_LEFT, 0});
    t.items.push_back({u"Button", kIdLayoutListTemplate, u"Template", short(cx - 150), 0, 46, 14,
                       form ? kListButton : DWORD(BS_PUSHBUTTON | WS_TABSTOP), 0});
    t.items.push_back({u"Button", kIdLayoutListAdd, u"Add Layout", short(cx - 100), 0, 58, 14, kListButton, 0});
    t.items.push_back({u"Button", kIdLayoutListDelete, u"Delete", short(cx - 38), 0, 38, 14, kListButton, 0});
    t.items.push_back({u"Static", -1, u"", 0, 18, cx, short(cy - 18), SS_LEFT, 0});
    return t;
}

}  // namespace

void RegisterLayoutListResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        HINSTANCE module = lummfc::GetApplicationModule();
        lummfc::RegisterDialogTemplate(module, kIdLayoutSetDialog, HostTable(323, 206));
        lummfc::RegisterDialogTemplate(module, kIdSubLayoutSetDialog, HostTable(229, 146));
        lummfc::RegisterDialogTemplate(module, kIdLayoutManagerPage, PageTable(309, 171, true));
        lummfc::RegisterDialogTemplate(module, kIdSubLayoutManagerPage, PageTable(215, 111, false));
    });
}

}  // namespace lumide
