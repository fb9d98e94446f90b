// The sound object's infos: the play and stop info carries only the base
// properties; the error info the error form, its errormsg row shown at
// display level 0.
#include "lumdevice/EventInfo/Cy_SoundEventInfos.h"

#include "lumdevice/EventInfo/Cy_InfoRows.h"

#include <span>

namespace {
constexpr auto kErrorRows = CyInfoErrorRows<Cy_SoundErrorEventInfo>(0);
}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_SoundEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SoundEventInfo, Cy_EventInfo, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_SoundErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_SoundErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())
