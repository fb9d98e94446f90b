// Cy_ChartBoard: the script class "ChartBoard", the plot area of a Chart, between its axes.
// This file holds its class object and type identity; its properties,
// methods and drawing come with the behaviour of the part.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_ChartBoard : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartBoard, Cy_ClassObject)
public:
    Cy_ChartBoard() = default;
    ~Cy_ChartBoard() override = default;
};
