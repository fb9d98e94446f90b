// The Design menu's align, space, size and position commands: the
// selected components' rectangles (relative to their parents) changed in
// one operation, reported to the canvas host as one "position1" update per
// group that moved and closed with an undo point.
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"

#include <algorithm>
#include <vector>

namespace {

// The three masks sort the flag bits into families. AlignComponents tests them in this order and
// runs just the first family that matches, so a value mixing families loses the bits of the later
// ones.
enum : uint32_t {
    kWithinParent = 0x400 | 0x800 | 0x1000 | 0x2000 | 0x4000 | 0x8000,
    kSpacing = 0x40 | 0x80 | 0x10000 | 0x20000,
    kToReference = 0x1 | 0x2 | 0x4 | 0x8 | 0x10 | 0x20 | 0x100 | 0x200,
};

// AlignSpacing works on these copies and writes each new position back into rect, because the next
// component is placed from it.
struct Spaced {
    int index;  // in the selection
    Cy_Object* object;
    Cy_Rect rect;
};

// Start and End return references into the rectangle, so one piece of code can edit it across or
// down; StartOf and EndOf are their read-only counterparts.
int& Start(Cy_Rect& r, bool horizontal) { return horizontal ? r.left : r.top; }
int& End(Cy_Rect& r, bool horizontal) { return horizontal ? r.right : r.bottom; }
int StartOf(const Cy_Rect& r, bool horizontal) { return horizontal ? r.left : r.top; }
int EndOf(const Cy_Rect& r, bool horizontal) { return horizontal ? r.right : r.bottom; }

// Where a component goes in the list being ordered for spacing: before
// the first entry for which one of the rules holds, else at the end.
size_t InsertionIndex(const std::vector<Spaced>& list, const Cy_Rect& r, bool h, int smallest, int largest)
{
    const int s = StartOf(r, h), e = EndOf(r, h);
    // The empty list is handled apart because size() - 1 would wrap around in an unsigned type.
    const size_t last = list.empty() ? 0 : list.size() - 1;
    for (size_t i = 0; i < list.size(); ++i) {
        const int es = StartOf(list[i].rect, h), ee = EndOf(list[i].rect, h);
        if (i == 0 && s == smallest && e > ee)
            return i;
        if (i == last && e == largest && s < es)
            return i;
        if (i == 0 && s < es)
            return i;
        // Against the last entry the far edges decide. Only equal ends fall through to the rules
        // below, where a later start ends up behind the entry.
        if (i == last) {
            if (e > ee)
                return i + 1;
            if (e < ee)
                return i;
        }
        if (s < es && e <= ee)
            return i;
        // Comparing the sums compares the midpoints without a division: 45..50 goes ahead of an
        // inner entry 40..60, as 95 <= 100.
        if (s + e <= es + ee)
            return i;
    }
    return list.size();
}

}  // namespace

int CQDPIDFormBase::AlignComponents(uint32_t flags)
{
    (void)RequestStopAnimation();
    int answer = 0;
    if (flags & kWithinParent)
        answer = AlignWithinParent(flags);
    else if (flags & kSpacing)
        answer = AlignSpacing(flags);
    else if (flags & kToReference)
        answer = AlignToReference(flags);
    // A refused command (too few components, no usable reference, interval not given) answers -1
    // before anything has moved, so it leaves no undo point.
    if (answer != 0)
        return answer;
    (void)OnUndoPoint();
    return 0;
}

// One update of "position1" for a group that moved, then the repaint.
int CQDPIDFormBase::EndAlignGroup(int moved)
{
    if (moved)
        (void)OnUpdateProperty(Cy_XString("position1"), Cy_XString(""));
    InvalidateForm();
    return 0;
}

// Needs only the parent's width and height, since a component's rectangle is already relative to
// its parent. Both axes are handled in one pass, so a flag of each can be combined.
int CQDPIDFormBase::AlignWithinParent(uint32_t flags)
{
    int moved = 0;
    const int count = GetSelectedCompCount();
    for (int i = 0; i < count; ++i) {
        Cy_Object* object = GetSelectedComp(i);
        if (!object || !GetCanvas(object))
            continue;
        Cy_Object* parent = object->GetParentObject();
        const Cy_Rect p = parent ? GetRect(parent) : Cy_Rect();
        const int W = p.right - p.left, H = p.bottom - p.top;
        Cy_Rect r = GetRect(object);
        // Centre, first edge, last edge: 0x400, 0x1000, 0x2000 across,
        // 0x800, 0x4000, 0x8000 down.
        bool applied = false;
        for (const bool h : {true, false}) {
            const uint32_t centre = h ? 0x400 : 0x800, first = h ? 0x1000 : 0x4000, last = h ? 0x2000 : 0x8000;
            const int extent = h ? W : H;
            int& start = Start(r, h);
            int& end = End(r, h);
            if (flags & centre) {
                // d is how far the component lies past the centred place. In a parent 200 wide,
                // 10..50 gives d = (60 - 200) / 2 = -70 and becomes 80..120.
                const int d = (start + end - extent) / 2;
                start -= d;
                end -= d;
                applied = true;
            }
            if (flags & first) {
                // The end must be reduced while start still holds the old value; the other way
                // round the size would be lost.
                end -= start;
                start = 0;
                applied = true;
            }
            if (flags & last) {
                start += extent - end;
                end = extent;
                applied = true;
            }
        }
        if (applied) {
            MovePosition(object, r);
            (void)SetInvalidateComp(i, 1);
            moved = 1;
        }
    }
    return EndAlignGroup(moved);
}

// Runs in two passes: the first collects the rectangles and their total extent, the second orders
// them and chains each one behind its predecessor. The first in order stays put as the anchor.
int CQDPIDFormBase::AlignSpacing(uint32_t flags)
{
    const bool horizontal = (flags & (0x40 | 0x10000)) != 0;
    const bool sameSpace = (flags & (0x40 | 0x80)) != 0;
    const int count = GetSelectedCompCount();
    if (sameSpace && count < 3)
        return -1;
    std::vector<Spaced> parts;
    int smallest = 0, largest = 0;
    long long sizes = 0;
    for (int i = 0; i < count; ++i) {
        Cy_Object* object = GetSelectedComp(i);
        if (!object || !GetCanvas(object))
            continue;
        const Cy_Rect r = GetRect(object);
        // The first usable component seeds both extremes; otherwise the initial 0 would pass for
        // the smallest start when all of them begin further in.
        if (parts.empty() || StartOf(r, horizontal) < smallest)
            smallest = StartOf(r, horizontal);
        if (parts.empty() || EndOf(r, horizontal) > largest)
            largest = EndOf(r, horizontal);
        sizes += EndOf(r, horizontal) - StartOf(r, horizontal);
        parts.push_back({i, object, r});
    }
    double gap = 0;
    if (sameSpace) {
        // For 0..10, 15..25 and 50..60 the gap is (60 - 0 - 30) / 2 = 15: the middle one moves to
        // 25..35 and the last stays.
        gap = double(largest - smallest - sizes) / double(count - 1);
    } else {
        int interval = 0;
        if (!m_sites.frame.AskDistributeInterval(horizontal ? "Horizontal" : "Vertical", interval))
            return -1;
        gap = interval;
    }
    std::vector<Spaced> ordered;
    for (const Spaced& part : parts)
        ordered.insert(ordered.begin() + long(InsertionIndex(ordered, part.rect, horizontal, smallest, largest)),
                       part);
    int moved = 0;
    for (size_t i = 1; i < ordered.size(); ++i) {
        Cy_Rect& r = ordered[i].rect;
        const int size = EndOf(r, horizontal) - StartOf(r, horizontal);
        int start = EndOf(ordered[i - 1].rect, horizontal) + int(gap);
        int end = start + size;
        if (sameSpace) {
            start = std::max(start, smallest);
            end = start + size;
            // Overlapping components give a negative gap, which int() cuts toward zero. Three of
            // size 10 within 0..25 have a gap of -2.5, used as -2, so the third would reach 16..26
            // and is pulled back to 15..25.
            if (end > largest) {
                end = largest;
                start = largest - size;
            }
        }
        if (start == StartOf(r, horizontal) && end == EndOf(r, horizontal))
            continue;
        Start(r, horizontal) = start;
        End(r, horizontal) = end;
        MovePosition(ordered[i].object, r);
        moved = 1;
    }
    if (moved) {
        (void)OnUpdateProperty(Cy_XString("position1"), Cy_XString(""));
        for (int i = 0; i < count; ++i)
            (void)SetInvalidateComp(i, 1);
    }
    InvalidateForm();
    return 0;
}

// The component selected last is the reference; it stays unchanged and the loop stops before it.
int CQDPIDFormBase::AlignToReference(uint32_t flags)
{
    const int count = GetSelectedCompCount();
    if (count < 2)
        return -1;
    Cy_Object* reference = GetSelectedComp(count - 1);
    if (!reference || !GetCanvas(reference))
        return -1;
    const Cy_Rect ref = GetRect(reference);
    // A step overlay without a layout width shows the form as one step.
    const int K = StepLayoutWidth();
    const int S = StepCountAtLeastOne();
    const int referenceStep = K > 0 ? ref.left / K : 0;
    int moved = 0;
    for (int i = 0; i < count - 1; ++i) {
        Cy_Object* object = GetSelectedComp(i);
        if (!object || !GetCanvas(object))
            continue;
        Cy_Rect r = GetRect(object);
        // Taken before any shift changes r.left. With K = 400, a reference at 850 is in step 2 and
        // a component at 100 in step 0, so the offset is -800: left alignment first gives 850,
        // then 50, the same place within the component's own step.
        const int offset = K > 0 ? (r.left / K - referenceStep) * K : 0;
        auto shiftX = [&r](int d) {
            r.left += d;
            r.right += d;
        };
        auto shiftY = [&r](int d) {
            r.top += d;
            r.bottom += d;
        };
        bool applied = false;
        if (flags & (0x1 | 0x2 | 0x10)) {
            if (flags & 0x1)
                shiftX(ref.left - r.left);
            if (flags & 0x2)
                shiftX(ref.right - r.right);
            // Half the difference of the edge sums is the distance between the centres: 0..40
            // against 100..200 gives -130, so the component moves to 130..170.
            if (flags & 0x10)
                shiftX(-((r.left + r.right - ref.left - ref.right) / 2));
            if (S > 1)
                shiftX(offset);
            applied = true;
        }
        if (flags & 0x4)
            shiftY(ref.top - r.top), applied = true;
        if (flags & 0x8)
            shiftY(ref.bottom - r.bottom), applied = true;
        if (flags & 0x20)
            shiftY(-((r.top + r.bottom - ref.top - ref.bottom) / 2)), applied = true;
        // Taking over the width or height keeps the left or top edge and moves the opposite one.
        if (flags & 0x100)
            r.right = r.left + (ref.right - ref.left), applied = true;
        if (flags & 0x200)
            r.bottom = r.top + (ref.bottom - ref.top), applied = true;
        if (applied) {
            MovePosition(object, r);
            (void)SetInvalidateComp(i, 1);
            moved = 1;
        }
    }
    return EndAlignGroup(moved);
}
