// CXTPCommandBarScrollBarCtrl: a scroll-bar control drawn and driven by
// the kit's scroll base on the framework's "ScrollBar" window (which keeps
// the range, page and position). A press on an arrow or a page area tells
// the parent the scroll code (WM_HSCROLL or WM_VSCROLL, SB_LINE*, SB_PAGE*)
// at once and again while held; dragging the thumb tells SB_THUMBTRACK
// with each position and, at the release, SB_THUMBPOSITION and
// SB_ENDSCROLL. The parent moves the position, as with any scroll bar.
// The bar's paint manager is GetScrollBarPaintManager's (the kit's plain
// one unless a derived bar answers its own). The kit shows no context
// menu on the bar.
#pragma once

#include "lumuikit/controls/CXTPScrollBase.h"

#include "lummfc/controls/CScrollBar.h"

class CXTPCommandBarScrollBarCtrl : public CScrollBar, public CXTPScrollBase {
    LUM_DECLARE_DYNAMIC(CXTPCommandBarScrollBarCtrl)
public:
    CXTPCommandBarScrollBarCtrl() = default;

    BOOL IsScrollBarEnabled() const override;
    CXTPScrollBarPaintManager* GetScrollBarPaintManager() const override;
    BOOL IsVertical() const;
    // Recomputes the geometry from the window's state.
    void UpdateScrollBarInfo();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint();
    void OnPress(CPoint point);
    void OnDrag(CPoint point);
    void OnRelease();
    void OnHover(CPoint point);
    void EndTracking();
    // Tells the parent a scroll code.
    void Scroll(int nCode, int nPos = 0);
    // The scroll code a press on a part repeats.
    static int CodeForPart(int nPart);
    // Whether the pressed page area still lies under the mouse's point.
    bool PageStillUnder(CPoint point) const;
    CPoint m_ptLast;
    bool m_bMouseTracked = false;
};
