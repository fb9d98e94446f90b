// Script values to VARIANTs and back (the untyped road).
#include "lumengine/embedding/Cy_PluginValueConvert.h"

#include "lumengine/embedding/Cy_DispatchEx.h"
#include "lumengine/embedding/Cy_PluginObjectHandleManager.h"

#include "lummem/CyMem.h"

#include <cmath>
#include <cstring>

namespace lumrt {

namespace {

// Days from 1899-12-30 to 1970-01-01.
constexpr double kUnixEpochDate = 25569.0;
constexpr double kMsPerDay = 86400000.0;
// Arrays and objects inside arrays and objects are rebuilt this deep; a
// value that contains itself ends there as an empty VARIANT.
constexpr int kMaxRebuildDepth = 32;
// References through VT_VARIANT are followed this deep, no further: a
// control's VARIANT that refers to itself ends as undefined.
constexpr int kMaxReferenceDepth = 8;

v8::Local<v8::String> TextOf(v8::Isolate* isolate, const char16_t* text, uint32_t length)
{
    return v8::String::NewFromTwoByte(isolate, reinterpret_cast<const uint16_t*>(text ? text : u""),
                                      v8::NewStringType::kNormal, static_cast<int>(text ? length : 0))
        .ToLocalChecked();
}

v8::Local<v8::Value> DispatchValue(v8::Isolate* isolate, IDispatch* dispatch)
{
    IDispatch* queried = nullptr;
    if (!dispatch || FAILED(dispatch->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&queried))) || !queried)
        return v8::Undefined(isolate);
    const int32_t handle = Cy_PluginObjectHandleManager::GetManager()->Register(queried, nullptr, 0);
    if (handle == 0) {
        queried->Release();
        return v8::Undefined(isolate);
    }
    return v8::NumberObject::New(isolate, handle);
}

// A referenced real as the integer it truncates to; past the 32-bit
// range (and for NaN) the truncated number itself, never a cut integer.
v8::Local<v8::Value> Truncated(v8::Isolate* isolate, double value)
{
    const double number = std::trunc(value);
    if (number >= INT32_MIN && number <= INT32_MAX)
        return v8::Integer::New(isolate, static_cast<int32_t>(number));
    return v8::Number::New(isolate, number);
}

v8::Local<v8::Value> ScriptValueOf(v8::Isolate* isolate, const VARIANT* value, int depth)
{
    if (!value || depth > kMaxReferenceDepth)
        return v8::Undefined(isolate);
    const VARTYPE vt = value->vt;
    if (vt & VT_BYREF) {
        if (!value->byref)
            return v8::Undefined(isolate);
        switch (vt & ~VT_BYREF) {
        case VT_I1: return v8::Integer::New(isolate, *value->pcVal);
        case VT_UI1: return v8::Integer::New(isolate, *value->pbVal);
        case VT_I2: return v8::Integer::New(isolate, *value->piVal);
        case VT_UI2: return v8::Integer::New(isolate, *value->puiVal);
        case VT_I4: case VT_INT: return v8::Integer::New(isolate, *value->plVal);
        case VT_UI4: case VT_UINT: return v8::Integer::New(isolate, static_cast<int32_t>(*value->pulVal));
        case VT_R4: return Truncated(isolate, *value->pfltVal);
        case VT_R8: return Truncated(isolate, *value->pdblVal);
        case VT_BOOL: return v8::Boolean::New(isolate, *value->pboolVal == VARIANT_TRUE);
        case VT_BSTR: return TextOf(isolate, *value->pbstrVal, SysStringLen(*value->pbstrVal));
        case VT_VARIANT: case VT_EMPTY: return ScriptValueOf(isolate, value->pvarVal, depth + 1);
        default: return v8::Undefined(isolate);
        }
    }
    switch (vt) {
    case VT_EMPTY: case VT_NULL: return v8::Null(isolate);
    case VT_I1: return v8::Integer::New(isolate, value->cVal);
    case VT_UI1: return v8::Integer::New(isolate, value->bVal);
    case VT_I2: return v8::Integer::New(isolate, value->iVal);
    case VT_UI2: return v8::Integer::New(isolate, value->uiVal);
    case VT_I4: case VT_INT: return v8::Integer::New(isolate, value->lVal);
    case VT_UI4: case VT_UINT: return v8::Integer::New(isolate, static_cast<int32_t>(value->ulVal));
    case VT_R4: return v8::Number::New(isolate, value->fltVal);
    case VT_BOOL: return v8::Boolean::New(isolate, value->boolVal == VARIANT_TRUE);
    case VT_BSTR: return TextOf(isolate, value->bstrVal, SysStringLen(value->bstrVal));
    case VT_DISPATCH: return DispatchValue(isolate, value->pdispVal);
    // A 64-bit integer is its number (no 64-bit integer reads as a double's bits).
    case VT_I8: return v8::Number::New(isolate, static_cast<double>(value->llVal));
    default: return v8::Undefined(isolate);
    }
}

// A new instance of the engine's constructor named ctorName, as its
// IDispatchEx, with the VARIANT that holds it in holder; null on failure.
IDispatchEx* Construct(IDispatch* target, const char16_t* ctorName, VARIANT& holder)
{
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[1] = {const_cast<LPOLESTR>(ctorName)};
    if (FAILED(target->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)))
        return nullptr;
    VARIANT ctor;
    VariantInit(&ctor);
    DISPPARAMS none {};
    if (FAILED(target->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &ctor, nullptr,
                              nullptr)) ||
        ctor.vt != VT_DISPATCH || !ctor.pdispVal) {
        VariantClear(&ctor);
        return nullptr;
    }
    IDispatchEx* maker = nullptr;
    ctor.pdispVal->QueryInterface(IID_IDispatchEx, reinterpret_cast<void**>(&maker));
    VariantClear(&ctor);
    if (!maker)
        return nullptr;
    VariantInit(&holder);
    const HRESULT hr = maker->InvokeEx(DISPID_VALUE, LOCALE_USER_DEFAULT, DISPATCH_CONSTRUCT, &none, &holder, nullptr,
                                       nullptr);
    maker->Release();
    IDispatchEx* made = nullptr;
    if (FAILED(hr) || holder.vt != VT_DISPATCH || !holder.pdispVal ||
        FAILED(holder.pdispVal->QueryInterface(IID_IDispatchEx, reinterpret_cast<void**>(&made))) || !made) {
        VariantClear(&holder);
        return nullptr;
    }
    return made;
}

// Puts value under name on made; false on the first failure.
bool PutMember(IDispatchEx* made, const char16_t* name, VARIANT& value)
{
    BSTR text = SysAllocString(name);
    DISPID id = DISPID_UNKNOWN;
    const HRESULT found = text ? made->GetDispID(text, fdexNameEnsure, &id) : E_OUTOFMEMORY;
    SysFreeString(text);
    if (FAILED(found))
        return false;
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params {&value, &named, 1, 1};
    return SUCCEEDED(made->InvokeEx(id, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF, &params,
                                    nullptr, nullptr, nullptr));
}

int Rebuild(IDispatch* target, v8::Local<v8::Value> value, VARIANT* out, int depth);

// Arrays and objects: a new engine instance filled member by member.
int RebuildObject(IDispatch* target, v8::Local<v8::Object> object, bool array, VARIANT* out, int depth)
{
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    VARIANT holder;
    IDispatchEx* made = Construct(target, array ? u"Array" : u"Object", holder);
    if (!made)
        return 0;
    v8::Local<v8::Array> names;
    if (array) {
        const uint32_t length = object.As<v8::Array>()->Length();
        for (uint32_t i = 0; i < length; ++i) {
            v8::Local<v8::Value> element;
            if (!object->Get(context, i).ToLocal(&element))
                break;
            VARIANT converted;
            VariantInit(&converted);
            Rebuild(target, element, &converted, depth + 1);
            const std::u16string name = [&] {
                const std::string digits = std::to_string(i);
                return std::u16string(digits.begin(), digits.end());
            }();
            const bool put = PutMember(made, name.c_str(), converted);
            VariantClear(&converted);
            if (!put)
                break;
        }
    } else if (object->GetOwnPropertyNames(context).ToLocal(&names)) {
        for (uint32_t i = 0; i < names->Length(); ++i) {
            v8::Local<v8::Value> key;
            v8::Local<v8::Value> member;
            v8::Local<v8::String> keyText;
            if (!names->Get(context, i).ToLocal(&key) || !key->ToString(context).ToLocal(&keyText) ||
                !object->Get(context, key).ToLocal(&member))
                break;
            VARIANT converted;
            VariantInit(&converted);
            Rebuild(target, member, &converted, depth + 1);
            v8::String::Value units(isolate, keyText);
            const std::u16string name(reinterpret_cast<const char16_t*>(*units), static_cast<size_t>(units.length()));
            const bool put = PutMember(made, name.c_str(), converted);
            VariantClear(&converted);
            if (!put)
                break;
        }
    }
    made->Release();
    *out = holder;
    return 1;
}

int Rebuild(IDispatch* target, v8::Local<v8::Value> value, VARIANT* out, int depth)
{
    if (value.IsEmpty() || depth > kMaxRebuildDepth)
        return 0;
    if (value->IsArray())
        return RebuildObject(target, value.As<v8::Object>(), true, out, depth);
    if (value->IsBoolean() || value->IsInt32()) {
        ToVariant(value, out);
        return 1;
    }
    if (value->IsObject())
        return RebuildObject(target, value.As<v8::Object>(), false, out, depth);
    if (value->IsString()) {
        ToVariant(value, out);
        return 1;
    }
    return 0;
}

}  // namespace

int ToScriptVariant(IDispatch* target, v8::Local<v8::Value> value, VARIANT* out)
{
    if (!target || !out)
        return 0;
    return Rebuild(target, value, out, 0);
}

void ToVariant(v8::Local<v8::Value> value, VARIANT* out)
{
    if (!out)
        return;
    VariantInit(out);
    if (value.IsEmpty())
        return;
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    if (value->IsBoolean()) {
        out->vt = VT_BOOL;
        out->boolVal = value->IsTrue() ? VARIANT_TRUE : VARIANT_FALSE;
    } else if (value->IsDate()) {
        out->vt = VT_DATE;
        out->date = value.As<v8::Date>()->ValueOf() / kMsPerDay + kUnixEpochDate;
    } else if (value->IsInt32()) {
        out->vt = VT_I4;
        out->lVal = value.As<v8::Int32>()->Value();
    } else if (value->IsString()) {
        v8::Local<v8::String> text = value.As<v8::String>();
        const int length = text->Length();
        BSTR bstr = SysAllocStringLen(nullptr, static_cast<UINT>(length));
        if (!bstr)
            return;
        text->Write(isolate, reinterpret_cast<uint16_t*>(bstr), 0, length, v8::String::NO_NULL_TERMINATION);
        out->vt = VT_BSTR;
        out->bstrVal = bstr;
    }
}

v8::Local<v8::Value> ToScriptValue(const VARIANT* value)
{
    return ScriptValueOf(v8::Isolate::GetCurrent(), value, 0);
}

void ToNPVariant(v8::Local<v8::Value> value, NPVariant* out)
{
    if (!out)
        return;
    out->type = NPVariantType_Void;
    out->value.objectValue = nullptr;
    if (value.IsEmpty())
        return;
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    if (value->IsBoolean()) {
        out->type = NPVariantType_Bool;
        out->value.boolValue = value->IsTrue();
    } else if (value->IsInt32()) {
        out->type = NPVariantType_Int32;
        out->value.intValue = value.As<v8::Int32>()->Value();
    } else if (value->IsNull()) {
        out->type = NPVariantType_Null;
    } else if (value->IsNumber()) {
        // Truncated toward zero; past the 32-bit range the integer
        // conversion of script (modulo 2^32).
        out->type = NPVariantType_Int32;
        out->value.intValue = value->Int32Value(isolate->GetCurrentContext()).FromMaybe(0);
    } else if (value->IsString()) {
        v8::Local<v8::String> text = value.As<v8::String>();
        const int bytes = text->Utf8Length(isolate);
        auto* block = static_cast<char*>(CyMemAlloc(static_cast<size_t>(bytes) + 1));
        if (!block)
            return;
        text->WriteUtf8(isolate, block, bytes + 1, nullptr, 0);
        block[bytes] = 0;
        out->type = NPVariantType_String;
        out->value.stringValue = NPString {block, static_cast<uint32_t>(bytes)};
    }
}

v8::Local<v8::Value> FromNPVariant(const NPVariant* value)
{
    v8::Isolate* isolate = v8::Isolate::GetCurrent();
    if (!value)
        return v8::Undefined(isolate);
    switch (value->type) {
    case NPVariantType_Null: return v8::Null(isolate);
    case NPVariantType_Bool: return v8::Boolean::New(isolate, value->value.boolValue);
    case NPVariantType_Int32: return v8::Integer::New(isolate, value->value.intValue);
    case NPVariantType_Double: return v8::Number::New(isolate, value->value.doubleValue);
    case NPVariantType_String: {
        const NPString& text = value->value.stringValue;
        if (!text.UTF8Characters || text.UTF8Length == 0)
            return v8::String::Empty(isolate);
        v8::Local<v8::String> out;
        // Exactly the bytes the plug-in counted, whatever follows them.
        if (text.UTF8Length > static_cast<uint32_t>(v8::String::kMaxLength) ||
            !v8::String::NewFromUtf8(isolate, text.UTF8Characters, v8::NewStringType::kNormal,
                                     static_cast<int>(text.UTF8Length))
                 .ToLocal(&out))
            return v8::Undefined(isolate);
        return out;
    }
    case NPVariantType_Object: {
        const int32_t handle =
            value->value.objectValue
                ? Cy_PluginObjectHandleManager::GetManager()->Register(value->value.objectValue, nullptr, 1)
                : 0;
        if (handle == 0)
            return v8::Undefined(isolate);
        return v8::NumberObject::New(isolate, handle);
    }
    default:
        return v8::Undefined(isolate);
    }
}

}  // namespace lumrt
