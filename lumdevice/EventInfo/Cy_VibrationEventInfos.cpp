// The vibrator's infos: the completion info carries only the base
// properties; the error info the error form.
#include "lumdevice/EventInfo/Cy_VibrationEventInfos.h"

#include "lumdevice/EventInfo/Cy_InfoRows.h"

#include <span>

namespace {
constexpr auto kErrorRows = CyInfoErrorRows<Cy_VibrationErrorEventInfo>();
}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_VibrationEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_VibrationEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_VibrationErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_VibrationErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())
