// CQdZoomButtonTheme: the form design view's zoom button in the Office
// 2013 button theme, recoloured in the design view's dark palette: an
// orange hot frame, the charcoal face the button fills itself with, and
// amber when pushed.
#pragma once

#include "lumuikit/theme/CXTPButtonTheme.h"

class CQdZoomButtonTheme : public CXTPButtonThemeOffice2013 {
public:
    // The kit's metrics, then the five colours in the theme's member
    // order: hot frame, face, hot face, pushed face, pushed frame.
    void RefreshMetrics(CXTPButton* pButton) override;
};

namespace lumide::controls {

// The zoom bar's percentage after a scroll of that code from the current
// percentage (SB_THUMBTRACK: from the tracked position, 91 to 109 % taken
// as 100 %); steps of 10 and 50 within 20 to 400 %.
int ZoomAfterScroll(int scrollCode, int currentPercent, int trackPosition);

}  // namespace lumide::controls
