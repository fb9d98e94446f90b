// The animation editor's dialog tables (AnimationUiResources.h).
#include "lumide/animation/ui/AnimationUiResources.h"

#include "lumide/animation/ui/DlgAniInterpolation.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumide::animation {
namespace {

DialogTemplate ChildPage(short cx, short cy)
{
    DialogTemplate t;
    t.style = DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = cx;
    t.cy = cy;
    return t;
}

DialogTemplate InterpolationPage()
{
    DialogTemplate t = ChildPage(186, 52);
    t.items.push_back({u"Static", CDlgAniInterpolation::kPlaceholderId, u"lumetra GraphCtrl", 0, 0, 186, 52,
                       WS_CHILD | WS_VISIBLE | SS_LEFT, 0});
    return t;
}

}  // namespace

void RegisterAnimationUiResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), CDlgAniInterpolation::IDD,
                                       InterpolationPage());
    });
}

}  // namespace lumide::animation
