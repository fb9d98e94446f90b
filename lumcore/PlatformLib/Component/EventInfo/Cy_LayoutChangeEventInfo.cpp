// The layout-change event info: its class object, its six read-only texts
// and stopPropagation.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_LayoutChangeEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>

namespace {

using L = Cy_LayoutChangeEventInfo;
using lum::inforows::Row;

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

template <>
struct Cy_ScriptTable<Cy_LayoutChangeEventInfo> {
    static const _MAP_OBJPROP_INFO properties[6];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_LayoutChangeEventInfo>::properties[6] = {
    Row<CyRead<&TextOut, &Cy_LayoutChangeEventInfo::oldLayout>>("oldlayout", 1, "", "oldlayout Property", -1),
    Row<CyRead<&TextOut, &Cy_LayoutChangeEventInfo::newLayout>>("newlayout", 1, "", "newlayout Property", -1),
    Row<CyRead<&TextOut, &Cy_LayoutChangeEventInfo::oldLayoutWidth>>("oldlayoutwidth", 1, "", "oldlayoutwidth Property",
                                                                     -1),
    Row<CyRead<&TextOut, &Cy_LayoutChangeEventInfo::oldLayoutHeight>>("oldlayoutheight", 1, "",
                                                                      "oldlayoutheight Property", -1),
    Row<CyRead<&TextOut, &Cy_LayoutChangeEventInfo::newLayoutWidth>>("newlayoutwidth", 1, "", "newlayoutwidth Property",
                                                                     -1),
    Row<CyRead<&TextOut, &Cy_LayoutChangeEventInfo::newLayoutHeight>>("newlayoutheight", 1, "",
                                                                      "newlayoutheight Property", -1),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_LayoutChangeEventInfo, Cy_EventInfo, Cy_ScriptTable<Cy_LayoutChangeEventInfo>::properties,
                         kLayoutChangeInfoMethods)

Cy_LayoutChangeEventInfo::~Cy_LayoutChangeEventInfo() = default;

const char* Cy_LayoutChangeEventInfo::GetTypeName() const { return _TypeName(); }

CY_PUBLISH_CLASS(Platform, 52, "LayoutChangeEventInfo", Cy_LayoutChangeEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
