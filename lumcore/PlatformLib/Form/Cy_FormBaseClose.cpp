// How a form ends or moves on: the script methods close, destroy, reload,
// go and transaction, the close a form hands to its owner frame, the event
// walks a closing frame runs over its forms, and the handlers of the
// window's close request and close.
//
// Closing and navigation leave the running script first: the form posts
// its request to the platform window, which carries it out once the script
// has returned. A method that posted on behalf of the running script
// answers 16, which stops that script at once.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_CloseEventInfo.h"
#include "PlatformLib/Form/Cy_FormBaseWindow_p.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <vector>

using namespace cy_form_window;

namespace {

constexpr int32_t kNoPlatformWindow = static_cast<int32_t>(0x80010030u);
constexpr int32_t kNoCanvas = static_cast<int32_t>(0x80010031u);

// Fires a close event with a close info (owner, when given, is who the
// handlers see as fromobject). cancel asks for an answer: FireEvent's 0
// means the handlers said no.
int32_t FireClose(Cy_EventObject* event, const Cy_Object* sender, Cy_Object* owner, int cancel)
{
    Cy_ObjectPtrT<Cy_CloseEventInfo> info(new Cy_CloseEventInfo());
    if (!info)
        return 1;
    if (owner)
        info->SetOwner(owner);
    return event->FireEvent(sender, info.Get(), cancel);
}

// The super object when it is a form whose onclose would fire.
Cy_EventObject* SuperClose(Cy_FormBase* form, const char* name, Cy_FormBase*& super)
{
    super = CyObjectAs<Cy_FormBase>(form->GetSuperObject());
    return super && super != form ? Handled(super, name) : nullptr;
}

// The forms among the components, held for the length of a walk whose
// handlers may remove them.
std::vector<Cy_ObjectPtrT<Cy_FormBase>> NestedForms(Cy_FormBase* form)
{
    std::vector<Cy_ObjectPtrT<Cy_FormBase>> forms;
    for (int i = 0; i < form->GetComponentObjectCount(); ++i)
        if (Cy_FormBase* nested = CyObjectAs<Cy_FormBase>(form->GetComponentObject(i)); nested && nested != form)
            forms.emplace_back(nested);
    return forms;
}

}  // namespace

// --- close and destroy -------------------------------------------------------------------

int32_t Cy_FormBase::method_close(const Cy_Variant* args, int argc, Cy_Variant&)
{
    const int32_t stop = GetRunBaseObject() == this ? CY_SCRIPT_STOP : 0;
    if (m_closePosted)
        return stop;
    if (!PlatformWindow(m_platformGlobal.Get()))
        return kNoPlatformWindow;
    const Cy_ObjectPtrT<Cy_FormBase> keep(this);
    Cy_FrameBase* frame = GetOwnerFrame(0);
    if (argc == 1 && frame) {
        Cy_Variant value = args[0].Deref();
        (void)frame->SetReturnValue(value);
    }

    if (Cy_EventObject* event = Handled(this, "onbeforeclose"); event && FireClose(event, this, nullptr, 1) == 0)
        return 0;
    if (Cy_EventObject* event = Handled(frame, "onbeforeclose"); event && FireClose(event, frame, frame, 1) == 0)
        return 0;

    Cy_FormBase* super = nullptr;
    if (Cy_EventObject* event = SuperClose(this, "onclose", super))
        (void)FireClose(event, super, nullptr, 0);
    if (Cy_EventObject* event = Handled(this, "onclose"))
        (void)FireClose(event, this, nullptr, 0);
    // A handler may have closed the frame: ask for it again.
    frame = GetOwnerFrame(0);
    if (Cy_EventObject* event = Handled(frame, "onclose"))
        (void)FireClose(event, frame, frame, 0);

    (void)CloseForm(this);
    return stop;
}

int32_t Cy_FormBase::CloseForm(Cy_FormBase* form)
{
    if (!form)
        form = this;
    form->SetAccessibleEnable(0);
    if (GetOwnerFrame(0)) {
        // Only a close that reached the queue counts: a form whose post
        // failed may be closed again.
        if (Post(PlatformWindow(m_platformGlobal.Get()), CY_PWM_CLOSEFORM, {ObjectValue(form)}) == 0)
            form->m_closePosted = 1;
        return 0;
    }
    if (Cy_PlatformGlobal* global = m_platformGlobal.Get())
        (void)global->DelBaseForm(form);
    if (Cy_ObjectPtrT<Cy_Window> window = form->m_formWindow) {
        (void)window->DetachCanvas();
        window->Destroy();
        form->m_formWindow.Release();
    }
    return 0;
}

int32_t Cy_FormBase::method_destroy(const Cy_Variant*, int, Cy_Variant& result)
{
    const Cy_ObjectPtrT<Cy_FormBase> keep(GetRefCount() > 0 ? this : nullptr);
    const int32_t stop = GetRunBaseObject() == this ? CY_SCRIPT_STOP : 0;
    Cy_Variant value;
    value.SetBoolean(1);
    (void)FireBeforeCloseEvent(value, nullptr);
    if (!value.ToBoolean()) {
        result = value;
        return 0;
    }

    if (Cy_Object* parent = Cy_Component::GetParentObject()) {
        Cy_Object* base = parent->IsInstanceOf(Cy_Component::_TypeCode())
                              ? static_cast<Cy_Component*>(parent)->GetBaseForm()
                              : nullptr;
        if (base && base != this) {
            Cy_Variant self = ObjectValue(this);
            Cy_Variant removed;
            (void)base->CallMethod(Cy_XString("removeChild"), &self, 1, removed);
        }
    }
    (void)FireCloseEvent(value, nullptr);

    // While the application runs a modal form with no frame open, this form
    // may be the one that modal run still needs.
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    Cy_PlatformWndHost* host = global ? global->GetPlatformWndHost() : nullptr;
    const bool modalOnly = global && global->GetModalForm() && (!host || host->GetOpenFrameCount() == 0);
    if (!modalOnly) {
        OnDestroy();
        SetParentObject(nullptr);
    }
    result = value;
    return stop;
}

int32_t Cy_FormBase::FireBeforeCloseEvent(Cy_Variant& result, Cy_Object*)
{
    const Cy_ObjectPtrT<Cy_FormBase> keep(this);
    for (const Cy_ObjectPtrT<Cy_FormBase>& nested : NestedForms(this)) {
        (void)nested->FireBeforeCloseEvent(result, nullptr);
        if (!result.ToBoolean())
            return 0;
    }
    if (!m_urlLoaded)
        return 0;
    if (Cy_EventObject* event = Handled(this, "onbeforeclose"); event && FireClose(event, this, this, 1) == 0)
        result = Cy_Variant(int32_t(0));
    return 0;
}

int32_t Cy_FormBase::FireCloseEvent(Cy_Variant& result, Cy_Object*)
{
    const Cy_ObjectPtrT<Cy_FormBase> keep(this);
    for (const Cy_ObjectPtrT<Cy_FormBase>& nested : NestedForms(this))
        (void)nested->FireCloseEvent(result, nullptr);
    if (m_urlLoaded) {
        Cy_FormBase* super = nullptr;
        if (Cy_EventObject* event = SuperClose(this, "onclose", super))
            (void)FireClose(event, super, nullptr, 0);
        if (Cy_EventObject* event = Handled(this, "onclose"))
            (void)FireClose(event, this, nullptr, 0);
        Cy_FrameBase* frame = GetOwnerFrame(0);
        if (Cy_EventObject* event = Handled(frame, "onclose"))
            (void)FireClose(event, frame, frame, 0);
    }
    result = Cy_Variant(int32_t(1));
    if (Cy_PlatformGlobal* global = m_platformGlobal.Get())
        if (Cy_PlatformWndHost* host = global->GetPlatformWndHost(); host && host->HasApplicationObject())
            host->UpdateOpenFrameList(this);
    return 0;
}

// --- the window's close request and close ---------------------------------------------------

int Cy_FormBase::OnBeforeClose(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    if (!record || !record->target)
        return 0;
    Cy_Object* source = record->target->GetAttachedObject();
    if (Cy_EventObject* event = Handled(this, "onbeforeclose"))
        return FireClose(event, this, source, 1) == 0 ? 1 : 0;
    Cy_FormBase* super = nullptr;
    if (Cy_EventObject* event = SuperClose(this, "onbeforeclose", super))
        return FireClose(event, super, source, 1) == 0 ? 1 : 0;
    return 0;
}

int Cy_FormBase::OnClose(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    if (!record || !record->target)
        return 0;
    Cy_FormBase* super = nullptr;
    if (Cy_EventObject* event = SuperClose(this, "onclose", super))
        (void)FireClose(event, super, nullptr, 0);
    if (Cy_EventObject* event = Handled(this, "onclose"))
        return FireClose(event, this, nullptr, 0);
    return 0;
}

// --- reload and go -----------------------------------------------------------------------

int32_t Cy_FormBase::method_reload(const Cy_Variant*, int, Cy_Variant& result)
{
    if (!GetComponentCanvas())
        return CyReturnErrorInfo(result, kNoCanvas, Cy_XString(GetName()));
    if (!m_url.IsEmpty())
        (void)CallGo(m_url, nullptr);
    return GetRunBaseObject() == this ? CY_SCRIPT_STOP : 0;
}

int32_t Cy_FormBase::method_go(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 1 || argc > 2)
        return CY_COMPONENT_E_ARGCOUNT;
    const Cy_XString url = args[0].Deref().ToString();
    if (url.IsEmpty())
        return CY_COMPONENT_W_RANGE;
    (void)CallGo(url, argc == 2 ? args[1].Deref().ToObject() : nullptr);
    return CY_SCRIPT_STOP;
}

int32_t Cy_FormBase::CallGo(const Cy_XString& url, Cy_Object* object)
{
    (void)Post(PlatformWindow(m_platformGlobal.Get()), CY_PWM_GOURL,
               {ObjectValue(this), Cy_Variant(url), ObjectValue(object)});
    return 0;
}

// --- transactions ---------------------------------------------------------------------------

int32_t Cy_FormBase::method_transaction(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 6 || argc > 9)
        return CY_COMPONENT_E_ARGCOUNT;
    Cy_PlatformGlobal* global = m_platformGlobal.Get();
    if (!global)
        return -1;
    Cy_XString texts[6];
    for (int i = 0; i < 6; ++i)
        texts[i] = args[i].Deref().ToString();
    const int async = argc > 6 ? args[6].Deref().ToBoolean() : 1;
    const int32_t dataType = argc > 7 ? args[7].Deref().ToInt32() : 0;
    const int compress = argc > 8 ? args[8].Deref().ToBoolean() : 0;

    const Cy_ObjectPtrT<Cy_FormBase> keep(this);
    const int32_t answer = global->Transaction(this, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5],
                                               async, dataType, compress);
    if (answer == 0) {
        Cy_PlatformGlobal::Cy_TransactionErrorRecord record;
        if (global->ReservedMethod(1, 0, nullptr, &record) == 0 && record.code != 0)
            return CyReturnErrorInfo(result, record.code, record.message);
    }
    return answer;
}
