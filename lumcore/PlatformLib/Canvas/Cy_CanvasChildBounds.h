// Cy_CanvasChildBounds: the root-window rectangles of one container's
// children without measuring each along its path, for the walks that pass
// over most children by their bounds (hit testing, the skip rectangles of
// a paint).
//
// Under a container with no transform and no zoom on its way to the root,
// a child with neither of its own sits in root-window terms at its own
// rectangle shifted by an offset all its client children share, and by
// another that all its non-client children share: the path above adds the
// same positions, margins and scroll positions for each. Each offset is
// measured once, through the first child of its kind that asks; the
// rectangles come from the container's side-by-side copy of them, so a
// child passed over is never touched. Any other child is measured in full
// by the caller.
#pragma once

#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"

#include <algorithm>
#include <cstdint>
#include <limits>

class Cy_CanvasChildBounds {
public:
    // container may be a plain canvas, whose children are all measured in
    // full.
    explicit Cy_CanvasChildBounds(const Cy_Canvas& container) : m_container(container.ContainerCanvas())
    {
        if (m_container) {
            m_candidates = &m_container->WalkKeep().candidates;
            m_gridFor = &m_container->WalkKeep().gridFor;
        }
        // A container that knows where its children stand hands both
        // offsets over; any other is measured through its first child
        // that asks.
        Cy_ContainerCanvas::ChildAnchor anchor;
        if (m_container && m_container->GetChildAnchor(anchor)) {
            m_plain = anchor.plain;
            const uint64_t boundsEra = Cy_Canvas::BoundsEra(), marginEra = Cy_Canvas::MarginEra();
            m_shift[0] = {anchor.clientX, anchor.clientY, true, true, boundsEra, marginEra};
            m_shift[1] = {anchor.nonClientX, anchor.nonClientY, true, true, boundsEra, marginEra};
        } else {
            m_plain = m_container && container.IsPlainToRoot();
        }
    }

    // The rectangle of the child at index in root-window terms into out;
    // false when it is not a plain one (out is then unchanged).
    bool RootRect(int index, Cy_Rect& out)
    {
        if (!m_plain || index < 0)
            return false;
        const std::vector<Cy_ContainerCanvas::ChildBound>& bounds = m_container->ChildBounds();
        if (size_t(index) >= bounds.size() || !bounds[size_t(index)].plain)
            return false;
        const Cy_Rect own = bounds[size_t(index)].rect;
        Shift& shift = m_shift[bounds[size_t(index)].nonClient ? 1 : 0];
        if (!shift.known) {
            const Cy_Canvas* child = m_container->GetChildCanvas(index);
            if (!child)
                return false;
            const uint64_t era = Cy_Canvas::BoundsEra(), marginEra = Cy_Canvas::MarginEra();
            Cy_Rect root;
            child->GetCanvasRect(root, CY_COORD_ROOTPLAIN, nullptr, nullptr);
            // Measuring ran the component's margin handler: the copy
            // answers only if it still stands.
            if (Cy_Canvas::BoundsEra() != era)
                return false;
            const bool quiet = Cy_Canvas::MarginEra() == marginEra;
            shift = {int64_t(root.left) - own.left, int64_t(root.top) - own.top, true, quiet, era,
                     Cy_Canvas::MarginEra()};
        }
        // Beyond the int32 range the full walk's own arithmetic decides.
        if (!InRange(own, shift))
            return false;
        out = Cy_Rect(int32_t(own.left + shift.dx), int32_t(own.top + shift.dy), int32_t(own.right + shift.dx),
                      int32_t(own.bottom + shift.dy));
        return true;
    }

    // Whether the rectangle RootRect gave for the child at index had its
    // offset found with no component asked for its margins, and no bounds
    // or margins changed since: the rectangle a full measure of the child
    // would give now, which the paint walk hands to the child's own visit.
    // Only for an index RootRect answered.
    bool IsQuiet(int index) const
    {
        const std::vector<Cy_ContainerCanvas::ChildBound>& bounds = m_container->ChildBounds();
        if (size_t(index) >= bounds.size())
            return false;
        const Shift& shift = m_shift[bounds[size_t(index)].nonClient ? 1 : 0];
        return shift.quiet && shift.boundsEra == Cy_Canvas::BoundsEra() && shift.marginEra == Cy_Canvas::MarginEra();
    }

    // Whether the child at index paints inside its rectangle, so that one
    // whose rectangle misses the clip leaves it untouched.
    bool PaintsInside(int index) const
    {
        if (!m_plain || index < 0)
            return false;
        const std::vector<Cy_ContainerCanvas::ChildBound>& bounds = m_container->ChildBounds();
        return size_t(index) < bounds.size() && bounds[size_t(index)].paintsInside;
    }

    // The first index from first up to end - 1 whose child the clip (in
    // root-window terms) does not surely leave untouched; end when there is
    // none. A child is passed over only when it is plain, its offset is
    // measured and its rectangle misses the clip; with paintOnly also only
    // when it paints inside its rectangle (see PaintsInside). The scan runs
    // no component code and touches no child.
    int NextMeeting(int first, int end, const Cy_Rect& clip, bool paintOnly)
    {
        if (!m_plain || first < 0 || first >= end)
            return first;
        const std::vector<Cy_ContainerCanvas::ChildBound>& bounds = m_container->ChildBounds();
        const int last = int(std::min<size_t>(size_t(end), bounds.size()));
        // The next few are looked at in turn (a big clip meets them at once);
        // past those the grid leaps over the children the clip misses. Once
        // the grid has answered for this clip, or when the clip is small
        // beside its cells, its answer is used at once.
        // The grid answered for this clip already: its candidates are the
        // children the scan would stop at, in order, while the grid may
        // stand in for the scan.
        if (HasCandidatesFor(clip, paintOnly) && GridFor()) {
            const Candidates& c = *m_candidates;
            for (const int32_t* at = std::lower_bound(c.index, c.index + c.count, first);
                 at != c.index + c.count && *at < last; ++at)
                if (Meets(bounds[size_t(*at)], clip, paintOnly))
                    return *at;
            return last < end ? last : end;
        }
        int i = first;
        const bool leap = SmallBesideGrid(clip);
        for (const int linear = leap ? first : std::min(last, first + kLinearSteps); i < linear; ++i)
            if (Meets(bounds[size_t(i)], clip, paintOnly))
                return i;
        const Cy_CanvasChildGrid* grid = i < last ? GridFor() : nullptr;
        while (grid && i < last) {
            const Shift& shift = m_shift[0];
            i = NextGridCandidate(*grid, i, last, int64_t(clip.left) - shift.dx, int64_t(clip.top) - shift.dy,
                                  int64_t(clip.right) - shift.dx, int64_t(clip.bottom) - shift.dy, paintOnly);
            if (i < last && Meets(bounds[size_t(i)], clip, paintOnly))
                return i;
            ++i;
        }
        for (; i < last; ++i)
            if (Meets(bounds[size_t(i)], clip, paintOnly))
                return i;
        return last < end ? last : end;
    }

    // Whether the child at index surely misses the point: a plain child
    // whose root-window rectangle does not hold it.
    bool Misses(int index, const Cy_Point& point)
    {
        Cy_Rect root;
        return RootRect(index, root) && !root.Contains(point.x, point.y);
    }

    // The greatest index from first down to last whose child the point
    // does not surely miss, or last - 1. The scan runs no component code,
    // so the copy of the bounds stands throughout it.
    int LastCandidate(int first, int last, const Cy_Point& point)
    {
        if (!m_plain || first < last)
            return first < last ? last - 1 : first;
        const std::vector<Cy_ContainerCanvas::ChildBound>& bounds = m_container->ChildBounds();
        int i = first;
        if (size_t(first) >= bounds.size())
            return first;
        for (const int linear = std::max(last, first - kLinearSteps); i > linear - 1 && i >= last; --i)
            if (MayHold(bounds[size_t(i)], point))
                return i;
        const Cy_CanvasChildGrid* grid = i >= last ? GridFor() : nullptr;
        while (grid && i >= last) {
            i = grid->PrevCandidate(i, last, int64_t(point.x) - m_shift[0].dx, int64_t(point.y) - m_shift[0].dy);
            if (i >= last && MayHold(bounds[size_t(i)], point))
                return i;
            --i;
        }
        for (; i >= last; --i)
            if (MayHold(bounds[size_t(i)], point))
                return i;
        return i;
    }

    // Measures the offsets afresh at the next ask: for after a call that may
    // have run component handlers, which can move or scroll the container.
    // The candidates gathered stay: they are in the children's own terms
    // and kept by the bounds era.
    void Forget() { m_shift[0].known = m_shift[1].known = false; }

private:
    static constexpr int kLinearSteps = 8;
    static constexpr int kMostCandidates = 32;
    static constexpr int kNoCandidates = -2;  // none gathered; -1: too many
    // The grid's candidates for one rectangle (grid terms), gathered at the
    // first ask under it while the bounds era stands and kept by the
    // container: every walk under one clip asks once per child it stops
    // at, and the next walk under it as well.
    using Candidates = Cy_ContainerCanvas::ChildWalkKeep::Candidates;
    static_assert(sizeof(Candidates::index) == kMostCandidates * sizeof(int32_t));
    // Whether the candidates gathered last stand for the clip (root-window
    // terms) under the client offset measured now.
    bool HasCandidatesFor(const Cy_Rect& clip, bool paintOnly) const
    {
        const Candidates& c = *m_candidates;
        const Shift& shift = m_shift[0];
        return c.count >= 0 && shift.known && c.era == Cy_Canvas::BoundsEra() && c.paintOnly == paintOnly &&
               c.left == int64_t(clip.left) - shift.dx && c.top == int64_t(clip.top) - shift.dy &&
               c.right == int64_t(clip.right) - shift.dx && c.bottom == int64_t(clip.bottom) - shift.dy;
    }
    int NextGridCandidate(const Cy_CanvasChildGrid& grid, int first, int end, int64_t left, int64_t top,
                          int64_t right, int64_t bottom, bool paintOnly)
    {
        Candidates& c = *m_candidates;
        const uint64_t era = Cy_Canvas::BoundsEra();
        if (c.count == kNoCandidates || c.era != era || c.paintOnly != paintOnly || c.left != left ||
            c.top != top || c.right != right || c.bottom != bottom) {
            c.count = grid.Meeting(left, top, right, bottom, paintOnly, m_container->ChildBounds(), c.index,
                                   kMostCandidates);
            c.era = era;
            c.paintOnly = paintOnly;
            c.left = left;
            c.top = top;
            c.right = right;
            c.bottom = bottom;
        }
        if (c.count < 0)
            return grid.NextCandidate(first, end, left, top, right, bottom, paintOnly);
        const int32_t* at = std::lower_bound(c.index, c.index + c.count, first);
        return at == c.index + c.count || *at >= end ? end : int(*at);
    }
    struct Shift {
        int64_t dx = 0, dy = 0;
        bool known = false;
        // Found asking no component for margins, in these eras.
        bool quiet = false;
        uint64_t boundsEra = 0, marginEra = 0;
    };
    // Whether the scan must stop at a child for its clip: it is not plain,
    // may paint outside (with paintOnly), its offset is not measured, or its
    // rectangle meets the clip.
    bool Meets(const Cy_ContainerCanvas::ChildBound& bound, const Cy_Rect& clip, bool paintOnly) const
    {
        const Shift& shift = m_shift[bound.nonClient ? 1 : 0];
        if (!bound.plain || (paintOnly && !bound.paintsInside) || !shift.known || !InRange(bound.rect, shift))
            return true;
        const Cy_Rect& r = bound.rect;
        return clip.left - shift.dx < r.right && r.left < clip.right - shift.dx && clip.top - shift.dy < r.bottom &&
               r.top < clip.bottom - shift.dy;
    }
    // The same for a point. Unknown offsets are measured by Misses, which
    // may run component code.
    bool MayHold(const Cy_ContainerCanvas::ChildBound& bound, const Cy_Point& point) const
    {
        const Shift& shift = m_shift[bound.nonClient ? 1 : 0];
        if (!bound.plain || !shift.known || !InRange(bound.rect, shift))
            return true;
        const int64_t x = int64_t(point.x) - shift.dx, y = int64_t(point.y) - shift.dy;
        return x >= bound.rect.left && x < bound.rect.right && y >= bound.rect.top && y < bound.rect.bottom;
    }
    bool SmallBesideGrid(const Cy_Rect& clip) const
    {
        const Cy_CanvasChildGrid* grid = GridFor();
        return grid && grid->IsSmall(int64_t(clip.right) - clip.left, int64_t(clip.bottom) - clip.top);
    }
    // The container's grid when it may stand in for the scan: the client
    // offset is measured and every filed child shifted by it stays in the
    // int32 range (the children outside the grid are its candidates
    // anyway, and the non-client ones are never filed).
    // The answer stands while the bounds era and the client offset do.
    const Cy_CanvasChildGrid* GridFor() const
    {
        if (!m_shift[0].known)
            return nullptr;
        const uint64_t era = Cy_Canvas::BoundsEra();
        const Shift& s = m_shift[0];
        GridAnswer& kept = *m_gridFor;
        if (kept.era == era && kept.dx == s.dx && kept.dy == s.dy)
            return kept.grid;
        const Cy_CanvasChildGrid& grid = m_container->ChildGrid();
        constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
        const bool usable = grid.Usable() && grid.Left() + s.dx >= lo && grid.Top() + s.dy >= lo &&
                            grid.Right() + s.dx <= hi && grid.Bottom() + s.dy <= hi;
        kept = {usable ? &grid : nullptr, era, s.dx, s.dy};
        return kept.grid;
    }
    static bool InRange(const Cy_Rect& own, const Shift& shift)
    {
        constexpr int64_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
        return own.left + shift.dx >= lo && own.top + shift.dy >= lo && own.right + shift.dx <= hi &&
               own.bottom + shift.dy <= hi;
    }
    const Cy_ContainerCanvas* m_container;
    bool m_plain = false;
    // Both kept by the container; set whenever there is one, and used only
    // on a plain path, which has one.
    using GridAnswer = Cy_ContainerCanvas::ChildWalkKeep::GridAnswer;
    GridAnswer* m_gridFor = nullptr;
    Candidates* m_candidates = nullptr;
    Shift m_shift[2];
};
