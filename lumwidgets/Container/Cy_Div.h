// Cy_Div: the script class "Div", a visual component. Its class object is
// built when the library loads and is what the class table hands the
// platform library. The members come with the class's behaviour.
#pragma once

#include "lumwidgets/Form/Cy_Form.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_Div : public Cy_Form {
    CY_DECLARE_WIDGET_CLASS(Cy_Div, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
};
