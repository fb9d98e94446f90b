// A grid laid out by hand for the layout tests: its row and column lists
// from text, the six real-size tables over a number of records, and the
// area rectangles the layout pass would leave (client, head, summary, left
// and right areas, and the regions between the fixed parts), so that the
// scroll arithmetic, the setters and the geometry can be run on it alone.
#pragma once

#include "lumsheet/Core/Cy_Grid.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace grid_layout_test {

struct Shape {
    const char* rows;  // a Rows element
    const char* cols;  // a Columns element
    int32_t records = 0;
    int32_t width = 300;
    int32_t height = 200;
    bool perRecord = false;  // body rows kept per record
};

// The areas from the size lists, as the layout pass takes them.
inline void PlaceAreas(Cy_Grid& g, int32_t W, int32_t H)
{
    Cy_CellSizeList& rows = *g.m_pRows;
    Cy_CellSizeList& cols = *g.m_pCols;
    const int32_t head = rows.GetLeadSize(), summ = rows.GetTrailSize();
    const int32_t left = cols.GetLeadSize(), right = cols.GetTrailSize();
    Cy_Grid::Layout& l = g.m_layout;
    l.m_rcClient = Cy_Rect(0, 0, W, H);
    l.m_rcClientView = l.m_rcClient;
    const bool top = g.m_nSummaryType == 1;
    l.m_rcHeadArea = Cy_Rect(0, 0, W, head + (top ? summ : 0));
    l.m_rcSummArea = top ? Cy_Rect(0, H, W, H) : Cy_Rect(0, H - summ, W, H);
    l.m_rcLeftArea = Cy_Rect(0, 0, left, H);
    l.m_rcRightArea = Cy_Rect(W - right, 0, W, H);
    l.m_rcBodyRect = Cy_Rect(0, l.m_rcHeadArea.bottom, W, l.m_rcSummArea.top);
    // The regions between the fixed parts.
    const int32_t fixedHead = head - rows.GetUnfixedLeadSize(), fixedSumm = summ - rows.GetUnfixedTrailSize();
    const int32_t fixedLeft = left - cols.GetUnfixedLeadSize(), fixedRight = right - cols.GetUnfixedTrailSize();
    l.m_rcBodyArea = Cy_Rect(fixedLeft, fixedHead, W - fixedRight, H - fixedSumm);
}

inline void Build(Cy_Grid& g, const Shape& shape)
{
    ASSERT_EQ(g.m_pRows->Load(Cy_XString(shape.rows)), 0);
    ASSERT_EQ(g.m_pCols->Load(Cy_XString(shape.cols)), 0);
    g.m_nRowCount = g.m_nRealRowCount = shape.records;
    g.m_nPivotCount = g.m_nRealColCount = 1;
    (void)g.ResetScrollMarkers(1);
    (void)g.ResetBodyCounts(1);
    Cy_CellSizeList* rows = g.m_pRows;
    Cy_CellSizeList* cols = g.m_pCols;
    g.m_viewRows.m_nRowScrollEnd = rows->GetScrollRB() == 1 ? g.m_nRowCount : 0;
    g.m_viewRows.m_nColScrollEnd = cols->GetScrollRB() == 1 ? g.m_nPivotCount : 0;
    const int32_t R = shape.records;
    if (shape.perRecord)
        g.m_pBodyRowSizes->InitPerEntry(rows, nullptr, nullptr, 1, 0, g.m_nBodySubRows, R, R, -1, 0);
    else
        g.m_pBodyRowSizes->InitPerRecord(rows, nullptr, nullptr, 1, 0, g.m_nBodySubRows, R, R, -1, 0);
    g.m_pBodyColSizes->InitPerRecord(cols, nullptr, nullptr, 2, 0, g.m_nBodyCols, 1, 1, -1, 0);
    g.m_pHeadRowSizes->InitPerRecord(rows, nullptr, nullptr, 0, -1, rows->CountHead(), 1, 1, -1, 0);
    g.m_pSummRowSizes->InitPerRecord(rows, nullptr, nullptr, 0, -2, rows->CountSumm(), 1, 1, -1, 0);
    g.m_pLeftColSizes->InitPerRecord(cols, nullptr, nullptr, 0, -4, cols->CountLeft(), 1, 1, -1, 0);
    g.m_pRightColSizes->InitPerRecord(cols, nullptr, nullptr, 0, -8, cols->CountRight(), 1, 1, -1, 0);
    PlaceAreas(g, shape.width, shape.height);
    // A reset to the top, then the strips and the page.
    g.m_scroll.m_nTopRow = g.m_viewRows.m_nRowScrollStart;
    g.m_scroll.m_nTopSubRowPos = -rows->GetUnfixedLeadCount();
    g.m_scroll.m_nLeftPivot = g.m_viewRows.m_nColScrollStart;
    g.m_scroll.m_nLeftCol = -cols->GetUnfixedLeadCount();
    (void)g.LayoutRowStrips(1, 1, 1);
    (void)g.LayoutColStrips(1, 1, 1);
    (void)g.CalcPageRows();
    (void)g.CalcPagePivots();
}

// One head row of 24 over one body row of 20 and one column of 100: the
// rows of the scroll examples.
inline constexpr const char* kHeadAndRow = "<Rows><Row size=\"24\" band=\"head\"/><Row size=\"20\"/></Rows>";
inline constexpr const char* kOneColumn = "<Columns><Column size=\"100\"/></Columns>";

}  // namespace grid_layout_test
