// Fuzzes decimal text and arithmetic: SetString over arbitrary bytes, every
// operation between two values read that way, and the monetary formatter
// with a fuzzed format and a buffer of fuzzed size, hunting for crashes,
// reads or writes outside buffers, undefined behaviour (exponent and group
// arithmetic) and leaks. It also aborts when a law breaks:
//   - addition and multiplication of finite values commute;
//   - a remainder is smaller than the divisor and has the dividend's sign;
//   - a value of 1 or more reads back equal from its own text;
//   - the formatter stays inside size and reports what it wrote.
//
// Input: text a, a zero byte, text b, a zero byte, then a format; the first
// two bytes of the format pick the locale and the output size.
#include "lumbase/value/Cy_Decimal.h"
#include "lumbase/format/Cy_Monetary.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void Check(bool law)
{
    if (!law)
        std::abort();
}

std::string Text(const Cy_Decimal& d)
{
    return d.ToString().GetString();
}

bool IsFinite(const Cy_Decimal& d)
{
    return d.special == 0;
}

Cy_Decimal Abs(Cy_Decimal d)
{
    if (d.sign < 0)
        d.sign = 1;
    return d;
}

void CheckCommutes(const Cy_Decimal& a, const Cy_Decimal& b, void (Cy_Decimal::*op)(const Cy_Decimal*))
{
    Cy_Decimal ab = a, ba = b;
    (ab.*op)(&b);
    (ba.*op)(&a);
    Check(Text(ab) == Text(ba));
}

void CheckArithmetic(const Cy_Decimal& a, const Cy_Decimal& b)
{
    if (IsFinite(a) && IsFinite(b)) {
        CheckCommutes(a, b, &Cy_Decimal::AddDecimal);
        CheckCommutes(a, b, &Cy_Decimal::MulDecimal);
    }
    Cy_Decimal x = a;
    x.SubDecimal(&b);
    x = a;
    x.DivDecimal(&b);
    (void)x.CompDecimal(&a);

    Cy_Decimal r = a;
    r.ModDecimal(&b);
    if (IsFinite(a) && IsFinite(b) && b.CompDecimal(nullptr) != 0 && IsFinite(r) && r.CompDecimal(nullptr) != 0) {
        const Cy_Decimal absR = Abs(r), absB = Abs(b);
        Check(absR.CompDecimal(&absB) < 0);
        Check(r.sign == a.sign);
    }
}

void CheckValue(const Cy_Decimal& d)
{
    const Cy_XString text = d.ToString();
    Check(text.GetLength() < 4 * std::abs(int(d.weight)) + 43);
    if (IsFinite(d)) {
        const Cy_Decimal one = [] {
            Cy_Decimal v;
            v.SetInt32(1);
            return v;
        }();
        const Cy_Decimal magnitude = Abs(d);
        if (magnitude.CompDecimal(&one) >= 0) {
            Cy_Decimal back;
            back.SetString(text.GetString());
            Check(back.CompDecimal(&d) == 0);
        }
    }
    Cy_Decimal copy;
    copy.SetInt32(d.ToInt32());
    copy.SetDouble(d.ToDouble());
}

void CheckFormat(const Cy_Decimal& d, const std::string& tail)
{
    static const char* const locales[] = {"en_US", "ko_KR", "de_DE", "de_CH", "en_IN", "fr_FR", "zz_ZZ", nullptr};
    const char* locale = tail.empty() ? "en_US" : locales[uint8_t(tail[0]) % 8];
    const unsigned int size = tail.size() < 2 ? 64 : uint8_t(tail[1]);
    const std::string format = tail.size() > 2 ? tail.substr(2) : "%n";

    // Exactly size bytes, so a write beyond them is caught.
    std::vector<char> out(size);
    const unsigned int n = cy_decfmon_l(out.data(), size, locale, format.c_str(), d);
    if (n != CY_MON_FAILED)
        Check(n < size && out[n] == '\0' && std::strlen(out.data()) == n);

    _CY_MON_CONV_INFO conv = {tail.size() > 2 ? uint8_t(tail[2]) : 0xFF, tail.size() > 3 ? tail[3] : ' ',
                              tail.size() > 4 ? int8_t(tail[4]) : -1, tail.size() > 5 ? int8_t(tail[5]) : -1,
                              tail.size() > 6 ? int8_t(tail[6]) : -1};
    std::vector<char> one(size);
    const unsigned int m = cy_dbltomon(one.data(), size, d.ToDouble(), &conv, nullptr);
    if (m != CY_MON_FAILED)
        Check(m < size && one[m] == '\0');
    (void)cy_dectomon(one.data(), size, d, &conv, nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    std::string fields[3];
    int field = 0;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && field < 2)
            ++field;
        else
            fields[field] += char(data[i]);
    }

    Cy_Decimal a, b;
    a.SetString(fields[0].c_str());
    b.SetString(fields[1].c_str());
    CheckValue(a);
    CheckValue(b);
    CheckArithmetic(a, b);
    CheckArithmetic(b, a);
    CheckFormat(a, fields[2]);
    return 0;
}
