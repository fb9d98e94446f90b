// The measurement marks on the painter's pixels (which lines a rectangle's
// size gets, and on which side), the repaint area around them, the mouse
// position in the status bar, scrolling, and the default component size.
#include "tests/designsurface/TiPaintBuffer.h"
#include "tests/formdesigner/designform/FormObjectScene.h"

#include "platform/window/WinScroll.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace FormMeasureTest {

// Pixels of the marks' grey (199 on black, allowing for edge blending).
int Grey(const TiPaintBuffer& buffer, Cy_Rect box)
{
    int n = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const uint32_t p = buffer.At(x, y);
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            n += r == 199 && g == 199 && b == 199;
        }
    return n;
}

using FormMeasure = FormObjectFixture;

TEST_F(FormMeasure, TicksAndArrowsBySize)
{
    struct Row {
        int size;
        bool ticks;
        bool arrows;
    };
    // At 31 the arrows meet the 30 pixels left for the number (no length
    // yet); 41 leaves each 5.
    for (const Row row : {Row{10, false, false}, Row{11, true, false}, Row{31, true, false}, Row{41, true, true}}) {
        TiPaintBuffer buffer(300, 300);
        const int L = 100, T = 100, R = L + row.size, B = T + row.size;
        form->DrawMeasure(*buffer.painter, Cy_Rect(L, T, R, B), 0, 0, Cy_Rect());
        // The ticks stand 5 to 11 pixels off the top and left edges.
        EXPECT_EQ(Grey(buffer, Cy_Rect(R - 1, T - 10, R + 2, T - 6)) > 0, row.ticks) << row.size;
        EXPECT_EQ(Grey(buffer, Cy_Rect(L - 10, B - 1, L - 6, B + 2)) > 0, row.ticks) << row.size;
        // The arrows run along 8 pixels off, from the ends to the middle.
        EXPECT_EQ(Grey(buffer, Cy_Rect(L + 2, T - 9, L + 5, T - 7)) > 0, row.arrows) << row.size;
        EXPECT_EQ(Grey(buffer, Cy_Rect(L - 9, T + 2, L - 7, T + 5)) > 0, row.arrows) << row.size;
        // Nothing below or right of it.
        EXPECT_EQ(Grey(buffer, Cy_Rect(L, B + 1, 300, 300)), 0) << row.size;
    }
}

TEST_F(FormMeasure, TheFormsSizeIsMarkedBelowAndRight)
{
    TiPaintBuffer buffer(300, 300);
    const int L = 50, T = 50, R = 150, B = 150;
    form->DrawMeasure(*buffer.painter, Cy_Rect(L, T, R, B), 1, 0, Cy_Rect());
    EXPECT_GT(Grey(buffer, Cy_Rect(R - 1, B + 6, R + 2, B + 10)), 0);
    EXPECT_GT(Grey(buffer, Cy_Rect(R + 6, T - 1, R + 10, T + 2)), 0);
    EXPECT_GT(Grey(buffer, Cy_Rect(L + 2, B + 7, L + 5, B + 9)), 0);
    EXPECT_EQ(Grey(buffer, Cy_Rect(0, 0, 300, T)), 0);
    EXPECT_EQ(Grey(buffer, Cy_Rect(0, 0, L, 300)), 0);
    // An empty rectangle draws nothing.
    TiPaintBuffer empty(300, 300);
    form->DrawMeasure(*empty.painter, Cy_Rect(40, 40, 40, 40), 0, 0, Cy_Rect());
    EXPECT_EQ(empty.Drawn(), Cy_Rect());
}

TEST_F(FormMeasure, RepaintAreaCoversTheMarks)
{
    // Equal corners: only the 5 on every side, then put in order.
    Cy_Rect rect(10, 10, 20, 20);
    form->GetMeasureInvalidateRect(rect, 7, 7, 7, 7);
    EXPECT_EQ(rect, Cy_Rect(5, 5, 25, 25));
    Cy_Rect reversed(30, 30, 10, 10);
    form->GetMeasureInvalidateRect(reversed, 7, 7, 7, 7);
    EXPECT_EQ(reversed, Cy_Rect(15, 15, 25, 25));
    // A band: the corner texts' room left and right, 12 above and below.
    Cy_Rect band(100, 100, 200, 150);
    form->GetMeasureInvalidateRect(band, 100, 100, 200, 150);
    EXPECT_EQ(band.top, 100 - 12 - 5);
    EXPECT_EQ(band.bottom, 150 + 12 + 5);
    EXPECT_LT(band.left, 100 - 5 - 5);
    EXPECT_GT(band.right, 200 + 5 + 5);
}

TEST_F(FormMeasure, MousePositionUnzoomed)
{
    std::map<int, std::string> panes;
    scene.sites.setStatusText = [&](int pane, const std::string& text) { panes[pane] = text; };
    form->SetZoom(200);
    form->OnMouseMove(Cy_Point(101, 51));
    EXPECT_EQ(panes[2], "50,25");
    form->SetZoom(100);
    form->OnMouseMove(Cy_Point(-3, 7));
    EXPECT_EQ(panes[2], "-3,7");
}

TEST_F(FormMeasure, ScrollingToTheBottomStopsAPageShort)
{
    HWND window = form->GetWindowHandle();
    ASSERT_NE(window, nullptr);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = 1000;
    info.nPage = 200;
    info.nPos = 0;
    (void)::ShowScrollBar(window, SB_VERT, TRUE);
    (void)::SetScrollInfo(window, SB_VERT, &info, TRUE);
    form->OnScroll(SB_VERT, SB_BOTTOM, 0);
    EXPECT_EQ(::GetScrollPos(window, SB_VERT), 800);
    form->OnScroll(SB_VERT, SB_PAGEUP, 0);
    EXPECT_EQ(::GetScrollPos(window, SB_VERT), 600);
    form->OnScroll(SB_VERT, SB_TOP, 0);
    EXPECT_EQ(::GetScrollPos(window, SB_VERT), 0);
    form->OnScroll(SB_VERT, SB_LINEUP, 0);
    EXPECT_EQ(::GetScrollPos(window, SB_VERT), 0);
}

TEST_F(FormMeasure, DefaultSizesFromTheComponentInformation)
{
    // class -> (defaultwidth, defaultheight); a missing key has no entry.
    std::map<std::string, std::pair<std::string, std::string>> info = {
        {"Zero", {"0", "0"}}, {"Sized", {"77", "23"}}, {"Bare", {"", ""}}};
    scene.sites.componentInfo = [&](const char* name, const char* attribute, std::string& out) {
        auto found = info.find(name);
        if (found == info.end())
            return false;
        out = std::strcmp(attribute, "defaultwidth") == 0 ? found->second.first : found->second.second;
        return true;
    };
    struct Row {
        const char* name;
        int width, height;
    };
    for (const Row row : {Row{"Zero", 1, 1}, Row{"Sized", 77, 23}, Row{"Bare", 100, 40}, Row{"Unknown", 100, 40}}) {
        EXPECT_EQ(form->GetDefaultCompWidth(Cy_XString(row.name)), row.width) << row.name;
        EXPECT_EQ(form->GetDefaultCompHeight(Cy_XString(row.name)), row.height) << row.name;
    }
}

}  // namespace FormMeasureTest
