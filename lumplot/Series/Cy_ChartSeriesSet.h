// Cy_ChartSeriesSet: the script class "ChartSeriesSet", the ordered set of
// a Chart's series; it holds one count on each. This file holds its class
// object and type identity; the series methods come with its behaviour.
#pragma once

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_ChartSeriesSet : public Cy_ObjectArrayObject {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartSeriesSet, Cy_ClassObjectBase)
public:
    Cy_ChartSeriesSet() = default;
    ~Cy_ChartSeriesSet() override = default;
};
