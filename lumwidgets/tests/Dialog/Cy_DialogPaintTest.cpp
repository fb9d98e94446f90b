// The boxes in an ordinary form (everything holds for any form with an
// Alert element): where the inner buttons go, the window's hit test over
// the title strip, body and border, and a scene of an alert and a confirm
// box compared with the reference image beside this file
// (scenes/dialogs.png) on the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, on the screen (scenes/
// dialogs-gtk.png is such a screenshot, taken under Xvfb). A scene that
// differs writes what the window showed to dialogs-actual.png in the
// working folder.
#include "tests/Button/ButtonScene.h"

#include "lumwidgets/Dialog/Cy_Alert.h"
#include "lumwidgets/Dialog/Cy_Confirm.h"

#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

using namespace lum_button_test;

namespace {

// The look the default theme gives the boxes, in the bundled font.
constexpr char kBoxStyle[] = R"( background="#ffffff" border="1px solid #d02020" color="#c01818")"
                             R"( font="antialias 11 DejaVu Sans" titleheight="21" titlecolor="#ffffff")"
                             R"( titlefont="antialias bold 11 DejaVu Sans" titlebackground="#c83030")"
                             R"( titlepadding="0 2 0 4" buttonwidth="60" buttonheight="20")";

class DialogPaint : public ButtonScene {
protected:
    // The inner buttons drawn as the theme's buttons are.
    static void StyleButtons(Cy_Alert& box)
    {
        Cy_Button* buttons[] = {box.GetOKButton(), box.GetCloseButton(), nullptr};
        if (auto* confirm = dynamic_cast<Cy_Confirm*>(&box))
            buttons[2] = confirm->GetCancelButton();
        for (Cy_Button* button : buttons) {
            if (!button)
                continue;
            const bool close = button == box.GetCloseButton();
            (void)button->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString(close ? "#e8a0a0" : "#f2f2f2")));
            (void)button->SetProperty(Cy_XString("border"), Cy_Variant(Cy_XString("1px solid #707070")));
            (void)button->SetProperty(Cy_XString("color"), Cy_Variant(Cy_XString("#202020")));
            (void)button->SetProperty(Cy_XString("font"), Cy_Variant(Cy_XString("antialias 11 DejaVu Sans")));
        }
    }
    // Where a control's canvas lies in its box's client area.
    static Cy_Rect Placed(Cy_Component* control) { return control ? control->GetCanvasRect() : Cy_Rect(); }
};

TEST_F(DialogPaint, TheButtonsAreLaidOutUnderTheMessage)
{
    Build(420, 110,
          std::string(R"(<Alert id="a" left="0" top="0" width="180" height="100")") + kBoxStyle + "/>" +
              R"(<Confirm id="c" left="200" top="0" width="200" height="100")" + kBoxStyle + "/>");
    auto* alert = Get<Cy_Alert>("a");
    auto* confirm = Get<Cy_Confirm>("c");
    ASSERT_TRUE(alert && confirm);
    // Inside the border the client areas are 178 × 98 and 198 × 98; the
    // buttons end 4 pixels above the bottom.
    const struct {
        const char* what;
        Cy_Component* control;
        Cy_Rect at;
    } rows[] = {
        {"alert close", alert->GetCloseButton(), Cy_Rect(160, 0, 176, 16)},
        {"alert OK", alert->GetOKButton(), Cy_Rect(59, 74, 119, 94)},
        {"confirm close", confirm->GetCloseButton(), Cy_Rect(180, 0, 196, 16)},
        // L + (R - L - 2 × 60 - 6) / 2, and the cancel button 6 further.
        {"confirm OK", confirm->GetOKButton(), Cy_Rect(36, 74, 96, 94)},
        {"confirm cancel", confirm->GetCancelButton(), Cy_Rect(102, 74, 162, 94)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const Cy_Rect at = Placed(row.control);
        EXPECT_EQ(at.left, row.at.left);
        EXPECT_EQ(at.top, row.at.top);
        EXPECT_EQ(at.right, row.at.right);
        EXPECT_EQ(at.bottom, row.at.bottom);
    }
}

TEST_F(DialogPaint, TheTitleStripIsTheCaptionOfTheWindow)
{
    Build(200, 110, std::string(R"(<Alert id="a" left="10" top="5" width="180" height="100")") + kBoxStyle + "/>");
    auto* alert = Get<Cy_Alert>("a");
    ASSERT_NE(alert, nullptr);
    // Window points: the box's border runs along x = 10 and y = 5.
    const struct {
        int x, y;
        LRESULT hit;
    } rows[] = {
        {15, 10, 2},    // the title strip
        {15, 27, 2},    // its last row, counted in
        {15, 40, 1},    // the body
        {188, 103, 1},  // the body's last pixel
        {10, 40, 18},   // the border
        {195, 40, 77},  // outside: left alone
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.x) + "," + std::to_string(row.y));
        POINT screen{row.x, row.y};
        ClientToScreen(Window()->GetWindowHandle(), &screen);
        CY_WINDOW_MESSAGE_ARGUMENT record;
        record.code = CYWM_NCHITTEST;
        record.lParam = LPARAM((uint32_t(uint16_t(screen.y)) << 16) | uint16_t(screen.x));
        record.result = 77;
        Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        EXPECT_EQ(alert->OnNcHittest(nullptr, info.Get()), 1);
        EXPECT_EQ(record.result, row.hit);
    }
}

// An alert and a confirm as the platform shows them.
TEST_F(DialogPaint, SceneOfAnAlertAndAConfirm)
{
    Build(420, 120,
          std::string(R"(<Alert id="a" left="8" top="8" width="190" height="100" titletext="lumetra platform")") +
              kBoxStyle + "/>" +
              R"(<Confirm id="c" left="212" top="8" width="200" height="100" titletext="Question")" + kBoxStyle +
              "/>");
    auto* alert = Get<Cy_Alert>("a");
    auto* confirm = Get<Cy_Confirm>("c");
    ASSERT_TRUE(alert && confirm);
    ASSERT_EQ(alert->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("Saved"))), 0);
    ASSERT_EQ(confirm->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("Save?\\nNow"))), 0);
    ASSERT_EQ(confirm->SetProperty(Cy_XString("okbuttontext"), Cy_Variant(Cy_XString("Yes"))), 0);
    ASSERT_EQ(confirm->SetProperty(Cy_XString("cancelbuttontext"), Cy_Variant(Cy_XString("No"))), 0);
    ASSERT_EQ(alert->SetProperty(Cy_XString("okbuttontext"), Cy_Variant(Cy_XString("OK"))), 0);
    StyleButtons(*alert);
    StyleButtons(*confirm);
    Cy_Variant ignored;
    ASSERT_EQ(confirm->CallMethod(Cy_XString("setFocus"), nullptr, 0, ignored), 0);
    Pump();
    PaintAll();

    const plat::WindowPixels shown = Presented();
    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Dialog/scenes/dialogs.png";
    // LUM_DIALOG_SCENE_SAVE names a file that takes what the window showed
    // (the screenshot of a run on the screen, kept beside the reference).
    if (const char* save = std::getenv("LUM_DIALOG_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("dialogs-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in dialogs-actual.png";
    }
}

}  // namespace
