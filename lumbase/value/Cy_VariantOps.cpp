// The script operators on tagged values and the comparison operators of
// cells. Addition, == and the relational operators are driven by tables of
// rules indexed by the pair (left tag, right tag); the other operators follow
// short ordered rule lists. Integer arithmetic is done in 64 bits or in
// unsigned 32 bits, so no operand pair overflows a signed integer.
//
// Three ways of looking through references meet here:
//   1. the storing operators follow BYREF chains to their end before they
//      choose a rule (a dangling or looping chain reads as EMPTY);
//   2. Var_Cmp and Var_Shift look through exactly one BYREF level;
//   3. the == and relational tables name the cells in which a reference is
//      followed, and read some BYREF operands as numbers without following.
//
// An object's value (ConvToValue / ConvToNumber) may be an object again; the
// rules that replace an object by its value do so at most kMaxDepth times in
// one evaluation, and a deeper object counts as a null object.
#include "lumbase/value/Cy_VariantOps.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_Locale.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Decimal.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kMaxDepth = 16;
constexpr int kMaxReferenceHops = 16;

// --- pair tables --------------------------------------------------------------

// The tags of the rows and columns of every table, in table order.
constexpr uint8_t kTableTags[14] = {
    CY_VT_EMPTY,  CY_VT_NULL,   CY_VT_BOOLEAN, CY_VT_INT32, CY_VT_DOUBLE, CY_VT_OBJPROP, CY_VT_OBJMETHOD,
    CY_VT_BYREF,  CY_VT_STRING, CY_VT_BLOB,    CY_VT_OBJECT, CY_VT_ARRAY, CY_VT_DECIMAL, CY_VT_DATE,
};

using PairRows = const char* const[14];
using PairTable = std::array<char, 64 * 64>;

// Each row is fourteen one-character rule codes, blanks between them for the
// eye. A tag outside the fourteen gets the rule '-' on both sides.
constexpr bool RowsWellFormed(const PairRows& rows)
{
    for (const char* row : rows) {
        int codes = 0;
        for (const char* p = row; *p; ++p)
            codes += *p != ' ';
        if (codes != 14)
            return false;
    }
    return true;
}

constexpr PairTable BuildPairTable(const PairRows& rows)
{
    PairTable table{};
    for (char& rule : table)
        rule = '-';
    for (int row = 0; row < 14; ++row) {
        const char* p = rows[row];
        for (int column = 0; column < 14; ++column) {
            while (*p == ' ')
                ++p;
            table[kTableTags[row] * 64 + kTableTags[column]] = *p++;
        }
    }
    return table;
}

inline char RuleFor(const PairTable& table, uint8_t left, uint8_t right)
{
    return left < 64 && right < 64 ? table[left * 64 + right] : '-';
}

// Addition.
//   n NaN            0 INT32 0           l r INT32 of the left / right integer
//   i INT32 sum, DOUBLE when it leaves the 32-bit range
//   L R DOUBLE of the left / right double           d DOUBLE sum of the numbers
//   t text(left) followed by text(right)            b the two BLOBs' bytes joined
//   m DECIMAL sum    M new copy of the left decimal  S the right decimal shared
//   T DOUBLE number of the right date
//   < > = the left / right / both OBJECT operands replaced by their values
//   - result unchanged
// References are followed before the lookup, so the BYREF row and column
// only meet dangling chains (read as EMPTY) and stay unused.
constexpr PairRows kAddRows = {
    //  E N B I D P F R S L O A M T
    /* E */ "n n n n n - t - t t > t n n",
    /* N */ "n 0 r r R - t - t t > t S T",
    /* B */ "n l i i d - t - t t > t m t",
    /* I */ "n l i i d - t - t t > t m t",
    /* D */ "n L d d d - t - t t > t m t",
    /* P */ "- - - - - - - - - - - - - -",
    /* F */ "t t t t t - t - t t t t t t",
    /* R */ "- - - - - - - - - - - - - -",
    /* S */ "t t t t t - t - t t t t t t",
    /* L */ "t t t t t - t - t b t t t t",
    /* O */ "< < < < < - t - t t = t < t",
    /* A */ "t t t t t - t - t t t t t t",
    /* M */ "n M m m m - t - t t > t m t",
    /* T */ "t t t t t - t - t t t t t t",
};
static_assert(RowsWellFormed(kAddRows));
constexpr PairTable kAddTable = BuildPairTable(kAddRows);

// ==.
//   y true           - false             i the integers are equal
//   n the numbers are equal (NaN never)  * decimal number against the array
//                                          object's ConvToNumber
//   t the texts are equal                p the same member entry / array object
//   o the same object (IsSameObject), or both null
//   b the same bytes  m CompDecimal is 0  d the date numbers are equal
//   < > the left / right OBJECT replaced by its value, then compared again
//   r the reference followed, then compared again
constexpr PairRows kEqualRows = {
    //  E N B I D P F R S L O A M T
    /* E */ "y y - - - - - r - - - - - -",
    /* N */ "y y - - - - - r - - - - - -",
    /* B */ "- - i i n - - r n - > n n -",
    /* I */ "- - i i n - - r n - > n n -",
    /* D */ "- - n n n - - r n - > n n -",
    /* P */ "- - - - - - - - - - - - - -",
    /* F */ "- - - - - - p r t - - - - -",
    /* R */ "r r r r r - r r r r r r r r",
    /* S */ "- - n n n - t r t t > t n t",
    /* L */ "- - - - - - - r t b - - - -",
    /* O */ "- - < < < - - r < - o - < -",
    /* A */ "- - n n n - - r t - - p n -",
    /* M */ "- - n n n - - r n - > * m -",
    /* T */ "- - - - - - - r t - > - - d",
};
static_assert(RowsWellFormed(kEqualRows));
constexpr PairTable kEqualTable = BuildPairTable(kEqualRows);

// <, >, <= and >=, each applying its own sense to what a cell compares.
//   - false          i the integers      n the numbers as doubles (NaN: false;
//                                          a BYREF right operand: its target's
//                                          ToDoublePrimitive)
//   t the texts by cy_strcmp             m CompDecimal
//   < > = the left / right / both OBJECT operands replaced by their number
//         values, then compared again
//   r the reference followed, then compared again
constexpr PairRows kOrderRows = {
    //  E N B I D P F R S L O A M T
    /* E */ "- - - - - - - - - - - - - -",
    /* N */ "- - n n n - - n n - n n n n",
    /* B */ "- n i i n - - n n - n n n n",
    /* I */ "- n i i n - - n n - n n n n",
    /* D */ "- n n n n - - n n - n n n n",
    /* P */ "- - - - - - - - - - - - - -",
    /* F */ "- - - - - - t r t t > t - -",
    /* R */ "- r r r r - r r r r > r r r",
    /* S */ "- n n n n - t r t t > t n n",
    /* L */ "- - - - - - t r t t > t - -",
    /* O */ "- n n n n - < < < < = < n n",
    /* A */ "- n n n n - t r t t > t n n",
    /* M */ "- n n n n - - n n - n n m n",
    /* T */ "- n n n n - - n n - n n n n",
};
static_assert(RowsWellFormed(kOrderRows));
constexpr PairTable kOrderTable = BuildPairTable(kOrderRows);

// --- operand views ------------------------------------------------------------

// The end of a BYREF chain; a dangling or looping chain reads as EMPTY.
const Cy_Variant& Resolve(const Cy_Variant& value)
{
    const Cy_Variant* v = &value;
    for (int hops = 0; v->GetTag() == CY_VT_BYREF; ++hops) {
        const Cy_Variant* next = v->GetReferenceRaw();
        if (!next || hops == kMaxReferenceHops)
            return Cy_Variant::_CyNullVariant;
        v = next;
    }
    return *v;
}

bool IsInteger(uint8_t tag)
{
    return tag == CY_VT_BOOLEAN || tag == CY_VT_INT32;
}

bool IsEmptyOrNull(uint8_t tag)
{
    return tag == CY_VT_EMPTY || tag == CY_VT_NULL;
}

// What an OBJECT operand stands for: ConvToValue, or ConvToNumber when a
// number is wanted; EMPTY for a null object and past the depth limit.
Cy_Variant ObjectValue(const Cy_Variant& v, bool asNumber, int depth)
{
    Cy_Variant out;
    if (const Cy_Object* object = v.GetObjectRaw(); object && depth < kMaxDepth) {
        if (asNumber)
            object->ConvToNumber(out);
        else
            object->ConvToValue(out);
    }
    return out;
}

double ObjectNumber(const Cy_Object* object)
{
    if (!object)
        return kNaN;
    Cy_Variant number;
    object->ConvToNumber(number);
    return number.ToDouble(0, 0);
}

int32_t ObjectInteger(const Cy_Object* object)
{
    if (!object)
        return 0;
    Cy_Variant number;
    object->ConvToNumber(number);
    return number.ToInt32(0, 0);
}

double ArrayNumber(const Cy_VariantArrayObject* array)
{
    return array && array->GetCount() == 1 ? array->GetAt(0).ToDouble(0, 0) : kNaN;
}

int32_t ArrayInteger(const Cy_VariantArrayObject* array)
{
    return array && array->GetCount() == 1 ? array->GetAt(0).ToInt32(0, 0) : 0;
}

double DateNumber(const Cy_DateTime* date)
{
    return date ? date->ToDoubleByType() : kNaN;
}

// The number of an operand that is not a reference: NULL 0, integers, the
// double, a text by ConvToDouble, an object by ConvToNumber, a one-element
// array by its element, a decimal, a date by its kind; NaN for the rest.
double NumberOf(const Cy_Variant& v)
{
    switch (v.GetTag()) {
    case CY_VT_NULL: return 0.0;
    case CY_VT_BOOLEAN:
    case CY_VT_INT32: return v.GetInt32Raw();
    case CY_VT_DOUBLE: return v.GetDoubleRaw();
    case CY_VT_STRING: return v.GetStringRaw().ConvToDouble(0);
    case CY_VT_OBJECT: return ObjectNumber(v.GetObjectRaw());
    case CY_VT_ARRAY: return ArrayNumber(v.GetArrayRaw());
    case CY_VT_DECIMAL: return v.GetDecimalRaw() ? v.GetDecimalRaw()->ToDouble() : kNaN;
    case CY_VT_DATE: return DateNumber(v.GetDateTimeRaw());
    default: return kNaN;
    }
}

// The text of an operand for concatenation and text comparison. It differs
// from ToString only for a null OBJECT, which contributes nothing.
Cy_XString TextOf(const Cy_Variant& v)
{
    if (v.GetTag() != CY_VT_OBJECT)
        return v.ToString();
    Cy_XString text;
    if (const Cy_Object* object = v.GetObjectRaw())
        object->ConvToString(text);
    return text;
}

// cy_strcmp of the texts of a 't' cell's operands: two texts are read where
// they lie, with no copy of either; anything else through TextOf.
int CompareTextsOf(const Cy_Variant& left, const Cy_Variant& right)
{
    if (left.GetTag() == CY_VT_STRING && right.GetTag() == CY_VT_STRING) {
        const char* const l = left.GetBlockRaw();
        const char* const r = right.GetBlockRaw();
        return cy_strcmp(l ? l : "", r ? r : "");
    }
    return cy_strcmp(TextOf(left).GetString(), TextOf(right).GetString());
}

// A new decimal holding the operand's value: a decimal copied, integers and
// doubles by SetDouble, a text parsed, NULL zero, objects, arrays and dates
// by their numbers. Null only when memory runs out.
Cy_DecimalPtr NewDecimalOf(const Cy_Variant& v)
{
    Cy_DecimalPtr decimal(new Cy_Decimal());
    if (!decimal)
        return decimal;
    switch (v.GetTag()) {
    case CY_VT_NULL: break;
    case CY_VT_DECIMAL:
        if (const Cy_Decimal* source = v.GetDecimalRaw())
            *decimal = *source;
        else
            decimal->SetNaN();
        break;
    case CY_VT_BOOLEAN:
    case CY_VT_INT32: decimal->SetDouble(v.GetInt32Raw()); break;
    case CY_VT_DOUBLE: decimal->SetDouble(v.GetDoubleRaw()); break;
    case CY_VT_STRING: decimal->SetString(v.GetStringRaw().GetString()); break;
    case CY_VT_OBJECT:
    case CY_VT_ARRAY:
    case CY_VT_DATE: decimal->SetDouble(NumberOf(v)); break;
    default: decimal->SetNaN(); break;
    }
    return decimal;
}

// --- storing results ----------------------------------------------------------
// Each store replaces the result value itself and clears its attribute byte.

void StoreInt(Cy_Variant& result, int32_t value)
{
    result = value;
}

void StoreDouble(Cy_Variant& result, double value)
{
    result = value;
}

// An exact integer result: INT32 when it fits, else its DOUBLE.
void StoreExact(Cy_Variant& result, int64_t value)
{
    if (value >= INT32_MIN && value <= INT32_MAX)
        result = int32_t(value);
    else
        result = double(value);
}

void StoreDecimal(Cy_Variant& result, const Cy_Decimal* decimal)
{
    if (!decimal) {
        result = kNaN;
        return;
    }
    result.SetObjectValue(decimal, 0);
    result.SetVarAttrib(0);
}

using DecimalOp = void (Cy_Decimal::*)(const Cy_Decimal*);

// left op right on decimals; neither operand changes.
void StoreDecimalResult(DecimalOp op, const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result)
{
    Cy_DecimalPtr accumulator = NewDecimalOf(left);
    Cy_DecimalPtr converted;
    const Cy_Decimal* operand = right.GetDecimalRaw();
    if (!operand) {
        converted = NewDecimalOf(right);
        operand = converted.Get();
    }
    if (!accumulator || !operand) {
        StoreDouble(result, kNaN);
        return;
    }
    (accumulator.Get()->*op)(operand);
    StoreDecimal(result, accumulator.Get());
}

// --- addition -----------------------------------------------------------------

void Add(const Cy_Variant& leftOperand, const Cy_Variant& rightOperand, Cy_Variant& result, int depth)
{
    const Cy_Variant& left = Resolve(leftOperand);
    const Cy_Variant& right = Resolve(rightOperand);
    switch (RuleFor(kAddTable, left.GetTag(), right.GetTag())) {
    case 'n': StoreDouble(result, kNaN); return;
    case '0': StoreInt(result, 0); return;
    case 'l': StoreInt(result, left.GetInt32Raw()); return;
    case 'r': StoreInt(result, right.GetInt32Raw()); return;
    case 'i': StoreExact(result, int64_t(left.GetInt32Raw()) + right.GetInt32Raw()); return;
    case 'L': StoreDouble(result, left.GetDoubleRaw()); return;
    case 'R': StoreDouble(result, right.GetDoubleRaw()); return;
    case 'd': StoreDouble(result, NumberOf(left) + NumberOf(right)); return;
    case 't': {
        Cy_XString text = TextOf(left);
        text += TextOf(right);
        result = text;
        return;
    }
    case 'b': {
        const Cy_Buffer first = left.GetBlobRaw();
        const Cy_Buffer second = right.GetBlobRaw();
        Cy_Buffer joined(first.GetData(), first.GetLength());
        // Addition has no error channel: as a decimal sum that finds no
        // memory gives NaN, a join that finds none gives EMPTY, never a blob
        // short of bytes.
        if (joined.GetLength() != first.GetLength() || !joined.Append(second.GetData(), second.GetLength())) {
            result = Cy_Variant();
            return;
        }
        result = joined;
        return;
    }
    case 'm': StoreDecimalResult(&Cy_Decimal::AddDecimal, left, right, result); return;
    case 'M': StoreDecimal(result, NewDecimalOf(left).Get()); return;
    case 'S': StoreDecimal(result, right.GetDecimalRaw()); return;
    case 'T': StoreDouble(result, DateNumber(right.GetDateTimeRaw())); return;
    case '<': Add(ObjectValue(left, false, depth), right, result, depth + 1); return;
    case '>': Add(left, ObjectValue(right, false, depth), result, depth + 1); return;
    case '=':
        Add(ObjectValue(left, false, depth), ObjectValue(right, false, depth), result, depth + 1);
        return;
    default: return;
    }
}

// --- subtraction, multiplication, division, remainder ---------------------------

enum class Arith { Sub, Mul, Div, Mod };

DecimalOp DecimalOpFor(Arith op)
{
    switch (op) {
    case Arith::Sub: return &Cy_Decimal::SubDecimal;
    case Arith::Mul: return &Cy_Decimal::MulDecimal;
    case Arith::Div: return &Cy_Decimal::DivDecimal;
    default: return &Cy_Decimal::ModDecimal;
    }
}

double DoubleArith(Arith op, double a, double b)
{
    switch (op) {
    case Arith::Sub: return a - b;
    case Arith::Mul: return a * b;
    case Arith::Div: return a / b;
    default: return CyRemainder(a, b);
    }
}

// Both operands BOOLEAN or INT32.
void IntegerArith(Arith op, const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result)
{
    const int32_t a = left.GetInt32Raw();
    const int32_t b = right.GetInt32Raw();
    switch (op) {
    case Arith::Sub: StoreExact(result, int64_t(a) - b); return;
    case Arith::Mul:
        // A boolean on the left keeps the product in 32 bits; an integer
        // times a boolean selects; two integers multiply as doubles.
        if (left.GetTag() == CY_VT_BOOLEAN)
            StoreInt(result, int32_t(uint32_t(a) * uint32_t(b)));
        else if (right.GetTag() == CY_VT_BOOLEAN)
            StoreInt(result, b != 0 ? a : 0);
        else
            StoreDouble(result, double(a) * double(b));
        return;
    case Arith::Div: StoreDouble(result, double(a) / double(b)); return;
    case Arith::Mod: {
        bool negativeZero = false;
        if (b == 0)
            StoreDouble(result, kNaN);
        else if (const int32_t rest = CyIntegerRemainder(a, b, negativeZero); negativeZero)
            StoreDouble(result, -0.0);
        else
            StoreInt(result, rest);
        return;
    }
    }
}

// A NULL on at least one side.
void NullArith(Arith op, const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result)
{
    const bool nullLeft = left.GetTag() == CY_VT_NULL;
    const bool nullRight = right.GetTag() == CY_VT_NULL;
    if (nullLeft && nullRight) {
        if (op == Arith::Sub || op == Arith::Mul)
            StoreInt(result, 0);
        else
            StoreDouble(result, kNaN);
        return;
    }
    if (nullRight) {
        const Cy_Variant& x = left;
        const uint8_t tag = x.GetTag();
        switch (op) {
        case Arith::Sub:
            if (IsInteger(tag))
                StoreInt(result, x.GetInt32Raw());
            else if (tag == CY_VT_DECIMAL)
                StoreDecimal(result, NewDecimalOf(x).Get());
            else
                StoreDouble(result, NumberOf(x));
            return;
        case Arith::Mul:
            if (IsInteger(tag))
                StoreInt(result, 0);
            else if (tag == CY_VT_DECIMAL)
                StoreDecimal(result, NewDecimalOf(right).Get());  // the NULL: zero
            else if (tag == CY_VT_DOUBLE || tag == CY_VT_DATE)
                StoreDouble(result, 0.0);
            else
                StoreDouble(result, NumberOf(x) * 0.0);
            return;
        default: StoreDouble(result, kNaN); return;
        }
    }
    // NULL on the left, read as zero against x.
    const Cy_Variant& x = right;
    const uint8_t tag = x.GetTag();
    if (tag == CY_VT_DECIMAL) {
        StoreDecimalResult(DecimalOpFor(op), left, x, result);
        return;
    }
    if (IsInteger(tag)) {
        const int32_t value = x.GetInt32Raw();
        if (op == Arith::Sub)
            StoreExact(result, -int64_t(value));  // 0 - (-2147483648) leaves the range
        else if (op == Arith::Mul || value != 0)
            StoreInt(result, 0);
        else
            StoreDouble(result, kNaN);
        return;
    }
    if (tag == CY_VT_DATE && op != Arith::Sub) {
        StoreDouble(result, 0.0);
        return;
    }
    const double number = NumberOf(x);
    switch (op) {
    case Arith::Sub: StoreDouble(result, -number); return;
    case Arith::Mul: StoreDouble(result, number * 0.0); return;
    case Arith::Div: StoreDouble(result, 0.0 / number); return;
    case Arith::Mod: StoreDouble(result, std::fmod(0.0, number)); return;
    }
}

void Arithmetic(Arith op, const Cy_Variant& leftOperand, const Cy_Variant& rightOperand, Cy_Variant& result)
{
    const uint8_t rawLeft = leftOperand.GetTag();
    const uint8_t rawRight = rightOperand.GetTag();
    if (rawLeft == CY_VT_INT32 && rawRight == CY_VT_INT32) {
        IntegerArith(op, leftOperand, rightOperand, result);
        return;
    }
    if (rawLeft == CY_VT_EMPTY) {
        StoreDouble(result, kNaN);
        return;
    }
    const Cy_Variant& left = Resolve(leftOperand);
    const Cy_Variant& right = Resolve(rightOperand);
    const uint8_t lt = left.GetTag();
    const uint8_t rt = right.GetTag();
    if (lt == CY_VT_OBJPROP || rt == CY_VT_OBJPROP)
        return;
    auto noNumber = [](uint8_t tag) { return tag == CY_VT_EMPTY || tag == CY_VT_OBJMETHOD || tag == CY_VT_BLOB; };
    if (noNumber(lt) || noNumber(rt)) {
        StoreDouble(result, kNaN);
        return;
    }
    if (lt == CY_VT_NULL || rt == CY_VT_NULL) {
        NullArith(op, left, right, result);
        return;
    }
    if (IsInteger(lt) && IsInteger(rt)) {
        IntegerArith(op, left, right, result);
        return;
    }
    if (lt == CY_VT_DECIMAL || rt == CY_VT_DECIMAL) {
        StoreDecimalResult(DecimalOpFor(op), left, right, result);
        return;
    }
    const double a = NumberOf(left);
    // Beside an object or an array, a date counts by its raw milliseconds.
    const double b = (lt == CY_VT_OBJECT || lt == CY_VT_ARRAY) && rt == CY_VT_DATE && right.GetDateTimeRaw()
                         ? right.GetDateTimeRaw()->ToDouble()
                         : NumberOf(right);
    StoreDouble(result, DoubleArith(op, a, b));
}

// --- shifts -------------------------------------------------------------------

enum class Shift { Left, Arithmetic, Logical };

int32_t ShiftBits(Shift kind, int32_t value, int32_t count)
{
    const unsigned n = uint32_t(count) & 31u;
    switch (kind) {
    case Shift::Left: return int32_t(uint32_t(value) << n);
    case Shift::Arithmetic: return value >> n;
    default: return int32_t(uint32_t(value) >> n);
    }
}

// Truncation toward zero; NaN and values outside the 32-bit range give
// -2147483648.
int32_t TruncateToInt32(double d)
{
    if (d > -2147483649.0 && d < 2147483648.0)
        return int32_t(d);
    return INT32_MIN;
}

// The integer a script shift takes from an operand.
int32_t ShiftInteger(const Cy_Variant& v)
{
    switch (v.GetTag()) {
    case CY_VT_BOOLEAN:
    case CY_VT_INT32: return v.GetInt32Raw();
    case CY_VT_DOUBLE: return TruncateToInt32(v.GetDoubleRaw());
    case CY_VT_STRING: return v.GetStringRaw().ConvToInt32(0);
    case CY_VT_OBJECT: return ObjectInteger(v.GetObjectRaw());
    case CY_VT_ARRAY: return ArrayInteger(v.GetArrayRaw());
    case CY_VT_DECIMAL: return v.GetDecimalRaw() ? v.GetDecimalRaw()->ToInt32() : 0;
    case CY_VT_DATE: return v.GetDateTimeRaw() ? v.GetDateTimeRaw()->ToInt32ByType() : 0;
    case CY_VT_BYREF: return Resolve(v).ToInt32Primitive(0);
    default: return 0;
    }
}

bool ShiftsAsZero(uint8_t tag)
{
    return tag == CY_VT_EMPTY || tag == CY_VT_NULL || tag == CY_VT_BLOB || tag == CY_VT_OBJMETHOD;
}

void ScriptShift(Shift kind, const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result)
{
    const uint8_t lt = left.GetTag();
    const uint8_t rt = right.GetTag();
    if (ShiftsAsZero(lt)) {
        StoreInt(result, 0);
        return;
    }
    if (lt == CY_VT_OBJPROP || rt == CY_VT_OBJPROP)
        return;
    const int32_t value = ShiftInteger(left);
    if (ShiftsAsZero(rt)) {
        StoreInt(result, value);
        return;
    }
    const int32_t count = rt == CY_VT_ARRAY && lt == CY_VT_BOOLEAN ? right.ArrayToString().ToInt32(0, 0)
                                                                     : ShiftInteger(right);
    StoreInt(result, ShiftBits(kind, value, count));
}

// The integer Var_Shift takes: booleans, integers, decimals and finite
// doubles have one, everything else is 0.
int32_t EngineShiftInteger(const Cy_Variant& operand)
{
    const Cy_Variant& v = operand.Deref();
    switch (v.GetTag()) {
    case CY_VT_BOOLEAN:
    case CY_VT_INT32:
    case CY_VT_DECIMAL: return v.ToInt32Primitive(0);
    case CY_VT_DOUBLE: return std::isfinite(v.GetDoubleRaw()) ? v.ToInt32Primitive(0) : 0;
    default: return 0;
    }
}

// --- comparison -----------------------------------------------------------------

// The answer of an order code to a three-way comparison (negative, 0,
// positive); the strict code asks for equality as well.
int OrderAnswer(int16_t op, int order)
{
    switch (op) {
    case CY_OP_EQ:
    case CY_OP_STRICT_EQ: return order == 0;
    case CY_OP_GT: return order > 0;
    case CY_OP_GE: return order >= 0;
    case CY_OP_LT: return order < 0;
    case CY_OP_LE: return order <= 0;
    default: return 0;
    }
}

// The same for two doubles: every comparison with NaN is false.
int DoubleAnswer(int16_t op, double a, double b)
{
    switch (op) {
    case CY_OP_EQ: return a == b;
    case CY_OP_GT: return a > b;
    case CY_OP_GE: return a >= b;
    case CY_OP_LT: return a < b;
    case CY_OP_LE: return a <= b;
    default: return 0;
    }
}

int CompareDecimals(const Cy_Decimal* a, const Cy_Decimal* b)
{
    if (!a || !b)
        return a == b ? 0 : (a ? 1 : -1);
    return a->CompDecimal(b);
}

// Equal tags (or the strict code): the same kind and the same content.
int SameValue(const Cy_Variant& left, const Cy_Variant& right)
{
    const uint8_t tag = left.GetTag();
    if (tag != right.GetTag()) {
        auto nullObject = [](const Cy_Variant& v) { return v.GetTag() == CY_VT_OBJECT && !v.GetObjectRaw(); };
        return (tag == CY_VT_NULL && nullObject(right)) || (right.GetTag() == CY_VT_NULL && nullObject(left));
    }
    switch (tag) {
    case CY_VT_EMPTY:
    case CY_VT_NULL: return 1;
    case CY_VT_BOOLEAN:
    case CY_VT_INT32: return left.GetInt32Raw() == right.GetInt32Raw();
    case CY_VT_OBJECT: return left.GetObjectRaw() == right.GetObjectRaw();
    case CY_VT_DOUBLE: return left.GetDoubleRaw() == right.GetDoubleRaw();
    case CY_VT_STRING: return cy_strcmp(left.GetStringRaw().GetString(), right.GetStringRaw().GetString()) == 0;
    case CY_VT_DECIMAL: return CompareDecimals(left.GetDecimalRaw(), right.GetDecimalRaw()) == 0;
    case CY_VT_DATE: {
        const Cy_DateTime* a = left.GetDateTimeRaw();
        const Cy_DateTime* b = right.GetDateTimeRaw();
        return a && b ? a->Compare(b) == 0 : a == b;
    }
    default: return 0;
    }
}

bool IsNumericTag(uint8_t tag)
{
    return tag == CY_VT_BOOLEAN || tag == CY_VT_INT32 || tag == CY_VT_DOUBLE || tag == CY_VT_DECIMAL;
}

// --- == and the relational operators ---------------------------------------------

bool BlobsEqual(const Cy_Variant& left, const Cy_Variant& right)
{
    const Cy_Buffer a = left.GetBlobRaw();
    const Cy_Buffer b = right.GetBlobRaw();
    const int length = a.GetLength();
    return length == b.GetLength() && (length == 0 || std::memcmp(a.GetData(), b.GetData(), size_t(length)) == 0);
}

// One hop of a BYREF operand, or null when there is none to take.
const Cy_Variant* Followed(const Cy_Variant& v)
{
    return v.GetTag() == CY_VT_BYREF ? v.GetReferenceRaw() : nullptr;
}

bool Equal(const Cy_Variant& left, const Cy_Variant& right, int depth)
{
    switch (RuleFor(kEqualTable, left.GetTag(), right.GetTag())) {
    case 'y': return true;
    case 'i': return left.GetInt32Raw() == right.GetInt32Raw();
    case 'n': return NumberOf(left) == NumberOf(right);
    case '*': return NumberOf(left) == ObjectNumber(right.GetArrayRaw());
    case 't': return CompareTextsOf(left, right) == 0;
    case 'p': return left.GetTag() == CY_VT_ARRAY ? left.GetArrayRaw() == right.GetArrayRaw()
                                                  : left.GetInvokeInfoRaw() == right.GetInvokeInfoRaw();
    case 'o': {
        const Cy_Object* a = left.GetObjectRaw();
        const Cy_Object* b = right.GetObjectRaw();
        return a ? a->IsSameObject(b) != 0 : b == nullptr;
    }
    case 'b': return BlobsEqual(left, right);
    case 'm': return CompareDecimals(left.GetDecimalRaw(), right.GetDecimalRaw()) == 0;
    case 'd': return DateNumber(left.GetDateTimeRaw()) == DateNumber(right.GetDateTimeRaw());
    case '<': return depth < kMaxDepth && Equal(ObjectValue(left, false, depth), right, depth + 1);
    case '>': return depth < kMaxDepth && Equal(left, ObjectValue(right, false, depth), depth + 1);
    case 'r': {
        if (depth >= kMaxDepth)
            return false;
        if (const Cy_Variant* target = Followed(left))
            return Equal(*target, right, depth + 1);
        const Cy_Variant* target = Followed(right);
        return target && Equal(left, *target, depth + 1);
    }
    default: return false;
    }
}

enum class Order { Less, Greater, LessEqual, GreaterEqual };

template <class T>
bool Ordered(Order sense, T a, T b)
{
    switch (sense) {
    case Order::Less: return a < b;
    case Order::Greater: return a > b;
    case Order::LessEqual: return a <= b;
    default: return a >= b;
    }
}

// The number of an operand in an 'n' cell; a BYREF there (always the right
// operand) gives its target's ToDoublePrimitive.
double OrderNumber(const Cy_Variant& v)
{
    if (v.GetTag() == CY_VT_BYREF) {
        const Cy_Variant* target = v.GetReferenceRaw();
        return target ? target->ToDoublePrimitive(0) : kNaN;
    }
    return NumberOf(v);
}

bool Relate(Order sense, const Cy_Variant& left, const Cy_Variant& right, int depth)
{
    switch (RuleFor(kOrderTable, left.GetTag(), right.GetTag())) {
    case 'i': return Ordered(sense, left.GetInt32Raw(), right.GetInt32Raw());
    case 'n': return Ordered(sense, OrderNumber(left), OrderNumber(right));
    case 't': return Ordered(sense, CompareTextsOf(left, right), 0);
    case 'm': return Ordered(sense, CompareDecimals(left.GetDecimalRaw(), right.GetDecimalRaw()), 0);
    case '<': return depth < kMaxDepth && Relate(sense, ObjectValue(left, true, depth), right, depth + 1);
    case '>': return depth < kMaxDepth && Relate(sense, left, ObjectValue(right, true, depth), depth + 1);
    case '=':
        return depth < kMaxDepth &&
               Relate(sense, ObjectValue(left, true, depth), ObjectValue(right, true, depth), depth + 1);
    case 'r': {
        if (depth >= kMaxDepth)
            return false;
        if (const Cy_Variant* target = Followed(left))
            return Relate(sense, *target, right, depth + 1);
        const Cy_Variant* target = Followed(right);
        return target && Relate(sense, left, *target, depth + 1);
    }
    default: return false;
    }
}

}  // namespace

// --- storing operators ------------------------------------------------------------

void Var_Add(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result)
{
    if (left.GetTag() == CY_VT_INT32 && right.GetTag() == CY_VT_INT32) {
        StoreExact(result, int64_t(left.GetInt32Raw()) + right.GetInt32Raw());
        return;
    }
    Add(left, right, result, 0);
}

bool Var_AppendText(Cy_Variant& target, const Cy_Variant& right)
{
    const uint8_t rt = right.GetTag();
    if (target.GetTag() != CY_VT_STRING || !(rt <= CY_VT_DOUBLE || rt == CY_VT_STRING))
        return false;
    // The target lets its share go while the text grows, so that a block
    // nobody else holds is written in place.
    auto grow = [&target](auto&& append) {
        Cy_XString text = target.GetStringRaw();
        const uint8_t attrib = target.GetVarAttrib();
        target.Clear();
        append(text);
        target = text;
        target.SetVarAttrib(attrib);
    };
    if (rt == CY_VT_INT32) {
        // A whole number's digits, as its text writes them, go on with no
        // text made for them.
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, right.GetInt32Raw());
        grow([&](Cy_XString& text) { text.Append(digits, int(written.ptr - digits)); });
        return true;
    }
    // The tail is taken first: it may be the target's own text.
    const Cy_XString tail = rt == CY_VT_STRING ? right.GetStringRaw() : right.ToString();
    grow([&](Cy_XString& text) { text.Append(tail); });
    return true;
}

void Var_Sub(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result)
{
    Arithmetic(Arith::Sub, left, right, result);
}

void Var_Mul(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result)
{
    Arithmetic(Arith::Mul, left, right, result);
}

void Var_Div(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result)
{
    Arithmetic(Arith::Div, left, right, result);
}

void Var_Mod(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result)
{
    Arithmetic(Arith::Mod, left, right, result);
}

void Var_LShift(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result)
{
    ScriptShift(Shift::Left, left, right, result);
}

void Var_SRShift(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result)
{
    ScriptShift(Shift::Arithmetic, left, right, result);
}

void Var_URShift(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result)
{
    ScriptShift(Shift::Logical, left, right, result);
}

void Var_Shift(const Cy_Variant& left, const Cy_Variant& right, Cy_Variant& result, int16_t op)
{
    const int32_t value = EngineShiftInteger(left);
    const int32_t count = EngineShiftInteger(right);
    switch (op) {
    case CY_OP_SHL: StoreInt(result, ShiftBits(Shift::Left, value, count)); return;
    case CY_OP_SAR: StoreInt(result, ShiftBits(Shift::Arithmetic, value, count)); return;
    case CY_OP_SHR: StoreInt(result, ShiftBits(Shift::Logical, value, count)); return;
    default: StoreInt(result, 0); return;
    }
}

int32_t Var_BitOp(const Cy_Variant& left, const Cy_Variant& right, int16_t op)
{
    const int32_t a = Resolve(left).ToInt32Primitive(0);
    const int32_t b = Resolve(right).ToInt32Primitive(0);
    switch (op) {
    case CY_OP_AND: return a & b;
    case CY_OP_OR: return a | b;
    case CY_OP_XOR: return a ^ b;
    case CY_OP_NOT: return ~a;
    default: return 0;
    }
}

// Var_Cmp, in order:
//   1. two INT32: the integers;
//   2. the strict code, or equality of equal tags: SameValue;
//   3. EMPTY or NULL on both sides: 1; 4. on one side: 0;
//   5. a number against a number or a text: as decimals when either side is
//      a decimal, else as doubles;
//   6. anything else: the texts, by bytes.
int Var_Cmp(const Cy_Variant& leftOperand, const Cy_Variant& rightOperand, int16_t op)
{
    const Cy_Variant& left = leftOperand.Deref();
    const Cy_Variant& right = rightOperand.Deref();
    const uint8_t lt = left.GetTag();
    const uint8_t rt = right.GetTag();
    if (lt == CY_VT_INT32 && rt == CY_VT_INT32) {
        const int32_t a = left.GetInt32Raw();
        const int32_t b = right.GetInt32Raw();
        return OrderAnswer(op, (a > b) - (a < b));
    }
    if (op == CY_OP_STRICT_EQ || (op == CY_OP_EQ && lt == rt))
        return SameValue(left, right);
    const bool noneLeft = IsEmptyOrNull(lt);
    const bool noneRight = IsEmptyOrNull(rt);
    if (noneLeft || noneRight)
        return noneLeft && noneRight ? 1 : 0;
    const bool numeric = (IsNumericTag(lt) && (IsNumericTag(rt) || rt == CY_VT_STRING)) ||
                         (IsNumericTag(rt) && lt == CY_VT_STRING);
    if (numeric) {
        if (lt == CY_VT_DECIMAL || rt == CY_VT_DECIMAL) {
            const Cy_DecimalPtr a = left.ToDecimal();
            const Cy_DecimalPtr b = right.ToDecimal();
            return OrderAnswer(op, CompareDecimals(a.Get(), b.Get()));
        }
        return DoubleAnswer(op, left.ToDouble(0, 0), right.ToDouble(0, 0));
    }
    return OrderAnswer(op, cy_strcmp(left.ToString().GetString(), right.ToString().GetString()));
}

int CyVariantCompare(const Cy_Variant& left, const Cy_Variant& right)
{
    if (Var_Cmp(left, right, CY_OP_EQ))
        return 0;
    return Var_Cmp(left, right, CY_OP_LT) ? -1 : 1;
}

bool operator==(const Cy_Variant& left, const Cy_Variant& right)
{
    return Equal(left, right, 0);
}

bool operator<(const Cy_Variant& left, const Cy_Variant& right)
{
    return Relate(Order::Less, left, right, 0);
}

bool operator>(const Cy_Variant& left, const Cy_Variant& right)
{
    return Relate(Order::Greater, left, right, 0);
}

bool operator<=(const Cy_Variant& left, const Cy_Variant& right)
{
    return Relate(Order::LessEqual, left, right, 0);
}

bool operator>=(const Cy_Variant& left, const Cy_Variant& right)
{
    return Relate(Order::GreaterEqual, left, right, 0);
}

Cy_XString CyNativeFunctionText(const char* name)
{
    Cy_XString text;
    text.Format("function %s() {\n\t[native code]\n}", name ? name : "");
    return text;
}

struct lconv* Cy_GetLocaleConv()
{
    return cy_localeconv();
}
