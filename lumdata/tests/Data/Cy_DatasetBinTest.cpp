// The dataset binary writer and the whole-buffer reader: exact bytes of a
// small dataset under every save type, long length fields, the failures of
// the reader (each keeps the rows read before it), value conversion by
// column type, and round trips of random datasets.
#include "lumdata/Data/Cy_DatasetBin.h"

#include "../Cy_DatasetTestUtil.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// The copy goes by the buffer's length and stops at no terminator, so the many zero bytes of the
// format take part in every comparison made on the result.
Bytes ToBytes(const Cy_Buffer& b)
{
    return Bytes(b.GetData(), b.GetData() + b.GetLength());
}

// The length is passed along with the data. The writer stores such a value as tag 00 15, a length
// and the bytes, so "x" becomes 00 15 00 01 78.
Cy_Variant Text(const std::string& s)
{
    Cy_Variant v;
    v.SetStrValue(s.data(), int(s.size()));
    return v;
}

// A null is not the same as a default-constructed variant, which is undefined. In the binary form
// a null is the bare tag 00 01 with nothing behind it, as the last two bytes of kRowD show.
Cy_Variant Null()
{
    Cy_Variant v;
    v.SetNULL();
    return v;
}

// Id ds, constant c1 = "x", columns name (STRING 10) and qty (INT 4); rows
// a/1 normal, b/2 updated from b/1, c/3 inserted, d/null deleted.
Cy_ObjectPtrT<Cy_NormalDataset> ExampleDataset()
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("ds"));
    ds->AddRawConstColumn("c1", Text("x"));
    ds->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 10, 0);
    ds->AddColumn(Cy_XString("qty"), CY_COLTYPE_INT, 4, 0);
    Cy_RecordsetObject* store = ds->GetRecordset().WritableRecordset();
    // The types here are the ones the rows start with. Rows b and d begin as normal rows and get
    // their final state from the two calls after the loop, which is why b carries qty 1 in this
    // table and 2 in its current values later.
    const struct {
        const char* name;
        Cy_Variant qty;
        int32_t type;
    } rows[] = {{"a", Cy_Variant(int32_t(1)), 1}, {"b", Cy_Variant(int32_t(1)), 1}, {"c", Cy_Variant(int32_t(3)), 2},
                {"d", Null(), 1}};
    for (const auto& r : rows) {
        const int raw = store->AppendRow(2, r.type);
        EXPECT_EQ(store->SetColumnValue(raw, 0, Text(r.name)), 1);
        EXPECT_EQ(store->SetColumnValue(raw, 1, r.qty), 1);
    }
    // Updating through the store turns row b into an updated row and keeps b/1 as its original,
    // the second value group in kRowB. Setting the type of row d leaves its values alone, so kRowD
    // still holds them and has no original group.
    store->UpdateColumnValue(1, 1, Cy_Variant(int32_t(2)));
    store->SetRowType(3, CY_ROWTYPE_DELETE);
    return ds;
}

// Marker fe 01, version 0x1388 and head length 0x2e = 46, then the id, the constants block and the
// column set: 4 + 17 + 25 = 46. The constants block has its own marker fe 10, version and length
// 0x0b. Each column is a length-prefixed id followed by type, size and property in two bytes each.
// All numbers are big-endian, and the whole constant is 52 bytes long.
const Bytes kHead = {0xfe, 0x01, 0x13, 0x88, 0x00, 0x2e, 0x00, 0x02, 0x64, 0x73, 0xfe, 0x10, 0x13, 0x88,
                     0x00, 0x0b, 0x00, 0x01, 0x00, 0x02, 0x63, 0x31, 0x00, 0x15, 0x00, 0x01, 0x78, 0x00,
                     0x02, 0x00, 0x04, 0x6e, 0x61, 0x6d, 0x65, 0x00, 0x01, 0x00, 0x0a, 0x00, 0x00, 0x00,
                     0x03, 0x71, 0x74, 0x79, 0x00, 0x02, 0x00, 0x04, 0x00, 0x00};
// A row is a length that does not count itself, then the row type, the value count and the tagged
// values. Here 2 + 2 + 5 for the string + 6 for the integer gives 0x0f = 15, so the row takes 17
// bytes.
const Bytes kRowA = {0x00, 0x0f, 0x00, 0x01, 0x00, 0x02, 0x00, 0x15, 0x00, 0x01, 0x61, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01};
// An updated row (type 4) adds an original count and the original values behind the current ones:
// 15 bytes as in row a, then 2 + 5 + 6, which makes 0x1c = 28. The last byte is the old qty 1,
// while the current qty 2 stands before the second count.
const Bytes kRowB = {0x00, 0x1c, 0x00, 0x04, 0x00, 0x02, 0x00, 0x15, 0x00, 0x01, 0x62, 0x00, 0x03, 0x00, 0x00,
                     0x00, 0x02, 0x00, 0x02, 0x00, 0x15, 0x00, 0x01, 0x62, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01};
const Bytes kRowC = {0x00, 0x0f, 0x00, 0x02, 0x00, 0x02, 0x00, 0x15, 0x00, 0x01, 0x63, 0x00, 0x03, 0x00, 0x00, 0x00, 0x03};
// A deleted row (type 8) still carries its values. The null takes only its tag, so the length is 2
// + 2 + 5 + 2 = 11.
const Bytes kRowD = {0x00, 0x0b, 0x00, 0x08, 0x00, 0x02, 0x00, 0x15, 0x00, 0x01, 0x64, 0x00, 0x01};
// Row b as a save that drops change information writes it: type 1, the current qty 2 and no
// original group at all. kRowCNormal differs from kRowC in its type field only.
const Bytes kRowBNormal = {0x00, 0x0f, 0x00, 0x01, 0x00, 0x02, 0x00, 0x15, 0x00, 0x01, 0x62, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02};
const Bytes kRowCNormal = {0x00, 0x0f, 0x00, 0x01, 0x00, 0x02, 0x00, 0x15, 0x00, 0x01, 0x63, 0x00, 0x03, 0x00, 0x00, 0x00, 0x03};
// The end mark takes four bytes. Its first two read as a row length of 0, which is how the row
// reader tells it from a row; the block reader consumes all four.
const Bytes kEnd = {0, 0, 0, 0};

Bytes Concat(std::initializer_list<const Bytes*> parts)
{
    Bytes all;
    for (const Bytes* p : parts)
        all.insert(all.end(), p->begin(), p->end());
    return all;
}

// Returns what LoadBin returns: the number of bytes consumed, or -1 on failure. An empty vector is
// passed as a null pointer with length 0.
int Load(Cy_NormalDataset& ds, const Bytes& bytes)
{
    // An exact-size copy, so that a read past the end is caught.
    std::vector<uint8_t> copy(bytes);
    return ds.LoadBin(copy.empty() ? nullptr : copy.data(), int(copy.size()));
}

// Reads by raw index, so deleted rows can be looked at too. The text is copied into the returned
// string before the temporary from ToString() is gone.
std::string CellText(const Cy_NormalDataset& ds, int raw, int col)
{
    return ds.RawCell(raw, col).ToString().GetString();
}

}  // namespace

// --- writing ----------------------------------------------------------------------

TEST(DatasetBin, WorkedExampleIsExact)
{
    const Bytes expected = Concat({&kHead, &kRowA, &kRowB, &kRowC, &kRowD, &kEnd});
    // 52 for the head, 17 + 30 + 17 + 13 for the rows and 4 for the end mark. The check guards the
    // byte tables themselves before the writer is compared with them.
    ASSERT_EQ(expected.size(), 133u);
    Cy_Buffer out;
    EXPECT_EQ(ExampleDataset()->SaveBin(out, 1, CY_DSBIN_VERSION), 133);
    EXPECT_EQ(ToBytes(out), expected);
}

TEST(DatasetBin, SaveTypesChooseTheRows)
{
    // Type 0 writes the live rows as normal ones, type 1 all rows with their types and originals,
    // type 2 only the changed rows; type 7 gives the same bytes as type 1 here. The head and the
    // end mark are the same under each of them.
    const struct {
        int saveType;
        Bytes rows;
    } cases[] = {
        {0, Concat({&kRowA, &kRowBNormal, &kRowCNormal})},
        {1, Concat({&kRowA, &kRowB, &kRowC, &kRowD})},
        {2, Concat({&kRowB, &kRowC, &kRowD})},
        // The rows as shown: the deleted row is hidden, the rest are normal.
        {3, Concat({&kRowA, &kRowBNormal, &kRowCNormal})},
        {7, Concat({&kRowA, &kRowB, &kRowC, &kRowD})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saveType);
        Cy_ObjectPtrT<Cy_NormalDataset> ds = ExampleDataset();
        // Building the index and clearing the deleted rows from it hides row d from the shown rows
        // while the raw store keeps it. Save type 3 goes by the shown rows, so it has no row d,
        // whereas type 1 still writes it.
        ds->CreateIndex();
        ds->ClearDeletedIndex();
        // Appends behind what the buffer holds.
        Cy_Buffer out;
        // One byte already in the buffer shows that the writer appends. The result it returns is
        // the length of the whole buffer and not of the new block: for save type 0 that is 52 + 51
        // + 4 = 107, plus 1.
        const unsigned char lead[] = {0xAA};
        ASSERT_TRUE(out.Append(lead, 1));
        const Bytes expected = Concat({&kHead, &c.rows, &kEnd});
        EXPECT_EQ(ds->SaveBin(out, c.saveType, CY_DSBIN_VERSION), int(expected.size()) + 1);
        EXPECT_EQ(Bytes(out.GetData() + 1, out.GetData() + out.GetLength()), expected);
    }
}

TEST(DatasetBin, WriterTakesTheVersionAndIdItIsGiven)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds = ExampleDataset();
    Cy_Buffer out;
    // The id given here is written in place of the dataset's own "ds". It is three bytes longer,
    // which moves the constants marker from offset 10 to 13. Version 0 appears in both the dataset
    // header and the constants header.
    ds->SaveBinAs(Cy_XString("other"), out, 1, 0);
    const Bytes bytes = ToBytes(out);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0xfe, 0x01, 0x00, 0x00}));
    EXPECT_EQ(Bytes(bytes.begin() + 6, bytes.begin() + 13), (Bytes{0x00, 0x05, 'o', 't', 'h', 'e', 'r'}));
    EXPECT_EQ(Bytes(bytes.begin() + 13, bytes.begin() + 17), (Bytes{0xfe, 0x10, 0x00, 0x00}));

    // No id: an empty one, not the text of an undefined value; no constants
    // and no columns: an empty block and an empty column set.
    Cy_ObjectPtrT<Cy_NormalDataset> bare(new Cy_NormalDataset());
    Cy_Buffer empty;
    // The head is 2 for the empty id, 8 for a constants block holding only its count of 0, and 2
    // for the column count: 12. With the 6 bytes before the head and the 4 of the end mark that
    // makes 22.
    EXPECT_EQ(bare->SaveBin(empty, 1, 4000), 22);
    EXPECT_EQ(ToBytes(empty), (Bytes{0xfe, 0x01, 0x0f, 0xa0, 0x00, 0x0c, 0x00, 0x00, 0xfe, 0x10, 0x0f, 0xa0, 0x00, 0x02,
                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

// An updated row that holds no originals says so with an original count of
// 0; its current values never stand in for them. It reads back updated,
// still without originals.
TEST(DatasetBin, UpdatedRowWithoutOriginalsWritesAnOriginalCountOf0)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds = ExampleDataset();
    Cy_RecordsetObject* store = ds->GetRecordset().WritableRecordset();
    // Drops the stored original of row b but leaves its row type at updated, the state this test
    // is about.
    store->GetWritableRecord(1)->ClearOldData();
    Cy_Buffer out;
    // 52 + 19 + 17 + 13 + 4. Save type 2 leaves out the normal row a. Row b shrinks from 30 bytes
    // to 19, because the 11 bytes of original values go and only their count stays.
    EXPECT_EQ(ds->SaveBin(out, 2, CY_DSBIN_VERSION), 105);
    const Bytes rowB = {0x00, 0x11, 0x00, 0x04, 0x00, 0x02, 0x00, 0x15, 0x00, 0x01,
                        0x62, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00};
    EXPECT_EQ(ToBytes(out), Concat({&kHead, &rowB, &kRowC, &kRowD, &kEnd}));

    Cy_ObjectPtrT<Cy_NormalDataset> loaded(new Cy_NormalDataset());
    EXPECT_EQ(loaded->LoadBin(out.GetData(), out.GetLength()), 105);
    const Cy_RecordObject* row = loaded->GetRawRecordObject(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetType(), CY_ROWTYPE_UPDATE);
    EXPECT_EQ(row->GetOrgRecord(), nullptr);
}

// A head body or a row past 0x7FFF bytes takes the 4-byte length with the
// top bit set, and reads back.
TEST(DatasetBin, LongHeadAndRowTakeFourByteLengths)
{
    // 40000 is above 0x7FFF = 32767, so the string's own length field needs four bytes as well,
    // and with it the constants block, the head and the row that contain it.
    const std::string big(40000, 'q');
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    ds->AddRawConstColumn("big", Text(big));
    ds->AddColumn(Cy_XString("s"), CY_COLTYPE_STRING, 10, 0);
    const int raw = lumtest::AddRawRow(*ds);
    ds->GetRecordset().WritableRecordset()->SetColumnValue(raw, 0, Text(big));
    // A short row behind the long one shows that the reader steps over exactly the long row and
    // goes back to a two-byte length for the next.
    lumtest::AddRawRow(*ds);
    ds->GetRecordset().WritableRecordset()->SetColumnValue(1, 0, Text("small"));

    Cy_Buffer out;
    ASSERT_GT(ds->SaveBin(out, 1, CY_DSBIN_VERSION), 0);
    const Bytes bytes = ToBytes(out);
    // Head: 2 (id length) + constants block (8 + 2 + 2 + 3 + 2 + 4 + 40000)
    // + column set (2 + 2 + 1 + 6).
    const uint32_t head = 2 + 40021 + 11;
    // The head comes to 40034 = 0x9C62, so the four bytes are 80 00 9c 62. The top bit marks the
    // long form and is no part of the length.
    EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 8),
              (Bytes{uint8_t(0x80 | (head >> 24)), uint8_t(head >> 16), uint8_t(head >> 8), uint8_t(head)}));
    // Marker and version take 4 bytes and the long length field another 4, so the first row starts
    // 8 bytes before the point one would get from a sum counting the head twice: at 8 + head. Its
    // length is 40010 = 0x9C4A, written as 80 00 9c 4a.
    const size_t rowAt = 8 + head;
    const uint32_t row = 2 + 2 + 2 + 4 + 40000;
    EXPECT_EQ(Bytes(bytes.begin() + long(rowAt), bytes.begin() + long(rowAt) + 4),
              (Bytes{0x80, uint8_t(row >> 16), uint8_t(row >> 8), uint8_t(row)}));

    Cy_ObjectPtrT<Cy_NormalDataset> back(new Cy_NormalDataset());
    EXPECT_EQ(Load(*back, bytes), int(bytes.size()));
    EXPECT_EQ(back->GetConsts().Get()->GetValue("big").ToString().GetLength(), 40000);
    ASSERT_EQ(back->GetRawCount(), 2);
    EXPECT_EQ(CellText(*back, 0, 0), big);
    EXPECT_EQ(CellText(*back, 1, 0), "small");
}

// Decimal and date values are written by the value's own writer, which may
// move the output; rows ending in one keep their length right.
TEST(DatasetBin, RowsEndingInDecimalsAndDatesRoundTrip)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    ds->AddColumn(Cy_XString("s"), CY_COLTYPE_STRING, 10, 0);
    ds->AddColumn(Cy_XString("d"), CY_COLTYPE_BIGDECIMAL, 10, 0);
    ds->AddColumn(Cy_XString("t"), CY_COLTYPE_DATETIME, 10, 0);
    // The rows are filled under load status, so that setting their cells counts as loading and not
    // as a change to existing rows.
    ds->SetLoadStatus(1);
    // Many rows make the output grow again and again, at differing positions in a row. The text
    // length cycles through 0 to 6, and only odd rows get a date, so in even rows the decimal is
    // the last value set. Days stay within 1 to 28, which each month has.
    for (int row = 0; row < 3000; ++row) {
        const int raw = lumtest::AddRawRow(*ds);
        Cy_Variant decimal, date;
        decimal.SetDecimalValue(std::to_string(row).append(".5").c_str());
        date.SetDateTime(2000 + row % 30, 1 + row % 12, 1 + row % 28, row % 24, 0, 0, 0);
        ds->SetColumn(raw, 0, Text(std::string(size_t(row % 7), 'x')));
        ds->SetColumn(raw, 1, decimal);
        if (row % 2)
            ds->SetColumn(raw, 2, date);
    }
    ds->SetLoadStatus(0);
    Cy_Buffer out;
    ASSERT_GT(ds->SaveBin(out, 1, CY_DSBIN_VERSION), 0);
    Cy_ObjectPtrT<Cy_NormalDataset> back(new Cy_NormalDataset());
    ASSERT_EQ(back->LoadBin(out.GetData(), out.GetLength()), out.GetLength());
    ASSERT_EQ(back->GetRawCount(), 3000);
    EXPECT_STREQ(back->RawCell(2999, 1).ToString().GetString(), "2999.5");
    // Comparing the second save byte by byte also covers the cells that are not looked at one by
    // one, the dates and the unset cells among them.
    Cy_Buffer again;
    back->SaveBin(again, 1, CY_DSBIN_VERSION);
    EXPECT_EQ(ToBytes(again), ToBytes(out));
}

// --- reading ----------------------------------------------------------------------

TEST(DatasetBin, LoadReadsTheWorkedExample)
{
    const Bytes bytes = Concat({&kHead, &kRowA, &kRowB, &kRowC, &kRowD, &kEnd});
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    EXPECT_EQ(Load(*ds, bytes), 133);
    EXPECT_STREQ(ds->GetName(), "ds");
    EXPECT_EQ(ds->GetConsts().Get()->GetValue("c1").ToString(), Cy_XString("x"));
    ASSERT_EQ(ds->GetRawColCount(), 2);
    EXPECT_EQ(ds->GetRawColInfo(0)->GetId(), Cy_XString("name"));
    EXPECT_EQ(ds->GetRawColInfo(1)->GetColType(), CY_COLTYPE_INT);
    EXPECT_EQ(ds->GetRawColInfo(1)->GetColSize(), 4);

    ASSERT_EQ(ds->GetRawCount(), 4);
    const int32_t types[] = {1, 4, 2, 8};
    for (int raw = 0; raw < 4; ++raw)
        EXPECT_EQ(ds->GetRawRowType(raw), types[raw]);
    EXPECT_EQ(ds->RawCell(1, 1).GetTag(), CY_VT_INT32);
    EXPECT_EQ(ds->RawCell(1, 1).ToInt32(), 2);
    // Only a row read as updated has an original record. Its qty is 1 while the current cell above
    // it is 2, so the two groups have not been swapped or merged.
    ASSERT_NE(ds->GetRawRecordObject(1)->GetOrgRecord(), nullptr);
    EXPECT_EQ(ds->GetRawRecordObject(1)->GetOrgValue(1).ToInt32(), 1);
    EXPECT_EQ(ds->RawCell(3, 1).GetTag(), CY_VT_NULL);
    // The store counts the changed rows; the deleted row is not shown.
    const Cy_RecordsetObject* store = ds->GetRecordset().Get();
    EXPECT_EQ(store->GetInsertCount(), 1);
    EXPECT_EQ(store->GetUpdateCount(), 1);
    EXPECT_EQ(store->GetDeleteCount(), 1);
    EXPECT_EQ(ds->GetRowCount(), 3);

    // Saved again, the same bytes.
    Cy_Buffer again;
    ds->SaveBin(again, 1, CY_DSBIN_VERSION);
    EXPECT_EQ(ToBytes(again), bytes);
}

TEST(DatasetBin, LoadKeepsAnIdOfItsOwn)
{
    // Both datasets read the same bytes, which carry the id "ds". The incoming id is taken only
    // where the target has no name yet; either way the load succeeds and consumes the whole block.
    const Bytes bytes = Concat({&kHead, &kRowA, &kEnd});
    Cy_ObjectPtrT<Cy_NormalDataset> named(new Cy_NormalDataset());
    named->SetName(Cy_XString("mine"));
    EXPECT_EQ(Load(*named, bytes), int(bytes.size()));
    EXPECT_STREQ(named->GetName(), "mine");
    Cy_ObjectPtrT<Cy_NormalDataset> unnamed(new Cy_NormalDataset());
    EXPECT_EQ(Load(*unnamed, bytes), int(bytes.size()));
    EXPECT_STREQ(unnamed->GetName(), "ds");
}

TEST(DatasetBin, LoadAcceptsVersionsCurrentAndZeroOnly)
{
    const Bytes example = Concat({&kHead, &kRowA, &kEnd});
    // 0x1388 is 5000, the current version; 0x0fa0 is 4000 and 0x1389 is 5001. Older and newer
    // numbers are refused alike, and 0 is let through.
    const struct {
        uint8_t high, low;
        int result;
    } cases[] = {{0x13, 0x88, int(example.size())}, {0x00, 0x00, int(example.size())}, {0x0f, 0xa0, -1}, {0x13, 0x89, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // Only one of the two version fields is changed at a time. A bad number in the constants
        // block alone therefore has to fail the load and leave neither columns nor rows, although
        // the outer header was accepted.
        for (size_t at : {size_t(2), size_t(12)}) {  // the dataset block, then its constants
            Bytes bytes = example;
            bytes[at] = c.high;
            bytes[at + 1] = c.low;
            Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
            EXPECT_EQ(Load(*ds, bytes), c.result);
            EXPECT_EQ(ds->GetRawColCount(), c.result < 0 ? 0 : 2);
            EXPECT_EQ(ds->GetRawCount(), c.result < 0 ? 0 : 1);
        }
    }
}

// Every failure answers -1; what was read before it stays.
TEST(DatasetBin, LoadFailuresKeepTheRowsRead)
{
    // The length 0x15 = 21 matches the contents, so the row fails only because it announces 3
    // values for 2 columns.
    const Bytes tooMany = {0x00, 0x15, 0x00, 0x01, 0x00, 0x03, 0x00, 0x15, 0x00, 0x01, 0x65,
                           0x00, 0x03, 0x00, 0x00, 0x00, 0x05, 0x00, 0x03, 0x00, 0x00, 0x00, 0x06};
    // The row is complete by its length, 7 = 2 + 2 + 2 + 1, but 0x63 names no value tag that can
    // be decoded.
    const Bytes badTag = {0x00, 0x07, 0x00, 0x01, 0x00, 0x01, 0x00, 0x63, 0x00};
    // Type 4 requires an original count, yet the 15 bytes end right after the current values.
    const Bytes shortOld = {0x00, 0x0f, 0x00, 0x04, 0x00, 0x02, 0x00, 0x15, 0x00, 0x01, 0x65, 0x00, 0x03, 0x00, 0x00, 0x00, 0x05};
    // Without the marker bit this length is 0x7FFFFFF0. Added to the 99 bytes in front of the row
    // it would exceed the range of a 32-bit int, so the reader has to compare it with the bytes
    // left instead of computing the row's end.
    const Bytes huge = {0xff, 0xff, 0xff, 0xf0, 0x00, 0x01};
    const Bytes rows = Concat({&kHead, &kRowA, &kRowB});
    // A row whose bytes are not all there is never added, which leaves 2 rows. A complete row that
    // fails in decoding has already been added, so those cases expect 3, and nothing behind the
    // failed row is read.
    Bytes cutInRow = Concat({&rows, &kRowC});
    cutInRow.resize(cutInRow.size() - 3);
    Bytes cutInEnd = Concat({&rows, &kEnd});
    cutInEnd.resize(cutInEnd.size() - 2);

    const struct {
        const char* what;
        Bytes bytes;
        int rows;
    } cases[] = {
        {"more values than columns", Concat({&rows, &tooMany, &kRowC, &kEnd}), 3},
        {"a value that does not decode", Concat({&rows, &badTag, &kEnd}), 3},
        {"an updated row without its original count", Concat({&rows, &shortOld, &kEnd}), 3},
        {"a row cut by the end of the data", cutInRow, 2},
        {"no end mark", rows, 2},
        {"half an end mark", cutInEnd, 2},
        {"a row length near 2^31", Concat({&rows, &huge}), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
        EXPECT_EQ(Load(*ds, c.bytes), -1);
        EXPECT_EQ(ds->GetRawColCount(), 2);
        ASSERT_EQ(ds->GetRawCount(), c.rows);
        EXPECT_EQ(CellText(*ds, 0, 0), "a");
        EXPECT_EQ(CellText(*ds, 1, 0), "b");
        EXPECT_EQ(ds->GetRawRowType(1), CY_ROWTYPE_UPDATE);
        // A row that failed stays, empty.
        if (c.rows == 3) {
            EXPECT_TRUE(ds->RawCell(2, 0).IsEmpty());
        }
    }
}

TEST(DatasetBin, BadHeadsLeaveAnEmptyLayout)
{
    // Overwrites bytes of a valid 73-byte block in place, so each case differs from a good one
    // only in the patched field. The initializer must fit inside the block.
    auto patched = [](size_t at, std::initializer_list<uint8_t> bytes) {
        Bytes b = Concat({&kHead, &kRowA, &kEnd});
        std::copy(bytes.begin(), bytes.end(), b.begin() + long(at));
        return b;
    };
    const Bytes shortBlock = {0xfe, 0x01, 0x13, 0x88};
    Bytes cutHead = kHead;
    cutHead.resize(30);
    // The offsets are those of kHead: marker 0, head length 4, id length 6, constants marker 10,
    // their length 14, column count 27. An id of 0x30 = 48 bytes would end at 56, inside the 73
    // bytes of data but past the head's end at 52, so checking against the data size would not be
    // enough. The last case claims 9 columns where 2 are defined.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"foreign marker", patched(0, {0xfe, 0x02})},
        {"fewer than five bytes", shortBlock},
        {"head longer than the data", cutHead},
        {"head length near 2^31", patched(4, {0xff, 0xff})},
        // The id runs past the head into what follows it.
        {"id past the head", patched(6, {0x00, 0x30})},
        {"constants without their marker", patched(10, {0xfe, 0x11})},
        {"constants past the head", patched(14, {0x00, 0x40})},
        {"column set past the head", patched(27, {0x00, 0x09})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
        // A column that is there beforehand shows that a failed head also clears the old layout;
        // the target does not go back to what it was.
        ds->AddColumn(Cy_XString("old"), CY_COLTYPE_STRING, 1, 0);
        EXPECT_EQ(Load(*ds, c.bytes), -1);
        EXPECT_EQ(ds->GetRawColCount(), 0);
        EXPECT_EQ(ds->GetConstCount(), 0);
        EXPECT_EQ(ds->GetRawCount(), 0);
    }
}

// A value goes into its column's type; one that does not fit is stored as
// an empty string, undefined and null stay as they are.
TEST(DatasetBin, RowValuesConvertToTheirColumnTypes)
{
    const struct {
        int16_t type;
        Cy_Variant value;
        uint8_t tag;
        const char* text;
    } cases[] = {
        {CY_COLTYPE_STRING, Cy_Variant(int32_t(5)), CY_VT_STRING, "5"},
        {CY_COLTYPE_INT, Text("12"), CY_VT_INT32, "12"},
        {CY_COLTYPE_INT, Text("abc"), CY_VT_STRING, ""},
        {CY_COLTYPE_INT, Cy_Variant(2.0), CY_VT_INT32, "2"},
        {CY_COLTYPE_FLOAT, Cy_Variant(int32_t(3)), CY_VT_DOUBLE, "3"},
        {CY_COLTYPE_FLOAT, Text("x"), CY_VT_STRING, ""},
        {CY_COLTYPE_BIGDECIMAL, Text("1.25"), CY_VT_DECIMAL, "1.25"},
        {CY_COLTYPE_BLOB, Text("raw"), CY_VT_STRING, "raw"},
        {CY_COLTYPE_INT, Null(), CY_VT_NULL, "null"},
        {CY_COLTYPE_FLOAT, Cy_Variant(), CY_VT_EMPTY, "undefined"},
        {CY_COLTYPE_DATE, Text("nodate"), CY_VT_STRING, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
        ds->AddColumn(Cy_XString("v"), c.type, 0, 0);
        // The value is put in a bare record with no column types, so it is written under its own
        // tag. Any conversion seen in the target must then come from reading it with the column of
        // ds: the text "12" goes out as a string and comes back as the integer 12.
        Cy_RecordPtr source(new Cy_RecordObject);
        ASSERT_EQ(source->SetColumnValue(0, c.value), 1);
        Cy_Buffer row;
        ASSERT_GT(source->Save(row, 1), 0);
        Cy_RecordPtr target(new Cy_RecordObject);
        EXPECT_EQ(ds->LoadBINRowData(target.Get(), row.GetData(), row.GetLength()), row.GetLength());
        EXPECT_EQ(target->GetValue(0).GetTag(), c.tag);
        EXPECT_STREQ(target->GetValue(0).ToString().GetString(), c.text);
    }
}

TEST(DatasetBin, RowReaderResults)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds = ExampleDataset();
    Cy_RecordPtr row(new Cy_RecordObject);
    // A recognizable value tells an untouched record from one that was cleared before the reader
    // found the row incomplete.
    ASSERT_EQ(row->SetColumnValue(0, Text("keep")), 1);
    // Incomplete: 0, the row untouched; the end mark: its length field.
    EXPECT_EQ(ds->LoadBINRowData(row.Get(), kRowB.data(), int(kRowB.size()) - 1), 0);
    EXPECT_STREQ(row->GetValue(0).ToString().GetString(), "keep");
    // The row reader reports only the length field of an end mark: 2 for the short form and 4 for
    // a long-form zero. Taking the remaining bytes of the mark is left to the caller, as the 4
    // counted by LoadBINData shows.
    EXPECT_EQ(ds->LoadBINRowData(row.Get(), kEnd.data(), 4), 2);
    const Bytes longZero = {0x80, 0x00, 0x00, 0x00};
    EXPECT_EQ(ds->LoadBINRowData(row.Get(), longZero.data(), 4), 4);
    EXPECT_EQ(ds->LoadBINRowData(row.Get(), kRowB.data(), int(kRowB.size())), int(kRowB.size()));
    EXPECT_EQ(row->GetType(), CY_ROWTYPE_UPDATE);
    EXPECT_EQ(row->GetOrgValue(1).ToInt32(), 1);
    // A row type that names no row type reads as a normal row.
    Bytes odd = kRowA;
    // The low byte of the type becomes 0x10. The record still holds the originals of row b from
    // the read before, so the missing original record checked below also shows that they were
    // dropped.
    odd[3] = 0x10;
    EXPECT_EQ(ds->LoadBINRowData(row.Get(), odd.data(), int(odd.size())), int(odd.size()));
    EXPECT_EQ(row->GetType(), CY_ROWTYPE_NORMAL);
    EXPECT_EQ(row->GetOrgRecord(), nullptr);
    // Values are read only inside the row's own length, whatever follows.
    Bytes cut = kRowA;
    // The row now claims 12 bytes: 2 + 2 + 5 leave 3 for an integer that needs 6. The missing
    // bytes do follow in the buffer but must not be used, and the string already decoded is
    // discarded too, so the record ends up with no values.
    cut[1] = 0x0c;
    EXPECT_EQ(ds->LoadBINRowData(row.Get(), cut.data(), int(cut.size())), -1);
    EXPECT_EQ(row->GetCount(), 0);
}

TEST(DatasetBin, LoadBinDataCountsRowsAndTheEndMark)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds = ExampleDataset();
    // Empties the rows but keeps the columns, which the row data needs because it does not
    // describe them itself.
    ds->ClearData(0);
    const Bytes rows = Concat({&kRowA, &kRowC, &kEnd, &kRowA});
    int count = -1, end = -1;
    // Stops after the end mark, at 17 + 17 + 4 = 38 of 55 bytes; the row behind the mark is not
    // read.
    EXPECT_EQ(ds->LoadBINData(rows.data(), int(rows.size()), count, end), int(kRowA.size() + kRowC.size() + 4));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(end, 1);
    EXPECT_EQ(ds->GetRecordset().Get()->GetInsertCount(), 1);
    // 22 bytes hold row a and the first 5 of row c. The incomplete row is not consumed, so a
    // caller can offer it again with more data. The count is 1 and not 3: it is set anew by each
    // call.
    EXPECT_EQ(ds->LoadBINData(rows.data(), int(kRowA.size()) + 5, count, end), int(kRowA.size()));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(end, 0);
}

TEST(DatasetBin, LoadSortsByTheDatasetKeys)
{
    // The rows arrive with qty 3, 1, 2, so they come out as 1, 2, 3 only if the load sorts them.
    // Row b sorts by its current 2; its original is 1.
    const Bytes bytes = Concat({&kHead, &kRowC, &kRowA, &kRowB, &kEnd});
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    ds->SetCurrentKeyStr(Cy_XString("S:qty"));
    EXPECT_EQ(Load(*ds, bytes), int(bytes.size()));
    ASSERT_EQ(ds->GetRowCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(lumtest::IntAt(*ds, row, 1), row + 1);
}

// --- round trips --------------------------------------------------------------------

namespace {

// Cells are compared in their written form, tag included. Values that would print alike, such as
// an integer 5 and a text "5", therefore count as different, and null, undefined and the empty
// text stay apart.
Bytes ValueBytes(const Cy_Variant& v)
{
    Cy_Buffer out;
    v.Save(out);
    return ToBytes(out);
}

// A row reduced to what the format carries. An empty org means that the row has no originals,
// which differs from originals that are all undefined.
struct RowImage {
    int32_t type = 0;
    std::vector<Bytes> values;
    std::vector<Bytes> org;
    bool operator==(const RowImage&) const = default;
};

// Yields exactly colCount entries whatever the record holds; with no record at all each entry is
// an undefined value. Images of the same dataset layout thus have equal length and can be compared
// directly.
std::vector<Bytes> Values(const Cy_RecordObject* record, int colCount)
{
    std::vector<Bytes> values;
    for (int col = 0; col < colCount; ++col)
        values.push_back(ValueBytes(record ? record->GetValue(col) : Cy_Variant()));
    return values;
}

// The rows a save type writes, as the reader should give them back.
std::vector<RowImage> Expected(const Cy_NormalDataset& ds, int saveType)
{
    const int colCount = ds.GetRawColCount();
    std::vector<RowImage> rows;
    // Save type 3 follows the shown rows, so this branch reads through the row index and not the
    // raw store, and every image is a normal row without originals.
    if (saveType == 3) {
        for (int row = 0; row < ds.GetRowCount(); ++row) {
            RowImage image{CY_ROWTYPE_NORMAL, {}, {}};
            for (int col = 0; col < colCount; ++col) {
                Cy_Variant v;
                ds.GetColumn(row, col, v);
                image.values.push_back(ValueBytes(v));
            }
            rows.push_back(image);
        }
        return rows;
    }
    // The raw store includes deleted rows. Type 0 entries are skipped under each save type,
    // deleted rows (8) only under type 0, and normal rows (1) only under type 2.
    for (int raw = 0; raw < ds.GetRawCount(); ++raw) {
        const int32_t type = ds.GetRawRowType(raw);
        if (type == 0 || (saveType == 0 && type == 8) || (saveType == 2 && type == 1))
            continue;
        const Cy_RecordObject* record = ds.GetRawRecordObject(raw);
        RowImage image{saveType == 0 ? CY_ROWTYPE_NORMAL : type, Values(record, colCount), {}};
        if (image.type == CY_ROWTYPE_UPDATE)
            image.org = Values(record->GetOrgRecord() ? record->GetOrgRecord() : record, colCount);
        rows.push_back(image);
    }
    return rows;
}

// Takes originals from whatever row has them, not only from updated ones, so an original record
// wrongly attached to another row type makes the comparison fail.
std::vector<RowImage> Stored(const Cy_NormalDataset& ds)
{
    std::vector<RowImage> rows;
    for (int raw = 0; raw < ds.GetRawCount(); ++raw) {
        const Cy_RecordObject* record = ds.GetRawRecordObject(raw);
        RowImage image{ds.GetRawRowType(raw), Values(record, ds.GetRawColCount()), {}};
        if (record && record->GetOrgRecord())
            image.org = Values(record->GetOrgRecord(), ds.GetRawColCount());
        rows.push_back(image);
    }
    return rows;
}

std::string RandomText(std::mt19937& random)
{
    // Quotes, separators, control characters, line breaks and UTF-8 sequences of two to four
    // bytes. The fragments are joined whole, so a multi-byte character is never split; joining
    // none gives the empty text.
    static const char* const kFragments[] = {"a", "Z", " ", "\"", "'", "\\", ",", "\t", "\r\n", "\x01", "\x1e", "\x1f",
                                          "=", ":", "\xc3\xa9", "\xed\x95\x9c", "\xf0\x9f\x98\x80", "  ", "0"};
    std::string text;
    const int n = int(random() % 6);
    for (int i = 0; i < n; ++i)
        text += kFragments[random() % (sizeof kFragments / sizeof kFragments[0])];
    return text;
}

// A value of the column's own kind, or null, undefined or an empty text.
Cy_Variant RandomValue(std::mt19937& random, int16_t type)
{
    // One draw in ten each for null and undefined in every column type. Pick 2 matters only for
    // string columns, where it forces an empty text.
    const unsigned pick = random() % 10;
    if (pick == 0)
        return Null();
    if (pick == 1)
        return Cy_Variant();
    Cy_Variant v;
    switch (type) {
    case CY_COLTYPE_INT:
        return Cy_Variant(int32_t(random()));
    case CY_COLTYPE_FLOAT:
        // The signed cast gives negative numbers too, and most quotients by 7 have no exact binary
        // form, so all the bits of the double have to survive.
        return Cy_Variant(double(int32_t(random())) / 7.0);
    case CY_COLTYPE_BIGDECIMAL:
        v.SetDecimalValue(std::to_string(random() % 100000).append(".").append(std::to_string(random() % 1000)).c_str());
        return v;
    case CY_COLTYPE_DATE:
        v.SetDate(int(1990 + random() % 40), int(1 + random() % 12), int(1 + random() % 28));
        return v;
    case CY_COLTYPE_TIME:
        v.SetTime(int(random() % 24), int(random() % 60), int(random() % 60), int(random() % 1000));
        return v;
    case CY_COLTYPE_DATETIME:
        v.SetDateTime(int(1990 + random() % 40), int(1 + random() % 12), int(1 + random() % 28), int(random() % 24),
                      int(random() % 60), int(random() % 60), 0);
        return v;
    case CY_COLTYPE_BLOB: {
        // 0 to 4 arbitrary bytes, zero among them, which is why the length is passed and not
        // derived from the content.
        std::string bytes(random() % 5, '\0');
        for (char& b : bytes)
            b = char(random());
        v.SetBinary(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
        return v;
    }
    default:
        return pick == 2 ? Text("") : Text(RandomText(random));
    }
}

Cy_ObjectPtrT<Cy_NormalDataset> RandomDataset(std::mt19937& random)
{
    static const int16_t kTypes[] = {CY_COLTYPE_STRING, CY_COLTYPE_INT,  CY_COLTYPE_FLOAT,    CY_COLTYPE_BIGDECIMAL,
                                     CY_COLTYPE_DATE,   CY_COLTYPE_TIME, CY_COLTYPE_DATETIME, CY_COLTYPE_BLOB};
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    // The added "id" keeps the name from being empty.
    ds->SetName(Cy_XString(RandomText(random).append("id").c_str()));
    ds->AddRawConstColumn("k", Text(RandomText(random)));
    // Ten columns over eight types: columns 8 and 9 are a second string and a second integer
    // column. The size equals the column number, and column 3 alone has a property, so mixed-up
    // definitions show.
    for (int col = 0; col < 10; ++col) {
        Cy_XString id;
        id.Format("c%d", col);
        ds->AddColumn(id, kTypes[col % 8], int16_t(col), col == 3 ? CY_COLPROP_SUM : 0);
    }
    ds->SetLoadStatus(1);
    const int rows = int(random() % 12);
    for (int row = 0; row < rows; ++row) {
        const int raw = lumtest::AddRawRow(*ds);
        for (int col = 0; col < 10; ++col)
            ds->SetColumn(raw, col, RandomValue(random, kTypes[col % 8]));
    }
    ds->SetLoadStatus(0);
    // Changes with tracking: updates, deletions, insertions.
    for (int step = 0; step < 6 && ds->GetRowCount() > 0; ++step) {
        // Picks among the shown rows, whose number changes as rows are deleted and added. The loop
        // condition keeps the divisor above zero and skips the changes altogether for a dataset
        // without rows.
        const int row = int(random() % unsigned(ds->GetRowCount()));
        switch (random() % 3) {
        case 0: {
            const int col = int(random() % 10);
            ds->SetColumn(row, col, RandomValue(random, kTypes[col % 8]));
            break;
        }
        case 1:
            ds->DeleteRow(row, 1);
            break;
        default: {
            const int added = ds->AppendRow(CY_ROWTYPE_INSERT);
            if (added >= 0)
                ds->SetColumn(added, 0, Text(RandomText(random)));
            break;
        }
        }
    }
    return ds;
}

}  // namespace

TEST(DatasetBin, RandomDatasetsRoundTripUnderEverySaveType)
{
    // The fixed seed repeats the same sequence of draws on each run, and the round and save type
    // in the trace identify a failing case.
    std::mt19937 random(20261217);
    // These three record what the generated datasets contain. If a change to the generator stopped
    // producing some row type, nulls or empty texts, the checks at the end would fail instead of
    // the test passing while covering less.
    std::set<int32_t> typesSeen;
    bool nullSeen = false, emptyTextSeen = false;
    for (int round = 0; round < 60; ++round) {
        Cy_ObjectPtrT<Cy_NormalDataset> source = RandomDataset(random);
        for (int raw = 0; raw < source->GetRawCount(); ++raw) {
            typesSeen.insert(source->GetRawRowType(raw));
            nullSeen = nullSeen || source->RawCell(raw, 1).IsNull();
            emptyTextSeen = emptyTextSeen || (source->RawCell(raw, 0).GetTag() == CY_VT_STRING &&
                                              source->RawCell(raw, 0).ToString().IsEmpty());
        }
        for (int saveType : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "round " << round << " save type " << saveType);
            Cy_Buffer out;
            ASSERT_GT(source->SaveBin(out, saveType, CY_DSBIN_VERSION), 0);
            Cy_ObjectPtrT<Cy_NormalDataset> back(new Cy_NormalDataset());
            ASSERT_EQ(back->LoadBin(out.GetData(), out.GetLength()), out.GetLength());
            EXPECT_STREQ(back->GetName(), source->GetName());
            EXPECT_EQ(ValueBytes(back->GetConsts().Get()->GetValue("k")), ValueBytes(source->GetConsts().Get()->GetValue("k")));
            ASSERT_EQ(back->GetRawColCount(), 10);
            for (int col = 0; col < 10; ++col) {
                EXPECT_EQ(back->GetRawColInfo(col)->Compare(*source->GetRawColInfo(col)), 0);
                // The property is checked on its own in addition to Compare, so the test does not
                // depend on Compare taking it into account.
                EXPECT_EQ(back->GetRawColInfo(col)->GetColProp(), source->GetRawColInfo(col)->GetColProp());
            }
            const std::vector<RowImage> expected = Expected(*source, saveType);
            const std::vector<RowImage> stored = Stored(*back);
            ASSERT_EQ(stored.size(), expected.size());
            for (size_t i = 0; i < stored.size(); ++i)
                EXPECT_TRUE(stored[i] == expected[i]) << "row " << i;
            // Saved again, the same block.
            if (saveType == 1) {
                Cy_Buffer again;
                back->SaveBin(again, 1, CY_DSBIN_VERSION);
                EXPECT_EQ(ToBytes(again), ToBytes(out));
            }
        }
    }
    // The datasets held every kind of row and cell the test is about.
    EXPECT_EQ(typesSeen, (std::set<int32_t>{1, 2, 4, 8}));
    EXPECT_TRUE(nullSeen);
    EXPECT_TRUE(emptyTextSeen);
}
