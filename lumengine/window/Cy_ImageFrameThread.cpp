// The animated-frame thread's list, its passes and its loop, and the image
// animator's steps.
#include "lumengine/window/Cy_ImageFrameThread.h"

#include "lumengine/graphics/painter/Cy_Painter.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <new>

namespace lumrt {

namespace {

constexpr uint32_t kForever = 0xFFFFFFFFu;

int32_t FrameDelay(const void* image, int32_t frame)
{
    const uint32_t delay = Cy_Painter::GetImageFrameDelayTime(image, unsigned(frame));
    if (delay == 0)
        return Cy_ImageFrameThread::kDefaultDelay;
    return delay > uint32_t(INT32_MAX) ? INT32_MAX : int32_t(delay);
}

}  // namespace

Cy_ImageAnimator::Cy_ImageAnimator(Cy_ImageFrameThread* thread)
    : m_thread(thread ? thread : &Cy_ImageFrameThread::Instance())
{
}

Cy_ImageAnimator::~Cy_ImageAnimator()
{
    Stop();
    Release();
}

void Cy_ImageAnimator::Start(Cy_ImageFrameTarget* target, Cy_ImageObject* image, int32_t loopLimit)
{
    // Out of the list before target and image change: a pass steps the
    // animator under the list lock, so none is reading them then.
    m_thread->Remove(this);
    m_target = target;
    m_image = image;
    if (!target)
        return;
    m_frame.store(0, std::memory_order_relaxed);
    const void* frames = image ? image->GetImage() : nullptr;
    if (target->CanShow() && Cy_Painter::GetImageFrameCount(frames) > 1)
        m_thread->Add(this, loopLimit, FrameDelay(frames, 0));
}

void Cy_ImageAnimator::Stop() { m_thread->Remove(this); }

void Cy_ImageAnimator::Release()
{
    // A running animation without its picture would end at its next step;
    // it leaves first so no pass reads the reference being dropped.
    m_thread->Remove(this);
    m_image = nullptr;
}

int Cy_ImageAnimator::Advance(bool& passDone, int32_t& delay)
{
    passDone = false;
    if (!m_target || !m_image || !m_target->CanShow())
        return 0;
    const void* frames = m_image->GetImage();
    const int32_t count = Cy_Painter::GetImageFrameCount(frames);
    if (!frames)
        return 0;
    int32_t frame = m_frame.load(std::memory_order_relaxed);
    if (count < 2) {
        delay = -1;
    } else {
        ++frame;
        if (frame == count - 1)
            passDone = true;
        else if (frame > count - 1)
            frame = 0;
        delay = FrameDelay(frames, frame);
    }
    m_frame.store(frame, std::memory_order_relaxed);
    m_target->ShowFrame(frame);
    return 1;
}

Cy_ImageFrameThread& Cy_ImageFrameThread::Instance()
{
    static Cy_ImageFrameThread thread(true);
    return thread;
}

Cy_ImageFrameThread::Cy_ImageFrameThread(bool start)
{
    if (!start)
        return;
    // The event before the thread, so the first pass finds an empty list
    // and the thread goes to sleep on it.
    m_wake.Create(0);
    m_thread.SetThreadFunc(&ThreadMain, this);
    m_thread.BeginThread(0, 0);
}

Cy_ImageFrameThread::~Cy_ImageFrameThread()
{
    m_stop.store(true, std::memory_order_release);
    m_wake.Set();
    m_thread.StopThread(0);
    m_wake.Close();
    plat::CriticalSectionLock hold(m_lock);
    m_entries.clear();
}

size_t Cy_ImageFrameThread::Find(const Cy_ImageAnimator* animator) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].animator == animator)
            return i;
    return m_entries.size();
}

void Cy_ImageFrameThread::Add(Cy_ImageAnimator* animator, int32_t loopLimit, int32_t delay)
{
    if (!animator)
        return;
    {
        plat::CriticalSectionLock hold(m_lock);
        const size_t at = Find(animator);
        if (at < m_entries.size()) {
            m_entries[at] = {animator, loopLimit, 0, delay, 0};
        } else {
            try {
                m_entries.push_back({animator, loopLimit, 0, delay, 0});
            } catch (const std::bad_alloc&) {
                return;
            }
        }
    }
    m_work.store(true, std::memory_order_release);
    m_wake.Set();
}

void Cy_ImageFrameThread::Remove(Cy_ImageAnimator* animator)
{
    plat::CriticalSectionLock hold(m_lock);
    const size_t at = Find(animator);
    if (at < m_entries.size())
        m_entries.erase(m_entries.begin() + std::ptrdiff_t(at));
    if (m_entries.empty())
        m_work.store(false, std::memory_order_release);
}

int32_t Cy_ImageFrameThread::Count() const
{
    plat::CriticalSectionLock hold(m_lock);
    return int32_t(m_entries.size());
}

bool Cy_ImageFrameThread::Contains(const Cy_ImageAnimator* animator, int32_t* loopsDone) const
{
    plat::CriticalSectionLock hold(m_lock);
    const size_t at = Find(animator);
    if (at == m_entries.size())
        return false;
    if (loopsDone)
        *loopsDone = m_entries[at].loopsDone;
    return true;
}

int32_t Cy_ImageFrameThread::RunPass(int32_t tickMs)
{
    plat::CriticalSectionLock hold(m_lock);
    int32_t sleep = -1;
    const auto candidate = [&sleep](int32_t value) { sleep = sleep < 0 ? value : std::min(sleep, value); };
    for (size_t i = 0; i < m_entries.size();) {
        Entry& entry = m_entries[i];
        const int64_t next = int64_t(entry.elapsed) + std::max(tickMs, 0);
        if (entry.delay >= next) {
            entry.elapsed = int32_t(next);
            candidate(int32_t(entry.delay - next));
            ++i;
            continue;
        }
        bool passDone = false;
        int32_t delay = -1;
        if (entry.loopLimit == 0 || entry.animator->Advance(passDone, delay) == 0) {
            m_entries.erase(m_entries.begin() + std::ptrdiff_t(i));
            continue;
        }
        if (passDone) {
            ++entry.loopsDone;
            if (entry.loopLimit != -1 && entry.loopsDone >= entry.loopLimit) {
                m_entries.erase(m_entries.begin() + std::ptrdiff_t(i));
                continue;
            }
        }
        entry.elapsed = 0;
        entry.delay = delay;
        if (delay >= 0)
            candidate(delay);
        ++i;
    }
    if (m_entries.empty())
        m_work.store(false, std::memory_order_release);
    return sleep;
}

uint32_t Cy_ImageFrameThread::ThreadMain(void* self)
{
    static_cast<Cy_ImageFrameThread*>(self)->Loop();
    return 0;
}

void Cy_ImageFrameThread::Loop()
{
    // Ticks come from the window layer's clock, so frames advance with the
    // messages' times: on the headless layer's virtual clock only when a
    // test moves it. The sleeps stay real waits on the event.
    const auto since = [](DWORD from) { return int32_t(std::min<DWORD>(GetTickCount() - from, INT32_MAX)); };
    while (!m_stop.load(std::memory_order_acquire)) {
        m_wake.Wait(kForever);
        DWORD last = GetTickCount();
        while (m_work.load(std::memory_order_acquire) && !m_stop.load(std::memory_order_acquire)) {
            const DWORD start = GetTickCount();
            const int32_t tick = since(last);
            last = start;
            m_passes.fetch_add(1, std::memory_order_relaxed);
            const int32_t nearest = RunPass(tick);
            if (!m_work.load(std::memory_order_acquire))
                break;
            const int32_t wait = nearest - since(start);
            // An Add or the stop wakes the sleep early.
            m_wake.Wait(wait >= 1 && wait <= 999 ? uint32_t(wait) : 100u);
        }
    }
}

}  // namespace lumrt
