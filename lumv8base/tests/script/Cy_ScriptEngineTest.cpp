// The isolate owner and the context: V8 starts, runs, belongs to one
// thread, and the context pairs its enters and exits.
#include "Cy_ScriptFixture.h"

#include "lumv8base/core/Cy_Object.h"

#include <v8-version.h>

#include <cstring>
#include <thread>

namespace lumrt {
namespace {

// Checks who may use the isolate and how contexts nest. The engine ties the isolate to the thread
// that initialized it: other threads see none and are refused, and handles they give up wait in a
// queue until the script thread drains it. Contexts count their enters, so exits must match them,
// and destroying one puts the context that was current before it back in place. These tests lean
// on the fixture's entered context as that outer one.
TEST_F(ScriptTest, RunsOnePlusTwoOnTheLibraryItWasBuiltFor)
{
    EXPECT_EQ("3", Run(u"1+2"));
    // The closing dot makes the comparison exact on the build number: a header ending in ".15."
    // does not match a library whose version goes on ".154.".
    char header[32];
    snprintf(header, sizeof header, "%d.%d.%d.", V8_MAJOR_VERSION, V8_MINOR_VERSION, V8_BUILD_NUMBER);
    EXPECT_EQ(0, strncmp(header, Cy_ScriptEngine::GetVersion(), strlen(header))) << Cy_ScriptEngine::GetVersion();
}

TEST_F(ScriptTest, OtherThreadsGetNoIsolateAndCannotTakeIt)
{
    // Each starting value differs from the result expected below, so a variable the thread never
    // wrote would fail its check.
    v8::Isolate* seen = isolate;
    int initialize = 0;
    int ready = 1;
    int shutdown = 0;
    std::thread other([&] {
        seen = Cy_ScriptEngine::GetIsolate();
        initialize = Cy_ScriptEngine::Initialize();
        ready = context.IsReady();
        shutdown = Cy_ScriptEngine::Shutdown();
    });
    other.join();
    EXPECT_EQ(nullptr, seen);
    EXPECT_EQ(-1, initialize);
    EXPECT_EQ(0, ready);
    EXPECT_EQ(-1, shutdown);
    // The refused calls must have left the isolate and the context working for their owner.
    EXPECT_EQ(isolate, Cy_ScriptEngine::GetIsolate());
    EXPECT_EQ(1, context.IsReady());
}

class Counted : public Cy_Object {
public:
    explicit Counted(int* gone) : m_gone(gone) {}
    ~Counted() override { ++*m_gone; }

private:
    int* m_gone;
};

TEST_F(ScriptTest, HandlesEndingElsewhereAreResetOnTheScriptThread)
{
    int gone = 0;
    v8::Global<v8::Value> held;
    {
        // Ends the local handle to the wrapper before the test goes on. In the fixture's
        // longer-lived scope it would keep the wrapper reachable, and no collection could free it.
        v8::HandleScope inner(isolate);
        held.Reset(isolate, Cy_ScriptUtil::MakeWrapObject(new Counted(&gone)));
    }
    int drainedThere = 0;
    std::thread other([&] {
        Cy_ScriptEngine::ReleaseOnScriptThread(std::move(held));
        // Draining off the script thread is refused with -1, which is distinct from 0 for an empty
        // queue.
        drainedThere = Cy_ScriptEngine::DrainReleased();
    });
    other.join();
    EXPECT_TRUE(held.IsEmpty());
    EXPECT_EQ(-1, drainedThere);
    // Still held by the queued handle: the collector leaves it.
    Cy_ScriptUtil::CallGarbageCollector();
    EXPECT_EQ(0, gone);
    // Draining resets the handle but does not destroy the object. That takes the collection after
    // it, once nothing roots the wrapper.
    EXPECT_EQ(1, Cy_ScriptEngine::DrainReleased());
    EXPECT_EQ(0, Cy_ScriptEngine::DrainReleased());
    Cy_ScriptUtil::CallGarbageCollector();
    EXPECT_EQ(1, gone);

    // On the script thread the reset is immediate.
    {
        v8::HandleScope inner(isolate);
        held.Reset(isolate, Cy_ScriptUtil::MakeWrapObject(new Counted(&gone)));
    }
    Cy_ScriptEngine::ReleaseOnScriptThread(std::move(held));
    EXPECT_EQ(0, Cy_ScriptEngine::DrainReleased());
    Cy_ScriptUtil::CallGarbageCollector();
    // Both objects add to the same counter, so the second destruction brings it to 2.
    EXPECT_EQ(2, gone);
}

TEST_F(ScriptTest, ContextPairsEntersAndExitsAndNamesItsExtensions)
{
    Cy_ScriptContext other;
    EXPECT_EQ(0, other.IsReady());
    // Before CreateContext there is nothing to enter, leave or read a global from, and each call
    // says so without failing hard.
    EXPECT_EQ(-1, other.EnterContext());
    EXPECT_EQ(-1, other.ExitContext());
    EXPECT_TRUE(other.GetGlobal().IsEmpty());

    const char* names[] = {"v8/gc"};
    v8::ExtensionConfiguration config(1, names);
    v8::Local<v8::ObjectTemplate> global = v8::ObjectTemplate::New(isolate);
    global->SetInternalFieldCount(1);
    ASSERT_EQ(0, other.CreateContext(&config, global));
    EXPECT_EQ(1, other.IsReady());
    EXPECT_EQ(0, other.EnterContext());
    EXPECT_EQ(other.GetContext(), isolate->GetCurrentContext());
    EXPECT_EQ("function", Run(u"typeof gc"));
    // The global template's field sits on the global object's prototype.
    EXPECT_EQ(1, other.GetGlobal()->GetPrototype().As<v8::Object>()->InternalFieldCount());
    EXPECT_EQ(0, other.ExitContext());
    // One enter allows one exit. A second is refused, as it would otherwise leave the fixture's
    // context instead.
    EXPECT_EQ(-1, other.ExitContext());
    EXPECT_EQ(context.GetContext(), isolate->GetCurrentContext());

    // Destroying leaves as often as it was entered.
    EXPECT_EQ(0, other.EnterContext());
    EXPECT_EQ(0, other.EnterContext());
    other.DestroyContext();
    EXPECT_EQ(0, other.IsReady());
    // With two enters outstanding, a single exit would leave the destroyed context current here.
    EXPECT_EQ(context.GetContext(), isolate->GetCurrentContext());
}

}  // namespace
}  // namespace lumrt
