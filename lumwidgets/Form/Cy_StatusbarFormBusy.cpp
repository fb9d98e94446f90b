// The status bar's busy indicator: the request count, the busy thread that
// times the steps, and the two messages that bring its steps and the end
// of a phase back to the UI thread (see the diagram in the header).
//
// The thread's state, all under m_busyMutex:
//   running ──stop flag seen after a step──▶ parked ──start──▶ running
//   either  ──quit (OnDestroy)──▶ ended (joined by the UI thread)
// A start clears the stop flag under the mutex, so the thread either sees
// it cleared before it parks or is woken by the start's notification.
#include "lumwidgets/Form/Cy_StatusbarForm.h"

#include "lumwidgets/Display/Cy_ProgressBar.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include <chrono>

namespace {

constexpr int32_t kStepMilliseconds = 100;
constexpr int32_t kFull = 100;

}  // namespace

// What the busy thread posts its steps to: counted on its own, so a step
// still queued when the bar goes finds the relay and nothing more. Its form
// is read and cleared on the UI thread only.
class Cy_StatusbarForm::BusyRelay : public Cy_Object {
public:
    explicit BusyRelay(Cy_StatusbarForm* owner) : form(owner) {}
    int32_t MessageProc(int32_t code, const Cy_Variant* args, int argc, Cy_Variant&) override
    {
        if (code == kProgressStepMessage && form && args && argc >= 2)
            form->OnBusyStep(args[0].ToInt32(), args[1].ToInt32());
        return 0;
    }
    Cy_StatusbarForm* form;
};

// --- the UI thread's side ------------------------------------------------------------------

int32_t Cy_StatusbarForm::method_startprogress(const Cy_Variant*, int, Cy_Variant&)
{
    if (m_requestCount == 0) {
        ++m_phase;
        m_busyPhase.store(m_phase);
        m_stepCounter.store(0);
        SetProgressPos(1);
        StartBusyThread();
    }
    ++m_requestCount;
    return 0;
}

int32_t Cy_StatusbarForm::method_endprogress(const Cy_Variant*, int, Cy_Variant&)
{
    Cy_AppWindowHost* host = Cy_AppWindowHostOf(GetPlatformGlobal());
    Cy_Window* window = host ? host->GetEngineWindow() : nullptr;
    if (!window)
        return 0;
    Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(1);
    if (!args)
        return 0;
    args[0].SetObject(this, 0);
    if (window->PostWindowMessage(UINT(kEndProgressMessage), 1, args, &Cy_Canvas::ClearPostMessageArgs) != 0)
        Cy_Canvas::ClearPostMessageArgs(1, args);
    return 0;
}

// Other codes go on to the form: its deferred release must not be lost.
int32_t Cy_StatusbarForm::MessageProc(int32_t code, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (code != kEndProgressMessage) {
        (void)Cy_FormBase::MessageProc(code, args, argc, result);
        return 0;
    }
    if (m_requestCount <= 0)
        return 0;
    if (--m_requestCount > 0)
        return 0;
    if (m_busyThread.joinable()) {
        const std::lock_guard<std::mutex> lock(m_busyMutex);
        m_stopFlag.store(1);
    }
    SetProgressPos(kFull);
    SetProgressPos(0);
    m_stepCounter.store(0);
    return 0;
}

void Cy_StatusbarForm::OnBusyStep(int32_t step, int32_t phase)
{
    // A step of a phase that has ended, or was posted before the last end,
    // would show a stale position.
    if (phase != m_phase || m_requestCount <= 0)
        return;
    SetProgressPos(step);
}

void Cy_StatusbarForm::SetProgressPos(int32_t value)
{
    Cy_ProgressBar* bar = m_progressBar.Get();
    if (!bar)
        return;
    (void)bar->set_pos(Cy_Variant(value));
    if (value != kFull)
        return;
    bar->Redraw(1);
    if (Cy_Window* window = bar->GetWindow())
        window->UpdateWindow();
}

bool Cy_StatusbarForm::IsBusyThreadParked()
{
    const std::lock_guard<std::mutex> lock(m_busyMutex);
    return m_busyParked;
}

void Cy_StatusbarForm::StartBusyThread()
{
    Cy_AppWindowHost* host = Cy_AppWindowHostOf(GetPlatformGlobal());
    const std::lock_guard<std::mutex> lock(m_busyMutex);
    m_postWindow = host ? host->GetPlatformWndHandle() : nullptr;
    m_stopFlag.store(0);
    if (m_busyThread.joinable()) {
        m_busyWake.notify_all();
        return;
    }
    if (!m_relay)
        m_relay = new BusyRelay(this);
    m_busyQuit = false;
    try {
        m_busyThread = std::thread([this] { BusyThreadMain(); });
    } catch (...) {
        // No thread: the phase counts but the bar does not step.
    }
}

void Cy_StatusbarForm::StopBusyThread()
{
    {
        const std::lock_guard<std::mutex> lock(m_busyMutex);
        m_busyQuit = true;
        m_busyWake.notify_all();
    }
    if (m_busyThread.joinable())
        m_busyThread.join();
    if (m_relay) {
        static_cast<BusyRelay*>(m_relay.Get())->form = nullptr;
        m_relay = nullptr;
    }
}

// --- the busy thread ---------------------------------------------------------------------------

bool Cy_StatusbarForm::SleepStep(int32_t step)
{
    const int32_t units = step <= 0 ? 1 : step;
    std::unique_lock<std::mutex> lock(m_busyMutex);
    return !m_busyWake.wait_for(lock, std::chrono::milliseconds(int64_t(units) * kStepMilliseconds),
                                [this] { return m_busyQuit; });
}

bool Cy_StatusbarForm::ParkWhileStopped()
{
    std::unique_lock<std::mutex> lock(m_busyMutex);
    if (m_stopFlag.load() == 1) {
        m_busyParked = true;
        m_busyWake.wait(lock, [this] { return m_busyQuit || m_stopFlag.load() == 0; });
        m_busyParked = false;
    }
    return !m_busyQuit;
}

void Cy_StatusbarForm::PostStep(int32_t step, int32_t phase)
{
    HWND window = nullptr;
    Cy_ObjectPtr relay;
    {
        const std::lock_guard<std::mutex> lock(m_busyMutex);
        if (m_busyQuit)
            return;
        window = m_postWindow;
        relay = m_relay;
    }
    if (!window || !relay)
        return;
    Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(3);
    if (!args)
        return;
    args[0].SetObject(relay.Get(), 0);
    args[1] = Cy_Variant(step);
    args[2] = Cy_Variant(phase);
    if (Cy_Window::PostHandleMessage(window, UINT(kProgressStepMessage), 3, args, &Cy_Canvas::ClearPostMessageArgs) !=
        0)
        Cy_Canvas::ClearPostMessageArgs(3, args);
}

// The delays are 100, 100, 200, 300 ms and so on; the positions 0, 1, 2, 3.
void Cy_StatusbarForm::BusyThreadMain()
{
    for (;;) {
        if (!SleepStep(m_stepCounter.load()))
            return;
        const int32_t phase = m_busyPhase.load();
        PostStep(m_stepCounter.fetch_add(1), phase);
        if (!ParkWhileStopped())
            return;
    }
}
