// Cy_Calendar: the script class "Calendar", a visual component. Its class
// object is built when the library loads and is what the class table hands
// the platform library. The members come with the class's behaviour.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_EnumInfo;

// The calendar's "type" (default "normal").
extern Cy_EnumInfo g_Enum_CalendarType;

class Cy_Calendar : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_Calendar, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
};
