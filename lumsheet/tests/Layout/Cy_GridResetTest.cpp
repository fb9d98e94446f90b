// The layout reset end to end: a grid with a format, bound to a dataset,
// created, laid out through its reset word, scrolled and laid out again.
#include "../Core/GridFixture_p.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"

#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// A grid whose client is 300 × 200 whatever its canvas.
class SizedGrid : public Cy_Grid {
public:
    int GetClientRect(Cy_Rect& rect, _CYCANVASCOORDINATE) override
    {
        rect = Cy_Rect(0, 0, width, 200);
        return 0;
    }
    int32_t width = 300;
};

constexpr const char* kFormat = R"(<Grid><Formats><Format id="default">
    <Columns><Column size="40" band="left"/><Column size="100"/><Column size="100"/></Columns>
    <Rows><Row size="24" band="head"/><Row size="20"/></Rows>
    <Band id="head"><Cell text="a"/><Cell col="1" text="b"/><Cell col="2" text="c"/></Band>
    <Band id="body"><Cell text="bind:a"/><Cell col="1" text="bind:b"/><Cell col="2" text="bind:a"/></Band>
    </Format></Formats></Grid>)";

Cy_ObjectPtrT<Cy_NormalDataset> Rows(int count)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    dataset->SetName("rows");
    EXPECT_GE(dataset->AddColumn(Cy_XString("a"), CY_COLTYPE_INT, 4, 0), 0);
    EXPECT_GE(dataset->AddColumn(Cy_XString("b"), CY_COLTYPE_STRING, 32, 0), 0);
    for (int i = 0; i < count; ++i)
        EXPECT_GE(dataset->AppendRow(0), 0);
    return dataset;
}

Cy_ObjectPtrT<SizedGrid> LaidOut(Cy_Dataset* dataset)
{
    Cy_ObjectPtrT<SizedGrid> grid(new SizedGrid);
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    const std::string xml = kFormat;
    EXPECT_NE(doc->LoadXML(xml.c_str(), static_cast<int>(xml.size())), 0);
    Cy_XmlNode root(doc->GetRootNode());
    EXPECT_EQ(grid->LoadContents(root), 0);
    Cy_Variant value;
    value.SetObject(dataset, 0);
    EXPECT_EQ(grid->set_binddataset(value), 0);
    grid->statusFlags = CY_COMPONENT_CREATED;
    EXPECT_EQ(grid->RequestStyledReset(Cy_Grid::kResetAll, 1), 0);
    return grid;
}

using Edges = std::tuple<int32_t, int32_t, int32_t, int32_t>;
Edges E(const Cy_Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

TEST(CyGridReset, BindingLaysTheGridOut)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset = Rows(20);
    Cy_ObjectPtrT<SizedGrid> g = LaidOut(dataset.Get());
    EXPECT_EQ(g->m_nRowCount, 20);
    EXPECT_EQ(g->m_nRealRowCount, 20);
    EXPECT_EQ(g->m_nPivotCount, 1);
    EXPECT_EQ(g->m_nBodySubRows, 1);
    EXPECT_EQ(g->m_nBodyCols, 2);
    // One shared set of sizes serves the 20 records.
    EXPECT_TRUE(g->m_pBodyRowSizes->IsShared());
    EXPECT_EQ(g->m_pBodyRowSizes->GetVisibleTotal(), 400);
    EXPECT_EQ(E(g->m_layout.m_rcHeadArea), Edges(0, 0, 300, 24));
    EXPECT_EQ(E(g->m_layout.m_rcLeftArea), Edges(0, 0, 40, 200));
    EXPECT_EQ(E(g->m_layout.m_rcBodyArea), Edges(40, 24, 300, 200));
    EXPECT_EQ(g->m_layout.m_rcScrollRows.top, 24);
    EXPECT_EQ(g->m_layout.m_rcScrollRows.bottom, 200);
    EXPECT_EQ(g->m_layout.m_nDataEnd, 204);
    EXPECT_EQ(g->m_scroll.m_nBottomRow, 8);
    EXPECT_EQ(g->m_viewRows.m_nMaxTopRow, 12);
    Cy_Variant pageRows;
    EXPECT_EQ(g->get_pagerowcount(pageRows), 0);
    EXPECT_EQ(pageRows.ToInt32(), 8);

    // A body cell where the layout put it.
    Cy_Rect work;
    Cy_Cell* cell = g->GetBodyBand()->Get(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(E(g->GetCellRect(work, cell, nullptr, nullptr, 3, 0, 0, 0)), Edges(40, 84, 140, 104));

    // Scrolled, a re-layout keeps the position.
    EXPECT_EQ(g->MoveVScrollCell(10, 0), 1);
    EXPECT_EQ(g->RequestReset1(5), 0);
    EXPECT_EQ(g->m_scroll.m_nTopRow, 10);
    EXPECT_EQ(g->m_scroll.m_nBottomRow, 18);
    // Binding again goes back to the top.
    EXPECT_EQ(g->RequestReset16(1), 0);
    EXPECT_EQ(g->m_scroll.m_nTopRow, 0);
}

// Each column change with row autosizing lays the grid out again, at the
// position shown.
TEST(CyGridReset, EveryColumnChangeLaysOutAgain)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset = Rows(20);
    Cy_ObjectPtrT<SizedGrid> g = LaidOut(dataset.Get());
    g->m_nAutoSizingType = 2;
    ASSERT_EQ(g->MoveVScrollCell(10, 0), 1);
    for (int value : {1, 2}) {
        SCOPED_TRACE(value);
        g->m_scroll.m_nBottomRow = -1;
        EXPECT_GE(dataset->SetColumn(10, 0, Cy_Variant(value)), 0);
        EXPECT_EQ(g->m_scroll.m_nTopRow, 10);
        EXPECT_EQ(g->m_scroll.m_nBottomRow, 18);
    }
}

TEST(CyGridReset, AutoFitFollowsTheClientWidth)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset = Rows(3);
    Cy_ObjectPtrT<SizedGrid> g = LaidOut(dataset.Get());
    g->m_nAutoFitType = 1;
    g->m_nAutoFitMinWidth = 250;
    EXPECT_EQ(g->RequestReset1(1), 0);
    EXPECT_EQ(g->m_pBodyColSizes->GetValues(), (std::vector<int32_t>{130, 130}));
    // Narrower than autofitminwidth: the declared widths again.
    g->width = 200;
    EXPECT_EQ(g->RequestReset1(1), 0);
    EXPECT_EQ(g->m_layoutFlags.m_nAutoFitType, 0);
    EXPECT_EQ(g->m_pBodyColSizes->GetValues(), (std::vector<int32_t>{100, 100}));
}

TEST(CyGridReset, NoRowsAndNoDataset)
{
    Cy_ObjectPtrT<Cy_NormalDataset> empty = Rows(0);
    Cy_ObjectPtrT<SizedGrid> g = LaidOut(empty.Get());
    EXPECT_EQ(g->m_nRowCount, 0);
    EXPECT_EQ(g->m_current.m_nCell, -1);
    EXPECT_EQ(g->m_current.m_nRow, -9);
    EXPECT_EQ(g->m_current.m_nPivot, -9);
    EXPECT_EQ(g->m_viewRows.m_nMaxTopRow, 0);
    EXPECT_EQ(g->m_layout.m_nDataEnd, 24);

    // A request before creation is ignored.
    Cy_ObjectPtrT<SizedGrid> idle(new SizedGrid);
    EXPECT_EQ(idle->RequestReset1(1), 0);
    EXPECT_EQ(idle->m_wLayoutStatus.current, 0);
}

// The format view lays out one record of the format, none without a body.
TEST(CyGridReset, FormatViewShowsOneRecord)
{
    Cy_DesignMode::Set(1);
    struct Leave {
        ~Leave() { Cy_DesignMode::Clear(); }
    } leave;
    Cy_ObjectPtrT<SizedGrid> g = LaidOut(nullptr);
    EXPECT_EQ(g->m_nRowCount, 1);
    EXPECT_EQ(g->m_nPivotCount, 1);
    EXPECT_EQ(g->m_layout.m_nDataEnd, 44);
    Cy_ObjectPtrT<SizedGrid> bare(new SizedGrid);
    bare->statusFlags = CY_COMPONENT_CREATED;
    EXPECT_EQ(bare->RequestStyledReset(Cy_Grid::kResetAll, 1), 0);
    EXPECT_EQ(bare->m_nRowCount, 0);
}

// A sort brings the same records in another order: the rows show the
// sorted values, the current row stays on its record, and a per-row size
// table holding one set for every row is kept as it is. A table with a
// row of its own size is built again.
TEST(CyGridReset, SortShowsTheSortedRowsAndKeepsAnEvenRowTable)
{
    auto rows = Rows(4);
    Cy_Variant none;
    (void)rows->method_constructor(nullptr, 0, none);
    const int32_t values[] = {3, 1, 4, 2};
    for (int32_t i = 0; i < 4; ++i) {
        ASSERT_GE(rows->SetColumn(i, 0, Cy_Variant(values[i])), 0);
        ASSERT_GE(rows->SetColumn(i, 1, Cy_Variant(Cy_XString(("r" + std::to_string(values[i])).c_str()))), 0);
    }
    auto grid = LaidOut(rows.Get());
    ASSERT_EQ(grid->SetProperty(Cy_XString("extendsizetype"), Cy_Variant(Cy_XString("row"))), 0);
    ASSERT_EQ(grid->RequestStyledReset(Cy_Grid::kResetAll, 1), 0);
    ASSERT_TRUE(grid->m_bSizePerRow);
    ASSERT_GE(rows->SetRowPosition(1, 0), 0);  // the record of 1
    ASSERT_EQ(grid->m_current.m_nRow, 1);
    const Cy_CellLongArray& table = *grid->m_pBodyRowSizes;
    ASSERT_TRUE(table.IsAsBuilt());

    const auto shown = [&] {
        std::vector<std::string> texts;
        for (int32_t row = 0; row < grid->m_nRowCount; ++row) {
            const Cy_XString text = grid->GetCellDispText(grid->GetBodyBand()->Get(1), row, 0, 0, 0);
            texts.push_back(text.GetString() ? text.GetString() : "");
        }
        return texts;
    };
    const auto sort = [&](const char* keys) {
        ASSERT_EQ(rows->SetProperty(Cy_XString("keystring"), Cy_Variant(Cy_XString(keys))), 0);
    };
    sort("S:+a");
    EXPECT_EQ(shown(), (std::vector<std::string>{"r1", "r2", "r3", "r4"}));
    EXPECT_EQ(rows->GetRowPosition(), 0);
    EXPECT_EQ(grid->m_current.m_nRow, 0);
    EXPECT_TRUE(table.IsAsBuilt());
    EXPECT_EQ(table.GetRecordCount(), 4);
    EXPECT_EQ(table.GetVisibleTotal(), 4 * 20);

    // One row of its own height: the table is built from the list again.
    ASSERT_GE(grid->m_pBodyRowSizes->SetSize(2, 0, 35, true), 0);
    ASSERT_FALSE(table.IsAsBuilt());
    sort("S:-a");
    EXPECT_EQ(shown(), (std::vector<std::string>{"r4", "r3", "r2", "r1"}));
    EXPECT_EQ(grid->m_current.m_nRow, 3);
    EXPECT_TRUE(table.IsAsBuilt());
    EXPECT_EQ(table.GetVisibleTotal(), 4 * 20);
}
