// ColorPicker: the colour dialog's values without its window: a 32-bit
// colour (red in the lowest byte, alpha in the highest) split into its
// components and its hue, saturation and luminance (the picker control's
// conversion, each 0 to 255), the range check of a typed component, and
// the components OK returns.
#pragma once

#include <cstdint>
#include <string>

namespace lumide::dialogs {

struct ColorComponents {
    int red = 255;
    int green = 255;
    int blue = 255;
    int alpha = 255;
};

struct ColorHsl {
    int hue = 0;
    int saturation = 0;
    int luminance = 0;
};

class ColorPicker {
public:
    static constexpr int kRangeMessage = 16564;
    static constexpr int kHighest = 255;

    // The current colour and its hue, saturation and luminance; the new
    // colour starts at 255 in every component.
    explicit ColorPicker(uint32_t colour);

    static ColorComponents Split(uint32_t colour);
    static ColorHsl HslOf(uint32_t colour);
    // From the low bytes of the components.
    static uint32_t Join(const ColorComponents& components);
    static uint32_t FromHsl(const ColorHsl& hsl, int alpha);
    // "Enter a value between 0 ~ 255."
    static std::string RangeMessage();
    // A typed component's number (0 for no digits).
    static int Number(const std::string& text);
    static bool OutOfRange(const std::string& text) { return Number(text) > kHighest; }

    // OK: the four texts read as numbers; false (the range message, the
    // dialog stays) while any of them is above 255.
    bool Accept(const std::string& red, const std::string& green, const std::string& blue, const std::string& alpha);

    ColorComponents current;
    ColorHsl currentHsl;
    ColorComponents result;
};

}  // namespace lumide::dialogs
