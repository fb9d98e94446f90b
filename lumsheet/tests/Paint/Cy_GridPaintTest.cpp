// The grid as a form shows it: its bands, rows and cells painted over a
// bound dataset, compared with the reference image, and the pixel rules
// of its lines and backgrounds.
#include "GridScene.h"

#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GridPaint : public grid_scene::GridScene {};

constexpr char kFormats[] = R"(<Formats><Format id="default">
<Columns><Col size="40"/><Col size="90"/><Col size="80"/></Columns>
<Rows><Row band="head" size="24"/><Row band="body" size="22"/></Rows>
<Band id="head" cellbackground="#dde3ec" cellline="1px solid #9aa5b5" cellfont="antialias 10 DejaVu Sans" cellcolor="#1a202c">
<Cell col="0" text="id"/><Cell col="1" text="name"/><Cell col="2" text="amount"/></Band>
<Band id="body" cellbackground="#f8faff" cellbackground2="#eef3f8" cellline="1px solid #c8ced8" cellfont="antialias 10 DejaVu Sans" cellcolor="#1a202c">
<Cell col="0" text="bind:id"/><Cell col="1" text="bind:name"/><Cell col="2" text="bind:amount" displaytype="number"/></Band>
</Format></Formats>)";

}  // namespace

TEST_F(GridPaint, ABoundGridShowsItsHeadAndAlternatingRows)
{
    Build(240, 140, std::string(R"(<Grid id="grid" left="10" top="10" width="220" height="120">)") + kFormats +
                        "</Grid>");
    Cy_Grid* grid = Grid("grid");
    ASSERT_NE(grid, nullptr);
    Bind(*grid, {{"id", CY_COLTYPE_INT}, {"name", CY_COLTYPE_STRING}, {"amount", CY_COLTYPE_INT}},
         {{"1", "Anna", "1200"}, {"2", "Bert", "35"}, {"3", "Chloe", "1234567"}, {"4", "Dan", "0"}});
    EXPECT_EQ(grid->m_nRowCount, 4);
    CompareWith("bound");
}

// The pixels the line and background rules leave, in window coordinates
// (the grid's client starts at 10, 10): rows alternate their backgrounds,
// the head keeps its own, each cell draws its right and bottom line, and a
// "double" right line of width 3 is two pixels of its colour at the edge
// and one of its second colour inside.
TEST_F(GridPaint, LinesAndBackgroundsFollowTheirRules)
{
    Build(240, 140, R"(<Grid id="grid" left="10" top="10" width="220" height="120"><Formats><Format id="default">
<Columns><Col size="40"/><Col size="60"/></Columns>
<Rows><Row band="head" size="20"/><Row band="body" size="20"/></Rows>
<Band id="head" cellbackground="#dde3ec" cellline="1px solid #9aa5b5"><Cell col="0"/><Cell col="1"/></Band>
<Band id="body" cellbackground="#f8faff" cellbackground2="#eef3f8" cellline="1px solid #c8ced8">
<Cell col="0" line="3px double #ff0000 #0000ff"/><Cell col="1" linetype="onlyhorz"/></Band>
</Format></Formats></Grid>)");
    Cy_Grid* grid = Grid("grid");
    ASSERT_NE(grid, nullptr);
    Bind(*grid, {{"a", CY_COLTYPE_STRING}}, {{""}, {""}, {""}});
    struct Case {
        const char* what;
        int x, y;
        uint32_t rgb;
    } const cases[] = {
        {"head background", 30, 20, 0xdde3ec},
        {"head bottom line", 30, 29, 0x9aa5b5},
        {"row 0 background", 20, 40, 0xf8faff},
        {"row 1 background2", 20, 60, 0xeef3f8},
        {"row 2 background again", 20, 80, 0xf8faff},
        {"double line, outer pixel at the edge", 49, 40, 0xff0000},
        {"double line, second outer pixel", 48, 40, 0xff0000},
        {"double line, inner pixel in the second colour", 47, 40, 0x0000ff},
        {"row 0 bottom line of the second cell", 80, 49, 0xc8ced8},
        {"onlyhorz: no right line, the grid shows through", 109, 40, 0xffffff},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pixel(c.x, c.y), c.rgb) << c.what;
}

// The paint entry's refusals and skips, the no-data text against a fill
// area, and the repaint of rows changed outside the view.
TEST_F(GridPaint, EntryNoDataAndRedrawOfChangedRows)
{
    const std::string grid = R"(<Grid id="grid" left="10" top="10" width="220" height="120" nodatatext="No data")"
                             R"( font="antialias 10 DejaVu Sans" color="#202020">)";
    Build(240, 140, grid + kFormats + "</Grid>");
    Cy_Grid* g = Grid("grid");
    ASSERT_NE(g, nullptr);
    Bind(*g, {{"id", CY_COLTYPE_INT}, {"name", CY_COLTYPE_STRING}, {"amount", CY_COLTYPE_INT}}, {});
    EXPECT_EQ(g->m_nRowCount, 0);
    CompareWith("nodata");
    // The middle of the body shows the text.
    const auto inkInBody = [&] {
        const plat::WindowPixels shown = Presented();
        for (int y = 40; y < 125; ++y)
            for (int x = 60; x < 180; ++x)
                if (PixelOf(shown, x, y) == 0x202020)
                    return true;
        return false;
    };
    EXPECT_TRUE(inkInBody());

    Cy_Painter* painter = g->GetPainter();
    ASSERT_NE(painter, nullptr);
    EXPECT_EQ(g->OnDrawClient(nullptr), -1);
    g->m_wPaintStatus.Change(Cy_Grid::kPainting);
    EXPECT_EQ(g->OnDrawClient(painter), -1);  // no re-entry
    g->m_wPaintStatus.Change(Cy_Grid::kPainted);
    // A clip box away from the grid paints nothing: the pending ranges stay.
    g->m_rangesRedraw = {0, 1};
    painter->SetClipBox(Cy_Rect(500, 500, 520, 520));
    EXPECT_EQ(g->OnDrawClient(painter), 0);
    EXPECT_EQ(g->m_wPaintStatus.current, Cy_Grid::kPainted);
    EXPECT_EQ(g->m_rangesRedraw.size(), 2u);

    // With a fill area the empty rows are painted and the text is not.
    ASSERT_EQ(g->SetProperty(Cy_XString("fillareatype"), Cy_Variant(Cy_XString("allrow"))), 0);
    g->m_rangesRedraw.clear();
    PaintAll();
    EXPECT_EQ(Pixel(20, 10 + 24 + 10), 0xf8faff);
    EXPECT_EQ(Pixel(20, 10 + 24 + 30), 0xeef3f8);
    EXPECT_FALSE(inkInBody());

    // Changed rows repaint only when one of them is in view.
    RECT dirty{};
    g->m_rangesRedraw = {100, 5};
    g->Redraw(1);
    EXPECT_FALSE(GetUpdateRect(g->canvas->GetRootWindow()->GetWindowHandle(), &dirty, FALSE));
    g->m_rangesRedraw = {0, 1};
    g->Redraw(1);
    EXPECT_TRUE(GetUpdateRect(g->canvas->GetRootWindow()->GetWindowHandle(), &dirty, FALSE));
}

// Where the right and bottom lines cross, by line type (right lines red,
// bottom lines green), and the end lines a grid hides: window pixels of
// the cells' corners and of the last row's and column's lines.
TEST_F(GridPaint, LineTypesAtTheCornersAndHiddenEndLines)
{
    Build(240, 140, R"(<Grid id="grid" left="10" top="10" width="220" height="120"><Formats><Format id="default">
<Columns><Col size="40"/><Col size="40"/><Col size="40"/><Col size="40"/></Columns>
<Rows><Row band="head" size="20"/><Row band="body" size="20"/></Rows>
<Band id="head"><Cell col="0"/><Cell col="1"/><Cell col="2"/><Cell col="3"/></Band>
<Band id="body" cellline="1px solid #00ff00,1px solid #ff0000">
<Cell col="0"/><Cell col="1" linetype="exhorz"/><Cell col="2" linetype="nocross"/><Cell col="3" linetype="onlyvert"/></Band>
</Format></Formats></Grid>)");
    Cy_Grid* grid = Grid("grid");
    ASSERT_NE(grid, nullptr);
    Bind(*grid, {{"a", CY_COLTYPE_STRING}}, {{""}, {""}});
    struct Case {
        const char* what;
        int x, y;
        uint32_t rgb;
    };
    const Case drawn[] = {
        {"exvert: the right line runs through the corner", 49, 49, 0xff0000},
        {"exhorz: the bottom line runs through", 89, 49, 0x00ff00},
        {"nocross: the corner stays empty", 129, 49, 0xffffff},
        {"exvert bottom line", 30, 49, 0x00ff00},
        {"onlyvert: no bottom line", 150, 49, 0xffffff},
        {"onlyvert: its right line", 169, 40, 0xff0000},
        {"the last row's bottom line", 30, 69, 0x00ff00},
    };
    for (const Case& c : drawn)
        EXPECT_EQ(Pixel(c.x, c.y), c.rgb) << c.what;

    ASSERT_EQ(grid->SetProperty(Cy_XString("hideendline"), Cy_Variant(Cy_XString("both"))), 0);
    PaintAll();
    const Case hidden[] = {
        {"the last row keeps its bottom line off", 30, 69, 0xffffff},
        {"an inner row keeps its bottom line", 30, 49, 0x00ff00},
        {"the last column keeps its right line off", 169, 40, 0xffffff},
        {"an inner column keeps its right line", 49, 40, 0xff0000},
    };
    for (const Case& c : hidden)
        EXPECT_EQ(Pixel(c.x, c.y), c.rgb) << c.what;
}

// The summary on top of the body when asked, the summary band taking the
// head band's look when it has none, the row selection border around the
// current row only and the focus rectangle only while focused.
TEST_F(GridPaint, SummaryOnTopSelectionAndFocus)
{
    Build(240, 140, R"(<Grid id="grid" left="10" top="10" width="220" height="120" summarytype="top"><Formats><Format id="default">
<Columns><Col size="60"/><Col size="90"/></Columns>
<Rows><Row band="head" size="20"/><Row band="body" size="20"/><Row band="summ" size="20"/></Rows>
<Band id="head" background="#c0d0e0" cellline="1px solid #9aa5b5" cellfont="antialias 10 DejaVu Sans"><Cell col="0" text="id"/><Cell col="1" text="name"/></Band>
<Band id="body" selectborder="2px solid #d03060" cellbackground="#ffffff" cellbackground2="#f0f0f0" cellline="1px solid #c8ced8" cellfont="antialias 10 DejaVu Sans">
<Cell col="0" text="bind:id"/><Cell col="1" text="bind:name"/></Band>
<Band id="summary" cellline="1px solid #9aa5b5" cellfont="antialias 10 DejaVu Sans"><Cell col="0" text="sum"/><Cell col="1" text="3 rows"/></Band>
</Format></Formats></Grid>)");
    Cy_Grid* grid = Grid("grid");
    ASSERT_NE(grid, nullptr);
    Cy_NormalDataset* dataset =
        Bind(*grid, {{"id", CY_COLTYPE_INT}, {"name", CY_COLTYPE_STRING}}, {{"1", "Anna"}, {"2", "Bert"}, {"3", "Chloe"}});
    ASSERT_GE(dataset->SetRowPosition(0, 0), 0);
    PaintAll();
    ASSERT_EQ(grid->m_current.m_nRow, 0);
    // The summary row sits under the head, in the head band's background.
    EXPECT_EQ(Pixel(215, 10 + 20 + 10), 0xc0d0e0);
    // The current row (the first body row, under the summary) is framed.
    EXPECT_EQ(Pixel(100, 10 + 40), 0xd03060);
    EXPECT_NE(Pixel(100, 10 + 60 + 1), 0xd03060u);
    CompareWith("summary-top");
    const plat::WindowPixels unfocused = Presented();
    grid->focusStatus = CY_STATUS_FOCUSED;
    PaintAll();
    CompareWith("summary-top-focused");
    // The focus changes pixels of the current row only, inside its frame.
    const plat::WindowPixels focused = Presented();
    int changed = 0;
    for (int y = 0; y < 140; ++y)
        for (int x = 0; x < 240; ++x)
            if (PixelOf(unfocused, x, y) != PixelOf(focused, x, y)) {
                ++changed;
                EXPECT_TRUE(x >= 11 && x <= 169 && y >= 51 && y <= 69) << x << "," << y;
            }
    EXPECT_GT(changed, 0);
}

// A "normal" cell paints as its column's type says: a date column as a
// date, a BLOB column only its background and lines.
TEST_F(GridPaint, NormalCellsPaintAsTheirColumnType)
{
    Build(240, 140, R"(<Grid id="grid" left="10" top="10" width="220" height="120"><Formats><Format id="default">
<Columns><Col size="90"/><Col size="90"/></Columns><Rows><Row band="body" size="20"/></Rows>
<Band id="body"><Cell col="0" text="bind:d"/><Cell col="1" text="bind:b"/></Band>
</Format></Formats></Grid>)");
    Cy_Grid* g = Grid("grid");
    ASSERT_NE(g, nullptr);
    Bind(*g, {{"d", CY_COLTYPE_DATE}, {"b", CY_COLTYPE_BLOB}}, {{"20240115", ""}});
    Cy_Painter* painter = g->GetPainter();
    ASSERT_NE(painter, nullptr);
    Cy_Rect rect(0, 0, 89, 19);
    Cy_Cell* date = g->GetBodyBand()->Get(0);
    Cy_Cell* blob = g->GetBodyBand()->Get(1);
    EXPECT_EQ(g->DrawCell(painter, date, rect, 0, 0, 0, 0, 1, 0, 0, 0, g->m_styleBody, g->m_styleBodySel), 5);
    EXPECT_EQ(g->DrawCell(painter, blob, rect, 0, 0, 0, 0, 1, 0, 0, 0, g->m_styleBody, g->m_styleBodySel), 0);
    EXPECT_EQ(grid_scene::Str(g->GetCellText(date, 0, 0, 0)), "2024-01-15");
    Cy_Rect empty(5, 5, 5, 20);
    EXPECT_EQ(g->DrawCell(painter, date, empty, 0, 0, 0, 0, 1, 0, 0, 0, g->m_styleBody, g->m_styleBodySel), -1);
    EXPECT_EQ(g->DrawCell(nullptr, date, rect, 0, 0, 0, 0, 1, 0, 0, 0, g->m_styleBody, g->m_styleBodySel), -1);
}

// Each painted row takes its cells' style for that row: a bound
// background paints each row's own colour (the band's where the row has
// none), and the row under the pointer paints the mouseover look of the
// cells with pseudo-state rules.
TEST_F(GridPaint, CellsPaintEachRowsBoundAndPointerLook)
{
    Build(240, 140, R"(<Grid id="grid" left="10" top="10" width="220" height="120"><Formats><Format id="default">
<Columns><Col size="60"/><Col size="60"/></Columns><Rows><Row band="body" size="20"/></Rows>
<Band id="body" cellbackground="#f8faff" cellline="1px solid #c8ced8"><Cell col="0" background="bind:bg"/><Cell col="1"/></Band>
</Format></Formats></Grid>)");
    Cy_Grid* g = Grid("grid");
    ASSERT_NE(g, nullptr);
    Cy_Cell* hover = g->GetBodyBand()->Get(1);
    ASSERT_EQ(hover->GetStyleObject()->SetStyleProperty("background:#e0e0e0 :mouseover{background:#ffcc00}"), 0);
    (void)hover->ApplyCSSObject(nullptr);
    ASSERT_TRUE(hover->HasPseudoStyle());
    Bind(*g, {{"bg", CY_COLTYPE_STRING}}, {{"#ff0000"}, {"#00ff00"}, {""}});
    const auto rowPixels = [&](int col) {
        std::vector<uint32_t> out;
        for (int row = 0; row < 3; ++row)
            out.push_back(Pixel(10 + 60 * col + 20, 10 + 20 * row + 10));
        return out;
    };
    EXPECT_EQ(rowPixels(0), (std::vector<uint32_t>{0xff0000, 0x00ff00, 0xf8faff}));
    EXPECT_EQ(rowPixels(1), (std::vector<uint32_t>{0xe0e0e0, 0xe0e0e0, 0xe0e0e0}));
    // The pointer over row 1, then over row 2: a row kind of selection
    // shows the whole pointer row in mouseover.
    for (int32_t pointer : {1, 2}) {
        g->m_nPseudoRow = pointer;
        g->m_nPseudoPivot = 0;
        g->m_pPseudoCell = hover;
        g->Redraw(0);
        PaintAll();
        std::vector<uint32_t> expected(3, 0xe0e0e0);
        expected[size_t(pointer)] = 0xffcc00;
        EXPECT_EQ(rowPixels(1), expected) << "pointer over row " << pointer;
        EXPECT_EQ(rowPixels(0), (std::vector<uint32_t>{0xff0000, 0x00ff00, 0xf8faff})) << pointer;
    }
    CompareWith("pointer-row");
}
