// Cy_ChartTitle: the script class "ChartTitle", the title and subtitle of a Chart.
// This file holds its class object and type identity; its properties,
// methods and drawing come with the behaviour of the part.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_ChartTitle : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartTitle, Cy_ClassObject)
public:
    Cy_ChartTitle() = default;
    ~Cy_ChartTitle() override = default;
};
