// Cy_TransformLayout: the transform overlay: rotation, skew, scale and flip handles on one
// selected component. It answers the base's type name.
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

class Cy_TransformLayout : public Cy_PIDLayout {
public:
    Cy_TransformLayout();
    ~Cy_TransformLayout() override;

    void DrawBack(Cy_Painter& painter) override;
};
