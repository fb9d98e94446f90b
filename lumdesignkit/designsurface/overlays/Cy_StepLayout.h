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

    void DrawBack(Cy_Painter& painter) override;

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
