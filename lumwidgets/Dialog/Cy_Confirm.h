// Cy_Confirm: the script class "Confirm", a dialog. Its class object is
// built when the library loads and is what the class table hands the
// platform library. The members come with the class's behaviour.
#pragma once

#include "lumwidgets/Dialog/Cy_Alert.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_Confirm : public Cy_Alert {
    CY_DECLARE_WIDGET_CLASS(Cy_Confirm, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
};
