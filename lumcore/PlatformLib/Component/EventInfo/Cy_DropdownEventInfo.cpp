// The popup's event infos: the drop-down info's class object and type
// identity, and the close-up info's literal type name.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DropdownEventInfo.h"

CY_IMPLEMENT_CLASS_OBJECT(Cy_DropdownEventInfo, Cy_EventInfo, 1)

Cy_DropdownEventInfo::~Cy_DropdownEventInfo()
{
    dropdownItem.Release();
}

const char* Cy_DropdownEventInfo::GetTypeName() const { return _TypeName(); }

CY_IMPLEMENT_TYPE(Cy_CloseupEventInfo, Cy_EventInfo, "CloseupEventInfo")

Cy_CloseupEventInfo::~Cy_CloseupEventInfo()
{
    closeupValue.Clear();
    closeupItem = nullptr;
}

const char* Cy_CloseupEventInfo::GetTypeName() const { return _TypeName(); }

CY_PUBLISH_CLASS(Platform, 27, "DropdownEventInfo", Cy_DropdownEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
