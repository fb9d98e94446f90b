// Cy_ChartSeriesSet's class object.
#include "lumplot/Series/Cy_ChartSeriesSet.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartSeriesSet, Cy_ObjectArrayObject, 1, 0)
