// Cy_Chart's class object.
#include "lumplot/Chart/Cy_Chart.h"

CY_IMPLEMENT_WIDGET_CLASS(Cy_Chart, Cy_ContainerComponent, 0, 1)
