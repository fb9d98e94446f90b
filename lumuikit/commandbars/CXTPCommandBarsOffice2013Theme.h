// CXTPCommandBarsOffice2013Theme: the bars' flat theme: plain faces, the
// hot and pressed fills of the kit's palette, no gradients and no bevels.
// Panes derive their own flavour from it and change colours in
// RefreshMetrics.
#pragma once

#include "lumuikit/commandbars/CXTPPaintManager.h"

class CXTPCommandBarsOffice2013Theme : public CXTPPaintManager {
public:
    CXTPCommandBarsOffice2013Theme();
    ~CXTPCommandBarsOffice2013Theme() override;

    void RefreshMetrics() override;
    void FillCommandBarEntry(CDC* pDC, CXTPCommandBar* pBar) override;
    CSize DrawCommandBarGripper(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw = TRUE) override;
};
