// Numbers with units: one, a pair and a list of pairs.
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Text goes in through Load and comes back through Save, and the tests compare the variant kind,
// number and unit held in between. One object serves several loads in a row, so a load is also
// tested on replacing what an earlier one left. SaveOf seeds its output with other text, so a Save
// that appends or writes nothing shows up even where the expected text is empty.
Cy_XString SaveOf(const Cy_Object& value, const char* separator = " ")
{
    Cy_XString out("stale");
    EXPECT_EQ(value.Save(out, Cy_XString(separator)), 0);
    return out;
}

TEST(ScalarValueTest, LoadReadsTheNumberBeforeTheLastDigit)
{
    struct Row {
        const char* text;
        int32_t result;
        int tag;  // variant kind after the load
        double number;
        const char* unit;
        const char* saved;
    };
    // The unit is what follows the last digit, with blanks trimmed: "12 pt" gives 12 and "pt" and
    // saves as "12pt". A 0x prefix reads as hexadecimal and a leading 0 as octal, so "010" is 8.
    // Text without a digit fails and leaves a null, while "#10" and ",5" fail and leave the
    // variant empty.
    const Row rows[] = {
        {"10px", 0, CY_VT_INT32, 10, "px", "10px"},
        {"10.5px", 0, CY_VT_DOUBLE, 10.5, "px", "10.5px"},
        {".5px", 0, CY_VT_INT32, 0, "px", "0px"},
        {"-3", 0, CY_VT_INT32, -3, "", "-3"},
        {"0x10px", 0, CY_VT_INT32, 16, "px", "16px"},
        {"010", 0, CY_VT_INT32, 8, "", "8"},
        {" 1.50 % ", 0, CY_VT_DOUBLE, 1.5, "%", "1.5%"},
        {"12 pt", 0, CY_VT_INT32, 12, "pt", "12pt"},
        {"ab1.5", 0, CY_VT_DOUBLE, NAN, "", "NaN"},
        {"px", -1, CY_VT_NULL, 0, "", ""},
        {"   ", -1, CY_VT_NULL, 0, "", ""},
        {"#10", -1, CY_VT_EMPTY, 0, "", ""},
        {",5", -1, CY_VT_EMPTY, 0, "", ""},
    };
    Cy_ObjectPtrT<Cy_Scalar> value(new Cy_Scalar);
    for (const Row& row : rows) {
        // A known number and unit go in before each load, so a failed load that kept them would
        // show.
        value->Init(7, Cy_XString("em"));
        EXPECT_EQ(value->Load(Cy_XString(row.text)), row.result) << row.text;
        EXPECT_EQ(value->GetValue().GetTag(), row.tag) << row.text;
        if (row.tag == CY_VT_INT32) {
            EXPECT_EQ(value->GetValue().GetInt32Raw(), static_cast<int32_t>(row.number)) << row.text;
        }
        // NaN compares unequal even to itself, so the "ab1.5" row skips this check and is pinned
        // by its kind and saved text.
        if (row.tag == CY_VT_DOUBLE && !std::isnan(row.number)) {
            EXPECT_DOUBLE_EQ(value->GetValue().GetDoubleRaw(), row.number) << row.text;
        }
        EXPECT_STREQ(value->GetUnit().GetString(), row.unit) << row.text;
        EXPECT_STREQ(SaveOf(*value).GetString(), row.saved) << row.text;
        // Only the empty variant counts as default; the null left by "px" does not, though both
        // save as empty text.
        EXPECT_EQ(value->ChkDefault(), row.tag == CY_VT_EMPTY ? 1 : 0) << row.text;
    }
}

TEST(ScalarValueTest, ConvertsToARealVariant)
{
    Cy_ObjectPtrT<Cy_Scalar> value(new Cy_Scalar);
    value->Load(Cy_XString("4px"));
    Cy_Variant out;
    // Success is 1 here, not 0 as with Load and Save.
    EXPECT_EQ(value->ConvToValue(out), 1);
    EXPECT_EQ(out.GetTag(), CY_VT_DOUBLE);
    EXPECT_EQ(out.GetDoubleRaw(), 4.0);
}

TEST(Scalar2ValueTest, PairsAndTheirSaveForms)
{
    Cy_ObjectPtrT<Cy_Scalar2> pair(new Cy_Scalar2);
    // The third number is dropped without an error, and both kept numbers are doubles even when
    // written as integers.
    EXPECT_EQ(pair->Load(Cy_XString("5px -3.5%  7")), 0);
    EXPECT_EQ(pair->GetFirst().GetTag(), CY_VT_DOUBLE);
    EXPECT_EQ(pair->GetFirst().GetDoubleRaw(), 5.0);
    EXPECT_STREQ(pair->GetFirstUnit().GetString(), "px");
    EXPECT_EQ(pair->GetSecond().GetDoubleRaw(), -3.5);
    EXPECT_STREQ(pair->GetSecondUnit().GetString(), "%");
    EXPECT_STREQ(SaveOf(*pair).GetString(), "5px -3.5%");
    EXPECT_STREQ(SaveOf(*pair, ",").GetString(), "5px,-3.5%");

    EXPECT_EQ(pair->Load(Cy_XString("4")), 0);
    EXPECT_STREQ(SaveOf(*pair).GetString(), "4");
    EXPECT_EQ(pair->Load(Cy_XString("abc 6")), 0);
    EXPECT_TRUE(pair->GetFirst().IsEmpty());
    EXPECT_STREQ(SaveOf(*pair).GetString(), "6");  // second alone, no separator

    Cy_XString out;
    pair->SetDefault();
    pair->SaveAll(out, Cy_XString(" "));
    EXPECT_STREQ(out.GetString(), "0 0");

    // Load2 needs the separator text in the text.
    pair->Load(Cy_XString("1 2"));
    // A failed Load2 leaves the pair as it was, so "1 2" is still there afterwards.
    EXPECT_EQ(pair->Load2(Cy_XString("9"), Cy_XString(",")), -1);
    EXPECT_STREQ(SaveOf(*pair).GetString(), "1 2");

    // Load1 reads the whole text as one integer.
    pair->Load1(Cy_XString("3px 4px"), Cy_XString(" "));
    EXPECT_EQ(pair->GetFirst().GetTag(), CY_VT_INT32);
    EXPECT_EQ(pair->GetFirst().GetInt32Raw(), 0);
    EXPECT_STREQ(pair->GetFirstUnit().GetString(), "px");
    pair->Load1(Cy_XString("none"), Cy_XString(" "));
    EXPECT_TRUE(pair->GetFirst().IsNull());
}

TEST(Scalar2ListValueTest, ItemsSplitBySeparator)
{
    Cy_ObjectPtrT<Cy_Scalar2List> list(new Cy_Scalar2List);
    EXPECT_EQ(list->GetHeadScalar2(), nullptr);
    EXPECT_EQ(list->GetTailScalar2(), nullptr);
    EXPECT_STREQ(SaveOf(*list).GetString(), "");

    ASSERT_EQ(list->Load(Cy_XString("1 2, 3 4"), Cy_XString(",")), 0);
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetHeadScalar2()->GetSecond().GetDoubleRaw(), 2.0);
    EXPECT_EQ(list->GetTailScalar2()->GetFirst().GetDoubleRaw(), 3.0);
    // SaveOf passes a blank, yet the items come back joined by a comma; the blank after the comma
    // in the loaded text is gone.
    EXPECT_STREQ(SaveOf(*list).GetString(), "1 2,3 4");
    Cy_XString separator;
    list->GetDilimiterStr(Cy_XString("any"), separator);
    EXPECT_STREQ(separator.GetString(), ",");

    // Through the one-argument form every blank-separated number is an item.
    ASSERT_EQ(list->Load(Cy_XString("1 2")), 0);
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_TRUE(list->GetHeadScalar2()->GetSecond().IsEmpty());

    EXPECT_EQ(list->Load(Cy_XString(""), Cy_XString(",")), 0);
    EXPECT_TRUE(list->ChkDefault());

    Cy_ObjectPtrT<Cy_Scalar2> shared(new Cy_Scalar2);
    list->Init(shared.Get());
    EXPECT_EQ(list->GetHeadScalar2(), shared.Get());
    // The list holds the pair itself and not a copy: one reference is the test's, the other the
    // list's.
    EXPECT_EQ(shared->GetRefCount(), 2);
}

}  // namespace
