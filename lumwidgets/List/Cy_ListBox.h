// Cy_ListBox: the script class "ListBox", a visual component that scrolls
// its items inside the non-client scroll bars of its container base. Its
// class object is built when the library loads and is what the class table
// hands the platform library. The members come with the class's behaviour.
#pragma once

#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_ListBox : public Cy_ContainerNcComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_ListBox, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
};
