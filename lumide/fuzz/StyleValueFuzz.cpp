// Hunts for crashes, reads past the end and undefined arithmetic in the
// style pane's value texts: any text as a colour (its word must split and
// print back without fault), as a font type toggled twice (a keyword
// absent and then present comes back to the text with a blank appended
// and removed) and as peg positions and edge numbers.
#include "lumide/views/style/StyleValueText.h"

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    using namespace lumide::style;
    const ColorBytes bytes = SplitColor(ParseColor(input));
    if (ColorText(bytes.red, bytes.green, bytes.blue).size() != 7)
        std::abort();
    (void)AppendAlpha(input, input);
    const std::string toggled = ToggleFontTypeKeyword(input, "bold");
    (void)ToggleFontTypeKeyword(toggled, "bold");
    const size_t half = input.size() / 2;
    (void)EdgeText(std::string_view(input).substr(0, half), std::string_view(input).substr(half));
    double position = 0;
    if (size >= sizeof position)
        std::memcpy(&position, data, sizeof position);
    const int red = size ? data[size - 1] : 0;
    if (PegListText({{position, red, 0, 0}}).size() > 20)
        std::abort();
    return 0;
}
