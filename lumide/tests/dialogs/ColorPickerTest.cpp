// The colour dialog's values: a colour split and converted, a component
// typed above the range, and OK refusing it.
#include "lumide/dialogs/colour/model/ColorPicker.h"

#include "lumide/tests/dialogs/HeadlessSteps.h"
#include "lumide/tests/dialogs/WhenShown.h"

#include <gtest/gtest.h>

using lumide::dialogs::ColorComponents;
using lumide::dialogs::ColorPicker;

namespace ColorPickerTest {

TEST(ColorPicker, ComponentsAndHsl)
{
    // The value reads as 0xRRGGBBAA: the top byte FF is red, the lowest byte FF is alpha.
    const ColorPicker red(0xFF0000FFu);
    EXPECT_EQ(255, red.current.red);
    EXPECT_EQ(0, red.current.green);
    EXPECT_EQ(0, red.current.blue);
    EXPECT_EQ(255, red.current.alpha);
    EXPECT_EQ(0, red.currentHsl.hue);
    EXPECT_EQ(255, red.currentHsl.saturation);
    // Luminance is midway between the largest and the smallest component: (255 + 0) / 2 is 127.5,
    // kept as 127.
    EXPECT_EQ(127, red.currentHsl.luminance);
    // The new colour starts white and opaque.
    EXPECT_EQ(255, red.result.green);

    // With red, green and blue equal there is no saturation, and hue falls back to 0.
    const ColorPicker grey(0x80808080u);
    EXPECT_EQ(0, grey.currentHsl.hue);
    EXPECT_EQ(0, grey.currentHsl.saturation);
    EXPECT_EQ(128, grey.current.alpha);

    // Four different bytes, so two components swapped in Split or Join would show.
    EXPECT_EQ(0x11223344u, ColorPicker::Join(ColorPicker::Split(0x11223344u)));
    // Back from hue, saturation and luminance with the alpha given: the
    // luminance kept as 127 of 255 loses the red's last step.
    const ColorComponents back = ColorPicker::Split(ColorPicker::FromHsl(red.currentHsl, 0x7F));
    // Alpha comes from the second argument, as hue, saturation and luminance do not carry it.
    EXPECT_EQ(0x7F, back.alpha);
    // A luminance of 127 out of 255 is 0.498. Doubled for a fully saturated colour that is 0.996,
    // or 254 of 255, so 255 cannot be demanded.
    EXPECT_GE(back.red, 254);
    EXPECT_EQ(0, back.green);
    EXPECT_EQ(0, back.blue);
}

TEST(ColorPicker, AComponentAboveTheRange)
{
    EXPECT_EQ("Enter a value between 0 ~ 255.", ColorPicker::RangeMessage());
    EXPECT_EQ(16564, ColorPicker::kRangeMessage);
    // The range includes 255 itself. 300 is 256 + 44, so its low byte is 44; Join below puts the
    // first component into the lowest byte of the colour, which makes the whole value 44.
    EXPECT_TRUE(ColorPicker::OutOfRange("300"));
    EXPECT_FALSE(ColorPicker::OutOfRange("255"));
    // Leaving the edit gives the picker the low byte.
    EXPECT_EQ(44u, ColorPicker::Join({ColorPicker::Number("300"), 0, 0, 0}));

    ColorPicker picker(0xFF0000FFu);
    // The texts stand for red, green, blue and alpha in that order. One of them out of range
    // refuses the whole call, and red keeps the 255 of the white starting colour.
    EXPECT_FALSE(picker.Accept("300", "0", "0", "255"));
    EXPECT_EQ(255, picker.result.red) << "nothing taken";
    ASSERT_TRUE(picker.Accept("12", "34", "56", "78"));
    EXPECT_EQ(12, picker.result.red);
    EXPECT_EQ(78, picker.result.alpha);
}

}  // namespace ColorPickerTest

#include "../controls/ControlScenes.h"
#include "lumide/dialogs/colour/CDlgColorPicker.h"
#include "lumide/resources/DialogsResources.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

namespace ColorPickerTest {

// Returns a control's text as UTF-8, to be compared with plain literals; 31 characters at most.
std::string Shown(HWND dialog, int id)
{
    char16_t text[32] = {};
    ::GetWindowTextW(::GetDlgItem(dialog, id), reinterpret_cast<LPWSTR>(text), 32);
    return CString(text).ToUtf8();
}

// Prepares the process-wide headless state for the dialog and clears it afterwards. Prepare is
// separate from SetUp so that the picture test's fixture can leave out the skip check.
class CDlgColorPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_HEADLESS_STEPS_ON_DISPLAY();
        Prepare();
    }
    void Prepare()
    {
        plat::headless::Reset();
        plat::headless::ResetServices();
        LumRegisterControlClasses();
    }
    void TearDown() override
    {
        plat::headless::Reset();
        plat::headless::ResetServices();
    }
};

TEST_F(CDlgColorPickerTest, OpaqueRedShownAndARefusedComponent)
{
    CDlgColorPicker dialog(0xFF0000FFu);
    std::vector<std::string> boxes;
    // Both callbacks are queued before DoModal blocks. This one runs first and ends by posting OK
    // with 300 in red; the refusal opens a message box, which sets off the callback registered
    // below.
    plat::headless::ScriptWhenBlocked([&] {
        const HWND window = dialog.GetSafeHwnd();
        EXPECT_EQ(Shown(window, lumide::kIdColorRed), "255");
        EXPECT_EQ(Shown(window, lumide::kIdColorGreen), "0");
        EXPECT_EQ(Shown(window, lumide::kIdColorAlpha), "255");
        EXPECT_EQ(Shown(window, lumide::kIdColorHue), "0");
        EXPECT_EQ(Shown(window, lumide::kIdColorSat), "255");
        EXPECT_EQ(Shown(window, lumide::kIdColorLum), "127");
        // The placeholder only marks a place in the dialog; it must be hidden while the picker's
        // own child window exists.
        EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(window, lumide::kIdColorPlaceholder)));
        EXPECT_NE(::GetDlgItem(window, CDlgColorPicker::kPickerId), nullptr);
        ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        controlscenes::ExpectShownReference(window, "dialogs/colorpicker");
        // 300 typed into red: OK refuses it and the dialog stays.
        ::SetFocus(::GetDlgItem(window, IDOK));
        ::SetWindowTextW(::GetDlgItem(window, lumide::kIdColorRed), u"300");
        ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    // Runs while the error box is up, with the dialog still standing. It corrects red to 12 and
    // posts a second OK, which the dialog handles once the box is gone.
    plat::headless::AnswerMessageBox(IDOK, [&](const plat::headless::MessageBoxShown&) {
        const HWND window = dialog.GetSafeHwnd();
        EXPECT_TRUE(::IsWindowVisible(window));
        ::SetWindowTextW(::GetDlgItem(window, lumide::kIdColorRed), u"12");
        ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    // Only the second OK can give this result, as the first one left the dialog open.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    for (const plat::headless::MessageBoxShown& box : plat::headless::MessageBoxesShown())
        boxes.push_back(CString(box.caption.c_str()).ToUtf8() + ": " + CString(box.text.c_str()).ToUtf8());
    // Exactly one box: 300 was refused once and 12 passed without a word.
    EXPECT_EQ(boxes, (std::vector<std::string>{"Error: Enter a value between 0 ~ 255."}));
    EXPECT_EQ(dialog.GetNewColor().red, 12);
    // Alpha was never typed, so it comes back as the 255 the dialog showed.
    EXPECT_EQ(dialog.GetNewColor().alpha, 255);
}

// Opaque red as shown, headless and on GTK: the same picture.
class CDlgColorPickerShown : public CDlgColorPickerTest {
protected:
    void SetUp() override { Prepare(); }
};

TEST_F(CDlgColorPickerShown, OpaqueRedAsShown)
{
    CDlgColorPicker dialog(0xFF0000FFu);
    // Needs no message box answer, as Cancel closes the dialog without checking the components.
    EXPECT_EQ(dialogs_test::RunWhenShown(dialog,
                                         [&](HWND window) {
                                             EXPECT_EQ(Shown(window, lumide::kIdColorRed), "255");
                                             EXPECT_EQ(Shown(window, lumide::kIdColorLum), "127");
                                             ::RedrawWindow(window, nullptr, nullptr,
                                                            RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
                                             controlscenes::ExpectShownReference(window, "dialogs/colorpicker");
                                             ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                                         }),
              IDCANCEL);
}

// A grey colour shows saturation 0 in the window too, and Cancel comes back as the dialog's
// result.
TEST_F(CDlgColorPickerTest, CancelReturnsNothing)
{
    CDlgColorPicker dialog(0x80808080u);
    plat::headless::ScriptWhenBlocked([&] {
        EXPECT_EQ(Shown(dialog.GetSafeHwnd(), lumide::kIdColorSat), "0");
        ::SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace ColorPickerTest
