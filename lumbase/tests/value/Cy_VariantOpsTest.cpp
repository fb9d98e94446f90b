/*
 * Runs the operators on Cy_Variant values against tables of expected results: arithmetic, shifts,
 * bit operations, comparisons and appending to a text. Short helper functions build the operands,
 * and Describe turns a result into its tag and value as text, so that a row checks both at once.
 * RunStoreRows drives the functions that store into a third argument, while the comparison tests
 * loop over their own rows. The fixture owns the targets of references, which must live until the
 * rows have run. Several rows come in mirrored pairs, because the operators do not treat left and
 * right alike.
 */
#include "lumbase/value/Cy_VariantOps.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Decimal.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// An object whose value is a number; its text is "num".
class NumberObject : public Cy_Object {
public:
    explicit NumberObject(int32_t number) : m_number(number) {}
    int ConvToValue(Cy_Variant& out) const override
    {
        out.Set(m_number);
        return 1;
    }
    // The text cannot be read as a number, so a result shows which of the two conversions an
    // operator asked for: 5 + 1 gives 6, but 5 + "x" gives "numx".
    int ConvToString(Cy_XString& out) const override
    {
        out = "num";
        return 1;
    }

private:
    int32_t m_number;
};

// An object whose value is itself: replacing it by its value never ends.
class SelfObject : public Cy_Object {
public:
    int ConvToValue(Cy_Variant& out) const override
    {
        // Each conversion hands back the same object, so an operator that converts until no object
        // is left needs a bound. Without one the rows that use this class would not return.
        out.SetObjectValue(this, 0);
        return 1;
    }
};

_MAP_OBJMETHOD_INFO MethodRow(const char* name)
{
    _MAP_OBJMETHOD_INFO row{};
    row.item.kind = 0x12;
    row.item.name = name;
    return row;
}

// Method and Prop take the address of the info inside these rows. They sit at namespace scope so
// that the address stays valid for as long as the tests' values are in use.
_MAP_OBJMETHOD_INFO g_getValue = MethodRow("getValue");
_MAP_OBJMETHOD_INFO g_setValue = MethodRow("setValue");
_MAP_OBJPROP_INFO g_text = [] {
    _MAP_OBJPROP_INFO row{};
    row.item.kind = 0x11;
    row.item.name = "text";
    return row;
}();

Cy_Variant I(int32_t v) { return Cy_Variant(v); }
Cy_Variant D(double v) { return Cy_Variant(v); }
Cy_Variant B(bool v) { return Cy_Variant(v); }
// The text goes through Cy_XString because a char pointer does not construct a Cy_Variant.
Cy_Variant S(const char* text) { return Cy_Variant(Cy_XString(text)); }
Cy_Variant E() { return Cy_Variant(); }

Cy_Variant N()
{
    Cy_Variant v;
    v.SetNULL();
    return v;
}

Cy_Variant Blob(std::initializer_list<unsigned char> bytes)
{
    std::vector<unsigned char> data(bytes);
    return Cy_Variant(Cy_Buffer(data.data(), int(data.size())));
}

// Takes a text so that a row can name a value such as 0.1 exactly, which a double cannot hold.
Cy_Variant M(const char* text)
{
    Cy_Variant v;
    v.SetDecimalValue(text);
    return v;
}

// The tag follows the object's class, so the same call gives a DATE for a Cy_DateTime and an
// OBJECT for a NumberObject.
Cy_Variant Obj(Cy_Object* object)
{
    Cy_Variant v;
    v.SetObjectValue(object, 0);
    return v;
}

// An OBJECT value without an object.
Cy_Variant NullObj()
{
    Cy_Variant v;
    // SetNULL reads the attribute byte: with 0x30 it leaves an OBJECT without an object, with 0 a
    // plain NULL as in N(). The byte is cleared afterwards, so the tag is what sets the two apart.
    v.SetVarAttrib(0x30);
    v.SetNULL();
    v.SetVarAttrib(0);
    return v;
}

Cy_Variant Arr(std::initializer_list<Cy_Variant> elements)
{
    Cy_VariantArray array;
    // The checks here are EXPECT and not ASSERT, since a failing ASSERT returns without a value
    // and does not compile in a function that returns one.
    EXPECT_TRUE(array.SetSize(0));
    for (const Cy_Variant& element : elements)
        EXPECT_GE(array.Add(element), 0);
    Cy_Variant v;
    v.Set(array);
    return v;
}

Cy_Variant Date(Cy_DateTime* date) { return Obj(date); }
// A date (kind date) and a time of day.
Cy_Variant Day(int year, int month, int day) { return Date(new Cy_DateTime(year, month, day)); }
// Four numbers select the time-of-day constructor and three the date constructor. The tests also
// use seven for a date with its time.
Cy_Variant Clock(int hour, int minute) { return Date(new Cy_DateTime(hour, minute, 0, 0)); }

Cy_Variant Method(_MAP_OBJMETHOD_INFO& row)
{
    Cy_Object::_InvokeFuncInfo info;
    info.method = &row.info;
    Cy_Variant v;
    v.SetObjMethodValue(info);
    return v;
}

Cy_Variant Prop(_MAP_OBJPROP_INFO& row)
{
    Cy_Object::_InvokeFuncInfo info;
    info.prop = &row.info;
    Cy_Variant v;
    v.SetObjPropValue(info);
    return v;
}

// "TAG value" of a result; doubles print with 17 digits ("DOUBLE NaN",
// "DOUBLE -0", "DOUBLE inf").
std::string Describe(const Cy_Variant& v)
{
    char number[64];
    switch (v.GetTag()) {
    case CY_VT_INT32: return "INT32 " + std::to_string(v.GetInt32Raw());
    case CY_VT_DOUBLE:
        // NaN is named by hand because printf may spell it with a sign or in another way on
        // another platform.
        if (std::isnan(v.GetDoubleRaw()))
            return "DOUBLE NaN";
        // 17 digits tell any two doubles apart, so a result that is off by one bit does not match.
        // It also means that 0.1 would print as 0.10000000000000001; the rows expect values that
        // print short, such as 0.5 or 2147483648.
        std::snprintf(number, sizeof number, "%.17g", v.GetDoubleRaw());
        return std::string("DOUBLE ") + number;
    case CY_VT_STRING: return std::string("STRING ") + v.GetStringRaw().GetString();
    case CY_VT_DECIMAL: return std::string("DECIMAL ") + v.GetDecimalRaw()->ToString().GetString();
    // The remaining tags give their type name alone. A row that ends in one of them checks the
    // type but not the value.
    default: return v.GetTypeString();
    }
}

class CyVariantOps : public ::testing::Test {
protected:
    // A BYREF to a copy of value that lives as long as the test.
    Cy_Variant Ref(const Cy_Variant& value)
    {
        m_targets.push_back(value);
        Cy_Variant ref;
        ref.SetReference(&m_targets.back());
        return ref;
    }

    // A deque, because push_back leaves its existing elements where they are. In a vector a later
    // Ref could move the earlier targets, and the references already handed out would point at
    // freed memory.
    std::deque<Cy_Variant> m_targets;
};

using StoreOp = void (*)(const Cy_Variant&, const Cy_Variant&, Cy_Variant&);

// One call and its result in the words of Describe. Operands are held by value, so a temporary
// built inside a row list lives as long as the row; a BYREF operand still depends on the fixture
// for its target.
struct StoreRow {
    StoreOp op;
    Cy_Variant left;
    Cy_Variant right;
    std::string expected;
};

// Runs each row into a result that starts as a sentinel text, so that
// "STRING keep" means the result was left unchanged.
void RunStoreRows(const std::vector<StoreRow>& rows)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i) + ": " + Describe(rows[i].left) + " op " + Describe(rows[i].right));
        Cy_Variant result = S("keep");
        rows[i].op(rows[i].left, rows[i].right, result);
        EXPECT_EQ(Describe(result), rows[i].expected);
    }
}

// Two whole numbers stay INT32 while the sum fits and become DOUBLE past that: 2147483647 + 1
// gives 2147483648 instead of wrapping. BOOLEAN and NULL count as whole numbers here, so true +
// true is 2 and null + null is 0. EMPTY turns a numeric sum into NaN, even next to a decimal, but
// joins a text as "undefined".
TEST_F(CyVariantOps, Addition)
{
    // Months count from 0, so this is 3 January and its text is 19700103.
    const Cy_Variant dayTwo = Day(1970, 0, 3);  // 2 days after 1970-01-01
    // A decimal operand makes a numeric sum decimal, so 0.1 + 0.2 is exactly 0.3 although the
    // right side comes as a double. A property on either side ends the call before anything is
    // stored, which is why those rows keep the sentinel.
    RunStoreRows({
        {Var_Add, I(2147483647), I(1), "DOUBLE 2147483648"},
        {Var_Add, I(-2147483647 - 1), I(-1), "DOUBLE -2147483649"},
        {Var_Add, I(2147483647), B(true), "DOUBLE 2147483648"},
        {Var_Add, I(1), I(2), "INT32 3"},
        {Var_Add, B(true), B(true), "INT32 2"},
        {Var_Add, I(1), D(0.5), "DOUBLE 1.5"},
        {Var_Add, S("a"), I(1), "STRING a1"},
        {Var_Add, I(1), S("a"), "STRING 1a"},
        {Var_Add, N(), S("a"), "STRING nulla"},
        {Var_Add, E(), S("a"), "STRING undefineda"},
        {Var_Add, E(), I(1), "DOUBLE NaN"},
        {Var_Add, M("1"), E(), "DOUBLE NaN"},
        {Var_Add, N(), I(1), "INT32 1"},
        {Var_Add, B(true), N(), "INT32 1"},
        {Var_Add, N(), N(), "INT32 0"},
        {Var_Add, N(), D(2.5), "DOUBLE 2.5"},
        {Var_Add, Blob({1}), S("x"), "STRING [object Binary]x"},
        {Var_Add, Arr({I(1), I(2)}), S("x"), "STRING 1,2x"},
        {Var_Add, I(1), M("2.5"), "DECIMAL 3.5"},
        {Var_Add, M("0.1"), D(0.2), "DECIMAL 0.3"},
        // NULL + DATE is the date's number, DATE + NULL its text.
        {Var_Add, N(), dayTwo, "DOUBLE 2"},
        {Var_Add, dayTwo, N(), "STRING 19700103null"},
        {Var_Add, dayTwo, I(1), "STRING 197001031"},
        // An object next to a number adds as its value, next to a text as
        // its text; a null object contributes no text.
        {Var_Add, Obj(new NumberObject(5)), I(1), "INT32 6"},
        {Var_Add, E(), Obj(new NumberObject(5)), "DOUBLE NaN"},
        {Var_Add, Obj(new NumberObject(5)), S("x"), "STRING numx"},
        {Var_Add, Obj(new NumberObject(5)), Obj(new NumberObject(6)), "INT32 11"},
        {Var_Add, NullObj(), S("x"), "STRING x"},
        {Var_Add, Method(g_getValue), S("!"), "STRING function getValue() {\n\t[native code]\n}!"},
        {Var_Add, Ref(I(2)), Ref(I(3)), "INT32 5"},
        {Var_Add, Prop(g_text), I(1), "STRING keep"},
        {Var_Add, I(1), Prop(g_text), "STRING keep"},
        // An object that is its own value ends as a null object would.
        {Var_Add, Obj(new SelfObject()), I(1), "DOUBLE NaN"},
    });
}

TEST_F(CyVariantOps, AdditionJoinsBytesAndSharesOrCopiesDecimals)
{
    Cy_Variant result;
    Var_Add(Blob({1, 2}), Blob({3}), result);
    ASSERT_EQ(result.GetTag(), CY_VT_BLOB);
    const Cy_Buffer bytes = result.GetBlobRaw();
    ASSERT_EQ(bytes.GetLength(), 3);
    EXPECT_EQ(bytes.GetData()[0], 1);
    EXPECT_EQ(bytes.GetData()[2], 3);

    const Cy_Variant decimal = M("1.5");
    Var_Add(N(), decimal, result);
    // NULL + decimal hands on the right operand's own object, so the pointers are equal.
    EXPECT_EQ(result.GetDecimalRaw(), decimal.GetDecimalRaw());
    Var_Add(decimal, N(), result);
    ASSERT_EQ(result.GetTag(), CY_VT_DECIMAL);
    // With the decimal on the left the result is a new object of the same value. Code that changes
    // a result in place must not count on either case without looking at the sides.
    EXPECT_NE(result.GetDecimalRaw(), decimal.GetDecimalRaw());
    EXPECT_STREQ(result.GetDecimalRaw()->ToString().GetString(), "1.5");

    // Decimal operands never change, whichever side they are on.
    Var_Sub(decimal, I(1), result);
    Var_Mul(I(3), decimal, result);
    Var_Div(decimal, M("3"), result);
    EXPECT_STREQ(decimal.GetDecimalRaw()->ToString().GetString(), "1.5");
    // Each call replaced the result before it, so this is the division alone: 1.5 / 3 = 0.5.
    EXPECT_STREQ(result.GetDecimalRaw()->ToString().GetString(), "0.5");
}

TEST_F(CyVariantOps, ResultIsReplacedEvenWhenItIsAnOperand)
{
    // A BYREF result is overwritten, not written through, and loses its
    // attribute byte.
    Cy_Variant target = I(1);
    Cy_Variant result;
    result.SetReference(&target);
    result.SetVarAttrib(0x35);
    // Cy_Variant::Set on a BYREF would write to its target. The operators replace the result
    // itself, so target keeps its 1 and result stops being a reference.
    Var_Add(I(2), I(3), result);
    EXPECT_EQ(Describe(result), "INT32 5");
    EXPECT_EQ(result.GetVarAttrib(), 0);
    EXPECT_EQ(Describe(target), "INT32 1");

    Cy_Variant text = S("ab");
    // Left, right and result are one variable. The operator has to finish reading both operands
    // before it releases or overwrites the result, or the second "ab" would be lost.
    Var_Add(text, text, text);
    EXPECT_EQ(Describe(text), "STRING abab");

    Cy_Variant decimal = M("2");
    Var_Mul(decimal, decimal, decimal);
    EXPECT_EQ(Describe(decimal), "DECIMAL 4");

    Cy_Variant shared = M("2");
    const Cy_Variant keep = shared;
    // The result is also the operand whose object is handed on. That object must be held before
    // the old value is let go; keep shows afterwards that it is still the same one.
    Var_Add(N(), shared, shared);
    EXPECT_EQ(shared.GetDecimalRaw(), keep.GetDecimalRaw());
}

TEST_F(CyVariantOps, AppendingToATextGivesTheSumOfVarAdd)
{
    // Every operand the append takes ends as Var_Add's text would; objects,
    // arrays and references are refused and leave the target as it was.
    const std::vector<std::pair<Cy_Variant, std::string>> rows = {
        {S("b"), "STRING ab"},      {I(7), "STRING a7"},         {D(2.5), "STRING a2.5"},
        {B(true), "STRING atrue"},  {N(), "STRING anull"},       {E(), "STRING aundefined"},
        {S(""), "STRING a"},        {Obj(new NumberObject(5)), "STRING a"},
        {Arr({I(1)}), "STRING a"},  {Ref(S("b")), "STRING a"},
    };
    for (const auto& [right, expected] : rows) {
        SCOPED_TRACE(Describe(right));
        Cy_Variant target = S("a");
        Cy_Variant sum;
        // The sum is taken first, while target still holds "a"; the append below changes target
        // itself.
        Var_Add(target, right, sum);
        const uint8_t tag = right.GetTag();
        // Relies on the numbering of the tags: those up to CY_VT_DOUBLE are taken to be the plain
        // ones (EMPTY, NULL, BOOLEAN, INT32, DOUBLE), with OBJECT, ARRAY and BYREF above. A new
        // tag numbered below CY_VT_DOUBLE would count as taken here.
        const bool taken = tag <= CY_VT_DOUBLE || tag == CY_VT_STRING;
        EXPECT_EQ(Var_AppendText(target, right), taken);
        EXPECT_EQ(Describe(target), expected);
        // A refused operand still has a sum, since Var_Add joins an object by its text. There the
        // target stays "a" and the two differ by design, so the caller has to fall back on
        // Var_Add.
        if (taken) {
            EXPECT_EQ(Describe(target), Describe(sum));
        }
    }
    Cy_Variant number = I(1);
    // The target must already be a STRING; a number is not turned into one.
    EXPECT_FALSE(Var_AppendText(number, S("x")));
    EXPECT_EQ(Describe(number), "INT32 1");
}

TEST_F(CyVariantOps, AppendingToATextWritesOnlyABlockNobodyElseHolds)
{
    // A text nobody else holds grows in its own block while the block has
    // room; one that is shared is copied once, into a block with room to
    // spare, and the other holder keeps the old text.
    Cy_Variant text = S("ab");
    text.SetVarAttrib(0x01);
    Var_AppendText(text, S("c"));
    // The block is noted after the first append, which may have moved the text into a larger one.
    // From here on the pointer has to stay the same until the capacity is used up.
    const char* block = text.GetBlockRaw();
    const int capacity = Cy_SharedBuffer::FromData(block)->capacity;
    // With no room beyond "abc" the loop below would not run and the check of the block would
    // prove nothing.
    ASSERT_GT(capacity, 3);
    while (Cy_SharedBuffer::FromData(text.GetBlockRaw())->length < capacity)
        Var_AppendText(text, S("d"));
    EXPECT_EQ(text.GetBlockRaw(), block);
    EXPECT_EQ(text.GetVarAttrib(), 0x01);

    // The copy shares the block, so from here two values hold it and an append may no longer write
    // there.
    const Cy_Variant other = text;
    Var_AppendText(text, S("e"));
    EXPECT_NE(text.GetBlockRaw(), block);
    EXPECT_EQ(other.GetBlockRaw(), block);
    // The length is stored in the block itself. An append that wrote one byte into the shared
    // block would change the text of the other holder as well.
    EXPECT_EQ(Cy_SharedBuffer::FromData(block)->length, capacity);
    EXPECT_EQ(Describe(text), Describe(other) + "e");
    // The new text is capacity + 1 long. A larger capacity means there is spare room, so the next
    // append need not copy again.
    EXPECT_GT(Cy_SharedBuffer::FromData(text.GetBlockRaw())->capacity, capacity + 1);

    // The text appended to itself: its own bytes, read before it grows.
    Cy_Variant twice = S("xy");
    // Growing may replace the block that the right operand's bytes are in, because both arguments
    // are the same value.
    Var_AppendText(twice, twice);
    EXPECT_EQ(Describe(twice), "STRING xyxy");
}

// In these four operators a text counts as the number it spells, so "10" - 3 is 7, while "true",
// EMPTY, a BLOB or a method gives NaN. An array of one element counts as that element; one of two
// does not.
TEST_F(CyVariantOps, SubtractionMultiplicationDivisionRemainder)
{
    // Written as a difference because 2147483648 does not fit an int, so its negation would not be
    // an int expression.
    const int32_t kMin = -2147483647 - 1;
    Cy_Variant fiveBooleans;
    // SetBoolean keeps the 5 instead of reducing it to 1, and a product with a BOOLEAN is taken in
    // 32 bits: 5 * 2147483647 = 10737418235, less 2 * 4294967296, leaves 2147483643.
    fiveBooleans.SetBoolean(5);
    // Result types depend on tags and sides. INT32 * INT32 and INT32 / INT32 give DOUBLE, so 65536
    // * 65536 does not wrap and 1 / 0 is inf. NaN * NULL is 0, but NULL * NaN is NaN. A remainder
    // has the dividend's sign, and as INT32 has no negative zero, -4 % 2 becomes DOUBLE -0 while 4
    // % -2 stays INT32 0. EMPTY on the left settles a difference before the property on the right
    // is looked at; a property on the left stores nothing.
    RunStoreRows({
        {Var_Sub, I(kMin), I(1), "DOUBLE -2147483649"},
        {Var_Sub, I(5), I(7), "INT32 -2"},
        {Var_Sub, N(), I(5), "INT32 -5"},
        {Var_Sub, N(), I(kMin), "DOUBLE 2147483648"},
        {Var_Sub, I(5), N(), "INT32 5"},
        {Var_Sub, N(), N(), "INT32 0"},
        {Var_Sub, N(), M("1.5"), "DECIMAL -1.5"},
        {Var_Sub, M("1.5"), N(), "DECIMAL 1.5"},
        {Var_Sub, S("10"), I(3), "DOUBLE 7"},
        {Var_Sub, S("true"), I(1), "DOUBLE NaN"},
        {Var_Sub, E(), N(), "DOUBLE NaN"},
        {Var_Sub, I(1), Blob({1}), "DOUBLE NaN"},
        {Var_Sub, Method(g_getValue), I(1), "DOUBLE NaN"},
        {Var_Sub, Obj(new NumberObject(5)), I(2), "DOUBLE 3"},
        {Var_Sub, Arr({I(7)}), I(2), "DOUBLE 5"},
        {Var_Sub, Arr({I(1), I(2)}), I(2), "DOUBLE NaN"},
        {Var_Sub, Ref(I(10)), Ref(I(3)), "INT32 7"},
        {Var_Sub, Prop(g_text), I(1), "STRING keep"},
        {Var_Sub, E(), Prop(g_text), "DOUBLE NaN"},
        // A date counts by its kind (days), but by its milliseconds after an
        // object or an array.
        {Var_Sub, I(0), Day(1970, 0, 2), "DOUBLE -1"},
        {Var_Sub, Arr({I(0)}), Day(1970, 0, 2), "DOUBLE -86400000"},
        {Var_Sub, N(), Day(1970, 0, 2), "DOUBLE -1"},

        {Var_Mul, I(2), I(3), "DOUBLE 6"},
        {Var_Mul, I(65536), I(65536), "DOUBLE 4294967296"},
        {Var_Mul, B(true), I(3), "INT32 3"},
        {Var_Mul, fiveBooleans, I(2147483647), "INT32 2147483643"},
        {Var_Mul, I(3), B(true), "INT32 3"},
        {Var_Mul, I(3), B(false), "INT32 0"},
        {Var_Mul, I(3), N(), "INT32 0"},
        {Var_Mul, D(NAN), N(), "DOUBLE 0"},
        {Var_Mul, N(), D(NAN), "DOUBLE NaN"},
        {Var_Mul, N(), D(-5), "DOUBLE -0"},
        {Var_Mul, N(), S("-2"), "DOUBLE -0"},
        {Var_Mul, N(), Day(1970, 0, 2), "DOUBLE 0"},
        {Var_Mul, M("2"), N(), "DECIMAL 0"},
        {Var_Mul, D(1.5), S("2"), "DOUBLE 3"},
        {Var_Mul, M("1.5"), I(2), "DECIMAL 3"},

        {Var_Div, I(6), I(3), "DOUBLE 2"},
        {Var_Div, I(1), I(0), "DOUBLE inf"},
        {Var_Div, I(-1), I(0), "DOUBLE -inf"},
        {Var_Div, I(0), I(0), "DOUBLE NaN"},
        {Var_Div, I(kMin), I(-1), "DOUBLE 2147483648"},
        {Var_Div, I(5), N(), "DOUBLE NaN"},
        {Var_Div, D(5), N(), "DOUBLE NaN"},
        {Var_Div, N(), I(0), "DOUBLE NaN"},
        {Var_Div, N(), I(4), "INT32 0"},
        {Var_Div, N(), D(-4), "DOUBLE -0"},
        {Var_Div, N(), N(), "DOUBLE NaN"},
        {Var_Div, M("1"), I(4), "DECIMAL 0.25"},

        {Var_Mod, I(-7), I(3), "INT32 -1"},
        {Var_Mod, I(7), I(-3), "INT32 1"},
        {Var_Mod, I(7), I(0), "DOUBLE NaN"},
        {Var_Mod, I(kMin), I(-1), "DOUBLE -0"},
        {Var_Mod, I(-4), I(2), "DOUBLE -0"},
        {Var_Mod, I(4), I(-2), "INT32 0"},
        {Var_Mod, I(-1), B(true), "DOUBLE -0"},
        {Var_Mod, D(7.5), I(2), "DOUBLE 1.5"},
        {Var_Mod, D(-7.5), I(2), "DOUBLE -1.5"},
        {Var_Mod, N(), I(3), "INT32 0"},
        {Var_Mod, N(), I(0), "DOUBLE NaN"},
        {Var_Mod, I(3), N(), "DOUBLE NaN"},
        {Var_Mod, M("7.5"), I(2), "DECIMAL 1.5"},
    });
}

// The remainder taken by an integer division gives fmod's bits exactly: the
// dividend's sign on a zero result, whole numbers at and past the 2^31
// boundary, fractions, zeros, infinities and NaN, in every pairing.
TEST(CyRemainder, GivesTheBitsOfFmodInEveryPairing)
{
    // The values reach the limits of an integer path: -2147483648 with -1 is a pair whose 32-bit
    // integer division overflows, and 0 as a divisor must give NaN instead of trapping.
    // 9007199254740993 is 2^53 + 1, which no double holds, so it is stored as 9007199254740992.
    const double values[] = {0.0,           -0.0,          1,     -1,    2,         -2,       3,        7,
                             -7,            101,           -4,    2147483647.0, -2147483647.0, 2147483648.0,
                             -2147483648.0, 4294967296.0, 5.5,   -5.5,  0.25,      1e300,    -1e-300,  9007199254740993.0,
                             std::nan(""),  INFINITY,      -INFINITY};
    for (const double a : values) {
        for (const double b : values) {
            const double got = CyRemainder(a, b);
            const double want = std::fmod(a, b);
            // NaN is unequal to itself, so EXPECT_EQ could not confirm it. The sign and payload of
            // a NaN are not compared.
            if (std::isnan(want)) {
                EXPECT_TRUE(std::isnan(got)) << a << " % " << b;
                continue;
            }
            EXPECT_EQ(got, want) << a << " % " << b;
            // 0.0 == -0.0 holds, so the comparison above would let a lost sign on a zero through.
            EXPECT_EQ(std::signbit(got), std::signbit(want)) << a << " % " << b;
        }
    }
}

TEST_F(CyVariantOps, ScriptShifts)
{
    const int32_t kMin = -2147483647 - 1;
    // The count is taken by its low five bits: 33 shifts by 1, -1 by 31 and 32 by 0. Var_URShift
    // fills with zeros, so -8 >>> 1 is 4294967288 / 2 = 2147483644, but the result is stored as
    // INT32, and a shift by 0 gives -8 again. On the left a double is cut towards zero, and NaN or
    // a value out of range becomes -2147483648. An EMPTY left operand gives 0 before the property
    // on the right is reached.
    RunStoreRows({
        {Var_LShift, I(1), I(33), "INT32 2"},
        {Var_LShift, I(1), I(31), "INT32 -2147483648"},
        {Var_LShift, I(1), I(-1), "INT32 -2147483648"},
        {Var_LShift, I(-1), I(1), "INT32 -2"},
        {Var_SRShift, I(-8), I(1), "INT32 -4"},
        {Var_SRShift, I(kMin), I(31), "INT32 -1"},
        {Var_URShift, I(-8), I(1), "INT32 2147483644"},
        {Var_URShift, I(-8), I(0), "INT32 -8"},
        {Var_URShift, I(-8), I(32), "INT32 -8"},
        {Var_LShift, S("8"), I(1), "INT32 16"},
        {Var_LShift, I(1), S("3"), "INT32 8"},
        {Var_LShift, N(), I(1), "INT32 0"},
        {Var_LShift, E(), Prop(g_text), "INT32 0"},
        {Var_LShift, I(5), N(), "INT32 5"},
        {Var_LShift, I(5), Blob({1}), "INT32 5"},
        {Var_LShift, B(true), I(2), "INT32 4"},
        {Var_LShift, D(-3.9), I(0), "INT32 -3"},
        {Var_LShift, D(NAN), I(0), "INT32 -2147483648"},
        {Var_LShift, D(3e9), I(0), "INT32 -2147483648"},
        {Var_LShift, D(-3e9), I(0), "INT32 -2147483648"},
        {Var_LShift, I(1), D(NAN), "INT32 1"},
        {Var_LShift, M("3.7"), I(1), "INT32 6"},
        {Var_LShift, Arr({I(3)}), I(1), "INT32 6"},
        {Var_LShift, Obj(new NumberObject(3)), I(1), "INT32 6"},
        {Var_LShift, Ref(I(3)), Ref(I(1)), "INT32 6"},
        {Var_LShift, I(1), Prop(g_text), "STRING keep"},
        {Var_LShift, Prop(g_text), I(1), "STRING keep"},
    });
}

TEST_F(CyVariantOps, EngineShiftAndBitOperations)
{
    struct Row {
        Cy_Variant left;
        Cy_Variant right;
        int16_t op;
        std::string expected;
    };
    // Differs from the script shifts above in its conversions: a text counts as 0 here, and so
    // does NaN, where Var_LShift gives 16 and -2147483648 for the same operands. An operation
    // number that is not known stores INT32 0 and does not leave the result alone.
    const Row rows[] = {
        {S("8"), I(1), CY_OP_SHL, "INT32 0"},  // texts have no integer here
        {I(1), I(33), CY_OP_SHL, "INT32 2"},
        {I(-8), I(1), CY_OP_SAR, "INT32 -4"},
        {I(-8), I(1), CY_OP_SHR, "INT32 2147483644"},
        {I(-8), I(0), CY_OP_SHR, "INT32 -8"},
        {D(2.5), I(1), CY_OP_SHL, "INT32 4"},
        {D(NAN), I(0), CY_OP_SHL, "INT32 0"},
        {M("3"), B(true), CY_OP_SHL, "INT32 6"},
        {Ref(I(3)), I(1), CY_OP_SHL, "INT32 6"},
        {I(3), I(1), 99, "INT32 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Describe(row.left) + " op " + std::to_string(row.op) + " " + Describe(row.right));
        Cy_Variant result = S("keep");
        Var_Shift(row.left, row.right, result, row.op);
        EXPECT_EQ(Describe(result), row.expected);
    }

    // In bits 12 is 1100 and 10 is 1010: both have 1000 (8), either has 1110 (14), and they differ
    // in 0110 (6).
    EXPECT_EQ(Var_BitOp(I(12), I(10), CY_OP_AND), 8);
    EXPECT_EQ(Var_BitOp(I(12), I(10), CY_OP_OR), 14);
    EXPECT_EQ(Var_BitOp(I(12), I(10), CY_OP_XOR), 6);
    // NOT takes the left operand alone: ~0 is -1, whereas inverting the 10 would give -11.
    EXPECT_EQ(Var_BitOp(I(0), I(10), CY_OP_NOT), -1);
    EXPECT_EQ(Var_BitOp(I(12), I(10), 99), 0);
    // Unlike Var_Shift, Var_BitOp reads the text "12" as 12. The reference is followed and 10.9 is
    // cut to 10, so this is 12 & 10 again.
    EXPECT_EQ(Var_BitOp(S("12"), Ref(D(10.9)), CY_OP_AND), 8);
}

TEST_F(CyVariantOps, EngineComparison)
{
    struct Row {
        Cy_Variant left;
        Cy_Variant right;
        int16_t op;
        int expected;
    };
    // Kept in a variable so that one row can compare the array with itself. Var_Cmp calls it
    // unequal even then, while operator== calls it equal.
    const Cy_Variant array = Arr({I(1)});
    const Cy_Variant object = Obj(new NumberObject(1));
    // Two texts compare byte by byte, so "B" (42 hex) sorts before "a" (61 hex) and "2" after
    // "10"; with a number on one side both count as numbers, and 2 < "10" holds. NULL equals EMPTY
    // and yet is also greater than it, so GT must not be derived from EQ. Strict equality wants
    // like types, but takes NULL and an OBJECT without an object as the same.
    const Row rows[] = {
        {I(1), S("1"), CY_OP_EQ, 1},
        {I(1), I(1), CY_OP_STRICT_EQ, 1},
        {I(2), I(1), CY_OP_GT, 1},
        {I(1), I(1), CY_OP_GE, 1},
        {I(1), I(1), CY_OP_LE, 1},
        {I(1), I(1), 99, 0},
        {B(true), I(1), CY_OP_EQ, 1},
        {B(true), I(1), CY_OP_STRICT_EQ, 0},
        {N(), I(0), CY_OP_EQ, 0},
        {N(), E(), CY_OP_EQ, 1},
        {N(), E(), CY_OP_GT, 1},
        {N(), E(), CY_OP_STRICT_EQ, 0},
        {N(), NullObj(), CY_OP_STRICT_EQ, 1},
        {NullObj(), N(), CY_OP_STRICT_EQ, 1},
        {object, object, CY_OP_STRICT_EQ, 1},
        {E(), E(), CY_OP_STRICT_EQ, 1},
        {D(NAN), D(NAN), CY_OP_EQ, 0},
        {D(NAN), I(1), CY_OP_LT, 0},
        {S("B"), S("a"), CY_OP_LT, 1},
        {S("2"), S("10"), CY_OP_LT, 0},
        {I(2), S("10"), CY_OP_LT, 1},
        {M("1.10"), S("1.1"), CY_OP_EQ, 1},
        {M("0.3"), D(0.3), CY_OP_EQ, 1},
        {array, array, CY_OP_EQ, 0},
        {Ref(I(3)), I(3), CY_OP_EQ, 1},
        // Dates: equality by the instant, order by the texts ("230000000"
        // sorts after "19700101" though 23:00 of year 0 is earlier).
        {Day(1970, 0, 2), Date(new Cy_DateTime(1970, 0, 2, 0, 0, 0, 0)), CY_OP_EQ, 1},
        {Clock(23, 0), Day(1970, 0, 1), CY_OP_LT, 0},
        {Clock(23, 0), Day(1970, 0, 1), CY_OP_GT, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Describe(row.left) + " op " + std::to_string(row.op) + " " + Describe(row.right));
        EXPECT_EQ(Var_Cmp(row.left, row.right, row.op), row.expected);
    }

    EXPECT_EQ(CyVariantCompare(I(1), I(2)), -1);
    EXPECT_EQ(CyVariantCompare(I(2), I(2)), 0);
    EXPECT_EQ(CyVariantCompare(I(3), I(2)), 1);
    // NULL ranks above 1 in this three-way result, although operator< calls NULL less than 1. Code
    // that sorts with one must not search with the other.
    EXPECT_EQ(CyVariantCompare(N(), I(1)), 1);
}

TEST_F(CyVariantOps, Equality)
{
    struct Row {
        Cy_Variant left;
        Cy_Variant right;
        bool expected;
    };
    // Arrays and objects are equal by identity: separate ones with the same content are not. These
    // two are named so that rows can use the very same one on both sides.
    const Cy_Variant array = Arr({I(1)});
    const Cy_Variant object = Obj(new NumberObject(5));
    // This equality is not Var_Cmp's. Dates of the same instant but of different kind are unequal,
    // and so are NULL and an OBJECT without an object. A DATE equals its text "19700102" but not
    // its day number 1, and a BLOB meets a text as "[object Binary]". NaN and a property are
    // unequal even to themselves, so a value cannot be assumed to equal its own copy.
    const Row rows[] = {
        {I(1), D(1.0), true},
        {I(1), S("1.0"), true},
        {B(true), I(1), true},
        {N(), I(0), false},
        {I(0), N(), false},
        {E(), N(), true},
        {N(), NullObj(), false},
        {D(NAN), D(NAN), false},
        {S("abc"), S("abc"), true},
        {S("true"), I(1), false},
        {Blob({1, 2}), Blob({1, 2}), true},
        {Blob({1, 2}), Blob({1, 3}), false},
        {Blob({1}), Blob({1, 0}), false},
        {Blob({1}), S("[object Binary]"), true},
        {Blob({1}), I(1), false},
        {array, array, true},
        {array, Arr({I(1)}), false},
        {array, I(1), true},
        {Day(1970, 0, 2), I(1), false},
        {Day(1970, 0, 2), S("19700102"), true},
        {Day(1970, 0, 2), Date(new Cy_DateTime(1970, 0, 2, 0, 0, 0, 0)), false},
        {Day(1970, 0, 2), Day(1970, 0, 2), true},
        {M("1.50"), M("1.5"), true},
        {M("2"), I(2), true},
        {object, I(5), true},
        {I(5), object, true},
        {object, object, true},
        {object, Obj(new NumberObject(5)), false},
        {NullObj(), NullObj(), true},
        {Obj(new SelfObject()), I(1), false},
        {Method(g_getValue), Method(g_getValue), true},
        {Method(g_getValue), Method(g_setValue), false},
        {Method(g_getValue), S("function getValue() {\n\t[native code]\n}"), true},
        {Method(g_getValue), S("getValue"), false},
        {Prop(g_text), Prop(g_text), false},
        {Ref(I(2)), I(2), true},
        {I(2), Ref(S("2")), true},
        {Ref(E()), Ref(N()), true},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE("row " + std::to_string(i) + ": " + Describe(rows[i].left) + " == " + Describe(rows[i].right));
        EXPECT_EQ(rows[i].left == rows[i].right, rows[i].expected);
    }
}

TEST_F(CyVariantOps, RelationalOperators)
{
    using Compare = std::function<bool(const Cy_Variant&, const Cy_Variant&)>;
    const Compare less = [](const Cy_Variant& a, const Cy_Variant& b) { return a < b; };
    const Compare greater = [](const Cy_Variant& a, const Cy_Variant& b) { return a > b; };
    const Compare lessEqual = [](const Cy_Variant& a, const Cy_Variant& b) { return a <= b; };
    const Compare greaterEqual = [](const Cy_Variant& a, const Cy_Variant& b) { return a >= b; };
    struct Row {
        // A reference to one of the four functions above. They are declared before the rows and
        // therefore outlive them.
        const Compare& compare;
        const char* sense;
        Cy_Variant left;
        Cy_Variant right;
        bool expected;
    };
    // No operator is the negation of another: EMPTY < 1 and 1 >= EMPTY are both false, as is NULL
    // <= NULL, although NULL >= 0 holds. Two BLOBs rank as equal whatever their bytes, so {1} <=
    // {2} is true and {1} < {2} false. Methods are ordered by their texts, which puts getValue
    // before setValue.
    const Row rows[] = {
        {less, "<", N(), I(1), true},
        {greaterEqual, ">=", N(), I(0), true},
        {less, "<", N(), S("5"), true},
        {lessEqual, "<=", N(), N(), false},
        {lessEqual, "<=", N(), E(), false},
        {less, "<", I(2), S("10"), true},
        {less, "<", S("2"), S("10"), false},
        {less, "<", E(), I(1), false},
        {greaterEqual, ">=", I(1), E(), false},
        {lessEqual, "<=", Blob({1}), Blob({2}), true},
        {less, "<", Blob({1}), Blob({2}), false},
        {less, "<", D(NAN), I(1), false},
        {greaterEqual, ">=", D(NAN), D(NAN), false},
        {less, "<", M("1.5"), M("2"), true},
        {greater, ">", M("1.5"), I(1), true},
        {greater, ">", Day(1970, 0, 3), I(1), true},
        {less, "<", Arr({S("b")}), S("c"), true},
        {less, "<", Arr({I(5)}), I(6), true},
        {less, "<", Obj(new NumberObject(5)), I(6), true},
        {less, "<", Obj(new NumberObject(5)), Obj(new NumberObject(6)), true},
        {less, "<", Obj(new NumberObject(5)), Method(g_getValue), false},
        {less, "<", Obj(new SelfObject()), Obj(new SelfObject()), false},
        {lessEqual, "<=", Method(g_getValue), Method(g_getValue), true},
        {less, "<", Method(g_getValue), Method(g_setValue), true},
        {less, "<", Prop(g_text), I(1), false},
        {less, "<", I(1), Ref(S("2")), true},
        {less, "<", Ref(I(1)), I(2), true},
        {less, "<", Ref(E()), I(2), false},
        {greaterEqual, ">=", Ref(I(1)), E(), false},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE("row " + std::to_string(i) + ": " + Describe(row.left) + " " + row.sense + " " +
                     Describe(row.right));
        EXPECT_EQ(row.compare(row.left, row.right), row.expected);
    }
}

TEST_F(CyVariantOps, NativeFunctionTextAndLocaleConventions)
{
    EXPECT_STREQ(CyNativeFunctionText("escape").GetString(), "function escape() {\n\t[native code]\n}");
    const lconv* conventions = Cy_GetLocaleConv();
    ASSERT_NE(conventions, nullptr);
    // The second call must return the same pointer, so callers may keep it instead of asking
    // again.
    EXPECT_EQ(conventions, Cy_GetLocaleConv());
    ASSERT_NE(conventions->decimal_point, nullptr);
}

}  // namespace
