// The animated-frame thread: one process-wide thread that advances the
// frames of every animated picture on screen. It keeps a list of running
// animations, sleeps until the nearest frame is due, moves each due
// animation to its next frame and has its target show it. Time is the
// window layer's clock (GetTickCount), so on the headless layer frames
// advance only as the virtual clock moves. Cy_ImageAnimator
// is one animation, owned by the image node that shows it; the node is the
// animator's target and only queues commands, so the thread never touches
// a node or a window itself.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/platform/Cy_ImageObject.h"
#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/core/Cy_SingleEvent.h"
#include "lumv8base/core/Cy_Thread.h"
#include "platform/sync/CriticalSection.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

namespace lumrt {

class Cy_ImageFrameThread;

// Where an animation shows its frames: the image node's side.
class Cy_ImageFrameTarget {
public:
    virtual ~Cy_ImageFrameTarget() = default;
    // Whether the target's window has a painter to draw with.
    virtual bool CanShow() const = 0;
    // Shows frame index: the frame command and a refresh of the window,
    // queued to the pre-render thread with a counted window reference. Runs
    // on the frame thread under its list lock, so it must not block.
    virtual void ShowFrame(int32_t index) = 0;
};

class LUMRT_API Cy_ImageAnimator {
public:
    explicit Cy_ImageAnimator(Cy_ImageFrameThread* thread = nullptr);
    // Stops and releases, so the thread holds no pointer to a freed animator.
    ~Cy_ImageAnimator();
    Cy_ImageAnimator(const Cy_ImageAnimator&) = delete;
    Cy_ImageAnimator& operator=(const Cy_ImageAnimator&) = delete;

    // Drops a running entry, keeps the target and a reference on the
    // image, and with a target enters the thread's list when the target
    // can show and the picture has more than one frame (frame 0's delay;
    // 100 ms when the picture gives 0).
    void Start(Cy_ImageFrameTarget* target, Cy_ImageObject* image, int32_t loopLimit);
    // Leaves the thread's list.
    void Stop();
    // Leaves the thread's list and drops the image reference.
    void Release();

    // One step: 0 when the animation must end; else the new frame is shown,
    // passDone tells whether it is the last, and delay is its display time
    // (-1 for a picture of one frame, which stays).
    int Advance(bool& passDone, int32_t& delay);
    int32_t GetFrameIndex() const { return m_frame.load(std::memory_order_relaxed); }

private:
    Cy_ImageFrameThread* m_thread;
    Cy_ImageFrameTarget* m_target = nullptr;
    Cy_ObjectPtrT<Cy_ImageObject> m_image;
    std::atomic<int32_t> m_frame{0};
};

class LUMRT_API Cy_ImageFrameThread {
public:
    // A frame delay of 0 in the picture plays as this many milliseconds.
    static constexpr int32_t kDefaultDelay = 100;

    // The process's thread, started on first use and stopped at exit.
    static Cy_ImageFrameThread& Instance();

    // With start false nothing runs: the caller drives RunPass itself.
    explicit Cy_ImageFrameThread(bool start = true);
    // Stops the thread and drops every entry.
    ~Cy_ImageFrameThread();
    Cy_ImageFrameThread(const Cy_ImageFrameThread&) = delete;
    Cy_ImageFrameThread& operator=(const Cy_ImageFrameThread&) = delete;

    // Resets an animator's entry (loop limit and delay set, counters 0) or
    // appends one; either way the thread is woken.
    void Add(Cy_ImageAnimator* animator, int32_t loopLimit, int32_t delay);
    // Drops the animator's entry; the last one clears the work flag. Once
    // this returns, no pass touches the animator any more.
    void Remove(Cy_ImageAnimator* animator);

    // One pass over the entries after tick milliseconds: each due entry
    // advances, those that end leave the list. The smallest time until the
    // next frame is due, -1 when there is none.
    int32_t RunPass(int32_t tickMs);

    bool HasWork() const { return m_work.load(std::memory_order_acquire); }
    int32_t Count() const;
    // Whether the animator has an entry, and its passes completed.
    bool Contains(const Cy_ImageAnimator* animator, int32_t* loopsDone = nullptr) const;
    // Passes the thread has run since it started: it stays the same while
    // the list is empty, as the thread then sleeps on its event.
    uint64_t GetPassCount() const { return m_passes.load(std::memory_order_relaxed); }

private:
    struct Entry {
        Cy_ImageAnimator* animator;
        int32_t loopLimit;
        int32_t loopsDone;
        int32_t delay;
        int32_t elapsed;
    };

    static uint32_t ThreadMain(void* self);
    void Loop();
    size_t Find(const Cy_ImageAnimator* animator) const;

    mutable plat::CriticalSection m_lock;
    std::vector<Entry> m_entries;
    Cy_Thread m_thread;
    Cy_SingleEvent m_wake;
    std::atomic<bool> m_work{false};
    std::atomic<bool> m_stop{false};
    std::atomic<uint64_t> m_passes{0};
};

}  // namespace lumrt
