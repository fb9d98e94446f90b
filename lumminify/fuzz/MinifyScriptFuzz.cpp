// Any bytes through the script program's tokenizer, parser and generator,
// plain and shrunk, then laid out, migrated and written in the migrate
// mode, in lumminify's own context. Inputs are capped, and a
// watchdog ends a run that passes its time budget (reported as a hang);
// a script error or a thrown JSError is a normal answer, a crash or a
// hang is the fault looked for.
#include "Cy_MinifyScript.h"

#include "lumv8base/script/Cy_ScriptEngine.h"
#include "lumv8base/script/Cy_ScriptUtil.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <thread>

#if __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define LUM_FUZZ_LSAN_PAUSE() __lsan_disable()
#define LUM_FUZZ_LSAN_RESUME() __lsan_enable()
#else
#define LUM_FUZZ_LSAN_PAUSE()
#define LUM_FUZZ_LSAN_RESUME()
#endif

namespace {

constexpr size_t kMaxInput = 8192;
constexpr auto kBudget = std::chrono::seconds(5);

// The deadline of the run in progress (0: none), checked by a thread of
// its own.
std::atomic<int64_t> g_deadline{0};
std::atomic<bool> g_terminated{false};

int64_t Now()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Host {
    Host()
    {
        // The collector's helper threads grow V8's heap outside the pause
        // of the leak checker below; on this one thread they cannot.
        v8::V8::SetFlagsFromString("--single-threaded-gc --no-parallel-scavenge --no-concurrent-marking "
                                   "--no-parallel-compaction --no-concurrent-sweeping");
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
                              u"  Shrink = null; lumetra.IsCompressor = false;"
                              u"  try {"
                              u"    var t = lumetra.parseJSModule('fuzz.js', text, 0, 'vexlang');"
                              u"    t.generate(lumetra.JSGEN_NORMAL, 0);"
                              u"    var f = new lumetra.ContextMap('fuzz.js', 'this');"
                              u"    f.setParent(new lumetra.ContextMap('fuzz.js', 'global'));"
                              u"    var g = new lumetra.JSMigrator('setter'); g.setContext(f, null, null);"
                              u"    g.migrateJSModule(t); t.generate(lumetra.JSGEN_MIGRATE, 0);"
                              u"  } catch (e) { if (!e || !e.type_name) throw e; }"
                              u"  finally { lumetra.IsCompressor = true; }"
                              u"};"),
            nullptr, ignored);
        std::thread([isolate = isolate] {
            for (;;) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                int64_t deadline = g_deadline.load();
                if (deadline && Now() > deadline && !g_terminated.exchange(true))
                    isolate->TerminateExecution();
            }
        }).detach();
    }
    v8::Isolate* isolate = nullptr;
    std::optional<v8::HandleScope> scope;
    std::optional<lumrt::LocalContext> context;
};

Host* g_host = nullptr;

}  // namespace

// The engine and the program start before the first input: what they keep
// for the whole run is not an input's leak.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    LUM_FUZZ_LSAN_PAUSE();
    g_host = new Host;
    LUM_FUZZ_LSAN_RESUME();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Host& host = *g_host;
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
    g_deadline = Now() + std::chrono::duration_cast<std::chrono::milliseconds>(kBudget).count();
    // V8 keeps the heap pages a run grows for the life of the isolate and
    // points at them only from its own mapped memory, which the leak
    // checker does not scan: the per-input leak check would report them.
    // The script program's own leaks are the host tests' to find.
    LUM_FUZZ_LSAN_PAUSE();
    (void)fn.As<v8::Function>()->Call(context, context->Global(), 1, args);
    LUM_FUZZ_LSAN_RESUME();
    g_deadline = 0;
    if (g_terminated) {
        std::fprintf(stderr, "the script program passed its time budget\n");
        std::abort();
    }
    return 0;
}
