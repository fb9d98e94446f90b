// Cy_TextArea's class object and member maps.
#include "lumwidgets/Edit/Cy_TextArea.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_TextArea, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_TextArea, Cy_Component, {}, {})
