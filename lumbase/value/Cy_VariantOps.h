// Cy_VariantOps: the script operators on tagged values - arithmetic, shifts,
// bit operations and comparisons - and the comparison operators other
// libraries use on cells and values (sorting, filtering, change detection).
//
// The rules are those of a loosely typed script language: texts concatenate,
// numbers of different kinds mix, decimals stay exact, dates turn into
// numbers or texts depending on the operator. Every operator decides by the
// pair (left tag, right tag) of its operands. No operator fails or throws:
// impossible combinations give NaN, INT32 0, false or leave the result as it
// was.
//
// The storing operators write `result` with direct setters: a BYREF result
// is replaced, not written through, and its attribute byte becomes 0.
// `result` may be one of the operands.
#pragma once

#include "lumbase/value/Cy_Variant.h"

#include <clocale>
#include <cmath>
#include <cstdint>

// The remainder of a / b as std::fmod gives it (the dividend's sign, a zero
// that keeps it), by an integer division when both are whole numbers below
// 2^31 in size: scripts mostly take remainders of counters and products of
// them, and those need no library call.
inline double CyRemainder(double a, double b)
{
    constexpr double kLimit = 2147483647.0;
    if (a >= -kLimit && a <= kLimit && b >= -kLimit && b <= kLimit) {
        const int32_t whole = int32_t(a);
        const int32_t divisor = int32_t(b);
        if (double(whole) == a && double(divisor) == b && divisor != 0) {
            const int32_t rest = whole % divisor;
            return rest != 0 ? double(rest) : (std::signbit(a) ? -0.0 : 0.0);
        }
    }
    return std::fmod(a, b);
}

// The remainder a % b of two 32-bit integers (b not 0). A zero remainder
// keeps the dividend's sign and no integer holds -0: negativeZero says when
// the answer is the double -0.0 instead of the integer returned
// (-2147483648 % -1 is one such zero).
inline int32_t CyIntegerRemainder(int32_t a, int32_t b, bool& negativeZero)
{
    const int32_t rest = int32_t(int64_t(a) % int64_t(b));
    negativeZero = rest == 0 && a < 0;
    return rest;
}

// Operator codes of Var_Cmp, Var_Shift and Var_BitOp.
enum : int16_t {
    CY_OP_EQ = 17,
    CY_OP_GT = 18,
    CY_OP_GE = 19,
    CY_OP_LT = 20,
    CY_OP_LE = 21,
    CY_OP_STRICT_EQ = 22,

    CY_OP_SHL = 49,
    CY_OP_SAR = 50,
    CY_OP_SHR = 51,

    CY_OP_AND = 65,
    CY_OP_OR = 66,
    CY_OP_XOR = 67,
    CY_OP_NOT = 68,
};

// left + right: INT32 sums that leave the 32-bit range become DOUBLE, texts
// concatenate, two BLOBs join their bytes, a DECIMAL makes the sum exact.
void Var_Add(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result);
// Var_Add(target, right, target) for a STRING target and a right operand
// that is no object, array or reference: the text grows in the target's own
// block where no other holder shares it and it has room, else in one copy
// with room to spare, so that appends in a row to one value copy linearly in
// total. The target's attribute byte stays. False (nothing changed) for
// other operands.
bool Var_AppendText(Cy_Variant& target, const Cy_Variant& right);
void Var_Sub(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result);
void Var_Mul(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result);
void Var_Div(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result);
// The remainder takes the sign of the left operand.
void Var_Mod(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result);

// The script shifts: always an INT32 result, counts taken modulo 32.
void Var_LShift(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result);
void Var_SRShift(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result);
void Var_URShift(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result);
// The engine's shift by code (CY_OP_SHL, CY_OP_SAR, CY_OP_SHR): only
// booleans, integers, decimals and finite doubles have an integer here, every
// other kind counts as 0. Any other code gives INT32 0.
void Var_Shift(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result, int16_t op);

// AND, OR, XOR of the two integers or NOT of the left one (CY_OP_AND ..
// CY_OP_NOT); 0 for any other code.
int32_t Var_BitOp(const Cy_Variant& left, const Cy_Variant& right, int16_t op);

// 1 or 0 for left op right, op CY_OP_EQ .. CY_OP_STRICT_EQ. EMPTY and NULL
// equal each other under CY_OP_EQ; CY_OP_STRICT_EQ wants equal tags.
int Var_Cmp(const Cy_Variant& left, const Cy_Variant& right, int16_t op);

// 0 when Var_Cmp finds the two equal, −1 when it finds left less, else 1.
int CyVariantCompare(const Cy_Variant& left, const Cy_Variant& right);

// The comparisons of values as cells: == never takes NULL for 0 (EMPTY and
// NULL equal each other and nothing else), while the relational operators
// read NULL as the number 0 against anything that has a number.
bool operator==(const Cy_Variant& left, const Cy_Variant& right);
bool operator<(const Cy_Variant& left, const Cy_Variant& right);
bool operator>(const Cy_Variant& left, const Cy_Variant& right);
bool operator<=(const Cy_Variant& left, const Cy_Variant& right);
bool operator>=(const Cy_Variant& left, const Cy_Variant& right);

// The text a native member shows as a value:
// "function <name>() {\n\t[native code]\n}".
Cy_XString CyNativeFunctionText(const char* name);

// This thread's cached numeric and monetary conventions (cy_localeconv);
// the record belongs to the library and is only read.
struct lconv* Cy_GetLocaleConv();
