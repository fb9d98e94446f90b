// Cy_ResizeLayout: the resize overlay: marking which child components of a container keep
// their size when the form is resized.
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

class Cy_ResizeLayout : public Cy_PIDLayout {
    CY_DECLARE_TYPE()
public:
    Cy_ResizeLayout();
    ~Cy_ResizeLayout() override;

    const char* GetTypeName() const override;

    void DrawBack(Cy_Painter& painter) override;
};
