// Blinking cells of grids without a window: blinkCell's arguments and
// bands; blinks that end on a test clock (the blinked state until the
// deadline, normal after it, a second blink restarting the period, the
// grid kept alive meanwhile) and only on the grid's own thread. The scenes
// in a window are in tests/Paint/Cy_CellBlinkSceneTest.cpp.
#include "../Core/GridFixture_p.h"

#include "lumsheet/Blink/Cy_CellBlinkThread.h"

#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using grid_test::GridFrom;

namespace {

std::atomic<uint64_t> g_now{5000};
uint64_t TestClock() { return g_now.load(); }

constexpr const char* kHeadAndBody = R"(<Grid><Formats><Format id="default">
    <Band id="head"><Cell text="bind:a"/><Cell col="1" text="bind:b"/><Cell col="2" text="bind:c"/></Band>
    <Band id="body"><Cell text="bind:a"/><Cell col="1" text="bind:b"/><Cell col="2" text="bind:c"/></Band>
    </Format></Formats></Grid>)";

class Cy_WatchedGrid : public Cy_Grid {
public:
    explicit Cy_WatchedGrid(bool* gone) : m_gone(gone) {}
    ~Cy_WatchedGrid() override { *m_gone = true; }

private:
    bool* m_gone;
};

// Grids without a window: their blinks end on their own thread when it
// asks (EndDueBlinks), on a clock the test moves.
class CyCellBlinkClock : public ::testing::Test {
protected:
    void SetUp() override { Cy_CellBlinkThread::SetClock(&TestClock); }
    void TearDown() override
    {
        g_now += 1'000'000;
        (void)Cy_CellBlinkThread::Get().EndDueBlinks();
        EXPECT_EQ(Cy_CellBlinkThread::Get().GetEntryCount(), 0);
        Cy_CellBlinkThread::SetClock(nullptr);
    }
    static int32_t Blink(Cy_Grid& grid, std::initializer_list<Cy_Variant> args)
    {
        Cy_Variant result;
        return grid.CallMethod(Cy_XString("blinkCell"), args.begin(), int(args.size()), result);
    }
    static int Pseudo(Cy_Grid& grid, int cell, int row)
    {
        Cy_Cell* c = grid.GetBand(row)->Get(cell);
        c->SetPseudoStyle(1);
        EXPECT_EQ(grid.GetCellStylePseudo(c, row, 0), 0);
        return c->GetCurPseudo();
    }
    static void Advance(uint64_t ms)
    {
        g_now += ms;
        Cy_CellBlinkThread::Get().Wake();
    }
};

}  // namespace

TEST_F(CyCellBlinkClock, ArgumentsBandsAndColumnIds)
{
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(kHeadAndBody);
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    dataset->SetName("abc");
    for (const char* column : {"a", "b", "c"})
        ASSERT_GE(dataset->AddColumn(Cy_XString(column), CY_COLTYPE_STRING, 32, 0), 0);
    Cy_Variant bind;
    bind.SetObject(dataset.Get(), 0);
    ASSERT_EQ(grid->set_binddataset(bind), 0);
    Cy_CellBlink& table = *grid->GetCellBlink();
    Cy_CellBlinkThread& worker = Cy_CellBlinkThread::Get();
    EXPECT_EQ(Blink(*grid, {Cy_Variant(0), Cy_Variant(2)}), 0x8500012b);
    EXPECT_EQ(Blink(*grid, {Cy_Variant(-3), Cy_Variant(0), Cy_Variant(100)}), 0x05000002);
    EXPECT_EQ(Blink(*grid, {Cy_Variant(-9), Cy_Variant(0), Cy_Variant(100)}), 0x05000002);
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_EQ(worker.GetEntryCount(grid.Get()), 0);

    // Head cells by their columns: an id no cell binds is skipped.
    EXPECT_EQ(Blink(*grid, {Cy_Variant(-1), Cy_Variant(Cy_XString("a, 'c',zz")), Cy_Variant(0), Cy_Variant(300)}),
              0);
    EXPECT_EQ(table.GetBlinkState(-1, 0, 0), 1);
    EXPECT_EQ(table.GetBlinkState(-1, 1, 0), 0);
    EXPECT_EQ(table.GetBlinkState(-1, 2, 0), 1);
    EXPECT_EQ(Blink(*grid, {Cy_Variant(-1), Cy_Variant(Cy_XString("zz")), Cy_Variant(300)}), 0);
    // A cell index, with and without a pivot; a row past what the key's
    // fields hold still names its own cell.
    EXPECT_EQ(Blink(*grid, {Cy_Variant(4), Cy_Variant(1), Cy_Variant(2), Cy_Variant(300)}), 0);
    EXPECT_EQ(table.GetBlinkState(4, 1, 2), 1);
    EXPECT_EQ(table.GetBlinkState(4, 1, 0), 0);
    EXPECT_EQ(Blink(*grid, {Cy_Variant(600000), Cy_Variant(1), Cy_Variant(300)}), 0);
    EXPECT_EQ(table.GetBlinkState(600000, 1, 0), 1);
    EXPECT_EQ(worker.GetEntryCount(grid.Get()), 4);
}

TEST_F(CyCellBlinkClock, BlinksUntilTheDeadlineAndRestartsOnASecondCall)
{
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(kHeadAndBody);
    Cy_CellBlinkThread& worker = Cy_CellBlinkThread::Get();
    EXPECT_EQ(Pseudo(*grid, 2, 0), 1);
    EXPECT_EQ(Blink(*grid, {Cy_Variant(0), Cy_Variant(2), Cy_Variant(500)}), 0);
    EXPECT_EQ(Pseudo(*grid, 2, 0), 4);
    EXPECT_EQ(Pseudo(*grid, 1, 0), 1);
    EXPECT_EQ(Pseudo(*grid, 2, 1), 1);

    // A second call 400 ms in counts 500 from then: one entry, one cell,
    // on through the last millisecond of the new period.
    Advance(400);
    EXPECT_EQ(worker.EndDueBlinks(), 0);
    EXPECT_EQ(Blink(*grid, {Cy_Variant(0), Cy_Variant(2), Cy_Variant(500)}), 0);
    EXPECT_EQ(worker.GetEntryCount(grid.Get()), 1);
    EXPECT_EQ(grid->GetCellBlink()->GetCount(), 1);
    Advance(500);
    EXPECT_EQ(worker.EndDueBlinks(), 0);
    EXPECT_EQ(Pseudo(*grid, 2, 0), 4);
    Advance(1);
    EXPECT_EQ(worker.EndDueBlinks(), 1);
    EXPECT_EQ(Pseudo(*grid, 2, 0), 1);
    EXPECT_EQ(worker.GetEntryCount(grid.Get()), 0);
    EXPECT_EQ(grid->GetCellBlink()->GetCount(), 0);
}

TEST_F(CyCellBlinkClock, ABlinkingGridOutlivesItsLastOtherReference)
{
    bool gone = false;
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_WatchedGrid(&gone));
    EXPECT_EQ(grid->BlinkCell(0, 0, 0, 50), 0);
    EXPECT_EQ(grid->BlinkCell(1, 0, 0, 80), 0);
    grid = nullptr;
    EXPECT_FALSE(gone);
    Advance(51);
    EXPECT_EQ(Cy_CellBlinkThread::Get().EndDueBlinks(), 1);
    EXPECT_FALSE(gone);
    Advance(30);
    EXPECT_EQ(Cy_CellBlinkThread::Get().EndDueBlinks(), 1);
    EXPECT_TRUE(gone);
    EXPECT_EQ(Cy_CellBlinkThread::Get().GetEntryCount(), 0);
}

// The worker's own thread never ends a blink: entries of a grid of
// another thread wait for that thread.
TEST_F(CyCellBlinkClock, OnlyTheGridsThreadEndsItsBlinks)
{
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(kHeadAndBody);
    EXPECT_EQ(grid->BlinkCell(0, 1, 0, 10), 0);
    Advance(20);
    int endedElsewhere = -1;
    std::thread([&] { endedElsewhere = Cy_CellBlinkThread::Get().EndDueBlinks(); }).join();
    EXPECT_EQ(endedElsewhere, 0);
    EXPECT_EQ(grid->GetCellBlink()->GetBlinkState(0, 1, 0), 1);
    EXPECT_EQ(Cy_CellBlinkThread::Get().EndDueBlinks(), 1);
    EXPECT_EQ(grid->GetCellBlink()->GetBlinkState(0, 1, 0), 0);
    EXPECT_TRUE(Cy_CellBlinkThread::Get().IsRunning());
}

