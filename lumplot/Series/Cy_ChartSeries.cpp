// Cy_ChartSeries's class object.
#include "lumplot/Series/Cy_ChartSeries.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartSeries, Cy_ContainerComponent, 0, 1)
