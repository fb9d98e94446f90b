// Cy_ChartBoard's class object.
#include "lumplot/Parts/Cy_ChartBoard.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_ChartBoard, Cy_Component, 0, 1)
