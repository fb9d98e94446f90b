// The cost of a device request beside a dataset callback, both through one
// application's platform window in the same run.
//
//   request    10,000 requests of a device object whose completing event
//              has a handler: each checked and posted to the platform
//              window, then the window's messages dispatched, each to its
//              object's message row, which makes the event info and fires
//              the event
//   callback   10,000 dataset load callbacks the way a dataset hands its
//              load events to the application: each a new load info sent
//              through the same platform window, which fires the dataset's
//              onload
//
// Both events have the same native handler, which counts. The device is
// the tests' device class (tests/Core/TestDevice.h): the shared request
// and delivery machinery with nothing of a family's own. Before any time
// counts, and after every batch, the handlers have seen every event and
// the device's count is back where it was. The sides run interleaved,
// round by round. Printed: min and median per batch and the ratio of each
// to the callbacks; the goal for the requests is within 1.5x.
//
//   lumdevice_request_bench [rounds]
#include "tests/Core/TestDevice.h"

#include "../../lumcore/bench/BenchTiming_p.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumdata/Cy_DatasetEventInfo.h"
#include "lumwidgets/Dataset/Cy_NormalDatasetObject.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

using lum_bench::Samples;
using lum_bench::Time;

namespace {

constexpr int kBatch = 10000;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "check failed: %s\n", what);
    std::exit(1);
}

class Counter : public Cy_Object {
public:
    int32_t Count(const Cy_Object*, Cy_Object*)
    {
        ++seen;
        return 0;
    }
    int64_t seen = 0;
};

void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

class Engine {
public:
    Engine()
    {
        plat::headless::Reset();
        char pattern[] = "/tmp/lumdevice-bench-XXXXXX";
        if (!mkdtemp(pattern))
            Fail("a scratch folder");
        m_folder = std::string(pattern) + "/";
        if (global->Init(Cy_XString(m_folder.c_str()), Cy_XString(), Cy_XString()) != 0)
            Fail("the application");
        Cy_AppWindowHost* host = Cy_AppWindowHostOf(global.Get());
        if (!host || !host->GetEngineWindow())
            Fail("the platform window");

        Cy_TestDevice::Cy_TestDeviceClassObject* deviceClass = Cy_TestDevice::GetClassObject();
        device = deviceClass ? static_cast<Cy_TestDevice*>(deviceClass->CreateInstanceObject()) : nullptr;
        if (!device || device->OnCreate(global.Get(), nullptr, nullptr, 0) != 0)
            Fail("the device");
        Cy_EventObject* done = device->EventAt(Cy_TestDevice::kOnDone, "ondone");
        if (!done || done->AddHandler(&deviceCounter, CyEventHandler(&Counter::Count)) < 0)
            Fail("the device's handler");

        dataset = new Cy_NormalDatasetObject();
        if (!dataset || dataset->OnCreate(global.Get(), nullptr, nullptr, 0) != 0)
            Fail("the dataset");
        onload = dataset->GetEventObject(CY_DSEVENT_ONLOAD, 1);
        if (!onload || onload->AddHandler(&datasetCounter, CyEventHandler(&Counter::Count)) < 0)
            Fail("the dataset's handler");
        held = device->GetRefCount();
    }
    ~Engine()
    {
        Pump();
        device->OnDestroy();
        device = nullptr;
        dataset->OnDestroy();
        dataset = nullptr;
        global->OnDestroy();
        global = nullptr;
        plat::headless::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    void Requests()
    {
        Cy_Variant tag(int32_t(1));
        Cy_Variant result;
        for (int i = 0; i < kBatch; ++i) {
            (void)device->method_start(&tag, 1, result);
            if (!result.ToBoolean())
                Fail("a request posts");
        }
        Pump();
    }

    void Callbacks()
    {
        for (int i = 0; i < kBatch; ++i) {
            Cy_ObjectPtrT<Cy_DSLoadEventInfo> info(new Cy_DSLoadEventInfo());
            if (!info)
                Fail("a load info");
            info->reason = 1;
            info->errorcode = 0;
            (void)dataset->SendDatasetMessage(onload, info.Get(), 0);
        }
    }

    // Every event of the batches so far was heard, and the device's posted
    // blocks were all let go.
    void Check(int64_t batches) const
    {
        if (deviceCounter.seen != batches * kBatch || device->delivered != batches * kBatch)
            Fail("every request delivered and fired");
        if (datasetCounter.seen != batches * kBatch)
            Fail("every callback fired");
        if (device->GetRefCount() != held)
            Fail("the device's count back after delivery");
    }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_ObjectPtrT<Cy_TestDevice> device;
    Cy_ObjectPtrT<Cy_NormalDatasetObject> dataset;
    Cy_EventObject* onload = nullptr;
    Counter deviceCounter;
    Counter datasetCounter;
    int32_t held = 0;

private:
    std::string m_folder;
};

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    Engine engine;
    // One batch of each before the clock, to warm the paths and check them.
    engine.Requests();
    engine.Callbacks();
    engine.Check(1);

    Samples requests, callbacks;
    for (int round = 0; round < rounds; ++round) {
        requests.seconds.push_back(Time([&] { engine.Requests(); }));
        callbacks.seconds.push_back(Time([&] { engine.Callbacks(); }));
        engine.Check(round + 2);
    }

    std::printf("\n%d events a batch; %d rounds\n", kBatch, rounds);
    std::printf("  %-46s %12s %12s %10s\n", "batch", "min ms", "median ms", "x callback");
    const auto row = [&](const char* label, const Samples& s) {
        std::printf("  %-46s %12.3f %12.3f %10.2f\n", label, s.Min() * 1e3, s.Median() * 1e3,
                    s.Median() / callbacks.Median());
    };
    row("dataset callbacks through the window", callbacks);
    row("device requests posted and fired (goal: 1.5x)", requests);
    return 0;
}
