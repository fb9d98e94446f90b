// The UltraLite infos, which only scripts create: a reason and a returned
// value, a synchronisation's progress (transfer kind, byte and row counts,
// the table and how many tables are done), and the error form followed by
// a second code and message.
#include "lumdevice/EventInfo/Cy_UltraLiteEventInfos.h"

#include "lumdevice/EventInfo/Cy_InfoRows.h"

#include <span>

namespace {

using Info = Cy_AsyncUltraLiteEventInfo;
constexpr _MAP_OBJPROP_INFO kRows[] = {
    CyInfoProp<CyInfoInt<&Info::reason>>("reason", CY_DEVICE_TYPE_INT, "Reason Property"),
    CyInfoProp<CyInfoValue<&Info::returnvalue>>("returnvalue", CY_DEVICE_TYPE_VALUE, "ReturnValue Property"),
};

using Sync = Cy_AsyncUltraLiteSyncEventInfo;
constexpr _MAP_OBJPROP_INFO kSyncRows[] = {
    CyInfoProp<CyInfoInt<&Sync::reason>>("reason", CY_DEVICE_TYPE_INT, "Reason Property"),
    CyInfoProp<CyInfoText<&Sync::transfertype>>("transfertype", CY_DEVICE_TYPE_VALUE, "TransferType Property"),
    CyInfoProp<CyInfoInt<&Sync::sentbytes>>("sentbytes", CY_DEVICE_TYPE_INT, "SentBytes Property"),
    CyInfoProp<CyInfoInt<&Sync::receivedbytes>>("receivedbytes", CY_DEVICE_TYPE_INT, "ReceivedBytes Property"),
    CyInfoProp<CyInfoInt<&Sync::ignoredrows>>("ignoredrows", CY_DEVICE_TYPE_INT, "IgnoredRows Property"),
    CyInfoProp<CyInfoInt<&Sync::sentrows>>("sentrows", CY_DEVICE_TYPE_INT, "SentRows Property"),
    CyInfoProp<CyInfoInt<&Sync::receivedrows>>("receivedrows", CY_DEVICE_TYPE_INT, "ReceivedRows Property"),
    CyInfoProp<CyInfoText<&Sync::tablename>>("tablename", CY_DEVICE_TYPE_VALUE, "Tablename Property"),
    CyInfoProp<CyInfoInt<&Sync::totaltables>>("totaltables", CY_DEVICE_TYPE_INT, "TotalTables Property"),
    CyInfoProp<CyInfoInt<&Sync::synctables>>("synctables", CY_DEVICE_TYPE_INT, "SyncTables Property"),
};

using Error = Cy_AsyncUltraLiteErrorEventInfo;
constexpr _MAP_OBJPROP_INFO kErrorRows[] = {
    CyInfoErrorTypeRow(),
    CyInfoStatusCodeRow<Error>(),
    CyInfoErrorMsgRow<Error>(),
    CyInfoProp<CyInfoInt<&Error::errorcode2>>("errorcode2", CY_DEVICE_TYPE_INT, "errorcode2 Property"),
    CyInfoProp<CyInfoText<&Error::errormsg2>>("errormsg2", CY_DEVICE_TYPE_TEXT, "errormsg2 Property"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncUltraLiteEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncUltraLiteEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncUltraLiteSyncEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncUltraLiteSyncEventInfo, Cy_EventInfo, kSyncRows, std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncUltraLiteErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncUltraLiteErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())
