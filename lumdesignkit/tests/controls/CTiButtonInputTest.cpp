// The IDE's buttons under injected headless input, one table for the three
// button classes: a click and Space press the button (one BN_CLICKED to
// the parent each), a click on a disabled button does nothing, and the
// mouse over a button makes it hot (its theme then paints the hot fill)
// until the one leave message that the kit's tracking asks for.
#include "lumdesignkit/controls/button/CTiButtonControl.h"
#include "lumdesignkit/controls/button/CTiButtonThemes.h"

#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/TiHostWindow.h"

#include <gtest/gtest.h>

namespace CTiButtonInputTest {

constexpr int kId = 1710;
constexpr COLORREF kHotFill = RGB(35, 31, 32);

// The button's own picture beside its text (4 pixels in, half way down),
// after a paint.
COLORREF FillPixel(CWnd& button)
{
    ::RedrawWindow(button.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    plat::headless::Image image;
    if (!plat::headless::GetWindowImage(button.GetSafeHwnd(), &image) || image.width == 0)
        return CLR_INVALID;
    const size_t at = (size_t(image.height / 2) * size_t(image.width) + 4) * 4;
    return RGB(image.bgra[at + 2], image.bgra[at + 1], image.bgra[at]);
}

// Counts the leave messages a button is given.
template <class Base>
class Counting : public Base {
public:
    using Base::Base;
    int leaves = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_MOUSELEAVE)
            ++leaves;
        return Base::WindowProc(message, wParam, lParam);
    }
};

class CTiButtonInputSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        ASSERT_TRUE(host.CreateEx(0, nullptr, u"host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    }
    void TearDown() override
    {
        host.DestroyWindow();
        plat::headless::Reset();
    }
    int Clicks() const
    {
        int count = 0;
        for (const auto& message : host.received)
            if (message.first == MAKEWPARAM(kId, BN_CLICKED))
                ++count;
        return count;
    }
    CPoint Screen(CWnd& button, int x, int y)
    {
        CPoint at(x, y);
        button.ClientToScreen(&at);
        return at;
    }

    // The input table over one button; `paintsHot`: its theme fills a hot
    // button with the palette's hot fill.
    template <class Button>
    void RunTable(Button& button, const char* name, bool paintsHot)
    {
        SCOPED_TRACE(name);
        ASSERT_TRUE(button.Create(u"Go", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(20, 20, 100, 44),
                                  &host, kId));
        const CPoint inside = Screen(button, 40, 12);
        const CPoint outside = Screen(button, 150, 60);
        // Hover: hot, drawn hot, until the mouse leaves; one leave message.
        plat::headless::MouseMove(outside.x, outside.y);
        TiPumpMessages();
        plat::headless::MouseMove(inside.x, inside.y);
        TiPumpMessages();
        EXPECT_TRUE(button.IsHighlighted());
        if (paintsHot)
            EXPECT_EQ(kHotFill, FillPixel(button));
        plat::headless::MouseMove(inside.x + 2, inside.y);
        TiPumpMessages();
        plat::headless::MouseMove(outside.x, outside.y);
        TiPumpMessages();
        EXPECT_FALSE(button.IsHighlighted());
        EXPECT_EQ(1, button.leaves);
        if (paintsHot)
            EXPECT_NE(kHotFill, FillPixel(button));
        // A click, then Space on the focused button.
        plat::headless::Click(inside.x, inside.y);
        TiPumpMessages();
        EXPECT_EQ(1, Clicks());
        button.SetFocus();
        plat::headless::KeyDown(VK_SPACE);
        plat::headless::KeyUp(VK_SPACE);
        TiPumpMessages();
        EXPECT_EQ(2, Clicks());
        // Disabled: a click does nothing.
        button.EnableWindow(FALSE);
        plat::headless::Click(inside.x, inside.y);
        TiPumpMessages();
        EXPECT_EQ(2, Clicks());
        button.DestroyWindow();
        plat::headless::MouseMove(outside.x, outside.y);
        TiPumpMessages();
        host.received.clear();
    }

    TiHostWindow host{WM_COMMAND};
};

TEST_F(CTiButtonInputSuite, ClicksSpaceDisabledAndHoverOnEachButtonClass)
{
    Counting<CTiButtonControl> older(LUM_RUNTIME_CLASS(CTiButtonTheme));
    RunTable(older, "CTiButtonControl with CTiButtonTheme", true);
    Counting<CTiPButtonControl> newer;
    RunTable(newer, "CTiPButtonControl", false);
    Counting<CTiStyleButtonControl> styled;
    RunTable(styled, "CTiStyleButtonControl", true);
}

}  // namespace CTiButtonInputTest
