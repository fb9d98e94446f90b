// The combo's inner parts and what it does with their events, and its own
// input while the list is closed: keys (Up and Down step through the
// items, Alt+Down opens the list), the wheel, the right button, focus
// coming and going, the pseudo states its press and hover pairs give, and
// drag. Input while the list is open is in Cy_ComboList.cpp.
//
// The parts tell the combo first: the combo is a native handler on their
// events, which runs ahead of any script handler, and passes them on as
// its own events.
#include "lumwidgets/List/Cy_Combo.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetCanvas.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Edit/Cy_EditClickEventInfo.h"
#include "lumwidgets/List/Cy_ListBox.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumcore/PlatformLib/AppServices/Cy_PointerSettings.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_FocusEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

using namespace cy_widget_events;

namespace {

// The three ids given to NotifyEvent below. They equal the Windows accessibility events
// EVENT_OBJECT_FOCUS, EVENT_OBJECT_STATECHANGE and EVENT_OBJECT_VALUECHANGE, so the values must
// not be renumbered.
constexpr uint32_t kEventFocus = 0x8005;
constexpr uint32_t kEventStateChange = 0x800A;
constexpr uint32_t kEventValueChange = 0x800E;
constexpr int kKeyEnter = 0x0D;
constexpr int kKeyEscape = 0x1B;
constexpr int kKeyUp = 0x26;
constexpr int kKeyDown = 0x28;
constexpr int kPseudoNormal = 1;
constexpr int kPseudoFocused = 12;
constexpr int kPseudoMouseOver = 17;
// Just a rectangle to create a part's canvas with; the layout in Cy_ComboPaint.cpp gives the parts
// their real places.
const Cy_Rect kPartStart(0, 0, 17, 17);
constexpr int kPartStyleUse = 2;

// A part made from its class object, named, styled as a part, created
// with the combo as its parent and its canvas inside the combo's.
template <class Part>
Cy_ObjectPtrT<Part> MakePart(Cy_Combo& combo, Cy_Canvas* container, const char* name, int flags)
{
    Cy_ClassObjectBase* classObject = Part::GetClassObject();
    Cy_Object* made = classObject ? classObject->CreateInstanceObject() : nullptr;
    // The type is checked before the static_cast below. A missing class object or a wrong type
    // gives an empty pointer, not an error, so users of m_edit and m_dropButton have to test them.
    if (!made || !made->IsInstanceOf(Part::_TypeCode()))
        return {};
    Cy_ObjectPtrT<Part> part(static_cast<Part*>(made));
    part->SetName(name);
    part->SetStyleUseType(kPartStyleUse);
    (void)part->OnCreate(&combo, nullptr, nullptr, 0);
    // AddControl comes after this test, so a part whose canvas could not be made is never
    // registered with the combo.
    if (part->CreateCanvas(part.Get(), container, &combo, kPartStart, 0, flags) != 0)
        return {};
    (void)combo.AddControl(part.Get());
    return part;
}

// Takes a part out of the combo and tears it down. An empty pointer is accepted, so it can run
// before any part was made and again after the parts are gone.
template <class Part>
void DestroyPart(Cy_Combo& combo, Cy_ObjectPtrT<Part>& part)
{
    if (!part)
        return;
    // The member is emptied first, so code that runs during the teardown finds no part instead of
    // a half-destroyed one. The held pointer keeps the object alive until its parent has been
    // cleared.
    const Cy_ObjectPtrT<Part> held = part;
    part.Release();
    (void)combo.DelControl(held.Get());
    held->OnDestroy();
    held->SetParentObject(nullptr);
}

}  // namespace

// --- the canvas and the parts ---------------------------------------------------------------

Cy_Canvas* Cy_Combo::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    return CyCreateFocusCanvas(*this, owner, parentCanvas, form, Cy_InnerControlCanvas::Marked);
}

// Makes the edit part and the drop button inside the given canvas, or inside the combo's own when
// the argument is no canvas. Old parts and the popup are destroyed first, so a second call
// replaces them instead of adding a second pair.
int32_t Cy_Combo::OnCreateSubCanvas(Cy_Object* object, Cy_Object*)
{
    Cy_Canvas* container = object && object->IsInstanceOf(Cy_Canvas::_TypeCode()) ? static_cast<Cy_Canvas*>(object)
                                                                                   : canvas.Get();
    (void)OnDestroySubCanvas(nullptr);
    // The edit part alone gets the focus-accepting flag; the drop button's canvas is created
    // without it.
    m_edit = MakePart<Cy_Edit>(*this, container, "comboedit", CY_CANVAS_SUBWINDOW | CY_CANVAS_FOCUSACCEPT);
    m_dropButton = MakePart<Cy_Button>(*this, container, "dropbutton", CY_CANVAS_SUBWINDOW);
    // The combo's own members hold these settings, and a new edit part knows none of them, so they
    // are handed over each time one is made.
    if (m_edit) {
        PassToEdit("useinputpanel", Cy_Variant(m_useInputPanel ? true : false));
        // The edit part is read-only in more cases than the combo: with type 0 (dropdown) the text
        // can't be typed even when m_readonly is 0. With type 1 or 2 it follows m_readonly.
        PassToEdit("readonly", Cy_Variant(m_readonly || m_type == kTypeDropdown ? true : false));
        PassToEdit("usecontextmenu", Cy_Variant(m_useContextMenu ? true : false));
        PassToEdit("inputtype", Cy_Variant(Cy_TextInputProps::KeywordSetText(g_Enum_InputType, m_input.inputType)));
        PassToEdit("inputmode", Cy_TextInputProps::KeywordName(g_Enum_InputModeType, m_input.inputMode));
        PassToEdit("displaynulltext", Cy_Variant(m_displayNullText));
        // The edit part asks the combo for these.
        (void)m_edit->color.InitRefComponent(this);
        (void)m_edit->align.InitRefComponent(this);
        (void)m_edit->font.InitRefComponent(this);
        (void)m_edit->caretcolor.InitRefComponent(this);
    }
    PassDropFormat();
    return 0;
}

// Ignores its argument and takes down everything the combo made: button, edit part, then popup.
int32_t Cy_Combo::OnDestroySubCanvas(Cy_Object*)
{
    DestroyPart(*this, m_dropButton);
    DestroyPart(*this, m_edit);
    // The list goes with its popup, which the next opening makes again.
    (void)DestroyPopupComp();
    return 0;
}

// Registers a combo method on one event of a part. A null part, or an event that neither lookup
// below finds, is passed over without an error, so a misspelt name shows up as a handler that
// never runs.
void Cy_Combo::ListenTo(Cy_Component* part, const char* event,
                        int32_t (Cy_Combo::*handler)(const Cy_Object*, Cy_Object*))
{
    if (!part)
        return;
    Cy_EventObject* object = part->GetEventObject(Cy_XString(event));
    // Second way to the event object: when GetEventObject has none, the property of the same name
    // is read and used if it holds an event object.
    if (!object) {
        Cy_Variant value;
        if (part->GetProperty(Cy_XString(event), value) == 0)
            object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
    }
    if (object)
        (void)object->SetHandler(this, CyEventHandler(handler));
}

// Removes the combo from the events of a part. One name list serves different parts, so a name the
// part does not have is simply passed over.
void Cy_Combo::StopListening(Cy_Component* part)
{
    if (!part)
        return;
    // Must contain every name that is given to ListenTo; one left out would keep a handler
    // pointing at this combo after the canvas has gone.
    static const char* const kEvents[] = {
        "onclick",       "onlbuttondown", "onlbuttonup", "onsetfocus", "onkillfocus",  "cancharchange",
        "onchar",        "ontextchange",  "oncharend",   "ontextchanged", "oneditclick", "ondrag",
        "onkeydown",     "onitemclick",   "onitemchanged", "onmousemove", "onhscroll",  "onvscroll",
        "onmouseenter",  "onmouseleave"};
    for (const char* name : kEvents) {
        Cy_EventObject* object = part->GetEventObject(Cy_XString(name));
        if (!object) {
            Cy_Variant value;
            if (part->GetProperty(Cy_XString(name), value) == 0)
                object = dynamic_cast<Cy_EventObject*>(value.Deref().ToObject());
        }
        if (object)
            (void)object->RemoveHandler(this);
    }
    // onsetselect is reached through the edit part's member, the same way OnCreateCanvas
    // registered it, and so is not in the name list.
    if (part == m_edit.Get() && m_edit->onsetselect)
        (void)m_edit->onsetselect->RemoveHandler(this);
}

// Connects the combo to its parts. They have to exist by now, made by OnCreateSubCanvas, because
// ListenTo does nothing for a null part.
int32_t Cy_Combo::OnCreateCanvas(Cy_Object* made, Cy_Object* parent)
{
    const int32_t result = Cy_ContainerComponent::OnCreateCanvas(made, parent);
    ListenTo(m_dropButton.Get(), "onclick", &Cy_Combo::OnDropButtonClick);
    ListenTo(m_dropButton.Get(), "onlbuttondown", &Cy_Combo::OnDropButtonLButtonDown);
    ListenTo(m_dropButton.Get(), "onlbuttonup", &Cy_Combo::OnDropButtonLButtonUp);
    Cy_Edit* edit = m_edit.Get();
    ListenTo(edit, "onsetfocus", &Cy_Combo::OnEditSetFocus);
    ListenTo(edit, "onkillfocus", &Cy_Combo::OnEditKillFocus);
    ListenTo(edit, "cancharchange", &Cy_Combo::OnEditCanCharChange);
    ListenTo(edit, "onchar", &Cy_Combo::OnEditChar);
    ListenTo(edit, "ontextchange", &Cy_Combo::OnEditTextChange);
    ListenTo(edit, "ontextchanged", &Cy_Combo::OnEditTextChanged);
    ListenTo(edit, "oneditclick", &Cy_Combo::OnEditClick);
    ListenTo(edit, "ondrag", &Cy_Combo::OnEditDrag);
    ListenTo(edit, "onlbuttondown", &Cy_Combo::OnEditLButtonDown);
    ListenTo(edit, "onlbuttonup", &Cy_Combo::OnEditLButtonUp);
    ListenTo(edit, "onkeydown", &Cy_Combo::OnEditKeyDown);
    if (edit) {
        // The edit's own events without rows: made and named here.
        for (auto [slot, name] :
             {std::pair{&Cy_Edit::oncharend, "oncharend"}, {&Cy_Edit::onsetselect, "onsetselect"}}) {
            Cy_ObjectPtrT<Cy_EventObject>& event = edit->*slot;
            // An event object that is already there is kept, along with the handlers registered on
            // it.
            if (!event) {
                event = new Cy_EventObject;
                if (event)
                    event->SetName(name);
            }
        }
        if (edit->oncharend)
            (void)edit->oncharend->SetHandler(this, CyEventHandler(&Cy_Combo::OnEditCharEnd));
        if (edit->onsetselect)
            (void)edit->onsetselect->SetHandler(this, CyEventHandler(&Cy_Combo::OnEditSetSelect));
    }
    return result;
}

// The handlers come off before the base class takes the canvas down, so the teardown can't call
// back into the combo through them.
int32_t Cy_Combo::OnDestroyCanvas(Cy_Object* made)
{
    StopListening(m_dropButton.Get());
    StopListening(m_edit.Get());
    return Cy_ContainerComponent::OnDestroyCanvas(made);
}

// --- the parts' events ------------------------------------------------------------------------

int32_t Cy_Combo::FirePassed(const Cy_ObjectPtrT<Cy_EventObject>& event, Cy_Object* info, int cancellable)
{
    // The answer when nothing is fired: 1 for a cancellable event, which lets the change go on,
    // and 0 for the others. A combo without a cancharchange handler therefore accepts every
    // character.
    if (!CanFire(*this, event) || !info)
        return cancellable ? 1 : 0;
    // The event comes in as a reference to a member, so a handler that replaces the event or
    // destroys the combo would pull it away in mid-call. The copy keeps it alive.
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    return hold->FireEvent(this, info, cancellable);
}

// Toggles the list on a touch device. Elsewhere OnDropButtonLButtonDown has already done so, and
// acting here too would undo the press.
int32_t Cy_Combo::OnDropButtonClick(const Cy_Object*, Cy_Object*)
{
    // Only a touch device opens from the click; elsewhere the press does.
    if (!Cy_SystemUtil::IsMobileDevice() || m_readonly)
        return 0;
    if (IsDropped()) {
        // Restoring comes first, so that CloseDrop is given the index that was put back and not
        // the one being abandoned.
        RestoreIndex();
        CloseDrop(m_index);
    } else {
        (void)DropDown(0);
    }
    return 0;
}

int32_t Cy_Combo::OnDropButtonLButtonDown(const Cy_Object*, Cy_Object* info)
{
    // The script handlers fired below may release the last other reference to the combo; this one
    // keeps the members valid until the method returns.
    const Cy_ObjectPtrT<Cy_Combo> keep(this);
    Change(pushStatus, previousPushStatus, kPressed);
    (void)onchange_push(info);
    const int32_t result = FirePassed(onlbuttondown, info, 0);
    // IsDropped is asked after onlbuttondown has run, so a handler that opened or closed the list
    // itself is taken into account.
    if (!Cy_SystemUtil::IsMobileDevice() && !m_readonly) {
        if (IsDropped()) {
            RestoreIndex();
            CloseDrop(m_index);
        } else if (CheckKeyStatus(1, 0)) {
            (void)DropDown(0);
        }
    }
    return result;
}

int32_t Cy_Combo::OnDropButtonLButtonUp(const Cy_Object*, Cy_Object* info)
{
    Change(pushStatus, previousPushStatus, kReleased);
    (void)onchange_push(info);
    return FirePassed(onlbuttonup, info, 0);
}

// Remembers the text the edit part shows as focus arrives. OnEditKillFocus and the Enter key
// compare against it to tell whether the user typed something.
int32_t Cy_Combo::OnEditSetFocus(const Cy_Object*, Cy_Object*)
{
    const Cy_Variant shown = m_edit ? m_edit->GetValue(1) : Cy_Variant();
    m_savedText = shown.IsEmpty() ? Cy_XString() : shown.ToString();
    return 0;
}

// Settles typed text when the edit part loses focus. If the text differs from the saved one, the
// row of m_value is compared with m_index. When both are -1 the saved text comes back; when they
// differ, that row is selected, and a refusal also brings the saved text back.
int32_t Cy_Combo::OnEditKillFocus(const Cy_Object*, Cy_Object*)
{
    const Cy_ObjectPtrT<Cy_Combo> keep(this);
    if (m_edit && m_edit->GetText() != m_savedText) {
        const int row = GetIndex(m_value);
        if (row == m_index) {
            if (row == -1)
                ShowText(m_savedText);
        } else if (SelectItem(row, 0) != 1) {
            ShowText(m_savedText);
        }
    }
    // Runs whether or not the text changed, so an open list does not outlive the edit part's
    // focus.
    CloseDrop(-1);
    return 0;
}

// The handler's answer goes back to the edit part unchanged, as it does for onchar and
// ontextchange below.
int32_t Cy_Combo::OnEditCanCharChange(const Cy_Object*, Cy_Object* info)
{
    return FirePassed(cancharchange, info, 1);
}

int32_t Cy_Combo::OnEditChar(const Cy_Object*, Cy_Object* info)
{
    return FirePassed(onchar, info, 1);
}

int32_t Cy_Combo::OnEditTextChange(const Cy_Object*, Cy_Object* info)
{
    return FirePassed(ontextchange, info, 1);
}

// The search gets the edit part's whole text, not the character just typed.
int32_t Cy_Combo::OnEditCharEnd(const Cy_Object*, Cy_Object*)
{
    if (m_edit)
        ShowSearch(m_edit->GetText());
    return 0;
}

int32_t Cy_Combo::OnEditTextChanged(const Cy_Object*, Cy_Object* info)
{
    (void)FirePassed(ontextchanged, info, 0);
    NotifyEvent(kEventValueChange, 0, 1);
    // OnMouseLeave and OnSetFocus set this back to 1.
    m_announceName = 0;
    return 0;
}

int32_t Cy_Combo::OnEditClick(const Cy_Object*, Cy_Object* info)
{
    const Cy_ObjectPtrT<Cy_Combo> keep(this);
    // The caret position is filled in before the event is passed on, because the combo's
    // oneditclick handlers receive this same info object.
    if (auto* click = dynamic_cast<Cy_EditClickEventInfo*>(info); click && m_edit)
        click->caretpos = m_edit->GetCaretPos();
    (void)FirePassed(oneditclick, info, 0);
    NotifyEvent(kEventStateChange, 0, 1);
    // On a touch device a dropdown-type combo opens from a tap on its text as well as on the
    // button. For other devices OnEditLButtonDown does this on the press.
    if (Cy_SystemUtil::IsMobileDevice() && m_type == kTypeDropdown && !m_readonly) {
        if (IsDropped()) {
            RestoreIndex();
            CloseDrop(m_index);
        } else {
            (void)DropDown(0);
        }
    }
    return 0;
}

// Turns a drag on the edit part into a drag of the combo. The source is set to the combo's canvas
// before ondrag fires, so handlers see the combo and not its part.
int32_t Cy_Combo::OnEditDrag(const Cy_Object*, Cy_Object* info)
{
    auto* data = ArgumentOf<CY_WINMSG_DRAG_ARG>(dynamic_cast<Cy_WinMsgEventInfo*>(info));
    if (data)
        data->dragSource = canvas.Get();
    const int32_t result = FirePassed(ondrag, info, 0);
    if (data && data->dragData) {
        // An answer of 1 starts the drag with the combo's value. Any other clears source and data,
        // and FirePassed gives 0 when there is no handler, so without an ondrag handler nothing is
        // dragged.
        if (result == 1) {
            *data->dragData = m_value;
        } else {
            data->dragSource = nullptr;
            data->dragData->Set(Cy_XString());
        }
    }
    return result;
}

int32_t Cy_Combo::OnEditLButtonDown(const Cy_Object*, Cy_Object* info)
{
    const Cy_ObjectPtrT<Cy_Combo> keep(this);
    Change(pushStatus, previousPushStatus, kPressed);
    (void)onchange_push(info);
    const int32_t result = FirePassed(onlbuttondown, info, 0);
    // A read-only combo leaves the list alone, and the handler's answer is turned round: 0 becomes
    // -1, anything else becomes 0.
    if (m_readonly)
        return result == 0 ? -1 : 0;
    if (!Cy_SystemUtil::IsMobileDevice()) {
        if (IsDropped()) {
            RestoreIndex();
            // Opening from the text is limited to the dropdown type; in the search and filter
            // types a press on the edit part leaves a closed list closed.
            CloseDrop(m_index);
        } else if (m_type == kTypeDropdown && CheckKeyStatus(1, 0)) {
            (void)DropDown(1);
        }
    }
    return result;
}

int32_t Cy_Combo::OnEditLButtonUp(const Cy_Object*, Cy_Object* info)
{
    Change(pushStatus, previousPushStatus, kReleased);
    (void)onchange_push(info);
    return FirePassed(onlbuttonup, info, 0);
}

// Just records the key. The work is done in OnKeyDown, which the key reaches as well.
int32_t Cy_Combo::OnEditKeyDown(const Cy_Object*, Cy_Object* info)
{
    m_lastEditKey = VirtualKeyOf(RecordOf(info));
    return 0;
}

int32_t Cy_Combo::OnEditSetSelect(const Cy_Object*, Cy_Object* info)
{
    (void)FirePassed(onsetselect, info, 0);
    return 0;
}

// --- pseudo states ------------------------------------------------------------------------------

int Cy_Combo::PointOverCombo(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    // Tests the pointer's screen position against the combo. A null record, or one without mouse
    // data, counts as outside.
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    return mouse && CheckRegion(Cy_Point(mouse->screenX, mouse->screenY), 1) ? 1 : 0;
}

int32_t Cy_Combo::onchange_push(void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record) {
        Redraw(4);
        return 0;
    }
    // Only a release that follows a press changes the look. Going from 100 (no press yet) to 71
    // does nothing here; going from 71 to 70 applies the mouse-over state with the pointer on the
    // combo and the focused state elsewhere.
    if (previousPushStatus == kPressed && pushStatus == kReleased) {
        (void)ApplyPseudoClass(PointOverCombo(record) ? kPseudoMouseOver : kPseudoFocused);
        Redraw(1);
    }
    return 0;
}

int32_t Cy_Combo::onchange_mouseover(void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record) {
        Redraw(1);
        return 0;
    }
    // A disabled combo keeps its pseudo state whatever the pointer does.
    if (IsDisabled())
        return 0;
    if (mouseOverStatus == kMouseInside) {
        if (previousMouseOverStatus == kMouseOutside) {
            // The pointer can be recorded as inside while its position is off the combo. A focused
            // combo that has seen a press then keeps the focused look; one still at kNoPressYet
            // gets the mouse-over look.
            if (IsFocused() && !PointOverCombo(record))
                (void)ApplyPseudoClass(pushStatus == kNoPressYet ? kPseudoMouseOver : kPseudoFocused);
            else
                (void)ApplyPseudoClass(kPseudoMouseOver);
        }
    } else {
        (void)ApplyPseudoClass(IsFocused() ? kPseudoFocused : kPseudoNormal);
    }
    return 0;
}

int32_t Cy_Combo::onchange_pseudo(void* info)
{
    // With the same state, or two states that look alike, the layout work below is skipped and the
    // base class handles the change.
    if (GetCurPseudo() == GetPreviousPseudo() || CheckSameStyle(GetPreviousPseudo()))
        return Cy_ContainerComponent::onchange_pseudo(info);
    // A state whose border, margin, padding or button size differ moves the
    // parts; otherwise a repaint is enough.
    Redraw(1);
    (void)ApplyCanvasStyleAll();
    (void)RecalcLayout(4);
    Redraw(1);
    return 0;
}

int Cy_Combo::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const int result = Cy_ContainerComponent::OnMouseEnter(target, info);
    // Enter messages for the parts' canvases are ignored, and so is a repeated one for the combo's
    // own, which would otherwise overwrite the previous status that onchange_mouseover tests.
    if (target == canvas.Get() && mouseOverStatus != kMouseInside) {
        Change(mouseOverStatus, previousMouseOverStatus, kMouseInside);
        (void)onchange_mouseover(info);
    }
    return result;
}

int Cy_Combo::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const int result = Cy_ContainerComponent::OnMouseLeave(target, info);
    if (target == canvas.Get()) {
        Change(mouseOverStatus, previousMouseOverStatus, kMouseOutside);
        (void)onchange_mouseover(info);
        m_announceName = 1;
    }
    return result;
}

// --- keys and the wheel --------------------------------------------------------------------

int Cy_Combo::OnKeyDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    // A read-only combo returns before the base class sees the key, so neither the edit part nor
    // the list gets it.
    if (!info || m_readonly)
        return 0;
    const Cy_ObjectPtrT<Cy_Combo> keep(this);
    const int result = Cy_ContainerComponent::OnKeyDown(target, info);
    CY_WINMSG_KEY_ARG* key = ArgumentOf<CY_WINMSG_KEY_ARG>(info);
    if (!key)
        return result;
    // The caret keys and editing act on the edit part: as a part it only
    // fires its onkeydown and leaves the key to the combo.
    if (Cy_EditCompCtx* context = GetEditContext()) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> hold(context);
        (void)hold->OnKeyDown(key);
        m_edit->Redraw(1);
    }
    const int keys = HeldKeysOf(key);
    const int ctrl = keys & CY_KEY_CTRL, alt = keys & CY_KEY_ALT, shift = keys & CY_KEY_SHIFT;
    // m_listSource chooses the count: all items when it is set, the filtered rows when it is 0. It
    // is taken before the list may be opened below.
    const int countBefore = m_listSource ? GetItemCount() : GetFilterItemCount();
    // Alt+Down opens the list and captures the mouse. Once the list is open, the same key press
    // goes on to OpenKey. If DropDown answers 0, ClosedKey gets the key and ignores it because Alt
    // is held.
    if (key->virtualKey == kKeyDown && alt && !ctrl && !shift && !IsDropped() && DropDown(1))
        (void)SetCapture();
    if (IsDropped()) {
        (void)OpenKey(key->virtualKey, ctrl, countBefore);
        return result;
    }
    ClosedKey(key->virtualKey, ctrl, alt);
    return result;
}

// Keys for a closed list. Up and Down go through SelectItem, so each step is a full selection that
// canitemchange or the bound column can refuse.
void Cy_Combo::ClosedKey(int key, int ctrl, int alt)
{
    switch (key) {
    case kKeyEnter:
        if (m_type == kTypeSearch && m_edit && m_edit->GetText() != m_savedText) {
            const Cy_XString typed = m_edit->GetText();
            const int row = GetIndex(m_value);
            // SelectItem may change the shown text, so the typed text is put back after a success
            // and the saved text after a refusal.
            if (row != m_index)
                ShowText(SelectItem(row, 0) == 1 ? typed : m_savedText);
        }
        break;
    case kKeyEscape:
        RestoreIndex();
        break;
    case kKeyUp:
        // Stops at the first row: index 3 goes to 2, while 0 and -1 (nothing selected) stay as
        // they are.
        if (!ctrl && !alt && m_index > 0)
            (void)SelectItem(m_index - 1, 0);
        break;
    case kKeyDown:
        // Also the way in from no selection: with three items -1 goes to 0 and 2 stays. With no
        // items the test is -1 < -1, so nothing is selected.
        if (!ctrl && !alt && m_index < GetItemCount() - 1)
            (void)SelectItem(m_index + 1, 0);
        break;
    default:
        break;
    }
}

// Without the pointer setting the wheel works on any combo under it. With the setting on, the
// focus must be on the combo's canvas, its edit part or its drop button.
int Cy_Combo::WheelAllowed()
{
    const Cy_PointerSettings* settings = Cy_PointerSettingsOf(GetPlatformGlobal());
    if (!settings || !settings->IsWheelOnFocusedCombo())
        return 1;
    Cy_Canvas* focus = GetFocus();
    return focus && (focus == canvas.Get() || (m_edit && focus == m_edit->GetComponentCanvas()) ||
                     (m_dropButton && focus == m_dropButton->GetComponentCanvas()))
               ? 1
               : 0;
}

int Cy_Combo::OnMouseWheel(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info || !WheelAllowed() || m_readonly)
        return 0;
    const Cy_ObjectPtrT<Cy_Combo> keep(this);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(RecordOf(info));
    const int delta = mouse ? mouse->wheelDelta : 0;
    // While the list is open the wheel scrolls it and leaves the selection alone; onmousewheel is
    // not fired in that case.
    if (IsDropped()) {
        if (delta <= 0)
            (void)m_list->ScrollDown();
        else
            (void)m_list->ScrollUp();
        return 1;
    }
    const int32_t answered = Fire<Cy_MouseWheelEventInfo>(*this, onmousewheel, RecordOf(info));
    // Zooming gets its chance when the handlers answered 0. If it takes the wheel, the selection
    // stays put.
    if (answered == 0 && OnMouseWheelZoom(target, info))
        return 1;
    // A negative delta moves down: from row 0 to 1 at -120. At either end nothing is selected, but
    // the message still counts as handled.
    if (delta <= 0) {
        if (m_index < GetItemCount() - 1)
            (void)SelectItem(m_index + 1, 0);
    } else if (m_index > 0) {
        (void)SelectItem(m_index - 1, 0);
    }
    return 1;
}

// --- other mouse input -----------------------------------------------------------------------

int Cy_Combo::OnRButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Combo> keep(this);
    // The script handler runs first and still sees the list open; the cancel follows, whatever it
    // answered.
    const int32_t result = Fire<Cy_MouseEventInfo>(*this, onrbuttondown, RecordOf(info));
    if (IsDropped()) {
        RestoreIndex();
        CloseDrop(m_index);
    }
    return result;
}

int Cy_Combo::OnDeviceButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const int result = Cy_ContainerComponent::OnDeviceButtonDown(target, info);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (record && record->wParam == 2 && IsDropped()) {
        RestoreIndex();
        CloseDrop(m_index);
    }
    return result;
}

// The hot key moves the focus to the combo and does not open the list.
int Cy_Combo::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    (void)SetFocus();
    return 1;
}

int Cy_Combo::OnDrag(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    // A drag on a part is the edit part's own, relayed above.
    if ((m_edit && target == m_edit->GetComponentCanvas()) ||
        (m_dropButton && target == m_dropButton->GetComponentCanvas()))
        return 0;
    return Cy_ContainerComponent::OnDrag(target, info);
}

// --- focus ---------------------------------------------------------------------------------------

namespace {

// The list counts as a part although it sits in a popup, so focus moving into it does not look
// like leaving the combo.
int IsPartCanvas(Cy_Combo& combo, Cy_Canvas* canvas)
{
    // Needed because a part without a canvas would otherwise match a null argument.
    if (!canvas)
        return 0;
    for (Cy_Component* part : {static_cast<Cy_Component*>(combo.GetEditPart()),
                               static_cast<Cy_Component*>(combo.GetDropButton()),
                               static_cast<Cy_Component*>(combo.GetList())})
        if (part && part->GetComponentCanvas() == canvas)
            return 1;
    return 0;
}

}  // namespace

void Cy_Combo::OnSetFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Combo> keep(this);
    const CY_WINMSG_FOCUS_ARG* focus = ArgumentOf<CY_WINMSG_FOCUS_ARG>(info);
    if (target != canvas.Get() && !IsPartCanvas(*this, target))
        return;
    // Focus coming from the combo or one of its parts, or arriving when the combo already has it,
    // is no new focus. Without this test onsetfocus would fire on every move between the parts.
    if ((focus && (IsPartCanvas(*this, focus->oldFocus) || focus->oldFocus == canvas.Get())) ||
        focusStatus == CY_STATUS_FOCUSED)
        return;
    Change(focusStatus, previousFocusStatus, CY_STATUS_FOCUSED);
    (void)onchange_focus(info);
    if (!target || target->CanFireFocusEvent(1))
        (void)Fire<Cy_SetFocusEventInfo>(*this, onsetfocus, RecordOf(info));
    m_announceName = 1;
    NotifyEvent(kEventStateChange, 0, 1);
    NotifyEvent(kEventFocus, 0, 1);
}

void Cy_Combo::OnKillFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Combo> keep(this);
    if (target != canvas.Get() && !IsPartCanvas(*this, target))
        return;
    // The focus moving between the combo and its parts stays inside.
    Cy_Canvas* now = GetFocus();
    if (now == canvas.Get() || IsPartCanvas(*this, now))
        return;
    // An open list is closed on the current index. With the list closed, an uncommitted change is
    // dropped instead, unless the canvas may not fire focus events.
    if (IsDropped())
        CloseDrop(m_index);
    else if (!target || target->CanFireFocusEvent(1))
        RestoreIndex();
    if (focusStatus != CY_STATUS_UNFOCUSED) {
        // The base class is given the combo's own canvas, because target may belong to a part. It
        // runs before the focus status changes.
        Cy_ContainerComponent::OnKillFocus(canvas.Get(), info);
        Change(focusStatus, previousFocusStatus, CY_STATUS_UNFOCUSED);
        (void)onchange_focus(info);
    }
}

void Cy_Combo::SetForceEnable(int force, const Cy_XString& propertyName)
{
    // Names other than "value" never reach the base class.
    if (propertyName != "value")
        return;
    Cy_ContainerComponent::SetForceEnable(force, propertyName);
}

int32_t Cy_Combo::onchange_visible(void* info)
{
    // The base class goes first; visibility is read afterwards. Becoming visible does not open the
    // list again.
    const int32_t result = Cy_ContainerComponent::onchange_visible(info);
    if (!IsVisible())
        CloseDrop(m_index);
    return result;
}

int32_t Cy_Combo::onchange_enable(void* info)
{
    const int32_t result = Cy_ContainerComponent::onchange_enable(info);
    // IsDisabled asks IsEnabled once there is a canvas and reads the enable member before that, so
    // this works at both stages.
    if (IsDisabled())
        CloseDrop(m_index);
    return result;
}
