// Cy_Tray: the script class "Tray", the notification-area icon. Its class
// object is built when the library loads and is what the class table hands
// the platform library. The members come with the class's behaviour.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_Object.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

// The tray icon's kinds of icon: question 1, information 2, error 3,
// warning 4, winlogo 5, application 6, default 7. Exported.
extern Cy_EnumInfo g_Enum_Icon;

class Cy_Tray : public Cy_Object {
    CY_DECLARE_WIDGET_CLASS(Cy_Tray, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
};
