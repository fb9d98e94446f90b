// The "SysListView32" and "SysHeader32" window classes through their
// messages: selection changes told with the old and new state (and
// refused when the parent says so), check boxes, the header laid out by
// HDM_LAYOUT and dragged by its divider, column clicks, hit tests, the
// item searches and sorting.
#include "ControlHarness.h"

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CImageList.h"
#include "platform/window/WinScroll.h"

#include <cstdint>
#include <string>
#include <vector>

namespace list_view_test {

using control_harness::ControlTest;
using control_harness::Heard;
using control_harness::Parent;

// Both columns are 100 pixels wide, so x 0 to 100 is column 0, 100 to 200 is column 1, and the
// last 100 pixels of the 300 wide list have no column. The tests aim their clicks and hit tests by
// these numbers, for example x 150 for column 1, so a change of width here moves their targets.
HWND MakeReport(Parent& parent, DWORD style = 0)
{
    HWND list = parent.Make(WC_LISTVIEWW, LVS_REPORT | style, 0, 0, 300, 200);
    const char16_t* titles[] = {u"Name", u"Kind"};
    for (int i = 0; i < 2; ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<LPWSTR>(titles[i]);
        column.cx = 100;
        SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
    return list;
}

// Appends a row by using the current item count as the index, so rows keep the order of the calls
// in a list without a sort style, and returns the index the control answered. The data value is
// what the searches by parameter and the sort callback later see.
int AddRow(HWND list, const char16_t* name, const char16_t* kind, LPARAM data = 0)
{
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    item.pszText = const_cast<LPWSTR>(name);
    item.lParam = data;
    const int at = static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    // An insert fills only column 0, so the second column's text needs a message of its own, sent
    // once the row exists and addressed by the index the insert returned.
    LVITEMW sub{};
    sub.iSubItem = 1;
    sub.pszText = const_cast<LPWSTR>(kind);
    SendMessageW(list, LVM_SETITEMTEXTW, at, reinterpret_cast<LPARAM>(&sub));
    return at;
}

// Holds up to 63 characters and the terminator. The buffer starts zeroed, so a control that writes
// nothing gives an empty string.
std::u16string TextAt(HWND list, int index, int subItem)
{
    char16_t buffer[64] = {};
    LVITEMW get{};
    get.iSubItem = subItem;
    get.pszText = buffer;
    get.cchTextMax = 64;
    SendMessageW(list, LVM_GETITEMTEXTW, index, reinterpret_cast<LPARAM>(&get));
    return buffer;
}

RECT Part(HWND list, int index, int code)
{
    RECT rect{};
    // LVM_GETITEMRECT reads the wanted part from the left field before it overwrites the
    // rectangle, so the code has to be stored before the message is sent. The answer is in the
    // list's client coordinates, which ClickAt and the hit tests take as they are.
    rect.left = code;
    SendMessageW(list, LVM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

// Sends both halves of a click directly, so the notifications they cause have reached the parent
// when this returns. MK_LBUTTON is left out of the release because the key state there describes
// the buttons still held.
void ClickAt(HWND window, POINT pt, WPARAM keys = 0)
{
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(pt.x, pt.y));
    SendMessageW(window, WM_LBUTTONUP, keys, MAKELPARAM(pt.x, pt.y));
}

POINT Middle(const RECT& r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Copies the LVN_ITEMCHANGED entries in the order they were heard. Being a copy, the result stays
// valid when the parent's record is cleared for the next step.
std::vector<Heard> Changes(const Parent& parent)
{
    std::vector<Heard> changes;
    for (const Heard& h : parent.heard)
        if (h.code == LVN_ITEMCHANGED)
            changes.push_back(h);
    return changes;
}

class ListViewMessages : public ControlTest {};

// Walks one list through plain, Control, refused and empty-area clicks. Each step starts from the
// selection the one before left behind, so the steps can't be reordered on their own.
TEST_F(ListViewMessages, ClicksTellEachItemsOldAndNewState)
{
    Parent parent;
    HWND list = MakeReport(parent);
    AddRow(list, u"alpha", u"form", 10);
    AddRow(list, u"beta", u"script", 20);
    AddRow(list, u"gamma", u"image", 30);
    EXPECT_EQ(TextAt(list, 1, 1), u"script");
    // Drops what was heard while the rows were filled, so the counts below cover the click alone.
    parent.Clear();

    ClickAt(list, Middle(Part(list, 1, LVIR_LABEL)));
    auto changes = Changes(parent);
    // Nothing was selected before, so only the clicked row changes. The check is an ASSERT because
    // the lines after it index into the vector.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].index, 1);
    EXPECT_EQ(changes[0].oldState, 0u);
    EXPECT_EQ(changes[0].newState, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(changes[0].changed, static_cast<UINT>(LVIF_STATE));
    EXPECT_EQ(parent.Codes().back(), static_cast<UINT>(NM_CLICK));

    parent.Clear();
    ClickAt(list, Middle(Part(list, 2, LVIR_LABEL)));
    changes = Changes(parent);
    // Moving the selection changes two rows, and the order matters: row 1 first reports losing
    // both bits, then row 2 reports gaining them.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].index, 1);
    EXPECT_EQ(changes[0].oldState, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(changes[0].newState, 0u);
    EXPECT_EQ(changes[1].index, 2);
    EXPECT_EQ(changes[1].newState, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 1);
    // A start of -1 makes the search begin before row 0, so this finds the first selected row in
    // the list.
    EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 2);

    // Control adds to the selection, and the parent may refuse a change.
    ClickAt(list, Middle(Part(list, 0, LVIR_LABEL)), MK_CONTROL);
    EXPECT_EQ(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 2);
    // TRUE as the answer to LVN_ITEMCHANGING forbids the change, and 0 lets all other
    // notifications run their course. Without the refusal a plain click on row 1 would leave one
    // row selected; with it rows 0 and 2 both stay selected and no LVN_ITEMCHANGED follows.
    parent.answer = [](NMHDR* h) -> LRESULT { return h->code == LVN_ITEMCHANGING ? TRUE : 0; };
    parent.Clear();
    ClickAt(list, Middle(Part(list, 1, LVIR_LABEL)));
    EXPECT_TRUE(Changes(parent).empty());
    EXPECT_EQ(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 2);

    // A click below the items clears the selection.
    parent.answer = nullptr;
    ClickAt(list, POINT{50, 180});
    EXPECT_EQ(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 0);
}

// Twenty rows don't fit under the header in 200 pixels, which gives the key and scroll checks
// something to scroll.
TEST_F(ListViewMessages, SingleSelectionAndKeys)
{
    Parent parent;
    HWND list = MakeReport(parent, LVS_SINGLESEL);
    for (int i = 0; i < 20; ++i)
        AddRow(list, i % 2 ? u"odd" : u"even", u"");
    LVITEMW state{};
    // Only the bits in stateMask are touched, so this selects a row without giving it the focus.
    // Used on row 3 and then row 5, it must leave row 5 alone selected, since LVS_SINGLESEL allows
    // one at a time.
    state.state = state.stateMask = LVIS_SELECTED;
    SendMessageW(list, LVM_SETITEMSTATE, 3, reinterpret_cast<LPARAM>(&state));
    SendMessageW(list, LVM_SETITEMSTATE, 5, reinterpret_cast<LPARAM>(&state));
    EXPECT_EQ(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMSTATE, 3, LVIS_SELECTED), 0);

    SendMessageW(list, WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 19);
    SendMessageW(list, WM_KEYDOWN, VK_UP, 0);
    // End went to row 19, so Up lands on 18. The first check asks for the focus and this one for
    // the selection, because the keys have to move both together.
    EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 18);
    EXPECT_EQ(parent.Count(LVN_KEYDOWN), 2u);
    // The focused item is scrolled into sight: row 18 shows.
    const RECT row = Part(list, 18, LVIR_BOUNDS);
    EXPECT_LE(row.bottom, 200);
    EXPECT_GT(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), 0);
    SendMessageW(list, WM_KEYDOWN, VK_HOME, 0);
    // Being back at row 0 gives the page down below a known start, so a position above 0 can only
    // come from that scroll.
    EXPECT_EQ(SendMessageW(list, LVM_GETTOPINDEX, 0, 0), 0);

    // The painted report keeps its vertical bar's numbers in rows.
    SendMessageW(list, WM_VSCROLL, SB_PAGEDOWN, 0);
    UpdateWindow(list);
    SCROLLINFO bar{};
    bar.cbSize = sizeof(bar);
    bar.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &bar));
    EXPECT_GT(bar.nPos, 0);
    EXPECT_EQ(bar.nPos, SendMessageW(list, LVM_GETTOPINDEX, 0, 0));
    // The range counts rows from 0 and includes its end, so 20 rows give a maximum of 19. With the
    // page size also in rows, the bar's position can be compared directly with the top index.
    EXPECT_EQ(bar.nMax, 19);
    EXPECT_EQ(bar.nPage, static_cast<UINT>(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0)));
}

TEST_F(ListViewMessages, CheckBoxesToggleTheStateImage)
{
    Parent parent;
    HWND list = MakeReport(parent);
    // The first argument says which style bits may change and the second gives their values. The
    // style is set before the row is added, and the new row is then expected to start with state
    // image 1.
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
    AddRow(list, u"one", u"");
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMSTATE, 0, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(1));
    // The box sits at the row's left, before the label.
    const RECT label = Part(list, 0, LVIR_LABEL);
    parent.Clear();
    ClickAt(list, POINT{label.left - 8, (label.top + label.bottom) / 2});
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMSTATE, 0, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(2));
    auto changes = Changes(parent);
    ASSERT_FALSE(changes.empty());
    // The masks leave out the selection and focus bits, so only the step from image 1 to image 2
    // is compared. This has to be the first change the click reports, though others may follow it.
    EXPECT_EQ(changes[0].oldState & LVIS_STATEIMAGEMASK, INDEXTOSTATEIMAGEMASK(1));
    EXPECT_EQ(changes[0].newState & LVIS_STATEIMAGEMASK, INDEXTOSTATEIMAGEMASK(2));
    // The box's column is where the IDE's check lists look for it: x 5 to
    // 20 of the row.
    for (int x : {5, 12, 19}) {
        LVHITTESTINFO hit{};
        hit.pt = POINT{x, (label.top + label.bottom) / 2};
        EXPECT_EQ(SendMessageW(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 0) << x;
        EXPECT_EQ(hit.flags, static_cast<UINT>(LVHT_ONITEMSTATEICON)) << x;
    }
}

// A state image index counts from 1: index 1 draws the list's first image
// (a check list's unchecked box), 2 the second, 0 none.
TEST_F(ListViewMessages, StateImageIndexOneDrawsTheFirstImage)
{
    Parent parent;
    HWND list = MakeReport(parent);
    // One strip holds two images of 8 by 8 side by side: columns 0 to 7 are red and 8 to 15 blue.
    // Adding it to a list of 8 pixel wide images splits it in two, and Add answers the index of
    // the first, 0.
    std::vector<uint32_t> bits(16 * 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            bits[size_t(y * 16 + x)] = x < 8 ? 0xFFFF0000u : 0xFF0000FFu;  // red, then blue (BGRA)
    CBitmap strip;
    ASSERT_TRUE(strip.CreateBitmap(16, 8, 1, 32, bits.data()));
    CImageList states;
    ASSERT_TRUE(states.Create(8, 8, ILC_COLOR32, 2, 0));
    ASSERT_EQ(0, states.Add(strip, CLR_NONE));
    SendMessageW(list, LVM_SETIMAGELIST, LVSIL_STATE, reinterpret_cast<LPARAM>(states.GetSafeHandle()));
    for (int row = 0; row < 3; ++row) {
        AddRow(list, u"row", u"");
        LVITEMW state{};
        state.stateMask = LVIS_STATEIMAGEMASK;
        // Row numbers double as state indexes: row 0 gets no image, row 1 the red one and row 2
        // the blue one, which is the order of the expected colours below.
        state.state = INDEXTOSTATEIMAGEMASK(row);
        SendMessageW(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
    }
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(list, &image));
    const COLORREF expected[] = {CLR_NONE, RGB(255, 0, 0), RGB(0, 0, 255)};
    for (int row = 0; row < 3; ++row) {
        const RECT label = Part(list, row, LVIR_LABEL);
        const int y = (label.top + label.bottom) / 2;
        // CLR_NONE stands for no image seen. The scan runs along the row's middle line, from the
        // left edge up to the label, and takes only pure red or blue as a match, so background
        // pixels don't count.
        COLORREF seen = CLR_NONE;
        for (int x = 0; x < label.left; ++x) {
            const size_t at = (size_t(y) * size_t(image.width) + size_t(x)) * 4;
            const COLORREF pixel = RGB(image.bgra[at + 2], image.bgra[at + 1], image.bgra[at]);
            if (pixel == RGB(255, 0, 0) || pixel == RGB(0, 0, 255))
                seen = pixel;
        }
        EXPECT_EQ(expected[row], seen) << "state image " << row;
    }
}

// In list view a label is drawn whole: its last glyph (a "W", with ink in
// the row's upper half, where an ellipsis has none) ends where the text's
// measured width says.
TEST_F(ListViewMessages, ListViewLabelsAreNotCutShort)
{
    Parent parent;
    HWND list = parent.Make(WC_LISTVIEWW, LVS_LIST, 0, 0, 300, 200);
    AddRow(list, u"form1.jfdW", u"");
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(list, &image));
    const RECT label = Part(list, 0, LVIR_LABEL);
    CDC measure;
    ASSERT_TRUE(measure.CreateCompatibleDC(nullptr));
    // The expected end of the text holds only if it is measured in the font the list draws with,
    // so this choice and the control's font have to agree.
    measure.SelectStockObject(DEFAULT_GUI_FONT);
    const CSize whole = measure.GetTextExtent(CString(u"form1.jfdW"));
    const CSize last = measure.GetTextExtent(CString(u"W"));
    // Ink of the last glyph: within its own width before the text's end,
    // above the row's middle.
    const int end = label.left + 2 + whole.cx;
    bool ink = false;
    for (int y = label.top; y < (label.top + label.bottom) / 2; ++y)
        for (int x = end - last.cx + 2; x < end; ++x) {
            const size_t at = (size_t(y) * size_t(image.width) + size_t(x)) * 4;
            // Reading the blue byte alone is enough for dark text on a light background: anything
            // under half brightness counts as ink, and one such pixel settles it.
            ink = ink || image.bgra[at] < 128;
        }
    EXPECT_TRUE(ink) << "the label ends in an ellipsis";
}

TEST_F(ListViewMessages, HeaderLayoutPlacesItAtTheTop)
{
    Parent parent;
    HWND header = parent.Make(WC_HEADERW, HDS_BUTTONS, 0, 0, 10, 10);
    RECT area{5, 10, 305, 210};
    WINDOWPOS place{};
    // The structure only carries two pointers. The header answers through them, writing its own
    // place into one and cutting the room it takes off the other, so both targets must outlive the
    // message.
    HDLAYOUT layout{&area, &place};
    ASSERT_TRUE(SendMessageW(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout)));
    EXPECT_EQ(place.hwnd, header);
    EXPECT_EQ(place.x, 5);
    EXPECT_EQ(place.y, 10);
    EXPECT_EQ(place.cx, 300);
    EXPECT_GT(place.cy, 0);
    // Only the top edge moves, down by the header's height. The width of 300 above is 305 - 5, the
    // whole area and not the 10 pixels the header was created with.
    EXPECT_EQ(area.top, 10 + place.cy);
    EXPECT_EQ(area.left, 5);
    EXPECT_EQ(area.bottom, 210);

    // Hidden, it takes no room.
    SetWindowLongW(header, GWL_STYLE, GetWindowLongW(header, GWL_STYLE) | HDS_HIDDEN);
    RECT again{0, 0, 100, 100};
    HDLAYOUT hidden{&again, &place};
    SendMessageW(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&hidden));
    // The same WINDOWPOS is used again and still held a height above 0, so a 0 here shows that the
    // hidden header wrote its answer.
    EXPECT_EQ(place.cy, 0);
    EXPECT_EQ(again.top, 0);

    // The list view lays out its own header so: rows start below it.
    HWND list = MakeReport(parent);
    HWND own = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    ASSERT_TRUE(own);
    RECT headerRect{};
    GetClientRect(own, &headerRect);
    AddRow(list, u"first", u"");
    EXPECT_EQ(Part(list, 0, LVIR_BOUNDS).top, headerRect.bottom);
    // The header spans the list's full 300 pixels, although its two columns end at 200.
    EXPECT_EQ(headerRect.right, 300);
}

TEST_F(ListViewMessages, HeaderDividerDragsAndClicksReachTheList)
{
    Parent parent;
    HWND list = MakeReport(parent);
    HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    ASSERT_TRUE(header);
    RECT first{};
    SendMessageW(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
    EXPECT_EQ(first.right, 100);
    HDHITTESTINFO hit{};
    // With the edge at 100 this is x 99, still inside column 0 yet close enough to the edge to
    // count as its divider.
    hit.pt = POINT{first.right - 1, 5};
    EXPECT_EQ(SendMessageW(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 0);
    EXPECT_EQ(hit.flags, static_cast<UINT>(HHT_ONDIVIDER));
    hit.pt = POINT{150, 5};
    EXPECT_EQ(SendMessageW(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 1);
    EXPECT_EQ(hit.flags, static_cast<UINT>(HHT_ONHEADER));

    parent.Clear();
    SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 5));
    SendMessageW(header, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(130, 5));
    SendMessageW(header, WM_LBUTTONUP, 0, MAKELPARAM(140, 5));
    // The width follows the release point, not the last move: 100 + (140 - 100) = 140, where the
    // move alone would have given 130.
    EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), 140);
    const std::vector<UINT> codes = parent.Codes();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), static_cast<UINT>(HDN_BEGINTRACKW));
    EXPECT_EQ(parent.Count(HDN_ENDTRACKW), 1u);
    EXPECT_GE(parent.Count(HDN_ITEMCHANGEDW), 1u);

    // The parent may refuse a drag.
    parent.answer = [](NMHDR* h) -> LRESULT { return h->code == HDN_BEGINTRACKW ? TRUE : 0; };
    // The divider sits at 140 after the first drag, so the second has to grab it there. Had the
    // parent allowed it, the column would have shrunk to 60.
    SendMessageW(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(140, 5));
    SendMessageW(header, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 5));
    SendMessageW(header, WM_LBUTTONUP, 0, MAKELPARAM(60, 5));
    EXPECT_EQ(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), 140);

    parent.answer = nullptr;
    parent.Clear();
    // Column 1 now runs from 140 to 240, so x 180 is well away from both dividers and counts as a
    // click, not a drag.
    ClickAt(header, POINT{180, 5});
    ASSERT_EQ(parent.Count(LVN_COLUMNCLICK), 1u);
    for (const Heard& h : parent.heard)
        if (h.code == LVN_COLUMNCLICK)
            EXPECT_EQ(h.index, -1);
    // One click is heard twice by the list's parent: as the list's own LVN_COLUMNCLICK, whose item
    // is -1 because no row is meant, and as the header's notification passed on.
    EXPECT_EQ(parent.Count(HDN_ITEMCLICKW), 1u);
}

TEST_F(ListViewMessages, HitTestsNameTheItemAndSubitem)
{
    Parent parent;
    HWND list = MakeReport(parent);
    AddRow(list, u"alpha", u"form");
    AddRow(list, u"beta", u"script");
    const RECT label = Part(list, 1, LVIR_LABEL);
    struct Case {
        POINT pt;
        bool subItems;
        int item;
        int subItem;
        UINT flags;
    };
    const int y = (label.top + label.bottom) / 2;
    // At x 150 the plain test finds nothing, since in this style only column 0 belongs to the
    // item, while the subitem test names row 1, column 1. Of the misses, y 190 is under the rows
    // but inside the 200 pixel window, whereas y 210 and x -1 lie outside it and name the side.
    const Case cases[] = {
        {{label.left + 3, y}, false, 1, 0, LVHT_ONITEMLABEL},
        {{150, y}, false, -1, 0, LVHT_NOWHERE},
        {{150, y}, true, 1, 1, LVHT_ONITEMLABEL},
        {{50, 190}, false, -1, 0, LVHT_NOWHERE},
        {{50, 210}, false, -1, 0, LVHT_BELOW},
        {{-1, 50}, false, -1, 0, LVHT_TOLEFT},
    };
    for (const Case& c : cases) {
        LVHITTESTINFO hit{};
        hit.pt = c.pt;
        const int found = static_cast<int>(
            SendMessageW(list, c.subItems ? LVM_SUBITEMHITTEST : LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
        EXPECT_EQ(found, c.item) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(hit.iSubItem, c.subItem) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(hit.flags, c.flags) << c.pt.x << "," << c.pt.y;
    }
    // Full-row selection makes the whole row the item's.
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    LVHITTESTINFO hit{};
    hit.pt = POINT{150, y};
    EXPECT_EQ(SendMessageW(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 1);
    RECT sub{};
    // The rectangle carries the question in: top holds the column number and left the part wanted.
    // Both are overwritten by the answer, here column 1 from 100 to 200.
    sub.top = 1;
    sub.left = LVIR_BOUNDS;
    ASSERT_TRUE(SendMessageW(list, LVM_GETSUBITEMRECT, 1, reinterpret_cast<LPARAM>(&sub)));
    EXPECT_EQ(sub.left, 100);
    EXPECT_EQ(sub.right, 200);
}

TEST_F(ListViewMessages, FindSortAndDelete)
{
    Parent parent;
    HWND list = MakeReport(parent);
    AddRow(list, u"Charlie", u"", 3);
    AddRow(list, u"alpha", u"", 1);
    AddRow(list, u"Bravo", u"", 2);
    LVFINDINFOW find{};
    find.flags = LVFI_STRING;
    find.psz = u"ALPHA";
    EXPECT_EQ(SendMessageW(list, LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)), 1);
    find.flags = LVFI_PARTIAL;
    find.psz = u"br";
    EXPECT_EQ(SendMessageW(list, LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)), 2);
    find.flags = LVFI_PARAM;
    find.lParam = 3;
    // The search starts after the given row, so from row 0 only rows 1 and 2 are looked at and the
    // match in row 0 is missed. With LVFI_WRAP it goes on from the top and finds it.
    EXPECT_EQ(SendMessageW(list, LVM_FINDITEMW, 0, reinterpret_cast<LPARAM>(&find)), -1);
    find.flags = LVFI_PARAM | LVFI_WRAP;
    EXPECT_EQ(SendMessageW(list, LVM_FINDITEMW, 0, reinterpret_cast<LPARAM>(&find)), 0);

    LVITEMW select{};
    select.state = select.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&select));
    // Without captures the lambda converts to the plain function pointer the message needs. It is
    // handed the rows' data values, not their indexes; with values from 1 to 3 the difference
    // can't overflow an int.
    PFNLVCOMPARE byData = [](LPARAM a, LPARAM b, LPARAM) { return static_cast<int>(a - b); };
    ASSERT_TRUE(SendMessageW(list, LVM_SORTITEMS, 0, reinterpret_cast<LPARAM>(byData)));
    EXPECT_EQ(TextAt(list, 0, 0), u"alpha");
    EXPECT_EQ(TextAt(list, 2, 0), u"Charlie");
    // The selection moved with its item.
    EXPECT_EQ(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED), 2);

    parent.Clear();
    EXPECT_TRUE(SendMessageW(list, LVM_DELETEITEM, 2, 0));
    EXPECT_EQ(parent.Count(LVN_DELETEITEM), 1u);
    // The row deleted was the selected one, moved to index 2 by the sort, so the selection goes
    // with it and doesn't pass to a neighbour.
    EXPECT_EQ(SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0), 0);
    EXPECT_FALSE(SendMessageW(list, LVM_DELETEITEM, 5, 0));
    EXPECT_TRUE(SendMessageW(list, LVM_DELETEALLITEMS, 0, 0));
    EXPECT_EQ(parent.Count(LVN_DELETEALLITEMS), 1u);
    // One from the single delete and two from the rows the clearing removed. The failed delete of
    // index 5 adds none.
    EXPECT_EQ(parent.Count(LVN_DELETEITEM), 3u);
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 0);
    // A list that never held a row sizes its columns to their headings.
    HWND empty = MakeReport(parent);
    EXPECT_TRUE(SendMessageW(empty, LVM_SETCOLUMNWIDTH, 0, LVSCW_AUTOSIZE_USEHEADER));
    EXPECT_GT(SendMessageW(empty, LVM_GETCOLUMNWIDTH, 0, 0), 0);
    EXPECT_TRUE(SendMessageW(empty, LVM_SETCOLUMNWIDTH, 0, LVSCW_AUTOSIZE));
}

} // namespace list_view_test
