// The list box's input: presses and releases of the left button (a
// selection step each, see Cy_ListBox.h), double-clicks, the pointer
// moving over the rows, the wheel, the keys that move and toggle the
// selection or scroll, the focus and the drag events.
//
// An item change by mouse or key runs in one order:
//
//   1. canitemchange (cancellable) with the old and the new row's index,
//      text and value;
//   2. the index and the value change and the bound column is written;
//   3. onitemchanged with the same info, only when step 2 took effect.
//
// A read-only list box ignores the left button and the keys (their events
// do not fire either) but keeps its other pointer events and the wheel.
#include "lumwidgets/List/Cy_ListBox.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/List/Cy_Combo.h"
#include "lumwidgets/List/Cy_ListBoxClickEventInfo.h"
#include "lumwidgets/List/Cy_ListBoxDragEventInfo.h"
#include "lumwidgets/List/Cy_ListBoxMouseEventInfo.h"

#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <algorithm>

namespace {

using namespace cy_widget_events;

// The ids given to NotifyEvent have the values of the Windows accessibility events for focus and
// selection. The child number beside them is one-based: row 0 goes out as 1, and 0 stands for the
// list box itself.
constexpr uint32_t kEventFocus = 0x8005;
constexpr uint32_t kEventSelection = 0x8006;
constexpr uint32_t kEventSelectionAdd = 0x8007;
constexpr uint32_t kEventSelectionRemove = 0x8008;

enum : int {
    kKeyShift = 16,
    kKeyCtrl = 17,
    kKeySpace = 32,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
};

enum : int { kPseudoNormal = 0, kPseudoDisabled = 2, kPseudoFocused = 12 };

// The modifier bits the pointer message carried.
int KeysOf(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    return mouse ? mouse->keys : 0;
}

// Plays the component's enter or leave effect, when it has one.
void RunEffect(Cy_Component& component, Cy_StyleProperty& holder, const char* name)
{
    const Cy_Variant value = component.GetStyleValue(holder, Cy_XString(name), nullptr);
    Cy_Object* object = value.ToObject();
    // A style value that is missing or is not an effect trigger plays nothing.
    if (!object || !object->IsInstanceOf(Cy_EffectTrigger::_TypeCode()))
        return;
    const Cy_ObjectPtrT<Cy_Animation> animation(static_cast<Cy_EffectTrigger*>(object)->GetAnimation());
    if (!animation)
        return;
    (void)animation->DoBeginTransition(&component);
    (void)animation->DoEndTransition(&component);
    (void)animation->DoRun(&component);
}

}  // namespace

// --- firing -------------------------------------------------------------------------------------

int Cy_ListBox::RowAt(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    if (!mouse)
        return -1;
    // The message carries window coordinates, so they are converted before the row is looked up.
    // The answer can lie past the last row, since Pos2Index does not limit it; callers that need a
    // real row compare it with the count.
    return Pos2Index(Window2Component(Cy_Point(mouse->x, mouse->y)), 1);
}

int32_t Cy_ListBox::FireMouse(const Cy_ObjectPtrT<Cy_EventObject>& event, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    if (!CanFire(*this, event))
        return 0;
    // event refers to a member that a running handler may replace; the local reference keeps the
    // event object alive until FireEvent returns.
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    const Cy_ObjectPtrT<Cy_ListBoxMouseEventInfo> info(new Cy_ListBoxMouseEventInfo(record));
    if (!info)
        return 0;
    (void)info->set_index(RowAt(record));
    const Cy_KeptAfterFiring<Cy_ListBoxMouseEventInfo> kept(info.Get());
    return hold->FireEvent(this, info.Get(), 0);
}

int Cy_ListBox::FireItemClick(const Cy_ObjectPtrT<Cy_EventObject>& event, CY_WINDOW_MESSAGE_ARGUMENT* record, int row)
{
    if (!CanFire(*this, event))
        return 0;
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    const Cy_ObjectPtrT<Cy_ListBoxClickEventInfo> info(new Cy_ListBoxClickEventInfo(record));
    if (!info)
        return 0;
    info->SetIndex(row);
    // Text and value are filled in only for a real row and only with a record. ReleaseStep fires
    // onclick with a null record, so that event carries the index alone.
    if (record && row >= 0 && row < GetItemCount())
        info->SetItem(GetItemText(row), GetItemValue(row));
    return hold->FireEvent(this, info.Get(), 0);
}

// One item change's info: the current row's index, text and value, and
// the target's; null when memory ran out.
Cy_ObjectPtrT<Cy_ItemChangeEventInfo> Cy_ListBox::MakeItemChange(int target) const
{
    // This must run before the index changes, because the old side is read from m_index. With
    // index 2 and target 5 the info holds rows 2 and 5, and both item-change events share it. With
    // no current row the old text is empty and the old value null.
    Cy_ObjectPtrT<Cy_ItemChangeEventInfo> info(new Cy_ItemChangeEventInfo);
    if (info) {
        info->SetIndexes(m_index, target);
        info->SetTexts(m_index >= 0 ? GetItemText(m_index) : Cy_XString(), GetItemText(target));
        info->SetValues(m_index >= 0 ? GetItemValue(m_index) : Cy_Variant(), GetItemValue(target));
    }
    return info;
}

int Cy_ListBox::ChangeWithEvents(int target, CY_WINDOW_MESSAGE_ARGUMENT*)
{
    const Cy_ObjectPtrT<Cy_ItemChangeEventInfo> info = MakeItemChange(target);
    // Without a handler, or when no info could be made, nobody is asked and the change goes ahead.
    // A handler's answer of 0 stops it before index, value or column is touched.
    if (info && CanFire(*this, canitemchange)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(canitemchange);
        if (hold->FireEvent(this, info.Get(), 1) == 0)
            return 0;
    }
    // The column hears first; onitemchanged tells only of a change that
    // took effect.
    if (ChangeIndex(target) != 0 || m_index != target)
        return 0;
    if (info && CanFire(*this, onitemchanged)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(onitemchanged);
        (void)hold->FireEvent(this, info.Get(), 0);
        NotifyEvent(kEventSelection, 0, 1);
    }
    return 1;
}

int Cy_ListBox::ParentIsCombo() const
{
    const Cy_Object* parent = GetParentObject();
    return parent && parent->IsInstanceOf(Cy_Combo::_TypeCode()) ? 1 : 0;
}

int Cy_ListBox::HoldsCapture()
{
    Cy_Window* window = GetWindow();
    // The canvas comparison keeps OnLButtonUp from releasing a capture that belongs to another
    // canvas.
    return canvas && window && window->GetCapture() == canvas.Get() ? 1 : 0;
}

// --- the mouse selection step ------------------------------------------------------------------

void Cy_ListBox::ApplyMode(int from, int to, bool notify)
{
    // Rows may have come or gone since the press, so the arrays are fitted to the count before any
    // flag is written.
    FitArrays();
    const int count = GetItemCount();
    const int step = from <= to ? 1 : -1;
    // The walk includes both ends and runs either way: from 5 to 2 it visits 5, 4, 3 and 2. Rows
    // outside the count are passed over, so an anchor of -1 with a target of 3 affects rows 0 to
    // 3. In mode kModeNone no flag changes.
    for (int row = from;; row += step) {
        if (row >= 0 && row < count) {
            if (m_mode == kModeSelect) {
                SetFlag(m_selected, row, 1);
                SetFlag(m_kept, row, 1);
                if (notify)
                    NotifyEvent(kEventSelectionAdd, row + 1, 1);
            } else if (m_mode == kModeDeselect) {
                SetFlag(m_selected, row, 0);
                SetFlag(m_kept, row, 0);
                if (notify)
                    NotifyEvent(kEventSelectionRemove, row + 1, 1);
            }
        }
        if (row == to)
            break;
    }
}

int Cy_ListBox::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info || IsReadonlySet())
        return 0;
    // Handlers run script that may drop the last outside reference to the list box; this one keeps
    // it alive until the method ends.
    const Cy_ObjectPtrT<Cy_ListBox> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = FireMouse(onlbuttondown, record);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    // The script event has fired by now, but a press on another canvas, or one without the left
    // button down, starts no selection step. The canvas is compared after the event because a
    // handler may have changed it.
    if (target != canvas.Get() || !mouse || !(mouse->buttons & CY_MOUSE_LBUTTON))
        return result;
    // On a mobile device the press only takes the capture; focus waits for the release. Elsewhere
    // focus and capture are taken together, and a failure ends the press before any selection
    // state changes.
    if (Cy_SystemUtil::IsMobileDevice()) {
        if (IsEnabled() && CheckKeyStatus(1, 0))
            (void)SetCapture();
    } else if (!SetFocusCapture(1, 1)) {
        return result;
    }
    // The status has to change before onchange_push runs, as that method picks the press or the
    // release step from the current and previous status.
    Change(pushStatus, previousPushStatus, kPressed);
    (void)onchange_push(info);
    return result;
}

int Cy_ListBox::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info || IsReadonlySet())
        return 0;
    const Cy_ObjectPtrT<Cy_ListBox> keep(this);
    const int result = FireMouse(onlbuttonup, RecordOf(info));
    if (target != canvas.Get())
        return result;
    if (HoldsCapture())
        (void)ReleaseCapture();
    Change(pushStatus, previousPushStatus, kReleased);
    (void)onchange_push(info);
    // The focus the press left out on a mobile device is taken now, only when this release ended a
    // press and touchScrollStatus is 120.
    if (Cy_SystemUtil::IsMobileDevice() && previousPushStatus == kPressed && touchScrollStatus == 120)
        (void)SetFocusCapture(0, 1);
    return result;
}

int32_t Cy_ListBox::onchange_push(void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    // No record means the step is being abandoned, as when focus is lost: the list is redrawn, but
    // neither step runs and no item event fires.
    if (!record) {
        Redraw(4);
        return 0;
    }
    // A release completes a step only when the previous status was pressed, so a button released
    // here after being pressed elsewhere selects nothing.
    if (pushStatus == kPressed)
        PressStep(record);
    else if (previousPushStatus == kPressed)
        ReleaseStep(record);
    return 0;
}

// The press: the pushed row, the anchor and the mode, shown at once.
void Cy_ListBox::PressStep(CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const int count = GetItemCount();
    // A modifier counts if its key was seen by OnKeyDown or if the pointer message itself carries
    // it, which covers a key pressed before the list box had focus.
    const bool ctrl = m_ctrl || (KeysOf(record) & CY_KEY_CTRL);
    const bool shift = m_shift || (KeysOf(record) & CY_KEY_SHIFT);
    const int under = RowAt(record);
    // A press off the padded client or below the last row leaves the pushed row, the anchor and
    // the selection untouched.
    if (under < 0 || under >= count)
        return;
    if (ParentIsCombo()) {
        // In a combo's drop-down list the row is decided at the release, so the press records
        // none.
        m_pushedIndex = -1;
    } else {
        m_pushedIndex = under;
        NotifyEvent(kEventSelection, under + 1, 1);
    }
    if (m_multiselect) {
        FitArrays();
        // A Shift the list box did not see the key of starts at the index.
        if (shift && m_anchorIndex < 0 && m_index >= 0 && m_index < count)
            m_anchorIndex = m_index;
        // A plain press moves the anchor to the pressed row, while Shift keeps the earlier one.
        // With the anchor at 2, a Shift press on row 5 makes the release cover rows 2 to 5.
        if (!shift)
            m_anchorIndex = under;
        if (ctrl) {
            // Ctrl on a row already selected prepares to deselect it. The flags stay as they are
            // until ReleaseStep applies the mode; only the redraw happens now.
            const int flag = Flag(m_selected, under);
            if (flag != 0 && !shift) {
                m_mode = flag == 1 ? kModeDeselect : kModeNone;
                Redraw(1);
                return;
            }
            // Ctrl on an unselected row, or Ctrl with Shift, adds to the selection, so the other
            // rows' flags are kept.
            m_mode = kModeSelect;
        } else {
            // Without Ctrl the new range replaces the old selection. Both arrays are cleared here,
            // and the release then sets only the rows from the anchor to the pushed one.
            std::fill(m_selected.begin(), m_selected.end(), 0);
            std::fill(m_kept.begin(), m_kept.end(), 0);
            m_mode = kModeSelect;
        }
    } else if (ParentIsCombo()) {
        // Clearing sets the index to -1, so releasing on the row that was current before still
        // counts as a change and fires the item-change events. If the column refuses the null, the
        // old index and value come back.
        ClearSelection();
    }
    Redraw(1);
}

// The release completes the step the press began.
void Cy_ListBox::ReleaseStep(CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const int under = RowAt(record);
    int pushed = m_pushedIndex;
    if (ParentIsCombo()) {
        // A drop-down list takes the row under the pointer at the release, wherever the press
        // began; off the rows' area this is -1 and no item is chosen.
        pushed = m_pushedIndex = under;
        NotifyEvent(kEventSelection, under + 1, 1);
    }
    // onclick needs press and release on the same row. Dragging from row 3 to row 4 skips it,
    // though row 3 can still become current below.
    if (under == pushed)
        (void)FireItemClick(onclick, nullptr, pushed);
    // The count is read again because the onclick handler may have removed rows.
    if (pushed >= 0 && pushed < GetItemCount()) {
        // The old index is saved before onitemclick, whose handler may move it. With index 2 and
        // row 5 pushed, a release on row 4 changes the index to 5, while a release on row 2 only
        // asks canitemchange and leaves it at 2.
        const int before = m_index;
        // The range ends at the pushed row, not at the row under the release, and is applied
        // before onitemclick so that its handler sees the finished selection.
        if (m_multiselect)
            ApplyMode(m_anchorIndex, pushed, true);
        if (under != -1)
            (void)FireItemClick(onitemclick, record, pushed);
        // A release over the row that was current before changes nothing.
        if (before != pushed && under != before)
            (void)ChangeWithEvents(pushed, record);
        else if (before != pushed)
            (void)ChangeWithEventsAskOnly(pushed);
        // The mode is cleared only after ApplyMode has used it.
        m_mode = kModeNone;
        Redraw(1);
    }
    m_pushedIndex = -1;
}

int Cy_ListBox::ChangeWithEventsAskOnly(int target)
{
    if (!CanFire(*this, canitemchange))
        return 1;
    const Cy_ObjectPtrT<Cy_ItemChangeEventInfo> info = MakeItemChange(target);
    if (!info)
        return 1;
    const Cy_ObjectPtrT<Cy_EventObject> hold(canitemchange);
    // ReleaseStep ignores this answer, since nothing is changed whichever way the handler decides.
    return hold->FireEvent(this, info.Get(), 1);
}

int Cy_ListBox::OnLButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info || IsReadonlySet())
        return 0;
    const Cy_ObjectPtrT<Cy_ListBox> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    // A double-click off the rows' area still fires, with index -1 and without text or value.
    const int result = FireItemClick(onitemdblclick, record, RowAt(record));
    NotifyEvent(kEventSelectionAdd, 0, 1);
    return result;
}

// --- the pointer over the rows ---------------------------------------------------------------------

int Cy_ListBox::OnMouseMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_ListBox> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = FireMouse(onmousemove, record);
    if (target == canvas.Get()) {
        const int row = RowAt(record);
        // Redrawing only when the row differs avoids a repaint for every pointer message. Off the
        // padded client, but still on this canvas, the last hovered row is kept.
        if (row != m_mouseOverIndex && row != -1) {
            m_mouseOverIndex = row;
            Redraw(1);
        }
    } else if (m_mouseOverIndex != -1) {
        // The pointer is over some other canvas, so no row is hovered any more.
        m_mouseOverIndex = -1;
        Redraw(1);
    }
    return result;
}

int Cy_ListBox::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info || target != canvas.Get())
        return 0;
    const Cy_ObjectPtrT<Cy_ListBox> keep(this);
    const int result = FireMouse(onmouseenter, RecordOf(info));
    RunEffect(*this, mouseentereffect, "mouseentereffect");
    // The script event and the effect come first; a handler therefore still sees the status from
    // before the pointer entered.
    Change(mouseStatus, previousMouseStatus, CY_STATUS_MOUSE_ENTERED);
    (void)onchange_mouse(info);
    Change(mouseOverStatus, previousMouseOverStatus, kMouseInside);
    (void)onchange_mouseover(info);
    return result;
}

int Cy_ListBox::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info || target != canvas.Get())
        return 0;
    const Cy_ObjectPtrT<Cy_ListBox> keep(this);
    const int result = FireMouse(onmouseleave, RecordOf(info));
    RunEffect(*this, mouseleaveeffect, "mouseleaveeffect");
    Change(mouseStatus, previousMouseStatus, CY_STATUS_MOUSE_LEFT);
    (void)onchange_mouse(info);
    Change(mouseOverStatus, previousMouseOverStatus, kMouseOutside);
    (void)onchange_mouseover(info);
    // The hovered row is forgotten only after the script event, so an onmouseleave handler can
    // still find it.
    m_mouseOverIndex = -1;
    Redraw(1);
    return result;
}

int32_t Cy_ListBox::onchange_mouseover(void* info)
{
    // Enter and leave pass their info and so cause no redraw here; OnMouseLeave redraws by itself.
    if (!info)
        Redraw(1);
    return 0;
}

int Cy_ListBox::OnRButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return info ? FireMouse(onrbuttondown, RecordOf(info)) : 0;
}

int Cy_ListBox::OnRButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return info ? FireMouse(onrbuttonup, RecordOf(info)) : 0;
}

int Cy_ListBox::OnMouseDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return info ? FireMouse(onmousedown, RecordOf(info)) : 0;
}

int Cy_ListBox::OnMouseUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return info ? FireMouse(onmouseup, RecordOf(info)) : 0;
}

// One line a wheel message, whatever its delta; also while read-only.
int Cy_ListBox::OnMouseWheel(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_ListBox> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int answer = Fire<Cy_MouseWheelEventInfo>(*this, onmousewheel, record);
    // Zooming is tried only when the handler answered 0, and a wheel message used for zooming does
    // not scroll as well.
    if (answer == 0 && OnMouseWheelZoom(target, info))
        return 1;
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    return mouse && mouse->wheelDelta > 0 ? ScrollUp() : ScrollDown();
}

// --- keys -----------------------------------------------------------------------------------------

int Cy_ListBox::OnKeyDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info || IsReadonlySet())
        return 0;
    const Cy_ObjectPtrT<Cy_ListBox> keep(this);
    // The component's key handling runs first. Count and index are read after it because script it
    // calls may change the rows or the selection.
    const int result = Cy_ContainerNcComponent::OnKeyDown(target, info);
    const int count = GetItemCount();
    const int current = m_index;
    // -1 stands for no move; the check after the switch then leaves the index alone.
    int next = -1;
    // The shown selection collapses to the new row (and the Shift range);
    // the kept flags stay.
    const auto collapseTo = [&](int row) {
        FitArrays();
        std::fill(m_selected.begin(), m_selected.end(), 0);
        // With single selection the index alone tells what is selected, so the flags are just
        // cleared.
        if (row < 0 || !m_multiselect)
            return;
        m_pushedIndex = row;
        // The anchor may lie on either side of the new row. With Shift held, anchor 3 and row 5,
        // rows 3, 4 and 5 are shown selected; without Shift only row 5 is.
        const int low = std::min(m_anchorIndex, row), high = std::max(m_anchorIndex, row);
        for (int i = 0; i < count; ++i)
            SetFlag(m_selected, i, i == row || (m_shift && m_anchorIndex >= 0 && i >= low && i <= high) ? 1 : 0);
    };
    switch (VirtualKeyOf(RecordOf(info))) {
    case kKeyShift:
        // A held key repeats its key-down message. Only the first one sets the anchor, otherwise
        // it would follow the index as the arrows move it and the range would never grow.
        if (!m_shift) {
            m_shift = 1;
            m_mode = kModeSelect;
            if (current >= 0 && current < count)
                m_anchorIndex = current;
        }
        break;
    case kKeyCtrl:
        m_ctrl = 1;
        break;
    case kKeySpace:
        if (m_ctrl && current >= 0) {
            // Setting next to the current row keeps the index where it is: the toggle changes
            // flags and fires no item-change events.
            next = current;
            if (m_multiselect) {
                FitArrays();
                if (!m_shift)
                    m_anchorIndex = current;
                const int flag = Flag(m_selected, current);
                // Deselecting needs both flags. A row reached by an arrow key is shown selected
                // but not necessarily kept, so with its kept flag at 0 the first Ctrl+Space
                // selects it in both arrays and the second deselects it.
                if (flag != 0 && !m_shift && Flag(m_kept, current) != 0)
                    m_mode = flag == 1 ? kModeDeselect : kModeNone;
                else
                    m_mode = kModeSelect;
                Redraw(1);
                // Shift extends the toggle from the anchor to the current row; without it the
                // anchor was just set to this row, so one row is affected. The per-row
                // accessibility notices are left out.
                ApplyMode(m_anchorIndex, current, false);
            }
        }
        break;
    case kKeyLeft: ScrollLeft(); break;
    case kKeyRight: ScrollRight(); break;
    case kKeyUp:
        // With Ctrl the arrows only scroll; returning here skips the index change, the notices and
        // the redraw below.
        if (m_ctrl) {
            (void)ScrollUp();
            return 1;
        }
        // From row 0 this gives -1, and with no current row -2; both are rejected after the
        // switch.
        next = current - 1;
        collapseTo(next);
        break;
    case kKeyDown:
        if (m_ctrl) {
            (void)ScrollDown();
            return 1;
        }
        // With 5 rows and the index at 4 there is no next row, so the result is -1. With no
        // current row, Down goes to row 0.
        next = current + 1 < count ? current + 1 : -1;
        collapseTo(next);
        break;
    default: break;
    }
    if (next >= 0 && next != current) {
        (void)ChangeWithEvents(next, RecordOf(info));
        NotifyEvent(kEventSelection, next + 1, 1);
    }
    // This goes out for any key that reaches the end, moved or not. With no current row the child
    // number is 0.
    NotifyEvent(kEventSelection, m_index + 1, 1);
    Redraw(1);
    return result;
}

int Cy_ListBox::OnKeyUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info || IsReadonlySet())
        return 0;
    const int result = Cy_ContainerNcComponent::OnKeyUp(target, info);
    switch (VirtualKeyOf(RecordOf(info))) {
    case kKeyCtrl: m_ctrl = 0; break;
    case kKeyShift:
        // Letting go of Shift ends the range. The forgotten anchor makes a later Shift start again
        // from the row that is current then.
        m_shift = 0;
        m_mode = kModeNone;
        m_anchorIndex = -1;
        break;
    default: break;
    }
    return result;
}

int Cy_ListBox::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    (void)SetFocus();
    // The hot key is reported as handled whatever SetFocus answers, and a read-only list box takes
    // it too.
    return 1;
}

// --- focus ------------------------------------------------------------------------------------------

int32_t Cy_ListBox::onchange_focus(void*)
{
    if (focusStatus == CY_STATUS_FOCUSED) {
        (void)ApplyPseudoClass(kPseudoFocused);
        Redraw(4);
        NotifyEvent(kEventFocus, 0, 1);
    } else if (focusStatus == CY_STATUS_UNFOCUSED) {
        // A step in progress ends without a change; the modifier keys'
        // releases go elsewhere now.
        Change(pushStatus, previousPushStatus, kReleased);
        (void)onchange_push(nullptr);
        // The call with a null info skipped ReleaseStep, which normally resets these, so the
        // pushed row and the mode are reset by hand. Key-up messages will not arrive without
        // focus, and a modifier left set would affect the next press.
        m_pushedIndex = -1;
        m_mode = kModeNone;
        m_ctrl = m_shift = 0;
        m_anchorIndex = -1;
        (void)ApplyPseudoClass(IsDisabled() ? kPseudoDisabled : kPseudoNormal);
    }
    return 0;
}

// --- scroll bars ------------------------------------------------------------------------------------

int32_t Cy_ListBox::OnHScroll(const Cy_Object*, Cy_Object* info)
{
    if (CanFire(*this, onhscroll)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(onhscroll);
        (void)hold->FireEvent(this, info, 1);
    }
    // The list is repainted whether or not a handler is attached, and whatever it answers.
    Redraw(4);
    return 0;
}

int32_t Cy_ListBox::OnVScroll(const Cy_Object*, Cy_Object* info)
{
    // The handler runs before the repaint, so changes it makes to the list are shown by it.
    if (CanFire(*this, onvscroll)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(onvscroll);
        (void)hold->FireEvent(this, info, 1);
    }
    Redraw(4);
    return 0;
}

// --- drag and drop ------------------------------------------------------------------------------------
// The component's own handling carries the drag (its text as the drag
// data, the drag manager's state); the list box adds that only a drag that
// starts on its own canvas is its, and that the targets' events need a
// held capture. Its events carry the row under the pointer.

Cy_DragEventInfo* Cy_ListBox::MakeDragInfo(Cy_Component& box, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    // The cast relies on box being a list box, which holds because this function is passed as a
    // callback only from the list box's own drag methods. The new info is handed to the caller.
    auto* info = new Cy_ListBoxDragEventInfo(record);
    (void)info->set_index(static_cast<Cy_ListBox&>(box).RowAt(record));
    return info;
}

int Cy_ListBox::OnDrag(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info || target != canvas.Get())
        return 0;
    return StartDrag(info, *this, &MakeDragInfo);
}

int Cy_ListBox::OnDrop(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return info && GetCapture() ? Drop(target, info, &MakeDragInfo) : 0;
}

int Cy_ListBox::OnDragMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    // Moves are limited to the list box's own canvas; drop, enter and leave pass their target on
    // unchecked.
    if (!info || !GetCapture() || target != canvas.Get())
        return 0;
    return DragMove(target, info, &MakeDragInfo);
}

int Cy_ListBox::OnDragEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return info && GetCapture() ? DragEnter(target, info, &MakeDragInfo) : 0;
}

int Cy_ListBox::OnDragLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return info && GetCapture() ? DragLeave(target, info, &MakeDragInfo) : 0;
}
