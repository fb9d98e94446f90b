// Cy_ProgressBar: the script class "ProgressBar", a visual component. Its
// class object is built when the library loads and is what the class table
// hands the platform library. The members come with the class's behaviour.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

// How the bar is drawn: filled ("normal") or with its image ("image").
extern Cy_EnumInfo g_Enum_ProgressBarType;
// Which way the bar grows: "forward" or "backward".
extern Cy_EnumInfo g_Enum_ProgressBarDirection;

class Cy_ProgressBar : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_ProgressBar, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
};
