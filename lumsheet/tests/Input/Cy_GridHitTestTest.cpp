// The clicked cell and the current cell under a point, on the laid-out
// grid of the cursor fixture, and the text click item over texts of any
// first letter.
#include "../Core/GridCursorFixture_p.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace grid_cursor_test;

TEST(CyGridHitTest, ClickedAndCurrentCells)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(20);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    EXPECT_EQ(g->SetClickPoint(Cy_Point(100, 50)), 1);
    EXPECT_EQ(std::vector<int32_t>(g->m_clicked, g->m_clicked + 5), (std::vector<int32_t>{0, 0, 3, 1, 1}));
    EXPECT_EQ(g->SetClickPoint(Cy_Point(240, 30)), 0);
    EXPECT_EQ(std::vector<int32_t>(g->m_clicked, g->m_clicked + 10),
              (std::vector<int32_t>{0, -9, -1, -1, -1, 0, 0, 3, 1, 1}));

    (void)g->ChangeCurrent(3, 0, 0);
    EXPECT_EQ(g->IsInCurrentCell(Cy_Point(60, 50)), 1);  // the merged cell spans 40-150
    EXPECT_EQ(g->IsInCurrentCell(Cy_Point(60, 30)), 0);
    EXPECT_EQ(g->IsInClickedCell(Cy_Point(240, 35)), 1);
    (void)g->SetMousePoint(Cy_Point(60, 30));
    EXPECT_EQ(g->IsInCurrentCell(), 0);
    EXPECT_EQ(g->IsInClickedCell(), 0);

    // A cell without sub-cells answers 1 and names none.
    Cy_RawCell* sub = g->GetBodyBand()->Get(0);
    int32_t subRow = 0, subCol = 0, subIndex = 0;
    EXPECT_EQ(g->CheckBoundSubCell(g->GetBodyBand()->Get(0), &sub, nullptr, 0, 0, subRow, subCol, subIndex,
                                   Cy_Point(60, 30), 0),
              1);
    EXPECT_EQ(sub, nullptr);
    EXPECT_EQ(subIndex, -1);
    EXPECT_EQ(g->CheckBoundSubCell(nullptr, &sub, nullptr, 0, 0, subRow, subCol, subIndex, Cy_Point(60, 30), 0), 0);
}

// The click item over a centred text, whatever its first letter: the
// measure's answer is that glyph's right bearing, negative for "r" or "f"
// in many faces, and no failure.
TEST(CyGridHitTest, TextItemsWhateverTheirFirstGlyph)
{
    constexpr const char* kText = R"(<Grid><Formats><Format id="default">
        <Columns><Column size="100"/></Columns>
        <Rows><Row size="24" band="head"/><Row size="22"/></Rows>
        <Band id="head"><Cell text="h"/></Band>
        <Band id="body" cellfont="antialias 10 DejaVu Sans"><Cell text="bind:b" align="center middle"/></Band>
        </Format></Formats></Grid>)";
    const char* const texts[] = {"Go", "row 1", "fy", "jar"};
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(4);
    for (int row = 0; row < 4; ++row)
        ASSERT_GE(rows->SetColumn(row, 1, Cy_Variant(Cy_XString(texts[row]))), 0);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get(), kText);
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(texts[row]);
        (void)g->ChangeCurrent(0, row, 0);
        const int32_t top = 24 + 22 * row;
        for (const auto& [x, item] : {std::pair<int, const char*>{50, "text"}, {3, ""}}) {
            (void)g->SetMousePoint(Cy_Point(x, top + 11));
            ASSERT_EQ(g->SetClickPoint(g->m_ptMouse), 1);
            EXPECT_EQ(grid_test::Str(g->GetClickItem()), item) << x;
        }
    }
}
