// The spin's parts and what it does with them: making and wiring the two
// buttons and the edit, the relays of their events, the steps, focus and
// keys, the pointer on the spin's own area, the layout of the parts, the
// background, and what accessibility clients read.
//
// A step, whatever starts it (a button's onclick, the release of Up or
// Down, the accessibility default action):
//   1. nothing while read-only;
//   2. c = the edit's number (0 held within [min, max] when the edit is
//      empty or holds no number); a = c ± increment, clamped, or wrapped
//      with circulation (a negative increment swaps the ends);
//   3. onspin may refuse; otherwise the value becomes a and the edit
//      shows it. The binding hears of it when the focus leaves.
// A held button or key therefore steps once, on release: the buttons fire
// onclick on release and nothing here repeats.
#include "lumwidgets/Edit/Cy_Spin.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetCanvas.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/Edit/Cy_SpinEventInfo.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_FocusEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Accessibility/Cy_AccessibleRole.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace cy_widget_events;

// These are the Windows virtual key codes of the Up and Down arrows, which OnKeyUp compares with
// the key read from the message record.
constexpr int kKeyUp = 0x26, kKeyDown = 0x28;
constexpr int kButtonCanvasFlags = 0x2000, kEditCanvasFlags = 0x2004;
constexpr uint32_t kEventFocus = 0x8005, kEventStateChange = 0x800A, kEventValueChange = 0x800E;

enum : int {
    kPseudoNormal = 1,
    kPseudoDisabled = 2,
    kPseudoFocused = 12,
    kPseudoPushed = 15,
    kPseudoMouseOver = 17,
};

using SpinHandler = int32_t (Cy_Spin::*)(const Cy_Object*, Cy_Object*);

// A child's event object, made and named on first use.
Cy_EventObject* EventOf(Cy_ObjectPtrT<Cy_EventObject>& slot, const char* name)
{
    // The slot is the child's own member, taken by reference, so an event made here stays with the
    // child and a second call returns the same object.
    if (!slot) {
        slot = new Cy_EventObject;
        if (slot)
            slot->SetName(name);
    }
    return slot.Get();
}

// Compares by text because a value may be a DOUBLE on one side and a text on the other. "5" and
// "5.0" therefore count as different, while empty and NULL count as the same. OnKillFocus uses
// this to tell whether the edit has changed.
bool SameValue(const Cy_Variant& a, const Cy_Variant& b)
{
    if (a.IsEmptyOrNull() || b.IsEmptyOrNull())
        return a.IsEmptyOrNull() && b.IsEmptyOrNull();
    return a.ToString() == b.ToString();
}

}  // namespace

// --- the parts ---------------------------------------------------------------------------------

Cy_Canvas* Cy_Spin::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    return CyCreateFocusCanvas(*this, owner, parentCanvas, form, Cy_InnerControlCanvas::Marked);
}

// Gives null when the class, the instance or the canvas can't be made; the callers store that null
// and the rest of the class tests for it. `made` drops its reference on return, so until the
// caller stores the bare pointer the button relies on a reference held elsewhere.
Cy_Button* Cy_Spin::MakeButton(const char* name)
{
    Cy_ClassObjectBase* buttonClass = Cy_Button::GetClassObject();
    Cy_ObjectPtr made(buttonClass ? buttonClass->CreateInstanceObject() : nullptr);
    auto* button = dynamic_cast<Cy_Button*>(made.Get());
    if (!button)
        return nullptr;
    button->SetName(name);
    button->SetStyleUseType(2);
    (void)button->OnCreate(this, nullptr, nullptr, 0);
    // The canvas goes under the spin's own with an empty rectangle, and OnCreated lays the part
    // out later. A button whose canvas fails is not added as a control.
    if (button->CreateCanvas(button, canvas.Get(), this, Cy_Rect(), 0, kButtonCanvasFlags) != 0)
        return nullptr;
    (void)AddControl(button);
    return button;
}

// Makes the parts and hands them what the spin already holds. The edit's number type and its comma
// flag follow in OnCreated. A part that can't be made leaves its member null and the result is
// still 0, so code that uses a part has to test it first.
int32_t Cy_Spin::OnCreateSubCanvas(Cy_Object*, Cy_Object*)
{
    spinupbutton = MakeButton("spinupbutton");
    spindownbutton = MakeButton("spindownbutton");
    Cy_ClassObjectBase* editClass = Cy_MaskEdit::GetClassObject();
    Cy_ObjectPtr made(editClass ? editClass->CreateInstanceObject() : nullptr);
    if (auto* edit = dynamic_cast<Cy_MaskEdit*>(made.Get())) {
        edit->SetName("spinedit");
        edit->SetStyleUseType(2);
        (void)edit->OnCreate(this, nullptr, nullptr, 0);
        if (edit->CreateCanvas(edit, canvas.Get(), this, Cy_Rect(), 0, kEditCanvasFlags) == 0) {
            (void)AddControl(edit);
            // Stored only once the canvas exists and the edit is a control, so a set `spinedit`
            // has been through both steps.
            spinedit = edit;
        }
    }
    if (spinedit) {
        (void)spinedit->set_usecontextmenu(m_usecontextmenu);
        (void)spinedit->set_readonly(m_readonly);
        (void)spinedit->set_displaynulltext(Cy_Variant(m_displayNullText));
        (void)spinedit->set_useinputpanel(m_useinputpanel);
    }
    // The drop formats live in the component, not in a member of the spin, so they are read
    // through the getter and given to the two buttons and the edit alike.
    Cy_Variant dropFormat;
    (void)get_dropformat(dropFormat);
    for (Cy_Component* part : {static_cast<Cy_Component*>(spinupbutton.Get()),
                               static_cast<Cy_Component*>(spindownbutton.Get()),
                               static_cast<Cy_Component*>(spinedit.Get())})
        if (part)
            (void)part->set_dropformat(dropFormat);
    ApplyEditMask();
    // The edit's text looks as the spin says.
    if (spinedit) {
        // Points these four styles of the edit at the spin. The requests arrive in
        // OnRequestRefStyleValue, whose table has to know each of the names, "caretcolor"
        // included.
        for (Cy_StyleProperty* held : {&spinedit->font, &spinedit->color, &spinedit->align, &spinedit->caretcolor})
            (void)held->InitRefComponent(this);
    }
    // Runs after the plain read-only flag was copied above, because a non-editable type overrides
    // that flag with 1.
    ApplyType();
    return 0;
}

// Takes each part off the control list, destroys it and cuts its parent link. The members are
// released only after the loop, so they keep the parts alive while the loop works on bare
// pointers.
int32_t Cy_Spin::OnDestroySubCanvas(Cy_Object*)
{
    for (Cy_Component* part : {static_cast<Cy_Component*>(spinupbutton.Get()),
                               static_cast<Cy_Component*>(spindownbutton.Get()),
                               static_cast<Cy_Component*>(spinedit.Get())}) {
        if (!part)
            continue;
        (void)DelControl(part);
        part->OnDestroy();
        part->SetParentObject(nullptr);
    }
    spinupbutton.Release();
    spindownbutton.Release();
    spinedit.Release();
    return 0;
}

// Builds one table of part, event slot, name and handler, then walks it either to attach or to
// detach. Because both directions share the table, a handler added here is also removed again.
// Parts that are null are left out.
void Cy_Spin::InstallHandlers(bool install)
{
    struct Binding {
        Cy_Component* part;
        Cy_ObjectPtrT<Cy_EventObject>* slot;
        const char* name;
        SpinHandler handler;
    };
    std::vector<Binding> bindings;
    // Both buttons use the same event name; comparing the pointer with the up button decides which
    // of the two step handlers it gets.
    for (Cy_Button* button : {spinupbutton.Get(), spindownbutton.Get()})
        if (button)
            bindings.push_back({button, &button->onclick, "onclick",
                                button == spinupbutton.Get() ? &Cy_Spin::OnSpinUp : &Cy_Spin::OnSpinDown});
    for (Cy_Component* part : {static_cast<Cy_Component*>(spinupbutton.Get()),
                               static_cast<Cy_Component*>(spindownbutton.Get()),
                               static_cast<Cy_Component*>(spinedit.Get())}) {
        if (!part)
            continue;
        bindings.push_back({part, &part->onlbuttondown, "onlbuttondown", &Cy_Spin::OnChildLButtonDown});
        bindings.push_back({part, &part->onlbuttonup, "onlbuttonup", &Cy_Spin::OnChildLButtonUp});
        bindings.push_back({part, &part->onrbuttondown, "onrbuttondown", &Cy_Spin::OnChildRButtonDown});
        bindings.push_back({part, &part->onrbuttonup, "onrbuttonup", &Cy_Spin::OnChildRButtonUp});
    }
    if (Cy_MaskEdit* edit = spinedit.Get()) {
        bindings.push_back({edit, &edit->cancharchange, "cancharchange", &Cy_Spin::OnEditCanCharChange});
        bindings.push_back({edit, &edit->onchar, "onchar", &Cy_Spin::OnEditChar});
        bindings.push_back({edit, &edit->ontextchange, "ontextchange", &Cy_Spin::OnEditTextChange});
        bindings.push_back({edit, &edit->ontextchanged, "ontextchanged", &Cy_Spin::OnEditTextChanged});
        bindings.push_back({edit, &edit->onsetfocus, "onsetfocus", &Cy_Spin::OnEditSetFocus});
        bindings.push_back({edit, &edit->oneditclick, "oneditclick", &Cy_Spin::OnEditClick});
        bindings.push_back({edit, &edit->ondrag, "ondrag", &Cy_Spin::OnEditDrag});
        bindings.push_back({edit, &edit->onsetselect, "onsetselect", &Cy_Spin::OnEditSetSelect});
    }
    for (const Binding& binding : bindings) {
        if (install) {
            // Attaching makes a missing event object through EventOf. Detaching reads the slot
            // directly, so no event is created just to be unwired.
            if (Cy_EventObject* event = EventOf(*binding.slot, binding.name))
                (void)event->SetHandler(this, CyEventHandler(binding.handler));
        } else if (Cy_EventObject* event = binding.slot->Get()) {
            (void)event->RemoveHandler(this, CyEventHandler(binding.handler));
        }
    }
}

int32_t Cy_Spin::OnCreateCanvas(Cy_Object* created, Cy_Object* creator)
{
    const int32_t result = Cy_ContainerComponent::OnCreateCanvas(created, creator);
    // Comes after the base call, and wires just those parts that exist by then.
    InstallHandlers(true);
    return result;
}

int32_t Cy_Spin::OnDestroyCanvas(Cy_Object* destroyed)
{
    // Has to run while the part members are still set: the table is built from them, and after
    // OnDestroySubCanvas has released them there would be nothing left to detach.
    InstallHandlers(false);
    return Cy_ContainerComponent::OnDestroyCanvas(destroyed);
}

// Finishes the parts, then brings value, edit, mask and buttons into step, in that order. A
// nonzero result of the base ends it before any part is finished.
int32_t Cy_Spin::OnCreated()
{
    const int32_t result = Cy_ContainerComponent::OnCreated();
    if (result != 0)
        return result;
    if (spinedit) {
        (void)spinedit->set_type(Cy_Variant(Cy_XString("number")));
        Cy_Variant comma;
        comma.SetBoolean(m_displayComma);
        (void)spinedit->set_displaycomma(comma);
    }
    for (Cy_Component* part : {static_cast<Cy_Component*>(spinupbutton.Get()),
                               static_cast<Cy_Component*>(spindownbutton.Get()),
                               static_cast<Cy_Component*>(spinedit.Get())})
        if (part)
            (void)part->OnCreated();
    // The edit must show the value before TakeEditAtFocus reads it back. The snapshot is then in
    // the edit's own form, and a focus that comes and goes without typing compares equal in
    // OnKillFocus.
    ShowInEdit();
    m_savedValue = m_value;
    TakeEditAtFocus();
    ApplyEditMask();
    UpdateButtonState();
    // The parts were made with empty rectangles.
    (void)RecalcLayout(4);
    return 0;
}

// Frees the styles and events this class adds before the component frees its own. A new event or
// style property of the spin belongs in these calls as well.
void Cy_Spin::OnDestroy()
{
    buttonalign.Destroy();
    buttonsize.Destroy();
    editcaretcolor.Destroy();
    cy_widget_events::ReleaseEvents({&oneditclick, &onchanged, &canchange, &onchar, &ontextchange, &ontextchanged,
                                     &cancharchange, &onspin, &onsetselect});
    Cy_ContainerComponent::OnDestroy();
}

Cy_EditCompCtx* Cy_Spin::GetEditContext() const
{
    return spinedit ? spinedit->GetEditContext() : nullptr;
}

// --- what the spin keeps in step with its edit ---------------------------------------------------

Cy_Variant Cy_Spin::EditValue() const
{
    return spinedit ? spinedit->GetValue(0) : Cy_Variant();
}

void Cy_Spin::ShowInEdit()
{
    // Whatever was being typed is over once the spin sets the text, so the next text change
    // records a fresh m_beforeTyping. The focus snapshot is left alone here; callers that want it
    // renewed call TakeEditAtFocus themselves.
    m_typing = 0;
    if (spinedit)
        (void)spinedit->SetValue(m_value, 0);
}

// With limits 0 to 100 and the value 7, typing 1, 15, 150 lets OnEditTextChanged take 1 and then
// 15 but not 150. Here 150 is refused again and the value goes back to 7, not to 15. An emptied
// edit takes the same path back; without typing the value stays as it is.
void Cy_Spin::TakeTypedValue(const Cy_Variant& edited)
{
    if (!edited.IsEmptyOrNull() && IsAcceptable(edited))
        m_value = ValueOfNumber(NumberOf(edited));
    else if (m_typing)
        m_value = m_beforeTyping;
}

void Cy_Spin::TakeEditAtFocus()
{
    m_editAtFocus = EditValue();
}

int Cy_Spin::EditHasFocus() const
{
    return spinedit && spinedit->GetComponentCanvas() &&
                   const_cast<Cy_MaskEdit*>(spinedit.Get())->GetFocus() == spinedit->GetComponentCanvas()
               ? 1
               : 0;
}

// Derives the mask from m_value, so it has to be called again after the value changes. When
// Decimals gives 2, the mask is "990.99", or "9,990.99" with commas. A NULL value uses "999"
// whether or not commas are on.
void Cy_Spin::ApplyEditMask()
{
    if (!spinedit)
        return;
    std::string mask = m_value.IsEmptyOrNull() ? "999" : m_displayComma ? "9,990" : "990";
    const int decimals = Decimals(NumberOf(m_value));
    if (decimals > 0) {
        mask.push_back('.');
        mask.append(size_t(decimals), '9');
    }
    (void)spinedit->set_mask(Cy_Variant(Cy_XString(mask.c_str())));
}

// A spin-only type hides and disables the edit and leaves its read-only flag alone. A non-editable
// type makes the edit read-only but not the spin: Step looks at m_readonly alone, so buttons and
// keys still change the value.
void Cy_Spin::ApplyType()
{
    if (spinedit) {
        const int shown = m_type != kTypeSpinOnly;
        (void)spinedit->SetVisible(shown);
        (void)spinedit->SetEnable(shown);
        Cy_Variant readOnly;
        readOnly.SetBoolean(m_type == kTypeNonEditable ? 1 : FlagOf(m_readonly));
        if (shown)
            (void)spinedit->set_readonly(readOnly);
    }
    // While the parts are being made the spin is not live yet, and OnCreated does the layout
    // instead.
    if (IsLive())
        (void)RecalcLayout(4);
}

// Disables the button whose step could not move the value. With limits 0 to 10, increment 1 and
// value 10, up is off and down is on. A negative increment swaps the tests, since up then lowers
// the value: at 0 with increment -1, up is off. With circulation both stay on, and read-only turns
// both off.
void Cy_Spin::UpdateButtonState()
{
    if (!IsLive() || !spinupbutton || !spindownbutton)
        return;
    int up = 1, down = 1;
    if (FlagOf(m_readonly)) {
        up = down = 0;
    } else if (!m_circulation) {
        const double v = NumberOf(m_value);
        const int below = v < m_max, above = v > m_min;
        up = m_increment >= 0 ? below : above;
        down = m_increment >= 0 ? above : below;
    }
    (void)spinupbutton->SetEnable(up);
    (void)spindownbutton->SetEnable(down);
}

// --- steps -------------------------------------------------------------------------------------

int32_t Cy_Spin::OnSpinUp(const Cy_Object*, Cy_Object*)
{
    (void)Step(1);
    return 0;
}

int32_t Cy_Spin::OnSpinDown(const Cy_Object*, Cy_Object*)
{
    (void)Step(0);
    return 0;
}

// Returns 1 when the step was taken, and 0 when the spin is read-only or not live, when the info
// can't be made or when onspin refuses. Nothing is stored before onspin has answered, so a refusal
// needs no undoing.
int Cy_Spin::Step(int up)
{
    if (FlagOf(m_readonly) || !IsLive())
        return 0;
    // A script run by onspin may drop the last outside reference to the spin; this one keeps the
    // object valid until the method ends.
    const Cy_ObjectPtrT<Cy_Spin> keep(this);
    // The step starts from what the edit shows, not from m_value, so it also counts from a typed
    // number that was not accepted as the value.
    const Cy_Variant edited = EditValue();
    // NAN stands for "no number", so an empty edit and unreadable text meet the same finite test
    // below. The clamps in this method need m_min to be no greater than m_max.
    double current = edited.IsEmptyOrNull() ? NAN : edited.ToDouble();
    // An empty edit, or one holding no number, steps from 0 held within
    // the limits: no NaN is ever shown or written.
    if (!std::isfinite(current))
        current = std::clamp(0.0, m_min, m_max);
    double next = up ? current + m_increment : current - m_increment;
    const bool forward = m_increment >= 0;
    if (!m_circulation) {
        next = std::clamp(next, m_min, m_max);
    } else if (up) {
        // Wrapping lands on the far limit itself and does not carry the remainder. With limits 0
        // to 10 and increment 3, up from 9 gives 12 and so 0. With increment -3, up from 2 gives
        // -1 and so 10.
        if (forward && next > m_max)
            next = m_min;
        else if (!forward && next < m_min)
            next = m_max;
    } else {
        if (forward && next < m_min)
            next = m_max;
        else if (!forward && next > m_max)
            next = m_min;
    }
    // Wrapping tests just the limit the step moves towards, so a start beyond the other one needs
    // this clamp. With limits 0 to 100 and 500 typed in the edit, down by 1 gives 499, which is
    // not below 0, and ends at 100.
    next = std::clamp(next, m_min, m_max);
    if (CanFire(*this, onspin)) {
        const Cy_ObjectPtrT<Cy_SpinEventInfo> info(new Cy_SpinEventInfo);
        if (!info)
            return 0;
        info->SetValues(Cy_Variant(current), Cy_Variant(next));
        // The text before the step is the edit's own; the text after it is grouped with commas
        // whether or not displaycomma is set.
        info->SetTexts(spinedit ? spinedit->GetText() : Cy_XString(), FormatWithComma(Cy_Variant(next)));
        info->up = up ? 1 : 0;
        // Keeps the event object alive in case the handler replaces or clears the spin's onspin
        // while it is being fired.
        const Cy_ObjectPtrT<Cy_EventObject> hold(onspin);
        if (hold->FireEvent(this, info.Get(), 1) == 0)
            return 0;
    }
    m_value = ValueOfNumber(next);
    // The focus snapshot is deliberately not renewed after this. If the focus came at 5 and the
    // step shows 6, OnKillFocus finds 6 against 5 and goes on to canchange and the write.
    ShowInEdit();
    ApplyEditMask();
    UpdateButtonState();
    Redraw(4);
    return 1;
}

// --- relays of the parts' events ----------------------------------------------------------------

int32_t Cy_Spin::Relay(Cy_ObjectPtrT<Cy_EventObject>& event, Cy_Object* info, int stopOnFalse, int otherwise)
{
    // `otherwise` is the answer when no one listens or the info is of another kind. The character
    // and text checks pass 1, so that typing goes on without a handler; the mouse, drag and notice
    // relays pass 0.
    auto* eventInfo = dynamic_cast<Cy_EventInfo*>(info);
    if (!eventInfo || !CanFire(*this, event))
        return otherwise;
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    const Cy_ObjectPtrT<Cy_Spin> keep(this);
    return hold->FireEvent(this, eventInfo, stopOnFalse);
}

int32_t Cy_Spin::RelayChild(Cy_ObjectPtrT<Cy_EventObject> Cy_Component::*slot, Cy_Object* info)
{
    // The slot is a pointer to a member of the component, applied here to the spin and not to the
    // child, so the same event of the spin is fired whichever part was hit.
    return Relay(this->*slot, info, 0, 0);
}

int32_t Cy_Spin::OnEditCanCharChange(const Cy_Object*, Cy_Object* info)
{
    return Relay(cancharchange, info, 1, 1);
}

int32_t Cy_Spin::OnEditChar(const Cy_Object*, Cy_Object* info)
{
    return Relay(onchar, info, 1, 1);
}

int32_t Cy_Spin::OnEditTextChange(const Cy_Object*, Cy_Object* info)
{
    return Relay(ontextchange, info, 1, 1);
}

// The spin's ontextchanged fires before the value is taken, so its handler still finds the earlier
// value in the spin. Only the first change of a run of typing records m_beforeTyping; later ones
// would overwrite it with numbers taken on the way.
int32_t Cy_Spin::OnEditTextChanged(const Cy_Object*, Cy_Object* info)
{
    (void)Relay(ontextchanged, info, 0, 0);
    NotifyEvent(kEventValueChange, 0, 1);
    if (!m_typing) {
        m_beforeTyping = m_value;
        m_typing = 1;
    }
    const Cy_Variant edited = EditValue();
    // Numbers outside the limits are passed over for now, since typing may still lead to a valid
    // one: with a minimum of 10, the 5 on the way to 50 leaves the value alone.
    if (!FlagOf(m_readonly) && !edited.IsEmptyOrNull() && IsAcceptable(edited))
        m_value = ValueOfNumber(NumberOf(edited));
    UpdateButtonState();
    return 0;
}

int32_t Cy_Spin::OnEditClick(const Cy_Object*, Cy_Object* info)
{
    (void)Relay(oneditclick, info, 0, 0);
    return 0;
}

// The edit carries on with what its own drag gives (its selected text)
// when the answer is 1, and drops the drag otherwise.
int32_t Cy_Spin::OnEditDrag(const Cy_Object*, Cy_Object* info)
{
    return Relay(ondrag, info, 0, 0);
}

int32_t Cy_Spin::OnEditSetSelect(const Cy_Object*, Cy_Object* info)
{
    (void)Relay(onsetselect, info, 0, 0);
    return 0;
}

int32_t Cy_Spin::OnEditSetFocus(const Cy_Object*, Cy_Object*)
{
    // Passes the flag on only when it is set. Passing a cleared one would make the edit of a
    // non-editable type writable again.
    if (FlagOf(m_readonly) && spinedit)
        (void)spinedit->set_readonly(m_readonly);
    ApplyEditMask();
    return 0;
}

int32_t Cy_Spin::OnChildLButtonDown(const Cy_Object*, Cy_Object* info)
{
    return RelayChild(&Cy_Component::onlbuttondown, info);
}

int32_t Cy_Spin::OnChildLButtonUp(const Cy_Object*, Cy_Object* info)
{
    return RelayChild(&Cy_Component::onlbuttonup, info);
}

int32_t Cy_Spin::OnChildRButtonDown(const Cy_Object*, Cy_Object* info)
{
    return RelayChild(&Cy_Component::onrbuttondown, info);
}

int32_t Cy_Spin::OnChildRButtonUp(const Cy_Object*, Cy_Object* info)
{
    return RelayChild(&Cy_Component::onrbuttonup, info);
}

// --- focus -------------------------------------------------------------------------------------

void Cy_Spin::OnSetFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Spin> keep(this);
    // Both snapshots are taken before any event fires: the first becomes canchange's old value and
    // the way back after a veto, the second tells OnKillFocus whether the edit changed.
    m_savedValue = m_value;
    TakeEditAtFocus();
    ApplyEditMask();
    // The status has to change before onchange_focus, which reads focusStatus to choose between
    // its two branches.
    Change(focusStatus, previousFocusStatus, CY_STATUS_FOCUSED);
    onchange_focus(info);
    if (!target || target->CanFireFocusEvent(1))
        (void)Fire<Cy_SetFocusEventInfo>(*this, onsetfocus, RecordOf(info));
    NotifyEvent(kEventStateChange, 0, 1);
    // The spin's own canvas has nothing to type into: the edit takes the
    // focus it was given, unless the spin shows none.
    if (spinedit && m_type != kTypeSpinOnly && canvas && GetFocus() == canvas.Get())
        (void)spinedit->SetFocus();
}

// A changed edit goes through canchange, the write and onchanged, in this order, and only then
// does onkillfocus fire. A veto or a failed write returns early with the focus requested back, so
// neither onkillfocus nor the unfocused status follows.
void Cy_Spin::OnKillFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Spin> keep(this);
    const Cy_Variant edited = EditValue();
    if (!SameValue(edited, m_editAtFocus)) {
        TakeTypedValue(edited);
        // Copied because the saved value moves on when the value is written, while onchanged still
        // has to report the old one.
        const Cy_Variant before = m_savedValue;
        if (CanFire(*this, canchange)) {
            const Cy_ObjectPtrT<Cy_ChangeEventInfo> ask(new Cy_ChangeEventInfo);
            if (ask) {
                ask->SetValues(before, m_value);
                ask->SetTexts(TextOfValue(before), TextOfValue(m_value));
                const Cy_ObjectPtrT<Cy_EventObject> hold(canchange);
                if (hold->FireEvent(this, ask.Get(), 1) == 0) {
                    // A veto puts back the value and the edit's text. The snapshot is renewed as
                    // well, so leaving again without further change does not ask canchange a
                    // second time.
                    m_value = m_savedValue;
                    ShowInEdit();
                    TakeEditAtFocus();
                    (void)SetFocus();
                    UpdateButtonState();
                    return;
                }
            }
        }
        // Unlike after a veto, value and snapshot are not reset here, so what the user entered is
        // not thrown away by this path.
        if (!UpdateToDataset()) {
            (void)SetFocus();
            return;
        }
        if (CanFire(*this, onchanged)) {
            const Cy_ObjectPtrT<Cy_ChangeEventInfo> told(new Cy_ChangeEventInfo);
            if (told) {
                told->SetValues(before, m_value);
                told->SetTexts(TextOfValue(before), TextOfValue(m_value));
                const Cy_ObjectPtrT<Cy_EventObject> hold(onchanged);
                (void)hold->FireEvent(this, told.Get(), 0);
            }
        }
        NotifyEvent(kEventValueChange, 0, 1);
    }
    if (!target || target->CanFireFocusEvent(0))
        (void)Fire<Cy_KillFocusEventInfo>(*this, onkillfocus, RecordOf(info));
    ApplyEditMask();
    Change(focusStatus, previousFocusStatus, CY_STATUS_UNFOCUSED);
    onchange_focus(info);
}

int32_t Cy_Spin::onchange_focus(void*)
{
    if (focusStatus == CY_STATUS_FOCUSED) {
        ApplyPseudoClass(kPseudoFocused);
        Redraw(4);
        NotifyEvent(kEventFocus, 0, 1);
        return 0;
    }
    Change(pushStatus, previousPushStatus, kReleased);
    // Losing the focus ends a press. Without a mouse record onchange_push just redraws, so no
    // click is fired for it.
    onchange_push(nullptr);
    ApplyPseudoClass(0);
    return 0;
}

int32_t Cy_Spin::onchange_pseudo(void* info)
{
    const int32_t result = Cy_ContainerComponent::onchange_pseudo(info);
    const int current = GetCurPseudo(), previous = GetPreviousPseudo();
    if (current == previous || !IsLive())
        return result;
    // The button size for a given pseudo state, or -1 when none is set or it is not a finite
    // number. A size of 20 in one state and 30 in the next causes a new layout; equal sizes don't.
    const auto size = [this](int pseudo) {
        Cy_Variant value;
        (void)GetStyleValue(buttonsize, Cy_XString("buttonsize"), value, pseudo, nullptr);
        Cy_Object* object = value.ToObject();
        auto* scalar = object && object->IsInstanceOf(Cy_Scalar::_TypeCode()) ? static_cast<Cy_Scalar*>(object)
                                                                               : nullptr;
        if (!scalar || scalar->GetValue().IsEmptyOrNull())
            return -1;
        const double d = scalar->GetValue().Deref().ToDouble();
        // The clamp comes before the conversion, because turning a double outside the range of int
        // into an int is undefined in C++.
        return std::isfinite(d) ? int(std::clamp(d, -1.0, 100000.0)) : -1;
    };
    if (size(current) != size(previous))
        (void)RecalcLayout(4);
    return result;
}

// --- keys --------------------------------------------------------------------------------------

int Cy_Spin::OnKeyDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Spin> keep(this);
    const int result = Cy_ContainerComponent::OnKeyDown(target, info);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    // The size test makes sure the record is long enough to be read as a key record before the
    // cast.
    if (Cy_EditCompCtx* context = GetEditContext();
        context && record && record->size >= sizeof(CY_WINMSG_KEY_ARG)) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> hold(context);
        (void)hold->OnKeyDown(static_cast<CY_WINMSG_KEY_ARG*>(record));
        if (spinedit)
            spinedit->Redraw(1);
    }
    return result;
}

int Cy_Spin::OnKeyUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Spin> keep(this);
    // The component handles the key first and its result is returned; whether the step was taken
    // does not change it.
    const int result = Cy_ContainerComponent::OnKeyUp(target, info);
    const int key = VirtualKeyOf(RecordOf(info));
    if (key == kKeyUp)
        (void)Step(1);
    else if (key == kKeyDown)
        (void)Step(0);
    return result;
}

int Cy_Spin::OnDrag(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (spinedit && record && record->target && record->target == spinedit->GetComponentCanvas())
        return 0;
    return Cy_ContainerComponent::OnDrag(target, info);
}

int Cy_Spin::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    (void)SetFocus();
    return 1;
}

// --- the pointer on the spin's own area ------------------------------------------------------------

int Cy_Spin::PointInside(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    // Without mouse data the answer is 0, so a message that carries no position counts as outside.
    return mouse && CheckRegion(Cy_Point(mouse->x, mouse->y), 0) ? 1 : 0;
}

int Cy_Spin::OnLButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // Change runs first because onchange_push chooses its action from the pair of previous and
    // current status.
    Change(pushStatus, previousPushStatus, kPressed);
    onchange_push(info);
    return 0;
}

int Cy_Spin::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    Change(pushStatus, previousPushStatus, kReleased);
    onchange_push(info);
    return 0;
}

int Cy_Spin::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const int result = Cy_ContainerComponent::OnMouseEnter(target, info);
    if (PointInside(RecordOf(info))) {
        Change(hoverStatus, previousHoverStatus, kHoverInside);
        onchange_mouseover(info);
    }
    return result;
}

int Cy_Spin::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const int result = Cy_ContainerComponent::OnMouseLeave(target, info);
    // A pointer that moves from the spin's own area onto one of its parts is still within the
    // spin's region. Such a leave keeps the hover status.
    if ((!target || target == canvas.Get()) && !PointInside(RecordOf(info))) {
        Change(hoverStatus, previousHoverStatus, kHoverOutside);
        onchange_mouseover(info);
    }
    return result;
}

int32_t Cy_Spin::onchange_push(void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!MouseOf(record)) {
        Redraw(4);
        return 0;
    }
    const int inside = PointInside(record);
    // A click needs the release to fall inside the spin and on its own canvas; the parts report
    // theirs through their own events. The lambda may use `record` freely, since the test above
    // has returned when there is no mouse data.
    auto clickOnRelease = [&] {
        if (record->target == canvas.Get() && inside)
            (void)Fire<Cy_ClickEventInfo>(*this, onclick, record);
    };
    if (previousPushStatus == kReleased && pushStatus == kPressed) {
        ApplyPseudoClass(kPseudoPushed);
    } else if (previousPushStatus == kPressed && pushStatus == kReleased) {
        ApplyPseudoClass(inside ? kPseudoMouseOver : kPseudoFocused);
        clickOnRelease();
    } else if (previousPushStatus == kPressedOutside && pushStatus == kReleased) {
        ApplyPseudoClass(kPseudoFocused);
        clickOnRelease();
    } else if (previousPushStatus == kPressedOutside) {
        ApplyPseudoClass(kPseudoPushed);
    }
    Redraw(4);
    return 0;
}

int32_t Cy_Spin::onchange_mouseover(void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!MouseOf(record)) {
        Redraw(1);
        return 0;
    }
    const int inside = PointInside(record);
    const int disabled = enableStatus == CY_STATUS_DISABLED;
    const int focused = focusStatus == CY_STATUS_FOCUSED;
    if (hoverStatus == kHoverInside) {
        if (pushStatus == kPressed && !inside) {
            Change(pushStatus, previousPushStatus, kPressedOutside);
            onchange_push(nullptr);
        } else if (pushStatus == kPressedOutside && inside) {
            Change(pushStatus, previousPushStatus, kPressed);
            onchange_push(nullptr);
        }
        if (previousHoverStatus == kHoverOutside && !disabled)
            ApplyPseudoClass(!focused || inside || pushStatus == kReleased ? kPseudoMouseOver : kPseudoFocused);
    } else if (!disabled) {
        // A leaving pointer gives a focused spin its focused look back and any other the normal
        // one. A disabled spin is left as it is.
        ApplyPseudoClass(focused ? kPseudoFocused : kPseudoNormal);
    }
    return 0;
}

// --- layout and drawing ----------------------------------------------------------------------------

int32_t Cy_Spin::OnRecalcControls()
{
    Cy_Padding* inset = CyStyleValueOf<Cy_Padding>(*this, padding, "padding");
    Cy_Rect area;
    GetClientCoord(area, CY_COORD_CLIENT);
    (void)GetRectDeflatePadding(area, inset, 1);
    // With no room left, the parts keep the rectangles they had.
    if (area.Width() < 1 || area.Height() < 1)
        return 0;
    const int gap = inset ? 2 : 0;
    const int h = area.Height() - gap;
    int b = h;
    if (Cy_Scalar* size = CyStyleValueOf<Cy_Scalar>(*this, buttonsize, "buttonsize")) {
        const Cy_Variant& held = size->GetValue();
        if (held.IsEmptyOrNull()) {
            // A size that is present but NULL gives 0, which leaves buttons one unit wide. No size
            // at all, or -1, makes them as wide as the area is high less the gap.
            b = 0;
        } else {
            const double d = held.Deref().ToDouble();
            const int n = std::isfinite(d) ? int(std::clamp(d, -1.0, 100000.0)) : -1;
            b = n == -1 ? h : n;
        }
    }
    const Cy_Enum* align = CyStyleValueOf<Cy_Enum>(*this, buttonalign, "buttonalign");
    // Only the value 0 puts the buttons on the left; a missing alignment means right.
    const bool left = align && align->GetCurValue() == 0;
    // Buttons wider than the area would turn a rectangle inside out, so the sides are sorted. With
    // a width of 10, b 20 and gap 2, the edit's right side is -12 and the result runs from -12 to
    // 0.
    auto normal = [](int l, int t, int r, int bottom) {
        return Cy_Rect(std::min(l, r), std::min(t, bottom), std::max(l, r), std::max(t, bottom));
    };
    Cy_Rect up, down, edit;
    if (left) {
        up = normal(area.left, area.top, area.left + b + 1, area.top + h / 2);
        down = normal(area.left, area.bottom - h / 2, area.left + b + 1, area.bottom);
        edit = normal(area.left + b + gap, area.top, area.right, area.bottom);
    } else {
        up = normal(area.right - b - 1, area.top, area.right, area.top + h / 2);
        down = normal(area.right - b - 1, area.bottom - h / 2, area.right, area.bottom);
        edit = normal(area.left, area.top, area.right - b - gap, area.bottom);
    }
    if (spinupbutton)
        (void)spinupbutton->MovePosition(up);
    if (spindownbutton)
        (void)spindownbutton->MovePosition(down);
    if (spinedit && m_type != kTypeSpinOnly)
        (void)spinedit->MovePosition(edit);
    return 0;
}

int32_t Cy_Spin::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!canvas || !painter || IsInit())
        return -1;
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    Cy_BackGround* back = CyStyleValueOf<Cy_BackGround>(*this, background, "background");
    Cy_Gradations* gradient = CyStyleValueOf<Cy_Gradations>(*this, gradation, "gradation");
    // The background image is tried only when DrawBackGround answers 0.
    if (DrawBackGround(painter, client, back, gradient) == 0)
        (void)DrawBackGroundImage(painter, client, back, 0);
    return 0;
}

// --- styles the edit asks for -------------------------------------------------------------------

int32_t Cy_Spin::OnRequestRefStyleValue(const Cy_Object* requester, unsigned& cache, const Cy_XString& name,
                                        Cy_Variant& out, int pseudo)
{
    return OnRequestRefStyleValue(requester, cache, name, out, pseudo, -1, 0);
}

int32_t Cy_Spin::OnRequestRefStyleValue(const Cy_Object* requester, unsigned&, const Cy_XString& name,
                                        Cy_Variant& out, int, int, int)
{
    if (!spinedit || requester != spinedit.Get())
        return 0;
    struct Lent {
        const char* asked;
        Cy_StyleProperty Cy_Spin::*holder;
        const char* own;
    };
    // Pairs the name the edit asks for with the spin's style and its name there. These differ for
    // the caret, where the edit's "caretcolor" is the spin's "editcaretcolor".
    static const Lent lent[] = {
        {"color", &Cy_Spin::color, "color"},
        {"align", &Cy_Spin::align, "align"},
        {"font", &Cy_Spin::font, "font"},
        {"caretcolor", &Cy_Spin::editcaretcolor, "editcaretcolor"},
        {"buttonsize", &Cy_Spin::buttonsize, "buttonsize"},
        {"buttonalign", &Cy_Spin::buttonalign, "buttonalign"},
    };
    for (const Lent& entry : lent)
        if (name == entry.asked)
            return GetStyleValue(this->*entry.holder, Cy_XString(entry.own), out, nullptr);
    return 0;
}

// --- accessibility ---------------------------------------------------------------------------------

int Cy_Spin::GetAccessibleRole(int child)
{
    // Children are numbered 1 for up, 2 for down and 3 for the edit, here as in the state and
    // default action methods. Leaving the edit last lets a spin-only type report 2 children
    // without renumbering.
    if (child == 1 || child == 2)
        return kRolePushButton;
    if (child == 3)
        return m_type == kTypeNormal ? kRoleText : kRoleStaticText;
    return kRoleSpinButton;
}

int Cy_Spin::GetAccessibleChildCount()
{
    if (Cy_ContainerComponent::GetAccessibleChildCount() == -1)
        return 0;
    return m_type == kTypeSpinOnly ? 2 : 3;
}

int Cy_Spin::GetAccessibleState(int child)
{
    int state = Cy_ContainerComponent::GetAccessibleState(0);
    Cy_Component* part = child == 1   ? static_cast<Cy_Component*>(spinupbutton.Get())
                         : child == 2 ? static_cast<Cy_Component*>(spindownbutton.Get())
                         : child == 3 ? static_cast<Cy_Component*>(spinedit.Get())
                                      : nullptr;
    // The part's state bits are added to those of the spin, so a bit set on the spin shows on its
    // parts too. A child number without a part gets the spin's state alone.
    if (part)
        state |= part->GetAccessibleState(0);
    return state;
}

int Cy_Spin::AccessibleDoDefaultAction(int child)
{
    // Takes the same Step as a click, with the same read-only test and onspin veto. The result is
    // 0 whether or not the step was taken.
    if (child == 1)
        (void)Step(1);
    else if (child == 2)
        (void)Step(0);
    else if (child == 3 && spinedit)
        (void)spinedit->AccessibleDoDefaultAction(0);
    return 0;
}
