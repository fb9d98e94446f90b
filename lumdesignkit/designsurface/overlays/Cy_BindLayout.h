// Cy_BindLayout: the bind overlay: marks on the components bound to datasets, effects
// or gestures while the host shows the bind state. Each mark is a 13 x 13
// rounded square over a component's bottom-right corner with a 9 x 9 icon
// of its kind; the dataset mark sits at the corner, the effect and gesture
// marks 17 pixels to its left (a gesture mark over an effect mark). The
// marks are made once when shown; hovering one highlights it, a click on
// one reports it to the host. The overlay shows and answers the mouse only
// while it has the focus; losing the focus drops the marks.
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

#include <vector>

class Cy_ImageLoadInfoList;

class Cy_BindLayout : public Cy_PIDLayout {
    CY_DECLARE_TYPE()
public:
    // The kinds of mark, which are also what OnClickedBindInfo reports.
    enum : int { kDatasetMark = 1, kEffectMark = 2, kGestureMark = 3 };
    struct Mark {
        Cy_Object* component;  // not counted: the marks go before the form changes
        int kind;
        Cy_Rect rect;  // form coordinates, unscaled
    };

    Cy_BindLayout();
    ~Cy_BindLayout() override;

    const char* GetTypeName() const override;

    void DrawBack(Cy_Painter& painter) override;
    void DrawLayout(Cy_Painter& painter) override;
    void DrawFront(Cy_Painter& painter) override;
    int ValidPosOn(Cy_Point& point) override;
    void OnMouseMove(Cy_Point point) override;
    void OnLButtonDown(Cy_Point point) override;
    void OnKeyDown(unsigned int& key) override;
    // With repaint and layout, only the marks' rectangles are repainted.
    void InvalidateLayout(int back, int layout, int front, int repaint) override;
    void SetLayoutFocus(int focused) override;

    // Makes the marks of the form's components: 1 when there is one.
    int BuildBindMarks();
    // Drops every mark and repaints the form.
    void ClearBindMarks();
    const std::vector<Mark>& GetMarks() const { return m_marks; }
    int GetHotIndex() const { return m_nHot; }
    // The index of the mark under a window point (the last one drawn
    // wins), or -1; -1 without the focus.
    int HitBindMark(int x, int y) const;
    // A mark's rectangle in window coordinates.
    Cy_Rect WindowRect(const Mark& mark) const;

private:
    void AddMarks(Cy_Object* component);
    Cy_ImageLoadInfoList* Icon(int kind);

    std::vector<Mark> m_marks;
    int m_nHot = -1;
    Cy_Pen m_penNormal;
    Cy_Pen m_penHot;
    Cy_Brush m_brushNormal;
    Cy_Brush m_brushHot;
    // The host keeps the icons; they are asked once, when first drawn.
    Cy_ImageLoadInfoList* m_icons[3] = {nullptr, nullptr, nullptr};
    int m_bIconsAsked = 0;
};
