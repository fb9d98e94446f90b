// Cy_BindLayout: the bind overlay: marks on the components bound to datasets, effects
// or gestures while the host shows the bind state.
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

class Cy_BindLayout : public Cy_PIDLayout {
    CY_DECLARE_TYPE()
public:
    Cy_BindLayout();
    ~Cy_BindLayout() override;

    const char* GetTypeName() const override;

    void DrawBack(Cy_Painter& painter) override;
};
