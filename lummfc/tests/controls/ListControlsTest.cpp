// The "ListBox" and "ComboBox" window classes on the headless layer: the
// searches and selections both answer (one table), sorting, selection
// kinds, owner-draw questions, the drop-down list that opens, chooses and
// closes on a click outside, and the edit of a drop-down combo box.
#include "ControlTestWindow.h"

#include "platform/window/Headless.h"

#include <gtest/gtest.h>

namespace ListControlsTest {

using namespace ControlTestWindow;

class ListWindows : public ::testing::Test {
protected:
    // Declared before parent, so it is set up first and taken down last, after the parent window.
    LayerReset reset;
    Parent parent;
};

// The same questions put to a list box and to each kind of combo box.
struct Messages {
    const char16_t* cls;
    DWORD style;
    // The rows in the test fill these fields by position, so a message added here needs its place
    // in every row.
    UINT add, insert, del, count, getCur, setCur, find, findExact, select, getText, getTextLen, setData, getData;
};

TEST_F(ListWindows, BothListsSearchAndSelectAlike)
{
    const Messages kinds[] = {
        {WC_LISTBOXW, 0, LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_GETCOUNT, LB_GETCURSEL, LB_SETCURSEL,
         LB_FINDSTRING, LB_FINDSTRINGEXACT, LB_SELECTSTRING, LB_GETTEXT, LB_GETTEXTLEN, LB_SETITEMDATA, LB_GETITEMDATA},
        {WC_COMBOBOXW, CBS_DROPDOWNLIST, CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_GETCOUNT, CB_GETCURSEL,
         CB_SETCURSEL, CB_FINDSTRING, CB_FINDSTRINGEXACT, CB_SELECTSTRING, CB_GETLBTEXT, CB_GETLBTEXTLEN,
         CB_SETITEMDATA, CB_GETITEMDATA},
        {WC_COMBOBOXW, CBS_DROPDOWN, CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_GETCOUNT, CB_GETCURSEL,
         CB_SETCURSEL, CB_FINDSTRING, CB_FINDSTRINGEXACT, CB_SELECTSTRING, CB_GETLBTEXT, CB_GETLBTEXTLEN,
         CB_SETITEMDATA, CB_GETITEMDATA},
    };
    for (const Messages& m : kinds) {
        SCOPED_TRACE(std::string(m.cls == WC_LISTBOXW ? "list box" : "combo box ") + std::to_string(m.style));
        // A fresh control for each row, since the indexes below count on an empty list.
        HWND list = parent.Child(m.cls, u"", m.style, 10, 10, 150, 120, 5);
        auto send = [list](UINT message, WPARAM w = 0, LPARAM l = 0) { return SendMessageW(list, message, w, l); };
        auto text = [](const char16_t* t) { return reinterpret_cast<LPARAM>(t); };
        EXPECT_EQ(-1, send(m.getCur));
        EXPECT_EQ(0, send(m.add, 0, text(u"Abc")));
        EXPECT_EQ(1, send(m.add, 0, text(u"ab")));
        EXPECT_EQ(2, send(m.add, 0, text(u"x")));
        struct Find {
            UINT message;
            int after;
            const char16_t* text;
            LRESULT found;
        };
        // The search starts behind the index in after, wraps round at the end and ignores case.
        // After 1, "ab" passes index 2 and finds "Abc" at 0. After 2, "X" goes through 0 and 1 and
        // comes back to 2. An exact search for "a" finds nothing, as no item is just that.
        const Find finds[] = {
            {m.find, -1, u"ab", 0},      {m.findExact, -1, u"ab", 1}, {m.find, -1, u"zz", -1},
            {m.findExact, -1, u"AB", 1}, {m.find, 0, u"ab", 1},       {m.find, 1, u"ab", 0},
            {m.findExact, -1, u"a", -1}, {m.find, 2, u"X", 2},
        };
        for (const Find& f : finds)
            EXPECT_EQ(f.found, send(f.message, static_cast<WPARAM>(f.after), text(f.text)))
                << "after " << f.after << " text " << std::string(f.text, f.text + std::char_traits<char16_t>::length(f.text));
        // An index with no item is refused and leaves nothing chosen.
        EXPECT_EQ(-1, send(m.setCur, 7));
        EXPECT_EQ(-1, send(m.getCur));
        // Choosing by text goes by the start of the item, as the plain search does, so "AB" takes
        // "Abc" at 0 and not "ab" at 1.
        EXPECT_EQ(0, send(m.select, static_cast<WPARAM>(-1), text(u"AB")));
        EXPECT_EQ(2, send(m.select, static_cast<WPARAM>(-1), text(u"X")));
        EXPECT_EQ(2, send(m.getCur));
        // Unlike a bad index, a text that is not found leaves the earlier choice in place.
        EXPECT_EQ(-1, send(m.select, static_cast<WPARAM>(-1), text(u"q")));
        EXPECT_EQ(2, send(m.getCur));
        EXPECT_EQ(3, send(m.getTextLen, 0));
        char16_t buffer[8] = {};
        EXPECT_EQ(3, send(m.getText, 0, reinterpret_cast<LPARAM>(buffer)));
        EXPECT_EQ(u"Abc", std::u16string(buffer));
        EXPECT_EQ(-1, send(m.getTextLen, 3));
        EXPECT_EQ(0, send(m.setData, 2, 77));
        EXPECT_EQ(77, send(m.getData, 2));
        EXPECT_EQ(-1, send(m.getData, 9));
        // The list is now Abc, new, ab, x, so x moves from 2 to 3.
        EXPECT_EQ(1, send(m.insert, 1, text(u"new")));
        EXPECT_EQ(3, send(m.getCur));  // the chosen item moved down with it
        EXPECT_EQ(-1, send(m.insert, 9, text(u"far")));
        // Deleting answers how many items are left, here 3. The deleted item was the chosen one,
        // so nothing is chosen afterwards, and index 3 is now past the end.
        EXPECT_EQ(3, send(m.del, 3));
        EXPECT_EQ(-1, send(m.getCur));
        EXPECT_EQ(-1, send(m.del, 3));
        EXPECT_EQ(3, send(m.count));
        DestroyWindow(list);
    }
    // Nothing the messages did was told as a command.
    for (const Heard& h : parent.heard)
        EXPECT_NE(static_cast<UINT>(WM_COMMAND), h.message) << "code " << h.code;
}

TEST_F(ListWindows, SortedListsKeepTheirOrderWhereInsertingDoesNot)
{
    HWND list = parent.Child(WC_LISTBOXW, u"", LBS_SORT, 10, 10, 150, 120, 5);
    for (const char16_t* t : {u"pear", u"Apple", u"fig", u"apple"})
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    // LB_INSERTSTRING keeps to the place it is given even in a sorted list, so "zed" stays at the
    // top.
    SendMessageW(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(u"zed"));
    std::vector<std::u16string> order;
    for (int i = 0; i < 5; ++i) {
        char16_t buffer[16] = {};
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(buffer));
        order.push_back(buffer);
    }
    // Sorting ignores case, so "Apple" and "apple" count as equal and stay in the order they were
    // added.
    EXPECT_EQ((std::vector<std::u16string>{u"zed", u"Apple", u"apple", u"fig", u"pear"}), order);
}

TEST_F(ListWindows, ListBoxSelectionKindsAndWhatTheUserIsToldOf)
{
    // 65 pixels are too low for all seven rows, which is what makes the End key below scroll the
    // list.
    HWND single = parent.Child(WC_LISTBOXW, u"", LBS_NOTIFY, 10, 10, 150, 65, 5);
    HWND multiple = parent.Child(WC_LISTBOXW, u"", LBS_NOTIFY | LBS_MULTIPLESEL, 170, 10, 150, 65, 6);
    for (HWND list : {single, multiple})
        for (const char16_t* t : {u"one", u"two", u"three", u"four", u"five", u"six", u"seven"})
            SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    // Clicks are worked out from the measured row height, so they do not depend on the size of the
    // font.
    int row = static_cast<int>(SendMessageW(single, LB_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(row, 0);
    // row + 2 lies just inside the second row, which is index 1.
    ClickAt(single, 20, row + 2);
    EXPECT_EQ(1, SendMessageW(single, LB_GETCURSEL, 0, 0));
    EXPECT_EQ((std::vector<UINT>{LBN_SETFOCUS, LBN_SELCHANGE}), parent.Commands(5));
    PressKey(VK_DOWN);
    EXPECT_EQ(2, SendMessageW(single, LB_GETCURSEL, 0, 0));
    PressKey(VK_END);
    EXPECT_EQ(6, SendMessageW(single, LB_GETCURSEL, 0, 0));
    EXPECT_GT(SendMessageW(single, LB_GETTOPINDEX, 0, 0), 0);  // scrolled to show it
    // Counting and setting single selections belong to multiple-selection lists; a single one
    // answers -1 to both.
    EXPECT_EQ(-1, SendMessageW(single, LB_GETSELCOUNT, 0, 0));
    EXPECT_EQ(-1, SendMessageW(single, LB_SETSEL, TRUE, 0));
    // A double click is told too.
    parent.heard.clear();
    // End left the list scrolled, so it is brought back to the top for a click at y = 2 to hit
    // item 0.
    SendMessageW(single, LB_SETTOPINDEX, 0, 0);
    POINT at{20, 2};
    ClientToScreen(single, &at);
    plat::headless::Click(at.x, at.y);
    plat::headless::Click(at.x, at.y);
    Pump();
    // The list already has the focus, so no LBN_SETFOCUS comes. The second press is told as a
    // double click only, without another LBN_SELCHANGE.
    EXPECT_EQ((std::vector<UINT>{LBN_SELCHANGE, LBN_DBLCLK}), parent.Commands(5));

    // Clicks toggle in a multiple-selection list.
    ClickAt(multiple, 20, 2);
    ClickAt(multiple, 20, 2 * row + 2);
    ClickAt(multiple, 20, 2);
    // The clicks went to items 0, 2 and 0 again, so item 0 is off once more and only item 2 stays
    // selected.
    EXPECT_EQ(1, SendMessageW(multiple, LB_GETSELCOUNT, 0, 0));
    int items[4] = {};
    EXPECT_EQ(1, SendMessageW(multiple, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(items)));
    EXPECT_EQ(2, items[0]);
    EXPECT_EQ(-1, SendMessageW(multiple, LB_SETCURSEL, 1, 0));
    // The index is in the last parameter, and -1 there means all items.
    SendMessageW(multiple, LB_SETSEL, TRUE, -1);
    EXPECT_EQ(7, SendMessageW(multiple, LB_GETSELCOUNT, 0, 0));
    // Where each item lies.
    RECT second;
    SendMessageW(single, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    // The list is scrolled to the top, so item 1 begins one row height down.
    EXPECT_EQ(row, second.top);
    // The low word is the nearest item and the high word is 0 for a point inside the client area.
    EXPECT_EQ(MAKELRESULT(1, 0), SendMessageW(single, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, row + 1)));
}

TEST_F(ListWindows, ADropDownOpensChoosesAndClosesOnAClickOutside)
{
    HWND combo = parent.Child(WC_COMBOBOXW, u"", CBS_DROPDOWNLIST, 10, 10, 120, 150, 9);
    for (const char16_t* t : {u"red", u"green", u"blue"})
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    RECT window;
    GetWindowRect(combo, &window);
    EXPECT_LT(window.bottom - window.top, 40);  // the field; the table's height is the open list's
    // Moved onto a taller rectangle later, it stays the field as well.
    const int field = window.bottom - window.top;
    // The field's height is kept and only the open list may gain from the larger rectangle.
    MoveWindow(combo, 10, 10, 120, 200, TRUE);
    GetWindowRect(combo, &window);
    EXPECT_EQ(window.bottom - window.top, field);
    ClickAt(combo, 20, 5);
    EXPECT_EQ(TRUE, SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    // The open list holds the mouse capture, which is how a click elsewhere reaches it and how the
    // test gets its handle.
    HWND popup = GetCapture();
    ASSERT_NE(nullptr, popup);
    EXPECT_NE(combo, popup);
    EXPECT_TRUE(IsWindowVisible(popup));
    // A click outside closes it, choosing nothing.
    ClickAt(parent.Handle(), 300, 250);
    EXPECT_EQ(FALSE, SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_FALSE(IsWindowVisible(popup));
    EXPECT_EQ(-1, SendMessageW(combo, CB_GETCURSEL, 0, 0));
    // Clicking away sends CBN_SELENDCANCEL before CBN_CLOSEUP. With no item chosen there is no
    // CBN_SELCHANGE.
    EXPECT_EQ((std::vector<UINT>{CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}), parent.Commands(9));

    // Open again and release over the second row.
    parent.heard.clear();
    ClickAt(combo, 20, 5);
    int row = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    // The same popup window is used for the second opening. One pixel skips its border, and a row
    // and a half more lands in the middle of the second row: with rows of 16 that is y = 25,
    // inside 17 to 32.
    ClickAt(popup, 20, 1 + row + row / 2);
    EXPECT_EQ(1, SendMessageW(combo, CB_GETCURSEL, 0, 0));
    EXPECT_EQ(u"green", TextOf(combo));
    EXPECT_EQ((std::vector<UINT>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}), parent.Commands(9));
    // The capture must be given back on closing, or later clicks would still go to the hidden
    // list.
    EXPECT_EQ(nullptr, GetCapture());

    // The keys: F4 opens, Down moves, Enter chooses; Down alone chooses.
    parent.heard.clear();
    PressKey(VK_F4);
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    EXPECT_EQ(2, SendMessageW(combo, CB_GETCURSEL, 0, 0));
    PressKey(VK_UP);
    EXPECT_EQ(1, SendMessageW(combo, CB_GETCURSEL, 0, 0));
    // Down in the open list sends the first CBN_SELCHANGE, and Enter sends CBN_SELENDOK and
    // CBN_CLOSEUP. Up on the closed box changes the choice at once and sends the last
    // CBN_SELCHANGE alone.
    EXPECT_EQ((std::vector<UINT>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}),
              parent.Commands(9));
    // Code opens and closes it too.
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_EQ(TRUE, SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_EQ(FALSE, SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
}

TEST_F(ListWindows, ADropDownComboBoxEditsAndTellsOnlyTheUsersEdits)
{
    HWND combo = parent.Child(WC_COMBOBOXW, u"", CBS_DROPDOWN | CBS_AUTOHSCROLL, 10, 10, 120, 150, 9);
    // The edit is a child window of the combo box, so it is the one that ends up with the focus.
    HWND edit = GetWindow(combo, GW_CHILD);
    ASSERT_NE(nullptr, edit);
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"alpha"));
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"beta"));
    SendMessageW(combo, CB_SETCURSEL, 1, 0);
    EXPECT_EQ(u"beta", TextOf(combo));
    // Choosing by message changes the text of the edit, but the parent hears nothing, as the user
    // did not do it.
    EXPECT_TRUE(parent.heard.empty());
    SetFocus(combo);
    EXPECT_EQ(edit, GetFocus());
    TypeText(u"x");
    EXPECT_EQ(u"x", TextOf(combo));  // the focus selected the whole text
    // The parent hears the edit's own notices as CBN codes from the combo box, under the id 9.
    EXPECT_EQ((std::vector<UINT>{CBN_SETFOCUS, CBN_EDITUPDATE, CBN_EDITCHANGE}), parent.Commands(9));
    // Up in the edit steps through the list.
    PressKey(VK_UP);
    EXPECT_EQ(u"alpha", TextOf(combo));
    // Moving the focus out of the edit is told as the combo box losing it.
    SetFocus(parent.Handle());
    EXPECT_EQ(CBN_KILLFOCUS, parent.Commands(9).back());
}

TEST_F(ListWindows, ASimpleComboBoxShowsItsListBelowTheEdit)
{
    HWND combo = parent.Child(WC_COMBOBOXW, u"", CBS_SIMPLE | CBS_AUTOHSCROLL, 10, 10, 120, 120, 9);
    for (const char16_t* t : {u"one", u"two", u"three"})
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    RECT window;
    GetWindowRect(combo, &window);
    EXPECT_EQ(120, window.bottom - window.top);  // keeps its height: the list is inside
    // Where the list begins, measured from the top of the control. An index of -1 asks for the
    // height of the field instead of a row.
    int field = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0)) + 6;
    int row = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    // One and a half rows below the start of the list is the middle of the second item, "two".
    ClickAt(combo, 20, field + row + row / 2);
    EXPECT_EQ(1, SendMessageW(combo, CB_GETCURSEL, 0, 0));
    EXPECT_EQ(u"two", TextOf(combo));
    std::vector<UINT> codes = parent.Commands(9);
    EXPECT_EQ(CBN_SELCHANGE, codes.back());
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    // The list is part of the control and cannot drop down, so asking for it to open leaves the
    // dropped state FALSE.
    EXPECT_EQ(FALSE, SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
}

TEST_F(ListWindows, OwnerDrawnListsAskTheirParent)
{
    // Set before the combo box is made, because the height questions are sent while it is being
    // created.
    parent.measureHeight = 24;
    HWND combo = parent.Child(WC_COMBOBOXW, u"", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, 10, 10,
                              120, 150, 9);
    std::vector<UINT> measured;
    for (const Heard& h : parent.heard)
        if (h.message == WM_MEASUREITEM)
            measured.push_back(h.item);
    // The first question, with item -1, is for the field and the second, with item 0, for the rows
    // of the list.
    EXPECT_EQ((std::vector<UINT>{static_cast<UINT>(-1), 0}), measured);
    EXPECT_EQ(24, SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(u"drawn"));
    SendMessageW(combo, CB_SETCURSEL, 0, 0);
    // Leaves out the measure messages, so that the last one heard is the drawing of the field.
    parent.heard.clear();
    UpdateWindow(combo);
    ASSERT_FALSE(parent.heard.empty());
    const Heard& field = parent.heard.back();
    EXPECT_EQ(static_cast<UINT>(WM_DRAWITEM), field.message);
    EXPECT_EQ(0u, field.item);
    // This flag tells the field from the same item drawn as a row of the list. The item number is
    // 0 in both cases.
    EXPECT_TRUE(field.state & ODS_COMBOBOXEDIT);
    EXPECT_EQ(combo, field.from);

    // A variable list asks for each item, and without strings keeps data.
    HWND list = parent.Child(WC_LISTBOXW, u"", LBS_OWNERDRAWVARIABLE, 150, 10, 120, 150, 10);
    parent.heard.clear();
    // Without LBS_HASSTRINGS the value is kept as the item's data, so 0x1234 is never read as a
    // text pointer.
    SendMessageW(list, LB_ADDSTRING, 0, 0x1234);
    // at() throws when the parent heard nothing, where plain indexing would read past the end.
    EXPECT_EQ(static_cast<UINT>(WM_MEASUREITEM), parent.heard.at(0).message);
    EXPECT_EQ(24, SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    EXPECT_EQ(0x1234, SendMessageW(list, LB_GETITEMDATA, 0, 0));
    // With no strings to compare, the search looks for an item whose data equals the value.
    EXPECT_EQ(0, SendMessageW(list, LB_FINDSTRING, static_cast<WPARAM>(-1), 0x1234));
    parent.heard.clear();
    SendMessageW(list, LB_DELETESTRING, 0, 0);
    ASSERT_EQ(1u, parent.heard.size());
    // The parent is told of the deletion so that it can release whatever the item's data stands
    // for, and nothing else is sent along with it.
    EXPECT_EQ(static_cast<UINT>(WM_DELETEITEM), parent.heard[0].message);
}

}  // namespace ListControlsTest
