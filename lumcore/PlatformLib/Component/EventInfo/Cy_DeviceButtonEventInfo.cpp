// The device-button event info: its class object and its read-only button.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DeviceButtonEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <span>

const Cy_StyleEnumInfo g_Enum_DeviceButton{{"HOME", 0, 0}, {"MENU", 1, 0}, {"CANCEL", 2, 0}};

CY_IMPLEMENT_CLASS_OBJECT(Cy_DeviceButtonEventInfo, Cy_EventInfo, 1)

template <>
struct Cy_ScriptTable<Cy_DeviceButtonEventInfo> {
    static const _MAP_OBJPROP_INFO properties[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_DeviceButtonEventInfo>::properties[1] = {
    lum::inforows::Row<CyReadMember<&Cy_DeviceButtonEventInfo::m_button>>("button", 0, "", "devicebutton Property", -1,
                                                                          0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_DeviceButtonEventInfo, Cy_EventInfo, Cy_ScriptTable<Cy_DeviceButtonEventInfo>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

Cy_DeviceButtonEventInfo::~Cy_DeviceButtonEventInfo() = default;

const char* Cy_DeviceButtonEventInfo::GetTypeName() const { return _TypeName(); }

CY_PUBLISH_CLASS(Platform, 51, "DeviceButtonEventInfo", Cy_DeviceButtonEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
