// The edit model's caret and the process-wide caret state behind it: the
// owner (the focused edit model, or none), the blinking flag, the stop and
// resume events and the one blink thread of the process, made on the first
// focus of any edit model and kept until the process ends.
//
// The blink thread and the UI thread meet only under the caret lock: the
// owner pointer, the blinking flag and the owner's draw-info record are
// read and written under it, and an edit model gives the caret up (under
// the lock) before it goes, so the thread never sees a model that is
// gone. The thread posts the caret's visibility alone; it reads no other
// state of the model.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/core/Cy_SingleEvent.h"
#include "lumv8base/core/Cy_Thread.h"

#include <atomic>
#include <cstdint>
#include <mutex>

namespace lumrt {

class Cy_InputContext;

class LUMRT_API Cy_Caret {
public:
    // The process-wide state, under its lock.
    struct Shared {
        std::recursive_mutex lock;
        Cy_InputContext* owner = nullptr;
        int32_t blinking = 1;
        Cy_SingleEvent stop;
        Cy_SingleEvent resume;
        Cy_Thread thread;
        // Set only by Shutdown: the thread ends at its next wake-up.
        int32_t quit = 0;
    };
    static Shared& GetShared();

    // Takes the caret for owner and starts blinking; the first call of the
    // process starts the blink thread with routine. 1.
    static int CreateCaret(Cy_Thread::ThreadFunc routine, Cy_InputContext* owner);
    // The owner-taking operations below do nothing unless owner is the
    // current owner; all answer 1.
    int DestroyCaret(Cy_InputContext* owner);
    int ShowCaret(Cy_InputContext* owner);
    int HideCaret(Cy_InputContext* owner);
    // A steady caret while editing: visible, not blinking.
    int HoldCaret(Cy_InputContext* owner);
    int ReleaseCaret(Cy_InputContext* owner);
    static int IsEqualInputContext(const Cy_InputContext* p);
    static int ShowSip() { return 1; }

    int SetBlinkRate(int32_t ms)
    {
        m_blinkInterval.store(ms);
        return 1;
    }
    int32_t GetBlinkRate() const { return m_blinkInterval.load(); }
    int IsVisible() const { return m_visible.load(); }
    int SetVisible(int visible)
    {
        m_visible.store(visible ? 1 : 0);
        return 1;
    }
    int ChangeVisible()
    {
        m_visible.store(m_visible.load() ? 0 : 1);
        return 1;
    }

    // Ends the blink thread and waits for it (process teardown and tests);
    // the next CreateCaret starts a new one.
    static void Shutdown();

private:
    [[maybe_unused]] int32_t m_reserved = 0;
    std::atomic<int32_t> m_blinkInterval{500};
    std::atomic<int32_t> m_visible{0};
};

}  // namespace lumrt
