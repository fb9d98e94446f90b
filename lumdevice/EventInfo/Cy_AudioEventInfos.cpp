// The audio player's and recorder's infos: a reason, the file and the
// position; the error info carries the file and position before the error
// pair, and a reason row with no field behind it.
#include "lumdevice/EventInfo/Cy_AudioEventInfos.h"

#include "lumdevice/EventInfo/Cy_InfoRows.h"

#include <span>

namespace {

using Info = Cy_AudioEventInfo;
constexpr _MAP_OBJPROP_INFO kRows[] = {
    CyInfoProp<CyInfoInt<&Info::reason>>("reason", CY_DEVICE_TYPE_TEXT, "Reason Property"),
    CyInfoProp<CyInfoText<&Info::url>>("url", CY_DEVICE_TYPE_TEXT, "Url Property"),
    CyInfoProp<CyInfoInt<&Info::currentpos>>("currentpos", CY_DEVICE_TYPE_TEXT, "CurrentPos Property"),
};

using Error = Cy_AudioErrorEventInfo;
constexpr _MAP_OBJPROP_INFO kErrorRows[] = {
    CyInfoProp<CyInfoText<&Error::url>>("url", CY_DEVICE_TYPE_TEXT, "Url Property"),
    CyInfoProp<CyInfoInt<&Error::currentpos>>("currentpos", CY_DEVICE_TYPE_TEXT, "CurrentPos Property"),
    CyInfoErrorTypeRow(),
    CyInfoStatusCodeRow<Error>(),
    CyInfoErrorMsgRow<Error>(),
    CyInfoProp<CyInfoNothing>("reason", CY_DEVICE_TYPE_TEXT, "reason Property"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_AudioEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AudioEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_AudioErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AudioErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())
