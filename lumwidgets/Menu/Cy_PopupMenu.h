// Cy_PopupMenu: the script class "PopupMenu", a visual component. Its class
// object is built when the library loads and is what the class table hands
// the platform library. The members come with the class's behaviour.
#pragma once

#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_PopupMenu : public Cy_ContainerComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_PopupMenu, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
};
