// The Math object: its constants as read-only properties and its functions
// as method rows.
#include "lumbase/ScriptLib/Cy_JMathObject.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/text/Cy_Dtoa.h"
#include "lumbase/value/Cy_Variant.h"

#include <cmath>
#include <ctime>
#include <limits>

namespace {

// Publishes a fixed set of mathematical constants and functions to scripts through two constexpr
// tables, whose rows tie a script name to a member function. The function members are thin
// forwarders: they pass the argument array, the count and a C++ math function to Unary or Binary,
// or a direction flag to Extreme, which convert the arguments to double and store the answer.
// Apart from random, which keeps the time of its first call in m_seed, no function here changes
// the object.
constexpr uint32_t kConstantFlags = 0x3;

// The rows name a getter and no setter, unlike the arguments object's rows for length and callee,
// which name both. A new constant needs a getter declared in the class as well as a row here.
constexpr _MAP_OBJPROP_INFO kMathProperties[] = {
    CyPropRow<&Cy_JMathObject::get_E>("E", 101, kConstantFlags),
    CyPropRow<&Cy_JMathObject::get_LN2>("LN2", 101, kConstantFlags),
    CyPropRow<&Cy_JMathObject::get_LN10>("LN10", 101, kConstantFlags),
    CyPropRow<&Cy_JMathObject::get_LOG2E>("LOG2E", 101, kConstantFlags),
    CyPropRow<&Cy_JMathObject::get_LOG10E>("LOG10E", 101, kConstantFlags),
    CyPropRow<&Cy_JMathObject::get_PI>("PI", 101, kConstantFlags),
    CyPropRow<&Cy_JMathObject::get_SQRT1_2>("SQRT1_2", 101, kConstantFlags),
    CyPropRow<&Cy_JMathObject::get_SQRT2>("SQRT2", 101, kConstantFlags),
};

constexpr _MAP_OBJMETHOD_INFO kMathMethods[] = {
    CyMethodRow<&Cy_JMathObject::method_abs>("abs", "abs(nNumber)", 1001, 1),
    CyMethodRow<&Cy_JMathObject::method_acos>("acos", "acos(nNumber)", 1001, 1),
    CyMethodRow<&Cy_JMathObject::method_asin>("asin", "asin(nNumber)", 1001, 1),
    CyMethodRow<&Cy_JMathObject::method_atan>("atan", "atan(nNumber)", 1001, 1),
    CyMethodRow<&Cy_JMathObject::method_atan2>("atan2", "atan2(nNumber)", 1001, 1),
    CyMethodRow<&Cy_JMathObject::method_ceil>("ceil", "ceil(nNumber)", 1001, 1),
    CyMethodRow<&Cy_JMathObject::method_cos>("cos", "cos(nNumber)", 1001, 1),
    CyMethodRow<&Cy_JMathObject::method_exp>("exp", "exp(nNumber)", 1001, 1),
    CyMethodRow<&Cy_JMathObject::method_floor>("floor", "floor(nNumber)", 1001, 1),
    CyMethodRow<&Cy_JMathObject::method_log>("log", "log(nNumber)", 1001, 1),
    CyMethodRow<&Cy_JMathObject::method_max>("max", "max([nNumberN[, nNumberN]*])", 1001, 2),
    CyMethodRow<&Cy_JMathObject::method_min>("min", "min([nNumberN[, nNumberN]*])", 1001, 2),
    CyMethodRow<&Cy_JMathObject::method_pow>("pow", "pow(nBase, nExponent)", 1001, 2),
    CyMethodRow<&Cy_JMathObject::method_random>("random", "random()", 1001, 0),
    CyMethodRow<&Cy_JMathObject::method_round>("round", "round(nNumber)", 1001, 1),
    CyMethodRow<&Cy_JMathObject::method_sin>("sin", "sin(nNumber)", 1001, 1),
    CyMethodRow<&Cy_JMathObject::method_sqrt>("sqrt", "sqrt(nNumber)", 1001, 1),
    CyMethodRow<&Cy_JMathObject::method_tan>("tan", "tan(nNumber)", 1001, 1),
};

// One-argument functions: EMPTY without the argument.
int32_t Unary(const Cy_Variant* args, int argc, Cy_Variant& result, double (*f)(double))
{
    // A null array counts as a missing argument, whatever argc says. The result is cleared so that
    // no earlier value shows through, and the call still succeeds.
    if (!args || argc < 1) {
        result.Clear();
        return CY_OK;
    }
    // Values outside the domain of f are not errors: sqrt of -1 stores NaN and log of 0 stores
    // -Infinity, both with CY_OK.
    result.Set(f(args[0].ToDouble(0, 0)));
    return CY_OK;
}

// Two-argument counterpart of Unary: with only one argument given, pow(2) leaves EMPTY, while
// pow(2, 10) stores 1024. Arguments past the second are ignored.
int32_t Binary(const Cy_Variant* args, int argc, Cy_Variant& result, double (*f)(double, double))
{
    if (!args || argc < 2) {
        result.Clear();
        return CY_OK;
    }
    result.Set(f(args[0].ToDouble(0, 0), args[1].ToDouble(0, 0)));
    return CY_OK;
}

// The extreme of the arguments; NaN as soon as one is NaN, and the first of
// equal values stays.
int32_t Extreme(const Cy_Variant* args, int argc, Cy_Variant& result, bool largest)
{
    const double inf = std::numeric_limits<double>::infinity();
    if (!args || argc < 1) {
        // Without arguments the answer is the identity of the operation, not EMPTY as in Unary:
        // max() is -Infinity and min() is Infinity.
        result.Set(largest ? -inf : inf);
        return CY_OK;
    }
    double best = args[0].ToDouble(0, 0);
    // The loop ends once best is NaN, so later arguments are not even converted: max(3, NaN, 5)
    // stops after the second and stores NaN.
    for (int k = 1; k < argc && !std::isnan(best); ++k) {
        const double x = args[k].ToDouble(0, 0);
        // NaN needs its own test because each comparison with it is false, which would skip it
        // silently. The comparisons are strict, which is what keeps the first of equal values, as
        // with 0 and -0.
        if (std::isnan(x) || (largest ? x > best : x < best))
            best = x;
    }
    result.Set(best);
    return CY_OK;
}

// floor(x + 0.5) of the exact sum. Adding 0.5 in doubles rounds the sum
// first, which takes the double just below one half to 1 and odd whole
// numbers past 2^52 to the even one above. The distance to floor(x) is
// exact for every double, so it decides instead.
double Round(double x)
{
    const double down = std::floor(x);
    // For 2.5 the distance is 0.5, giving 3; for -2.5 floor is -3 and the distance 0.5, giving -2.
    // An infinite x makes the distance NaN, the test fails, and the infinity itself is returned.
    return x - down >= 0.5 ? down + 1 : down;
}

}  // namespace

CY_IMPLEMENT_TYPE(Cy_JMathObject, Cy_JObjectObject, "JMathObject")
CY_IMPLEMENT_MEMBER_MAPS(Cy_JMathObject, Cy_JObjectObject, kMathProperties, kMathMethods)

const char* Cy_JMathObject::GetTypeName() const { return _TypeName(); }

int Cy_JMathObject::ConvToString(Cy_XString& out) const
{
    out = Cy_XString("[object Math]");
    return 1;
}

// The base releases the prototype and the member list; m_seed is a plain integer and needs no
// release.
void Cy_JMathObject::OnDestroy() { Cy_JObjectObject::OnDestroy(); }

// The constants are the nearest doubles of the mathematical values.
int32_t Cy_JMathObject::get_E(Cy_Variant& out) const { return out.Set(2.718281828459045), CY_OK; }
// The comma expression stores the value first and then returns CY_OK, whatever Set returns.
int32_t Cy_JMathObject::get_LN2(Cy_Variant& out) const { return out.Set(0.6931471805599453), CY_OK; }
int32_t Cy_JMathObject::get_LN10(Cy_Variant& out) const { return out.Set(2.302585092994046), CY_OK; }
// LOG2E and LOG10E are factors that turn a natural logarithm into base 2 or 10: log(8) * LOG2E is
// about 2.0794 * 1.4427, or 3.
int32_t Cy_JMathObject::get_LOG2E(Cy_Variant& out) const { return out.Set(1.4426950408889634), CY_OK; }
int32_t Cy_JMathObject::get_LOG10E(Cy_Variant& out) const { return out.Set(0.4342944819032518), CY_OK; }
int32_t Cy_JMathObject::get_PI(Cy_Variant& out) const { return out.Set(3.141592653589793), CY_OK; }
int32_t Cy_JMathObject::get_SQRT1_2(Cy_Variant& out) const { return out.Set(0.7071067811865476), CY_OK; }
int32_t Cy_JMathObject::get_SQRT2(Cy_Variant& out) const { return out.Set(1.4142135623730951), CY_OK; }

// The parameter type double (*)(double) in Unary selects the double overload of std::fabs; the
// other standard functions passed below are selected in the same way.
int32_t Cy_JMathObject::method_abs(const Cy_Variant* a, int n, Cy_Variant& r) { return Unary(a, n, r, std::fabs); }
int32_t Cy_JMathObject::method_acos(const Cy_Variant* a, int n, Cy_Variant& r) { return Unary(a, n, r, std::acos); }
int32_t Cy_JMathObject::method_asin(const Cy_Variant* a, int n, Cy_Variant& r) { return Unary(a, n, r, std::asin); }
int32_t Cy_JMathObject::method_atan(const Cy_Variant* a, int n, Cy_Variant& r) { return Unary(a, n, r, std::atan); }
// The order is y, then x, as in std::atan2: atan2(1, -1) is about 2.356, three quarters of pi.
int32_t Cy_JMathObject::method_atan2(const Cy_Variant* a, int n, Cy_Variant& r) { return Binary(a, n, r, std::atan2); }
int32_t Cy_JMathObject::method_ceil(const Cy_Variant* a, int n, Cy_Variant& r) { return Unary(a, n, r, std::ceil); }
int32_t Cy_JMathObject::method_cos(const Cy_Variant* a, int n, Cy_Variant& r) { return Unary(a, n, r, std::cos); }
int32_t Cy_JMathObject::method_exp(const Cy_Variant* a, int n, Cy_Variant& r) { return Unary(a, n, r, std::exp); }
int32_t Cy_JMathObject::method_floor(const Cy_Variant* a, int n, Cy_Variant& r) { return Unary(a, n, r, std::floor); }
int32_t Cy_JMathObject::method_log(const Cy_Variant* a, int n, Cy_Variant& r) { return Unary(a, n, r, std::log); }
int32_t Cy_JMathObject::method_max(const Cy_Variant* a, int n, Cy_Variant& r) { return Extreme(a, n, r, true); }
int32_t Cy_JMathObject::method_min(const Cy_Variant* a, int n, Cy_Variant& r) { return Extreme(a, n, r, false); }
int32_t Cy_JMathObject::method_pow(const Cy_Variant* a, int n, Cy_Variant& r) { return Binary(a, n, r, std::pow); }
// Uses the local Round because std::round takes halves away from zero and would turn -2.5 into -3.
int32_t Cy_JMathObject::method_round(const Cy_Variant* a, int n, Cy_Variant& r) { return Unary(a, n, r, Round); }
int32_t Cy_JMathObject::method_sin(const Cy_Variant* a, int n, Cy_Variant& r) { return Unary(a, n, r, std::sin); }
int32_t Cy_JMathObject::method_sqrt(const Cy_Variant* a, int n, Cy_Variant& r) { return Unary(a, n, r, std::sqrt); }
int32_t Cy_JMathObject::method_tan(const Cy_Variant* a, int n, Cy_Variant& r) { return Unary(a, n, r, std::tan); }

// Arguments are ignored. The largest result is 32767 / 32768, about 0.99997, so scaling by a
// length of 10 and flooring gives at most index 9.
int32_t Cy_JMathObject::method_random(const Cy_Variant*, int, Cy_Variant& result)
{
    // Zero marks that no random call has been made yet; later calls keep the first time, which
    // GetSeed reports.
    if (m_seed == 0)
        m_seed = int32_t(std::time(nullptr));
    // Dividing by 32767 would let 1 itself come out; scripts scale the
    // result by a length and index with it, so 1 must never occur.
    result.Set(double(cy_random(0, 32767)) / 32768.0);
    return CY_OK;
}
