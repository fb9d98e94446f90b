// Cy_ChartLegend's class object.
#include "lumplot/Parts/Cy_ChartLegend.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartLegend, Cy_Component, 0, 1)
