// A cell whose look is the same on every row is resolved once and its
// look held for the rows after, and for the paints after while nothing it
// rests on changes: what changes between paints (the cell's own style set
// as a script sets it, its style sheet, a bound value in the dataset, its
// band, the grid, the format, the bound columns) shows at the next paint
// on every row, as a paint that resolves every cell afresh shows it.
#include "GridScene.h"

#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class GridHeldLookPaint : public grid_scene::GridScene {
public:
    void Repaint(Cy_Grid& grid)
    {
        grid.Redraw(0);
        PaintAll();
    }

protected:
    // The background at the middle of each of the three rows of column col.
    std::vector<uint32_t> Column(int col)
    {
        std::vector<uint32_t> out;
        for (int row = 0; row < 3; ++row)
            out.push_back(Pixel(10 + 60 * col + 20, 10 + 20 * row + 10));
        return out;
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

// Each road that changes what a held look rests on, taken between two
// paints: the next paint shows the change, pixel for pixel as a paint
// that resolves every cell afresh.
namespace {

void Set(Cy_Object* object, const char* name, const char* text)
{
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text))), 0) << name;
}

class GridHeldLookRoads;

struct ChangeRoad {
    const char* name;
    void (*change)(GridHeldLookRoads& scene, Cy_Grid& grid);
};

class GridHeldLookRoads : public GridHeldLookPaint, public ::testing::WithParamInterface<ChangeRoad> {
public:
    using GridHeldLookPaint::Bind;
};

const ChangeRoad kRoads[] = {
    {"cell_style", [](GridHeldLookRoads&, Cy_Grid& g) { Set(g.GetBodyBand()->Get(0), "background", "#0000ff"); }},
    {"cell_display_type", [](GridHeldLookRoads&, Cy_Grid& g) { Set(g.GetBodyBand()->Get(1), "displaytype", "none"); }},
    {"cell_alignment", [](GridHeldLookRoads&, Cy_Grid& g) { Set(g.GetBodyBand()->Get(1), "align", "right"); }},
    {"band_background", [](GridHeldLookRoads&, Cy_Grid& g) { Set(g.GetBodyBand(), "cellbackground", "#d0ffd0"); }},
    {"band_background2", [](GridHeldLookRoads&, Cy_Grid& g) { Set(g.GetBodyBand(), "cellbackground2", "#ffd0d0"); }},
    {"cell_style_sheet",
     [](GridHeldLookRoads&, Cy_Grid& g) {
         Cy_Cell* cell = g.GetBodyBand()->Get(2);
         ASSERT_EQ(cell->GetStyleObject()->SetStyleProperty("background:#00aa00"), 0);
         (void)cell->ApplyCSSObject(nullptr);
     }},
    {"format", [](GridHeldLookRoads&, Cy_Grid& g) { ASSERT_EQ(g.set_formatid(Cy_Variant(Cy_XString("B"))), 0); }},
    {"bound_column_type",
     [](GridHeldLookRoads& scene, Cy_Grid& g) {
         (void)scene.Bind(g, {{"name", CY_COLTYPE_INT}}, {{"1"}, {"22"}, {"333"}, {"4"}});
     }},
    {"value_loaded_in_place",
     [](GridHeldLookRoads&, Cy_Grid& g) {
         Cy_Variant value;
         ASSERT_EQ(g.GetBodyBand()->Get(0)->get_background(value), 0);
         auto* background = dynamic_cast<Cy_BackGround*>(value.ToObject());
         ASSERT_NE(background, nullptr);
         ASSERT_GE(background->Load(Cy_XString("#884400")), 0);
     }},
};

}  // namespace

TEST_P(GridHeldLookRoads, NextPaintEqualsAFreshOne)
{
    Build(240, 140, R"(<Grid id="grid" left="10" top="10" width="220" height="120"><Formats>
<Format id="default"><Columns><Col size="60"/><Col size="60"/><Col size="60"/></Columns>
<Rows><Row band="body" size="20"/></Rows><Band id="body" cellbackground="#f8faff">
<Cell col="0" background="#ff0000"/><Cell col="1" text="bind:name"/><Cell col="2"/></Band></Format>
<Format id="B"><Columns><Col size="60"/><Col size="60"/><Col size="60"/></Columns>
<Rows><Row band="body" size="20"/></Rows><Band id="body" cellbackground="#f8faff">
<Cell col="0" background="#ffcc00"/><Cell col="1" text="bind:name"/><Cell col="2"/></Band></Format>
</Formats></Grid>)");
    Cy_Grid* g = Grid("grid");
    ASSERT_NE(g, nullptr);
    (void)Bind(*g, {{"name", CY_COLTYPE_STRING}}, {{"a"}, {"bb"}, {"ccc"}, {"d"}});
    Repaint(*g);
    const std::vector<uint8_t> before = Presented().bgra;
    GetParam().change(*this, *g);
    if (HasFatalFailure())
        return;
    Repaint(*g);
    const std::vector<uint8_t> kept = Presented().bgra;
    g->NoteLookChange();
    Repaint(*g);
    EXPECT_NE(kept, before) << "the change shows nothing";
    EXPECT_EQ(kept, Presented().bgra);
}

INSTANTIATE_TEST_SUITE_P(Roads, GridHeldLookRoads, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<ChangeRoad>& info) { return info.param.name; });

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
