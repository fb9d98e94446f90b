// Hunts for crashes, hangs and leaks in the conversions between script
// values and the hosted objects' values, both ways: VARIANTs of any type
// (references to references, references to themselves, texts of any
// units) and plug-in variants of any type (texts of any bytes and counted
// lengths, unknown type codes) into script values, and script values built
// from the input (numbers, texts, booleans, nested arrays and objects)
// into VARIANTs and plug-in variants. The isolate and its context are made
// once.
#include "lumengine/embedding/Cy_PluginObjectHandleManager.h"
#include "lumengine/embedding/Cy_PluginValueConvert.h"
#include "lummem/CyMem.h"
#include "lumv8base/script/Cy_ScriptEngine.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

v8::Global<v8::Context>* g_context = nullptr;

// A dispatch interface that counts nothing, for VT_DISPATCH values.
class Quiet final : public IDispatch {
public:
    HRESULT QueryInterface(REFIID, void** object) override
    {
        *object = this;
        return S_OK;
    }
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override { return E_NOTIMPL; }
};
Quiet g_quiet;

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    size_t Left() const { return size - at; }
};

// A script value from the input, nesting at most depth levels.
v8::Local<v8::Value> MakeValue(v8::Isolate* isolate, Reader& in, int depth)
{
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    switch (in.Byte() % 9) {
    case 0: return v8::Integer::New(isolate, int32_t(in.Byte() << 24 | in.Byte() << 8 | in.Byte()));
    case 1: {
        double number = 0;
        uint8_t bytes[8] = {in.Byte(), in.Byte(), in.Byte(), in.Byte(), in.Byte(), in.Byte(), in.Byte(), in.Byte()};
        std::memcpy(&number, bytes, 8);
        return v8::Number::New(isolate, number);
    }
    case 2: {
        const size_t length = std::min<size_t>(in.Byte(), in.Left());
        v8::Local<v8::String> text =
            v8::String::NewFromOneByte(isolate, in.data + in.at, v8::NewStringType::kNormal, int(length)).ToLocalChecked();
        in.at += length;
        return text;
    }
    case 3: return v8::Boolean::New(isolate, in.Byte() & 1);
    case 4: return v8::Null(isolate);
    case 5: {
        v8::Local<v8::Array> array = v8::Array::New(isolate);
        const int count = depth > 0 ? in.Byte() % 4 : 0;
        for (int i = 0; i < count; ++i)
            (void)array->Set(context, uint32_t(i), MakeValue(isolate, in, depth - 1));
        return array;
    }
    case 6: {
        v8::Local<v8::Object> object = v8::Object::New(isolate);
        const int count = depth > 0 ? in.Byte() % 3 : 0;
        for (int i = 0; i < count; ++i)
            (void)object->Set(context, v8::Integer::New(isolate, in.Byte()), MakeValue(isolate, in, depth - 1));
        return object;
    }
    case 7: return v8::Date::New(context, double(in.Byte()) * 1e9).ToLocalChecked();
    default: return v8::Undefined(isolate);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (lumrt::Cy_ScriptEngine::Initialize() != 0)
        std::abort();
    v8::Isolate* isolate = lumrt::Cy_ScriptEngine::GetIsolate();
    v8::HandleScope scope(isolate);
    g_context = new v8::Global<v8::Context>(isolate, v8::Context::New(isolate));
    // The isolate goes before the leak check runs at exit.
    std::atexit([] {
        lumrt::Cy_PluginObjectHandleManager::GetManager()->Clear();
        g_context->Reset();
        delete g_context;
        lumrt::Cy_ScriptEngine::Shutdown();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumrt;
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    v8::HandleScope scope(isolate);
    v8::Local<v8::Context> context = g_context->Get(isolate);
    v8::Context::Scope entered(context);
    Reader in {data, size};

    // VARIANTs into script values, with storage for what references name.
    VARIANT values[4];
    int64_t storage[4] = {};
    BSTR texts[4] = {};
    for (int i = 0; i < 4; ++i) {
        VariantInit(&values[i]);
        const VARTYPE kinds[] = {VT_EMPTY, VT_NULL, VT_I2, VT_I4, VT_R4, VT_R8, VT_CY, VT_DATE, VT_BSTR,
                                 VT_DISPATCH, VT_ERROR, VT_BOOL, VT_VARIANT, VT_UNKNOWN, VT_I1, VT_UI1,
                                 VT_UI2, VT_UI4, VT_I8, VT_UI8, VT_INT, VT_UINT, VT_DECIMAL, 99};
        VARTYPE vt = kinds[in.Byte() % 24];
        const bool byref = in.Byte() & 1;
        uint8_t payload[8] = {in.Byte(), in.Byte(), in.Byte(), in.Byte(), in.Byte(), in.Byte(), in.Byte(), in.Byte()};
        std::memcpy(&storage[i], payload, 8);
        if (vt == VT_BSTR) {
            const size_t units = std::min<size_t>(in.Byte(), in.Left() / 2);
            std::u16string units16(units, u'\0');
            std::memcpy(units16.data(), in.data + in.at, units * 2);
            texts[i] = SysAllocStringLen(units16.c_str(), UINT(units));
            in.at += units * 2;
        }
        if (byref) {
            values[i].vt = VARTYPE(vt | VT_BYREF);
            if (vt == VT_VARIANT || vt == VT_EMPTY)
                values[i].pvarVal = &values[in.Byte() % 4];  // may name itself
            else if (vt == VT_BSTR)
                values[i].pbstrVal = &texts[i];
            else if (vt == VT_DISPATCH)
                values[i].byref = nullptr;
            else
                values[i].byref = &storage[i];
        } else {
            values[i].vt = vt;
            if (vt == VT_BSTR)
                values[i].bstrVal = texts[i];
            else if (vt == VT_DISPATCH || vt == VT_UNKNOWN)
                values[i].pdispVal = payload[0] & 1 ? &g_quiet : nullptr;
            else if (vt != VT_DECIMAL)
                values[i].llVal = storage[i];
        }
    }
    for (const VARIANT& value : values)
        (void)ToScriptValue(&value);
    for (BSTR text : texts)
        SysFreeString(text);

    // Script values into VARIANTs and plug-in variants, and back.
    for (int i = 0; i < 3; ++i) {
        v8::Local<v8::Value> value = MakeValue(isolate, in, 3);
        VARIANT variant;
        ToVariant(value, &variant);
        (void)ToScriptValue(&variant);
        VariantClear(&variant);
        NPVariant plugin;
        ToNPVariant(value, &plugin);
        (void)FromNPVariant(&plugin);
        if (plugin.type == NPVariantType_String)
            CyMemFree(const_cast<char*>(plugin.value.stringValue.UTF8Characters));
    }

    // Plug-in variants of any type and texts of any counted length (never
    // past the bytes that are there).
    NPObject object {nullptr, 1};
    NPVariant plugin;
    plugin.type = NPVariantType(in.Byte() % 9);
    const size_t length = std::min<size_t>(in.Byte(), in.Left());
    switch (plugin.type) {
    case NPVariantType_String: plugin.value.stringValue = {reinterpret_cast<const char*>(in.data + in.at), uint32_t(length)}; break;
    case NPVariantType_Object: plugin.value.objectValue = length ? &object : nullptr; break;
    default: plugin.value.doubleValue = double(length); break;
    }
    (void)FromNPVariant(&plugin);

    Cy_PluginObjectHandleManager::GetManager()->Clear();
    return 0;
}
