// The grid's preparation of a cell with its style for a row, and the tree
// check toggled through the cell's bound treecheck.
#include "GridFixture_p.h"

#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"

#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

using grid_test::GridFrom;

namespace {

std::string Saved(const Cy_Object* object)
{
    if (!object)
        return "<none>";
    Cy_XString text;
    object->ConvToString(text);
    return text.GetString() ? text.GetString() : "";
}

struct BoundGrid {
    BoundGrid()
        : grid(GridFrom(R"(<Grid><Formats><Format id="default">
            <Band id="body"><Cell text="bind:c"/><Cell col="1"/></Band>
            </Format></Formats></Grid>)")),
          dataset(new Cy_NormalDataset)
    {
        dataset->SetName("ds");
        EXPECT_GE(dataset->AddColumn(Cy_XString("c"), CY_COLTYPE_STRING, 32, 0), 0);
        EXPECT_GE(dataset->AddColumn(Cy_XString("k"), CY_COLTYPE_INT, 4, 0), 0);
        for (auto [color, check] : {std::pair{"red", 1}, {"blue", 0}}) {
            const int row = dataset->AppendRow(0);
            EXPECT_GE(dataset->SetColumn(row, 0, Cy_Variant(Cy_XString(color))), 0);
            EXPECT_GE(dataset->SetColumn(row, 1, Cy_Variant(check)), 0);
        }
        Cy_Variant bind;
        bind.SetObject(dataset.Get(), 0);
        EXPECT_EQ(grid->set_binddataset(bind), 0);
    }
    Cy_ObjectPtrT<Cy_Grid> grid;
    Cy_ObjectPtrT<Cy_NormalDataset> dataset;
};

}  // namespace

TEST(CyGridStylePrep, EditCellTakesTheStyleAttributesForTheRow)
{
    BoundGrid b;
    Cy_Cell* cell = b.grid->GetBodyBand()->Get(0);
    ASSERT_EQ(cell->SetProperty(Cy_XString("align"), Cy_Variant(Cy_XString("right"))), 0);
    ASSERT_EQ(cell->SetProperty(Cy_XString("controlbackground"), Cy_Variant(Cy_XString("bind:c"))), 0);
    for (int row = 0; row < 2; ++row) {
        ASSERT_EQ(b.grid->GetEditCell(cell, row, 0, 1), cell);
        Cy_ObjectPtrT<Cy_BackGround> expected(new Cy_BackGround());
        (void)expected->Load(Cy_XString(row ? "blue" : "red"));
        EXPECT_EQ(Saved(cell->GetEffectiveValue(kControlbackground)), Saved(expected.Get())) << row;
        EXPECT_EQ(Saved(cell->GetEffectiveValue(kAlign)), "right");
    }
    // Without the style nothing of it is prepared.
    Cy_Cell* plain = b.grid->GetBodyBand()->Get(1);
    ASSERT_EQ(plain->SetProperty(Cy_XString("align"), Cy_Variant(Cy_XString("left"))), 0);
    ASSERT_EQ(b.grid->GetEditCell(plain, 0, 0, 0), plain);
    EXPECT_EQ(plain->GetEffectiveValue(kAlign), nullptr);
}

TEST(CyGridStylePrep, ToggleTreeCheckNegatesTheBoundValue)
{
    BoundGrid b;
    Cy_Cell* cell = b.grid->GetBodyBand()->Get(1);
    ASSERT_EQ(cell->SetProperty(Cy_XString("treecheck"), Cy_Variant(Cy_XString("bind:k"))), 0);
    int32_t first = 0, second = 1;
    EXPECT_EQ(b.grid->ToggleTreeCheck(cell, &first, nullptr), 1);
    EXPECT_EQ(b.grid->ToggleTreeCheck(cell, &second, nullptr), 1);
    Cy_Variant value;
    (void)b.dataset->GetColumn(0, 1, value);
    EXPECT_EQ(value.ToInt32(), 0);
    (void)b.dataset->GetColumn(1, 1, value);
    EXPECT_EQ(value.ToInt32(), 1);
    EXPECT_EQ(b.grid->ToggleTreeCheck(nullptr, &first, nullptr), 0);
}
