// A tree grid as a form shows it: connector lines, buttons, check boxes
// and texts of a three-level tree compared with the reference image, the
// pixel rules of the lines and the indents, the tree parts' click items,
// and what a paint costs with many rows below the view.
#include "GridScene.h"

#include "lumsheet/Format/Cy_CellProps.h"

#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A named in-memory image of one colour with a darker mark across its
// middle (and down it for the "open" button), as button images look.
Cy_ImagePtr ButtonImage(int size, bool open)
{
    std::vector<unsigned char> bytes(size_t(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool edge = x == 0 || y == 0 || x == size - 1 || y == size - 1;
            const bool mark = (y == size / 2 && x >= 2 && x < size - 2) || (open && x == size / 2 && y >= 2 && y < size - 2);
            const uint32_t argb = edge ? 0xFF606870u : mark ? 0xFF203040u : 0xFFF4F6F8u;
            unsigned char* at = &bytes[(size_t(y) * size + x) * 4];
            at[0] = uint8_t(argb), at[1] = uint8_t(argb >> 8), at[2] = uint8_t(argb >> 16), at[3] = uint8_t(argb >> 24);
        }
    Cy_ImagePtr image(new Cy_Image);
    image->SetImageURL(Cy_XString(open ? "memory:tree-open" : "memory:tree-close"));
    image->SetImageIdx(Cy_ImageLoader::LoadRawBitmapData(bytes.data(), size, size, 1));
    image->GetImageItem()->SetStatus(1);
    return image;
}

// Levels 0 1 2 2 1 0 1 with the texts a to g; b, c and g checked.
const std::vector<std::vector<const char*>> kRows = {{"a", "0", "0"}, {"b", "1", "1"}, {"c", "2", "1"},
                                                     {"d", "2", "0"}, {"e", "1", "0"}, {"f", "0", "0"},
                                                     {"g", "1", "1"}};

// The tree cell's check box takes the editor's check-box control's look,
// which the cell's control styles give.
constexpr char kCheckLook[] = R"( controlbackground="#fffbe6" controlborder="1px solid #4a5568")";

std::string TreeGrid(const std::string& attributes, const std::string& cellAttributes = "")
{
    return R"(<Grid id="grid" left="10" top="10" width="200" height="170" treeinitstatus="expand,null" )" + attributes +
           R"(><Formats><Format id="default">
<Columns><Col size="180"/></Columns>
<Rows><Row band="body" size="22"/></Rows>
<Band id="body" cellbackground="#ffffff" cellfont="antialias 10 DejaVu Sans" cellcolor="#1a202c">
<Cell col="0" displaytype="tree" edittype="tree" text="bind:name" treelevel="bind:lvl" treecheck="bind:chk")" + cellAttributes + R"(/></Band>
</Format></Formats></Grid>)";
}

class GridTreePaint : public grid_scene::GridScene {
protected:
    Cy_Grid* Show(const std::string& attributes, const std::vector<std::vector<const char*>>& rows = kRows,
                  bool buttons = true, const std::string& cellAttributes = "")
    {
        Build(220, 190, TreeGrid(attributes, cellAttributes));
        Cy_Grid* grid = Grid("grid");
        if (!grid)
            return nullptr;
        if (buttons) {
            SetPicture(*grid, &Cy_Grid::get_treeopenbuttonimage, ButtonImage(9, true));
            SetPicture(*grid, &Cy_Grid::get_treeclosebuttonimage, ButtonImage(9, false));
        }
        Bind(*grid, {{"name", CY_COLTYPE_STRING}, {"lvl", CY_COLTYPE_INT}, {"chk", CY_COLTYPE_INT}}, rows);
        return grid;
    }
    void SetPicture(Cy_Grid& grid, int32_t (Cy_Grid::*get)(Cy_Variant&), const Cy_ImagePtr& image)
    {
        Cy_Variant held;
        ASSERT_EQ((grid.*get)(held), 0);
        auto* picture = dynamic_cast<Cy_Picture*>(held.ToObject());
        ASSERT_NE(picture, nullptr);
        picture->SetImage(image);
        (void)grid.ClearStyleCache();
    }
    // The first x in the row's middle band (window coordinates) whose
    // pixel is not white, from the cell's left; -1 for none.
    int FirstInk(int row, int from, int to)
    {
        const plat::WindowPixels shown = Presented();
        const int y0 = 10 + row * 22 + 4, y1 = 10 + row * 22 + 18;
        for (int x = from; x < to; ++x)
            for (int y = y0; y < y1; ++y)
                if (PixelOf(shown, x, y) != 0xffffff)
                    return x;
        return -1;
    }
};

constexpr uint32_t kLineInk = 0x7f7f7f;

}  // namespace

TEST_F(GridTreePaint, AThreeLevelTreeShowsLinesButtonsBoxesAndTexts)
{
    Cy_Grid* grid = Show(R"(treelinetype="1px solid #7f7f7f")", kRows, true, kCheckLook);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->m_nRowCount, 7);
    CompareWith("tree");
}

// Geometry with the default gaps and a line size of 10: indent 16 a
// level, the button 9 wide (image 9 + 2 = 11 with images), x-button =
// left + 6 + 11 / 2 - 1. The cell's content starts at window x 10.
TEST_F(GridTreePaint, LinesFollowTheLevelMarkers)
{
    Cy_Grid* grid = Show(R"(treelinetype="1px solid #7f7f7f")");
    ASSERT_NE(grid, nullptr);
    const Cy_GridTreeInfo& t = grid->m_treeInfo;
    EXPECT_EQ(t.buttonWidth, 11);
    EXPECT_EQ(t.indent, 16);
    EXPECT_EQ(t.connectorLength, 15);  // 11 / 2 + 10
    const int xLevel1 = 10 + 6 + 16 + 11 / 2 - 1;  // vertical line of a level-1 row
    const int xLevel2 = xLevel1 + 16;
    const int rowTop = 10, rowHeight = 22;
    const auto below = [&](int row, int dy) { return rowTop + row * rowHeight + rowHeight / 2 + dy; };
    struct Case {
        const char* what;
        int x, y;
        bool ink;
    } const cases[] = {
        {"b (level 1, e follows) runs on below its middle", xLevel1, below(1, 6), true},
        {"c (level 2, d follows) runs on below its middle", xLevel2, below(2, 6), true},
        {"d is the last child: its line stops at its middle", xLevel2, below(3, 6), false},
        {"d above its middle reaches up to c", xLevel2, below(3, -6), true},
        {"d's ancestor b continues to e: the level-1 line passes d", xLevel1, below(3, 6), true},
        {"e is the last child of a: stops at its middle", xLevel1, below(4, 6), false},
        {"f is a root: no vertical line at level 1", xLevel1, below(5, -6), false},
        {"g, the last row, is a last child", xLevel1, below(6, 6), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pixel(c.x, c.y) == kLineInk, c.ink) << c.what << " at " << c.x << "," << c.y;
}

TEST_F(GridTreePaint, NoLinesForStyleNoneOrDirectionLeftAndRowsPaintTopDown)
{
    const int xLevel1 = 10 + 6 + 16 + 11 / 2 - 1;
    Cy_Grid* grid = Show(R"(treelinetype="1px solid #7f7f7f")");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(Pixel(xLevel1, 10 + 1 * 22 + 17), kLineInk);
    struct Case {
        const char* property;
        const char* value;
        const char* lastPainted;  // top-down ends on g, bottom-up on a
    } const cases[] = {{"treelinetype", "1px none #7f7f7f", "g"}, {"treelinetype", "1px solid #7f7f7f", "a"},
                       {"treelinedirect", "left", "a"}};
    for (const Case& c : cases) {
        // treelinedirect has no script row: it reaches the grid as a style.
        const Cy_Variant value(Cy_XString(c.value));
        ASSERT_EQ(std::string(c.property) == "treelinedirect" ? grid->set_treelinedirect(value)
                                                               : grid->SetProperty(Cy_XString(c.property), value),
                  0);
        (void)grid->ClearStyleCache();
        grid->Redraw(1);
        PaintAll();
        const bool lines = std::string(c.value) == "1px solid #7f7f7f";
        for (int row = 1; row < 7; ++row)
            EXPECT_EQ(Pixel(xLevel1, 10 + row * 22 + 3) == kLineInk, lines && row != 5) << c.value << " row " << row;
        EXPECT_EQ(grid_scene::Str(grid->m_treeInfo.text), c.lastPainted) << c.value;
    }
}

// The buttons by treeusebutton: "use" opens a collapsed row's button and
// closes an expanded one's; "no" and "noclick" show none. The open image
// has a vertical stroke through its middle, the close image none.
TEST_F(GridTreePaint, ButtonsFollowTreeUseButton)
{
    Cy_Grid* grid = Show(R"(treelinetype="1px solid #7f7f7f")");
    ASSERT_NE(grid, nullptr);
    const int buttonLeft = 10 + 6, middle = buttonLeft + 4, rowMiddle = 10 + 11;
    // Row a is expanded: the close image, a frame without the vertical
    // stroke; collapsed, the open image with it.
    EXPECT_EQ(Pixel(buttonLeft, rowMiddle), 0x606870);
    EXPECT_NE(Pixel(middle, rowMiddle - 2), 0x203040);
    ASSERT_EQ(grid->CloseTreeRow(0, 0, 0), 1);
    PaintAll();
    EXPECT_EQ(grid->m_nRowCount, 3);  // a (closed), f, g
    EXPECT_EQ(Pixel(middle, rowMiddle - 2), 0x203040);
    for (const char* use : {"no", "noclick"}) {
        ASSERT_EQ(grid->SetProperty(Cy_XString("treeusebutton"), Cy_Variant(Cy_XString(use))), 0);
        grid->Redraw(1);
        PaintAll();
        EXPECT_NE(Pixel(buttonLeft, rowMiddle), 0x606870) << use;
        EXPECT_NE(Pixel(middle, rowMiddle - 2), 0x203040) << use;
    }
}

// Without lines the levels step by the margins' indent (6); a row whose
// level lies below its start level is drawn 6 pixels in, without lines.
// Without an item image the text starts after the check box column: box
// 12 + the image gap 2 + the text gap 2, then 2 before the text.
TEST_F(GridTreePaint, IndentsBelowTheStartLevelAndTheTextAfterTheBox)
{
    Cy_Grid* grid = Show(R"(treeuseline="false" treeusebutton="no")", {{"a", "0", "1"}, {"b", "1", "1"}}, false);
    ASSERT_NE(grid, nullptr);
    const Cy_GridTreeInfo& t = grid->m_treeInfo;
    EXPECT_EQ(t.indent, 6);
    // Row a: box at 10 + 6 (left gap) + 9 (button width) = 25; the box has
    // no border of its own here, its check mark starts 2 pixels inside.
    EXPECT_EQ(FirstInk(0, 11, 120), 25 + 2);
    // Row b one level deeper: 6 further.
    EXPECT_EQ(FirstInk(1, 11, 120), 31 + 2);
    // The text of row a starts at 25 + 12 + 2 + 2 + 2 = 43 or just after.
    const int textInk = FirstInk(0, 25 + 13, 120);
    EXPECT_GE(textInk, 43);
    EXPECT_LE(textInk, 45);

    ASSERT_EQ(grid->SetProperty(Cy_XString("treeuseline"), Cy_Variant(true)), 0);
    ASSERT_EQ(grid->SetProperty(Cy_XString("treelinetype"), Cy_Variant(Cy_XString("1px solid #7f7f7f"))), 0);
    Cy_Cell* cell = grid->GetBodyBand()->Get(0);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->SetProperty(Cy_XString("treestartlevel"), Cy_Variant(1)), 0);
    PaintAll();
    EXPECT_EQ(grid->m_treeInfo.leftOffset, 6);
    // The box sits 6 in and no connector line is drawn.
    EXPECT_EQ(FirstInk(0, 11, 120), 10 + 6 + 2);
    for (int x = 11; x < 16; ++x)
        EXPECT_NE(Pixel(x, 10 + 11), kLineInk) << x;
}

// The click items of a tree cell at the last mouse point: button and box
// include their right and bottom edges.
TEST_F(GridTreePaint, ClickItemsOfTheTreeParts)
{
    Cy_Grid* grid = Show(R"(treelinetype="1px solid #7f7f7f")");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->SetClickPoint(Cy_Point(60, 11)), 1);
    grid->m_current.m_nRow = 0;
    grid->m_current.m_nPivot = 0;
    Cy_GridTreeInfo* info = grid->GetTreeInfo(grid->GetBodyBand()->Get(0), 1, 0, 0, 0, 1);
    ASSERT_NE(info, nullptr);
    Cy_Rect button;
    ASSERT_EQ(grid->CheckTreeButton(grid->GetBodyBand()->Get(0), button, info, 0, 0, Cy_Point(-100, -100)), -1);
    const Cy_Rect box = button;  // the button's place moved on, as the box test takes it
    Cy_Rect check = box;
    (void)grid->CheckTreeCheck(grid->GetBodyBand()->Get(0), check, info, 0, 0, Cy_Point(-100, -100));
    // Button of row 0: left 0 - 1 + 6 = 5, 11 wide.
    struct Case {
        const char* what;
        Cy_Point point;
        const char* item;
    } const cases[] = {
        {"the button's left edge", Cy_Point(5, 11), "treebutton"},
        {"the button's right edge, included", Cy_Point(5 + 11, 11), "treebutton"},
        {"the box's left edge", Cy_Point(int(check.left), int(check.top)), "control"},
        {"the box's right and bottom edges, included", Cy_Point(int(check.right), int(check.bottom)), "control"},
        {"the text", Cy_Point(int(check.right) + 12, 11), "text"},
        {"far right of the text", Cy_Point(170, 11), ""},
    };
    for (const Case& c : cases) {
        grid->m_ptMouse = c.point;
        EXPECT_EQ(grid_scene::Str(grid->GetClickItem()), c.item) << c.what;
    }
}

// While the editor holds the clicked tree cell, its button and box answer
// as before and the rest of the cell is its border; a grid that is not
// editable answers as without an editor.
TEST_F(GridTreePaint, ClickItemsOfATreeCellTheEditorHolds)
{
    Cy_Grid* grid = Show(R"(treelinetype="1px solid #7f7f7f")");
    ASSERT_NE(grid, nullptr);
    Cy_Cell* cell = grid->GetBodyBand()->Get(0);
    ASSERT_EQ(grid->SetClickPoint(Cy_Point(60, 11)), 1);
    grid->m_current.m_nRow = 0;
    grid->m_current.m_nPivot = 0;
    Cy_GridTreeInfo* info = grid->GetTreeInfo(cell, 1, 0, 0, 0, 1);
    ASSERT_NE(info, nullptr);
    Cy_Rect check;
    (void)grid->CheckTreeButton(cell, check, info, 0, 0, Cy_Point(-100, -100));
    (void)grid->CheckTreeCheck(cell, check, info, 0, 0, Cy_Point(-100, -100));
    const Cy_Point text(int(check.right) + 12, 11);

    // The editor's hold on the cell, as the edit start leaves it.
    Cy_CellEdit& editor = grid->m_cellEdit;
    editor.m_bEditing = 1;
    editor.m_pEditCell = cell;
    editor.m_nRow = 0;
    editor.m_nPivot = 0;
    editor.m_nEditType = Cy_CellEdit::kEditTree;
    struct Case {
        const char* what;
        Cy_Point point;
        int editable;
        const char* item;
    } const cases[] = {
        {"the button", Cy_Point(5, 11), 1, "treebutton"},
        {"the box", Cy_Point(int(check.left), int(check.top)), 1, "control"},
        {"the text", text, 1, "border"},
        {"far right", Cy_Point(170, 11), 1, "border"},
        {"the text, not editable", text, 0, "text"},
        {"far right, not editable", Cy_Point(170, 11), 0, ""},
    };
    for (const Case& c : cases) {
        grid->editable = c.editable;
        grid->m_ptMouse = c.point;
        EXPECT_EQ(grid_scene::Str(grid->GetClickItem()), c.item) << c.what;
    }
    grid->editable = 1;
    editor.m_bEditing = 0;
    editor.m_pEditCell = nullptr;
    editor.m_nEditType = Cy_CellEdit::kEditNone;
}

// A paint walks the rows it paints, the first row and one seed step per
// level below the view, however many rows lie below.
TEST_F(GridTreePaint, PaintCostDoesNotGrowWithTheRowsBelowTheView)
{
    const auto rows = [&](int count) {
        std::vector<std::vector<const char*>> out;
        static const char* levels[] = {"0", "1", "2", "2", "1"};
        for (int i = 0; i < count; ++i)
            out.push_back({"n", levels[i % 5], "0"});
        return out;
    };
    int64_t steps[2] = {};
    int seeds[2] = {};
    const int counts[2] = {20, 4000};
    Cy_Grid* grid = Show(R"(treelinetype="1px solid #7f7f7f")");
    ASSERT_NE(grid, nullptr);
    for (int k = 0; k < 2; ++k) {
        Bind(*grid, {{"name", CY_COLTYPE_STRING}, {"lvl", CY_COLTYPE_INT}, {"chk", CY_COLTYPE_INT}}, rows(counts[k]));
        ASSERT_EQ(grid->m_nRowCount, counts[k]);
        grid->m_nTreeMarkerSteps = 0;
        grid->Redraw(1);
        PaintAll();
        steps[k] = grid->m_nTreeMarkerSteps;
        seeds[k] = grid->m_treeLevels.lastSeedSteps;
    }
    EXPECT_GT(steps[0], 0);
    EXPECT_EQ(steps[0], steps[1]);
    EXPECT_EQ(seeds[0], seeds[1]);
    EXPECT_LE(seeds[1], 3);
}
