// Cy_ImageViewer's class object and member maps.
#include "lumwidgets/Display/Cy_ImageViewer.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ImageViewer, Cy_Component, 0, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ImageViewer, Cy_Component, {}, {})
