// Cy_ChartDetail's class object.
#include "lumplot/Parts/Cy_ChartDetail.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartDetail, Cy_Component, 0, 1)
