// Cy_PanelItems: the script class "PanelItems", a sub-object. Its class
// object is built when the library loads and is what the class table hands
// the platform library. The members come with the class's behaviour.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_PanelItems : public Cy_Object {
    CY_DECLARE_WIDGET_CLASS(Cy_PanelItems, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
};
