// Cy_Spin: the script class "Spin", a visual component. Its class object is
// built when the library loads and is what the class table hands the
// platform library. The members come with the class's behaviour.
#pragma once

#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_Spin : public Cy_ContainerComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_Spin, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
};
