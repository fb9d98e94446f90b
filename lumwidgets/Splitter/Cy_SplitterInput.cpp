// The splitter's moves: the item pass that makes the bound components
// follow the bar, the drag (press, moves, release, the click at the press
// point), the step that holds the bar inside its container and its limits,
// and the push and hover states with the looks they give.
#include "lumwidgets/Splitter/Cy_Splitter.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Display/Cy_DisplayInput.h"
#include "lumwidgets/Splitter/Cy_SplitterItem.h"
#include "lumwidgets/Splitter/Cy_SplitterItems.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kPseudoNormal = 1;
constexpr int kPseudoMouseOver = 17;
// Edges the bar and the bound components are given stay within this many
// pixels of the container's origin: offsets and limits come from
// definitions and scripts and may be any number.
constexpr int64_t kMaxCoordinate = 32767;

int Coordinate(int64_t value)
{
    return int(std::clamp<int64_t>(value, -kMaxCoordinate, kMaxCoordinate));
}

// The near edge of something length long moved to near, held so that both
// its edges are in range and it keeps its length.
int64_t NearEdge(int64_t near, int64_t length)
{
    return std::clamp<int64_t>(near, -kMaxCoordinate, std::max<int64_t>(-kMaxCoordinate, kMaxCoordinate - length));
}

// Where a component is; one still being created is where its position
// will put it.
Cy_Rect RectOf(Cy_Component* component)
{
    if (component->IsInit() && component->position) {
        (void)component->ResetPositionByPositionType();
        return component->position->GetRect();
    }
    return component->GetRect();
}

Cy_Component* AsComponent(Cy_Object* object)
{
    return object && object->IsDerivedFrom(Cy_Component::_TypeCode()) ? static_cast<Cy_Component*>(object) : nullptr;
}

// An object that is no component but stands for one (a user instance)
// gives its component.
Cy_Component* ComponentOrItsSuper(Cy_Object* object)
{
    if (Cy_Component* component = AsComponent(object))
        return component;
    return object ? AsComponent(object->GetSuperObject()) : nullptr;
}

}  // namespace

// --- the item pass ------------------------------------------------------------------------------

Cy_Component* Cy_Splitter::BoundComponent(const Cy_XString& componentId) const
{
    Cy_Object* parent = GetParentObject();
    if (!parent || componentId.IsEmpty())
        return nullptr;
    Cy_Component* found = ComponentOrItsSuper(parent->GetChildObject(componentId.GetString()));
    return found == this ? nullptr : found;
}

Cy_Component* Cy_Splitter::Container() const
{
    return ComponentOrItsSuper(GetParentObject());
}

int32_t Cy_Splitter::MoveChild()
{
    if (IsDesign())
        return 0;
    const Cy_ObjectPtrT<Cy_Splitter> keep(this);
    // A component moved here may run script that changes the items: the
    // pass walks a counted copy of the list as it was.
    const Cy_ObjectPtrT<Cy_SplitterItems> items(m_items);
    for (int i = 0; items && i < items->GetCount(); ++i)
        (void)ArrangeItem(items->GetAt(i));
    return 0;
}

int Cy_Splitter::ArrangeItem(const Cy_SplitterItem* item)
{
    Cy_Component* component = item ? BoundComponent(item->GetComponentId()) : nullptr;
    if (!component)
        return -1;
    const Cy_Rect bar = GetRect();
    const Cy_Rect now = RectOf(component);
    const int64_t gap = item->GetOffSet();
    const bool resize = item->GetBindType() == Cy_SplitterItem::kResize;
    const bool before = item->GetPosition() != Cy_SplitterItem::kRightOrBottom;
    const bool vertical = m_type == kVertical;
    // The near and far edges of the bar and the component on the axis.
    const int64_t barNear = vertical ? bar.top : bar.left, barFar = vertical ? bar.bottom : bar.right;
    int64_t low = vertical ? now.top : now.left, high = vertical ? now.bottom : now.right;
    const int64_t length = high - low;
    if (before && resize) {
        high = std::max(low, barNear - gap);
    } else if (before) {
        low = NearEdge(barNear - gap - length, length);
        high = low + length;
    } else if (resize) {
        low = std::min(high, barFar + gap);
    } else {
        low = NearEdge(barFar + gap, length);
        high = low + length;
    }
    Cy_Rect to = now;
    (vertical ? to.top : to.left) = Coordinate(low);
    (vertical ? to.bottom : to.right) = Coordinate(high);
    if (to == now)
        return 0;
    // The edges are rebuilt from the new place, so that a component whose
    // creation finishes after the pass (it comes later in the form) stays
    // where the pass put it.
    (void)component->MovePosition(to);
    (void)component->ResetPosition2ByPosition();
    return 0;
}

void Cy_Splitter::OnSize(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Splitter> keep(this);
    Cy_Component::OnSize(target, info);
    (void)MoveChild();
}

void Cy_Splitter::OnMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Splitter> keep(this);
    Cy_Component::OnMove(target, info);
    (void)MoveChild();
    Redraw(5);
}

// --- the step -----------------------------------------------------------------------------------

int Cy_Splitter::MoveSplitter(int dx, int dy, int trackerMode, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const Cy_ObjectPtrT<Cy_Splitter> keep(this);
    const Cy_Rect bar = GetRect();
    int64_t x = dx, y = dy;
    if (Cy_Component* container = Container()) {
        Cy_Rect inside;
        (void)container->GetClientRect(inside, CY_COORD_CLIENT);
        (void)container->GetClientRectPadding(inside,
                                              CyStyleValueOf<Cy_Padding>(*container, container->padding, "padding"));
        if (x != 0)
            x = std::min<int64_t>(std::max<int64_t>(x, int64_t(inside.left) - bar.left), int64_t(inside.right) - bar.right);
        if (y != 0)
            y = std::min<int64_t>(std::max<int64_t>(y, int64_t(inside.top) - bar.top), int64_t(inside.bottom) - bar.bottom);
    }
    // The minimum first, then the maximum, which wins.
    int64_t& step = m_type == kVertical ? y : x;
    const int64_t nearEdge = m_type == kVertical ? bar.top : bar.left;
    const int64_t farEdge = m_type == kVertical ? bar.bottom : bar.right;
    if (nearEdge + step < m_min)
        step = m_min - nearEdge;
    if (m_max >= 0 && farEdge + step > m_max)
        step = m_max - farEdge;
    Cy_Rect to = bar;
    to.left = Coordinate(NearEdge(bar.left + x, bar.Width()));
    to.right = Coordinate(int64_t(to.left) + bar.Width());
    to.top = Coordinate(NearEdge(bar.top + y, bar.Height()));
    to.bottom = Coordinate(int64_t(to.top) + bar.Height());
    if (to == bar)
        return 0;
    if (cy_widget_events::CanFire(*this, cansplittermove)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(cansplittermove);
        const Cy_ObjectPtrT<Cy_MouseEventInfo> query(new Cy_MouseEventInfo(record));
        const Cy_KeptAfterFiring<Cy_MouseEventInfo> kept(query.Get());
        if (query && hold->FireEvent(this, query.Get(), 1) == 0)
            return 0;
    }
    if (trackerMode) {
        ShowTracker(to);
        return 0;
    }
    (void)MovePosition(to);
    return 1;
}

void Cy_Splitter::DragTo(const Cy_Point& point, int trackerMode, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const int step = AxisOf(point) - AxisOf(m_down);
    const int moved = m_type == kVertical ? MoveSplitter(0, step, trackerMode, record)
                                          : MoveSplitter(step, 0, trackerMode, record);
    if (moved && !IsDesign())
        (void)cy_widget_events::Fire<Cy_MouseEventInfo>(*this, onsplittermoved, record);
}

// --- the drag -----------------------------------------------------------------------------------

int Cy_Splitter::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Splitter> keep(this);
    const int result = Cy_Component::OnLButtonDown(target, info);
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::MouseOf(cy_widget_events::RecordOf(info));
    if (!mouse || !canvas || target != canvas.Get() || !(mouse->buttons & CY_MOUSE_LBUTTON))
        return result;
    if (CheckKeyStatus(cy_display_input::kVirtualLeftButton, 0)) {
        if (!cy_display_input::HoldsCapture(*this))
            (void)SetCapture();
        SetPush(kPressed);
        (void)OnPushStateChange(info);
    }
    const Cy_Point window(mouse->x, mouse->y);
    m_down = Window2Component(window);
    m_lastWindow = m_downWindow = window;
    return result;
}

int Cy_Splitter::OnMouseMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Splitter> keep(this);
    const int result = Cy_Component::OnMouseMove(target, info);
    CY_WINDOW_MESSAGE_ARGUMENT* record = cy_widget_events::RecordOf(info);
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::MouseOf(record);
    if (!mouse)
        return result;
    const Cy_Point window(mouse->x, mouse->y);
    const bool along = AxisOf(window) != AxisOf(m_lastWindow);
    m_lastWindow = window;
    if (!cy_display_input::HoldsCapture(*this) || !(mouse->buttons & CY_MOUSE_LBUTTON) || !along)
        return result;
    if (!m_dragging) {
        m_dragging = 1;
        (void)cy_widget_events::Fire<Cy_MouseEventInfo>(*this, onsplitterbeginmove, record);
        if (!m_dragging) {
            Redraw(1);
            return result;
        }
    }
    DragTo(Window2Component(window), m_preview ? 0 : 1, record);
    Redraw(1);
    return result;
}

int Cy_Splitter::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Splitter> keep(this);
    // The base lets the capture go: whether the press took it is read first.
    const int held = cy_display_input::HoldsCapture(*this);
    const int result = Cy_Component::OnLButtonUp(target, info);
    if (!canvas || target != canvas.Get())
        return result;
    CY_WINDOW_MESSAGE_ARGUMENT* record = cy_widget_events::RecordOf(info);
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::MouseOf(record);
    if (held) {
        if (cy_display_input::HoldsCapture(*this))
            (void)ReleaseCapture();
        // The tracker only showed where the bar goes: it goes there now.
        if (!m_preview && mouse)
            DragTo(Window2Component(Cy_Point(mouse->x, mouse->y)), 0, record);
        if (m_dragging) {
            m_dragging = 0;
            (void)cy_widget_events::Fire<Cy_MouseEventInfo>(*this, onsplitterendmove, record);
        }
    }
    SetPush(kReleased);
    (void)OnPushStateChange(info);
    HideTracker();
    if (mouse && AxisOf(Cy_Point(mouse->x, mouse->y)) == AxisOf(m_downWindow) &&
        CheckRegion(Cy_Point(mouse->x, mouse->y), 0))
        (void)cy_widget_events::Fire<Cy_ClickEventInfo>(*this, onclick, record);
    return result;
}

int Cy_Splitter::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    (void)cy_display_input::FireHotKeyClick(*this, info);
    return 1;
}

// --- push and hover -----------------------------------------------------------------------------

void Cy_Splitter::SetPush(int16_t state)
{
    m_previousPush = m_push;
    m_push = state;
}

void Cy_Splitter::SetHover(int16_t state)
{
    m_previousHover = m_hover;
    m_hover = state;
}

int Cy_Splitter::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Splitter> keep(this);
    const int result = Cy_Component::OnMouseEnter(target, info);
    if (cy_display_input::ForOwnCanvas(*this, info)) {
        SetHover(kHoverInside);
        (void)OnMouseOverStateChange(info);
    }
    return result;
}

int Cy_Splitter::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Splitter> keep(this);
    const int result = Cy_Component::OnMouseLeave(target, info);
    if (cy_display_input::ForOwnCanvas(*this, info)) {
        SetHover(kHoverOutside);
        (void)OnMouseOverStateChange(info);
    }
    return result;
}

int32_t Cy_Splitter::OnMouseOverStateChange(void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = cy_widget_events::RecordOf(info);
    if (!cy_widget_events::MouseOf(record)) {
        Redraw(1);
        return 0;
    }
    const bool disabled = enableStatus == CY_STATUS_DISABLED;
    if (m_hover == kHoverOutside) {
        if (!disabled)
            (void)ApplyPseudoClass(kPseudoNormal);
        return 0;
    }
    const int inside = cy_display_input::PointInside(*this, record);
    if (m_push == kPressed && !inside) {
        SetPush(kPressedOutside);
        (void)OnPushStateChange(nullptr);
    }
    if (m_previousHover == kHoverOutside && !disabled &&
        (focusStatus != CY_STATUS_FOCUSED || inside || m_push == kReleased))
        (void)ApplyPseudoClass(kPseudoMouseOver);
    return 0;
}

int32_t Cy_Splitter::OnPushStateChange(void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = cy_widget_events::RecordOf(info);
    if (!cy_widget_events::MouseOf(record)) {
        Redraw(1);
        return 0;
    }
    if (cy_display_input::PointInside(*this, record)) {
        (void)ApplyPseudoClass(kPseudoMouseOver);
        Redraw(1);
    }
    return 0;
}

int32_t Cy_Splitter::OnAuxStateChange(void*)
{
    return 0;
}
