// Cy_Alert: the script class "Alert", a dialog. Its class object is built
// when the library loads and is what the class table hands the platform
// library. The members come with the class's behaviour.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_EnumInfo;

// The icon kinds of the alert and the confirm dialog ("type").
extern Cy_EnumInfo g_Enum_AlertIconType;

class Cy_Alert : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_Alert, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
};
