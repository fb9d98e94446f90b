// The hand-over through an engine window's control messages: work from
// another thread runs on the window's thread when that thread serves its
// messages, and a window that is gone takes no work.
#include "lumjavahost/LiveConnect/Cy_AppletWindowThread.h"

#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace {

class AppletWindowHandOver : public cy_window_test::WindowScene {
protected:
    void TearDown() override
    {
        Cy_AppletWindowThread::Uninstall();
        cy_window_test::WindowScene::TearDown();
    }
};

TEST_F(AppletWindowHandOver, WorkRunsWhenTheWindowThreadServesItsMessages)
{
    Cy_Window* window = MakeWindow("root", 0, 0, 100, 60);
    Cy_AppletWindowThread::InstallWindow(window->GetWindowHandle());
    std::thread::id ranOn;
    std::atomic<int> answer{-1};
    std::thread caller([&] { answer = Cy_AppletWindowThread::Run([&] { ranOn = std::this_thread::get_id(); }) ? 1 : 0; });
    while (answer < 0)
        Pump();
    caller.join();
    EXPECT_EQ(answer.load(), 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());

    // Once the window is gone nothing can be posted: the caller is told at
    // once instead of waiting out its time.
    const HWND gone = window->GetWindowHandle();
    DestroyWindow(gone);
    Pump();
    bool refused = false;
    std::thread late([&] { refused = !Cy_AppletWindowThread::Run([] {}, std::chrono::milliseconds(2000)); });
    late.join();
    EXPECT_TRUE(refused);
}

}  // namespace
