// Cy_UserConfirm: the script class "UserConfirm", a dialog. Its class
// object is built when the library loads and is what the class table hands
// the platform library. The members come with the class's behaviour.
#pragma once

#include "lumwidgets/Dialog/Cy_Confirm.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_UserConfirm : public Cy_Confirm {
    CY_DECLARE_WIDGET_CLASS(Cy_UserConfirm, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
};
