// The device-API manager: queued commands run in order on its own thread,
// synchronous ones at once on the caller's, what is requested while the
// thread is stopped runs at the next start, and a stop frees what is still
// queued without running it, and a stop made on the thread a command waits
// on gives that wait back. The render manager's header comes along: its
// queue lives beside this one in the same namespace.
#include "lumengine/device/Cy_DeviceAPIManager.h"
#include "lumengine/device/Cy_DeviceAPIResult.h"
#include "lumengine/graphics/prerender/Cy_RenderManager.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace lumrt {
namespace {

struct Log {
    std::mutex mutex;
    std::vector<int> order;
    std::vector<int> syncArgs;
    std::vector<std::thread::id> threads;
    int deleted = 0;
};

class TestCommand : public Cy_DeviceAPICommand {
public:
    TestCommand(Log& log, int id) : m_log(log), m_id(id) {}
    ~TestCommand() override
    {
        std::lock_guard<std::mutex> lock(m_log.mutex);
        ++m_log.deleted;
    }
    int Execute(int sync) override
    {
        {
            std::lock_guard<std::mutex> lock(m_log.mutex);
            m_log.order.push_back(m_id);
            m_log.syncArgs.push_back(sync);
            m_log.threads.push_back(std::this_thread::get_id());
        }
        delete this;
        return 0;
    }

private:
    Log& m_log;
    int m_id;
};

bool WaitDeleted(Log& log, int count)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        {
            std::lock_guard<std::mutex> lock(log.mutex);
            if (log.deleted >= count)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST(Cy_DeviceAPIManager, QueuedCommandsRunInOrderOnTheDeviceThread)
{
    Cy_DeviceAPIManager& manager = Cy_DeviceAPIManager::GetManager();
    EXPECT_EQ(&manager, &Cy_DeviceAPIManager::GetManager());
    EXPECT_EQ(manager.Init(), 0);
    EXPECT_EQ(manager.Start(), 0);
    Log log;
    for (int id = 1; id <= 5; ++id)
        EXPECT_EQ(manager.Request(new TestCommand(log, id)), 0);
    ASSERT_TRUE(WaitDeleted(log, 5));
    EXPECT_EQ(log.order, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(log.syncArgs, (std::vector<int>(5, 0)));
    for (const auto& id : log.threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, log.threads[0]);
    }
    EXPECT_EQ(manager.Stop(), 0);
}

TEST(Cy_DeviceAPIManager, ASynchronousCommandHasRunWhenRequestReturns)
{
    Cy_DeviceAPIManager& manager = Cy_DeviceAPIManager::GetManager();
    manager.Init();
    manager.Start();
    Log log;
    manager.SetSync(1);
    manager.Request(new TestCommand(log, 7));
    manager.SetSync(0);
    EXPECT_EQ(log.order, std::vector<int>{7});
    EXPECT_EQ(log.syncArgs, std::vector<int>{1});
    EXPECT_EQ(log.threads, std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_EQ(log.deleted, 1);
    manager.Stop();
}

TEST(Cy_DeviceAPIManager, RequestsWhileStoppedRunAtTheNextStart)
{
    Cy_DeviceAPIManager& manager = Cy_DeviceAPIManager::GetManager();
    manager.Init();
    manager.Start();
    manager.Stop();
    Log log;
    manager.Request(new TestCommand(log, 1));
    manager.Request(new TestCommand(log, 2));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    {
        std::lock_guard<std::mutex> lock(log.mutex);
        EXPECT_TRUE(log.order.empty());
    }
    EXPECT_EQ(manager.QueuedCount(), 2);
    manager.Start();
    ASSERT_TRUE(WaitDeleted(log, 2));
    manager.Request(new TestCommand(log, 3));
    ASSERT_TRUE(WaitDeleted(log, 3));
    EXPECT_EQ(log.order, (std::vector<int>{1, 2, 3}));
    manager.Stop();
}

TEST(Cy_DeviceAPIManager, AStopFreesQueuedCommandsWithoutRunningThem)
{
    Cy_DeviceAPIManager& manager = Cy_DeviceAPIManager::GetManager();
    manager.Init();
    manager.Stop();
    Log log;
    manager.Request(new TestCommand(log, 1));
    manager.Request(new TestCommand(log, 2));
    EXPECT_EQ(manager.QueuedCount(), 2);
    EXPECT_EQ(manager.Stop(), 0);
    EXPECT_EQ(manager.QueuedCount(), 0);
    EXPECT_EQ(log.deleted, 2);
    EXPECT_TRUE(log.order.empty());
}

// Runs its work on its window's thread, as the file dialog does, and notes
// whether that ran.
class WindowThreadCommand : public Cy_DeviceAPICommand {
public:
    WindowThreadCommand(Cy_Window* window, std::atomic<int>& answer, std::atomic<bool>& ran)
        : m_answer(answer), m_ran(ran)
    {
        m_targetWindow = window;
    }
    int Execute(int) override
    {
        m_answer.store(CyRunOnWindowThread(m_targetWindow, [this] { m_ran.store(true); }));
        delete this;
        return 0;
    }

private:
    std::atomic<int>& m_answer;
    std::atomic<bool>& m_ran;
};

// The window's thread stops the manager while the device thread waits on
// it (a script that opened a dialog and ended at once): each waited for
// the other before. The wait is given back unanswered and the work never
// runs.
TEST(Cy_DeviceAPIManager, AStopOnTheThreadACommandWaitsOnGivesTheWaitBack)
{
    plat::headless::Reset();
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window);
    ASSERT_EQ(window->Create(WS_POPUP, 0, 0, 10, 10, nullptr, 0), 1);
    Cy_DeviceAPIManager& manager = Cy_DeviceAPIManager::GetManager();
    manager.Init();
    manager.Start();
    std::atomic<int> answer{1};
    std::atomic<bool> ran{false};
    manager.Request(new WindowThreadCommand(window.Get(), answer, ran));
    // The command's record has reached this thread's queue.
    MSG msg{};
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!PeekMessageW(&msg, window->hwnd, Cy_Window::EngineMessageId(), Cy_Window::EngineMessageId(), PM_NOREMOVE))
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp);
    EXPECT_EQ(manager.Stop(), 0);
    EXPECT_EQ(answer.load(), -1);
    EXPECT_FALSE(ran.load());
    window->Destroy();
    plat::headless::Reset();
}

TEST(Cy_DeviceAPIManager, TheQueueIsFirstInFirstOutAndOwnsWhatItHolds)
{
    Log log;
    {
        Cy_DeviceAPILockQueueT<Cy_DeviceAPICommand> queue;
        Cy_DeviceAPIQueueBaseT<Cy_DeviceAPICommand>& base = queue;
        Cy_DeviceAPICommand* out = nullptr;
        EXPECT_EQ(base.Pop(out), -1);
        EXPECT_EQ(out, nullptr);
        auto* first = new TestCommand(log, 1);
        ASSERT_EQ(base.Push(first), 0);
        ASSERT_EQ(base.Push(new TestCommand(log, 2)), 0);
        ASSERT_EQ(base.Pop(out), 0);
        EXPECT_EQ(out, first);
        EXPECT_EQ(queue.Count(), 1);
        delete out;
    }
    // The second went with the queue, unrun.
    EXPECT_EQ(log.deleted, 2);
    EXPECT_TRUE(log.order.empty());
}

}  // namespace
}  // namespace lumrt
