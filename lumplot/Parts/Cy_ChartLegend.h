// Cy_ChartLegend: the script class "ChartLegend", the legend of a Chart: a marker and a name per series.
// This file holds its class object and type identity; its properties,
// methods and drawing come with the behaviour of the part.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_ChartLegend : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartLegend, Cy_ClassObject)
public:
    Cy_ChartLegend() = default;
    ~Cy_ChartLegend() override = default;
};
