// The external API's infos: a reason and the id and data an outside
// application answered with, and the error form.
#include "lumdevice/EventInfo/Cy_ExternalAPIEventInfos.h"

#include "lumdevice/EventInfo/Cy_InfoRows.h"

#include <span>

namespace {

using Info = Cy_ExternalAPIEventInfo;
constexpr _MAP_OBJPROP_INFO kRows[] = {
    CyInfoProp<CyInfoInt<&Info::reason>>("reason", CY_DEVICE_TYPE_INT, "Reason Property"),
    CyInfoProp<CyInfoText<&Info::recvid>>("recvid", CY_DEVICE_TYPE_VALUE, "RecvId Property"),
    CyInfoProp<CyInfoText<&Info::recvdata>>("recvdata", CY_DEVICE_TYPE_VALUE, "RecvData Property"),
};
constexpr auto kErrorRows = CyInfoErrorRows<Cy_ExternalAPIErrorEventInfo>();

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_ExternalAPIEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ExternalAPIEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_ExternalAPIErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ExternalAPIErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())
