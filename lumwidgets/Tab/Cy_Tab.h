// Cy_Tab: the script class "Tab", a visual component. Its class object is
// built when the library loads and is what the class table hands the
// platform library. The members come with the class's behaviour.
#pragma once

#include "lumwidgets/Container/Cy_TabComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_Tab : public Cy_TabComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_Tab, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
};
