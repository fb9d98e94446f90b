// Cy_PopupDiv: the script class "PopupDiv", a visual component. Its class
// object is built when the library loads and is what the class table hands
// the platform library. The members come with the class's behaviour.
#pragma once

#include "lumwidgets/Container/Cy_Div.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_PopupDiv : public Cy_Div {
    CY_DECLARE_WIDGET_CLASS(Cy_PopupDiv, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
};
