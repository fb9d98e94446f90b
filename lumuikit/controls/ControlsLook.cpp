// The shared marks of the kit's plain look (drop-down arrows, check
// boxes and radio marks, drawn pixel-exact so pictures stay the same on
// every back end) and the hot tracking of its controls.
#include "controls/ControlsLook_p.h"

namespace lumuikit::controls_look {

bool MouseOver(CWnd* pWnd, CPoint point, bool wasOver)
{
    CRect rc;
    pWnd->GetClientRect(&rc);
    const bool over = rc.PtInRect(point) != FALSE;
    if (over && !wasOver) {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, pWnd->m_hWnd, 0};
        ::TrackMouseEvent(&track);
    }
    return over;
}

void DrawDownArrow(CDC* pDC, const CRect& rc, COLORREF colour)
{
    DrawArrow(pDC, rc, ArrowDirection::kDown, colour);
}

void DrawArrow(CDC* pDC, const CRect& rc, ArrowDirection direction, COLORREF colour)
{
    const bool sideways = direction == ArrowDirection::kLeft || direction == ArrowDirection::kRight;
    const int x = rc.left + (rc.Width() - (sideways ? 4 : 7)) / 2;
    const int y = rc.top + (rc.Height() - (sideways ? 7 : 4)) / 2;
    // Row (or column) i of the arrow from its wide end: 7 - 2i pixels.
    for (int i = 0; i < 4; ++i) {
        const int span = 7 - 2 * i;
        switch (direction) {
        case ArrowDirection::kDown: pDC->FillSolidRect(x + i, y + i, span, 1, colour); break;
        case ArrowDirection::kUp: pDC->FillSolidRect(x + i, y + 3 - i, span, 1, colour); break;
        case ArrowDirection::kRight: pDC->FillSolidRect(x + i, y + i, 1, span, colour); break;
        case ArrowDirection::kLeft: pDC->FillSolidRect(x + 3 - i, y + i, 1, span, colour); break;
        }
    }
}

void DrawCheckMark(CDC* pDC, int x, int y, int state, BOOL bEnabled)
{
    const CRect box(x, y, x + kMarkSize, y + kMarkSize);
    FillFramed(pDC, box, bEnabled ? kWindow : kFace, bEnabled ? kGroundLight : kFaceDark);
    const COLORREF ink = bEnabled ? kPressedFill : kDisabledText;
    if (state == 2) {
        pDC->FillSolidRect(x + 3, y + 3, kMarkSize - 6, kMarkSize - 6, ink);
        return;
    }
    if (state != 1)
        return;
    // A tick: two strokes, each two pixels thick.
    static const POINT kTick[] = {{3, 6}, {4, 7}, {5, 8}, {6, 7}, {7, 6}, {8, 5}, {9, 4}};
    for (const POINT& p : kTick)
        pDC->FillSolidRect(x + p.x, y + p.y, 1, 2, ink);
}

void DrawRadioMark(CDC* pDC, int x, int y, BOOL bChecked, BOOL bEnabled)
{
    // Rows of the ring: the first and last column of each, by row.
    static const int kSpan[kMarkSize][2] = {{4, 8}, {2, 10}, {1, 11}, {1, 11}, {0, 12}, {0, 12}, {0, 12},
                                            {0, 12}, {0, 12}, {1, 11}, {1, 11}, {2, 10}, {4, 8}};
    const COLORREF ring = bEnabled ? kGroundLight : kFaceDark;
    const COLORREF inside = bEnabled ? kWindow : kFace;
    for (int row = 0; row < kMarkSize; ++row) {
        const int first = kSpan[row][0];
        const int last = kSpan[row][1];
        pDC->FillSolidRect(x + first, y + row, last - first + 1, 1, ring);
        if (row > 0 && row < kMarkSize - 1) {
            pDC->FillSolidRect(x + first + 1, y + row, last - first - 1, 1, inside);
        }
    }
    if (bChecked)
        for (int row = 4; row < 9; ++row) {
            const int first = row == 4 || row == 8 ? 5 : 4;
            pDC->FillSolidRect(x + first, y + row, row == 4 || row == 8 ? 3 : 5, 1,
                               bEnabled ? kPressedFill : kDisabledText);
        }
}

}  // namespace lumuikit::controls_look
