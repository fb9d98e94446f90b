// Cy_ChartTitle's class object.
#include "lumplot/Parts/Cy_ChartTitle.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartTitle, Cy_Component, 0, 1)
