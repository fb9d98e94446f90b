// The class wrap on a live control: property access by name, method calls
// through the method table, the connection of the sinks, and the event
// call into script.
//
// Sink lifetime: the control may keep a sink past Unadvise and call it
// later. DetachDispatch therefore only orphans the sinks (their calls then
// reach nothing); they are deleted with the class wrap, which the host
// deletes after it released the control.
#include "lumengine/embedding/activex/Cy_AxClassWrap.h"

#include "lumengine/embedding/Cy_PluginObjectHandleManager.h"
#include "lumengine/embedding/Cy_PluginValueConvert.h"
#include "lumengine/embedding/Cy_WrapperComponent.h"
#include "lumengine/embedding/activex/Cy_AxDispatchSink.h"
#include "lumengine/embedding/activex/Cy_AxPropertyNotifySink.h"
#include "lumengine/window/Cy_ScriptFunctionV8.h"
#include "lumv8base/script/Cy_ScriptUtil.h"
#include "platform/com/OleSite.h"

#include <vector>

namespace lumrt {

namespace {

// Works the control through its IDispatch and brings its events back to script. AttachDispatch
// takes over the reference, makes this object the sinks' owner and advises them; DetachDispatch
// undoes that, and Disconnect is the part both share. Property access asks the control for the
// name's id on each call, while CallMethod needs the method table and FireEvent the event table
// filled beforehand. A failed event connection leaves m_dispatch set, so properties and methods
// can still be used.
constexpr LCID kLocale = LOCALE_SYSTEM_DEFAULT;
// Events with more parameters than this give only the first ones: a
// control's count is not trusted to size an allocation.
constexpr UINT kMaxEventArgs = 64;

void FreeException(EXCEPINFO& exception)
{
    // Invoke leaves these strings to its caller. The callers zero the EXCEPINFO and SysFreeString
    // ignores null, so this also fits a call that raised nothing.
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
}

// Advises sink on the point of iid; the point and the cookie are kept on
// success.
HRESULT Advise(IConnectionPointContainer* points, REFIID iid, IUnknown* sink, IConnectionPoint*& point, DWORD& cookie)
{
    IConnectionPoint* found = nullptr;
    HRESULT hr = points->FindConnectionPoint(iid, &found);
    if (FAILED(hr) || !found)
        return FAILED(hr) ? hr : E_FAIL;
    hr = found->Advise(sink, &cookie);
    // point stays untouched on failure, so Disconnect later finds null and does not unadvise with
    // a cookie that was never given.
    if (FAILED(hr)) {
        found->Release();
        return hr;
    }
    point = found;
    return S_OK;
}

}  // namespace

Cy_AxMethodInfo* Cy_AxClassWrap::FindMethod(const char16_t* name) const
{
    for (int32_t i = 0; i < m_methods.GetSize(); ++i)
        if (m_methods[i]->name.CompareNoCase(name) == 0)
            return m_methods[i];
    return nullptr;
}

int Cy_AxClassWrap::GetPropertyByName(const char16_t* name, VARIANT* result)
{
    if (!m_dispatch || !name || !*name)
        return -1;
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[1] = {const_cast<LPOLESTR>(name)};
    if (FAILED(m_dispatch->GetIDsOfNames(IID_NULL, names, 1, kLocale, &id)))
        return -1;
    DISPPARAMS none {};
    EXCEPINFO exception {};
    UINT argError = UINT(-1);
    const HRESULT hr = m_dispatch->Invoke(id, IID_NULL, kLocale, DISPATCH_PROPERTYGET, &none, result, &exception,
                                          &argError);
    FreeException(exception);
    return FAILED(hr) ? -1 : 0;
}

int Cy_AxClassWrap::SetPropertyByName(const char16_t* name, VARIANT* value, VARIANT* result)
{
    if (!m_dispatch || !name || !*name || !value)
        return -1;
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[1] = {const_cast<LPOLESTR>(name)};
    if (FAILED(m_dispatch->GetIDsOfNames(IID_NULL, names, 1, kLocale, &id)))
        return 0;
    // Automation expects the new value of a put as a named argument with this id. The value stays
    // the caller's to clear.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params {value, &named, 1, 1};
    EXCEPINFO exception {};
    UINT argError = UINT(-1);
    const HRESULT hr =
        m_dispatch->Invoke(id, IID_NULL, kLocale, DISPATCH_PROPERTYPUT, &params, result, &exception, &argError);
    FreeException(exception);
    return FAILED(hr) ? -1 : 0;
}

int Cy_AxClassWrap::CallMethod(const char16_t* name, int argc, const v8::Local<v8::Value>* argv, int first,
                               VARIANT* result)
{
    if (!m_dispatch || !name || !*name)
        return -1;
    const Cy_AxMethodInfo* method = FindMethod(name);
    if (!method)
        return -1;
    // Arguments before first are skipped and those beyond the declared parameters are dropped.
    // With argc 4, first 1 and two parameters, given is 3 and count is 2.
    const int given = argc - first > 0 ? argc - first : 0;
    const int count = method->params.GetSize() < given ? method->params.GetSize() : given;
    std::vector<VARIANT> args(static_cast<size_t>(count));
    // Both arrays get their full size before the loop, since by-reference arguments point into
    // temps and growth would move its elements.
    std::vector<VARIANT> temps(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        // Automation takes arguments last to first: with count 2 the first one goes to index 1 and
        // the second to index 0.
        const size_t at = static_cast<size_t>(count - 1 - k);
        VariantInit(&temps[at]);
        ConvertArgument(method->params[k], m_enums, argv[first + k], &args[at], &temps[at]);
    }
    DISPPARAMS params {count ? args.data() : nullptr, nullptr, static_cast<UINT>(count), 0};
    EXCEPINFO exception {};
    UINT argError = UINT(-1);
    m_dispatch->Invoke(method->id, IID_NULL, kLocale, DISPATCH_METHOD, &params, result, &exception, &argError);
    FreeException(exception);
    // Clearing waits until Invoke is done with temps. A by-reference entry in args does not own
    // its target, so clearing both arrays frees each value once.
    for (int k = 0; k < count; ++k) {
        VariantClear(&args[static_cast<size_t>(k)]);
        VariantClear(&temps[static_cast<size_t>(k)]);
    }
    return 0;
}

int Cy_AxClassWrap::AttachDispatch(IDispatch* dispatch)
{
    Disconnect();
    m_dispatch = dispatch;
    if (!dispatch)
        return -1;
    IOleObject* object = nullptr;
    HRESULT hr = dispatch->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&object));
    if (FAILED(hr) || !object)
        return FAILED(hr) ? hr : E_FAIL;
    IConnectionPointContainer* points = nullptr;
    hr = object->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&points));
    object->Release();
    if (FAILED(hr) || !points)
        return FAILED(hr) ? hr : E_FAIL;
    // The sinks get their owner before Advise, because a control may call them as soon as it is
    // advised and an earlier DetachDispatch took the owner away.
    if (m_dispatchSink)
        m_dispatchSink->SetOwner(this);
    if (m_notifySink)
        m_notifySink->SetOwner(this);
    const GUID none {};
    // While m_eventIid is still zero, the control is asked for a connection point for IDispatch
    // instead.
    const IID& events = m_eventIid == none ? IID_IDispatch : m_eventIid;
    if (m_dispatchSink)
        hr = Advise(points, events, m_dispatchSink, m_eventPoint, m_eventCookie);
    // This result is not kept: hr reports the event connection alone, and a control without
    // property notifications still counts as attached.
    if (m_notifySink)
        Advise(points, IID_IPropertyNotifySink, m_notifySink, m_notifyPoint, m_notifyCookie);
    points->Release();
    return SUCCEEDED(hr) ? 0 : hr;
}

void Cy_AxClassWrap::DetachDispatch()
{
    // FireEvent returns at once when the table is empty, so an event raised while unadvising does
    // not reach the script.
    m_events.RemoveAll();
    Disconnect();
    if (m_dispatchSink)
        m_dispatchSink->SetOwner(nullptr);
    if (m_notifySink)
        m_notifySink->SetOwner(nullptr);
}

void Cy_AxClassWrap::Disconnect()
{
    // A point is non-null only after a successful Advise, so its cookie is the matching one.
    // Nulling each pointer makes a second call do nothing.
    if (m_eventPoint) {
        m_eventPoint->Unadvise(m_eventCookie);
        m_eventPoint->Release();
        m_eventPoint = nullptr;
    }
    if (m_notifyPoint) {
        m_notifyPoint->Unadvise(m_notifyCookie);
        m_notifyPoint->Release();
        m_notifyPoint = nullptr;
    }
    if (m_dispatch) {
        m_dispatch->Release();
        m_dispatch = nullptr;
    }
}

int Cy_AxClassWrap::FireEvent(DISPID id, DISPPARAMS* params)
{
    Cy_WrapperObject* wrapper = m_owner ? m_owner->wrapperObject : nullptr;
    if (!wrapper || !wrapper->eventHandlers || m_events.GetSize() == 0 || !wrapper->scriptElement)
        return 0;
    const Cy_AxEventInfo* event = nullptr;
    // Searched from the end, so the last entry wins when an id appears twice.
    for (int32_t i = m_events.GetSize() - 1; i >= 0 && !event; --i)
        if (m_events[i]->id == id)
            event = m_events[i];
    if (!event || event->name.IsEmpty())
        return 0;
    const Cy_ScriptFunction handler = wrapper->eventHandlers->FromHandle(Cy_XString(u"on_plugin_event"));
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    if (!handler || !isolate)
        return 0;
    v8::HandleScope scope(isolate);
    v8::Local<v8::Value> function = CyScriptFunctionValue(handler);
    v8::Local<v8::Value> receiver = CyScriptFunctionValue(wrapper->scriptElement);
    if (receiver.IsEmpty() || function.IsEmpty() || !function->IsFunction())
        return 0;
    const UINT count = params && params->rgvarg ? (params->cArgs < kMaxEventArgs ? params->cArgs : kMaxEventArgs) : 0;
    std::vector<v8::Local<v8::Value>> argv;
    argv.reserve(count + 1);
    argv.push_back(Cy_ScriptUtil::XStringToV8Value(event->name));
    // The parameters arrive last to first: with cArgs 3, i = 1 reads index 2 and i = 3 reads index
    // 0. With cArgs 70, count is 64 and the last read is index 6.
    for (UINT i = 1; i <= count; ++i) {
        VARIANT copy;
        VariantInit(&copy);
        VariantCopy(&copy, &params->rgvarg[params->cArgs - i]);
        argv.push_back(ToScriptValue(&copy));
        VariantClear(&copy);
    }
    v8::Local<v8::Value> answer;
    // The handler can run any script here; the lines after it use locals and the handle manager,
    // but no member of this object.
    const int result = Cy_ScriptUtil::CallFunction(function.As<v8::Function>(), receiver, static_cast<int>(argv.size()),
                                                   argv.data(), answer);
    // The handles that stood for object parameters live only for the call;
    // each gives back the reference its record held.
    Cy_PluginObjectHandleManager* handles = Cy_PluginObjectHandleManager::GetManager();
    for (size_t i = 1; i < argv.size(); ++i) {
        // A handle is recognised by being a Number object, so plain number parameters are passed
        // over. Index 0 is the event name.
        if (!argv[i]->IsNumberObject())
            continue;
        const auto handle = static_cast<int32_t>(argv[i].As<v8::NumberObject>()->ValueOf());
        if (PLUGINOBJECT* record = handles->FromHandle(handle)) {
            if (record->kind == 0 && record->object)
                static_cast<IDispatch*>(record->object)->Release();
            handles->RemoveHandle(handle);
        }
    }
    return result;
}

}  // namespace lumrt
