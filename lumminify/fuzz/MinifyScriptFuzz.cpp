// Any bytes through the script program's tokenizer, parser and generator,
// plain and shrunk, in lumminify's own context. Inputs are capped so one
// run stays within its budget; a script error or a thrown JSError is a
// normal answer, a crash or a hang is the fault looked for.
#include "Cy_MinifyScript.h"

#include "lumv8base/script/Cy_ScriptEngine.h"
#include "lumv8base/script/Cy_ScriptUtil.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

constexpr size_t kMaxInput = 8192;

struct Host {
    Host()
    {
        lumrt::Cy_ScriptEngine::Initialize();
        isolate = lumrt::Cy_ScriptEngine::GetIsolate();
        scope.emplace(isolate);
        v8::Local<v8::ObjectTemplate> global = v8::ObjectTemplate::New(isolate);
        global->Set(v8::String::NewFromUtf8Literal(isolate, "lumetra"), lumrt::MinifyMakeNatives(isolate));
        context.emplace(global);
        bool failedLoad = false;
        lumrt::MinifyLoadProgram(failedLoad);
        v8::Local<v8::Value> ignored;
        lumrt::Cy_ScriptUtil::CompileAndRun(
            lumrt::Cy_XString(u"fuzz.js"),
            lumrt::Cy_XString(u"lumetra.__print = function () {}; lumetra.IsCompressor = true;"
                              u"var __fuzz = function (text) {"
                              u"  var modes = [null, 1, 2];"
                              u"  for (var i = 0; i < modes.length; i++) {"
                              u"    Shrink = modes[i] ? new lumetra.JSShrink() : null;"
                              u"    if (Shrink) Shrink.set_eval_op(modes[i]);"
                              u"    var m = lumetra.parseJS('fuzz.js', text, 0, 'vexlang5.0');"
                              u"    if (m) lumetra.parseJS('out.js', m.generate(lumetra.JSGEN_COMPRESS, 0), 0, 'x');"
                              u"  }"
                              u"};"),
            nullptr, ignored);
    }
    v8::Isolate* isolate = nullptr;
    std::optional<v8::HandleScope> scope;
    std::optional<lumrt::LocalContext> context;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Host host;
    if (size > kMaxInput)
        return 0;
    v8::HandleScope scope(host.isolate);
    v8::Local<v8::Context> context = host.isolate->GetCurrentContext();
    lumrt::Cy_XString text;
    text.SetUtf8(reinterpret_cast<const char*>(data), int32_t(size));
    v8::Local<v8::Value> fn;
    if (!context->Global()->Get(context, v8::String::NewFromUtf8Literal(host.isolate, "__fuzz")).ToLocal(&fn) ||
        !fn->IsFunction())
        return 0;
    v8::TryCatch tryCatch(host.isolate);
    v8::Local<v8::Value> args[] = {lumrt::Cy_ScriptUtil::XStringToV8Value(text)};
    (void)fn.As<v8::Function>()->Call(context, context->Global(), 1, args);
    return 0;
}
