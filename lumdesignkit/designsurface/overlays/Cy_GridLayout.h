// Cy_GridLayout: the grid overlay: the white form area, its dot matrix and the widget
// background, drawn under the components (layer 0). It also keeps the
// zero position, the form's origin in the window, for the surface.
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

class Cy_GridLayout : public Cy_PIDLayout {
    CY_DECLARE_TYPE()
public:
    Cy_GridLayout();
    ~Cy_GridLayout() override;

    const char* GetTypeName() const override;

    void DrawBack(Cy_Painter& painter) override;

    _CYPIDMEASURETYPE GetMatrixStyle() const { return m_matrixStyle; }
    void SetMatrixStyle(_CYPIDMEASURETYPE type) { m_matrixStyle = type; }
    // The form's origin inside the design window (the rulers' allowance
    // and margin); the surface's GetZeroPos answers it.
    void SetZeroPos(int x, int y) { m_ptZero = Cy_Point(x, y); }
    Cy_Point GetZeroPos() const { return m_ptZero; }
    void SetFormRect(const Cy_Rect& rect) { m_rcForm = rect; }
    Cy_Rect GetFormRect() const { return m_rcForm; }
    // Outlines where a sub-edited container stood when it was opened (form
    // coordinates).
    virtual void DrawSubLayoutOrignal(const Cy_Rect& rect, Cy_Painter& painter);

private:
    _CYPIDMEASURETYPE m_matrixStyle = CYPIDMEASURE_PIXEL;
    Cy_Point m_ptZero;
    Cy_Rect m_rcForm;
};
