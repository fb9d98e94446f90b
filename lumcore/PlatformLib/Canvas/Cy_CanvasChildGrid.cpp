// Cy_CanvasChildGrid: filing a container's children into grid cells and
// answering which of them a clip or a point may meet.
#include "lumcore/PlatformLib/Canvas/Cy_CanvasChildGrid.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <new>

namespace {

// A child spanning more cells than this is kept in the side list: filing it
// everywhere would cost more memory than scanning it as a candidate.
constexpr int64_t kMostCellsPerChild = 16;
// The grid aims at about this many children per cell.
constexpr int kChildrenPerCell = 2;
constexpr int kMostCellsPerSide = 64;

int64_t CeilDiv(int64_t a, int64_t b) { return (a + b - 1) / b; }

// The least entry of an ascending list at or above first, or INT32_MAX.
int32_t FirstAtOrAbove(const int32_t* begin, const int32_t* end, int first)
{
    const int32_t* it = std::lower_bound(begin, end, first);
    return it == end ? std::numeric_limits<int32_t>::max() : *it;
}

// The greatest entry of an ascending list at or below first, or -1.
int32_t LastAtOrBelow(const int32_t* begin, const int32_t* end, int first)
{
    const int32_t* it = std::upper_bound(begin, end, first);
    return it == begin ? -1 : *(it - 1);
}

// The same for a cell's children, ascending by index.
template <class Filed>
int32_t FirstFiledAtOrAbove(const Filed* begin, const Filed* end, int first)
{
    const Filed* it = std::lower_bound(begin, end, first, [](const Filed& f, int v) { return f.index < v; });
    return it == end ? std::numeric_limits<int32_t>::max() : it->index;
}

template <class Filed>
int32_t LastFiledAtOrBelow(const Filed* begin, const Filed* end, int first)
{
    const Filed* it = std::upper_bound(begin, end, first, [](int v, const Filed& f) { return v < f.index; });
    return it == begin ? -1 : (it - 1)->index;
}

// Copies a list of count indices between blocks that both hold room
// entries. A clip's list is a few entries long: when both hold 32 the
// whole block goes in a few moves, where copying count entries would call
// the library.
constexpr int kBlock = 32;
void CopyIndices(const int32_t* from, int count, int32_t* to, int room)
{
    if (room >= kBlock)
        std::memcpy(to, from, kBlock * sizeof(int32_t));
    else if (count > 0)
        std::memcpy(to, from, size_t(count) * sizeof(int32_t));
}

}  // namespace

void Cy_CanvasChildGrid::Clear()
{
    m_last.known = false;
    m_usable = false;
    m_columns = m_rows = 0;
    m_left = m_top = m_right = m_bottom = 0;
    m_cellStart.clear();
    m_cells.clear();
    m_spill.clear();
    m_paintsOut.clear();
}

int Cy_CanvasChildGrid::ColumnOf(int64_t x) const
{
    return int(std::clamp<int64_t>((x - m_left) / m_cellWidth, 0, m_columns - 1));
}

int Cy_CanvasChildGrid::RowOf(int64_t y) const
{
    return int(std::clamp<int64_t>((y - m_top) / m_cellHeight, 0, m_rows - 1));
}

bool Cy_CanvasChildGrid::CellsOf(int64_t left, int64_t top, int64_t right, int64_t bottom, CellSpan& span) const
{
    if (m_columns <= 0 || !(left < m_right && m_left < right && top < m_bottom && m_top < bottom))
        return false;
    span = CellSpan{ColumnOf(std::min(left, right - 1)), ColumnOf(std::max(left, right - 1)),
                    RowOf(std::min(top, bottom - 1)), RowOf(std::max(top, bottom - 1))};
    return true;
}

void Cy_CanvasChildGrid::FileChild(int index, const Entry& entry, std::vector<uint32_t>& counts, bool count)
{
    const Cy_Rect& rect = entry.rect;
    const int c0 = ColumnOf(rect.left), c1 = ColumnOf(int64_t(rect.right) - 1);
    const int r0 = RowOf(rect.top), r1 = RowOf(int64_t(rect.bottom) - 1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const size_t cell = size_t(r) * size_t(m_columns) + size_t(c);
            if (count)
                ++counts[cell];
            else
                m_cells[counts[cell]++] = Filed{rect, index, uint8_t(c0), uint8_t(r0), entry.paintsInside};
        }
}

void Cy_CanvasChildGrid::Build(const std::vector<Entry>& children)
{
    Clear();
    const auto filed = [](const Entry& e) {
        return e.plain && !e.nonClient && e.rect.left < e.rect.right && e.rect.top < e.rect.bottom;
    };
    int64_t count = 0;
    bool first = true;
    for (const Entry& e : children) {
        if (!filed(e))
            continue;
        ++count;
        m_left = first ? e.rect.left : std::min<int64_t>(m_left, e.rect.left);
        m_top = first ? e.rect.top : std::min<int64_t>(m_top, e.rect.top);
        m_right = first ? e.rect.right : std::max<int64_t>(m_right, e.rect.right);
        m_bottom = first ? e.rect.bottom : std::max<int64_t>(m_bottom, e.rect.bottom);
        first = false;
    }
    const int side = int(std::clamp<double>(std::ceil(std::sqrt(double(count) / kChildrenPerCell)), 1,
                                            kMostCellsPerSide));
    m_columns = m_rows = side;
    m_cellWidth = std::max<int64_t>(1, CeilDiv(m_right - m_left, side));
    m_cellHeight = std::max<int64_t>(1, CeilDiv(m_bottom - m_top, side));
    try {
        std::vector<uint32_t> counts(size_t(side) * size_t(side) + 1, 0);
        std::vector<bool> inCells(children.size(), false);
        for (size_t i = 0; i < children.size(); ++i) {
            const Entry& e = children[i];
            const Cy_Rect& r = e.rect;
            const int64_t cells = filed(e) ? int64_t(ColumnOf(int64_t(r.right) - 1) - ColumnOf(r.left) + 1) *
                                                 (RowOf(int64_t(r.bottom) - 1) - RowOf(r.top) + 1)
                                           : 0;
            if (!filed(e) || cells > kMostCellsPerChild) {
                m_spill.push_back(int32_t(i));
                continue;
            }
            inCells[i] = true;
            if (!e.paintsInside)
                m_paintsOut.push_back(int32_t(i));
            FileChild(int(i), e, counts, true);
        }
        // Counts become start offsets; filing in list order keeps each
        // cell's indices ascending.
        m_cellStart.assign(counts.size(), 0);
        uint32_t total = 0;
        for (size_t c = 0; c + 1 < counts.size(); ++c) {
            m_cellStart[c] = total;
            total += counts[c];
        }
        m_cellStart.back() = total;
        m_cells.resize(total);
        std::copy(m_cellStart.begin(), m_cellStart.end(), counts.begin());
        for (size_t i = 0; i < children.size(); ++i)
            if (inCells[i])
                FileChild(int(i), children[i], counts, false);
    } catch (const std::bad_alloc&) {
        Clear();
        return;
    }
    m_usable = true;
}

int Cy_CanvasChildGrid::NextCandidate(int first, int end, int64_t left, int64_t top, int64_t right,
                                      int64_t bottom, bool paintOnly) const
{
    int32_t best = FirstAtOrAbove(m_spill.data(), m_spill.data() + m_spill.size(), first);
    if (paintOnly)
        best = std::min(best, FirstAtOrAbove(m_paintsOut.data(), m_paintsOut.data() + m_paintsOut.size(), first));
    // Only a rectangle that meets the filed box can meet a filed child. The
    // test is the scan's (left < child's right, child's left < right).
    if (CellSpan span; CellsOf(left, top, right, bottom, span)) {
        for (int r = span.r0; r <= span.r1; ++r)
            for (int c = span.c0; c <= span.c1; ++c) {
                const size_t cell = size_t(r) * size_t(m_columns) + size_t(c);
                const Filed* begin = m_cells.data() + m_cellStart[cell];
                const Filed* stop = m_cells.data() + m_cellStart[cell + 1];
                // Past the best found so far a cell has nothing to add.
                if (begin != stop && begin->index < best)
                    best = std::min(best, FirstFiledAtOrAbove(begin, stop, first));
            }
    }
    return best < end ? int(best) : end;
}

int Cy_CanvasChildGrid::Meeting(int64_t left, int64_t top, int64_t right, int64_t bottom, bool paintOnly,
                                const std::vector<Entry>& children, int32_t* out, int most) const
{
    LastCandidates& last = m_last;
    if (last.known && last.paintOnly == paintOnly && last.most == most && last.left == left && last.top == top &&
        last.right == right && last.bottom == bottom) {
        CopyIndices(last.index, last.count, out, most);
        return last.count;
    }
    const int count = GatherMeeting(left, top, right, bottom, paintOnly, children, out, most);
    last.known = count <= int(std::size(last.index));
    if (last.known) {
        last.paintOnly = paintOnly;
        last.most = most;
        last.count = count;
        last.left = left;
        last.top = top;
        last.right = right;
        last.bottom = bottom;
        CopyIndices(out, count, last.index, most);
    }
    return count;
}

int Cy_CanvasChildGrid::GatherMeeting(int64_t left, int64_t top, int64_t right, int64_t bottom, bool paintOnly,
                                      const std::vector<Entry>& children, int32_t* out, int most) const
{
    // The candidates NextCandidate would name, less the filed children the
    // rectangle misses, dropped as they are met: only the few left are
    // sorted. A child filed across cells is taken in the first of them the
    // walk meets, and with paintOnly one that may paint outside comes from
    // its own list, so that none is taken twice.
    most = std::min(most, 32);
    int32_t met[32];
    int count = 0;
    const auto meets = [&](const Cy_Rect& r) {
        return left < r.right && r.left < right && top < r.bottom && r.top < bottom;
    };
    for (const int32_t index : m_spill) {
        // A child is spilled for being unplain, non-client or too large:
        // only a plain client one the rectangle misses is passed over.
        const Entry* e = index >= 0 && size_t(index) < children.size() ? &children[size_t(index)] : nullptr;
        if (e && e->plain && !e->nonClient && (!paintOnly || e->paintsInside) && !meets(e->rect))
            continue;
        if (count == most)
            return -1;
        met[count++] = index;
    }
    if (paintOnly)
        for (const int32_t index : m_paintsOut) {
            if (count == most)
                return -1;
            met[count++] = index;
        }
    if (CellSpan span; CellsOf(left, top, right, bottom, span)) {
        const int c0 = span.c0, r0 = span.r0;
        for (int r = r0; r <= span.r1; ++r)
            for (int c = c0; c <= span.c1; ++c) {
                const size_t cell = size_t(r) * size_t(m_columns) + size_t(c);
                const Filed* const stop = m_cells.data() + m_cellStart[cell + 1];
                // Most children of a cell miss the rectangle: that test
                // comes first, and only a child that meets it is looked
                // at for the cell it is taken in.
                for (const Filed* f = m_cells.data() + m_cellStart[cell]; f != stop; ++f) {
                    if (!meets(f->rect) || (paintOnly && !f->paintsInside) || std::max<int>(c0, f->column) != c ||
                        std::max<int>(r0, f->row) != r)
                        continue;
                    if (count == most)
                        return -1;
                    met[count++] = f->index;
                }
            }
    }
    if (count > 1)
        std::sort(met, met + count);
    CopyIndices(met, count, out, most);
    return count;
}

int Cy_CanvasChildGrid::PrevCandidate(int first, int last, int64_t x, int64_t y) const
{
    int32_t best = LastAtOrBelow(m_spill.data(), m_spill.data() + m_spill.size(), first);
    if (m_columns > 0 && x >= m_left && x < m_right && y >= m_top && y < m_bottom) {
        const size_t cell = size_t(RowOf(y)) * size_t(m_columns) + size_t(ColumnOf(x));
        best = std::max(best, LastFiledAtOrBelow(m_cells.data() + m_cellStart[cell],
                                                 m_cells.data() + m_cellStart[cell + 1], first));
    }
    return best >= last ? int(best) : last - 1;
}
