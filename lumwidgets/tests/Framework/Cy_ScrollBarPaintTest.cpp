// What scroll bars look like on a form: a vertical and a horizontal bar
// made from the definition through the library's registered classes, their
// arrows and thumbs painted as the buttons they are, the thumb where the
// range puts it. The pixels of the parts are checked, and the whole window
// is compared with the reference image beside this file
// (scenes/scrollbars.png) on the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen
// (scenes/scrollbars-gtk.png is such a screenshot, taken under Xvfb and
// saved through LUM_SCROLLBAR_SCENE_SAVE). A window that differs is
// written to scrollbars-actual.png in the working folder.
#include "tests/Button/ButtonScene.h"

#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr uint32_t kShaft = 0xFFE8EAEE, kArrow = 0xFFC8CCD2, kThumb = 0xFF7A8594;

class ScrollBarPaint : public lum_button_test::ButtonScene {
protected:
    Cy_ScrollBar* Bar(const char* id) { return dynamic_cast<Cy_ScrollBar*>(form->GetComponentObject(Cy_XString(id))); }

    // Styles the bar's parts as a theme would and gives it its range.
    static void Dress(Cy_ScrollBar* bar, int32_t pos, const char* dec, const char* inc)
    {
        const struct {
            Cy_Component* part;
            const char* background;
            const char* text;
        } parts[] = {
            {bar->GetDecButton(), "#c8ccd2", dec},
            {bar->GetIncButton(), "#c8ccd2", inc},
            {bar->GetTrackBar(), "#7a8594", ""},
        };
        for (const auto& part : parts) {
            ASSERT_NE(part.part, nullptr);
            (void)part.part->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString(part.background)));
            (void)part.part->SetProperty(Cy_XString("border"), Cy_Variant(Cy_XString("1px solid #5a6470")));
            (void)part.part->SetProperty(Cy_XString("color"), Cy_Variant(Cy_XString("#1a202c")));
            (void)part.part->SetProperty(Cy_XString("font"), Cy_Variant(Cy_XString("antialias 8 DejaVu Sans")));
            (void)part.part->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString(part.text)));
        }
        Cy_ObjectPtrT<Cy_ScrollEventInfo> range(new Cy_ScrollEventInfo());
        bar->GetScrollInfo(*range);
        range->min = 0;
        range->max = 100;
        range->pos = pos;
        range->view = 25;
        bar->SetScrollInfo(*range);
        (void)bar->RecalcLayout(4);
    }
};

TEST_F(ScrollBarPaint, AVerticalAndAHorizontalBar)
{
    Build(200, 130,
          R"(<VScrollBar id="v" left="10" top="10" width="17" height="110" background="#e8eaee"/>)"
          R"(<HScrollBar id="h" left="40" top="10" width="150" height="17" direction="horz")"
          R"( background="#e8eaee"/>)");
    Cy_ScrollBar* vertical = Bar("v");
    Cy_ScrollBar* horizontal = Bar("h");
    ASSERT_NE(vertical, nullptr);
    ASSERT_NE(horizontal, nullptr);
    // Each keeps the name of the class it was made from for its style.
    EXPECT_EQ(std::string(vertical->GetCSSObjTypeName().GetString()), "VScrollBar");
    EXPECT_EQ(std::string(horizontal->GetCSSObjTypeName().GetString()), "HScrollBar");
    Dress(vertical, 30, "\u25B2", "\u25BC");
    Dress(horizontal, 80, "\u25C0", "\u25B6");
    PaintAll();

    // Vertical: a shaft of 110 - 2 * 17 = 76; the thumb 76 * 25 / 125 = 15
    // long, (76 - 15) * 30 / 100 = 18 below the shaft's top.
    EXPECT_EQ(PixelAt(10 + 8, 10 + 17 + 18 + 7), kThumb);
    EXPECT_EQ(PixelAt(10 + 8, 10 + 17 + 5), kShaft);
    EXPECT_EQ(PixelAt(10 + 8, 10 + 17 + 18 + 15 + 5), kShaft);
    EXPECT_EQ(PixelAt(10 + 2, 10 + 2), kArrow);
    EXPECT_EQ(PixelAt(10 + 2, 10 + 110 - 3), kArrow);
    // Horizontal: a shaft of 116, the thumb 23 long, (116 - 23) * 80 / 100
    // = 74 from the shaft's start.
    EXPECT_EQ(PixelAt(40 + 17 + 74 + 11, 10 + 8), kThumb);
    EXPECT_EQ(PixelAt(40 + 17 + 30, 10 + 8), kShaft);
    EXPECT_EQ(PixelAt(40 + 2, 10 + 2), kArrow);
    EXPECT_EQ(PixelAt(40 + 150 - 3, 10 + 2), kArrow);

    const plat::WindowPixels shown = Presented();
    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    const std::string reference =
        std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Framework/scenes/scrollbars.png";
    if (const char* save = std::getenv("LUM_SCROLLBAR_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("scrollbars-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in scrollbars-actual.png";
    }
}

}  // namespace
