// The table family through script: the grid built and changed by the
// pre-render thread, cells made, placed, spanned and refused, elements
// attached, and the answers for handles that name no table.
#include "LumetraFixture.h"

#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"

#include <vector>

namespace lumrt {
namespace {

// Each test gets one window holding one empty table. Changes go in through script, and their
// results are read from the engine's nodes after Sync.
class TableNativesTest : public testapi::LumetraTest {
protected:
    void SetUp() override
    {
        testapi::LumetraTest::SetUp();
        window = Js("lumetra.__createWindowHandle(0, {}, 0, 0, 0, 300, 200, 0, false, true, false)");
        // The handle has to be a number from here on, because std::stoi throws on "undefined".
        ASSERT_NE("undefined", window);
        table = Js("lumetra.__createTableElementHandle({}, " + window + ", 0, 0, 300, 200)");
        Js("lumetra.__appendElementHandle(0, " + table + ")");
        // The cast is unchecked; it holds because the handle was made as a table just above.
        node = static_cast<Cy_SGTableControlNode*>(CyFindElementNode(std::stoi(table)));
        ASSERT_NE(nullptr, node);
    }
    void TearDown() override
    {
        // The table goes before its window, and the base fixture last, since each Js call here
        // still needs its script context.
        Js("lumetra.__destroyElementHandle(0, " + table + ")");
        Drain(std::stoi(window));
        Js("lumetra.__closeWindowHandle(" + window + ")");
        Pump();
        testapi::LumetraTest::TearDown();
    }
    // Puts the fixture's table in front as the first argument: with table 7, "0, 20" becomes (7,
    // 0, 20), and empty args become (7).
    std::string Call(const std::string& native, const std::string& args = "")
    {
        return Js("lumetra." + native + "(" + table + (args.empty() ? "" : ", " + args) + ")");
    }
    // Natives that change the grid answer before the change is made, so node data is read after
    // this. A failed Drain marks the test failed but returns from Sync alone; the test body goes
    // on.
    void Sync() { ASSERT_TRUE(Drain(std::stoi(window))); }
    // The handle must be numeric text naming a table cell, as the cast is unchecked; a handle that
    // names no node gives null.
    Cy_SGTableCellNode* Cell(const std::string& handle)
    {
        return static_cast<Cy_SGTableCellNode*>(CyFindElementNode(std::stoi(handle)));
    }
    // Two rows of 20 and 30, three columns of 40, 50 and 60.
    void Grid()
    {
        // Into an empty table goes row 0 of height 20. Index 5 lies past the end, so the second
        // row is appended rather than refused.
        EXPECT_EQ("true", Call("__insertTableElementHandleRow", "0, 20"));
        EXPECT_EQ("true", Call("__insertTableElementHandleRow", "5, 30"));
        // The widths grow as {50}, then {40, 50} because 40 goes in front, then {40, 50, 60}
        // because 9 lies past the end.
        for (const char* col : {"0, 50", "0, 40", "9, 60"})
            EXPECT_EQ("true", Call("__insertTableElementHandleCol", col));
        Sync();
    }

    std::string window, table;
    // The engine owns the node; the pointer is good until TearDown destroys the table.
    Cy_SGTableControlNode* node = nullptr;
};

TEST_F(TableNativesTest, RowsAndColumnsFollowTheirIndices)
{
    Grid();
    ASSERT_EQ(2, node->RowHeights().count);
    EXPECT_EQ(20, node->RowHeights().items[0]);
    EXPECT_EQ(30, node->RowHeights().items[1]);
    ASSERT_EQ(3, node->ColumnWidths().count);
    EXPECT_EQ(40, node->ColumnWidths().items[0]);
    EXPECT_EQ(60, node->ColumnWidths().items[2]);
    // Index -1 means every column, so all three become 33, while row index 1 below changes the
    // second row alone.
    EXPECT_EQ("true", Call("__setTableElementHandleSizeCol", "-1, 33"));
    EXPECT_EQ("true", Call("__setTableElementHandleSizeRow", "1, 44"));
    // There is no row 7: the answer is still true, since it says that the change was posted, and
    // after Sync both rows remain.
    EXPECT_EQ("true", Call("__deleteTableElementHandleRow", "7"));
    Sync();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(33, node->ColumnWidths().items[i]);
    EXPECT_EQ(44, node->RowHeights().items[1]);
    EXPECT_EQ(2, node->RowHeights().count);
    // Index -1 deletes every row at once; column 0 takes away one column, from three to two.
    EXPECT_EQ("true", Call("__deleteTableElementHandleRow", "-1"));
    EXPECT_EQ("true", Call("__deleteTableElementHandleCol", "0"));
    Sync();
    EXPECT_EQ(0, node->RowHeights().count);
    EXPECT_EQ(2, node->ColumnWidths().count);
}

TEST_F(TableNativesTest, CellsArePlacedSizedAndSpanned)
{
    Grid();
    const std::string a = Call("__insertTableElementHandleCell", "0, 1, 1, 1");
    // Counting the table, this call has seven arguments, and the last two are the cell's own
    // height 15 and width 25. The next call stops after the height, which is then not used.
    const std::string b = Call("__insertTableElementHandleCell", "1, 0, 1, 1, 15, 25");
    const std::string c = Call("__insertTableElementHandleCell", "1, 2, 1, 1, 15");
    ASSERT_NE("undefined", a);
    ASSERT_NE(nullptr, Cell(a));
    EXPECT_EQ(NODE_TABLE_CELL, Cell(a)->GetKind());
    Sync();
    // Five or six arguments: the row's height and the column's width.
    EXPECT_EQ((Cy_Rect{40, 0, 90, 20}), Cell(a)->GetBoundRect());
    // Row 1 starts at 20 and column 0 at 0, so a cell 25 wide and 15 high ends at 25, 35.
    EXPECT_EQ((Cy_Rect{0, 20, 25, 35}), Cell(b)->GetBoundRect());
    // Column 2 starts at 40 + 50 = 90 and is 60 wide, row 1 is 30 high: the lone 15 had no effect.
    EXPECT_EQ((Cy_Rect{90, 20, 150, 50}), Cell(c)->GetBoundRect());
    EXPECT_EQ(node, Cell(a)->GetParent());
    // Span 1 travels as 0, span 0 as -1, span 2 as 1.
    EXPECT_EQ("true", Call("__setTableElementHandleCellColSpan", "0, 1, 2"));
    Sync();
    EXPECT_EQ(1, Cell(a)->m_columnSpan);
    EXPECT_EQ("true", Call("__setTableElementHandleCellSpan", "0, 1, 1, 1"));
    Sync();
    EXPECT_EQ(0, Cell(a)->m_columnSpan);
    EXPECT_EQ(0, Cell(a)->m_rowSpan);
    // Sizes of a place without a cell: posted, nothing changes.
    EXPECT_EQ("true", Call("__setTableElementHandleCellSize", "0, 0, 5, 5"));
    EXPECT_EQ("true", Call("__deleteTableElementHandleCell", "1, 2"));
    Sync();
    EXPECT_EQ(nullptr, CyFindElementNode(std::stoi(c)));
}

TEST_F(TableNativesTest, ACellAtAnOccupiedPlaceKeepsItsHandleOutsideTheTree)
{
    Grid();
    Call("__insertTableElementHandleCell", "0, 0, 1, 1");
    // The call hands out a handle before the place is found to be taken. After Sync the node
    // exists but has no parent, so it is destroyed below by its own handle.
    const std::string refused = Call("__insertTableElementHandleCell", "0, 0, 1, 1");
    Sync();
    ASSERT_NE(nullptr, Cell(refused));
    EXPECT_EQ(nullptr, Cell(refused)->GetParent());
    Js("lumetra.__destroyElementHandle(0, " + refused + ")");
    Sync();
}

TEST_F(TableNativesTest, AttachingAnElementAndHandlesThatNameNoTable)
{
    Grid();
    const std::string cell = Call("__insertTableElementHandleCell", "0, 0, 1, 1");
    Sync();
    // The elements are script globals so that later Js calls can name the same two objects.
    Js("var e1 = {id: 1}, e2 = {id: 2};");
    EXPECT_EQ("true", Js("lumetra.__attachTableElementHandleCellElement(" + cell + ", e1)"));
    EXPECT_EQ("true", Js("lumetra.__attachTableElementHandleCellElement(" + cell + ", e2)"));
    Cy_SGNode* placed = CyFindElementNode(std::stoi(cell));
    ASSERT_NE(nullptr, placed->GetElement());
    // The second attach replaced the first element on the same cell. The node's element and the
    // scene's lookup must agree afterwards, or an element would lead to the wrong node.
    EXPECT_EQ(placed, placed->GetWindow()->scene.GetNodeFromElement(placed->GetElement()));
    EXPECT_EQ("false", Js("lumetra.__attachTableElementHandleCellElement(424242, e1)"));
    // A node bound to no window still takes its element.
    const std::string loose = Js("lumetra.__createControlElementHandle({}, 0, 0, 0, 5, 5)");
    ASSERT_NE("undefined", loose);
    EXPECT_EQ("true", Js("lumetra.__attachTableElementHandleCellElement(" + loose + ", e1)"));
    Js("lumetra.__destroyElementHandle(0, " + loose + ")");

    const std::string control = Js("lumetra.__createControlElementHandle({}, " + window + ", 0, 0, 5, 5)");
    // The targets are a number that names nothing, a live node that is no table, and a string.
    // Natives that answer true or false give false, the one that returns a handle gives undefined.
    for (const std::string& target : {std::string("424242"), control, std::string("'x'")}) {
        EXPECT_EQ("false", Js("lumetra.__insertTableElementHandleRow(" + target + ", 0, 10)"));
        EXPECT_EQ("false", Js("lumetra.__setTableElementHandleCellSpan(" + target + ", 0, 0, 1, 1)"));
        EXPECT_EQ("undefined", Js("lumetra.__insertTableElementHandleCell(" + target + ", 0, 0, 1, 1)"));
    }
    // These two answer undefined even for a real table with arguments that the plain cell natives
    // accept.
    for (const char* name : {"__insertTableElementHandleSubCell", "__setTableElementHandleSubCellSpan"})
        EXPECT_EQ("undefined", Call(name, "0, 0, 1, 1"));
    Js("lumetra.__destroyElementHandle(0, " + control + ")");
}

}  // namespace
}  // namespace lumrt
