// The layout of a plain frame set (a maximised child over the client
// area, minimised children in a row or column along one edge, restoring
// children back to where they were), its drawing, and the arrangements
// of "arrange": cascade, the two tilings, side by side and one below the
// other.
#include "lumwidgets/Frame/Cy_FrameSet.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <strings.h>

#include <algorithm>
#include <cmath>

namespace {

bool IsEmptyRect(const Cy_Rect& rect)
{
    return rect.left >= rect.right || rect.top >= rect.bottom;
}

Cy_Rect RectOf(Cy_FrameBase* frame)
{
    return frame->GetPositionValue() ? frame->GetPositionValue()->GetRect() : Cy_Rect();
}

}  // namespace

// --- shared pieces -----------------------------------------------------------------------

Cy_Rect Cy_FrameSet::LayoutClientRect()
{
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    client.top = 0;
    return client;
}

Cy_Rect Cy_FrameSet::SoundRect(Cy_Rect rect)
{
    // Sizes handed out past the room left (separate sizes wider than the
    // set) give no width rather than a negative one, and style values at
    // the ends of the int range stay where coordinates can be computed on.
    const auto bound = [](int32_t value) { return std::clamp(value, -kMaxCoordinate, kMaxCoordinate); };
    rect = Cy_Rect(bound(rect.left), bound(rect.top), bound(rect.right), bound(rect.bottom));
    rect.right = std::max(rect.right, rect.left);
    rect.bottom = std::max(rect.bottom, rect.top);
    return rect;
}

void Cy_FrameSet::PlaceChild(Cy_FrameBase* child, Cy_Rect rect, int frameMode)
{
    rect = SoundRect(rect);
    if (frameMode)
        (void)child->MoveFramePosition(rect);
    else
        (void)child->MovePosition(rect);
}

int Cy_FrameSet::CollapsedSize(Cy_FrameBase* child, int acrossWidth)
{
    int l = 0, t = 0, r = 0, b = 0;
    (void)child->Cy_Component::GetNCSize(l, t, r, b);
    return child->GetTitleBarHeight() + (acrossWidth ? l + r : t + b);
}

void Cy_FrameSet::MinimizeSizeOf(Cy_FrameBase* child, int& width, int& height)
{
    child->GetMinimizeSize(width, height, 1);
    if (height == -1) {
        const int strip = CollapsedSize(child, 0);
        height = strip < 0 ? -1 : strip;
    }
}

bool Cy_FrameSet::BeginLayout(int frameMode)
{
    if (IsApplicationExiting())
        return false;
    // Children removed by script leave the list without telling the set.
    std::erase_if(m_laidOut, [this](const auto& entry) { return IndexOf(entry.first) < 0; });
    std::erase_if(m_unplaced, [this](const Cy_FrameBase* child) { return IndexOf(child) < 0; });
    if (!m_unplaced.empty()) {
        const Cy_Rect own = position ? position->GetRect() : Cy_Rect();
        if (own.Width() > 0 && own.Height() > 0)
            PlaceDefaultChildren();
    }
    const int32_t shown = DisplayMinTitleBar();
    if (frameMode)
        (void)Cy_FrameBase::OnRecalcFrameLayout();
    else
        (void)Cy_FrameBase::OnRecalcLayout();
    return shown != 0;
}

int32_t Cy_FrameSet::OnRecalcLayout()
{
    if (IsInit())
        return 0;
    return LayoutChildren(0);
}

int32_t Cy_FrameSet::OnRecalcFrameLayout()
{
    if (!IsInit())
        (void)LayoutChildren(1);
    Redraw(4);
    return 0;
}

// --- the plain layout --------------------------------------------------------------------

// The maximised child takes the client area, in front, its restore rect
// kept; an active child beside it gives up the activation.
void Cy_FrameSet::LayMaximizedChild(Cy_FrameBase* maximized, const Cy_Rect& client, int frameMode)
{
    const Cy_ObjectPtrT<Cy_FrameBase> held(maximized);
    if (IsEmptyRect(maximized->GetRestoreRect()))
        maximized->SetRestoreRect(RectOf(maximized));
    if (maximized->GetCurOpenStatus() != CY_OPENSTATUS_MAXIMIZE)
        maximized->SetCurOpenStatus(CY_OPENSTATUS_MAXIMIZE);
    if (Cy_FrameBase* active = GetActiveChild(); active && active != maximized) {
        active->SetActivateStatus(CY_ACTIVATE_INACTIVE);
        SetActiveChild(nullptr);
    }
    (void)maximized->SetVisibleSubForm(1);
    BringCanvasToFront(maximized);
    PlaceChild(maximized, client, frameMode);
}

// The cursor of the minimised children runs as a row along the top or
// bottom, a column along the left or right; from the right and the bottom
// a child ends at the cursor rather than starting there.
void Cy_FrameSet::PlaceMinimizedChild(Cy_FrameBase* child, int side, int& cursorX, int& cursorY, int frameMode)
{
    if (IsEmptyRect(child->GetRestoreRect()))
        child->SetRestoreRect(RectOf(child));
    child->SetExtraStatus(13);
    int width = 0, height = 0;
    MinimizeSizeOf(child, width, height);
    if (width == -1)
        width = 125;
    const int64_t x = cursorX, y = cursorY;
    Cy_Rect rect;
    if (side == kRight)
        rect = Cy_Rect(Clamped(x - width), cursorY, cursorX, Clamped(y + height));
    else if (side == kBottom)
        rect = Cy_Rect(cursorX, Clamped(y - height), Clamped(x + width), cursorY);
    else
        rect = Cy_Rect(cursorX, cursorY, Clamped(x + width), Clamped(y + height));
    SendCanvasToBack(child);
    PlaceChild(child, rect, frameMode);
    if (side == kLeft || side == kRight)
        cursorY = rect.bottom;
    else
        cursorX = rect.right;
}

int32_t Cy_FrameSet::LayoutChildren(int frameMode)
{
    const Cy_ObjectPtrT<Cy_FrameSet> keep(this);
    if (!BeginLayout(frameMode))
        return 0;
    const Cy_Rect client = LayoutClientRect();
    std::vector<Cy_ObjectPtrT<Cy_FrameBase>> children;
    for (Cy_FrameBase* child : Children())
        children.emplace_back(child);

    // Beside a maximised child the others are laid out only while one of
    // them is being restored.
    if (Cy_FrameBase* maximized = GetMaximizedChild()) {
        LayMaximizedChild(maximized, client, frameMode);
        const bool restoring = std::any_of(children.begin(), children.end(), [](const auto& child) {
            return child->GetCurOpenStatus() == CY_OPENSTATUS_RESTORED;
        });
        if (!restoring)
            return 0;
    }

    const int side = m_minimizedchildposition;
    int cursorX = side == kRight ? client.right : client.left;
    int cursorY = side == kBottom ? client.bottom : 0;
    for (const Cy_ObjectPtrT<Cy_FrameBase>& child : children) {
        if (!child->IsNestedFrame())
            continue;
        switch (child->GetCurOpenStatus()) {
        case CY_OPENSTATUS_MINIMIZE:
            PlaceMinimizedChild(child.Get(), side, cursorX, cursorY, frameMode);
            break;
        case CY_OPENSTATUS_RESTORED:
            child->SetExtraStatus(10);
            (void)child->SetVisibleSubForm(1);
            PlaceChild(child.Get(), child->GetRestoreRect(), frameMode);
            child->SetCurOpenStatus(CY_OPENSTATUS_NORMAL);
            break;
        case CY_OPENSTATUS_NORMAL:
            if (IsEmptyRect(child->GetRestoreRect())) {
                child->SetRestoreRect(RectOf(child.Get()));
                PlaceChild(child.Get(), child->GetRestoreRect(), frameMode);
                (void)child->SetVisibleSubForm(1);
                break;
            }
            [[fallthrough]];
        default:
            (void)child->RecalcLayout(4);
            break;
        }
    }
    return 0;
}

// --- drawing -----------------------------------------------------------------------------

int32_t Cy_FrameSet::DrawMinimize(Cy_Painter* painter)
{
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (!painter || client.Width() <= 0 || client.Height() <= 0)
        return -1;
    // A minimised set is veiled in translucent white.
    const Cy_Brush veil(Cy_Colorref(255, 255, 255, 125));
    painter->FillRectangle(veil, Cy_Rect(0, 0, int32_t(client.Width()), int32_t(client.Height())));
    return 0;
}

int32_t Cy_FrameSet::_OnDraw(Cy_Canvas* drawn, Cy_Painter* painter)
{
    if (IsInit())
        return -1;
    if (!canvas || !painter)
        return 0;
    if (GetCurOpenStatus() == CY_OPENSTATUS_MINIMIZE)
        (void)DrawMinimize(painter);
    if (GetExtraStatus() == 10)
        return Cy_FrameBase::_OnDraw(drawn, painter);
    (void)DrawMinimize(painter);
    return 0;
}

int32_t Cy_FrameSet::OnDrawClient(Cy_Object* painter)
{
    if (!painter)
        return -1;
    (void)Cy_Component::OnDrawClient(painter);
    if (VisibleChildren().empty() && !text.IsEmpty())
        (void)Cy_FrameBase::OnDrawClient(painter);
    return 0;
}

void Cy_FrameSet::PlaceCover()
{
    Cy_Object* cover = GetCoverForm();
    Cy_FrameBase* owner = GetOwnerFrameField();
    if (!cover || !owner || !cover->IsInstanceOf(Cy_Component::_TypeCode()))
        return;
    Cy_Rect area;
    (void)owner->GetClientRect(area, CY_COORD_CLIENT);
    (void)static_cast<Cy_Component*>(cover)->MovePosition(
        Cy_Rect(0, 0, int32_t(area.Width()), int32_t(area.Height())));
}

void Cy_FrameSet::OnMove(Cy_Canvas* moved, Cy_WinMsgEventInfo* info)
{
    PlaceCover();
    Cy_FrameBase::OnMove(moved, info);
}

int32_t Cy_FrameSet::OnMovePosition(const Cy_Rect& rect)
{
    PlaceCover();
    return Cy_FrameBase::OnMovePosition(rect);
}

void Cy_FrameSet::OnSize(Cy_Canvas* drawn, Cy_WinMsgEventInfo* info)
{
    if (Cy_Window* window = m_ownWindow.Get()) {
        Cy_Rect rect;
        (void)window->GetClientRect(rect);
        (void)MovePosition(rect);
    }
    Cy_FrameBase::OnSize(drawn, info);
}

// --- arrange -----------------------------------------------------------------------------

std::vector<Cy_FrameBase*> Cy_FrameSet::ArrangedChildren()
{
    std::vector<Cy_FrameBase*> arranged;
    for (Cy_FrameBase* frame = GetTopOrderFrame(1); frame; frame = GetNextOrderFrame(frame, 1))
        if (frame->GetCurOpenStatus() != CY_OPENSTATUS_MINIMIZE)
            arranged.push_back(frame);
    return arranged;
}

int32_t Cy_FrameSet::method_arrange(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 1 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    if (IsAutoRecalcFrame())
        return 0;
    const Cy_ObjectPtrT<Cy_FrameSet> keep(this);
    if (const Cy_ObjectPtrT<Cy_FrameBase> maximized = GetMaximizedChild()) {
        (void)maximized->onrestore(maximized.Get(), nullptr);
        SetMaximizedChild(nullptr);
    }
    const Cy_XString kind = args[0].ToString();
    struct Arrangement {
        const char* name;
        int32_t (Cy_FrameSet::*run)();
    };
    static constexpr Arrangement kArrangements[] = {
        {"cascade", &Cy_FrameSet::ArrangeCascade},       {"tilevertical", &Cy_FrameSet::ArrangeTileVertical},
        {"tilehorizontal", &Cy_FrameSet::ArrangeTileHorizontal}, {"vertical", &Cy_FrameSet::ArrangeVertical},
        {"horizontal", &Cy_FrameSet::ArrangeHorizontal},
    };
    for (const Arrangement& arrangement : kArrangements)
        if (strcasecmp(kind.GetString(), arrangement.name) == 0) {
            (void)(this->*arrangement.run)();
            break;
        }
    for (Cy_FrameBase* child : Children())
        child->RecalcWindowedAx();
    Redraw(4);
    return 0;
}

int32_t Cy_FrameSet::ArrangeCascade()
{
    if (IsInit())
        return 0;
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    const int64_t height = int64_t(client.bottom) - client.top;
    // The steps fit the height: 100, 160, 230, 310, 400, ... pixels.
    int64_t steps = 0;
    while (steps < 4096 && 100 + 60 * steps + 5 * steps * (steps - 1) <= height)
        ++steps;
    const int step = GetTitleBarHeight() > 0 ? GetTitleBarHeight() : 20;
    const Cy_Rect base(client.left, client.top, int32_t(client.right - steps * step),
                       int32_t(client.bottom - steps * step));
    std::vector<Cy_FrameBase*> children = ArrangedChildren();
    std::reverse(children.begin(), children.end());
    for (size_t k = 0; k < children.size(); ++k) {
        const int32_t offset = int32_t(step * int64_t(k % size_t(steps + 1)));
        children[k]->SetMoved(1);
        PlaceChild(children[k],
                   Cy_Rect(base.left + offset, base.top + offset, base.right + offset, base.bottom + offset), 1);
    }
    return 0;
}

void Cy_FrameSet::ArrangeTile(int columnsFirst)
{
    if (IsInit())
        return;
    std::vector<Cy_FrameBase*> children = ArrangedChildren();
    const int n = int(children.size());
    if (n == 0)
        return;
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    const int k0 = std::max(1, int(std::floor(std::sqrt(double(n)))));
    const bool roundedUp = n % k0 != 0;
    // Vertical tiling has more columns than rows, horizontal the reverse.
    const int columns = columnsFirst ? n / k0 : k0;
    int rows = (columnsFirst ? k0 : n / k0) + (roundedUp ? 1 : 0);
    bool reduced = false;
    // Cells are measured on the client area and offset by its corner.
    const int64_t width = int64_t(client.right) - client.left;
    const int64_t cellWidth = width / columns;
    int placed = 0;
    for (int c = columns - 1; c >= 0 && placed < n; --c) {
        const int64_t cellHeight = (int64_t(client.bottom) - client.top) / rows;
        for (int r = rows - 1; r >= 0 && placed < n; --r) {
            const Cy_Rect cell(int32_t(client.left + c * cellWidth), int32_t(client.top + r * cellHeight),
                               int32_t(client.left + (c + 1) * cellWidth),
                               int32_t(client.top + (r + 1) * cellHeight));
            children[size_t(placed)]->SetMoved(1);
            PlaceChild(children[size_t(placed)], cell, 1);
            ++placed;
        }
        if (roundedUp && !reduced && rows > 2 && (n - placed) % (rows - 1) == 0) {
            --rows;
            reduced = true;
        }
    }
}

int32_t Cy_FrameSet::ArrangeTileVertical()
{
    ArrangeTile(1);
    return 0;
}

int32_t Cy_FrameSet::ArrangeTileHorizontal()
{
    ArrangeTile(0);
    return 0;
}

int32_t Cy_FrameSet::ArrangeVertical()
{
    if (IsInit())
        return 0;
    std::vector<Cy_FrameBase*> children = ArrangedChildren();
    if (children.empty())
        return 0;
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    const int64_t w = (int64_t(client.right) - client.left) / int64_t(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->SetMoved(1);
        PlaceChild(children[i],
                   Cy_Rect(int32_t(client.left + w * int64_t(i)), client.top,
                           int32_t(client.left + w * int64_t(i + 1) - 1), client.bottom),
                   1);
    }
    return 0;
}

int32_t Cy_FrameSet::ArrangeHorizontal()
{
    if (IsInit())
        return 0;
    std::vector<Cy_FrameBase*> children = ArrangedChildren();
    if (children.empty())
        return 0;
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    const int64_t h = (int64_t(client.bottom) - client.top) / int64_t(children.size());
    int64_t previousBottom = 0;
    for (size_t j = 0; j < children.size(); ++j) {
        const int64_t top = j == 0 ? 0 : previousBottom + 1;
        int minWidth = 0, minHeight = 0;
        (void)children[j]->GetMinMaxInfo(minWidth, minHeight);
        const int64_t bottom = std::max<int64_t>(h * int64_t(j + 1) - 1, top + minHeight);
        children[j]->SetMoved(1);
        PlaceChild(children[j], Cy_Rect(client.left, int32_t(top), client.right, int32_t(bottom)), 1);
        previousBottom = bottom;
    }
    return 0;
}
