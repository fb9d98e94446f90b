// Auto-fit of the real sizes and measured sizes applied to them.
#include "GridLayoutFixture.h"

#include "lumsheet/Format/Cy_CellAutoSizeSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace grid_layout_test;

namespace {

constexpr const char* kFitColumns = "<Columns><Column size=\"40\" band=\"left\"/><Column size=\"50\"/>"
                                    "<Column size=\"50\"/><Column size=\"100\"/><Column size=\"30\" band=\"right\"/>"
                                    "</Columns>";

}  // namespace

// Body columns of 50, 50 and 100 beside a left column of 40 and a right one
// of 30, fitted into clients of several widths.
TEST(CyGridFit, BodyColumnsShareTheWidthLeft)
{
    struct Case {
        int32_t width;
        int32_t minWidth;
        std::vector<int32_t> body;
    } cases[] = {
        {220, 100, {37, 38, 75}},  // 150 px left for the body
        {100, 100, {50, 50, 100}},  // the minimum must lie below the width
        {50, 0, {50, 50, 100}},     // the fixed bands are wider: declared widths
        {70, 0, {0, 0, 0}},         // they fill it exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Cy_ObjectPtrT<Cy_Grid> g(new Cy_Grid);
        Build(*g, {kHeadAndRow, kFitColumns, 3, c.width});
        g->m_layoutFlags.m_nAutoFitType = 1;
        g->m_nAutoFitMinWidth = c.minWidth;
        EXPECT_EQ(g->FitRealSizes(), 1);
        EXPECT_EQ(g->m_pBodyColSizes->GetValues(), c.body);
    }
}

// The fixed bands keep a resize unless autofitbandtype names them.
TEST(CyGridFit, FixedBandsRefitOnlyWhenNamed)
{
    for (int32_t bands : {0, 0x20 | 0x80}) {
        SCOPED_TRACE(bands);
        Cy_ObjectPtrT<Cy_Grid> g(new Cy_Grid);
        Build(*g, {kHeadAndRow, kFitColumns, 3, 300});
        (void)g->m_pLeftColSizes->SetSize(0, 0, 60, true);
        g->m_layoutFlags.m_nAutoFitType = 1;
        g->m_nAutoFitBandType = bands;
        g->m_nAutoFitMinWidth = 0;
        EXPECT_EQ(g->FitRealSizes(), 1);
        const int32_t left = bands ? 40 : 60;
        EXPECT_EQ(g->m_pLeftColSizes->GetVisibleTotal(), left);
        EXPECT_EQ(g->m_pBodyColSizes->GetVisibleTotal(), 300 - left - 30);
    }

    // Rows share the region left by the strips: 10 and 30 into 176.
    Cy_ObjectPtrT<Cy_Grid> g(new Cy_Grid);
    Build(*g, {"<Rows><Row size=\"24\" band=\"head\"/><Row size=\"10\"/><Row size=\"30\"/></Rows>", kOneColumn, 4});
    g->m_layoutFlags.m_nAutoFitType = 2;
    g->m_nAutoFitMinHeight = 0;
    EXPECT_EQ(g->FitRealSizes(), 1);
    EXPECT_EQ(g->m_pBodyRowSizes->GetValues(), (std::vector<int32_t>{44, 132}));
}

TEST(CyGridFit, MeasuredSizesReplaceOrGrow)
{
    Cy_ObjectPtrT<Cy_Grid> g(new Cy_Grid);
    Shape shape{"<Rows><Row size=\"24\" band=\"head\"/><Row size=\"24\" band=\"head\"/><Row size=\"20\"/></Rows>",
                kOneColumn, 3};
    shape.perRecord = true;
    Build(*g, shape);
    // Nothing measured yet: nothing changes.
    EXPECT_EQ(g->ApplyAutoSizeRows(0, 0, -1, -1, 1), 1);
    EXPECT_EQ(g->m_pBodyRowSizes->GetVisibleTotal(), 60);

    g->m_pRealSizeStore = std::make_unique<Cy_CellAutoSizeSet>();
    Cy_CellAutoSizeSet::Group& rows = g->m_pRealSizeStore->rows;
    Cy_CellAutoSizeSet::Build(rows, *g->m_pRows, 3, -1, false);
    Cy_CellAutoSizeSet::SetBandSize(rows, Cy_CellAutoSizeSet::kLeading, 0, 0, 10);
    const auto head = [&] {
        return std::vector<int32_t>{g->m_pHeadRowSizes->GetSize(0, 0, true), g->m_pHeadRowSizes->GetSize(0, 1, true)};
    };

    // Growing only: the body grows to 35, the head keeps 24 over 10.
    Cy_CellAutoSizeSet::SetBodySize(rows, 0, -1, 0, 0, 35);
    EXPECT_EQ(g->ApplyAutoSizeRows(0, 0, -1, -1, 0), 1);
    EXPECT_EQ(g->ApplyAutoSizeRows(-1, 0, -1, -1, 0), 1);
    EXPECT_EQ(g->m_pBodyRowSizes->GetValues(), (std::vector<int32_t>{35, 35, 35}));
    EXPECT_EQ(head(), (std::vector<int32_t>{24, 24}));
    Cy_CellAutoSizeSet::SetBodySize(rows, 0, -1, 0, 0, 5);
    EXPECT_EQ(g->ApplyAutoSizeRows(1, 0, 1, -1, 0), 1);
    EXPECT_EQ(g->m_pBodyRowSizes->GetValues(), (std::vector<int32_t>{35, 35, 35}));
    // Replacing: measured sizes win, the unmeasured head row (-1) stays;
    // only the records asked for change.
    EXPECT_EQ(g->ApplyAutoSizeRows(1, 0, 1, -1, 1), 1);
    EXPECT_EQ(g->ApplyAutoSizeRows(-1, 0, -1, -1, 1), 1);
    EXPECT_EQ(g->m_pBodyRowSizes->GetValues(), (std::vector<int32_t>{35, 5, 35}));
    EXPECT_EQ(head(), (std::vector<int32_t>{10, 24}));

    // Columns alike; another first value does nothing.
    Cy_CellAutoSizeSet::Group& cols = g->m_pRealSizeStore->cols;
    Cy_CellAutoSizeSet::Build(cols, *g->m_pCols, 1, -1, false);
    Cy_CellAutoSizeSet::SetBodySize(cols, 0, -1, 0, 0, 140);
    EXPECT_EQ(g->ApplyAutoSizeCols(-3, 0, -1, -1, 1), 1);
    EXPECT_EQ(g->GetColWidthAt(0, 0, 0), 100);
    EXPECT_EQ(g->ApplyAutoSizeCols(0, 0, -1, -1, 0), 1);
    EXPECT_EQ(g->GetColWidthAt(0, 0, 0), 140);
}
