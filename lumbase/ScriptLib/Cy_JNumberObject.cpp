// The number wrapper and its formatters.
//
// Every formatter starts from the number's decimal digits D = d1..dn with
// |x| = 0.D x 10^P (the shortest digits that read back as x) and rounds on
// D half up: the first dropped digit decides, a carry runs through nines and
// a carry out of d1 gives "1" and raises P.
#include "lumbase/ScriptLib/Cy_JNumberObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/format/Cy_Mask.h"
#include "lumbase/text/Cy_Dtoa.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr _MAP_OBJMETHOD_INFO kNumberMethods[] = {
    CyMethodRow<&Cy_JNumberObject::method_toExponential>("toExponential", "toExponential([nFractionDigits])", 1001,
                                                         1),
    CyMethodRow<&Cy_JNumberObject::method_toFixed>("toFixed", "toFixed([nFractionDigits])", 1002, 1),
    CyMethodRow<&Cy_JNumberObject::method_toPrecision>("toPrecision", "toPrecision([nPrecision])", 1003, 1),
    CyMethodRow<&Cy_JNumberObject::method_toLocaleString>("toLocaleString", "toLocaleString([locale])", 1004, 1),
    CyMethodRow<&Cy_JNumberObject::method_valueOf>("valueOf", "valueOf()", 1005, 0),
    CyMethodRow<&Cy_JNumberObject::method_toFixedLocaleString>(
        "toFixedLocaleString", "toFixedLocaleString([nFractionDigits[, locale]])", 1006, 1, 0),
};

constexpr int32_t kDigitsOutOfRange = CY_E_SCRIPT_RANGE_FIRST;  // 0x8500010A

struct Digits {
    std::string d;  // no trailing zeros; "0" for zero
    int point = 1;  // |x| = 0.d x 10^point
    bool negative = false;
};

Digits DigitsOf(double x)
{
    Digits out;
    int sign = 0;
    char* raw = cy_dtoa(x, 0, &out.point, &sign);
    if (raw) {
        out.d = raw;
        cy_freedtoa(raw);
    }
    if (out.d.empty() || x == 0) {
        out.d = "0";
        out.point = 1;
        sign = 0;
    }
    out.negative = sign != 0;
    return out;
}

// The first count digits of d rounded half up on the next one, padded with
// zeros; a carry out of the first digit gives "1" followed by zeros and
// raises point.
std::string RoundDigits(const Digits& x, int count, int& point)
{
    point = x.point;
    std::string kept = x.d.substr(0, size_t(count));
    kept.resize(size_t(count), '0');
    if (size_t(count) < x.d.size() && x.d[size_t(count)] >= '5') {
        int k = count - 1;
        for (; k >= 0 && kept[size_t(k)] == '9'; --k)
            kept[size_t(k)] = '0';
        if (k >= 0) {
            ++kept[size_t(k)];
        } else {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++point;
        }
    }
    return kept;
}

std::string Exponential(const Digits& x, const std::string& mantissa, int point)
{
    std::string out = x.negative ? "-" : "";
    out += mantissa[0];
    if (mantissa.size() > 1) {
        out += '.';
        out.append(mantissa, 1, std::string::npos);
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%+d", x.d == "0" ? 0 : point - 1);
    return out + exponent;
}

const char* SpecialText(double x)
{
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-Infinity" : "Infinity";
    return nullptr;
}

// The digit-count argument, or fallback without one; false when outside
// [low, high].
bool DigitCount(const Cy_Variant* args, int argc, int low, int high, int fallback, int& count)
{
    count = fallback;
    if (!args || argc < 1)
        return true;
    count = args[0].ToInt32();
    return count >= low && count <= high;
}

}  // namespace

Cy_XString CyNumberToExponential(double x, int decimals)
{
    if (const char* special = SpecialText(x))
        return Cy_XString(special);
    const Digits digits = DigitsOf(x);
    if (digits.d == "0")
        return Cy_XString("0e+0");
    const int count = decimals < 0 ? int(digits.d.size()) : decimals + 1;
    int point = 0;
    const std::string mantissa = RoundDigits(digits, count, point);
    return Cy_XString(Exponential(digits, mantissa, point).c_str());
}

Cy_XString CyNumberToPrecision(double x, int precision)
{
    if (const char* special = SpecialText(x))
        return Cy_XString(special);
    const Digits digits = DigitsOf(x);
    const int n = int(digits.d.size());
    const int p = precision > 0 ? precision : std::max(n, digits.point);
    int point = 0;
    const std::string kept = RoundDigits(digits, p, point);
    // The notation follows the rounded number: 99.5 at two digits is 1.0e+2
    // and 9.96 at two digits is 10.
    if (digits.d != "0" && (point < -4 || point > 21 || point > p))
        return Cy_XString(Exponential(digits, kept, point).c_str());
    std::string out = digits.negative ? "-" : "";
    if (point > 0) {
        out.append(kept, 0, size_t(point));
        if (p > point) {
            out += '.';
            out.append(kept, size_t(point), std::string::npos);
        }
    } else {
        out += "0.";
        out.append(size_t(-point), '0');
        out += kept;
    }
    return Cy_XString(out.c_str());
}

CY_IMPLEMENT_TYPE(Cy_JNumberObject, Cy_JObjectObject, "JNumberObject")
CY_IMPLEMENT_MEMBER_MAPS(Cy_JNumberObject, Cy_JObjectObject, std::span<const _MAP_OBJPROP_INFO>(), kNumberMethods)

Cy_JNumberObject::Cy_JNumberObject() { m_value.Set(int32_t(0)); }

Cy_JNumberObject::~Cy_JNumberObject() { m_value.Clear(); }

const char* Cy_JNumberObject::GetTypeName() const { return _TypeName(); }

void Cy_JNumberObject::SetValue(const Cy_Variant& value)
{
    m_value.SetValue(value.Deref());
    m_value.SetVarAttrib(0);
}

int Cy_JNumberObject::ConvToValue(Cy_Variant& out) const
{
    out.SetValue(m_value);
    return 1;
}

int Cy_JNumberObject::ConvToNumber(Cy_Variant& out) const
{
    out.SetValue(m_value);
    return 1;
}

int Cy_JNumberObject::ConvToString(Cy_XString& out) const
{
    out = m_value.ToString();
    return 1;
}

int Cy_JNumberObject::ConvToLocaleString(Cy_XString& out, const char* locale) const
{
    const double x = m_value.ToDouble(0, 0);
    if (const char* special = SpecialText(x))
        out = Cy_XString(special);
    else
        out.Set(x, locale ? locale : "");
    return 1;
}

void Cy_JNumberObject::OnDestroy() { Cy_JObjectObject::OnDestroy(); }

namespace {

// toFixed's text: from 1e22 up a number keeps its own text, below it takes
// format(text, x).
template <class FORMAT>
Cy_XString FixedText(const Cy_Object& number, double x, FORMAT format)
{
    Cy_XString text;
    if (!std::isnan(x) && !std::isinf(x) && std::fabs(x) >= 1e22)
        number.ConvToString(text);
    else
        format(text, x);
    return text;
}

}  // namespace

int32_t Cy_JNumberObject::method_toFixed(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    int decimals = 0;
    if (!DigitCount(args, argc, 0, 20, 0, decimals))
        return kDigitsOutOfRange;
    result.Set(FixedText(*this, m_value.ToDouble(0, 0),
                         [&](Cy_XString& text, double x) { SetMaskFixed(text, x, decimals); }));
    return CY_OK;
}

int32_t Cy_JNumberObject::method_toFixedLocaleString(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    int decimals = 0;
    const bool inRange = DigitCount(args, argc, 0, 20, 0, decimals);
    const Cy_XString locale = args && argc > 1 ? args[1].ToString() : Cy_XString();
    if (!inRange)
        return kDigitsOutOfRange;
    result.Set(FixedText(*this, m_value.ToDouble(0, 0), [&](Cy_XString& text, double x) {
        SetMaskFixedLocale(text, x, decimals, locale.GetString());
    }));
    return CY_OK;
}

int32_t Cy_JNumberObject::method_toExponential(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Without an argument every digit of the number is shown (12345 gives
    // 1.2345e+4); an explicit 0 shows none.
    int decimals = -1;
    if (!DigitCount(args, argc, 0, 20, -1, decimals))
        return kDigitsOutOfRange;
    result.Set(CyNumberToExponential(m_value.ToDouble(0, 0), decimals));
    return CY_OK;
}

int32_t Cy_JNumberObject::method_toPrecision(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    int precision = 0;
    if (!DigitCount(args, argc, 1, 21, 0, precision))
        return kDigitsOutOfRange;
    result.Set(CyNumberToPrecision(m_value.ToDouble(0, 0), precision));
    return CY_OK;
}

int32_t Cy_JNumberObject::method_toLocaleString(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return OwnLocaleString(args, argc, result);
}

int32_t Cy_JNumberObject::method_valueOf(const Cy_Variant*, int, Cy_Variant& result)
{
    ConvToValue(result);
    return CY_OK;
}
