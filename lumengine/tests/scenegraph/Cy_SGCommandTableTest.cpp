// The command table by family: which node kinds each command accepts,
// when the dirty rectangle grows, the table's rows and cells, the cursor
// and the records that pass with a command.
#include "lumengine/platform/Cy_ImageObject.h"
#include "lumengine/platform/Cy_ConfirmDialog.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/scenegraph/Cy_SGCanvasNode.h"
#include "lumengine/scenegraph/Cy_SGCommands.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGInputNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"
#include "lumengine/window/Cy_Window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>
#include <string>

namespace lumrt {
namespace {

// Runs scene graph commands on nodes under a graph's root and checks the return code, the node's
// state and the graph's dirty rectangle. The usual path is Add, Clean, the command, then a
// comparison of the dirty rectangle with Real. Commands run in two ways: the static ExecuteCommand
// acts at once, while a command object made with new acts through Execute and is gone afterwards,
// so the tests delete just those they never execute. Return values follow one scheme: 0 for
// accepted, even if nothing changed, and -1 for refused.
struct CmdScene {
    Cy_Window window;
    // Declared after the window because it is built from the window's address. It is also
    // destroyed first, so the window outlives the graph.
    Cy_SceneGraph graph{&window, 400, 300};
    // A template so that the caller gets back the node's own type. The node hangs under the root
    // from here on, and the tests do not destroy it themselves.
    template <class Node>
    Node* Add(Node* node, const Cy_Rect& bound = {10, 10, 60, 40})
    {
        node->SetBoundRect(bound);
        graph.GetRoot()->AddChildNode(node);
        return node;
    }
    // Belongs between the preparation and the command under test. Dirt left from adding nodes or
    // from an earlier command would otherwise be part of the rectangle compared.
    void Clean() { graph.PreRenderDirtyRect(); }  // no painter: empties it
    // The area the node really covers, which can be larger than its bound rectangle, for instance
    // with a shadow or with children that stick out. A command may change it, so the tests read it
    // after the command and, where both areas count, before it as well.
    Cy_Rect Real(Cy_SGNode* node)
    {
        Cy_Rect r;
        node->GetRealBoundRect(r, 1);
        return r;
    }
};

// Failure messages print the number, so "on kind 4" means Table. A new kind also needs a case in
// MakeCmdNode and a place in the list that EachFamilyAcceptsItsKinds walks through.
enum CmdKind { Plain, Container, Scrollable, Control, Table, Text, Image, Canvas, Input, Wrapper };

Cy_SGNode* MakeCmdNode(CmdKind kind)
{
    // Without a default label a compiler can warn about a kind that has no case. The null return
    // below is reached only by a value outside the enumeration.
    switch (kind) {
    case Plain: return new Cy_SGNode;
    case Container: return new Cy_SGContainerNode;
    case Scrollable: return new Cy_SGScrollableContainerNode;
    case Control: return new Cy_SGControlNode;
    case Table: return new Cy_SGTableControlNode;
    case Text: return new Cy_SGTextNode;
    case Image: return new Cy_SGImageNode;
    case Canvas: return new Cy_SGCanvasNode;
    case Input: return new Cy_SGInputNode;
    case Wrapper: return new Cy_SGWrapperNode;
    }
    return nullptr;
}

using CmdRun = std::function<int(Cy_SceneGraph*, Cy_SGNode*)>;

TEST(Cy_SGCommandTable, EachFamilyAcceptsItsKinds)
{
    // This text and the font below are captured by reference in the rows, so they have to live
    // until the last row has run.
    const Cy_XString tip(u"tip");
    Cy_VGFontInfo font;
    font.face = Cy_XString(u"DejaVu Sans");
    font.height = -12;
    // A row lists the kinds that must answer 0; the kinds it leaves out must answer -1. A table
    // passes for a control with scale, opacity and padding, but not with tooltip or dot size,
    // which want exactly a control.
    struct CmdRow {
        const char* what;
        CmdRun run;
        // The list merely points at its array. Brace-initialised inside rows, that array lives as
        // long as rows does; a copy of a row kept longer would point at nothing.
        std::initializer_list<CmdKind> accepted;
    } rows[] = {
        {"visible", [](auto g, auto n) { return Cy_SGCMD_SetVisible::ExecuteCommand(g, n, 0); },
         {Plain, Container, Scrollable, Control, Table, Text, Image, Canvas, Input, Wrapper}},
        {"scale", [](auto g, auto n) { return Cy_SGCMD_SetScale::ExecuteCommand(g, n, 50); },
         {Container, Scrollable, Control, Table}},
        {"scroll", [](auto g, auto n) { return Cy_SGCMD_SetHScrollPos::ExecuteCommand(g, n, 4); }, {Scrollable}},
        {"opacity", [](auto g, auto n) { return Cy_SGCMD_SetOpacity::ExecuteCommand(g, n, 40); },
         {Control, Table}},
        {"tooltip only on exactly a control",
         [&](auto g, auto n) { return Cy_SGCMD_SetToolTip::ExecuteCommand(g, n, tip, 1); }, {Control}},
        {"padding: controls and text",
         [](auto g, auto n) { return Cy_SGCMD_SetPadding::ExecuteCommand(g, n, 1, 2, 3, 4); },
         {Control, Table, Text}},
        {"dot size only on exactly a control",
         [](auto g, auto n) { return Cy_SGCMD_SetDotSize::ExecuteCommand(g, n, 3); }, {Control}},
        {"font", [&](auto g, auto n) { return Cy_SGCMD_SetFont::ExecuteCommand(g, n, font); }, {Text}},
        {"align answers every node",
         [](auto g, auto n) { return Cy_SGCMD_SetAlign::ExecuteCommand(g, n, 5); },
         {Plain, Container, Scrollable, Control, Table, Text, Image, Canvas, Input, Wrapper}},
        {"insert row", [](auto g, auto n) { return Cy_SGCMD_InsertRow::ExecuteCommand(g, n, 0, 10); }, {Table}},
        {"canvas update", [](auto g, auto n) { return Cy_SGCMD_UpdateCanvas::ExecuteCommand(g, n, {}); }, {Canvas}},
        {"read-only", [](auto g, auto n) { return Cy_SGCMD_SetReadOnly::ExecuteCommand(g, n, 1); }, {Input}},
        {"input text colour",
         [](auto g, auto n) { return Cy_SGCMD_SetInputTextColor::ExecuteCommand(g, n, {1, 2, 3, 255}); }, {Input}},
        {"input font", [&](auto g, auto n) { return Cy_SGCMD_SetInputFontInfo::ExecuteCommand(g, n, font); },
         {Input}},
        {"caret visible", [](auto g, auto n) { return Cy_SGCMD_SetInputCaretVisible::ExecuteCommand(g, n, 1); },
         {Input}},
        {"wrapper update", [](auto g, auto n) { return Cy_SGCMD_UpdateWrapper::ExecuteCommand(g, n, {}); },
         {Wrapper}},
        {"wrapper position", [](auto g, auto n) { return Cy_SGCMD_UpdateWrapperPosition::ExecuteCommand(g, n); },
         {Wrapper}},
        {"wrapper visible", [](auto g, auto n) { return Cy_SGCMD_UpdateWrapperVisible::ExecuteCommand(g, n); },
         {Wrapper}},
        {"wrapper snapshot",
         [](auto g, auto n) { return Cy_SGCMD_CreateWrapperDeactivateBitmap::ExecuteCommand(g, n); }, {Wrapper}},
    };
    for (const CmdRow& row : rows) {
        for (CmdKind kind : {Plain, Container, Scrollable, Control, Table, Text, Image, Canvas, Input, Wrapper}) {
            SCOPED_TRACE(std::string(row.what) + " on kind " + std::to_string(kind));
            // A fresh scene for each pair, so no command sees what an earlier one left on a node
            // or in the graph.
            CmdScene s;
            Cy_SGNode* node = s.Add(MakeCmdNode(kind));
            bool accepted = false;
            for (CmdKind k : row.accepted)
                accepted = accepted || k == kind;
            EXPECT_EQ(row.run(&s.graph, node), accepted ? 0 : -1);
        }
        CmdScene s;
        // These commands all refuse a missing node, the alignment included although it accepts
        // every kind. The saving commands further down differ and answer 0.
        EXPECT_EQ(row.run(&s.graph, nullptr), -1) << row.what;
    }
}

TEST(Cy_SGCommandTable, DirtOnlyOnChange)
{
    // Both runs of a row pass this one object and so the same text block, which is what makes the
    // second run count as no change. An equal text in a block of its own would count as new.
    const Cy_XString text(u"hello");
    struct CmdRow {
        const char* what;
        CmdKind kind;
        CmdRun first, again;
    } rows[] = {
        {"align on text", Text, [](auto g, auto n) { return Cy_SGCMD_SetAlign::ExecuteCommand(g, n, 2); },
         [](auto g, auto n) { return Cy_SGCMD_SetAlign::ExecuteCommand(g, n, 2); }},
        {"colour", Text, [](auto g, auto n) { return Cy_SGCMD_SetColor::ExecuteCommand(g, n, {1, 2, 3, 255}); },
         [](auto g, auto n) { return Cy_SGCMD_SetColor::ExecuteCommand(g, n, {1, 2, 3, 255}); }},
        {"same text block, same flag", Text,
         [&](auto g, auto n) { return Cy_SGCMD_SetText::ExecuteCommand(g, n, text, 0); },
         [&](auto g, auto n) { return Cy_SGCMD_SetText::ExecuteCommand(g, n, text, 0); }},
        {"opacity", Control, [](auto g, auto n) { return Cy_SGCMD_SetOpacity::ExecuteCommand(g, n, 30); },
         [](auto g, auto n) { return Cy_SGCMD_SetOpacity::ExecuteCommand(g, n, 30); }},
        {"padding", Control, [](auto g, auto n) { return Cy_SGCMD_SetPadding::ExecuteCommand(g, n, 1, 1, 1, 1); },
         [](auto g, auto n) { return Cy_SGCMD_SetPadding::ExecuteCommand(g, n, 1, 1, 1, 1); }},
        {"dot style", Control, [](auto g, auto n) { return Cy_SGCMD_SetDotStyle::ExecuteCommand(g, n, 2); },
         [](auto g, auto n) { return Cy_SGCMD_SetDotStyle::ExecuteCommand(g, n, 2); }},
        {"image align", Image, [](auto g, auto n) { return Cy_SGCMD_SetAlign::ExecuteCommand(g, n, 9); },
         [](auto g, auto n) { return Cy_SGCMD_SetAlign::ExecuteCommand(g, n, 9); }},
        {"visible", Plain, [](auto g, auto n) { return Cy_SGCMD_SetVisible::ExecuteCommand(g, n, 0); },
         [](auto g, auto n) { return Cy_SGCMD_SetVisible::ExecuteCommand(g, n, 0); }},
        {"read-only", Input, [](auto g, auto n) { return Cy_SGCMD_SetReadOnly::ExecuteCommand(g, n, 1); },
         [](auto g, auto n) { return Cy_SGCMD_SetReadOnly::ExecuteCommand(g, n, 1); }},
        {"selection colour", Input,
         [](auto g, auto n) { return Cy_SGCMD_SetInputSelectionColor::ExecuteCommand(g, n, {9, 9, 9, 128}); },
         [](auto g, auto n) { return Cy_SGCMD_SetInputSelectionColor::ExecuteCommand(g, n, {9, 9, 9, 128}); }},
        {"selection rectangle edge by edge", Input,
         [](auto g, auto n) { return Cy_SGCMD_SetInputSelectionRect::ExecuteCommand(g, n, {1, 2, 3, 4}); },
         [](auto g, auto n) { return Cy_SGCMD_SetInputSelectionRect::ExecuteCommand(g, n, {1, 2, 3, 4}); }},
        {"same input text block", Input,
         [&](auto g, auto n) { return Cy_SGCMD_SetInputText::ExecuteCommand(g, n, text); },
         [&](auto g, auto n) { return Cy_SGCMD_SetInputText::ExecuteCommand(g, n, text); }},
        {"input alignment", Input, [](auto g, auto n) { return Cy_SGCMD_SetInputAlign::ExecuteCommand(g, n, 4); },
         [](auto g, auto n) { return Cy_SGCMD_SetInputAlign::ExecuteCommand(g, n, 4); }},
        {"input line spacing", Input,
         [](auto g, auto n) { return Cy_SGCMD_SetInputLineSpacing::ExecuteCommand(g, n, 3); },
         [](auto g, auto n) { return Cy_SGCMD_SetInputLineSpacing::ExecuteCommand(g, n, 3); }},
        {"caret colour", Input,
         [](auto g, auto n) { return Cy_SGCMD_SetInputCaretColor::ExecuteCommand(g, n, {0, 0, 255, 255}); },
         [](auto g, auto n) { return Cy_SGCMD_SetInputCaretColor::ExecuteCommand(g, n, {0, 0, 255, 255}); }},
        {"caret rectangle", Input,
         [](auto g, auto n) { return Cy_SGCMD_SetInputCaretRect::ExecuteCommand(g, n, {5, 0, 6, 12}); },
         [](auto g, auto n) { return Cy_SGCMD_SetInputCaretRect::ExecuteCommand(g, n, {5, 0, 6, 12}); }},
        {"caret visible", Input,
         [](auto g, auto n) { return Cy_SGCMD_SetInputCaretVisible::ExecuteCommand(g, n, 1); },
         [](auto g, auto n) { return Cy_SGCMD_SetInputCaretVisible::ExecuteCommand(g, n, 1); }},
    };
    for (const CmdRow& row : rows) {
        SCOPED_TRACE(row.what);
        CmdScene s;
        Cy_SGNode* node = s.Add(MakeCmdNode(row.kind));
        s.Clean();
        EXPECT_EQ(row.first(&s.graph, node), 0);
        // The whole covered area is dirtied, not just the changed part: a caret rectangle of 1 by
        // 12 still dirties the full input node. This holds for hiding as well, since the place
        // must be painted over.
        EXPECT_EQ(s.graph.GetDirtyRect(), s.Real(node));
        s.Clean();
        // Again 0, as the code says whether the command was accepted. That nothing changed shows
        // only in the empty dirty rectangle.
        EXPECT_EQ(row.again(&s.graph, node), 0);
        EXPECT_EQ(s.graph.GetDirtyRect(), Cy_Rect{});
    }

    // On a container the alignment is nobody's: 0 and nothing dirty.
    CmdScene s;
    Cy_SGNode* box = s.Add(new Cy_SGContainerNode);
    s.Clean();
    // Accepted without effect, which is why the kinds table above lists the container for this
    // command too.
    EXPECT_EQ(Cy_SGCMD_SetAlign::ExecuteCommand(&s.graph, box, 4), 0);
    EXPECT_EQ(s.graph.GetDirtyRect(), Cy_Rect{});
    // The same block with a new decorated flag is a change.
    auto* label = s.Add(new Cy_SGTextNode);
    // Sets the text and flag first, so that after Clean the flag is the only thing that differs.
    EXPECT_EQ(Cy_SGCMD_SetText::ExecuteCommand(&s.graph, label, text, 0), 0);
    s.Clean();
    EXPECT_EQ(Cy_SGCMD_SetText::ExecuteCommand(&s.graph, label, text, 1), 0);
    EXPECT_EQ(s.graph.GetDirtyRect(), s.Real(label));
}

TEST(Cy_SGCommandTable, InputFieldsAreStoredWhereThePaintDoesNotLook)
{
    CmdScene s;
    auto* input = s.Add(new Cy_SGInputNode);
    const Cy_XString text(u"abc");
    EXPECT_EQ(Cy_SGCMD_SetInputTextColor::ExecuteCommand(&s.graph, input, {1, 2, 3, 255}), 0);
    EXPECT_EQ(Cy_SGCMD_SetInputText::ExecuteCommand(&s.graph, input, text), 0);
    EXPECT_EQ(Cy_SGCMD_SetReadOnly::ExecuteCommand(&s.graph, input, 1), 0);
    EXPECT_EQ(Cy_SGCMD_SetInputCaretVisible::ExecuteCommand(&s.graph, input, 1), 0);
    EXPECT_EQ(input->Attributes().textColour, (Cy_Colorref{1, 2, 3, 255}));
    // Compares addresses, not characters: the node shares the block it was given.
    EXPECT_EQ(input->Attributes().text.GetString(), text.GetString());
    EXPECT_EQ(input->readOnly, 1);
    EXPECT_EQ(input->caretVisible, 1);
    EXPECT_EQ(input->DrawInfo().caretVisible, 0);  // the edit model's record is its own
    // An equal text in another block counts as new.
    s.Clean();
    EXPECT_EQ(Cy_SGCMD_SetInputText::ExecuteCommand(&s.graph, input, Cy_XString(u"abc")), 0);
    EXPECT_EQ(s.graph.GetDirtyRect(), s.Real(input));
}

TEST(Cy_SGCommandTable, WrapperUpdateRepaintsItsAreaAndQueuedOnesSkipNodesGoneFromTheList)
{
    CmdScene s;
    auto* wrapper = s.Add(new Cy_SGWrapperNode, {10, 10, 60, 40});
    s.Clean();
    // The given rectangle lies inside the node's bounds and is dirtied as it stands, not widened
    // to the node.
    EXPECT_EQ(Cy_SGCMD_UpdateWrapper::ExecuteCommand(&s.graph, wrapper, {12, 12, 20, 20}), 0);
    EXPECT_EQ(s.graph.GetDirtyRect(), (Cy_Rect{12, 12, 20, 20}));
    s.Clean();
    // Left and right are both 5, so the rectangle has no width and the whole node is dirtied in
    // its place.
    EXPECT_EQ(Cy_SGCMD_UpdateWrapper::ExecuteCommand(&s.graph, wrapper, {5, 5, 5, 9}), 0);  // empty: the node
    EXPECT_EQ(s.graph.GetDirtyRect(), s.Real(wrapper));

    // The window's paint queues these; from the queue they touch only a
    // node still in the window's wrapper list.
    s.Clean();
    // Not yet in the window's list, so nothing is touched, though the answer is still 0. The
    // direct calls above did their work without that list.
    EXPECT_EQ((new Cy_SGCMD_UpdateWrapper(&s.graph, wrapper, {}))->Execute(), 0);
    EXPECT_EQ(s.graph.GetDirtyRect(), Cy_Rect{});
    s.window.AppendWrapperList(wrapper);
    EXPECT_EQ((new Cy_SGCMD_UpdateWrapper(&s.graph, wrapper, {}))->Execute(), 0);
    EXPECT_EQ(s.graph.GetDirtyRect(), s.Real(wrapper));
    // The graph is destroyed before the window, so the list must let go of the wrapper while it
    // still exists.
    s.window.DeleteWrapperList(wrapper);
}

TEST(Cy_SGCommandTable, RowsColumnsAndCells)
{
    CmdScene s;
    auto* table = s.Add(new Cy_SGTableControlNode, {0, 0, 200, 100});
    table->AddRow(20);
    table->AddRow(30);
    table->AddColumn(50);
    table->AddColumn(60);

    // The rows build on one another: each starts from the heights the one before it left,
    // beginning with 20 and 30, so their order matters. An index of -1 appends, and an index past
    // the end does the same.
    struct CmdRow {
        int32_t index, height;
        std::vector<int32_t> heights;
    } rows[] = {
        {5, 40, {20, 30, 40}},      // past the count: appended
        {-2, 70, {20, 30, 40}},     // below -1: nothing
        {0, 10, {10, 20, 30, 40}},  // before the first
        {-1, 5, {10, 20, 30, 40, 5}},
    };
    for (const CmdRow& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(Cy_SGCMD_InsertRow::ExecuteCommand(&s.graph, table, row.index, row.height), 0);
        const Cy_SGIntArray& h = table->RowHeights();
        EXPECT_EQ(std::vector<int32_t>(h.items, h.items + h.count), row.heights);
    }

    // A cell spanning two columns covers (0, 1): a second cell there is
    // refused and stays unadopted.
    auto* wide = new Cy_SGTableCellNode;
    // The two span arguments count extra rows and columns, so 0 and 1 mean one row by two columns.
    // The cell gets 50 + 60 = 110 wide and the height of the first row, which is 10 after the
    // insertions above.
    EXPECT_EQ(Cy_SGCMD_InsertCell::ExecuteCommand(&s.graph, table, wide, 0, 0, 0, 1, -1, -1), 0);
    EXPECT_EQ(wide->GetParent(), table);
    EXPECT_EQ(wide->GetBoundRect(), (Cy_Rect{0, 0, 110, 10}));
    auto* covered = new Cy_SGTableCellNode;
    s.Clean();
    // The refusal is not in the return value, which is 0 either way; it shows in the missing
    // parent, the unchanged child count and the clean dirty rectangle.
    EXPECT_EQ((new Cy_SGCMD_InsertCell(&s.graph, table, covered, 0, 1, 0, 0, -1, -1))->Execute(), 0);
    EXPECT_EQ(covered->GetParent(), nullptr);
    EXPECT_EQ(table->GetChildCount(), 1);
    EXPECT_EQ(s.graph.GetDirtyRect(), Cy_Rect{});
    // A refused cell still belongs to the caller, so it is destroyed here.
    covered->Destroy();

    // The cell sizes only repaint, and only over a cell.
    EXPECT_EQ(Cy_SGCMD_SetCellSize::ExecuteCommand(&s.graph, table, 3, 1, 9, 9), 0);
    EXPECT_EQ(s.graph.GetDirtyRect(), Cy_Rect{});
    // Position (0, 1) is found through the wide cell's span. The table is repainted, yet the cell
    // keeps its 110 by 10 bounds.
    EXPECT_EQ(Cy_SGCMD_SetCellRowSize::ExecuteCommand(&s.graph, table, 0, 1, 9), 0);
    EXPECT_EQ(s.graph.GetDirtyRect(), s.Real(table));
    EXPECT_EQ(wide->GetBoundRect(), (Cy_Rect{0, 0, 110, 10}));

    // Any position the cell covers will do, not just its first column. The cell is the table's to
    // drop, and its pointer is not used after this.
    EXPECT_EQ(Cy_SGCMD_DeleteCell::ExecuteCommand(&s.graph, table, 0, 1), 0);
    EXPECT_EQ(table->GetChildCount(), 0);
    // For deletion -1 means every column, whereas for insertion it means the end.
    EXPECT_EQ(Cy_SGCMD_DeleteCol::ExecuteCommand(&s.graph, table, -1), 0);
    EXPECT_EQ(table->ColumnWidths().count, 0);
}

TEST(Cy_SGCommandTable, CursorWithoutWindowIsOnlyStored)
{
    CmdScene s;
    auto* control = s.Add(new Cy_SGControlNode);
    s.Clean();
    // The scene does have a window, but the control was not given one. This precondition is what
    // the test rests on, hence the fatal check.
    ASSERT_EQ(control->GetWindow(), nullptr);
    EXPECT_EQ((new Cy_SGCMD_SetCursorType(&s.graph, control, 0x7F89))->Execute(), 0);
    EXPECT_EQ(control->GetCursorType(), 0x7F89);
    EXPECT_EQ(s.graph.GetDirtyRect(), Cy_Rect{});
}

// A record passes with its command: the node keeps it, a refusing node or
// a command destroyed unexecuted frees it (the leak checker watches).
TEST(Cy_SGCommandTable, RecordsPassWithTheCommand)
{
    CmdScene s;
    auto* control = s.Add(new Cy_SGControlNode);
    auto* label = s.Add(new Cy_SGTextNode);
    // Makes a new record per call. A record is used up whether the command is accepted, refused or
    // never executed, so one must not be passed twice.
    auto side = [] {
        auto* r = new tagCY_SG_BORDER_EACHSIDE_INFO;
        r->width = 2;
        return r;
    };
    EXPECT_EQ(Cy_SGCMD_SetFocusBorder::ExecuteCommand(&s.graph, control, side()), 0);
    EXPECT_NE(control->GetFocusBorderRecord(), nullptr);
    EXPECT_EQ(Cy_SGCMD_SetBorder::ExecuteCommand(&s.graph, label, side()), -1);
    // The command is never executed, so its destructor is what has to free the record. The control
    // must not have taken it at construction.
    delete new Cy_SGCMD_SetLeftBorder(&s.graph, control, side());
    EXPECT_EQ((new Cy_SGCMD_SetShadowEffect(&s.graph, label, new tagCY_SG_EFFECT_SHADOW_INFO))->Execute(), -1);

    // A shadow dirties what the control covered before and after.
    s.Clean();
    // Must be read before the command runs, as the shadow changes what the control covers.
    const Cy_Rect before = s.Real(control);
    auto* shadow = new tagCY_SG_EFFECT_SHADOW_INFO;
    shadow->offsetX = 8;
    shadow->offsetY = 8;
    shadow->colour = {0, 0, 0, 128};
    EXPECT_EQ((new Cy_SGCMD_SetShadowEffect(&s.graph, control, shadow))->Execute(), 0);
    const Cy_Rect after = s.Real(control);
    EXPECT_NE(after, before);
    // The smallest rectangle holding both areas: the lower left and top, the higher right and
    // bottom. Dirtying the new area alone could leave old pixels standing when a shadow shrinks or
    // goes.
    EXPECT_EQ(s.graph.GetDirtyRect(), (Cy_Rect{std::min(before.left, after.left), std::min(before.top, after.top),
                                               std::max(before.right, after.right),
                                               std::max(before.bottom, after.bottom)}));
}

}  // namespace
}  // namespace lumrt

namespace lumrt {
namespace {

// The node and a queued command each count the picture they hold.
int32_t Refs(Cy_Object* object)
{
    // Release returns the count that is left, so taking one reference and giving it back reads the
    // count without changing it. The object must already be held by someone, or the Release would
    // be its last.
    object->AddRef();
    return object->Release();
}

TEST(Cy_SGCommandTable, ImageNodesCountTheirPicture)
{
    CmdScene s;
    auto* image = s.Add(new Cy_SGImageNode);
    auto* label = s.Add(new Cy_SGTextNode);
    // Holds one reference for the whole test, the base of the counts that follow.
    Cy_ObjectPtrT<Cy_ImageObject> picture(new Cy_ImageObject);
    const unsigned char pixels[4 * 4 * 4] = {};
    ASSERT_EQ(picture->LoadFromPixels(pixels, 4, 4, 1), 0);
    s.Clean();

    auto* queued = new Cy_SGCMD_SetImage(&s.graph, image, picture.Get());
    // One for the pointer above and one for the queued command, which keeps the picture alive
    // until it is executed.
    EXPECT_EQ(Refs(picture.Get()), 2);
    EXPECT_EQ(queued->Execute(), 0);
    EXPECT_EQ(image->GetImage(), picture.Get());
    EXPECT_EQ(Refs(picture.Get()), 2);  // the node's, the command gone
    EXPECT_EQ(s.graph.GetDirtyRect(), s.Real(image));
    s.Clean();
    // The same picture again is no change, so nothing is dirtied.
    EXPECT_EQ(Cy_SGCMD_SetImage::ExecuteCommand(&s.graph, image, picture.Get()), 0);
    EXPECT_EQ(s.graph.GetDirtyRect(), Cy_Rect{});
    EXPECT_EQ(Cy_SGCMD_SetImage::ExecuteCommand(&s.graph, label, picture.Get()), -1);
    EXPECT_EQ(Cy_SGCMD_SetImage::ExecuteCommand(&s.graph, image, nullptr), 0);
    // Null made the node give up its reference, and the refusing text node kept none, so the
    // test's own is the last.
    EXPECT_EQ(Refs(picture.Get()), 1);
}

}  // namespace
}  // namespace lumrt

namespace lumrt {
namespace {

// A red control of 30 x 20 with a blue child box.
Cy_SGControlNode* Swatch(CmdScene& s)
{
    // 35 - 5 = 30 wide and 25 - 5 = 20 high, the size the saved pictures must have.
    auto* control = s.Add(new Cy_SGControlNode, {5, 5, 35, 25});
    // Blue comes first in the colour, so this is opaque red, read back by Pillow as (255, 0, 0).
    control->SetBackGroundColor({0, 0, 255, 255});
    return control;
}

// Returns one line such as "PNG 30 20 (255, 0, 0)": format, width, height and the colour at (15,
// 10), the middle of the swatch. The error output is merged in, so a missing Pillow or an
// unreadable file explains itself in the failed comparison. The path stands in single quotes and
// must not contain one.
std::string Probe(const std::string& file)
{
    const std::string command = "/usr/bin/python3 -c \"import sys; from PIL import Image; i=Image.open(sys.argv[1]); "
                                "print(i.format, i.size[0], i.size[1], i.convert('RGB').getpixel((15, 10)))\" '" +
                                file + "' 2>&1";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    // Python's print ends the line, and that newline would spoil the comparison.
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

std::string TempFolder()
{
    // mkdtemp writes the chosen name into this array, so it has to be writable. An empty result
    // means failure; the callers stop on it, as they build their file names and their clean-up
    // from the folder.
    char pattern[] = "/tmp/lumcaptureXXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "";
}

TEST(Cy_SGCommandTable, SavedPicturesReadBackWithPillow)
{
    CmdScene s;
    Cy_SGControlNode* control = Swatch(s);
    const std::string folder = TempFolder();
    ASSERT_FALSE(folder.empty());
    struct CmdRow {
        _CY_IMAGETYPE type;
        const char* name;
        std::string expected;
    } rows[] = {
        {CY_IMAGETYPE_PNG, "/a.png", "PNG 30 20 (255, 0, 0)"},
        {CY_IMAGETYPE_JPEG, "/sub/../b.jpg", "JPEG 30 20 (254, 0, 0)"},
    };
    for (const CmdRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string file = folder + row.name;
        Cy_XString path;
        path.SetUtf8(file.c_str());
        // No application: no trust rule.
        EXPECT_EQ(Cy_SGCMD_SaveToImageFile::SaveFor(nullptr, control, path, row.type, 0, 96, 96, 95), 0);
    }
    EXPECT_EQ(Probe(folder + "/a.png"), rows[0].expected);
    const std::string jpeg = Probe(folder + "/b.jpg");
    // PNG keeps the colour exactly, but JPEG is lossy, so the comparison ends after the first two
    // digits of red and takes any value from 250 up.
    EXPECT_EQ(jpeg.substr(0, 14), "JPEG 30 20 (25") << jpeg;
    Cy_XString bad;
    // Climbs past the root and ends in "..", so it names no file that could be written.
    bad.SetUtf8((folder + "/../../../../../../../..").c_str());
    EXPECT_EQ(Cy_SGCMD_SaveToImageFile::SaveFor(nullptr, control, bad, CY_IMAGETYPE_PNG, 0, 0, 0, 0), -1);
    // No node means nothing to save, which counts as done, even with a path that is refused for a
    // real control.
    EXPECT_EQ(Cy_SGCMD_SaveToImageFile::ExecuteCommand(&s.graph, nullptr, bad, CY_IMAGETYPE_PNG, 0, 0, 0, 0), 0);
    auto* label = s.Add(new Cy_SGTextNode);
    EXPECT_EQ(Cy_SGCMD_SaveToImageFile::SaveFor(nullptr, label, bad, CY_IMAGETYPE_PNG, 0, 0, 0, 0), -1);
    std::system(("rm -rf '" + folder + "'").c_str());
}

TEST(Cy_SGCommandTable, AnUntrustedFolderAsksAndNoWritesNothing)
{
    CmdScene s;
    Cy_SGControlNode* control = Swatch(s);
    const std::string folder = TempFolder();
    ASSERT_FALSE(folder.empty());
    // Passing an application brings in the rule that the null argument of the test before left
    // out.
    Cy_PlatformGlobal application;
    Cy_XString path;
    path.SetUtf8((folder + "/refused.png").c_str());
    // The headless dialog with no scripted user answers No.
    Cy_ConfirmDialog::Reset();
    EXPECT_EQ(Cy_SGCMD_SaveToImageFile::SaveFor(&application, control, path, CY_IMAGETYPE_PNG, 0, 0, 0, 0), -1);
    ASSERT_EQ(Cy_ConfirmDialog::ShownDialogs().size(), 1u);
    EXPECT_EQ(Cy_ConfirmDialog::ShownDialogs()[0].answer, Cy_ConfirmDialog::kNo);
    // The return code alone would not show a file written before the question was asked.
    EXPECT_NE(access((folder + "/refused.png").c_str(), F_OK), 0);
    std::system(("rm -rf '" + folder + "'").c_str());
}

TEST(Cy_SGCommandTable, SaveToImageObjectParksTheTarget)
{
    CmdScene s;
    Cy_SGControlNode* control = Swatch(s);
    auto* target = new Cy_SGImageNode;
    // The target has no parent when it is handed over. The command places it in the graph's pool
    // of unlinked nodes, so the test does not destroy it.
    EXPECT_EQ((new Cy_SGCMD_SaveToImageObject(&s.graph, control, target))->Execute(), 0);
    EXPECT_EQ(target->GetParent(), s.graph.GetUnlinkedPool());
    // The control stands at (5, 5), but the picture takes its size alone and starts at the origin.
    EXPECT_EQ(target->GetBoundRect(), (Cy_Rect{0, 0, 30, 20}));
    EXPECT_TRUE(target->GetStretch());
    ASSERT_NE(target->GetImage(), nullptr);
    EXPECT_EQ(target->GetImage()->GetWidth(), 30);
    // rfind with position 0 tests for a prefix; the rest of the name is left open.
    EXPECT_EQ(target->GetImage()->GetName().ToUtf8String().rfind("imageObject::[", 0), 0u);
    EXPECT_EQ(Cy_SGCMD_SaveToImageObject::ExecuteCommand(&s.graph, nullptr, target), 0);
}

}  // namespace
}  // namespace lumrt

namespace lumrt {
namespace {

// The background's frames stay alive with the control that draws them.
TEST(Cy_SGCommandTable, BackgroundPictureIsCountedByTheControl)
{
    CmdScene s;
    auto* control = s.Add(new Cy_SGControlNode);
    auto* picture = new Cy_ImageObject;
    // A new picture starts without a reference, so this one is the test's own. It keeps the object
    // alive until the control has taken a second one.
    picture->AddRef();
    const unsigned char pixels[2 * 2 * 4] = {};
    ASSERT_EQ(picture->LoadFromPixels(pixels, 2, 2, 1), 0);
    EXPECT_EQ((new Cy_SGCMD_SetBackGroundImage(&s.graph, control, picture, 1, 0, 0, 0, 0))->Execute(), 0);
    EXPECT_EQ(control->GetBackGroundPicture(), picture);
    EXPECT_EQ(picture->Release(), 1);  // the control's reference is left
    // Null takes away the control's reference, which was the last, so the picture must not be used
    // beyond this point.
    EXPECT_EQ(Cy_SGCMD_SetBackGroundImage::ExecuteCommand(&s.graph, control, nullptr, 1, 0, 0, 0, 0), 0);
    EXPECT_EQ(control->GetBackGroundPicture(), nullptr);
    auto* label = s.Add(new Cy_SGTextNode);
    EXPECT_EQ(Cy_SGCMD_SetBackGroundImage::ExecuteCommand(&s.graph, label, nullptr, 1, 0, 0, 0, 0), -1);
}

}  // namespace
}  // namespace lumrt

#include "lumengine/graphics/source/Cy_Gradient.h"
#include "lumengine/graphics/source/Cy_HatchPattern.h"

namespace lumrt {
namespace {

// The setters the tables above leave out: each changes once, dirtying the
// node, and the same value again leaves the dirty rectangle empty.
TEST(Cy_SGCommandTable, TheOtherSettersDirtOnlyOnChange)
{
    // One callable per row is run twice, so both runs are sure to pass equal values.
    struct CmdRow {
        const char* what;
        CmdKind kind;
        CmdRun run;
    } rows[] = {
        {"enable", Plain, [](auto g, auto n) { return Cy_SGCMD_SetEnable::ExecuteCommand(g, n, 0); }},
        {"focus", Plain, [](auto g, auto n) { return Cy_SGCMD_SetFocus::ExecuteCommand(g, n, 1); }},
        {"scrollable size", Scrollable,
         [](auto g, auto n) { return Cy_SGCMD_SetScrollableMaxSize::ExecuteCommand(g, n, 500, 400); }},
        {"border type", Control,
         [](auto g, auto n) { return Cy_SGCMD_SetBorderType::ExecuteCommand(g, n, 1, 0xF, 8, 8); }},
        {"word wrap", Text, [](auto g, auto n) { return Cy_SGCMD_SetWordWrap::ExecuteCommand(g, n, 1); }},
        {"line spacing", Text, [](auto g, auto n) { return Cy_SGCMD_SetLineSpacing::ExecuteCommand(g, n, 4); }},
        {"dot grid edge by edge", Control,
         [](auto g, auto n) { return Cy_SGCMD_SetDotMatrixPosition::ExecuteCommand(g, n, {1, 2, 30, 20}); }},
        {"dot visible", Control, [](auto g, auto n) { return Cy_SGCMD_SetDotVisible::ExecuteCommand(g, n, 1); }},
    };
    for (const CmdRow& row : rows) {
        SCOPED_TRACE(row.what);
        CmdScene s;
        Cy_SGNode* node = s.Add(MakeCmdNode(row.kind));
        s.Clean();
        EXPECT_EQ(row.run(&s.graph, node), 0);
        EXPECT_EQ(s.graph.GetDirtyRect(), s.Real(node));
        s.Clean();
        EXPECT_EQ(row.run(&s.graph, node), 0);
        EXPECT_EQ(s.graph.GetDirtyRect(), Cy_Rect{});
    }
    // The background colour's setter reports a change in every case, so
    // the same colour is drawn again.
    CmdScene s;
    Cy_SGNode* control = s.Add(new Cy_SGControlNode);
    // Two equal rounds: the second must dirty the control just as the first did, unlike the
    // setters in the rows above.
    for (int i = 0; i < 2; ++i) {
        s.Clean();
        EXPECT_EQ(Cy_SGCMD_SetBackGroundColor::ExecuteCommand(&s.graph, control, {5, 6, 7, 255}), 0);
        EXPECT_EQ(s.graph.GetDirtyRect(), s.Real(control));
    }
}

// Scrolling moves one axis at a time; the other keeps its offset.
TEST(Cy_SGCommandTable, ScrollPositionsKeepTheOtherAxis)
{
    CmdScene s;
    Cy_SGNode* box = s.Add(new Cy_SGScrollableContainerNode, {0, 0, 100, 80});
    // The content of 400 by 300 in a view of 100 by 80 leaves room to scroll by 300 and 220, so
    // the offsets used below are all within reach.
    ASSERT_EQ(Cy_SGCMD_SetScrollableMaxSize::ExecuteCommand(&s.graph, box, 400, 300), 0);
    ASSERT_EQ(Cy_SGCMD_SetScrollableOffset::ExecuteCommand(&s.graph, box, 30, 40), 0);
    // Starts from (30, 40). A command that wrote both axes would show in x, which has to stay 30.
    EXPECT_EQ(Cy_SGCMD_SetVScrollPos::ExecuteCommand(&s.graph, box, 70), 0);
    Cy_Point at;
    box->GetScrollOffset(at);
    EXPECT_EQ(at.x, 30);
    EXPECT_EQ(at.y, 70);
    EXPECT_EQ(Cy_SGCMD_SetHScrollPos::ExecuteCommand(&s.graph, box, 5), 0);
    box->GetScrollOffset(at);
    EXPECT_EQ(at.x, 5);
    EXPECT_EQ(at.y, 70);
    // Switching the clip off dirties what the container covered before.
    auto* clipped = s.Add(new Cy_SGContainerNode, {10, 10, 50, 50});
    auto* wide = new Cy_SGNode;
    wide->SetBoundRect({0, 0, 200, 20});
    clipped->AddChildNode(wide);
    ASSERT_EQ(Cy_SGCMD_SetOverflowClip::ExecuteCommand(&s.graph, clipped, 1), 0);
    // Read while the clip is on and holds back the child, which is 200 wide in a container of 40.
    const Cy_Rect before = s.Real(clipped);
    s.Clean();
    EXPECT_EQ(Cy_SGCMD_SetOverflowClip::ExecuteCommand(&s.graph, clipped, 0), 0);
    const Cy_Rect after = s.Real(clipped);
    EXPECT_EQ(s.graph.GetDirtyRect(), (Cy_Rect{std::min(before.left, after.left), std::min(before.top, after.top),
                                               std::max(before.right, after.right),
                                               std::max(before.bottom, after.bottom)}));
}

// Columns, row deletion, spans and column sizes over a 2 x 2 table; the
// cell commands dirty only when a cell covers the position.
TEST(Cy_SGCommandTable, ColumnsSpansAndSizes)
{
    CmdScene s;
    auto* table = s.Add(new Cy_SGTableControlNode, {0, 0, 200, 100});
    table->AddRow(20);
    table->AddRow(30);
    table->AddColumn(50);
    table->AddColumn(60);
    // Copies the widths at each call, since the commands change the table's array between the
    // checks.
    auto widths = [&] {
        const Cy_SGIntArray& w = table->ColumnWidths();
        return std::vector<int32_t>(w.items, w.items + w.count);
    };
    // The new column goes in front of the one with index 1, between 50 and 60.
    EXPECT_EQ(Cy_SGCMD_InsertCol::ExecuteCommand(&s.graph, table, 1, 40), 0);
    EXPECT_EQ(widths(), (std::vector<int32_t>{50, 40, 60}));
    // An index of -1 sets every column.
    EXPECT_EQ(Cy_SGCMD_SetColSize::ExecuteCommand(&s.graph, table, -1, 25), 0);
    EXPECT_EQ(widths(), (std::vector<int32_t>{25, 25, 25}));
    EXPECT_EQ(Cy_SGCMD_SetRowSize::ExecuteCommand(&s.graph, table, 1, 15), 0);
    EXPECT_EQ(table->RowHeights().items[1], 15);

    auto* cell = new Cy_SGTableCellNode;
    ASSERT_EQ(Cy_SGCMD_InsertCell::ExecuteCommand(&s.graph, table, cell, 0, 0, 0, 0, -1, -1), 0);
    EXPECT_EQ(cell->GetBoundRect(), (Cy_Rect{0, 0, 25, 20}));
    // One extra row and two extra columns: 3 * 25 = 75 wide and 20 + 15 = 35 high.
    EXPECT_EQ(Cy_SGCMD_SetCellSpan::ExecuteCommand(&s.graph, table, 0, 0, 1, 2), 0);
    EXPECT_EQ(cell->GetBoundRect(), (Cy_Rect{0, 0, 75, 35}));
    // Found through the spans; the kept row span counts as one row for the
    // new rectangle, and the cell still covers the second row.
    EXPECT_EQ(Cy_SGCMD_SetCellColSpan::ExecuteCommand(&s.graph, table, 1, 2, 1), 0);
    EXPECT_EQ(cell->GetBoundRect(), (Cy_Rect{0, 0, 50, 20}));
    EXPECT_TRUE(cell->Covers(1, 1));
    // Takes the second row away again, which the checks that follow rely on: (1, 1) is free, while
    // (0, 1) is still covered by the column span.
    EXPECT_EQ(Cy_SGCMD_SetCellRowSpan::ExecuteCommand(&s.graph, table, 0, 0, 0), 0);
    s.Clean();
    EXPECT_EQ(Cy_SGCMD_SetCellColSize::ExecuteCommand(&s.graph, table, 1, 1, 9), 0);  // no cell covers it now
    EXPECT_EQ(s.graph.GetDirtyRect(), Cy_Rect{});
    EXPECT_EQ(Cy_SGCMD_SetCellColSize::ExecuteCommand(&s.graph, table, 0, 1, 9), 0);
    EXPECT_EQ(s.graph.GetDirtyRect(), s.Real(table));
    EXPECT_EQ(Cy_SGCMD_SetCellColSize::ExecuteCommand(&s.graph, cell, 0, 0, 9), -1);  // only the table itself

    EXPECT_EQ(Cy_SGCMD_DeleteRow::ExecuteCommand(&s.graph, table, 0), 0);
    EXPECT_EQ(table->RowHeights().count, 1);
    s.Clean();
    // Row 7 is past the end: accepted, but nothing is removed or dirtied.
    EXPECT_EQ(Cy_SGCMD_DeleteRow::ExecuteCommand(&s.graph, table, 7), 0);  // nothing there
    EXPECT_EQ(s.graph.GetDirtyRect(), Cy_Rect{});
}

// The records of the background and of each border side are the
// control's once taken; a text node refuses and frees them.
TEST(Cy_SGCommandTable, BackgroundAndSideRecordsPassWithTheirCommand)
{
    CmdScene s;
    auto* control = s.Add(new Cy_SGControlNode);
    auto* label = s.Add(new Cy_SGTextNode);
    auto gradient = [] {
        auto* g = new Cy_Gradient;
        g->AddPeg(0, {255, 0, 0, 255});
        g->AddPeg(1, {0, 0, 255, 255});
        return g;
    };
    auto hatch = [] {
        auto* h = new Cy_HatchPattern;
        h->style = 5;
        h->colour = {0, 0, 0, 255};
        return h;
    };
    // The three sides get the widths 3, 4 and 5, so a command that wrote to the wrong side would
    // be noticed.
    auto side = [](int32_t width) {
        auto* r = new tagCY_SG_BORDER_EACHSIDE_INFO;
        r->width = width;
        r->style = 1;
        return r;
    };
    s.Clean();
    EXPECT_EQ(Cy_SGCMD_SetBackGroundGradation::ExecuteCommand(&s.graph, control, gradient()), 0);
    EXPECT_EQ(s.graph.GetDirtyRect(), s.Real(control));
    EXPECT_EQ(Cy_SGCMD_SetBackGroundHatchPattern::ExecuteCommand(&s.graph, control, hatch()), 0);
    EXPECT_EQ(Cy_SGCMD_SetBackGroundGradation::ExecuteCommand(&s.graph, label, gradient()), -1);
    // Even without a node the pattern has been handed over, so the refusal has to free it.
    EXPECT_EQ(Cy_SGCMD_SetBackGroundHatchPattern::ExecuteCommand(&s.graph, nullptr, hatch()), -1);
    delete new Cy_SGCMD_SetBackGroundGradation(&s.graph, control, gradient());
    EXPECT_EQ(Cy_SGCMD_SetTopBorder::ExecuteCommand(&s.graph, control, side(3)), 0);
    EXPECT_EQ(Cy_SGCMD_SetRightBorder::ExecuteCommand(&s.graph, control, side(4)), 0);
    // Goes through a command object while the two sides before it are set directly; both ways must
    // end up in the same border record.
    EXPECT_EQ((new Cy_SGCMD_SetBottomBorder(&s.graph, control, side(5)))->Execute(), 0);
    ASSERT_NE(control->GetBorderRecord(), nullptr);
    const Cy_SGBorderWidths own = control->OwnBorderWidths();
    EXPECT_EQ(own.top, 3);
    EXPECT_EQ(own.right, 4);
    EXPECT_EQ(own.bottom, 5);
    EXPECT_EQ((new Cy_SGCMD_SetRightBorder(&s.graph, label, side(1)))->Execute(), -1);
}

}  // namespace
}  // namespace lumrt
