// The HTTP object's infos (the push-client shell fires them too): a reason
// and the error form.
#include "lumdevice/EventInfo/Cy_AsyncHttpObjectEventInfos.h"

#include "lumdevice/EventInfo/Cy_InfoRows.h"

#include <span>

namespace {

constexpr _MAP_OBJPROP_INFO kRows[] = {
    CyInfoProp<CyInfoInt<&Cy_AsyncHttpObjectEventInfo::reason>>("reason", CY_DEVICE_TYPE_INT, "Reason Property"),
};
constexpr auto kErrorRows = CyInfoErrorRows<Cy_AsyncHttpObjectErrorEventInfo>();

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncHttpObjectEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncHttpObjectEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncHttpObjectErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncHttpObjectErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())
