// Cy_TileFrameSet's class object, keyword table and member tables, and its
// layout: a maximised child, the grid of the others in lines, and the bar
// of minimised children along one edge.
//
//   "horizontal", separatecount 3, one child minimised at "bottom":
//   +-----+-----+-----+
//   | c0  | c1  | c2  |
//   +-----+-----+-----+
//   | c3  | c5  |
//   +-----+-----+
//   [c4 ]                  <- the bar, one item per minimised child
#include "lumwidgets/Frame/Cy_TileFrameSet.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "Frame/Cy_FrameSetLine_p.h"
#include "lumwidgets/Framework/Cy_WidgetRows.h"

#include <algorithm>

// Keeps the layout settings and turns them into child rectangles. A changed setting is stored
// first and then leads to a relayout, except during init or in design mode. LayoutChildren does
// the work in a fixed order: it settles the maximised child, which may minimise or restore others,
// reads the visible children again, measures the bar and then fills the grid and the bar. The grid
// and the bar get the same client rectangle, bar size and child list, so the room one leaves is
// the room the other uses.
CY_IMPLEMENT_WIDGET_CLASS(Cy_TileFrameSet, Cy_FrameSet, 1, 1)

namespace {

// The keywords of "separatetype".
Cy_EnumInfo g_tileFrameSetSeparateType(2, "horizontal", 0, 0, "vertical", 1, 0);

// A frame without a position value gives an empty rectangle, so callers can compare without a null
// test of their own.
Cy_Rect RectOf(Cy_FrameBase* frame)
{
    return frame->GetPositionValue() ? frame->GetPositionValue()->GetRect() : Cy_Rect();
}

}  // namespace

// The array sizes are part of the declarations, so a new row means changing the number here and at
// the definition below.
template <>
struct Cy_ScriptTable<Cy_TileFrameSet> {
    static const _MAP_OBJPROP_INFO properties[4];
    static const _MAP_OBJMETHOD_INFO methods[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_TileFrameSet>::properties[4] = {
    CyFramePropRow<&Cy_FrameBase::get_openstatus, &Cy_FrameBase::set_openstatus>("openstatus", &g_Enum_OpenStatus),
    CyFramePropRow<&Cy_TileFrameSet::get_separatetype, &Cy_TileFrameSet::set_separatetype>(
        "separatetype", &g_tileFrameSetSeparateType),
    CyFramePropRow<&Cy_TileFrameSet::get_separatecount, &Cy_TileFrameSet::set_separatecount>("separatecount"),
    CyFramePropRow<&Cy_TileFrameSet::get_fullframemaximize, &Cy_TileFrameSet::set_fullframemaximize>(
        "fullframemaximize"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_TileFrameSet>::methods[1] = {
    CyMethodRow<&Cy_FrameBase::method_getHandle>("getHandle", "getHandle()", 0, 0, 0, 0x0),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_TileFrameSet, Cy_FrameSet, Cy_ScriptTable<Cy_TileFrameSet>::properties,
                         Cy_ScriptTable<Cy_TileFrameSet>::methods)
CY_IMPLEMENT_PSEUDO_MAP(Cy_TileFrameSet, cy_frame_line::g_linePseudo)

Cy_TileFrameSet::Cy_TileFrameSet()
{
    // The member is inherited, so it is assigned in the body and not in an initialiser list. Until
    // a script changes it, the bar lies along the bottom.
    m_minimizedchildposition = kBottom;
}

// --- properties --------------------------------------------------------------------------

void Cy_TileFrameSet::RelayoutAfterChange()
{
    // During init the setters just store their values, so setting several properties does not
    // cause a layout for each one.
    if (IsInit() || IsDesignMode())
        return;
    // The children are marked before the recalculation starts, so it already finds the marks.
    SetAllChildMoved();
    (void)RecalcFrameLayout(4);
}

int32_t Cy_TileFrameSet::get_separatetype(Cy_Variant& out) const
{
    out.Set(g_tileFrameSetSeparateType.ConvToName(m_separatetype));
    return 0;
}

int32_t Cy_TileFrameSet::set_separatetype(const Cy_Variant& value)
{
    m_separatetype = g_tileFrameSetSeparateType.ConvToValue(value.ToString().GetString(), kRows);
    RelayoutAfterChange();
    return 0;
}

int32_t Cy_TileFrameSet::get_separatecount(Cy_Variant& out) const
{
    out.Set(m_separatecount);
    return 0;
}

int32_t Cy_TileFrameSet::set_separatecount(const Cy_Variant& value)
{
    // Kept at 1 or more, so 0 or -4 becomes 1. MoveSeparateSizeIndex takes a remainder by this
    // count and would divide by zero otherwise.
    m_separatecount = std::max(1, value.ToInt32());
    RelayoutAfterChange();
    return 0;
}

int32_t Cy_TileFrameSet::get_fullframemaximize(Cy_Variant& out) const
{
    out.SetBoolean(m_fullframemaximize);
    return 0;
}

int32_t Cy_TileFrameSet::set_fullframemaximize(const Cy_Variant& value)
{
    m_fullframemaximize = value.ToBoolean() ? 1 : 0;
    if (IsInit() || IsDesignMode())
        return 0;
    (void)ResetAllChildAbsoluteStyle();
    // The flag affects how maximised and minimised children are treated. With neither present the
    // grid comes out the same, so no relayout is needed.
    if (GetMaximizedChild() || GetMinimizeFrameCount() > 0)
        RelayoutAfterChange();
    return 0;
}

// --- the frame set's hooks ---------------------------------------------------------------

void Cy_TileFrameSet::OnChildOpenStatusChanged(Cy_FrameBase* child)
{
    // A child maximised over the whole set leaves the others where they are.
    const bool overAll = child && m_fullframemaximize && child->GetCurOpenStatus() == CY_OPENSTATUS_MAXIMIZE &&
                         (child->GetPrevOpenStatus() == CY_OPENSTATUS_NORMAL ||
                          child->GetPrevOpenStatus() == CY_OPENSTATUS_RESTORED);
    // The others are marked for a null child too, and for a child that went straight from
    // minimised to maximised, since that one leaves the bar.
    if (!overAll)
        SetAllChildMoved();
    Cy_FrameSet::OnChildOpenStatusChanged(child);
}

// Child indexes are reduced to places within a line. With three per line, moving child 4 to 5
// moves size entry 1 to 2.
int Cy_TileFrameSet::MoveSeparateSizeIndex(int from, int to)
{
    // The entries size the places in a line, the same in every line.
    return Cy_FrameSet::MoveSeparateSizeIndex(from % m_separatecount, to % m_separatecount);
}

// This is the entry that lays out with frame mode 1. The redraw follows whatever LayoutChildren
// returned, even when it stopped early.
int32_t Cy_TileFrameSet::OnRecalcFrameLayout()
{
    (void)LayoutChildren(1);
    Redraw(4);
    return 0;
}

// --- layout ------------------------------------------------------------------------------

Cy_TileFrameSet::Bar Cy_TileFrameSet::MeasureBar(const std::vector<Cy_FrameBase*>& visible)
{
    // Width and height start at 0, so a bar without items takes no room from the grid. The
    // direction is set before the early return because LayoutGrid reads it in that case too.
    Bar bar;
    bar.horizontal = m_minimizedchildposition == kTop || m_minimizedchildposition == kBottom;
    // -1 stands for no size found yet, and MinimizeSizeOf can report it as well. Taking the
    // maximum with -1 changes nothing, so such children do not affect the result.
    int minimized = 0, tallest = -1, widest = -1;
    for (Cy_FrameBase* child : visible) {
        if (child->GetCurOpenStatus() != CY_OPENSTATUS_MINIMIZE)
            continue;
        ++minimized;
        int width = 0, height = 0;
        MinimizeSizeOf(child, width, height);
        tallest = std::max(tallest, height);
        if (width != -1)
            widest = std::max(widest, width);
    }
    if (minimized == 0)
        return bar;
    // One dimension is filled in, the one across the bar. Heights 20 and 30 give 30; if no child
    // names a height, 25 is used, or 150 for the width of an upright bar.
    if (bar.horizontal)
        bar.height = tallest == -1 ? 25 : tallest;
    else
        bar.width = widest == -1 ? 150 : widest;
    return bar;
}

int32_t Cy_TileFrameSet::LayoutChildren(int frameMode)
{
    // Holds the set for the whole pass, because the child handlers called below could lead to it
    // being released.
    const Cy_ObjectPtrT<Cy_TileFrameSet> keep(this);
    // The base layout runs as without frame mode, whichever mode this is.
    if (IsInit() || !BeginLayout(0))
        return 0;
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    // Holds each visible child as well, since the lists used below carry plain pointers across the
    // same handler calls.
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> held;
    for (Cy_FrameBase* child : VisibleChildren())
        held.emplace_back(child);
    // Builds a fresh copy on each call. The handlers change children's states, so loops run over a
    // copy and later steps ask again.
    const auto visible = [&] {
        std::vector<Cy_FrameBase*> now;
        for (Cy_FrameBase* child : VisibleChildren())
            now.push_back(child);
        return now;
    };

    const Cy_ObjectPtrT<Cy_FrameBase> maximized(GetMaximizedChild());
    if (maximized) {
        // The canvas is redrawn when BringToFront reports a non-zero result, and otherwise left as
        // it is.
        if (Cy_Canvas* own = maximized->GetComponentCanvas(); own && own->BringToFront())
            (void)own->RedrawCanvas(1);
        if (m_fullframemaximize) {
            // A child already filling the client area is not placed again.
            if (RectOf(maximized.Get()) != client)
                PlaceChild(maximized.Get(), client, frameMode);
            std::vector<Cy_FrameBase*> now = visible();
            const bool restoring = std::any_of(now.begin(), now.end(), [](Cy_FrameBase* child) {
                return child->GetCurOpenStatus() == CY_OPENSTATUS_RESTORED;
            });
            // With the whole set covered, the grid and bar beneath can stay as they are. A child
            // in the restored state still needs a place, so in that case the pass goes on.
            if (!restoring)
                return 0;
        } else {
            // In this mode the maximised child shares the set with the bar alone, so every other
            // visible child is minimised first and then gets an item there.
            for (Cy_FrameBase* child : visible())
                if (child != maximized.Get() && child->GetCurOpenStatus() != CY_OPENSTATUS_MINIMIZE)
                    (void)child->onminimize(child, nullptr);
        }
    } else if (!m_fullframemaximize) {
        // With no maximised child in this mode, the minimised children go back to the grid. When
        // fullframemaximize is on, this branch is skipped and they stay in the bar.
        for (Cy_FrameBase* child : visible()) {
            const uint16_t status = child->GetCurOpenStatus();
            if (status != CY_OPENSTATUS_RESTORED && status != CY_OPENSTATUS_NORMAL)
                (void)child->onrestore(child, nullptr);
        }
    }

    // Read after the handlers have run, so the bar is measured with the children that were
    // minimised just above.
    const std::vector<Cy_FrameBase*> now = visible();
    const Bar bar = MeasureBar(now);
    // The handlers may have changed which child is maximised, so it is checked again before being
    // given the room beside the bar.
    if (maximized && !m_fullframemaximize && GetMaximizedChild() == maximized.Get()) {
        Cy_Rect rect = client;
        // The bar's edge is moved inwards. In a client area of 800 by 600 with a 25 high bar at
        // the bottom, the child gets 0, 0, 800, 575.
        switch (m_minimizedchildposition) {
        case kLeft: rect.left += bar.width; break;
        case kTop: rect.top += bar.height; break;
        case kRight: rect.right -= bar.width; break;
        default: rect.bottom -= bar.height; break;
        }
        if (RectOf(maximized.Get()) != rect)
            PlaceChild(maximized.Get(), rect, frameMode);
    }
    LayoutGrid(client, bar, now, frameMode);
    LayoutBar(client, bar, now, frameMode);
    return 0;
}

void Cy_TileFrameSet::LayoutGrid(const Cy_Rect& client, const Bar& bar, const std::vector<Cy_FrameBase*>& visible,
                                 int frameMode)
{
    const int n = std::max<int>(1, int(visible.size()));
    const int minimized = int(std::count_if(visible.begin(), visible.end(), [](Cy_FrameBase* child) {
        return child->GetCurOpenStatus() == CY_OPENSTATUS_MINIMIZE;
    }));
    // f and c are both at least 1, so the line count below is at least 1 and can be divided by.
    const int f = std::max(1, n - minimized);
    const int c = std::max(1, m_separatecount);
    // Rounds up: 5 children at 3 per line give 1 full line plus 1 for the remaining 2, so 2 lines.
    const int lines = f / c + (f % c > 0 ? 1 : 0);
    const bool columns = m_separatetype == kColumns;
    const int barAcross = bar.horizontal ? 0 : bar.width;
    const int barAlong = bar.horizontal ? bar.height : 0;
    // Worked out in 64 bits so that differences of extreme coordinates do not overflow. For rows
    // in a height of 600 with a 25 high bar and 2 lines, cell is 575 / 2 = 287, and the odd pixel
    // stays free after the last line.
    int64_t cell = 0, lineLength = 0;
    if (columns) {
        cell = (int64_t(client.right) - client.left - barAcross) / lines;
        lineLength = int64_t(client.bottom) - client.top - barAlong;
    } else {
        cell = (int64_t(client.bottom) - client.top - barAlong) / lines;
        lineLength = int64_t(client.right) - client.left - barAcross;
    }
    // A bar larger than the client area would make this negative; the lines then get no thickness.
    cell = std::max<int64_t>(cell, 0);
    const int perLine = n <= c ? n : c;
    // The length is divided among the places of a full line, or among fewer if there are fewer
    // children. With 5 children at 3 per line there are three sizes, and the short second line
    // uses the first two and leaves the rest empty.
    const std::vector<int32_t> sizes = SeparateSize().Calc(Clamped(lineLength),
                                                           std::min(c, f));
    // A bar on the left or top pushes the grid's start inwards. One on the right or bottom has
    // already been accounted for by the shorter lengths above.
    const int startX = client.left + (m_minimizedchildposition == kLeft ? bar.width : 0);
    const int startY = client.top + (m_minimizedchildposition == kTop ? bar.height : 0);
    int64_t x = startX, y = startY;
    Cy_FrameBase* maximized = GetMaximizedChild();
    std::vector<Cy_FrameBase*> children = Children();
    size_t index = 0;
    // One running index over the list, stopping at the number of visible
    // children; hidden, minimised and maximised children take no place.
    while (index < children.size() && int(index) < n) {
        int placed = 0;
        Cy_Rect last;
        while (placed < perLine && index < children.size() && int(index) < n) {
            Cy_FrameBase* child = children[index++];
            if (!child->IsVisible() || child->GetCurOpenStatus() == CY_OPENSTATUS_MINIMIZE || child == maximized)
                continue;
            // If there are fewer sizes than places, the last size is repeated. No sizes at all, or
            // a negative one, gives 0.
            const int64_t size = sizes.empty() ? 0 : std::max<int32_t>(0, sizes[std::min(size_t(placed), sizes.size() - 1)]);
            const auto clamp = &Cy_FrameSet::Clamped;
            Cy_Rect rect = columns ? Cy_Rect(clamp(x), clamp(y), clamp(x + cell), clamp(y + size))
                                   : Cy_Rect(clamp(x), clamp(y), clamp(x + size), clamp(y + cell));
            if (columns)
                y += size;
            else
                x += size;
            PlaceLaidOut(child, rect, frameMode);
            last = rect;
            ++placed;
        }
        // The rest of the list held no child to place. last is still empty here, so the next start
        // must not be taken from it.
        if (placed == 0)
            break;
        // The next line starts at the far edge of the last child placed, and the position along
        // the line goes back to its start.
        if (columns) {
            x = last.right;
            y = startY;
        } else {
            y = last.bottom;
            x = startX;
        }
    }
}

void Cy_TileFrameSet::LayoutBar(const Cy_Rect& client, const Bar& bar, const std::vector<Cy_FrameBase*>& visible,
                                int frameMode)
{
    const int minimized = int(std::count_if(visible.begin(), visible.end(), [](Cy_FrameBase* child) {
        return child->GetCurOpenStatus() == CY_OPENSTATUS_MINIMIZE;
    }));
    // Also keeps the division by minimized below from dividing by zero.
    if (minimized == 0)
        return;
    Cy_Rect area;
    switch (m_minimizedchildposition) {
    case kLeft: area = Cy_Rect(client.left, client.top, client.left + bar.width, client.bottom); break;
    case kTop: area = Cy_Rect(client.left, client.top, client.right, client.top + bar.height); break;
    case kRight: area = Cy_Rect(client.right - bar.width, client.top, client.right, client.bottom); break;
    default: area = Cy_Rect(client.left, client.bottom - bar.height, client.right, client.bottom); break;
    }
    int ownWidth = 0, ownHeight = 0;
    GetMinimizeSize(ownWidth, ownHeight, 1);
    int64_t itemWidth = ownWidth == -1 ? 150 : ownWidth;
    // Items that would fill or overrun the width share it equally: 4 items of 150 in a width of
    // 500 become 125 each.
    if (int64_t(client.right) - int64_t(minimized) * itemWidth - client.left <= 0)
        itemWidth = (int64_t(client.right) - client.left) / minimized;
    // The floor of 100 wins over fitting: 10 items in a width of 500 would get 50, but take 100
    // and run past the right edge.
    itemWidth = std::max<int64_t>(itemWidth, 100);
    int64_t cursor = bar.horizontal ? area.left : area.top;
    const int n = int(visible.size());
    std::vector<Cy_FrameBase*> children = Children();
    for (int i = 0; i < int(children.size()) && i < n; ++i) {
        Cy_FrameBase* child = children[size_t(i)];
        if (!child->IsNestedFrame() || !child->IsVisible() || child->GetCurOpenStatus() != CY_OPENSTATUS_MINIMIZE)
            continue;
        child->SetExtraStatus(13);
        int width = 0, height = 0;
        MinimizeSizeOf(child, width, height);
        const auto clamp = &Cy_FrameSet::Clamped;
        Cy_Rect item;
        if (bar.horizontal) {
            // Items keep their own height and sit against the outer edge. In a bottom bar ending
            // at 600, an item 20 high spans 580 to 600 even if the bar is 30 high.
            item = m_minimizedchildposition == kTop
                       ? Cy_Rect(clamp(cursor), area.top, clamp(cursor + itemWidth), clamp(int64_t(area.top) + height))
                       : Cy_Rect(clamp(cursor), clamp(int64_t(area.bottom) - height), clamp(cursor + itemWidth),
                                 area.bottom);
            cursor += itemWidth;
        } else {
            // In an upright bar the items take the full bar width and stack by their own heights,
            // so itemWidth plays no part.
            item = Cy_Rect(area.left, clamp(cursor), area.right, clamp(cursor + height));
            cursor += height;
        }
        // An item already in its place just has its moved mark cleared, which spares it a new
        // placement.
        if (RectOf(child) == item)
            child->SetMoved(0);
        else
            PlaceChild(child, item, frameMode);
    }
}
