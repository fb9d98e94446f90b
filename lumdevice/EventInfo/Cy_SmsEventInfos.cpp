// The SMS object's infos: a message (its id, number and text; a message
// with no id reads -1), the error form followed by the same three, and the
// message list (an array made with the info, empty until a read fills it).
#include "lumdevice/EventInfo/Cy_SmsEventInfos.h"

#include "lumdevice/EventInfo/Cy_InfoRows.h"

#include <span>

namespace {

using Info = Cy_SmsEventInfo;
constexpr _MAP_OBJPROP_INFO kRows[] = {
    CyInfoProp<CyInfoInt<&Info::smsid>>("smsid", CY_DEVICE_TYPE_INT, "smsid Property"),
    CyInfoProp<CyInfoText<&Info::phonenumber>>("phonenumber", CY_DEVICE_TYPE_TEXT, "phonenumber Property"),
    CyInfoProp<CyInfoText<&Info::message>>("message", CY_DEVICE_TYPE_TEXT, "message Property"),
};

using Error = Cy_SmsErrorEventInfo;
constexpr _MAP_OBJPROP_INFO kErrorRows[] = {
    CyInfoProp<CyInfoInt<&Error::smsid>>("smsid", CY_DEVICE_TYPE_INT, "smsid Property"),
    CyInfoProp<CyInfoText<&Error::phonenumber>>("phonenumber", CY_DEVICE_TYPE_TEXT, "phonenumber Property"),
    CyInfoProp<CyInfoText<&Error::message>>("message", CY_DEVICE_TYPE_TEXT, "message Property"),
    CyInfoErrorTypeRow(),
    CyInfoStatusCodeRow<Error>(),
    CyInfoErrorMsgRow<Error>(),
};

constexpr _MAP_OBJPROP_INFO kListRows[] = {
    CyInfoProp<CyInfoObject<&Cy_SmsMessageListEventInfo::smsmessages>>("smsmessages", CY_DEVICE_TYPE_OBJECT,
                                                                      "smsmessages Property"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_SmsEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SmsEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_SmsErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SmsErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_SmsMessageListEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SmsMessageListEventInfo, Cy_EventInfo, kListRows, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_SmsMessageListEventInfo::Cy_SmsMessageListEventInfo() : smsmessages(new Cy_SmsMessageArrayObject) {}
