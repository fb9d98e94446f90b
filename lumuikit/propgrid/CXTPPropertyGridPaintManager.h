// The grid's drawing helpers its rows call while they draw their own
// values: the metrics of a value cell and the check box a Boolean row in
// check-box style shows. The grid owns one; rows reach it through their
// view (GetGrid()->GetPaintManager()).
#pragma once

#include "lumuikit/propgrid/XTPPropertyGridDefines.h"
#include "lummfc/gdi/CGeometry.h"

class CDC;
class CXTPPropertyGrid;

class CXTPPropertyGridPaintManager {
public:
    explicit CXTPPropertyGridPaintManager(CXTPPropertyGrid* pGrid) : m_pGrid(pGrid) {}
    virtual ~CXTPPropertyGridPaintManager() = default;

    // The value cells' metrics (their ground is m_clrBack).
    CXTPPropertyGridItemMetrics* GetItemMetrics();
    // A 13 × 13 box centred vertically at the left of rc: white framed in
    // the dark ground, its tick black (the read-only grey when disabled)
    // when checked.
    virtual void DrawCheckMark(CDC* pDC, CRect rc, BOOL bEnabled, BOOL bChecked);

private:
    CXTPPropertyGrid* m_pGrid;
};
