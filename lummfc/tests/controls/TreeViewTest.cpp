// The "SysTreeView32" window class through its messages: insertion order
// and navigation, the notification order of expanding and selecting,
// label edits (a null text cancels), the redraw switch, hit tests, keys
// and stale handles.
#include "ControlHarness.h"

#include "platform/window/WinScroll.h"

#include <cstring>
#include <string>

namespace tree_view_test {

using control_harness::ControlTest;
using control_harness::Parent;
using control_harness::Pump;

HTREEITEM Insert(HWND tree, const char16_t* text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST,
                 LPARAM data = 0)
{
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<LPWSTR>(text);
    insert.item.lParam = data;
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

// Kinds that start from no item, such as TVGN_ROOT and TVGN_CARET, leave `item` null. TVGN_CHILD
// with null gives the first top item, which Children relies on to list the top level.
HTREEITEM Next(HWND tree, UINT kind, HTREEITEM item = nullptr)
{
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, kind, reinterpret_cast<LPARAM>(item)));
}

std::u16string Text(HWND tree, HTREEITEM item)
{
    char16_t buffer[64] = {};
    TVITEMW get{};
    get.mask = TVIF_TEXT;
    get.hItem = item;
    get.pszText = buffer;
    // The size counts the ending null, so a label comes back with at most 63 characters.
    get.cchTextMax = 64;
    if (!SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&get)))
        return u"<none>";
    return buffer;
}

// The texts of the top items or an item's children, joined by spaces.
std::u16string Children(HWND tree, HTREEITEM parent = nullptr)
{
    std::u16string all;
    // Walks one level only: it takes the first child, then its following siblings. Grandchildren
    // are left out, and an item without children gives an empty string.
    for (HTREEITEM at = Next(tree, TVGN_CHILD, parent); at; at = Next(tree, TVGN_NEXT, at))
        all += (all.empty() ? u"" : u" ") + Text(tree, at);
    return all;
}

// Callers pass a single flag as the mask and compare the result with exactly that flag or with 0,
// so the reply must hold no bits outside the mask.
UINT State(HWND tree, HTREEITEM item, UINT mask = 0xFFFF)
{
    return static_cast<UINT>(SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), mask));
}

// TVM_GETITEMRECT uses one RECT both ways: the item handle goes in at its start and the rectangle
// comes back over it. With `textOnly` the result bounds the label, otherwise the whole row. An
// item that is not shown gives -1 on all sides.
RECT ItemRect(HWND tree, HTREEITEM item, bool textOnly)
{
    RECT rect{};
    // The handle is copied as bytes because a RECT holds LONGs. A 64-bit handle fills both left
    // and top.
    std::memcpy(&rect, &item, sizeof(item));
    if (!SendMessageW(tree, TVM_GETITEMRECT, textOnly, reinterpret_cast<LPARAM>(&rect)))
        return RECT{-1, -1, -1, -1};
    return rect;
}

class TreeViewMessages : public ControlTest {};

TEST_F(TreeViewMessages, InsertPositionsAndNavigation)
{
    Parent parent;
    HWND tree = parent.Make(WC_TREEVIEWW, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 0, 0, 300, 200);
    ASSERT_TRUE(tree);
    HTREEITEM b = Insert(tree, u"b");
    HTREEITEM a = Insert(tree, u"a", TVI_ROOT, TVI_FIRST);
    Insert(tree, u"c", TVI_ROOT, TVI_LAST);
    // Naming an item as the insertion point puts the new one right behind it. The top level grows
    // from "b" to "a b", "a b c" and then "a ab b c".
    Insert(tree, u"ab", TVI_ROOT, a);
    EXPECT_EQ(Children(tree), u"a ab b c");

    HTREEITEM sorted = Insert(tree, u"m", b);
    // TVI_SORT finds the place by text without regard to case: Z goes behind m, d before m, and a
    // before d. By plain character codes Z (0x5A) would come before all the lower-case letters.
    Insert(tree, u"Z", b, TVI_SORT);
    Insert(tree, u"d", b, TVI_SORT);
    Insert(tree, u"a", b, TVI_SORT);
    EXPECT_EQ(Children(tree, b), u"a d m Z");
    // Four top items and four children of b. Items under a closed parent count too.
    EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 8);

    EXPECT_EQ(Next(tree, TVGN_ROOT), a);
    EXPECT_EQ(Next(tree, TVGN_PARENT, sorted), b);
    EXPECT_EQ(Next(tree, TVGN_PREVIOUS, a), nullptr);
    EXPECT_EQ(Text(tree, Next(tree, TVGN_CHILD, b)), u"a");
    // The children of a closed item are out of the visible order.
    EXPECT_EQ(Text(tree, Next(tree, TVGN_NEXTVISIBLE, b)), u"c");
    // `sorted` lies under b, which is still closed, so it has no place in the visible order to
    // step on from.
    EXPECT_EQ(Next(tree, TVGN_NEXTVISIBLE, sorted), nullptr);
    EXPECT_TRUE(SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(b)));
    EXPECT_EQ(Text(tree, Next(tree, TVGN_NEXTVISIBLE, b)), u"a");
    EXPECT_EQ(Next(tree, TVGN_PREVIOUSVISIBLE, Next(tree, TVGN_CHILD, b)), b);
    EXPECT_EQ(Text(tree, Next(tree, TVGN_LASTVISIBLE)), u"c");
    EXPECT_EQ(Next(tree, TVGN_FIRSTVISIBLE), a);

    // An insertion point that is no child of the parent is refused.
    EXPECT_EQ(Insert(tree, u"x", b, a), nullptr);
    // Sorting by text without regard to case, and by the caller's order.
    SendMessageW(tree, TVM_SORTCHILDREN, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    EXPECT_EQ(Children(tree), u"a ab b c");
    TVSORTCB reverse{};
    reverse.hParent = b;
    // The callback calls every pair equal, so the children must keep the order they had. This
    // checks that sorting leaves equal items in place. The lambda captures nothing, which lets it
    // convert to the plain function pointer the field needs.
    reverse.lpfnCompare = [](LPARAM, LPARAM, LPARAM) { return 0; };
    EXPECT_TRUE(SendMessageW(tree, TVM_SORTCHILDRENCB, 0, reinterpret_cast<LPARAM>(&reverse)));
    EXPECT_EQ(Children(tree, b), u"a d m Z");
}

// Sends the target in wParam and the item in lParam, and turns the yes-or-no reply into the item's
// handle or null. Tests can then check a move the same way as an Insert.
HTREEITEM Move(HWND tree, HTREEITEM item, HTREEITEM parent, HTREEITEM after = TVI_LAST)
{
    TVINSERTSTRUCTW where{};
    where.hParent = parent;
    where.hInsertAfter = after;
    return SendMessageW(tree, TVM_MOVEITEM, reinterpret_cast<WPARAM>(&where), reinterpret_cast<LPARAM>(item))
               ? item
               : nullptr;
}

TEST_F(TreeViewMessages, AMovedItemKeepsItsHandleStateAndChildren)
{
    Parent parent;
    HWND tree = parent.Make(WC_TREEVIEWW, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 0, 0, 300, 200);
    ASSERT_TRUE(tree);
    HTREEITEM from = Insert(tree, u"from");
    HTREEITEM to = Insert(tree, u"to");
    HTREEITEM first = Insert(tree, u"first", to);
    HTREEITEM moved = Insert(tree, u"moved", from);
    HTREEITEM child = Insert(tree, u"child", moved);
    Insert(tree, u"grandchild", child);
    // Opened before the first move so that the test can see the expanded state travel with the
    // item.
    SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(moved));

    EXPECT_EQ(Move(tree, moved, to, TVI_FIRST), moved);
    EXPECT_EQ(Children(tree, to), u"moved first");
    EXPECT_EQ(Children(tree, from), u"");
    EXPECT_EQ(Next(tree, TVGN_PARENT, moved), to);
    EXPECT_EQ(Children(tree, moved), u"child");
    EXPECT_EQ(Children(tree, child), u"grandchild");
    EXPECT_TRUE(State(tree, moved, TVIS_EXPANDED) & TVIS_EXPANDED);
    // A move within the same parent only reorders: "moved first" becomes "first moved".
    EXPECT_EQ(Move(tree, moved, to, first), moved);
    EXPECT_EQ(Children(tree, to), u"first moved");
    EXPECT_EQ(Move(tree, moved, TVI_ROOT), moved);
    EXPECT_EQ(Children(tree), u"from to moved");
    // The same six items as were inserted. The moves have neither copied nor dropped any of them.
    EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 6);

    // Never below itself, nor after an item of another parent.
    EXPECT_EQ(Move(tree, moved, child), nullptr);
    EXPECT_EQ(Move(tree, moved, moved), nullptr);
    // `first` is a child of `to`, so it cannot serve as an insertion point under `from`.
    EXPECT_EQ(Move(tree, moved, from, first), nullptr);
    EXPECT_EQ(Children(tree), u"from to moved");
}

TEST_F(TreeViewMessages, ItemFieldsRoundTrip)
{
    Parent parent;
    HWND tree = parent.Make(WC_TREEVIEWW, 0, 0, 0, 300, 200);
    HTREEITEM item = Insert(tree, u"label", TVI_ROOT, TVI_LAST, 77);
    TVITEMW set{};
    set.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_CHILDREN;
    set.hItem = item;
    set.iImage = 3;
    set.iSelectedImage = 4;
    // The state image index sits in bits 12 to 15 and the overlay index in bits 8 to 11. Index 2
    // becomes 0x2000 and index 1 becomes 0x100, the values expected below.
    set.state = TVIS_BOLD | INDEXTOSTATEIMAGEMASK(2) | INDEXTOOVERLAYMASK(1);
    set.stateMask = TVIS_BOLD | TVIS_STATEIMAGEMASK | TVIS_OVERLAYMASK;
    // The item has no real child. The count is the caller's claim, and it must be read back as
    // given.
    set.cChildren = 1;
    ASSERT_TRUE(SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&set)));

    TVITEMW get{};
    get.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_PARAM | TVIF_CHILDREN;
    get.hItem = item;
    get.stateMask = 0xFFFF;
    ASSERT_TRUE(SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&get)));
    EXPECT_EQ(get.iImage, 3);
    EXPECT_EQ(get.iSelectedImage, 4);
    EXPECT_EQ(get.state, TVIS_BOLD | 0x2000u | 0x100u);
    // Still the value given to Insert: the set above leaves TVIF_PARAM out of its mask, so it must
    // not touch the data.
    EXPECT_EQ(get.lParam, 77);
    EXPECT_EQ(get.cChildren, 1);
    EXPECT_EQ(State(tree, item, TVIS_BOLD), TVIS_BOLD);

    // A text longer than the buffer is cut and ended.
    char16_t small[4] = {u'?', u'?', u'?', u'?'};
    get.mask = TVIF_TEXT;
    get.pszText = small;
    // Room for three characters and the ending null, so "label" becomes "lab". The question marks
    // in the buffer show that the tree itself wrote the null.
    get.cchTextMax = 4;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&get));
    EXPECT_EQ(std::u16string(small), u"lab");
}

TEST_F(TreeViewMessages, ExpandingComesBeforeExpandedAndCanBeVetoed)
{
    Parent parent;
    HWND tree = parent.Make(WC_TREEVIEWW, TVS_HASBUTTONS | TVS_LINESATROOT, 0, 0, 300, 200);
    HTREEITEM top = Insert(tree, u"top");
    Insert(tree, u"child", top);
    HTREEITEM leaf = Insert(tree, u"leaf");

    parent.answer = [](NMHDR* h) -> LRESULT { return h->code == TVN_ITEMEXPANDINGW ? TRUE : 0; };
    EXPECT_FALSE(SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(top)));
    // A veto stops the step between the two notifications: the parent is asked, and no
    // TVN_ITEMEXPANDED follows.
    EXPECT_EQ(parent.Codes(), (std::vector<UINT>{TVN_ITEMEXPANDINGW}));
    EXPECT_EQ(State(tree, top, TVIS_EXPANDED), 0u);

    parent.answer = nullptr;
    parent.Clear();
    EXPECT_TRUE(SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(top)));
    ASSERT_EQ(parent.Codes(), (std::vector<UINT>{TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW}));
    EXPECT_EQ(parent.heard[0].action, TVE_EXPAND);
    EXPECT_EQ(parent.heard[0].item, top);
    // Told before: the item is still closed when the parent hears of it.
    EXPECT_EQ(parent.heard[0].newState & TVIS_EXPANDED, 0u);
    EXPECT_EQ(parent.heard[1].newState & TVIS_EXPANDED, TVIS_EXPANDED);

    // Once opened, messages open and close it without telling; a click on
    // its button always tells.
    parent.Clear();
    SendMessageW(tree, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(top));
    EXPECT_TRUE(parent.heard.empty());
    RECT label = ItemRect(tree, top, true);
    TVHITTESTINFO hit{};
    // Ten pixels left of the label should fall on the button. The two asserts below confirm this
    // before the click, so a change of layout fails there and not as a missing notification.
    hit.pt = POINT{label.left - 10, (label.top + label.bottom) / 2};
    ASSERT_EQ(reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit))), top);
    ASSERT_EQ(hit.flags, TVHT_ONITEMBUTTON);
    SendMessageW(tree, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(hit.pt.x, hit.pt.y));
    SendMessageW(tree, WM_LBUTTONUP, 0, MAKELPARAM(hit.pt.x, hit.pt.y));
    std::vector<UINT> codes;
    // A click may bring other notifications as well, so just the expanding pair is kept, in the
    // order it was heard.
    for (UINT code : parent.Codes())
        if (code == TVN_ITEMEXPANDINGW || code == TVN_ITEMEXPANDEDW)
            codes.push_back(code);
    EXPECT_EQ(codes, (std::vector<UINT>{TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW}));
    EXPECT_EQ(State(tree, top, TVIS_EXPANDED), TVIS_EXPANDED);

    // An item without children does not open.
    EXPECT_FALSE(SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(leaf)));
}

TEST_F(TreeViewMessages, SelectionChangingCanBeVetoedAndCollapseMovesTheCaret)
{
    Parent parent;
    HWND tree = parent.Make(WC_TREEVIEWW, TVS_HASBUTTONS, 0, 0, 300, 200);
    HTREEITEM top = Insert(tree, u"top");
    // `top` has not been opened, so this child starts out hidden.
    HTREEITEM child = Insert(tree, u"child", top);

    ASSERT_TRUE(SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(child)));
    // Selecting a hidden item opens its parent first.
    EXPECT_EQ(State(tree, top, TVIS_EXPANDED), TVIS_EXPANDED);
    EXPECT_EQ(Next(tree, TVGN_CARET), child);
    EXPECT_EQ(State(tree, child, TVIS_SELECTED), TVIS_SELECTED);
    std::vector<UINT> order;
    for (UINT code : parent.Codes())
        if (code == TVN_SELCHANGINGW || code == TVN_SELCHANGEDW)
            order.push_back(code);
    EXPECT_EQ(order, (std::vector<UINT>{TVN_SELCHANGINGW, TVN_SELCHANGEDW}));

    parent.answer = [](NMHDR* h) -> LRESULT { return h->code == TVN_SELCHANGINGW ? TRUE : 0; };
    EXPECT_FALSE(SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(top)));
    EXPECT_EQ(Next(tree, TVGN_CARET), child);

    // The veto has to go before the collapse. Closing `top` moves the caret off the hidden child,
    // which is itself a change of selection that the answer above would turn down.
    parent.answer = nullptr;
    SendMessageW(tree, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(top));
    EXPECT_EQ(Next(tree, TVGN_CARET), top);
    EXPECT_EQ(State(tree, child, TVIS_SELECTED), 0u);
}

TEST_F(TreeViewMessages, NullTextEndsALabelEditWithoutChange)
{
    Parent parent;
    HWND tree = parent.Make(WC_TREEVIEWW, TVS_EDITLABELS, 0, 0, 300, 200);
    HTREEITEM item = Insert(tree, u"before");
    // The parent accepts every edit: the null text still cancels.
    parent.answer = [](NMHDR* h) -> LRESULT { return h->code == TVN_ENDLABELEDITW ? TRUE : 0; };

    SendMessageW(tree, TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(item));
    EXPECT_EQ(parent.Count(TVN_BEGINLABELEDITW), 1u);
    // TRUE in wParam asks for the edit to be cancelled, and the parent hears of that as a null
    // text.
    EXPECT_TRUE(SendMessageW(tree, TVM_ENDEDITLABELNOW, TRUE, 0));
    ASSERT_EQ(parent.Count(TVN_ENDLABELEDITW), 1u);
    EXPECT_TRUE(parent.heard.back().textNull);
    EXPECT_EQ(parent.heard.back().item, item);
    EXPECT_EQ(Text(tree, item), u"before");
    EXPECT_EQ(SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0), 0);
    // Nothing is left to end.
    EXPECT_FALSE(SendMessageW(tree, TVM_ENDEDITLABELNOW, TRUE, 0));

    // A parent answering TRUE to TVN_BEGINLABELEDIT stops the edit.
    parent.answer = [](NMHDR* h) -> LRESULT { return h->code == TVN_BEGINLABELEDITW ? TRUE : 0; };
    parent.Clear();
    EXPECT_EQ(SendMessageW(tree, TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(item)), 0);
    // FALSE would keep the typed text, but the refused edit never began, so there is nothing to
    // end and no TVN_ENDLABELEDIT.
    EXPECT_FALSE(SendMessageW(tree, TVM_ENDEDITLABELNOW, FALSE, 0));
    EXPECT_EQ(parent.Count(TVN_ENDLABELEDITW), 0u);
}

TEST_F(TreeViewMessages, DestroyingTheLabelEditEndsTheEditWithItsText)
{
    Parent parent;
    HWND tree = parent.Make(WC_TREEVIEWW, TVS_EDITLABELS, 0, 0, 300, 200);
    HTREEITEM item = Insert(tree, u"Main");
    parent.answer = [](NMHDR* h) -> LRESULT { return h->code == TVN_ENDLABELEDITW ? TRUE : 0; };
    // The second round shows that destroying the edit control leaves the tree able to start
    // another edit, this time on a label that already reads "First".
    for (const char16_t* typed : {u"First", u"Second"}) {
        HWND edit = reinterpret_cast<HWND>(SendMessageW(tree, TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(item)));
        ASSERT_TRUE(edit);
        SetWindowTextW(edit, typed);
        // Cleared after the text is set, so the one TVN_ENDLABELEDIT counted below comes from
        // destroying the window.
        parent.Clear();
        DestroyWindow(edit);
        // The length printed on failure, 5 or 6, tells which of the two rounds failed.
        ASSERT_EQ(parent.Count(TVN_ENDLABELEDITW), 1u) << std::u16string_view(typed).size();
        EXPECT_EQ(parent.heard.back().text, typed);
        EXPECT_EQ(Text(tree, item), typed);
        EXPECT_EQ(SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0), 0);
    }
}

TEST_F(TreeViewMessages, AnEditedLabelTakesTheEditsTextWhenTheParentAgrees)
{
    Parent parent;
    HWND tree = parent.Make(WC_TREEVIEWW, TVS_EDITLABELS, 0, 0, 300, 200);
    HTREEITEM item = Insert(tree, u"Main.xfdl");
    // The answer captures this by reference, so changing it later switches the parent from
    // refusing to agreeing without a new callback.
    bool agree = false;
    parent.answer = [&](NMHDR* h) -> LRESULT { return h->code == TVN_ENDLABELEDITW ? agree : 0; };
    HWND edit = reinterpret_cast<HWND>(SendMessageW(tree, TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(item)));
    ASSERT_TRUE(edit);
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageW(tree, TVM_GETEDITCONTROL, 0, 0)), edit);
    EXPECT_EQ(GetFocus(), edit);
    SetWindowTextW(edit, u"Renamed.xfdl");
    // Refused: the label stays.
    SendMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
    // The edit window goes away even when the parent refuses the text, so a new one has to be
    // asked for before the next try.
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_EQ(parent.heard.back().text, u"Renamed.xfdl");
    EXPECT_EQ(Text(tree, item), u"Main.xfdl");
    // Agreed: the label is the edit's text; Escape cancels with a null text.
    agree = true;
    edit = reinterpret_cast<HWND>(SendMessageW(tree, TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(item)));
    ASSERT_TRUE(edit);
    SetWindowTextW(edit, u"Renamed.xfdl");
    SendMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(Text(tree, item), u"Renamed.xfdl");
    edit = reinterpret_cast<HWND>(SendMessageW(tree, TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(item)));
    // The parent would agree to any edit by now, so it is the null text from Escape that keeps
    // "Other" out of the label.
    SetWindowTextW(edit, u"Other");
    SendMessageW(edit, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(parent.heard.back().textNull);
    EXPECT_EQ(Text(tree, item), u"Renamed.xfdl");
    // Losing the focus ends the edit as Enter does.
    edit = reinterpret_cast<HWND>(SendMessageW(tree, TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(item)));
    SetWindowTextW(edit, u"Blurred");
    SetFocus(tree);
    EXPECT_FALSE(IsWindow(edit));
    EXPECT_EQ(Text(tree, item), u"Blurred");
}

TEST_F(TreeViewMessages, RedrawOffPaintsNothingUntilItIsBackOn)
{
    Parent parent;
    HWND tree = parent.Make(WC_TREEVIEWW, TVS_HASBUTTONS | TVS_HASLINES, 0, 0, 300, 200);
    // Lets the first paint run before Clear, so its custom draw notifications do not count against
    // the time when redraw is off.
    Pump();
    auto prepaints = [&] {
        size_t n = 0;
        for (const auto& h : parent.heard)
            n += h.code == NM_CUSTOMDRAW;
        return n;
    };
    parent.Clear();
    SendMessageW(tree, WM_SETREDRAW, FALSE, 0);
    HTREEITEM top = nullptr;
    for (int i = 0; i < 1000; ++i) {
        // Every tenth item goes to the top level and becomes the parent of the next nine, giving
        // 100 top items with nine children each. The item at 0 goes to the root, so `top` is set
        // before its first use.
        HTREEITEM item = Insert(tree, u"item", i % 10 ? top : TVI_ROOT);
        if (i % 10 == 0)
            top = item;
    }
    Pump();
    // UpdateWindow paints at once if any area is waiting for it, so a count of 0 after it means
    // that nothing was waiting.
    UpdateWindow(tree);
    EXPECT_EQ(prepaints(), 0u);
    RECT update{};
    EXPECT_FALSE(GetUpdateRect(tree, &update, FALSE));

    SendMessageW(tree, WM_SETREDRAW, TRUE, 0);
    Pump();
    // At least one, because the number of paints after redraw comes back on is not fixed.
    EXPECT_GE(prepaints(), 1u);
    EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 1000);
}

TEST_F(TreeViewMessages, DeletingTellsOfEveryItemAndRefusesStaleHandles)
{
    Parent parent;
    HWND tree = parent.Make(WC_TREEVIEWW, 0, 0, 0, 300, 200);
    HTREEITEM top = Insert(tree, u"top", TVI_ROOT, TVI_LAST, 1);
    HTREEITEM child = Insert(tree, u"child", top, TVI_LAST, 2);
    HTREEITEM grandchild = Insert(tree, u"grandchild", child, TVI_LAST, 3);
    HTREEITEM other = Insert(tree, u"other", TVI_ROOT, TVI_LAST, 4);
    // Puts the caret at the bottom of the branch about to be deleted, so the delete also has to
    // find it a new place.
    SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(grandchild));
    parent.Clear();

    ASSERT_TRUE(SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(top)));
    std::vector<HTREEITEM> gone;
    for (const auto& h : parent.heard)
        if (h.code == TVN_DELETEITEMW)
            gone.push_back(h.item);
    // Children are told of before their parents, so the parent hears of an item while the items
    // above it have not yet been reported gone.
    EXPECT_EQ(gone, (std::vector<HTREEITEM>{grandchild, child, top}));
    // The caret went with them and moved to what remains.
    EXPECT_EQ(Next(tree, TVGN_CARET), other);
    EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 1);

    // Handles of deleted items, and made-up ones, name nothing.
    EXPECT_EQ(Text(tree, child), u"<none>");
    EXPECT_FALSE(SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(top)));
    EXPECT_EQ(Insert(tree, u"x", child), nullptr);
    // An address eight bytes past a live handle lies close to a real item but names none, and it
    // must be refused like a deleted one.
    HTREEITEM madeUp = reinterpret_cast<HTREEITEM>(reinterpret_cast<char*>(other) + 8);
    EXPECT_EQ(Text(tree, madeUp), u"<none>");
    EXPECT_EQ(Next(tree, TVGN_NEXT, madeUp), nullptr);

    // A parent deleting or inserting while it is told of deletes is
    // refused, and the delete goes on whole.
    HTREEITEM keep = Insert(tree, u"keep");
    Insert(tree, u"child", keep);
    // Runs while TVI_ROOT is being deleted and tries to change the tree from inside the
    // notification. Both tries aim at `keep`, which is itself part of that delete.
    parent.answer = [&](NMHDR* h) -> LRESULT {
        if (h->code == TVN_DELETEITEMW) {
            EXPECT_FALSE(SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(keep)));
            EXPECT_EQ(Insert(tree, u"late", keep), nullptr);
        }
        return 0;
    };
    ASSERT_TRUE(SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT)));
    // The callback refers to `tree` and `keep`, which go out of scope before `parent` does, so it
    // must not stay in place.
    parent.answer = nullptr;
    EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(Next(tree, TVGN_ROOT), nullptr);
}

TEST_F(TreeViewMessages, HitTestNamesEachPartOfARow)
{
    Parent parent;
    HWND tree = parent.Make(WC_TREEVIEWW, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 0, 0, 300, 200);
    HTREEITEM top = Insert(tree, u"top");
    Insert(tree, u"child", top);
    const RECT row = ItemRect(tree, top, false);
    const RECT label = ItemRect(tree, top, true);
    EXPECT_EQ(row.left, 0);
    EXPECT_EQ(row.right, 300);
    // Even a top item has room on its left for lines and a button, because of TVS_LINESATROOT.
    EXPECT_GT(label.left, 0);
    const int y = (label.top + label.bottom) / 2;
    struct Case {
        POINT pt;
        UINT flags;
        bool onItem;
    };
    // The points follow from a 300 by 200 window. With one visible row, y 150 is inside the window
    // but under the row, which is TVHT_NOWHERE; y 250 is past the bottom edge, which is
    // TVHT_BELOW.
    const Case cases[] = {
        {{label.left + 2, y}, TVHT_ONITEMLABEL, true},
        {{label.right + 5, y}, TVHT_ONITEMRIGHT, true},
        {{label.left - 10, y}, TVHT_ONITEMBUTTON, true},
        {{1, y}, TVHT_ONITEMINDENT, true},
        {{10, 150}, TVHT_NOWHERE, false},
        {{10, -5}, TVHT_ABOVE, false},
        {{10, 250}, TVHT_BELOW, false},
        {{-3, 10}, TVHT_TOLEFT, false},
        {{310, 10}, TVHT_TORIGHT, false},
    };
    for (const Case& c : cases) {
        TVHITTESTINFO hit{};
        hit.pt = c.pt;
        HTREEITEM found = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
        EXPECT_EQ(hit.flags, c.flags) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(found, c.onItem ? top : nullptr) << c.pt.x << "," << c.pt.y;
    }
    // A hidden child has no rectangle.
    EXPECT_EQ(ItemRect(tree, Next(tree, TVGN_CHILD, top), true).left, -1);
}

TEST_F(TreeViewMessages, ClickSelectsAndAMovedPressStartsADrag)
{
    Parent parent;
    HWND tree = parent.Make(WC_TREEVIEWW, 0, 0, 0, 300, 200);
    HTREEITEM first = Insert(tree, u"first");
    HTREEITEM second = Insert(tree, u"second");
    RECT label = ItemRect(tree, second, true);
    const int y = (label.top + label.bottom) / 2;
    SendMessageW(tree, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(label.left + 2, y));
    SendMessageW(tree, WM_LBUTTONUP, 0, MAKELPARAM(label.left + 2, y));
    EXPECT_EQ(Next(tree, TVGN_CARET), second);
    std::vector<UINT> codes;
    for (UINT code : parent.Codes())
        if (code == TVN_SELCHANGEDW || code == static_cast<UINT>(NM_CLICK))
            codes.push_back(code);
    // The selection changes before the click is reported, so a parent handling NM_CLICK already
    // finds the new caret.
    EXPECT_EQ(codes, (std::vector<UINT>{TVN_SELCHANGEDW, static_cast<UINT>(NM_CLICK)}));

    // A press on another item that moves drags it and leaves the caret.
    label = ItemRect(tree, first, true);
    parent.Clear();
    SendMessageW(tree, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(label.left + 2, label.top + 2));
    // Moves 28 pixels right and 38 down with the button held, well beyond the small distance that
    // separates a click from a drag.
    SendMessageW(tree, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(label.left + 30, label.top + 40));
    SendMessageW(tree, WM_LBUTTONUP, 0, MAKELPARAM(label.left + 30, label.top + 40));
    ASSERT_EQ(parent.Count(TVN_BEGINDRAGW), 1u);
    for (const auto& h : parent.heard)
        if (h.code == TVN_BEGINDRAGW)
            EXPECT_EQ(h.item, first);
    EXPECT_EQ(Next(tree, TVGN_CARET), second);
    EXPECT_EQ(parent.Count(NM_CLICK), 0u);
}

TEST_F(TreeViewMessages, KeysMoveOpenCloseAndSearch)
{
    Parent parent;
    HWND tree = parent.Make(WC_TREEVIEWW, TVS_HASBUTTONS, 0, 0, 300, 200);
    HTREEITEM alpha = Insert(tree, u"alpha");
    HTREEITEM alphaOne = Insert(tree, u"one", alpha);
    HTREEITEM deep = Insert(tree, u"deep", alphaOne);
    HTREEITEM beta = Insert(tree, u"beta");
    HTREEITEM bravo = Insert(tree, u"bravo");
    auto key = [&](UINT vk) { SendMessageW(tree, WM_KEYDOWN, vk, 0); };
    auto caret = [&] { return Next(tree, TVGN_CARET); };

    // There is no caret yet, so the first Down lands on the first item. The second skips to beta
    // because alpha is closed.
    key(VK_DOWN);
    EXPECT_EQ(caret(), alpha);
    key(VK_DOWN);
    EXPECT_EQ(caret(), beta);
    key(VK_HOME);
    EXPECT_EQ(caret(), alpha);
    key(VK_RIGHT); // opens
    EXPECT_EQ(State(tree, alpha, TVIS_EXPANDED), TVIS_EXPANDED);
    key(VK_RIGHT); // into the first child
    EXPECT_EQ(caret(), alphaOne);
    key(VK_LEFT); // to the parent
    EXPECT_EQ(caret(), alpha);
    key(VK_LEFT); // closes
    EXPECT_EQ(State(tree, alpha, TVIS_EXPANDED), 0u);
    key(VK_MULTIPLY); // opens everything below
    EXPECT_EQ(State(tree, alphaOne, TVIS_EXPANDED), TVIS_EXPANDED);
    key(VK_END);
    EXPECT_EQ(caret(), bravo);
    // bravo has no children, so closing it changes nothing and the caret stays there for the next
    // key.
    key(VK_SUBTRACT);
    key(VK_UP);
    EXPECT_EQ(caret(), beta);
    // alpha and one are both open now, which makes deep the row just above beta.
    key(VK_UP);
    EXPECT_EQ(caret(), deep);
    // One for each call of `key` above, including the VK_SUBTRACT that changed nothing.
    EXPECT_EQ(parent.Count(TVN_KEYDOWN), 12u);

    // Type-ahead: "b" steps through the b items, "de" finds deep.
    SendMessageW(tree, WM_CHAR, u'b', 0);
    EXPECT_EQ(caret(), beta);
    SendMessageW(tree, WM_CHAR, u'b', 0);
    EXPECT_EQ(caret(), bravo);
    // Lets the typed "b" characters run out, so that D and e begin a new search instead of
    // extending the old one. The capital D also shows that the search disregards case.
    plat::headless::AdvanceClock(5000);
    PostMessageW(tree, WM_CHAR, u'D', 0);
    PostMessageW(tree, WM_CHAR, u'e', 0);
    Pump();
    EXPECT_EQ(caret(), deep);
}

TEST_F(TreeViewMessages, ScrollingKeepsTheCaretInSight)
{
    Parent parent;
    HWND tree = parent.Make(WC_TREEVIEWW, 0, 0, 0, 200, 160);
    std::vector<HTREEITEM> items;
    for (int i = 0; i < 100; ++i)
        items.push_back(Insert(tree, u"row"));
    const int page = static_cast<int>(SendMessageW(tree, TVM_GETVISIBLECOUNT, 0, 0));
    const int height = static_cast<int>(SendMessageW(tree, TVM_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(page, 160 / height);

    SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(items[50]));
    // The item is brought to the last full row, with no more scrolling than that takes. With a
    // page of 10, item 41 comes first and item 50 sits at 9 times the row height.
    EXPECT_EQ(Next(tree, TVGN_FIRSTVISIBLE), items[50 - page + 1]);
    EXPECT_EQ(ItemRect(tree, items[50], false).top, (page - 1) * height);
    SendMessageW(tree, WM_VSCROLL, SB_PAGEDOWN, 0);
    // A page down moves by a whole page: with a page of 10, from item 41 to item 51.
    EXPECT_EQ(Next(tree, TVGN_FIRSTVISIBLE), items[51]);
    SendMessageW(tree, WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(Next(tree, TVGN_FIRSTVISIBLE), items[100 - page]);
    SendMessageW(tree, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    // One notch of the wheel away from the user scrolls three rows up.
    EXPECT_EQ(Next(tree, TVGN_FIRSTVISIBLE), items[100 - page - 3]);
    // TVGN_FIRSTVISIBLE scrolls the item to the top row, while TVGN_CARET below selects one and
    // scrolls because item 2 lies above the window.
    SendMessageW(tree, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(items[10]));
    EXPECT_EQ(Next(tree, TVGN_FIRSTVISIBLE), items[10]);
    SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(items[2]));
    EXPECT_EQ(Next(tree, TVGN_FIRSTVISIBLE), items[2]);

    // The painted tree keeps its bar's numbers in rows.
    UpdateWindow(tree);
    SCROLLINFO bar{};
    bar.cbSize = sizeof(bar);
    bar.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(tree, SB_VERT, &bar));
    EXPECT_EQ(bar.nMin, 0);
    // The range includes its last value, so 100 rows end at 99. The position of 2 below is the
    // index of the first row shown.
    EXPECT_EQ(bar.nMax, 99);
    EXPECT_EQ(bar.nPage, static_cast<UINT>(page));
    EXPECT_EQ(bar.nPos, 2);
}

} // namespace tree_view_test
