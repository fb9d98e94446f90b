// What the button paints, read back from the window: the cell of a
// four-cell background for each draw state, the pushed offset of the image
// and text (and none for a press whose pointer left a plain button), the
// image and text standing as one centred group, black text where no
// colour is given (the check box, radio and file download too), and a
// scene of buttons in their states compared with the reference image
// beside this file
// (scenes/buttons.png) on the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen (scenes/
// buttons-gtk.png is such a screenshot, taken under Xvfb). A scene that
// differs writes what the window showed to buttons-actual.png in the
// working folder.
#include "tests/Button/ButtonScene.h"

#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "platform/image/PngWrite.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

using namespace lum_button_test;

namespace {

constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kYellow = 0xFFFFFF00;

// Four cells side by side, one colour each: normal, pressed, focused,
// disabled.
Cy_ImagePtr FourCells(int cell, int height)
{
    return MakeImage(cell * 4, height, [cell](int x, int) {
        const uint32_t colours[] = {kRed, kGreen, kBlue, kYellow};
        return colours[x / cell];
    });
}

class ButtonPaint : public ButtonScene {
protected:
    // The button's background shows image, stretched.
    static void GiveBackgroundImage(Cy_Button* button, const Cy_ImagePtr& image)
    {
        ASSERT_EQ(button->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#ffffff stretch"))), 0);
        Cy_Variant value;
        ASSERT_EQ(button->get_background(value), 0);
        auto* background = dynamic_cast<Cy_BackGround*>(value.ToObject());
        ASSERT_TRUE(background && background->GetImage());
        background->GetImage()->SetImage(image);
    }

    static void GiveImage(Cy_Button* button, const Cy_ImagePtr& image)
    {
        Cy_Variant value;
        ASSERT_EQ(button->get_image(value), 0);
        auto* picture = dynamic_cast<Cy_Picture*>(value.ToObject());
        ASSERT_NE(picture, nullptr);
        picture->SetImage(image);
    }

    // The smallest box holding every pixel of the colour inside area.
    Cy_Rect BoxOf(uint32_t colour, const Cy_Rect& area)
    {
        const plat::WindowPixels shown = Presented();
        Cy_Rect box(area.right, area.bottom, area.left, area.top);
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const uint8_t* p = &shown.bgra[(size_t(y) * shown.width + x) * 4];
                const uint32_t seen = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | 0xFF000000u;
                if (seen == colour)
                    box = Cy_Rect(std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                                  std::max(box.bottom, y + 1));
            }
        return box.left < box.right ? box : Cy_Rect();
    }

    // The box of every pixel darker than mid grey inside area: the text.
    Cy_Rect InkBox(const Cy_Rect& area)
    {
        const plat::WindowPixels shown = Presented();
        Cy_Rect box(area.right, area.bottom, area.left, area.top);
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const uint8_t* p = &shown.bgra[(size_t(y) * shown.width + x) * 4];
                if (p[0] < 100 && p[1] < 100 && p[2] < 100)
                    box = Cy_Rect(std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                                  std::max(box.bottom, y + 1));
            }
        return box.left < box.right ? box : Cy_Rect();
    }

    // Sets the press and hover pairs as a press in progress leaves them.
    static void Press(Cy_Button* button, bool pointerInside)
    {
        button->pushStatus = Cy_Button::kPressed;
        button->hoverStatus = pointerInside ? Cy_Button::kHoverInside : Cy_Button::kHoverOutside;
    }
};

TEST_F(ButtonPaint, AQuadBackgroundShowsTheCellOfTheDrawState)
{
    Build(100, 40,
          R"(<Button id="b" left="10" top="10" width="40" height="20" backgroundimagemode="quad"/>)"
          R"(<Button id="inner" left="60" top="10" width="30" height="20" backgroundimagemode="quad"/>)");
    Cy_Button* b = Button("b");
    GiveBackgroundImage(b, FourCells(8, 8));
    struct Case {
        const char* what;
        void (*set)(Cy_Button*);
        uint32_t shown;
    };
    const Case cases[] = {
        {"normal", [](Cy_Button*) {}, kRed},
        {"pressed", [](Cy_Button* x) { Press(x, true); }, kGreen},
        {"pressed, pointer outside", [](Cy_Button* x) { Press(x, false); }, kBlue},
        {"focused", [](Cy_Button* x) { x->focusStatus = CY_STATUS_FOCUSED; }, kBlue},
        {"disabled", [](Cy_Button* x) { (void)x->SetEnable(0); }, kYellow},
    };
    for (const Case& c : cases) {
        c.set(b);
        PaintAll();
        EXPECT_EQ(PixelAt(30, 20), c.shown) << c.what;
        b->pushStatus = Cy_Button::kReleased;
        b->hoverStatus = Cy_Button::kHoverOutside;
        b->focusStatus = CY_STATUS_UNFOCUSED;
        (void)b->SetEnable(1);
    }
    // "single" shows the whole strip stretched: all four colours.
    ASSERT_EQ(b->SetProperty(Cy_XString("backgroundimagemode"), Cy_Variant(Cy_XString("single"))), 0);
    PaintAll();
    EXPECT_EQ(PixelAt(12, 20), kRed);
    EXPECT_EQ(PixelAt(47, 20), kYellow);
}

TEST_F(ButtonPaint, APressMovesImageAndTextByThePushedOffset)
{
    Build(100, 40,
          R"(<Button id="b" left="10" top="10" width="40" height="20" background="#ffffff" imagealign="left top"/>)");
    Cy_Button* b = Button("b");
    GiveImage(b, MakeImage(4, 4, [](int, int) { return kRed; }));
    const Cy_Rect area(10, 10, 50, 30);
    struct Case {
        const char* what;
        const char* offset;  // null: none
        bool pressed, inside;
        Cy_Rect image;
    };
    const Case cases[] = {
        {"released", nullptr, false, false, Cy_Rect(10, 10, 14, 14)},
        {"pressed, offset unset", nullptr, true, true, Cy_Rect(11, 11, 15, 15)},
        {"pressed, offset 3 2", "3 2", true, true, Cy_Rect(13, 12, 17, 16)},
        {"pressed, pointer outside", "3 2", true, false, Cy_Rect(10, 10, 14, 14)},
    };
    for (const Case& c : cases) {
        if (c.offset) {
            ASSERT_EQ(b->SetProperty(Cy_XString("pusheddrawoffset"), Cy_Variant(Cy_XString(c.offset))), 0);
        }
        if (c.pressed)
            Press(b, c.inside);
        PaintAll();
        const Cy_Rect seen = BoxOf(kRed, area);
        EXPECT_EQ(seen.left, c.image.left) << c.what;
        EXPECT_EQ(seen.top, c.image.top) << c.what;
        EXPECT_EQ(seen.Width(), 4) << c.what;
        b->pushStatus = Cy_Button::kReleased;
    }
}

TEST_F(ButtonPaint, ImageBesideTheTextStandsWithItAsOneCentredGroup)
{
    Build(200, 40,
          R"(<Button id="b" left="0" top="0" width="200" height="40" background="#ffffff" color="#000000")"
          R"( font="antialias 12 DejaVu Sans" text="Mm" imagealign="lefttext" imagepadding="0 6 0 0"/>)");
    Cy_Button* b = Button("b");
    GiveImage(b, MakeImage(10, 10, [](int, int) { return kRed; }));
    PaintAll();
    const Cy_Rect image = BoxOf(kRed, Cy_Rect(0, 0, 200, 40));
    const Cy_Rect ink = InkBox(Cy_Rect(image.right, 0, 200, 40));
    ASSERT_EQ(image.Width(), 10);
    ASSERT_GT(ink.Width(), 0);
    // Twice the image padding's right side between them (the glyphs'
    // bearings take a pixel or two), and as much room left as right.
    EXPECT_NEAR(ink.left - image.right, 12, 2);
    EXPECT_NEAR(image.left - 0, 200 - ink.right, 3);

    // Without a text the image alone takes the text's horizontal
    // alignment; its vertical one stays its own (middle when unset).
    ASSERT_EQ(b->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString(""))), 0);
    ASSERT_EQ(b->SetProperty(Cy_XString("align"), Cy_Variant(Cy_XString("right bottom"))), 0);
    PaintAll();
    const Cy_Rect alone = BoxOf(kRed, Cy_Rect(0, 0, 200, 40));
    EXPECT_EQ(alone.right, 200 - 6);
    EXPECT_EQ(alone.top, 15);
}

// Without a "color" anywhere (no theme, none on the form) the text is
// drawn in black, as the text controls draw theirs.
TEST_F(ButtonPaint, TextWithoutAColourIsBlack)
{
    const char* tags[] = {"Button", "CheckBox", "Radio", "FileDownload"};
    std::string layout;
    for (int i = 0; i < 4; ++i)
        layout += std::string("<") + tags[i] + " id=\"c" + std::to_string(i) + "\" left=\"" +
                  std::to_string(i * 120) + R"(" top="0" width="120" height="40" background="#ffffff")" +
                  R"( font="antialias 12 DejaVu Sans" text="Mm" buttonsize="0" codecolumn="code")" +
                  R"( datacolumn="name"/>)";
    Build(480, 40, layout);
    const char kItems[] = "<Dataset id=\"inner\"><ColumnInfo><Column id=\"code\" type=\"STRING\" size=\"4\"/>"
                          "<Column id=\"name\" type=\"STRING\" size=\"8\"/></ColumnInfo><Rows><Row>"
                          "<Col id=\"code\">A</Col><Col id=\"name\">Apple</Col></Row></Rows></Dataset>";
    Cy_Component* radio = Get<Cy_Component>("c2");
    ASSERT_NE(radio, nullptr);
    ASSERT_EQ(radio->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString(kItems))), 0);
    PaintAll();
    for (int i = 0; i < 4; ++i) {
        const Cy_Rect ink = InkBox(Cy_Rect(i * 120, 0, i * 120 + 120, 40));
        EXPECT_GT(ink.Width(), 8) << tags[i];
        EXPECT_GT(ink.Height(), 6) << tags[i];
    }
}

// Buttons in their states as a form shows them.
TEST_F(ButtonPaint, SceneOfButtonsInTheirStates)
{
    constexpr char kStyle[] = R"( background="#ffffff" border="1px solid #5a6470" color="#1a202c")"
                              R"( font="antialias 11 DejaVu Sans")";
    const std::string layout =
        std::string(R"(<Button id="normal" left="8" top="8" width="76" height="26" text="Normal")") + kStyle +
        "/>" + R"(<Button id="focused" left="92" top="8" width="76" height="26" text="Focused")" + kStyle + "/>" +
        R"(<Button id="pressed" left="176" top="8" width="76" height="26" text="Pressed")" + kStyle + "/>" +
        R"(<Button id="disabled" left="8" top="42" width="76" height="26" text="Disabled" enable="false")" + kStyle +
        R"( style=":disabled{color:#a0a0a0;background:#e2e2e2}"/>)" +
        R"(<Button id="image" left="92" top="42" width="76" height="26" text="Image" imagealign="lefttext")"
        R"( imagepadding="0 3 0 0")" + kStyle + "/>" +
        R"(<Button id="topleft" left="176" top="42" width="76" height="26" text="Top left" align="left top")"
        R"( padding="2 4 2 4")" + kStyle + "/>" +
        R"(<Button id="quad" left="8" top="76" width="76" height="26" text="Quad" backgroundimagemode="quad")"
        R"( color="#ffffff" font="antialias 11 DejaVu Sans"/>)" +
        R"(<Button id="wrap" left="92" top="76" width="160" height="32" wordwrap="char")"
        R"( text="A longer caption wraps by character")" + kStyle + "/>";
    Build(260, 116, layout);
    GiveImage(Button("image"), MakeImage(12, 12, [](int x, int y) {
                  return (x + y) % 4 < 2 ? 0xFF2B6CB0u : 0xFFE0703Au;
              }));
    GiveBackgroundImage(Button("quad"), MakeImage(32, 8, [](int x, int) {
                            const uint32_t colours[] = {0xFF2B6CB0, 0xFF1A4E80, 0xFF38A169, 0xFFA0A0A0};
                            return colours[x / 8];
                        }));
    (void)Button("focused")->SetFocus();
    Pump();
    Press(Button("pressed"), true);
    PaintAll();

    const plat::WindowPixels shown = Presented();
    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Button/scenes/buttons.png";
    // LUM_BUTTON_SCENE_SAVE names a file that takes what the window showed
    // (the screenshot of a run on the screen, kept beside the reference).
    if (const char* save = std::getenv("LUM_BUTTON_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("buttons-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in buttons-actual.png";
    }
}

}  // namespace
