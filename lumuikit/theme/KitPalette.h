// The kit's palette: every colour the kit's look draws with, named once so
// that every area (buttons, lists, tabs, bars, panes) takes the same value
// from the same place. The dark-and-orange roles are the IDE's own scheme;
// the system roles (COLOR_* of the colour manager) are the plain light look
// the kit draws everything else in. README.md ("Colours and themes") lists
// them with their uses.
#pragma once

#include "lummfc/gdi/GdiTypes.h"

namespace lumuikit::palette {

// The IDE's scheme: a control under the mouse, a pressed or checked one.
inline constexpr COLORREF kHotFill = RGB(35, 31, 32);
inline constexpr COLORREF kHotFrame = RGB(255, 126, 0);
inline constexpr COLORREF kPressedFill = RGB(60, 70, 72);
inline constexpr COLORREF kPressedFrame = RGB(251, 176, 63);
// Faces of the IDE's light buttons (plain, dataset).
inline constexpr COLORREF kFaceLight = RGB(231, 231, 231);
inline constexpr COLORREF kFaceDataset = RGB(206, 206, 206);
// The grounds of the dark panels and their lighter second.
inline constexpr COLORREF kGroundDark = RGB(88, 88, 91);
inline constexpr COLORREF kGroundLight = RGB(113, 113, 115);
// Text drawn on a dark ground when it is hot or chosen.
inline constexpr COLORREF kAccentText = RGB(252, 176, 64);
// The dark face of the zoom and style buttons and the editor's strip.
inline constexpr COLORREF kFaceDark = RGB(57, 57, 60);

// The plain look's system roles (COLOR_BTNFACE and the rest) are the
// colour manager's (CXTPColorManager::GetColor), the same fixed values the
// framework's own controls draw with.
// A plain button's frame and the frame of a focused or default one.
inline constexpr COLORREF kButtonBorder = RGB(173, 173, 173);
inline constexpr COLORREF kButtonBorderFocus = RGB(0, 120, 215);
// The light face of a plain button under the mouse and pressed.
inline constexpr COLORREF kButtonHotFace = RGB(229, 241, 251);
inline constexpr COLORREF kButtonPushedFace = RGB(204, 228, 247);
// The kit's own visual style of a push button: face and frame by state.
inline constexpr COLORREF kStyleFace = RGB(225, 225, 225);
inline constexpr COLORREF kStyleFaceDisabled = RGB(204, 204, 204);
inline constexpr COLORREF kStyleBorderDisabled = RGB(191, 191, 191);

}  // namespace lumuikit::palette
