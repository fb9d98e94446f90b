// The design canvas host's dialog (FormCtrlResources.h).
#include "lumide/resources/FormCtrlResources.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumide {
namespace {

DialogTemplate FormCtrlTable()
{
    DialogTemplate t;
    t.style = WS_CHILD | WS_CLIPCHILDREN | DS_SETFONT;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 337;
    t.cy = 190;
    t.items = {
        {u"Static", 1104, u"H Ruler", 0, 0, 337, 10, SS_LEFT, 0},
        {u"Static", 1079, u"V Ruler", 0, 10, 10, 180, SS_LEFT, 0},
        {u"Static", 1080, u"Design Form", 10, 10, 327, 180, SS_LEFT, 0},
        {u"SysTabControl32", 2128, u"", 0, 176, 337, 14, WS_TABSTOP, 0},
    };
    return t;
}

}  // namespace

void RegisterFormCtrlResources()
{
    static std::once_flag once;
    std::call_once(once, [] { lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), 151, FormCtrlTable()); });
}

}  // namespace lumide
