// Column descriptions, the binary column list, the keyword tables, and the
// key and filter option strings.
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetOptionString.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Copying into a vector lets one EXPECT_EQ compare length and content together, and gtest prints
// both sides when they differ.
std::vector<unsigned char> Bytes(const Cy_Buffer& buffer)
{
    return std::vector<unsigned char>(buffer.GetData(), buffer.GetData() + buffer.GetLength());
}

// Builds the list behind the 23 expected bytes: one column without a summary text and one with it,
// so both entry shapes are covered. Any change to a name, size or property here changes those
// bytes.
Cy_ObjectPtrT<Cy_ColArrayObject> TwoColumns()
{
    Cy_ObjectPtrT<Cy_ColArrayObject> list(new Cy_ColArrayObject());
    Cy_ColInfoPtr a(new Cy_ColInfo(Cy_XString("a"), CY_COLTYPE_INT, 4));
    Cy_ColInfoPtr b(new Cy_ColInfo(Cy_XString("b"), CY_COLTYPE_STRING, 10, CY_COLPROP_TEXT));
    b->SetSumText(Cy_XString("x"));
    // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and do
    // not compile in a function that returns one.
    EXPECT_GE(list->Add("a", a.Get()), 0);
    EXPECT_GE(list->Add("b", b.Get()), 0);
    return list;
}

}  // namespace

// Pins the byte format in both directions: the list is saved, compared byte for byte, and loaded
// into a fresh list. Save and Load both answer the number of bytes handled, so a field that only
// one side knows shows up as a wrong count.
TEST(ColArray, SavesAndLoadsTheExactBytes)
{
    Cy_Buffer out;
    EXPECT_EQ(TwoColumns()->Save(out), 23);
    // Numbers are two bytes, high byte first. 00 02 is the column count. Column a takes 9 bytes:
    // id length 00 01, id 61, type 00 02, size 00 04, property 00 00. Column b takes 12: the same
    // fields with property 60 00, then the summary length 00 01 and its text 78. Together 2 + 9 +
    // 12 = 23. An entry without the text property has no summary field at all, not even a zero
    // length.
    const std::vector<unsigned char> expected = {0x00, 0x02, 0x00, 0x01, 0x61, 0x00, 0x02, 0x00, 0x04, 0x00, 0x00, 0x00,
                                                 0x01, 0x62, 0x00, 0x01, 0x00, 0x0A, 0x60, 0x00, 0x00, 0x01, 0x78};
    EXPECT_EQ(Bytes(out), expected);

    Cy_ObjectPtrT<Cy_ColArrayObject> loaded(new Cy_ColArrayObject());
    EXPECT_EQ(loaded->Load(out.GetData(), out.GetLength()), 23);
    ASSERT_EQ(loaded->GetCount(), 2);
    const Cy_ColInfo* b = loaded->GetColInfo(1);
    EXPECT_STREQ(b->GetName(), "b");
    EXPECT_EQ(b->GetColType(), CY_COLTYPE_STRING);
    EXPECT_EQ(b->GetColSize(), 10);
    EXPECT_EQ(b->GetColProp(), CY_COLPROP_TEXT);
    EXPECT_STREQ(b->GetSumText().GetString(), "x");

    // Only "a": 11 bytes, and exactly those 11 load.
    Cy_ObjectPtrT<Cy_ColArrayObject> single(new Cy_ColArrayObject());
    EXPECT_GE(single->Add("a", loaded->GetColInfo(0)), 0);
    Cy_Buffer one;
    // 2 for the count, 2 + 1 for the id and 6 for type, size and property. Loading these bytes
    // into the list that held two columns leaves one, so Load replaces the contents instead of
    // adding to them.
    EXPECT_EQ(single->Save(one), 11);
    EXPECT_EQ(loaded->Load(one.GetData(), 11), 11);
    EXPECT_EQ(loaded->GetCount(), 1);
}

// A list that does not fit is not written in part: Save fails and leaves the
// buffer as it was. The buffer holds the most a block can; the 40000-byte id
// passes the slack of its last capacity step, so the growth is refused
// before any memory is asked for (the block itself is never touched).
TEST(ColArray, SaveThatCannotGrowLeavesTheBuffer)
{
    // This length is 32782 bytes short of INT32_MAX, while the list below needs 40010, so the
    // combined length cannot be held in an int32.
    constexpr int kLargestBlock = INT32_MAX - 32768 - 14;
    Cy_Buffer full;
    ASSERT_EQ(full.Extend(kLargestBlock), kLargestBlock);
    Cy_ObjectPtrT<Cy_ColArrayObject> list(new Cy_ColArrayObject());
    const std::string id(40000, 'c');
    Cy_ColInfoPtr column(new Cy_ColInfo(Cy_XString(id.c_str()), CY_COLTYPE_INT, 4));
    ASSERT_GE(list->Add(id.c_str(), column.Get()), 0);

    EXPECT_EQ(list->Save(full), -1);
    EXPECT_EQ(full.GetLength(), kLargestBlock);
    // The same list saves into an empty buffer, which shows that the refusal above came from the
    // full buffer and not from the long id.
    Cy_Buffer room;
    EXPECT_EQ(list->Save(room), 2 + 2 + 40000 + 6);
}

// Load answers the bytes it consumed, or -1 when the input ends before a field is complete. A -1
// does not mean an empty list: columns can still be in it afterwards.
TEST(ColArray, LoadRefusesShortInputAndKeepsTheFirstOfARepeatedId)
{
    Cy_ObjectPtrT<Cy_ColArrayObject> list(new Cy_ColArrayObject());
    // One byte cannot hold the two-byte count, whereas a count of zero is a complete, valid list
    // of 2 bytes.
    const unsigned char oneByte[] = {0x00};
    EXPECT_EQ(list->Load(oneByte, 1), -1);
    const unsigned char none[] = {0x00, 0x00};
    EXPECT_EQ(list->Load(none, 2), 2);
    EXPECT_EQ(list->GetCount(), 0);

    // Two columns "a" (INT then FLOAT), then a zero-length slot.
    const unsigned char twice[] = {0x00, 0x03, 0x00, 0x01, 0x61, 0x00, 0x02, 0x00, 0x04, 0x00, 0x00,
                                   0x00, 0x01, 0x61, 0x00, 0x03, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00};
    // All 22 bytes are consumed: 2 for the count, 9 for each column "a" and 2 for the empty slot,
    // which has no fields after its zero length. The repeated column is read to its end although
    // it is dropped, since otherwise the next entry would start at the wrong byte.
    EXPECT_EQ(list->Load(twice, sizeof twice), int(sizeof twice));
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetColInfo(0)->GetColType(), CY_COLTYPE_INT);

    // Cut inside the second column: -1, the first column stays.
    EXPECT_EQ(list->Load(twice, 15), -1);
    EXPECT_EQ(list->GetCount(), 1);
    // A summary text longer than the bytes.
    const unsigned char cutText[] = {0x00, 0x01, 0x00, 0x01, 0x62, 0x00, 0x01, 0x00, 0x0A, 0x60, 0x00, 0x00, 0x05, 0x78};
    // The summary length 00 05 promises five bytes but only 78 follows.
    EXPECT_EQ(list->Load(cutText, sizeof cutText), -1);
}

// Lookups ignore case, and several keywords may share a number, so going from text to number and
// back need not return the same word: "decimal" gives 3, and 3 gives "FLOAT". An empty or unknown
// type falls back to 1, the number the saved bytes use for STRING.
TEST(ColArray, KeywordLookups)
{
    EXPECT_EQ(Cy_ColArrayObject::GetTypeNo("decimal"), 3);
    EXPECT_STREQ(Cy_ColArrayObject::GetTypeStr(3).GetString(), "FLOAT");
    EXPECT_EQ(Cy_ColArrayObject::GetTypeNo(""), 1);
    EXPECT_EQ(Cy_ColArrayObject::GetTypeNo("variant"), 1);
    EXPECT_EQ(Cy_ColArrayObject::GetTypeNo("BigDecimal"), 4);
    EXPECT_STREQ(Cy_ColArrayObject::GetTypeStr(9).GetString(), "");
    EXPECT_EQ(Cy_ColArrayObject::GetPropNo("text"), 0x6000);
    // An unknown property answers 1, not the 0 of "NONE". No keyword belongs to 1, so its text is
    // empty and a caller can tell a failed lookup from a column without a property.
    EXPECT_EQ(Cy_ColArrayObject::GetPropNo("nosuch"), 1);
    EXPECT_STREQ(Cy_ColArrayObject::GetPropStr(0).GetString(), "NONE");
    EXPECT_STREQ(Cy_ColArrayObject::GetPropStr(1).GetString(), "");
}

// Comparing two columns looks at the name without regard to case and then at the type; comparing
// with a text looks at the name alone. A column without a name sorts before a named one and equals
// the empty text.
TEST(ColInfo, CompareAndCopy)
{
    Cy_ColInfoPtr upper(new Cy_ColInfo(Cy_XString("ID"), CY_COLTYPE_INT, 4));
    Cy_ColInfoPtr lower(new Cy_ColInfo(Cy_XString("id"), CY_COLTYPE_INT, 4));
    Cy_ColInfoPtr aInt(new Cy_ColInfo(Cy_XString("a"), CY_COLTYPE_INT, 4));
    Cy_ColInfoPtr aText(new Cy_ColInfo(Cy_XString("a"), CY_COLTYPE_STRING, 4));
    Cy_ColInfoPtr unnamed(new Cy_ColInfo());
    EXPECT_EQ(upper->Compare(*lower), 0);
    EXPECT_EQ(aInt->Compare(*aText), 1);
    EXPECT_LT(unnamed->Compare(*aInt), 0);
    EXPECT_EQ(unnamed->Compare(""), 0);
    EXPECT_EQ(upper->Compare("Id"), 0);

    // A property other than the default makes it visible that FromObject copies more than the
    // name.
    aText->SetColProp(CY_COLPROP_SUM);
    unnamed->FromObject(aText.Get());
    EXPECT_STREQ(unnamed->GetName(), "a");
    EXPECT_EQ(unnamed->GetColProp(), CY_COLPROP_SUM);
    // Any other object leaves it unchanged.
    Cy_ObjectPtrT<Cy_DatasetOptionStringInfo> other(new Cy_DatasetOptionStringInfo());
    unnamed->FromObject(other.Get());
    unnamed->FromObject(nullptr);
    EXPECT_STREQ(unnamed->GetName(), "a");
}

// Load modes are looked up without regard to case, with 0 for the empty text, and a number outside
// the table has an empty text. Comparing treats null like the empty string, so fresh option
// information equals both.
TEST(OptionString, LoadModesAndCompare)
{
    EXPECT_EQ(Cy_DatasetOptionStringInfo::GetLoadModeNo("RESET"), 1);
    EXPECT_EQ(Cy_DatasetOptionStringInfo::GetLoadModeNo("clear"), 0);
    EXPECT_EQ(Cy_DatasetOptionStringInfo::GetLoadModeNo(""), 0);
    EXPECT_STREQ(Cy_DatasetOptionStringInfo::GetLoadModeStr(1).GetString(), "reset");
    EXPECT_STREQ(Cy_DatasetOptionStringInfo::GetLoadModeStr(2).GetString(), "");

    Cy_ObjectPtrT<Cy_DatasetOptionStringInfo> info(new Cy_DatasetOptionStringInfo());
    EXPECT_EQ(info->Compare(nullptr), 0);
    EXPECT_EQ(info->Compare(""), 0);
    info->SetCurrent(Cy_XString("b"));
    EXPECT_GT(info->Compare("a"), 0);
    EXPECT_LT(info->Compare("c"), 0);
    // The apply mode is stored as given, without a range check, and Clear puts it back to 0 along
    // with the text.
    info->SetApplyMode(7);
    EXPECT_EQ(info->GetApplyMode(), 7);
    info->Clear();
    EXPECT_TRUE(info->GetCurrent().IsEmpty());
    EXPECT_EQ(info->GetApplyMode(), 0);

    // The two forms are not the base type.
    Cy_ObjectPtrT<Cy_DatasetKeyStringInfo> key(new Cy_DatasetKeyStringInfo(nullptr));
    EXPECT_FALSE(key->IsInstanceOf("DatasetOptionStringInfo"));
    EXPECT_TRUE(key->IsInstanceOf("DatasetKeyStringInfo"));
}

TEST(OptionString, FilterTextDropsTheCompiledFilterOnlyWhenItChanges)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    ds->SetCurrentFilterStr(Cy_XString("a > 1"));
    Cy_ObjectPtrT<Cy_ScriptModule> compiled(new Cy_ScriptModule());
    compiled->SetScriptInfo(Cy_XString(), "a > 1", 5, 0, 0);
    ASSERT_EQ(compiled->ParseScript(nullptr), 0);
    ds->SetCompiledFilter(compiled.Get());
    // Setting the same text again must keep the compiled filter, as it still matches; only the
    // different text "a > 2" makes it stale.
    ds->SetCurrentFilterStr(Cy_XString("a > 1"));
    EXPECT_TRUE(ds->IsFilterCompiled());
    ds->SetCurrentFilterStr(Cy_XString("a > 2"));
    EXPECT_FALSE(ds->IsFilterCompiled());

    // Once the dataset is gone the string object reaches nothing.
    Cy_ObjectPtrT<Cy_DatasetFilterStringInfo> filter(ds->GetFilterStringInfo());
    // The filter object was taken into its own pointer before this release, so it outlives the
    // dataset. From then on its dataset is null and a write has no effect, which is why the
    // current text stays empty.
    ds.Release();
    EXPECT_EQ(filter->GetDataset(), nullptr);
    filter->WriteCurrent(Cy_XString("b"));
    EXPECT_STREQ(filter->GetCurrent().GetString(), "");
}

TEST(ColInfo, ScriptMembers)
{
    Cy_ColInfoPtr column(new Cy_ColInfo());
    Cy_Variant result;
    const Cy_Variant args[] = {Cy_Variant(Cy_XString("amount")), Cy_Variant(Cy_XString("bigdecimal")),
                               Cy_Variant(int32_t(20))};
    // Set beforehand so that the NONE checked below proves that the script constructor resets the
    // property when it is given only name, type and size.
    column->SetColProp(CY_COLPROP_SUM);
    EXPECT_EQ(column->CallMethod(Cy_XString("constructor"), args, 3, result), 0);
    EXPECT_STREQ(column->GetName(), "amount");
    EXPECT_EQ(column->GetColType(), CY_COLTYPE_BIGDECIMAL);
    EXPECT_EQ(column->GetColSize(), 20);
    EXPECT_EQ(column->GetColProp(), CY_COLPROP_NONE);

    Cy_Variant value;
    column->GetProperty(Cy_XString("type"), value);
    EXPECT_EQ(value.ToString(), Cy_XString("BIGDECIMAL"));
    // A number is looked up as its text: 2 names no type.
    column->SetProperty(Cy_XString("type"), Cy_Variant(int32_t(2)));
    // 2 is the number of INT, yet the lookup sees the text "2", finds no keyword and falls back to
    // STRING. Scripts therefore have to set the type by its name.
    EXPECT_EQ(column->GetColType(), CY_COLTYPE_STRING);
    column->SetProperty(Cy_XString("prop"), Cy_Variant(Cy_XString("text")));
    EXPECT_EQ(column->GetColProp(), CY_COLPROP_TEXT);
    column->SetProperty(Cy_XString("size"), Cy_Variant(int32_t(70000)));
    // The size is kept in 16 bits and wraps instead of being clamped: 70000 - 65536 = 4464.
    EXPECT_EQ(column->GetColSize(), int16_t(70000));
    column->SetProperty(Cy_XString("name"), Cy_Variant(Cy_XString("other")));
    // Writing the name property is ignored; in this test only the constructor call sets the name.
    EXPECT_STREQ(column->GetName(), "amount");
}
