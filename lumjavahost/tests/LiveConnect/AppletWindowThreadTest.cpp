// The hand-over of LiveConnect work to the window thread: work from
// another thread runs on the window thread, a call back from the window
// thread runs in place, and a window thread that does not answer in time
// makes the caller give up without the work running later.
#include "lumjavahost/LiveConnect/Cy_AppletWindowThread.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace {

// A window thread of its own: a queue it drains until told to stop.
class WindowLoop {
public:
    WindowLoop()
    {
        std::mutex ready;
        std::condition_variable installed;
        bool done = false;
        m_thread = std::thread([&] {
            Cy_AppletWindowThread::Install([this](Cy_AppletWindowThread::Work work) {
                const std::lock_guard<std::mutex> hold(m_lock);
                m_queue.push_back(std::move(work));
                m_wake.notify_one();
                return true;
            });
            {
                const std::lock_guard<std::mutex> hold(ready);
                done = true;
                installed.notify_one();
            }
            Loop();
        });
        std::unique_lock<std::mutex> hold(ready);
        installed.wait(hold, [&] { return done; });
    }
    ~WindowLoop()
    {
        {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_stop = true;
            m_wake.notify_one();
        }
        m_thread.join();
        Cy_AppletWindowThread::Uninstall();
    }
    std::thread::id Id() const { return m_thread.get_id(); }
    std::atomic<bool> paused{false};

private:
    void Loop()
    {
        for (;;) {
            Cy_AppletWindowThread::Work work;
            {
                std::unique_lock<std::mutex> hold(m_lock);
                m_wake.wait(hold, [&] { return m_stop || (!m_queue.empty() && !paused); });
                if (m_stop && (m_queue.empty() || paused))
                    return;
                work = std::move(m_queue.front());
                m_queue.pop_front();
            }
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
    EXPECT_FALSE(Cy_AppletWindowThread::Run([] {}));
    WindowLoop loop;
    std::thread::id ranOn;
    bool nested = false;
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
    auto ran = std::make_shared<std::atomic<int>>(0);
    {
        WindowLoop loop;
        loop.paused = true;
        EXPECT_FALSE(Cy_AppletWindowThread::Run([ran] { ++*ran; }, std::chrono::milliseconds(50)));
        loop.paused = false;
        EXPECT_TRUE(Cy_AppletWindowThread::Run([ran] { *ran += 10; }));
    }
    EXPECT_EQ(ran->load(), 10);
}

}  // namespace
