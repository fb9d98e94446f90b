// Cy_RulerLayout: the ruler overlay: the two rulers along the top and left edges of the
// design window and the guide lines. It is the top of the stack, and it
// answers where the form's content starts in the window (GetStartPos),
// on which the surface's zero position and conversions rest.
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

class Cy_RulerLayout : public Cy_PIDLayout {
    CY_DECLARE_TYPE()
public:
    Cy_RulerLayout();
    ~Cy_RulerLayout() override;

    const char* GetTypeName() const override;

    void DrawBack(Cy_Painter& painter) override;

    _CYPIDMEASURETYPE GetRulerStyle() const { return m_rulerStyle; }
    void SetRulerStyle(_CYPIDMEASURETYPE type) { m_rulerStyle = type; }
    // (margin, margin), plus the scroll offsets when withScroll is set,
    // plus the band thickness while the rulers are shown; (0, 0) without
    // a surface.
    virtual Cy_Point GetStartPos(int withScroll);
    // The band thickness on both axes while the rulers are shown, else 0.
    Cy_Point GetRulerPos() const;

    // Where the rulers count from while a container is sub-edited (window
    // pixels from the zero position).
    void SetSubStartPos(int x, int y) { m_ptSubStart = Cy_Point(x, y); }
    Cy_Point GetSubStartPos() const { return m_ptSubStart; }

    static constexpr int kBandThickness = 15;
    static constexpr int kMargin = 10;

private:
    _CYPIDMEASURETYPE m_rulerStyle = CYPIDMEASURE_PIXEL;
    Cy_Point m_ptSubStart;
};
