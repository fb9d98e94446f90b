// CQdZoomButtonTheme and the zoom bar's steps (QdZoomButtonTheme.h).
#include "lumide/controls/tab/QdZoomButtonTheme.h"

#include "lumdesignkit/controls/zoom/CTiZoomButton.h"
#include "platform/window/WinScroll.h"
#include "platform/window/WinUser.h"

#include <algorithm>

// Recolours the zoom button and works out the zoom that a scroll leads to. The base refresh comes
// first because it sets the colours replaced here. ZoomAfterScroll keeps no state; CQdZoomTabCtrl
// calls it and applies the result.
void CQdZoomButtonTheme::RefreshMetrics(CXTPButton* pButton)
{
    CXTPButtonThemeOffice2013::RefreshMetrics(pButton);
    m_crBorderHilite = RGB(255, 126, 0);
    m_crBackNormal = RGB(57, 57, 60);
    m_crBackHilite = RGB(35, 31, 32);
    m_crBackPushed = RGB(60, 70, 72);
    m_crBorderPushed = RGB(251, 176, 63);
}

namespace lumide::controls {

int ZoomAfterScroll(int scrollCode, int currentPercent, int trackPosition)
{
    constexpr int kMin = 20, kMax = 400;
    switch (scrollCode) {
    // Steps stop at the limits: 25 less 10 gives 20, not 15.
    case SB_LINELEFT: return std::max(currentPercent - 10, kMin);
    case SB_LINERIGHT: return std::min(currentPercent + 10, kMax);
    case SB_PAGELEFT: return std::max(currentPercent - 50, kMin);
    case SB_PAGERIGHT: return std::min(currentPercent + 50, kMax);
    case SB_THUMBTRACK: {
        int percent = trackPosition;
        CTiZoomButton::GetZoomPercentile(percent);
        // A thumb tracked to 95 % snaps to 100 %, while 90 % stays as it is.
        return percent >= 91 && percent <= 109 ? 100 : percent;
    }
    default: return currentPercent;
    }
}

}  // namespace lumide::controls
