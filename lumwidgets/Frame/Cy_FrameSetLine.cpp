// The layout of the sets that put their children in one line: side by side
// (Cy_HFrameSet) or one below the other (Cy_VFrameSet). Along the line each
// child takes its separate size; a minimised child collapses to its title
// bar in place and the next child that is not minimised takes its room;
// beside a maximised child every other one collapses and the maximised one
// takes all that is left.
//
//   | c0 (size 0) | c1 min | c2 takes c1's room ............ |
//   | maximised c0 ............................ | c1 | c2 |
#include "lumwidgets/Frame/Cy_FrameSet.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Component/Cy_StateRows.h"
#include "Frame/Cy_FrameSetLine_p.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

Cy_Rect RectOf(Cy_FrameBase* frame)
{
    return frame->GetPositionValue() ? frame->GetPositionValue()->GetRect() : Cy_Rect();
}

// The extent of a rectangle along the line, and a rectangle from extents.
struct Line {
    bool vertical;
    Cy_Rect client;

    int Start(const Cy_Rect& r) const { return vertical ? r.top : r.left; }
    int End(const Cy_Rect& r) const { return vertical ? r.bottom : r.right; }
    // Across the line a child spans the client area; beside a maximised one
    // the vertical line keeps the left edge's width off its right.
    Cy_Rect Span(int start, int end, bool besideMaximized) const
    {
        if (!vertical)
            return Cy_Rect(start, 0, end, client.bottom);
        return Cy_Rect(client.left, start, besideMaximized ? client.right - client.left : client.right, end);
    }
    Cy_Rect Shifted(const Cy_Rect& r, int start, int length) const
    {
        return vertical ? Cy_Rect(r.left, start, r.right, start + length) : Cy_Rect(start, r.top, start + length, r.bottom);
    }
};

}  // namespace

void Cy_FrameSet::PlaceLaidOut(Cy_FrameBase* child, Cy_Rect rect, int frameMode)
{
    rect = SoundRect(rect);
    if (child->IsDragMoving()) {
        child->SetMoved(0);
    } else if (RectOf(child) == rect && GetLaidOutRect(child) == rect) {
        child->SetMoved(0);
    } else {
        PlaceChild(child, rect, frameMode);
    }
    SetLaidOutRect(child, rect);
}

std::vector<int32_t> Cy_FrameSet::PrepareLine(const std::vector<Cy_FrameBase*>& visible, int length, bool vertical,
                                              int64_t& room)
{
    const size_t n = std::max<size_t>(1, visible.size());
    Cy_FrameBase* maximized = GetMaximizedChild();
    room = 0;
    if (!maximized) {
        for (Cy_FrameBase* child : visible) {
            const uint16_t status = child->GetCurOpenStatus();
            if (vertical || status == CY_OPENSTATUS_NORMAL || status == CY_OPENSTATUS_RESTORED) {
                child->SetExtraStatus(10);
                (void)child->onchange_extrastatus(nullptr);
            }
        }
        for (Cy_FrameBase* child : Children())
            if (child->GetCurOpenStatus() == CY_OPENSTATUS_MAXIMIZE)
                child->SetCurOpenStatus(CY_OPENSTATUS_RESTORED);
        return m_separateSize.Calc(length, int(n));
    }
    // Every other child is a strip as wide as its title bar; the maximised
    // one takes what is left.
    std::vector<int32_t> sizes(n, 0);
    room = length;
    for (size_t k = 0; k < visible.size(); ++k) {
        sizes[k] = CollapsedSize(visible[k], vertical ? 0 : 1);
        if (visible[k] != maximized)
            room -= sizes[k];
    }
    if (maximized->GetCurOpenStatus() != CY_OPENSTATUS_MAXIMIZE)
        maximized->SetCurOpenStatus(CY_OPENSTATUS_MAXIMIZE);
    if (Cy_FrameBase* active = GetActiveChild(); active && active != maximized) {
        active->SetActivateStatus(CY_ACTIVATE_INACTIVE);
        SetActiveChild(nullptr);
    }
    return sizes;
}

void Cy_FrameSet::HandBackRoom(int firstMinimized, int64_t saved, bool vertical, int frameMode)
{
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    const Line line{vertical, client};
    std::vector<Cy_FrameBase*> children = Children();
    bool widened = false;
    int end = 0;
    for (size_t i = size_t(firstMinimized - 1); i < children.size(); ++i) {
        Cy_FrameBase* child = children[i];
        if (!child->IsVisible())
            continue;
        const Cy_Rect now = RectOf(child);
        const int extent = line.End(now) - line.Start(now);
        const Cy_Rect rect = widened ? line.Shifted(now, end, extent)
                                     : line.Shifted(now, line.Start(now), Cy_FrameSet::Clamped(int64_t(extent) + saved));
        widened = true;
        end = line.End(rect);
        PlaceLaidOut(child, rect, frameMode);
    }
}

int32_t Cy_FrameSet::LayoutInLine(int frameMode, bool vertical)
{
    const Cy_ObjectPtrT<Cy_FrameSet> keep(this);
    if (IsInit() || !BeginLayout(frameMode))
        return 0;
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    const Line line{vertical, client};
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> held;
    std::vector<Cy_FrameBase*> visible = VisibleChildren();
    for (Cy_FrameBase* child : visible)
        held.emplace_back(child);
    int64_t room = 0;
    const std::vector<int32_t> sizes =
        PrepareLine(visible, vertical ? client.bottom : client.right - client.left, vertical, room);
    Cy_FrameBase* maximized = GetMaximizedChild();

    int64_t cursor = vertical ? 0 : client.left;
    bool pending = false;
    int64_t saved = 0;
    int firstMinimized = -1;
    Cy_Rect previous;
    for (size_t k = 0; k < visible.size(); ++k) {
        Cy_FrameBase* child = visible[k];
        // A share gone negative (fixed sizes past the length) takes no room.
        const int64_t size = std::max<int64_t>(0, sizes[std::min(k, sizes.size() - 1)]);
        if (!child->IsNestedFrame())
            continue;
        if (child == maximized) {
            if (!vertical) {
                child->SetExtraStatus(10);
                (void)child->SetVisibleSubForm(1);
            }
            previous = line.Span(Cy_FrameSet::Clamped(cursor), Cy_FrameSet::Clamped(cursor + room), true);
            PlaceChild(child, previous, frameMode);
            cursor += room;
            continue;
        }
        Cy_Rect rect;
        bool shown = false;
        if (room > 0) {
            rect = line.Span(Cy_FrameSet::Clamped(cursor), Cy_FrameSet::Clamped(cursor + size), true);
        } else {
            // After a minimised child the next one starts at its strip.
            const int64_t start = pending ? line.End(previous) : cursor;
            int64_t end = cursor + size;
            if (child->GetCurOpenStatus() == CY_OPENSTATUS_MINIMIZE) {
                if (firstMinimized < 0)
                    firstMinimized = IndexOf(child);
                end = start + CollapsedSize(child, vertical ? 0 : 1);
                saved += start + size - end;
                pending = true;
            } else {
                pending = false;
                shown = maximized == nullptr;
            }
            rect = line.Span(Cy_FrameSet::Clamped(start), Cy_FrameSet::Clamped(end), false);
        }
        cursor += size;
        PlaceLaidOut(child, rect, frameMode);
        previous = rect;
        if (!shown)
            child->SetExtraStatus(vertical ? 13 : 12);
        if (!vertical)
            (void)child->SetVisibleSubForm(shown ? 1 : 0);
    }
    // Minimised children at the end hand their room back to the child
    // before them.
    if (pending && firstMinimized > 0 && saved > 0)
        HandBackRoom(firstMinimized, saved, vertical, frameMode);
    return 0;
}

// --- shared by the sets in one line ------------------------------------------------------

namespace cy_frame_line {

_MAP_OBJPSEUDO_INFO g_linePseudo[3] = {CY_PSEUDO_ROWS_DISABLE_DEACTIVATE};

Cy_FrameBase* SwappableAlong(Cy_FrameSet& set, Cy_FrameBase* frame, bool vertical)
{
    Cy_Canvas* canvas = frame ? frame->GetComponentCanvas() : nullptr;
    if (!canvas)
        return nullptr;
    const Cy_Rect dragged = canvas->GetCanvasRect();
    const int centre = vertical ? dragged.top + (dragged.bottom - dragged.top) / 2
                                : dragged.left + (dragged.right - dragged.left) / 2;
    for (Cy_FrameBase* child : set.Children()) {
        if (child == frame)
            continue;
        Cy_Rect rect;
        if (!set.CachedChildRect(child, rect))
            (void)set.GetChildFrameDestRect(child, rect);
        const int low = vertical ? rect.top : rect.left;
        const int high = vertical ? rect.bottom : rect.right;
        if (low < centre && centre < high)
            return child;
    }
    return nullptr;
}

}  // namespace cy_frame_line
