// The splitter, position and text contents editors' tables
// (ContentsEditorResources.h).
#include "lumide/resources/ContentsEditorResources.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumide {
namespace {

DialogTemplate TextContentsTable()
{
    DialogTemplate t;
    t.caption = u"Contents Edit";
    t.style = DWORD(DS_SETFONT) | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 273;
    t.cy = 220;
    t.items = {
        {u"Button", IDOK, u"OK", 162, 199, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {u"Button", IDCANCEL, u"Cancel", 216, 199, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
        {u"Static", kIdTextContentsPlace, u"", 7, 7, 258, 184, WS_CHILD, 0},
    };
    return t;
}

}  // namespace

void RegisterContentsEditorResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const HINSTANCE module = lummfc::GetApplicationModule();
        lummfc::RegisterDialogTemplate(module, kIdTextContentsDialog, TextContentsTable());
    });
}

}  // namespace lumide
