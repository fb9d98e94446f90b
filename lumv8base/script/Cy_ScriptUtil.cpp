// Script runs, calls, text conversions and exception texts.
#include "lumv8base/script/Cy_ScriptUtil.h"

#include "lumv8base/core/CyDebugMsg.h"
#include "lumv8base/script/Cy_ScriptEngine.h"

#include <memory>
#include <new>

namespace lumrt {

int Cy_ScriptUtil::CompileAndRun(const Cy_XString& name, const Cy_XString& text, v8::ScriptCompiler::CachedData* data,
                                 v8::Local<v8::Value>& result)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || !isolate->InContext())
        return -1;
    v8::EscapableHandleScope scope(isolate);
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    v8::ScriptOrigin origin(isolate, XStringToV8Value(name));
    // The source owns its cache; a view of the caller's bytes keeps them
    // the caller's.
    v8::ScriptCompiler::CachedData* cache =
        data ? new v8::ScriptCompiler::CachedData(data->data, data->length) : nullptr;
    v8::ScriptCompiler::Source source(XStringToV8Value(text), origin, cache);
    v8::Local<v8::Script> script;
    v8::ScriptCompiler::CompileOptions options =
        cache ? v8::ScriptCompiler::kConsumeCodeCache : v8::ScriptCompiler::kNoCompileOptions;
    if (!v8::ScriptCompiler::Compile(context, &source, options).ToLocal(&script))
        return -1;
    v8::Local<v8::Value> value;
    if (!script->Run(context).ToLocal(&value))
        return -1;
    result = scope.Escape(value);
    return 0;
}

int Cy_ScriptUtil::CallFunction(v8::Local<v8::Function> func, v8::Local<v8::Value> receiver, int argc,
                                v8::Local<v8::Value> argv[], v8::Local<v8::Value>& result)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || !isolate->InContext() || func.IsEmpty() || argc < 0 || (argc > 0 && !argv))
        return -1;
    v8::EscapableHandleScope scope(isolate);
    v8::Local<v8::Context> context = isolate->GetCurrentContext();
    if (receiver.IsEmpty())
        receiver = context->Global();
    v8::TryCatch tryCatch(isolate);
    v8::Local<v8::Value> value;
    if (!func->Call(context, receiver, argc, argv).ToLocal(&value)) {
        if (tryCatch.HasCaught()) {
            Cy_XString text = PrintCatchException(tryCatch);
            CyDebugMsg(u"%s\n", text.GetString());
        }
        return -1;
    }
    result = scope.Escape(value);
    return 0;
}

void Cy_ScriptUtil::CallGarbageCollector()
{
    if (v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate())
        isolate->LowMemoryNotification();
}

namespace {

// Long texts (script sources above all) go to V8 as external strings, so
// that the heap keeps no second copy of them: a text of Latin-1 units only
// is narrowed once into a block the string owns (V8 then scans and keeps
// one byte a character), any other shares the text's own counted block,
// which copy on write keeps unchanged. Short texts are cheaper copied.
constexpr int32_t kExternalMinUnits = 4096;

class OneByteSource final : public v8::String::ExternalOneByteStringResource {
public:
    OneByteSource(std::unique_ptr<char[]> bytes, size_t length) : m_bytes(std::move(bytes)), m_length(length) {}
    const char* data() const override { return m_bytes.get(); }
    size_t length() const override { return m_length; }

private:
    std::unique_ptr<char[]> m_bytes;
    size_t m_length;
};

class SharedTwoByteSource final : public v8::String::ExternalStringResource {
public:
    explicit SharedTwoByteSource(const Cy_XString& text) : m_text(text) {}
    const uint16_t* data() const override { return reinterpret_cast<const uint16_t*>(m_text.GetString()); }
    size_t length() const override { return static_cast<size_t>(m_text.GetLength()); }

private:
    const Cy_XString m_text;
};

// The units narrowed to bytes, or null when one of them is above 0xFF.
std::unique_ptr<char[]> NarrowLatin1(const char16_t* units, int32_t length)
{
    char16_t any = 0;
    for (int32_t i = 0; i < length; ++i)
        any |= units[i];
    if (any > 0xFF)
        return nullptr;
    std::unique_ptr<char[]> bytes(new (std::nothrow) char[static_cast<size_t>(length)]);
    if (bytes)
        for (int32_t i = 0; i < length; ++i)
            bytes[i] = static_cast<char>(units[i]);
    return bytes;
}

bool MakeExternal(v8::Isolate* isolate, const Cy_XString& text, v8::Local<v8::String>& out)
{
    const int32_t length = text.GetLength();
    if (std::unique_ptr<char[]> bytes = NarrowLatin1(text.GetString(), length)) {
        auto* source = new (std::nothrow) OneByteSource(std::move(bytes), static_cast<size_t>(length));
        if (!source)
            return false;
        // V8 owns the resource from here, even when it refuses it.
        return v8::String::NewExternalOneByte(isolate, source).ToLocal(&out);
    }
    auto* source = new (std::nothrow) SharedTwoByteSource(text);
    return source && v8::String::NewExternalTwoByte(isolate, source).ToLocal(&out);
}

}  // namespace

v8::Local<v8::String> Cy_ScriptUtil::XStringToV8Value(const Cy_XString& text)
{
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate)
        return {};
    v8::Local<v8::String> out;
    if (text.GetLength() >= kExternalMinUnits && MakeExternal(isolate, text, out))
        return out;
    if (text.IsEmpty() || !v8::String::NewFromTwoByte(isolate, reinterpret_cast<const uint16_t*>(text.GetString()),
                                                      v8::NewStringType::kNormal, text.GetLength())
                               .ToLocal(&out))
        return v8::String::Empty(isolate);
    return out;
}

int Cy_ScriptUtil::V8ValueToXString(v8::Local<v8::Value> value, Cy_XString& out)
{
    out.Empty();
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    if (!isolate || value.IsEmpty())
        return -1;
    v8::HandleScope scope(isolate);
    v8::Local<v8::String> text;
    if (value->IsString()) {
        text = value.As<v8::String>();
    } else {
        if (!isolate->InContext())
            return -1;
        // A conversion that throws (a symbol, a toString that throws) reads
        // as no text; the exception stays here.
        v8::TryCatch tryCatch(isolate);
        if (!value->ToString(isolate->GetCurrentContext()).ToLocal(&text))
            return -1;
    }
    int length = text->Length();
    if (length == 0)
        return 0;
    char16_t* units = out.GetSafeDataBuffer(length);
    if (!units)
        return -1;
    text->Write(isolate, reinterpret_cast<uint16_t*>(units), 0, length, v8::String::NO_NULL_TERMINATION);
    return 0;
}

}  // namespace lumrt
