// The layout part's records: where the grid is scrolled to, the scroll
// markers and limits, the rectangles its areas are laid out in, the flags
// taken at the last reset and the placements remembered through a paint.
// Cy_GridLayoutState gathers them with the counts and flags of the last
// reset; the grid is one of these. The layout code in Layout/ and Scroll/
// keeps them, the rest of the grid reads them.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <cstdint>
#include <vector>

class Cy_CellBand;
class Cy_Painter;

// The scroll state. Positions are in sub-rows (record × rows per
// record + sub-row) and sub-columns; pixel fields in client pixels.
struct Cy_GridScrollState {
    int32_t m_nTopRow = 0;         // top record; below 0 inside the non-fixed head rows
    int32_t m_nLeftPivot = 0;      // left pivot; below 0 inside the non-fixed left columns
    int32_t m_nTopSubRowPos = 0;   // vertical position
    int32_t m_nLeftCol = 0;        // horizontal position
    int32_t m_nBottomRow = 0;      // bottom record reached by one page
    int32_t m_nRightPivot = 0;     // right pivot reached by one page
    int32_t m_nRightCol = 0;       // right sub-column reached by one page
    int32_t m_nPageRowCount = 0;   // bottom record - top record + 1
    int32_t m_nVScrollPixel = 0;   // top pixel: from the first record to the top record's top
    int32_t m_nHScrollPixel = 0;   // left pixel: from the first body column to the left position
    int32_t m_nTopRowOffset = 0;   // vertical pixel remainder scrolled out above the body span
    int32_t m_nLeftColOffset = 0;  // horizontal pixel remainder scrolled out left of the body span
    int32_t m_nBottomSubRow = 0;
    int32_t m_nPagePivotCount = 0;  // right pivot - left pivot + 1
    int32_t m_nMaxTopSubRow = 0;
    int32_t m_nMaxLeftPivot = 0;
    int32_t m_nVEndRemainder = 0;  // pixels the first record sticks out at the furthest position
    int32_t m_nHEndRemainder = 0;
    int32_t m_nCutRow = 0;         // 0 or 1 when whole records fill the region to that many pixels, else -1
    int32_t m_bExactFit = 0;       // the backward search for the maximum ended without overshoot
    int32_t m_bVScrollEnabled = 0;  // the scroll checks found the bar in use
    int32_t m_bHScrollEnabled = 0;
};

// The scroll markers and limits.
struct Cy_GridViewRows {
    int32_t m_nRowScrollStart = 0;  // head scroll marker: -1 (-2) with non-fixed head rows, else 0
    int32_t m_nColScrollStart = 0;  // left scroll marker
    int32_t m_nHiddenFlags = 0;     // scroll-end flags: Cy_Grid::kHEnd, kVEnd, kHLimit, kVLimit
    int32_t m_nMaxTopRow = 0;       // furthest top record
    int32_t m_nMaxLeftCol = 0;      // furthest left sub-column
    int32_t m_nRowScrollEnd = 0;    // summary scroll marker: the row count with non-fixed summary rows
    int32_t m_nColScrollEnd = 0;    // right scroll marker: the pivot count with non-fixed right columns
};

// The layout rectangles, in client pixels of the grid's canvas.
struct Cy_GridLayoutRects {
    Cy_Rect m_rcClient;      // (0, 0, W, Hc), canvas coordinate kind 0
    Cy_Rect m_rcClientView;  // the client rectangle in coordinate kind 5 (the fitting minimums)
    // The regions between the fixed areas: top and bottom vertical,
    // left and right horizontal.
    Cy_Rect m_rcBodyArea;
    Cy_Rect m_rcHeadArea;
    Cy_Rect m_rcBodyRect;
    Cy_Rect m_rcSummArea;
    Cy_Rect m_rcLeftArea;
    Cy_Rect m_rcRightArea;
    Cy_Rect m_rcScrollRows;  // body row span (top, bottom)
    Cy_Rect m_rcScrollCols;  // body column span (left, right)
    Cy_Rect m_rcHeadStrip;   // scrolling head strip (top, bottom)
    Cy_Rect m_rcSummStrip;   // scrolling summary strip (top, bottom)
    Cy_Rect m_rcLeftStrip;   // scrolling left strip (left, right)
    Cy_Rect m_rcRightStrip;  // scrolling right strip (left, right)
    int32_t m_nDataEnd = 0;  // y at which the row after the last one reached would start
    // Set by the scroll checks: both bars show.
    int32_t m_bHScrollBoth = 0;
    int32_t m_bVScrollBoth = 0;
};

// summarytype, cellsizingtype, extendsizetype, autofittype and
// autosizingtype as taken at the last reset.
struct Cy_GridLayoutFlags {
    int32_t m_nSummaryType = 0;
    int32_t m_nCellSizingType = 0;
    int32_t m_nExtendSizeType = 0;
    int32_t m_nAutoFitType = 0;
    int32_t m_nAutoSizingType = 0;
};

// Every cell of a row shares the row's body placement and every row a
// cell's column placement, so while a paint runs (paint nonzero) each
// is worked out once: the last answers, each under the whole of what
// it was worked out from but the size tables, which no paint changes.
struct Cy_GridPlaceMemo {
    struct Span {
        uint32_t paint = 0;
        int32_t key[7] = {};
        int32_t from = 0, to = 0;
        int kind = 0, value = 0;
    };
    uint32_t paint = 0;
    uint32_t serial = 0;
    Span rows[4];
    Span cols[64];
};

// The layout part's state: the records above, the counts the reset takes
// (the display rows and pivots stay with the grid's properties), and what
// the reset and the measuring passes keep while they run.
struct Cy_GridLayoutState {
    // The bands the scroll steps laid out last (head and body).
    Cy_CellBand* m_pLayoutHead = nullptr;
    Cy_CellBand* m_pLayoutBody = nullptr;
    // Sizes kept per pivot column or per row, whether both bars show under
    // scrollfit, and a vertical bar that stops one record short.
    int32_t m_bSizePerPivotCol = 0;
    int32_t m_bSizePerRow = 0;
    int32_t m_bScrollNeedFit = 0;
    int32_t m_nVScrollAdjust = 0;
    Cy_GridLayoutFlags m_layoutFlags;
    Cy_GridScrollState m_scroll;
    Cy_GridLayoutRects m_layout;
    Cy_GridViewRows m_viewRows;
    Cy_GridPlaceMemo m_placeMemo;
    int32_t m_nRealRowCount = 0;  // the bound dataset's rows, or R without one
    int32_t m_nRealColCount = 0;  // real pivots: 1 while a filtered dataset is bound
    int32_t m_nBodyCellCount = 0;
    int32_t m_nBodySubRows = 0;   // rows per record P
    int32_t m_nBodyCols = 0;      // columns per pivot Q
    Cy_Point m_ptScrollDrag;  // left column and top row before the last scroll change
    // Rows and columns to measure again, in pairs.
    std::vector<int32_t> m_rangesAutoSizeRow;
    std::vector<int32_t> m_rangesAutoSizeCol;
    // How deep onchange_reset runs nested in itself.
    int32_t m_nResetDepth = 0;
    // The painter text is measured with while a pass runs.
    Cy_Painter* m_pMeasurePainter = nullptr;
};
