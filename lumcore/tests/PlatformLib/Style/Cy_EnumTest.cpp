// Keyword, keyword-set, boolean and text values.
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include "lumbase/object/Cy_EnumTables.h"

#include <gtest/gtest.h>

namespace {

// Drives each value type through Load or a setter and then compares what Save prints, the current
// entry and the default state. SaveOf is the shared print step: it starts from "stale", so a Save
// that leaves its output untouched shows up as a mismatch. The keyword tests run against built-in
// tables, small local ones and views over a general table. The later tests cover keyword sets,
// booleans, plain text and a holder that creates values from style names.
Cy_XString SaveOf(const Cy_Object& value, const char* separator = " ")
{
    Cy_XString out("stale");
    EXPECT_EQ(value.Save(out, Cy_XString(separator)), 0);
    return out;
}

TEST(EnumValueTest, BorderTypeKeywordsMatchExactly)
{
    // An entry carries three separate numbers: its place in the table, its value and a flag.
    // "dashed" sits at index 4, has value 2 and flag 0, so the getters are not interchangeable.
    Cy_ObjectPtrT<Cy_Enum> value(new Cy_Enum(nullptr, &g_Enum_BorderType));
    EXPECT_STREQ(value->GetTypeName(), "Cy_Enum");
    ASSERT_EQ(value->Load(Cy_XString("dashed")), 0);
    EXPECT_EQ(value->GetCurIdx(), 4);
    EXPECT_EQ(value->GetCurValue(), 2);
    EXPECT_EQ(value->GetCurInfo(), 0);
    EXPECT_STREQ(SaveOf(*value).GetString(), "dashed");

    EXPECT_EQ(value->Load(Cy_XString("inset")), 0);
    EXPECT_EQ(value->GetCurInfo(), 1);

    // Matching is case-sensitive here, and a failed Load also drops the earlier choice: "inset"
    // was current, yet the index is now -1.
    EXPECT_EQ(value->Load(Cy_XString("Dashed")), -1);
    EXPECT_EQ(value->GetCurIdx(), -1);
    EXPECT_EQ(value->Load(Cy_XString(" solid")), -1);  // no trimming

    // "solid" is loaded first so that the empty text has something to clear. It returns -1 like an
    // unknown word, but leaves the value in its default state.
    value->Load(Cy_XString("solid"));
    EXPECT_EQ(value->Load(Cy_XString("")), -1);
    EXPECT_TRUE(value->ChkDefault());
    EXPECT_STREQ(SaveOf(*value).GetString(), "");

    // SetEnum takes an entry's value, not its index: the table has 10 entries, so 10 would lie
    // past the last index, 9.
    EXPECT_EQ(value->SetEnum(10), 2);
    EXPECT_STREQ(value->GetCurName().GetString(), "double");
    EXPECT_STREQ(value->GetEnumStrByIndex(99).GetString(), "");
    EXPECT_EQ(value->Count(), 10);
}

TEST(EnumValueTest, KeepsTheIndexSoAnAliasPrintsItsOwnName)
{
    // Both entries share value 1. Load remembers index 1 and prints "alias", while a lookup by
    // value stops at the first match, index 0.
    const Cy_StyleEnumInfo table{{"first", 1, 0}, {"alias", 1, 1}};
    Cy_ObjectPtrT<Cy_Enum> value(new Cy_Enum(nullptr, &table));
    ASSERT_EQ(value->Load(Cy_XString("alias")), 0);
    EXPECT_STREQ(SaveOf(*value).GetString(), "alias");
    EXPECT_EQ(value->GetEnumIdx(1), 0);
}

TEST(EnumValueTest, WithoutATableEveryTextIsRejected)
{
    // An instance made through the class object starts with no table, so even a valid keyword
    // fails until Init supplies one. Init can load a first keyword in the same call.
    Cy_ObjectPtr made(Cy_Enum::GetClassObject()->CreateInstanceObject());
    auto* value = static_cast<Cy_Enum*>(made.Get());
    EXPECT_EQ(value->Load(Cy_XString("solid")), -1);
    EXPECT_EQ(value->SetEnum(Cy_XString("solid")), -1);
    EXPECT_EQ(value->GetCurValue(), -1);
    EXPECT_STREQ(SaveOf(*value).GetString(), "");
    value->Init(&g_Enum_BorderType, Cy_XString("none"));
    EXPECT_EQ(value->GetCurValue(), 6);
    // A table without entries rejects text just as a missing table does.
    const Cy_StyleEnumInfo empty{};
    value->Init(&empty);
    EXPECT_EQ(value->Load(Cy_XString("none")), -1);
}

TEST(EnumValueTest, ViewOfAGeneralTableKeepsItsOrderNamesAndCaseFolding)
{
    // The locale table: "nn_NO" shares nb_NO's value and comes after it.
    const Cy_StyleEnumInfo view(g_Enum_LocaleCode);
    ASSERT_EQ(view.GetCount(), g_Enum_LocaleCode.GetCount());
    const Cy_NoCaseNamedRefItemHashArrayObject* items = g_Enum_LocaleCode.GetItems();
    // Names are compared as pointers, so the view refers to the source table's strings and that
    // table has to outlive it. The order must match too, because lookups by value depend on which
    // duplicate comes first.
    for (int i = 0; i < view.GetCount(); ++i) {
        const Cy_StyleEnumInfo::Entry* entry = view.GetAt(i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->name, items->GetAt(i).name.GetString()) << i;  // the source's text, not a copy
        EXPECT_EQ(entry->value, items->GetAt(i).value) << i;
        EXPECT_EQ(entry->flag, items->GetAt(i).extra) << i;
    }
    EXPECT_EQ(view.GetAt(view.GetCount()), nullptr);

    // The view ignores case, unlike the border table above, but punctuation still counts: "ko-KR"
    // does not match "ko_KR". A null name gives -1.
    const int koKR = view.Find("ko_KR");
    ASSERT_GE(koKR, 0);
    EXPECT_EQ(view.Find("KO_kr"), koKR);
    EXPECT_EQ(view.Find("ko-KR"), -1);
    EXPECT_EQ(view.Find(static_cast<const char*>(nullptr)), -1);
    // The second argument comes back when the name is unknown. -7 cannot be mistaken for the -1
    // that Find uses.
    EXPECT_EQ(view.ConvToValue("KO_KR", -7), 0x412);
    EXPECT_EQ(view.ConvToValue("xx_XX", -7), -7);
    EXPECT_STREQ(view.ConvToName(0x414), "nb_NO");
    EXPECT_GT(view.Find("nn_NO"), view.Find("nb_NO"));

    // A keyword value over the view keeps the entry it was given.
    Cy_ObjectPtrT<Cy_Enum> value(new Cy_Enum(nullptr, &view));
    // Value 0x414 alone would print as "nb_NO". Keeping the index preserves the second entry, and
    // the print uses the table's spelling, not the "nn_no" that was loaded.
    ASSERT_EQ(value->Load(Cy_XString("nn_no")), 0);
    EXPECT_EQ(value->GetCurValue(), 0x414);
    EXPECT_STREQ(SaveOf(*value).GetString(), "nn_NO");
}

TEST(EnumValueTest, ViewOfAnEmptyTableFindsNothing)
{
    // ConvToName must return an empty string here, not null, since EXPECT_STREQ treats the two as
    // different.
    const Cy_EnumInfo empty(0);
    const Cy_StyleEnumInfo view(empty);
    EXPECT_EQ(view.GetCount(), 0);
    EXPECT_EQ(view.Find("a"), -1);
    EXPECT_STREQ(view.ConvToName(0), "");
}

TEST(EnumMultiValueTest, CombinationEntriesPrintAsOneName)
{
    // The values are bits: bold 1 and italic 2 make 3, which is also the value of "both", so Save
    // prefers that single name. Unlike a single keyword, the parts may have spaces around them and
    // differ in case.
    const Cy_StyleEnumInfo table{{"bold", 1, 0}, {"italic", 2, 0}, {"both", 3, 2}};
    Cy_ObjectPtrT<Cy_EnumMulti> value(new Cy_EnumMulti(nullptr, &table));
    for (const char* text : {"bold,italic", "italic, bold", " ITALIC ,  Bold "}) {
        ASSERT_EQ(value->Load(Cy_XString(text)), 0) << text;
        EXPECT_EQ(value->GetBits(), 3u) << text;
        EXPECT_STREQ(SaveOf(*value).GetString(), "both") << text;
    }
    // One known part is enough for success. The unknown one still takes a place in the list, with
    // value 0, so the count is 2 while the bits stay 1.
    ASSERT_EQ(value->Load(Cy_XString("bold,underline")), 0);
    EXPECT_EQ(value->GetBits(), 1u);
    EXPECT_EQ(value->GetEnumValCount(), 2);
    EXPECT_EQ(value->GetEnumVal(1), 0u);
    EXPECT_STREQ(SaveOf(*value).GetString(), "bold");

    // All parts unknown: rejected, not default, yet prints nothing.
    EXPECT_EQ(value->Load(Cy_XString("x,y")), -1);
    EXPECT_FALSE(value->ChkDefault());
    EXPECT_STREQ(SaveOf(*value).GetString(), "");
    EXPECT_EQ(value->Load(Cy_XString("")), -1);
    EXPECT_TRUE(value->ChkDefault());

    // Here the value comes from bits instead of text. All three table entries (1, 2 and 3) fit
    // inside 3, and the count is 3, not 2.
    value->SetEnum(3u);
    EXPECT_EQ(value->GetEnumValCount(), 3);
}

TEST(BooleanValueTest, ReadsAndPrints)
{
    struct Row {
        const char* text;
        int32_t result;
        const char* saved;
    };
    // The texts are not parsed as numbers: "0" is false but "00" is true, and so is "no".
    // "undefined" loads and prints "null", while the empty text fails and prints "undefined". One
    // object serves all rows, so each Load has to replace the previous state.
    const Row rows[] = {
        {"TRUE", 0, "true"}, {"False", 0, "false"}, {"0", 0, "false"},    {"00", 0, "true"},
        {"no", 0, "true"},   {"1", 0, "true"},      {"undefined", 0, "null"}, {"", -1, "undefined"},
    };
    Cy_ObjectPtrT<Cy_Boolean> value(new Cy_Boolean);
    for (const Row& row : rows) {
        EXPECT_EQ(value->Load(Cy_XString(row.text)), row.result) << row.text;
        EXPECT_STREQ(SaveOf(*value).GetString(), row.saved) << row.text;
    }
    // The last row left the value unset, which prints "undefined" at run time and nothing in
    // design mode. The mode is global, so it must go back to 0 before other tests run.
    CySetDesignMode(1);
    EXPECT_STREQ(SaveOf(*value).GetString(), "");
    CySetDesignMode(0);
}

TEST(TextValueTest, KeepsTheTextUnchanged)
{
    // Spaces, commas and quotes survive as they are. Empty text succeeds here, whereas keywords
    // and booleans return -1 for it, and it still counts as default.
    Cy_ObjectPtrT<Cy_Text> value(new Cy_Text);
    EXPECT_EQ(value->Load(Cy_XString("  a, 'b'  ")), 0);
    EXPECT_STREQ(SaveOf(*value).GetString(), "  a, 'b'  ");
    EXPECT_EQ(value->Load(Cy_XString("")), 0);
    EXPECT_TRUE(value->ChkDefault());
}

TEST(StyleClassTableTest, HolderMakesValuesByStyleName)
{
    Cy_StyleProperty holder;
    Cy_Object* made = holder.InitNewObject(nullptr, Cy_XString("Boolean"));
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ(made->GetTypeName(), "Cy_Boolean");
    EXPECT_EQ(made->GetClassObjectBase(), Cy_Boolean::GetClassObject());
    EXPECT_EQ(holder.SetValue(Cy_Variant(Cy_XString("false"))), 0);
    // Style names are case-sensitive. A failed creation returns null and keeps the object already
    // held.
    EXPECT_EQ(holder.InitNewObject(nullptr, Cy_XString("boolean")), nullptr);
    EXPECT_EQ(holder.GetObject(), made);
}

TEST(EnumValueTest, StyleKeywordTablesTellTheirKind)
{
    // A table with its own entries and a view over a general table must report the same kind.
    Cy_StyleEnumInfo own({{"solid", 1, 0}});
    Cy_StyleEnumInfo view(g_Enum_LocaleCode);
    EXPECT_EQ(CyValueTableKind::StyleKeyword, CyValueTableKindOf(&own));
    EXPECT_EQ(CyValueTableKind::StyleKeyword, CyValueTableKindOf(&view));
}

}  // namespace
