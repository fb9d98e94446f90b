// Cy_TabOrderLayout: the tab-order overlay: numbered badges on the components while the
// user sets their tab order by clicking.
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

class Cy_TabOrderLayout : public Cy_PIDLayout {
    CY_DECLARE_TYPE()
public:
    Cy_TabOrderLayout();
    ~Cy_TabOrderLayout() override;

    const char* GetTypeName() const override;

    void DrawBack(Cy_Painter& painter) override;
};
