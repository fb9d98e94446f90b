// The colour dialog's values: a colour split and converted, a component
// typed above the range, and OK refusing it.
#include "lumide/dialogs/colour/model/ColorPicker.h"

#include <gtest/gtest.h>

using lumide::dialogs::ColorComponents;
using lumide::dialogs::ColorPicker;

namespace ColorPickerTest {

TEST(ColorPicker, ComponentsAndHsl)
{
    const ColorPicker red(0xFF0000FFu);
    EXPECT_EQ(255, red.current.red);
    EXPECT_EQ(0, red.current.green);
    EXPECT_EQ(0, red.current.blue);
    EXPECT_EQ(255, red.current.alpha);
    EXPECT_EQ(0, red.currentHsl.hue);
    EXPECT_EQ(255, red.currentHsl.saturation);
    EXPECT_EQ(127, red.currentHsl.luminance);
    // The new colour starts white and opaque.
    EXPECT_EQ(255, red.result.green);

    const ColorPicker grey(0x80808080u);
    EXPECT_EQ(0, grey.currentHsl.hue);
    EXPECT_EQ(0, grey.currentHsl.saturation);
    EXPECT_EQ(128, grey.current.alpha);

    EXPECT_EQ(0x11223344u, ColorPicker::Join(ColorPicker::Split(0x11223344u)));
    // Back from hue, saturation and luminance with the alpha given: the
    // luminance kept as 127 of 255 loses the red's last step.
    const ColorComponents back = ColorPicker::Split(ColorPicker::FromHsl(red.currentHsl, 0x7F));
    EXPECT_EQ(0x7F, back.alpha);
    EXPECT_GE(back.red, 254);
    EXPECT_EQ(0, back.green);
    EXPECT_EQ(0, back.blue);
}

TEST(ColorPicker, AComponentAboveTheRange)
{
    EXPECT_EQ("Enter a value between 0 ~ 255.", ColorPicker::RangeMessage());
    EXPECT_EQ(16564, ColorPicker::kRangeMessage);
    EXPECT_TRUE(ColorPicker::OutOfRange("300"));
    EXPECT_FALSE(ColorPicker::OutOfRange("255"));
    // Leaving the edit gives the picker the low byte.
    EXPECT_EQ(44u, ColorPicker::Join({ColorPicker::Number("300"), 0, 0, 0}));

    ColorPicker picker(0xFF0000FFu);
    EXPECT_FALSE(picker.Accept("300", "0", "0", "255"));
    EXPECT_EQ(255, picker.result.red) << "nothing taken";
    ASSERT_TRUE(picker.Accept("12", "34", "56", "78"));
    EXPECT_EQ(12, picker.result.red);
    EXPECT_EQ(78, picker.result.alpha);
}

}  // namespace ColorPickerTest
