// The push-client shell's infos: a reason and the server's address and
// port, and the error form followed by the same address and port.
#include "lumdevice/EventInfo/Cy_TyrseEventInfos.h"

#include "lumdevice/EventInfo/Cy_InfoRows.h"

#include <span>

namespace {

using Info = Cy_AsyncTyrseEventInfo;
constexpr _MAP_OBJPROP_INFO kRows[] = {
    CyInfoProp<CyInfoInt<&Info::reason>>("reason", CY_DEVICE_TYPE_INT, "Reason Property"),
    CyInfoProp<CyInfoText<&Info::serverip>>("serverip", CY_DEVICE_TYPE_TEXT, "serverip Property"),
    CyInfoProp<CyInfoInt<&Info::serverport>>("serverport", CY_DEVICE_TYPE_INT, "serverport Property"),
};

using Error = Cy_AsyncTyrseErrorEventInfo;
constexpr _MAP_OBJPROP_INFO kErrorRows[] = {
    CyInfoErrorTypeRow(),
    CyInfoStatusCodeRow<Error>(),
    CyInfoErrorMsgRow<Error>(),
    CyInfoProp<CyInfoText<&Error::serverip>>("serverip", CY_DEVICE_TYPE_TEXT, "serverip Property"),
    CyInfoProp<CyInfoInt<&Error::serverport>>("serverport", CY_DEVICE_TYPE_TEXT, "serverport Property"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncTyrseEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncTyrseEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncTyrseErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncTyrseErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())
