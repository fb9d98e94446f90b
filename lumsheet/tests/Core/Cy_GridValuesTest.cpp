// A format cell's value, types, check state and default alignment at one
// display row of the bound dataset.
#include "GridFixture_p.h"

#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using grid_test::GridFrom;
using grid_test::Str;

TEST(CyGridValues, ValuesTypesChecksAndAlignmentAtARow)
{
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(R"(<Grid><Formats><Format id="default">
        <Band id="head"><Cell text="bind:n"/></Band>
        <Band id="body"><Cell expr="1+2"/><Cell col="1" displaytype="bind:t"/><Cell col="2" displaytype="bind:u"/>
        <Cell col="3" text="bind:n"/><Cell col="4" text="0"/><Cell col="5" text=""/><Cell col="6" text="1"/>
        <Cell col="7" text="bind:n" mask="#,##0"/></Band>
        </Format></Formats></Grid>)");
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    dataset->SetName("ds");
    ASSERT_GE(dataset->AddColumn(Cy_XString("t"), CY_COLTYPE_STRING, 32, 0), 0);
    ASSERT_GE(dataset->AddColumn(Cy_XString("u"), CY_COLTYPE_STRING, 32, 0), 0);
    ASSERT_GE(dataset->AddColumn(Cy_XString("n"), CY_COLTYPE_INT, 4, 0), 0);
    ASSERT_GE(dataset->AppendRow(0), 0);
    ASSERT_GE(dataset->SetColumn(0, 0, Cy_Variant(Cy_XString("number"))), 0);
    ASSERT_GE(dataset->SetColumn(0, 1, Cy_Variant(Cy_XString("bogus"))), 0);
    ASSERT_GE(dataset->SetColumn(0, 2, Cy_Variant(5)), 0);
    Cy_Variant bind;
    bind.SetObject(dataset.Get(), 0);
    ASSERT_EQ(grid->set_binddataset(bind), 0);

    Cy_Grid& g = *grid;
    // Display types take a binding from their setter, on a created cell.
    ASSERT_EQ(g.GetBodyBand()->Get(1)->SetProperty(Cy_XString("displaytype"), Cy_Variant(Cy_XString("bind:t"))), 0);
    ASSERT_EQ(g.GetBodyBand()->Get(2)->SetProperty(Cy_XString("displaytype"), Cy_Variant(Cy_XString("bind:u"))), 0);
    const auto body = [&](int i) { return g.GetBodyBand()->Get(i); };
    Cy_Cell* head = g.GetHeadBand()->Get(0);
    struct Case {
        const char* what;
        std::function<std::string()> got;
        std::string want;
    };
    const Case cases[] = {
        {"expression for an empty text", [&] { return Str(g.GetCellValue(body(0), 0, 0, 0).ToString()); }, "3"},
        {"bound text \"number\" as display type", [&] { return std::to_string(g.GetCellDispType(body(1), 0, 0, 0)); },
         "3"},
        {"bound text that is no keyword", [&] { return std::to_string(g.GetCellDispType(body(2), 0, 0, 0)); }, "0"},
        {"head cell of a number column", [&] { return std::to_string(g.GetDefAlign(head, -1, 0)); }, "5"},
        {"body cell of a number column", [&] { return std::to_string(g.GetDefAlign(body(3), 0, 0)); }, "9"},
        {"check of \"0\"", [&] { return std::to_string(g.GetCellCheck(body(4), 0, 0, 0, 0)); }, "0"},
        {"check of \"\"", [&] { return std::to_string(g.GetCellCheck(body(5), 0, 0, 0, 0)); }, "0"},
        {"check of \"1\"", [&] { return std::to_string(g.GetCellCheck(body(6), 0, 0, 0, 0)); }, "1"},
        {"no cell", [&] { return std::to_string(g.GetCellCheck(nullptr, 0, 0, 0, 0)); }, "-1"},
        {"mask of a cell without one", [&] { return Str(g.GetCellMask(body(3), 0, 0, 0)); }, ""},
        {"its real mask", [&] { return Str(g.GetCellMask(body(3), 0, 0, 1)); }, ""},
        {"mask of a masked cell", [&] { return Str(g.GetCellMask(body(7), 0, 0, 0)); }, "#,##0"},
        {"band type of no cell", [&] { return std::to_string(g.GetCellBandType(nullptr, 0, 0, 0)); }, "-99"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got(), c.want) << c.what;

    // In the contents editor the expression is not run.
    grid->statusFlags |= 1;
    EXPECT_TRUE(g.GetCellValue(body(0), 0, 0, 0).IsEmpty());

    // The refresh for a row fills the cell's current value.
    EXPECT_EQ(g.GetEditCell(body(3), 0, 0, 0), body(3));
    EXPECT_EQ(body(3)->CurrentValue().ToInt32(), 5);
    EXPECT_EQ(g.GetEditCell(nullptr, 0, 0, 0), nullptr);
}

// The format is read before its cells are created, so a "bind:" type from
// the document is registered by the binding reset alone.
TEST(CyGridValues, TypesBoundInTheDocumentFollowTheColumns)
{
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(R"(<Grid><Formats><Format id="default">
        <Columns><Column size="40"/></Columns><Rows><Row size="20"/></Rows>
        <Band id="body"><Cell displaytype="bind:d" edittype="bind:e" celltype="bind:c"/></Band>
        </Format></Formats></Grid>)");
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    dataset->SetName("ds");
    for (const char* column : {"d", "e", "c"})
        ASSERT_GE(dataset->AddColumn(Cy_XString(column), CY_COLTYPE_STRING, 32, 0), 0);
    ASSERT_GE(dataset->AppendRow(CY_ROWTYPE_NORMAL), 0);
    ASSERT_GE(dataset->SetColumn(0, 0, Cy_Variant(Cy_XString("number"))), 0);
    ASSERT_GE(dataset->SetColumn(0, 1, Cy_Variant(Cy_XString("textarea"))), 0);
    ASSERT_GE(dataset->SetColumn(0, 2, Cy_Variant(Cy_XString("summary"))), 0);
    Cy_Variant bind;
    bind.SetObject(dataset.Get(), 0);
    ASSERT_EQ(grid->set_binddataset(bind), 0);
    Cy_Cell* cell = grid->GetBodyBand()->Get(0);
    EXPECT_EQ(grid->GetCellDispType(cell, 0, 0, 0), 3);
    EXPECT_EQ(grid->GetCellEditType(cell, 0, 0, 0), 2);
    EXPECT_EQ(grid->GetCellBandType(cell, 0, 0, 0), -2);
}
