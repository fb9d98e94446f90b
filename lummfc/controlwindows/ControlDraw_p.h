// The pieces the controls draw themselves from, in the plain classic
// desktop look: the colours a parent gives (WM_CTLCOLOR*), the control's
// font, push-button faces, check boxes, radio buttons, arrow glyphs and
// sunken client edges. All draw through CDC in the system colours.
#pragma once

#include "controlwindows/ControlWindow_p.h"
#include "lummfc/gdi/CDC.h"

namespace lummfc::controls {

// Asks the parent for the control's colours (ctlColor: WM_CTLCOLORSTATIC,
// WM_CTLCOLOREDIT...) with the DC's text and background colours set to the
// defaults first; the brush answered, or the system colour's brush of
// `background` when the parent answers none.
HBRUSH ParentBrush(const ControlBase& control, CDC& dc, UINT ctlColor, int background, int text);
// Selects the control's font (the dialog font when it has none).
void SelectControlFont(CDC& dc, HANDLE font);
// The client rectangle, in a CRect.
CRect ClientRect(HWND hwnd);

// A push button's face filling `rect`; `rect` becomes the face's inside.
void DrawPushFace(CDC& dc, CRect& rect, bool pushed, bool isDefault, bool focused);
// A 13 x 13 check box at the left of `box` (vertically centred).
void DrawCheckMark(CDC& dc, const CRect& box, UINT check, bool pushed, bool enabled);
void DrawRadioMark(CDC& dc, const CRect& box, bool checked, bool pushed, bool enabled);
// A small solid triangle centred in rect pointing up, down, left or right.
enum class Arrow { kUp, kDown, kLeft, kRight };
void DrawArrowGlyph(CDC& dc, const CRect& rect, Arrow arrow, bool enabled);
// A raised button with an arrow (scroll bars, combo boxes, spin buttons).
void DrawArrowButton(CDC& dc, const CRect& rect, Arrow arrow, bool pushed, bool enabled);
// Text in the control's colours, grey and embossed when disabled.
void DrawControlText(CDC& dc, const std::u16string& text, CRect rect, UINT format, bool enabled);

}  // namespace lummfc::controls
