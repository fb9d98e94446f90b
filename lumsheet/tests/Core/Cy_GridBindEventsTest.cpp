// The grid's eight dataset handlers as one table: the bit each adds to the
// dataset word (read back as the word's previous value once the grid has
// acted on it) and what each answers the dataset; and a reload that emptied
// the dataset before its start was announced.
#include "GridCursorFixture_p.h"
#include "GridFixture_p.h"

#include "lumdata/Cy_DatasetEventInfo.h"

#include <gtest/gtest.h>

#include <functional>

TEST(CyGridBindEvents, EachHandlerAddsItsBitAndAnswers)
{
    using Handler = int32_t (Cy_Grid::*)(const Cy_Object*, Cy_Object*);
    struct Case {
        const char* name;
        Handler handler;
        uint16_t bits;
        int32_t result;
    } const cases[] = {
        {"onload", &Cy_Grid::OnLoad, 1, 0},
        {"onloadstart", &Cy_Grid::OnLoadStarted, 256, 0},
        {"cancolumnchange", &Cy_Grid::CanColumnChange, 272, 1},
        {"oncolumnchanged", &Cy_Grid::OnColumnChanged, 16, 0},
        {"canrowposchange", &Cy_Grid::CanRowPosChange, 288, 1},
        {"onrowposchanged", &Cy_Grid::OnRowPosChanged, 32, 0},
        {"onrowsetchanged", &Cy_Grid::OnRowsetChanged, 64, 0},
        {"onvaluechanged", &Cy_Grid::OnValueChanged, 128, 0},
    };
    for (const Case& c : cases) {
        Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
        EXPECT_EQ(std::invoke(c.handler, *grid, nullptr, nullptr), c.result) << c.name;
        EXPECT_EQ(grid->m_wDatasetStatus.previous, c.bits) << c.name;
        EXPECT_EQ(grid->m_wDatasetStatus.current, 0) << c.name;
    }
}

// A transaction empties its output dataset without a rowset event, then
// starts loading it: at the start the grid lets the old rows go, and the
// rows the load then appends count from the first. A start over rows that
// are all still there changes nothing.
TEST(CyGridBindEvents, ALoadStartAfterAQuietEmptyingShowsNoOldRows)
{
    using namespace grid_cursor_test;
    for (bool emptied : {true, false}) {
        SCOPED_TRACE(emptied ? "emptied" : "kept");
        Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(20);
        Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
        (void)g->MoveVScrollCell(10, 1);
        ASSERT_EQ(g->m_nRowCount, 20);
        if (emptied)
            (void)rows->ClearData(0);
        EXPECT_EQ(g->OnLoadStarted(rows.Get(), nullptr), 0);
        EXPECT_EQ(g->m_nRowCount, emptied ? 0 : 20);
        EXPECT_EQ(g->m_nRealRowCount, emptied ? 0 : 20);
        if (!emptied)
            continue;
        EXPECT_EQ(g->m_scroll.m_nTopRow, 0);

        // Three rows arrive: they are the grid's rows 0 to 2.
        for (int i = 0; i < 3; ++i)
            ASSERT_GE(rows->AppendRow(0), 0);
        Cy_ObjectPtrT<Cy_DSLoadEventInfo> appended(new Cy_DSLoadEventInfo(1, 0, Cy_XString()));
        EXPECT_EQ(g->OnLoad(rows.Get(), appended.Get()), 0);
        EXPECT_EQ(g->m_nRowCount, 3);
        EXPECT_EQ(g->m_nRealRowCount, 3);
    }
}
