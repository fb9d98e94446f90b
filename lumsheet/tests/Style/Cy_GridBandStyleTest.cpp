// The grid and band style passes: caching, bound entries and bind states,
// the summary's and head's fallbacks, the design grid's defaults, the
// grid fallbacks that look at the body record, and the per-row pass.
#include "../Core/GridFixture_p.h"

#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"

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

// Loads the text into a V and writes it out again, so expected and resolved values pass through
// the same conversion and compare equal whatever spelling it produces.
template <class V>
std::string Text(const char* text)
{
    Cy_ObjectPtrT<V> value(new V(nullptr));
    (void)value->Load(Cy_XString(text));
    return Saved(value.Get());
}

// No band has a style of its own, so what a record holds comes from the test's settings or from
// fallbacks. The body's bind:c is on the cell text and does not count as a bound style: the bind
// states stay at -9 with it.
Cy_ObjectPtrT<Cy_Grid> PlainGrid()
{
    return GridFrom(R"(<Grid><Formats><Format id="default">
        <Band id="head"><Cell text="h"/></Band>
        <Band id="body"><Cell text="bind:c"/></Band>
        <Band id="summary"><Cell text="s"/></Band>
        </Format></Formats></Grid>)");
}

int32_t Set(Cy_CellBand* band, const char* name, const char* text)
{
    return band->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text)));
}

// ASSERT_EQ needs a function returning void, and a failure leaves this helper only; the calling
// test runs on.
void SetGrid(Cy_Grid& grid, const char* name, const char* text)
{
    ASSERT_EQ(grid.SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(text))), 0) << name;
}

std::vector<int32_t> BindStates(Cy_Grid& g)
{
    return {g.m_styleHead.bindState, g.m_styleHeadSel.bindState, g.m_styleBody.bindState,
            g.m_styleBodySel.bindState, g.m_styleSumm.bindState, g.m_styleSummSel.bindState};
}

}  // namespace

TEST(CyGridBandStyle, CachingPassesAndBindStates)
{
    Cy_ObjectPtrT<Cy_Grid> grid = PlainGrid();
    Cy_Grid& g = *grid;
    ASSERT_EQ(Set(g.GetHeadBand(), "cellbackground", "red"), 0);
    // Clearing the bits makes both caching passes really run. The grid pass goes first because
    // band records fall back on values from the grid's record.
    g.m_wStyleStatus.Change(0);
    ASSERT_EQ(g.GetGridStyle(1), 0);
    ASSERT_EQ(g.GetBandStyle(1), 0);
    EXPECT_EQ(g.m_wStyleStatus.current, Cy_Grid::kGridStyleResolved | Cy_Grid::kBandStyleResolved);
    EXPECT_EQ(BindStates(g), std::vector<int32_t>(6, -9));
    EXPECT_EQ(g.IsBandStyleBindExpr(), 0);

    // The second caching pass changes nothing; one without caching
    // resolves again and leaves the bits.
    g.m_styleHead.background.value = nullptr;
    // The value emptied by hand is the marker: it stays null if the pass is skipped and turns red
    // again if the band is resolved anew.
    ASSERT_EQ(g.GetBandStyle(1), 0);
    EXPECT_EQ(g.m_styleHead.background.value.Get(), nullptr);
    ASSERT_EQ(g.GetBandStyle(0), 0);
    EXPECT_EQ(Saved(g.m_styleHead.background.value.Get()), Text<Cy_BackGround>("red"));
    EXPECT_EQ(g.m_wStyleStatus.current, Cy_Grid::kGridStyleResolved | Cy_Grid::kBandStyleResolved);

    // The summary takes the head's background with its source; the head's
    // second background is its first, the body's stays unset.
    EXPECT_EQ(g.m_styleSumm.background.value.Get(), g.m_styleHead.background.value.Get());
    EXPECT_EQ(g.m_styleSumm.background.source.GetObject(), g.m_styleHead.background.source.GetObject());
    EXPECT_EQ(g.m_styleHead.background2.value.Get(), g.m_styleHead.background.value.Get());
    EXPECT_TRUE(g.m_styleBody.background2.IsUnset());

    ASSERT_EQ(Set(g.GetBodyBand(), "cellbackground", "bind:c"), 0);
    ASSERT_EQ(g.GetBandStyle(0), 0);
    // One bound background is enough: the body's state goes from -9 to 2, and IsBandStyleBindExpr
    // answers 1 for the whole grid although no head or summary style is bound.
    EXPECT_EQ(g.m_styleBody.background.bound, 1);
    EXPECT_EQ(g.m_styleBody.bindState, 2);
    EXPECT_EQ(g.IsBandStyleBindExpr(), 1);
}

TEST(CyGridBandStyle, GridFallbacksLookAtTheBodyRecord)
{
    Cy_ObjectPtrT<Cy_Grid> grid = PlainGrid();
    Cy_Grid& g = *grid;
    SetGrid(g, "color", "green");
    SetGrid(g, "selectline", "1px solid blue");
    ASSERT_EQ(g.GetGridStyle(0), 0);
    ASSERT_EQ(g.GetBandStyle(0), 0);
    const std::string green = Text<Cy_Color>("green");
    EXPECT_EQ(Saved(g.m_styleHead.color.value.Get()), green);
    EXPECT_EQ(Saved(g.m_styleBody.color.value.Get()), green);
    // The grid's selectline reaches the second records only.
    EXPECT_NE(g.m_styleBodySel.line.value.Get(), nullptr);
    EXPECT_EQ(g.m_styleBody.line.value.Get(), g.m_styleGrid.line.value.Get());

    // Binding the body's color also changes the other bands. Head and summary have no color of
    // their own and showed the grid's green until now; with the body's entry bound they are left
    // unset, even though the grid's color is still there.
    ASSERT_EQ(Set(g.GetBodyBand(), "cellcolor", "bind:c"), 0);
    ASSERT_EQ(g.GetBandStyle(0), 0);
    EXPECT_TRUE(g.m_styleHead.color.IsUnset());
    EXPECT_TRUE(g.m_styleSumm.color.IsUnset());
}

TEST(CyGridBandStyle, DesignGridFillsTheSelectedLook)
{
    Cy_ObjectPtrT<Cy_Grid> grid = PlainGrid();
    Cy_Grid& g = *grid;
    // This bit makes IsDesignMode true and has to be set before the band pass, which fills in the
    // design colors.
    g.statusFlags |= 1;
    ASSERT_TRUE(g.IsDesignMode());
    ASSERT_EQ(Set(g.GetHeadBand(), "cellfont", "bold 11 Arial"), 0);
    ASSERT_EQ(g.GetBandStyle(0), 0);
    // No select style was set on the grid or its bands, so these three colors can come only from
    // the design defaults.
    for (Cy_GridStyleInfo* r : {&g.m_styleHeadSel, &g.m_styleBodySel, &g.m_styleSummSel}) {
        EXPECT_EQ(Saved(r->background.value.Get()), Text<Cy_BackGround>("greenyellow"));
        EXPECT_EQ(Saved(r->color.value.Get()), Text<Cy_Color>("darkblue"));
        EXPECT_EQ(Saved(r->background2.value.Get()), Text<Cy_BackGround>("pink"));
    }
    // The selected record shares the head's font object instead of copying it. The font was set
    // above so that this is not a comparison of two nulls.
    EXPECT_EQ(g.m_styleHeadSel.font.value.Get(), g.m_styleHead.font.value.Get());
    EXPECT_NE(g.m_styleHeadSel.font.value.Get(), nullptr);
}

TEST(CyGridBandStyle, PerRowPassEvaluatesBoundEntriesAndFallsBackToTheGrid)
{
    Cy_ObjectPtrT<Cy_Grid> grid = PlainGrid();
    Cy_Grid& g = *grid;
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    dataset->SetName("ds");
    ASSERT_GE(dataset->AddColumn(Cy_XString("c"), CY_COLTYPE_STRING, 32, 0), 0);
    // The last row is empty on purpose: its bound color yields no value, so the grid's green has
    // to step in.
    for (const char* color : {"red", "blue", ""}) {
        const int row = dataset->AppendRow(0);
        ASSERT_GE(row, 0);
        ASSERT_GE(dataset->SetColumn(row, 0, Cy_Variant(Cy_XString(color))), 0);
    }
    Cy_Variant bind;
    bind.SetObject(dataset.Get(), 0);
    ASSERT_EQ(g.set_binddataset(bind), 0);
    SetGrid(g, "color", "green");
    ASSERT_EQ(Set(g.GetBodyBand(), "cellcolor", "bind:c"), 0);
    ASSERT_EQ(g.GetGridStyle(0), 0);
    ASSERT_EQ(g.GetBandStyle(0), 0);
    // The per-row pass works on entries the band pass has marked as bound, so this must hold
    // before the loop means anything.
    ASSERT_EQ(g.m_styleBody.color.bound, 1);

    const std::string expected[] = {Text<Cy_Color>("red"), Text<Cy_Color>("blue"), Text<Cy_Color>("green")};
    // Each call overwrites the same body record: row 0 gives red, row 1 blue, row 2 green. The
    // record is valid for the row evaluated last, so it must be read before the next call; green
    // after blue shows that no value is carried over from the row before.
    for (int row = 0; row < 3; ++row) {
        ASSERT_EQ(g.GetBandStyleBindExpr(row, 0), 0);
        EXPECT_EQ(Saved(g.m_styleBody.color.value.Get()), expected[row]) << row;
    }
    // A record without row-following entries is left alone.
    Cy_Object* headColor = g.m_styleHead.color.value.Get();
    // Going back from row 2 to row 0 changes the body's color again, while the head must keep the
    // very same pointer; an equal but newly made value would fail too.
    ASSERT_EQ(g.GetBandStyleBindExpr(0, 0), 0);
    EXPECT_EQ(g.m_styleHead.color.value.Get(), headColor);
}
