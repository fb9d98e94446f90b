// The run algorithms of decorated strings: setting, shifting, deleting,
// extracting and splicing one kind's runs. Every function takes a point
// vector that keeps the run invariant of Cy_DecoratedXString.h and leaves
// one that keeps it.
#include "PlatformLib/GraphicValue/Cy_DecorateRuns_p.h"

#include "lumbase/value/Cy_VariantOps.h"

#include <algorithm>
#include <cstddef>

namespace cy_decorate {

namespace {

// Reshapes the runs of one formatting kind in a flat vector, where points[2r] opens run r and
// points[2r + 1] closes it. A caller loads the list, applies one edit and stores the vector back.
// Edits that cut runs rebuild the vector through PushRun in position order and leave it to Pack to
// drop zero-length runs and join equal neighbours, while Shift and DeleteRange work in place. A
// zero-length pair is a pending run: it holds a value for text still to be inserted, and Shift
// stretches it into a real run.
CY_DECORATE_POINT MakePoint(int position, int start, const Cy_Variant& value)
{
    CY_DECORATE_POINT point;
    point.position = position;
    point.start = start;
    point.value = value;
    return point;
}

// The two values are separate because a run may end with another value than it starts with.
// Callers that cut a run short pass its start value twice; an uncut run keeps its own end value.
void PushRun(Points& out, int from, int to, const Cy_Variant& startValue, const Cy_Variant& endValue)
{
    out.push_back(MakePoint(from, 1, startValue));
    out.push_back(MakePoint(to, 0, endValue));
}

size_t RunCount(const Points& points) { return points.size() / 2; }

}  // namespace

void Load(const Cy_DecoratePointList& list, Points& out)
{
    out.clear();
    out.reserve(size_t(list.GetCount()));
    for (const CY_DECORATE_NODE* node = list.GetHead(); node; node = node->next)
        out.push_back(node->point);
}

void Store(Cy_DecoratePointList& list, const Points& points)
{
    // Every node is freed and rebuilt, so a node pointer taken before the call is dangling after
    // it.
    list.RemoveAll();
    for (const CY_DECORATE_POINT& point : points)
        list.AddTail(point);
}

bool SameValue(const Cy_Variant& a, const Cy_Variant& b) { return Var_Cmp(a, b, CY_OP_STRICT_EQ) != 0; }

void Pack(Points& points)
{
    Points kept;
    kept.reserve(points.size());
    for (size_t r = 0; r < RunCount(points); ++r) {
        if (points[2 * r].position != points[2 * r + 1].position) {
            kept.push_back(points[2 * r]);
            kept.push_back(points[2 * r + 1]);
        }
    }
    // An empty text has only pending runs; the first keeps the invariant.
    if (kept.empty() && points.size() >= 2) {
        kept.push_back(points[0]);
        kept.push_back(points[1]);
    }
    // Goes from the last run down, so an erase moves only runs already handled. A join removes the
    // end of run r - 1 and the start of run r: points 0, 3, 3, 7 of one value become 0, 7.
    for (size_t r = RunCount(kept); r-- > 1;) {
        const CY_DECORATE_POINT& start = kept[2 * r];
        if (SameValue(kept[2 * r + 1].value, start.value) && SameValue(start.value, kept[2 * r - 1].value))
            kept.erase(kept.begin() + std::ptrdiff_t(2 * r - 1), kept.begin() + std::ptrdiff_t(2 * r + 1));
    }
    points.swap(kept);
}

void SetRange(Points& points, int start, int length, const Cy_Variant& value)
{
    const size_t runs = RunCount(points);
    // Without a base run there is nothing to cut, so a kind with no points stays that way.
    if (runs == 0)
        return;
    if (length > 0) {
        const int end = start + length;
        Points out;
        // A range inside one run turns it into three, hence room for four more points: value B on
        // [3, 7) of a run [0, 10) of A gives [0, 3) A, [3, 7) B, [7, 10) A.
        out.reserve(points.size() + 4);
        for (size_t r = 0; r < runs; ++r) {
            const CY_DECORATE_POINT& s = points[2 * r];
            const CY_DECORATE_POINT& e = points[2 * r + 1];
            if (s.position < e.position && s.position < start)
                PushRun(out, s.position, std::min(e.position, start), s.value, e.position <= start ? e.value : s.value);
        }
        PushRun(out, start, end, value, value);
        // The right-hand remains are added after the new run to keep positions ascending. Both
        // loops skip zero-length runs, so setting a real range also discards this kind's pending
        // runs.
        for (size_t r = 0; r < runs; ++r) {
            const CY_DECORATE_POINT& s = points[2 * r];
            const CY_DECORATE_POINT& e = points[2 * r + 1];
            if (s.position < e.position && e.position > end)
                PushRun(out, std::max(s.position, end), e.position, s.value, e.value);
        }
        points.swap(out);
        Pack(points);
        return;
    }

    const Points pending{MakePoint(start, 1, value), MakePoint(start, 0, value)};
    if (start == 0) {
        // A first run that ends at 0 is already pending and takes the new value; otherwise a
        // pending run goes in front of the first run.
        if (points[1].position == 0) {
            points[0].value = value;
            points[1].value = value;
        } else {
            points.insert(points.begin(), pending.begin(), pending.end());
        }
        return;
    }
    for (size_t r = 0; r < runs; ++r) {
        const int s = points[2 * r].position;
        const int e = points[2 * r + 1].position;
        // Strictly inside a run, an equal value needs no pending run, because text inserted there
        // grows the run anyway.
        if (s < start && start < e) {
            if (SameValue(points[2 * r].value, value))
                return;
            // Split: [s, start) pending [start, e).
            const Cy_Variant inside = points[2 * r].value;
            // Inserted between the run's two points. A pending value at 4 in [0, 10) gives
            // positions 0, 4, 4, 4, 4, 10, the layout Shift recognises.
            const Points split{MakePoint(start, 0, inside), pending[0], pending[1], MakePoint(start, 1, inside)};
            points.insert(points.begin() + std::ptrdiff_t(2 * r + 1), split.begin(), split.end());
            return;
        }
        if (s < e && e == start) {
            if (SameValue(points[2 * r + 1].value, value))
                return;
            const size_t next = 2 * r + 2;
            // A pending run already at this boundary is not stacked upon: an equal value takes it
            // out and another value overwrites it. Shift steps over a single pending run, so a
            // second one here would be missed.
            if (next + 1 < points.size() && points[next].position == start && points[next + 1].position == start) {
                if (SameValue(points[next].value, value)) {
                    points.erase(points.begin() + std::ptrdiff_t(next), points.begin() + std::ptrdiff_t(next + 2));
                } else {
                    points[next].value = value;
                    points[next + 1].value = value;
                }
            } else {
                points.insert(points.begin() + std::ptrdiff_t(next), pending.begin(), pending.end());
            }
            return;
        }
    }
}

Cy_Variant ValueAt(const Points& points, int position)
{
    // The end of a run comes before the start of the next one at the same position, so a boundary
    // reads as the run on its left. With [0, 4) A and [4, 9) B, position 4 gives A and 5 gives B.
    for (const CY_DECORATE_POINT& point : points) {
        if (point.position >= position)
            return point.value;
    }
    return Cy_Variant();
}

Points Extract(const Points& points, int from, int end)
{
    Points out;
    // A run cut at end closes with its start value. From [0, 4) A and [4, 9) B, the range 2 to 6
    // gives [0, 2) A and [2, 4) B.
    for (size_t r = 0; r < RunCount(points); ++r) {
        const CY_DECORATE_POINT& s = points[2 * r];
        const CY_DECORATE_POINT& e = points[2 * r + 1];
        if (s.position < from && e.position > from)
            PushRun(out, 0, std::min(e.position, end) - from, s.value, e.position <= end ? e.value : s.value);
        else if (s.position >= from && s.position < end)
            PushRun(out, s.position - from, std::min(e.position, end) - from, s.value,
                    e.position <= end ? e.value : s.value);
    }
    // An empty range still carries the value found at from, as a pending run.
    if (out.empty()) {
        const Cy_Variant value = ValueAt(points, from);
        PushRun(out, 0, 0, value, value);
    }
    return out;
}

void Shift(Points& points, int position, int delta)
{
    if (delta == 0)
        return;
    size_t i = 0;
    while (i < points.size() && points[i].position < position)
        ++i;
    if (i == points.size())
        return;
    // A start point at position is stepped over so that its own run grows. Otherwise i stands on
    // the end of the left run, which then grows, unless a pending run follows: its end lies two
    // points on and is moved instead. Positions 0, 4, 4, 4, 4, 10 shifted by 3 at 4 become 0, 4,
    // 4, 7, 7, 13.
    if (points[i].position == position) {
        if (points[i].start)
            ++i;
        if (i + 2 < points.size() && points[i + 2].position == position)
            i += 2;
    }
    for (; i < points.size(); ++i)
        points[i].position += delta;
}

void DeleteRange(Points& points, int position, int count)
{
    if (count <= 0 || points.size() < 2)
        return;
    const int last = position + count;
    size_t first = 0;
    while (first < points.size() && points[first].position < position)
        ++first;
    size_t past = first;
    while (past < points.size() && points[past].position <= last)
        ++past;
    // Counts the points from position to last, both included, so boundaries lying exactly on the
    // edges of the cut are erased too and rebuilt below if still needed.
    const size_t inside = past - first;
    const bool reachedEnd = past == points.size();

    size_t removed = 0;
    if (inside == points.size()) {
        // The whole text went: one pending run at 0 with the first value.
        const Cy_Variant value = points.front().value;
        points = {MakePoint(0, 1, value), MakePoint(0, 0, value)};
        return;
    }
    // A single point that is the very first or the very last one is the outer bound of the runs
    // and is kept; the loop below only moves it.
    if (inside > 1 || (inside == 1 && first != 0 && !reachedEnd)) {
        points.erase(points.begin() + std::ptrdiff_t(first), points.begin() + std::ptrdiff_t(past));
        removed = inside;
    }
    for (CY_DECORATE_POINT& point : points) {
        if (point.position > last)
            point.position -= count;
        else if (point.position > position)
            point.position = position;
    }
    // An odd number of erased points leaves one without its partner. Deleting 8 bytes at 2 from
    // [0, 4) A, [4, 10) B leaves the start at 0, which is closed at 2; deleting 6 bytes at 0
    // leaves the end, now at 4, which gets a new start at 0.
    if (removed % 2 == 1) {
        if (reachedEnd)
            points.push_back(MakePoint(position, 0, points.back().value));
        else
            points.insert(points.begin(), MakePoint(0, 1, points.front().value));
    }
    // A boundary at the cut keeps two different values apart.
    size_t after = 0;
    while (after < points.size() && points[after].position <= position)
        ++after;
    if (after == 0 || after == points.size())
        return;
    const CY_DECORATE_POINT& right = points[after];
    const CY_DECORATE_POINT& left = points[after - 1];
    // A start followed directly by an end of another value means the boundaries between them were
    // erased. Deleting 4 bytes at 2 from [0, 3) A, [3, 5) B, [5, 10) C leaves 0 and 6, and the new
    // pair at 2 gives [0, 2) A, [2, 6) C.
    if (!SameValue(left.value, right.value) && left.start && !right.start) {
        const Points boundary{MakePoint(position, 0, left.value), MakePoint(position, 1, right.value)};
        points.insert(points.begin() + std::ptrdiff_t(after), boundary.begin(), boundary.end());
    }
}

void Splice(Points& points, int thisLength, const Points& other, int otherLength, int position)
{
    if (other.empty())
        return;
    // Inside the text, the run across position is cut in two around the other runs. Pack then
    // heals the cut where the values agree.
    if (position > 0 && position < thisLength) {
        Points out;
        out.reserve(points.size() + other.size() + 2);
        for (size_t r = 0; r < RunCount(points); ++r) {
            const CY_DECORATE_POINT& s = points[2 * r];
            const CY_DECORATE_POINT& e = points[2 * r + 1];
            if (s.position < position)
                PushRun(out, s.position, std::min(e.position, position), s.value,
                        e.position <= position ? e.value : s.value);
        }
        for (const CY_DECORATE_POINT& point : other)
            out.push_back(MakePoint(point.position + position, point.start, point.value));
        for (size_t r = 0; r < RunCount(points); ++r) {
            const CY_DECORATE_POINT& s = points[2 * r];
            const CY_DECORATE_POINT& e = points[2 * r + 1];
            if (e.position > position)
                PushRun(out, std::max(s.position, position) + otherLength, e.position + otherLength, s.value,
                        e.value);
        }
        points.swap(out);
        Pack(points);
        return;
    }
    if (position <= 0 && thisLength > 0) {
        Points out(other);
        for (const CY_DECORATE_POINT& point : points)
            out.push_back(MakePoint(point.position + otherLength, point.start, point.value));
        points.swap(out);
        return;
    }
    size_t from = 0;
    // When appending, equal values at the seam are joined by dropping this side's last end and the
    // other's first start: [0, 2) A followed by [0, 3) A becomes [0, 5) A.
    if (!points.empty() && SameValue(points.back().value, other.front().value)) {
        points.pop_back();
        from = 1;
    }
    for (size_t i = from; i < other.size(); ++i)
        points.push_back(MakePoint(other[i].position + thisLength, other[i].start, other[i].value));
}

}  // namespace cy_decorate
