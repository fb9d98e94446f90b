// Cy_ChartAxis's class object.
#include "lumplot/Parts/Cy_ChartAxis.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartAxis, Cy_Component, 0, 1)
