// Cy_Caret: the caret's ownership, its blink thread and the redraws it posts,
// and the input panel and IME requests of the focused edit.
#include "lumwidgets/TextEdit/Cy_Caret.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/debug/KeptForever.h"
#include "platform/sync/Event.h"
#include "platform/sync/Mutex.h"
#include "platform/thread/Thread.h"

#include <memory>
#include <new>
#include <utility>

namespace {

// The platform window's message that moves the main frame out of the input
// panel's way: (component, show).
constexpr UINT kRecalcSipMessage = 2912;
// The IME modes the edits ask for.
constexpr int kImeModeNumber = 0x1000;
constexpr int kImeModeEnglish = 0x2000;
constexpr int32_t kInputTypeNumber = 0x1000;
constexpr int32_t kInputTypeDigit = 0x200;
// How long the unload waits for the woken thread to end. It ends as soon
// as it sees the request; the bound only keeps a thread stuck in an owner
// call from stopping the unload for good.
constexpr uint32_t kUnloadWaitMs = 10000;

// One run of the blink thread: its two events and the request to end. The
// thread holds the run as well, so a thread the unload had to let go of
// never waits on a closed event.
struct BlinkRun {
    plat::Event wake{false, false};    // ends the current blink wait at once
    plat::Event resume{false, false};  // lets a parked thread blink again
    std::atomic<bool> quit{false};
    std::atomic<bool> parked{false};
};

// The process-wide part. It is made on first use and never freed, so that
// neither the unload nor a redraw still queued at exit meets it destroyed.
struct CaretShared {
    plat::Mutex mutex;
    Cy_CaretOwner* owner LUM_GUARDED_BY(mutex) = nullptr;
    HWND ownerWindow LUM_GUARDED_BY(mutex) = nullptr;
    // Counts the owner changes; a posted redraw names the ownership it was
    // posted for, and a redraw is pending for at most one ownership.
    // Wraps around; only equality matters.
    uint32_t ownership LUM_GUARDED_BY(mutex) = 0;
    bool redrawPending LUM_GUARDED_BY(mutex) = false;
    uint32_t pendingOwnership LUM_GUARDED_BY(mutex) = 0;
    bool loaded LUM_GUARDED_BY(mutex) = false;
    std::shared_ptr<BlinkRun> run LUM_GUARDED_BY(mutex);
    std::unique_ptr<plat::Thread> thread LUM_GUARDED_BY(mutex);
    // The blink thread toggles only while this is non-zero.
    std::atomic<int32_t> blinking{1};
    // Blink routines started and not yet ended, whoever holds their thread.
    std::atomic<int32_t> routines{0};
};

CaretShared& Shared()
{
    static CaretShared* shared = plat::KeptForever(new CaretShared);
    return *shared;
}

// --- the platform calls --------------------------------------------------------------------

int NoInputPanel(Cy_PlatformGlobal*)
{
    return 0;
}

Cy_CaretPlatform& InstalledPlatform()
{
    static Cy_CaretPlatform calls = Cy_CaretPlatform::Defaults();
    return calls;
}

// --- the redraw on the owner's thread ---------------------------------------------------------

// Runs on the owner window's thread once the posted record is dispatched
// (or its window went away with it queued). Owners are destroyed on that
// thread after their DestroyCaret, so an owner that still holds the
// ownership the record names is alive here.
void RunPostedRedraw(int parameter, Cy_Variant*)
{
    const auto ownership = static_cast<uint32_t>(parameter);
    CaretShared& shared = Shared();
    Cy_CaretOwner* owner = nullptr;
    {
        plat::MutexLock lock(shared.mutex);
        if (shared.redrawPending && shared.pendingOwnership == ownership)
            shared.redrawPending = false;
        if (shared.ownership == ownership)
            owner = shared.owner;
    }
    if (owner)
        owner->RedrawCaret();
}

// Asks the owner's window thread to redraw, unless a redraw for this
// ownership is on its way already: a window thread that is busy for a
// while then finds one record, not one per toggle.
void PostRedrawLocked(CaretShared& shared) LUM_REQUIRES(shared.mutex)
{
    if (!shared.ownerWindow || (shared.redrawPending && shared.pendingOwnership == shared.ownership))
        return;
    // The record carries no engine message, only the callback.
    const auto parameter = static_cast<int>(shared.ownership);
    if (Cy_Window::PostHandleMessage(shared.ownerWindow, CYWM_NONE, parameter, nullptr, &RunPostedRedraw) != 0)
        return;
    shared.redrawPending = true;
    shared.pendingOwnership = shared.ownership;
}

// The blink thread:
// 1. While blinking is on: under the caret lock take the owner; stop when
//    there is none or it has lost the focus; otherwise flip its caret's
//    phase and post the redraw. Then wait on the wake event for the owner
//    caret's rate (without a limit for a rate of 0 or less).
// 2. Park: wait on the resume event, then go back to 1, forgetting a
//    wake-up that came while parked.
// The run's quit request ends the thread at either wait.
uint32_t BlinkSteps(CaretShared& shared, BlinkRun& run)
{
    for (;;) {
        while (shared.blinking.load() != 0 && !run.quit.load()) {
            int32_t rate = 0;
            {
                plat::MutexLock lock(shared.mutex);
                // Looked at again under the lock: once HoldCaret has
                // returned, no step flips the held caret.
                Cy_CaretOwner* owner = shared.owner;
                if (shared.blinking.load() == 0 || !owner || !owner->IsCaretFocused())
                    break;
                Cy_Caret& caret = owner->GetCaret();
                caret.ChangeVisible();
                rate = caret.GetBlinkRate();
                PostRedrawLocked(shared);
            }
            (void)run.wake.Wait(rate > 0 ? uint32_t(rate) : plat::INFINITE);
        }
        if (run.quit.load())
            return 0;
        run.parked.store(true);
        const uint32_t woken = run.resume.Wait(plat::INFINITE);
        run.parked.store(false);
        if (woken != plat::WAIT_OBJECT_0)
            return uint32_t(-1);
        if (run.quit.load())
            return 0;
        // A wake-up given while parked ended no wait; left set, it would
        // cut the first wait of the next owner short.
        (void)run.wake.Reset();
    }
}

uint32_t BlinkRoutine(BlinkRun& run)
{
    CaretShared& shared = Shared();
    const uint32_t result = BlinkSteps(shared, run);
    shared.routines.fetch_sub(1);
    return result;
}

std::shared_ptr<BlinkRun> MakeRun()
{
    BlinkRun* run = new (std::nothrow) BlinkRun;
    if (!run)
        return nullptr;
    try {
        return std::shared_ptr<BlinkRun>(run);
    } catch (...) {
        // shared_ptr deleted the run when its count could not be made.
        return nullptr;
    }
}

// Starts a thread with new events; the old run, if any, has ended.
void StartThreadLocked(CaretShared& shared) LUM_REQUIRES(shared.mutex)
{
    std::shared_ptr<BlinkRun> run = MakeRun();
    if (!run)
        return;
    shared.routines.fetch_add(1);
    std::unique_ptr<plat::Thread> thread = plat::Thread::Create([run] { return BlinkRoutine(*run); });
    if (!thread) {
        shared.routines.fetch_sub(1);
        return;
    }
    shared.thread = std::move(thread);
    shared.run = std::move(run);
}

bool ThreadRunningLocked(const CaretShared& shared) LUM_REQUIRES(shared.mutex)
{
    return shared.thread && shared.run && shared.thread->IsRunning();
}

}  // namespace

// --- the platform calls ------------------------------------------------------------------------

Cy_CaretPlatform Cy_CaretPlatform::Defaults()
{
    // The system utilities' handheld calls, which answer as a desktop does.
    return {&Cy_SystemUtil::GetSIPbuttonHandle, &Cy_SystemUtil::GetInputPanelHandle, &Cy_SystemUtil::ShowSip,
            &Cy_SystemUtil::SetIMEMode,         &Cy_SystemUtil::ShowWindowforWINAPI, &NoInputPanel};
}

const Cy_CaretPlatform& Cy_CaretPlatform::Current()
{
    return InstalledPlatform();
}

void Cy_CaretPlatform::Install(const Cy_CaretPlatform& calls)
{
    const Cy_CaretPlatform defaults = Defaults();
    Cy_CaretPlatform& installed = InstalledPlatform();
    installed.getSipButtonWindow = calls.getSipButtonWindow ? calls.getSipButtonWindow : defaults.getSipButtonWindow;
    installed.getInputPanelWindow =
        calls.getInputPanelWindow ? calls.getInputPanelWindow : defaults.getInputPanelWindow;
    installed.showSip = calls.showSip ? calls.showSip : defaults.showSip;
    installed.setImeMode = calls.setImeMode ? calls.setImeMode : defaults.setImeMode;
    installed.showWindow = calls.showWindow ? calls.showWindow : defaults.showWindow;
    installed.isInputPanelInUse = calls.isInputPanelInUse ? calls.isInputPanelInUse : defaults.isInputPanelInUse;
}

// --- the caret -----------------------------------------------------------------------------------

Cy_Caret::Cy_Caret()
    : m_sipButtonWindow(Cy_CaretPlatform::Current().getSipButtonWindow()),
      m_inputPanelWindow(Cy_CaretPlatform::Current().getInputPanelWindow())
{
}

void Cy_Caret::Reset()
{
    m_sipButtonWindow = nullptr;
    m_inputPanelWindow = nullptr;
}

int Cy_Caret::CreateCaret(Cy_CaretOwner* owner)
{
    if (!owner)
        return 1;
    CaretShared& shared = Shared();
    Cy_CaretOwner* previous = nullptr;
    {
        plat::MutexLock lock(shared.mutex);
        previous = shared.owner;
    }
    if (previous)
        (void)previous->GetCaret().DestroyCaret(previous);

    const HWND window = owner->GetCaretWindow();
    SetVisible(1);
    {
        plat::MutexLock lock(shared.mutex);
        shared.owner = owner;
        shared.ownerWindow = window;
        ++shared.ownership;
        if (ThreadRunningLocked(shared)) {
            shared.blinking.store(1);
            (void)shared.run->resume.Set();
        } else if (shared.loaded) {
            StartThreadLocked(shared);
        }
    }

    (void)SetIMEMode(owner);
    if (m_sipButtonWindow)
        (void)Cy_CaretPlatform::Current().showWindow(m_sipButtonWindow, 5);
    return 1;
}

int Cy_Caret::DestroyCaret(Cy_CaretOwner* owner)
{
    CaretShared& shared = Shared();
    {
        // Waits here for a blink step in progress: once the lock is ours
        // no step uses this owner any more.
        plat::MutexLock lock(shared.mutex);
        if (owner && owner == shared.owner) {
            shared.owner = nullptr;
            shared.ownerWindow = nullptr;
            ++shared.ownership;
            if (shared.run)
                (void)shared.run->wake.Set();
        }
    }
    const Cy_CaretPlatform& platform = Cy_CaretPlatform::Current();
    if (m_sipButtonWindow)
        (void)platform.showWindow(m_sipButtonWindow, 0);
    (void)platform.showSip(0, 0);
    return 1;
}

int Cy_Caret::ShowCaret(Cy_CaretOwner* owner)
{
    CaretShared& shared = Shared();
    plat::MutexLock lock(shared.mutex);
    if (!owner || owner != shared.owner)
        return 1;
    shared.blinking.store(1);
    if (!shared.run)
        return 0;
    return shared.run->resume.Set() ? -1 : 0;
}

int Cy_Caret::HideCaret(Cy_CaretOwner* owner)
{
    CaretShared& shared = Shared();
    plat::MutexLock lock(shared.mutex);
    if (owner && owner == shared.owner)
        shared.blinking.store(0);
    return 1;
}

int Cy_Caret::HoldCaret(Cy_CaretOwner* owner)
{
    CaretShared& shared = Shared();
    plat::MutexLock lock(shared.mutex);
    if (owner && owner == shared.owner) {
        SetVisible(1);
        shared.blinking.store(0);
    }
    return 1;
}

int Cy_Caret::ReleaseCaret(Cy_CaretOwner* owner)
{
    CaretShared& shared = Shared();
    plat::MutexLock lock(shared.mutex);
    if (owner && owner == shared.owner) {
        shared.blinking.store(1);
        // A change that outlasted the blink wait left the thread parked.
        if (shared.run)
            (void)shared.run->resume.Set();
    }
    return 1;
}

int Cy_Caret::IsEqualEditComp(Cy_CaretOwner* owner) const
{
    CaretShared& shared = Shared();
    plat::MutexLock lock(shared.mutex);
    return owner && owner == shared.owner ? 1 : 0;
}

// --- input panel and IME -----------------------------------------------------------------------

int Cy_Caret::ChooseImeMode(const Cy_CaretImeInput& input)
{
    const bool numeric = input.inputType == kInputTypeNumber || input.inputType == kInputTypeDigit;
    switch (input.kind) {
    case Cy_CaretImeInput::kEdit:
        if (input.password)
            return numeric ? kImeModeNumber : kImeModeEnglish;
        return numeric ? kImeModeNumber : input.inputType;
    case Cy_CaretImeInput::kTextArea:
        return numeric ? kImeModeNumber : input.inputType;
    case Cy_CaretImeInput::kMaskEdit:
        return input.numberMask ? kImeModeNumber : kImeModeEnglish;
    case Cy_CaretImeInput::kOther:
        break;
    }
    return -1;
}

int Cy_Caret::SetIMEMode(Cy_CaretOwner* owner)
{
    if (!owner)
        return 0;
    Cy_Component* component = owner->GetCaretComponent();
    if (!component)
        return 0;
    const int mode = ChooseImeMode(owner->GetCaretImeInput());
    if (mode < 0)
        return 0;
    Cy_Window* window = component->GetWindow();
    return Cy_CaretPlatform::Current().setImeMode(mode, window ? window->GetWindowHandle() : nullptr);
}

namespace {

// Message 2912 to the platform window of the component's application. The
// arguments count the component, so it outlives the record even when its
// form lets go of it first.
void PostRecalcSip(Cy_PlatformGlobal* global, Cy_Component* component, int show)
{
    Cy_AppWindowHost* host = Cy_AppWindowHostOf(global);
    Cy_Window* window = host ? host->GetEngineWindow() : nullptr;
    if (!window)
        return;
    Cy_Variant* args = Cy_Canvas::CreatePostMessageArgs(2);
    if (!args)
        return;
    args[0].SetObject(component, 0);
    args[1].SetBoolean(show ? 1 : 0);
    if (window->PostWindowMessage(kRecalcSipMessage, 2, args, &Cy_Canvas::ClearPostMessageArgs) != 0)
        Cy_Canvas::ClearPostMessageArgs(2, args);
}

}  // namespace

int Cy_Caret::ShowSip(Cy_Component* component, int show)
{
    const Cy_CaretPlatform& platform = Cy_CaretPlatform::Current();
    if (component) {
        Cy_PlatformGlobal* global = component->GetPlatformGlobal();
        if (platform.isInputPanelInUse(global)) {
            PostRecalcSip(global, component, show);
            Cy_CaretOwner* owner = nullptr;
            {
                CaretShared& shared = Shared();
                plat::MutexLock lock(shared.mutex);
                owner = shared.owner;
            }
            if (owner)
                (void)SetIMEMode(owner);
            (void)platform.showSip(show, 0);
        }
    }
    if (m_sipButtonWindow)
        (void)platform.showWindow(m_sipButtonWindow, 5);
    return 1;
}

// --- the process-wide part ---------------------------------------------------------------------

void Cy_Caret::LibraryLoad()
{
    CaretShared& shared = Shared();
    plat::MutexLock lock(shared.mutex);
    shared.loaded = true;
    shared.owner = nullptr;
    shared.ownerWindow = nullptr;
    ++shared.ownership;
    shared.blinking.store(1);
}

void Cy_Caret::LibraryUnload()
{
    CaretShared& shared = Shared();
    std::shared_ptr<BlinkRun> run;
    std::unique_ptr<plat::Thread> thread;
    {
        plat::MutexLock lock(shared.mutex);
        shared.loaded = false;
        shared.owner = nullptr;
        shared.ownerWindow = nullptr;
        ++shared.ownership;
        run = std::move(shared.run);
        thread = std::move(shared.thread);
    }
    if (run) {
        run->quit.store(true);
        (void)run->wake.Set();
        (void)run->resume.Set();
    }
    if (thread)
        (void)thread->Wait(kUnloadWaitMs);
}

int Cy_Caret::IsBlinkThreadRunning()
{
    return Shared().routines.load() > 0 ? 1 : 0;
}

int Cy_Caret::IsBlinkThreadParked()
{
    CaretShared& shared = Shared();
    plat::MutexLock lock(shared.mutex);
    return ThreadRunningLocked(shared) && shared.run->parked.load() ? 1 : 0;
}
