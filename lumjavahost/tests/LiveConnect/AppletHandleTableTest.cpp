// The ids Java holds instead of pointers, and the hand-over of LiveConnect
// work to the window thread: stale and wrong-kind ids answer nothing, use
// counts keep an id alive, revoking a target ends all its ids, work from
// another thread runs on the window thread, and a window thread that does
// not answer in time gives up without running the work later.
#include "lumjavahost/LiveConnect/Cy_AppletHandleTable.h"
#include "lumjavahost/LiveConnect/Cy_AppletWindowThread.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Checks the handle table on its own, then the hand-over of work with a real second thread. The
// table cases follow ids from creation through counting to release or revocation, and expect a
// dead or mismatched id to give a plain negative answer. WindowLoop plays the window thread: it
// installs a poster that fills a queue, and its thread drains that queue.
// Cy_AppletWindowThread::Run is then called from the test thread, so the work has to cross over
// and the caller has to wait for it.
TEST(AppletHandleTable, IdsAnswerOnlyForTheirKindWhileLive)
{
    Cy_AppletHandleTable table;
    int component = 0;
    int control = 0;
    const uint32_t window = table.AddTarget(Cy_AppletHandleKind::Window, &component);
    const uint32_t stub = table.AddTarget(Cy_AppletHandleKind::Control, &control);
    const uint32_t value = table.AddValue(Cy_Variant(int32_t(5)));
    ASSERT_NE(window, 0u);
    EXPECT_NE(window, stub);
    EXPECT_NE(stub, value);

    struct Row {
        uint32_t id;
        Cy_AppletHandleKind kind;
        void* target;
    };
    // Besides the wrong kinds, the rows try 0 and a number that was never given out; both must
    // find nothing.
    const Row rows[] = {
        {window, Cy_AppletHandleKind::Window, &component}, {window, Cy_AppletHandleKind::Control, nullptr},
        {window, Cy_AppletHandleKind::Value, nullptr},     {stub, Cy_AppletHandleKind::Control, &control},
        {stub, Cy_AppletHandleKind::Window, nullptr},      {value, Cy_AppletHandleKind::Window, nullptr},
        {0, Cy_AppletHandleKind::Window, nullptr},         {value + 1000, Cy_AppletHandleKind::Window, nullptr},
    };
    for (const Row& row : rows)
        EXPECT_EQ(table.Target(row.id, row.kind), row.target) << row.id << " " << int(row.kind);

    Cy_Variant read;
    ASSERT_TRUE(table.Value(value, read));
    EXPECT_EQ(read.ToInt32(0, 0), 5);
    // The variant still holds 5 from the read above, so the tag of 0 proves that a failed read
    // clears it.
    EXPECT_FALSE(table.Value(window, read));
    EXPECT_EQ(read.GetTag(), 0);
    // 0 is the refusal, as it is never a live id. A null target is refused, and so is the Value
    // kind, which goes through AddValue.
    EXPECT_EQ(table.AddTarget(Cy_AppletHandleKind::Window, nullptr), 0u);
    EXPECT_EQ(table.AddTarget(Cy_AppletHandleKind::Value, &component), 0u);
}

TEST(AppletHandleTable, CountsAndRevocation)
{
    Cy_AppletHandleTable table;
    int component = 0;
    const uint32_t first = table.AddTarget(Cy_AppletHandleKind::Window, &component);
    const uint32_t second = table.AddTarget(Cy_AppletHandleKind::Window, &component);
    const uint32_t value = table.AddValue(Cy_Variant(Cy_XString("text")));
    // A new id starts with one use. Retain makes it two, so the first Release leaves it alive and
    // the second ends it.
    EXPECT_TRUE(table.Retain(value));
    EXPECT_TRUE(table.Release(value));
    EXPECT_EQ(table.KindOf(value), int(Cy_AppletHandleKind::Value));
    EXPECT_TRUE(table.Release(value));
    EXPECT_EQ(table.KindOf(value), 0);
    // Released ids stay dead: a later id is a new number.
    EXPECT_FALSE(table.Release(value));
    EXPECT_FALSE(table.Retain(value));
    const uint32_t later = table.AddValue(Cy_Variant());
    // Because numbers are not reused, a caller still holding the old id cannot reach the new value
    // by accident.
    EXPECT_GT(later, value);

    // The extra use must not protect the id: revoking ends it whatever its count.
    EXPECT_TRUE(table.Retain(first));
    table.Revoke(&component);
    EXPECT_EQ(table.Target(first, Cy_AppletHandleKind::Window), nullptr);
    EXPECT_EQ(table.Target(second, Cy_AppletHandleKind::Window), nullptr);
    EXPECT_FALSE(table.Release(first));
    // Only the id in later is left; value was released and both window ids were revoked.
    EXPECT_EQ(table.GetCount(), 1);
}

// A window thread of its own: a queue it drains until told to stop.
class WindowLoop {
public:
    WindowLoop()
    {
        // These locals are shared with the new thread by reference, so the constructor must not
        // return before the thread has finished with them.
        std::mutex ready;
        std::condition_variable installed;
        bool done = false;
        // The thread is started in the body because the lock, the condition and the queue are
        // declared after m_thread and have to exist before the loop uses them.
        m_thread = std::thread([&] {
            // Installed from the new thread itself, since that is the thread the work is expected
            // to run on.
            Cy_AppletWindowThread::Install([this](Cy_AppletWindowThread::Work work) {
                const std::lock_guard<std::mutex> hold(m_lock);
                m_queue.push_back(std::move(work));
                m_wake.notify_one();
                return true;
            });
            {
                const std::lock_guard<std::mutex> hold(ready);
                done = true;
                // Notifying while the lock is held keeps the constructor waiting until this call
                // is over.
                installed.notify_one();
            }
            Loop();
        });
        std::unique_lock<std::mutex> hold(ready);
        // The flag covers both a wake-up without cause and a notification sent before the wait
        // began.
        installed.wait(hold, [&] { return done; });
    }
    ~WindowLoop()
    {
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            // Changed under the lock, so the loop cannot miss it between testing its condition and
            // going to sleep.
            m_stop = true;
            m_wake.notify_one();
        }
        // The thread uses the members, so it has to end before they are destroyed.
        m_thread.join();
        Cy_AppletWindowThread::Uninstall();
    }
    std::thread::id Id() const { return m_thread.get_id(); }
    // Holds back the queue while work can still be added. Changing it wakes nobody; the loop sees
    // the new value at its next notification.
    std::atomic<bool> paused{false};

private:
    void Loop()
    {
        for (;;) {
            Cy_AppletWindowThread::Work work;
            {
                std::unique_lock<std::mutex> hold(m_lock);
                m_wake.wait(hold, [&] { return m_stop || (!m_queue.empty() && !paused); });
                // On stop, queued work is still run first unless the loop is paused.
                if (m_stop && (m_queue.empty() || paused))
                    return;
                work = std::move(m_queue.front());
                m_queue.pop_front();
            }
            // Runs after the lock is released, so the work may queue more without blocking itself.
            work();
        }
    }
    std::thread m_thread;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<Cy_AppletWindowThread::Work> m_queue;
    bool m_stop = false;
};

TEST(AppletWindowThread, WorkFromAnotherThreadRunsOnTheWindowThread)
{
    // No window thread is installed yet, so the work is refused.
    EXPECT_FALSE(Cy_AppletWindowThread::Run([] {}));
    WindowLoop loop;
    std::thread::id ranOn;
    bool nested = false;
    // The locals are captured by reference and read right after, which relies on Run returning
    // only once the work is done.
    EXPECT_TRUE(Cy_AppletWindowThread::Run([&] {
        ranOn = std::this_thread::get_id();
        // A call back from the window thread itself runs in place.
        nested = Cy_AppletWindowThread::Run([] {});
    }));
    EXPECT_EQ(ranOn, loop.Id());
    EXPECT_TRUE(nested);
}

TEST(AppletWindowThread, AnUnansweredHandOverGivesUpAndNeverRuns)
{
    // Shared and captured by value, so the counter stays valid for work that outlives the call
    // that gave it up.
    auto ran = std::make_shared<std::atomic<int>>(0);
    {
        WindowLoop loop;
        loop.paused = true;
        EXPECT_FALSE(Cy_AppletWindowThread::Run([ran] { ++*ran; }, std::chrono::milliseconds(50)));
        loop.paused = false;
        // The abandoned work is still ahead in the queue, so the loop reaches it before this one.
        // Had it counted, the total would be 11 and not 10.
        EXPECT_TRUE(Cy_AppletWindowThread::Run([ran] { *ran += 10; }));
    }
    EXPECT_EQ(ran->load(), 10);
}

}  // namespace
