// Cy_AnimationManager: the one process-wide worker that keeps the canvases
// of running animations repainting. It never touches animation state: each
// running clone has an entry (clone, canvas, interval, accumulated time),
// and the thread invalidates an entry's canvas whenever its interval has
// passed, so that the window repaints and the repaint steps the clone on
// the UI thread.
//
//   1. Idle, the thread sleeps on its wake event; AddInfo and UpdateInfo
//      set it.
//   2. A pass walks the entries under the manager lock, invalidating those
//      due, and then sleeps until the earliest entry falls due (at least
//      1 ms, corrected by the time the pass took).
//   3. StopManager raises the stop flag, wakes the thread and joins it; the
//      thread is never killed, and StartManager may start it again.
//
// Lock order: a template's clone lock, then the manager lock. The canvas
// holds the manager lock around the whole of EndAnimation, so an entry is
// never removed while the thread walks the list.
//
// Animations read time through Now(): the monotonic millisecond clock,
// which tests replace with a clock of their own.
#pragma once

#include "lumbase/thread/Cy_Thread.h"
#include "platform/sync/CriticalSection.h"
#include "platform/sync/Event.h"

#include <atomic>
#include <cstdint>
#include <vector>

class Cy_Animation;
class Cy_Canvas;

class Cy_AnimationManager {
public:
    static Cy_AnimationManager& GetManager();

    // Start the thread (1), or stop it and wait for it to end (1).
    static int StartManager();
    static int StopManager();

    // Registers a running clone with its canvas; an animation already
    // registered only wakes the thread. 1.
    int AddInfo(Cy_Animation* animation, Cy_Canvas* canvas);
    // Wakes the thread when the animation has an entry: 1, else 0.
    int UpdateInfo(Cy_Animation* animation);
    // Remove every entry of the animation / of the canvas; 0.
    int DeleteInfo(Cy_Animation* animation);
    int DeleteInfo(Cy_Canvas* canvas);

    plat::CriticalSection& GetLock() { return m_lock; }
    bool IsRunning() const { return m_thread.IsRunning(); }
    int GetEntryCount();

    // The animation clock in milliseconds, and its replacement (null puts
    // the monotonic clock back).
    using Clock = double (*)();
    static double Now();
    static void SetClock(Clock clock);

    // Repaint interval of an entry after its first firing.
    static constexpr int32_t kInterval = 30;

    ~Cy_AnimationManager();
    Cy_AnimationManager(const Cy_AnimationManager&) = delete;
    Cy_AnimationManager& operator=(const Cy_AnimationManager&) = delete;

private:
    struct Entry {
        Cy_Animation* animation;
        Cy_Canvas* canvas;
        int32_t interval;
        int32_t accumulated;
    };

    Cy_AnimationManager();
    static uint32_t ThreadProc(void* arg);
    void Run();
    // One pass over the entries; the milliseconds until the next is due,
    // or -1 with nothing registered.
    int32_t Pass(int32_t delta);
    static void Invalidate(Entry& entry);

    plat::CriticalSection m_lock;
    plat::Event m_wake{false, false};
    Cy_Thread m_thread;
    std::atomic<bool> m_stop{false};
    std::vector<Entry> m_entries;
    static std::atomic<Clock> s_clock;
};
