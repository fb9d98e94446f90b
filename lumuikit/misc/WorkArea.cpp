// Work areas and the fitting of popups into them.
#include "lumuikit/misc/WorkArea.h"

namespace lumuikit {
CRect GetWorkArea(POINT) { return CRect(); }
CRect GetWorkArea(const RECT&) { return CRect(); }
CRect GetWorkArea(HWND) { return CRect(); }
CRect GetPrimaryWorkArea() { return CRect(); }
BOOL IsOnSomeMonitor(const RECT&) { return FALSE; }
CRect BringOntoScreen(const RECT& rcScreen) { return CRect(rcScreen); }
void FitPopupToWorkArea(CRect&, int) {}
}  // namespace lumuikit
