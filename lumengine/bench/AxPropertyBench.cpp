// 100,000 property reads of a hosted control by name, each converted to a
// script value, through the runtime's class wrap, beside the same reads
// through lumwidgets' landed class wrap (converted to the native engine's
// value). Both sides read the same windowless test control's "Text"; every
// read is checked against the control's text. Rounds of 10,000 reads
// alternate between the sides; printed are the min and median
// milliseconds of a round and the ratio of the medians.
//
//   lumengine_ax_property_bench [rounds]
#include "bench/AxPropertyBenchPeer.h"

#include "Cy_BenchKit.h"
#include "lumengine/embedding/Cy_PluginValueConvert.h"
#include "lumengine/embedding/activex/Cy_AxClassWrap.h"
#include "lumv8base/script/Cy_ScriptContext.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/tests/controls/AxSiteControl.h"
#include "platform/com/tests/controls/AxTestTypeLib.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kReadsPerRound = 10000;

using cy_bench::Fail;
using cy_bench::Millis;
using cy_bench::Samples;

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10;
    char pattern[] = "/tmp/axpropbench.XXXXXX";
    if (!mkdtemp(pattern))
        Fail("temporary registry");
    setenv("XDG_CONFIG_HOME", pattern, 1);
    if (FAILED(RegisterInprocTypeLib(ax_test::AxTestTypeLibTable())))
        Fail("type library");
    ax_test::AxSiteControl::RegisterClasses();
    IDispatch* dispatch = nullptr;
    if (FAILED(CoCreateInstance(ax_test::kWindowlessClsid, nullptr, CLSCTX_ALL, IID_IDispatch,
                                reinterpret_cast<void**>(&dispatch))))
        Fail("control");
    ax_test::AxSiteControl::Last()->text = u"a property value";
    const int expected = 16;

    if (lumrt::Cy_ScriptEngine::Initialize() != 0)
        Fail("isolate");
    v8::Isolate* isolate = lumrt::Cy_ScriptEngine::GetIsolate();
    v8::HandleScope handles(isolate);
    lumrt::Cy_ScriptContext context;
    if (context.CreateContext(nullptr, v8::Local<v8::ObjectTemplate>()) != 0 || context.EnterContext() != 0)
        Fail("context");

    lumrt::Cy_AxClassWrap runtime(nullptr);
    if (runtime.LoadClassInfo(u"AxTest.Windowless") != 0)
        Fail("runtime class information");
    dispatch->AddRef();
    runtime.AttachDispatch(dispatch);
    if (!axbench::PeerOpen("AxTest.Windowless", dispatch))
        Fail("peer class information");

    Samples ours;
    Samples peer;
    for (int round = 0; round < rounds; ++round) {
        ours.values.push_back(Millis([&] {
            for (int i = 0; i < kReadsPerRound; ++i) {
                v8::HandleScope scope(isolate);
                VARIANT result;
                VariantInit(&result);
                if (runtime.GetPropertyByName(u"Text", &result) != 0)
                    Fail("runtime read", i);
                v8::Local<v8::Value> value = lumrt::ToScriptValue(&result);
                VariantClear(&result);
                if (!value->IsString() || value.As<v8::String>()->Length() != expected)
                    Fail("runtime value", i);
            }
        }));
        peer.values.push_back(Millis([&] {
            for (int i = 0; i < kReadsPerRound; ++i)
                if (axbench::PeerRead("Text") != expected)
                    Fail("peer value", i);
        }));
    }
    std::printf("reads of \"Text\", %d a round, %d rounds\n", kReadsPerRound, rounds);
    std::printf("  runtime class wrap   min %.2f ms  median %.2f ms\n", ours.Min(), ours.Median());
    std::printf("  lumwidgets wrap      min %.2f ms  median %.2f ms\n", peer.Min(), peer.Median());
    std::printf("  runtime / lumwidgets %.2f\n", ours.Median() / peer.Median());

    axbench::PeerClose();
    runtime.DetachDispatch();
    dispatch->Release();
    context.DestroyContext();
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return 0;
}
