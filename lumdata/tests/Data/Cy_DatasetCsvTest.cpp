// The CSV writer and whole-text reader: exact text, quoting, the column
// line, the rows written, and random round trips through both.
#include "lumdata/Cy_Dataset.h"

#include "../Cy_DatasetTestUtil.h"
#include "Data/Cy_DataCell_p.h"
#include "lumbase/text/Cy_Buffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

using lumtest::AddRawRow;

namespace {

std::string Text(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

// The dataset of the worked example: name STRING(10), qty INT(4), rows
// a/1, b/2, c/3.
Cy_ObjectPtrT<Cy_NormalDataset> Example()
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("ds"));
    ds->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 10, 0);
    ds->AddColumn(Cy_XString("qty"), CY_COLTYPE_INT, 4, 0);
    const char* names[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        const int raw = AddRawRow(*ds);
        ds->GetRecordset().WritableRecordset()->SetColumnValue(raw, 0, Cy_Variant(Cy_XString(names[i])));
        ds->GetRecordset().WritableRecordset()->SetColumnValue(raw, 1, Cy_Variant(int32_t(i + 1)));
    }
    return ds;
}

Cy_ObjectPtrT<Cy_NormalDataset> Load(const std::string& text, int expectRows)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    EXPECT_EQ(ds->LoadCSV(text.data(), int(text.size()), 1), expectRows) << text;
    return ds;
}

std::string CellText(const Cy_Dataset& ds, int row, int col)
{
    Cy_Variant value;
    ds.GetColumn(row, col, value);
    return Text(value.ToString());
}

}  // namespace

TEST(Cy_DatasetCsvTest, WorkedExampleBytes)
{
    static const unsigned char expected[74] = {
        0x43, 0x53, 0x56, 0x3a, 0x75, 0x74, 0x66, 0x2d, 0x38, 0x0d, 0x0a, 0x44, 0x61, 0x74, 0x61, 0x73, 0x65, 0x74, 0x3a,
        0x64, 0x73, 0x0d, 0x0a, 0x6e, 0x61, 0x6d, 0x65, 0x3a, 0x53, 0x54, 0x52, 0x49, 0x4e, 0x47, 0x28, 0x31, 0x30, 0x29,
        0x2c, 0x71, 0x74, 0x79, 0x3a, 0x49, 0x4e, 0x54, 0x28, 0x34, 0x29, 0x0d, 0x0a, 0x22, 0x61, 0x22, 0x2c, 0x31, 0x0d,
        0x0a, 0x22, 0x62, 0x22, 0x2c, 0x32, 0x0d, 0x0a, 0x22, 0x63, 0x22, 0x2c, 0x33, 0x0d, 0x0a, 0x0d, 0x0a};
    const std::string bytes(reinterpret_cast<const char*>(expected), sizeof expected);
    Cy_ObjectPtrT<Cy_NormalDataset> ds = Example();
    // Row types, originals and constants never appear, whatever the save type.
    ds->AddRawConstColumn("c1", Cy_Variant(Cy_XString("x")));
    ds->GetRecordset().WritableRecordset()->SetRowType(2, CY_ROWTYPE_INSERT);
    for (int saveType : {0, 1, 2, 3, 7}) {
        Cy_XString out;
        EXPECT_EQ(ds->SaveCSV(out, saveType, 65001), 3);
        EXPECT_EQ(Text(out), bytes) << saveType;
    }
    Cy_XString out;
    EXPECT_EQ(ds->SaveCSVAs(Cy_XString("other"), out, 0, 65001), 3);
    EXPECT_EQ(Text(out).substr(11, 15), "Dataset:other\r\n");

    Cy_ObjectPtrT<Cy_NormalDataset> back = Load(bytes, 3);
    EXPECT_STREQ(back->GetName(), "ds");
    EXPECT_EQ(back->GetRawColInfo(0)->GetColSize(), 10);
    EXPECT_EQ(back->GetRawColInfo(1)->GetColType(), CY_COLTYPE_INT);
    EXPECT_EQ(CellText(*back, 2, 0), "c");
    EXPECT_EQ(lumtest::IntAt(*back, 2, 1), 3);
    EXPECT_EQ(back->GetRowType(1), CY_ROWTYPE_NORMAL);
}

TEST(Cy_DatasetCsvTest, AwkwardStringsRoundTrip)
{
    struct Case {
        const char* value;
        const char* written;  // the item as written
    };
    const Case cases[] = {
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"x,y", "\"x,y\""},
        {"line\r\nnext\nlast", "\"line\r\nnext\nlast\""},
        {"it's", "\"it's\""},
        {"\\n stays text", "\"\\\\n stays text\""},
        {" padded ", "\" padded \""},
        {"\xED\x95\x9C\xEA\xB8\x80", "\"\xED\x95\x9C\xEA\xB8\x80\""},
        {"Dataset:not a dataset", "\"Dataset:not a dataset\""},
    };
    for (const Case& c : cases) {
        Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
        ds->AddColumn(Cy_XString("s"), CY_COLTYPE_STRING, 0, 0);
        ds->AddColumn(Cy_XString("n"), CY_COLTYPE_INT, 0, 0);
        const int raw = AddRawRow(*ds);
        ds->GetRecordset().WritableRecordset()->SetColumnValue(raw, 0, Cy_Variant(Cy_XString(c.value)));
        ds->GetRecordset().WritableRecordset()->SetColumnValue(raw, 1, Cy_Variant(int32_t(-7)));
        Cy_XString out;
        ASSERT_EQ(ds->SaveCSV(out, 0, 65001), 1);
        const std::string text = Text(out);
        EXPECT_NE(text.find(std::string("\r\n") + c.written + ",-7\r\n\r\n"), std::string::npos) << text;
        Cy_ObjectPtrT<Cy_NormalDataset> back = Load(text, 1);
        EXPECT_EQ(CellText(*back, 0, 0), c.value);
        EXPECT_EQ(lumtest::IntAt(*back, 0, 1), -7);
    }
}

TEST(Cy_DatasetCsvTest, ColumnLineSummariesAndDefaults)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("d"));
    struct Column {
        const char* id;
        int16_t type, size, prop;
        const char* sumText;
    };
    const Column columns[] = {
        {"k", CY_COLTYPE_STRING, 0, CY_COLPROP_KEY, ""},  {"c", CY_COLTYPE_INT, 0, CY_COLPROP_COUNT, ""},
        {"s", CY_COLTYPE_FLOAT, 8, CY_COLPROP_SUM, ""},   {"x", CY_COLTYPE_DATE, 0, CY_COLPROP_MAX, ""},
        {"n", CY_COLTYPE_TIME, 0, CY_COLPROP_MIN, ""},    {"a", CY_COLTYPE_BIGDECIMAL, 0, CY_COLPROP_AVG, ""},
        {"t", CY_COLTYPE_BLOB, 0, CY_COLPROP_TEXT, "Total"}, {"e", CY_COLTYPE_DATETIME, 0, CY_COLPROP_TEXT, ""},
    };
    for (const Column& c : columns) {
        Cy_ObjectPtrT<Cy_ColInfo> info(new Cy_ColInfo());
        info->SetColType(c.type);
        info->SetColSize(c.size);
        info->SetColProp(c.prop);
        info->SetSumText(Cy_XString(c.sumText));
        ds->AddRawColumn(c.id, info.Get());
    }
    Cy_XString out;
    ds->SaveCSV(out, 0, 65001);
    EXPECT_EQ(Text(out), "CSV:utf-8\r\nDataset:d\r\n"
                         "k:STRING(0),c:INT(0):count,s:FLOAT(8):sum,x:DATE(0):max,n:TIME(0):min,"
                         "a:BIGDECIMAL(0):avg,t:BLOB(0):text:Total,e:DATETIME(0):text\r\n\r\n");
    Cy_ObjectPtrT<Cy_NormalDataset> back = Load(Text(out) + "\r\n", 0);
    ASSERT_EQ(back->GetRawColCount(), 8);
    for (int i = 0; i < 8; ++i) {
        const Cy_ColInfo* info = back->GetRawColInfo(i);
        EXPECT_EQ(Text(info->GetId()), columns[i].id);
        EXPECT_EQ(info->GetColType(), columns[i].type);
        EXPECT_EQ(info->GetColSize(), columns[i].size);  // a size of 0 too: without one it reads 255
        EXPECT_EQ(info->GetColProp(), columns[i].prop == CY_COLPROP_KEY ? 0 : columns[i].prop) << i;
        EXPECT_EQ(Text(info->GetSumText()), columns[i].sumText);
    }

    // An item holding only a type takes the id Column<position>; an empty
    // one a STRING column of size 255.
    back = Load("CSV:utf-8\r\nDataset:d\r\n:INT,,name:bogus(3):key\r\n5,x,y\r\n\r\n", 1);
    ASSERT_EQ(back->GetRawColCount(), 3);
    EXPECT_EQ(Text(back->GetRawColInfo(0)->GetId()), "Column0");
    EXPECT_EQ(back->GetRawColInfo(0)->GetColType(), CY_COLTYPE_INT);
    EXPECT_EQ(Text(back->GetRawColInfo(1)->GetId()), "Column1");
    EXPECT_EQ(back->GetRawColInfo(1)->GetColSize(), 255);
    EXPECT_EQ(back->GetRawColInfo(2)->GetColType(), CY_COLTYPE_STRING);
    EXPECT_EQ(back->GetRawColInfo(2)->GetColSize(), 3);
    EXPECT_EQ(back->GetRawColInfo(2)->GetColProp(), 0);
    EXPECT_EQ(lumtest::IntAt(*back, 0, 0), 5);
}

TEST(Cy_DatasetCsvTest, UnreadableTextsGiveZero)
{
    const char* texts[] = {
        "Dataset:d\r\na:INT\r\n1\r\n\r\n",          // no CSV line
        "XSV:utf-8\r\nDataset:d\r\na:INT\r\n1\r\n",  // not CSV
        "CSV:utf-8\r\nDataset\r\na:INT\r\n1\r\n",    // dataset line too short
        "CSV:utf-8\r\nDataset:d",                    // no column line
        "CSV:utf-8\r\nDataset:d\r\n\r\n1\r\n",       // no columns
        "CSV",
    };
    for (const char* text : texts) {
        Cy_ObjectPtrT<Cy_NormalDataset> ds = Load(text, 0);
        EXPECT_EQ(ds->GetRawCount(), 0) << text;
    }
    // The length bounds the read: what lies past it is not seen.
    const std::string text = "CSV:utf-8\r\nDataset:d\r\na:INT\r\n1\r\n2\r\n";
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    EXPECT_EQ(ds->LoadCSV(text.data(), int(text.size()) - 4, 1), 1);
}

TEST(Cy_DatasetCsvTest, ReadingStopsAtTheEmptyLineOrTheNextDataset)
{
    const std::string text = "CSV:utf-8\r\nDataset:d\r\na:INT,b:STRING\r\n1,\"p\",extra\r\n2\r\n\r\n3,\"q\"\r\n";
    Cy_ObjectPtrT<Cy_NormalDataset> ds = Load(text, 2);
    EXPECT_EQ(CellText(*ds, 0, 1), "p");
    Cy_Variant missing;
    ds->GetColumn(1, 1, missing);
    EXPECT_TRUE(missing.IsEmpty());

    // The head and the rows, read on their own, give their offsets.
    const std::string body = "Dataset:d\na:INT\n1\n2\nDataset:e\nb:INT\n";
    Cy_ObjectPtrT<Cy_NormalDataset> parts(new Cy_NormalDataset());
    EXPECT_EQ(parts->LoadCSVHead(body.data(), int(body.size()), 0, 1), 16);
    EXPECT_EQ(parts->LoadCSVData(body.data(), int(body.size()), 16), 20);
    EXPECT_EQ(parts->GetRawCount(), 2);
}

TEST(Cy_DatasetCsvTest, KeptLayoutWithConstantsTakesOneItemPerColumn)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    ds->AddColumn(Cy_XString("a"), CY_COLTYPE_INT, 0, 0);
    ds->AddRawConstColumn("k", Cy_Variant(int32_t(9)));
    const std::string text = "CSV\r\nDataset:d\r\na:INT\r\n1,2,3\r\n\r\n";
    EXPECT_EQ(ds->LoadCSV(text.data(), int(text.size()), 0), 1);
    EXPECT_EQ(ds->GetRawColCount(), 1);
    EXPECT_EQ(lumtest::IntAt(*ds, 0, 0), 1);
    EXPECT_EQ(lumtest::IntAt(*ds, 0, 1), 9);
}

TEST(Cy_DatasetCsvTest, OneColumnRowWithoutValueIsNotAnEmptyLine)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    ds->AddColumn(Cy_XString("s"), CY_COLTYPE_STRING, 0, 0);
    Cy_Variant null;
    null.SetNULL();
    for (const Cy_Variant& value : {Cy_Variant(Cy_XString("a")), Cy_Variant(), null, Cy_Variant(Cy_XString("b"))}) {
        const int raw = AddRawRow(*ds);
        ds->GetRecordset().WritableRecordset()->SetColumnValue(raw, 0, value);
    }
    Cy_XString out;
    ASSERT_EQ(ds->SaveCSV(out, 0, 65001), 4);
    EXPECT_EQ(Text(out), "CSV:utf-8\r\nDataset:\r\ns:STRING(0)\r\n\"a\"\r\n\"\"\r\n\"\"\r\n\"b\"\r\n\r\n");
    out.Replace("Dataset:", "Dataset:x");
    Cy_ObjectPtrT<Cy_NormalDataset> back = Load(Text(out), 4);
    Cy_Variant value;
    back->GetColumn(1, 0, value);
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_EQ(CellText(*back, 3, 0), "b");
}

TEST(Cy_DatasetCsvTest, OnlyTheShownDataRowsAreWritten)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds = lumtest::MakeDataset({2, 1, 2});
    ds->SetCurrentKeyStr(Cy_XString("G:a"));
    ASSERT_EQ(ds->SortOrGroup(), 1);
    ASSERT_GT(ds->GetRowCount(), 3);  // summary rows are shown
    Cy_XString out;
    for (int saveType : {0, 1, 3}) {
        EXPECT_EQ(ds->SaveCSVAs(Cy_XString("g"), out, saveType, 65001), 3);
        EXPECT_EQ(Text(out), "CSV:utf-8\r\nDataset:g\r\na:INT(4),b:STRING(10)\r\n1,\"r1\"\r\n2,\"r0\"\r\n2,\"r2\"\r\n\r\n");
    }
    ds->SetCurrentKeyStr(Cy_XString(""));
    ds->SortOrGroup();
    ASSERT_EQ(ds->FilterRow(0, 0), 0);
    EXPECT_EQ(ds->SaveCSVAs(Cy_XString("g"), out, 0, 65001), 2);
}

TEST(Cy_DatasetCsvTest, RandomDatasetsRoundTrip)
{
    std::mt19937 random(20240531);
    const std::string fragments[] = {"a", "Z", "\"", "'", "\\", ",", "\r", "\n", "\t", "\x01", "\x1E", "\x1F",
                                  " ", ":", "=", "\xC3\xA9", "\xED\x95\x9C", "\xED\xA0\xBD\xED\xB8\x80", "\\n", "Dataset:"};
    auto pick = [&random](int n) { return int(random() % uint32_t(n)); };
    for (int round = 0; round < 60; ++round) {
        Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
        ds->SetName(Cy_XString("r"));
        const int columns = 1 + pick(5);
        std::vector<int> types;
        for (int col = 0; col < columns; ++col) {
            types.push_back(1 + pick(8));
            ds->AddColumn(Cy_XString(("c" + std::to_string(col)).c_str()), int16_t(types.back()), 20, 0);
        }
        const int rows = pick(12);
        for (int row = 0; row < rows; ++row) {
            const int raw = AddRawRow(*ds);
            for (int col = 0; col < columns; ++col) {
                Cy_Variant value;
                const int kind = pick(6);
                if (kind == 0) {
                    value.SetNULL();
                } else if (kind == 1) {
                    // undefined
                } else if (types[size_t(col)] == CY_COLTYPE_STRING) {
                    std::string text;
                    for (int n = pick(7); n > 0; --n)
                        text += fragments[pick(int(std::size(fragments)))];
                    value = Cy_Variant(Cy_XString(text.data(), int(text.size())));
                } else if (types[size_t(col)] == CY_COLTYPE_BLOB) {
                    std::string bytes;
                    for (int n = pick(9); n > 0; --n)
                        bytes += char(pick(256));
                    value = Cy_Variant(Cy_Buffer(reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size())));
                } else {
                    const char* texts[] = {"0", "-17", "123456789", "3.25", "-0.5", "20240229", "20231231235959",
                                           "235959", "12345678901234.5678"};
                    const char* text = texts[pick(int(std::size(texts)))];
                    lumdata::ConvertCellText(types[size_t(col)], text, int(std::strlen(text)), value);
                }
                ds->GetRecordset().WritableRecordset()->SetColumnValue(raw, col, value);
            }
        }
        Cy_XString saved;
        ASSERT_EQ(ds->SaveCSV(saved, 1, 65001), rows);
        Cy_ObjectPtrT<Cy_NormalDataset> back(new Cy_NormalDataset());
        ASSERT_EQ(back->LoadCSV(saved.GetString(), saved.GetLength(), 1), rows) << Text(saved);
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < columns; ++col) {
                Cy_Variant before, after;
                ds->GetColumn(row, col, before);
                back->GetColumn(row, col, after);
                const bool empty = before.IsEmptyOrNull() ||
                                   (before.GetTag() == CY_VT_STRING && before.ToString().GetLength() == 0) ||
                                   (before.GetTag() == CY_VT_BLOB && before.GetBlobRaw().GetLength() == 0);
                if (empty) {
                    EXPECT_TRUE(after.IsEmpty()) << Text(saved);
                } else if (types[size_t(col)] == CY_COLTYPE_BLOB) {
                    EXPECT_EQ(Text(after.GetBlobRaw().EncodeBase64()), Text(before.GetBlobRaw().EncodeBase64()));
                } else {
                    EXPECT_EQ(Text(after.ToString()), Text(before.ToString())) << Text(saved);
                }
            }
        }
        // An empty string comes back undefined, so from the second save on
        // the text stays the same.
        Cy_XString again, third;
        back->SaveCSV(again, 1, 65001);
        Cy_ObjectPtrT<Cy_NormalDataset> back2(new Cy_NormalDataset());
        back2->LoadCSV(again.GetString(), again.GetLength(), 1);
        back2->SaveCSV(third, 1, 65001);
        EXPECT_EQ(Text(third), Text(again));
    }
}
