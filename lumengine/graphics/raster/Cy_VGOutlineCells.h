// The cell store of the outline rasteriser: exact area coverage of an
// outline, accumulated in cells of one pixel from line segments given in
// 24.8 fixed point (1/256 pixel), then sorted by row and column for the
// sweep.
//
// A cell holds two signed sums over the segments inside its pixel: cover,
// their vertical extent, and area, the sum of (fx_start + fx_end) * dy
// with fx the position inside the cell. Together they give the cell's own
// coverage and the winding it carries to the pixels on its right.
//
// Segments must already be clipped: every coordinate within +-2^29 (the
// rasteriser's clip box keeps them there), so no difference of two of
// them leaves 32 bits. The arrays grow in steps and are kept until the
// owner is destroyed.
#pragma once

#include <climits>
#include <cstdint>

namespace lumrt {

struct Cy_VGCell {
    int32_t x;
    int32_t y;
    int32_t cover;
    int32_t area;
};

class Cy_VGOutlineCells
{
public:
    // What one row of sorted cells is: first index into SortedCells and
    // the number of cells.
    struct Row {
        int32_t first;
        int32_t count;
    };

    static constexpr int32_t kCellGrowth = 1024;
    // A segment wider than this (16384 pixels) is halved first, which keeps
    // the products of the row walk within 32 bits.
    static constexpr int32_t kSplitWidth = 16384 << 8;

    Cy_VGOutlineCells() = default;
    ~Cy_VGOutlineCells();
    Cy_VGOutlineCells(const Cy_VGOutlineCells&) = delete;
    Cy_VGOutlineCells& operator=(const Cy_VGOutlineCells&) = delete;

    // Forgets every cell, keeping the arrays.
    void Reset();
    // Accumulates the segment (x1, y1)-(x2, y2), in subpixels.
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // Stores the cell being accumulated and orders all cells by row, then
    // column. Nothing is done when already sorted.
    void Sort();

    bool Sorted() const { return m_sorted; }
    int32_t Count() const { return m_count; }
    // Bounds of every cell position touched, in pixels; min > max when
    // none was.
    int32_t MinX() const { return m_minX; }
    int32_t MinY() const { return m_minY; }
    int32_t MaxX() const { return m_maxX; }
    int32_t MaxY() const { return m_maxY; }
    // After Sort: the cells of row y, min y <= y <= max y.
    const Row& RowAt(int32_t y) const { return m_rows[y - m_minY]; }
    // The cells copied in row, then column order (the sweep reads them
    // front to back, so it never leaves the array).
    const Cy_VGCell* SortedCells() const { return m_sortedCells; }

private:
    static constexpr int32_t kEmpty = INT32_MAX;

    // Makes (x, y) the cell being accumulated, storing the previous one
    // when it holds anything.
    void SetCell(int32_t x, int32_t y);
    void StoreCell();
    void Segment(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void Vertical(int32_t x, int32_t y1, int32_t y2);
    // The part of a segment inside row ey, from (x1, fy1) to (x2, fy2).
    void RowWalk(int32_t ey, int32_t x1, int32_t fy1, int32_t x2, int32_t fy2);
    bool Grow();
    bool ReserveIndex();
    // The index past the run of stored cells from i that share its row.
    int32_t RunEnd(int32_t i) const;

    Cy_VGCell* m_cells = nullptr;
    int32_t m_capacity = 0;
    int32_t m_count = 0;
    Cy_VGCell* m_sortedCells = nullptr;
    int32_t m_sortedCapacity = 0;
    Row* m_rows = nullptr;
    int32_t m_rowCapacity = 0;
    Cy_VGCell m_cell{kEmpty, kEmpty, 0, 0};
    int32_t m_minX = kEmpty, m_minY = kEmpty, m_maxX = -kEmpty, m_maxY = -kEmpty;
    bool m_sorted = false;
};

}  // namespace lumrt
