// Cy_StepLayout: the step overlay: the screens of a form with steps, laid side by side.
// It knows the step under the mouse and the step a press started in;
// the design window draws each component in its step's column with them.
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

class Cy_StepLayout : public Cy_PIDLayout {
    CY_DECLARE_TYPE()
public:
    Cy_StepLayout();
    ~Cy_StepLayout() override;

    const char* GetTypeName() const override;

    // The form-size guide lines, the step separators and the hot step's
    // frame (the layer is in front of the components); the other passes
    // draw nothing.
    void DrawBack(Cy_Painter& painter) override;

    // --- the step view's drawing and input ---------------------------------
    // The step under the mouse becomes the hot one.
    void OnMouseMove(Cy_Point point) override;
    void OnLButtonDown(Cy_Point point) override;
    void OnLButtonUp(Cy_Point point) override;
    void OnRButtonDown(Cy_Point& point) override;
    void OnRButtonUp(Cy_Point& point) override;
    // With the form flag only the overlay's rectangle repaints.
    void InvalidateLayout(int back, int layout, int front, int repaint) override;
    // A negative offset is kept as 0.
    void SetScrollPos(int vertical, int value) override;
    // (margin, margin), plus the scroll with withScroll, plus the ruler
    // allowance while the rulers show; (0, 0) without a surface.
    virtual Cy_Point GetStartPos(int withScroll);
    // The form's origin (form coordinates).
    void SetFormPos(int left, int top)
    {
        m_nFormLeft = left;
        m_nFormTop = top;
    }
    int GetFormLeft() const { return m_nFormLeft; }
    int GetFormTop() const { return m_nFormTop; }
    // The dashed lines at the form's right and bottom edge.
    void SetGuideLines(int show) { m_bGuideLines = show; }
    int IsGuideLines() const { return m_bGuideLines; }

    int GetStepCount() const { return m_nStepCount; }
    void SetStepCount(int count) { m_nStepCount = count; }
    int GetStepWidth() const { return m_nStepWidth; }
    int GetStepHeight() const { return m_nStepHeight; }
    void SetStepSize(int width, int height)
    {
        m_nStepWidth = width;
        m_nStepHeight = height;
    }
    int GetHotStep() const { return m_nHotStep; }
    int GetPressedStep() const { return m_nPressedStep; }
    int GetCurrentStep() const { return m_nCurrentStep; }
    void SetCurrentStep(int step) { m_nCurrentStep = step; }
    int IsButtonDown() const { return m_bButtonDown; }
    // The step points are measured in: the pressed one while a button is
    // down, else the one under the mouse.
    int GetActiveStep() const { return m_bButtonDown ? m_nPressedStep : m_nHotStep; }

protected:
    // The window x of step i's left edge.
    int StepLeft(int step) const;
    int ScaledStepWidth() const;
    void DrawSizeGuides(Cy_Painter& painter, int start, int c);
    void DrawStepSeparators(Cy_Painter& painter, int start, int c);
    void DrawHotStepFrame(Cy_Painter& painter, int start);

    int m_nRulerAllowance = 15;
    int m_nMargin = 10;
    int m_bGuideLines = 0;
    int m_nStepWidth = 0;
    int m_nStepHeight = 0;
    int m_nStepCount = 0;
    int m_nFormLeft = 0;
    int m_nFormTop = 0;
    int m_nHotStep = 0;
    int m_nPressedStep = 0;
    int m_nCurrentStep = 0;
    int m_bButtonDown = 0;
};
