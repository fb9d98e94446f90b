// The scroll bar, trackbar, up-down and progress window classes, and the
// static's clicks, on the headless layer: the codes clicks and keys send,
// auto-repeat on the virtual clock, clamping, a spin button with a buddy
// edit, and the progress bar's steps.
#include "ControlTestWindow.h"

#include "platform/window/Headless.h"
#include "platform/window/WinScroll.h"
#include "lummfc/controls/CSliderCtrl.h"
#include "lummfc/gdi/GdiCalls.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace BarControlsTest {

using namespace ControlTestWindow;

// The fixture for the bar tests. The members' order matters: reset is built before parent and
// destroyed after it, so the parent window's whole life lies inside the reset.
class BarWindows : public ::testing::Test {
protected:
    LayerReset reset;
    Parent parent;
    // Picks the codes of one message out of all the parent heard, in order of arrival. Tests
    // compare the whole list, so a code too many, one missing or two swapped fails. It also serves
    // for WM_NOTIFY, where the code is the notification's.
    std::vector<UINT> Scrolls(UINT message) const
    {
        std::vector<UINT> codes;
        for (const Heard& h : parent.heard)
            if (h.message == message)
                codes.push_back(h.code);
        return codes;
    }
};

TEST_F(BarWindows, ScrollBarPartsSendTheirCodes)
{
    // 20 across, 200 along: arrows of 20, a thumb of a tenth of the track.
    HWND bar = parent.Child(WC_SCROLLBARW, u"", SBS_VERT, 10, 10, 20, 200, 3);
    // The fields after the mask are least 0, greatest 99, page 10, position 45 and track position.
    // With a page of 10 the last position the bar can reach is 99 - 10 + 1 = 90, the number the
    // thumb arithmetic below divides by.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 45, 0};
    EXPECT_EQ(45, SendMessageW(bar, SBM_SETSCROLLINFO, TRUE, reinterpret_cast<LPARAM>(&info)));
    struct Row {
        int y;
        UINT code;
    };
    // Track 160 long from 20; thumb 16 at 20 + 144 * 45 / 90 = 92.
    const Row rows[] = {{5, SB_LINEUP}, {195, SB_LINEDOWN}, {50, SB_PAGEUP}, {150, SB_PAGEDOWN}};
    // The thumb covers 92 to 107, so 50 is track above it and 150 track below it, while 5 and 195
    // fall in the two arrows. The record is cleared for each row so that its list starts empty.
    for (const Row& row : rows) {
        parent.heard.clear();
        ClickAt(bar, 10, row.y);
        EXPECT_EQ((std::vector<UINT>{row.code, SB_ENDSCROLL}), Scrolls(WM_VSCROLL)) << "y " << row.y;
        EXPECT_EQ(bar, parent.heard.at(0).from);
    }
    // The bar does not move itself.
    EXPECT_EQ(45, SendMessageW(bar, SBM_GETPOS, 0, 0));

    // Dragging the thumb tracks, then tells the final position.
    parent.heard.clear();
    // Inside the thumb, 8 pixels below its top, so the press starts a drag and pages nothing.
    POINT at{10, 100};
    ClientToScreen(bar, &at);
    plat::headless::MouseDown(at.x, at.y);
    // 16 pixels of the thumb's 144 pixels of travel are 16 * 90 / 144 = 10 positions, so the first
    // track message carries 45 + 10 = 55.
    plat::headless::MouseMove(at.x, at.y + 16);
    Pump();
    // The pointer leaves the 20 wide bar sideways and the drag must go on. Down 80 would put the
    // thumb's top at 172, past its last place at 164, so the position is held at 90 and not 45 +
    // 50 = 95.
    plat::headless::MouseMove(at.x + 150, at.y + 80);
    Pump();
    // The track position has to be asked for while the button is still down, as it belongs to the
    // running drag.
    SCROLLINFO track{sizeof track, SIF_TRACKPOS, 0, 0, 0, 0, 0};
    SendMessageW(bar, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&track));
    EXPECT_EQ(90, track.nTrackPos);
    plat::headless::MouseUp(at.x + 150, at.y + 80);
    Pump();
    EXPECT_EQ((std::vector<UINT>{SB_THUMBTRACK, SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}), Scrolls(WM_VSCROLL));
    // These indexes count all messages the parent recorded, not just scrolls, so they hold while
    // nothing else is heard during the drag. Entry 0 is the first move, entry 2 the
    // SB_THUMBPOSITION sent on release.
    EXPECT_EQ(55, parent.heard.at(0).position);
    EXPECT_EQ(90, parent.heard.at(2).position);
}

TEST_F(BarWindows, AHeldArrowRepeatsOnTheClock)
{
    HWND bar = parent.Child(WC_SCROLLBARW, u"", SBS_HORZ, 10, 10, 200, 20, 3);
    // The bar is 200 long with an arrow of 20 at its end, so 195 presses the far arrow.
    POINT at{195, 10};
    ClientToScreen(bar, &at);
    plat::headless::MouseDown(at.x, at.y);
    Pump();
    // Time moves here by AdvanceClock alone, so the count of repeats is exact. The first wait of
    // 200 ms gives one repeat and the two of 50 ms one each; with the press itself that makes four
    // line codes before the end.
    plat::headless::AdvanceClock(200);
    Pump();
    plat::headless::AdvanceClock(50);
    Pump();
    plat::headless::AdvanceClock(50);
    Pump();
    plat::headless::MouseUp(at.x, at.y);
    Pump();
    // SB_LINEDOWN has the same value as SB_LINERIGHT, which is why it can stand for a horizontal
    // bar's arrow.
    EXPECT_EQ((std::vector<UINT>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}),
              Scrolls(WM_HSCROLL));
}

TEST_F(BarWindows, ScrollInfoIsClampedAsWin32Clamps)
{
    HWND bar = parent.Child(WC_SCROLLBARW, u"", SBS_HORZ, 10, 10, 200, 20, 3);
    // The range 10 to 20 holds 11 positions, so the page of 50 is cut to 11. The last position is
    // then 20 - 11 + 1 = 10, and the asked 100 comes back as 10.
    SCROLLINFO info{sizeof info, SIF_ALL, 10, 20, 50, 100, 0};
    EXPECT_EQ(10, SendMessageW(bar, SBM_SETSCROLLINFO, FALSE, reinterpret_cast<LPARAM>(&info)));
    SCROLLINFO out{sizeof out, SIF_ALL, 0, 0, 0, 0, 0};
    SendMessageW(bar, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&out));
    EXPECT_EQ(11u, out.nPage);
    // Without SIF_RANGE the old range stays. A page of 4 lets the position go up to 20 - 4 + 1 =
    // 17, so 100 is cut to 17 this time.
    info = SCROLLINFO{sizeof info, SIF_PAGE | SIF_POS, 0, 0, 4, 100, 0};
    EXPECT_EQ(17, SendMessageW(bar, SBM_SETSCROLLINFO, FALSE, reinterpret_cast<LPARAM>(&info)));
    // SBM_SETPOS answers the position before the change, 17, where SBM_SETSCROLLINFO above
    // answered the new one.
    EXPECT_EQ(17, SendMessageW(bar, SBM_SETPOS, 12, FALSE));
    EXPECT_EQ(12, SendMessageW(bar, SBM_GETPOS, 0, 0));
}

TEST_F(BarWindows, TrackbarMovesItselfThenTells)
{
    HWND slider = parent.Child(TRACKBAR_CLASSW, u"", TBS_HORZ | TBS_AUTOTICKS, 10, 10, 218, 30, 4);
    SendMessageW(slider, TBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
    SendMessageW(slider, TBM_SETTICFREQ, 10, 0);
    // A tick at 0, 10, 20 and on to 100 makes 11, both ends counted.
    EXPECT_EQ(11, SendMessageW(slider, TBM_GETNUMTICS, 0, 0));
    // The page size nobody has set is a fifth of the range, 100 / 5 = 20. Setting it answers that
    // old value, and the 25 put in its place is what the paging below moves by.
    EXPECT_EQ(20, SendMessageW(slider, TBM_GETPAGESIZE, 0, 0));
    EXPECT_EQ(20, SendMessageW(slider, TBM_SETPAGESIZE, 0, 25));
    SendMessageW(slider, TBM_SETPOS, TRUE, 150);
    EXPECT_EQ(100, SendMessageW(slider, TBM_GETPOS, 0, 0));
    SendMessageW(slider, TBM_SETPOS, TRUE, 50);
    // Positions set by message are not told to the parent; it hears of moves the user makes.
    EXPECT_TRUE(parent.heard.empty());

    // From 50, the right arrow adds the line size of 1, Page Down adds the page of 25 to make 76,
    // and Home goes to the low end. The slider changes its own position, unlike the scroll bar,
    // and follows each key's code with TB_ENDTRACK.
    SetFocus(slider);
    PressKey(VK_RIGHT);
    EXPECT_EQ(51, SendMessageW(slider, TBM_GETPOS, 0, 0));
    PressKey(VK_NEXT);
    EXPECT_EQ(76, SendMessageW(slider, TBM_GETPOS, 0, 0));
    PressKey(VK_HOME);
    EXPECT_EQ(0, SendMessageW(slider, TBM_GETPOS, 0, 0));
    EXPECT_EQ((std::vector<UINT>{TB_LINEDOWN, TB_ENDTRACK, TB_PAGEDOWN, TB_ENDTRACK, TB_TOP, TB_ENDTRACK}),
              Scrolls(WM_HSCROLL));
    // Reads the parent's record at the moment it is called, so after the clear below it counts the
    // mouse part alone.
    const auto releases = [&] {
        const std::vector<UINT> codes = Scrolls(WM_NOTIFY);
        return std::count(codes.begin(), codes.end(), NM_RELEASEDCAPTURE);
    };
    EXPECT_EQ(0, releases()) << "keys take no capture";

    // A click beside the thumb pages towards it; a drag tracks.
    parent.heard.clear();
    // The thumb stands at 0 on the left and the click lands well to its right, so the slider goes
    // one page of 25 that way and not to the clicked point.
    ClickAt(slider, 200, 15);
    EXPECT_EQ(25, SendMessageW(slider, TBM_GETPOS, 0, 0));
    RECT thumb;
    SendMessageW(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    // The thumb's rectangle comes in the slider's client coordinates, while the headless mouse
    // takes screen ones.
    POINT at{(thumb.left + thumb.right) / 2, (thumb.top + thumb.bottom) / 2};
    ClientToScreen(slider, &at);
    plat::headless::MouseDown(at.x, at.y);
    // 100 pixels are worth 50 positions on this slider, two pixels a position, so the drag ends at
    // 25 + 50 = 75.
    plat::headless::MouseMove(at.x + 100, at.y);
    plat::headless::MouseUp(at.x + 100, at.y);
    Pump();
    EXPECT_EQ(75, SendMessageW(slider, TBM_GETPOS, 0, 0));
    EXPECT_EQ((std::vector<UINT>{TB_PAGEDOWN, TB_ENDTRACK, TB_THUMBTRACK, TB_THUMBPOSITION, TB_ENDTRACK}),
              Scrolls(WM_HSCROLL));
    const auto thumbPosition = std::find_if(parent.heard.begin(), parent.heard.end(), [](const Heard& h) {
        return h.message == WM_HSCROLL && h.code == TB_THUMBPOSITION;
    });
    // Asserted, not expected, because the next line reads through the iterator and must not do so
    // at the end.
    ASSERT_NE(thumbPosition, parent.heard.end());
    EXPECT_EQ(75, thumbPosition->position);
    EXPECT_EQ(2, releases()) << "the page press and the drag each let the capture go";
}

TEST_F(BarWindows, SpinButtonStepsItsBuddyEdit)
{
    // The edit has to be made before the spin button: UDS_AUTOBUDDY takes the window just before
    // it in z-order as the buddy.
    HWND edit = parent.Child(WC_EDITW, u"", ES_AUTOHSCROLL, 10, 10, 80, 20, 5);
    HWND spin = parent.Child(UPDOWN_CLASSW, u"", UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 0,
                             0, 16, 20, 6);
    EXPECT_EQ(edit, reinterpret_cast<HWND>(SendMessageW(spin, UDM_GETBUDDY, 0, 0)));
    EXPECT_EQ(u"0", TextOf(edit));
    // The arrows sit over the buddy's right edge, which gave them room.
    RECT buddy, arrows;
    GetWindowRect(edit, &buddy);
    GetWindowRect(spin, &arrows);
    // The arrows are 16 wide and overlap the edit by 2, so the edit gives up 14 of its 80 and
    // keeps 66.
    EXPECT_EQ(66, buddy.right - buddy.left);
    EXPECT_EQ(buddy.right - 2, arrows.left);
    // Both start at 1, which is neither expected answer, so the control must have written them.
    int low = 1, high = 1;
    SendMessageW(spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    EXPECT_EQ(100, low);  // Win32's default range runs downwards
    EXPECT_EQ(0, high);
    SendMessageW(spin, UDM_SETRANGE32, 0, 1500);
    SendMessageW(spin, UDM_SETPOS32, 0, 998);
    EXPECT_EQ(u"998", TextOf(edit));

    // The upper half of the 20 high control is the up arrow. Two clicks go from 998 through 999 to
    // 1000, which crosses into the thousands separator that the buddy's text shows by default.
    ClickAt(spin, 8, 3);
    ClickAt(spin, 8, 3);
    EXPECT_EQ(u"1,000", TextOf(edit));
    EXPECT_EQ(1000, SendMessageW(spin, UDM_GETPOS32, 0, 0));
    std::vector<int> deltas;
    // For UDN_DELTAPOS the recorded position is the step the control proposes, not the place it
    // stands at.
    for (const Heard& h : parent.heard)
        if (h.message == WM_NOTIFY && h.code == UDN_DELTAPOS)
            deltas.push_back(h.position);
    EXPECT_EQ((std::vector<int>{1, 1}), deltas);
    EXPECT_EQ((std::vector<UINT>{SB_THUMBPOSITION, SB_ENDSCROLL, SB_THUMBPOSITION, SB_ENDSCROLL}), Scrolls(WM_VSCROLL));
    // The lower arrow, and the buddy's arrow keys.
    ClickAt(spin, 8, 17);
    // 17 is in the lower half, so 1000 goes down to 999.
    EXPECT_EQ(999, SendMessageW(spin, UDM_GETPOS32, 0, 0));
    SetFocus(edit);
    // The key goes to the edit, which has the focus; UDS_ARROWKEYS lets the spin button act on it.
    PressKey(VK_UP);
    EXPECT_EQ(1000, SendMessageW(spin, UDM_GETPOS32, 0, 0));
    // A typed number is read back; a refusal from the parent stops a step.
    SetWindowTextW(edit, u"1,400");
    // A nonzero answer to UDN_DELTAPOS forbids the change. The click would otherwise have made
    // 1401 out of the typed 1,400.
    parent.notifyAnswer = 1;
    ClickAt(spin, 8, 3);
    // Starts as TRUE so that the FALSE expected below must come from the control; the next call
    // then has to turn it back to TRUE for text that is no number.
    BOOL failed = TRUE;
    EXPECT_EQ(1400, SendMessageW(spin, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&failed)));
    EXPECT_FALSE(failed);
    SetWindowTextW(edit, u"abc");
    SendMessageW(spin, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&failed));
    EXPECT_TRUE(failed);
}

TEST_F(BarWindows, SpinWrapsOnlyWhenAsked)
{
    HWND wrap = parent.Child(UPDOWN_CLASSW, u"", UDS_WRAP, 10, 10, 16, 20, 6);
    HWND stop = parent.Child(UPDOWN_CLASSW, u"", 0, 40, 10, 16, 20, 7);
    // Both start at the top of 0 to 3 and get the same click on the up arrow, so the style is the
    // one thing that can part their results: 3 goes round to 0 or stays.
    for (HWND spin : {wrap, stop}) {
        SendMessageW(spin, UDM_SETRANGE32, 0, 3);
        SendMessageW(spin, UDM_SETPOS32, 0, 3);
        ClickAt(spin, 8, 3);
    }
    EXPECT_EQ(0, SendMessageW(wrap, UDM_GETPOS32, 0, 0));
    EXPECT_EQ(3, SendMessageW(stop, UDM_GETPOS32, 0, 0));
}

TEST_F(BarWindows, ProgressStepsWrapAndAnswerThePreviousValue)
{
    HWND bar = parent.Child(PROGRESS_CLASSW, u"", 0, 10, 10, 200, 16, 8);
    // The answer is the range before the change, low end in the low word and high end in the high
    // word: the default 0 to 100.
    EXPECT_EQ(MAKELRESULT(0, 100), SendMessageW(bar, PBM_SETRANGE32, 0, 50));
    // The setters answer what they replace, here the default step of 10, then the starting
    // position 0.
    EXPECT_EQ(10, SendMessageW(bar, PBM_SETSTEP, 20, 0));
    EXPECT_EQ(0, SendMessageW(bar, PBM_SETPOS, 30, 0));
    // 30 + 20 lands exactly on the top of 50, which is still in range and does not wrap.
    EXPECT_EQ(30, SendMessageW(bar, PBM_STEPIT, 0, 0));
    EXPECT_EQ(50, SendMessageW(bar, PBM_GETPOS, 0, 0));
    // 50 + 20 = 70 is past the top, so the step wraps and leaves the 20 that went over.
    SendMessageW(bar, PBM_STEPIT, 0, 0);
    EXPECT_EQ(20, SendMessageW(bar, PBM_GETPOS, 0, 0));
    // PBM_DELTAPOS does not wrap: 20 + 100 stops at 50. Its answer is again the position before
    // the move.
    EXPECT_EQ(20, SendMessageW(bar, PBM_DELTAPOS, 100, 0));
    EXPECT_EQ(50, SendMessageW(bar, PBM_GETPOS, 0, 0));
    EXPECT_EQ(0, SendMessageW(bar, PBM_GETRANGE, TRUE, 0));
    EXPECT_EQ(50, SendMessageW(bar, PBM_GETRANGE, FALSE, 0));
}

TEST_F(BarWindows, StaticsLetClicksThroughUnlessTheyNotify)
{
    HWND plain = parent.Child(WC_STATICW, u"label", SS_LEFT, 10, 10, 80, 20, 11);
    HWND notify = parent.Child(WC_STATICW, u"link", SS_NOTIFY, 10, 40, 80, 20, 12);
    EXPECT_EQ(HTTRANSPARENT, SendMessageW(plain, WM_NCHITTEST, 0, 0));
    EXPECT_EQ(DLGC_STATIC, SendMessageW(plain, WM_GETDLGCODE, 0, 0));
    ClickAt(notify, 5, 5);
    EXPECT_EQ(std::vector<UINT>{STN_CLICKED}, parent.Commands(12));
    // A made-up handle value and no bitmap. The test checks that the static keeps the value and
    // hands it back, with 0 as the previous image at the first call.
    auto image = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(0x1000));
    EXPECT_EQ(0, SendMessageW(plain, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(image)));
    EXPECT_EQ(reinterpret_cast<LRESULT>(image), SendMessageW(plain, STM_GETIMAGE, IMAGE_BITMAP, 0));
    EXPECT_EQ(u"label", TextOf(plain));
}

TEST_F(BarWindows, StaticsAskTheirParentForTheirColours)
{
    // The test owns this brush. The label paints with it through the parent's answer, so it is
    // deleted last, after the label is destroyed.
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    parent.colourBrush = red;
    parent.colourText = RGB(0, 0, 255);
    HWND label = parent.Child(WC_STATICW, u"WWWW", SS_LEFT, 10, 10, 80, 20, 11);
    // Paints at once, so both the question to the parent and the pixels are there to check.
    UpdateWindow(label);
    bool asked = false;
    for (const Heard& h : parent.heard)
        asked |= h.message == WM_CTLCOLORSTATIC && h.from == label;
    EXPECT_TRUE(asked);
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(label, &image));
    // Four bytes a pixel, stored blue, green, red, alpha, row after row; RGB wants red first,
    // hence the reversed indexes.
    auto pixel = [&image](int x, int y) {
        const uint8_t* p = image.bgra.data() + (static_cast<size_t>(y) * image.width + x) * 4;
        return RGB(p[2], p[1], p[0]);
    };
    // Close to the lower right corner of the 80 by 20 label, away from the text at the left.
    EXPECT_EQ(RGB(255, 0, 0), pixel(78, 18));  // the parent's brush behind
    // Searches an area and not one fixed pixel, as where the glyphs put ink depends on the font.
    // The wide W strokes make a pixel of the full text colour likely.
    bool blueText = false;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 40; ++x)
            blueText |= pixel(x, y) == RGB(0, 0, 255);
    EXPECT_TRUE(blueText);  // in the parent's text colour
    DestroyWindow(label);
    DeleteObject(red);
}

}  // namespace BarControlsTest
