// Cy_InvCompLayout: the invisible-objects overlay: the band in which the form's datasets
// and other objects without a rectangle are listed and selected.
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

class Cy_InvCompLayout : public Cy_PIDLayout {
    CY_DECLARE_TYPE()
public:
    Cy_InvCompLayout();
    ~Cy_InvCompLayout() override;

    const char* GetTypeName() const override;

    void DrawBack(Cy_Painter& painter) override;
};
