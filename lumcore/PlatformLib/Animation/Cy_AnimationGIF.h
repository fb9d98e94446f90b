// Animated pictures: Cy_AnimationGIF, the player an owner (a component or
// an engine window) embeds, and Cy_AnimationGIFThread, the one process-wide
// thread that advances every playing player when its frame's time is up.
//
// Threads:
//   1. The owner's (UI) thread sets players up, starts and stops them.
//   2. The GIF thread advances the frame index under the list lock and
//      never touches the owner, its canvases or its window: it posts a
//      repaint request to the window handle the owner's thread noted, and
//      the window's thread repaints (a component through Redraw(1), a
//      window by marking its back buffer out of date and invalidating) and
//      notes the handle afresh. At most one request per player is in
//      flight.
//   3. A player leaves the list and forgets its requests when it is
//      destroyed, so neither the thread nor a queued request reaches a
//      player that is gone.
// The thread is started on first use and stopped cooperatively (woken,
// then joined) when the library unloads.
#pragma once

#include "lumpaint/PlatformLib/Image/Cy_ImageObject.h"
#include "platform/window/WinDef.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <thread>

class Cy_ImageLoadInfoList;
class Cy_Object;
class Cy_Painter;
class Cy_Variant;
class Cy_Window;

// The engine code of the repaint request the GIF thread posts to an
// owner's window; the window's message maps pass it by, and the request's
// callback does the work.
constexpr uint32_t CY_ANIGIF_REDRAW_CODE = 2880;

class Cy_AnimationGIF {
public:
    Cy_AnimationGIF();
    // Leaves the thread's list and drops any repaint request in flight.
    ~Cy_AnimationGIF();
    Cy_AnimationGIF(const Cy_AnimationGIF&) = delete;
    Cy_AnimationGIF& operator=(const Cy_AnimationGIF&) = delete;

    int GetCurrentIdx() const { return m_index.load(std::memory_order_acquire); }
    // Stores owner and picture and starts playing when the owner is a
    // component or a window that has a painter and the picture more than
    // one frame (the first frame's delay, 100 ms for 0). 1.
    int SetAnigifInfo(Cy_Object* owner, const Cy_ImageObjectPtr& picture, int repeat);
    // Another owner (a component), no picture; a non-null owner stops the
    // player. 1.
    int SetAnigifInfo(Cy_Object* owner);
    // repeat -1 plays for ever, 0 stops at the first due time, n stops
    // once the last frame was shown n times.
    int StartAnigif(int repeat, int delay);
    int UpdateRepeatAnigif(int repeat, int delay);
    int StopAnigif();
    // The thread's step: the next frame (delay its display time, wrapped 1
    // on reaching the last frame) and a repaint request to the owner. 0
    // when there is no owner or picture or the owner has no painter.
    int UpdateNextAnigif(int* delay, int* wrapped);

    Cy_Object* GetOwner() const { return m_owner; }
    const Cy_ImageObjectPtr& GetPicture() const { return m_picture; }

private:
    // The owner's painter (a component's through its root window), or null
    // when the owner is neither a component nor a window.
    Cy_Painter* OwnerPainter() const;
    Cy_Window* OwnerWindow() const;
    // On the owner's thread: notes the handle of the owner's window when
    // that window has a painter, else none, for the GIF thread.
    void NoteOwnerWindow();
    // The picture's image when it is loaded; not loaded here, since this
    // runs on the GIF thread.
    Cy_ImageLoadInfoList* LoadedFrames() const;
    // false when the noted window is gone.
    bool PostRedraw();
    static void OnRedraw(int ticket, Cy_Variant*);

    std::atomic<int> m_index{0};
    Cy_ImageObjectPtr m_picture;
    Cy_Object* m_owner = nullptr;
    // The owner's window as its thread last found it; the GIF thread reads
    // only this.
    std::atomic<HWND> m_ownerWindow{nullptr};
    int m_ticket = 0;
    std::atomic<bool> m_redrawPending{false};
};

class Cy_AnimationGIFThread {
public:
    // The process-wide thread, started on first use.
    static Cy_AnimationGIFThread& Get();

    // A record for the player (as UpdateInfo when it has one), then the
    // thread is woken. 1.
    int AddInfo(Cy_AnimationGIF* player, int repeat, int delay);
    // Restarts the player's record with a new limit and delay; 0 when it
    // has none.
    int UpdateInfo(Cy_AnimationGIF* player, int repeat, int delay);
    // Removes the player's record (the running flag goes with the last);
    // 0 when it has none.
    int DeleteInfo(Cy_AnimationGIF* player);

    // For inspection: whether the thread has work, and the records.
    bool IsRunning();
    int GetInfoCount();

    // The list lock: guards the records and what the thread reads of the
    // players it drives.
    std::recursive_mutex& ListLock() { return m_lock; }

    ~Cy_AnimationGIFThread();

private:
    struct Record {
        Cy_AnimationGIF* player;
        int repeat;
        int count;
        int delay;
        int elapsed;
        // Added or restarted since the last pass: the time before that
        // pass is not its own.
        bool fresh;
    };

    Cy_AnimationGIFThread() = default;
    void EnsureStarted();
    void Run();
    // One pass over the records; the shortest wait until one is due, or
    // -1 when none says.
    int Pass(int dt);
    std::list<Record>::iterator Find(Cy_AnimationGIF* player);

    std::recursive_mutex m_lock;
    std::condition_variable_any m_wake;
    bool m_woken = false;
    bool m_running = false;
    bool m_stop = false;
    std::list<Record> m_records;
    std::thread m_thread;
};
