// A geometry setter beside an empty native in the same run: 10^6 calls of
// __setElementHandlePosition on a control node of a headless window, and
// 10^6 calls of a native bound the same way that does nothing, from one
// script loop each; the sides interleaved round by round, min and median
// of each printed, by the wall clock and by the script thread's processor
// time (the one to read on a loaded machine). The setter's cost is the
// handle look-up and its command posted to the script thread's outbox,
// where a call for the same node renews the command still there; a third
// side sets two nodes in turn, so that every call posts a command of its
// own and the outbox is handed over a batch at a time. The pre-render
// thread runs the commands, and the last position is checked on the node
// once it has.
//
//   lumscriptapi_setposition_bench [rounds]
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumscriptapi/Entry/Cy_NativeBinders.h"
#include "lumscriptapi/Entry/Cy_ZorvGlobalObjectTemplate.h"

#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/window/Cy_WindowHandleManager.h"
#include "lumv8base/script/Cy_JSObject.h"
#include "lumv8base/script/Cy_ScriptContext.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "lumv8base/script/Cy_ScriptUtil.h"
#include "platform/sync/Event.h"
#include "platform/window/Headless.h"

#include "../../lumcore/bench/BenchTiming_p.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

using namespace lumrt;
using lum_bench::Now;
using lum_bench::Samples;

class Fence : public Cy_SGCommand {
public:
    Fence(Cy_Window* window, plat::Event& done) : Cy_SGCommand(window), m_done(done) {}
    int Execute() override
    {
        m_done.Set();
        delete this;
        return 0;
    }

private:
    plat::Event& m_done;
};

std::string Run(const std::string& text)
{
    v8::Local<v8::Value> result;
    Cy_XString source;
    source.SetUtf8(text.c_str());
    if (Cy_ScriptUtil::CompileAndRun(Cy_XString(u"bench.js"), source, nullptr, result) != 0)
        return "<error>";
    Cy_XString out;
    Cy_ScriptUtil::V8ValueToXString(result, out);
    return out.ToUtf8String();
}

// The script thread's own processor time: on a shared machine the wall
// clock also counts the time the thread waited for a processor.
double ThreadSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Timed {
    Samples wall;
    Samples cpu;
};

// handle is the expression of the node's handle, i the loop's count.
void Round(const std::string& native, const std::string& handle, Timed& timed)
{
    const double start = Now();
    const double startCpu = ThreadSeconds();
    Run("for (var i = 0; i < 1000000; ++i) lumetra." + native + "(" + handle + ", i & 255, 7);");
    timed.cpu.seconds.push_back(ThreadSeconds() - startCpu);
    timed.wall.seconds.push_back(Now() - start);
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 7;
    plat::headless::Reset();
    if (Cy_ScriptEngine::Initialize() != 0)
        return 1;
    v8::Isolate* isolate = Cy_ScriptEngine::GetIsolate();
    v8::HandleScope scope(isolate);
    Cy_ScriptContext context;
    context.CreateContext(nullptr, v8::Local<v8::ObjectTemplate>());
    context.EnterContext();
    Cy_PreRenderManager::GetManager()->Init();
    Cy_PreRenderManager::GetManager()->Start();
    Cy_ObjectPtrT<Cy_JSObject> global(
        new Cy_JSObject(Cy_XString(u"lumetra"), Cy_ZorvGlobalObjectTemplate::_TemplatePtr.Get()));
    global->Setup(Cy_XString(u"lumetra"), context.GetGlobal());
    // The peer: a native that does nothing, bound the way every native is.
    const Cy_NativeBinding empty[] = {{u"__emptyNative", CyNativeNoOp}};
    v8::Local<v8::ObjectTemplate> shape = v8::ObjectTemplate::New(isolate);
    CyBindNatives(isolate, shape, empty, 1);
    v8::Local<v8::Object> peer = shape->NewInstance(isolate->GetCurrentContext()).ToLocalChecked();
    global->GetObject()
        ->Set(isolate->GetCurrentContext(), v8::String::NewFromUtf8Literal(isolate, "__emptyNative"),
              peer->Get(isolate->GetCurrentContext(), v8::String::NewFromUtf8Literal(isolate, "__emptyNative"))
                  .ToLocalChecked())
        .Check();

    const std::string window = Run("lumetra.__createWindowHandle(0, {}, 0, 0, 0, 300, 200, 0, false, true, false)");
    const std::string node = Run("lumetra.__createControlElementHandle({}, " + window + ", 0, 0, 20, 20)");
    Run("lumetra.__appendElementHandle(0, " + node + ")");
    const std::string other = Run("lumetra.__createControlElementHandle({}, " + window + ", 0, 0, 20, 20)");
    Run("lumetra.__appendElementHandle(0, " + other + ")");
    // The last call, of an odd i, is the first node's.
    const std::string inTurn = "(i & 1 ? " + node + " : " + other + ")";
    Timed setter;
    Timed twoNodes;
    Timed emptyTimes;
    for (int r = 0; r < rounds; ++r) {
        Round("__emptyNative", node, emptyTimes);
        Round("__setElementHandlePosition", node, setter);
        Round("__setElementHandlePosition", inTurn, twoNodes);
    }
    // Everything queued has run: the node stands where the last call put it.
    plat::Event done(false, false);
    Cy_SGCommand::RequestToPreRander(new Fence(Cy_WindowHandleManager::Find(std::stoi(window)), done));
    done.Wait(60000);
    Cy_SGNode* placed = CyFindElementNode(std::stoi(node));
    const bool checked = placed && placed->GetBoundRect().left == (999999 & 255) && placed->GetBoundRect().top == 7;
    std::printf("10^6 calls, %d rounds (ns per call: wall clock, then the script thread's processor time)\n", rounds);
    const auto line = [](const char* name, const Timed& timed) {
        std::printf("  %-27s min %7.1f  median %7.1f   cpu min %7.1f  median %7.1f\n", name, timed.wall.Min() * 1e3,
                    timed.wall.Median() * 1e3, timed.cpu.Min() * 1e3, timed.cpu.Median() * 1e3);
    };
    line("__setElementHandlePosition", setter);
    line("the same, two nodes in turn", twoNodes);
    line("empty native (peer)", emptyTimes);
    std::printf("  ratio of medians %.2f (cpu %.2f), two nodes in turn %.2f (cpu %.2f); last position %s\n",
                setter.wall.Median() / emptyTimes.wall.Median(), setter.cpu.Median() / emptyTimes.cpu.Median(),
                twoNodes.wall.Median() / emptyTimes.wall.Median(), twoNodes.cpu.Median() / emptyTimes.cpu.Median(),
                checked ? "checked" : "WRONG");
    Run("lumetra.__destroyElementHandle(0, " + node + "); lumetra.__destroyElementHandle(0, " + other +
        "); lumetra.__closeWindowHandle(" + window + ")");
    global->TearDown();
    Cy_PreRenderManager::GetManager()->Stop();
    return checked ? 0 : 1;
}
