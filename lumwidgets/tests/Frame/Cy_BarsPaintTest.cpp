// The frame's bars as they are drawn: a frame with its title bar (icon,
// title, the three shown buttons) and its status bar (text, busy bar, size
// grip), and a narrow one whose title and status text are cut with "...",
// compared with scenes/framebars.png on the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen
// (scenes/framebars-gtk.png is such a screenshot, taken under Xvfb); and a
// title bar turned along a side, and a status bar with its zoom selector
// (scenes/statusbar-zoom.png).
#include "tests/Frame/BarsScene.h"

#include "lumwidgets/Display/Cy_ProgressBar.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/List/Cy_Combo.h"
#include "tests/Display/DisplayScene.h"

#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include <gtest/gtest.h>

namespace {

using lum_bars_test::BarFrame;
using lum_bars_test::BarsScene;

constexpr uint32_t kPaper = 0xFFF4F1EA;

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

void Style(Cy_Component* component, std::initializer_list<std::pair<const char*, const char*>> values)
{
    for (const auto& [name, value] : values)
        EXPECT_EQ(component->SetProperty(Cy_XString(name), Text(value)), 0) << name;
}

void GivePicture(Cy_Variant value, const Cy_ImagePtr& image)
{
    auto* picture = dynamic_cast<Cy_Picture*>(value.ToObject());
    ASSERT_NE(picture, nullptr);
    picture->SetImage(image);
}

class BarsPaint : public BarsScene {
protected:
    BarFrame* StyledFrame(Cy_Canvas* root, const Cy_Rect& rect, const char* title, const char* status)
    {
        BarFrame* frame = MakeFrame(rect, 1, 1, root);
        frame->title = title;
        frame->status = status;
        (void)frame->set_titlebarheight(Text("24"));
        (void)frame->set_statusbarheight(Text("20"));
        Style(frame, {{"background", "#f4f1ea"}});
        Cy_TitlebarForm* titleBar = TitleOf(frame);
        Cy_StatusbarForm* statusBar = StatusOf(frame);
        EXPECT_TRUE(titleBar && statusBar);
        if (!titleBar || !statusBar)
            return frame;
        Style(titleBar, {{"background", "#2b4c7e"}, {"color", "#ffffff"}, {"font", "antialias 9 DejaVu Sans"}});
        const char* marks[] = {"_", "o", "[]", "x"};
        int i = 0;
        for (Cy_Button* button : {titleBar->GetMinButton(), titleBar->GetRestoreButton(), titleBar->GetMaxButton(),
                                  titleBar->GetCloseButton()}) {
            Style(button, {{"background", "#dfe6ee"}, {"color", "#1b2a40"}, {"font", "antialias 8 DejaVu Sans"},
                           {"text", marks[i++]}});
        }
        Cy_Variant icon;
        (void)titleBar->get_icon(icon);
        GivePicture(icon, lum_button_test::MakeImage(16, 16, [](int x, int y) {
                        return (x / 4 + y / 4) % 2 ? 0xFFF2C14Eu : 0xFFE07A2Fu;
                    }));
        Style(statusBar, {{"background", "#e4e4e4"}, {"color", "#202020"}, {"font", "antialias 9 DejaVu Sans"}});
        Cy_Variant grip;
        (void)statusBar->get_gripimage(grip);
        GivePicture(grip, lum_button_test::MakeImage(12, 12, [](int x, int y) {
                        return (x + y) >= 11 && (x + y) % 4 == 0 ? 0xFF707070u : 0x00000000u;
                    }));
        Cy_ProgressBar* progress = statusBar->GetProgressBar();
        EXPECT_NE(progress, nullptr);
        if (progress) {
            Style(progress, {{"background", "#ffffff"}, {"barcolor", "#3c8d3c"}, {"smooth", "true"}, {"direction", "forward"},
                             {"border", "1px solid #808080"}});
            (void)progress->set_pos(Cy_Variant(int32_t(40)));
        }
        (void)statusBar->set_progressbarwidth(Text("90"));
        (void)statusBar->set_progressbarheight(Text("12"));
        (void)statusBar->set_progressbargap(Text("4"));
        frame->Cy_Component::MovePosition(rect);
        (void)frame->OnRecalcLayout();
        (void)titleBar->OnRecalcLayout();
        (void)statusBar->OnRecalcLayout();
        return frame;
    }
};

TEST_F(BarsPaint, TitleAndStatusBarsOfAWideAndANarrowFrame)
{
    Cy_ContainerCanvas* root = MakeWindow(360, 212, kPaper);
    StyledFrame(root, Cy_Rect(0, 0, 360, 120), "Orders - Main", "Ready: 3 rows saved");
    StyledFrame(root, Cy_Rect(0, 128, 200, 212), "Quarterly figures by region - Main",
                "Saving the quarterly figures of every region");
    PaintAll();
    lum_display_test::ExpectScene(Presented(), "framebars");
}

// Room for less than "..." before the busy bar: no text at all.
TEST_F(BarsPaint, ARoomNarrowerThanTheEllipsisShowsNoText)
{
    Cy_ContainerCanvas* root = MakeWindow(120, 60, kPaper);
    BarFrame* frame = StyledFrame(root, Cy_Rect(0, 0, 110, 60), "T", "Saving");
    Cy_StatusbarForm* status = StatusOf(frame);
    ASSERT_NE(status, nullptr);
    ASSERT_EQ(status->GetProgressBar()->GetRect().left, 4);
    PaintAll();
    for (int y = 41; y < 59; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(PixelAt(x, y), 0xFFE4E4E4u) << x << "," << y;
    // With room for "..." the text starts at the left edge.
    frame->status = "Saving";
    (void)status->set_progressbarwidth(Text("40"));
    (void)status->OnRecalcLayout();
    PaintAll();
    bool inked = false;
    for (int x = 0; x < 8 && !inked; ++x)
        for (int y = 41; y < 59 && !inked; ++y)
            inked = PixelAt(x, y) != 0xFFE4E4E4u;
    EXPECT_TRUE(inked);
}

// The title's modes by the room before the leftmost shown button: the
// icon and the title while "..." and the icon fit, the icon alone when
// only the icon does.
TEST_F(BarsPaint, TheTitleGivesWayToTheIconWhenRoomRunsOut)
{
    Cy_ContainerCanvas* root = MakeWindow(160, 124, kPaper);
    struct Case {
        int width;
        int top;
        bool text;
    } cases[] = {{160, 0, true}, {115, 64, false}};
    std::vector<int> limits;
    for (const Case& c : cases) {
        BarFrame* frame = StyledFrame(root, Cy_Rect(0, c.top, c.width, c.top + 60), "Orders", "");
        Cy_TitlebarForm* title = TitleOf(frame);
        ASSERT_NE(title, nullptr);
        limits.push_back(title->GetMinButton()->GetRect().left);
    }
    PaintAll();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // White ink between the icon (from 10, 16 wide) and the buttons.
        bool inked = false;
        for (int x = 27; x < limits[i] && !inked; ++x)
            for (int y = c.top + 2; y < c.top + 22 && !inked; ++y)
                inked = (PixelAt(x, y) & 0xFFFFFF) > 0xC0C0C0;
        EXPECT_EQ(inked, c.text) << c.width;
        // The icon is drawn either way.
        EXPECT_EQ(PixelAt(12, c.top + 12) & 0xFFFFFF, 0xE07A2Fu) << c.width;
    }
}

// Turned by "titlealign" top, along the frame's left side: the icon at the
// top, the title reading downwards, the buttons at the bottom
// (scenes/titlebar-vertical.png).
TEST_F(BarsPaint, AVerticalTitleBar)
{
    Cy_ContainerCanvas* root = MakeWindow(200, 160, kPaper);
    BarFrame* frame = StyledFrame(root, Cy_Rect(0, 0, 200, 160), "Orders", "Ready");
    Cy_TitlebarForm* title = TitleOf(frame);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->SetProperty(Cy_XString("titlealign"), Text("top")), 0);
    (void)title->MovePosition(Cy_Rect(0, 0, 30, 140));
    (void)title->OnRecalcLayout();
    EXPECT_EQ(title->GetCloseButton()->GetRect(), Cy_Rect(4, 117, 26, 137));
    PaintAll();
    lum_display_test::ExpectScene(Presented(), "titlebar-vertical");
}

// The selector right of the busy bar, showing "100%" over its list of
// zoom percentages.
TEST_F(BarsPaint, AStatusBarWithItsZoomSelector)
{
    Cy_ContainerCanvas* root = MakeWindow(300, 60, kPaper);
    BarFrame* frame = MakeFrame(Cy_Rect(0, 0, 300, 60), 0, 1, root);
    ASSERT_EQ(frame->set_showzoomcombo(Text("true")), 0);
    frame->status = "Ready";
    Style(frame, {{"background", "#f4f1ea"}});
    Cy_StatusbarForm* status = StatusOf(frame);
    ASSERT_NE(status, nullptr);
    Style(status, {{"background", "#e4e4e4"}, {"color", "#202020"}, {"font", "antialias 9 DejaVu Sans"}});
    Cy_Combo* zoom = status->GetZoomCombo();
    ASSERT_NE(zoom, nullptr);
    Style(zoom, {{"background", "#ffffff"}, {"border", "1px solid #808080"}, {"font", "antialias 9 DejaVu Sans"},
                 {"color", "#202020"}});
    Style(zoom->GetDropButton(), {{"background", "#dfe6ee"}});
    // The edit part's own colours and padding, as a theme would give.
    Style(zoom->GetEditPart(), {{"background", "#ffffff"}, {"padding", "0 2 0 2"}});
    Cy_ProgressBar* progress = status->GetProgressBar();
    ASSERT_NE(progress, nullptr);
    Style(progress, {{"background", "#ffffff"}, {"barcolor", "#3c8d3c"}, {"smooth", "true"}, {"direction", "forward"},
                     {"border", "1px solid #808080"}});
    (void)progress->set_pos(Cy_Variant(int32_t(60)));
    (void)status->set_progressbarwidth(Text("80"));
    (void)status->set_progressbarheight(Text("12"));
    (void)status->set_progressbargap(Text("4"));
    (void)status->OnRecalcLayout();
    EXPECT_EQ(zoom->GetRect(), Cy_Rect(229, 0, 299, 20));
    EXPECT_EQ(std::string(zoom->GetEditPart()->GetText().GetString()), "100%");
    PaintAll();
    lum_display_test::ExpectScene(Presented(), "statusbar-zoom");
}

}  // namespace
