// The script methods the host core gives both component classes: a plain
// automation object made by class, the control's members by name
// ("callMethod", "getProperty", "setProperty"), script handlers on the
// control's events, the delivery of a control event the platform window
// carries, and "show" and "isLoaded". Each takes the script's arguments,
// their count and the result, and answers the call's code.
#include "Host/Cy_AxHostBridge_p.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumwidgets/ActiveX/Cy_AxDispatchWrap.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComBase.h"

namespace {

// No room for the arguments of a call.
constexpr int32_t kNoArgumentRoom = int32_t(0x81000002u);
// Where a failed "createObject" is reported from, by the form that reports
// it.
constexpr const char* kErrorSource = ".\\Cy_AxComponent";
constexpr int kBaseFormLine = 5648;
constexpr int kRunBaseFormLine = 5656;
// The class contexts tried, widest first; both hold the in-process server,
// the only kind this process makes.
constexpr DWORD kContexts[] = {0x17, 0x15};

Cy_JFunctionObject* ScriptFunction(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().GetTag() == CY_VT_OBJECT ? value.Deref().ToObject() : nullptr;
    return object && object->IsInstanceOf("JFunctionObject") ? static_cast<Cy_JFunctionObject*>(object) : nullptr;
}

}  // namespace

int32_t Cy_AxHost::method_createObject(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc != 1)
        return -1;
    const Cy_XString classText = args[0].Deref().ToString();
    if (classText.IsEmpty())
        return 0;
    const CLSID clsid = ClassIdOf(classText);
    IDispatch* object = nullptr;
    HRESULT hr = E_FAIL;
    for (const DWORD context : kContexts) {
        hr = CoCreateInstance(clsid, nullptr, context, IID_IDispatch, reinterpret_cast<void**>(&object));
        if (SUCCEEDED(hr))
            break;
    }
    if (FAILED(hr) || !object) {
        Cy_XString call;
        call.Format("CreateObject(\"%s\")", classText.GetString());
        Cy_XString code;
        code.Format("0x%x", static_cast<unsigned>(FAILED(hr) ? hr : E_FAIL));
        ReportCreateObjectFailure(Cy_XString(Owner().GetName()), call, code);
        return -1;
    }
    IDispatch* dispatch = nullptr;
    if (SUCCEEDED(object->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))) && dispatch) {
        // A plain automation object, not hosted: script drives it through
        // the wrapper, which holds its own reference.
        Cy_ObjectPtrT<Cy_AxDispatchWrap> wrap(new Cy_AxDispatchWrap(nullptr, dispatch, nullptr));
        if (wrap)
            result.SetObjectValue(wrap.Get(), 0);
        dispatch->Release();
    }
    object->Release();
    return 0;
}

void Cy_AxHost::ReportCreateObjectFailure(const Cy_XString& name, const Cy_XString& call, const Cy_XString& code)
{
    Cy_Component& owner = Owner();
    if (auto* form = dynamic_cast<Cy_FormBase*>(owner.GetBaseForm()))
        form->OnSystemError(1, kCreateObjectFailed, kErrorSource, kBaseFormLine, {name, call, code});
    else if (auto* runBase = dynamic_cast<Cy_FormBase*>(owner.GetRunBaseObject()))
        runBase->OnSystemError(1, kCreateObjectFailed, kErrorSource, kRunBaseFormLine, {name, call, code});
}

int32_t Cy_AxHost::method_show(const Cy_Variant*, int, Cy_Variant&)
{
    Cy_Component& owner = Owner();
    owner.previousStatusFlags = owner.statusFlags;
    owner.statusFlags |= CY_COMPONENT_LOADED;
    (void)owner.ApplyCSSObject(nullptr);
    if (!m_bCreated)
        (void)owner.OnCreated();
    if (owner.visible == 1)
        (void)owner.SetVisible(1);
    (void)CallOnMove(nullptr, nullptr);
    return 0;
}

int32_t Cy_AxHost::method_callMethod(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_COMPONENT_E_ARGCOUNT;
    const Cy_XString name = args[0].Deref().ToString();
    const int count = argc - 1;
    // A method without arguments is called without an array.
    Cy_Variant* rest = count > 0 ? Cy_Canvas::CreatePostMessageArgs(count) : nullptr;
    if (count > 0 && !rest)
        return kNoArgumentRoom;
    for (int i = 0; i < count; ++i)
        rest[i] = args[i + 1];
    const int32_t code = Owner().CallMethod(name, rest, count, result);
    if (rest)
        Cy_Canvas::ClearPostMessageArgs(count, rest);
    return code;
}

int32_t Cy_AxHost::method_getProperty(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1)
        return CY_COMPONENT_E_ARGCOUNT;
    return Owner().GetProperty(args[0].Deref().ToString(), result);
}

int32_t Cy_AxHost::method_setProperty(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (!args || argc != 2)
        return CY_COMPONENT_E_ARGCOUNT;
    return Owner().SetProperty(args[0].Deref().ToString(), args[1]);
}

// The three handler methods: a script function on the control event of a
// name, registered for the base form (the object script functions run on).
namespace {

enum class HandlerChange { Set, Add, Remove };

int32_t ChangeHandler(Cy_AxHost& host, HandlerChange change, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc != 2)
        return CY_COMPONENT_E_ARGCOUNT;
    if (change != HandlerChange::Remove)
        result.Set(int32_t(-1));
    const Cy_XString name = args[0].Deref().ToString();
    Cy_EventObject* event = host.FindControlEvent(name.GetString());
    Cy_JFunctionObject* function = ScriptFunction(args[1]);
    Cy_Object* form = host.Owner().GetBaseForm();
    if (!event || !function || !form)
        return 0;
    event->SetName(name.GetString());
    switch (change) {
    case HandlerChange::Set:
        result.Set(int32_t(event->SetHandler(form, function)));
        break;
    case HandlerChange::Add:
        result.Set(int32_t(event->AddHandler(form, function)));
        break;
    case HandlerChange::Remove:
        (void)event->RemoveHandler(form, function);
        break;
    }
    return 0;
}

}  // namespace

int32_t Cy_AxHost::method_setHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ChangeHandler(*this, HandlerChange::Set, args, argc, result);
}

int32_t Cy_AxHost::method_addHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ChangeHandler(*this, HandlerChange::Add, args, argc, result);
}

int32_t Cy_AxHost::method_removeHandler(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ChangeHandler(*this, HandlerChange::Remove, args, argc, result);
}

int32_t Cy_AxHost::method_fireeventfromsendmessage(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc != 1)
        return CY_COMPONENT_E_ARGCOUNT;
    Cy_Object* object = args[0].Deref().ToObject();
    if (!object || !object->IsInstanceOf(Cy_AxEventInfoObject::_TypeCode()))
        return 0;
    auto* info = static_cast<Cy_AxEventInfoObject*>(object);
    if (Cy_EventObject* event = FindControlEvent(info->GetEventName().GetString())) {
        Cy_ObjectPtr hold(event);
        // The handlers' answer goes back to the control as the event's.
        result.Set(event->FireEvent(&Owner(), info, 0));
    }
    return 0;
}

int32_t Cy_AxHost::method_isLoaded(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(m_bCreated == 1 ? 1 : 0));
    return 0;
}
