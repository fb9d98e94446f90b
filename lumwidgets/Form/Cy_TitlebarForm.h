// Cy_TitlebarForm: the script class "TitleBar", a form. Its class object is
// built when the library loads and is what the class table hands the
// platform library. The members come with the class's behaviour.
#pragma once

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_TitlebarForm : public Cy_FormBase {
    CY_DECLARE_WIDGET_CLASS(Cy_TitlebarForm, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
};
