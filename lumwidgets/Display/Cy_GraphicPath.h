// Cy_GraphicPath: the script class "GraphicPath", a visual component. Its
// class object is built when the library loads and is what the class table
// hands the platform library. The members come with the class's behaviour.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

// The one unit of "miterjoinlimit": a plain number, the blank symbol.
extern Cy_UnitInfo g_Unit_GraphicPathMiterjoinlimit;

class Cy_GraphicPath : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_GraphicPath, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
};
