// Cy_GroupBox: the script class "GroupBox", a visual component. Its class
// object is built when the library loads and is what the class table hands
// the platform library. The members come with the class's behaviour.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

// Where the title runs: along the top edge, down the left edge, or as a
// line through the frame.
extern Cy_EnumInfo g_Enum_TitleView;
// Where the title sits: a side code (0 top, 1 bottom, 2 left, 4 right) plus
// a place along that side (0 start, 16 centre, 32 end).
extern Cy_EnumInfo g_Enum_TitleAlign;

class Cy_GroupBox : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_GroupBox, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
};
