// The windows of an item drag between tree-list controls: CTLCDragWnd, the
// image of the dragged rows that follows the mouse (a 320 x 320 picture of
// the rows around the start point, fading with the distance from it, on a
// layered window; else one plain row), and CTLCDropWnd, the blue arrow
// that points at the row a drop would go to.
#pragma once

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/window/CWnd.h"

class CTreeListCtrl;

class CTLCDragWnd : public CWnd {
    LUM_DECLARE_DYNAMIC(CTLCDragWnd)

public:
    static constexpr int kSize = 320;

    CTLCDragWnd();
    ~CTLCDragWnd() override;
    // A screen rectangle and the control whose rows are dragged; 1, or 0
    // when the window cannot be made.
    using CWnd::Create;
    BOOL Create(const RECT& screen, CTreeListCtrl* control);
    void Show();
    void Hide();
    bool IsLayered() const { return m_bLayered; }
    // The picture last presented (premultiplied BGRA), for looking at.
    const CBitmap& GetSurface() const { return m_surface; }

protected:
    void Present();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    LUM_DECLARE_MESSAGE_MAP()

    CTreeListCtrl* m_pControl = nullptr;
    bool m_bLayered = false;
    CBitmap m_surface;
};

class CTLCDropWnd : public CWnd {
    LUM_DECLARE_DYNAMIC(CTLCDropWnd)

public:
    CTLCDropWnd();
    using CWnd::Create;
    BOOL Create(CTreeListCtrl* owner);
    // Points the arrow's tip 3 pixels left of (x, y - 1), screen
    // coordinates.
    void Show(int x, int y);
    void Hide();
    bool IsLayered() const { return m_bLayered; }

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    LUM_DECLARE_MESSAGE_MAP()

    CTreeListCtrl* m_pOwner = nullptr;
    bool m_bLayered = false;
};
