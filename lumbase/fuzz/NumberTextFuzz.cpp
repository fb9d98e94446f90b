// Fuzzes the number-text reader: every text-to-number member of Cy_XString
// over arbitrary bytes (embedded zeros included), hunting for crashes, reads
// outside the text, undefined behaviour in the conversions and leaks. Whatever
// a finite result is, writing it back as text must read back to the same
// number.
#include "lumbase/text/Cy_XString.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    // The first byte picks a radix; the rest is the text.
    const int radixes[] = {0, 2, 8, 10, 16, 36, 1, 37};
    const int radix = size ? radixes[data[0] % 8] : 0;
    Cy_XString text(reinterpret_cast<const char*>(data) + (size ? 1 : 0), int(size ? size - 1 : 0));

    const double values[] = {text.ToDouble(radix, 0), text.ToDouble(radix, 1), text.ConvToDouble(radix),
                             text.ToIntDouble()};
    (void)text.ToInt32(radix, 0);
    (void)text.ToInt32(radix, 1);
    (void)text.ToUInt32(radix, 0);
    (void)text.ConvToInt32(radix);
    (void)text.ToBoolean();
    (void)text.IsCompatibleToInteger();
    (void)text.IsCompatibleToDateTime();

    for (double v : values) {
        if (!std::isfinite(v))
            continue;
        Cy_XString back;
        back.Set(v, nullptr);
        if (back.ToDouble(0, 0) != v)
            std::abort();
        back.Set(v, "de_DE");
    }
    return 0;
}
