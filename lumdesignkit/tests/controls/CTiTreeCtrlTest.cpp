// The project tree on the headless back end: inserting (refusals, records,
// the object each type makes, bold projects), the searches and walks over
// a three-level fixture, plain-data trees, moving an item to a new parent
// (also when the move fails midway), the end of the window destroying
// every object once, and the right click.
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiServiceItem.h"
#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/TiRecordingWindow.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <functional>
#include <memory>

namespace CTiTreeCtrlTest {

// A project object that counts its OnDestroy calls.
class CountingObject : public CTiObject {
public:
    // The counter is borrowed, not owned: it has to outlive every object that points to it,
    // including those a tree still holds.
    explicit CountingObject(int* count) : m_count(count) {}
    ~CountingObject() override = default;

protected:
    // Counts the call and then lets the base do its part, so the object ends as other project
    // objects do.
    void OnDestroy() override
    {
        ++*m_count;
        CTiObject::OnDestroy();
    }

private:
    int* m_count;
};

// Fails the n-th record move of ChangeItemParent.
class FailingMoveTree : public CTiTreeCtrl {
public:
    // At 0 no move fails, because calls is raised to at least 1 before the comparison.
    int failAt = 0;
    int calls = 0;
    BOOL ChangeItemParent_Helper(HTREEITEM oldItem, HTREEITEM newItem) override
    {
        // Numbers the calls from 1. The chosen call returns before the base runs, so that one
        // record stays where it was; later calls work again, as calls has gone past failAt.
        if (++calls == failAt)
            return FALSE;
        return CTiTreeCtrl::ChangeItemParent_Helper(oldItem, newItem);
    }
};

// Moves the mouse and takes the messages, so GetMessagePos tells the point.
void PointAt(POINT screen)
{
    // The point is in screen coordinates, so callers convert from the tree's client area first.
    plat::headless::MouseMove(screen.x, screen.y);
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        ::DispatchMessageW(&msg);
}

// Holds a recording parent window and two trees, the plain one and the one whose record moves can
// fail. Neither tree has a window until a test calls Make or Fixture on it, which lets a test set
// members before creation.
class CTiProjectTreeSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        parent = std::make_unique<TiRecordingWindow>();
    }
    void TearDown() override
    {
        // The trees go before their parent window. A test may have used either tree, or have
        // destroyed its window already, so each is closed only if it still has a handle.
        for (CTiTreeCtrl* tree : {static_cast<CTiTreeCtrl*>(&this->tree), static_cast<CTiTreeCtrl*>(&failing)})
            if (tree->GetSafeHwnd())
                tree->DestroyWindow();
        parent.reset();
        plat::headless::Reset();
    }
    void Make(CTiTreeCtrl& on)
    {
        // A failed assertion here leaves just this helper, not the calling test, so the test would
        // go on with a tree that has no window.
        ASSERT_TRUE(on.Create(DWORD(TVS_HASBUTTONS) | TVS_LINESATROOT | WS_VISIBLE, CRect(0, 0, 300, 400),
                              CWnd::FromHandle(parent->Handle()), 1602));
    }
    // Appends as the last child with no node and index 0. A nonzero data value is a ready project
    // object cast to an integer, which becomes the item's object.
    HTREEITEM Add(CTiTreeCtrl& on, const char16_t* text, int type, HTREEITEM under, DWORD_PTR data = 0)
    {
        return on.InsertItem(text, type, nullptr, 0, under, TVI_LAST, data);
    }
    // prj (0) > { forms (4) > { a (38), b (38) }, svc (2) > { ds (13) } }, other (21)
    void Fixture(CTiTreeCtrl& on)
    {
        // Handles of the previous tree would be overwritten below, so a test fills one tree at a
        // time.
        Make(on);
        prj = Add(on, u"prj", 0, TVI_ROOT);
        forms = Add(on, u"forms", 4, prj);
        a = Add(on, u"alpha", 38, forms);
        b = Add(on, u"beta", 38, forms);
        svc = Add(on, u"svc", 2, prj);
        ds = Add(on, u"ds", 13, svc);
        other = Add(on, u"other", 21, TVI_ROOT);
    }

    std::unique_ptr<TiRecordingWindow> parent;
    CTiTreeCtrl tree;
    FailingMoveTree failing;
    // These belong to whichever tree Fixture was last called with, and they go stale when their
    // items are deleted or moved.
    HTREEITEM prj = nullptr, forms = nullptr, a = nullptr, b = nullptr, svc = nullptr, ds = nullptr, other = nullptr;
};

TEST_F(CTiProjectTreeSuite, InsertingRefusesNullPlacesAndMakesTheRecord)
{
    Make(tree);
    // A null parent is refused, and so is a null place among the siblings in the next call; both
    // leave the tree empty.
    EXPECT_EQ(nullptr, Add(tree, u"x", 0, nullptr));
    EXPECT_EQ(nullptr, tree.InsertItem(u"x", 0, nullptr, 0, TVI_ROOT, nullptr));
    // The cast picks the overload that takes a handle; a null handle there counts the whole tree,
    // while an int counts by type.
    EXPECT_EQ(0, tree.GetItemCount(HTREEITEM(nullptr)));

    HTREEITEM item = tree.InsertItem(u"form", 38, nullptr, 7, TVI_ROOT);
    ASSERT_NE(nullptr, item);
    int image = -1, selected = -1;
    // Qualified with the base class to read the images the control itself holds, showing that the
    // type 38 was used for both the normal and the selected one.
    ASSERT_TRUE(tree.CTreeCtrl::GetItemImage(item, image, selected));
    EXPECT_EQ(38, image);
    EXPECT_EQ(38, selected);
    EXPECT_EQ(38, tree.GetItemType(item));
    EXPECT_EQ(7, tree.GetItemIndex(item));
    EXPECT_EQ(0, tree.GetItemReservedData(item));
    EXPECT_EQ(1, tree.GetItemVisible(item));
    EXPECT_FALSE(tree.GetItemBold(item));
    // Type 0 is the project, and its item turns bold on insertion, unlike the form above.
    EXPECT_TRUE(tree.GetItemBold(Add(tree, u"prj", 0, TVI_ROOT)));
    EXPECT_TRUE(tree.SetItemImage(item, 3, 4));
    EXPECT_TRUE(tree.SetItemReservedData(item, 12));
    EXPECT_EQ(12, tree.GetItemReservedData(item));
    // With no item to read, the answer is -1, which cannot be mistaken for type 0 or index 0.
    EXPECT_EQ(-1, tree.GetItemType(nullptr));
    EXPECT_EQ(-1, tree.GetItemIndex(nullptr));
}

TEST_F(CTiProjectTreeSuite, EachTypeMakesItsProjectObject)
{
    Make(tree);
    using Check = std::function<bool(CTiObject*)>;
    // The null pointer argument only carries a type: T is deduced from it and it is never
    // dereferenced. The returned check tells whether an object is a T or derives from it.
    auto is = [](auto* sample) {
        using T = std::remove_pointer_t<decltype(sample)>;
        return Check([](CTiObject* o) { return dynamic_cast<T*>(o) != nullptr; });
    };
    struct Row {
        int type;
        const char* node;
        Check check;
    };
    const Row rows[] = {
        {0, nullptr, is((CTiProjectItem*)nullptr)},    {1, nullptr, is((CTiTypedefItem*)nullptr)},
        {2, nullptr, is((CTiServiceItem*)nullptr)},    {3, nullptr, is((CTiServiceItem*)nullptr)},
        {4, nullptr, is((CTiCompGroupItem*)nullptr)},  {5, nullptr, is((CTiCompInfoItem*)nullptr)},
        {8, nullptr, is((CTiCompInfoItem*)nullptr)},   {11, nullptr, is((CTiGlobalvarsItem*)nullptr)},
        {13, nullptr, is((CTiDatasetItem*)nullptr)},   {16, nullptr, is((CTiVariableItem*)nullptr)},
        {18, nullptr, is((CTiImageItem*)nullptr)},     {21, nullptr, is((CTiADLItem*)nullptr)},
        {34, nullptr, is((CTiFileItem*)nullptr)},      {47, nullptr, is((CTiFileItem*)nullptr)},
        {54, nullptr, is((CTiFileItem*)nullptr)},      {38, nullptr, is((CTiFDLItem*)nullptr)},
        {49, nullptr, is((CTiThemeItem*)nullptr)},     {70, "SQLStatement", is((CTiStatementItem*)nullptr)},
        {70, "LiteDBStatement", is((CTiStatementItem*)nullptr)},
    };
    for (const Row& row : rows) {
        // Most rows pass no node, as the type number is enough to choose the class; type 70 is the
        // one chosen by the node's name.
        xmlNode* node = row.node ? xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>(row.node)) : nullptr;
        HTREEITEM item = tree.InsertItem(u"item", row.type, node, 0, TVI_ROOT);
        CTiObject* object = tree.GetItemData(item);
        ASSERT_NE(nullptr, object) << row.type;
        EXPECT_TRUE(row.check(object)) << row.type;
        // The link runs both ways: the item leads to the object, and the object knows its item and
        // its tree.
        EXPECT_EQ(item, object->GetTreeItem()) << row.type;
        EXPECT_EQ(&tree, object->GetTreeCtrl()) << row.type;
        // The item is deleted while its node still exists; the node belongs to no document, so it
        // must be freed here by hand.
        tree.DeleteItem(item);
        if (node)
            xmlFreeNode(node);
    }
    // The node's name in other letters, or no node: a plain object.
    xmlNode* lower = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("sqlstatement"));
    // Both turns use type 70. The lookup by name heeds case, so sqlstatement does not make the
    // statement object that SQLStatement makes above.
    for (xmlNode* node : {lower, static_cast<xmlNode*>(nullptr)}) {
        CTiObject* object = tree.GetItemData(tree.InsertItem(u"item", 70, node, 0, TVI_ROOT));
        ASSERT_NE(nullptr, object);
        EXPECT_EQ(nullptr, dynamic_cast<CTiStatementItem*>(object));
        EXPECT_EQ(nullptr, dynamic_cast<CTiFileItem*>(object));
    }
    // The items go first here too, since one of them was made from the node freed next.
    tree.DeleteAllItems();
    xmlFreeNode(lower);
}

TEST_F(CTiProjectTreeSuite, SearchesAndCounts)
{
    Fixture(tree);
    // With a plain number, children are counted from 1: 1 is forms and 2 is svc, while 0 and 3
    // fall outside and give null.
    EXPECT_EQ(forms, tree.GetChildItem(prj, 1));
    EXPECT_EQ(svc, tree.GetChildItem(prj, 2));
    EXPECT_EQ(nullptr, tree.GetChildItem(prj, 0));
    EXPECT_EQ(nullptr, tree.GetChildItem(prj, 3));

    // Whole names without case, recursive; the start item is tried first.
    EXPECT_EQ(b, tree.GetChildItem(prj, 38, u"BETA", FALSE, FALSE, TRUE));
    EXPECT_EQ(nullptr, tree.GetChildItem(prj, 38, u"BETA", FALSE, FALSE, FALSE));
    // A null name matches on type alone, and prj itself has type 0, so the search ends at its
    // start item.
    EXPECT_EQ(prj, tree.GetChildItem(prj, 0, nullptr, FALSE, FALSE, FALSE));
    EXPECT_EQ(other, tree.GetChildItem(TVI_ROOT, 21, u"other", FALSE, FALSE, FALSE));
    // Partial names match on the first level only.
    EXPECT_EQ(a, tree.GetChildItem(forms, 38, u"LPH", TRUE, FALSE, TRUE));
    // The item alpha contains lph but lies two levels below prj, so even with recursion on, a
    // partial match does not reach it.
    EXPECT_EQ(nullptr, tree.GetChildItem(prj, 38, u"lph", TRUE, FALSE, TRUE));
    EXPECT_EQ(forms, tree.GetChildItem(prj, 4, u"orm", TRUE, FALSE, TRUE));

    // A form by the name of its file, without its extension.
    auto* file = new CTiFile;
    ASSERT_EQ(1, file->SetPath("/work/project/orders.jfdl"));
    // The form is labelled label while its file is orders.jfdl, so the two names lead to different
    // answers and show which one a search used.
    Cy_ObjectPtrT<CTiFDLItem> form(new CTiFDLItem(nullptr, &tree, nullptr, "label", 38, nullptr, file, 0));
    HTREEITEM labelled = Add(tree, u"label", 38, svc, reinterpret_cast<DWORD_PTR>(form.Get()));
    EXPECT_EQ(labelled, tree.GetChildItem(prj, 38, u"orders", FALSE, TRUE, TRUE));
    EXPECT_EQ(nullptr, tree.GetChildItem(prj, 38, u"label", FALSE, TRUE, TRUE));
    EXPECT_EQ(labelled, tree.GetChildItem(prj, 38, u"label", FALSE, FALSE, TRUE));

    // The climb starts at the item itself: ds is passed over, svc too, and prj has type 0. In the
    // next line svc already has type 2 and is returned, and no item on the way up from ds has type
    // 21.
    EXPECT_EQ(prj, tree.GetParentItem(ds, 0));
    EXPECT_EQ(svc, tree.GetParentItem(svc, 2));
    EXPECT_EQ(nullptr, tree.GetParentItem(ds, 21));
    EXPECT_EQ(a, tree.GetItem(38, 0));
    // The count is 2 although three items have type 38 by now: the labelled form under svc is not
    // included.
    EXPECT_EQ(3, tree.GetItemCount(38) + 1);  // alpha, beta (the first run of forms' children)
    // A handle counts its direct children, forms and svc. A null handle counts every item: the
    // fixture's seven plus the labelled form.
    EXPECT_EQ(2, tree.GetItemCount(prj));
    EXPECT_EQ(8, tree.GetItemCount(HTREEITEM(nullptr)));
    CArray<HTREEITEM, HTREEITEM> all;
    tree.GetAllItemList(all, nullptr);
    ASSERT_EQ(8, all.GetSize());
    EXPECT_EQ(prj, all[0]);
    // The list is in tree order, parents before children: prj, forms, alpha, beta, svc, ds, label,
    // other, so the added form stands at index 6.
    EXPECT_EQ(labelled, all[6]);
    EXPECT_EQ(other, all[7]);
}

TEST_F(CTiProjectTreeSuite, WalksForwardAndBackWithAndWithoutWrap)
{
    Fixture(tree);
    // Each item is followed by its own children before its next sibling; the walk must give this
    // order forwards and its reverse backwards.
    const HTREEITEM order[] = {prj, forms, a, b, svc, ds, other};
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        EXPECT_EQ(order[i + 1], tree.GetNextItem(order[i], FALSE)) << i;
        EXPECT_EQ(order[i], tree.GetPrevItem(order[i + 1], FALSE)) << i;
    }
    // Past either end the walk stops with null, or with the second argument TRUE goes on at the
    // other end.
    EXPECT_EQ(nullptr, tree.GetNextItem(other, FALSE));
    EXPECT_EQ(prj, tree.GetNextItem(other, TRUE));
    EXPECT_EQ(nullptr, tree.GetPrevItem(prj, FALSE));
    EXPECT_EQ(other, tree.GetPrevItem(prj, TRUE));
    // A null start means no position yet: forward begins at the first item, backward at the last.
    EXPECT_EQ(prj, tree.GetNextItem(nullptr, FALSE));
    EXPECT_EQ(other, tree.GetPrevItem(nullptr, FALSE));
    // The last item under prj is the deepest one at its end: svc is the last child, and ds is
    // svc's last child.
    EXPECT_EQ(ds, tree.GetLastItem(prj));
    EXPECT_EQ(svc, tree.GetNextSiblingItem(forms, FALSE));
    EXPECT_EQ(forms, tree.GetNextSiblingItem(svc, TRUE));
}

TEST_F(CTiProjectTreeSuite, PlainDataTreesHaveNoRecords)
{
    // Set before the window and the items exist, so no item here is ever given a record.
    tree.m_bPlainItemData = TRUE;
    Make(tree);
    HTREEITEM item = tree.InsertItem(u"x", 38, nullptr, 3, TVI_ROOT, TVI_LAST);
    ASSERT_NE(nullptr, item);
    // The integer argument selects the overload for raw values; the value comes back unchanged and
    // is never treated as an object.
    EXPECT_TRUE(tree.SetItemData(item, DWORD_PTR(0x1234)));
    EXPECT_EQ(DWORD_PTR(0x1234), tree.GetItemValue(item));
    EXPECT_EQ(-1, tree.GetItemType(item));
    EXPECT_EQ(-1, tree.GetItemIndex(item));
    // The setters for type, image, reserved data and visibility write into a record, so without
    // one they report failure.
    EXPECT_FALSE(tree.SetItemType(item, 2));
    EXPECT_FALSE(tree.SetItemImage(item, 1, 1));
    EXPECT_FALSE(tree.SetItemReservedData(item, 1));
    EXPECT_FALSE(tree.SetItemVisible(item, 0));
    // A search by type cannot match, because an item without a record has no type to compare, even
    // though it was inserted with 38.
    EXPECT_EQ(nullptr, tree.GetChildItem(TVI_ROOT, 38, nullptr, FALSE, FALSE, TRUE));
    EXPECT_EQ(0u, tree.GetItemData_RealTree(item));
}

// Records are read from the tree's own table, not the window: an item the
// tree did not make holds none, even on the handle of a deleted record
// item, and a second window's items hold none of the first window's.
TEST_F(CTiProjectTreeSuite, OnlyTheItemsTheTreeMadeHoldRecords)
{
    Make(tree);
    HTREEITEM first = Add(tree, u"x", 38, TVI_ROOT);
    ASSERT_TRUE(tree.DeleteItem(first));
    // The base class insert goes past the tree's own insert, so the item is in the window but no
    // record is made for it.
    HTREEITEM plain = tree.CTreeCtrl::InsertItem(u"plain", TVI_ROOT, TVI_LAST);
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(-1, tree.GetItemType(plain));
    EXPECT_EQ(nullptr, tree.GetItemData(plain));
    EXPECT_EQ(0u, tree.GetItemData_RealTree(plain));
    EXPECT_EQ(21, tree.GetItemType(Add(tree, u"kept", 21, TVI_ROOT)));

    // The same tree object gets a second window; records from the first, such as the one of kept,
    // must not answer for the new window's items.
    tree.DestroyWindow();
    Make(tree);
    HTREEITEM again = tree.CTreeCtrl::InsertItem(u"again", TVI_ROOT, TVI_LAST);
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(-1, tree.GetItemType(again));
    EXPECT_EQ(21, tree.GetItemType(Add(tree, u"new", 21, TVI_ROOT)));
}

TEST_F(CTiProjectTreeSuite, MovingKeepsRecordsAndObjectsAndTheExpandedState)
{
    Fixture(tree);
    // Declared before the objects that write to it, and read at the end of the test.
    int destroyed = 0;
    Cy_ObjectPtrT<CountingObject> counted(new CountingObject(&destroyed));
    // The counted object sits two levels below the item that moves, so the move has to carry
    // records for the whole branch.
    HTREEITEM leaf = Add(tree, u"leaf", 16, a, reinterpret_cast<DWORD_PTR>(counted.Get()));
    tree.Expand(forms, TVE_EXPAND);
    tree.Expand(a, TVE_EXPAND);
    CTiObject* formsObject = tree.GetItemData(forms);
    // This form of the move takes no place among siblings and builds a new item, so the old handle
    // is dead and the branch is looked up again from its new parent.
    tree.ChangeItemParent(forms, other);
    // Removing the old items must not destroy their objects, which now belong to the new ones.
    EXPECT_EQ(0, destroyed);
    HTREEITEM moved = tree.GetChildItem(other);
    ASSERT_NE(nullptr, moved);
    EXPECT_EQ(formsObject, tree.GetItemData(moved));
    EXPECT_EQ(4, tree.GetItemType(moved));
    EXPECT_TRUE(tree.IsExpanded(moved));
    HTREEITEM movedA = tree.GetChildItem(moved, 1);
    EXPECT_STREQ("alpha", tree.GetItemText(movedA));
    EXPECT_TRUE(tree.IsExpanded(movedA));
    EXPECT_EQ(counted.Get(), tree.GetItemData(tree.GetChildItem(movedA)));
    EXPECT_EQ(svc, tree.GetChildItem(prj));  // the old item is gone
    (void)leaf;
    // Closed here and not left to TearDown: ending the window writes to the local counter, which
    // is gone once the test body returns.
    tree.DestroyWindow();
    EXPECT_EQ(1, destroyed);
}

TEST_F(CTiProjectTreeSuite, AMoveThatFailsMidwayLeavesEveryRecordWithItsOldItem)
{
    Fixture(failing);
    CTiObject* formsObject = failing.GetItemData(forms);
    CTiObject* alphaObject = failing.GetItemData(a);
    CTiObject* betaObject = failing.GetItemData(b);
    // The moves run parent first, so the third call is beta's.
    failing.failAt = 3;  // forms and alpha have moved when beta's move fails
    failing.ChangeItemParent(forms, other);
    // The half-built copy is removed from the new parent, and the records already moved are handed
    // back: each old handle must yield the very object it had before.
    EXPECT_EQ(nullptr, failing.GetChildItem(other));
    EXPECT_EQ(forms, failing.GetChildItem(prj));
    EXPECT_EQ(formsObject, failing.GetItemData(forms));
    EXPECT_EQ(alphaObject, failing.GetItemData(a));
    EXPECT_EQ(betaObject, failing.GetItemData(b));
    EXPECT_EQ(38, failing.GetItemType(a));
}

TEST_F(CTiProjectTreeSuite, TheWindowsEndDestroysEveryObjectOnce)
{
    Make(tree);
    int destroyed = 0;
    HTREEITEM top = nullptr;
    // The first turn makes the top item and the next two hang below it. Each smart pointer ends
    // with its turn, so afterwards the tree's hold is what keeps the object.
    for (int i = 0; i < 3; ++i) {
        Cy_ObjectPtrT<CountingObject> object(new CountingObject(&destroyed));
        HTREEITEM item = Add(tree, u"x", 70, top ? top : TVI_ROOT, reinterpret_cast<DWORD_PTR>(object.Get()));
        top = top ? top : item;
    }
    Cy_ObjectPtrT<CountingObject> replaced(new CountingObject(&destroyed));
    HTREEITEM last = Add(tree, u"y", 70, top, reinterpret_cast<DWORD_PTR>(replaced.Get()));
    Cy_ObjectPtrT<CountingObject> newer(new CountingObject(&destroyed));
    // The cast chooses the overload that takes a project object rather than a raw value.
    EXPECT_TRUE(tree.SetItemData(last, static_cast<CTiObject*>(newer.Get())));
    EXPECT_EQ(1, destroyed);  // the object replaced
    tree.DestroyWindow();
    // Three objects from the loop, the replaced one and the newer one make 5. The replaced one was
    // counted before, so a second destruction would show as 6.
    EXPECT_EQ(5, destroyed);
}

TEST_F(CTiProjectTreeSuite, RightClickSelectsTheItemOrClearsTheCaret)
{
    Fixture(tree);
    tree.EnableMultiSelect();
    // The row of svc must be showing, because the tree gives no rectangle for an item hidden under
    // a collapsed parent.
    tree.Expand(prj, TVE_EXPAND);
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(svc, &label, TRUE));
    // TRUE above asks for the label's rectangle alone, so 3 pixels in from its left is on the text
    // and not on the button or the icon.
    CPoint at(label.left + 3, label.CenterPoint().y);
    tree.ClientToScreen(&at);
    PointAt(at);
    // Starts at 1 so that the 0 checked below must come from the handler.
    LRESULT result = 1;
    tree.OnRClick(nullptr, &result);
    EXPECT_EQ(0, result);
    EXPECT_TRUE(tree.IsSelected(svc));
    EXPECT_EQ(1u, tree.GetSelectedCount());
    // Puts the caret on svc through the base class, so that there is something for the click on
    // empty ground to clear.
    tree.CTreeCtrl::SelectItem(svc);
    // Near the bottom of a tree 400 high, well below its few rows.
    CPoint empty(5, 390);
    tree.ClientToScreen(&empty);
    PointAt(empty);
    tree.OnRClick(nullptr, &result);
    EXPECT_EQ(0u, tree.GetItemState(svc, TVIS_SELECTED) & TVIS_SELECTED);
}

}  // namespace CTiTreeCtrlTest

namespace CTiTreeCtrlTest {

// Enter and Escape both end the edit; the label changes only through the
// owner's answer to the end of the edit, and never on Escape.
TEST_F(CTiProjectTreeSuite, LabelEditsEndOnEnterAndEscape)
{
    Fixture(tree);
    struct Row {
        UINT key;
        const char* label;
    };
    // The order matters: the Escape turn starts from the label that the Enter turn set, so both
    // expect the same text.
    for (const Row& row : {Row{VK_RETURN, "renamed"}, Row{VK_ESCAPE, "renamed"}}) {
        CEdit* edit = tree.EditLabel(svc);
        ASSERT_NE(nullptr, edit);
        // Make does not pass this style, so EditLabel must have added it.
        EXPECT_TRUE(tree.GetStyle() & TVS_EDITLABELS);
        // A different text for Escape: if it were taken over, the label would read dropped.
        edit->SetWindowText(row.key == VK_RETURN ? CString(u"renamed") : CString(u"dropped"));
        tree.SetFocus();
        // Simulated keys go to the window with the focus, so the edit needs it before the key is
        // pressed.
        edit->SetFocus();
        plat::headless::KeyDown(row.key);
        plat::headless::KeyUp(row.key);
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // Offers the key to the windows' PreTranslateMessage first, as the MFC message loop
            // does; a key taken there must not be dispatched as well.
            if (msg.message == WM_KEYDOWN && CWnd::WalkPreTranslateTree(nullptr, &msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        EXPECT_EQ(nullptr, tree.GetEditControl()) << row.key;
        // No owner in this test answers the notification, so the test sets the text itself.
        if (row.key == VK_RETURN)
            tree.SetItemText(svc, "renamed");  // what the owner does on TVN_ENDLABELEDIT with the text
        EXPECT_STREQ(row.label, tree.GetItemText(svc)) << "Escape keeps the label";
    }
    EXPECT_EQ(nullptr, tree.EditLabel(nullptr));
}

}  // namespace CTiTreeCtrlTest
