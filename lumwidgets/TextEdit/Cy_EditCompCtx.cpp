// The edit component context's life cycle, its binding, the firing of its
// owner's events and its part as the caret's owner (see Cy_EditCompCtx.h
// for where the other members live).
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "lumwidgets/TextEdit/Cy_MaskEditLogic.h"
#include "lumwidgets/TextEdit/Cy_SelectEventInfo.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ChangeEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CharObject.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TextChangeEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_EventObject.h"

#include <algorithm>

// Binds an edit to its component, turns what happens in the edit into events for handlers, and
// answers the caret as its owner. A firing finds the event object by number and edit kind, builds
// or receives an info, and passes both through one helper that holds them until the handlers
// return. The result goes back to the caller, where an event that handlers may refuse answers 1
// when it has no event object. The caret keeps a plain pointer to the context, so the caret is
// given up before the context is detached or destroyed.
CY_IMPLEMENT_TYPE(Cy_EditCompCtx, Cy_EditContext, "EditCompCtx")

namespace {

// The accessibility event of a changed value.
constexpr uint32_t kValueChangeEvent = 0x800E;

bool IsOwnKind(uint32_t kind)
{
    // A range test: it relies on the edit kinds being numbered together between these two. A kind
    // outside them gets no event object from FindEventObject.
    return kind >= CY_EDITKIND_EDIT && kind <= CY_EDITKIND_TEXTAREA;
}

bool IsMouseEvent(int id)
{
    // Used twice: an id listed here becomes known for every edit kind through IsKnownEvent, and is
    // let through by FireMouseEvent.
    switch (id) {
    case CY_EDITEVENT_LBUTTONDOWN:
    case CY_EDITEVENT_LBUTTONUP:
    case CY_EDITEVENT_DBLCLICK:
    case CY_EDITEVENT_RBUTTONDOWN:
    case CY_EDITEVENT_RBUTTONUP:
    case CY_EDITEVENT_CLICK:
    case CY_EDITEVENT_MOUSEENTER:
    case CY_EDITEVENT_MOUSEMOVE:
    case CY_EDITEVENT_MOUSELEAVE: return true;
    default: return false;
    }
}

// The events the context knows by number, for the kinds that have them.
bool IsKnownEvent(int id, uint32_t kind)
{
    switch (id) {
    case CY_EDITEVENT_CHAREND: return kind == CY_EDITKIND_EDIT;
    case CY_EDITEVENT_SIZE:
    case CY_EDITEVENT_KEYDOWN:
    case CY_EDITEVENT_KEYUP:
    case CY_EDITEVENT_CHAR:
    case CY_EDITEVENT_TEXTCHANGE:
    case CY_EDITEVENT_CANCHANGE:
    case CY_EDITEVENT_CANCHARCHANGE:
    case CY_EDITEVENT_TEXTCHANGED:
    case CY_EDITEVENT_DRAG:
    case CY_EDITEVENT_SELECTCHANGED:
    case CY_EDITEVENT_CHANGED: return true;
    default: return IsMouseEvent(id);
    }
}

}  // namespace

Cy_EditCompCtx::Cy_EditCompCtx()
{
    m_searchText = Cy_XString("");
}

Cy_EditCompCtx::~Cy_EditCompCtx()
{
    // Only the current owner may make this call: DestroyCaret hides the SIP button and closes the
    // input panel whoever asks, so an edit without the caret would close the panel of the one in
    // use.
    if (m_caretObject.IsEqualEditComp(this))
        (void)m_caretObject.DestroyCaret(this);
    delete m_nullTextContext;
    m_nullTextContext = nullptr;
}

void Cy_EditCompCtx::Detach()
{
    // The caret goes before the base detaches. DestroyCaret waits for a blink step in progress and
    // counts the ownership on, so a redraw still queued for this context is dropped.
    if (m_caretObject.IsEqualEditComp(this))
        (void)m_caretObject.DestroyCaret(this);
    Cy_EditContext::Detach();
}

const char* Cy_EditCompCtx::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_EditCompCtx::SetCompProp(Cy_Component* component, uint32_t kind, int nullTextMode)
{
    // Focus and mouse selection state belong to the earlier binding and are cleared before the
    // base binds the new component.
    SetHasFocus(0);
    m_mouseSelecting = m_autoSelected = m_mouseHeld = 0;
    const int32_t result = Cy_EditContext::SetCompProp(component, kind, nullTextMode);
    // The edit context shows a MaskEdit's value as it is; bound, the mask
    // engine takes it and shows its own form of it.
    if (IsMaskEditKind() && nullTextMode == 0 && GetMaskEngine()) {
        Cy_Variant value;
        (void)ReadProp(Cy_EditProp::Value, value);
        Cy_XString text;
        if (!value.IsEmptyOrNull())
            value.ToString(text);
        // An empty or null value still reaches the mask engine, as an empty text, so the mask is
        // applied on every such binding.
        ApplyMaskValue(text);
        (void)BackupValue(value);
        ClearSelect();
    }
    return result;
}

// --- the caret held, the context kept -----------------------------------------------

Cy_EditCompCtx::CaretHold::CaretHold(Cy_EditCompCtx& context) : m_context(&context)
{
    (void)context.m_caretObject.HoldCaret(&context);
}

Cy_EditCompCtx::CaretHold::~CaretHold()
{
    Release();
}

void Cy_EditCompCtx::CaretHold::Release()
{
    // Blinking is one flag, not a count, so a release ends the hold whoever else asked for one.
    // Clearing the pointer below keeps the destructor from releasing again after an early Release,
    // which could end a newer hold.
    if (m_context)
        (void)m_context->m_caretObject.ReleaseCaret(m_context);
    m_context = nullptr;
}

Cy_ObjectPtr Cy_EditCompCtx::KeepAlive()
{
    // A context whose count is 0 is not managed by references; counting it up and down again could
    // delete it, so the caller gets an empty pointer instead.
    return Cy_ObjectPtr(GetRefCount() > 0 ? this : nullptr);
}

// --- events ---------------------------------------------------------------------------

Cy_EventObject* Cy_EditCompCtx::FindEventObject(int eventId) const
{
    // Neither enableEvent nor the handler count is looked at here, so a found event may have
    // nobody listening; HasEventHandler tests both.
    if (!IsOwnKind(GetKind()) || !IsKnownEvent(eventId, GetKind()) || !GetOwner())
        return nullptr;
    return GetOwner()->GetEditEvent(eventId);
}

int Cy_EditCompCtx::HasEventHandler(int eventId)
{
    const Cy_Component* component = GetComponent();
    if (!component || component->enableEvent == 0)
        return 0;
    const Cy_EventObject* event = FindEventObject(eventId);
    return event && event->GetHandlerCount() > 0 ? 1 : 0;
}

namespace {

// Fires event with info, the owner as sender; the event and the info are
// held for the firing (a handler may let the owner, and with it its event
// objects, go).
int FireHeld(Cy_EventObject* event, Cy_Component* sender, Cy_EventInfo* info, int stopOnFalse)
{
    // The event must not be null, which each caller tests first. An info fresh from new has no
    // other holder, so keepInfo also disposes of it on return unless a handler kept it.
    const Cy_ObjectPtrT<Cy_EventObject> keepEvent(event);
    const Cy_ObjectPtr keepSender(sender && sender->GetRefCount() > 0 ? sender : nullptr);
    const Cy_ObjectPtrT<Cy_EventInfo> keepInfo(info);
    return keepEvent->FireEvent(sender, info, stopOnFalse);
}

}  // namespace

int Cy_EditCompCtx::FireEditEvent(int eventId, Cy_EditCharObject* record)
{
    Cy_EventObject* event = FindEventObject(eventId);
    if (!event)
        return eventId == CY_EDITEVENT_TEXTCHANGED || eventId == CY_EDITEVENT_CHAREND ? 0 : 1;
    // Handled before the record test because this event carries no texts, so a null record is fine
    // for it.
    if (eventId == CY_EDITEVENT_CHAREND)
        return FireHeld(event, GetComponent(), new Cy_EventInfo, 0);
    if (!record)
        return 1;

    // The infos read this firing's text record; each event shows its own
    // pair of texts as pretext and posttext.
    Cy_CharObject texts;
    texts.chartext = record->chartext;
    texts.preimetext = record->preimetext;
    texts.postimetext = record->postimetext;
    Cy_CharMsgEventInfo* info = nullptr;
    // Handlers may stop the events that come before a change; only textchanged clears this, since
    // its result refuses nothing.
    int stopOnFalse = 1;
    switch (eventId) {
    case CY_EDITEVENT_CHAR:
        texts.pretext = record->charpretext;
        texts.posttext = record->charposttext;
        info = new Cy_CharEventInfo(nullptr, &texts);
        break;
    case CY_EDITEVENT_CANCHARCHANGE:
        texts.pretext = record->charpretext;
        texts.posttext = record->charposttext;
        info = new Cy_CanCharEventInfo(nullptr, &texts);
        break;
    case CY_EDITEVENT_TEXTCHANGE:
        texts.pretext = record->changepretext;
        texts.posttext = record->changeposttext;
        info = new Cy_TextChangeEventInfo(nullptr, &texts);
        break;
    case CY_EDITEVENT_TEXTCHANGED:
        texts.pretext = record->changedpretext;
        texts.posttext = record->changepretext;
        info = new Cy_TextChangedEventInfo(nullptr, &texts);
        stopOnFalse = 0;
        break;
    // Reached by known events that have their own firing method, such as keydown; nothing is fired
    // and nothing has been allocated yet.
    default: return 1;
    }
    // This reference outlasts the one FireHeld takes. Without it the info could be gone before
    // KeepTextRecord is called on it below.
    const Cy_ObjectPtrT<Cy_CharMsgEventInfo> held(info);
    if (!held)
        return 1;
    const int result = FireHeld(event, GetComponent(), info, stopOnFalse);
    // What a handler may write: the character text, the composition text.
    record->chartext = texts.chartext;
    // Only these two texts are copied back; what a handler does to the other texts stays in the
    // local record and is lost.
    record->postimetext = texts.postimetext;
    // texts ends here; an info a handler kept reads its own copy.
    held->KeepTextRecord();
    return result;
}

int Cy_EditCompCtx::FireCanChange(Cy_ChangeEventInfo* info)
{
    // Taken before the lookup, so that an info nobody else holds is released on the early return
    // as well.
    const Cy_ObjectPtrT<Cy_EventInfo> keepInfo(info);
    Cy_EventObject* event = FindEventObject(CY_EDITEVENT_CANCHANGE);
    if (!event || !info)
        return 1;
    return FireHeld(event, GetComponent(), info, 1);
}

namespace {

// A hook's info fired on the event object of id, stop-on-false clear.
int FireInfo(Cy_EventObject* event, Cy_Component* sender, const Cy_ObjectPtrT<Cy_EventInfo>& info)
{
    // A missing event or info answers 0 here, unlike FireCanChange, which answers 1 for the same
    // case.
    if (!event || !info)
        return 0;
    return FireHeld(event, sender, info.Get(), 0);
}

}  // namespace

int Cy_EditCompCtx::FireKeyEvent(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info)
{
    // FindEventObject would accept any known event, so this test is what keeps, say, a size event
    // from being fired as a key event.
    if (eventId != CY_EDITEVENT_KEYDOWN && eventId != CY_EDITEVENT_KEYUP)
        return 0;
    return FireInfo(FindEventObject(eventId), GetComponent(), info);
}

int Cy_EditCompCtx::FireSizeEvent(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info)
{
    if (eventId != CY_EDITEVENT_SIZE)
        return 0;
    return FireInfo(FindEventObject(eventId), GetComponent(), info);
}

int Cy_EditCompCtx::FireMouseEvent(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info)
{
    if (!IsMouseEvent(eventId))
        return 0;
    return FireInfo(FindEventObject(eventId), GetComponent(), info);
}

int Cy_EditCompCtx::FireEvent(int eventId, Cy_ObjectPtrT<Cy_EventInfo> info)
{
    // The edit operations fire their text-change events here; ontextchange
    // may veto (stop on false), ontextchanged only hears.
    if (eventId == CY_EDITEVENT_TEXTCHANGE || eventId == CY_EDITEVENT_TEXTCHANGED) {
        Cy_EventObject* event = FindEventObject(eventId);
        // Without an event object nobody can refuse, so textchange answers 1 and the change goes
        // ahead.
        if (!event || !info)
            return eventId == CY_EDITEVENT_TEXTCHANGE ? 1 : 0;
        return FireHeld(event, GetComponent(), info.Get(), eventId == CY_EDITEVENT_TEXTCHANGE);
    }
    // Any other id must be a mouse event; key and size ids answer 0 here and need their own
    // methods.
    return FireMouseEvent(eventId, info);
}

int Cy_EditCompCtx::FireSelectChanged(int, Cy_ObjectPtrT<Cy_EventInfo>)
{
    // Both arguments are ignored: the info fired is a new one, filled from the selection as it is
    // now.
    return FireSelectChanged();
}

int Cy_EditCompCtx::FireSelectChanged()
{
    Cy_EventObject* event = FindEventObject(CY_EDITEVENT_SELECTCHANGED);
    // Tested before the info is built, so a selection change nobody listens to costs no position
    // conversion.
    if (!event || !HasEventHandler(CY_EDITEVENT_SELECTCHANGED))
        return 0;
    auto* info = new Cy_SelectEventInfo;
    if (!info)
        return 0;
    int start = 0, end = 0;
    GetSelect(start, end);
    info->begin = Assist_Method_ToScriptPos(start);
    info->end = Assist_Method_ToScriptPos(end);
    info->caret = Method_GetCaretPos();
    return FireHeld(event, GetComponent(), info, 0);
}

int Cy_EditCompCtx::FireChangedEvent(int, int)
{
    // Works as FireSelectChanged does, but its info also carries the selected text. Both arguments
    // are unused.
    Cy_EventObject* event = FindEventObject(CY_EDITEVENT_CHANGED);
    if (!event || !HasEventHandler(CY_EDITEVENT_CHANGED))
        return 0;
    auto* info = new Cy_SelectEventInfo;
    if (!info)
        return 0;
    int start = 0, end = 0;
    GetSelect(start, end);
    info->begin = Assist_Method_ToScriptPos(start);
    info->end = Assist_Method_ToScriptPos(end);
    info->caret = Method_GetCaretPos();
    (void)GetSelected(info->value);
    return FireHeld(event, GetComponent(), info, 0);
}

void Cy_EditCompCtx::NotifyValueChange()
{
    if (Cy_Component* component = GetComponent())
        component->NotifyEvent(kValueChangeEvent, 0, 1);
}

void Cy_EditCompCtx::OperateAutoSkip()
{
    Cy_Component* component = GetComponent();
    if (!component)
        return;
    // The edit only names itself to its parent, which does the skipping; without a parent nothing
    // happens.
    if (Cy_Component* parent = component->GetParentComponent())
        (void)parent->OperateAutoSkip(component, 1);
}

void Cy_EditCompCtx::RequestIme(Cy_EditImeRequest request)
{
    if (Cy_EditOwner* owner = GetOwner())
        owner->EditImeRequest(request);
}

// --- the caret's owner --------------------------------------------------------------------

HWND Cy_EditCompCtx::GetCaretWindow()
{
    // CreateCaret asks once and keeps the handle, so a later change of window is not seen until
    // the caret is taken again. With null the phase still flips, but no redraw is posted.
    const Cy_Component* component = GetComponent();
    const Cy_Window* window = component ? component->GetWindow() : nullptr;
    return window ? window->GetWindowHandle() : nullptr;
}

void Cy_EditCompCtx::RedrawCaret()
{
    // RunPostedRedraw calls this after letting go of the caret lock, so painting may use caret
    // members that take it.
    if (Cy_Component* component = GetComponent())
        component->Redraw(2);
}

Cy_CaretImeInput Cy_EditCompCtx::GetCaretImeInput()
{
    Cy_CaretImeInput input;
    // Feeds ChooseImeMode. A password Edit with inputtype 0x200 gets mode 0x1000, and with a
    // non-numeric one 0x2000. A kind not listed stays kOther, which gives -1, and SetIMEMode then
    // answers 0 without calling the platform.
    switch (GetKind()) {
    case CY_EDITKIND_EDIT:
        input.kind = Cy_CaretImeInput::kEdit;
        input.inputType = static_cast<int32_t>(GetPropInputType());
        input.password = GetPropPassword();
        break;
    case CY_EDITKIND_TEXTAREA:
        input.kind = Cy_CaretImeInput::kTextArea;
        input.inputType = static_cast<int32_t>(GetPropInputType());
        break;
    case CY_EDITKIND_MASKEDIT:
        input.kind = Cy_CaretImeInput::kMaskEdit;
        // The inputtype is left at 0 because a MaskEdit's mode depends on this flag alone: 1 gives
        // 0x1000, 0 gives 0x2000.
        input.numberMask = GetMaskType() == CY_MASKEDIT_NUMBER ? 1 : 0;
        break;
    default: break;
    }
    return input;
}
