// A response body of every format loaded the way the transaction layer
// loads it (receive stream, the format's reader, chunks as they arrive):
// every split into two chunks and one byte at a time load exactly what one
// chunk loads, plain, gzip-compressed and in the codec's own marked form;
// and a body with a leading byte-order mark between blanks is still XML.
#include "lumbase/io/Cy_Compress.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/xml/Cy_SaxParser.h"
#include "lumdata/Data/Cy_BINIterator.h"
#include "lumdata/Data/Cy_CSVIterator.h"
#include "lumdata/Data/Cy_DataSAXCtxHandler.h"
#include "lumdata/Data/Cy_DataStream.h"
#include "lumdata/Data/Cy_DataStreamFunctions.h"
#include "lumdata/Data/Cy_DatasetBin.h"
#include "lumdata/Data/Cy_SSVIterator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The dataset of the worked examples: id ds, constant c1 = "x", columns
// name (STRING 10) and qty (INT 4), rows a/1 normal, b/2 updated from b/1,
// c/3 inserted, d/null deleted.
Cy_ObjectPtrT<Cy_NormalDataset> ExampleDataset()
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("ds"));
    ds->AddRawConstColumn("c1", Cy_Variant(Cy_XString("x")));
    ds->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 10, 0);
    ds->AddColumn(Cy_XString("qty"), CY_COLTYPE_INT, 4, 0);
    // The rows are written straight into the record store, because the example needs row types and
    // originals that are set one by one.
    Cy_RecordsetObject* store = ds->GetRecordset().WritableRecordset();
    const char* names[] = {"a", "b", "c", "d"};
    const int32_t types[] = {CY_ROWTYPE_NORMAL, CY_ROWTYPE_NORMAL, CY_ROWTYPE_INSERT, CY_ROWTYPE_NORMAL};
    for (int r = 0; r < 4; ++r) {
        const int row = store->AppendRow(2, types[r]);
        store->SetColumnValue(row, 0, Cy_Variant(Cy_XString(names[r])));
        // Row b starts with 1 so that it can be updated to 2 below; a and c get 1 and 3. Row d is
        // skipped, which leaves its qty without a value.
        if (r < 3)
            store->SetColumnValue(row, 1, Cy_Variant(int32_t(r == 1 ? 1 : r + 1)));
    }
    // Unlike SetColumnValue, this keeps the value from before the change and turns the normal row
    // into an updated one. Dump shows the row as "|4,b<b,2<1": type 4, then current and original
    // value of both columns.
    store->UpdateColumnValue(1, 1, Cy_Variant(int32_t(2)));
    store->SetRowType(3, CY_ROWTYPE_DELETE);
    // As after a load: the deleted row is not shown.
    ds->CreateIndex();
    ds->ClearDeletedIndex();
    return ds;
}

// Every stored row with its type, values and originals, and the layout.
std::string Dump(const Cy_NormalDataset& ds)
{
    std::string out = std::string(ds.GetName()) + "|";
    for (int i = 0; i < ds.GetConstCount(); ++i)
        out += std::string(ds.GetConsts().GetAt(i)->name.GetString()) + "=" +
               ds.GetConsts().GetAt(i)->value.ToString().GetString() + ",";
    for (int col = 0; col < ds.GetRawColCount(); ++col)
        out += std::string(ds.GetRawColInfo(col)->GetId().GetString()) + ":" +
               std::to_string(ds.GetRawColInfo(col)->GetColType()) + ",";
    // Rows are read from the recordset and not through the dataset's index. Originals are added
    // for updated rows alone, and a cell that is empty or null is shown as a dash.
    const Cy_Recordset& rows = ds.GetRecordset();
    for (int row = 0; row < rows.GetRowCount(); ++row) {
        out += "|" + std::to_string(rows.GetRowType(row));
        for (int col = 0; col < ds.GetRawColCount(); ++col) {
            const Cy_Variant& value = rows.GetColumn(row, col);
            out += "," + (value.IsEmptyOrNull() ? std::string("-") : std::string(value.ToString().GetString()));
            if (rows.GetRowType(row) == CY_ROWTYPE_UPDATE)
                out += "<" + std::string(rows.GetOrgColumn(row, col).ToString().GetString());
        }
    }
    return out;
}

enum class Format { Xml, Ssv, Csv, Bin };

std::string Body(Format format)
{
    Cy_ObjectPtrT<Cy_NormalDataset> ds = ExampleDataset();
    Cy_XString text;
    switch (format) {
    case Format::Xml:
        ds->SaveXml(text, 1, 0);
        // SaveXml writes no declaration, but the receive stream recognises XML by it, so it is put
        // in front here.
        return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n") + text.GetString();
    case Format::Ssv:
        ds->SaveSSV(text, 1, 65001, 1);
        return std::string(text.GetString(), size_t(text.GetLength()));
    case Format::Csv:
        ds->SaveCSV(text, 1, 65001);
        return std::string(text.GetString(), size_t(text.GetLength()));
    case Format::Bin: {
        Cy_Buffer bytes;
        ds->SaveBin(bytes, 1, CY_DSBIN_VERSION);
        return std::string(reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetLength()));
    }
    }
    return std::string();
}

// Loads the chunks of one body; the first dataset read, or none.
Cy_ObjectPtrT<Cy_NormalDataset> FirstDatasetOf(const std::vector<std::string>& chunks)
{
    // The arrays come first, then the handler that points to them, then the iterators that point
    // to the handler. Locals are destroyed in reverse order, so nothing is left pointing at an
    // object that is already gone.
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    Cy_DataStream stream;
    std::unique_ptr<Cy_DataSAXCtxHandler> handler;
    std::unique_ptr<Cy_SAXIterator> xml;
    std::unique_ptr<Cy_DataIterator> records;
    auto pump = [&] {
        // The reader is chosen once, as soon as the stream knows the format. Before that the
        // default branch returns without cutting, so that the bytes collected so far reach the
        // reader later.
        if (!handler) {
            switch (stream.dataKind) {
            case CY_DSKIND_XML:
                handler = std::make_unique<Cy_DataSAXCtxHandler>(nullptr, &variables, &datasets);
                xml = std::make_unique<Cy_SAXIterator>(handler.get());
                break;
            case CY_DSKIND_SSV: {
                auto ssv = std::make_unique<Cy_DataSSVCtxHandler>(nullptr, &variables, &datasets);
                // The iterator takes the pointer before the handler is moved into the base-class
                // pointer, as ssv is empty after the move. The move changes the owner and not the
                // address, so the iterator's pointer stays good. The CSV and binary branches work
                // the same way.
                records = std::make_unique<Cy_SSVIterator>(ssv.get());
                handler = std::move(ssv);
                break;
            }
            case CY_DSKIND_CSV: {
                auto csv = std::make_unique<Cy_DataCSVCtxHandler>(nullptr, &variables, &datasets);
                records = std::make_unique<Cy_CSVIterator>(csv.get());
                handler = std::move(csv);
                break;
            }
            case CY_DSKIND_BIN: {
                auto bin = std::make_unique<Cy_DataBINCtxHandler>(nullptr, &variables, &datasets);
                records = std::make_unique<Cy_BINIterator>(bin.get());
                handler = std::move(bin);
                break;
            }
            default:
                return;
            }
        }
        while (stream.GetDataSize() > 0) {
            // Past the switch exactly one of xml and records is set, so testing xml is enough to
            // choose the parser.
            const int consumed = xml ? xml->Parse(stream.GetData(), stream.GetDataSize())
                                     : records->Parse(stream.GetData(), stream.GetDataSize());
            if (consumed <= 0)
                break;
            stream.CutData(consumed);
        }
    };
    bool first = true;
    for (const std::string& chunk : chunks) {
        // An empty chunk is passed over before first is cleared, so the flag for the first chunk
        // goes with the first real bytes.
        if (chunk.empty())
            continue;
        stream.AppendRawdata(reinterpret_cast<const unsigned char*>(chunk.data()), int(chunk.size()), first ? 0 : 1);
        first = false;
        pump();
    }
    stream.EndRawdata();
    pump();
    // The record iterators have to be told that no more data will come; the XML iterator has no
    // such step here.
    if (records)
        records->LoadCompleted();
    // The local arrays end with this function, and the returned pointer is what keeps the dataset
    // for the caller. With no dataset read, or one of another class, the cast gives null and the
    // result is empty.
    return Cy_ObjectPtrT<Cy_NormalDataset>(dynamic_cast<Cy_NormalDataset*>(datasets.GetDataset(0)));
}

// The same, dumped.
std::string LoadChunks(const std::vector<std::string>& chunks)
{
    const Cy_ObjectPtrT<Cy_NormalDataset> loaded = FirstDatasetOf(chunks);
    return loaded ? Dump(*loaded) : std::string("(none)");
}

std::string Compressed(const std::string& body, bool gzip)
{
    Cy_Buffer input, output;
    EXPECT_TRUE(input.Append(reinterpret_cast<const unsigned char*>(body.data()), int(body.size())));
    Cy_Compress codec;
    // EncodeGzip makes an ordinary gzip body, Encode the codec's own marked form. Both report
    // failure with a negative result.
    EXPECT_GE(gzip ? codec.EncodeGzip(input, output, 6) : codec.Encode(input, output, 6), 0);
    return std::string(reinterpret_cast<const char*>(output.GetData()), size_t(output.GetLength()));
}

struct Case {
    const char* label;
    Format format;
    int packing;  // 0 plain, 1 gzip, 2 marked
};

class EveryChunkBoundary : public ::testing::TestWithParam<Case> {};

TEST_P(EveryChunkBoundary, LoadsWhatOneChunkLoads)
{
    const Case& c = GetParam();
    const std::string plain = Body(c.format);
    const std::string body = c.packing == 0 ? plain : Compressed(plain, c.packing == 1);
    const std::string whole = LoadChunks({body});
    // Without this check a body that no reader recognises would pass, since "(none)" equals
    // "(none)" at every split. The comparison shows that the splits agree with each other; what
    // the formats really carry is covered by WhatEachFormatCarriesOfTheExample.
    ASSERT_NE(whole, "(none)");
    // The first chunk decides the kind; every split point, then byte by byte.
    for (size_t at = 1; at < body.size(); ++at)
        ASSERT_EQ(LoadChunks({body.substr(0, at), body.substr(at)}), whole) << "split at " << at;
    std::vector<std::string> bytes;
    for (char ch : body)
        bytes.emplace_back(1, ch);
    EXPECT_EQ(LoadChunks(bytes), whole);
}

INSTANTIATE_TEST_SUITE_P(Formats, EveryChunkBoundary,
                         ::testing::Values(Case{"xml", Format::Xml, 0}, Case{"xml_gzip", Format::Xml, 1},
                                           Case{"xml_marked", Format::Xml, 2}, Case{"ssv", Format::Ssv, 0},
                                           Case{"ssv_gzip", Format::Ssv, 1}, Case{"ssv_marked", Format::Ssv, 2},
                                           Case{"csv", Format::Csv, 0}, Case{"csv_gzip", Format::Csv, 1},
                                           Case{"csv_marked", Format::Csv, 2}, Case{"bin", Format::Bin, 0},
                                           Case{"bin_gzip", Format::Bin, 1}, Case{"bin_marked", Format::Bin, 2}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.label); });

TEST(DataStreamLoad, WhatEachFormatCarriesOfTheExample)
{
    // XML and binary carry every stored row with its type and originals.
    EXPECT_EQ(LoadChunks({Body(Format::Xml)}), Dump(*ExampleDataset()));
    EXPECT_EQ(LoadChunks({Body(Format::Bin)}), "ds|c1=x,name:1,qty:2,|1,a,1|4,b<b,2<1|2,c,3");
    // SSV leaves the deleted row out; CSV has no constants and no row types.
    EXPECT_EQ(LoadChunks({Body(Format::Ssv)}), "ds|c1=x,name:1,qty:2,|1,a,1|4,b<b,2<1|2,c,3");
    // The updated row arrives as a normal row with its current value 2; neither the original 1 nor
    // the constant c1 has a place in CSV.
    EXPECT_EQ(LoadChunks({Body(Format::Csv)}), "ds|name:1,qty:2,|1,a,1|1,b,2|1,c,3");
}

// A date cell takes its column's kind, whatever the carried value says (the
// binary form carries no kind at all); its milliseconds stay as they were.
TEST(DataStreamLoad, DateColumnsTakeTheirOwnKindWholeAndByteByByte)
{
    Cy_ObjectPtrT<Cy_NormalDataset> source(new Cy_NormalDataset());
    source->SetName(Cy_XString("dates"));
    source->AddColumn(Cy_XString("d"), CY_COLTYPE_DATE, 8, 0);
    source->AddColumn(Cy_XString("t"), CY_COLTYPE_TIME, 9, 0);
    source->AddColumn(Cy_XString("dt"), CY_COLTYPE_DATETIME, 17, 0);
    Cy_Variant date, time, dateTime;
    date.SetDate(2024, 1, 29);
    time.SetTime(13, 5, 7, 250);
    dateTime.SetDateTime(1999, 11, 31, 23, 59, 58, 7);
    Cy_RecordsetObject* store = source->GetRecordset().WritableRecordset();
    const int row = store->AppendRow(3, CY_ROWTYPE_NORMAL);
    store->SetColumnValue(row, 0, date);
    store->SetColumnValue(row, 1, time);
    store->SetColumnValue(row, 2, dateTime);
    // The expected text pairs the kind with the value for the three columns: 0 for the date, 1 for
    // the time, 2 for the date with time. A reader that gave them one common kind would fail even
    // if the milliseconds were right.
    const std::string expected = "0:" + std::to_string(date.GetDateTimeRaw()->ToDouble()) + " 1:" +
                                 std::to_string(time.GetDateTimeRaw()->ToDouble()) + " 2:" +
                                 std::to_string(dateTime.GetDateTimeRaw()->ToDouble());
    auto kinds = [](const Cy_NormalDataset* ds) {
        // No dataset and a wrong row count give a text of their own, and a cell that is not a date
        // gives its tag, so a failure shows what arrived instead. The raw date is asked for after
        // the tag has been checked.
        if (!ds || ds->GetRawCount() != 1)
            return std::string("(no row)");
        std::string out;
        for (int col = 0; col < 3; ++col) {
            const Cy_Variant& cell = ds->GetRecordset().GetColumn(0, col);
            const Cy_DateTime* value = cell.GetTag() == CY_VT_DATE ? cell.GetDateTimeRaw() : nullptr;
            out += (col ? " " : "") + (value ? std::to_string(value->GetKind()) + ":" + std::to_string(value->ToDouble())
                                             : std::string("tag ") + std::to_string(cell.GetTag()));
        }
        return out;
    };

    Cy_XString xml;
    source->SaveXml(xml, 1, 0);
    Cy_Buffer bin;
    source->SaveBin(bin, 1, CY_DSBIN_VERSION);
    Cy_XString ssv;
    source->SaveSSV(ssv, 1, 65001, 1);
    // XML, binary and SSV are loaded through the receive stream, first whole and then one byte at
    // a time. XML gets its declaration here, while the whole-buffer LoadXml further down takes the
    // text without one.
    const std::string bodies[] = {std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + xml.GetString(),
                                  std::string(reinterpret_cast<const char*>(bin.GetData()), size_t(bin.GetLength())),
                                  std::string(ssv.GetString(), size_t(ssv.GetLength()))};
    for (const std::string& body : bodies) {
        std::vector<std::string> bytes;
        for (char ch : body)
            bytes.emplace_back(1, ch);
        EXPECT_EQ(kinds(FirstDatasetOf({body}).Get()), expected) << body.substr(0, 8) << " whole";
        EXPECT_EQ(kinds(FirstDatasetOf(bytes).Get()), expected) << body.substr(0, 8) << " byte by byte";
    }

    // The whole-buffer readers.
    Cy_ObjectPtrT<Cy_NormalDataset> fromXml(new Cy_NormalDataset());
    fromXml->LoadXml(xml.GetString(), xml.GetLength(), 1);
    EXPECT_EQ(kinds(fromXml.Get()), expected);
    Cy_ObjectPtrT<Cy_NormalDataset> fromBin(new Cy_NormalDataset());
    EXPECT_GT(fromBin->LoadBin(bin.GetData(), bin.GetLength()), 0);
    EXPECT_EQ(kinds(fromBin.Get()), expected);
    Cy_ObjectPtrT<Cy_NormalDataset> fromSsv(new Cy_NormalDataset());
    EXPECT_GT(fromSsv->LoadSSV(ssv.GetString(), ssv.GetLength(), 1), 0);
    EXPECT_EQ(kinds(fromSsv.Get()), expected);
}

TEST(DataStreamLoad, BlanksAroundAByteOrderMarkBeforeTheDeclarationStillReadAsXml)
{
    // There are blanks on both sides of the byte-order mark, so skipping either the blanks or the
    // mark just once would not reach the declaration.
    const std::string body = " \r\n\t\xEF\xBB\xBF \n" + Body(Format::Xml);
    Cy_DataStream stream;
    stream.AppendRawdata(reinterpret_cast<const unsigned char*>(body.data()), int(body.size()), 0);
    // Kind and code page are known after the first append; the end of the data has not been
    // announced yet.
    EXPECT_EQ(stream.dataKind, CY_DSKIND_XML);
    EXPECT_EQ(stream.codePage, 65001u);
    EXPECT_EQ(LoadChunks({body}), LoadChunks({Body(Format::Xml)}));
}

TEST(DataStreamLoad, XmlStreamBufferFormReadsCompressedDocuments)
{
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    Cy_VariableArrayObject* list = variables.Create();
    ASSERT_GE(list->SetValue("ErrorCode", Cy_Variant(int32_t(0))), 0);
    // The temporary pointer ends with this statement, and from then on the array keeps the dataset
    // for the save.
    datasets.Add("ds", ExampleDataset().Get());
    Cy_Buffer saved;
    ASSERT_GT(CyXmlStreamSave(variables, datasets, saved, 65001, 1), 0);
    const std::string plain(reinterpret_cast<const char*>(saved.GetData()), size_t(saved.GetLength()));
    // The three rounds use the same numbers as Case: 0 plain, 1 gzip, 2 marked. The caller does
    // not say which form it passes; the buffer form of the load finds out by itself.
    for (int packing = 0; packing < 3; ++packing) {
        const std::string body = packing == 0 ? plain : Compressed(plain, packing == 1);
        Cy_Buffer data;
        ASSERT_TRUE(data.Append(reinterpret_cast<const unsigned char*>(body.data()), int(body.size())));
        Cy_VariableArray readVariables;
        Cy_DatasetArray readDatasets;
        EXPECT_EQ(CyXmlStreamLoad(readVariables, readDatasets, data), 1) << packing;
        // The number 0 is compared as text, so the check does not depend on the type the variable
        // comes back with.
        EXPECT_STREQ(readVariables.Get()->GetValue("ErrorCode").ToString().GetString(), "0");
        const Cy_NormalDataset* loaded = dynamic_cast<const Cy_NormalDataset*>(readDatasets.GetDataset(0));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(Dump(*loaded), Dump(*ExampleDataset()));
    }
}

}  // namespace

// An updated row may hold no originals (its changes were never tracked):
// every writer leaves them out and every reader must keep them out, or the
// next save sends originals of empty values the row never had.
TEST(DataStreamLoad, AnUpdatedRowWithoutOriginalsKeepsNone)
{
    Cy_ObjectPtrT<Cy_NormalDataset> source = ExampleDataset();
    Cy_RecordsetObject* store = source->GetRecordset().WritableRecordset();
    const int row = store->AppendRow(2, CY_ROWTYPE_NORMAL);
    store->SetColumnValue(row, 0, Cy_Variant(Cy_XString("e")));
    // The type is set by hand on a row appended as normal, and the old data is cleared afterwards,
    // so the row counts as updated but has nothing to go back to. UpdateColumnValue would have
    // kept originals.
    store->SetRowType(row, CY_ROWTYPE_UPDATE);
    source->GetRecordset().WritableRecord(row)->ClearOldData();
    // The index is built again because e was appended after ExampleDataset had built its own.
    source->CreateIndex();
    source->ClearDeletedIndex();

    Cy_XString xml, ssv;
    source->SaveXml(xml, 1, 0);
    source->SaveSSV(ssv, 1, 65001, 1);
    Cy_Buffer bin, document;
    source->SaveBin(bin, 1, CY_DSBIN_VERSION);
    Cy_DatasetArray sent;
    sent.Add("ds", source.Get());
    ASSERT_GT(CyXmlStreamSave(Cy_VariableArray(), sent, document, 65001, 1), 0);
    const auto text = [](const Cy_XString& s) { return std::string(s.GetString(), size_t(s.GetLength())); };
    const auto bytes = [](const Cy_Buffer& b) {
        return std::string(reinterpret_cast<const char*>(b.GetData()), size_t(b.GetLength()));
    };
    // The search starts at the cell of e, the last row, so the OrgRow that belongs to the updated
    // row b further up does not count.
    ASSERT_EQ(text(xml).find("<OrgRow>", text(xml).find("<Col id=\"name\">e</Col>")), std::string::npos);

    const auto loaded = [](Cy_ObjectPtrT<Cy_NormalDataset> ds) { return ds; };
    // The dataset gets its name before the load, like the example it is read from; the reader
    // under test is passed in as load. The result is returned by smart pointer and lives on in the
    // table below.
    const auto fromText = [&](auto load) {
        Cy_ObjectPtrT<Cy_NormalDataset> ds(new Cy_NormalDataset());
        ds->SetName(Cy_XString("ds"));
        load(*ds);
        return ds;
    };
    const struct {
        const char* reader;
        Cy_ObjectPtrT<Cy_NormalDataset> ds;
    } rows[] = {
        {"xml text", fromText([&](Cy_NormalDataset& ds) { ds.LoadXml(xml.GetString(), xml.GetLength(), 1); })},
        {"ssv text", fromText([&](Cy_NormalDataset& ds) { ds.LoadSSV(ssv.GetString(), ssv.GetLength(), 1); })},
        {"binary", fromText([&](Cy_NormalDataset& ds) { ds.LoadBin(bin.GetData(), bin.GetLength()); })},
        {"xml stream", loaded(FirstDatasetOf({std::string("<?xml version=\"1.0\"?>") + text(xml)}))},
        {"ssv stream", loaded(FirstDatasetOf({text(ssv)}))},
        {"binary stream", loaded(FirstDatasetOf({bytes(bin)}))},
        {"document", [&] {
             Cy_VariableArray variables;
             Cy_DatasetArray datasets;
             EXPECT_EQ(CyXmlStreamLoad(variables, datasets, document), 1);
             return Cy_ObjectPtrT<Cy_NormalDataset>(dynamic_cast<Cy_NormalDataset*>(datasets.GetDataset(0)));
         }()},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.reader);
        ASSERT_TRUE(r.ds);
        const Cy_Recordset& records = r.ds->GetRecordset();
        // The last stored row (SSV leaves the deleted one out).
        const int last = records.GetRowCount() - 1;
        // At least a, b, c and e must be there, which puts the last row at index 3 or higher. A
        // smaller count would make the checks below look at the wrong row.
        ASSERT_GE(last, 3);
        EXPECT_EQ(records.GetRowType(last), CY_ROWTYPE_UPDATE);
        EXPECT_EQ(records.GetColumn(last, 0).ToString(), Cy_XString("e"));
        // The record must have no original record at all. One filled with empty values would look
        // alike in a dump but would be written out by the next save.
        EXPECT_EQ(records.GetRecord(last)->GetOrgRecord(), nullptr);
        // The row that has originals keeps them.
        ASSERT_NE(records.GetRecord(1)->GetOrgRecord(), nullptr);
        EXPECT_EQ(records.GetOrgColumn(1, 1).ToInt32(), 1);
    }
}

// XML declared UTF-8, or declaring nothing, must be UTF-8: every reader
// reads it up to the first byte that is not, as a strict XML parser does,
// and no malformed byte reaches a cell. Surrogate halves of 3 bytes are the
// engine's own form and read on.
TEST(DataStreamLoad, XmlThatIsNotUtf8IsReadUpToItsFirstFault)
{
    // The valid rows are a 3-byte character, a 4-byte one, a pair of surrogates and a single
    // surrogate. The faults are a byte that UTF-8 does not use, a lone continuation byte, overlong
    // forms of 2, 3 and 4 bytes, a value above U+10FFFF, and two sequences broken off by an
    // ordinary character.
    const struct {
        const char* bytes;
        bool valid;
    } rows[] = {
        {"\xEA\xB0\x80", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xED\xA0\xBD\xED\xB8\x80", true},
        {"\xED\xA0\xBD", true},
        {"\xFF", false},
        {"\x80", false},
        {"\xC0\xAF", false},
        {"\xE0\x80\xAF", false},
        {"\xF0\x80\x80\xAF", false},
        {"\xF4\x90\x80\x80", false},
        {"\xE4\xB8", false},
        {"\xC3(", false},
    };
    for (const char* declaration : {"<?xml version=\"1.0\" encoding=\"utf-8\"?>", "<?xml version=\"1.0\"?>", ""}) {
        for (const auto& row : rows) {
            const std::string cell = std::string("ab") + row.bytes + "cd";
            SCOPED_TRACE(std::string(declaration) + " " + cell);
            const std::string text = std::string(declaration) +
                                     "<Root><Dataset id=\"ds\"><ColumnInfo><Column id=\"s\" type=\"STRING\" "
                                     "size=\"9\"/></ColumnInfo><Rows><Row><Col id=\"s\">ok</Col></Row><Row>"
                                     "<Col id=\"s\">" +
                                     cell + "</Col></Row><Row><Col id=\"s\">after</Col></Row></Rows></Dataset></Root>";
            // Received bytes become engine text: a 4-byte character turns
            // into its two surrogates.
            std::string engine(cell.size() * 2, '\0');
            engine.resize(size_t(CyUtf8ToXChars(engine.data(), cell.data(), int(cell.size()))));
            // Text is taken as engine text already and keeps its bytes, while received bytes are
            // converted, hence two expectations. They differ for the 4-byte character. With a
            // fault both are the same: the row before it stays, its own row is there with an empty
            // cell, and the row after it is not read.
            const std::string given = row.valid ? "ds||1,ok|1," + cell + "|1,after" : "ds||1,ok|1,-";
            const std::string expected = row.valid ? "ds||1,ok|1," + engine + "|1,after" : given;
            const auto dump = [](const Cy_NormalDataset* ds) {
                if (!ds)
                    return std::string("(none)");
                std::string out = Dump(*ds);
                // The column part "s:1," is cut out, so "ds|s:1,|1,ok" becomes "ds||1,ok" and the
                // expected texts can leave the layout out.
                return out.substr(0, out.find("s:1,")) + out.substr(out.find("s:1,") + 4);
            };

            Cy_ObjectPtrT<Cy_NormalDataset> whole(new Cy_NormalDataset());
            whole->SetName(Cy_XString("ds"));
            whole->LoadXml(text.data(), int(text.size()), 1);
            EXPECT_EQ(dump(whole.Get()), given) << "LoadXml";

            Cy_VariableArray variables;
            Cy_DatasetArray datasets;
            CyXmlStreamLoad(variables, datasets, Cy_XString(text.data(), int(text.size())));
            EXPECT_EQ(dump(dynamic_cast<Cy_NormalDataset*>(datasets.GetDataset(0))), given) << "text";
            if (declaration[0]) {  // the receive stream knows XML by its declaration
                // The arrays still hold the dataset of the text load, and this load must replace
                // it. If the old one stayed at index 0, the 4-byte character would show up
                // unconverted.
                CyXmlStreamLoad(variables, datasets,
                                Cy_Buffer(reinterpret_cast<const unsigned char*>(text.data()), int(text.size())));
                EXPECT_EQ(dump(dynamic_cast<Cy_NormalDataset*>(datasets.GetDataset(0))), expected) << "bytes";
                EXPECT_EQ(dump(FirstDatasetOf({text}).Get()), expected) << "stream";
                // The cut lies behind ab and the first byte under test, so a longer sequence is
                // split between two chunks. A reader that judged the first chunk alone would take
                // the unfinished character for a fault.
                const size_t cut = text.find("ab") + 3;
                EXPECT_EQ(dump(FirstDatasetOf({text.substr(0, cut), text.substr(cut)}).Get()), expected)
                    << "stream in two";
                Cy_DataStream stream;
                stream.AppendRawdata(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()), 0);
                stream.EndRawdata();
                // The stream also gives the reason for stopping, so a caller can tell a body that
                // is not UTF-8 from one that simply ended.
                EXPECT_EQ(stream.GetRefusal(), row.valid ? CY_DSREFUSED_NONE : CY_DSREFUSED_NOT_UTF8);
            }
        }
    }
}
