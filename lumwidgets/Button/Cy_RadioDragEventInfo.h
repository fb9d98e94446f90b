// Cy_RadioDragEventInfo: an event info with a class object of its own,
// built when the library loads, but no row of the class table: scripts meet
// it only as what its component gives them. The members come with the
// class's behaviour.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_RadioDragEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_RadioDragEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
};
