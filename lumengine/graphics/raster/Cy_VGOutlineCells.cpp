// Cell accumulation and sorting of the outline rasteriser.
#include "lumengine/graphics/raster/Cy_VGOutlineCells.h"

#include "lummem/CyMem.h"

#include <algorithm>
#include <cstring>

namespace lumrt {

namespace {

constexpr int32_t kShift = 8;
constexpr int32_t kScale = 1 << kShift;
constexpr int32_t kMask = kScale - 1;

// A cell that keeps receiving segments (an outline circling inside one
// pixel) is stored and started afresh before its sums can leave 32 bits;
// the sweep adds up cells of one position, so nothing changes.
constexpr int32_t kCellSumLimit = 1 << 30;

// a = q * b + r with 0 <= r < b, for b > 0.
inline void FloorDiv(int64_t a, int64_t b, int32_t& q, int32_t& r)
{
    int64_t quotient = a / b, remainder = a % b;
    if (remainder < 0) {
        --quotient;
        remainder += b;
    }
    q = int32_t(quotient);
    r = int32_t(remainder);
}

// Rounds n up to a multiple of step that leaves at least spare entries.
inline int64_t RoundedCapacity(int64_t n, int32_t spare, int32_t step)
{
    return (n + spare + step - 1) / step * step;
}

void SortRowByX(Cy_VGCell* cells, int32_t n)
{
    if (n < 10) {
        for (int32_t i = 1; i < n; ++i) {
            const Cy_VGCell cell = cells[i];
            int32_t j = i;
            for (; j > 0 && cells[j - 1].x > cell.x; --j)
                cells[j] = cells[j - 1];
            cells[j] = cell;
        }
        return;
    }
    std::sort(cells, cells + n, [](const Cy_VGCell& a, const Cy_VGCell& b) { return a.x < b.x; });
}

}  // namespace

Cy_VGOutlineCells::~Cy_VGOutlineCells()
{
    CyMemFree(m_cells);
    CyMemFree(m_sortedCells);
    CyMemFree(m_rows);
}

void Cy_VGOutlineCells::Reset()
{
    m_count = 0;
    m_cell = {kEmpty, kEmpty, 0, 0};
    m_minX = m_minY = kEmpty;
    m_maxX = m_maxY = -kEmpty;
    m_sorted = false;
}

bool Cy_VGOutlineCells::Grow()
{
    if (m_capacity > INT32_MAX - kCellGrowth)
        return false;
    const int32_t capacity = m_capacity + kCellGrowth;
    void* grown = CyMemRealloc(m_cells, size_t(capacity) * sizeof(Cy_VGCell));
    if (!grown)
        return false;
    m_cells = static_cast<Cy_VGCell*>(grown);
    m_capacity = capacity;
    return true;
}

void Cy_VGOutlineCells::StoreCell()
{
    if ((m_cell.cover | m_cell.area) == 0)
        return;
    // Out of memory, the cell is lost: the shape draws with less coverage
    // rather than not at all.
    if (m_count == m_capacity && !Grow())
        return;
    m_cells[m_count++] = m_cell;
}

void Cy_VGOutlineCells::SetCell(int32_t x, int32_t y)
{
    if (x == m_cell.x && y == m_cell.y)
        return;
    StoreCell();
    m_cell = {x, y, 0, 0};
}

void Cy_VGOutlineCells::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int64_t dx = int64_t(x2) - x1;
    if (dx >= kSplitWidth || dx <= -kSplitWidth) {
        const int32_t cx = int32_t((int64_t(x1) + x2) >> 1);
        const int32_t cy = int32_t((int64_t(y1) + y2) >> 1);
        Line(x1, y1, cx, cy);
        Line(cx, cy, x2, y2);
        return;
    }
    Segment(x1, y1, x2, y2);
}

void Cy_VGOutlineCells::Segment(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int32_t ex1 = x1 >> kShift, ex2 = x2 >> kShift;
    int32_t ey1 = y1 >> kShift;
    const int32_t ey2 = y2 >> kShift;
    const int32_t fy1 = y1 & kMask, fy2 = y2 & kMask;

    m_minX = std::min({m_minX, ex1, ex2});
    m_maxX = std::max({m_maxX, ex1, ex2});
    m_minY = std::min({m_minY, ey1, ey2});
    m_maxY = std::max({m_maxY, ey1, ey2});

    SetCell(ex1, ey1);
    if (m_cell.area > kCellSumLimit || m_cell.area < -kCellSumLimit || m_cell.cover > kCellSumLimit ||
        m_cell.cover < -kCellSumLimit) {
        StoreCell();
        m_cell.cover = m_cell.area = 0;
    }

    if (ey1 == ey2) {
        RowWalk(ey1, x1, fy1, x2, fy2);
        return;
    }
    if (x1 == x2) {
        Vertical(x1, y1, y2);
        return;
    }

    // The segment crosses rows: find where it leaves each row and walk the
    // row from there, the x advance per full row being lift plus a carry.
    const int64_t dx = int64_t(x2) - x1;
    int64_t dy = int64_t(y2) - y1;
    int64_t p = (kScale - fy1) * dx;
    int32_t first = kScale, incr = 1;
    if (dy < 0) {
        p = fy1 * dx;
        first = 0;
        incr = -1;
        dy = -dy;
    }
    int32_t delta, mod;
    FloorDiv(p, dy, delta, mod);
    int32_t xFrom = x1 + delta;
    RowWalk(ey1, x1, fy1, xFrom, first);
    ey1 += incr;
    SetCell(xFrom >> kShift, ey1);

    if (ey1 != ey2) {
        int32_t lift, rem;
        FloorDiv(kScale * dx, dy, lift, rem);
        int64_t carry = int64_t(mod) - dy;
        while (ey1 != ey2) {
            delta = lift;
            carry += rem;
            if (carry >= 0) {
                carry -= dy;
                ++delta;
            }
            const int32_t xTo = xFrom + delta;
            RowWalk(ey1, xFrom, kScale - first, xTo, first);
            xFrom = xTo;
            ey1 += incr;
            SetCell(xFrom >> kShift, ey1);
        }
    }
    RowWalk(ey1, xFrom, kScale - first, x2, fy2);
}

void Cy_VGOutlineCells::Vertical(int32_t x, int32_t y1, int32_t y2)
{
    // One column: the first and last cells take their parts of a row, every
    // row in between the whole height.
    const int32_t ex = x >> kShift;
    const int32_t twoFx = (x & kMask) << 1;
    int32_t ey1 = y1 >> kShift;
    const int32_t ey2 = y2 >> kShift;
    const int32_t fy1 = y1 & kMask, fy2 = y2 & kMask;
    int32_t first = kScale, incr = 1;
    if (y2 < y1) {
        first = 0;
        incr = -1;
    }
    int32_t delta = first - fy1;
    m_cell.cover += delta;
    m_cell.area += twoFx * delta;
    ey1 += incr;
    SetCell(ex, ey1);

    delta = first + first - kScale;
    const int32_t area = twoFx * delta;
    while (ey1 != ey2) {
        m_cell.cover = delta;
        m_cell.area = area;
        ey1 += incr;
        SetCell(ex, ey1);
    }
    delta = fy2 - kScale + first;
    m_cell.cover += delta;
    m_cell.area += twoFx * delta;
}

void Cy_VGOutlineCells::RowWalk(int32_t ey, int32_t x1, int32_t fy1, int32_t x2, int32_t fy2)
{
    int32_t ex1 = x1 >> kShift;
    const int32_t ex2 = x2 >> kShift;
    const int32_t fx1 = x1 & kMask, fx2 = x2 & kMask;

    if (fy1 == fy2) {
        SetCell(ex2, ey);
        return;
    }
    if (ex1 == ex2) {
        const int32_t delta = fy2 - fy1;
        m_cell.cover += delta;
        m_cell.area += (fx1 + fx2) * delta;
        return;
    }

    // Across cells: the height is shared out as the segment's x advances,
    // the same walk as over rows with x and y exchanged.
    int64_t p = int64_t(kScale - fx1) * (fy2 - fy1);
    int32_t first = kScale, incr = 1;
    int64_t dx = int64_t(x2) - x1;
    if (dx < 0) {
        p = int64_t(fx1) * (fy2 - fy1);
        first = 0;
        incr = -1;
        dx = -dx;
    }
    int32_t delta, mod;
    FloorDiv(p, dx, delta, mod);
    m_cell.cover += delta;
    m_cell.area += (fx1 + first) * delta;
    ex1 += incr;
    SetCell(ex1, ey);
    int32_t y = fy1 + delta;

    if (ex1 != ex2) {
        int32_t lift, rem;
        FloorDiv(int64_t(kScale) * (fy2 - fy1), dx, lift, rem);
        int64_t carry = int64_t(mod) - dx;
        while (ex1 != ex2) {
            delta = lift;
            carry += rem;
            if (carry >= 0) {
                carry -= dx;
                ++delta;
            }
            m_cell.cover += delta;
            m_cell.area += kScale * delta;
            y += delta;
            ex1 += incr;
            SetCell(ex1, ey);
        }
    }
    delta = fy2 - y;
    m_cell.cover += delta;
    m_cell.area += (fx2 + kScale - first) * delta;
}

int32_t Cy_VGOutlineCells::RunEnd(int32_t i) const
{
    const int32_t y = m_cells[i].y;
    for (++i; i < m_count && m_cells[i].y == y; ++i) {
    }
    return i;
}

bool Cy_VGOutlineCells::ReserveIndex()
{
    const int64_t cells = RoundedCapacity(m_count, 4, kCellGrowth);
    if (cells > m_sortedCapacity) {
        void* grown = CyMemAlloc(size_t(cells) * sizeof(Cy_VGCell));
        if (!grown)
            return false;
        CyMemFree(m_sortedCells);
        m_sortedCells = static_cast<Cy_VGCell*>(grown);
        m_sortedCapacity = int32_t(cells);
    }
    const int64_t rows = RoundedCapacity(int64_t(m_maxY) - m_minY + 1, 5, kCellGrowth);
    if (rows > m_rowCapacity) {
        void* grown = CyMemAlloc(size_t(rows) * sizeof(Row));
        if (!grown)
            return false;
        CyMemFree(m_rows);
        m_rows = static_cast<Row*>(grown);
        m_rowCapacity = int32_t(rows);
    }
    return true;
}

void Cy_VGOutlineCells::Sort()
{
    if (m_sorted)
        return;
    StoreCell();
    m_cell = {kEmpty, kEmpty, 0, 0};
    m_sorted = true;
    if (m_count == 0)
        return;
    if (!ReserveIndex()) {
        m_count = 0;
        return;
    }

    // A counting sort by row places the cells; each row is then ordered by
    // column on its own. Cells come in runs of one row (a segment's walk
    // along it), and a run is counted and moved with one update of its
    // row's counter: updating it cell by cell would chain every cell of the
    // run through a store and a load of the same word.
    const int32_t rows = m_maxY - m_minY + 1;
    std::memset(m_rows, 0, size_t(rows) * sizeof(Row));
    for (int32_t i = 0; i < m_count;) {
        const int32_t end = RunEnd(i);
        m_rows[m_cells[i].y - m_minY].first += end - i;
        i = end;
    }
    int32_t start = 0;
    for (int32_t r = 0; r < rows; ++r) {
        const int32_t n = m_rows[r].first;
        m_rows[r].first = start;
        start += n;
    }
    for (int32_t i = 0; i < m_count;) {
        const int32_t end = RunEnd(i);
        Row& row = m_rows[m_cells[i].y - m_minY];
        Cy_VGCell* out = m_sortedCells + row.first + row.count;
        row.count += end - i;
        for (; i < end; ++i)
            *out++ = m_cells[i];
    }
    for (int32_t r = 0; r < rows; ++r)
        if (m_rows[r].count > 1)
            SortRowByX(m_sortedCells + m_rows[r].first, m_rows[r].count);
}

}  // namespace lumrt
