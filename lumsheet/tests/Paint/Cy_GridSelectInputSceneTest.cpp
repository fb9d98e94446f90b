// The selection as injected clicks and keys move it, on a grid in a form
// in a window: one table of sequences by select type and modifiers with
// the current cell, the selected rows and columns and the vertical bar's
// notices they leave; then the actions that ride on the same press or key
// (check boxes, tree buttons, the editor) and the key rules that scroll
// instead of moving.
#include "GridScene.h"

#include "../Core/GridInputFixture_p.h"

#include "lumsheet/Edit/Cy_CellEdit.h"

#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include "lumwidgets/Framework/Cy_ScrollBar.h"

#include "lumdata/Cy_Dataset.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using grid_input_test::Heard;

// Head 24 pixels, body rows 22, columns 40, 80 and 70; the grid's client
// starts at the window's (10, 10) and shows about four body rows.
std::string Formats(const char* bodyCells = R"(<Cell col="0" text="bind:id"/><Cell col="1" text="bind:name"/><Cell col="2" text="bind:amount"/>)",
                    const char* columns = R"(<Col size="40"/><Col size="80"/><Col size="70"/>)")
{
    return std::string(R"(<Formats><Format id="default"><Columns>)") + columns +
           R"(</Columns><Rows><Row band="head" size="24"/><Row band="body" size="22"/></Rows>
<Band id="head" cellfont="antialias 10 DejaVu Sans"><Cell col="0" text="id"/><Cell col="1" text="name"/><Cell col="2" text="amount"/></Band>
<Band id="body" cellfont="antialias 10 DejaVu Sans">)" +
           bodyCells + "</Band></Format></Formats>";
}

enum Mods { kNone = 0, kCtrl = 1, kShift = 2 };

struct Step {
    char kind;  // 'c' click at (x, y), 'k' key
    int x = 0, y = 0;
    UINT key = 0;
    int mods = kNone;
};

Step Click(int x, int y, int mods = kNone) { return {'c', x, y, 0, mods}; }
Step Key(UINT key, int mods = kNone) { return {'k', 0, 0, key, mods}; }
// Tab as the editor and the script methods send it: backwards with Shift.
Step Tab(int mods = kNone) { return {'t', 0, 0, VK_TAB, mods}; }

class GridSelectInputPaint : public grid_scene::GridScene {
protected:
    Cy_Grid* Show()
    {
        Build(240, 140, R"(<Grid id="grid" left="10" top="10" width="220" height="120">)" + Formats() + "</Grid>");
        return Grid("grid");
    }
    // The grid shows the formats over count fresh rows with an id, a name
    // and an amount of 0 or 1, its settings back to the defaults.
    Cy_NormalDataset* Reset(Cy_Grid& g, const std::string& formats, int count, const char* selectType = "row")
    {
        ApartInTime();
        Set(g, "formats", formats.c_str());
        Set(g, "selecttype", selectType);
        Set(g, "autoenter", "none");
        Set(g, "readonly", "false");
        Set(g, "usecontrolkey", "true");
        m_texts.clear();
        for (int i = 0; i < count; ++i)
            m_texts.push_back({std::to_string(i), "row " + std::to_string(i), std::to_string(i % 2)});
        std::vector<std::vector<const char*>> rows;
        for (const auto& t : m_texts)
            rows.push_back({t[0].c_str(), t[1].c_str(), t[2].c_str()});
        return Bind(g, {{"id", CY_COLTYPE_INT}, {"name", CY_COLTYPE_STRING}, {"amount", CY_COLTYPE_INT}}, rows);
    }
    void Set(Cy_Grid& g, const char* name, const char* value)
    {
        EXPECT_EQ(g.SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    }
    static void Hold(int mods, bool down)
    {
        const auto press = down ? plat::headless::KeyDown : plat::headless::KeyUp;
        if (mods & kCtrl)
            press(VK_CONTROL);
        if (mods & kShift)
            press(VK_SHIFT);
    }
    // Each step injected and pumped; clicks apart in time so that none
    // makes a double click.
    void Run(Cy_Grid& g, const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            Hold(s.mods, true);
            Pump();
            if (s.kind == 'c') {
                plat::headless::MouseMove(s.x + 10, s.y + 10);
                Pump();
                plat::headless::MouseDown(s.x + 10, s.y + 10);
                Pump();
                plat::headless::MouseUp(s.x + 10, s.y + 10);
                Pump();
                ApartInTime();
            } else if (s.kind == 't') {
                (void)g.SelectCellKey(VK_TAB, (s.mods & kShift) ? 2 : 0, 1, 1);
            } else {
                plat::headless::KeyDown(s.key);
                plat::headless::KeyUp(s.key);
                Pump();
            }
            Hold(s.mods, false);
            Pump();
        }
    }
    // Later on the headless clock, and after a click on the form (for the
    // GTK back end's real clock), so that the next press is no double click.
    void ApartInTime()
    {
        plat::headless::AdvanceClock(1000);
        plat::headless::Click(m_away.x, m_away.y);
        Pump();
        plat::headless::AdvanceClock(1000);
    }
    // The current row and cell, the published rows and, for the types
    // that select cells, the published columns.
    static std::string Selection(Cy_Grid& g)
    {
        std::string text = "cur " + std::to_string(g.m_current.m_nRow) + "," + std::to_string(g.m_current.m_nCell) +
                           " rows " + std::to_string(g.GetSeletedRowFirst(0)) + "-" +
                           std::to_string(g.GetSeletedRowLast(0));
        if (!(g.m_nSelectType & 1))
            text += " cols " + std::to_string(g.GetSeletedColFirst(0)) + "-" + std::to_string(g.GetSeletedColLast(0));
        return text;
    }
    std::vector<std::vector<std::string>> m_texts;
    // A point of the form outside the grid, in window coordinates.
    Cy_Point m_away{235, 135};
};

const std::string kEditable = Formats(
    R"(<Cell col="0" text="bind:id" edittype="normal"/><Cell col="1" text="bind:name" edittype="normal"/><Cell col="2" text="bind:amount" edittype="normal"/>)");

struct Sequence {
    const char* what;
    const char* selectType;
    int rows;
    std::vector<Step> steps;
    std::string selection;
    std::vector<std::string> notices;
    const std::string* formats = nullptr;  // the plain cells when null
};

// Body row r's cell c at (x, y): x 20, 60, 150; y 35 + 22 r.
TEST_F(GridSelectInputPaint, InjectedSequencesLeaveTheirSelectionAndNotices)
{
    const Sequence table[] = {
        {"a click selects the cell", "cell", 5, {Click(60, 57)}, "cur 1,1 rows 1-1 cols 1-1", {}},
        {"shift click in cell: no area", "cell", 5, {Click(20, 35), Click(150, 79, kShift)}, "cur 2,2 rows 2-2 cols 2-2", {}},
        {"shift click in area: the rectangle", "area", 5, {Click(20, 35), Click(150, 79, kShift)},
         "cur 2,2 rows 0-2 cols 0-2", {}},
        {"shift click in row: one row", "row", 5, {Click(20, 35), Click(150, 79, kShift)}, "cur 2,2 rows 2-2", {}},
        {"shift click in multirow: the rows", "multirow", 5, {Click(20, 35), Click(150, 79, kShift)},
         "cur 2,2 rows 0-2", {}},
        {"ctrl click in multirow adds a row", "multirow", 5, {Click(20, 35), Click(150, 79, kCtrl)}, "cur 2,2 rows 0-2",
         {}},
        {"shift down in area extends", "area", 5, {Click(60, 35), Key(VK_DOWN, kShift), Key(VK_DOWN, kShift)},
         "cur 2,1 rows 0-2 cols 1-1", {}},
        {"shift down in cell moves only", "cell", 5, {Click(60, 35), Key(VK_DOWN, kShift)}, "cur 1,1 rows 1-1 cols 1-1",
         {}},
        {"shift tab in area moves back, never extends", "area", 5, {Click(60, 57), Tab(kShift)},
         "cur 1,0 rows 1-1 cols 0-0", {}, &kEditable},
        {"tab moves on", "area", 5, {Click(60, 57), Tab()}, "cur 1,2 rows 1-1 cols 2-2", {}, &kEditable},
        {"up on row 0", "row", 5, {Click(60, 35), Key(VK_UP)}, "cur 0,1 rows 0-0", {"selectfirstover 0"}},
        {"down on the last row", "row", 3, {Click(60, 35), Key(VK_DOWN), Key(VK_DOWN), Key(VK_DOWN)},
         "cur 2,1 rows 2-2", {"selectlastover 0"}},
        {"down and up to the top: the bar's first position", "cell", 10,
         {Click(60, 101), Key(VK_DOWN), Key(VK_DOWN), Key(VK_DOWN), Key(VK_DOWN), Key(VK_DOWN), Key(VK_DOWN),
          Key(VK_UP), Key(VK_UP), Key(VK_UP), Key(VK_UP), Key(VK_UP), Key(VK_UP), Key(VK_UP), Key(VK_UP),
          Key(VK_UP)},
         "cur 0,1 rows 0-0 cols 1-1", {"selectfirst 0"}},
        {"right moves within the row", "cell", 5, {Click(60, 35), Key(VK_RIGHT)}, "cur 0,2 rows 0-0 cols 2-2", {}},
    };
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    for (const Sequence& s : table) {
        SCOPED_TRACE(s.what);
        Reset(*g, s.formats ? *s.formats : Formats(), s.rows, s.selectType);
        Heard scrolls;
        scrolls.Listen(*g, "onvscroll");
        Run(*g, s.steps);
        EXPECT_EQ(Selection(*g), s.selection);
        EXPECT_EQ(scrolls.notices, s.notices);
    }
}


// Row 0's amount is 0, row 1's is 1; the check box is centred in its
// 70-pixel cell at x 155.
const std::string kChecks = Formats(
    R"(<Cell col="0" text="bind:id"/><Cell col="1" text="bind:name"/><Cell col="2" text="bind:amount" displaytype="checkbox" edittype="checkbox"/>)");

struct CheckCase {
    const char* what;
    bool readOnly;
    std::vector<Step> steps;
    const char* amounts;  // rows 0, 1, 2; "010" as bound
    bool editing;
};

TEST_F(GridSelectInputPaint, ACheckBoxTogglesOnItsBoxOrBySpaceWithoutAnEditor)
{
    const CheckCase table[] = {
        {"a click on the box", false, {Click(155, 35)}, "110", false},
        {"a click beside the box", false, {Click(125, 35)}, "010", false},
        {"a click on the box of the current cell", false, {Click(125, 57), Click(155, 57)}, "000", false},
        {"space on the current cell", false, {Click(125, 57), Key(VK_SPACE)}, "000", false},
        {"space moves nothing", false, {Click(125, 79), Key(VK_SPACE), Key(VK_SPACE)}, "010", false},
        {"read-only: a click on the box", true, {Click(155, 35)}, "010", false},
        {"read-only: space", true, {Click(125, 57), Key(VK_SPACE)}, "010", false},
    };
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    for (const CheckCase& c : table) {
        SCOPED_TRACE(c.what);
        Cy_NormalDataset* ds = Reset(*g, kChecks, 3, "cell");
        Set(*g, "readonly", c.readOnly ? "true" : "false");
        Run(*g, c.steps);
        std::string amounts;
        for (int row = 0; row < 3; ++row) {
            Cy_Variant value;
            (void)ds->GetColumn(row, 2, value);
            amounts += std::to_string(value.Deref().ToInt32());
        }
        EXPECT_EQ(amounts, c.amounts);
        EXPECT_EQ(g->m_cellEdit.m_bEditing != 0, c.editing);
    }
}

// A press means the modifiers its message carries, whatever the keyboard
// shows when it is handled: Shift in the message extends the area, a
// Shift held on the keyboard alone does not.
TEST_F(GridSelectInputPaint, APressTakesItsModifiersFromItsMessage)
{
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    Reset(*g, Formats(), 5, "area");
    Run(*g, {Click(20, 35)});
    (void)g->SetMousePoint(Cy_Point(150 + 10, 79 + 10));
    EXPECT_EQ(g->SelectCellMouse(1, CY_KEY_SHIFT), 1);
    EXPECT_EQ(Selection(*g), "cur 2,2 rows 0-2 cols 0-2");

    Run(*g, {Click(20, 35)});
    plat::headless::KeyDown(VK_SHIFT);
    Pump();
    (void)g->SetMousePoint(Cy_Point(150 + 10, 79 + 10));
    EXPECT_EQ(g->SelectCellMouse(1, 0), 1);
    plat::headless::KeyUp(VK_SHIFT);
    Pump();
    EXPECT_EQ(Selection(*g), "cur 2,2 rows 2-2 cols 2-2");
}

// A press on a tree cell's button closes or opens its node (levels
// 0 1 2 2 1 0 1: closing "a" hides b to e); a press on its check box
// toggles the row's check.
TEST_F(GridSelectInputPaint, ATreeButtonTogglesTheNodeAndTheBoxTheCheck)
{
    Build(220, 190, R"(<Grid id="grid" left="10" top="10" width="200" height="170" treeinitstatus="expand,null" treeusecheckbox="true">
<Formats><Format id="default"><Columns><Col size="180"/></Columns><Rows><Row band="body" size="22"/></Rows>
<Band id="body" cellfont="antialias 10 DejaVu Sans"><Cell col="0" displaytype="tree" edittype="tree" text="bind:name" treelevel="bind:lvl" treecheck="bind:chk"/></Band>
</Format></Formats></Grid>)");
    Cy_Grid* g = Grid("grid");
    ASSERT_NE(g, nullptr);
    m_away = Cy_Point(215, 185);
    // The buttons take their size from their images: plain 9-pixel squares.
    for (auto get : {&Cy_Grid::get_treeopenbuttonimage, &Cy_Grid::get_treeclosebuttonimage}) {
        std::vector<unsigned char> bytes(9 * 9 * 4, 0x80);
        Cy_ImagePtr image(new Cy_Image);
        image->SetImageURL(Cy_XString(get == &Cy_Grid::get_treeopenbuttonimage ? "memory:open" : "memory:close"));
        image->SetImageIdx(Cy_ImageLoader::LoadRawBitmapData(bytes.data(), 9, 9, 1));
        image->GetImageItem()->SetStatus(1);
        Cy_Variant held;
        ASSERT_EQ((g->*get)(held), 0);
        auto* picture = dynamic_cast<Cy_Picture*>(held.ToObject());
        ASSERT_NE(picture, nullptr);
        picture->SetImage(image);
    }
    (void)g->ClearStyleCache();
    Cy_NormalDataset* ds =
        Bind(*g, {{"name", CY_COLTYPE_STRING}, {"lvl", CY_COLTYPE_INT}, {"chk", CY_COLTYPE_INT}},
             {{"a", "0", "0"}, {"b", "1", "0"}, {"c", "2", "0"}, {"d", "2", "0"}, {"e", "1", "0"}, {"f", "0", "0"},
              {"g", "1", "0"}});
    ASSERT_EQ(g->m_nRowCount, 7);
    // Where row 0's button and box lie, as the hit tests see them.
    Cy_Cell* cell = g->GetBodyBand()->Get(0);
    Cy_GridTreeInfo* info = g->GetTreeInfo(g->GetEditCell(cell, 0, 0, 1), g->GetDefAlign(cell, 0, 0), 0, 0, 0, 1);
    ASSERT_NE(info, nullptr);
    int button = -1;
    Cy_Rect rect;
    for (int x = 0; x < 60 && button < 0; ++x)
        if (g->CheckTreeButton(cell, rect, info, 0, 0, Cy_Point(x, 11)) >= 0)
            button = x;
    ASSERT_GE(button, 0);
    Cy_Rect box = rect;
    (void)g->CheckTreeCheck(cell, box, info, 0, 0, Cy_Point(-100, -100));
    const Cy_Point boxAt((box.left + box.right) / 2, (box.top + box.bottom) / 2);

    Run(*g, {Click(button, 11)});
    EXPECT_EQ(g->m_nRowCount, 3);
    Run(*g, {Click(button, 11)});
    EXPECT_EQ(g->m_nRowCount, 7);
    Run(*g, {Click(boxAt.x, boxAt.y)});
    Cy_Variant checked;
    (void)ds->GetColumn(0, 2, checked);
    EXPECT_EQ(checked.Deref().ToInt32(), 1);
    EXPECT_EQ(g->m_nRowCount, 7);
}

// What the window shows after a press and Shift with Down in a multirow
// grid: rows 0 to 2 in the selection's background.
TEST_F(GridSelectInputPaint, RowsGrownByShiftDownShowSelected)
{
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    std::string formats = Formats();
    const std::string body = R"(<Band id="body" )";
    formats.replace(formats.find(body), body.size(), body + R"(selectbackground="#b8d0f0" )");
    Reset(*g, formats, 5, "multirow");
    Run(*g, {Click(60, 35), Key(VK_DOWN, kShift), Key(VK_DOWN, kShift)});
    EXPECT_EQ(Selection(*g), "cur 2,1 rows 0-2");
    PaintAll();
    CompareWith("select-input-rows");
}

// Clicking the current cell again opens the editor whatever autoenter
// says; a press that moves opens it only under "select".
TEST_F(GridSelectInputPaint, APressOnTheCurrentCellOpensTheEditor)
{
    const struct {
        const char* autoEnter;
        std::vector<Step> steps;
        bool editing;
    } table[] = {
        {"none", {Click(60, 57)}, false},
        {"none", {Click(60, 57), Click(60, 57)}, true},
        {"select", {Click(60, 57)}, true},
    };
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    for (const auto& c : table) {
        SCOPED_TRACE(std::string(c.autoEnter) + " " + std::to_string(c.steps.size()));
        Reset(*g, kEditable, 5, "cell");
        Set(*g, "autoenter", c.autoEnter);
        Run(*g, c.steps);
        EXPECT_EQ(g->m_current.m_nRow, 1);
        EXPECT_EQ(g->m_cellEdit.m_bEditing != 0, c.editing);
        int32_t committed = 0;
        (void)g->EndCellEdit(committed, 1);
    }
}

// Without an editor, Ctrl or Alt with the arrows scroll rather than move:
// the handled flag stays 1 and the result is usecontrolkey.
TEST_F(GridSelectInputPaint, ControlArrowsScrollByUsecontrolkey)
{
    const std::string wide = Formats(
        R"(<Cell col="0" text="bind:id"/><Cell col="1" text="bind:name"/><Cell col="2" text="bind:amount"/>)",
        R"(<Col size="140"/><Col size="140"/><Col size="140"/>)");
    const struct {
        const char* what;
        const char* useControlKey;
        UINT mod, key;
        int32_t result;
        int leftMoves, topMoves;
    } table[] = {
        {"ctrl+right scrolls left-right", "true", VK_CONTROL, VK_RIGHT, 1, 1, 0},
        {"ctrl+right without usecontrolkey still scrolls", "false", VK_CONTROL, VK_RIGHT, 0, 1, 0},
        {"ctrl+down scrolls the rows", "true", VK_CONTROL, VK_DOWN, 1, 0, 1},
        {"ctrl+down without usecontrolkey does nothing", "false", VK_CONTROL, VK_DOWN, 0, 0, 0},
        {"alt+down never scrolls", "true", VK_MENU, VK_DOWN, 1, 0, 0},
    };
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    for (const auto& c : table) {
        SCOPED_TRACE(c.what);
        Reset(*g, wide, 30, "row");
        Set(*g, "usecontrolkey", c.useControlKey);
        Run(*g, {Click(60, 57)});
        const int32_t left = g->m_scroll.m_nLeftCol, top = g->m_scroll.m_nTopRow, row = g->m_current.m_nRow;
        plat::headless::KeyDown(c.mod);
        Pump();
        int handled = 0;
        EXPECT_EQ(g->SelectCellKeyUpdate(handled, c.key, 0, 1, 0), c.result);
        plat::headless::KeyUp(c.mod);
        Pump();
        EXPECT_EQ(handled, 1);
        EXPECT_EQ(g->m_current.m_nRow, row);
        EXPECT_EQ(g->m_scroll.m_nLeftCol != left, c.leftMoves != 0);
        EXPECT_EQ(g->m_scroll.m_nTopRow != top, c.topMoves != 0);
    }
}

}  // namespace

// An area of 2 × 2 cells in an area grid: its cells paint in the
// selection's background, the cells around it in their own.
TEST_F(GridSelectInputPaint, AreaCellsShowSelected)
{
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    std::string formats = Formats();
    const std::string body = R"(<Band id="body" )";
    formats.replace(formats.find(body), body.size(), body + R"(selectbackground="#b8d0f0" )");
    Reset(*g, formats, 5, "area");
    Run(*g, {Click(20, 35), Click(60, 57, kShift)});
    ASSERT_EQ(Selection(*g), "cur 1,1 rows 0-1 cols 0-1");
    PaintAll();
    const plat::WindowPixels shown = Presented();
    // Pixels of the select background inside a cell's rectangle, its lines
    // left out (client coordinates; the client starts at (10, 10)).
    const auto selectedPixels = [&](int left, int top, int right, int bottom) {
        int count = 0;
        for (int y = top + 2; y < bottom - 2; ++y)
            for (int x = left + 2; x < right - 2; ++x)
                count += PixelOf(shown, x + 10, y + 10) == 0xb8d0f0;
        return count;
    };
    const int cols[] = {0, 40, 120, 190};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const int top = 24 + 22 * row;
            const int inside = (cols[col + 1] - cols[col] - 4) * (22 - 4);
            const int count = selectedPixels(cols[col], top, cols[col + 1], top + 22);
            if (row < 2 && col < 2)
                EXPECT_GT(count, inside / 2) << row << "," << col;
            else
                EXPECT_EQ(count, 0) << row << "," << col;
        }
}

// The select border around an area of 2 × 2 cells and around a multirow
// block of rows 0 to 2: only the outer sides of the area or block are
// drawn, none of the lines between its cells or rows.
TEST_F(GridSelectInputPaint, AreaAndRowBlocksFrameOnlyTheirOuterSides)
{
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    std::string formats = Formats();
    const std::string body = R"(<Band id="body" )";
    formats.replace(formats.find(body), body.size(), body + R"(selectborder="2px solid #d03060" )");
    // Whether the border's colour shows within two pixels of a point
    // (client coordinates), across (dx 1) or along (dy 1) the line.
    const auto framed = [&](const plat::WindowPixels& shown, int x, int y, int dx, int dy) {
        for (int d = -2; d <= 2; ++d)
            if (PixelOf(shown, x + 10 + d * dx, y + 10 + d * dy) == 0xd03060)
                return true;
        return false;
    };
    struct Side {
        const char* what;
        int x, y, dx, dy;
        bool framed;
    };

    Reset(*g, formats, 5, "area");
    Run(*g, {Click(20, 35), Click(60, 57, kShift)});
    ASSERT_EQ(Selection(*g), "cur 1,1 rows 0-1 cols 0-1");
    PaintAll();
    const plat::WindowPixels area = Presented();
    const Side areaSides[] = {
        {"area top", 80, 24, 0, 1, true},          {"area bottom", 80, 68, 0, 1, true},
        {"area left", 0, 57, 1, 0, true},          {"area right", 120, 35, 1, 0, true},
        {"between its rows", 80, 46, 0, 1, false}, {"between its columns", 40, 35, 1, 0, false},
        {"below it", 80, 90, 0, 1, false},         {"right of it", 190, 35, 1, 0, false},
    };
    for (const Side& s : areaSides)
        EXPECT_EQ(framed(area, s.x, s.y, s.dx, s.dy), s.framed) << s.what;
    CompareWith("select-border-area");

    Reset(*g, formats, 5, "multirow");
    Run(*g, {Click(60, 35), Key(VK_DOWN, kShift), Key(VK_DOWN, kShift)});
    ASSERT_EQ(Selection(*g), "cur 2,1 rows 0-2");
    PaintAll();
    const plat::WindowPixels rows = Presented();
    const Side rowSides[] = {
        {"block top", 150, 24, 0, 1, true},       {"block bottom", 150, 90, 0, 1, true},
        {"block left", 0, 57, 1, 0, true},        {"between rows 0 and 1", 150, 46, 0, 1, false},
        {"between rows 1 and 2", 150, 68, 0, 1, false}, {"below it", 150, 112, 0, 1, false},
    };
    for (const Side& s : rowSides)
        EXPECT_EQ(framed(rows, s.x, s.y, s.dx, s.dy), s.framed) << s.what;
    CompareWith("select-border-rows");
}
