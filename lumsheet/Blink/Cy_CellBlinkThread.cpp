// The blink worker's entries, its thread and the end requests it posts
// (the states are described in Cy_CellBlinkThread.h).
#include "lumsheet/Blink/Cy_CellBlinkThread.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "platform/clock/Clock.h"

#include <algorithm>
#include <new>
#include <utility>

std::atomic<Cy_CellBlinkThread::Clock> Cy_CellBlinkThread::s_clock{nullptr};

namespace {

constexpr uint32_t kWaitForever = 0xFFFFFFFF;
constexpr uint32_t kWaitFailed = 0xFFFFFFFF;

// The handle of the grid's window; on the grid's thread only, since it
// walks the canvas's parents.
uintptr_t WindowOf(Cy_Component* grid)
{
    Cy_Canvas* canvas = grid ? grid->canvas.Get() : nullptr;
    Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr;
    return window ? reinterpret_cast<uintptr_t>(window->GetWindowHandle()) : 0;
}

// Redraws the grid whose blink ended and then drops the entry's reference,
// which may be the grid's last: both on the grid's thread.
void Finish(Cy_ObjectPtrT<Cy_Component> grid)
{
    if (grid)
        grid->Redraw(4);
}

}  // namespace

Cy_CellBlinkThread& Cy_CellBlinkThread::Get()
{
    static Cy_CellBlinkThread worker;
    return worker;
}

Cy_CellBlinkThread::Cy_CellBlinkThread()
{
    m_wake.Create(nullptr);
    // Without its event the worker could only spin; the grids' threads
    // then end their blinks themselves (EndDueBlinks).
    if (m_wake.GetHandle()) {
        m_thread.SetThreadFunc(&ThreadProc, this);
        m_thread.BeginThread(0, 0);
    }
}

Cy_CellBlinkThread::~Cy_CellBlinkThread()
{
    m_stop.store(true);
    m_wake.Set();
    m_thread.StopThread(-1);
    // Blinks still running when the library goes end with it: their grids
    // are let go here, on the thread that unloads it, after the worker
    // has stopped.
    Entries left;
    {
        plat::CriticalSectionLock lock(CyCellBlinkLock());
        left.swap(m_entries);
    }
}

uint64_t Cy_CellBlinkThread::Now()
{
    const Clock clock = s_clock.load();
    return clock ? clock() : plat::GetTickCount64();
}

void Cy_CellBlinkThread::SetClock(Clock clock)
{
    s_clock.store(clock);
}

bool Cy_CellBlinkThread::IsDue(const Entry& entry, uint64_t now)
{
    // The blink is on through its last millisecond and off after it.
    return entry.start + uint64_t(std::max(entry.period, 0)) < now;
}

Cy_CellBlinkThread::Entries::iterator Cy_CellBlinkThread::Find(const Cy_Component* grid, int32_t row, int32_t cell,
                                                               int32_t pivot)
{
    return std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return e.grid.Get() == grid && e.row == row && e.cell == cell && e.pivot == pivot;
    });
}

// --- the grid's thread ----------------------------------------------------------------------------

int Cy_CellBlinkThread::AddInfo(Cy_Component* grid, const Cy_CellBlinkCell& cell)
{
    if (!grid)
        return 0;
    if (UpdateInfo(grid, cell))
        return 1;
    const uintptr_t window = WindowOf(grid);
    {
        plat::CriticalSectionLock lock(CyCellBlinkLock());
        try {
            m_entries.push_back(Entry{grid, cell.row, cell.cell, cell.pivot, cell.duration, Now(), window,
                                      std::this_thread::get_id(), ++m_nextNumber, State::Waiting});
        } catch (const std::bad_alloc&) {
            return 0;
        }
        // Numbers only tell live entries apart; after a wrap they start
        // again above 0.
        if (m_nextNumber == INT32_MAX)
            m_nextNumber = 0;
    }
    m_wake.Set();
    return 1;
}

int Cy_CellBlinkThread::UpdateInfo(Cy_Component* grid, const Cy_CellBlinkCell& cell)
{
    {
        plat::CriticalSectionLock lock(CyCellBlinkLock());
        const Entries::iterator at = Find(grid, cell.row, cell.cell, cell.pivot);
        if (at == m_entries.end())
            return 0;
        at->period = cell.duration;
        at->start = Now();
        // A request already on its way finds the entry waiting and leaves it.
        at->state = State::Waiting;
        if (!at->window)
            at->window = WindowOf(grid);
    }
    m_wake.Set();
    return 1;
}

Cy_ObjectPtrT<Cy_Component> Cy_CellBlinkThread::Detach(Entries::iterator at)
{
    Cy_ObjectPtrT<Cy_Component> grid = std::move(at->grid);
    if (auto* owner = dynamic_cast<Cy_CellBlinkOwner*>(grid.Get()))
        (void)owner->GetCellBlink()->RemoveBlink(at->row, at->cell, at->pivot);
    m_entries.erase(at);
    return grid;
}

int Cy_CellBlinkThread::DeleteInfo(Cy_Component* grid, int32_t row, int32_t cell, int32_t pivot)
{
    Cy_ObjectPtrT<Cy_Component> ended;
    {
        plat::CriticalSectionLock lock(CyCellBlinkLock());
        const Entries::iterator at = Find(grid, row, cell, pivot);
        if (at == m_entries.end())
            return 0;
        ended = Detach(at);
    }
    Finish(std::move(ended));
    return 1;
}

int Cy_CellBlinkThread::EndDueBlinks()
{
    const std::thread::id self = std::this_thread::get_id();
    int count = 0;
    for (;;) {
        Cy_ObjectPtrT<Cy_Component> ended;
        {
            plat::CriticalSectionLock lock(CyCellBlinkLock());
            const uint64_t now = Now();
            // A posted entry is left to its request, which is on its way.
            const Entries::iterator at = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
                return e.owner == self && e.state != State::Posted && IsDue(e, now);
            });
            if (at == m_entries.end())
                return count;
            ended = Detach(at);
        }
        // One at a time: a redraw may call back into the blinks.
        Finish(std::move(ended));
        ++count;
    }
}

// On the window's thread, also when the window completes its queue as it
// dies.
void Cy_CellBlinkThread::OnEndRequest(int number, Cy_Variant*)
{
    Cy_CellBlinkThread& worker = Get();
    Cy_ObjectPtrT<Cy_Component> ended;
    {
        plat::CriticalSectionLock lock(CyCellBlinkLock());
        const Entries::iterator at = std::find_if(worker.m_entries.begin(), worker.m_entries.end(),
                                                  [number](const Entry& e) { return e.number == number; });
        // Gone already, or restarted since the request was posted.
        if (at == worker.m_entries.end() || at->state != State::Posted)
            return;
        ended = worker.Detach(at);
    }
    Finish(std::move(ended));
}

int Cy_CellBlinkThread::GetEntryCount()
{
    plat::CriticalSectionLock lock(CyCellBlinkLock());
    return static_cast<int>(m_entries.size());
}

int Cy_CellBlinkThread::GetEntryCount(const Cy_Component* grid)
{
    plat::CriticalSectionLock lock(CyCellBlinkLock());
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [grid](const Entry& e) { return e.grid.Get() == grid; }));
}

// --- the worker -------------------------------------------------------------------------------------

uint32_t Cy_CellBlinkThread::ThreadProc(void* arg)
{
    static_cast<Cy_CellBlinkThread*>(arg)->Run();
    return 0;
}

int64_t Cy_CellBlinkThread::Pass(std::list<std::pair<uintptr_t, int32_t>>& requests)
{
    plat::CriticalSectionLock lock(CyCellBlinkLock());
    const uint64_t now = Now();
    int64_t next = -1;
    for (Entry& entry : m_entries) {
        if (entry.state != State::Waiting)
            continue;
        if (!IsDue(entry, now)) {
            const int64_t wait = int64_t(entry.start + uint64_t(std::max(entry.period, 0)) + 1 - now);
            next = next < 0 ? wait : std::min(next, wait);
            continue;
        }
        if (!entry.window) {
            entry.state = State::Stranded;
            continue;
        }
        try {
            requests.emplace_back(entry.window, entry.number);
        } catch (const std::bad_alloc&) {
            // Looked at again shortly.
            next = next < 0 ? 1 : std::min<int64_t>(next, 1);
            continue;
        }
        entry.state = State::Posted;
    }
    return next;
}

void Cy_CellBlinkThread::Run()
{
    while (!m_stop.load()) {
        std::list<std::pair<uintptr_t, int32_t>> requests;
        const int64_t next = Pass(requests);
        // Posting takes the window layer's locks: never under the blink lock.
        for (const auto& [window, number] : requests) {
            if (Cy_Window::PostHandleMessage(reinterpret_cast<HWND>(window), CY_CELLBLINK_END_CODE, number, nullptr,
                                             &OnEndRequest) == 0)
                continue;
            // The window takes no more requests: the grid's thread ends it.
            plat::CriticalSectionLock lock(CyCellBlinkLock());
            for (Entry& entry : m_entries)
                if (entry.number == number && entry.state == State::Posted)
                    entry.state = State::Stranded;
        }
        const uint32_t wait = next < 0 ? kWaitForever : uint32_t(std::min<int64_t>(next, kWaitForever - 1));
        if (m_wake.Wait(wait) == kWaitFailed && next < 0)
            return;
    }
}
