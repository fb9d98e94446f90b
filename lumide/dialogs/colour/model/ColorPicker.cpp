// The colour dialog's values (ColorPicker.h).
#include "lumide/dialogs/colour/model/ColorPicker.h"

#include "lumide/controls/colour/ColorConversion.h"

namespace lumide::dialogs {

// Packs and unpacks 32-bit colours with shifts and masks, leaves hue, saturation and luminance to
// the shared conversion functions, and reads typed text as numbers. The static functions keep no
// state; the constructor fixes the opening values, and Accept alone stores a result.
ColorPicker::ColorPicker(uint32_t colour) : current(Split(colour)), currentHsl(HslOf(colour)) {}

ColorComponents ColorPicker::Split(uint32_t colour)
{
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>((colour >> 16) & 0xFF), static_cast<int>((colour >> 24) & 0xFF)};
}

ColorHsl ColorPicker::HslOf(uint32_t colour)
{
    ColorHsl hsl;
    lumide::colour::RGBToHueSatLum(static_cast<COLORREF>(colour & 0xFFFFFF), hsl.hue, hsl.saturation, hsl.luminance);
    return hsl;
}

uint32_t ColorPicker::Join(const ColorComponents& c)
{
    // The casts come before the shifts because an alpha of 128 or more shifted by 24 would not fit
    // a signed int. Components 16, 0, 255 and 128 give 0x80FF0010.
    return static_cast<uint32_t>(c.red & 0xFF) | static_cast<uint32_t>(c.green & 0xFF) << 8 |
           static_cast<uint32_t>(c.blue & 0xFF) << 16 | static_cast<uint32_t>(c.alpha & 0xFF) << 24;
}

uint32_t ColorPicker::FromHsl(const ColorHsl& hsl, int alpha)
{
    const COLORREF rgb = lumide::colour::HueSatLumToRGB(hsl.hue, hsl.saturation, hsl.luminance);
    return (static_cast<uint32_t>(rgb) & 0xFFFFFF) | static_cast<uint32_t>(alpha & 0xFF) << 24;
}

std::string ColorPicker::RangeMessage()
{
    return "Enter a value between 0 ~ 255.";
}

int ColorPicker::Number(const std::string& text)
{
    // The edits take digits only, at most three.
    int value = 0;
    // Reading stops at the first character that is not a digit: "12a" gives 12 and "-5" gives 0.
    // Stopping above 9999 prevents overflow, and the number is still large enough to be refused.
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > 9999)
            break;
    }
    return value;
}

bool ColorPicker::Accept(const std::string& red, const std::string& green, const std::string& blue,
                         const std::string& alpha)
{
    // Number cannot return a negative value, so only the upper limit is tested. All four are
    // checked before result changes.
    const ColorComponents typed{Number(red), Number(green), Number(blue), Number(alpha)};
    if (typed.red > kHighest || typed.green > kHighest || typed.blue > kHighest || typed.alpha > kHighest)
        return false;
    result = typed;
    return true;
}

}  // namespace lumide::dialogs
