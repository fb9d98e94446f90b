// The clean-up thread's registry and its passes: registration by manager,
// the order of a pass, a hook that unregisters during the pass, and a
// thread that runs passes at its period and stops at once when asked.
#include "lumcore/PlatformLib/Resource/Cy_ResourceCleanupThread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(Cy_ResourceCleanupThreadTest, PassVisitsRegisteredManagersInOrder)
{
    Cy_ResourceCleanupThread cleanup;
    int a = 0, b = 0, c = 0;
    std::string order;
    EXPECT_EQ(cleanup.Register(&a, [&] { order += 'a'; }), 1);
    // b takes c off the registry while the pass runs: c is skipped.
    EXPECT_EQ(cleanup.Register(&b,
                               [&] {
                                   order += 'b';
                                   cleanup.Unregister(&c);
                               }),
              1);
    EXPECT_EQ(cleanup.Register(&c, [&] { order += 'c'; }), 1);
    EXPECT_EQ(cleanup.Register(&a, [&] { order += 'x'; }), 0);
    EXPECT_EQ(cleanup.Register(nullptr, [&] { order += 'n'; }), 0);
    cleanup.RunPass();
    EXPECT_EQ(order, "ab");
    EXPECT_EQ(cleanup.GetCount(), 2);
    EXPECT_EQ(cleanup.Unregister(&c), 0);
}

TEST(Cy_ResourceCleanupThreadTest, ThreadRunsPassesUntilStopped)
{
    Cy_ResourceCleanupThread cleanup;
    EXPECT_EQ(cleanup.GetPeriod(), 60000);
    cleanup.SetPeriod(1);
    std::mutex lock;
    std::condition_variable changed;
    int passes = 0;
    int manager = 0;
    cleanup.Register(&manager, [&] {
        std::lock_guard<std::mutex> guard(lock);
        ++passes;
        changed.notify_all();
    });
    EXPECT_EQ(cleanup.Start(), 1);
    EXPECT_EQ(cleanup.Start(), 0);
    {
        std::unique_lock<std::mutex> guard(lock);
        ASSERT_TRUE(changed.wait_for(guard, std::chrono::seconds(10), [&] { return passes >= 2; }));
    }
    cleanup.Stop();
    EXPECT_EQ(cleanup.IsRunning(), 0);

    // With the full period, Stop does not wait for it to pass.
    cleanup.SetPeriod(60000);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(cleanup.Start(), 1);
    cleanup.Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
