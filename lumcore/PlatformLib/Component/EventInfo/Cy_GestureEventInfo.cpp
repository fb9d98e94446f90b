// The gesture event infos: their class objects and their empty members.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_GestureEventInfo.h"

#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

namespace {

constexpr auto kGestureEventInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("pointinfos", 100, "0", "", 0),
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("pointcount", 0, "0", "", 0),
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("pointtype", 0, "0", "", 0),
});

constexpr auto kPinchEventInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("accvalue", 0, "0", "", 0),
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("deltavalue", 0, "0", "", 0),
});

constexpr auto kPinchEventInfoMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    lum::inforows::StopPropagationRow(),
    lum::inforows::PreventDefaultRow(),
});

constexpr auto kFlingEventInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("xstartvalue", 0, "0", "", 0),
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("ystartvalue", 0, "0", "", 0),
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("xdeltavalue", 0, "0", "", 0),
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("ydeltavalue", 0, "0", "", 0),
});

constexpr auto kFlingEventInfoMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    lum::inforows::StopPropagationRow(),
    lum::inforows::PreventDefaultRow(),
});

constexpr auto kLongPressEventInfoMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    lum::inforows::StopPropagationRow(),
    lum::inforows::PreventDefaultRow(),
});

constexpr auto kSlideEventInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("xaccvalue", 0, "0", "", 0, 0),
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("yaccvalue", 0, "0", "", 0, 0),
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("xdeltavalue", 0, "0", "", 0, 0),
    lum::inforows::Row<&Cy_EventInfo::get_reserved>("ydeltavalue", 0, "0", "", 0, 0),
});

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_GestureEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_GestureEventInfo, Cy_EventInfo, kGestureEventInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_CLASS_OBJECT(Cy_PinchEventInfo, Cy_GestureEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_PinchEventInfo, Cy_GestureEventInfo, kPinchEventInfoProps, kPinchEventInfoMethods)
CY_IMPLEMENT_CLASS_OBJECT(Cy_FlingEventInfo, Cy_GestureEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_FlingEventInfo, Cy_GestureEventInfo, kFlingEventInfoProps, kFlingEventInfoMethods)
CY_IMPLEMENT_CLASS_OBJECT(Cy_LongPressEventInfo, Cy_GestureEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_LongPressEventInfo, Cy_GestureEventInfo, std::span<const _MAP_OBJPROP_INFO>(),
                         kLongPressEventInfoMethods)
CY_IMPLEMENT_CLASS_OBJECT(Cy_SlideEventInfo, Cy_GestureEventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SlideEventInfo, Cy_GestureEventInfo, kSlideEventInfoProps,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_GestureEventInfo::~Cy_GestureEventInfo() = default;
Cy_PinchEventInfo::~Cy_PinchEventInfo() = default;
Cy_FlingEventInfo::~Cy_FlingEventInfo() = default;
Cy_LongPressEventInfo::~Cy_LongPressEventInfo() = default;
Cy_SlideEventInfo::~Cy_SlideEventInfo() = default;

const char* Cy_GestureEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_PinchEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_FlingEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_LongPressEventInfo::GetTypeName() const { return _TypeName(); }
const char* Cy_SlideEventInfo::GetTypeName() const { return _TypeName(); }

CY_PUBLISH_CLASS(Platform, 53, "GestureEventInfo", Cy_GestureEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
CY_PUBLISH_CLASS(Platform, 74, "PinchEventInfo", Cy_PinchEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
CY_PUBLISH_CLASS(Platform, 75, "FlingEventInfo", Cy_FlingEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
CY_PUBLISH_CLASS(Platform, 76, "LongPressEventInfo", Cy_LongPressEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
CY_PUBLISH_CLASS(Platform, 77, "SlideEventInfo", Cy_SlideEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
