// Cy_ChartAxis: the script class "ChartAxis", one axis of a Chart: the category x axis or one of the
// two value axes, as its name says ("xaxis", "yaxis", "y2axis").
// This file holds its class object and type identity; its properties,
// methods and drawing come with the behaviour of the part.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_ChartAxis : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartAxis, Cy_ClassObject)
public:
    Cy_ChartAxis() = default;
    ~Cy_ChartAxis() override = default;
};
