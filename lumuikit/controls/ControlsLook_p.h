// The plain look of the kit's buttons, edits and lists: the colours and
// metrics their default drawing uses (README.md, "Buttons, edits and
// lists"), and the small drawing helpers they share.
#pragma once

#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGeometry.h"

namespace lumuikit::controls_look {

// Faces, grounds and frames.
inline constexpr COLORREF kFace = RGB(231, 231, 231);
inline constexpr COLORREF kFaceDark = RGB(206, 206, 206);
inline constexpr COLORREF kGround = RGB(88, 88, 91);
inline constexpr COLORREF kGroundLight = RGB(113, 113, 115);
inline constexpr COLORREF kWindow = RGB(255, 255, 255);
inline constexpr COLORREF kText = RGB(57, 57, 60);
inline constexpr COLORREF kDisabledText = RGB(150, 150, 152);
// The mouse over a control, and a control pressed or checked.
inline constexpr COLORREF kHotFill = RGB(35, 31, 32);
inline constexpr COLORREF kHotFrame = RGB(255, 126, 0);
inline constexpr COLORREF kPressedFill = RGB(60, 70, 72);
inline constexpr COLORREF kPressedFrame = RGB(251, 176, 63);
inline constexpr COLORREF kAccentText = RGB(252, 176, 64);
inline constexpr COLORREF kHotText = RGB(255, 255, 255);
// Selected rows of the lists.
inline constexpr COLORREF kSelectionFill = RGB(60, 70, 72);
inline constexpr COLORREF kSelectionText = RGB(255, 255, 255);

// The width of a drop-down part before the border gap, and of a combo's
// drop-down button.
inline constexpr int kDropDownWidth = 16;
// The side of a check box or radio mark.
inline constexpr int kMarkSize = 13;

// A one-pixel frame of the colour on every side of the rectangle.
inline void Frame(CDC* pDC, const CRect& rc, COLORREF colour)
{
    pDC->Draw3dRect(&rc, colour, colour);
}

// Filled and framed, as the kit's faces are.
inline void FillFramed(CDC* pDC, const CRect& rc, COLORREF fill, COLORREF frame)
{
    pDC->FillSolidRect(&rc, fill);
    Frame(pDC, rc, frame);
}

// A small arrow pointing down, 7 pixels wide and 4 high, centred in rc.
void DrawDownArrow(CDC* pDC, const CRect& rc, COLORREF colour);
enum class ArrowDirection { kLeft, kRight, kUp, kDown };
// The same arrow pointing any way (4 wide and 7 high sideways).
void DrawArrow(CDC* pDC, const CRect& rc, ArrowDirection direction, COLORREF colour);
// A check box mark of kMarkSize at (x, y): state 0 clear, 1 ticked, 2
// partly (a filled square).
void DrawCheckMark(CDC* pDC, int x, int y, int state, BOOL bEnabled);
// A radio mark of kMarkSize at (x, y).
void DrawRadioMark(CDC* pDC, int x, int y, BOOL bChecked, BOOL bEnabled);

}  // namespace lumuikit::controls_look
