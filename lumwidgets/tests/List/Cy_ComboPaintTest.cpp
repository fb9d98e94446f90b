// What the combo paints, read back from its windows: a closed combo (its
// background, the edit part showing the selected item's text in the
// combo's font and colour, the drop button at the right) and an open one
// whose list, in the popup's own window below it, shows the rows in the
// item styles the combo answers for (the selected row in its state's
// style). The two windows are put together as the screen shows them and
// compared with scenes/combo.png on the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen (scenes/
// combo-gtk.png is such a screenshot, taken under Xvfb); a scene that
// differs writes what was shown to combo-actual.png in the working
// folder.
#include "tests/List/ComboScene.h"

#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

using namespace lum_combo_test;

namespace {

constexpr uint32_t kBack = 0xFFF4F1EA;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kSelected = 0xFF2B6CB0;
constexpr uint32_t kButton = 0xFFCBD5E0;
constexpr uint32_t kFrame = 0xFF4A5568;

class ComboPaint : public ComboScene {
protected:
    void SetUp() override
    {
        ComboScene::SetUp();
        if (IsSkipped())
            return;
        const std::string items =
            Attribute(Items({{"A", "Apple"}, {"P", "Apricot"}, {"B", "Banana"}, {"C", "Cherry"}}));
        const std::string look =
            R"( codecolumn="code" datacolumn="data" itemheight="20" font="antialias 11 DejaVu Sans")"
            R"( color="#1a202c" align="left middle" border="1px solid #4a5568" background="#ffffff")"
            R"x( padding="1" itempadding="0 4 0 4" style="itembackground:#ffffff; :selected{itembackground:#2b6cb0}")x"
            R"( innerdataset=")" +
            items + "\"";
        Build(260, 140,
              R"(<Combo id="closed" left="8" top="8" width="112" height="24" value="B")" + look + "/>" +
                  R"(<Combo id="open" left="136" top="8" width="112" height="24" index="1")" + look + "/>");
        for (const char* id : {"closed", "open"}) {
            Cy_Combo* combo = Combo(id);
            ASSERT_NE(combo, nullptr);
            // The parts in colours of their own, as a theme would give.
            Set(combo->GetDropButton(), "background", Str("#cbd5e0"));
            Set(combo->GetEditPart(), "background", Str("#ffffff"));
            Set(combo->GetEditPart(), "padding", Str("0 2 0 2"));
        }
        // The popup and its list, made on this first read, styled before
        // the list opens at the height their borders ask.
        Cy_Combo* open = Combo("open");
        Cy_Variant popup;
        ASSERT_EQ(open->GetProperty(Cy_XString("popupwindow"), popup), 0);
        Cy_ListBox* list = open->GetList();
        ASSERT_NE(list, nullptr);
        Set(list, "border", Str("1px solid #4a5568"));
        Set(list, "background", Str("#ffffff"));
        Cy_Variant result;
        ASSERT_EQ(open->CallMethod(Cy_XString("dropdown"), nullptr, 0, result), 0);
        ASSERT_EQ(open->IsDropped(), 1);
        list->SetMouseOverIndex(-1);
        PaintAll();
        popupWindow = open->GetPopup()->GetInnerWindow();
        ASSERT_NE(popupWindow, nullptr);
        popupWindow->GetAttachedCanvas()->RedrawCanvas(4);
        popupWindow->UpdateWindow();
        Pump();
    }

    plat::WindowPixels Screen() { return ScreenWithList(Combo("open")); }
    static uint32_t At(const plat::WindowPixels& image, int x, int y)
    {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height)
            return 0xDEADBEEF;
        const uint8_t* p = &image.bgra[(size_t(y) * image.width + x) * 4];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    static int Inked(const plat::WindowPixels& image, const Cy_Rect& rect, uint32_t background)
    {
        int inked = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                inked += At(image, x, y) != background;
        return inked;
    }

    Cy_Window* popupWindow = nullptr;
};

TEST_F(ComboPaint, AClosedComboAndAnOpenListBelowItsCombo)
{
    Cy_Combo* closed = Combo("closed");
    Cy_Combo* open = Combo("open");
    ASSERT_EQ(EditText(closed), "Banana");
    ASSERT_EQ(EditText(open), "Apricot");
    const plat::WindowPixels screen = Screen();
    // The closed combo: its frame, the edit part with the text inked in
    // it, the drop button at the right, one pixel from the edit part.
    const Cy_Rect combo = closed->GetRect();
    EXPECT_EQ(At(screen, combo.left, combo.top + 12), kFrame);
    EXPECT_EQ(At(screen, 4, 4), kBack);
    const Cy_Rect button = closed->GetDropButton()->GetRect();
    const int buttonLeft = combo.left + 1 + button.left;
    EXPECT_EQ(At(screen, buttonLeft + 3, combo.top + 12), kButton);
    EXPECT_EQ(At(screen, buttonLeft - 1, combo.top + 12), kWhite) << "the pixel between the parts";
    EXPECT_GT(Inked(screen, Cy_Rect(combo.left + 3, combo.top + 3, buttonLeft - 2, combo.bottom - 3), kWhite), 20);

    // The open list: below its combo, the rows in their styles, the
    // selected row (the index) in the selected style.
    const Cy_Rect list = PopupRect(open);
    EXPECT_EQ(list.top, open->GetRect().bottom);
    EXPECT_EQ(list.left, open->GetRect().left);
    EXPECT_EQ(At(screen, list.left + 3, list.top + 1 + 20 + 10), kSelected);
    EXPECT_EQ(At(screen, list.left + 3, list.top + 1 + 10), kWhite);
    EXPECT_GT(Inked(screen, Cy_Rect(list.left + 6, list.top + 1, list.left + 60, list.top + 21), kWhite), 20);

    const std::string png = plat::EncodePng(screen.bgra.data(), screen.width, screen.height, screen.width * 4,
                                            plat::PixelOrder::BGRA, true);
    const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/List/scenes/combo.png";
    if (const char* save = std::getenv("LUM_COMBO_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("combo-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the screen differs from " << reference << "; what it showed is in combo-actual.png";
    }
}

}  // namespace
