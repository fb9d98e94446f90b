// The grid's two scroll axes seen alike. Rows and columns run the same
// arithmetic (strips, page ends, maximum positions, position setters) on
// different fields; an axis bundles references to one direction's fields
// so that the layout files write each step once and name the direction
// only where the two really differ.
//
//   rows:    top record, vertical position, R records of P sub-rows, head
//            and summary markers and strips, the body row span, the
//            vertical region (top, bottom), end bit kVEnd, limit bit kVLimit
//   columns: left pivot, horizontal position, V pivots of Q sub-columns,
//            left and right markers and strips, the body column span, the
//            horizontal region (left, right), end bit kHEnd, limit bit kHLimit
//
// A rectangle's two edges along the axis are reached through the members
// lo and hi (top and bottom for rows, left and right for columns).
#pragma once

#include "lumsheet/Core/Cy_Grid.h"

#include <algorithm>
#include <cstdint>

namespace cy_grid_layout {

// Every search through the real sizes turns display records into dataset
// records, so that records hidden by the view's filter count nothing.
inline constexpr bool kMap = true;

struct Axis {
    bool rows;
    int32_t Cy_Rect::*lo;
    int32_t Cy_Rect::*hi;
    int32_t endBit;
    int32_t limitBit;
    int32_t& first;     // top record or left pivot
    int32_t& position;  // vertical or horizontal position, in sub-units
    int32_t count;      // R or V
    int32_t per;        // P or Q
    Cy_CellLongArray* sizes;
    Cy_CellSizeList* list;
    int32_t leadMarker;   // head or left scroll marker (0, -1 or -2)
    int32_t trailMarker;  // summary or right scroll marker (0 or the count)
    Cy_Rect& leadStrip;
    Cy_Rect& trailStrip;
    Cy_Rect& span;
    const Cy_Rect& region;
    int32_t& hiddenFlags;

    int32_t Lo(const Cy_Rect& r) const { return r.*lo; }
    int32_t Hi(const Cy_Rect& r) const { return r.*hi; }
    int32_t Extent(const Cy_Rect& r) const { return r.*hi - r.*lo; }
    void Set(Cy_Rect& r, int32_t a, int32_t b) const
    {
        r.*lo = a;
        r.*hi = b;
    }
    // The body sizes hold something to search.
    bool HasSizes() const { return sizes && sizes->GetPerRecord() > 0 && sizes->GetVisibleTotal() > 0; }
    int32_t Total() const { return sizes ? sizes->GetVisibleTotal() : 0; }
    // The sub-unit inside the first record (pivot) at which the view starts.
    int32_t StartSub() const
    {
        const int32_t entries = sizes ? sizes->GetPerRecord() : 0;
        return position < 0 || entries <= 0 ? 0 : position % entries;
    }
};

inline Axis RowAxis(Cy_Grid& g)
{
    return Axis{true,
                &Cy_Rect::top,
                &Cy_Rect::bottom,
                Cy_Grid::kVEnd,
                Cy_Grid::kVLimit,
                g.m_scroll.m_nTopRow,
                g.m_scroll.m_nTopSubRowPos,
                g.m_nRowCount,
                g.m_nBodySubRows,
                g.m_pBodyRowSizes,
                g.m_pRows,
                g.m_viewRows.m_nRowScrollStart,
                g.m_viewRows.m_nRowScrollEnd,
                g.m_layout.m_rcHeadStrip,
                g.m_layout.m_rcSummStrip,
                g.m_layout.m_rcScrollRows,
                g.m_layout.m_rcBodyArea,
                g.m_viewRows.m_nHiddenFlags};
}

inline Axis ColAxis(Cy_Grid& g)
{
    return Axis{false,
                &Cy_Rect::left,
                &Cy_Rect::right,
                Cy_Grid::kHEnd,
                Cy_Grid::kHLimit,
                g.m_scroll.m_nLeftPivot,
                g.m_scroll.m_nLeftCol,
                g.m_nPivotCount,
                g.m_nBodyCols,
                g.m_pBodyColSizes,
                g.m_pCols,
                g.m_viewRows.m_nColScrollStart,
                g.m_viewRows.m_nColScrollEnd,
                g.m_layout.m_rcLeftStrip,
                g.m_layout.m_rcRightStrip,
                g.m_layout.m_rcScrollCols,
                g.m_layout.m_rcBodyArea,
                g.m_viewRows.m_nHiddenFlags};
}

// Pixel sums run in 64 bits; what is kept in the 32-bit fields and handed
// to the scroll bars is clamped to their range.
inline int32_t Clamp32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace cy_grid_layout
