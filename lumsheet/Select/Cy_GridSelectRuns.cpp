// Cy_GridSelectRuns: range writes on a sorted list of row runs. Each
// operation finds the runs it touches by a binary search and rewrites only
// those, so its cost follows the runs it meets, never the rows it covers.
#include "lumsheet/Select/Cy_GridSelectRuns.h"

#include <algorithm>
#include <climits>

namespace {

// from..to in ascending order with negative rows cut off; false when
// nothing is left.
bool Ordered(int32_t& from, int32_t& to)
{
    if (from > to)
        std::swap(from, to);
    from = std::max(from, 0);
    to = std::min(to, INT32_MAX - 1);  // room for the row after the last
    return to >= from;
}

}  // namespace

std::vector<Cy_GridSelectRuns::Run>::iterator Cy_GridSelectRuns::FirstEndingFrom(int32_t row)
{
    return std::lower_bound(m_runs.begin(), m_runs.end(), row, [](const Run& r, int32_t v) { return r.last < v; });
}

void Cy_GridSelectRuns::Set(int32_t from, int32_t to, bool selected)
{
    if (!Ordered(from, to))
        return;
    if (selected) {
        // Every run that overlaps or touches from..to melts into one.
        auto begin = FirstEndingFrom(from == 0 ? 0 : from - 1);
        auto end = begin;
        Run merged{from, to};
        while (end != m_runs.end() && end->first <= int64_t(to) + 1) {
            merged.first = std::min(merged.first, end->first);
            merged.last = std::max(merged.last, end->last);
            ++end;
        }
        begin = m_runs.erase(begin, end);
        m_runs.insert(begin, merged);
        return;
    }
    // Runs inside from..to go; a run reaching past either end keeps its
    // part outside.
    auto begin = FirstEndingFrom(from);
    auto end = begin;
    std::vector<Run> kept;
    while (end != m_runs.end() && end->first <= to) {
        if (end->first < from)
            kept.push_back({end->first, from - 1});
        if (end->last > to)
            kept.push_back({to + 1, end->last});
        ++end;
    }
    begin = m_runs.erase(begin, end);
    m_runs.insert(begin, kept.begin(), kept.end());
}

void Cy_GridSelectRuns::Toggle(int32_t from, int32_t to)
{
    if (!Ordered(from, to))
        return;
    // The gaps of from..to between the runs become the new runs there.
    std::vector<Run> gaps;
    int32_t next = from;
    for (auto it = FirstEndingFrom(from); it != m_runs.end() && it->first <= to; ++it) {
        if (it->first > next)
            gaps.push_back({next, it->first - 1});
        if (it->last >= to) {
            next = to + 1;
            break;
        }
        next = it->last + 1;
    }
    if (next <= to)
        gaps.push_back({next, to});
    Set(from, to, false);
    for (const Run& gap : gaps)
        Set(gap.first, gap.last, true);
}

bool Cy_GridSelectRuns::Contains(int32_t row) const
{
    auto it = std::lower_bound(m_runs.begin(), m_runs.end(), row, [](const Run& r, int32_t v) { return r.last < v; });
    return it != m_runs.end() && it->first <= row;
}

int64_t Cy_GridSelectRuns::RowCount() const
{
    int64_t count = 0;
    for (const Run& r : m_runs)
        count += int64_t(r.last) - r.first + 1;
    return count;
}
