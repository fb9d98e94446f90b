// What a call by name costs over JNI itself: an applet control with a
// started virtual machine, a reflected test object, and its method
// add(int, int).
//
//   dispatched   the dispatch object's CallMethod("add", 2 script values),
//                as a script's call reaches it: the record found by name
//                and count, the values converted both ways
//   raw          CallIntMethod on the method resolved once beforehand
//
// Each side makes 100,000 calls in rounds that alternate between the
// sides; every result is checked. Printed are the min and median
// milliseconds of a round and the ratio of the medians; the goal is the
// dispatched call within 3x of the raw one.
//
//   lumjavahost_dispatchbench [rounds]
#include "Cy_BenchKit.h"
#include "lumjavahost/Control/Cy_AppletCtrl.h"
#include "lumjavahost/Dispatch/Cy_AppletJni.h"
#include "lumjavahost/Dispatch/Cy_AppletWrap.h"

#include "lumbase/value/Cy_Variant.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kCallsPerRound = 100000;

using cy_bench::Fail;
using cy_bench::Millis;
using cy_bench::Samples;

struct Owner : Cy_AppletOwner {
    Owner() : ctrl(this) { dispatch.SetComponent(this); }
    Cy_Component* GetAppletComponent() override { return nullptr; }
    Cy_XString GetAppletComponentPath() override { return Cy_XString(LUMJAVAHOST_BENCH_CLASSES); }
    Cy_AppletCallTarget* GetAppletCallTarget() override { return &ctrl; }
    Cy_AppletDispatch* GetAppletDispatch() override { return &dispatch; }
    Cy_AppletWrap dispatch;
    Cy_AppletCtrl ctrl;
};

void Print(const char* name, const Samples& s)
{
    std::printf("  %-10s min %8.3f ms  median %8.3f ms  (per round of %d calls)\n", name, s.Min(), s.Median(),
                kCallsPerRound);
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    static Owner owner;
    owner.ctrl.m_strCodeBase = LUMJAVAHOST_BENCH_CLASSES;
    if (!owner.ctrl.PrepareVM())
        Fail("no Java runtime started");
    JNIEnv* env = Cy_AppletJni::Env();
    jclass type = env->FindClass("ReflectProbe");
    jmethodID make = type ? env->GetMethodID(type, "<init>", "()V") : nullptr;
    jobject probe = make ? env->NewGlobalRef(env->NewObject(type, make)) : nullptr;
    if (!probe)
        Fail("no test object");
    owner.dispatch.SetJavaObject(probe);
    if (owner.ctrl.ReflectObject(probe, owner.dispatch.GetTypeInfo()) != 1)
        Fail("not reflected");
    const jmethodID add = env->GetMethodID(type, "add", "(II)I");
    const Cy_XString name("add");

    Samples dispatched, raw;
    for (int round = 0; round < rounds; ++round) {
        dispatched.values.push_back(Millis([&] {
            Cy_Variant args[2];
            Cy_Variant result;
            for (int i = 0; i < kCallsPerRound; ++i) {
                args[0] = int32_t(i);
                args[1] = int32_t(1);
                if (owner.dispatch.CallMethod(name, args, 2, result) != 0 || result.GetInt32Raw() != i + 1)
                    Fail("dispatched result", i);
            }
        }));
        raw.values.push_back(Millis([&] {
            for (int i = 0; i < kCallsPerRound; ++i) {
                if (env->CallIntMethod(probe, add, jint(i), jint(1)) != i + 1)
                    Fail("raw result", i);
            }
        }));
    }
    std::printf("%d rounds of %d calls of add(int, int) on each side, interleaved\n", rounds, kCallsPerRound);
    Print("dispatched", dispatched);
    Print("raw", raw);
    std::printf("  dispatched / raw %.2fx (goal 3x)\n", dispatched.Median() / raw.Median());
    return 0;
}
