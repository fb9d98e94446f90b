// Cy_RulerLayout: the ruler overlay: the two rulers along the top and left edges of the
// design window and the guide lines. It is the top of the stack, and it
// answers where the form's content starts in the window (GetStartPos),
// on which the surface's zero position and conversions rest.
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDLayout.h"

#include <memory>
#include <vector>

// One guide line: a vertical line at a form x (horizontal 0, listed with
// the top band) or a horizontal line at a form y (horizontal 1). The
// position is in form pixels at zoom 1.0 from the form's origin.
struct Cy_RulerSeparator {
    int position = 0;
    int horizontal = 0;
};

class Cy_RulerLayout : public Cy_PIDLayout {
    CY_DECLARE_TYPE()
public:
    Cy_RulerLayout();
    ~Cy_RulerLayout() override;

    const char* GetTypeName() const override;

    void DrawBack(Cy_Painter& painter) override;

    // --- drawing and input of the rulers and guide lines ------------------
    // Both recompute the bands from the layout rectangle.
    void InitLayout(Cy_Rect& rect) override;
    void ResizeLayout(Cy_Size size) override;
    // The two scales, then the guide lines.
    void DrawLayout(Cy_Painter& painter) override;
    // The mouse position marked on both bands.
    void DrawFront(Cy_Painter& painter) override;
    // The bands and the corner box, while the rulers are shown.
    int ValidPosOn(Cy_Point& point) override;
    void OnMouseMove(Cy_Point point) override;
    void OnLButtonDown(Cy_Point point) override;
    void OnLButtonUp(Cy_Point point) override;
    void OnLButtonDblClk(Cy_Point& point) override;
    void OnRButtonDown(Cy_Point& point) override;
    // Nothing while the rulers are hidden; repaints only the bands and the
    // mouse marks' strips.
    void InvalidateLayout(int back, int layout, int front, int repaint) override;
    // A negative offset is kept as 0.
    void SetScrollPos(int vertical, int value) override;

    // --- guide lines (horizontal 1: the lines at y positions) --------------
    // Appends a line and returns its index; -1 when memory runs out.
    int AddSeparator(int position, int horizontal);
    // Removes the line at the index when there is one; always 0.
    int DeleteSeparator(int index, int horizontal);
    int DeleteAllSeparator();
    int GetSeparatorCount(int horizontal) const;
    // -1 for an index outside the list.
    int GetSeparatorPos(int index, int horizontal) const;
    // Removes the line by identity: 1 when it was listed.
    int RemoveSeparator(const Cy_RulerSeparator* line);
    // The line whose marker lies under a window point (within 4 form
    // pixels), or null.
    Cy_RulerSeparator* HitTestSeparator(Cy_Point point) const;
    // The surface's guide-line texts: the positions in list order with one
    // blank between them, and the reading of such a text, which appends at
    // most limit lines (0 when it stopped there, else 1).
    Cy_XString GetSeparatorText(int horizontal) const;
    int AddSeparatorsFromText(const Cy_XString& text, int horizontal, int limit);
    // The dragged line between press and release, or null.
    const Cy_RulerSeparator* GetDraggedSeparator() const { return m_pDragged; }
    const Cy_Rect& GetTopBand() const { return m_rcTop; }
    const Cy_Rect& GetLeftBand() const { return m_rcLeft; }
    const Cy_Rect& GetCornerBox() const { return m_rcCorner; }

private:
    using SeparatorList = std::vector<std::unique_ptr<Cy_RulerSeparator>>;
    int IsShown() const;
    SeparatorList& List(int horizontal) { return horizontal ? m_horizontal : m_vertical; }
    const SeparatorList& List(int horizontal) const { return horizontal ? m_horizontal : m_vertical; }
    // The form coordinate a window coordinate on one axis stands for.
    int FormCoordinate(int window, int vertical) const;
    void DrawScale(Cy_Painter& painter, const Cy_Rect& band, float spacing, int vertical);
    void DrawGuideLines(Cy_Painter& painter);
    void DrawChevron(Cy_Painter& painter, const Cy_Rect& band, int vertical);

    Cy_Rect m_rcFrame;
    Cy_Rect m_rcTop;
    Cy_Rect m_rcLeft;
    Cy_Rect m_rcCorner;
    float m_fTickSpacing = 5.0f;
    int m_nLabelInterval = 50;
    SeparatorList m_horizontal;
    SeparatorList m_vertical;
    Cy_Point m_ptMouse;
    Cy_Point m_ptMarked;
    Cy_RulerSeparator* m_pDragged = nullptr;  // not owning: one of the lists holds it

public:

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
