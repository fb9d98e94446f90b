// The tab control's input: mouse and drag handlers with their script
// events, selection by a click (the "selectchangetype" rule and the extra
// button's click), hover tracking of the tab buttons, the spin steps of a
// scrolled strip, and the accessible view (the control with one simple
// child per tab button, numbered from 1).
//
// Every tab event fires while the events are on and the event has a
// handler; handlers run inside the firing and may change the pages, so
// each step after a firing reads the page count afresh.
#include "lumwidgets/Tab/Cy_TabComponent.h"
#include "Tab/Cy_TabComponentStyle_p.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Tab/Cy_TabDragEventInfo.h"
#include "lumwidgets/Tab/Cy_TabMouseEventInfo.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

using namespace cy_widget_events;

namespace {

constexpr int kStateUnavailable = 0x1;
constexpr int kStateSelected = 0x2;
constexpr int kStateInvisible = 0x8000;
constexpr int kStateSelectable = 0x200000;
constexpr int16_t kDragScrollPressed = 120;

// The canvas a sub-button is on carries this flag.
bool IsSubButtonCanvas(const Cy_Canvas* canvas)
{
    return !canvas || (canvas->GetStatus() & CY_CANVAS_SUBWINDOW) != 0;
}

// Fires event with a new tab info over the record, its index the tab
// selected at firing (not the button under the pointer); 0 when it does
// not fire.
template <class Info>
int32_t FireTab(Cy_TabComponent& tab, const Cy_ObjectPtrT<Cy_EventObject>& event, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    if (!CanFire(tab, event))
        return 0;
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    const Cy_ObjectPtrT<Info> info(new Info(record));
    if (!info)
        return 0;
    info->SetIndex(tab.GetTabIndex());
    return hold->FireEvent(&tab, info.Get(), 0);
}

// A drag event with the selected tab; the info keeps what it read when a
// handler holds it past the firing.
int32_t FireTabDrag(Cy_TabComponent& tab, const Cy_ObjectPtrT<Cy_EventObject>& event,
                    CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    if (!CanFire(tab, event))
        return 0;
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    const Cy_ObjectPtrT<Cy_TabDragEventInfo> info(new Cy_TabDragEventInfo(record));
    info->SetIndex(tab.GetTabIndex());
    const Cy_KeptAfterFiring<Cy_TabDragEventInfo> kept(info.Get());
    return hold->FireEvent(&tab, info.Get(), 0);
}

}  // namespace

bool Cy_TabComponent::MessagePoint(Cy_WinMsgEventInfo* info, Cy_Point& point)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    if (!mouse)
        return false;
    point = Cy_Point(mouse->x, mouse->y);
    return true;
}

// --- buttons -----------------------------------------------------------------------------------

int Cy_TabComponent::OnLButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_TabComponent> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = FireTab<Cy_TabMouseEventInfo>(*this, onlbuttondown, record);
    if (!record || !canvas || record->target != canvas.Get())
        return 0;
    if (Cy_SystemUtil::IsMobileDevice()) {
        if (IsEnabled() && CheckKeyStatus(1, 0))
            (void)SetCapture();
    } else if (!SetFocusCapture(1, 1)) {
        Cy_Component* focused = GetFocusComponent();
        if (focused && !IsChildComponent(focused))
            return result;
    }
    previousTouchScrollStatus = touchScrollStatus;
    touchScrollStatus = kDragScrollPressed;
    (void)onchange_dragscroll(info);
    Cy_Point point;
    if (!MessagePoint(info, point))
        return result;
    if (GetTabChangeType() == 0)
        ChangeTabPage(point, info);
    else
        pressedIndex = GetTabIndexFromPoint(point, info);
    return result;
}

int Cy_TabComponent::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_TabComponent> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    Cy_Point point;
    if (GetTabChangeType() == 1 && MessagePoint(info, point)) {
        const int index = GetTabIndexFromPoint(point, info);
        if (index == pressedIndex && index != -1)
            ChangeTabPage(point, info);
    }
    const int result = FireTab<Cy_TabMouseEventInfo>(*this, onlbuttonup, record);
    if (!record || !canvas || record->target != canvas.Get())
        return 0;
    if (GetCapture() == canvas.Get()) {
        (void)ReleaseCapture();
        if (Cy_SystemUtil::IsMobileDevice() && touchScrollStatus == kDragScrollPressed)
            (void)SetFocusCapture(0, 1);
    }
    stripMouseStatusPrev = stripMouseStatus;
    stripMouseStatus = kStripMouseOut;
    (void)onchange_tabmouse(info);
    return result;
}

void Cy_TabComponent::ChangeTabPage(const Cy_Point& point, Cy_WinMsgEventInfo* info)
{
    const Cy_Point client = Window2Component(point);
    const int count = GetTabPageCount();
    if (count <= 0 || buttonRects.size() < size_t(count))
        return;
    Cy_Rect area;
    GetClientCoord(area, CY_COORD_CLIENT);
    const bool horizontal = IsHorizontal();
    const Cy_Point q = UndoScroll(client);

    // The selected button first, then the others; a top or bottom strip
    // only offers the buttons up to the last shown one.
    int hit = -1;
    const bool limited = horizontal;
    if (HasButton(tabIndex) && (!limited || lastVisibleIndex >= 0) &&
        buttonRects[size_t(tabIndex)].Contains(q.x, q.y))
        hit = tabIndex;
    for (int i = 0; i < count && hit < 0; ++i) {
        if (limited && i > lastVisibleIndex)
            break;
        if (buttonRects[size_t(i)].Contains(q.x, q.y))
            hit = i;
    }
    if (hit < 0)
        return;

    if (IsExtraButton(hit) && IsInExtraButtonArea(buttonRects[size_t(hit)], q)) {
        const int before = tabIndex;
        const Cy_ObjectPtrT<Cy_TabComponent> keep(this);
        (void)OnExtraButtonClick(hit, info);
        if (tabIndex != before) {
            // The change goes through ChangeTabIndex below, with its events.
            hit = tabIndex;
            tabIndex = before;
        }
        if (buttonRects.empty() || GetTabPageCount() <= 0) {
            tabIndex = -1;
            return;
        }
        if (!HasButton(hit))
            return;
    }
    if (!IsMultiLine()) {
        const Cy_Rect& r = buttonRects[size_t(hit)];
        const int far = horizontal ? r.right : r.bottom;
        if (firstVisibleIndex == -1) {
            if (far > (horizontal ? area.Width() : area.Height()))
                return;
        } else if (firstVisibleIndex > 0 && HasButton(firstVisibleIndex)) {
            Cy_Size spin;
            GetSpinSize(spin);
            int lim = int(horizontal ? area.Width() : area.Height()) - GetToolBarSize();
            if (!IsTabButtonJustify() && spinMode == 1)
                lim -= 2 * (horizontal ? spin.cx : spin.cy) + 2;
            const Cy_Rect& first = buttonRects[size_t(firstVisibleIndex)];
            if (far - (horizontal ? first.left : first.top) > lim)
                return;
        }
    }
    if (hit != tabIndex)
        (void)ChangeTabIndex(hit);
}

int Cy_TabComponent::OnRButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return info ? FireTab<Cy_TabMouseEventInfo>(*this, onrbuttondown, RecordOf(info)) : 0;
}

int Cy_TabComponent::OnRButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return info ? FireTab<Cy_TabMouseEventInfo>(*this, onrbuttonup, RecordOf(info)) : 0;
}

int Cy_TabComponent::OnMouseDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info || IsSubButtonCanvas(target))
        return 0;
    return FireTab<Cy_TabMouseEventInfo>(*this, onmousedown, RecordOf(info));
}

int Cy_TabComponent::OnMouseUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info || IsSubButtonCanvas(target))
        return 0;
    return FireTab<Cy_TabMouseEventInfo>(*this, onmouseup, RecordOf(info));
}

// --- hover -------------------------------------------------------------------------------------------

int Cy_TabComponent::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!info || !record || !canvas || record->target != canvas.Get())
        return 0;
    const Cy_ObjectPtrT<Cy_TabComponent> keep(this);
    const int result = IsSubButtonCanvas(target) ? 0 : FireTab<Cy_TabMouseEventInfo>(*this, onmouseenter, record);
    if (auto* effect = cy_tab_style::StyleAt<Cy_EffectTrigger>(*this, mouseentereffect, "mouseentereffect",
                                                               cy_tab_style::kCurrentPseudo))
        if (const Cy_ObjectPtrT<Cy_Animation> animation(effect->GetAnimation()); animation) {
            (void)animation->DoBeginTransition(this);
            (void)animation->DoEndTransition(this);
            (void)animation->DoRun(this);
        }
    previousMouseStatus = mouseStatus;
    mouseStatus = CY_STATUS_MOUSE_ENTERED;
    (void)onchange_mouse(info);
    stripMouseStatusPrev = stripMouseStatus;
    stripMouseStatus = kStripMouseOver;
    (void)onchange_tabmouse(info);
    return result;
}

int Cy_TabComponent::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!info || !record || !canvas || record->target != canvas.Get())
        return 0;
    const Cy_ObjectPtrT<Cy_TabComponent> keep(this);
    const int result = IsSubButtonCanvas(target) ? 0 : FireTab<Cy_TabMouseEventInfo>(*this, onmouseleave, record);
    if (auto* effect = cy_tab_style::StyleAt<Cy_EffectTrigger>(*this, mouseleaveeffect, "mouseleaveeffect",
                                                               cy_tab_style::kCurrentPseudo))
        if (const Cy_ObjectPtrT<Cy_Animation> animation(effect->GetAnimation()); animation) {
            (void)animation->DoBeginTransition(this);
            (void)animation->DoEndTransition(this);
            (void)animation->DoRun(this);
        }
    previousMouseStatus = mouseStatus;
    mouseStatus = CY_STATUS_MOUSE_LEFT;
    (void)onchange_mouse(info);
    stripMouseStatusPrev = stripMouseStatus;
    stripMouseStatus = kStripMouseOut;
    (void)onchange_tabmouse(info);
    if (hoverIndex != -1) {
        Cy_Rect r;
        (void)GetButtonRect(r, hoverIndex, 0);
        (void)RedrawRect(canvas.Get(), r, 1, 1);
        hoverIndex = -1;
    }
    return result;
}

int Cy_TabComponent::OnMouseMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_TabComponent> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = FireTab<Cy_TabMouseEventInfo>(*this, onmousemove, record);
    auto redrawButton = [this](int index) {
        Cy_Rect r;
        (void)GetButtonRect(r, index, 0);
        if (canvas)
            (void)RedrawRect(canvas.Get(), r, 1, 1);
    };
    Cy_Point point;
    if (!record || !canvas || record->target != canvas.Get() || !MessagePoint(info, point)) {
        if (hoverIndex != -1) {
            redrawButton(hoverIndex);
            hoverIndex = -1;
        }
        return result;
    }
    const int under = GetTabIndex(point, 0);
    if (under != hoverIndex) {
        if (hoverIndex >= 0)
            redrawButton(hoverIndex);
        if (under >= 0)
            redrawButton(under);
        hoverIndex = under;
    }
    stripMouseStatusPrev = stripMouseStatus;
    stripMouseStatus = kStripMouseOver;
    (void)onchange_tabmouse(info);
    return result;
}

int Cy_TabComponent::OnKeyUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_TabComponent> keep(this);
    const int result = Fire<Cy_KeyEventInfo>(*this, onkeyup, RecordOf(info));
    Redraw(1);
    return result;
}

// --- drag and drop -----------------------------------------------------------------------------------

// A drag that a handler starts takes the control itself as its data; with
// a data object given by the handler it goes to the system instead.
int Cy_TabComponent::OnDrag(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info || !CanFire(*this, ondrag))
        return 0;
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record || record->size < sizeof(CY_WINMSG_DRAG_ARG))
        return 0;
    const Cy_ObjectPtrT<Cy_TabComponent> keep(this);
    auto* drag = static_cast<CY_WINMSG_DRAG_ARG*>(record);
    drag->dragSource = canvas.Get();
    if (drag->dragData)
        drag->dragData->SetObject(this, 0);
    const Cy_ObjectPtrT<Cy_EventObject> hold(ondrag);
    const Cy_ObjectPtrT<Cy_TabDragEventInfo> dragInfo(new Cy_TabDragEventInfo(record));
    dragInfo->SetIndex(tabIndex);
    int result = 0;
    {
        const Cy_KeptAfterFiring<Cy_TabDragEventInfo> kept(dragInfo.Get());
        result = hold->FireEvent(this, dragInfo.Get(), 0);
    }
    if (result == 1) {
        drag->dragSource = canvas.Get();
        if (dragInfo->ChkDragDataObject(this)) {
            Cy_Align* align = dragInfo->GetDragImageAlign();
            const int alignment = align ? align->GetValue(4, 1) : (4 | 1);
            (void)g_DragDropMgr.DoDragDrop(canvas.Get(), dragInfo->GetDragDataObject(),
                                           dragInfo->GetDragImageObject(), alignment);
        } else if (drag->dragData) {
            g_DragDropMgr.SetDragMode(CY_DRAGMODE_ENGINE);
            drag->dragData->SetObject(this, 0);
        }
    } else {
        drag->dragSource = nullptr;
        if (drag->dragData) {
            g_DragDropMgr.SetDragMode(CY_DRAGMODE_NONE);
            drag->dragData->SetNULL();
        }
    }
    return result;
}

// A drag message counts while a drag runs and some canvas holds the mouse.
bool Cy_TabComponent::IsDragMessage(CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return record && record->size >= sizeof(CY_WINMSG_DRAG_ARG) && g_DragDropMgr.IsDragging() && GetCapture();
}

int Cy_TabComponent::OnDragEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!IsDragMessage(record) || !canvas || record->target != canvas.Get() || !target || IsSubButtonCanvas(target))
        return 0;
    return FireTabDrag(*this, ondragenter, record);
}

int Cy_TabComponent::OnDragLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!IsDragMessage(record) || !canvas || record->target != canvas.Get() || !target || IsSubButtonCanvas(target))
        return 0;
    return FireTabDrag(*this, ondragleave, record);
}

int Cy_TabComponent::OnDragMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    return IsDragMessage(record) ? FireTabDrag(*this, ondragmove, record) : 0;
}

int Cy_TabComponent::OnDrop(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!IsDragMessage(record))
        return 0;
    const Cy_ObjectPtrT<Cy_TabComponent> keep(this);
    const int result = FireTabDrag(*this, ondrop, record);
    // The drop was taken here: the drag is over.
    if (result)
        (void)g_DragDropMgr.Dropped(this);
    return result;
}

// --- spin steps --------------------------------------------------------------------------------------------

int32_t Cy_TabComponent::SpinUp()
{
    if (firstVisibleIndex < 1 || IsMultiLine() == 1)
        return -1;
    Cy_Rect shown;
    (void)GetButtonRect(shown, -1, 1);
    if (canvas)
        (void)RedrawRect(canvas.Get(), shown, 1, 1);
    --firstVisibleIndex;
    CalcLastVisibleIndex();
    (void)SetSpinUpEnable(IsSpinUpEnable());
    (void)SetSpinDownEnable(IsSpinDownEnable());
    (void)GetButtonRect(shown, -1, 1);
    if (canvas)
        (void)RedrawRect(canvas.Get(), shown, 1, 1);
    if (IsFocusAcceptable())
        containerFocusIndex = tabIndex - firstVisibleIndex;
    return 0;
}

int32_t Cy_TabComponent::SpinDown()
{
    if (lastVisibleIndex >= GetTabPageCount() - 1 || IsMultiLine() == 1 || firstVisibleIndex < 0)
        return -1;
    Cy_Rect shown;
    (void)GetButtonRect(shown, -1, 1);
    if (canvas)
        (void)RedrawRect(canvas.Get(), shown, 1, 1);
    ++firstVisibleIndex;
    CalcLastVisibleIndex();
    (void)SetSpinUpEnable(IsSpinUpEnable());
    (void)SetSpinDownEnable(IsSpinDownEnable());
    (void)GetButtonRect(shown, -1, 1);
    if (canvas)
        (void)RedrawRect(canvas.Get(), shown, 1, 1);
    if (IsFocusAcceptable())
        containerFocusIndex = tabIndex - firstVisibleIndex;
    return 0;
}

int32_t Cy_TabComponent::onspinup(const Cy_Object*, Cy_Object*)
{
    return SpinUp();
}

int32_t Cy_TabComponent::onspindown(const Cy_Object*, Cy_Object*)
{
    return SpinDown();
}

// --- accessibility -----------------------------------------------------------------------------------------

int Cy_TabComponent::GetAccessibleRole(int child)
{
    return child > GetTabPageCount() ? kRolePageTabList : kRolePageTab;
}

int Cy_TabComponent::GetAccessibleState(int child)
{
    const int count = GetTabPageCount();
    int state = Cy_FormBase::GetAccessibleState(child > count ? child - count : 0);
    if (child > count || child < 1)
        return state;
    if (!(state & (kStateUnavailable | kStateInvisible)))
        state |= kStateSelectable;
    if (child - 1 == tabIndex)
        state |= kStateSelected;
    return state;
}

int Cy_TabComponent::GetAccessibleChildCount()
{
    return Cy_FormBase::GetAccessibleChildCount() == -1 ? 0 : GetTabPageCount();
}

Cy_Accessible* Cy_TabComponent::GetAccessibleChild(int child)
{
    const int count = GetTabPageCount();
    return child > count ? Cy_FormBase::GetAccessibleChild(child - count) : nullptr;
}

int Cy_TabComponent::AccessibleHitTest(int x, int y)
{
    const int index = GetTabIndex(Cy_Point(x, y), 0);
    return index < 0 ? 0 : index + 1;
}

int Cy_TabComponent::AccessibleLocation(int child, Cy_Rect& rect)
{
    rect = Cy_Rect();
    if (child == 0)
        return Cy_FormBase::AccessibleLocation(child, rect);
    if (child > GetTabPageCount() || child < 0)
        return 0;
    Cy_Rect r;
    (void)GetButtonRect(r, child - 1, 0);
    Cy_Point corner = Component2Window(Cy_Point(r.left, r.top));
    if (Cy_Window* window = GetWindow())
        (void)window->ClientToScreen(corner);
    rect = Cy_Rect(corner.x, corner.y, corner.x + int32_t(r.Width()), corner.y + int32_t(r.Height()));
    return 0;
}

Cy_XString Cy_TabComponent::GetAccessibleName(int child)
{
    if (child >= 1 && child <= GetTabPageCount())
        if (auto* page = CyObjectAs<Cy_Component>(PageAt(child - 1))) {
            Cy_XString name = page->GetAccessibleName(0);
            if (!name.IsEmpty())
                return name;
        }
    return Cy_Component::GetAccessibleName(0);
}

Cy_XString Cy_TabComponent::GetAccessibleDescription(int child)
{
    if (child >= 1 && child <= GetTabPageCount())
        if (auto* page = CyObjectAs<Cy_Component>(PageAt(child - 1))) {
            Cy_XString text = page->GetAccessibleDescription(0);
            if (!text.IsEmpty())
                return text;
        }
    return Cy_Component::GetAccessibleDescription(0);
}
