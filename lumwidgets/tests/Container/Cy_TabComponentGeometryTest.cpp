// The tab control's geometry: button sizes, the arrange routine for each
// tab position (fit, justify, rows, spin mode), the pages' rectangle, the
// extra button's square and the hit tests. Button sizes are fixed through
// the test tab where a layout is checked, measured where sizes are.
#include "TabScene.h"
#include "tests/Button/ButtonScene.h"

#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"

#include "lumpaint/PlatformLib/Raster/Cy_StaticFontRender.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"

#include <gtest/gtest.h>

namespace {

using namespace lum_tab_test;

class TabGeometry : public TabScene {
protected:
    // A tab filling a window of the client size, three fixed buttons.
    void Strip(int cw, int ch, const std::vector<std::pair<std::string, std::string>>& styles,
               std::vector<Cy_Size> sizes = {{40, 20}, {50, 20}, {60, 20}})
    {
        std::vector<std::string> titles(sizes.size(), "t");
        Build(cw, ch, Cy_Rect(0, 0, cw, ch), titles, styles, sizes);
    }
    Cy_Rect Shown(int index, int grow = 0)
    {
        Cy_Rect r;
        (void)tab->GetButtonRect(r, index, grow);
        return r;
    }
    Cy_Point Window(int x, int y) { return tab->Component2Window(Cy_Point(x, y)); }
};

// A title whose first glyph reaches past its advance by more than a pixel
// ("r" and "f" of a large italic DejaVu Sans) is sized like any other: the
// measure's answer is that glyph's right bearing, not a status.
TEST_F(TabGeometry, ButtonSizes)
{
    const std::vector<std::string> titles = {"", "Label", "r", "jump", "far"};
    int farBearing = 0;
    for (const char* fontText : {"11 DejaVu Sans", "italic 40 DejaVu Sans"}) {
        SCOPED_TRACE(fontText);
        Build(400, 200, Cy_Rect(0, 0, 400, 200), titles,
              {{"font", fontText}, {"buttonpadding", "2"}, {"buttonborder", "1px solid #000000"}});
        // An empty title is 10 × 10 whatever the padding and border.
        Cy_Rect r;
        ASSERT_EQ(tab->GetButtonSize(r, 0, 0), 0);
        EXPECT_EQ(r, Cy_Rect(0, 0, 10, 10));
        // A title: its extent, the padding on both sides, the border on both
        // sides across and once along (the side toward the pages has none).
        Cy_Variant value;
        ASSERT_EQ(tab->GetProperty(Cy_XString("font"), value), 0);
        auto* font = dynamic_cast<Cy_Font*>(value.Deref().ToObject());
        ASSERT_NE(font, nullptr);
        for (int i = 1; i < int(titles.size()); ++i) {
            SCOPED_TRACE(titles[i]);
            Cy_Rect extent;
            Cy_StaticFontRender render;
            farBearing += render.GetTextExtent(&extent, Cy_XString(titles[i].c_str()), &font->GetFontInfo()) < -1;
            ASSERT_GT(extent.Width(), 0);
            r = Cy_Rect();
            ASSERT_EQ(tab->GetButtonSize(r, i, 0), 0);
            EXPECT_EQ(r, Cy_Rect(0, 0, int(extent.Width()) + 4 + 2, int(extent.Height()) + 4 + 1));
        }
        TearDown();
        SetUp();
    }
    // Some title did take the road that mistook the answer for a failure.
    EXPECT_GT(farBearing, 0);
}

TEST_F(TabGeometry, ButtonSizesOfABackgroundPicture)
{
    struct Case {
        const char* background;
        const char* mode;
        bool textWidth;  // the picture's height with the title's width
        Cy_Rect size;
    };
    const Case cases[] = {
        {"#ffffff", "quad", false, {0, 0, 20, 20}},    // a quarter of 80 × 20
        {"#ffffff", "single", false, {0, 0, 80, 20}},
        {"#ffffff stretch", "quad", true, {}},
    };
    for (const Case& c : cases) {
        Build(400, 200, Cy_Rect(0, 0, 400, 200), {"Label"},
              {{"font", "11 DejaVu Sans"}, {"buttonbackground", c.background},
               {"buttonbackgroundimagemode", c.mode}});
        Cy_Variant value;
        ASSERT_EQ(tab->get_buttonbackground(value), 0);
        auto* background = dynamic_cast<Cy_BackGround*>(value.ToObject());
        ASSERT_TRUE(background && background->GetImage());
        background->GetImage()->SetImage(lum_button_test::MakeImage(80, 20, [](int, int) { return 0xFF2B6CB0u; }));
        Cy_Rect measured;
        ASSERT_EQ(tab->GetButtonSize(measured, 0, 0), 0);
        if (c.textWidth) {
            Cy_Rect text;
            tab->buttonbackgroundimagemode.Destroy();
            tab->buttonbackground.Destroy();
            ASSERT_EQ(tab->GetButtonSize(text, 0, 0), 0);
            EXPECT_EQ(measured, Cy_Rect(0, 0, text.right, 20)) << c.background;
        } else {
            EXPECT_EQ(measured, c.size) << c.background << " " << c.mode;
        }
        TearDown();
        SetUp();
    }
}

TEST_F(TabGeometry, TopStripFitsJustifiesAndSpins)
{
    // Three buttons 40, 50, 60 wide with margins 2 in a 400 strip.
    Strip(400, 200, {{"buttonmargin", "2"}});
    EXPECT_EQ(tab->buttonRects, (std::vector<Cy_Rect>{{2, 2, 42, 22}, {46, 2, 96, 22}, {100, 2, 160, 22}}));
    EXPECT_EQ(tab->lastVisibleIndex, 2);
    EXPECT_EQ(tab->spinMode, 0);
    EXPECT_FALSE(tab->spinUpButton->IsVisible());
    // Pages lie below the strip.
    EXPECT_EQ(Page(0)->GetRect(), Cy_Rect(0, 22, 400, 200));
    // Justified, the margins go and the strip fills 0 .. A - 1.
    ASSERT_EQ(tab->SetProperty(Cy_XString("tabjustify"), Cy_Variant(true)), 0);
    EXPECT_EQ(tab->buttonRects, (std::vector<Cy_Rect>{{0, 2, 103, 22}, {103, 2, 237, 22}, {237, 2, 399, 22}}));
}

TEST_F(TabGeometry, ANarrowTopStripScrollsToTheSelectedButton)
{
    Strip(100, 200, {{"buttonmargin", "2"}});
    ASSERT_EQ(tab->SelectTab(2), 0);
    EXPECT_EQ(tab->firstVisibleIndex, 2);
    EXPECT_EQ(tab->spinMode, 1);
    EXPECT_EQ(tab->spinUpButton->GetRect(), Cy_Rect(70, 6, 84, 20));
    EXPECT_EQ(tab->spinDownButton->GetRect(), Cy_Rect(86, 6, 100, 20));
    EXPECT_TRUE(tab->spinUpButton->IsVisible());
    EXPECT_EQ(Shown(2), Cy_Rect(2, 2, 62, 22));
    EXPECT_EQ(Shown(2, 1), Cy_Rect(2, 2, 62, 24));
    // With the first selected the strip starts at 0 and the second
    // button, cut by the spin buttons, is hit by neither test.
    ASSERT_EQ(tab->SelectTab(0), 0);
    EXPECT_EQ(tab->firstVisibleIndex, 0);
    EXPECT_EQ(tab->GetTabIndex(Cy_Point(50, 10), 1), -1);
    EXPECT_EQ(tab->GetTabIndexFromPoint(Window(50, 10), nullptr), -1);
    EXPECT_EQ(tab->GetTabIndex(Cy_Point(20, 10), 1), 0);
}

TEST_F(TabGeometry, EveryPositionPlacesItsStripAndPages)
{
    struct Case {
        const char* position;
        std::vector<Cy_Rect> buttons;
        Cy_Rect pages;
    };
    // Client 200 × 150, buttons 40 × 20 and 30 × 10, margins 1 2 3 4
    // (top, right, bottom, left).
    const Case cases[] = {
        {"top", {{4, 1, 44, 21}, {50, 1, 80, 21}}, {0, 21, 200, 150}},
        {"bottom", {{4, 127, 44, 147}, {50, 127, 80, 147}}, {0, 0, 200, 127}},
        {"left", {{4, 1, 44, 21}, {4, 25, 44, 35}}, {44, 0, 200, 150}},
        {"right", {{158, 1, 198, 21}, {158, 25, 198, 35}}, {0, 0, 158, 150}},
    };
    for (const Case& c : cases) {
        Strip(200, 150, {{"buttonmargin", "1 2 3 4"}, {"tabposition", c.position}}, {{40, 20}, {30, 10}});
        EXPECT_EQ(tab->buttonRects, c.buttons) << c.position;
        EXPECT_EQ(Page(1)->GetRect(), c.pages) << c.position;
        TearDown();
        SetUp();
    }
}

TEST_F(TabGeometry, PageFrameSidesLeaveTheStripSideAlone)
{
    Strip(200, 150, {{"border", "1px solid #000000, 2px solid #000000, 3px solid #000000, 4px solid #000000"}});
    Cy_Variant value;
    ASSERT_EQ(tab->GetProperty(Cy_XString("border"), value), 0);
    auto* border = dynamic_cast<Cy_Border*>(value.Deref().ToObject());
    ASSERT_NE(border, nullptr);
    const Cy_Rect start(10, 10, 100, 100);
    const Cy_Rect expected[] = {
        {14, 10, 98, 97},  // top side kept
        {10, 11, 98, 97},  // left side kept
        {14, 11, 100, 97}, // right side kept
        {14, 11, 98, 100}, // bottom side kept
    };
    for (int side = 0; side < 4; ++side) {
        Cy_Rect r = start;
        EXPECT_EQ(tab->GetTabpageClientRectBorder(r, border, nullptr, nullptr, side), 0);
        EXPECT_EQ(r, expected[side]) << side;
    }
    Cy_Rect r = start;
    EXPECT_EQ(tab->GetTabpageClientRectBorder(r, nullptr, nullptr, nullptr, 0), -1);
    EXPECT_EQ(r, start);
}

TEST_F(TabGeometry, MultilineRowsAndTheSelectedRowNextToThePages)
{
    // Four 60-wide buttons in 130: total 4 × 60 = 240, rows = 240 / 130 + 1.
    Strip(130, 200, {{"multiline", "true"}}, {{60, 20}, {60, 20}, {60, 20}, {60, 20}});
    ASSERT_EQ(tab->buttonRects.size(), 4u);
    // Two rows of two, scaled to 0 .. 129; the selected (first) row lies
    // next to the pages, below the other.
    EXPECT_EQ(tab->buttonRects, (std::vector<Cy_Rect>{{0, 20, 65, 40}, {65, 20, 129, 40}, {0, 0, 65, 20},
                                                      {65, 0, 129, 20}}));
    ASSERT_EQ(tab->SelectTab(3), 0);
    EXPECT_EQ(tab->buttonRects[3].top, 20);
    EXPECT_EQ(tab->buttonRects[0].top, 0);
    EXPECT_EQ(Page(0)->GetRect().top, 40);
    // Multi-line hit tests take every row.
    EXPECT_EQ(tab->GetTabIndex(Cy_Point(10, 5), 1), 0);
    EXPECT_EQ(tab->GetTabIndexFromPoint(Window(100, 30), nullptr), -1);  // the selected one
    EXPECT_EQ(tab->GetTabIndexFromPoint(Window(10, 30), nullptr), 2);
}

TEST_F(TabGeometry, RowTargetsForATotalOfTwiceTheLength)
{
    // Total exactly 2A: three row targets, every row keeps at least one
    // button and the last takes the rest; nothing is written past the
    // pages.
    Strip(100, 200, {{"multiline", "true"}}, {{50, 20}, {50, 20}, {50, 20}, {50, 20}});
    ASSERT_EQ(tab->buttonRects.size(), 4u);
    int rows = 0, previous = -1;
    for (const Cy_Rect& r : tab->buttonRects) {
        EXPECT_GE(r.left, 0);
        EXPECT_LE(r.right, 99);
        if (r.top != previous)
            ++rows, previous = r.top;
    }
    EXPECT_GE(rows, 2);
    EXPECT_LE(rows, 3);
}

TEST_F(TabGeometry, SideStripsWithRotatedTitles)
{
    // Rotated, each button is as wide as the tallest label and as long as
    // its label; the extra button's square is at the top end on the left.
    Strip(200, 150, {{"tabposition", "left"}, {"rotatetext", "true"}}, {{40, 20}, {30, 10}});
    EXPECT_EQ(tab->buttonRects, (std::vector<Cy_Rect>{{0, 0, 20, 40}, {0, 40, 20, 70}}));
    EXPECT_EQ(tab->GeRectExtraButtonArea(Cy_Rect(0, 0, 20, 40)), Cy_Rect(0, 0, 20, 20));
    ASSERT_EQ(tab->SetProperty(Cy_XString("tabposition"), Cy_Variant(Cy_XString("right"))), 0);
    EXPECT_EQ(tab->GeRectExtraButtonArea(Cy_Rect(0, 0, 20, 40)), Cy_Rect(0, 20, 20, 40));
    // Without rotation the square sits at the right end, as high as the
    // button.
    ASSERT_EQ(tab->SetProperty(Cy_XString("rotatetext"), Cy_Variant(false)), 0);
    EXPECT_EQ(tab->GeRectExtraButtonArea(Cy_Rect(0, 0, 40, 20)), Cy_Rect(20, 0, 40, 20));
}

TEST_F(TabGeometry, TheSelectedButtonWinsWhereButtonsOverlap)
{
    Strip(400, 200, {});
    // Two buttons made to overlap on 30 .. 40.
    ASSERT_EQ(tab->SelectTab(1), 0);
    tab->buttonRects[0] = Cy_Rect(0, 0, 40, 20);
    tab->buttonRects[1] = Cy_Rect(30, 0, 70, 20);
    EXPECT_EQ(tab->GetTabIndex(Cy_Point(35, 5), 1), 0);  // the lowest index
    EXPECT_EQ(tab->GetTabIndexFromPoint(Window(35, 5), nullptr), -1);  // the selected one wins
    EXPECT_EQ(tab->GetTabIndexFromPoint(Window(10, 5), nullptr), 0);
    EXPECT_EQ(tab->GetTabIndex(Cy_Point(35, 5), 2), -1);  // no such mode
}

TEST_F(TabGeometry, ExtraButtonHotTracking)
{
    Strip(400, 200, {});
    tab->extraButtonRects = {{10, 0, 30, 20}, {20, 0, 40, 20}, {0, 0, 0, 0}};
    // The higher index wins where the squares overlap.
    EXPECT_EQ(tab->UpdateExtraButtonHot(Cy_Point(25, 5), 17), 1);
    EXPECT_EQ(tab->extraHotIndex, 1);
    EXPECT_EQ(tab->UpdateExtraButtonHot(Cy_Point(25, 5), 17), 0);
    EXPECT_EQ(tab->UpdateExtraButtonHot(Cy_Point(25, 5), 15), 1);
    EXPECT_EQ(tab->extraHotState, 15);
    EXPECT_EQ(tab->UpdateExtraButtonHot(Cy_Point(100, 5), 17), 1);
    EXPECT_EQ(tab->extraHotIndex, -1);
    EXPECT_EQ(tab->extraHotState, 0);
    EXPECT_EQ(tab->UpdateExtraButtonHot(Cy_Point(100, 5), 17), 0);
    // Over a disabled tab page nothing changes.
    auto* off = new Cy_Tabpage();
    off->enable = 0;
    AddPage("off", "", off);
    (void)tab->RearrangeButton(0);
    tab->extraButtonRects = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {50, 0, 70, 20}};
    (void)tab->UpdateExtraButtonHot(Cy_Point(100, 5), 17);
    EXPECT_EQ(tab->UpdateExtraButtonHot(Cy_Point(60, 5), 17), 0);
    EXPECT_EQ(tab->extraHotIndex, -1);
    // Arrays shorter than the pages are read only as far as they go.
    tab->extraButtonRects.resize(1);
    EXPECT_EQ(tab->UpdateExtraButtonHot(Cy_Point(35, 5), 17), 0);
}

TEST_F(TabGeometry, ScrollIndexAndLastShown)
{
    Strip(100, 200, {{"buttonmargin", "2"}});
    ASSERT_EQ(tab->SelectTab(2), 0);
    EXPECT_EQ(tab->SetScrollIndex(5), -1);
    EXPECT_EQ(tab->SetScrollIndex(1), 0);
    tab->CalcLastVisibleIndex();
    EXPECT_EQ(tab->lastVisibleIndex, 1);
    EXPECT_EQ(tab->IsSpinUpEnable(), 1);
    EXPECT_EQ(tab->IsSpinDownEnable(), 1);
    ASSERT_EQ(tab->SetScrollIndex(0), 0);
    tab->CalcLastVisibleIndex();
    EXPECT_EQ(tab->lastVisibleIndex, 0);
    EXPECT_EQ(tab->IsSpinUpEnable(), 0);
}

TEST_F(TabGeometry, LayoutChangeCheck)
{
    Strip(400, 200, {});
    (void)tab->IsButtonLayoutChanged();
    EXPECT_EQ(tab->IsButtonLayoutChanged(), 0);
    ASSERT_EQ(tab->SetProperty(Cy_XString("buttonmargin"), Cy_Variant(Cy_XString("3 1"))), 0);
    EXPECT_EQ(tab->IsButtonLayoutChanged(), 1);
    EXPECT_EQ(std::vector<int>(tab->lastButtonMargin, tab->lastButtonMargin + 4), (std::vector<int>{1, 3, 1, 3}));
    EXPECT_EQ(tab->IsButtonLayoutChanged(), 0);
    tab->sizes[0].cy = 33;
    EXPECT_EQ(tab->IsButtonLayoutChanged(), 1);
    EXPECT_EQ(tab->lastMaxButtonHeight, 33);
}

}  // namespace
