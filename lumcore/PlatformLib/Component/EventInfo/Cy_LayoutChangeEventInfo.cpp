// The layout-change event info: its class object, its six read-only texts
// and stopPropagation.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_LayoutChangeEventInfo.h"

#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>

namespace {

using L = Cy_LayoutChangeEventInfo;
using lum::inforows::Row;

constexpr auto kLayoutChangeInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    Row<&L::get_oldlayout>("oldlayout", 1, "", "oldlayout Property", -1),
    Row<&L::get_newlayout>("newlayout", 1, "", "newlayout Property", -1),
    Row<&L::get_oldlayoutwidth>("oldlayoutwidth", 1, "", "oldlayoutwidth Property", -1),
    Row<&L::get_oldlayoutheight>("oldlayoutheight", 1, "", "oldlayoutheight Property", -1),
    Row<&L::get_newlayoutwidth>("newlayoutwidth", 1, "", "newlayoutwidth Property", -1),
    Row<&L::get_newlayoutheight>("newlayoutheight", 1, "", "newlayoutheight Property", -1),
});

constexpr auto kLayoutChangeInfoMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    lum::inforows::StopPropagationRow(),
});

int32_t TextOut(const Cy_XString& text, Cy_Variant& out)
{
    out.Set(text);
    return 0;
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_LayoutChangeEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_LayoutChangeEventInfo, Cy_EventInfo, kLayoutChangeInfoProps, kLayoutChangeInfoMethods)

Cy_LayoutChangeEventInfo::~Cy_LayoutChangeEventInfo() = default;

const char* Cy_LayoutChangeEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_LayoutChangeEventInfo::get_oldlayout(Cy_Variant& out) const { return TextOut(oldLayout, out); }
int32_t Cy_LayoutChangeEventInfo::get_newlayout(Cy_Variant& out) const { return TextOut(newLayout, out); }
int32_t Cy_LayoutChangeEventInfo::get_oldlayoutwidth(Cy_Variant& out) const { return TextOut(oldLayoutWidth, out); }
int32_t Cy_LayoutChangeEventInfo::get_oldlayoutheight(Cy_Variant& out) const
{
    return TextOut(oldLayoutHeight, out);
}
int32_t Cy_LayoutChangeEventInfo::get_newlayoutwidth(Cy_Variant& out) const { return TextOut(newLayoutWidth, out); }
int32_t Cy_LayoutChangeEventInfo::get_newlayoutheight(Cy_Variant& out) const
{
    return TextOut(newLayoutHeight, out);
}

CY_PUBLISH_CLASS(Platform, 52, "LayoutChangeEventInfo", Cy_LayoutChangeEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
