// Character boundaries and conversions for UTF-8 that may be ill-formed.
#include "lumcodeedit/buffer/Utf8Text.h"

namespace codeedit {

int Utf8SequenceLength(uint8_t lead, const uint8_t* next, int available)
{
    if (lead < 0xC2 || lead > 0xF4)
        return 1;
    const int length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (available < length - 1)
        return 1;
    // The second byte's range rules out overlong forms, surrogates and
    // code points past U+10FFFF.
    uint8_t low = 0x80, high = 0xBF;
    if (lead == 0xE0)
        low = 0xA0;
    else if (lead == 0xED)
        high = 0x9F;
    else if (lead == 0xF0)
        low = 0x90;
    else if (lead == 0xF4)
        high = 0x8F;
    if (next[0] < low || next[0] > high)
        return 1;
    for (int i = 1; i < length - 1; ++i)
        if ((next[i] & 0xC0) != 0x80)
            return 1;
    return length;
}

char32_t Utf8Decode(std::string_view text, int* length)
{
    if (text.empty()) {
        *length = 0;
        return 0;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const int n = Utf8SequenceLength(bytes[0], bytes + 1, static_cast<int>(text.size()) - 1);
    *length = n;
    if (n == 1)
        return bytes[0] < 0x80 ? bytes[0] : 0xFFFD;
    char32_t code = bytes[0] & (0x7F >> n);
    for (int i = 1; i < n; ++i)
        code = (code << 6) | (bytes[i] & 0x3F);
    return code;
}

} // namespace codeedit
