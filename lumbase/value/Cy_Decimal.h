// Cy_Decimal: the engine's exact decimal number, and _CYDECIMAL, its bare
// record, which crosses library boundaries by value (the monetary formatter
// takes it that way).
//
// A value is a window of 32 decimal digits held as eight base-10000 groups,
// most significant first, placed by a group weight:
//
//   value = sign * sum(groups[k] * 10000^(weight - 1 - k)), k < count
//
// so weight is the number of groups before the decimal point (0 or negative
// below 1) and at most 8 (32 integer digits). Arithmetic never fails: a
// result beyond 32 integer digits becomes infinity, an impossible one NaN.
//
// One value may be held in several forms: zero with or without a sign, a
// zero group in front ("0.5" keeps its integer 0, ".5" does not) and zero
// groups at the end. Comparison and arithmetic give the same value for every
// form; each operation documents the form it produces.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

struct _CYDECIMAL {
    int16_t special;    // 0 finite, 1 infinity, -1 NaN
    int16_t sign;       // 1 positive, -1 negative, 0 zero (specials keep one)
    int16_t weight;     // groups before the decimal point
    int16_t count;      // groups in use, 0..8
    int16_t groups[8];  // 0..9999 each; 0 at index count and above
};
static_assert(sizeof(_CYDECIMAL) == 24, "the record is 24 bytes");

class Cy_Decimal;
using Cy_DecimalPtr = Cy_ObjectPtrT<Cy_Decimal>;

// The object follows the object header with the record, so a Cy_Decimal is
// handed on by value wherever a _CYDECIMAL is wanted.
class Cy_Decimal : public Cy_Object, public _CYDECIMAL {
    CY_DECLARE_TYPE()
public:
    // Zero: sign 0, every other field 0.
    Cy_Decimal();
    explicit Cy_Decimal(const _CYDECIMAL& value);
    Cy_Decimal(const Cy_Decimal& other) = default;
    Cy_Decimal& operator=(const Cy_Decimal& other) = default;
    ~Cy_Decimal() override;

    // A zero decimal created at library load, and the text "0".
    static const Cy_DecimalPtr _ZeroDecimal;
    static const Cy_XString _ZeroString;

    const char* GetTypeName() const override;
    // Copies the record of another decimal; anything else, null and the
    // object itself are ignored.
    void FromObject(const Cy_Object* other) override;

    // --- setting ----------------------------------------------------------
    // Reads [blanks] [-] [+] [blanks] digits [. digits] [(e|E) [+|-] digits]:
    //   - null or "" gives zero; no digit before a non-'.' byte gives NaN;
    //   - more than 32 integer digits give infinity with the sign read;
    //   - fraction digits beyond the window are dropped without rounding;
    //   - the exponent saturates at +-32767; anything after is ignored.
    // A text of zeros keeps its sign ("0": sign 1, weight 1, count 1).
    void SetString(const char* text);
    void SetInt32(int32_t value);
    // NaN and the infinities map to the specials; other values go through
    // their shortest round-trip text.
    void SetDouble(double value);
    // 32 nines.
    void SetMax();
    void SetInfinity(int16_t sign);
    // special -1, sign 0: prints as "0".
    void SetNaN();

    // --- reading ----------------------------------------------------------
    // Plain digits, never an exponent; trailing fraction zeros dropped;
    // "Infinity" (either sign, no minus), "NaN" for a NaN with a sign, "0"
    // for anything with sign 0.
    Cy_XString ToString() const;
    // The same text: decimals are never written in a locale's digits.
    Cy_XString ToLocaleString(const char* locale) const;
    // cy_decfmon_l(buffer of 127, locale, format, this); empty when the
    // result does not fit or the format is wrong.
    Cy_XString ToCurrencyString(const char* format, const char* locale) const;
    // The integer part toward zero, wrapping modulo 2^32; 0 for specials.
    int32_t ToInt32() const;
    // The nearest double; 0 for specials.
    double ToDouble() const;

    // --- arithmetic (other may be null) -----------------------------------
    // Negative, 0 or positive; infinities order by their sign, a NaN below
    // every other value and equal to another NaN.
    int CompDecimal(const Cy_Decimal* other) const;
    void AddDecimal(const Cy_Decimal* other);
    void SubDecimal(const Cy_Decimal* other);
    // Correctly rounded (half up) to the 32-digit window of the result.
    void MulDecimal(const Cy_Decimal* other);
    void DivDecimal(const Cy_Decimal* other);
    // The exact remainder of the division truncated toward zero, with the
    // sign of this.
    void ModDecimal(const Cy_Decimal* other);

protected:
    // Parsing steps of SetString; each reads a run the caller has measured.
    // _StrToInteger returns -1 (and makes this infinite) past 32 digits.
    int _StrToInteger(const char* digits, int length);
    void _StrToFraction(const char* digits, int length);
    // The exponent after the 'e', saturated at +-32767.
    int16_t _StrToExponent(const char* text) const;

    // Specials count as zero in both.
    int _IsZeroInteger() const;
    int _IsZeroFraction() const;

    // Magnitudes only: the sign of the result tells the order.
    int _CmpDecBuff(const _CYDECIMAL& a, const _CYDECIMAL& b) const;
    // The five below write their result into this; a and b may be this.
    // _AddDecBuff and _SubDecBuff work on magnitudes (either order) and
    // leave sign 1 for the caller to set, or a zero; the other three give
    // the product's sign, respectively the dividend's.
    void _AddDecBuff(const _CYDECIMAL& a, const _CYDECIMAL& b);
    void _SubDecBuff(const _CYDECIMAL& a, const _CYDECIMAL& b);
    void _MulDecBuff(const _CYDECIMAL& a, const _CYDECIMAL& b);
    void _DivDecBuff(const _CYDECIMAL& a, const _CYDECIMAL& b);
    void _ModDecBuff(const _CYDECIMAL& a, const _CYDECIMAL& b);
    // Multiplies by 10^n.
    void _ShiftDecBuff(int16_t n);
    // Writes the text of ToString into out, which holds 4 * |weight| + 43
    // bytes. The second argument is not used.
    void _ToString(char* out, const char* ignored) const;

private:
    // this + direction * other, direction 1 or -1.
    void AddSigned(const Cy_Decimal* other, int direction);
};
