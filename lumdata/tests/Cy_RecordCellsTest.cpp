// Packed records: every kind of value reads back from a packed cell exactly
// as a plain record gives it (tag, attribute byte, binary form), values with
// no packed form turn the record plain, and change tracking, copies and the
// deleted rows handed to scripts work across the two forms.
#include "lumdata/Cy_Recordset.h"

#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> SavedBytes(const Cy_Variant& v)
{
    Cy_Buffer out;
    EXPECT_GE(v.Save(out), 0);
    return std::vector<uint8_t>(out.GetData(), out.GetData() + out.GetLength());
}

Cy_Variant Text(const char* s, int length = -1)
{
    return Cy_Variant(Cy_XString(s, length));
}

Cy_Variant Decimal(const char* s)
{
    Cy_Variant v;
    v.SetDecimalValue(s);
    return v;
}

Cy_Variant DateOf(int kind, const char* text, bool marked)
{
    Cy_Variant v;
    if (kind == Cy_DateTime::kDate)
        v.SetDate(Cy_XString(text));
    else if (kind == Cy_DateTime::kTime)
        v.SetTime(Cy_XString(text));
    else
        v.SetDateTime(Cy_XString(text));
    if (!marked)
        v.SetVarAttrib(0);
    return v;
}

struct CellCase {
    const char* what;
    std::function<Cy_Variant()> make;
    bool packs;
};

const std::vector<CellCase>& CellCases()
{
    static const std::vector<CellCase> cases = {
        {"empty", [] { return Cy_Variant(); }, true},
        {"null", [] { Cy_Variant v; v.SetNULL(); return v; }, true},
        {"true", [] { return Cy_Variant(true); }, true},
        {"false", [] { return Cy_Variant(false); }, true},
        {"int min", [] { return Cy_Variant(std::numeric_limits<int32_t>::min()); }, true},
        {"negative zero", [] { return Cy_Variant(-0.0); }, true},
        {"nan", [] { return Cy_Variant(std::numeric_limits<double>::quiet_NaN()); }, true},
        {"double", [] { return Cy_Variant(1234.5678); }, true},
        {"null text", [] { return Cy_Variant(Cy_XString()); }, true},
        {"1-byte text", [] { return Text("a"); }, true},
        {"8-byte text", [] { return Text("n0123456"); }, true},
        {"9-byte text", [] { return Text("n01234567"); }, true},
        {"text with NUL", [] { return Text("a\0b", 3); }, true},
        {"multibyte text", [] { return Text("\xEA\xB0\x80\xEA\xB0\x81"); }, true},
        {"blob", [] { const unsigned char b[] = {0, 1, 0xFF}; return Cy_Variant(Cy_Buffer(b, 3)); }, true},
        {"decimal", [] { return Decimal("12345.67"); }, true},
        {"negative decimal", [] { return Decimal("-0.0001"); }, true},
        {"decimal zero", [] { return Decimal("0"); }, true},
        {"decimal of 3 groups", [] { return Decimal("99999999.9999"); }, true},
        {"decimal of 5 groups", [] { return Decimal("123456789012.5"); }, true},
        {"decimal of large weight", [] { return Decimal("1e300"); }, true},
        {"infinite decimal", [] { return Decimal("1e40"); }, true},
        {"date", [] { return DateOf(Cy_DateTime::kDate, "20240229", true); }, true},
        {"time", [] { return DateOf(Cy_DateTime::kTime, "235959999", true); }, true},
        {"date-time", [] { return DateOf(Cy_DateTime::kDateTime, "00000101000000000", true); }, true},
        {"unmarked date", [] { return DateOf(Cy_DateTime::kDate, "99991231", false); }, true},
        {"unmarked time", [] { return DateOf(Cy_DateTime::kTime, "000000001", false); }, true},
        {"array object", [] { Cy_Variant v; v.SetObject(new Cy_RecordObject, 0); return v; }, false},
        {"marked number",
         [] {
             Cy_Variant v(int32_t(5));
             v.SetVarAttrib(0x10);
             return v;
         },
         false},
    };
    return cases;
}

TEST(Cy_RecordCells, EveryValueReadsBackAsAPlainRecordGivesIt)
{
    for (const CellCase& c : CellCases()) {
        const Cy_Variant value = c.make();
        Cy_RecordPtr plain(new Cy_RecordObject);
        ASSERT_TRUE(plain->SetColumnValue(1, value)) << c.what;
        Cy_RecordPtr packed = Cy_RecordObject::NewPacked(3);
        ASSERT_TRUE(packed && packed->IsPacked());
        ASSERT_TRUE(packed->SetColumnValue(1, value)) << c.what;
        EXPECT_EQ(packed->IsPacked() != 0, c.packs) << c.what;
        EXPECT_EQ(packed->GetCount(), 3) << c.what;

        const Cy_Variant want = plain->GetAt(1);
        const Cy_Variant got = packed->GetAt(1);
        EXPECT_EQ(got.GetTag(), want.GetTag()) << c.what;
        EXPECT_EQ(packed->GetTagAt(1), want.GetTag()) << c.what;
        EXPECT_EQ(got.GetVarAttrib(), want.GetVarAttrib()) << c.what;
        EXPECT_EQ(SavedBytes(got), SavedBytes(want)) << c.what;
        EXPECT_EQ(std::string(got.ToString().GetString()), std::string(want.ToString().GetString())) << c.what;
        if (const Cy_DateTime* date = want.GetDateTimeRaw()) {
            ASSERT_NE(got.GetDateTimeRaw(), nullptr) << c.what;
            EXPECT_EQ(got.GetDateTimeRaw()->GetKind(), date->GetKind()) << c.what;
            EXPECT_EQ(std::signbit(got.GetDateTimeRaw()->ToDouble()), std::signbit(date->ToDouble())) << c.what;
        }
        if (!c.packs) {
            EXPECT_EQ(got.GetObjectRaw(), want.GetObjectRaw()) << c.what;
        }

        // The whole row: the same binary form, and again once unpacked.
        ASSERT_TRUE(plain->SetSize(3));
        Cy_Buffer plainRow;
        Cy_Buffer packedRow;
        ASSERT_GT(plain->Save(plainRow, -1), 0);
        ASSERT_GT(packed->Save(packedRow, -1), 0);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(packedRow.GetData()), packedRow.GetLength()),
                  std::string(reinterpret_cast<const char*>(plainRow.GetData()), plainRow.GetLength()))
            << c.what;
        ASSERT_TRUE(packed->Unpack());
        EXPECT_FALSE(packed->IsPacked());
        EXPECT_EQ(SavedBytes(packed->GetAt(1)), SavedBytes(want)) << c.what;

        // Loading the row into a packed record gives the same values (an
        // object has no binary form to come back from).
        Cy_RecordPtr loaded = Cy_RecordObject::NewPacked(3);
        EXPECT_EQ(loaded->Load(plainRow.GetData(), plainRow.GetLength()), plainRow.GetLength()) << c.what;
        if (c.packs) {
            EXPECT_EQ(SavedBytes(loaded->GetAt(1)), SavedBytes(want)) << c.what;
        }
    }
}

TEST(Cy_RecordCells, NumberAndTextReadersSeeOnlyTheirTags)
{
    Cy_RecordPtr packed = Cy_RecordObject::NewPacked(4);
    ASSERT_TRUE(packed->SetColumnValue(0, Cy_Variant(int32_t(-7))));
    ASSERT_TRUE(packed->SetColumnValue(1, Cy_Variant(2.5)));
    ASSERT_TRUE(packed->SetColumnValue(2, Text("short")));
    ASSERT_TRUE(packed->SetColumnValue(3, Text("longer than eight")));
    int32_t i = 0;
    double d = 0;
    const char* text = nullptr;
    int length = 0;
    EXPECT_TRUE(packed->GetInt32At(0, i));
    EXPECT_EQ(i, -7);
    EXPECT_FALSE(packed->GetInt32At(1, i));
    EXPECT_TRUE(packed->GetDoubleAt(1, d));
    EXPECT_EQ(d, 2.5);
    EXPECT_FALSE(packed->GetDoubleAt(0, d));
    ASSERT_TRUE(packed->GetTextAt(2, text, length));
    EXPECT_EQ(std::string(text, size_t(length)), "short");
    ASSERT_TRUE(packed->GetTextAt(3, text, length));
    EXPECT_EQ(std::string(text, size_t(length)), "longer than eight");
    EXPECT_FALSE(packed->GetTextAt(0, text, length));
    EXPECT_FALSE(packed->GetInt32At(4, i));
    EXPECT_EQ(packed->GetTagAt(9), CY_VT_EMPTY);
}

// Reading into one value again and again writes over what that value holds
// alone, never over a text or object somebody else holds too.
TEST(Cy_RecordCells, ReadingIntoAValueLeavesSharedHoldingsAlone)
{
    Cy_RecordPtr rec = Cy_RecordObject::NewPacked(3);
    ASSERT_TRUE(rec->SetColumnValue(0, Text("abc")));
    ASSERT_TRUE(rec->SetColumnValue(1, Decimal("-12.5")));
    ASSERT_TRUE(rec->SetColumnValue(2, DateOf(Cy_DateTime::kTime, "010203004", true)));

    const struct {
        const char* what;
        Cy_Variant before;
    } rows[] = {
        {"text", Text("a longer text than eight")},
        {"decimal", Decimal("77")},
        {"date", DateOf(Cy_DateTime::kDate, "20200101", true)},
    };
    for (int col = 0; col < 3; ++col) {
        for (bool shared : {false, true}) {
            Cy_Variant out = rows[col].before;
            Cy_Variant other;
            if (shared)
                other = out;
            const std::vector<uint8_t> otherBytes = SavedBytes(other);
            rec->ReadAt(col, out);
            EXPECT_EQ(SavedBytes(out), SavedBytes(rec->GetAt(col))) << rows[col].what << shared;
            EXPECT_EQ(out.GetVarAttrib(), rec->GetAt(col).GetVarAttrib()) << rows[col].what << shared;
            EXPECT_EQ(SavedBytes(other), otherBytes) << rows[col].what << shared;
            if (const Cy_DateTime* date = out.GetDateTimeRaw()) {
                EXPECT_EQ(date->GetKind(), Cy_DateTime::kTime);
            }
        }
    }
    // A read into a value of another kind replaces it.
    Cy_Variant out(int32_t(4));
    rec->ReadAt(0, out);
    EXPECT_STREQ(out.ToString().GetString(), "abc");
    rec->ReadAt(5, out);
    EXPECT_EQ(out.GetTag(), CY_VT_EMPTY);
}

// A decimal or date object that somebody else holds is kept as that object,
// so the holder finds it again; one held by nobody else is packed.
TEST(Cy_RecordCells, HeldObjectsKeepTheirIdentity)
{
    Cy_DecimalPtr held(new Cy_Decimal());
    held->SetString("1.5");
    Cy_Variant value;
    value.Set(held.Get());
    Cy_RecordPtr packed = Cy_RecordObject::NewPacked(1);
    ASSERT_TRUE(packed->SetColumnValue(0, value));
    EXPECT_EQ(packed->GetAt(0).GetDecimalRaw(), held.Get());
    EXPECT_TRUE(packed->IsPacked());

    ASSERT_TRUE(packed->SetColumnValue(0, Decimal("1.5")));
    const Cy_Variant first = packed->GetAt(0);
    EXPECT_NE(first.GetDecimalRaw(), held.Get());
    EXPECT_EQ(first.GetDecimalRaw()->CompDecimal(held.Get()), 0);
}

// Change tracking over packed rows: the originals are packed too, a value
// with no packed form turns only the current values plain, and a roll-back
// brings the originals back whichever forms meet.
TEST(Cy_RecordCells, OriginalsComeBackAcrossForms)
{
    Cy_RecordPtr rec = Cy_RecordObject::NewPacked(2);
    ASSERT_TRUE(rec->SetColumnValue(0, Text("before")));
    ASSERT_TRUE(rec->SetColumnValue(1, Cy_Variant(int32_t(1))));

    // Back to the original value: the row is normal again.
    ASSERT_TRUE(rec->UpdateColumnValue(0, Text("after")));
    EXPECT_EQ(rec->GetType(), CY_ROWTYPE_UPDATE);
    ASSERT_NE(rec->GetOrgRecord(), nullptr);
    EXPECT_TRUE(rec->GetOrgRecord()->IsPacked());
    ASSERT_TRUE(rec->UpdateColumnValue(0, Text("before")));
    EXPECT_EQ(rec->GetType(), CY_ROWTYPE_NORMAL);
    EXPECT_EQ(rec->GetOrgRecord(), nullptr);

    // Current values plain, originals packed: Reset restores them.
    ASSERT_TRUE(rec->UpdateColumnValue(1, Cy_Variant(int32_t(2))));
    Cy_Variant object;
    object.SetObject(new Cy_RecordObject, 0);
    ASSERT_TRUE(rec->UpdateColumnValue(0, object));
    EXPECT_FALSE(rec->IsPacked());
    EXPECT_TRUE(rec->GetOrgRecord()->IsPacked());
    EXPECT_EQ(rec->GetOrgValue(1).ToInt32(), 1);
    EXPECT_EQ(rec->Reset(), 0);
    EXPECT_EQ(rec->GetOrgRecord(), nullptr);
    EXPECT_STREQ(rec->GetAt(0).ToString().GetString(), "before");
    EXPECT_EQ(rec->GetAt(1).ToInt32(), 1);

    // Packed on both sides: the cells change places.
    Cy_RecordPtr both = Cy_RecordObject::NewPacked(1);
    ASSERT_TRUE(both->SetColumnValue(0, Text("original text that is long")));
    ASSERT_TRUE(both->UpdateColumnValue(0, Text("x")));
    EXPECT_EQ(both->UpdateType(CY_ROWTYPE_NORMAL), 1);
    EXPECT_TRUE(both->IsPacked());
    EXPECT_STREQ(both->GetAt(0).ToString().GetString(), "original text that is long");
}

// A value beyond the cells, a removed column and a plain copy all leave the
// record with the values a plain record would hold.
TEST(Cy_RecordCells, GrowingRemovingAndCopyingKeepTheValues)
{
    Cy_RecordPtr rec = Cy_RecordObject::NewPacked(2);
    ASSERT_TRUE(rec->SetColumnValue(0, Text("a")));
    ASSERT_TRUE(rec->SetColumnValue(1, Cy_Variant(int32_t(1))));
    ASSERT_TRUE(rec->SetColumnValue(3, Cy_Variant(2.0)));
    EXPECT_FALSE(rec->IsPacked());
    EXPECT_EQ(rec->GetCount(), 4);
    EXPECT_STREQ(rec->GetAt(0).ToString().GetString(), "a");
    EXPECT_EQ(rec->GetAt(2).GetTag(), CY_VT_EMPTY);

    Cy_RecordPtr other = Cy_RecordObject::NewPacked(3);
    ASSERT_TRUE(other->SetColumnValue(2, Text("c")));
    EXPECT_EQ(other->DeleteColumn(0), 1);
    EXPECT_EQ(other->GetCount(), 2);
    EXPECT_STREQ(other->GetAt(1).ToString().GetString(), "c");

    // A packed copy of a plain record, and a clone that stays packed.
    Cy_RecordPtr copy = Cy_RecordObject::NewPacked(4);
    EXPECT_EQ(copy->Copy(*rec), 4);
    EXPECT_TRUE(copy->IsPacked());
    EXPECT_EQ(copy->GetAt(3).ToDouble(), 2.0);
    Cy_RecordPtr clone = copy->Clone();
    ASSERT_TRUE(clone);
    EXPECT_TRUE(clone->IsPacked());
    EXPECT_STREQ(clone->GetAt(0).ToString().GetString(), "a");
}

// Stores make packed rows; the deleted rows given to scripts are plain, so
// script indexing of their records sees the values.
TEST(Cy_RecordCells, StoreRowsArePackedAndDeletedRowsPlain)
{
    Cy_RecordsetPtr store(new Cy_RecordsetObject);
    for (int i = 0; i < 3; ++i) {
        const int row = store->AppendRow(2, CY_ROWTYPE_NORMAL);
        ASSERT_EQ(row, i);
        ASSERT_TRUE(store->SetColumnValue(row, 0, Cy_Variant(int32_t(i))));
        EXPECT_TRUE(store->GetRecord(row)->IsPacked());
    }
    ASSERT_EQ(store->DeleteRow(1, 1), 1);
    Cy_RecordsetPtr deleted = store->GetDeletedRecordset();
    ASSERT_TRUE(deleted);
    Cy_RecordObject* record = deleted->GetRecord(0);
    ASSERT_EQ(record, store->GetRecord(1));
    EXPECT_FALSE(record->IsPacked());
    Cy_Variant index(int32_t(0));
    Cy_Variant item;
    record->method_get_item(&index, 1, item);
    EXPECT_EQ(item.ToInt32(), 1);
    EXPECT_EQ(store->GetDeletedColumn(0, 0).ToInt32(), 1);
}

}  // namespace
