// Painting of the tab control: the empty control, the page frame with its
// gap under the selected tab, the strip-side line without a gap when the
// selected tab is scrolled out, hover styles, the focus mark, and a scene
// of the four tab positions compared with scenes/tabs.png (on the GTK back
// end too, where the screenshot must match the same file).
#include "TabScene.h"
#include "tests/Button/ButtonScene.h"

#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"

#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace lum_tab_test;

class TabPaint : public TabScene {};

constexpr uint32_t kPaper = 0xFFFFFFFF;
constexpr uint32_t kInk = 0xFF4A5568;
constexpr uint32_t kButton = 0xFFE2E8F0;
constexpr uint32_t kHover = 0xFFBEE3F8;

const std::vector<std::pair<std::string, std::string>> kLook = {
    {"background", "#ffffff"},
    {"border", "1px solid #4a5568"},
    {"buttonborder", "1px solid #4a5568"},
    {"buttonbackground", "#e2e8f0"},
    {"buttonpadding", "2 6"},
    {"font", "antialias 11 DejaVu Sans"},
    {"color", "#1a202c"},
};

std::vector<std::pair<std::string, std::string>> With(std::vector<std::pair<std::string, std::string>> more)
{
    std::vector<std::pair<std::string, std::string>> look = kLook;
    look.insert(look.end(), more.begin(), more.end());
    return look;
}

TEST_F(TabPaint, WithoutPagesOnlyTheBackground)
{
    Build(120, 80, Cy_Rect(10, 10, 110, 70), {}, kLook);
    // No frame even with a border: the client area is background all over.
    EXPECT_EQ(PixelAt(10, 10), kPaper);
    EXPECT_EQ(PixelAt(60, 40), kPaper);
    EXPECT_EQ(PixelAt(109, 69), kPaper);
}

TEST_F(TabPaint, TheFrameBreaksUnderTheSelectedTab)
{
    Build(300, 200, Cy_Rect(0, 0, 300, 200), {"one", "two", "three"}, kLook, {{40, 20}, {40, 20}, {40, 20}});
    ASSERT_EQ(tab->SelectTab(1), 0);
    PaintAll();
    const int lineY = tab->buttonRects[1].bottom;
    const int underSelected = (tab->buttonRects[1].left + tab->buttonRects[1].right) / 2;
    const int underOther = (tab->buttonRects[0].left + tab->buttonRects[0].right) / 2;
    EXPECT_EQ(PixelAt(underOther, lineY), kInk);
    EXPECT_EQ(PixelAt(underSelected, lineY), kButton);  // the selected tab joins the page
    EXPECT_EQ(PixelAt(150, 199), kInk);                 // the far line
    EXPECT_EQ(PixelAt(0, 100), kInk);
    EXPECT_EQ(PixelAt(299, 100), kInk);
    EXPECT_EQ(PixelAt(150, 100), kPaper);
}

TEST_F(TabPaint, ASelectedTabScrolledOutLeavesNoGap)
{
    Build(100, 120, Cy_Rect(0, 0, 100, 120), {"a", "b", "c", "d"}, kLook, {{40, 20}, {40, 20}, {40, 20}, {40, 20}});
    ASSERT_EQ(tab->SelectTab(3), 0);
    PaintAll();
    ASSERT_EQ(tab->spinMode, 1);
    // Scroll back to the start: the selected tab is beyond the last shown.
    ASSERT_EQ(tab->SpinUp(), 0);
    while (tab->SpinUp() == 0) {
    }
    PaintAll();
    ASSERT_GT(tab->GetTabIndex(), tab->lastVisibleIndex);
    const int lineY = tab->buttonRects[0].bottom;
    for (int x = 2; x < 60; x += 7)
        EXPECT_EQ(PixelAt(x, lineY), kInk) << x;
}

TEST_F(TabPaint, HoverFollowsTheMouseOverTheStrip)
{
    // The states' rules first: setting the style replaces the inline
    // values.
    std::vector<std::pair<std::string, std::string>> look = {
        {"style", "buttonbackground:#e2e8f0; :mouseover{buttonbackground:#bee3f8}"}};
    for (const auto& entry : kLook)
        if (entry.first != "buttonbackground")
            look.push_back(entry);
    Build(300, 200, Cy_Rect(0, 0, 300, 200), {"one", "two"}, look, {{40, 20}, {40, 20}});
    PaintAll();
    EXPECT_EQ(PixelAt(tab->buttonRects[1].left + 2, tab->buttonRects[1].bottom - 2), kButton);
    (void)Mouse(&Cy_TabComponent::OnMouseEnter, CYWM_MOUSEMOVE, 60, 10);
    (void)Mouse(&Cy_TabComponent::OnMouseMove, CYWM_MOUSEMOVE, 60, 10);
    EXPECT_EQ(tab->hoverIndex, 1);
    EXPECT_EQ(tab->stripMouseStatus, 80);
    PaintAll();
    // The tab under the mouse takes the mouseover look, the selected one
    // keeps its own.
    EXPECT_EQ(PixelAt(tab->buttonRects[1].left + 2, tab->buttonRects[1].bottom - 2), kHover);
    EXPECT_EQ(PixelAt(tab->buttonRects[0].left + 2, tab->buttonRects[0].bottom - 2), kButton);
    (void)Mouse(&Cy_TabComponent::OnMouseMove, CYWM_MOUSEMOVE, 200, 100);
    EXPECT_EQ(tab->hoverIndex, -1);
    (void)Mouse(&Cy_TabComponent::OnMouseMove, CYWM_MOUSEMOVE, 20, 10);
    EXPECT_EQ(tab->hoverIndex, 0);
    (void)Mouse(&Cy_TabComponent::OnMouseLeave, CYWM_MOUSEMOVE, 20, 10);
    EXPECT_EQ(tab->hoverIndex, -1);
    EXPECT_EQ(tab->stripMouseStatus, 81);
}

TEST_F(TabPaint, TheFocusMarkOnlyWhileTheStripHasTheFocus)
{
    Build(300, 200, Cy_Rect(0, 0, 300, 200), {"one", "two"}, kLook, {{60, 24}, {60, 24}});
    const Cy_Rect& b = tab->buttonRects[0];
    PaintAll();
    const uint32_t before = PixelAt(b.left + 2, b.top + 10);
    tab->focusAcceptable = 1;
    tab->SetContainerOnlyFocus(1);
    tab->containerFocusIndex = 0;
    (void)tab->SetFocus();
    PaintAll();
    ASSERT_EQ(tab->GetFocus(), tab->GetComponentCanvas());
    // The mark lies 2 in from the left and top of the focused button.
    bool marked = false;
    for (int y = b.top + 2; y < b.bottom - 2 && !marked; ++y)
        marked = PixelAt(b.left + 2, y) != before;
    EXPECT_TRUE(marked);
}

TEST_F(TabPaint, DoubleFrameLines)
{
    constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF;
    struct Case {
        const char* border;
        std::vector<uint32_t> fromTheEdge;  // the far line's rows, outermost first
    };
    const Case cases[] = {
        {"1px double #ff0000 #0000ff", {kPaper}},                // outer 1 / 2 = 0: nothing
        {"3px double #ff0000 #0000ff", {kRed, kBlue, kBlue, kPaper}},  // outer 1, inner 2
        {"4px double #ff0000 #0000ff", {kRed, kRed, kBlue, kBlue, kPaper}},
        {"5px double #ff0000 #0000ff", {kRed, kRed, kBlue, kBlue, kBlue, kPaper}},
    };
    for (const Case& c : cases) {
        Build(200, 120, Cy_Rect(0, 0, 200, 120), {"one", "two"}, With({{"border", c.border}}),
              {{40, 20}, {40, 20}});
        for (size_t i = 0; i < c.fromTheEdge.size(); ++i)
            EXPECT_EQ(PixelAt(100, 119 - int(i)), c.fromTheEdge[i]) << c.border << " row " << i;
        TearDown();
        SetUp();
    }
}

TEST_F(TabPaint, ARoundFrameRoundsItsCorners)
{
    Build(200, 120, Cy_Rect(0, 0, 200, 120), {"one", "two"}, With({{"bordertype", "round 8 8"}}),
          {{40, 20}, {40, 20}});
    EXPECT_EQ(PixelAt(100, 119), kInk);
    EXPECT_EQ(PixelAt(199, 60), kInk);
    EXPECT_NE(PixelAt(199, 119), kInk);  // the corner is cut
    TearDown();
    SetUp();
    // A double round frame: the outer half, then the inner rest inside it.
    Build(200, 120, Cy_Rect(0, 0, 200, 120), {"one", "two"},
          With({{"bordertype", "round 8 8"}, {"border", "3px double #ff0000 #0000ff"}}), {{40, 20}, {40, 20}});
    EXPECT_EQ(PixelAt(100, 119), 0xFFFF0000);
    EXPECT_EQ(PixelAt(100, 118), 0xFF0000FF);
    EXPECT_EQ(PixelAt(100, 117), 0xFF0000FF);
    EXPECT_EQ(PixelAt(100, 116), kPaper);
    EXPECT_NE(PixelAt(199, 119), 0xFFFF0000);
}

TEST_F(TabPaint, QuadBackgroundsShowCellTwoForTheSelectedTab)
{
    constexpr uint32_t kCells[] = {0xFF2B6CB0, 0xFF1A4E80, 0xFF38A169, 0xFFA0A0A0};
    Build(200, 120, Cy_Rect(0, 0, 200, 120), {"", ""},
          {{"background", "#ffffff"}, {"buttonbackground", "#ffffff stretch"},
           {"buttonbackgroundimagemode", "quad"}},
          {{40, 20}, {40, 20}});
    Cy_Variant value;
    ASSERT_EQ(tab->get_buttonbackground(value), 0);
    auto* background = dynamic_cast<Cy_BackGround*>(value.ToObject());
    ASSERT_TRUE(background && background->GetImage());
    background->GetImage()->SetImage(
        lum_button_test::MakeImage(32, 8, [&](int x, int) { return kCells[x / 8]; }));
    PaintAll();
    EXPECT_EQ(PixelAt(20, 10), kCells[2]);  // selected
    EXPECT_EQ(PixelAt(60, 10), kCells[0]);
}

// The tab's own "opacity" fades its whole canvas; a disabled page's button
// is drawn once more inside an opacity group at that value, so it fades
// further than the enabled one, unless the value is 100.
TEST_F(TabPaint, ADisabledPageIsDrawnAtItsOpacity)
{
    struct Case {
        const char* opacity;
        bool faded;
    };
    for (const Case& c : {Case{"40", true}, Case{"100", false}}) {
        Build(200, 120, Cy_Rect(0, 0, 200, 120), {"one"}, With({{"opacity", c.opacity}}), {{40, 20}, {40, 20}});
        auto* page = new Cy_Tabpage();
        page->enable = 0;
        AddPage("off", "", page);
        (void)tab->RearrangeButton(0);
        PaintAll();
        EXPECT_EQ(tab->IsTabPageEnabled(1), 0);
        EXPECT_EQ(tab->IsTabPageEnabled(0), 1);
        const uint32_t enabled = PixelAt(tab->buttonRects[0].left + 3, tab->buttonRects[0].top + 3);
        const uint32_t disabled = PixelAt(tab->buttonRects[1].left + 3, tab->buttonRects[1].top + 3);
        EXPECT_EQ(enabled != disabled, c.faded) << c.opacity << std::hex << " " << enabled << " " << disabled;
        TearDown();
        SetUp();
    }
}

// The four positions, rotated titles on the sides, one scrolled strip,
// compared with scenes/tabs.png; LUM_TAB_SCENE_SAVE names a file to write
// what the window showed to.
TEST_F(TabPaint, TheScene)
{
    root = MakeWindow(440, 340, 0xFFF4F1EA);
    const std::vector<std::string> titles = {"Orders", "Stock", "Notes"};
    MakeTab(Cy_Rect(5, 5, 215, 165), titles, kLook);
    (void)tab->SelectTab(1);
    MakeTab(Cy_Rect(225, 5, 435, 165), titles, With({{"tabposition", "bottom"}}));
    MakeTab(Cy_Rect(5, 175, 215, 335), titles, With({{"tabposition", "left"}, {"rotatetext", "true"}}));
    (void)tab->SelectTab(2);
    MakeTab(Cy_Rect(225, 175, 435, 335), titles, With({{"tabposition", "right"}, {"rotatetext", "true"}}));
    // The side strips are too short for three rotated titles: they scroll
    // with their spin buttons, styled here as a sheet would.
    for (Cy_ObjectPtrT<Cy_TestTabComponent>& made : tabs)
        for (Cy_Button* spin : {made->spinUpButton.Get(), made->spinDownButton.Get()}) {
            (void)spin->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#cbd5e0")));
            (void)spin->SetProperty(Cy_XString("border"), Cy_Variant(Cy_XString("1px solid #4a5568")));
        }
    PaintAll();
    const plat::WindowPixels shown = Presented();
    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Container/scenes/tabs.png";
    if (const char* save = std::getenv("LUM_TAB_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("tabs-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in tabs-actual.png";
    }
}

}  // namespace
