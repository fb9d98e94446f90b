// The geolocation's infos: a position (the coordinates object, the time of
// the reading as given, and the source read out as its keyword) and the
// error form.
#include "lumdevice/EventInfo/Cy_GeolocationEventInfos.h"

#include "lumdevice/Core/Cy_DeviceKeywordTables.h"
#include "lumdevice/EventInfo/Cy_InfoRows.h"

#include <span>

namespace {

using Info = Cy_GeolocationEventInfo;
constexpr _MAP_OBJPROP_INFO kRows[] = {
    CyInfoProp<CyInfoObject<&Info::coords>>("coords", CY_DEVICE_TYPE_OBJECT, "Coords Property"),
    CyInfoProp<CyInfoValue<&Info::timestamp>>("timestamp", CY_DEVICE_TYPE_VALUE, "TimeStamp Property"),
    CyInfoProp<CyInfoKeyword<&Info::sourcetype, &g_Enum_GeoSourceType>>("sourcetype", CY_DEVICE_TYPE_TEXT,
                                                                         "SourceType Property"),
};
constexpr auto kErrorRows = CyInfoErrorRows<Cy_GeolocationErrorEventInfo>();

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_GeolocationEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_GeolocationEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_GeolocationErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_GeolocationErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())
