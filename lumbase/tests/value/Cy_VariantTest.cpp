/*
 * Covers Cy_Variant itself: which tag each setter leaves, how values convert, who holds a shared
 * text or an object, and the bytes of Save and Load. A value is a tag, an attribute byte and a
 * payload in 16 bytes. A reference passes some calls on to its target and keeps others to itself,
 * and an owning value tears its object down exactly once. The binary tests fix exact bytes and the
 * limits of Load first, then send random values through Save, Load and Save again.
 */
#include "lumbase/value/Cy_Variant.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Decimal.h"

#include <cmath>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::string Hex(const Cy_Buffer& b)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (int i = 0; i < b.GetLength(); ++i) {
        if (i)
            out += ' ';
        out += digits[b.GetData()[i] >> 4];
        out += digits[b.GetData()[i] & 15];
    }
    return out;
}

// Takes ints so that a list needs no casts; each is cut to its low eight bits.
Cy_Buffer Bytes(std::initializer_list<int> bytes)
{
    std::vector<unsigned char> v;
    for (int b : bytes)
        v.push_back((unsigned char)b);
    return Cy_Buffer(v.data(), int(v.size()));
}

// Counts the teardown calls an owning value makes.
class Tracked : public Cy_Object {
public:
    int destroyCalls = 0;
    int parentCalls = 0;
    void OnDestroy() override { ++destroyCalls; }
    void SetParentObject(const Cy_Object*) override { ++parentCalls; }
};

TEST(CyVariant, LayoutAndEmptiness)
{
    // Checked at compile time: a new field that makes the value larger than 16 bytes stops the
    // build here.
    static_assert(sizeof(Cy_Variant) == 16);
    Cy_Variant v;
    EXPECT_EQ(v.GetTag(), CY_VT_EMPTY);
    EXPECT_STREQ(v.GetTypeString(), "EMPTY");
    EXPECT_STREQ(v.ToString().GetString(), "undefined");
    // EMPTY has no single numeric meaning: as a double it is NaN, while ToInt32, ToBoolean and
    // ToIntDouble give 0.
    EXPECT_TRUE(std::isnan(v.ToDouble()));
    EXPECT_EQ(v.ToInt32(), 0);
    EXPECT_EQ(v.ToBoolean(), 0);
    EXPECT_EQ(v.ToIntDouble(), 0.0);
    EXPECT_EQ(Cy_Variant::_CyNullVariant.GetTag(), CY_VT_EMPTY);
}

// A literal text would convert to bool before Cy_XString is tried: it does
// not compile, by construction, assignment or as an argument; a text
// given as Cy_XString is a STRING and a bool still a BOOLEAN.
TEST(CyVariant, LiteralTextsAreNotBooleans)
{
    static_assert(!std::is_constructible_v<Cy_Variant, const char*>);
    static_assert(!std::is_constructible_v<Cy_Variant, const char16_t*>);
    // The length 5 is that of the literal "text" with its closing zero. The array type is tested
    // apart from the pointer because a literal is an array until it decays.
    static_assert(!std::is_convertible_v<const char (&)[5], Cy_Variant>);
    static_assert(!std::is_convertible_v<const char16_t (&)[5], Cy_Variant>);
    static_assert(!std::is_assignable_v<Cy_Variant&, const char*>);
    static_assert(!std::is_assignable_v<Cy_Variant&, const char16_t*>);
    EXPECT_EQ(Cy_Variant(Cy_XString("text")).GetTag(), CY_VT_STRING);
    EXPECT_EQ(Cy_Variant(true).GetTag(), CY_VT_BOOLEAN);
    Cy_Variant v;
    v = Cy_XString(u"text");
    EXPECT_EQ(v.GetTag(), CY_VT_STRING);
}

TEST(CyVariant, TypeNumbers)
{
    EXPECT_EQ(Cy_Variant::GetTypeNo("int32"), 3);
    EXPECT_EQ(Cy_Variant::GetTypeNo("OBJECT"), 1);
    EXPECT_EQ(Cy_Variant::GetTypeNo("xyz"), 0);
    EXPECT_EQ(Cy_Variant::GetTypeNo(nullptr), 0);
    EXPECT_EQ(Cy_Variant::GetDatasetTypeNo("time"), 41);
    // An unknown name gives 21 here but 0 in GetTypeNo, so this result does not show whether the
    // name was found. 21 is 0x15, the tag a STRING is saved with.
    EXPECT_EQ(Cy_Variant::GetDatasetTypeNo("xyz"), 21);
}

TEST(CyVariant, SettersAndSharing)
{
    Cy_Variant v;
    // The 32 bits are kept and read as signed, so 4294967295 becomes -1.
    v.Set(uint32_t(4294967295u));
    EXPECT_EQ(v.GetTag(), CY_VT_INT32);
    EXPECT_EQ(v.GetInt32Raw(), -1);

    Cy_XString text("shared");
    v.Set(text);
    // The value holds the text's own block instead of a copy: one count for text, one for v, and a
    // third once v is copied. Overwriting a value gives its count back just as Clear does.
    EXPECT_EQ(text.GetRefCount(), 2);
    Cy_Variant copy = v;
    EXPECT_EQ(text.GetRefCount(), 3);
    copy.Set(int32_t(1));
    v.Clear();
    EXPECT_EQ(text.GetRefCount(), 1);

    // The payload stays 5. ToBoolean reduces it to 1, but ToNumber passes it on, so code that
    // counts with a BOOLEAN can meet more than 1.
    v.SetBoolean(5);
    EXPECT_EQ(v.ToBoolean(), 1);
    EXPECT_STREQ(v.ToString().GetString(), "true");
    EXPECT_EQ(v.ToNumber().GetInt32Raw(), 5);
    // The text is read as a number, not tested for being empty, so "0.0" is false.
    v.SetBoolean("0.0");
    EXPECT_EQ(v.GetInt32Raw(), 0);
    v.SetInt32("true");
    EXPECT_EQ(v.GetInt32Raw(), 1);
    v.SetDouble("2.5");
    EXPECT_EQ(v.GetDoubleRaw(), 2.5);
}

TEST(CyVariant, ObjectTagsFollowTheClass)
{
    Cy_Variant v;
    v.SetObjectValue(new Cy_Decimal(), 0);
    EXPECT_EQ(v.GetTag(), CY_VT_DECIMAL);
    v.SetObjectValue(new Cy_DateTime(), 0);
    EXPECT_EQ(v.GetTag(), CY_VT_DATE);
    v.SetObjectValue(new Cy_VariantArrayObject(), 0);
    EXPECT_EQ(v.GetTag(), CY_VT_ARRAY);
    v.SetObjectValue(new Cy_Object(), 0);
    EXPECT_EQ(v.GetTag(), CY_VT_OBJECT);
    v.SetObjectValue(nullptr, 0);
    EXPECT_EQ(v.GetTag(), CY_VT_NULL);
}

// The tag is remembered per class: asked again and again, in turns with
// other classes and with classes derived without a type of their own, each
// keeps its answer.
TEST(CyVariant, ObjectTagsStayWithTheirClassWhenAskedAgain)
{
    // Derived without a type of their own, so the tag has to come from the nearest base that has
    // one: OwnDecimal gives DECIMAL and OwnArray gives ARRAY.
    struct OwnDecimal : Cy_Decimal {};
    struct OwnObject : Cy_Object {};
    struct OwnArray : Cy_VariantArrayObject {};
    for (int round = 0; round < 3; ++round) {
        // The objects are made anew in each round, possibly at addresses that another class had
        // before. The tag must therefore hang on the class and not on the address.
        const std::vector<std::pair<Cy_ObjectPtr, uint8_t>> cases = {
            {Cy_ObjectPtr(new Cy_Object()), CY_VT_OBJECT},         {Cy_ObjectPtr(new OwnDecimal()), CY_VT_DECIMAL},
            {Cy_ObjectPtr(new Cy_DateTime()), CY_VT_DATE},         {Cy_ObjectPtr(new OwnObject()), CY_VT_OBJECT},
            {Cy_ObjectPtr(new OwnArray()), CY_VT_ARRAY},           {Cy_ObjectPtr(new Cy_Decimal()), CY_VT_DECIMAL},
            {Cy_ObjectPtr(new Cy_VariantArrayObject()), CY_VT_ARRAY},
        };
        for (const auto& [object, tag] : cases) {
            Cy_Variant v;
            v.SetObjectValue(object.Get(), 0);
            EXPECT_EQ(v.GetTag(), tag) << "round " << round;
        }
    }
}

TEST(CyVariant, NullKinds)
{
    Cy_Variant v;
    // SetNULL looks at the attribute byte. 0x35 and 0x41 leave an OBJECT that holds nothing, while
    // 0 gives the NULL tag; code that tests for NULL alone misses the first two.
    v.SetVarAttrib(0x35);
    v.SetNULL();
    EXPECT_EQ(v.GetTag(), CY_VT_OBJECT);
    EXPECT_EQ(v.ToObject(), nullptr);
    v.SetVarAttrib(0x41);
    v.SetNULL();
    EXPECT_EQ(v.GetTag(), CY_VT_OBJECT);
    v.SetVarAttrib(0);
    v.SetNULL();
    EXPECT_EQ(v.GetTag(), CY_VT_NULL);

    Cy_Variant kind;
    kind.SetVarAttrib(0x35);
    // The kind is the upper half of the attribute byte. 0x35 becomes 0x25: the 3 is replaced and
    // the lower 5 stays.
    kind.SetVarKind(0x20);
    EXPECT_EQ(kind.GetVarAttrib(), 0x25);
    EXPECT_EQ(kind.GetVarKind(), 0x20);
}

TEST(CyVariant, ReferencesWriteThrough)
{
    Cy_Variant target(int32_t(1));
    target.SetVarAttrib(0x07);
    Cy_Variant ref;
    ref.SetReference(&target);
    Cy_Variant refToRef;
    refToRef.SetReference(&ref);  // one level: points at the target
    EXPECT_EQ(refToRef.GetReferenceRaw(), &target);

    // Set goes to the target and leaves its attribute byte alone, and ref remains a BYREF.
    ref.Set(int32_t(42));
    EXPECT_EQ(ref.GetTag(), CY_VT_BYREF);
    EXPECT_EQ(target.GetInt32Raw(), 42);
    EXPECT_EQ(target.GetVarAttrib(), 0x07);
    EXPECT_EQ(ref.ToInt32(), 42);

    // The attribute byte belongs to the reference itself, so this does not reach the target.
    ref.SetVarKind(0x10);
    EXPECT_EQ(target.GetVarKind(), 0);

    // SetValue, unlike Set, replaces the reference. The target keeps its 42 and is no longer tied
    // to ref.
    ref.SetValue(Cy_Variant(2.5));
    EXPECT_EQ(ref.GetTag(), CY_VT_DOUBLE);
    EXPECT_EQ(target.GetInt32Raw(), 42);
}

TEST(CyVariant, OwningValuesTearDownOnce)
{
    Tracked* object = new Tracked();
    // Holds a count of its own, so the object outlives the block below and its counters can still
    // be read.
    Cy_ObjectPtr keep(object);
    {
        Cy_Variant owner;
        owner.SetObjectValue(object, 1);
        EXPECT_TRUE(owner.OwnsObject());
        // Ownership, given by the 1 above, does not go along with a copy. If it did, both values
        // would tear the object down and the counters would read 2.
        Cy_Variant copy = owner;
        EXPECT_FALSE(copy.OwnsObject());
    }
    EXPECT_EQ(object->destroyCalls, 1);
    EXPECT_EQ(object->parentCalls, 1);
    EXPECT_EQ(object->GetRefCount(), 1);
}

TEST(CyVariant, Conversions)
{
    EXPECT_EQ(Cy_Variant(-3.7).ToInt32(), -3);
    EXPECT_EQ(Cy_Variant(-3000000000.0).ToInt32(), 2147483647);
    EXPECT_EQ(Cy_Variant(3000000000.0).ToInt32(), INT32_MIN);
    // 3000000000 is past INT32 but fits 32 bits without a sign. A negative value wraps: -1 becomes
    // 4294967296 - 1.
    EXPECT_EQ(Cy_Variant(3000000000.0).ToUInt32(), 3000000000u);
    EXPECT_EQ(Cy_Variant(-1.0).ToUInt32(), 4294967295u);
    EXPECT_EQ(Cy_Variant(double(INFINITY)).ToInt32(), 0);
    EXPECT_EQ(Cy_Variant(double(INFINITY)).ToBoolean(), 0);
    EXPECT_EQ(Cy_Variant(double(INFINITY)).IsCompatibleToInteger(), 0);

    Cy_Variant null;
    null.SetNULL();
    EXPECT_EQ(null.ToDouble(), 0.0);
    EXPECT_EQ(null.ToNumber().GetTag(), CY_VT_INT32);
    EXPECT_STREQ(null.ToString().GetString(), "null");

    struct Row {
        const char* text;
        uint8_t tag;
        // A whole number becomes INT32 only while it fits, so 3000000000 is a DOUBLE. "-0" fits
        // and loses its sign.
        double value;
    } numbers[] = {{"12", CY_VT_INT32, 12}, {"12.5", CY_VT_DOUBLE, 12.5}, {"3000000000", CY_VT_DOUBLE, 3e9},
                   {"-0", CY_VT_INT32, 0}};
    for (const auto& r : numbers) {
        Cy_Variant n = Cy_Variant(Cy_XString(r.text)).ToNumber();
        EXPECT_EQ(n.GetTag(), r.tag) << r.text;
        EXPECT_EQ(n.ToDouble(), r.value) << r.text;
    }
    // With three arguments the result is a DOUBLE even for "12", which gives an INT32 without
    // them. EMPTY arguments leave the 12 in place of being errors.
    Cy_Variant clamped = Cy_Variant(Cy_XString("12")).ToNumber(Cy_Variant(), Cy_Variant(), Cy_Variant());
    EXPECT_EQ(clamped.GetTag(), CY_VT_DOUBLE);
    Cy_Variant inf = Cy_Variant(Cy_XString("Infinity")).ToNumber(Cy_Variant(int32_t(0)), Cy_Variant(int32_t(9)),
                                                                   Cy_Variant(int32_t(-9)));
    EXPECT_TRUE(std::isnan(inf.ToDouble()) || inf.ToInt32() == 0);

    // Blanks may stand before the sign and after it. A second sign, no digits at all, or a point
    // in front is refused.
    for (const char* text : {" -12", " + 7"})
        EXPECT_EQ(Cy_Variant(Cy_XString(text)).IsCompatibleToInteger(), 1) << text;
    for (const char* text : {"+-1", "abc", "", ".5"})
        EXPECT_EQ(Cy_Variant(Cy_XString(text)).IsCompatibleToInteger(), 0) << text;
    EXPECT_EQ(Cy_Variant(Cy_XString("2020-01-01")).IsCompatibleToDateTime(), 1);
    // A leading blank is enough to refuse a date, although the integer check above accepts one.
    EXPECT_EQ(Cy_Variant(Cy_XString(" 2020")).IsCompatibleToDateTime(), 0);
}

TEST(CyVariant, ArrayText)
{
    Cy_VariantArray array;
    EXPECT_GE(array.Add(Cy_Variant(int32_t(1))), 0);
    EXPECT_GE(array.Add(Cy_Variant()), 0);
    EXPECT_GE(array.Add(Cy_Variant(Cy_XString("a"))), 0);
    Cy_Variant v;
    v.Set(array);
    EXPECT_EQ(v.GetTag(), CY_VT_ARRAY);
    // An EMPTY element adds no text between its commas, whereas EMPTY on its own reads
    // "undefined".
    EXPECT_STREQ(v.ToString().GetString(), "1,,a");
    Cy_Variant empty;
    empty.Set(Cy_VariantArray());
    EXPECT_STREQ(empty.ToString().GetString(), "");
}

TEST(CyVariant, DatesAndDecimals)
{
    Cy_DateTimePtr t(new Cy_DateTime(2024, 1, 29));
    t->SetKind(Cy_DateTime::kDateTime);
    Cy_Variant v;
    // SetDate changes the kind of the object it is given, so t itself is a plain date afterwards.
    // SetTime below leaves the kind of u as it was.
    v.SetDate(t.Get());
    EXPECT_EQ(t->GetKind(), Cy_DateTime::kDate);
    EXPECT_EQ(v.GetVarAttrib(), 41);
    Cy_DateTimePtr u(new Cy_DateTime(2024, 1, 29));
    u->SetKind(Cy_DateTime::kDateTime);
    v.SetTime(u.Get());
    EXPECT_EQ(u->GetKind(), Cy_DateTime::kDateTime);

    Cy_Variant d;
    d.SetDecimal("Infinity");
    EXPECT_EQ(d.GetTag(), CY_VT_DECIMAL);
    EXPECT_EQ(d.ToBoolean(), 0);
    d.SetDecimal("true");
    EXPECT_STREQ(d.ToString().GetString(), "1");
    d.SetDecimal("12.50");
    EXPECT_STREQ(d.ToString().GetString(), "12.5");
}

TEST(CyVariantBinary, ExactBytes)
{
    Cy_Buffer out = Bytes({0xAA});
    // Returns the length of the whole buffer: the byte already there, two for the tag, two for the
    // length and three of text make 8.
    EXPECT_EQ(Cy_Variant(Cy_XString("abc")).Save(out), 8);
    EXPECT_EQ(Hex(out), "AA 00 15 00 03 61 62 63");
    Cy_Buffer i;
    Cy_Variant(int32_t(-2)).Save(i);
    EXPECT_EQ(Hex(i), "00 03 FF FF FF FE");
    Cy_Buffer big;
    // 40000 is 9C40 in hex and needs the bit that marks a long form. Lengths past 32767 therefore
    // take four bytes with the top bit set: 80 00 9C 40.
    Cy_Variant(Cy_XString(std::string(40000, 'x').c_str())).Save(big);
    EXPECT_EQ(Hex(Cy_Buffer(big.GetData(), 6)), "00 15 80 00 9C 40");
    Cy_Buffer inf;
    // An infinite double is saved as EMPTY, so it does not survive a round trip.
    Cy_Variant(double(INFINITY)).Save(inf);
    EXPECT_EQ(Hex(inf), "00 00");
    Cy_Buffer boolean;
    Cy_Variant b;
    // The low 16 bits of 0x10000 are zero. Cutting the payload to the two bytes of the field would
    // turn true into false, so a plain 1 is written.
    b.SetBoolean(0x10000);
    b.Save(boolean);
    EXPECT_EQ(Hex(boolean), "00 02 00 01");  // true stays true
}

TEST(CyVariantBinary, LoadRules)
{
    struct Row {
        std::vector<unsigned char> bytes;
        // The number of bytes read, or -1. An ARRAY tag counts as read although the value ends
        // EMPTY, so the tag alone does not tell a failure.
        int result;
        uint8_t tag;
    } rows[] = {
        {{0x00, 0x00}, 2, CY_VT_EMPTY},
        {{0x00, 0x03, 0x00, 0x01}, -1, CY_VT_EMPTY},
        {{0x00, 0x27}, 2, CY_VT_EMPTY},  // a bare ARRAY tag loads as EMPTY
        {{0x00, 0x0B}, 2, CY_VT_EMPTY},
        {{0x00, 0x28, 0x00, 0x00}, 4, CY_VT_EMPTY},
        {{0x00, 0x15, 0x80, 0x00}, -1, CY_VT_EMPTY},  // a 4-byte length needs 6 bytes
        {{0x00, 0x15, 0xFF, 0xFF, 0xFF, 0xFF}, -1, CY_VT_EMPTY},
        {{0x00, 0x15, 0x00, 0x02, 0x61}, -1, CY_VT_EMPTY},
        {{0x00, 0x15, 0x00, 0x00}, 4, CY_VT_STRING},
        {{0x00, 0x02, 0x00, 0x07}, 4, CY_VT_BOOLEAN},
        {{0x00, 0x63}, -1, CY_VT_EMPTY},
        {{0x00}, -1, CY_VT_EMPTY},
        // The tag is all 16 bits: a high byte names no tag, whatever the low one.
        {{0x01, 0x03, 0x00, 0x00, 0x00, 0x01}, -1, CY_VT_EMPTY},
        {{0x01, 0x15, 0x00, 0x00}, -1, CY_VT_EMPTY},
        {{0x80, 0x00}, -1, CY_VT_EMPTY},
        {{0xFF, 0x01}, -1, CY_VT_EMPTY},
    };
    for (const auto& r : rows) {
        // Starts as an INT32, so an EMPTY tag afterwards shows that Load cleared the old value
        // even when it failed.
        Cy_Variant v(int32_t(9));
        EXPECT_EQ(v.Load(r.bytes.data(), int(r.bytes.size())), r.result);
        EXPECT_EQ(v.GetTag(), r.tag);
    }
}

TEST(CyVariantBinary, DateLoadsAsDateTime)
{
    Cy_Variant v;
    v.SetDate(2024, 1, 29);
    Cy_Buffer out;
    v.Save(out);
    Cy_Variant back;
    // Two bytes of tag and eight of time. The kind is not among them, so a plain date comes back
    // as kDateTime at the same instant.
    EXPECT_EQ(back.Load(out.GetData(), out.GetLength()), 10);
    EXPECT_EQ(back.GetTag(), CY_VT_DATE);
    EXPECT_EQ(back.GetDateTimeRaw()->GetKind(), Cy_DateTime::kDateTime);
    EXPECT_EQ(back.GetDateTimeRaw()->ToDouble(), v.GetDateTimeRaw()->ToDouble());
}

TEST(CyVariantBinary, EverySavedValueLoadsBackEqual)
{
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937 random(7);
    auto randomText = [&](int maxLength) {
        std::string s(random() % maxLength, ' ');
        for (char& c : s)
            c = char('a' + random() % 26);
        return s;
    };
    for (int i = 0; i < 2000; ++i) {
        Cy_Variant v;
        switch (random() % 9) {
        case 0: break;
        case 1: v.SetNULL(); break;
        case 2: v.SetBoolean(int(random() % 2)); break;
        case 3: v.Set(int32_t(random())); break;
        // The exponent runs from -100 to 99, so the doubles vary widely in size but stay finite.
        // An infinity would be saved as EMPTY and fail the comparison of texts below.
        case 4: v.Set(std::ldexp(double(random()), int(random() % 200) - 100)); break;
        // One round in 50 may draw a text of up to 39999 bytes, which lets lengths cross 32767
        // into the four-byte form without slowing down the other rounds.
        case 5: v.SetStr(randomText(i % 50 == 0 ? 40000 : 60).c_str(), -1); break;
        case 6: {
            std::string bytes = randomText(100);
            v.SetBinary(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
            break;
        }
        case 7: v.SetDecimal(std::to_string(int(random() % 1000000) - 500000).append(".25").c_str()); break;
        case 8: v.SetDateTime(double(int64_t(random()) * 1000)); break;
        }
        Cy_Buffer out;
        const int length = v.Save(out);
        Cy_Variant back;
        // The buffer was empty before Save, so its length and the number of bytes Load reads must
        // agree.
        ASSERT_EQ(back.Load(out.GetData(), out.GetLength()), length) << v.GetTypeString();
        Cy_Buffer again;
        back.Save(again);
        // Saving the loaded value again compares it bit for bit, which also catches a difference
        // that its text would not show.
        ASSERT_EQ(Hex(again), Hex(out)) << v.GetTypeString();
        ASSERT_STREQ(back.ToString().GetString(), v.ToString().GetString());
    }
}

}  // namespace
