// Cy_TextArea: the script class "TextArea", a visual component. Its class
// object is built when the library loads and is what the class table hands
// the platform library. The members come with the class's behaviour.
#pragma once

#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_TextArea : public Cy_ContainerNcComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_TextArea, Cy_ClassObject)
    CY_DECLARE_MEMBER_MAPS()
public:
    // The I-beam over the text.
    int GetDefaultCursor() override { return 32513; }
    // It keeps Tab (0x2) and Enter (0x4000) for itself: the form moves no focus on them.
    int GetDlgCode() override { return 0x4002; }
};
