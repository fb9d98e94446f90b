// The grid's per-cell style passes: the pointer row and blinks choose the
// cell's pseudo state; the cell and control passes evaluate its style
// keys for each row into its effective values.
#include "../Core/GridFixture_p.h"

#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <string>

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

template <class V>
std::string Text(const char* text)
{
    Cy_ObjectPtrT<V> value(new V(nullptr));
    (void)value->Load(Cy_XString(text));
    return Saved(value.Get());
}

Cy_ObjectPtrT<Cy_Grid> TwoCellGrid()
{
    return GridFrom(R"(<Grid><Formats><Format id="default">
        <Band id="body"><Cell text="bind:c"/><Cell col="1"/></Band>
        </Format></Formats></Grid>)");
}

}  // namespace

TEST(CyGridCellStyle, PointerRowAndBlinksChooseThePseudoState)
{
    Cy_ObjectPtrT<Cy_Grid> grid = TwoCellGrid();
    Cy_Grid& g = *grid;
    Cy_Cell* cell = g.GetBodyBand()->Get(1);
    Cy_Cell* other = g.GetBodyBand()->Get(0);
    EXPECT_EQ(g.GetCellStylePseudo(nullptr, 0, 0), -1);
    cell->SetPseudoStyle(1);
    ASSERT_GE(g.GetCellBlink()->SetBlink({3, 1, 0, 500, 1}), 0);
    ASSERT_EQ(g.GetCellStylePseudo(cell, 3, 0), 0);
    EXPECT_EQ(cell->GetCurPseudo(), 4);
    EXPECT_TRUE(cell->GetStyleState() & Cy_Cell::kStyleResolved);
    ASSERT_EQ(g.GetCellStylePseudo(cell, 3, 1), 0);
    EXPECT_EQ(cell->GetCurPseudo(), 1);

    // The cell under the pointer goes into mouseover, keeping its state.
    g.m_nSelectType = 2;
    g.m_nPseudoRow = 5;
    g.m_pPseudoCell = cell;
    ASSERT_EQ(g.GetCellStylePseudo(cell, 5, 0), 0);
    EXPECT_EQ(cell->GetCurPseudo(), 17);
    EXPECT_EQ(cell->GetSavedPseudo(), 1);
    ASSERT_EQ(g.GetCellStylePseudo(cell, 5, 0), 0);
    EXPECT_EQ(cell->GetSavedPseudo(), 1);  // already there: nothing saved again
    // Another cell of the pointer row gets back its saved state.
    ASSERT_EQ(g.GetCellStylePseudo(other, 5, 0), 0);
    EXPECT_EQ(other->GetCurPseudo(), 1);
    // A row kind of selection shows every cell of the row in mouseover.
    g.m_nSelectType = 1;
    ASSERT_EQ(g.GetCellStylePseudo(other, 5, 0), 0);
    EXPECT_EQ(other->GetCurPseudo(), 17);

    g.statusFlags |= 1;  // the design grid leaves states alone
    ASSERT_EQ(g.GetCellStylePseudo(other, 0, 0), 0);
    EXPECT_EQ(other->GetCurPseudo(), 17);
}

TEST(CyGridCellStyle, CellAndControlPassesEvaluateForEachRow)
{
    Cy_ObjectPtrT<Cy_Grid> grid = TwoCellGrid();
    Cy_Grid& g = *grid;
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    dataset->SetName("ds");
    ASSERT_GE(dataset->AddColumn(Cy_XString("c"), CY_COLTYPE_STRING, 32, 0), 0);
    for (const char* color : {"red", "blue"}) {
        const int row = dataset->AppendRow(0);
        ASSERT_GE(dataset->SetColumn(row, 0, Cy_Variant(Cy_XString(color))), 0);
    }
    Cy_Variant bind;
    bind.SetObject(dataset.Get(), 0);
    ASSERT_EQ(g.set_binddataset(bind), 0);
    Cy_Cell* cell = g.GetBodyBand()->Get(0);
    // A style text clears the cell's own style values: it comes first.
    ASSERT_EQ(cell->GetStyleObject()->SetStyleProperty("selectcolor:green"), 0);
    ASSERT_EQ(cell->SetProperty(Cy_XString("color"), Cy_Variant(Cy_XString("bind:c"))), 0);
    ASSERT_EQ(cell->SetProperty(Cy_XString("controlbackground"), Cy_Variant(Cy_XString("yellow"))), 0);
    ASSERT_EQ(cell->GetCellStyle(), 0);

    const std::string expected[] = {Text<Cy_Color>("red"), Text<Cy_Color>("blue")};
    for (int row = 0; row < 2; ++row) {
        ASSERT_EQ(g.GetCellStyleBindExpr(cell, row, 0), 0);
        EXPECT_EQ(Saved(cell->GetEffectiveValue(kColor)), expected[row]) << row;
        // Nothing of its own: the record's style-sheet value.
        EXPECT_EQ(Saved(cell->GetEffectiveValue(kSelectcolor)), Text<Cy_Color>("green")) << row;
    }
    EXPECT_EQ(g.GetCellStyleBindExpr(cell, 8, 0, 0), 0);  // no keyword: nothing
    EXPECT_EQ(cell->GetEffectiveValue(kControlbackground), nullptr);
    EXPECT_EQ(g.GetCellStyleBindExpr(cell, 9, 0, 0), 0);
    EXPECT_EQ(Saved(cell->GetEffectiveValue(kControlbackground)), Text<Cy_BackGround>("yellow"));
    EXPECT_EQ(g.GetCellStyleBindExpr(nullptr, 9, 0, 0), -1);
}
