// Cy_GridLayout: the grid overlay: what lies under the components (layer
// 0): the grey design area, the white rectangle of the form (one per
// step), the form's own background style and the dot grid in pixels or
// in percent of the form. It also keeps the zero position, the form's
// origin in the window, and the form rectangle for the surface and the
// form's tracker, and records the percent grid's positions for snapping.
#pragma once

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

class Cy_FormBase;
class Cy_Transform;

class Cy_GridLayout : public Cy_PIDLayout {
    CY_DECLARE_TYPE()
public:
    Cy_GridLayout();
    ~Cy_GridLayout() override;

    const char* GetTypeName() const override;

    void DrawBack(Cy_Painter& painter) override;
    void DrawLayout(Cy_Painter&) override {}
    void DrawFront(Cy_Painter&) override {}
    // 1 inside the form rectangle (form coordinates): left and top
    // inclusive, right and bottom exclusive.
    int ValidPosOn(Cy_Point& point) override;

    // --- the grid's own operations, in their fixed order -------------------
    virtual void DrawDotMatrix(Cy_Painter& painter);
    // A sub-edited container's inner form over rect (form coordinates).
    virtual void DrawSubLayoutWidget(Cy_FormBase* subForm, const Cy_Rect& rect, Cy_Painter& painter);
    // Outlines where a sub-edited container stood when it was opened (form
    // coordinates).
    virtual void DrawSubLayoutOrignal(const Cy_Rect& rect, Cy_Painter& painter);
    // The dots over a sub-edited container alone; the rulers count from
    // its corner.
    virtual void DrawSubLayoutDotMatrix(const Cy_Rect& rect, Cy_Painter& painter);
    // The widget background and the form's background style.
    virtual void DrawWidget(Cy_Painter& painter);
    virtual void SetFormRect(Cy_Rect rect) { m_rcForm = rect; }
    virtual Cy_Rect GetFormRect() { return m_rcForm; }
    // The form's origin inside the design window (the rulers' allowance
    // and margin); the surface's GetZeroPos answers it.
    virtual Cy_Point GetZeroPos() { return m_ptZero; }
    virtual void SetZeroPos(int x, int y) { m_ptZero = Cy_Point(x, y); }

    // The percent grid's columns (0) or rows (other), as the last paint in
    // that style left them; may be null.
    Cy_ObjectPtrT<Cy_IntArrayObject> GetMatrixInfo(int which) const { return which == 0 ? m_xMatrix : m_yMatrix; }
    _CYPIDMEASURETYPE GetMatrixStyle() const { return m_matrixStyle; }
    void SetMatrixStyle(_CYPIDMEASURETYPE type) { m_matrixStyle = type; }
    // The form's steps: screens of the form's size side by side.
    int GetStepCount() const { return m_nStepCount; }
    void SetStepCount(int count) { m_nStepCount = count; }

    static constexpr float kMinimumDotSpacing = 5.0f;

private:
    // The dots over one rectangle (form coordinates) repeated over steps.
    void DrawDots(Cy_Painter& painter, const Cy_Rect& rect, int steps);
    void DrawPercentDots(Cy_Painter& painter, float x0, float y0, float w, float h, int steps);
    // The form's style background over rect (form coordinates).
    void DrawStyleBackground(Cy_FormBase* form, const Cy_Rect& rect, Cy_Painter& painter, int twice);
    Cy_Point Origin();
    // The transform that lets the painter draw in form coordinates.
    void SetFormSpace(Cy_Transform& place);

    Cy_Point m_ptZero;
    Cy_Rect m_rcForm;
    int m_nStepCount = 0;
    Cy_Pen m_penSubLayout;
    _CYPIDMEASURETYPE m_matrixStyle = CYPIDMEASURE_PIXEL;
    Cy_ObjectPtrT<Cy_IntArrayObject> m_xMatrix;
    Cy_ObjectPtrT<Cy_IntArrayObject> m_yMatrix;
};
