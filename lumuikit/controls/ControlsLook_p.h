// The plain look of the kit's buttons, edits and lists: the colours and
// metrics their default drawing uses (README.md, "Buttons, edits and
// lists"), and the small drawing and mouse helpers they share.
#pragma once

#include "lumuikit/theme/KitPalette.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGeometry.h"
#include "lummfc/window/CWnd.h"

namespace lumuikit::controls_look {

namespace palette = lumuikit::palette;

// Faces, grounds and frames, from the kit's palette.
inline constexpr COLORREF kFace = palette::kFaceLight;
inline constexpr COLORREF kFaceDark = palette::kFaceDataset;
inline constexpr COLORREF kGround = palette::kGroundDark;
inline constexpr COLORREF kGroundLight = palette::kGroundLight;
inline constexpr COLORREF kWindow = RGB(255, 255, 255);
// Text on the light faces: the dark face colour of the IDE's scheme.
inline constexpr COLORREF kText = palette::kFaceDark;
inline constexpr COLORREF kDisabledText = RGB(109, 109, 109);  // the grey text role
// The mouse over a control, and a control pressed or checked.
inline constexpr COLORREF kHotFill = palette::kHotFill;
inline constexpr COLORREF kHotFrame = palette::kHotFrame;
inline constexpr COLORREF kPressedFill = palette::kPressedFill;
inline constexpr COLORREF kPressedFrame = palette::kPressedFrame;
inline constexpr COLORREF kAccentText = palette::kAccentText;
inline constexpr COLORREF kHotText = RGB(255, 255, 255);

// The width of a drop-down part before the border gap, and of a combo's
// drop-down button.
inline constexpr int kDropDownWidth = 16;
// The side of a check box or radio mark.
inline constexpr int kMarkSize = 13;

// Whether a mouse move at a client point lies over the window; entering
// (wasOver false) asks for the WM_MOUSELEAVE that ends it. While the
// window captures the mouse (a press) the answer follows the point.
bool MouseOver(CWnd* pWnd, CPoint point, bool wasOver);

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
