// The zoom bar's steps and the zoom button's theme: positions and texts of
// the scale, the line, page and thumb steps with their bounds and the snap
// to 100 %, and the theme's five colours.
#include "lumdesignkit/controls/zoom/CTiZoomButton.h"
#include "lumide/controls/tab/QdZoomButtonTheme.h"
#include "platform/window/WinScroll.h"

#include <gtest/gtest.h>

using namespace lumide::controls;

namespace QdZoomTest {

// Checks the zoom arithmetic and the theme's colours without creating a window. Bar positions 0 to
// 240 map to 20 to 400 % in two straight halves that meet at 120 for 100 %, so a position is worth
// more to the right than to the left.
TEST(QdZoomSuite, ScaleTextsAndSteps)
{
    struct Position {
        int position;
        const char16_t* text;
    } positions[] = {{240, u"400%"}, {0, u"20%"}, {119, u"99%"}, {120, u"100%"}};
    for (const Position& p : positions) {
        int value = p.position;
        EXPECT_EQ(CTiZoomButton::GetZoomPercentile(value), CString(p.text)) << p.position;
    }
    // 55 points above 20 at 1.5 positions each make 82.5, cut to 82.
    EXPECT_EQ(CTiZoomButton::GetSliderPos(75), 82);
    EXPECT_EQ(CTiZoomButton::GetSliderPos(100), 120);

    int ninetyFive = 0;
    for (int pos = 0; pos <= 240; ++pos) {
        // The call overwrites its argument with the percentage, hence the copy.
        int value = pos;
        CTiZoomButton::GetZoomPercentile(value);
        if (value == 95) {
            ninetyFive = pos;
            break;
        }
    }
    ASSERT_GT(ninetyFive, 0);
    struct Step {
        // Lines step by 10 and pages by 50, both clamped; a thumb at 95 snaps to 100, and the end
        // of a scroll keeps the current 75.
        int code, current, track, expected;
    } steps[] = {
        {SB_LINELEFT, 25, 0, 20},   {SB_LINELEFT, 100, 0, 90},     {SB_LINERIGHT, 395, 0, 400},
        {SB_PAGELEFT, 60, 0, 20},   {SB_PAGERIGHT, 380, 0, 400},   {SB_PAGERIGHT, 100, 0, 150},
        {SB_THUMBTRACK, 50, ninetyFive, 100}, {SB_THUMBTRACK, 50, 240, 400}, {SB_THUMBTRACK, 50, 0, 20},
        {SB_ENDSCROLL, 75, 240, 75},
    };
    for (const Step& s : steps)
        EXPECT_EQ(ZoomAfterScroll(s.code, s.current, s.track), s.expected) << s.code << " " << s.current;
}

TEST(QdZoomSuite, ThemeSetsItsFiveColoursAfterTheKits)
{
    CQdZoomButtonTheme theme;
    theme.RefreshMetrics(nullptr);
    EXPECT_EQ(COLORREF(theme.m_crBorderHilite), RGB(255, 126, 0));
    EXPECT_EQ(COLORREF(theme.m_crBackNormal), RGB(57, 57, 60));
    EXPECT_EQ(COLORREF(theme.m_crBackHilite), RGB(35, 31, 32));
    EXPECT_EQ(COLORREF(theme.m_crBackPushed), RGB(60, 70, 72));
    EXPECT_EQ(COLORREF(theme.m_crBorderPushed), RGB(251, 176, 63));
}

}  // namespace QdZoomTest
