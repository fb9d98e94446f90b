// The IDE's button themes state by state, each drawn into a back buffer
// and read back (fill in the middle, frame at the corner), the text
// colours, and the buttons' icon and tooltip rules.
#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/button/CTiButtonThemes.h"

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/window/CPaintDC.h"
#include "lumuikit/theme/CXTPColorManager.h"
#include "platform/window/Headless.h"
#include "tests/TiRecordingWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace CTiButtonThemesTest {

// Draws each button theme straight into an off-screen bitmap for a chosen state and compares two
// pixels with the expected colours. The fixture supplies a parent window; every test makes its own
// button, and the drawing tests build a Buffer from that button, let the theme paint into its DC
// and take a Look back. The older themes are handed a DRAWITEMSTRUCT, the newer ones an
// XTP_BUTTON_STATE, so hover and press need no mouse input. The remaining tests ask themes and
// buttons directly for colours, icons and tooltips.
constexpr int kW = 60;
constexpr int kH = 24;
// No theme is expected to paint with this colour, so a pixel that still reads kPaper was left
// alone.
constexpr COLORREF kPaper = RGB(1, 2, 3);

struct Look {
    COLORREF fill;
    COLORREF frame;
};

// A white-free back buffer the size of a button.
class Buffer {
public:
    // The bitmap must be made compatible with the window's DC: a fresh memory DC holds a one-pixel
    // monochrome bitmap, and a bitmap compatible with that would have no colours to read back.
    explicit Buffer(CWnd& window)
    {
        CClientDC screen(&window);
        dc.CreateCompatibleDC(&screen);
        paper.CreateCompatibleBitmap(&screen, kW, kH);
        previous = dc.SelectObject(&paper);
        dc.FillSolidRect(0, 0, kW, kH, kPaper);
    }
    // Members die in reverse order, paper before dc, so the bitmap has to be deselected here; GDI
    // does not delete a bitmap that is still selected into a DC.
    ~Buffer() { dc.SelectObject(previous); }
    // Samples (30, 12) for the fill and (0, 0) for the frame. The drawn buttons have an empty
    // caption, as text over the middle pixel would be read as fill.
    Look Read() { return {dc.GetPixel(kW / 2, kH / 2), dc.GetPixel(0, 0)}; }

    CDC dc;
    CBitmap paper;
    CBitmap* previous = nullptr;
};

class CTiButtonThemeSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        parent = std::make_unique<TiRecordingWindow>();
    }
    void TearDown() override
    {
        parent.reset();
        plat::headless::Reset();
    }
    CWnd* Parent() { return CWnd::FromHandle(parent->Handle()); }
    std::unique_ptr<TiRecordingWindow> parent;
};

TEST_F(CTiButtonThemeSuite, OlderButtonThemesPaintByState)
{
    const COLORREF face = XTPColorManager()->GetColor(COLOR_BTNFACE);
    struct Row {
        CRuntimeClass* theme;
        UINT state;
        Look look;  // fill 0xFFFFFFFF: the kit's own (only compared with a plain kit theme)
    };
    const Look hot{RGB(35, 31, 32), RGB(255, 126, 0)};
    const Look pressed{RGB(60, 70, 72), RGB(251, 176, 63)};
    const Look light{RGB(231, 231, 231), RGB(231, 231, 231)};
    const Look dataset{RGB(206, 206, 206), RGB(206, 206, 206)};
    // Each row gives a theme, an item state and the two colours it must leave. CTiButtonTheme
    // paints checked as pressed; for CTiButtonTheme2 hot wins when ODS_CHECKED and ODS_HOTLIGHT
    // are set together, and its disabled look equals its resting one.
    const Row rows[] = {
        {LUM_RUNTIME_CLASS(CTiButtonTheme), ODS_HOTLIGHT, hot},
        {LUM_RUNTIME_CLASS(CTiButtonTheme), ODS_SELECTED, pressed},
        {LUM_RUNTIME_CLASS(CTiButtonTheme), ODS_CHECKED, pressed},
        {LUM_RUNTIME_CLASS(CTiButtonTheme), 0, {face, RGB(173, 173, 173)}},
        {LUM_RUNTIME_CLASS(CTiButtonTheme2), ODS_DISABLED, light},
        {LUM_RUNTIME_CLASS(CTiButtonTheme2), 0, light},
        {LUM_RUNTIME_CLASS(CTiButtonTheme2), ODS_CHECKED | ODS_HOTLIGHT, hot},
        {LUM_RUNTIME_CLASS(CTiButtonTheme2), ODS_SELECTED, pressed},
        {LUM_RUNTIME_CLASS(CTiButtonThemeDataset), ODS_DISABLED, dataset},
        {LUM_RUNTIME_CLASS(CTiButtonThemeDataset), 0, dataset},
        {LUM_RUNTIME_CLASS(CTiButtonThemeDataset), ODS_HOTLIGHT, hot},
    };
    for (const Row& row : rows) {
        CTiButtonControl button(row.theme);
        ASSERT_TRUE(button.Create(u"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, kW, kH), Parent(), 1700));
        Buffer buffer(button);
        // Filled in by hand as an owner-draw message would carry it, so the state comes from the
        // row and not from the button, which itself stays enabled.
        DRAWITEMSTRUCT dis{};
        dis.hDC = buffer.dc.GetSafeHdc();
        dis.rcItem = RECT{0, 0, kW, kH};
        dis.itemState = row.state;
        dis.hwndItem = button.GetSafeHwnd();
        ASSERT_TRUE(button.GetTheme()->DrawButtonThemeBackground(&dis, &button)) << row.theme->m_lpszClassName;
        const Look look = buffer.Read();
        EXPECT_EQ(row.look.fill, look.fill) << row.theme->m_lpszClassName << " " << row.state;
        EXPECT_EQ(row.look.frame, look.frame) << row.theme->m_lpszClassName << " " << row.state;
        button.DestroyWindow();
    }
    // A disabled CTiButtonTheme button is a plain kit button.
    for (CRuntimeClass* theme : {LUM_RUNTIME_CLASS(CTiButtonTheme), LUM_RUNTIME_CLASS(CXTButtonTheme)}) {
        // Static so that it outlives the loop pass: the first pass, CTiButtonTheme, stores its
        // pixels here and the second, CXTButtonTheme, is compared with them. The order of the
        // theme list therefore matters.
        static Look plain{};
        CTiButtonControl button(theme);
        ASSERT_TRUE(button.Create(u"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, kW, kH), Parent(), 1701));
        Buffer buffer(button);
        DRAWITEMSTRUCT dis{};
        dis.hDC = buffer.dc.GetSafeHdc();
        dis.rcItem = RECT{0, 0, kW, kH};
        dis.itemState = ODS_DISABLED;
        dis.hwndItem = button.GetSafeHwnd();
        button.GetTheme()->DrawButtonThemeBackground(&dis, &button);
        const Look look = buffer.Read();
        if (theme == LUM_RUNTIME_CLASS(CTiButtonTheme)) {
            plain = look;
        } else {
            EXPECT_EQ(plain.fill, look.fill);
            EXPECT_EQ(plain.frame, look.frame);
        }
        button.DestroyWindow();
    }
}

TEST_F(CTiButtonThemeSuite, TextColoursOfTheSecondTheme)
{
    CTiButtonControl button(LUM_RUNTIME_CLASS(CTiButtonTheme2));
    ASSERT_TRUE(button.Create(u"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, kW, kH), Parent(), 1702));
    CXTButtonTheme* theme = button.GetTheme();
    EXPECT_EQ(RGB(57, 57, 60), theme->GetTextColor(0, &button));
    EXPECT_EQ(RGB(255, 255, 255), theme->GetTextColor(ODS_HOTLIGHT, &button));
    EXPECT_EQ(XTPColorManager()->GetColor(COLOR_GRAYTEXT), theme->GetTextColor(ODS_DISABLED, &button));
}

TEST_F(CTiButtonThemeSuite, NewerButtonThemesPaintByState)
{
    struct Row {
        bool path;  // CTiPathButtonTheme, else CTiStyleButtonTheme
        XTP_BUTTON_STATE state;
        Look look;
        bool drawsNothing;
    };
    // Arguments run enabled, hot, pushed, checked, flat; state(TRUE, TRUE, TRUE, FALSE, FALSE) is
    // a hot button held down.
    auto state = [](BOOL enabled, BOOL hot, BOOL pushed, BOOL checked, BOOL flat) {
        XTP_BUTTON_STATE s;
        s.rcButton = CRect(0, 0, kW, kH);
        s.bEnabled = enabled;
        s.bHot = hot;
        s.bPushed = pushed;
        s.bChecked = checked;
        s.bFlat = flat;
        return s;
    };
    // In the style theme hot decides the fill, while the frame tells pushed and checked apart: hot
    // gives fill 35, 31, 32, and pushing changes only the frame, from 255, 126, 0 to 158, 11, 15.
    // The flat row expects kPaper at both points, as nothing is drawn at rest.
    const Row rows[] = {
        {false, state(TRUE, FALSE, FALSE, FALSE, FALSE), {RGB(60, 60, 72), RGB(173, 173, 173)}, false},
        {false, state(TRUE, TRUE, FALSE, FALSE, FALSE), {RGB(35, 31, 32), RGB(255, 126, 0)}, false},
        {false, state(TRUE, TRUE, TRUE, FALSE, FALSE), {RGB(35, 31, 32), RGB(158, 11, 15)}, false},
        {false, state(TRUE, FALSE, FALSE, TRUE, FALSE), {RGB(60, 60, 72), RGB(251, 176, 63)}, false},
        {false, state(TRUE, FALSE, FALSE, FALSE, TRUE), {kPaper, kPaper}, true},
        {true, state(FALSE, FALSE, FALSE, FALSE, FALSE), {RGB(199, 199, 199), RGB(199, 199, 199)}, false},
        {true, state(TRUE, TRUE, FALSE, FALSE, FALSE), {RGB(88, 88, 91), RGB(88, 88, 91)}, false},
        {true, state(TRUE, FALSE, FALSE, FALSE, FALSE), {RGB(88, 88, 91), RGB(88, 88, 91)}, false},
    };
    for (const Row& row : rows) {
        CXTPButton button;
        ASSERT_TRUE(button.Create(u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, kW, kH), Parent(), 1703));
        std::unique_ptr<CXTPButtonTheme> theme;
        if (row.path)
            theme = std::make_unique<CTiPathButtonTheme>();
        else
            theme = std::make_unique<CTiStyleButtonTheme>();
        // The theme is not attached to the button, so its metrics are loaded by hand before it
        // draws.
        theme->RefreshMetrics(&button);
        Buffer buffer(button);
        theme->DrawButton(&buffer.dc, &button, row.state);
        const Look look = buffer.Read();
        EXPECT_EQ(row.look.fill, look.fill) << row.path << row.state.bHot << row.state.bPushed << row.state.bChecked;
        EXPECT_EQ(row.look.frame, look.frame) << row.path << row.state.bHot << row.state.bPushed;
        button.DestroyWindow();
    }
}

TEST_F(CTiButtonThemeSuite, PathThemeTextColours)
{
    CXTPButton button;
    ASSERT_TRUE(button.Create(u"x", WS_CHILD | WS_VISIBLE, CRect(0, 0, kW, kH), Parent(), 1704));
    CTiPathButtonTheme theme;
    theme.RefreshMetrics(&button);
    EXPECT_EQ(RGB(255, 255, 255), theme.GetTextColor(&button));  // outside a drawing: enabled, at rest
    EXPECT_EQ(RGB(88, 88, 91), COLORREF(theme.m_crBackNormal));
    EXPECT_EQ(RGB(199, 199, 199), COLORREF(theme.m_crBackDisabled));
    EXPECT_EQ(RGB(225, 225, 225), COLORREF(theme.m_crTextDisabled));
}

TEST_F(CTiButtonThemeSuite, DisabledIconNeedsAnIconAndTipsWaitForEnable)
{
    CTiButtonControl button;
    ASSERT_TRUE(button.Create(u"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, kW, kH), Parent(), 1705));
    EXPECT_FALSE(button.SetDisableIcon(nullptr));
    EXPECT_EQ(nullptr, button.GetButtonIcon());

    button.SetTooltipText(CString(u"Open the file"));
    // Setting the text alone creates no tooltip window; EnableToolTips brings it into being with
    // the button as its one tool.
    EXPECT_EQ(nullptr, button.GetTips().GetToolTip().GetSafeHwnd());
    EXPECT_FALSE(button.GetTips().IsEnabled());
    button.EnableToolTips(TRUE);
    ASSERT_NE(nullptr, button.GetTips().GetToolTip().GetSafeHwnd());
    EXPECT_TRUE(button.GetTips().IsEnabled());
    EXPECT_EQ(1, button.GetTips().GetToolTip().GetToolCount());

    // Not created as a window: the theme and the switched-off tips are there from construction on.
    CTiStyleButtonControl styled;
    EXPECT_NE(nullptr, dynamic_cast<CTiStyleButtonTheme*>(styled.GetTheme()));
    EXPECT_FALSE(styled.GetTips().IsEnabled());
}

}  // namespace CTiButtonThemesTest
