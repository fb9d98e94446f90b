// Cy_CellBlinkThread: the one worker of the process that ends the blinks of
// every grid's cells when their time is up. Each blink has an entry: a
// counted reference to its grid (a blinking grid outlives its last other
// holder until the blink ends), the cell (row, cell index, pivot), its
// period and start, the handle of the grid's window and the thread that
// owns the grid.
//
// The worker never touches a grid. An entry goes through these states:
//
//   1. waiting  AddInfo made it, or UpdateInfo restarted it; the worker
//               sleeps until the earliest waiting entry falls due (or a
//               new blink wakes it), never polling.
//   2. posted   its time is up: the worker posted an end request naming the
//               entry to the grid's window. On the window's thread the
//               request ends it (OnEndRequest), unless it was restarted
//               meanwhile, which sends it back to 1.
//   3. stranded its time is up but no window takes requests (the grid had
//               none, or it has gone): the grid's own thread ends it the
//               next time it blinks a cell or calls EndDueBlinks.
//
// Ending an entry happens on the grid's thread only: the cell leaves the
// grid's blink table, the grid redraws, and the entry's reference is
// dropped last, there, so a grid is never destroyed on the worker.
//
// Every entry and every grid's blink table are guarded by the one blink
// lock (CyCellBlinkLock); posting and redrawing happen outside it.
//
// The worker starts on first use and is stopped at library unload or
// process end: a stop flag, a wake-up and a join.
#pragma once

#include "lumsheet/Format/Cy_CellBlink.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/thread/Cy_Thread.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <thread>

class Cy_Component;
class Cy_Variant;

// The engine code of the end request the worker posts to a grid's window;
// the window's message maps pass it by and the request's callback does the
// work.
constexpr uint32_t CY_CELLBLINK_END_CODE = 2886;

class Cy_CellBlinkThread {
public:
    // The worker, made and started on first use.
    static Cy_CellBlinkThread& Get();

    // On the grid's thread. A blink of the cell from now for cell.duration
    // milliseconds; a cell with an entry already is restarted as by
    // UpdateInfo. 1, or 0 when memory ran out (nothing changed).
    int AddInfo(Cy_Component* grid, const Cy_CellBlinkCell& cell);
    // Restarts the cell's entry: its period from cell, its start now. 1, or
    // 0 when the cell has no entry.
    int UpdateInfo(Cy_Component* grid, const Cy_CellBlinkCell& cell);
    // Ends the cell's blink now: the cell leaves the grid's table, the grid
    // redraws and the entry goes. 1, or 0 when the cell has no entry.
    int DeleteInfo(Cy_Component* grid, int32_t row, int32_t cell, int32_t pivot);
    // Ends the due entries of the calling thread's grids that no window
    // request will end: the stranded ones, and any whose time is up while
    // the worker has not looked yet. The number ended.
    int EndDueBlinks();

    // The entries there are, and those of one grid.
    int GetEntryCount();
    int GetEntryCount(const Cy_Component* grid);
    bool IsRunning() const { return m_thread.IsRunning(); }

    // The blink clock in milliseconds: the monotonic clock unless a test
    // puts one of its own (null puts the monotonic one back). A clock that
    // jumps needs Wake so that the worker looks at the deadlines again.
    using Clock = uint64_t (*)();
    static uint64_t Now();
    static void SetClock(Clock clock);
    void Wake() { m_wake.Set(); }

    ~Cy_CellBlinkThread();
    Cy_CellBlinkThread(const Cy_CellBlinkThread&) = delete;
    Cy_CellBlinkThread& operator=(const Cy_CellBlinkThread&) = delete;

private:
    enum class State { Waiting, Posted, Stranded };
    struct Entry {
        Cy_ObjectPtrT<Cy_Component> grid;
        int32_t row, cell, pivot;
        int32_t period;
        uint64_t start;
        uintptr_t window;  // the grid's window handle as its thread found it
        std::thread::id owner;
        int32_t number;  // names the entry in its end request
        State state;
    };
    using Entries = std::list<Entry>;

    Cy_CellBlinkThread();
    static uint32_t ThreadProc(void* arg);
    void Run();
    // One look at the deadlines under the lock: the entries that fell due
    // are marked posted and their requests collected; the milliseconds
    // until the next deadline, or -1 with nothing waiting.
    int64_t Pass(std::list<std::pair<uintptr_t, int32_t>>& requests);
    static void OnEndRequest(int number, Cy_Variant* arguments);
    Entries::iterator Find(const Cy_Component* grid, int32_t row, int32_t cell, int32_t pivot);
    // Takes the entry out (its cell out of the grid's table) under the
    // lock and hands back its grid reference for the caller to redraw and
    // drop outside the lock.
    Cy_ObjectPtrT<Cy_Component> Detach(Entries::iterator at);
    static bool IsDue(const Entry& entry, uint64_t now);

    Cy_AutoEvent m_wake;
    Cy_Thread m_thread;
    std::atomic<bool> m_stop{false};
    Entries m_entries;
    int32_t m_nextNumber = 0;
    static std::atomic<Clock> s_clock;
};
