// CTiSplitBarBase: what the IDE's two split bars share: a child window
// dragged along one axis between panes of its parent, drawn while dragged
// as a halftone drag rectangle on the parent, that posts the parent
// WM_SPLITBAR_MOVED once dropped.
//
// Orientation 0 is a vertical bar dragged left and right; any other value
// a horizontal bar dragged up and down. The message's lParam carries, for
// a vertical bar, the distance in the low word and 1 in the high word when
// the bar moved right; for a horizontal bar the halves swap (low word 1
// when it moved down, high word the distance).
#pragma once

#include "lummfc/window/CWnd.h"

// Posted to the parent after a drop: wParam the bar's window.
#define WM_SPLITBAR_MOVED (WM_USER + 1000)

class CTiSplitBarBase : public CWnd {
    LUM_DECLARE_DYNAMIC(CTiSplitBarBase)

public:
    enum DRAGFLAG { DRAG_START = 0, DRAG_END = 1, DRAG_MOVE = 2 };

    CTiSplitBarBase() = default;
    ~CTiSplitBarBase() override = default;

    BOOL IsCursorOverSplitter(const CPoint& screenPoint) const;
    // Draws the drag rectangle at a client point of the bar (see DRAGFLAG).
    void DrawDraggingBar(CPoint point, DRAGFLAG flag = DRAG_MOVE);
    BOOL IsVertical() const { return m_nOrientation == 0; }
    int GetLowerLimit() const { return m_nLower; }
    int GetUpperLimit() const { return m_nUpper; }
    BOOL IsDragging() const { return m_bDragging; }

    // The lParam of WM_SPLITBAR_MOVED.
    static LPARAM MovedParam(BOOL vertical, int distance, BOOL forward);

protected:
    BOOL CreateBar(DWORD style, const RECT& rect, CWnd* parent, UINT id, int orientation);
    // After the bar moved to its new place (parent client coordinates).
    virtual void OnDropped(const CRect& newRect) = 0;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    LRESULT OnNcHitTest(CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    LUM_DECLARE_MESSAGE_MAP()

    // The bar's rectangle in the parent's client coordinates.
    CRect BarInParent() const;

    CRect m_rcBar;   // screen coordinates
    CRect m_rcLast;  // parent client coordinates
    BOOL m_bDragging = FALSE;
    int m_nLower = 0;
    int m_nUpper = 0;
    int m_nOrientation = 0;
};
