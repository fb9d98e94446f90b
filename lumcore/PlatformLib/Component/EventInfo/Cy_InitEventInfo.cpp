// The init event info: its class object and type identity.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_InitEventInfo.h"

CY_IMPLEMENT_CLASS_OBJECT(Cy_InitEventInfo, Cy_EventInfo, 1)

Cy_InitEventInfo::~Cy_InitEventInfo() = default;

const char* Cy_InitEventInfo::GetTypeName() const { return _TypeName(); }

CY_PUBLISH_CLASS(Platform, 35, "InitEventInfo", Cy_InitEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
