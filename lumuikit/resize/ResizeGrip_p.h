// The size grip of a resizable top-level window: a small child in the
// holder's bottom-right corner that the user drags to resize the holder.
// The drag works on the holder's window rectangle through SetWindowPos, so
// the holder's minimum size and its anchors apply as to any other resize.
#pragma once

#include "lummfc/window/CWnd.h"

class CXTPResizeGrip : public CWnd {
public:
    // The grip's side in pixels.
    static constexpr int kSide = 13;

    // A child of `holder`, at its bottom-right corner; FALSE when the
    // window cannot be made.
    BOOL CreateGrip(HWND holder);
    // Back into the corner of a holder of this client size; hidden while
    // the holder is maximised.
    void Place(int clientWidth, int clientHeight);

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    LUM_DECLARE_MESSAGE_MAP()

private:
    bool m_bTracking = false;
    POINT m_ptStart{};    // the press, in screen coordinates
    SIZE m_szStart{};     // the holder's window size at the press
};
