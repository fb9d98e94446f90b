// A cell whose look is the same on every row is resolved once per paint
// and its look held for the rows after: what changes between paints (the
// cell's own style set as a script sets it, its style sheet, a bound
// value in the dataset) shows at the next paint on every row.
#include "GridScene.h"

#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class GridHeldLookPaint : public grid_scene::GridScene {
protected:
    // The background at the middle of each of the three rows of column col.
    std::vector<uint32_t> Column(int col)
    {
        std::vector<uint32_t> out;
        for (int row = 0; row < 3; ++row)
            out.push_back(Pixel(10 + 60 * col + 20, 10 + 20 * row + 10));
        return out;
    }
    void Repaint(Cy_Grid& grid)
    {
        grid.Redraw(0);
        PaintAll();
    }
};

using Rows = std::vector<uint32_t>;

}  // namespace

TEST_F(GridHeldLookPaint, ChangesBetweenPaintsShowOnEveryRow)
{
    Build(240, 140, R"(<Grid id="grid" left="10" top="10" width="220" height="120"><Formats><Format id="default">
<Columns><Col size="60"/><Col size="60"/><Col size="60"/></Columns><Rows><Row band="body" size="20"/></Rows>
<Band id="body" cellbackground="#f8faff" cellline="1px solid #c8ced8">
<Cell col="0" background="#ff0000"/><Cell col="1" background="bind:bg"/><Cell col="2"/></Band>
</Format></Formats></Grid>)");
    Cy_Grid* g = Grid("grid");
    ASSERT_NE(g, nullptr);
    Cy_NormalDataset* rows = Bind(*g, {{"bg", CY_COLTYPE_STRING}}, {{"#102030"}, {"#203040"}, {"#304050"}});
    EXPECT_EQ(Column(0), (Rows{0xff0000, 0xff0000, 0xff0000}));
    EXPECT_EQ(Column(1), (Rows{0x102030, 0x203040, 0x304050}));
    EXPECT_EQ(Column(2), (Rows{0xf8faff, 0xf8faff, 0xf8faff}));

    // The cell's own background, set as a script sets it.
    Cy_Cell* own = g->GetBodyBand()->Get(0);
    ASSERT_EQ(own->set_background(Cy_Variant(Cy_XString("#0000ff"))), 0);
    Repaint(*g);
    EXPECT_EQ(Column(0), (Rows{0x0000ff, 0x0000ff, 0x0000ff}));

    // A style sheet value for a cell that had none.
    Cy_Cell* styled = g->GetBodyBand()->Get(2);
    ASSERT_EQ(styled->GetStyleObject()->SetStyleProperty("background:#00aa00"), 0);
    (void)styled->ApplyCSSObject(nullptr);
    Repaint(*g);
    EXPECT_EQ(Column(2), (Rows{0x00aa00, 0x00aa00, 0x00aa00}));

    // A bound value changed in the dataset; the other rows keep theirs.
    ASSERT_GE(rows->SetColumn(1, 0, Cy_Variant(Cy_XString("#00ff00"))), 0);
    Repaint(*g);
    EXPECT_EQ(Column(1), (Rows{0x102030, 0x00ff00, 0x304050}));
    EXPECT_EQ(Column(0), (Rows{0x0000ff, 0x0000ff, 0x0000ff}));

    // Binding the held cell's background makes it follow the rows again.
    ASSERT_EQ(own->set_background(Cy_Variant(Cy_XString("bind:bg"))), 0);
    Repaint(*g);
    EXPECT_EQ(Column(0), (Rows{0x102030, 0x00ff00, 0x304050}));
}

// A held cell keeps one look per kind of row it meets in a paint: selected
// or not, odd or even. Within one paint all four show; a selection moved
// between paints shows at the next.
TEST_F(GridHeldLookPaint, KeptLooksFollowSelectionAndParity)
{
    Build(240, 140, R"(<Grid id="grid" left="10" top="10" width="220" height="120" selecttype="multirow">
<Formats><Format id="default"><Columns><Col size="60"/><Col size="60"/><Col size="60"/></Columns>
<Rows><Row band="body" size="20"/></Rows><Band id="body" cellbackground="#f8faff" cellbackground2="#e0e8f0"
selectbackground="#3d6fb4" cellline="1px solid #c8ced8"><Cell col="0"/><Cell col="1" text="bind:name"/>
<Cell col="2" background="#ffeecc"/></Band></Format></Formats></Grid>)");
    Cy_Grid* g = Grid("grid");
    ASSERT_NE(g, nullptr);
    (void)Bind(*g, {{"name", CY_COLTYPE_STRING}}, {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}});
    const auto column = [&](int col) {
        Rows out;
        for (int row = 0; row < 5; ++row)
            out.push_back(Pixel(10 + 60 * col + 40, 10 + 20 * row + 10));
        return out;
    };
    constexpr uint32_t kEven = 0xf8faff, kOdd = 0xe0e8f0, kSel = 0x3d6fb4, kOwn = 0xffeecc;
    // Rows 1 and 2 selected: selected odd, selected even, and both kinds
    // unselected in one paint.
    ASSERT_EQ(g->ChangeSelect(0, 1, 0, 0, 0, Cy_Grid::kNoRow), 1);
    ASSERT_EQ(g->ChangeSelect(0, 2, 0, 1, 0, Cy_Grid::kNoRow), 1);
    Repaint(*g);
    for (int col : {0, 1})
        EXPECT_EQ(column(col), (Rows{kEven, kSel, kSel, kOdd, kEven})) << col;
    // The band's second background still wins over the cell's own on odd
    // rows.
    EXPECT_EQ(column(2), (Rows{kOwn, kSel, kSel, kOdd, kOwn}));

    // The selection moved between paints.
    ASSERT_EQ(g->ChangeSelect(0, 3, 0, 0, 0, Cy_Grid::kNoRow), 1);
    Repaint(*g);
    EXPECT_EQ(column(0), (Rows{kEven, kOdd, kEven, kSel, kEven}));
}

// A band background bound to a column paints each row's colour, in every
// cell that has none of its own, from the first paint after binding on;
// binding another dataset paints its colours.
TEST_F(GridHeldLookPaint, BandBackgroundBoundToAColumnFollowsTheRows)
{
    Build(200, 90, R"(<Grid id="grid" left="10" top="10" width="180" height="70"><Formats><Format id="default">
<Columns><Col size="60"/><Col size="60"/><Col size="60"/></Columns><Rows><Row band="body" size="20"/></Rows>
<Band id="body" cellbackground="bind:bg" cellline="1px solid #c8ced8" cellfont="antialias 10 DejaVu Sans">
<Cell col="0"/><Cell col="1" background="#ff0000"/><Cell col="2" text="bind:name"/></Band>
</Format></Formats></Grid>)");
    Cy_Grid* g = Grid("grid");
    ASSERT_NE(g, nullptr);
    (void)Bind(*g, {{"bg", CY_COLTYPE_STRING}, {"name", CY_COLTYPE_STRING}},
               {{"#a0c8f0", "one"}, {"#f0d890", "two"}, {"#b8e0b0", "three"}});
    EXPECT_EQ(Column(0), (Rows{0xa0c8f0, 0xf0d890, 0xb8e0b0}));
    EXPECT_EQ(Column(1), (Rows{0xff0000, 0xff0000, 0xff0000}));
    // Right of the texts of the last column.
    Rows texts;
    for (int row = 0; row < 3; ++row)
        texts.push_back(Pixel(10 + 120 + 52, 10 + 20 * row + 10));
    EXPECT_EQ(texts, (Rows{0xa0c8f0, 0xf0d890, 0xb8e0b0}));
    CompareWith("band-bound");

    (void)Bind(*g, {{"bg", CY_COLTYPE_STRING}, {"name", CY_COLTYPE_STRING}},
               {{"#303030", "a"}, {"#606060", "b"}, {"#909090", "c"}});
    EXPECT_EQ(Column(0), (Rows{0x303030, 0x606060, 0x909090}));
}
