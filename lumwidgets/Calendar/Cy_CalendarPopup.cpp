// The calendar's drop-down: the popup window with the month calendar in
// it, where it opens on the screen, how a picked day becomes the value,
// and the presses on the drop button and the edit part that open and
// close it. It also wires the calendar to its parts' events.
//
// The popup and its month calendar are made on the first drop-down of a
// calendar whose canvas was made as "normal", and go with the canvas. A
// change of type moves the month calendar between the popup and the
// calendar's own canvas, so a calendar made as "monthonly" drops down once
// it is "normal", and one made as "normal" shows its month as "monthonly".
//
// A pick, in order:
//   1. ondayclick with the picked day as text;
//   2. ChangeValue: canchange may refuse (the popup stays open and shows
//      the value again), then oncloseup (isselect 1) and onchanged;
//   3. the popup closes.
// Picking the date the calendar already holds fires oncloseup alone.
#include "lumwidgets/Calendar/Cy_Calendar.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Calendar/Cy_CalendarCloseUpEventInfo.h"
#include "lumwidgets/Calendar/Cy_CalendarDayClickEventInfo.h"
#include "lumwidgets/Calendar/Cy_CalendarMonthChangeEventInfo.h"
#include "lumwidgets/Calendar/Cy_DatePicker.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace cy_widget_events;

using CalendarHandler = int32_t (Cy_Calendar::*)(const Cy_Object*, Cy_Object*);

constexpr int kAlignRight = 8, kAlignCenter = 4, kAlignBottom = 2, kAlignMiddle = 1;
constexpr int kPopupNone = 0, kPopupCenter = 2;
constexpr uint32_t kCodeLButtonDown = 1041, kCodeLButtonUp = 1042, kCodeActivate = 1664, kCodeDeactivate = 1665,
                   kCodeDisplayChange = 1816;
constexpr uint32_t kEventFocus = 0x8005, kEventNameChange = 0x800C;
// The size a popup opens at when no style gives one: the row's default.
constexpr int kDefaultPopupSize = 192;
constexpr int kMonthCanvasFlags = 0x2004;

Cy_EventObject* EventOf(Cy_ObjectPtrT<Cy_EventObject>& slot, const char* name)
{
    if (!slot) {
        slot = new Cy_EventObject;
        if (slot)
            slot->SetName(name);
    }
    return slot.Get();
}

void Listen(Cy_Calendar* calendar, Cy_ObjectPtrT<Cy_EventObject>& slot, const char* name, CalendarHandler handler,
            bool install)
{
    if (install) {
        if (Cy_EventObject* event = EventOf(slot, name))
            (void)event->SetHandler(calendar, CyEventHandler(handler));
    } else if (Cy_EventObject* event = slot.Get()) {
        (void)event->RemoveHandler(calendar, CyEventHandler(handler));
    }
}

// The whole rectangle of the monitor nearest to point.
Cy_Rect ScreenOf(Cy_Point point)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    POINT at{point.x, point.y};
    if (!GetMonitorInfoW(MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &info))
        return Cy_Rect(0, 0, 0, 0);
    return Cy_Rect(info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom);
}

int SizeOf(const Cy_Variant& v)
{
    const double d = v.IsEmptyOrNull() ? 0 : v.Deref().ToDouble();
    return std::isfinite(d) ? int(std::clamp(d, 0.0, 100000.0)) : 0;
}

}  // namespace

// --- wiring ------------------------------------------------------------------------------------------

void Cy_Calendar::InstallHandlers(bool install)
{
    if (Cy_Button* button = dropbutton.Get()) {
        Listen(this, button->onlbuttondown, "onlbuttondown", &Cy_Calendar::OnDropButtonLButtonDown, install);
        Listen(this, button->onlbuttonup, "onlbuttonup", &Cy_Calendar::OnPartLButtonUp, install);
    }
    if (Cy_MaskEdit* edit = calendaredit.Get()) {
        Listen(this, edit->onlbuttondown, "onlbuttondown", &Cy_Calendar::OnEditLButtonDown, install);
        Listen(this, edit->onkillfocus, "onkillfocus", &Cy_Calendar::OnEditKillFocus, install);
        Listen(this, edit->onsetfocus, "onsetfocus", &Cy_Calendar::OnEditSetFocus, install);
        Listen(this, edit->ontextchange, "ontextchange", &Cy_Calendar::OnEditTextChange, install);
        Listen(this, edit->onlbuttonup, "onlbuttonup", &Cy_Calendar::OnPartLButtonUp, install);
        Listen(this, edit->cancharchange, "cancharchange", &Cy_Calendar::OnEditCanCharChange, install);
        Listen(this, edit->onchar, "onchar", &Cy_Calendar::OnEditChar, install);
        Listen(this, edit->ontextchanged, "ontextchanged", &Cy_Calendar::OnEditTextChanged, install);
        Listen(this, edit->oneditclick, "oneditclick", &Cy_Calendar::OnEditClick, install);
    }
    if (Cy_Button* button = spinupbutton.Get())
        Listen(this, button->onclick, "onclick", &Cy_Calendar::OnSpinUpClick, install);
    if (Cy_Button* button = spindownbutton.Get())
        Listen(this, button->onclick, "onclick", &Cy_Calendar::OnSpinDownClick, install);
    if (Cy_DatePicker* picker = popupcalendar.Get()) {
        Listen(this, picker->onchanged, "onchanged", &Cy_Calendar::OnPopupCalendarChanged, install);
        Listen(this, picker->onmonthchange, "onmonthchange", &Cy_Calendar::OnPopupCalendarMonthChange, install);
    }
}

// --- the popup ---------------------------------------------------------------------------------------

int Cy_Calendar::MakePopup()
{
    if (popupwindow && popupcalendar && m_monthInPopup)
        return 1;
    if (!canvas || IsDesign() || m_type == kTypeSpin)
        return 0;
    if (!popupwindow && !MakePopupWindow())
        return 0;
    Cy_Canvas* host = popupwindow->GetComponentCanvas();
    if (!host || !host->ContainerCanvas())
        return 0;
    if (popupcalendar) {
        if (!RehostMonthCalendar(host->ContainerCanvas()))
            return 0;
        m_monthInPopup = 1;
        return 1;
    }
    MakeMonthCalendar(0, host->ContainerCanvas());
    if (!popupcalendar)
        return 0;
    m_monthInPopup = 1;
    LinkMonthCalendar();
    Listen(this, popupcalendar->onchanged, "onchanged", &Cy_Calendar::OnPopupCalendarChanged, true);
    Listen(this, popupcalendar->onmonthchange, "onmonthchange", &Cy_Calendar::OnPopupCalendarMonthChange, true);
    (void)popupcalendar->RunOnCreated();
    return 1;
}

int Cy_Calendar::MakePopupWindow()
{
    Cy_ClassObjectBase* popupClass = Cy_PopupComponent::GetClassObject();
    Cy_ObjectPtrT<Cy_PopupComponent> popup(
        popupClass ? static_cast<Cy_PopupComponent*>(popupClass->CreateInstanceObject()) : nullptr);
    if (!popup)
        return 0;
    popup->SetName(Cy_XString("popupwindow"));
    popup->SetStyleUseType(0);
    popup->ownerComponent = this;
    (void)popup->OnCreate(this, nullptr, nullptr, 0);
    popup->GetPositionValue()->SetValueRect(Cy_Rect(0, 0, 1, 1));
    if (!popup->CreateComponentCanvas(nullptr, nullptr, nullptr))
        return 0;
    (void)popup->RunOnCreated();
    Cy_Canvas* host = popup->GetComponentCanvas();
    if (!host || !host->ContainerCanvas()) {
        popup->OnDestroy();
        popup->SetParentObject(nullptr);
        return 0;
    }
    popupwindow = popup;
    return 1;
}

int Cy_Calendar::RehostMonthCalendar(Cy_Canvas* host)
{
    const Cy_ObjectPtrT<Cy_DatePicker> picker = popupcalendar;
    picker->HideSpins();
    (void)picker->DestroyCanvas();
    if (picker->CreateCanvas(picker.Get(), host, this, Cy_Rect(0, 0, 17, 17), 0, kMonthCanvasFlags) != 0) {
        // Nowhere to show it: it goes as it goes with the canvas.
        Listen(this, picker->onchanged, "onchanged", &Cy_Calendar::OnPopupCalendarChanged, false);
        Listen(this, picker->onmonthchange, "onmonthchange", &Cy_Calendar::OnPopupCalendarMonthChange, false);
        picker->BindDataset(nullptr, nullptr);
        ReleasePart(picker.Get());
        popupcalendar.Release();
        m_monthInPopup = 0;
        return 0;
    }
    // A new canvas shows at first; the month calendar may be hidden.
    if (!picker->visible && picker->canvas)
        (void)picker->canvas->SetVisible(0, 0);
    (void)picker->RunOnCreated();
    // The new canvas applied the month calendar's own styles: it refers to
    // the calendar's entries again.
    LinkMonthCalendar();
    return 1;
}

void Cy_Calendar::ReattachPopupCalendar()
{
    if (!canvas || IsDesign())
        return;
    if (m_type == kTypeNormal) {
        // An edit made for "monthonly" was left as it was made.
        if (m_createdType == kTypeMonthOnly)
            ConfigureEdit();
        // A month calendar never shown is made when it first drops down.
        if (popupcalendar && !m_monthInPopup)
            (void)MakePopup();
        return;
    }
    if (m_type != kTypeMonthOnly)
        return;
    if (IsPopupOpen())
        CloseDrop();
    if (!popupcalendar) {
        MakeMonthCalendar(1, canvas.Get());
        if (!popupcalendar)
            return;
        LinkMonthCalendar();
        Listen(this, popupcalendar->onchanged, "onchanged", &Cy_Calendar::OnPopupCalendarChanged, true);
        Listen(this, popupcalendar->onmonthchange, "onmonthchange", &Cy_Calendar::OnPopupCalendarMonthChange, true);
        (void)popupcalendar->RunOnCreated();
    } else if (m_monthInPopup) {
        m_monthInPopup = 0;
        (void)RehostMonthCalendar(canvas.Get());
    }
    ShowValueInMonth();
}

void Cy_Calendar::ReleasePopup()
{
    if (!popupwindow)
        return;
    const Cy_ObjectPtrT<Cy_PopupComponent> popup = popupwindow;
    if (popup->IsPopup())
        (void)popup->ClosePopup();
    if (Cy_DatePicker* picker = popupcalendar.Get()) {
        Listen(this, picker->onchanged, "onchanged", &Cy_Calendar::OnPopupCalendarChanged, false);
        Listen(this, picker->onmonthchange, "onmonthchange", &Cy_Calendar::OnPopupCalendarMonthChange, false);
        // Script may hold the month calendar past the calendar's end: it
        // lets go of the calendar's dataset and column block now.
        picker->BindDataset(nullptr, nullptr);
        ReleasePart(picker);
        popupcalendar.Release();
        m_monthInPopup = 0;
    }
    popupwindow.Release();
    popup->OnDestroy();
    popup->SetParentObject(nullptr);
}

int Cy_Calendar::IsPopupOpen() const
{
    return popupwindow && popupwindow->IsPopup() ? 1 : 0;
}

Cy_Rect Cy_Calendar::PlacePopup(const Cy_Rect& c, const Cy_Rect& s, int w, int h, int align, int popupType)
{
    if (popupType == kPopupNone)
        return Cy_Rect(0, 0, 0, 0);
    if (popupType == kPopupCenter) {
        const int left = s.left + s.Width() / 2 - w / 2, top = s.top + s.Height() / 2 - h / 2;
        return Cy_Rect(left, top, left + w, top + h);
    }
    int left, right, top, bottom;
    if (align & kAlignRight) {
        right = c.right;
        left = right - w;
    } else if (align & kAlignCenter) {
        left = c.left + (c.Width() - w) / 2;
        right = left + w;
    } else {
        left = c.left;
        right = left + w;
    }
    if (right > s.right) {
        right = s.right;
        left = right - w;
    }
    if (left < s.left) {
        left = s.left;
        right = left + w;
    }
    if (align & kAlignBottom) {
        top = c.bottom;
        bottom = top + h;
        if (bottom > s.bottom) {
            bottom = c.top - 1;
            top = bottom - h;
        }
    } else if (align & kAlignMiddle) {
        top = c.top + (c.Height() - h) / 2 - 1;
        bottom = top + h;
        if (bottom > s.bottom) {
            bottom = s.bottom - 1;
            top = bottom - h;
        }
        if (top < s.top) {
            top = s.top + 1;
            bottom = top + h;
        }
    } else {
        bottom = c.top - 1;
        top = bottom - h;
        if (top < s.top) {
            top = c.bottom + 1;
            bottom = top + h;
        }
    }
    return Cy_Rect(left, top, right, bottom);
}

void Cy_Calendar::ShowValueInMonth()
{
    if (!popupcalendar)
        return;
    Cy_Variant shown(m_value);
    if (shown.Deref().IsEmptyOrNull() || shown.Deref().GetTag() != CY_VT_DATE) {
        const Cy_DateTime now = Cy_DateTime::GetCurrentLocalTime();
        if (m_editDateType == kDate)
            shown.SetDate(now.GetYear(), now.GetMonth(), now.GetDay());
        else if (m_editDateType == kTime)
            shown.SetTime(0, 0, 0, 0);
        else
            shown.SetDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), now.GetHour(), now.GetMinute(),
                              now.GetSecond(), now.GetMilliSeconds());
    }
    (void)popupcalendar->set_value(shown);
}

int Cy_Calendar::DropDown(int setFocus)
{
    if (!canvas || (canvas->GetStatus() & (CY_CANVAS_HIDDEN | CY_CANVAS_DISABLED)) || IsPopupOpen())
        return 0;
    const Cy_ObjectPtrT<Cy_Calendar> keep(this);
    if (!MakePopup())
        return 0;
    Cy_Rect at;
    (void)GetCanvasRect(at, CY_COORD_SCREEN);
    if (setFocus)
        (void)SetFocus();
    if (CanFire(*this, ondropdown)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(ondropdown);
        const Cy_ObjectPtrT<Cy_EventInfo> info(new Cy_EventInfo);
        if (info && hold->FireEvent(this, info.Get(), 1) == 0)
            return 0;
    }
    // The row's default size applies when no style sets one: without it a
    // calendar with no theme could never drop down.
    int w = kDefaultPopupSize, h = kDefaultPopupSize;
    if (const Cy_Scalar2* size = CyStyleValueOf<Cy_Scalar2>(*this, popupsize, "popupsize")) {
        if (!size->GetFirst().IsEmptyOrNull())
            w = SizeOf(size->GetFirst());
        if (!size->GetSecond().IsEmptyOrNull())
            h = SizeOf(size->GetSecond());
    }
    if (EditHasFocus())
        (void)UpdateValue();
    if (!popupwindow || !popupcalendar)
        return 0;
    ShowValueInMonth();
    (void)popupcalendar->MovePosition(Cy_Rect(0, 0, w, h));
    (void)popupcalendar->set_visible(Cy_Variant(int32_t(1)));
    popupcalendar->SetMouseOverDay(-99);
    const Cy_Align* align = CyStyleValueOf<Cy_Align>(*this, popupalign, "popupalign");
    const int bits = align ? align->GetValue(0, kAlignBottom) : kAlignBottom;
    const Cy_Enum* kind = CyStyleValueOf<Cy_Enum>(*this, popuptype, "popuptype");
    const int type = kind ? kind->GetCurValue() : 1;
    const Cy_Rect place = PlacePopup(at, ScreenOf(Cy_Point(at.left, at.top)), w, h, bits, type);
    if (Cy_Canvas* popupCanvas = popupwindow->GetComponentCanvas())
        (void)popupCanvas->RunDialogCapturing(canvas.Get());
    (void)popupwindow->Popup(place.left, place.top, place.Width(), place.Height(), nullptr);
    popupwindow->Redraw(1);
    // Presses on the popup, the parts and elsewhere all come to the calendar.
    (void)SetCapture();
    return 1;
}

void Cy_Calendar::FireCloseUp(const Cy_Variant& prevalue, const Cy_Variant& postvalue, int isselect)
{
    if (!CanFire(*this, oncloseup))
        return;
    const Cy_ObjectPtrT<Cy_EventObject> hold(oncloseup);
    const Cy_ObjectPtrT<Cy_CalendarCloseUpEventInfo> info(new Cy_CalendarCloseUpEventInfo);
    if (!info)
        return;
    info->SetValues(prevalue, postvalue);
    info->SetTexts(MakeDateStr(m_dateformat, prevalue), MakeDateStr(m_dateformat, postvalue));
    Cy_Variant select;
    select.SetBoolean(isselect);
    (void)info->set_isselect(select);
    (void)hold->FireEvent(this, info.Get(), 0);
}

void Cy_Calendar::CloseDrop()
{
    const Cy_ObjectPtrT<Cy_Calendar> keep(this);
    if (popupwindow) {
        (void)popupwindow->ClosePopup();
        if (popupcalendar) {
            popupcalendar->HideSpins();
            (void)popupcalendar->set_visible(Cy_Variant(int32_t(0)));
        }
        if (canvas && GetCapture() == canvas.Get())
            (void)ReleaseCapture();
    }
    FireCloseUp(m_value, m_value, 0);
}

int32_t Cy_Calendar::method_dropdown(const Cy_Variant*, int, Cy_Variant&)
{
    if (IsEnabled() && IsVisible() && !FlagOf(m_readonly) && m_type == kTypeNormal && !IsPopupOpen() &&
        DropDown(1) == 1)
        (void)SetCapture();
    return 0;
}

int32_t Cy_Calendar::method_closeDropdown(const Cy_Variant*, int, Cy_Variant&)
{
    if (IsPopupOpen())
        CloseDrop();
    return 0;
}

// --- the parts' events ---------------------------------------------------------------------------------

int32_t Cy_Calendar::OnDropButtonLButtonDown(const Cy_Object*, Cy_Object* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Calendar> keep(this);
    Change(pressStatus, previousPressStatus, 71);
    (void)OnPushStateChange(info);
    const int32_t result = Fire<Cy_MouseEventInfo>(*this, onlbuttondown, RecordOf(info));
    if (FlagOf(m_readonly))
        return result;
    if (IsPopupOpen())
        CloseDrop();
    else if (DropDown(0) == 1)
        m_openingPress = RecordOf(info);
    return result;
}

int32_t Cy_Calendar::OnEditLButtonDown(const Cy_Object*, Cy_Object* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Calendar> keep(this);
    Change(pressStatus, previousPressStatus, 71);
    (void)OnPushStateChange(info);
    const int32_t result = Fire<Cy_MouseEventInfo>(*this, onlbuttondown, RecordOf(info));
    if (IsPopupOpen())
        CloseDrop();
    return result;
}

int32_t Cy_Calendar::OnPopupCalendarChanged(const Cy_Object*, Cy_Object* info)
{
    auto* change = dynamic_cast<Cy_ChangeEventInfo*>(info);
    if (!change)
        return 0;
    const Cy_ObjectPtrT<Cy_Calendar> keep(this);
    Cy_Variant picked;
    (void)change->get_postvalue(picked);
    picked = Cy_Variant(picked.Deref());
    // The picked day keeps the kind of the calendar's values.
    Cy_Variant taken;
    taken.SetNULL();
    if (const Cy_DateTimePtr day = picked.ToDateTime()) {
        if (m_editDateType == kDate)
            taken.SetDate(day->GetYear(), day->GetMonth(), day->GetDay());
        else if (m_editDateType == kTime)
            taken.SetTime(day->GetHour(), day->GetMinute(), day->GetSecond(), day->GetMilliSeconds());
        else
            taken.SetDateTime(day->GetYear(), day->GetMonth(), day->GetDay(), day->GetHour(), day->GetMinute(),
                              day->GetSecond(), day->GetMilliSeconds());
    }
    if (CanFire(*this, ondayclick)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(ondayclick);
        const Cy_ObjectPtrT<Cy_CalendarDayClickEventInfo> click(new Cy_CalendarDayClickEventInfo);
        if (click) {
            (void)click->set_date(Cy_Variant(MakeDateStr(m_dateformat, taken)));
            (void)hold->FireEvent(this, click.Get(), 0);
        }
    }
    if (m_type == kTypeMonthOnly) {
        Redraw(4);
        if (ChangeValue(taken, 0) != 1 && popupcalendar)
            ShowValueInMonth();
    } else if (popupwindow) {
        if (ChangeValue(taken, 1) != 0) {
            (void)popupwindow->ClosePopup();
            if (canvas && GetCapture() == canvas.Get())
                (void)ReleaseCapture();
            if (popupcalendar) {
                popupcalendar->HideSpins();
                (void)popupcalendar->set_visible(Cy_Variant(int32_t(0)));
            }
        } else {
            ShowValueInMonth();
        }
        UpdateEditText();
        ShowNullValue();
    }
    NotifyEvent(kEventNameChange, 0, 1);
    NotifyEvent(kEventFocus, 0, 1);
    return 0;
}

int32_t Cy_Calendar::OnPopupCalendarMonthChange(const Cy_Object*, Cy_Object* info)
{
    if (FlagOf(m_readonly))
        return 0;
    int32_t result = 1;
    auto* change = dynamic_cast<Cy_CalendarMonthChangeEventInfo*>(info);
    if (change && CanFire(*this, onmonthchange)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(onmonthchange);
        result = hold->FireEvent(this, change, 1);
    }
    if (IsPopupOpen() && popupcalendar)
        popupcalendar->Redraw(4);
    if (m_type == kTypeNormal && IsPopupOpen()) {
        NotifyEvent(kEventNameChange, 3, 1);
        NotifyEvent(kEventFocus, 3, 1);
    } else if (m_type == kTypeMonthOnly) {
        NotifyEvent(kEventNameChange, 1, 1);
        NotifyEvent(kEventFocus, 1, 1);
    }
    return result;
}

int32_t Cy_Calendar::OnEditKillFocus(const Cy_Object*, Cy_Object*)
{
    if (FlagOf(m_readonly) || !calendaredit)
        return 0;
    const Cy_ObjectPtrT<Cy_Calendar> keep(this);
    // What the user typed becomes the value once the focus leaves the
    // edit; the edit counts as unfocused from here on, so that it shows
    // the display format afterwards.
    const bool typed = EditHasFocus() && !IsPopupOpen();
    Cy_Variant value;
    if (typed)
        (void)GetValueFromText(calendaredit->GetText(), value);
    calendaredit->previousFocusStatus = calendaredit->focusStatus;
    calendaredit->focusStatus = CY_STATUS_UNFOCUSED;
    if (typed)
        (void)ChangeValue(value, 0);
    UpdateEditText();
    ShowNullValue();
    return 0;
}

// --- the pointer while the popup is open ------------------------------------------------------------
//
// The calendar holds the capture while its popup is open, so the pointer's
// messages come to the calendar's window. Those over the popup's window
// are handed to the canvas under them there (the month calendar's days),
// at the popup's own coordinates; the record is put back afterwards.

int Cy_Calendar::ProcessOpenMouse(CY_WINDOW_MESSAGE_ARGUMENT* record, int& handled)
{
    Cy_Window* own = GetWindow();
    Cy_Window* popupWindow = popupwindow->GetInnerWindow();
    if (!own || !popupWindow || record->window != own || record->size < sizeof(CY_WINMSG_MOUSE_ARG))
        return 0;
    auto* mouse = static_cast<CY_WINMSG_MOUSE_ARG*>(record);
    Cy_Rect shown;
    if (!popupWindow->GetWindowRect(shown) || !shown.Contains(mouse->screenX, mouse->screenY))
        return 0;
    const CY_WINMSG_MOUSE_ARG kept = *mouse;
    Cy_Point at(mouse->screenX, mouse->screenY);
    (void)popupWindow->ScreenToClient(at);
    mouse->x = at.x;
    mouse->y = at.y;
    mouse->window = popupWindow;
    (void)popupWindow->ProcessMouseEnterLeave(mouse, 0);
    (void)popupWindow->ProcessMouseHover(mouse);
    int32_t answer = 0;
    if (Cy_Canvas* hit = popupWindow->HitTestCanvases(at)) {
        const Cy_ObjectPtrT<Cy_Canvas> holdHit(hit);
        mouse->target = hit;
        int innerHandled = 0;
        answer = hit->DispatchWindowMessage(mouse, innerHandled);
    }
    if (record->code == kCodeLButtonUp && canvas && IsPopupOpen() && GetCapture() != canvas.Get())
        (void)SetCapture();
    static_cast<CY_WINMSG_MOUSE_ARG&>(*mouse) = kept;
    handled = 1;
    return answer;
}

int32_t Cy_Calendar::ProcessMessageMap(void* message, int& handled)
{
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    // Only the opening press itself may still be on its way up.
    // Records live on the stack: the next press may reuse the address, so
    // any other pointer message ends the wait.
    if (record && CyIsPointerCode(record->code) && (record != m_openingPress || record->code != kCodeLButtonDown))
        m_openingPress = nullptr;
    if (record && IsPopupOpen()) {
        const Cy_ObjectPtrT<Cy_Calendar> keep(this);
        const Cy_Canvas* popupCanvas = popupwindow->GetComponentCanvas();
        if (record->code == kCodeActivate || record->code == kCodeDeactivate) {
            if (record->window == popupwindow->GetInnerWindow() || record->target == popupCanvas ||
                record->target == canvas.Get()) {
                handled = 1;
                return 0;
            }
        } else if (CyIsPointerCode(record->code)) {
            const int answer = ProcessOpenMouse(record, handled);
            if (handled)
                return answer;
        } else if (record->code == kCodeDisplayChange) {
            CloseDrop();
        }
    }
    return Cy_ContainerComponent::ProcessMessageMap(message, handled);
}

int Cy_Calendar::OnLButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info || !IsPopupOpen() || FlagOf(m_readonly) || m_type != kTypeNormal)
        return 0;
    // While the calendar holds the capture every press outside the popup
    // comes here, at the canvas under it (a part of the calendar or any
    // other component): each of them closes the popup.
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    // The press that opened the popup on the drop button comes up here
    // after it: it is that press, not a second one.
    if (record && record == m_openingPress) {
        m_openingPress = nullptr;
        return 0;
    }
    const Cy_ObjectPtrT<Cy_Calendar> keep(this);
    int32_t result = 0;
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_ROOTWINDOW);
    if (mouse && client.Contains(mouse->x, mouse->y))
        result = Fire<Cy_MouseEventInfo>(*this, onlbuttondown, RecordOf(info));
    CloseDrop();
    return result;
}

int Cy_Calendar::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (info && IsPopupOpen() && canvas && GetCapture() != canvas.Get())
        (void)SetCapture();
    return 0;
}
