// The local database's infos: a reason and the value a statement returned,
// and the error form followed by the database's own code and message.
#include "lumdevice/EventInfo/Cy_LiteDBEventInfos.h"

#include "lumdevice/EventInfo/Cy_InfoRows.h"

#include <span>

namespace {

using Info = Cy_AsyncLiteDBEventInfo;
constexpr _MAP_OBJPROP_INFO kRows[] = {
    CyInfoProp<CyInfoInt<&Info::reason>>("reason", CY_DEVICE_TYPE_INT, "Reason Property"),
    CyInfoProp<CyInfoValue<&Info::returnvalue>>("returnvalue", CY_DEVICE_TYPE_VALUE, "ReturnValue Property"),
};

using Error = Cy_AsyncLiteDBErrorEventInfo;
constexpr _MAP_OBJPROP_INFO kErrorRows[] = {
    CyInfoErrorTypeRow(),
    CyInfoStatusCodeRow<Error>(),
    CyInfoErrorMsgRow<Error>(),
    CyInfoProp<CyInfoInt<&Error::ldberrorcode>>("ldberrorcode", CY_DEVICE_TYPE_INT, "lDBerrorcode Property"),
    CyInfoProp<CyInfoText<&Error::ldberrormsg>>("ldberrormsg", CY_DEVICE_TYPE_TEXT, "lDBerrormsg Property"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncLiteDBEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncLiteDBEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncLiteDBErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncLiteDBErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())
