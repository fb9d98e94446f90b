// Cy_MainFrame: the script class "MainFrame", a frame. Its class object is
// built when the library loads and is what the class table hands the
// platform library. The members come with the class's behaviour.
#pragma once

#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_MainFrame : public Cy_FrameBase {
    CY_DECLARE_WIDGET_CLASS(Cy_MainFrame, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // Screen readers see the main frame as the application itself.
    int GetAccessibleRole(int) override { return 14; }
};
