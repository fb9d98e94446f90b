// Cy_Chart: the script class "Chart", the chart component: axes, board, legend, title, series
// and detail overlay drawn inside its client area.
// This file holds its class object and type identity; its properties,
// methods and drawing come with the behaviour of the part.
#pragma once

#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_Chart : public Cy_ContainerComponent {
    CY_DECLARE_WIDGET_CLASS(Cy_Chart, Cy_ClassObject)
public:
    Cy_Chart() = default;
    ~Cy_Chart() override = default;
};
