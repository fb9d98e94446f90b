// The node model: kinds and defaults, the child list and its z-order
// moves, the teardown passes against the element handle map, the map's
// growth and shrinking, the table control's cells, and notifications that
// reach their node by handle.
#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGElement.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/window/Cy_Window.h"
#include "lumengine/window/Cy_WindowNodeNotify.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace lumrt {
namespace {

// Exercises the node tree without painting: what each kind of node supports, how child lists are
// edited and reordered, and how nodes are torn down. Results are checked together with the state
// left behind, since a refused call must leave list, parent and ownership as they were. The
// element handle map is global and stores plain node pointers, so tests that fill it also empty it
// of their nodes. The table tests build a grid of sizes first and then place cells in it. The last
// test follows a notification from the node through the window's message queue and back to the
// node by its handle.
TEST(Cy_SGNode, DefaultKindsAndFields)
{
    Cy_SGNode plain;
    Cy_SGImageNode image;
    Cy_SGTextNode text;
    Cy_SGContainerNode container;
    Cy_SGControlNode control;
    Cy_SGScrollableContainerNode scrollable;
    Cy_SGTableControlNode table;
    Cy_SGTableCellNode cell;
    // The kinds are bit sets: 0x3001 and 0x5001 both contain the control's 0x1001, which in turn
    // contains the container's 0x1000.
    struct Row { Cy_SGNode* node; int32_t kind; int32_t hitArea; } rows[] = {
        {&plain, 0, 0},         {&image, 2, 0},          {&text, 8, 0},        {&container, 0x1000, 0},
        {&control, 0x1001, 1},  {&scrollable, 0x1010, 0}, {&table, 0x3001, 1}, {&cell, 0x5001, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(row.node->GetKind(), row.kind);
        EXPECT_EQ(row.node->GetHitArea(), row.hitArea);
        EXPECT_EQ(row.node->IsVisible(), 1);
        EXPECT_EQ(row.node->GetEnabled(), 1);
        EXPECT_EQ(row.node->GetScale(), 100);
        EXPECT_EQ(row.node->GetBoundRect(), Cy_Rect{});
    }
    // A cell has no position until it is put into a table.
    EXPECT_EQ(cell.m_row, -1);
    EXPECT_EQ(cell.m_column, -1);
    // The plain node has no child list.
    Cy_SGNode child;
    // The child lives on the stack, which works only because the call is refused and nobody takes
    // it over. Adding fails with -1, while a reorder simply reports 0 for nothing moved.
    EXPECT_EQ(plain.AddChildNode(&child), -1);
    EXPECT_EQ(plain.BringToFront(&child), 0);
    EXPECT_EQ(plain.GetChildren(), nullptr);
}

// A container with children named a, b, c, ... in list order; z index i.
struct Family {
    // Allocated on the heap because it ends through Destroy(), which also takes the children; kids
    // only borrows them.
    Cy_SGContainerNode& parent = *new Cy_SGContainerNode;
    std::vector<Cy_SGNode*> kids;
    ~Family() { parent.Destroy(); }
    explicit Family(int n)
    {
        for (int i = 0; i < n; ++i) {
            kids.push_back(new Cy_SGNode);
            // The z indexes are ten apart, 0, 10, 20 and so on, so a value taken over from another
            // node can be told from a neighbour's.
            kids.back()->SetZIndex(i * 10);
            parent.AddChildNode(kids.back());
        }
    }
    // There is no range check: the name has to be one of the first n letters.
    Cy_SGNode* operator[](char name) { return kids[name - 'a']; }
    std::string Order()
    {
        std::string order;
        for (int32_t i = 0; i < parent.GetChildCount(); ++i) {
            // Turns each child pointer back into its letter, so an order can be compared as a
            // string. A node that is not among kids adds no letter.
            for (size_t k = 0; k < kids.size(); ++k) {
                if (parent.GetChild(i) == kids[k])
                    order += static_cast<char>('a' + k);
            }
        }
        return order;
    }
};

TEST(Cy_SGNode, ZOrderMoves)
{
    enum Op { Front, Prev, Back, Next, ToPrev, ToNext };
    // The end of the list is the front. ToPrev puts the child right after the reference, so a with
    // c gives bcad; ToNext puts it right before, so a with c gives bacd. A reference of 0 means
    // none.
    struct Row { Op op; char child; char reference; int result; const char* order; } rows[] = {
        {Front, 'a', 0, 1, "bcda"},   {Front, 'd', 0, 1, "abcd"},  // already last: still 1
        {Prev, 'd', 0, 0, "abcd"},    {Prev, 'b', 0, 1, "acbd"},
        {Back, 'a', 0, 0, "abcd"},    {Back, 'c', 0, 1, "cabd"},
        {Next, 'a', 0, 0, "abcd"},    {Next, 'c', 0, 1, "acbd"},
        {ToPrev, 'c', 'c', 1, "abcd"}, {ToPrev, 'a', 'c', 1, "bcad"}, {ToPrev, 'd', 'a', 1, "adbc"},
        {ToPrev, 'b', 'a', 1, "abcd"},  // already just in front of it
        {ToNext, 'b', 'b', 1, "abcd"}, {ToNext, 'a', 'c', 1, "bacd"}, {ToNext, 'd', 'b', 1, "adbc"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(1, row.child) + " op " + std::to_string(row.op));
        // A new family for each row, so every move starts from abcd.
        Family f(4);
        Cy_SGNode* child = f[row.child];
        Cy_SGNode* ref = row.reference ? f[row.reference] : nullptr;
        // A value no move is expected to return, so an operation that was not run shows up.
        int result = -9;
        switch (row.op) {
        case Front: result = f.parent.BringToFront(child); break;
        case Prev: result = f.parent.BringToPrev(child); break;
        case Back: result = f.parent.SendToBack(child); break;
        case Next: result = f.parent.SendToNext(child); break;
        case ToPrev: result = f.parent.MoveToPrev(child, ref); break;
        case ToNext: result = f.parent.MoveToNext(child, ref); break;
        }
        // The result does not always mean that the order changed: BringToFront, MoveToPrev and
        // MoveToNext report 1 even if the child is already in place, while the other three report
        // 0 at the end of the list.
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(f.Order(), row.order);
    }
}

TEST(Cy_SGNode, AMovedChildTakesTheZIndexOfItsTargetAndAStrangerMovesNothing)
{
    Family f(4);
    EXPECT_EQ(f.parent.SendToBack(f['c']), 1);
    // c had 20 and takes the 0 of a, the node whose place it took.
    EXPECT_EQ(f['c']->GetZIndex(), 0);
    // On the stack, so it must not be adopted by the parent, which would destroy it.
    Cy_SGNode stranger;
    EXPECT_EQ(f.parent.MoveToPrev(f['a'], &stranger), 0);
    EXPECT_EQ(f.parent.MoveToNext(&stranger, f['a']), 0);
    EXPECT_EQ(f.parent.BringToFront(&stranger), 0);
    EXPECT_EQ(f.Order(), "cabd");
    // The z-index sort puts d first; null is refused.
    EXPECT_EQ(f.parent.SetChildZIndex(f['d'], -5), 1);
    EXPECT_EQ(f.parent.GetChild(0), f['d']);
    EXPECT_EQ(f.parent.SetChildZIndex(nullptr, 1), 0);
    // An index outside 0 to count - 1 gives null, on both ends.
    EXPECT_EQ(f.parent.GetChild(-1), nullptr);
    EXPECT_EQ(f.parent.GetChild(4), nullptr);
}

TEST(Cy_SGNode, ChildListEditsKeepANodeInOneListAndRefuseRings)
{
    Cy_SGContainerNode parent;
    auto* a = new Cy_SGNode;
    auto* loose = new Cy_SGNode;
    auto* stranger = new Cy_SGNode;
    ASSERT_EQ(parent.AddChildNode(a), 0);
    EXPECT_EQ(a->GetParent(), &parent);
    // Before a node that is not a child: refused, not adopted.
    EXPECT_EQ(parent.InsertChildNode(loose, stranger), -1);
    EXPECT_EQ(loose->GetParent(), nullptr);
    EXPECT_EQ(parent.GetChildCount(), 1);
    // Inserting places the node in front of the reference in the list, so loose becomes index 0
    // and a moves to 1.
    ASSERT_EQ(parent.InsertChildNode(loose, a), 0);
    EXPECT_EQ(parent.GetChild(0), loose);
    // Adding to a second container moves it there.
    auto* other = new Cy_SGContainerNode;
    ASSERT_EQ(other->AddChildNode(loose), 0);
    // The count falls from 2 to 1 without an explicit unlink: adding to the new parent takes the
    // node out of the old list.
    EXPECT_EQ(parent.GetChildCount(), 1);
    EXPECT_EQ(loose->GetParent(), other);
    // A container under itself or under its own child: refused.
    ASSERT_EQ(parent.AddChildNode(other), 0);
    // parent already holds other, so this would close a ring that no walk through the tree could
    // leave.
    EXPECT_EQ(other->AddChildNode(&parent), -1);
    EXPECT_EQ(other->AddChildNode(other), -1);
    EXPECT_EQ(parent.UnlinkChildNode(stranger), -1);
    EXPECT_EQ(parent.DelChildNode(stranger), -1);
    EXPECT_EQ(parent.DelChildNode(other), 0);  // destroys other and loose
    EXPECT_EQ(parent.GetChildCount(), 1);
    // All calls that named this node were refused, so it still belongs to the test and is
    // destroyed here.
    stranger->Destroy();
    parent.DelChildNode(a);
}

TEST(Cy_SGNode, ChangeDetectingSetters)
{
    Cy_SGContainerNode c;
    // A negative scale is cut to 0, which differs from the default 100 and so counts as a change.
    EXPECT_EQ(c.SetScale(-5), 1);
    EXPECT_EQ(c.GetScale(), 0);
    // The comparison is with the stored, cut value.
    EXPECT_EQ(c.SetScale(0), 0);
    Cy_SGNode plain;
    // A plain node ignores the scale and keeps 100, though the call itself is valid.
    EXPECT_EQ(plain.SetScale(50), 0);
    EXPECT_EQ(plain.GetScale(), 100);
    // start has to be the field's default: setting it again must report 0 and its opposite 1.
    struct Row { int (Cy_SGNode::*set)(int32_t); int32_t start; } rows[] = {
        {&Cy_SGNode::SetVisible, 1}, {&Cy_SGNode::SetEnable, 1}, {&Cy_SGNode::SetFocus, 0},
        {&Cy_SGNode::SetOverflowClip, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ((plain.*row.set)(row.start), 0);
        EXPECT_EQ((plain.*row.set)(!row.start), 1);
    }
    Cy_SGControlNode control;
    Cy_XString tip;
    tip.SetUtf8("tip");
    EXPECT_EQ(control.SetTooltip(tip, 0), 1);
    EXPECT_EQ(control.SetTooltip(tip, 0), 0);
    // Same text but another second argument: both take part in the comparison.
    EXPECT_EQ(control.SetTooltip(tip, 1), 1);
    EXPECT_EQ(plain.SetTooltip(tip, 1), 0);
    Cy_SGScrollableContainerNode scroll;
    EXPECT_EQ(scroll.SetScrollOffset(0, 0), 0);
    EXPECT_EQ(scroll.SetScrollOffset(3, 0), 1);
    Cy_Point offset;
    scroll.GetScrollOffset(offset);
    EXPECT_EQ(offset.x, 3);
    // Only the scrollable container stores an offset; the ordinary one reports no change.
    EXPECT_EQ(c.SetScrollOffset(3, 0), 0);
}

// Filled by the dispose hook. It is a global because the hook is a lambda without captures and
// cannot reach the test's locals.
std::vector<Cy_SGElement*> g_disposed;

TEST(Cy_SGNode, TeardownPassesAndParkedHandles)
{
    // The map is shared by the whole process; leftover entries would spoil the final count of 0.
    Cy_ElementHandleManager::s_ElementHandleMap.Clear();
    CySGSetElementHooks({nullptr, [](Cy_SGElement* e) { g_disposed.push_back(e); }});
    g_disposed.clear();
    auto* shown = new Cy_SGContainerNode;
    auto* parked = new Cy_SGContainerNode;
    auto* parkedChild = new Cy_SGNode;
    parked->AddChildNode(parkedChild);
    // Made-up addresses that serve as identities. They are compared and handed to the hook but
    // must not be dereferenced.
    Cy_SGElement* elements[3] = {reinterpret_cast<Cy_SGElement*>(0x10), reinterpret_cast<Cy_SGElement*>(0x20),
                                 reinterpret_cast<Cy_SGElement*>(0x30)};
    Cy_SGNode* nodes[3] = {shown, parked, parkedChild};
    for (int i = 0; i < 3; ++i) {
        // A node's own handle and the map entry are set separately: the first tells the node what
        // to remove, the second lets a lookup find the node.
        nodes[i]->SetElementHandle(101 + i);
        nodes[i]->SetElement(elements[i]);
        ASSERT_EQ(Cy_ElementHandleManager::Register(101 + i, nodes[i]), 1);
    }
    // Marks the whole subtree as unlinked, not just the node it is called on. The teardown below
    // treats such nodes differently.
    parked->UnLinked();
    EXPECT_EQ(parkedChild->IsUnlinked(), 1);
    EXPECT_EQ(shown->FindFromKeyElement(elements[0]), shown);
    EXPECT_EQ(parked->FindFromKeyElement(elements[2]), parkedChild);

    for (Cy_SGNode* n : {static_cast<Cy_SGNode*>(shown), static_cast<Cy_SGNode*>(parked)}) {
        n->DisposeRefElement();
        // Removes the handle of the linked node but leaves those of unlinked ones in the map: 101
        // goes, while 102 and 103 can still be found until the nodes are destroyed.
        n->DeleteElementHandle();
    }
    // Children first, then the node; no element left behind.
    EXPECT_EQ(g_disposed, (std::vector<Cy_SGElement*>{elements[0], elements[2], elements[1]}));
    EXPECT_EQ(parkedChild->GetElement(), nullptr);
    EXPECT_EQ(Cy_ElementHandleManager::FindNode(101), nullptr);
    EXPECT_EQ(Cy_ElementHandleManager::FindNode(102), parked);
    EXPECT_EQ(Cy_ElementHandleManager::FindNode(103), parkedChild);
    // Destroying the parked node takes its child along, and both remaining handles leave the map
    // with them.
    parked->Destroy();
    shown->Destroy();
    EXPECT_EQ(Cy_ElementHandleManager::FindNode(102), nullptr);
    EXPECT_EQ(Cy_ElementHandleManager::FindNode(103), nullptr);
    EXPECT_EQ(Cy_ElementHandleManager::s_ElementHandleMap.Count(), 0);
    // The hook is global, so it is replaced by one that does nothing; otherwise later tests would
    // go on filling the list.
    CySGSetElementHooks({nullptr, [](Cy_SGElement*) {}});
}

TEST(Cy_ElementHandleManager, HandlesGrowAndShrinkTheMapNeverBelowFiveBuckets)
{
    Cy_ElementHandleMap& map = Cy_ElementHandleManager::s_ElementHandleMap;
    map.Clear();
    Cy_SGNode node;
    EXPECT_EQ(Cy_ElementHandleManager::RemoveHandle(7), 0);
    EXPECT_EQ(map.BucketCount(), 5);
    // Five entries fit into five buckets. The sixth finds the map full and makes it grow.
    for (int32_t k = 1; k <= 5; ++k)
        ASSERT_EQ(Cy_ElementHandleManager::Register(k, &node), 1);
    EXPECT_EQ(Cy_ElementHandleManager::Register(3, &node), 0);  // present: refused
    // A negative handle must land in a valid bucket too, and must be found again after each
    // resize.
    ASSERT_EQ(Cy_ElementHandleManager::Register(-6, &node), 1);
    EXPECT_EQ(map.BucketCount(), 11);  // 6 entries + 5 buckets
    EXPECT_EQ(Cy_ElementHandleManager::FindNode(-6), &node);
    EXPECT_EQ(Cy_ElementHandleManager::RemoveHandle(99), 0);
    EXPECT_EQ(map.Count(), 6);
    for (int32_t k = 1; k <= 5; ++k)
        ASSERT_EQ(Cy_ElementHandleManager::RemoveHandle(k), 1);
    // With one entry left the map has shrunk, but to 5 and not to the size of its contents.
    EXPECT_EQ(map.BucketCount(), 5);
    EXPECT_EQ(Cy_ElementHandleManager::FindNode(-6), &node);
    EXPECT_EQ(Cy_ElementHandleManager::FindNode(1), nullptr);
    // Refused calls must give the lock back as well, and several were made above.
    EXPECT_EQ(Cy_ElementHandleManager::s_ElementHandleLock.load(), 0);
    // The map still points to the node on this stack frame under -6, so the entry has to go before
    // the test returns.
    map.Clear();
}

TEST(Cy_SGTableControlNode, CellsSpansAndSizes)
{
    Cy_SGTableControlNode& table = *new Cy_SGTableControlNode;
    // The rows start at 0, 10 and 30 and end at 60; the columns below start at 0, 5 and 20 and end
    // at 45.
    for (int32_t h : {10, 20, 30})
        table.AddRow(h);
    for (int32_t w : {5, 15, 25})
        table.AddColumn(w);
    auto* span = new Cy_SGTableCellNode;
    // A size of -1 takes the grid's own, and a span counts the extra rows or columns. The cell at
    // row 0, column 1 thus reaches over 15 + 25 in width and 10 + 20 in height.
    ASSERT_EQ(table.InsertCell(span, 0, 1, -1, -1, 1, 1), 1);
    EXPECT_EQ(span->GetBoundRect(), (Cy_Rect{5, 0, 45, 30}));
    // A span past the last row or column stops there.
    EXPECT_EQ(table.CellRect(1, 1, 5, 9), (Cy_Rect{5, 10, 45, 60}));

    struct Row { int32_t row, column; int result; } rows[] = {
        {1, 2, 0},  // covered by the spanning cell
        {3, 0, 0},  // past the rows
        {0, 3, 0},  // past the columns
        {2, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.row * 10 + row.column);
        auto* cell = new Cy_SGTableCellNode;
        // The explicit 7 is the height and replaces the row's 30 for this cell; -1 leaves the
        // width to the column. At row 2, column 0 that gives {0, 30, 5, 37}.
        const int result = table.InsertCell(cell, row.row, row.column, 7, -1, 0, 0);
        EXPECT_EQ(result, row.result);
        // A refused cell stays with the caller, who frees it; an accepted one belongs to the
        // table.
        if (!result)
            delete cell;
        else
            EXPECT_EQ(cell->GetBoundRect(), (Cy_Rect{0, 30, 5, 37}));
    }
    EXPECT_EQ(table.InsertCell(nullptr, 2, 2, 1, 1, 0, 0), 0);
    EXPECT_EQ(table.SetColumnSpanAt(1, 2, 0), 1);  // through the covering cell
    EXPECT_EQ(span->m_columnSpan, 0);
    EXPECT_EQ(table.SetRowSpanAt(2, 2, 1), 0);  // nothing covers it
    // Position (1,1) is still covered, since only the column span was cut to 0. Deleting through
    // it removes the cell that starts at (0,1), so span must not be used from here on.
    EXPECT_EQ(table.DeleteCell(1, 1), 1);
    EXPECT_EQ(table.DeleteCell(1, 1), 0);
    // What remains is the cell inserted at (2,0).
    EXPECT_EQ(table.GetChildCount(), 1);

    EXPECT_EQ(table.SetRowHeight(3, 1), 0);
    // -1 is a valid row here, unlike 3, and the new height reaches the last row.
    EXPECT_EQ(table.SetRowHeight(-1, 4), 1);
    EXPECT_EQ(table.RowHeights().items[2], 4);
    EXPECT_EQ(table.DeleteColumnSize(-2), 0);
    EXPECT_EQ(table.DeleteColumnSize(3), 0);
    EXPECT_EQ(table.DeleteColumnSize(1), 1);
    EXPECT_EQ(table.ColumnWidths().count, 2);
    // For deletion -1 means every column, so both remaining widths go at once; other negative
    // values such as -2 are refused.
    EXPECT_EQ(table.DeleteColumnSize(-1), 1);
    EXPECT_EQ(table.ColumnWidths().count, 0);
    table.Destroy();
}

}  // namespace
}  // namespace lumrt

namespace lumrt {
namespace {

// Records the notifications it is given.
class Listening : public Cy_SGNode {
public:
    std::vector<std::pair<int32_t, int32_t>> heard;
    int ProcessNotifyEvent(int32_t event, int32_t childId) override
    {
        heard.emplace_back(event, childId);
        return 0;
    }
};

TEST(Cy_SGNode, PostedNotificationsFindTheNodeByHandleOrAreDropped)
{
    plat::headless::Reset();
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"LumSGNotifyTest";
    RegisterClassExW(&wc);
    Cy_Window window;
    window.hwnd = CreateWindowExW(0, wc.lpszClassName, u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                  nullptr);
    ASSERT_NE(window.hwnd, nullptr);
    Listening node;
    node.SetWindow(&window);
    node.SetElementHandle(4242);
    // Delivery looks the node up in the map, so setting the handle on the node alone would not be
    // enough.
    ASSERT_EQ(Cy_ElementHandleManager::Register(4242, &node), 1);

    // Delivers what was posted as the window's thread does.
    auto deliver = [&] {
        MSG msg{};
        int delivered = 0;
        // Both ends of the filter are the engine's message, so other window messages stay in the
        // queue. Removing each message is what lets the loop end.
        while (PeekMessageW(&msg, window.hwnd, Cy_Window::EngineMessageId(), Cy_Window::EngineMessageId(),
                            PM_REMOVE)) {
            // Turns the message parameter back into the record, which the receiver then owns and
            // deletes below.
            Cy_WndEngineMessage* record = Cy_Window::TakeEngineMessage(msg.lParam);
            EXPECT_EQ(record->code, 0x703u);
            // The record carries the handle instead of a node pointer, so a node that went away in
            // the meantime is simply not found.
            EXPECT_EQ(record->first.value, 4242);
            CyWindowNotifyNode(&window, record->first.value, record->second.value);
            delete record;
            ++delivered;
        }
        return delivered;
    };
    EXPECT_EQ(node.NotifyEvent(5, 7, 1), 0);  // at once
    EXPECT_EQ(node.NotifyEvent(6, 8, 0), 0);
    // The last argument decides: 1 has already run the event, while 0 has only posted it, so just
    // the first has been heard so far.
    EXPECT_EQ(node.heard.size(), 1u);
    EXPECT_EQ(deliver(), 1);
    EXPECT_EQ(node.heard, (std::vector<std::pair<int32_t, int32_t>>{{5, 7}, {6, 8}}));
    // The handle gone before delivery: nothing runs, the record is freed.
    EXPECT_EQ(node.NotifyEvent(9, 9, 0), 0);
    Cy_ElementHandleManager::RemoveHandle(4242);
    // The message itself still arrives and is counted, but the lookup fails and the list of heard
    // events stays at two.
    EXPECT_EQ(deliver(), 1);
    EXPECT_EQ(node.heard.size(), 2u);
    // No window: nothing at all.
    Listening loose;
    // Even an immediate notification needs a window; without one the node's own handler is not
    // called.
    EXPECT_EQ(loose.NotifyEvent(1, 1, 1), 0);
    EXPECT_TRUE(loose.heard.empty());
    DestroyWindow(window.hwnd);
    plat::headless::Reset();
}

}  // namespace
}  // namespace lumrt
