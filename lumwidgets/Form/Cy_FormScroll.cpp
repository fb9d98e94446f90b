// The form's scrolling: how it measures its contents and chooses its bars,
// how the bars move its canvas, the wheel, the control-arrow keys, touch
// and kinetic scrolling, zoom, scrolling a component into view, and the
// layout recalculation that runs after every size or content change.
#include "lumwidgets/Form/Cy_Form.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Framework/Cy_NcScrollRules.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragScrollEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_TouchScrollManager.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <algorithm>
#include <cmath>

using cy_widget_events::MouseOf;
using cy_widget_events::RecordOf;
using cy_widget_events::VirtualKeyOf;

namespace {

constexpr int16_t kDragScrolling = 121;
constexpr int kWheelNotch = 120;
constexpr int kDefaultWheelLines = 3;

// The bar's "scrollbarsize" when it is set, else its current thickness.
int32_t BarThickness(Cy_ScrollBar& bar, int32_t current)
{
    Cy_Variant value;
    (void)bar.get_scrollbarsize(value);
    Cy_Object* object = value.Deref().ToObject();
    if (!object || !object->IsInstanceOf(Cy_Scalar::_TypeCode()))
        return current;
    const Cy_Variant& size = static_cast<Cy_Scalar*>(object)->GetValue();
    return size.IsEmptyOrNull() || size.ToInt32() < 0 ? current : size.ToInt32();
}

int32_t StepOf(const Cy_ScrollEventInfo& record)
{
    return record.line == -1 ? record.lineDown : record.line;
}

int32_t Clamp(int64_t value, int32_t low, int32_t high)
{
    return int32_t(std::max<int64_t>(low, std::min<int64_t>(high, value)));
}

// The right (bottom) edge of a child that counts towards the contents: a
// visible component's position rectangle, or the "position" of a composite
// instance; -1 when the child does not count.
int32_t ChildEdge(Cy_Object* child, bool horizontal)
{
    if (!child)
        return -1;
    if (child->IsInstanceOf(Cy_Component::_TypeCode())) {
        auto* component = static_cast<Cy_Component*>(child);
        if (!component->IsVisible())
            return -1;
        const Cy_Rect rect = component->GetRect();
        return horizontal ? rect.right : rect.bottom;
    }
    Cy_Variant value;
    if (child->GetProperty(Cy_XString("position"), value) != 0)
        return -1;
    const auto* position = dynamic_cast<const Cy_Position*>(value.Deref().ToObject());
    if (!position)
        return -1;
    const Cy_Rect rect = position->GetRect();
    return horizontal ? rect.right : rect.bottom;
}

}  // namespace

// --- measuring the contents --------------------------------------------------------------------

int32_t Cy_Form::GetScrollType()
{
    const Cy_Enum* type = GetScrollbars();
    return type ? type->GetCurValue() : 0;
}

int32_t Cy_Form::ExtentOf(bool horizontal)
{
    Cy_LayoutManager* manager = GetLayoutManager();
    int32_t extent = 0;
    for (int i = 0; i < GetComponentObjectCount(); ++i) {
        Cy_Object* child = GetComponentObject(i);
        if (!horizontal && manager && child && child->IsInstanceOf(Cy_Component::_TypeCode()) &&
            manager->CheckVScrollTargetComp(this, static_cast<Cy_Component*>(child)) == 0)
            continue;
        extent = std::max(extent, ChildEdge(child, horizontal));
    }
    const double scale = canvas ? canvas->GetScaleFactor() : 1.0;
    const double scaled = double(extent) * (std::isfinite(scale) && scale > 0 ? scale : 1.0);
    return int32_t(std::clamp(scaled, 0.0, double(INT32_MAX)));
}

namespace {

// Fills a direction's record from the contents' extent (see CheckHScroll).
int32_t FillRecord(Cy_ScrollEventInfo& record, Cy_Canvas* canvas, int32_t extent, int32_t size, bool horizontal)
{
    int32_t pos = std::max(0, record.pos);
    if (int64_t(size) + pos >= extent) {
        pos = std::max(0, extent - size);
        if (canvas) {
            if (horizontal)
                canvas->SetHScrollPos(pos);
            else
                canvas->SetVScrollPos(pos);
        }
    }
    record.enabled = size < extent ? 1 : 0;
    record.min = 0;
    // Contents that fit have nothing to scroll: the range stays at 0
    // rather than going negative.
    record.max = std::max(0, extent - size);
    record.pos = pos;
    record.line = size / 5 > 0 ? size / 5 : 1;
    record.page = size;
    record.view = size;
    return record.enabled;
}

}  // namespace

// Horizontally:
//   1. a paged layout answers for the form (it never scrolls sideways);
//   2. otherwise the extent is the rightmost edge of the visible children,
//      scaled by the canvas's zoom;
//   3. a position too far for the extent drops to extent - width, and the
//      canvas follows;
//   4. the record: needed when the width is less than the extent, range
//      0 .. extent - width, line a fifth of the width (at least 1), page
//      and view the width.
int32_t Cy_Form::CheckHScroll(Cy_Rect& client, Cy_ScrollEventInfo& horizontal)
{
    if (Cy_LayoutManager* manager = GetLayoutManager()) {
        int needed = horizontal.enabled, minimum = horizontal.min, maximum = horizontal.max, pos = horizontal.pos;
        int line = horizontal.line, page = horizontal.page, view = horizontal.view;
        if (manager->CheckHScroll(this, client, needed, minimum, maximum, pos, line, page, view) >= 0) {
            horizontal.enabled = needed;
            horizontal.min = minimum;
            horizontal.max = maximum;
            horizontal.pos = pos;
            horizontal.line = line;
            horizontal.page = page;
            horizontal.view = view;
            return needed;
        }
    }
    return FillRecord(horizontal, canvas.Get(), ExtentOf(true), int32_t(client.right - client.left), true);
}

int32_t Cy_Form::CheckVScroll(Cy_Rect& client, Cy_ScrollEventInfo& vertical)
{
    return FillRecord(vertical, canvas.Get(), ExtentOf(false), int32_t(client.bottom - client.top), false);
}

int32_t Cy_Form::CheckNScroll(Cy_Rect& client, Cy_ScrollEventInfo& horizontal, Cy_ScrollEventInfo& vertical)
{
    if (statusFlags & CY_COMPONENT_LAIDOUT) {
        (void)CheckHScroll(client, horizontal);
        (void)CheckVScroll(client, vertical);
    } else {
        horizontal.enabled = 0;
        vertical.enabled = 0;
    }
    return 0;
}

// --- choosing the bars -------------------------------------------------------------------------

namespace {

// Whether the client rest still needs the bar of a direction; the record
// takes that direction's range on the way.
bool NeedsBar(Cy_Form& form, const Cy_Rect& rest, Cy_ScrollEventInfo& record, bool horizontal)
{
    Cy_Rect asked = rest;
    return (horizontal ? form.CheckHScroll(asked, record) : form.CheckVScroll(asked, record)) == 1;
}

// Scroll type "none" (step 1).
void PutAwayBars(Cy_Form& form, Cy_Component* const (&parts)[3], Cy_ScrollBar& hbar, Cy_ScrollBar& vbar,
                 Cy_ScrollEventInfo& h, Cy_ScrollEventInfo& v)
{
    for (Cy_Component* part : parts) {
        (void)part->SetEnable(0);
        (void)part->SetVisible(0);
    }
    Cy_Rect client;
    (void)form.GetClientRect(client, CY_COORD_CANVAS);
    (void)form.CheckNScroll(client, h, v);
    // The ranges are kept; a bar that shows nothing is not enabled by
    // taking them.
    h.enabled = v.enabled = 0;
    (void)hbar.SetScrollInfo(h);
    (void)vbar.SetScrollInfo(v);
}

// The bars to show and the client they leave.
struct BarChoice {
    Cy_Rect rest;
    bool hshown = false;
    bool vshown = false;
};

// Step 2: the fixed bits first, then a needed bar of one direction may
// make the other one needed, each shown bar narrowing the rest by its
// thickness.
BarChoice ChooseBars(Cy_Form& form, uint32_t type, const Cy_Rect& client, int32_t hs, int32_t vs,
                     Cy_ScrollEventInfo& h, Cy_ScrollEventInfo& v)
{
    BarChoice choice;
    Cy_Rect& rest = choice.rest;
    bool &hshown = choice.hshown, &vshown = choice.vshown;
    rest = client;
    auto needsH = [&] { return NeedsBar(form, rest, h, true); };
    auto needsV = [&] { return NeedsBar(form, rest, v, false); };
    if (type & CY_SCROLL_FIXEDHORZ) {
        hshown = true;
        rest.bottom -= hs;
    }
    if (type & CY_SCROLL_FIXEDVERT) {
        vshown = true;
        rest.right -= vs;
    }
    if ((type & CY_SCROLL_AUTOHORZ) && !hshown && (hshown = needsH())) {
        rest.bottom -= hs;
        if ((type & CY_SCROLL_AUTOVERT) && !vshown && (vshown = needsV()))
            rest.right -= vs;
    }
    if ((type & CY_SCROLL_AUTOVERT) && !vshown && (vshown = needsV())) {
        rest.right -= vs;
        if ((type & CY_SCROLL_AUTOHORZ) && !hshown && (hshown = needsH()))
            rest.bottom -= hs;
    }
    return choice;
}

// Step 4's placing: the bars along the client's right and bottom edges,
// shortened to leave the corner to the button when both show.
void PlaceBars(Cy_Component* const (&parts)[3], Cy_ScrollBar& hbar, Cy_ScrollBar& vbar, Cy_Button& button,
               const Cy_Rect& client, int32_t hs, int32_t vs, const BarChoice& shown)
{
    Cy_Rect vrect(client.right - vs, client.top, client.right, client.bottom);
    Cy_Rect hrect(client.left, client.bottom - hs, client.right, client.bottom);
    if (shown.hshown && shown.vshown) {
        vrect.bottom -= hs;
        hrect.right -= vs;
        (void)vbar.MovePosition(vrect);
        (void)hbar.MovePosition(hrect);
        (void)button.MovePosition(Cy_Rect(vrect.left, hrect.top, vrect.right, hrect.bottom));
        for (Cy_Component* part : parts)
            (void)part->SetVisible(1);
        return;
    }
    (void)button.MovePosition(Cy_Rect());
    (void)hbar.MovePosition(hrect);
    (void)vbar.MovePosition(vrect);
    (void)hbar.SetVisible(shown.hshown ? 1 : 0);
    (void)vbar.SetVisible(shown.vshown ? 1 : 0);
    (void)button.SetVisible(0);
}

}  // namespace

// The bars for the scroll type bits:
//   1. "none": every part hidden and disabled, both ranges still kept
//      (CheckNScroll) and handed to the bars;
//   2. otherwise, with redraw held off and the parts hidden, the fixed bits
//      show their bars; a needed horizontal bar may make the vertical one
//      needed and the other way round, each shown bar narrowing the client;
//   3. the bars take their ranges and are enabled exactly when the final
//      client still needs them; a client 2 pixels or less across the
//      direction shows no bar;
//   4. with both bars the button takes the corner; the track bars are
//      placed again; a disabled form keeps its parts disabled.
int32_t Cy_Form::RecalcScrollBars()
{
    if (!GetScrollbars() || !m_hscrollbar || !m_vscrollbar || !m_resizebutton)
        return -1;
    const Cy_ObjectPtrT<Cy_ScrollBar> hbar = m_hscrollbar, vbar = m_vscrollbar;
    const Cy_ObjectPtrT<Cy_Button> button = m_resizebutton;
    const Cy_ObjectPtrT<Cy_ScrollEventInfo> h = new Cy_ScrollEventInfo(), v = new Cy_ScrollEventInfo();
    if (!h || !v)
        return -1;
    (void)hbar->GetScrollInfo(*h);
    (void)vbar->GetScrollInfo(*v);
    Cy_Component* const parts[] = {hbar.Get(), vbar.Get(), button.Get()};

    const uint32_t type = uint32_t(GetScrollType());
    if (type == 0) {
        PutAwayBars(*this, parts, *hbar, *vbar, *h, *v);
        return 0;
    }

    const int redraw = SetRedraw(0);
    for (Cy_Component* part : parts)
        (void)part->SetVisible(0);
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CANVAS);
    const int32_t vs = BarThickness(*vbar, int32_t(vbar->GetCanvasRect().Width()));
    const int32_t hs = BarThickness(*hbar, int32_t(hbar->GetCanvasRect().Height()));
    BarChoice shown = ChooseBars(*this, type, client, hs, vs, *h, *v);
    (void)hbar->SetEnable(NeedsBar(*this, shown.rest, *h, true) ? 1 : 0);
    (void)vbar->SetEnable(NeedsBar(*this, shown.rest, *v, false) ? 1 : 0);
    (void)hbar->SetScrollInfo(*h);
    (void)vbar->SetScrollInfo(*v);
    if (shown.rest.right - shown.rest.left <= 2)
        shown.vshown = false;
    if (shown.rest.bottom - shown.rest.top <= 2)
        shown.hshown = false;
    PlaceBars(parts, *hbar, *vbar, *button, client, hs, vs, shown);

    (void)hbar->ResetTrackBar();
    (void)vbar->ResetTrackBar();
    if (canvas && (canvas->GetStatus() & CY_CANVAS_DISABLED))
        for (Cy_Component* part : parts)
            (void)part->SetEnable(0);
    (void)SetRedraw(redraw);
    return 0;
}

int32_t Cy_Form::RecalcBars()
{
    (void)BarsHookA();
    (void)BarsHookB();
    (void)RecalcScrollBars();
    return 0;
}

// --- layout recalculation ------------------------------------------------------------------------

int32_t Cy_Form::ApplyAnchors(int reason)
{
    const int32_t anchored = ApplyChildAnchor(reason);
    return anchored != 0 ? anchored : 0;
}

int32_t Cy_Form::OnRecalcClient()
{
    return 0;
}

int32_t Cy_Form::OnRecalcNC()
{
    return 0;
}

// Children placed by their edges (position2) are placed again for the
// form's new size, and fixed ones put back where they belong.
void Cy_Form::ReplaceChildren(bool& changed)
{
    for (int i = 0; i < GetComponentObjectCount(); ++i) {
        Cy_Object* object = GetComponentObject(i);
        if (!object || object == this || !object->IsInstanceOf(Cy_Component::_TypeCode()))
            continue;
        auto* child = static_cast<Cy_Component*>(object);
        if (!child->GetComponentCanvas() || !child->GetPositionValue())
            continue;
        const Cy_ObjectPtr hold(child);
        const int usesEdges = child->layoutPositionType == 1 && child->position2;
        if (usesEdges) {
            const Cy_Rect before = child->GetRect();
            (void)child->ResetPositionByPosition2();
            const Cy_Rect after = child->GetRect();
            (void)child->MovePosition(after);
            if (after != before)
                changed = true;
        } else if (child->positionType && child->positionType->GetCurValue() == 3) {
            (void)child->MovePosition(child->GetRect());
        }
    }
}

// The recalculation, after every size or content change:
//   1. the children's anchors;
//   2. the client and non-client hooks and the contents hook;
//   3. children placed again, then the bars; once more when a child moved;
//   4. a paged layout's step control placed;
//   5. windowed controls follow.
int32_t Cy_Form::OnRecalcLayout()
{
    const Cy_ObjectPtr hold(this);
    (void)ApplyAnchors(0);
    (void)OnRecalcClient();
    (void)OnRecalcNC();
    (void)OnRecalcContents();
    bool changed = false;
    ReplaceChildren(changed);
    (void)RecalcBars();
    if (changed) {
        bool again = false;
        ReplaceChildren(again);
        (void)RecalcBars();
    }
    if (Cy_LayoutManager* manager = GetLayoutManager(); manager && manager->GetStepCount(this) > 1)
        manager->RecalcStepControl(this);
    ApplyStepVisibility(IsVisible());
    (void)OnRecalcWindowedControl();
    return 0;
}

int32_t Cy_Form::OnMoveChildPosition(Cy_Component* child)
{
    if (!child || !child->GetComponentCanvas() || IsPartCanvas(child->GetComponentCanvas()) || !m_hscrollbar ||
        !m_vscrollbar)
        return 0;
    const Cy_ScrollEventInfo* h = m_hscrollbar->GetScrollEventInfo();
    const Cy_ScrollEventInfo* v = m_vscrollbar->GetScrollEventInfo();
    const Cy_Rect rect = child->GetRect();
    const bool outH = h && int64_t(rect.right) >= int64_t(h->max) + h->view;
    const bool outV = v && int64_t(rect.bottom) >= int64_t(v->max) + v->view;
    if (!outH && !outV)
        return 0;
    if (canvas)
        canvas->ResetNCSize(0);
    return RecalcScrollBars();
}

// --- bar scrolling ----------------------------------------------------------------------------

int32_t Cy_Form::BarScrolled(Cy_ScrollBar* bar, const char* formEvent, Cy_Object* info, bool horizontal)
{
    if (!bar)
        return 0;
    const Cy_ObjectPtr hold(this);
    (void)FireForwarded(nullptr, formEvent, info);
    const Cy_ScrollEventInfo* record = bar->GetScrollEventInfo();
    const int32_t pos = record ? std::max(0, record->pos) : 0;
    if (canvas) {
        if (horizontal)
            canvas->SetHScrollPos(pos);
        else
            canvas->SetVScrollPos(pos);
    }
    bool changed = false;
    ReplaceChildren(changed);
    Redraw(1);
    return 0;
}

int32_t Cy_Form::OnHScrollBarScroll(const Cy_Object*, Cy_Object* info)
{
    return BarScrolled(m_hscrollbar.Get(), "onhscroll", info, true);
}

int32_t Cy_Form::OnVScrollBarScroll(const Cy_Object*, Cy_Object* info)
{
    return BarScrolled(m_vscrollbar.Get(), "onvscroll", info, false);
}

void Cy_Form::StepBar(Cy_ScrollBar& bar, Cy_ScrollEventInfo& record, int32_t code, const char* type)
{
    record.SetType(code, type);
    (void)bar.SetScrollInfo(record);
    Cy_ScrollEventInfo* own = bar.GetScrollEventInfo();
    if (!own)
        return;
    own->CopyRange(record);
    own->message = record.message;
    own->SetType(code, type);
    bar.FireScrollEvent();
    own->message = nullptr;
}

// --- the wheel ------------------------------------------------------------------------------

// The wheel, after the script's onmousewheel and the zoom had their say,
// moves the vertical bar by the system's lines per notch:
//   - a notch that can move: "wheelup" or "wheeldown", then "wheelfirst"
//     or "wheellast" when it lands on an end; handled;
//   - one that cannot (or no notch): "wheelfirstover" upward, then
//     "wheellastover" at the bottom; not handled;
//   - a wheel over the form itself goes on to the parent form's
//     onmousewheel, whose answer counts.
int Cy_Form::OnMouseWheel(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    if (!record || !mouse)
        return 0;
    const Cy_ObjectPtr hold(this);
    int result = 0;
    if (cy_widget_events::CanFire(*this, onmousewheel)) {
        const Cy_ObjectPtrT<Cy_MouseWheelEventInfo> wheel(new Cy_MouseWheelEventInfo(record));
        const Cy_KeptAfterFiring<Cy_MouseWheelEventInfo> kept(wheel.Get());
        const Cy_ObjectPtrT<Cy_EventObject> event(onmousewheel);
        if (wheel && (result = event->FireEvent(this, wheel.Get(), 0)) != 0)
            return result;
    }
    if (OnMouseWheelZoom(target, info))
        return 1;

    const int notches = mouse->wheelDelta / kWheelNotch;
    const Cy_ObjectPtrT<Cy_ScrollBar> bar = m_vscrollbar;
    const Cy_ObjectPtrT<Cy_ScrollEventInfo> scroll(new Cy_ScrollEventInfo());
    if (bar && scroll) {
        (void)bar->GetScrollInfo(*scroll);
        scroll->message = record;
        if (scroll->enabled) {
            const bool canMove =
                (notches > 0 && scroll->pos > scroll->min) || (notches < 0 && scroll->pos < scroll->max);
            if (canMove) {
                const int lines = mouse->wheelLines > 0 ? mouse->wheelLines : kDefaultWheelLines;
                const int64_t step = int64_t(lines) * StepOf(*scroll);
                scroll->pos = Clamp(int64_t(scroll->pos) - step * notches, scroll->min, scroll->max);
                if (notches > 0)
                    StepBar(*bar, *scroll, CY_SCROLLCODE_wheelup, __scrolltype_wheelup);
                else
                    StepBar(*bar, *scroll, CY_SCROLLCODE_wheeldown, __scrolltype_wheeldown);
                if (scroll->pos == scroll->min)
                    StepBar(*bar, *scroll, CY_SCROLLCODE_wheelfirst, __scrolltype_wheelfirst);
                else if (scroll->pos == scroll->max)
                    StepBar(*bar, *scroll, CY_SCROLLCODE_wheellast, __scrolltype_wheellast);
                result = 1;
            } else {
                if (notches > 0)
                    StepBar(*bar, *scroll, CY_SCROLLCODE_wheelfirstover, __scrolltype_wheelfirstover);
                if (scroll->pos == scroll->max)
                    StepBar(*bar, *scroll, CY_SCROLLCODE_wheellastover, __scrolltype_wheellastover);
            }
        }
        scroll->message = nullptr;
    }
    if (!(target && (target->GetStatus() & CY_CANVAS_SUBWINDOW)))
        if (Cy_Form* parent = GetParentFormObject();
            parent && cy_widget_events::CanFire(*parent, parent->onmousewheel)) {
            const Cy_ObjectPtrT<Cy_MouseEventInfo> forwarded(new Cy_MouseEventInfo(record));
            const Cy_KeptAfterFiring<Cy_MouseEventInfo> kept(forwarded.Get());
            const Cy_ObjectPtrT<Cy_EventObject> event(parent->onmousewheel);
            if (forwarded)
                result = event->FireEvent(parent, forwarded.Get(), 0);
        }
    return result;
}

// --- control-arrow keys ----------------------------------------------------------------------

// Ctrl+Left/Right step the visible horizontal bar a line back or forward,
// Ctrl+Up/Down the visible vertical one ("lineup" 1, "linedown" 2); the
// key is then marked handled.
int Cy_Form::ControlArrowScroll(Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record || record->size < sizeof(CY_WINMSG_KEY_ARG) || record->reserved != 0)
        return 0;
    const auto* key = static_cast<const CY_WINMSG_KEY_ARG*>(record);
    if (!(key->keys & CY_KEY_CTRL))
        return 0;
    const int vk = VirtualKeyOf(record);
    if (vk < 37 || vk > 40)
        return 0;
    const bool horizontal = vk == 37 || vk == 39;
    const bool forward = vk == 39 || vk == 40;
    const Cy_ObjectPtrT<Cy_ScrollBar> bar = horizontal ? m_hscrollbar : m_vscrollbar;
    if (!bar || !bar->IsVisible())
        return 0;
    const Cy_ObjectPtrT<Cy_ScrollEventInfo> scroll(new Cy_ScrollEventInfo());
    if (!scroll)
        return 0;
    (void)bar->GetScrollInfo(*scroll);
    if (forward ? scroll->pos >= scroll->max : scroll->pos <= scroll->min)
        return 0;
    const int64_t step = StepOf(*scroll);
    scroll->pos = Clamp(int64_t(scroll->pos) + (forward ? step : -step), scroll->min, scroll->max);
    scroll->message = record;
    if (forward)
        StepBar(*bar, *scroll, CY_SCROLLCODE_linedown, __scrolltype_linedown);
    else
        StepBar(*bar, *scroll, CY_SCROLLCODE_lineup, __scrolltype_lineup);
    scroll->message = nullptr;
    record->reserved = 1;
    return 1;
}

// --- touch and kinetic scrolling ---------------------------------------------------------------

int Cy_Form::OnHTouchScroll(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return TouchScroll(info, true);
}

int Cy_Form::OnVTouchScroll(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return TouchScroll(info, false);
}

// A drag step moves its direction's bar against the pointer: only when
// drags scroll ("scroll", or "default" on a touch device) and the drag
// scroll type allows the direction; with "both" not in the direction the
// other one dominates.
int Cy_Form::TouchScroll(Cy_WinMsgEventInfo* info, bool horizontal)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record || !CyNcScrollModeOn(GetSelectScrollMode(), Cy_SystemUtil::IsMobileDevice() != 0) ||
        !CyNcDragTypeAllows(GetDragScrollType(), horizontal))
        return 0;
    const Cy_ObjectPtr hold(this);
    previousTouchScrollStatus = touchScrollStatus;
    touchScrollStatus = kDragScrolling;
    (void)onchange_dragscroll(info);
    int result = 0;
    if (Cy_EventObject* event = GetFormEvent("ondragscroll", 0); enableEvent && event && event->GetHandlerCount() > 0) {
        const Cy_ObjectPtrT<Cy_EventObject> held(event);
        const Cy_ObjectPtrT<Cy_DragScrollEventInfo> drag(new Cy_DragScrollEventInfo(record));
        if (drag)
            result = held->FireEvent(this, drag.Get(), 0);
    }
    const Cy_ObjectPtrT<Cy_ScrollBar> bar = horizontal ? m_hscrollbar : m_vscrollbar;
    int32_t movement = 0;
    uint32_t flags = 0;
    const Cy_ObjectPtrT<Cy_ScrollEventInfo> scroll(new Cy_ScrollEventInfo());
    if (!bar || !scroll)
        return result;
    (void)bar->GetScrollInfo(*scroll);
    if (!scroll->enabled || !Cy_TouchScrollManager::ReadSetScroll(record, movement, flags))
        return result;
    if (CyNcDragAxisLocked(GetDragScrollType(), int32_t(flags), horizontal))
        return 1;
    (void)bar->set_pos(Cy_Variant(Clamp(int64_t(scroll->pos) - movement, scroll->min, scroll->max)));
    if (Cy_SystemUtil::IsMobileDevice())
        if (Cy_Window* window = GetWindow())
            window->UpdateWindow();
    return 1;
}

int Cy_Form::OnKineticScroll(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record || !CyNcScrollModeOn(GetSelectScrollMode(), Cy_SystemUtil::IsMobileDevice() != 0))
        return 0;
    double horizontal = 0, vertical = 0;
    uint32_t flags = 0;
    if (!Cy_TouchScrollManager::ReadKineticScroll(record, horizontal, vertical, flags) || !canvas)
        return 1;
    CyNcMaskKineticVelocity(GetDragScrollType(), int32_t(flags), horizontal, vertical);
    canvas->KineticVelocityX() = horizontal;
    canvas->KineticVelocityY() = vertical;
    Cy_TouchScrollManager::BeginKineticScroll(canvas.Get());
    return 1;
}

// --- zoom and scrolling into view ---------------------------------------------------------------

// Keeps the client point (x, y) in place across a zoom change.
void Cy_Form::AutoScrollByZoom(int oldZoom, int newZoom, int x, int y)
{
    if (oldZoom == 0)
        return;
    auto follow = [&](Cy_ScrollBar* bar, int coordinate) {
        if (!bar || !bar->IsVisible())
            return;
        const Cy_ScrollEventInfo* record = bar->GetScrollEventInfo();
        const double p = record ? record->pos : 0;
        const double point = p + coordinate;
        const double moved = std::trunc(point / oldZoom * 100.0 * newZoom / 100.0 - point);
        const double target = std::clamp(p + moved, 0.0, double(INT32_MAX));
        (void)bar->set_pos(Cy_Variant(int32_t(target)));
    };
    follow(m_hscrollbar.Get(), x);
    follow(m_vscrollbar.Get(), y);
}

// Scrolls the component into the client area: a target right of the view
// brings its right edge in, one left of it its left edge; the same
// vertically; then the component core does its part.
int32_t Cy_Form::ResetScrollPos(const Cy_Component* component)
{
    if (!component || component == this || !m_hscrollbar || !m_vscrollbar)
        return Cy_Component::ResetScrollPos(component);
    auto* target = const_cast<Cy_Component*>(component);
    if (target->GetWindow() != GetWindow())
        return 0;
    Cy_Rect client, rect;
    (void)GetClientRect(client, CY_COORD_ROOTWINDOW);
    (void)target->GetCanvasRect(rect, CY_COORD_ROOTWINDOW);
    auto bring = [](Cy_ScrollBar& bar, int32_t low, int32_t high, int32_t viewLow, int32_t viewHigh) {
        const Cy_ScrollEventInfo* record = bar.GetScrollEventInfo();
        if (!record)
            return;
        const int32_t pos = record->pos;
        const bool highInside = high > viewLow && high < viewHigh;
        const bool lowInside = low > viewLow && low < viewHigh;
        if (highInside && lowInside)
            return;
        int64_t next = highInside ? (pos > record->min ? int64_t(pos) + low - viewLow : 0)
                                  : int64_t(pos) + high - viewHigh;
        next = std::max<int64_t>(next, record->min);
        next = std::min<int64_t>(next, record->max);
        (void)bar.set_pos(Cy_Variant(int32_t(next)));
    };
    bring(*m_hscrollbar, rect.left, rect.right, client.left, client.right);
    bring(*m_vscrollbar, rect.top, rect.bottom, client.top, client.bottom);
    return Cy_Component::ResetScrollPos(component);
}
