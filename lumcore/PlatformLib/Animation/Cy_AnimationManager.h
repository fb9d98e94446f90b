// Cy_AnimationManager: the one process-wide worker that keeps the canvases
// of running animations repainting. It never touches animation state or
// canvases: each running clone has an entry (clone, canvas, the handle of
// the canvas's window, interval, accumulated time), and whenever an entry's
// interval has passed the thread posts a repaint request for it to that
// window. The window's thread, the UI thread, then invalidates the canvas,
// and the repaint steps the clone there.
//
//   1. Idle, the thread sleeps on its wake event; AddInfo and UpdateInfo
//      set it.
//   2. A pass walks the entries under the manager lock, posting a request
//      for those due (at most one in flight per entry), and then sleeps
//      until the earliest entry falls due (at least 1 ms, corrected by the
//      time the pass took).
//   3. A request names its entry by number; on the UI thread it finds the
//      entry under the lock, or nothing once the entry is gone, and notes
//      the canvas's window afresh (the canvas may have moved). The window
//      handle is only ever found on the UI thread (AddInfo, the request,
//      NoteWindow as the canvas paints).
//   4. StopManager raises the stop flag, wakes the thread and joins it; the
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
#include "platform/window/WinDef.h"

#include <atomic>
#include <cstdint>
#include <vector>

class Cy_Animation;
class Cy_Canvas;
class Cy_Variant;

// The engine code of the repaint request the animation thread posts to a
// canvas's window; the window's message maps pass it by, and the request's
// callback does the work.
constexpr uint32_t CY_ANIMATION_REPAINT_CODE = 2884;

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
    // On the UI thread: the entries of the canvas note the handle of its
    // window as it is now.
    void NoteWindow(Cy_Canvas* canvas);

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
        int32_t number;   // names the entry in its repaint requests
        HWND window;      // the canvas's window, as the UI thread found it
        bool requested;   // a repaint request is on its way
    };

    Cy_AnimationManager();
    static uint32_t ThreadProc(void* arg);
    void Run();
    // One pass over the entries; the milliseconds until the next is due,
    // or -1 with nothing registered.
    int32_t Pass(int32_t delta);
    void PostRepaint(Entry& entry);
    static void OnRepaint(int number, Cy_Variant*);
    static void Invalidate(Entry& entry);

    plat::CriticalSection m_lock;
    plat::Event m_wake{false, false};
    Cy_Thread m_thread;
    std::atomic<bool> m_stop{false};
    std::vector<Entry> m_entries;
    int32_t m_nextNumber = 0;
    static std::atomic<Clock> s_clock;
};
