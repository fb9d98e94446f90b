// The acceleration watcher's infos: a reading (three axes, its time and
// accuracy) and the error form.
#include "lumdevice/EventInfo/Cy_AccelerationEventInfos.h"

#include "lumdevice/EventInfo/Cy_InfoRows.h"

#include <span>

namespace {

using Info = Cy_AccelerationEventInfo;
constexpr _MAP_OBJPROP_INFO kRows[] = {
    CyInfoProp<CyInfoInt<&Info::xpos>>("xpos", CY_DEVICE_TYPE_TEXT, "XPos Property"),
    CyInfoProp<CyInfoInt<&Info::ypos>>("ypos", CY_DEVICE_TYPE_TEXT, "YPos Property"),
    CyInfoProp<CyInfoInt<&Info::zpos>>("zpos", CY_DEVICE_TYPE_TEXT, "ZPos Property"),
    CyInfoProp<CyInfoDateTime<&Info::timestamp>>("timestamp", CY_DEVICE_TYPE_TEXT, "TimeStamp Property"),
    CyInfoProp<CyInfoInt<&Info::accuracy>>("accuracy", CY_DEVICE_TYPE_TEXT, "Accuracy Property"),
};
constexpr auto kErrorRows = CyInfoErrorRows<Cy_AccelerationErrorEventInfo>();

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_AccelerationEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AccelerationEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_AccelerationErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AccelerationErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())
