// Cy_Combo: the script class "Combo", a visual component. Its class object
// is built when the library loads and is what the class table hands the
// platform library. The members come with the class's behaviour.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_EnumInfo;

// The combo's "typeoption" bits, which combine (default "none").
extern Cy_EnumInfo g_Enum_TypeOption;

class Cy_Combo : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_Combo, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
};
