// The network watcher's infos: the success info carries only the base
// properties; the error info the error form.
#include "lumdevice/EventInfo/Cy_NetworkEventInfos.h"

#include "lumdevice/EventInfo/Cy_InfoRows.h"

#include <span>

namespace {
constexpr auto kErrorRows = CyInfoErrorRows<Cy_NetworkErrorEventInfo>();
}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_NetworkEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_NetworkEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_NetworkErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_NetworkErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())
