// Fuzzes the formatting masks and the lunar calendar texts over arbitrary
// bytes: the first 24 bytes choose a value and the settings (any int,
// extremes included), the rest is the digit text, the date mask and the date
// text. Hunts for reads past the texts (each sits in an allocation of exactly
// its length plus the terminator), signed overflow on extreme settings,
// runaway allocations and leaks. Checks the invariants that must hold: the
// fixed-point text has exactly the decimals asked for, layouts stay bounded
// whatever the settings, and a converted regular lunar date converts back.
#include "lumbase/format/Cy_Lunar.h"
#include "lumbase/format/Cy_Mask.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

int32_t Int(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return int32_t(v);
}

// Fraction digits after the point ('.' here), or 0 without one.
int FractionDigits(const Cy_XString& text)
{
    const char* point = std::strchr(text.GetString(), '.');
    return point ? int(std::strlen(point + 1)) : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 24 || size > 4096)
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const int a = Int(data + 8), b = Int(data + 12), c = Int(data + 16), d = Int(data + 20);
    const size_t length = size - 24;
    std::unique_ptr<char[]> text(new char[length + 1]);
    std::memcpy(text.get(), data + 24, length);
    text[length] = '\0';
    const Cy_XString digits(text.get(), int(length));

    // Layouts stay within the capped paddings and the text's own size.
    const int bound = 4 * 800 + 4 * int(length) + 64;
    Cy_XString out;
    SetMaskNumber(out, digits, value, a % 8, b, c, d, a ^ b);
    Check(out.GetLength() <= bound);
    SetMaskCurrency(out, digits, value, a % 8, b, c, d, a ^ b, "'", ",", "EUR");
    Check(out.GetLength() <= bound);
    SetMaskNumberLoc(out, nullptr, digits, value, a & 1, b, c, d, a ^ b);
    Check(out.GetLength() <= bound);
    SetMaskCurrencyLoc(out, nullptr, a & 1, digits, value, b & 1, b, c, d, a ^ b);
    Check(out.GetLength() <= bound);
    SetMaskExponent(out, digits, value, c);
    Check(out.GetLength() <= 820);

    const int decimals = (a & 0xff) % 24 - 1;
    SetMaskFixed(out, value, decimals);
    if (decimals < 0 || decimals > 20)
        Check(out.IsEmpty());
    else if (std::isfinite(value) && std::fabs(value) < 1e22)
        Check(FractionDigits(out) == decimals && out.GetLength() <= 1 + 23 + 1 + decimals);
    SetMaskFixedLocale(out, value, decimals, (b & 1) ? "de_DE" : "en_IN");

    SetMaskDate(out, digits, value);
    Check(out.GetLength() <= 10 * int(length) + 16);

    char converted[16], back[16];
    if (cy_solar2lunar(text.get(), converted) == 1) {
        Check(cy_lunar2solar(converted, back) == 0);
        Check(std::memcmp(back, text.get(), 8) == 0);
    }
    if (cy_lunar2solar(text.get(), converted) == 0) {
        Check(cy_solar2lunar(converted, back) == 1);
        Check(std::memcmp(back, text.get(), 8) == 0);
    }
    return 0;
}
