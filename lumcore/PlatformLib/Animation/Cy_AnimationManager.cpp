// The animation manager's entry list and its thread.
#include "lumcore/PlatformLib/Animation/Cy_AnimationManager.h"

#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignFlag.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/clock/Clock.h"
#include "platform/sync/Wait.h"
#include "platform/window/WinUser.h"

#include <algorithm>

// Null means the system tick count; it is atomic because Now and SetClock use it without the
// manager lock.
std::atomic<Cy_AnimationManager::Clock> Cy_AnimationManager::s_clock{nullptr};

namespace {

// The handle of the canvas's window; on the UI thread only, since it walks
// the canvas's parents.
HWND WindowOf(Cy_Canvas* canvas)
{
    // Null for no canvas or no root window; PostRepaint then skips the entry until a handle is
    // noted.
    Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr;
    return window ? window->GetWindowHandle() : nullptr;
}

}  // namespace

Cy_AnimationManager& Cy_AnimationManager::GetManager()
{
    static Cy_AnimationManager manager;
    return manager;
}

namespace {
// The manager exists from library load on, as the platform application
// starts it from there.
[[maybe_unused]] Cy_AnimationManager& g_loadAnimationManager = Cy_AnimationManager::GetManager();
}  // namespace

Cy_AnimationManager::Cy_AnimationManager() = default;

// The flag goes up before the wake, so a thread asleep in its endless wait finds it set and leaves
// Run.
Cy_AnimationManager::~Cy_AnimationManager()
{
    m_stop.store(true);
    m_wake.Set();
    m_thread.StopThread(-1);
}

// Run and Pass read the system ticks directly, so an installed clock changes what callers of Now
// see, not the pace of the repaints.
double Cy_AnimationManager::Now()
{
    const Clock clock = s_clock.load();
    return clock ? clock() : double(plat::GetTickCount64());
}

void Cy_AnimationManager::SetClock(Clock clock)
{
    s_clock.store(clock);
}

int Cy_AnimationManager::StartManager()
{
    Cy_AnimationManager& manager = GetManager();
    if (manager.m_thread.IsRunning())
        return 1;
    // StopManager leaves the flag set; unless it is cleared before the thread begins, Run would
    // return at once.
    manager.m_stop.store(false);
    manager.m_thread.SetThreadFunc(&ThreadProc, &manager);
    manager.m_thread.BeginThread(0, 0);
    return 1;
}

int Cy_AnimationManager::StopManager()
{
    Cy_AnimationManager& manager = GetManager();
    manager.m_stop.store(true);
    manager.m_wake.Set();
    manager.m_thread.StopThread(-1);
    return 1;
}

// Registers an animation once. A repeated call only refreshes the canvas's window handle and wakes
// the thread, keeping the entry's interval and accumulated time. The handle is looked up here
// because the animation thread must not walk the canvas's parents.
int Cy_AnimationManager::AddInfo(Cy_Animation* animation, Cy_Canvas* canvas)
{
    NoteWindow(canvas);
    if (UpdateInfo(animation))
        return 1;
    const HWND window = WindowOf(canvas);
    {
        plat::CriticalSectionLock lock(m_lock);
        int32_t interval = kInterval;
        // A property animation's first wait is its start time; Pass switches it to kInterval once
        // that has run out.
        if (animation && animation->IsInstanceOf(Cy_PropertyAnimation::_TypeCode()))
            interval = animation->GetStartTime();
        // The number identifies the entry in a posted request, so a request that outlives its
        // entry matches nothing in OnRepaint.
        m_entries.push_back({animation, canvas, interval, 0, ++m_nextNumber, window, false});
    }
    m_wake.Set();
    return 1;
}

void Cy_AnimationManager::NoteWindow(Cy_Canvas* canvas)
{
    if (!canvas)
        return;
    const HWND window = WindowOf(canvas);
    plat::CriticalSectionLock lock(m_lock);
    for (Entry& entry : m_entries)
        if (entry.canvas == canvas)
            entry.window = window;
}

int Cy_AnimationManager::UpdateInfo(Cy_Animation* animation)
{
    bool found = false;
    {
        plat::CriticalSectionLock lock(m_lock);
        found = std::any_of(m_entries.begin(), m_entries.end(),
                            [animation](const Entry& entry) { return entry.animation == animation; });
    }
    if (!found)
        return 0;
    m_wake.Set();
    return 1;
}

int Cy_AnimationManager::DeleteInfo(Cy_Animation* animation)
{
    // Pass holds the same lock, so a removal never happens in the middle of a pass. The answer is
    // 0 whether or not an entry was found.
    plat::CriticalSectionLock lock(m_lock);
    std::erase_if(m_entries, [animation](const Entry& entry) { return entry.animation == animation; });
    return 0;
}

int Cy_AnimationManager::DeleteInfo(Cy_Canvas* canvas)
{
    plat::CriticalSectionLock lock(m_lock);
    std::erase_if(m_entries, [canvas](const Entry& entry) { return entry.canvas == canvas; });
    return 0;
}

int Cy_AnimationManager::GetEntryCount()
{
    plat::CriticalSectionLock lock(m_lock);
    return int(m_entries.size());
}

uint32_t Cy_AnimationManager::ThreadProc(void* arg)
{
    static_cast<Cy_AnimationManager*>(arg)->Run();
    return 0;
}

void Cy_AnimationManager::Run()
{
    while (!m_stop.load()) {
        m_wake.Wait(plat::INFINITE);
        // Restarted after the endless wait, so that idle time is not credited to the entries.
        uint64_t frameStart = plat::GetTickCount64();
        while (!m_stop.load()) {
            const uint64_t passStart = plat::GetTickCount64();
            // Measured from pass start to pass start, which includes both the wait and the
            // previous pass's own work.
            const int32_t delta = int32_t(std::min<uint64_t>(passStart - frameStart, INT32_MAX));
            frameStart = passStart;
            const int32_t next = Pass(delta);
            if (next < 0)
                break;  // nothing registered: sleep until woken
            // The pass's own time comes off the wait: if the next entry is due in 20 ms and the
            // pass took 5, the thread sleeps 15. The minimum of 1 keeps it from spinning.
            int64_t wait = int64_t(next) - int64_t(plat::GetTickCount64() - passStart);
            if (wait <= 0)
                wait = 1;
            m_wake.Wait(uint32_t(wait));
        }
    }
}

// Credits delta to each entry, requests repaints for those due and returns the time until the next
// is due, or -1 for an empty list.
int32_t Cy_AnimationManager::Pass(int32_t delta)
{
    plat::CriticalSectionLock lock(m_lock);
    if (m_entries.empty())
        return -1;
    int32_t next = -1;
    auto keepMin = [&next](int32_t value) { next = next < 0 ? value : std::min(next, value); };
    for (size_t i = 0; i < m_entries.size();) {
        Entry& entry = m_entries[i];
        // Strictly less: with interval 500, accumulated 490 and delta 10 the entry is not yet due;
        // it keeps 500, answers 0, and comes due on the next pass with a positive delta. The
        // 64-bit sum cannot overflow.
        if (entry.interval < int64_t(entry.accumulated) + delta) {
            if (!entry.animation) {
                // The index stays put, since the following entry moves into this place.
                m_entries.erase(m_entries.begin() + std::ptrdiff_t(i));
                continue;
            }
            if (entry.canvas) {
                if (!entry.animation->IsInstanceOf(Cy_TransitionAnimation::_TypeCode()))
                    entry.interval = kInterval;
                PostRepaint(entry);
            }
            // Any overshoot is dropped, not carried into the next interval.
            entry.accumulated = 0;
            keepMin(entry.interval);
        } else {
            entry.accumulated += delta;
            keepMin(entry.interval - entry.accumulated);
        }
        ++i;
    }
    // An empty list after removals still sleeps until woken.
    return m_entries.empty() ? -1 : std::max(next, 0);
}

// Under the manager lock, on the animation thread.
void Cy_AnimationManager::PostRepaint(Entry& entry)
{
    // One request per entry in flight, so a slow window's queue does not fill up. A failed post
    // leaves the flag clear and the next due pass tries again.
    if (!entry.window || entry.requested)
        return;
    entry.requested =
        Cy_Window::PostHandleMessage(entry.window, CY_ANIMATION_REPAINT_CODE, entry.number, nullptr, &OnRepaint) == 0;
}

// On the window's thread, also when the window completes its queue as it
// dies. The canvas removes its entries under the lock before it goes, so
// an entry found here names a live canvas.
void Cy_AnimationManager::OnRepaint(int number, Cy_Variant*)
{
    Cy_AnimationManager& manager = GetManager();
    plat::CriticalSectionLock lock(manager.m_lock);
    for (Entry& entry : manager.m_entries) {
        if (entry.number != number)
            continue;
        // Cleared even if the window turns out to be gone, so later passes can post again. The
        // handle is refreshed too, as the canvas may have changed windows.
        entry.requested = false;
        entry.window = WindowOf(entry.canvas);
        // A copy: nothing of the list is held while the canvas works.
        Entry due = entry;
        if (due.window && IsWindow(due.window))
            Invalidate(due);
        // The loop must end here: the canvas's work may have changed the list.
        return;
    }
}

void Cy_AnimationManager::Invalidate(Entry& entry)
{
    Cy_Canvas* canvas = entry.canvas;
    canvas->InvalidateCanvas(0);
    if (entry.animation->IsInstanceOf(Cy_TransitionAnimation::_TypeCode())) {
        // The 3D transitions draw outside the canvas by their perspective.
        if (!static_cast<Cy_TransitionAnimation*>(entry.animation)->Is3D()) {
            canvas->InvalidateRect(nullptr);
            return;
        }
        Cy_Rect area;
        canvas->GetCanvasRect(area, CY_COORD_ROOTWINDOW);
        // A canvas at (100, 100, 300, 200) invalidates (50, 50, 350, 250).
        area = Cy_Rect(area.left - 50, area.top - 50, area.right + 50, area.bottom + 50);
        canvas->InvalidateRect(&area);
        return;
    }
    // In design mode this one-pixel area is all that is invalidated; otherwise it becomes the
    // canvas's rectangle, one pixel larger on each side.
    Cy_Rect area(0, 0, 1, 1);
    if (!IsDesign()) {
        canvas->GetCanvasRect(area, CY_COORD_ROOTWINDOW);
        area = Cy_Rect(area.left - 1, area.top - 1, area.right + 1, area.bottom + 1);
    }
    canvas->InvalidateRect(&area);
}
