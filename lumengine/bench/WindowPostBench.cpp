// Posted records to a window, beside the native engine's canvas posts in
// the same run: 100,000 records posted to one window in batches of 1,000,
// each batch dispatched by the window's thread before the next, the two
// sides interleaved round by round, min and median of each printed. Every
// record's arrival is counted and checked on both sides.
//
//   lumengine_window_post_bench [rounds]
#include "lumengine/window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "../../lumcore/bench/BenchTiming_p.h"

#include <cstdio>
#include <cstdlib>

namespace {

using lum_bench::Now;
using lum_bench::Samples;

// Must be a whole multiple of kBatch, here 100 batches. With a batch of 3,000 the round loops
// would run 34 times and post 102,000 records, and the equality checks against kRecords would
// report NO.
constexpr int kRecords = 100000;
constexpr int kBatch = 1000;

// The null window takes messages for whichever window of the calling thread they belong to.
// PeekMessageW returns false on an empty queue instead of waiting, so the loop ends once a batch
// is dispatched.
void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

struct Counter : lumrt::Cy_WndMsgTarget {
    long calls = 0;
    int WindowMessageProc(unsigned int, lumrt::Cy_WndMsgParam, lumrt::Cy_WndMsgParam) override
    {
        ++calls;
        return 0;
    }
};

long s_canvasCalls = 0;
// A plain function pointer carries no object, so the tally sits in a static, which CanvasRound
// sets to zero before its clock starts.
void CountCanvasRecord(int, Cy_Variant*)
{
    ++s_canvasCalls;
}

// The time covers posting and dispatching together. The result is and-ed into checked, so one
// round with a lost record keeps the flag false through later good rounds.
double RuntimeRound(lumrt::Cy_Window& window, Counter& counter, bool& checked)
{
    counter.calls = 0;
    const double start = Now();
    for (int done = 0; done < kRecords; done += kBatch) {
        for (int i = 0; i < kBatch; ++i)
            window.PostWindowMessage(0x600, lumrt::Cy_WndMsgParam::Integer(i), {}, &counter);
        Pump();
    }
    const double seconds = Now() - start;
    checked = checked && counter.calls == kRecords;
    return seconds;
}

double CanvasRound(Cy_Canvas* canvas, bool& checked)
{
    s_canvasCalls = 0;
    const double start = Now();
    for (int done = 0; done < kRecords; done += kBatch) {
        for (int i = 0; i < kBatch; ++i)
            (void)Cy_Canvas::PostWindowMessage(canvas, 2853, i, nullptr, &CountCanvasRecord);
        Pump();
    }
    const double seconds = Now() - start;
    checked = checked && s_canvasCalls == kRecords;
    return seconds;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 9;
    plat::headless::Reset();

    auto* window = new lumrt::Cy_Window;
    window->AddRef();  // the creator's reference
    if (window->Create(WS_POPUP, 0, 0, 100, 50, nullptr, 0) != 1)
        return 1;
    // Records carry this object as a bare pointer; the reference taken here is given back after
    // the last Pump.
    auto* counter = new Counter;
    counter->AddRef();

    Cy_ObjectPtrT<Cy_PlatformGlobal> global(new Cy_PlatformGlobal);
    Cy_ObjectPtrT<Cy_ContainerCanvas> root(new Cy_ContainerCanvas);
    root->Create(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 100, 50), 0, 0);
    auto* native = new Cy_Window;
    native->AttachCanvas(root, 0);
    if (native->Create(0x80000000, 0, 0, 100, 50, nullptr) != 1)
        return 1;
    // Dispatches what creating the two windows queued, so that the first timed round does not pay
    // for it.
    Pump();

    Samples runtime, canvas;
    bool runtimeChecked = true, canvasChecked = true;
    for (int round = 0; round < rounds; ++round) {
        runtime.seconds.push_back(RuntimeRound(*window, *counter, runtimeChecked));
        canvas.seconds.push_back(CanvasRound(root.Get(), canvasChecked));
    }
    std::printf("100,000 posted records (runtime window):  min %.2f ms, median %.2f ms, all arrived: %s\n",
                runtime.Min() * 1e3, runtime.Median() * 1e3, runtimeChecked ? "yes" : "NO");
    std::printf("100,000 canvas posts (native engine peer): min %.2f ms, median %.2f ms, all arrived: %s\n",
                canvas.Min() * 1e3, canvas.Median() * 1e3, canvasChecked ? "yes" : "NO");

    // Each Destroy is followed by a Pump before the canvas is detached or the window released, so
    // messages still queued are dispatched while their objects exist.
    native->Destroy();
    Pump();
    native->DetachCanvas();
    window->Destroy();
    Pump();
    window->Release();
    counter->Release();
    return runtimeChecked && canvasChecked ? 0 : 1;
}
