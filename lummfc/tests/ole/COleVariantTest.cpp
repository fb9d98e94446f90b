// COleVariant: the kinds it is made from, deep copies and moves that own
// their text, conversions that answer FALSE and keep the value, equality,
// and Attach/Detach handing the value over without a copy.
#include "lummfc/ole/COleVariant.h"

#include <gtest/gtest.h>

#include <utility>

TEST(COleVariantValues, KindsCopiesAndConversions)
{
    struct Row {
        COleVariant value;
        VARTYPE type;
        const char16_t* text;
    };
    const Row rows[] = {
        {COleVariant(), VT_EMPTY, u""},
        {COleVariant(u"text"), VT_BSTR, u"text"},
        {COleVariant(CString(u"\uD55C")), VT_BSTR, u"\uD55C"},
        {COleVariant(BYTE(200)), VT_UI1, u"200"},
        {COleVariant(short(-3)), VT_I2, u"-3"},
        {COleVariant(LONG(1)), VT_I4, u"1"},
        {COleVariant(LONG(1), VT_BOOL), VT_BOOL, nullptr},
        {COleVariant(2.5), VT_R8, u"2.5"},
        {COleVariant(1.5f), VT_R4, u"1.5"},
        {COleVariant(int64_t(-9000000000)), VT_I8, u"-9000000000"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.value.vt, row.type);
        if (row.text)
            EXPECT_EQ(row.value.ToString(), row.text) << row.type;
        COleVariant copy(row.value);
        EXPECT_TRUE(copy == row.value) << row.type;
    }
    EXPECT_EQ(COleVariant(LONG(1), VT_BOOL).boolVal, VARIANT_TRUE);

    COleVariant text(u"42");
    COleVariant copy(text);
    EXPECT_NE(copy.bstrVal, text.bstrVal);  // a text of its own
    ASSERT_TRUE(copy.ChangeType(VT_I4));
    EXPECT_EQ(copy.lVal, 42);
    EXPECT_EQ(text.vt, VT_BSTR);
    COleVariant word(u"not a number");
    EXPECT_FALSE(word.ChangeType(VT_I4));
    EXPECT_EQ(word.ToString(), u"not a number");
    EXPECT_TRUE(word.ChangeType(VT_BSTR, &copy));
    EXPECT_EQ(word.ToString(), u"42");
    EXPECT_FALSE(COleVariant(u"a") == COleVariant(u"b"));
    EXPECT_FALSE(COleVariant(LONG(1)) == COleVariant(short(1)));

    COleVariant moved(std::move(text));
    EXPECT_EQ(text.vt, VT_EMPTY);
    EXPECT_EQ(moved.ToString(), u"42");
    moved = LONG(7);
    EXPECT_EQ(moved.vt, VT_I4);
    moved = u"again";
    COleVariant& same = moved;
    moved = same;  // assigned to itself, keeping its text
    EXPECT_EQ(moved.ToString(), u"again");

    VARIANT raw = moved.Detach();
    EXPECT_EQ(moved.vt, VT_EMPTY);
    COleVariant attached;
    attached.Attach(raw);
    EXPECT_EQ(raw.vt, VT_EMPTY);
    EXPECT_EQ(attached.ToString(), u"again");
    attached.Clear();
    EXPECT_EQ(attached.vt, VT_EMPTY);
}
