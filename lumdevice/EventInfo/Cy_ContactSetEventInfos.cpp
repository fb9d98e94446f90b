// The contact set's infos: a query's reason and the contacts it found (an
// array made with the info, empty until a query fills it), and the error
// form.
#include "lumdevice/EventInfo/Cy_ContactSetEventInfos.h"

#include "lumdevice/EventInfo/Cy_InfoRows.h"

#include <span>

namespace {

using Info = Cy_ContactSetEventInfo;
constexpr _MAP_OBJPROP_INFO kRows[] = {
    CyInfoProp<CyInfoInt<&Info::reason>>("reason", CY_DEVICE_TYPE_TEXT, "Reason Property"),
    CyInfoProp<CyInfoObject<&Info::contacts>>("contacts", CY_DEVICE_TYPE_OBJECT, "Contacts Property"),
};
constexpr auto kErrorRows = CyInfoErrorRows<Cy_ContactSetErrorEventInfo>();

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_ContactSetEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ContactSetEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_ContactSetEventInfo::Cy_ContactSetEventInfo() : contacts(new Cy_ContactArrayObject) {}

CY_IMPLEMENT_CLASS_OBJECT(Cy_ContactSetErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ContactSetErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())
