// Work areas of the desktop's monitors, and the fitting every kit
// drop-down does before it shows: a popup that would pass the bottom of
// its monitor's work area while its top lies in the lower half opens above
// its anchor instead, then it is moved sideways into the work area.
#pragma once

#include "lummfc/gdi/CGeometry.h"
#include "platform/window/WinDef.h"

namespace lumuikit {

// The work area of the monitor nearest the point, rectangle or window.
CRect GetWorkArea(POINT ptScreen);
CRect GetWorkArea(const RECT& rcScreen);
CRect GetWorkArea(HWND hWnd);
// The primary monitor's work area.
CRect GetPrimaryWorkArea();
// Whether the rectangle meets any monitor.
BOOL IsOnSomeMonitor(const RECT& rcScreen);
// A rectangle that meets no monitor moved (and cut, when larger) into the
// primary work area; any other one comes back unchanged.
CRect BringOntoScreen(const RECT& rcScreen);

// Fits a popup's screen rectangle into its monitor's work area: when its
// bottom passes the work area's bottom and its top lies in the lower half,
// it moves up by its own height plus nFlipDistance (the anchor row's
// height, and any gap); then right or left to start at the work area's
// left edge or end at its right edge.
void FitPopupToWorkArea(CRect& rcPopup, int nFlipDistance);

}  // namespace lumuikit
