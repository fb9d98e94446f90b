// The text areas of suppressed runs on a hand-laid grid (a head row of 24,
// records of two 20 px rows, a left column of 40 and body columns of 50
// and 60 in a 300 x 200 client), the alignment across a run and the part
// tests of each display type.
#include "../Layout/GridLayoutFixture.h"

#include "lumcore/PlatformLib/Style/Cy_Box.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace grid_layout_test;

namespace {

constexpr const char* kRows = "<Rows><Row size=\"24\" band=\"head\"/><Row size=\"20\"/><Row size=\"20\"/></Rows>";
constexpr const char* kCols = "<Columns><Column size=\"40\" band=\"left\"/><Column size=\"50\"/>"
                              "<Column size=\"60\"/><Column size=\"30\" band=\"right\"/></Columns>";

using Edges = std::tuple<int32_t, int32_t, int32_t, int32_t>;
Edges E(const Cy_Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

// A body cell of the first record's first row and column, with a padding
// of 2 3 4 5 (top right bottom left) of its own or, with onBand, the body
// band's.
struct Fixture {
    Cy_ObjectPtrT<Cy_Grid> grid{new Cy_Grid};
    Cy_ObjectPtrT<Cy_Cell> cell{new Cy_Cell(nullptr)};
    Cy_ObjectPtrT<Cy_Padding> padding{new Cy_Padding};

    explicit Fixture(bool onBand = false)
    {
        Build(*grid, {kRows, kCols, 20});
        cell->SetProperty(Cy_XString("col"), Cy_Variant(1));
        EXPECT_EQ(padding->Load(Cy_XString("2 3 4 5")), 0);
        if (onBand)
            grid->m_styleBody.padding.value = padding;
        else
            cell->SetEffectiveValue(kPadding, padding.Get());
    }
};

Cy_GridSuppInfo Supp(int32_t value, int32_t align, int32_t sameAbove = 0)
{
    Cy_GridSuppInfo info;
    info.value = value;
    info.align = align;
    info.sameAbove = sameAbove;
    return info;
}

}  // namespace

TEST(CyGridSuppRect, RunsDownTheRowsAndAcrossThePivots)
{
    for (bool onBand : {false, true}) {
        SCOPED_TRACE(onBand ? "body band padding" : "cell padding");
        Fixture f(onBand);
        Cy_Grid& g = *f.grid;
        Cy_Cell* cell = f.cell.Get();
        // Record 1 lies at 64-84, record 3 at 144-164, column 1 at 40-90.
        EXPECT_EQ(E(g.GetVSuppRect(cell, 1, 1, 0)), Edges(45, 66, 87, 80));
        EXPECT_EQ(E(g.GetVSuppRect(cell, 1, 3, 0)), Edges(45, 66, 87, 160));
        EXPECT_EQ(E(g.GetHSuppRect(cell, 0, 0, 1)), Edges(45, 66, 87, 80));
    }
    Fixture f;
    Cy_Grid& g = *f.grid;
    Cy_Cell* cell = f.cell.Get();
    EXPECT_EQ(E(g.GetVSuppRect(nullptr, 1, 1, 0)), Edges(0, 0, 0, 0));

    // Seen from a drawn cell: a one-row run keeps the given rectangle's
    // rows, a longer one takes them from its ends; the columns stay.
    const Cy_Rect given(10, 70, 20, 75);
    EXPECT_EQ(E(g.GetVSuppRect(cell, given, 1, 1, 1, 0)), Edges(10, 70, 20, 75));
    EXPECT_EQ(E(g.GetVSuppRect(cell, given, 1, 3, 2, 0)), Edges(10, 66, 20, 160));
    // Across the pivots the given rectangle's rows stay.
    EXPECT_EQ(E(g.GetHSuppRect(cell, given, 0, 0, 1, 0)), Edges(45, 66, 87, 80));
    const Edges across = E(g.GetHSuppRect(cell, given, 0, 1, 1, 0));
    EXPECT_EQ(std::get<0>(across), 45);
    EXPECT_EQ(std::get<1>(across), 70);
    EXPECT_EQ(std::get<3>(across), 75);
}

TEST(CyGridSuppRect, RunAboveTheBodyIsCutAtItsTopWhenScrolledToTheEnd)
{
    Fixture f;
    Cy_Grid& g = *f.grid;
    Cy_Cell* cell = f.cell.Get();
    g.m_scroll.m_nTopRow = 4;
    const Cy_Rect drawn(40, 64, 90, 84);  // record 5
    // Record 2 is out of view above the body, which starts at 24.
    const int32_t uncut = g.GetVSuppRect(cell, drawn, 2, 5, 5, 0).top;
    ASSERT_LT(uncut, 24);
    g.m_viewRows.m_nHiddenFlags |= Cy_Grid::kVEnd;
    EXPECT_EQ(E(g.GetVSuppRect(cell, drawn, 2, 5, 5, 0)), Edges(40, 26, 90, 80));
    // Only body rows are cut.
    EXPECT_EQ(g.GetVSuppRect(cell, drawn, 2, 5, -1, 0).top, uncut);
}

TEST(CyGridSuppRect, AlignmentAcrossTheRun)
{
    constexpr int32_t kRightTop = 8, kCenterMiddle = 5, kLeftBottom = 2;
    const Cy_GridSuppInfo vertical = Supp(1, 0x44), horizontal = Supp(-1, 0x44);
    struct Case {
        const char* what;
        Cy_GridSuppInfo info;
        int32_t align, want;
    } cases[] = {
        {"last,over down the rows: right bottom", vertical, kRightTop, 8 | 2},
        {"last,over across the pivots: right top", horizontal, kRightTop, 8},
        {"first down the rows: top", Supp(1, 0x41), kCenterMiddle, 4},
        {"middle down the rows: middle", Supp(1, 0x42), kLeftBottom, 1},
        {"middle across the pivots: center", Supp(-1, 0x42), kLeftBottom, 2 | 4},
        {"first across the pivots: left", Supp(-1, 0x21), kRightTop, 0},
        {"no suppression", Supp(0, 0x44), kCenterMiddle, kCenterMiddle},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cy_Grid::GetSuppAlign(&c.info, c.align), c.want) << c.what;
    EXPECT_EQ(Cy_Grid::GetSuppAlign(nullptr, kRightTop), kRightTop);
}

TEST(CyGridSuppRect, PartTestsByDisplayType)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    Cy_Grid& g = *grid;
    Cy_GridStyleInfo normal, hover;
    normal.pseudo = 1;
    hover.pseudo = 2;
    // Shown: the first row of a plain run; hidden: a later row of it.
    const Cy_GridSuppInfo none = Supp(0, 0x21), shown = Supp(1, 0x21), hidden = Supp(1, 0x21, 1),
                          over = Supp(1, 0x41, 1), wide = Supp(2, 0x21, 1);
    using Test = int32_t (Cy_Grid::*)(Cy_RawCell*, const Cy_GridSuppInfo*, const Cy_GridStyleInfo*, int32_t, int32_t);
    struct Case {
        const char* what;
        Test test;
        const Cy_GridSuppInfo& info;
        const Cy_GridStyleInfo& style;
        int32_t want;
    } cases[] = {
        {"text, shown, plain state", &Cy_Grid::GetSuppTextPartMask, shown, normal, 3},
        {"text, no run, plain state", &Cy_Grid::GetSuppTextPartMask, none, normal, 3},
        {"text, shown, other state: own cell", &Cy_Grid::GetSuppTextPartMask, shown, hover, 1},
        {"text, hidden", &Cy_Grid::GetSuppTextPartMask, hidden, normal, 0},
        {"text, over, hidden", &Cy_Grid::GetSuppTextPartMask, over, normal, 1},
        {"check, hidden", &Cy_Grid::GetSuppCheckPartMask, hidden, normal, 1},
        {"check, hidden, value 2", &Cy_Grid::GetSuppCheckPartMask, wide, normal, 0},
        {"check, over", &Cy_Grid::GetSuppCheckPartMask, over, normal, 1},
        {"combo, over", &Cy_Grid::GetSuppComboPartMask, over, normal, 1},
        {"combo, hidden", &Cy_Grid::GetSuppComboPartMask, hidden, normal, 0},
        {"combo, shown", &Cy_Grid::GetSuppComboPartMask, shown, normal, 3},
        {"date, shown, other state", &Cy_Grid::GetSuppDatePartMask, shown, hover, 1},
        {"image, hidden", &Cy_Grid::GetSuppImagePartMask, hidden, normal, 0},
        {"image, over", &Cy_Grid::GetSuppImagePartMask, over, normal, 1},
        {"bar, shown", &Cy_Grid::GetSuppBarPartMask, shown, hover, 3},
        {"bar, hidden", &Cy_Grid::GetSuppBarPartMask, hidden, normal, 0},
        {"button, over", &Cy_Grid::GetSuppButtonPartMask, over, normal, 1},
        {"tree, hidden", &Cy_Grid::GetSuppTreePartMask, hidden, hover, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ((g.*c.test)(nullptr, &c.info, &c.style, 0, 0), c.want) << c.what;
    // Without a record a cell is drawn as unsuppressed.
    EXPECT_EQ(g.GetSuppTextPartMask(nullptr, nullptr, &normal, 0, 0), 3);
    EXPECT_EQ(g.GetSuppCheckPartMask(nullptr, nullptr, nullptr, 0, 0), 1);
}
