// Calls, property reads and writes on hosted objects through their
// IDispatch; a call the host's class wrap knows goes through its method
// table, any other by name with generically converted arguments.
#include "lumengine/embedding/Cy_PluginObjectWrapper.h"

#include "lumengine/embedding/Cy_PluginValueConvert.h"
#include "lumengine/embedding/activex/Cy_AxClassWrap.h"
#include "lumengine/embedding/activex/Cy_AxHost.h"
#include "lumengine/embedding/npapi/Cy_NPObjectScript.h"
#include "lumv8base/script/Cy_ScriptUtil.h"

#include <vector>

namespace lumrt {

namespace {

v8::Local<v8::Value> Undefined()
{
    return v8::Undefined(v8::Isolate::GetCurrent());
}

IDispatch* DispatchOf(PLUGINOBJECT* record)
{
    return record && record->kind == 0 ? static_cast<IDispatch*>(record->object) : nullptr;
}

NPObject* PluginObjectOf(PLUGINOBJECT* record)
{
    return record && record->kind == 1 ? static_cast<NPObject*>(record->object) : nullptr;
}

bool MemberId(IDispatch* dispatch, const char16_t* name, DISPID& id)
{
    LPOLESTR names[1] = {const_cast<LPOLESTR>(name)};
    return SUCCEEDED(dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_SYSTEM_DEFAULT, &id));
}

Cy_XString TextOf(v8::Local<v8::Value> value)
{
    Cy_XString out;
    if (!value.IsEmpty())
        Cy_ScriptUtil::V8ValueToXString(value, out);
    return out;
}

// A method call on a kind-0 record: through the owner's class wrap when it
// knows the method (never for a script call), else by name with the
// arguments converted generically or rebuilt in the target's engine.
v8::Local<v8::Value> Call(PLUGINOBJECT* record, int argc, const v8::Local<v8::Value>* argv, bool script)
{
    IDispatch* dispatch = DispatchOf(record);
    if (!dispatch || argc < 2)
        return Undefined();
    const Cy_XString name = TextOf(argv[1]);
    VARIANT result;
    VariantInit(&result);
    Cy_AxClassWrap* wrap = !script && record->owner ? record->owner->ClassWrap() : nullptr;
    if (!wrap || wrap->CallMethod(name.GetString(), argc, argv, 2, &result) != 0) {
        DISPID id = DISPID_UNKNOWN;
        if (!MemberId(dispatch, name.GetString(), id))
            return Undefined();
        const int count = argc - 2;
        std::vector<VARIANT> args(static_cast<size_t>(count));
        for (int k = 0; k < count; ++k) {
            VARIANT& arg = args[static_cast<size_t>(count - 1 - k)];
            if (script) {
                VariantInit(&arg);
                ToScriptVariant(dispatch, argv[2 + k], &arg);
            } else {
                ToVariant(argv[2 + k], &arg);
            }
        }
        DISPPARAMS params {count ? args.data() : nullptr, nullptr, static_cast<UINT>(count), 0};
        EXCEPINFO exception {};
        UINT argError = UINT(-1);
        const HRESULT hr = dispatch->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, &result, &exception, &argError);
        SysFreeString(exception.bstrSource);
        SysFreeString(exception.bstrDescription);
        SysFreeString(exception.bstrHelpFile);
        for (VARIANT& arg : args)
            VariantClear(&arg);
        if (FAILED(hr)) {
            VariantClear(&result);
            return Undefined();
        }
    }
    v8::Local<v8::Value> value = ToScriptValue(&result);
    if (result.vt == VT_EMPTY)
        value = v8::Integer::New(v8::Isolate::GetCurrent(), 0);
    VariantClear(&result);
    return value;
}

}  // namespace

void Cy_PluginObjectWrapper::Destroy(PLUGINOBJECT* record)
{
    if (!record)
        return;
    if (record->kind == 0 && record->object)
        static_cast<IDispatch*>(record->object)->Release();
    record->object = nullptr;
}

v8::Local<v8::Value> Cy_PluginObjectWrapper::CallMethod(PLUGINOBJECT* record, int argc,
                                                        const v8::Local<v8::Value>* argv)
{
    if (NPObject* object = PluginObjectOf(record))
        return Cy_NPObjectScript::Call(object, argc, argv);
    return Call(record, argc, argv, false);
}

v8::Local<v8::Value> Cy_PluginObjectWrapper::CallScriptMethod(PLUGINOBJECT* record, int argc,
                                                              const v8::Local<v8::Value>* argv)
{
    if (NPObject* object = PluginObjectOf(record))
        return Cy_NPObjectScript::Call(object, argc, argv);
    return Call(record, argc, argv, true);
}

v8::Local<v8::Value> Cy_PluginObjectWrapper::GetAttribute(PLUGINOBJECT* record, const char16_t* name)
{
    if (NPObject* object = PluginObjectOf(record))
        return Cy_NPObjectScript::Get(object, name);
    IDispatch* dispatch = DispatchOf(record);
    DISPID id = DISPID_UNKNOWN;
    if (!dispatch || !name || !MemberId(dispatch, name, id))
        return Undefined();
    VARIANT result;
    VariantInit(&result);
    DISPPARAMS none {};
    if (FAILED(dispatch->Invoke(id, IID_NULL, LOCALE_SYSTEM_DEFAULT, DISPATCH_PROPERTYGET, &none, &result, nullptr,
                                nullptr))) {
        VariantClear(&result);
        return Undefined();
    }
    v8::Local<v8::Value> value = ToScriptValue(&result);
    VariantClear(&result);
    return value;
}

void Cy_PluginObjectWrapper::SetAttribute(PLUGINOBJECT* record, const char16_t* name, v8::Local<v8::Value> value)
{
    if (NPObject* object = PluginObjectOf(record)) {
        Cy_NPObjectScript::Set(object, name, value);
        return;
    }
    IDispatch* dispatch = DispatchOf(record);
    DISPID id = DISPID_UNKNOWN;
    if (!dispatch || !name || !MemberId(dispatch, name, id))
        return;
    VARIANT argument;
    ToVariant(value, &argument);
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params {&argument, &named, 1, 1};
    dispatch->Invoke(id, IID_NULL, LOCALE_SYSTEM_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
    VariantClear(&argument);
}

}  // namespace lumrt
