// The tree-list model without a window: counters and rows, inserting,
// deleting and expanding, navigation, the state rule, check and lock
// spreading, the style word, columns and their width rule, and a random
// sequence of operations checked against a plain recount of the tree.
#include "lumdesignkit/controls/treelist/TreeListModel.h"
#include "lummfc/gdi/GdiTypes.h"

#include "lummfc/gdi/GdiTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace TreeListModelTest {

// Runs the tree-list model with no window and checks it against the links and counters of its own
// items. Model stands between the two sides: what the model tells its parent ends up in sent as
// one of these records, and answer supplies the parent's reply, which can refuse a change or alter
// the tree in the middle of it. Its helpers set selection and focus directly, without
// notifications. Verify walks the tree recursively and recounts it, both in single tests and after
// every step of the random one.
struct Sent {
    int code;
    CTreeListItem* item;
    int column;
    bool operator==(const Sent&) const = default;
};

// The model with its parent's answers scripted and its notifications kept;
// texts measure 7 pixels a character.
class Model : public CTreeListModel {
public:
    std::vector<Sent> sent;
    // Left empty it stands for a parent that answers 0 to everything; -1 refuses the change being
    // asked about.
    std::function<LRESULT(int, CTreeListItem*)> answer;
    using CTreeListModel::Expand;
    using CTreeListModel::GetTreeListItem;
    // The hidden item above the top-level rows. It counts itself in its own counters, while
    // GetCount and GetVisibleCount leave it out.
    CTreeListItem* Root() const { return m_pRoot; }
    // Writes the selection list and the state bit together, as the two have to agree. Nothing
    // checks for an item that is already selected, so each item is to be passed once.
    void Select(CTreeListItem* item)
    {
        m_selection.push_back(item);
        item->ChangeState(TLIS_SELECTED, 0);
    }
    // One item fills all three references, so a single deletion shows whether each of them is
    // cleared.
    void Focus(CTreeListItem* item) { m_pFocusItem = item; m_pHoverItem = item; m_pTargetItem = item; }
    CTreeListItem* Hover() const { return m_pHoverItem; }
    CTreeListItem* Target() const { return m_pTargetItem; }

protected:
    LRESULT Notify(int code, CTreeListItem* item, int column) override
    {
        // Recorded before the reply is worked out, so notifications caused inside a handler come
        // after the one that caused them. A negative column is kept as 0.
        sent.push_back({code, item, column < 0 ? 0 : column});
        return answer ? answer(code, item) : 0;
    }
    int TextExtent(const char16_t* text) const override
    {
        // The fixed width makes the expected column widths computable by hand. The text must not
        // be null.
        return 7 * static_cast<int>(std::u16string_view(text).size());
    }
};

// Rows a, a1, a2, b with a expanded.
struct SmallTree {
    CTreeListItem* a;
    CTreeListItem* a1;
    CTreeListItem* a2;
    CTreeListItem* b;
    // Members are initialised in the order they are declared, so a exists before a1 and a2 are
    // inserted under it.
    explicit SmallTree(Model& m)
        : a(m.InsertItem(u"a")), a1(m.InsertItem(u"a1", a)), a2(m.InsertItem(u"a2", a)), b(m.InsertItem(u"b"))
    {
        // Expanding notifies the parent, so sent is not empty after this constructor; a test that
        // compares the log has to clear it first.
        m.Expand(a, TLE_EXPAND);
    }
};

// Keeps a missing text apart from an empty one in comparisons.
std::u16string Text(const char16_t* text) { return text ? std::u16string(text) : u"<null>"; }

// Recounts the subtree under `item` and checks every link and counter.
int Verify(const CTreeListItem* item, int& shown)
{
    // Both counters include the item itself: an expanded item with two leaves has 3 and 3, and
    // collapsed it has 3 and 1.
    int subtree = 1;
    int shownChildren = 0;
    const CTreeListItem* prev = nullptr;
    for (const CTreeListItem* child = item->m_pChild; child; child = child->m_pNext) {
        EXPECT_EQ(child->m_pParent, item);
        EXPECT_EQ(child->m_pPrev, prev);
        EXPECT_EQ(child->m_nLevel, item->m_nLevel + 1);
        int childShown = 0;
        subtree += Verify(child, childShown);
        shownChildren += childShown;
        prev = child;
    }
    // An item's shown count depends on its own expanded state and not on its parents', so it stays
    // right inside a collapsed branch.
    shown = 1 + (item->IsExpanded() ? shownChildren : 0);
    EXPECT_EQ(item->m_nChild, subtree);
    EXPECT_EQ(item->m_nVisibleChild, shown);
    return subtree;
}


TEST(TreeListModelItems, NewControlAndRows)
{
    Model m;
    EXPECT_EQ(m.GetCount(), 0);
    EXPECT_EQ(m.GetVisibleCount(), 0);
    EXPECT_EQ(m.GetRootItem(), nullptr);
    EXPECT_EQ(m.GetSelectedItem(), nullptr);
    // The cast chooses the overload that takes an item; a row number would be the other reading.
    EXPECT_EQ(m.GetTreeListItem(static_cast<CTreeListItem*>(nullptr)), -1);

    m.InsertColumn(u"Name");
    CTreeListItem* a = m.InsertItem(u"a");
    CTreeListItem* b = m.InsertItem(u"b");
    CTreeListItem* c = m.InsertItem(u"c");
    EXPECT_EQ(m.GetTreeListItem(a), 0);
    EXPECT_EQ(m.GetTreeListItem(b), 1);
    EXPECT_EQ(m.GetTreeListItem(c), 2);
    EXPECT_EQ(b->m_dwState, 0x02020030u);
    int i0 = -9, i1 = -9, i2 = -9, i3 = -9;
    m.GetItemImage(b, i0, i1, i2, i3);
    EXPECT_EQ(std::vector<int>({i0, i1, i2, i3}), std::vector<int>({0, 1, 2, 3}));

    CTreeListItem* child = m.InsertItem(u"b1", b);
    // The new child sits under a collapsed row, so only the total grows.
    EXPECT_EQ(m.GetVisibleCount(), 3);
    EXPECT_EQ(m.GetCount(), 4);
    EXPECT_EQ(m.Expand(b, TLE_EXPAND), 0);
    EXPECT_EQ(m.GetVisibleCount(), 4);
    // The rows are now a, b, b1 and c, which makes 4 the first row number that does not exist.
    EXPECT_EQ(m.GetTreeListItem(child), 2);
    EXPECT_EQ(m.GetTreeListItem(2), child);
    EXPECT_EQ(m.GetTreeListItem(4), nullptr);
    EXPECT_EQ(m.GetTreeListItem(-1), nullptr);
    EXPECT_EQ(m.sent, (std::vector<Sent>{{TLN_ITEM_EXPANDING, b, 0}, {TLN_ITEM_EXPANDED, b, 0}}));

    // Already expanded: 1 and nothing sent.
    m.sent.clear();
    EXPECT_EQ(m.Expand(b, TLE_EXPAND), 1);
    EXPECT_TRUE(m.sent.empty());
    // 0 is also the answer to an unknown code and to a null item, so it does not prove that
    // anything was expanded; only 1 says that the item was already in that state.
    EXPECT_EQ(m.Expand(b, 7), 0);
    EXPECT_EQ(m.Expand(nullptr, TLE_EXPAND), 0);
}

TEST(TreeListModelItems, ExpandUnderCollapsedParentVetoAndReset)
{
    Model m;
    CTreeListItem* top = m.InsertItem(u"top");
    CTreeListItem* mid = m.InsertItem(u"mid", top);
    m.InsertItem(u"leaf1", mid);
    m.InsertItem(u"leaf2", mid);
    EXPECT_EQ(m.Expand(mid, TLE_EXPAND), 0);
    // mid shows 3 within itself, but its collapsed parent passes none of it on: top stays at 1 and
    // the root at 2, itself and top.
    EXPECT_EQ(top->m_nVisibleChild, 1);
    EXPECT_EQ(m.Root()->m_nVisibleChild, 2);
    EXPECT_EQ(mid->m_nVisibleChild, 3);

    m.Expand(top, TLE_EXPAND);
    // Opening top adds the 3 that mid already held, which gives top, mid and two leaves.
    EXPECT_EQ(m.GetVisibleCount(), 4);

    m.answer = [](int code, CTreeListItem*) { return code == TLN_ITEM_EXPANDING ? -1 : 0; };
    // The refused collapse returns 0 like a successful one; the expanded state is what tells them
    // apart.
    EXPECT_EQ(m.Expand(mid, TLE_COLLAPSE), 0);
    EXPECT_TRUE(mid->IsExpanded());
    EXPECT_EQ(m.GetVisibleCount(), 4);
    m.answer = nullptr;

    // This collapse also deletes the children, so the total falls from 4 to 2.
    EXPECT_EQ(m.Expand(mid, TLE_COLLAPSE_RESET), 0);
    EXPECT_EQ(mid->m_pChild, nullptr);
    EXPECT_EQ(mid->m_nVisibleChild, 1);
    EXPECT_EQ(m.GetVisibleCount(), 2);
    EXPECT_EQ(m.GetCount(), 2);
    // Expanded once and childless: never expanded again.
    EXPECT_EQ(m.Expand(mid, TLE_EXPAND), 1);

    // Children inserted while the expanding notification is handled count.
    CTreeListItem* lazy = m.InsertItem(u"lazy");
    m.answer = [&m](int code, CTreeListItem* item) {
        if (code == TLN_ITEM_EXPANDING)
            m.InsertItem(u"late", item);
        return LRESULT(0);
    };
    EXPECT_EQ(m.Expand(lazy, TLE_EXPAND), 0);
    // lazy itself and the child its handler added; the count must be taken after the notification,
    // not before.
    EXPECT_EQ(lazy->m_nVisibleChild, 2);
    int shown = 0;
    Verify(m.Root(), shown);
}

TEST(TreeListModelItems, InsertPositions)
{
    Model m;
    CTreeListItem* p = m.InsertItem(u"p");
    CTreeListItem* q = m.InsertItem(u"q");
    CTreeListItem* q1 = m.InsertItem(u"q1", q);
    m.InsertItem(u"p1", p);
    CTreeListItem* p2 = m.InsertItem(u"p2", p);
    // After an item of another parent: the first child.
    CTreeListItem* x = m.InsertItem(u"x", p, q1);
    EXPECT_EQ(p->m_pChild, x);
    CTreeListItem* y = m.InsertItem(u"y", p, TLI_FIRST);
    EXPECT_EQ(p->m_pChild, y);
    CTreeListItem* z = m.InsertItem(u"z", p, x);
    EXPECT_EQ(x->m_pNext, z);
    // The children now stand as y, x, z, p1, p2, and the sorted insertion puts s behind the last
    // of them.
    CTreeListItem* s = m.InsertItem(u"s", p, TLI_SORT);
    EXPECT_EQ(p2->m_pNext, s);

    // By row: 0 first, a top-level row after it, a child's row first, a
    // large row last.
    Model r;
    // The returned number is the row where the item landed, not the one asked for: row 5 of an
    // empty list becomes 0.
    EXPECT_EQ(r.InsertItem(5, u"one"), 0);
    EXPECT_EQ(r.InsertItem(0, u"zero"), 0);
    // Row 1 is "one" and the new item goes behind it, so it gets row 2.
    EXPECT_EQ(r.InsertItem(1, u"after-one"), 2);
    EXPECT_EQ(r.InsertItem(99, u"last"), 3);
    CTreeListItem* top = r.GetRootItem();
    r.InsertItem(u"kid", top);
    r.Expand(top, TLE_EXPAND);
    // Row 1 is now the kid, which is not a top-level item, so the new one goes to the front.
    EXPECT_EQ(r.InsertItem(1, u"first-again"), 0);
    std::u16string order;
    for (CTreeListItem* it = r.GetRootItem(); it; it = it->m_pNext)
        order += Text(r.GetItemText(it, 0)) + u",";
    EXPECT_EQ(order, u"first-again,zero,one,after-one,last,");
}

TEST(TreeListModelItems, NavigationCodes)
{
    Model m;
    SmallTree t(m);
    CTreeListItem *a = t.a, *a1 = t.a1, *a2 = t.a2, *b = t.b;
    // The order of these calls matters: a2 is selected first and is what code 9 and the selection
    // mark answer.
    m.Select(a2);
    m.Select(b);
    struct Case {
        CTreeListItem* from;
        int code;
        CTreeListItem* want;
    };
    // The shown rows are a, a1, a2, b. Codes 1 to 4 follow next, previous, parent and child links,
    // while 6 and 7 step through shown rows across levels, as from a2 to b. A step with nothing at
    // its end gives null.
    for (const Case& c : std::vector<Case>{{a2, 0, a}, {a2, 5, a},   {a1, 1, a2},     {a2, 2, a1},
                                           {a1, 3, a}, {a, 3, nullptr}, {a, 4, a1},   {a2, 6, b},
                                           {b, 6, nullptr}, {b, 7, a2}, {a1, 7, a},   {a, 7, nullptr},
                                           {a, 8, nullptr}, {a, 9, a2}, {a2, 10, b},  {b, 10, nullptr},
                                           {a, 11, nullptr}})
        EXPECT_EQ(m.GetNextItem(c.from, c.code), c.want) << "code " << c.code;
    // With row numbers the step goes between siblings and not between rows: forward from row 0 is
    // b at row 3, and back from row 1 finds nothing, as a1 is a first child.
    EXPECT_EQ(m.GetNextItem(2, 0x100), 1);
    EXPECT_EQ(m.GetNextItem(1, 0x200), 2);
    EXPECT_EQ(m.GetNextItem(1, 0x100), -1);
    EXPECT_EQ(m.GetNextItem(0, 0x200), 3);
    EXPECT_EQ(m.GetNextItem(9, 0x200), -1);

    POSITION pos = m.GetFirstSelectedItemPosition();
    EXPECT_EQ(m.GetNextSelectedItem(pos), a2);
    EXPECT_EQ(m.GetNextSelectedItem(pos), b);
    // Asking once more after the last selected item answers null and leaves the position null,
    // which is how a loop ends.
    EXPECT_EQ(m.GetNextSelectedItem(pos), nullptr);
    EXPECT_EQ(pos, nullptr);
    EXPECT_EQ(m.GetSelectionMark(), 2);
}

TEST(TreeListModelItems, StateRuleAndValues)
{
    Model m;
    CTreeListItem* a = m.InsertItem(u"a");
    // The two bits are tied together: setting the expanded one also sets the expanded-once one,
    // and clearing the latter clears both. An item can therefore not be expanded without having
    // been expanded once.
    m.SetItemState(a, TLIS_EXPANDED, 0);
    EXPECT_EQ(m.GetItemState(a, TLIS_EXPANDED | TLIS_EXPANDED_ONCE), TLIS_EXPANDED | TLIS_EXPANDED_ONCE);
    m.SetItemState(a, 0, TLIS_EXPANDED_ONCE);
    EXPECT_EQ(m.GetItemState(a, TLIS_EXPANDED | TLIS_EXPANDED_ONCE), 0u);
    // The type fills the first image, sets the other three to -1 and turns the image on.
    m.SetItemType(a, 7);
    int i0, i1, i2, i3;
    m.GetItemImage(a, i0, i1, i2, i3);
    EXPECT_EQ(std::vector<int>({i0, i1, i2, i3}), std::vector<int>({7, -1, -1, -1}));
    EXPECT_TRUE(m.GetItemState(a, TLIS_SHOW_IMAGE));
    // Set by row and read back by item, so both ways must reach the same item.
    m.SetItemData(0, 42);
    EXPECT_EQ(m.GetItemData(a), 42u);
    // No column was inserted, so there is no text slot 3: reading gives null and writing is
    // refused.
    EXPECT_EQ(m.GetItemText(a, 3), nullptr);
    EXPECT_FALSE(m.SetItemText(a, u"x", 3));
    EXPECT_EQ(m.GetItemData(5), 0u);
}

TEST(TreeListModelBoxes, CheckSpreadingAndClicks)
{
    Model m;
    CTreeListItem* parent = m.InsertItem(u"p");
    std::vector<CTreeListItem*> kids{m.InsertItem(u"1", parent), m.InsertItem(u"2", parent),
                                     m.InsertItem(u"3", parent)};
    CTreeListItem* grandchild = m.InsertItem(u"g", kids[0]);
    m.SetCheck(parent, TRUE);
    for (CTreeListItem* k : kids)
        EXPECT_EQ(m.GetCheck(k), 1);
    EXPECT_EQ(m.GetCheck(grandchild), 1);
    // A new child copies a checked parent.
    EXPECT_EQ(m.GetCheck(m.InsertItem(u"copy", kids[1])), 1);
    m.SetCheck(kids[2], FALSE);
    // 2 means partial, with some children ticked and others not.
    EXPECT_EQ(m.GetCheck(parent), 2);
    // Only a fully ticked parent is copied; under a partial one a new child starts unticked.
    EXPECT_EQ(m.GetCheck(m.InsertItem(u"no copy", parent)), 0);
    // SetCheck is silent. Only clicks ask the parent.
    EXPECT_TRUE(m.sent.empty());

    // A click on the partial parent clears it and everything under it.
    EXPECT_TRUE(m.ClickCheck(parent));
    // The parent is asked once, for the clicked item, and not again for the children that change
    // with it.
    EXPECT_EQ(m.sent, (std::vector<Sent>{{TLN_CHECK_CHANGING, parent, 0}}));
    EXPECT_EQ(m.GetCheck(parent), 0);
    EXPECT_EQ(m.GetCheck(grandchild), 0);

    m.answer = [](int, CTreeListItem*) { return LRESULT(-1); };
    EXPECT_FALSE(m.ClickCheck(kids[0]));
    EXPECT_EQ(m.GetCheck(kids[0]), 0);
    m.answer = nullptr;

    // Without spreading, the click changes this box alone: the grandchild below and the parent
    // above keep their 0.
    m.SetStyle(TLC_NO_CHECK_SPREAD);
    EXPECT_TRUE(m.ClickCheck(kids[0]));
    EXPECT_EQ(m.GetCheck(kids[0]), 1);
    EXPECT_EQ(m.GetCheck(grandchild), 0);
    EXPECT_EQ(m.GetCheck(parent), 0);

    // Children without a box do not count: the parent has neither bit.
    m.SetStyle(0);
    for (CTreeListItem* k = parent->m_pChild; k; k = k->m_pNext)
        m.SetItemState(k, 0, TLIS_SHOW_CHECK);
    // The parent is worked out again from its children, and as none of them has a box, neither
    // ticked nor unticked fits.
    m.SetCheck(kids[1], TRUE);
    EXPECT_EQ(m.GetItemState(parent, TLIS_CHECKED | TLIS_UNCHECKED), 0u);
}

TEST(TreeListModelBoxes, LockSpreadingAndClicks)
{
    Model m;
    CTreeListItem* parent = m.InsertItem(u"p");
    CTreeListItem* a = m.InsertItem(u"a", parent);
    CTreeListItem* b = m.InsertItem(u"b", parent);
    m.SetLock(parent, TRUE);
    EXPECT_EQ(m.GetLock(a), 1);
    m.SetLock(b, FALSE);
    // With a locked and b free the parent is partial, and a click on a partial parent clears the
    // locks below it.
    EXPECT_EQ(m.GetLock(parent), 2);
    EXPECT_TRUE(m.ClickLock(parent));
    EXPECT_EQ(m.sent, (std::vector<Sent>{{TLN_LOCK_CHANGING, parent, 0}}));
    EXPECT_EQ(m.GetLock(a), 0);
    m.SetStyle(TLC_NO_LOCK_SPREAD);
    // The lock style stops the spreading in both directions, so the parent keeps its 0.
    m.ClickLock(a);
    EXPECT_EQ(m.GetLock(a), 1);
    EXPECT_EQ(m.GetLock(parent), 0);
}

TEST(TreeListModelStyle, Corrections)
{
    struct Case {
        DWORD in;
        DWORD out;
        DWORD header;
    };
    constexpr DWORD kGrids = TLC_GRID_H | TLC_GRID_V;
    // The rows show what each flag depends on. Lines and buttons need the tree, and header
    // dragging needs the header. A flag for the empty area needs its own grid, and with both grids
    // on, the two empty flags stay only together. In the header's flags 3 is 1 for the header plus
    // 2 for dragging.
    for (const Case& c : std::vector<Case>{
             {TLC_LINES | TLC_LINES_AT_ROOT | TLC_BUTTONS | TLC_IMAGES, TLC_IMAGES, 0},
             {TLC_TREE | TLC_LINES | TLC_BUTTONS, TLC_TREE | TLC_LINES | TLC_BUTTONS, 0},
             {TLC_GRID_V | 0x5800, TLC_GRID_V, 0},
             {TLC_GRID_H | TLC_GRID_V_EMPTY | TLC_GRID_H_EMPTY, TLC_GRID_H | TLC_GRID_H_EMPTY, 0},
             {kGrids | TLC_GRID_H_EMPTY, kGrids, 0},
             {kGrids | TLC_GRID_V_EMPTY, kGrids, 0},
             {kGrids | TLC_GRID_H_EMPTY | TLC_GRID_V_EMPTY, kGrids | TLC_GRID_H_EMPTY | TLC_GRID_V_EMPTY, 0},
             {TLC_HEADER_DRAG | TLC_HEADER_DRAG_FREE, 0, 0},
             {TLC_HEADER, TLC_HEADER, 1},
             {TLC_HEADER | TLC_HEADER_DRAG, TLC_HEADER | TLC_HEADER_DRAG, 3},
             {TLC_HEADER | TLC_HEADER_DRAG_FREE | 0x00400000, TLC_HEADER | TLC_HEADER_DRAG_FREE | 0x00400000, 13},
         }) {
        Model m;
        // A known earlier style, so that the next call can be seen to return it and to replace it,
        // not to add to it.
        m.SetStyle(0x00000008);
        EXPECT_EQ(m.SetStyle(c.in), 0x00000008u);
        EXPECT_EQ(m.GetStyle(), c.out) << std::hex << c.in;
        EXPECT_EQ(m.GetHeaderFlags(), c.header) << std::hex << c.in;
    }
    Model m;
    EXPECT_EQ(m.GetState(), TLS_DOUBLE_BUFFER);
    // The first argument is set and the second cleared; reading with a mask returns only the bits
    // asked for.
    m.SetState(TLS_FOCUS | TLS_MODIFY, TLS_DOUBLE_BUFFER);
    EXPECT_EQ(m.GetState(TLS_FOCUS | TLS_DOUBLE_BUFFER), TLS_FOCUS);
}

TEST(TreeListModelColumns, WidthRuleAndCodes)
{
    struct Case {
        int width, minimum, maximum;
        int wantWidth, wantMin, wantMax;
    };
    // Negative bounds become 0, and a maximum of 0 means no limit. A maximum below the minimum is
    // raised to it before the width is fitted: 10 with bounds 20 and 15 ends as 20, 20, 20.
    for (const Case& c : std::vector<Case>{{50, -5, -5, 50, 0, 0},
                                           {10, 20, 0, 20, 20, 0},
                                           {10, 20, 15, 20, 20, 20},
                                           {100, 10, 60, 60, 10, 60},
                                           {40, 10, 60, 40, 10, 60}}) {
        CTreeListColumnInfo info;
        info.SetWidth(c.width, c.minimum, c.maximum);
        EXPECT_EQ(std::vector<int>({info.m_nWidth, info.m_nMinWidth, info.m_nMaxWidth}),
                  std::vector<int>({c.wantWidth, c.wantMin, c.wantMax}));
    }
    CTreeListColumnInfo fresh;
    EXPECT_EQ(fresh.m_dwFormat, 0x00104144u);
    EXPECT_EQ(fresh.m_nWidth, 30);
    EXPECT_EQ(fresh.GetCaptionFormat(), UINT(DT_SINGLELINE | DT_CENTER | DT_VCENTER));
    EXPECT_EQ(fresh.GetTextFormat(), UINT(DT_SINGLELINE | DT_LEFT | DT_WORD_ELLIPSIS | DT_VCENTER));

    Model m;
    // The style takes part in the widths: in column 0 the tree's buttons and the check boxes add
    // 16 pixels each.
    m.SetStyle(TLC_TREE | TLC_BUTTONS | TLC_CHECKBOXES);
    m.InsertColumn(u"Caption");  // 7 characters: string width 55
    m.InsertColumn(u"B");
    CTreeListItem* a = m.InsertItem(u"ab");
    CTreeListItem* a1 = m.InsertItem(u"abc", a);
    m.SetItemText(a1, u"abcdefghijkl", 1);
    // Three characters of 7 pixels and 6 more.
    EXPECT_EQ(m.GetStringWidth(u"abc"), 27);
    // Column 0, a collapsed child not counted: "ab" 20 + 2 + 16 + 16.
    m.SetColumnWidth(0, -1, 10);
    EXPECT_EQ(m.GetColumnWidth(0), 54);
    // The same fit of 54 is raised to the new minimum of 80, so bounds hold for fitted widths too.
    m.SetColumnWidth(0, -1, 80);
    EXPECT_EQ(m.GetColumnWidth(0), 80);
    m.Expand(a, TLE_EXPAND);
    // "abc" at level 2: 27 + 2 + 16 + 16 + 16.
    m.SetColumnWidth(0, -3);
    // 77 is below the minimum of 80 given before, so a call without bounds drops the old ones.
    EXPECT_EQ(m.GetColumnWidth(0), 77);
    m.SetColumnWidth(0, -2);
    EXPECT_EQ(m.GetColumnWidth(0), 77);
    m.SetColumnWidth(1, -4);
    // Twelve characters give 84 and 6 more, plus 2; the tree parts belong to column 0 and add
    // nothing here.
    EXPECT_EQ(m.GetColumnWidth(1), 92);
    m.SetColumnWidth(1, -2);
    // With the long text gone only the caption is left to fit, so the column must be able to
    // shrink from its former width.
    m.SetItemText(a1, u"", 1);
    m.SetColumnWidth(1, -2);
    EXPECT_EQ(m.GetColumnWidth(1), 17);  // caption "B": 13 + 4
    m.SetColumnWidth(1, 500, 0, 90);
    EXPECT_EQ(m.GetColumnWidth(1), 90);
}

TEST(TreeListModelColumns, DeleteOrderAndBadIndexes)
{
    Model m;
    m.InsertColumn(u"A");
    m.InsertColumn(u"B", 0x00104144 | TLF_SHOW_SORT | TLF_SORT_ASC);
    m.InsertColumn(u"C", 0x00104144 | TLF_SHOW_SORT | TLF_SORT_DESC);
    m.InsertColumn(u"H", TLF_HIDDEN);
    // The hidden column is left out of the display order but still exists and keeps its number 3.
    EXPECT_EQ(m.GetColumnOrder(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m.GetSortList(), (std::vector<int>{1, 2}));
    const int order[] = {2, 0, 1};
    EXPECT_TRUE(m.SetColumnOrderArray(3, order));
    // Deleting column 1 moves the higher numbers down by one: the order 2, 0, 1 loses the 1 and
    // becomes 1, 0, and in the sort list the old 2 becomes 1.
    EXPECT_EQ(m.DeleteColumn(1), TRUE);
    EXPECT_EQ(m.GetColumnOrder(), (std::vector<int>{1, 0}));
    EXPECT_EQ(m.GetSortList(), (std::vector<int>{1}));
    EXPECT_EQ(Text(m.GetColumnText(1)), u"C");
    EXPECT_EQ(m.DeleteColumn(3), FALSE);
    EXPECT_EQ(m.DeleteColumn(-1), FALSE);
    // The filler shows that only as many entries are written as the caller asked for.
    int copy[4] = {-7, -7, -7, -7};
    EXPECT_TRUE(m.GetColumnOrderArray(copy, 1));
    EXPECT_EQ(copy[0], 1);
    EXPECT_EQ(copy[1], -7);

    // Out of range: reported, a neutral answer, nothing changed.
    EXPECT_EQ(m.GetColumnWidth(9), 0);
    EXPECT_EQ(m.GetColumnText(9), nullptr);
    EXPECT_EQ(m.SetColumnFormat(-1, 1, 0), 0u);
    EXPECT_FALSE(m.SetColumnText(3, u"x"));
    // The setters for modify, image and format return the former value, so the 0 here is the old
    // setting and not a failure.
    EXPECT_EQ(m.SetColumnModify(0, 2), 0);
    EXPECT_EQ(m.GetColumnModify(0), 2);
    EXPECT_EQ(m.SetColumnImage(0, 4), -1);
    EXPECT_EQ(m.SetColumnFormat(0, TLF_FIXED, TLF_SHOW_CAPTION), 0x00104144u);
    EXPECT_EQ(m.GetColumnFormat(0, TLF_FIXED | TLF_SHOW_CAPTION), TLF_FIXED);
    // The text is kept as given, with its bars.
    EXPECT_TRUE(m.SetColumnDefaultText(2, u"a|b|"));
    EXPECT_EQ(Text(m.GetColumnDefaultText(2)), u"a|b|");
}

// A bad order entry would index the columns out of range later: refused.
TEST(TreeListModelColumns, OrderArrayRefusesBadNumbers)
{
    Model m;
    m.InsertColumn(u"A");
    m.InsertColumn(u"B");
    // Two columns allow the numbers 0 and 1. One bad entry refuses the whole array, so the valid 0
    // before the 2 has no effect either.
    const int outside[] = {0, 2};
    const int repeated[] = {1, 1};
    const int negative[] = {-1};
    EXPECT_FALSE(m.SetColumnOrderArray(2, outside));
    EXPECT_FALSE(m.SetColumnOrderArray(2, repeated));
    EXPECT_FALSE(m.SetColumnOrderArray(1, negative));
    EXPECT_EQ(m.GetColumnOrder(), (std::vector<int>{0, 1}));
    // A shorter array is accepted; column 0 is then missing from the display order.
    const int good[] = {1};
    EXPECT_TRUE(m.SetColumnOrderArray(1, good));
    EXPECT_EQ(m.GetColumnOrder(), (std::vector<int>{1}));
}

// Texts follow the columns: a later column's text can be set, and after a
// deletion every column keeps its own text.
TEST(TreeListModelColumns, TextSlotsFollowColumns)
{
    Model m;
    m.InsertColumn(u"A");
    m.InsertColumn(u"B");
    CTreeListItem* item = m.InsertItem(u"a");
    m.SetItemText(item, u"b", 1);
    // The item is older than this column, so its text slots have to grow for the next call to
    // succeed.
    m.InsertColumn(u"C");
    EXPECT_TRUE(m.SetItemText(item, u"c", 2));
    EXPECT_EQ(Text(m.GetItemText(item, 2)), u"c");
    // The slot of B goes with its column and "c" moves from 2 to 1; without that the texts would
    // stand under the wrong captions.
    m.DeleteColumn(1);
    EXPECT_EQ(Text(m.GetItemText(item, 0)), u"a");
    EXPECT_EQ(Text(m.GetItemText(item, 1)), u"c");
    EXPECT_EQ(m.GetItemText(item, 2), nullptr);
}

TEST(TreeListModelItems, AnItemDeletedWhileItsChangeIsAskedIsLeftAlone)
{
    Model m;
    m.InsertColumn(u"A");
    CTreeListItem* a = m.InsertItem(u"a");
    // The child makes the deletion take a whole branch, so of three items only b is left
    // afterwards.
    m.InsertItem(u"a1", a);
    CTreeListItem* b = m.InsertItem(u"b");
    m.SetStyle(TLC_TREE | TLC_CHECKBOXES);
    // The parent deletes the item it is asked about: nothing more is done
    // to it and nothing more is said about it.
    m.answer = [&m](int code, CTreeListItem* item) {
        if (code == TLN_ITEM_EXPANDING || code == TLN_CHECK_CHANGING) {
            m.answer = nullptr;
            m.DeleteItem(item);
        }
        return LRESULT(0);
    };
    EXPECT_EQ(m.Expand(a, TLE_EXPAND), 0);
    EXPECT_EQ(m.GetCount(), 1);
    EXPECT_EQ(m.GetVisibleCount(), 1);
    // The follow-up notification would hand the parent a pointer to a freed item.
    for (const Sent& sent : m.sent)
        EXPECT_NE(sent.code, TLN_ITEM_EXPANDED);
    m.answer = [&m](int code, CTreeListItem* item) {
        if (code == TLN_CHECK_CHANGING) {
            m.answer = nullptr;
            m.DeleteItem(item);
        }
        return LRESULT(0);
    };
    // The click reports that nothing was changed, since the item went away while the parent was
    // being asked.
    EXPECT_FALSE(m.ClickCheck(b));
    EXPECT_EQ(m.GetCount(), 0);
}

TEST(TreeListModelItems, DeleteClearsReferencesAndSurvivesHandlers)
{
    Model m;
    SmallTree t(m);
    CTreeListItem *a = t.a, *a1 = t.a1, *a2 = t.a2, *b = t.b;
    m.Select(a1);
    m.Select(b);
    m.Focus(a1);
    // The handler deletes the item being freed and its parent again.
    m.answer = [&m, a](int code, CTreeListItem* item) {
        if (code == TLN_SEL_CHANGING) {
            m.DeleteItem(item);
            m.DeleteItem(a);
        }
        return LRESULT(0);
    };
    // Building the tree has already logged its expanding, which is not part of the comparison
    // below.
    m.sent.clear();
    // Children go before their parent, and each item is announced once, selected or not. The
    // handler's own deletions name items that are already being deleted; they must neither free
    // them twice nor announce them again.
    EXPECT_TRUE(m.DeleteItem(a));
    m.answer = nullptr;
    EXPECT_EQ(m.sent, (std::vector<Sent>{{TLN_SEL_CHANGING, a1, 0}, {TLN_SEL_CHANGING, a2, 0},
                                         {TLN_SEL_CHANGING, a, 0}}));
    EXPECT_EQ(m.GetFocusItem(), nullptr);
    EXPECT_EQ(m.Hover(), nullptr);
    EXPECT_EQ(m.Target(), nullptr);
    // a1 left the selection with its branch, and b moves up as the selected item.
    EXPECT_EQ(m.GetSelectedCount(), 1);
    EXPECT_EQ(m.GetSelectedItem(), b);
    EXPECT_EQ(m.GetCount(), 1);
    EXPECT_EQ(m.GetVisibleCount(), 1);
    EXPECT_FALSE(m.DeleteItem(5));
    EXPECT_TRUE(m.DeleteAllItems());
    EXPECT_EQ(m.GetCount(), 0);
}

TEST(TreeListModelItems, ExchangeAndMove)
{
    Model m;
    std::vector<CTreeListItem*> it;
    for (const char16_t* t : {u"0", u"1", u"2", u"3", u"4"})
        it.push_back(m.InsertItem(t));
    auto names = [&m] {
        std::u16string out;
        for (CTreeListItem* x = m.GetRootItem(); x; x = x->m_pNext)
            out += Text(m.GetItemText(x, 0));
        return out;
    };
    // Neighbours are the delicate case, because each one's links point at the other. The second
    // call has them in the opposite order.
    m.ExchangeItem(it[0], it[1]);
    EXPECT_EQ(names(), u"10234");
    m.ExchangeItem(it[0], it[1]);
    EXPECT_EQ(names(), u"01234");
    // First and last item: the parent's link to its first child has to change as well.
    m.ExchangeItem(it[4], it[0]);
    EXPECT_EQ(names(), u"41230");
    m.ExchangeItem(it[2], it[2]);
    EXPECT_EQ(names(), u"41230");
    // A null predecessor means the front of the list.
    m.MoveAfterItem(it[0], nullptr);
    EXPECT_EQ(names(), u"04123");
    m.MoveAfterItem(it[4], it[3]);
    EXPECT_EQ(names(), u"01234");
    int shown = 0;
    Verify(m.Root(), shown);
}

// Random operations, each followed by a recount of the whole tree.
TEST(TreeListModelItems, RandomSequenceKeepsCounters)
{
    Model m;
    m.InsertColumn(u"A");
    // The fixed seed makes a failure come back at the same step.
    std::mt19937 rng(155);
    std::vector<CTreeListItem*> items;
    // With no items left it gives the root marker, which only the insertions accept; the other
    // operations on x test for it.
    auto pick = [&]() -> CTreeListItem* {
        if (items.empty())
            return TLI_ROOT;
        return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(rng)];
    };
    // Collects the pointers afresh after every step, because a deletion may free a whole branch of
    // those held. The hidden root is left out, so it can never be picked and deleted.
    auto refresh = [&] {
        items.clear();
        std::vector<CTreeListItem*> stack{m.Root()};
        while (!stack.empty()) {
            CTreeListItem* x = stack.back();
            stack.pop_back();
            if (x != m.Root())
                items.push_back(x);
            for (CTreeListItem* c = x->m_pChild; c; c = c->m_pNext)
                stack.push_back(c);
        }
    };
    // Half of the operation numbers insert, so the tree can grow in spite of the deletions.
    for (int step = 0; step < 2000; ++step) {
        int op = std::uniform_int_distribution<int>(0, 9)(rng);
        CTreeListItem* x = pick();
        if (op < 5) {
            // For 3 the predecessor is any item, often a child of another parent, which is the
            // case that falls back to the first place.
            CTreeListItem* after = op == 4 ? TLI_FIRST : (op == 3 ? pick() : TLI_LAST);
            m.InsertItem(u"n", x, after);
        } else if (op == 5 && x != TLI_ROOT) {
            m.DeleteItem(x);
        } else if (op == 6 && x != TLI_ROOT) {
            m.Expand(x, std::uniform_int_distribution<int>(0, 3)(rng));
        } else if (op == 7 && x != TLI_ROOT) {
            // For a last child the partner is null, so the exchange must cope with that.
            m.ExchangeItem(x, x->m_pNext);
        } else if (op == 8 && x != TLI_ROOT) {
            // A first child moves behind its next sibling and any other goes to the front; an only
            // child has no next sibling and is asked to move to the front.
            m.MoveAfterItem(x, x->m_pParent->m_pChild == x ? x->m_pNext : nullptr);
        } else if (op == 9) {
            // Deletes by row from the middle of the shown rows. With an empty tree this asks for
            // row 0, which does not exist.
            m.DeleteItem(m.GetVisibleCount() / 2);
        }
        refresh();
        int shown = 0;
        Verify(m.Root(), shown);
        // Verify only records failures and goes on, so the run is stopped here, at the first step
        // that broke a counter.
        ASSERT_FALSE(testing::Test::HasFailure()) << "after step " << step;
        // Every row maps back to itself.
        int row = 0;
        for (CTreeListItem* r = m.GetRootItem(); r; r = m.GetNextVisibleItem(r), ++row) {
            ASSERT_EQ(m.GetTreeListItem(row), r);
            ASSERT_EQ(m.GetTreeListItem(r), row);
        }
        // The walk must meet exactly as many rows as the counter claims, or rows at the end would
        // go unnoticed.
        ASSERT_EQ(row, m.GetVisibleCount());
    }
}

}  // namespace TreeListModelTest
