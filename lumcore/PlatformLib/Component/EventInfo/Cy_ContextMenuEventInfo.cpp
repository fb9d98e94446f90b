// The context-menu event info: its class object.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ContextMenuEventInfo.h"

CY_IMPLEMENT_CLASS_OBJECT(Cy_ContextMenuEventInfo, Cy_EventInfo, 1)

Cy_ContextMenuEventInfo::~Cy_ContextMenuEventInfo() = default;

const char* Cy_ContextMenuEventInfo::GetTypeName() const { return _TypeName(); }

CY_PUBLISH_CLASS(Platform, 79, "ContextMenuEventInfo", Cy_ContextMenuEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
