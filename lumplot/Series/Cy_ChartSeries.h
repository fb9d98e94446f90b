// Cy_ChartSeries: the script class "ChartSeries", one series of a Chart: a bar, line or pie series over the
// rows of the chart's dataset.
// This file holds its class object and type identity; its properties,
// methods and drawing come with the behaviour of the part.
#pragma once

#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_ChartSeries : public Cy_ContainerComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartSeries, Cy_ClassObject)
public:
    Cy_ChartSeries() = default;
    ~Cy_ChartSeries() override = default;
};
