// Cy_GraphicPathLayout: the graphic-path overlay: editing the points of one component's path.
// It answers the base's type name.
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

class Cy_GraphicPathLayout : public Cy_PIDLayout {
public:
    Cy_GraphicPathLayout();
    ~Cy_GraphicPathLayout() override;

    void DrawBack(Cy_Painter& painter) override;
};
