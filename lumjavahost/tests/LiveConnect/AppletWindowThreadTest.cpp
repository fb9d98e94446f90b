// The hand-over of LiveConnect work to the window thread: work from
// another thread runs on the window thread, a call back from the window
// thread runs in place, and a window thread that does not answer in time
// makes the caller give up without the work running later.
#include "lumjavahost/LiveConnect/Cy_AppletWindowThread.h"
#include "Support/WindowLoop.h"

#include <atomic>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

namespace {

using applet_test::WindowLoop;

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
