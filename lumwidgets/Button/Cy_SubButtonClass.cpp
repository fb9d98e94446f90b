// The push button as the framework's controls make their sub-buttons from
// it (Framework/Cy_SubButtonClass.h).
#include "lumwidgets/Framework/Cy_SubButtonClass.h"

#include "lumwidgets/Button/Cy_Button.h"

Cy_ClassObjectBase* CySubButtonClassObject()
{
    return Cy_Button::GetClassObject();
}
