// The "SysTabControl32" and "tooltips_class32" window classes through
// their messages: a refused selection change, layout answers (padding,
// item size, ADJUSTRECT, rows), hit tests; a tip that asks its tool's
// window for the text (TTN_NEEDTEXT) and shows it, and hides again.
#include "ControlHarness.h"

#include <string>

namespace tab_tooltip_test {

using control_harness::ControlTest;
using control_harness::Parent;
using control_harness::Pump;

// Appends by inserting at the current count and returns the index the control answered. The first
// tab added to an empty control becomes the selected one, which the tests below build on.
int AddTab(HWND tab, const char16_t* text)
{
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPWSTR>(text);
    const int at = static_cast<int>(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0));
    return static_cast<int>(SendMessageW(tab, TCM_INSERTITEMW, at, reinterpret_cast<LPARAM>(&item)));
}

// Tab rectangles move with padding, style, minimum width and selection, so the tests ask again
// after such a change instead of keeping an old answer.
RECT TabRect(HWND tab, int index)
{
    RECT rect{};
    SendMessageW(tab, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

class TabMessages : public ControlTest {};

TEST_F(TabMessages, ParentMayRefuseASelectionChange)
{
    Parent parent;
    HWND tab = parent.Make(WC_TABCONTROLW, 0, 0, 0, 300, 200);
    AddTab(tab, u"Design");
    AddTab(tab, u"Source");
    AddTab(tab, u"Preview");
    EXPECT_EQ(SendMessageW(tab, TCM_GETCURSEL, 0, 0), 0);

    const RECT second = TabRect(tab, 1);
    parent.answer = [](NMHDR* h) -> LRESULT { return h->code == TCN_SELCHANGING ? TRUE : 0; };
    // The press alone is sent, because the tab changes its selection on button down and no release
    // is needed.
    SendMessageW(tab, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(second.left + 3, second.top + 3));
    EXPECT_EQ(SendMessageW(tab, TCM_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(parent.Count(TCN_SELCHANGING), 1u);
    EXPECT_EQ(parent.Count(TCN_SELCHANGE), 0u);

    parent.answer = nullptr;
    parent.Clear();
    SendMessageW(tab, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(second.left + 3, second.top + 3));
    EXPECT_EQ(SendMessageW(tab, TCM_GETCURSEL, 0, 0), 1);
    // The list is compared whole, so it checks the order and that nothing else was sent: the
    // question first, then the change, then the click.
    EXPECT_EQ(parent.Codes(), (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE, static_cast<UINT>(NM_CLICK)}));

    // The message changes it quietly and answers the previous one.
    parent.Clear();
    EXPECT_EQ(SendMessageW(tab, TCM_SETCURSEL, 2, 0), 1);
    EXPECT_TRUE(parent.heard.empty());
    // There are three tabs, so 7 is out of range: the answer is -1 and tab 2 stays selected. The
    // left arrow after it relies on that, moving from 2 to 1.
    EXPECT_EQ(SendMessageW(tab, TCM_SETCURSEL, 7, 0), -1);
    SendMessageW(tab, WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(SendMessageW(tab, TCM_GETCURSEL, 0, 0), 1);
}

TEST_F(TabMessages, LayoutAnswers)
{
    Parent parent;
    HWND tab = parent.Make(WC_TABCONTROLW, 0, 0, 0, 300, 200);
    AddTab(tab, u"One");
    AddTab(tab, u"Two");
    const RECT before = TabRect(tab, 0);
    SendMessageW(tab, TCM_SETPADDING, 0, MAKELPARAM(20, 3));
    const RECT padded = TabRect(tab, 0);
    // The padding is added on both sides of the text. Going from the default of 6 to 20 therefore
    // widens a tab by 2 * 14 = 28 pixels, whatever its text measures.
    EXPECT_EQ((padded.right - padded.left) - (before.right - before.left), 2 * (20 - 6));
    EXPECT_EQ(TabRect(tab, 1).left, padded.right);

    SendMessageW(tab, TCM_SETITEMSIZE, 0, MAKELPARAM(80, 24));
    SetWindowLongW(tab, GWL_STYLE, GetWindowLongW(tab, GWL_STYLE) | TCS_FIXEDWIDTH);
    // The style was changed behind the control's back, so this message makes it lay out its tabs
    // again. It carries no style structure, only 0, so the control has to read the style from the
    // window.
    SendMessageW(tab, WM_STYLECHANGED, GWL_STYLE, 0);
    EXPECT_EQ(TabRect(tab, 1).right - TabRect(tab, 1).left, 80);
    EXPECT_EQ(TabRect(tab, 1).bottom - TabRect(tab, 1).top, 24);
    // The answer is the previous minimum, -1 while none was set. The new one wins over the fixed
    // width, so tabs of 80 grow to 100.
    EXPECT_EQ(SendMessageW(tab, TCM_SETMINTABWIDTH, 0, 100), -1);
    EXPECT_EQ(TabRect(tab, 0).right - TabRect(tab, 0).left, 100);

    // The display area lies below the tabs, and back again.
    RECT area{0, 0, 300, 200};
    SendMessageW(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    EXPECT_GT(area.top, TabRect(tab, 0).bottom);
    EXPECT_GT(area.left, 0);
    // TRUE runs the conversion backwards, from display area to window. Starting from the rectangle
    // just computed, it has to arrive at the original 0 and 300.
    SendMessageW(tab, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&area));
    EXPECT_EQ(area.top, 0);
    EXPECT_EQ(area.right, 300);

    // Many tabs wrap in multiline style; the selected row sits lowest.
    for (int i = 0; i < 6; ++i)
        AddTab(tab, u"More");
    SetWindowLongW(tab, GWL_STYLE, (GetWindowLongW(tab, GWL_STYLE) & ~TCS_FIXEDWIDTH) | TCS_MULTILINE);
    SendMessageW(tab, WM_STYLECHANGED, GWL_STYLE, 0);
    // There are now eight tabs, and the minimum width of 100 still holds, so they need at least
    // 800 pixels where a row has 300.
    EXPECT_GE(SendMessageW(tab, TCM_GETROWCOUNT, 0, 0), 2);
    EXPECT_GT(TabRect(tab, 0).top, TabRect(tab, 7).top);

    TCHITTESTINFO hit{};
    hit.pt = POINT{TabRect(tab, 7).left + 2, TabRect(tab, 7).top + 2};
    EXPECT_EQ(SendMessageW(tab, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), 7);
    EXPECT_EQ(hit.flags, static_cast<UINT>(TCHT_ONITEM));
    // Near the bottom of the window this point is in the display area, under all the rows of tabs.
    hit.pt = POINT{150, 190};
    EXPECT_EQ(SendMessageW(tab, TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), -1);
    EXPECT_EQ(hit.flags, static_cast<UINT>(TCHT_NOWHERE));
}

class ToolTipMessages : public ControlTest {};

// The tip starts hidden and without size. TTS_ALWAYSTIP lets it show even when its owner isn't the
// active window, so the tests needn't activate the parent. The caller destroys it.
HWND MakeTip(HWND owner)
{
    return CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, TOOLTIPS_CLASSW, u"",
                           static_cast<DWORD>(WS_POPUP) | TTS_ALWAYSTIP,
                           0, 0, 0, 0, owner, nullptr, nullptr, nullptr);
}

std::u16string WindowText(HWND hwnd)
{
    char16_t buffer[128] = {};
    GetWindowTextW(hwnd, buffer, 128);
    return buffer;
}

// Runs one tool through both ways a tip learns of the mouse: first by subclassing the tool's
// window, then by messages relayed by hand. The clock is moved by the test, so no step waits in
// real time.
TEST_F(ToolTipMessages, NeedTextFillsTheShownTip)
{
    Parent parent;
    HWND tip = MakeTip(parent.Hwnd());
    ASSERT_TRUE(tip);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_SUBCLASS;
    tool.hwnd = parent.Hwnd();
    // Window and id together name the tool in later messages. The id also comes back as idFrom
    // when the tip asks for its text, which is how the answer below learns that tool 7 is meant.
    tool.uId = 7;
    tool.rect = RECT{10, 10, 60, 40};
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    ASSERT_TRUE(SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
    UINT_PTR askedFor = 0;
    parent.answer = [&](NMHDR* h) -> LRESULT {
        if (h->code == TTN_NEEDTEXTW) {
            askedFor = h->idFrom;
            auto* info = reinterpret_cast<NMTTDISPINFOW*>(h);
            std::u16string text = u"Saves the form";
            std::copy(text.begin(), text.end(), info->szText);
        }
        return 0;
    };

    // The move reaches the tip through the subclassed window.
    SendMessageW(parent.Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(20, 20));
    EXPECT_FALSE(IsWindowVisible(tip));
    // The delay is asked of the tip, not assumed, and passed by one millisecond. Until then the
    // tip has to stay hidden, as the check before this shows.
    plat::headless::AdvanceClock(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0) + 1);
    Pump();
    EXPECT_EQ(askedFor, 7u);
    EXPECT_TRUE(IsWindowVisible(tip));
    EXPECT_EQ(WindowText(tip), u"Saves the form");
    EXPECT_EQ(parent.Count(TTN_SHOW), 1u);

    // Leaving the tool hides it and tells.
    SendMessageW(parent.Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(200, 200));
    EXPECT_FALSE(IsWindowVisible(tip));
    EXPECT_EQ(parent.Count(TTN_POP), 1u);

    // A fixed text, changed later; an inactive tip shows nothing.
    SendMessageW(tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // Without TTF_SUBCLASS the tip no longer sees the parent's mouse moves, so from here on they
    // are handed over with TTM_RELAYEVENT.
    tool.uFlags = 0;
    tool.lpszText = const_cast<LPWSTR>(u"first");
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    tool.lpszText = const_cast<LPWSTR>(u"second");
    SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    MSG move{parent.Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(30, 30), 0, {}};
    SendMessageW(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
    plat::headless::AdvanceClock(1000);
    Pump();
    EXPECT_EQ(WindowText(tip), u"second");
    SendMessageW(tip, TTM_POP, 0, 0);
    EXPECT_FALSE(IsWindowVisible(tip));
    SendMessageW(tip, TTM_ACTIVATE, FALSE, 0);
    // The pointer is first taken out of the tool's rectangle, so that coming back to 30, 30 counts
    // as entering it afresh. The tip staying hidden is then due to its being inactive.
    move.lParam = MAKELPARAM(300, 300);
    SendMessageW(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
    move.lParam = MAKELPARAM(30, 30);
    SendMessageW(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move));
    plat::headless::AdvanceClock(1000);
    Pump();
    EXPECT_FALSE(IsWindowVisible(tip));
    DestroyWindow(tip);
}

// With TTF_TRACK the program shows, places and hides the tip itself, so there is no mouse move and
// no clock here. TTF_ABSOLUTE puts it exactly at the given screen point.
TEST_F(ToolTipMessages, TrackedTipShowsWhereItIsPut)
{
    Parent parent;
    HWND tip = MakeTip(parent.Hwnd());
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = parent.Hwnd();
    tool.uId = 1;
    tool.lpszText = const_cast<LPWSTR>(u"peg 0.5");
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // The position is set before the tip is activated, so it appears at 120, 80 at once.
    SendMessageW(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(120, 80));
    SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    EXPECT_TRUE(IsWindowVisible(tip));
    RECT place{};
    GetWindowRect(tip, &place);
    EXPECT_EQ(place.left, 120);
    EXPECT_EQ(place.top, 80);
    SendMessageW(tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
    EXPECT_FALSE(IsWindowVisible(tip));
    DestroyWindow(tip);
}

} // namespace tab_tooltip_test
