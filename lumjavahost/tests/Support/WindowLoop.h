// A window thread of its own for the LiveConnect tests: a thread that
// installs itself as the window thread and runs the work posted to it in
// order, until the loop is destroyed; "paused" holds the work back.
#pragma once

#include "lumjavahost/LiveConnect/Cy_AppletWindowThread.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace applet_test {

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

}  // namespace applet_test
