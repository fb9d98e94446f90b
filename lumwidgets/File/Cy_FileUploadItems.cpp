// Cy_FileUpload's items: making and deleting them, their layout, the
// clicks on an item's edit and find button, the script methods over the
// list, and the upload with its end.
//
// An item's life:
//   1. CreateItem makes the read-only edit and the find button as child
//      controls of the component, numbered by the highest free number not
//      above the item count, and sets this component's handlers on the
//      edit's "oneditclick" and the button's "onclick".
//   2. A find click opens the open-file dialog; a file no item holds yet
//      (ASCII letters in any case) becomes the item's path and fires
//      onitemchanged; the item is selected either way.
//   3. DeleteItemAt removes the handlers, the child controls and the two
//      entries, closing the gap.
//
// upload sends the paths of the items in list order, each path once.
#include "lumwidgets/File/Cy_FileUpload.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Dialog/Cy_FileDialog.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/File/Cy_FileUploadErrorEventInfo.h"
#include "lumwidgets/File/Cy_FileUploadItemEventInfo.h"
#include "lumwidgets/File/Cy_FileUploadLoadEventInfo.h"
#include "lumwidgets/File/Cy_FileUploadMouseEventInfo.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/VirtualFile/Cy_VirtualFile.h"
#include "lumwidgets/Net/Cy_HttpObject.h"

#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// Inner controls of the component: their canvases say so, which keeps the
// focus and the look with the component.
constexpr int kEditCanvasFlags = CY_CANVAS_SUBWINDOW | CY_CANVAS_FOCUSACCEPT;
constexpr int kButtonCanvasFlags = CY_CANVAS_SUBWINDOW;

// Joins stem and number without a separator, so "filepathedit" and 2 give "filepathedit2".
// CreateItem relies on the same form when it tests for a taken name and when it sets one.
Cy_XString Numbered(const char* stem, int number)
{
    Cy_XString name;
    name.Format("%s%d", stem, number);
    return name;
}

// Folds A to Z by adding 32, so 'C' (67) matches 'c' (99). Bytes outside that range must match
// exactly, so accented letters that differ in case make two different paths.
bool SameIgnoringAsciiCase(const Cy_XString& a, const Cy_XString& b)
{
    if (a.GetLength() != b.GetLength())
        return false;
    const char* x = a.GetString();
    const char* y = b.GetString();
    for (int i = 0; i < a.GetLength(); ++i) {
        const char cx = x[i] >= 'A' && x[i] <= 'Z' ? char(x[i] + 32) : x[i];
        const char cy = y[i] >= 'A' && y[i] <= 'Z' ? char(y[i] + 32) : y[i];
        if (cx != cy)
            return false;
    }
    return true;
}

// Looks an event up by its script name, so one table of names can serve both edits and buttons.
// The result is null when the property holds no event object, and the callers test for that.
Cy_EventObject* EventOf(Cy_Object& object, const char* name)
{
    Cy_Variant value;
    (void)object.GetProperty(Cy_XString(name), value);
    return dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
}

// Null or an info of another class gives null, so an event info built from the result can lack a
// message record.
CY_WINDOW_MESSAGE_ARGUMENT* RecordOfInfo(Cy_Object* info)
{
    auto* message = dynamic_cast<Cy_WinMsgEventInfo*>(info);
    return message ? message->GetMessageArgument() : nullptr;
}

}  // namespace

// --- relaying the items' mouse events ------------------------------------------------------------

template <auto Event, bool FromEdit>
int32_t Cy_FileUpload::RelayMouse(const Cy_Object* sender, Cy_Object* info)
{
    // Event and FromEdit are fixed at compile time, so each entry of kRelays has its own handler
    // functions and the sender is enough to find the item that was hit.
    Cy_ObjectPtrT<Cy_EventObject>& event = this->*Event;
    int32_t answer = 0;
    // Without a listener the index search and the new info object are skipped, which counts for a
    // frequent event such as onmousemove.
    if (enableEvent && event && event->GetHandlerCount() > 0) {
        const int index = FromEdit ? IndexOfEdit(sender) : IndexOfButton(sender);
        Cy_ObjectPtrT<Cy_FileUploadMouseEventInfo> mouse(new Cy_FileUploadMouseEventInfo(RecordOfInfo(info), index));
        if (mouse) {
            mouse->SetClassObjectBase(Cy_FileUploadMouseEventInfo::GetClassObject());
            // This reference keeps the event object alive while it fires, even if a handler
            // replaces or clears the component's event.
            const Cy_ObjectPtrT<Cy_EventObject> hold(event);
            const Cy_KeptAfterFiring<Cy_FileUploadMouseEventInfo> kept(mouse.Get());
            answer = hold->FireEvent(this, mouse.Get(), 0);
        }
    }
    // The edit's leave answers nothing: its own look must not depend on it.
    return FromEdit && Event == &Cy_Component::onmouseleave ? 0 : answer;
}

namespace {

// Two handlers per event, because an edit and a button find their item in different lists.
struct Relay {
    const char* event;
    CY_EVENT_HANDLER edit;
    CY_EVENT_HANDLER button;
};

template <auto Event>
constexpr Relay RelayOf(const char* name)
{
    return {name, static_cast<CY_EVENT_HANDLER>(&Cy_FileUpload::RelayMouse<Event, true>),
            static_cast<CY_EVENT_HANDLER>(&Cy_FileUpload::RelayMouse<Event, false>)};
}

// CreateItem adds handlers from this table and DeleteItemAt removes them by the same names, so a
// new entry is covered on both sides. Name and member must denote the same event, or an item's
// event would fire a different one on the component.
const Relay kRelays[] = {
    RelayOf<&Cy_Component::onlbuttondown>("onlbuttondown"), RelayOf<&Cy_Component::onlbuttonup>("onlbuttonup"),
    RelayOf<&Cy_Component::onrbuttondown>("onrbuttondown"), RelayOf<&Cy_Component::onrbuttonup>("onrbuttonup"),
    RelayOf<&Cy_Component::onmousedown>("onmousedown"),     RelayOf<&Cy_Component::onmousemove>("onmousemove"),
    RelayOf<&Cy_Component::onmouseup>("onmouseup"),         RelayOf<&Cy_Component::onmouseenter>("onmouseenter"),
    RelayOf<&Cy_Component::onmouseleave>("onmouseleave"),   RelayOf<&Cy_Component::onmousewheel>("onmousewheel"),
};

}  // namespace

// Reports a mouse event on the component itself, with index -1 because no item was hit. The answer
// is 0 when events are disabled, no handler is set or the info can't be made.
int32_t Cy_FileUpload::FireOwnMouse(Cy_ObjectPtrT<Cy_EventObject>& event, Cy_WinMsgEventInfo* info)
{
    if (!enableEvent || !event || event->GetHandlerCount() == 0)
        return 0;
    Cy_ObjectPtrT<Cy_FileUploadMouseEventInfo> mouse(new Cy_FileUploadMouseEventInfo(RecordOfInfo(info), -1));
    if (!mouse)
        return 0;
    mouse->SetClassObjectBase(Cy_FileUploadMouseEventInfo::GetClassObject());
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    const Cy_KeptAfterFiring<Cy_FileUploadMouseEventInfo> kept(mouse.Get());
    return hold->FireEvent(this, mouse.Get(), 0);
}

// Acts only when the component's own canvas was hit; events on the items' controls come through
// RelayMouse. The handler runs before the focus is taken, and its answer is what the method
// returns.
int Cy_FileUpload::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info || !canvas || target != canvas.Get())
        return 0;
    // A script handler may drop the last outside reference to the component while members are
    // still needed below; this one puts the destruction off until the method returns.
    const Cy_ObjectPtrT<Cy_FileUpload> keep(this);
    const int result = FireOwnMouse(onlbuttondown, info);
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::MouseOf(RecordOfInfo(info));
    // canvas is tested again because the handler may have destroyed it.
    if (canvas && mouse && (mouse->buttons & CY_MOUSE_LBUTTON))
        (void)SetFocusCapture(1, 1);
    return result;
}

int Cy_FileUpload::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info || !canvas || target != canvas.Get())
        return 0;
    const Cy_ObjectPtrT<Cy_FileUpload> keep(this);
    const int result = FireOwnMouse(onlbuttonup, info);
    // Only a press that still holds the capture is ended here. The selection goes with it, so a
    // completed press on the component's own area leaves m_index at -1.
    if (canvas && canvas->GetRootWindow() && canvas->GetRootWindow()->GetCapture() == canvas.Get()) {
        (void)canvas->ReleaseCapture();
        ClearCurrent();
    }
    return result;
}

// Takes the event whatever its target, unlike the left button's methods, which compare the target
// with the component's own canvas.
int Cy_FileUpload::OnRButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_FileUpload> keep(this);
    return info ? FireOwnMouse(onrbuttondown, info) : 0;
}

int Cy_FileUpload::OnRButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_FileUpload> keep(this);
    return info ? FireOwnMouse(onrbuttonup, info) : 0;
}

int Cy_FileUpload::OnMouseDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_FileUpload> keep(this);
    return info && canvas && target == canvas.Get() ? FireOwnMouse(onmousedown, info) : 0;
}

int Cy_FileUpload::OnMouseUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_FileUpload> keep(this);
    return info && canvas && target == canvas.Get() ? FireOwnMouse(onmouseup, info) : 0;
}

// --- the list --------------------------------------------------------------------------------

Cy_Edit* Cy_FileUpload::EditAt(int index) const
{
    // An index outside the list, -1 included, gives null, so callers can pass m_index or a search
    // result and test the pointer.
    return index >= 0 && index < ItemCount() ? m_edits[size_t(index)].Get() : nullptr;
}

// Checks the button list's own size: while CreateItem has added an edit but not yet its button,
// the two lists differ in length.
Cy_Button* Cy_FileUpload::ButtonAt(int index) const
{
    return index >= 0 && index < int(m_buttons.size()) ? m_buttons[size_t(index)].Get() : nullptr;
}

// Reads the edit's current value and not a copy kept here, so a value set on the edit by other
// means counts too. A missing item and an empty or null value both give an empty string.
Cy_XString Cy_FileUpload::PathAt(int index) const
{
    Cy_Edit* edit = EditAt(index);
    if (!edit)
        return Cy_XString();
    Cy_Variant value;
    (void)edit->get_value(value);
    return value.Deref().IsEmptyOrNull() ? Cy_XString() : value.Deref().ToString();
}

// Both ends are included. A negative from becomes 0, and a to that is negative or past the end
// becomes the last item. With three items, (0, -1) covers 0 to 2, while (5, 5) becomes 5 to 2 and
// counts nothing.
int Cy_FileUpload::CountItemsWithValue(int from, int to) const
{
    from = std::max(from, 0);
    if (to < 0 || to >= ItemCount())
        to = ItemCount() - 1;
    int count = 0;
    for (int i = from; i <= to; ++i)
        if (!PathAt(i).IsEmpty())
            ++count;
    return count;
}

// An empty path is never a duplicate, so several blank items can coexist. The range follows the
// rule of CountItemsWithValue, so 0 and -1 search the whole list.
bool Cy_FileUpload::HasDuplicatePath(const Cy_XString& path, int from, int to) const
{
    if (path.IsEmpty())
        return false;
    from = std::max(from, 0);
    if (to < 0 || to >= ItemCount())
        to = ItemCount() - 1;
    for (int i = from; i <= to; ++i)
        if (SameIgnoringAsciiCase(PathAt(i), path))
            return true;
    return false;
}

// Sets the three members directly, so unlike SelectItem it reports no change of value or text.
void Cy_FileUpload::ClearCurrent()
{
    m_index = -1;
    m_value = Cy_Variant();
    m_text = Cy_XString();
}

// A negative index clears the selection and one past the end leaves it as it was; both answer -1.
// For a valid index, value and text are loaded before either is reported, so code that runs on the
// first report finds both up to date.
int32_t Cy_FileUpload::SelectItem(int index)
{
    if (index < 0) {
        ClearCurrent();
        return -1;
    }
    if (index >= ItemCount())
        return -1;
    m_index = index;
    if (Cy_Edit* edit = EditAt(index)) {
        (void)edit->get_value(m_value);
        m_text = PathAt(index);
    }
    Cy_Variant value = m_value;
    // The text is reported even if this report fails. A negative answer to the second report makes
    // the result -1; otherwise the answer given here is returned.
    const int32_t reported = ChangePropertyValue(Cy_XString("value"), value);
    Cy_Variant text(m_text);
    return ChangePropertyValue(Cy_XString("text"), text) < 0 ? -1 : reported;
}

// Compares object identity, not names; -1 means that sender is not an edit in the list.
int Cy_FileUpload::IndexOfEdit(const Cy_Object* sender) const
{
    for (int i = 0; i < ItemCount(); ++i)
        if (m_edits[size_t(i)].Get() == sender)
            return i;
    return -1;
}

int Cy_FileUpload::IndexOfButton(const Cy_Object* sender) const
{
    for (int i = 0; i < int(m_buttons.size()); ++i)
        if (m_buttons[size_t(i)].Get() == sender)
            return i;
    return -1;
}

// --- keys ------------------------------------------------------------------------------------------

int Cy_FileUpload::OnKeyDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_FileUpload> keep(this);
    const int result = Cy_Component::OnKeyDown(target, info);
    CY_WINMSG_KEY_ARG* key = cy_widget_events::ArgumentOf<CY_WINMSG_KEY_ARG>(info);
    // Looked up after the base class has handled the key, since that may change the selection or
    // the list, and held while the key is worked on. With m_index at -1 there is no edit and the
    // key goes no further.
    const Cy_ObjectPtrT<Cy_Edit> edit(EditAt(m_index));
    if (!key || !edit)
        return result;
    if (const Cy_ObjectPtrT<Cy_EditCompCtx> context(edit->GetEditContext()); context) {
        (void)context->OnKeyDown(key);
        edit->Redraw(1);
    }
    return result;
}

// --- making and deleting items ------------------------------------------------------------------

bool Cy_FileUpload::CreateItem()
{
    // A false answer leaves both lists as they were: the early exits come before anything is
    // added, and the late one takes the edit out again.
    if (!canvas || !Cy_Edit::GetClassObject() || !Cy_Button::GetClassObject())
        return false;
    // Counts down from the item count to a free name. With n items there are n + 1 numbers from 0
    // to n, so one is free. If item 1 of filepathedit0, 1 and 2 was deleted, the count is 2,
    // number 2 is taken and 1 is used. The number therefore doesn't tell an item's place in the
    // list.
    int number = ItemCount();
    auto taken = [this](int n) {
        const Cy_XString name = Numbered("filepathedit", n);
        return std::any_of(m_edits.begin(), m_edits.end(),
                           [&](const Cy_ObjectPtrT<Cy_Edit>& edit) { return name == Cy_XString(edit->GetName()); });
    };
    while (number >= 0 && taken(number))
        --number;

    Cy_ObjectPtrT<Cy_Edit> edit(static_cast<Cy_Edit*>(Cy_Edit::GetClassObject()->CreateInstanceObject()));
    Cy_ObjectPtrT<Cy_Button> button(static_cast<Cy_Button*>(Cy_Button::GetClassObject()->CreateInstanceObject()));
    if (!edit || !button)
        return false;
    edit->SetName(Numbered("filepathedit", number).GetString());
    edit->SetStyleUseType(0);
    (void)edit->OnCreate(this, nullptr, nullptr, 0);
    // The edit is in no list yet, so a plain return is enough to give it up.
    if (edit->CreateCanvas(edit.Get(), canvas.Get(), this, Cy_Rect(), 0, kEditCanvasFlags) != 0)
        return false;
    (void)AddControl(edit.Get());
    m_edits.push_back(edit);
    (void)edit->OnCreated();
    (void)edit->SetProperty(Cy_XString("readonly"), Cy_Variant(int32_t(1)));
    ReferItemStyles(*edit, true);
    if (Cy_EventObject* click = EventOf(*edit, "oneditclick"))
        click->AddHandler(this, static_cast<CY_EVENT_HANDLER>(&Cy_FileUpload::OnItemEditClick));
    for (const Relay& relay : kRelays)
        if (Cy_EventObject* event = EventOf(*edit, relay.event))
            event->AddHandler(this, relay.edit);

    button->SetName(Numbered("filefindbutton", number).GetString());
    button->SetStyleUseType(0);
    (void)button->OnCreate(this, nullptr, nullptr, 0);
    if (button->CreateCanvas(button.Get(), canvas.Get(), this, Cy_Rect(), 0, kButtonCanvasFlags) != 0) {
        // The edit is already in the list with its handlers set and has to come out again. The
        // button isn't in its list yet, so DeleteItemAt finds none at this index and stops after
        // the edit.
        DeleteItemAt(ItemCount() - 1);
        return false;
    }
    (void)AddControl(button.Get());
    m_buttons.push_back(button);
    (void)button->OnCreated();
    (void)button->SetProperty(Cy_XString("text"), Cy_Variant(m_buttonText));
    ReferItemStyles(*button, false);
    if (Cy_EventObject* click = EventOf(*button, "onclick"))
        click->AddHandler(this, static_cast<CY_EVENT_HANDLER>(&Cy_FileUpload::OnFindButtonClick));
    for (const Relay& relay : kRelays)
        if (Cy_EventObject* event = EventOf(*button, relay.event))
            event->AddHandler(this, relay.button);
    return true;
}

// Handlers are removed before each control is destroyed, so its events no longer reach this
// component. m_index, m_itemCount and the layout are left to the caller, as method_deleteItem
// shows.
void Cy_FileUpload::DeleteItemAt(int index)
{
    // Erasing the list entry may drop the last other reference, and Destroy is still to be called
    // on the edit.
    const Cy_ObjectPtrT<Cy_Edit> edit(EditAt(index));
    if (!edit)
        return;
    if (edit->oneditclick)
        edit->oneditclick->RemoveHandler(this);
    for (const Relay& relay : kRelays)
        if (Cy_EventObject* event = EventOf(*edit, relay.event))
            event->RemoveHandler(this);
    (void)DelControl(edit.Get());
    m_edits.erase(m_edits.begin() + index);
    // m_pickedPaths grows only when a file is chosen, so it can be shorter than the list: a choice
    // made with two items and three items appended later leave it at 2, and deleting item 3 finds
    // nothing to erase. An existing entry must go, or the items after it would be compared with a
    // neighbour's path.
    if (size_t(index) < m_pickedPaths.size())
        m_pickedPaths.erase(m_pickedPaths.begin() + index);
    edit->Destroy();
    // The same index still fits, because the button list hasn't been touched yet.
    const Cy_ObjectPtrT<Cy_Button> button(ButtonAt(index));
    if (!button)
        return;
    if (button->onclick)
        button->onclick->RemoveHandler(this);
    for (const Relay& relay : kRelays)
        if (Cy_EventObject* event = EventOf(*button, relay.event))
            event->RemoveHandler(this);
    (void)DelControl(button.Get());
    m_buttons.erase(m_buttons.begin() + index);
    button->Destroy();
}

// Runs from the end, so an erase doesn't shift the items still to be deleted.
void Cy_FileUpload::DeleteAllItems()
{
    for (int i = ItemCount() - 1; i >= 0; --i)
        DeleteItemAt(i);
}

// --- layout ----------------------------------------------------------------------------------------

void Cy_FileUpload::SetButtonTexts()
{
    for (const auto& button : m_buttons)
        (void)button->SetProperty(Cy_XString("text"), Cy_Variant(m_buttonText));
}

int32_t Cy_FileUpload::OnRecalcControls()
{
    // Sets the texts anew, so that a changed m_buttonText reaches buttons that already exist.
    SetButtonTexts();
    ArrangeItems();
    return Cy_ContainerNcComponent::OnRecalcControls();
}

// Stacks the items as rows of height h inside the padding, with the button in the last b of the
// width and the edit in the rest. The scroll position moves the rows up: with area.top 5, h 24 and
// v 10, item 2 starts at 5 + 48 - 10 = 43.
void Cy_FileUpload::ArrangeItems()
{
    const int h = ItemHeight();
    const int b = ButtonWidth();
    Cy_Rect area;
    (void)GetClientRect(area, CY_COORD_CLIENT);
    Cy_Padding* inner = CyStyleValueOf<Cy_Padding>(*this, padding, "padding");
    (void)GetClientRectPadding(area, inner);
    Cy_ScrollEventInfo bar;
    // No bar, no scroll info and a negative position all count as not scrolled.
    const int v = vscrollbar && vscrollbar->GetScrollInfo(bar) && bar.pos > 0 ? bar.pos : 0;
    for (int i = 0; i < ItemCount(); ++i) {
        const int top = area.top + i * h - v;
        if (Cy_Edit* edit = EditAt(i))
            (void)edit->MovePosition(Cy_Rect(area.left, top, area.right - b, top + h));
        if (Cy_Button* button = ButtonAt(i))
            (void)button->MovePosition(Cy_Rect(area.right - b, top, area.right, top + h));
    }
}

// --- scrolling ---------------------------------------------------------------------------------------

namespace {

Cy_EventObject* ScrollEventOf(Cy_ScrollBar* bar)
{
    return bar ? EventOf(*bar, "onscroll") : nullptr;
}

}  // namespace

// The bars are read after the base call, so any it makes are included. Without the handler, moving
// a bar would leave the items in place, since it is ArrangeItems that turns the bar's position
// into theirs.
int32_t Cy_FileUpload::OnCreateCanvas(Cy_Object* made, Cy_Object* parent)
{
    const int32_t result = Cy_ContainerNcComponent::OnCreateCanvas(made, parent);
    for (Cy_ScrollBar* bar : {hscrollbar.Get(), vscrollbar.Get()})
        if (Cy_EventObject* event = ScrollEventOf(bar))
            (void)event->SetHandler(this, CyEventHandler(&Cy_FileUpload::OnScrollBarScroll));
    return result;
}

// The handlers come off before the base class takes the canvas down.
int32_t Cy_FileUpload::OnDestroyCanvas(Cy_Object* made)
{
    for (Cy_ScrollBar* bar : {hscrollbar.Get(), vscrollbar.Get()})
        if (Cy_EventObject* event = ScrollEventOf(bar))
            event->RemoveHandler(this);
    return Cy_ContainerNcComponent::OnDestroyCanvas(made);
}

// The items are child controls with positions of their own, so a repaint alone wouldn't scroll
// them; each is placed anew first.
int32_t Cy_FileUpload::OnScrollBarScroll(const Cy_Object*, Cy_Object*)
{
    ArrangeItems();
    Redraw(4);
    return 0;
}

int32_t Cy_FileUpload::GetScrollType()
{
    return scrollType ? std::max(0, scrollType->GetCurValue()) : 0;
}

// ArrangeItems fits the rows to the client width, so no sideways scrolling is asked for.
int32_t Cy_FileUpload::CheckHScroll(Cy_Rect&, Cy_ScrollEventInfo&)
{
    return 0;
}

int32_t Cy_FileUpload::CheckNScroll(Cy_Rect&, Cy_ScrollEventInfo&, Cy_ScrollEventInfo&)
{
    return 1;
}

int32_t Cy_FileUpload::CheckVScroll(Cy_Rect& client, Cy_ScrollEventInfo& info)
{
    int64_t total = 0;
    if (Cy_Padding* inner = CyStyleValueOf<Cy_Padding>(*this, padding, "padding")) {
        // Measures the padding by applying it to a box 1000 high: with 5 above and below, 990
        // remains and total starts at 10.
        Cy_Rect box(0, 0, 0, 1000);
        (void)GetClientRectPadding(box, inner);
        total = 1000 - box.Height();
    }
    // Multiplied in 64 bits, so a long list can't overflow here; max is cut to INT32_MAX below.
    total += int64_t(ItemCount()) * ItemHeight();
    const int view = client.Height();
    Cy_ScrollEventInfo now;
    const int pos = vscrollbar && vscrollbar->GetScrollInfo(now) ? std::max(now.pos, 0) : 0;
    info.min = 0;
    info.pos = pos;
    // A fifth of the view, but at least 1, because a view under 5 would divide to 0 and a step
    // would not move.
    info.line = view / 5 > 0 ? view / 5 : 1;
    info.page = view;
    info.view = view;
    const bool needed = view < total;
    info.enabled = needed ? 1 : 0;
    info.max = needed ? int(std::min<int64_t>(total - view, INT32_MAX)) : view;
    return needed ? 1 : 0;
}

// --- clicks ----------------------------------------------------------------------------------------

int32_t Cy_FileUpload::FireItemEvent(Cy_ObjectPtrT<Cy_EventObject>& event, Cy_Object* info, int stopOnFalse)
{
    // Answers 1 when nobody listens, so a caller that takes 0 as a refusal carries on.
    if (!enableEvent || !event || event->GetHandlerCount() <= 0)
        return 1;
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    return hold->FireEvent(this, info, stopOnFalse);
}

int32_t Cy_FileUpload::OnItemEditClick(const Cy_Object* sender, Cy_Object* info)
{
    const Cy_ObjectPtrT<Cy_FileUpload> keep(this);
    const int index = IndexOfEdit(sender);
    // Index, value and text are set before the events fire, so that handlers reading them find the
    // clicked item.
    m_index = index;
    if (index >= 0) {
        (void)EditAt(index)->get_value(m_value);
        m_text = PathAt(index);
    }
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOfInfo(info);
    // The two events differ in their info: this one gets no message record, the later
    // onqtpitemclick does. The answers of both are ignored.
    Cy_ObjectPtrT<Cy_FileUploadItemEventInfo> clicked(new Cy_FileUploadItemEventInfo(nullptr, index));
    if (clicked)
        (void)FireItemEvent(onitemclick, clicked.Get(), 0);
    Cy_ObjectPtrT<Cy_FileUploadItemEventInfo> probe(new Cy_FileUploadItemEventInfo(record, index));
    if (probe)
        (void)FireItemEvent(onqtpitemclick, probe.Get(), 1);
    return 0;
}

int32_t Cy_FileUpload::OnFindButtonClick(const Cy_Object* sender, Cy_Object* info)
{
    const Cy_ObjectPtrT<Cy_FileUpload> keep(this);
    const int index = IndexOfButton(sender);
    m_index = index;
    if (index >= 0) {
        (void)EditAt(index)->get_value(m_value);
        m_text = PathAt(index);
    }
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOfInfo(info);
    if (enableEvent) {
        Cy_ObjectPtrT<Cy_FileUploadItemEventInfo> find(new Cy_FileUploadItemEventInfo(record, index));
        // An answer of 0 cancels the click before a dialog is made. Without a handler
        // FireItemEvent gives 1 and the dialog opens.
        if (find && FireItemEvent(onfindclick, find.Get(), 1) == 0)
            return 0;
        Cy_ObjectPtrT<Cy_FileUploadItemEventInfo> probe(new Cy_FileUploadItemEventInfo(record, index));
        if (probe)
            (void)FireItemEvent(onqtpfindclick, probe.Get(), 1);
    }
    Cy_ObjectPtrT<Cy_FileDialog> dialog(static_cast<Cy_FileDialog*>(
        Cy_FileDialog::GetClassObject() ? Cy_FileDialog::GetClassObject()->CreateInstanceObject() : nullptr));
    if (!dialog)
        return 0;
    dialog->SetRunBaseObject(GetParentObject());
    const Cy_Variant open[] = {Cy_Variant(Cy_XString("FileOpen")), Cy_Variant(int32_t(Cy_FileDialog::kLoad))};
    Cy_Variant chosen;
    (void)dialog->CallMethod(Cy_XString("open"), open, 2, chosen);
    Cy_Object* picked = chosen.Deref().ToObject();
    // If the dialog yields anything but a Cy_VirtualFile, or no object, file is null and the item
    // keeps its path.
    auto* file = picked && picked->IsInstanceOf(Cy_VirtualFile::_TypeCode()) ? static_cast<Cy_VirtualFile*>(picked)
                                                                              : nullptr;
    // Fetched only now, because the handlers and the dialog may have changed the list in the
    // meantime; a null edit skips the change.
    Cy_Edit* edit = EditAt(index);
    bool changed = false;
    Cy_XString before;
    // The search includes the clicked item, so choosing the file it already holds is no change and
    // fires no onitemchanged.
    if (edit && file && !HasDuplicatePath(file->GetFileName(), 0, -1)) {
        // Has to be read before the new value goes in, since onitemchanged reports both.
        before = PathAt(index);
        (void)edit->SetProperty(Cy_XString("value"), Cy_Variant(file->GetFileName()));
        if (m_pickedPaths.size() < size_t(ItemCount()))
            m_pickedPaths.resize(size_t(ItemCount()));
        // An empty entry means that the path was not picked by the user. IsPickedPath compares a
        // recorded path with the item's path at upload time.
        m_pickedPaths[size_t(index)] = file->IsPickedByUser() ? file->GetFileName() : Cy_XString();
        changed = true;
    }
    (void)SelectItem(index);
    if (changed) {
        Cy_ObjectPtrT<Cy_FileUploadItemChangeEventInfo> change(new Cy_FileUploadItemChangeEventInfo(record, index));
        if (change) {
            change->oldValue = before;
            change->newValue = file->GetFileName();
            (void)FireItemEvent(onitemchanged, change.Get(), 1);
        }
    }
    dialog->OnDestroy();
    return 0;
}

// --- the upload and its end ------------------------------------------------------------------------

int32_t Cy_FileUpload::method_upload(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const Cy_ObjectPtrT<Cy_FileUpload> keep(this);
    // An argument replaces the URL for this call only; the property keeps its value.
    const Cy_XString url = argc >= 1 ? args[0].Deref().ToString() : uploadUrl;
    Cy_ObjectPtrT<Cy_VariantArrayObject> files(new Cy_VariantArrayObject);
    const Cy_ObjectPtrT<Cy_HttpObject> transfer(m_transfer);
    if (!files || !transfer || !Cy_VirtualFile::GetClassObject()) {
        result.SetBoolean(0);
        return 0;
    }
    // Goes by list order, and a repeated path is sent from the first item that holds it: a.txt,
    // empty, A.TXT, b.txt sends a.txt and b.txt.
    for (int i = 0; i < ItemCount(); ++i) {
        const Cy_XString path = PathAt(i);
        // Only earlier items count: for the first, the range rule (a
        // negative end is the last item) would make it its own duplicate.
        if (path.IsEmpty() || (i > 0 && HasDuplicatePath(path, 0, i - 1)))
            continue;
        Cy_ObjectPtrT<Cy_VirtualFile> file(
            static_cast<Cy_VirtualFile*>(Cy_VirtualFile::GetClassObject()->CreateInstanceObject()));
        if (!file)
            continue;
        file->SetFileName(path, IsPickedPath(i, path));
        Cy_Variant value;
        value.SetObjectValue(file.Get(), 0);
        (void)files->Add(value);
    }
    // With nothing to send, the script gets false and no transfer is started.
    if (files->GetCount() == 0) {
        result.SetBoolean(0);
        return 0;
    }
    Cy_Variant list;
    list.SetObjectValue(files.Get(), 0);
    Cy_Variant mode;
    mode.SetBoolean(async ? 1 : 0);
    const Cy_Variant upload[] = {Cy_Variant(url), Cy_Variant(int32_t(2)), list, mode};
    return transfer->method_upload(upload, 4, result);
}

// True only while the item still has the path recorded when the user picked it. On a mismatch the
// record is released, so putting the old path back after that doesn't restore the mark.
bool Cy_FileUpload::IsPickedPath(int index, const Cy_XString& path)
{
    if (index < 0 || size_t(index) >= m_pickedPaths.size() || m_pickedPaths[size_t(index)].IsEmpty())
        return false;
    if (m_pickedPaths[size_t(index)] == path)
        return true;
    m_pickedPaths[size_t(index)].Release();
    return false;
}

// Turns the end of the transfer into onsuccess or onerror by the sign of the info's code: 0 and
// above is success. An info of another class is ignored.
int32_t Cy_FileUpload::OnTransferCompleted(const Cy_Object* sender, Cy_Object* info)
{
    auto* load = dynamic_cast<Cy_HttpObjLoadEventInfo*>(info);
    if (!load)
        return 0;
    const Cy_ObjectPtrT<Cy_FileUpload> keep(this);
    const Cy_HttpObjLoadEventInfo& record = LoadRecord(sender, *load);
    if (load->errorCode >= 0) {
        Cy_ObjectPtrT<Cy_FileUploadLoadEventInfo> success(new Cy_FileUploadLoadEventInfo);
        if (!success)
            return 0;
        success->SetClassObjectBase(Cy_FileUploadLoadEventInfo::GetClassObject());
        // Code and message come from the info passed in, datasets and url from the record
        // LoadRecord gives. The error branch takes its code and message from that record instead.
        success->errorCode = load->errorCode;
        success->errorMessage = load->errorMessage;
        success->datasets = record.datasets;
        success->url = record.url;
        (void)FireItemEvent(onsuccess, success.Get(), 0);
        return 0;
    }
    Cy_ObjectPtrT<Cy_FileUploadErrorEventInfo> error(new Cy_FileUploadErrorEventInfo);
    if (!error)
        return 0;
    error->SetClassObjectBase(Cy_FileUploadErrorEventInfo::GetClassObject());
    // This is the selection at the moment the transfer ends, not the place of a failed file. It is
    // -1 when nothing is selected, and during an asynchronous upload the selection may have moved.
    error->index = m_index;
    error->SetErrorCode(record.errorCode);
    error->SetErrorMsg(record.errorMessage);
    // The property's URL, also when upload was given another.
    error->SetRequestUri(uploadUrl);
    (void)FireItemEvent(onerror, error.Get(), 0);
    return 0;
}

// --- the script methods over the list ----------------------------------------------------------------

int32_t Cy_FileUpload::method_appendItem(const Cy_Variant*, int, Cy_Variant&)
{
    const Cy_ObjectPtrT<Cy_FileUpload> keep(this);
    // A failed creation ends without an event and leaves m_itemCount alone.
    if (!CreateItem())
        return 0;
    m_itemCount = ItemCount();
    // A new item is appended at the end, so its index is the count less one. The layout follows
    // the event and so takes in what a handler did to the list.
    Cy_ObjectPtrT<Cy_FileUploadItemEventInfo> appended(new Cy_FileUploadItemEventInfo(nullptr, ItemCount() - 1));
    if (appended)
        (void)FireItemEvent(onappenditem, appended.Get(), 0);
    (void)RecalcLayout(4);
    return 0;
}

// A missing argument or an index outside the list is ignored without an event. Otherwise the item
// is gone before ondeleteitem fires: the event carries the index it had, and a handler asking for
// the count gets the reduced one.
int32_t Cy_FileUpload::method_deleteItem(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 1)
        return 0;
    const int index = args[0].Deref().ToInt32();
    if (index < 0 || index >= ItemCount())
        return 0;
    const Cy_ObjectPtrT<Cy_FileUpload> keep(this);
    DeleteItemAt(index);
    if (index == m_index)
        ClearCurrent();
    m_itemCount = ItemCount();
    Cy_ObjectPtrT<Cy_FileUploadItemEventInfo> deleted(new Cy_FileUploadItemEventInfo(nullptr, index));
    if (deleted)
        (void)FireItemEvent(ondeleteitem, deleted.Get(), 0);
    (void)RecalcLayout(4);
    return 0;
}

// With a true first argument only items with a path count: a.txt, empty, b.txt gives 2 instead of
// 3.
int32_t Cy_FileUpload::method_getItemCount(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const bool withValue = argc >= 1 && args[0].Deref().ToBoolean() != 0;
    result.Set(int32_t(withValue ? CountItemsWithValue(0, -1) : ItemCount()));
    return 0;
}

int32_t Cy_FileUpload::method_hasValue(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1) {
        result.SetBoolean(0);
        return 0;
    }
    const int n = args[0].Deref().ToInt32();
    result.SetBoolean(CountItemsWithValue(n, n) > 0 ? 1 : 0);
    return 0;
}

// Accepts either of an item's two controls; the lists run in step, so both give the same index.
// Another object, or none, gives -1.
int32_t Cy_FileUpload::method_getItemIndex(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const Cy_Object* object = argc >= 1 ? args[0].Deref().ToObject() : nullptr;
    int index = object ? IndexOfEdit(object) : -1;
    if (index < 0 && object)
        index = IndexOfButton(object);
    result.Set(int32_t(index));
    return 0;
}

// A missing argument gives false, while an index outside the list leaves result as it was passed
// in. An item without a path gives an empty string.
int32_t Cy_FileUpload::method_getValue(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1) {
        result.SetBoolean(0);
        return 0;
    }
    const int index = args[0].Deref().ToInt32();
    if (index >= 0 && index < ItemCount())
        result.Set(PathAt(index));
    return 0;
}

int32_t Cy_FileUpload::method_nothing(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}
