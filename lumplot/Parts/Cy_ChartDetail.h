// Cy_ChartDetail: the script class "ChartDetail", the overlay over a Chart's series area that turns presses
// on the drawn items into board events.
// This file holds its class object and type identity; its properties,
// methods and drawing come with the behaviour of the part.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_ChartDetail : public Cy_Component {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartDetail, Cy_ClassObject)
public:
    Cy_ChartDetail() = default;
    ~Cy_ChartDetail() override = default;
};
