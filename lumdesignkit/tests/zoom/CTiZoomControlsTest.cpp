// The zoom controls on the headless back end: positions and percentages
// both ways, the custom value's reading and its dialog (the range box, the
// digits-only field, Enter and Escape), the zoom button's menu and clicks
// as heard by its parent, its theme's colours, and the slider as drawn in
// each state into a back buffer.
#include "lumdesignkit/controls/zoom/CTiDlgZoomCustom.h"
#include "lumdesignkit/controls/zoom/CTiSliderPaintManager.h"
#include "lumdesignkit/controls/zoom/CTiZoomButton.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"
#include "tests/TiBoxAnswer.h"
#include "tests/TiHostWindow.h"
#include "tests/TiScenes.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace CTiZoomControlsTest {

namespace headless = plat::headless;

void Key(UINT key)
{
    headless::KeyDown(key);
    headless::KeyUp(key);
}

std::u16string TextOf(HWND window)
{
    CString text;
    CWnd::FromHandle(window)->GetWindowText(text);
    return text.str();
}

// A bar whose geometry and tracking a test sets.
class SetBar : public CXTPScrollBase {
public:
    BOOL IsScrollBarEnabled() const override { return enabled; }
    CXTPScrollBarPaintManager* GetScrollBarPaintManager() const override { return nullptr; }
    XTP_SCROLLBAR_POSINFO& Pos() { return m_spi; }
    XTP_SCROLLBAR_TRACKINFO& Track() { return m_sti; }
    BOOL enabled = TRUE;
};

}  // namespace CTiZoomControlsTest

using namespace CTiZoomControlsTest;

TEST(CTiZoomMapping, PositionsAndPercentagesBothWays)
{
    struct Row {
        int position, percentage;
    };
    for (Row row : {Row{0, 20}, Row{120, 100}, Row{240, 400}, Row{60, 60}, Row{180, 250}}) {
        int position = row.position;
        EXPECT_EQ(CString(std::to_string(row.percentage).append("%").c_str()),
                  CTiZoomButton::GetZoomPercentile(position));
        EXPECT_EQ(row.percentage, position);
        EXPECT_EQ(row.position, CTiZoomButton::GetSliderPos(row.percentage));
    }
    EXPECT_EQ(140, CTiZoomButton::GetSliderPos(150));
    int back = 140;
    CTiZoomButton::GetZoomPercentile(back);
    EXPECT_EQ(150, back);
    EXPECT_EQ(82, CTiZoomButton::GetSliderPos(75));
    back = 82;
    CTiZoomButton::GetZoomPercentile(back);
    EXPECT_EQ(74, back) << "divisions truncate";
}

TEST(CTiZoomMapping, TheCustomValueIsReadAsTheCLibraryReadsIt)
{
    struct Row {
        const char16_t* text;
        int value;
    };
    for (Row row : {Row{u"150", 150}, Row{u"  150abc", 150}, Row{u"\t\n+42", 42}, Row{u"-7", -7}, Row{u"", 0},
                    Row{u"abc", 0}, Row{u"- 5", 0}, Row{u"99999999999999", INT_MAX}, Row{u"-99999999999999", INT_MIN}})
        EXPECT_EQ(row.value, CTiDlgZoomCustom::ParseValue(CString(row.text))) << CString(row.text).ToUtf8();
}

class CTiZoomSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::Reset();
        TiBoxAnswer::ResetBoxes();
    }
    void TearDown() override
    {
        headless::Reset();
        TiBoxAnswer::ResetBoxes();
    }
};

TEST_F(CTiZoomSuite, TheCustomDialogRefusesAValueOutOfRangeAndStaysOpen)
{
    int value = 100;
    CTiDlgZoomCustom dialog;
    dialog.SetMinMax(20, 400);
    dialog.SetZoomPercentile(&value);
    std::u16string label, shown, typed;
    DWORD selection = 0;
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        label = TextOf(::GetDlgItem(h, IDC_TI_ZOOM_LABEL));
        shown = TextOf(::GetDlgItem(h, IDC_TI_ZOOM_VALUE));
        selection = static_cast<DWORD>(::SendDlgItemMessageW(h, IDC_TI_ZOOM_VALUE, EM_GETSEL, 0, 0));
        TiScenes::ExpectScene(h, "zoom/zoom_custom");
        headless::Characters(u"1x0");
    });
    headless::ScriptWhenBlocked([&] {
        typed = TextOf(::GetDlgItem(dialog.GetSafeHwnd(), IDC_TI_ZOOM_VALUE));
        Key(VK_RETURN);
    });
    TiBoxAnswer::AnswerBox(u"OK");
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        EXPECT_EQ(u"10", TextOf(::GetDlgItem(h, IDC_TI_ZOOM_VALUE))) << "the wrong text is kept";
        EXPECT_EQ(::GetDlgItem(h, IDC_TI_ZOOM_VALUE), ::GetFocus());
        ::SetDlgItemTextW(h, IDC_TI_ZOOM_VALUE, u"150");
        Key(VK_RETURN);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(u"Magnification : 20 - 400", label);
    EXPECT_EQ(u"100", shown);
    EXPECT_EQ(MAKELONG(0, 3), selection);
    EXPECT_EQ(u"10", typed) << "only digits are typed";
    EXPECT_EQ(150, value);
    const auto boxes = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(u"Enter a value between 20 ~ 400.", boxes[0].text);
    EXPECT_EQ(u"Error", boxes[0].caption);
    EXPECT_EQ(UINT(MB_ICONSTOP), boxes[0].type);

    // Escape cancels and writes nothing.
    value = 100;
    CTiDlgZoomCustom again;
    again.SetZoomPercentile(&value);
    headless::ScriptWhenBlocked([&] {
        ::SetDlgItemTextW(again.GetSafeHwnd(), IDC_TI_ZOOM_VALUE, u"300");
        Key(VK_ESCAPE);
    });
    EXPECT_EQ(IDCANCEL, again.DoModal());
    EXPECT_EQ(100, value);
}

class CTiZoomButtonSuite : public CTiZoomSuite {
protected:
    void SetUp() override
    {
        CTiZoomSuite::SetUp();
        ASSERT_TRUE(host.CreateEx(0, nullptr, u"host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        ASSERT_TRUE(button.Create(u"100%", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 20, 120, 44), &host, 3035));
        button.SetPushButtonStyle(xtpButtonSplitDropDown);
        button.SetTheme(new CTiZoomButtonTheme);
    }
    void TearDown() override
    {
        button.DestroyWindow();
        host.DestroyWindow();
        CTiZoomSuite::TearDown();
    }
    // A click at x pixels from the button's right edge. The release is
    // injected after the press is taken: the menu opens over the button,
    // and a release queued with the press would land on its first row.
    void PressAt(int fromRight)
    {
        CRect rect;
        button.GetWindowRect(&rect);
        headless::AdvanceClock(1000);
        const int x = rect.right - fromRight, y = rect.CenterPoint().y;
        headless::MouseDown(x, y);
        TiPumpMessages();
        headless::MouseUp(x, y);
        TiPumpMessages();
    }
    // Picks the menu's row (0 = "400%") by a click when it opens.
    static void PickRow(int row)
    {
        headless::ScriptWhenBlocked([row] {
            CXTPPopupBar* popup = CXTPCommandBars::GetOpenPopup();
            ASSERT_NE(nullptr, popup);
            ASSERT_EQ(8, popup->GetControlCount());
            POINT at = popup->GetControl(row)->GetRect().CenterPoint();
            ::ClientToScreen(popup->GetSafeHwnd(), &at);
            headless::Click(at.x, at.y);
        });
    }
    std::vector<LPARAM> Heard() const
    {
        std::vector<LPARAM> percentages;
        for (const auto& [wParam, lParam] : host.received)
            percentages.push_back(lParam);
        return percentages;
    }
    TiHostWindow host{WM_ZOOM_CHANGE};
    CTiZoomButton button;
};

TEST_F(CTiZoomButtonSuite, ClicksAndTheMenuTellTheParent)
{
    PressAt(60);
    EXPECT_EQ(std::vector<LPARAM>{100}, Heard()) << "a click off the drop part resets";

    host.received.clear();
    PickRow(3);
    PressAt(5);
    EXPECT_EQ(std::vector<LPARAM>{150}, Heard());

    host.received.clear();
    headless::ScriptWhenBlocked([] { Key(VK_ESCAPE); });
    PressAt(5);
    EXPECT_TRUE(Heard().empty()) << "a dismissed menu tells nothing";

    // "Custom..": cancelled gives 100, a value gives itself.
    host.received.clear();
    PickRow(7);
    headless::ScriptWhenBlocked([] { Key(VK_ESCAPE); });
    PressAt(5);
    PickRow(7);
    headless::ScriptWhenBlocked([] {
        ::SetDlgItemTextW(::GetActiveWindow(), IDC_TI_ZOOM_VALUE, u"250");
        Key(VK_RETURN);
    });
    PressAt(5);
    EXPECT_EQ((std::vector<LPARAM>{100, 250}), Heard());
}

TEST_F(CTiZoomButtonSuite, TheThemeTakesTheDarkFacesAndOrangeFrames)
{
    auto* theme = static_cast<CTiZoomButtonTheme*>(button.GetTheme());
    EXPECT_EQ(RGB(35, 31, 32), COLORREF(theme->m_crBackHilite));
    EXPECT_EQ(RGB(60, 70, 72), COLORREF(theme->m_crBackPushed));
    EXPECT_EQ(RGB(255, 126, 0), COLORREF(theme->m_crBorderHilite));
    EXPECT_EQ(RGB(251, 176, 63), COLORREF(theme->m_crBorderPushed));
}

// The slider over a back buffer: each row sets the bar's state and checks
// the thumb's frame by its colour (or its absence).
class CTiSliderSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, kW, kH));
        dc.SelectObject(&bitmap);
        XTP_SCROLLBAR_POSINFO& pos = bar.Pos();
        pos.rc = CRect(0, 0, kW, kH);
        pos.posMin = 0;
        pos.posMax = 240;
        pos.page = 0;
        pos.pxTop = 0;
        pos.pxBottom = kW;
        pos.pxUpArrow = 16;
        pos.pxDownArrow = kW - 16;
        pos.pxThumbTop = 50;
        pos.pxThumbBottom = 59;
    }
    void Draw()
    {
        dc.FillSolidRect(0, 0, kW, kH, RGB(0, 200, 0));
        manager.DrawScrollBar(&dc, &bar);
    }
    static constexpr int kW = 120, kH = 17;
    CDC dc;
    CBitmap bitmap;
    SetBar bar;
    CTiSliderPaintManager manager;
};

TEST_F(CTiSliderSuite, TrackNotchButtonsAndThumbByState)
{
    manager.SetBackgroundColor(RGB(88, 88, 91));
    const int y = (0 + kH - 2) / 2;
    const COLORREF thumbNormal = RGB(231, 231, 231), thumbHot = RGB(255, 126, 0), thumbPressed = RGB(160, 30, 20);
    struct Row {
        BOOL enabled;
        BOOL tracking;
        int pressed, hot;
        COLORREF thumb;  // at the thumb's middle; the ground when none
    };
    const COLORREF ground = RGB(88, 88, 91);
    const Row rows[] = {
        {TRUE, FALSE, XTP_HTNONE, XTP_HTNONE, thumbNormal},
        {TRUE, FALSE, XTP_HTNONE, XTP_HTSCROLLTHUMB, thumbHot},
        {TRUE, FALSE, XTP_HTNONE, XTP_HTSCROLLDOWNPAGE, thumbHot},
        {TRUE, TRUE, XTP_HTSCROLLTHUMB, XTP_HTSCROLLTHUMB, thumbPressed},
        {TRUE, TRUE, XTP_HTSCROLLUPPAGE, XTP_HTNONE, thumbHot},
        {FALSE, FALSE, XTP_HTNONE, XTP_HTSCROLLTHUMB, ground},
    };
    for (const Row& row : rows) {
        bar.enabled = row.enabled;
        bar.Track().bTracking = row.tracking;
        bar.Track().nPressedPart = row.pressed;
        bar.Pos().ht = row.hot;
        Draw();
        EXPECT_EQ(ground, dc.GetPixel(30, 2)) << "the background";
        EXPECT_EQ(CTiSliderPaintManager::kTrack, dc.GetPixel(30, y));
        EXPECT_EQ(CTiSliderPaintManager::kTrack, dc.GetPixel(30, y + 1));
        const int notch = (16 + kW - 16 - 2) / 2;
        EXPECT_EQ(CTiSliderPaintManager::kTrack, dc.GetPixel(notch + 1, y - 2)) << "the middle notch";
        EXPECT_NE(ground, dc.GetPixel(8, 8)) << "the minus button";
        EXPECT_NE(ground, dc.GetPixel(kW - 8, 8)) << "the plus button";
        EXPECT_EQ(row.thumb, dc.GetPixel((50 + 59) / 2 + 1, y - 3)) << row.enabled << " " << row.pressed << " " << row.hot;
    }
    // The button frames follow their parts.
    bar.enabled = TRUE;
    bar.Track().bTracking = TRUE;
    bar.Track().nPressedPart = XTP_HTSCROLLUP;
    Draw();
    EXPECT_EQ(RGB(160, 30, 20), dc.GetPixel(2, 8)) << "minus pressed";
    bar.Track().bTracking = FALSE;
    bar.Pos().ht = XTP_HTSCROLLDOWN;
    Draw();
    EXPECT_EQ(RGB(255, 126, 0), dc.GetPixel(kW - 14, 8)) << "plus hot";
    EXPECT_EQ(RGB(206, 206, 206), dc.GetPixel(2, 8)) << "minus normal";
}

TEST_F(CTiSliderSuite, NarrowOrVerticalBarsDrawNothingAndTicksPlaceNotches)
{
    bar.Pos().rc = CRect(0, 0, 0, kH);
    Draw();
    EXPECT_EQ(RGB(0, 200, 0), dc.GetPixel(30, 2));
    bar.Pos().rc = CRect(0, 0, kW, kH);
    bar.Pos().fVert = TRUE;
    Draw();
    EXPECT_EQ(RGB(0, 200, 0), dc.GetPixel(30, 2));
    bar.Pos().fVert = FALSE;
    const double ticks[] = {0, 240};
    bar.SetTicks(ticks, 2);
    manager.SetBackgroundColor(RGB(88, 88, 91));
    Draw();
    const int y = (kH - 2) / 2;
    const int left = 16 + 6, right = kW - 16 - 6;
    EXPECT_EQ(CTiSliderPaintManager::kTrack, dc.GetPixel(left - 1, y - 3)) << "the first tick";
    EXPECT_EQ(CTiSliderPaintManager::kTrack, dc.GetPixel(right - 1, y - 3)) << "the last tick";
    EXPECT_EQ(RGB(88, 88, 91), dc.GetPixel((16 + kW - 16 - 2) / 2, y - 3)) << "no middle notch";
}

TEST_F(CTiZoomSuite, TheSliderControlInItsStates)
{
    TiHostWindow host{WM_HSCROLL};
    ASSERT_TRUE(host.CreateEx(0, nullptr, u"host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 60), nullptr, 0));
    CLumcodeeditCommandBarscrollBarCtrl slider;
    ASSERT_TRUE(slider.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(10, 10, 170, 40), &host, 3039));
    slider.ResizeScrollbar();
    CRect placed;
    slider.GetWindowRect(&placed);
    EXPECT_EQ(17, placed.Height());
    EXPECT_EQ(160, placed.Width());
    slider.SetScrollRange(0, 240, FALSE);
    slider.SetScrollPos(120, TRUE);
    slider.SetBackgroundColor(RGB(88, 88, 91));
    TiPumpMessages();
    ::RedrawWindow(slider.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    TiScenes::ExpectScene(slider.GetSafeHwnd(), "zoom/slider_normal");
    slider.EnableWindow(FALSE);
    ::RedrawWindow(slider.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    TiScenes::ExpectScene(slider.GetSafeHwnd(), "zoom/slider_disabled");
    // No context menu of the kit's.
    CRect rect;
    slider.GetWindowRect(&rect);
    EXPECT_EQ(0, slider.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(slider.GetSafeHwnd()),
                                    MAKELPARAM(rect.left + 5, rect.top + 5)));
    EXPECT_FALSE(CXTPCommandBars::IsTrackingPopup());
    slider.DestroyWindow();
    host.DestroyWindow();
}
