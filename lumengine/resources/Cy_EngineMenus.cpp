// The engine library's two popup menus as built-in tables: the quick-view
// menu 105 and the edit context menu 107, registered with the window
// layer under the engine's module handle.
#include "lumengine/resources/Cy_EngineResources.h"

#include "platform/window/WinMenu.h"
#include "platform/window/WinMessages.h"

#include <mutex>

namespace lumrt {
namespace {

const MENUTABLEROW kQuickviewMenu[] = {
    {MF_POPUP, 0, u"_POPUP_SIMULATOR_"},
    {MF_STRING, 40001, u"Reload\tCtrl+F5"},
    {MF_STRING, 40002, u"View Source\tCtrl+F7"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 40003, u"Always on Top"},
};

const MENUTABLEROW kEditMenu[] = {
    {MF_POPUP, 0, u"EDIT_CONTEXTMENU"},
    {MF_STRING, 40004, u"Cut"},
    {MF_STRING, 40005, u"Copy"},
    {MF_STRING, 40006, u"Paste"},
    {MF_STRING, 40007, u"Delete"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, 40008, u"SelectAll"},
};

}  // namespace

HINSTANCE CyEngineModule()
{
    // Any address inside the library names it, as for the resource loads.
    return reinterpret_cast<HINSTANCE>(reinterpret_cast<void*>(&CyEngineResourceString));
}

void CyRegisterEngineMenus()
{
    static std::once_flag once;
    std::call_once(once, [] {
        plat::RegisterMenuTable(CyEngineModule(), kQuickviewMenuId, kQuickviewMenu,
                                int(sizeof kQuickviewMenu / sizeof kQuickviewMenu[0]));
        plat::RegisterMenuTable(CyEngineModule(), kEditMenuId, kEditMenu, int(sizeof kEditMenu / sizeof kEditMenu[0]));
    });
}

}  // namespace lumrt
