// Blinking cells in a window: the end of a blink posted to the grid's
// thread with a redraw at both ends, two grids on the one worker, and a
// grid destroyed while it blinks (the entry keeps it whole until then).
// Headless only: one of them moves the window layer's virtual clock.
#include "GridScene.h"

#include "lumsheet/Blink/Cy_CellBlinkThread.h"

#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace {

// Runs the calling thread's messages until done answers true; false after
// a long cap (a loaded machine is slow, never this slow).
bool PumpUntil(const std::function<bool()>& done)
{
    const auto cap = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        MSG msg{};
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
            continue;
        }
        if (std::chrono::steady_clock::now() > cap)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Grids in a form in a window: ends come as requests to the window.
class CyCellBlinkScene : public grid_scene::GridScene {
protected:
    void TearDown() override
    {
        // Nothing a test leaves may outlive the scene's window.
        EXPECT_TRUE(PumpUntil([] { return Cy_CellBlinkThread::Get().GetEntryCount() == 0; }));
        Cy_CellBlinkThread::SetClock(nullptr);
        grid_scene::GridScene::TearDown();
    }
    void BuildTwo()
    {
        const char* grid = R"(width="140" height="90"><Formats><Format id="default">
            <Columns><Col size="60"/><Col size="60"/></Columns>
            <Rows><Row band="head" size="20"/><Row size="20"/></Rows>
            <Band id="head"><Cell text="a"/><Cell col="1" text="b"/></Band>
            <Band id="body"><Cell text="bind:a"/><Cell col="1" text="bind:b"/></Band>
            </Format></Formats></Grid>)";
        Build(320, 110, std::string(R"(<Grid id="one" left="10" top="10" )") + grid + R"(<Grid id="two" left="170" top="10" )" +
                            grid);
        for (const char* id : {"one", "two"})
            Bind(*Grid(id), {{"a", CY_COLTYPE_STRING}, {"b", CY_COLTYPE_STRING}}, {{"1", "2"}, {"3", "4"}});
    }
    bool Invalid() { return GetUpdateRect(Window()->GetWindowHandle(), nullptr, FALSE) != FALSE; }
};

}  // namespace

TEST_F(CyCellBlinkScene, EndsOnTheGridsThreadAndRedrawsAtBothEnds)
{
    Cy_CellBlinkThread::SetClock(&plat::headless::Now);
    BuildTwo();
    Cy_Grid* grid = Grid("one");
    ASSERT_FALSE(Invalid());
    EXPECT_EQ(grid->BlinkCell(1, 1, 0, 500), 0);
    EXPECT_TRUE(Invalid());
    Paint();
    ASSERT_FALSE(Invalid());

    plat::headless::AdvanceClock(501);
    Cy_CellBlinkThread::Get().Wake();
    // The request's turn of the loop ends the blink and asks for a paint.
    ASSERT_TRUE(PumpUntil([&] { return grid->GetCellBlink()->GetBlinkState(1, 1, 0) == 0; }));
    EXPECT_TRUE(Invalid());
    EXPECT_EQ(Cy_CellBlinkThread::Get().GetEntryCount(), 0);
}

// Both grids' blinks end through the one worker. The virtual clock holds
// the deadlines until the test moves it: on a loaded machine the real one
// could end the first blink before the count is read.
TEST_F(CyCellBlinkScene, TwoGridsOnTheOneWorker)
{
    Cy_CellBlinkThread::SetClock(&plat::headless::Now);
    BuildTwo();
    Cy_Grid* one = Grid("one");
    Cy_Grid* two = Grid("two");
    EXPECT_EQ(one->BlinkCell(0, 0, 0, 3), 0);
    EXPECT_EQ(two->BlinkCell(1, 1, 0, 6), 0);
    EXPECT_EQ(two->BlinkCell(0, 1, 0, 2), 0);
    EXPECT_EQ(Cy_CellBlinkThread::Get().GetEntryCount(), 3);
    plat::headless::AdvanceClock(7);
    Cy_CellBlinkThread::Get().Wake();
    ASSERT_TRUE(PumpUntil([] { return Cy_CellBlinkThread::Get().GetEntryCount() == 0; }));
    EXPECT_EQ(one->GetCellBlink()->GetCount(), 0);
    EXPECT_EQ(two->GetCellBlink()->GetCount(), 0);
}

// The form goes while a cell blinks: the entry keeps the grid, and its end
// later finds it whole, redraws nothing and lets it go there.
TEST_F(CyCellBlinkScene, AGridDestroyedWhileItBlinks)
{
    BuildTwo();
    EXPECT_EQ(Grid("two")->BlinkCell(0, 0, 0, 5), 0);
    EXPECT_EQ(Grid("one")->BlinkCell(1, 0, 0, 5), 0);
    form->Destroy();
    form = nullptr;
    m_datasets.clear();
    EXPECT_EQ(Cy_CellBlinkThread::Get().GetEntryCount(), 2);
    ASSERT_TRUE(PumpUntil([] { return Cy_CellBlinkThread::Get().GetEntryCount() == 0; }));
}
