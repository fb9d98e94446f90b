// Painted labels, read back from the window: the text stands inside the
// client area less the padding where the align puts it, a wrapped text
// keeps to its label's width, and decorated runs change size, colour and
// weight. The scene is compared with scenes/statics.png on the headless
// back end and, with LUM_WINDOW_BACKEND=gtk on an X display, on the screen
// (scenes/statics-gtk.png is such a screenshot, taken under Xvfb); a scene
// that differs writes what the window showed to statics-actual.png in the
// working folder.
#include "lumwidgets/Display/Cy_Static.h"

#include "tests/Button/ButtonScene.h"

#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

using namespace lum_button_test;

namespace {

constexpr uint32_t kLabelBackground = 0xFFFFFFFF;

class StaticPaint : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        constexpr char kLook[] = R"( background="#ffffff" border="1px solid #5a6470" color="#1a202c")"
                                 R"( font="antialias 11 DejaVu Sans")";
        const std::string layout =
            std::string(R"(<Static id="plain" left="8" top="8" width="120" height="28" text="Plain label")") +
            kLook + "/>" +
            R"(<Static id="topleft" left="136" top="8" width="120" height="28" text="Top left")"
            R"( align="left top" padding="6")" + kLook + "/>" +
            R"(<Static id="bottomright" left="264" top="8" width="120" height="28" text="Bottom right")"
            R"( align="right bottom" padding="0 8 3 0")" + kLook + "/>" +
            R"(<Static id="char" left="8" top="44" width="120" height="64" wordwrap="char" align="left top")"
            R"( text="Characters wrap anywhere in a long label")" + kLook + "/>" +
            R"(<Static id="english" left="136" top="44" width="120" height="64" wordwrap="english")"
            R"( align="left top" linespace="2" text="Words wrap whole in a long label")" + kLook + "/>" +
            R"(<Static id="decorated" left="264" top="44" width="120" height="64" usedecorate="true")"
            R"( wordwrap="english")" + kLook + "/>" +
            R"(<Static id="coloured" left="8" top="116" width="376" height="26" text="A coloured label on its own ground")"
            R"( background="#2b6cb0" color="#ffffff" font="antialias bold 11 DejaVu Sans"/>)";
        Build(392, 150, layout);
        Cy_Static* decorated = Get<Cy_Static>("decorated");
        ASSERT_NE(decorated, nullptr);
        ASSERT_EQ(decorated->SetProperty(
                      Cy_XString("text"),
                      Cy_Variant(Cy_XString("<fs v='8'>small</fs> <b v='true'>bold</b> <fc v='#c53030'>red</fc> "
                                            "<fs v='16'><fc v='#2b6cb0'><b v='true'>Big</b></fc></fs>"))),
                  0);
        PaintAll();
    }

    // One pixel of a window image read once, as 0xAARRGGBB.
    static uint32_t Pixel(const plat::WindowPixels& image, int x, int y)
    {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height)
            return 0xDEADBEEF;
        const uint8_t* p = &image.bgra[(size_t(y) * image.width + x) * 4];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }

    // The label's client area in window coordinates (inside its border).
    Cy_Rect ClientOf(const char* id)
    {
        Cy_Static* label = Get<Cy_Static>(id);
        Cy_Rect client;
        (void)label->GetClientRect(client, CY_COORD_CANVAS);
        const Cy_Rect rect = label->GetRect();
        client.Offset(rect.left, rect.top);
        return client;
    }

    // The box of the pixels of the client area that differ from its
    // background, relative to the client area; empty when there are none.
    Cy_Rect InkOf(const char* id, uint32_t background = kLabelBackground)
    {
        const Cy_Rect client = ClientOf(id);
        const plat::WindowPixels shown = Presented();
        Cy_Rect ink(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN);
        for (int y = client.top; y < client.bottom; ++y)
            for (int x = client.left; x < client.right; ++x)
                if (Pixel(shown, x, y) != background) {
                    ink.left = std::min(ink.left, x - client.left);
                    ink.top = std::min(ink.top, y - client.top);
                    ink.right = std::max(ink.right, x - client.left + 1);
                    ink.bottom = std::max(ink.bottom, y - client.top + 1);
                }
        return ink.left == INT32_MAX ? Cy_Rect() : ink;
    }

    // The rows of the label's client area holding a pixel that passes.
    template <class Test>
    int RowsWith(const char* id, Test test)
    {
        const Cy_Rect client = ClientOf(id);
        const plat::WindowPixels shown = Presented();
        int rows = 0;
        for (int y = client.top; y < client.bottom; ++y)
            for (int x = client.left; x < client.right; ++x)
                if (test(Pixel(shown, x, y))) {
                    ++rows;
                    break;
                }
        return rows;
    }
};

TEST_F(StaticPaint, TextStandsWhereAlignAndPaddingPutIt)
{
    // The border is outside the client area.
    const Cy_Rect client = ClientOf("plain");
    const Cy_Rect rect = Get<Cy_Static>("plain")->GetRect();
    EXPECT_EQ(client.left, rect.left + 1);
    EXPECT_EQ(client.Width(), 118);
    const int width = 118, height = 26;

    // Centred both ways by default: as much room on either side.
    const Cy_Rect plain = InkOf("plain");
    ASSERT_GT(plain.Width(), 0);
    EXPECT_LE(std::abs(int(plain.left - (width - plain.right))), 2);
    EXPECT_LE(std::abs(int(plain.top - (height - plain.bottom))), 3);

    // The glyphs' antialiased edges may reach one pixel beyond the pen.
    const Cy_Rect topLeft = InkOf("topleft");
    EXPECT_GE(topLeft.left, 6 - 1);
    EXPECT_LE(topLeft.left, 6 + 2);
    EXPECT_GE(topLeft.top, 6 - 1);
    EXPECT_LE(topLeft.top, 6 + 4);

    const Cy_Rect bottomRight = InkOf("bottomright");
    EXPECT_LE(bottomRight.right, width - 8 + 1);
    EXPECT_GE(bottomRight.right, width - 8 - 2);
    EXPECT_LE(bottomRight.bottom, height - 3 + 1);
    EXPECT_GE(bottomRight.bottom, height - 3 - 5);
}

TEST_F(StaticPaint, WrappedAndDecoratedTextKeepsToItsLabel)
{
    for (const char* id : {"char", "english", "decorated"}) {
        const Cy_Rect ink = InkOf(id);
        ASSERT_GT(ink.Width(), 0) << id;
        EXPECT_LE(ink.right, 118) << id;
        // More than one line of 11-point text.
        EXPECT_GT(ink.Height(), 24) << id;
        EXPECT_GT(Get<Cy_Static>(id)->GetTextContext()->GetSubLineCount(0), 1) << id;
    }
    // By character the first line ends inside a word, by word at a blank.
    EXPECT_STREQ(Get<Cy_Static>("char")->GetTextContext()->GetString(0).Mid(0, 3).GetString(), "Cha");
    EXPECT_EQ(Get<Cy_Static>("english")->GetTextContext()->GetSubLineLength(0, 0), 11);  // "Words wrap "

    // The decorated text: the markup is gone, a red run and a big blue run
    // taller than it.
    Cy_TextCompCtx* context = Get<Cy_Static>("decorated")->GetTextContext();
    EXPECT_STREQ(context->GetString(0).GetString(), "small bold red Big");
    const int red = RowsWith("decorated", [](uint32_t p) {
        return ((p >> 16) & 0xFF) > 150 && ((p >> 8) & 0xFF) < 120 && (p & 0xFF) < 120;
    });
    const int blue = RowsWith("decorated", [](uint32_t p) {
        return (p & 0xFF) > 120 && ((p >> 16) & 0xFF) < 100 && ((p >> 8) & 0xFF) < 150;
    });
    EXPECT_GT(red, 4);
    EXPECT_GT(blue, red);

    // Text on a coloured ground, painted in its own colour.
    const Cy_Rect coloured = InkOf("coloured", 0xFF2B6CB0);
    EXPECT_GT(coloured.Width(), 100);
}

TEST_F(StaticPaint, SceneOfLabels)
{
    const plat::WindowPixels shown = Presented();
    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Display/scenes/statics.png";
    // LUM_STATIC_SCENE_SAVE names a file that takes what the window showed
    // (the screenshot of a run on the screen, kept beside the reference).
    if (const char* save = std::getenv("LUM_STATIC_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("statics-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in statics-actual.png";
    }
}

}  // namespace
