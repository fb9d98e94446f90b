// The drag-scroll event info: its class object.
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragScrollEventInfo.h"

CY_IMPLEMENT_CLASS_OBJECT(Cy_DragScrollEventInfo, Cy_WinMsgEventInfo, 1)

Cy_DragScrollEventInfo::~Cy_DragScrollEventInfo() = default;

const char* Cy_DragScrollEventInfo::GetTypeName() const { return _TypeName(); }

CY_PUBLISH_CLASS(Platform, 46, "DragScrollEventInfo", Cy_DragScrollEventInfo, 0, CY_CLASSGROUP_EVENTINFO)
