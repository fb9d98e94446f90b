// The dataset XML reader (the element events of Cy_DataSAXCtxHandler and
// LoadXml): round trips through the text writer, cell conversion by column
// type, row types and counts, the dataset list and parameters, where reading
// stops, and text delivered in chunks.
#include "lumdata/Data/Cy_DataSAXCtxHandler.h"

#include "lumbase/xml/Cy_SaxParser.h"
#include "tests/Data/Cy_DatasetXmlTestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using lumtest::AddRawRow;
using lumtest::DatasetPtr;
using lumtest::Describe;
using lumtest::Fill;
using lumtest::MakeOrderDataset;
using lumtest::Null;
using lumtest::Str;

namespace {

std::string SaveText(const Cy_Dataset& ds, int saveType)
{
    Cy_XString out;
    ds.SaveXml(out, saveType, 0);
    return std::string(out.GetString(), size_t(out.GetLength()));
}

// A fresh dataset named as the source, loaded from text.
DatasetPtr Load(const std::string& text, const char* name = "dsOrder")
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString(name));
    ds->LoadXml(text.data(), int(text.size()), 1);
    return ds;
}

// Every column type, with the values that are hard to carry.
DatasetPtr MakeMixedDataset()
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("mixed"));
    ds->AddRawConstColumn("c&\"1 ", Str("x <y> 'z' & \"w\""));
    ds->AddRawConstColumn("num", Cy_Variant(int32_t(42)));
    ds->AddRawConstColumn("nothing", Cy_Variant());
    const int16_t types[] = {CY_COLTYPE_STRING, CY_COLTYPE_INT,  CY_COLTYPE_FLOAT,    CY_COLTYPE_BIGDECIMAL,
                             CY_COLTYPE_DATE,   CY_COLTYPE_TIME, CY_COLTYPE_DATETIME, CY_COLTYPE_BLOB};
    const char* ids[] = {"s \"q\"", "i&i", "f", "d", "dt", "tm", "dtm", "b<>"};
    for (int i = 0; i < 8; ++i) {
        Cy_ColInfoPtr info(new Cy_ColInfo(Cy_XString(ids[i]), types[i], int16_t(10 + i), CY_COLPROP_NONE));
        if (i == 1) {
            info->SetColProp(CY_COLPROP_TEXT);
            info->SetSumText(Cy_XString("sum: \"a\" & <b>"));
        }
        ds->AddRawColumn(ids[i], info.Get());
    }
    Cy_Variant decimal, date, time, dateTime, blob;
    decimal.SetDecimalValue("12345678901234567890.125");
    date.SetDate(2001, 8, 9);
    time.SetTime(23, 1, 2, 999);
    dateTime.SetDateTime(1970, 0, 1, 0, 0, 0, 1);
    const unsigned char bytes[] = {0, 0xFF, '<', '&', '"'};
    blob.SetBinary(bytes, 5);
    const char16_t emoji[] = {u'\xD55C', 0xD83D, 0xDE00, u'!', 0};
    const Cy_XString korean(emoji);

    Fill(*ds, AddRawRow(*ds),
         {Str("  lead, trail  "), Cy_Variant(int32_t(-1)), Cy_Variant(-0.5), decimal, date, time, dateTime, blob});
    Fill(*ds, AddRawRow(*ds, CY_ROWTYPE_INSERT),
         {Str("tab\there\r\nline & \"quote\" 'apos' <tag>"), Cy_Variant(int32_t(0)), Cy_Variant(1e300), Cy_Variant(),
          Null(), Cy_Variant(), Null(), Cy_Variant()});
    Fill(*ds, AddRawRow(*ds), {Cy_Variant(korean), Null(), Cy_Variant(), Null()});
    Fill(*ds, AddRawRow(*ds), {Str("   "), Str("")});
    Fill(*ds, AddRawRow(*ds), {Str("")});
    const int updated = AddRawRow(*ds);
    Fill(*ds, updated, {Str("old & \"gone\""), Cy_Variant(int32_t(7))});
    ds->GetRecordset().WritableRecordset()->UpdateColumnValue(updated, 0, Str(" new "));
    return ds;
}

// Feeds text in chunks ending at the cut positions (ascending) to a handler
// on ds: the text not yet consumed plus the next chunk each time, as a
// receive stream does. partial uses the scanner's form for unfinished text.
void Feed(Cy_NormalDataset& ds, const std::string& text, const std::vector<size_t>& cuts, bool partial)
{
    Cy_DataSAXCtxHandler handler(&ds, nullptr, nullptr);
    Cy_SAXIterator scanner(&handler);
    std::string pending;
    size_t at = 0;
    std::vector<size_t> ends(cuts);
    ends.push_back(text.size());
    for (size_t end : ends) {
        pending.append(text, at, end - at);
        at = end;
        int incomplete = 0;
        const int consumed = partial ? scanner.Parse2(pending.data(), int(pending.size()), incomplete)
                                     : scanner.Parse(pending.data(), int(pending.size()));
        ASSERT_LE(consumed, int(pending.size()));
        if (consumed > 0)
            pending.erase(0, size_t(consumed));
    }
}

std::string LoadedInChunks(const std::string& text, const std::vector<size_t>& cuts, bool partial)
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("mixed"));
    Feed(*ds, text, cuts, partial);
    return Describe(*ds);
}

// The cell of the first row of a one-row load.
Cy_Variant FirstCell(const DatasetPtr& ds, int col)
{
    return ds->GetRecordset().GetColumn(0, col);
}

const char* const kQtyHead = "<Dataset id=\"d\"><ColumnInfo><Column id=\"name\" type=\"STRING\" size=\"9\"/>"
                             "<Column id=\"qty\" type=\"INT\" size=\"4\"/></ColumnInfo><Rows>";

}  // namespace

TEST(DatasetXmlReader, OrderExampleRoundTripsWithTypesOriginalsAndCounts)
{
    const DatasetPtr source = MakeOrderDataset();
    const std::string expected = Describe(*source);
    ASSERT_NE(expected.find("counts 1 1 1"), std::string::npos);
    const DatasetPtr loaded = Load(SaveText(*source, 1));
    EXPECT_EQ(Describe(*loaded), expected);
    // The deleted row is kept for sending but not shown.
    EXPECT_EQ(loaded->GetRowCount(), 3);
    EXPECT_EQ(loaded->GetRowType(1), CY_ROWTYPE_UPDATE);

    // Save type 0 brings the live rows back as normal rows.
    const DatasetPtr live = Load(SaveText(*source, 0));
    EXPECT_EQ(live->GetRecordset().GetRowCount(), 3);
    EXPECT_EQ(live->GetRecordset().Get()->IsChanged(), 0);
}

TEST(DatasetXmlReader, HardValuesOfEveryTypeRoundTrip)
{
    const DatasetPtr source = MakeMixedDataset();
    const DatasetPtr loaded = Load(SaveText(*source, 1), "mixed");
    EXPECT_EQ(Describe(*loaded), Describe(*source));

    // Control bytes other than tab, line feed and carriage return are lost.
    DatasetPtr ds(new Cy_NormalDataset());
    ds->AddColumn(Cy_XString("s"), CY_COLTYPE_STRING, 8, 0);
    Fill(*ds, AddRawRow(*ds), {Str("a\x01\x1f" "b\x7f")});
    EXPECT_EQ(Describe(FirstCell(Load(SaveText(*ds, 0)), 0)), "21:ab\x7f");
}

TEST(DatasetXmlReader, CellTextByColumnType)
{
    struct Case {
        const char* cells;
        const char* name;  // Describe() of the two cells
        const char* qty;
    };
    const Case cases[] = {
        {"<Col id=\"qty\">12</Col>", "undefined", "3:12"},
        {"<Col id=\"qty\">-007</Col>", "undefined", "3:-7"},
        {"<Col id=\"qty\">abc</Col>", "undefined", "21:"},
        {"<Col id=\"qty\"/>", "undefined", "21:"},
        {"<Col id=\"qty\"></Col>", "undefined", "21:"},
        {"<Col id=\"qty\">   </Col>", "undefined", "undefined"},
        {"<Col id=\"name\">   </Col>", "21:   ", "undefined"},
        {"<Col id=\"name\"></Col><Col id=\"name\"/>", "21:", "undefined"},
        {"<Col id=\"name\">a&amp;b</Col>", "21:a&b", "undefined"},
        {"<Col id=\"name\"> a </Col>", "21: a ", "undefined"},
        {"<Col id=\"name\">ab</Col><Col id=\"name\">&#32;cd</Col>", "21:ab cd", "undefined"},
        {"<Col id=\"name\">a<!--x-->b</Col>", "21:ab", "undefined"},
        {"<Col id=\"name\">x</Col><Col id=\"name\"><![CDATA[&lt;raw]]></Col>", "21:&lt;raw", "undefined"},
        {"<Col id=\"qty\"><![CDATA[15]]></Col>", "undefined", "3:15"},
        {"<Col id=\"nope\">1</Col><Col id=\"qty\">2</Col>", "undefined", "3:2"},
        {"<Col id=\"qty\" id=\"name\">5</Col>", "undefined", "3:5"},
        {"<Col  id = 'name' >q</Col>", "21:q", "undefined"},
    };
    for (const Case& c : cases) {
        const std::string text = std::string(kQtyHead) + "<Row>" + c.cells + "</Row></Rows></Dataset>";
        const DatasetPtr ds = Load(text, "d");
        ASSERT_EQ(ds->GetRowCount(), 1) << c.cells;
        EXPECT_EQ(Describe(FirstCell(ds, 0)), c.name) << c.cells;
        EXPECT_EQ(Describe(FirstCell(ds, 1)), c.qty) << c.cells;
    }
}

// A BLOB cell holds the Base64-decoded bytes of its text; an element with
// nothing inside decodes to no bytes, and only the empty element is the
// empty string. The writer keeps the two apart, whole and in chunks.
TEST(DatasetXmlReader, EmptyBlobIsNoBytesAndTheEmptyElementTheEmptyString)
{
    const std::string head = "<Dataset id=\"d\"><ColumnInfo><Column id=\"b\" type=\"BLOB\" size=\"8\"/>"
                             "</ColumnInfo><Rows><Row>";
    const struct {
        const char* cell;
        const char* value;
    } cases[] = {
        {"<Col id=\"b\"></Col>", "blob:"},
        {"<Col id=\"b\"/>", "21:"},
        {"<Col id=\"b\">AQI=</Col>", "blob:AQI="},
    };
    for (const auto& c : cases) {
        const DatasetPtr ds = Load(head + c.cell + "</Row></Rows></Dataset>", "d");
        ASSERT_EQ(ds->GetRawCount(), 1) << c.cell;
        EXPECT_EQ(Describe(FirstCell(ds, 0)), c.value) << c.cell;
    }

    DatasetPtr source(new Cy_NormalDataset());
    source->SetName(Cy_XString("mixed"));
    source->AddColumn(Cy_XString("b"), CY_COLTYPE_BLOB, 8, 0);
    Fill(*source, AddRawRow(*source), {Cy_Variant(Cy_Buffer())});
    Fill(*source, AddRawRow(*source), {Str("")});
    const std::string text = SaveText(*source, 1);
    const std::string expected = Describe(*source);
    ASSERT_NE(expected.find("blob:\nrow 1: 21:"), std::string::npos) << expected;
    EXPECT_EQ(Describe(*Load(text, "mixed")), expected);
    // Cut anywhere through the scanner's form for unfinished text, and at
    // each tag's end as a receive stream hands text out.
    for (size_t cut = 1; cut < text.size(); ++cut) {
        ASSERT_EQ(LoadedInChunks(text, {cut}, true), expected) << cut;
        if (text[cut - 1] == '>') {
            ASSERT_EQ(LoadedInChunks(text, {cut}, false), expected) << cut;
        }
    }
}

TEST(DatasetXmlReader, RowTypesAndCounts)
{
    struct Case {
        const char* row;
        int32_t type;
    };
    const Case cases[] = {
        {"<Row type=\"Update\">", CY_ROWTYPE_UPDATE}, {"<Row type=\"u\">", CY_ROWTYPE_UPDATE},
        {"<Row type=\"update\">", CY_ROWTYPE_UPDATE}, {"<Row type=\"x\">", CY_ROWTYPE_NORMAL},
        {"<Row>", CY_ROWTYPE_NORMAL},                 {"<Row type=\"\">", CY_ROWTYPE_NORMAL},
        {"<Row type=\"insert\">", CY_ROWTYPE_INSERT}, {"<Row type=\"Delete\">", CY_ROWTYPE_DELETE},
    };
    for (const Case& c : cases) {
        const std::string text =
            std::string(kQtyHead) + c.row + "<Col id=\"qty\">1</Col></Row></Rows></Dataset>";
        const DatasetPtr ds = Load(text, "d");
        const Cy_RecordsetObject* store = ds->GetRecordset().Get();
        ASSERT_TRUE(store) << c.row;
        EXPECT_EQ(store->GetRowType(0), c.type) << c.row;
        EXPECT_EQ(store->GetInsertCount(), c.type == CY_ROWTYPE_INSERT ? 1 : 0) << c.row;
        EXPECT_EQ(store->GetUpdateCount(), c.type == CY_ROWTYPE_UPDATE ? 1 : 0) << c.row;
        EXPECT_EQ(store->GetDeleteCount(), c.type == CY_ROWTYPE_DELETE ? 1 : 0) << c.row;
    }

    // An OrgRow makes a row updated, and counted so, whatever its type said.
    const DatasetPtr ds = Load(std::string(kQtyHead) +
                                   "<Row><Col id=\"qty\">2</Col><OrgRow><Col id=\"qty\">1</Col></OrgRow>"
                                   "<Col id=\"name\">after</Col></Row></Rows></Dataset>",
                               "d");
    EXPECT_EQ(Describe(*ds), "id=d\ncol name 1 9 0 \ncol qty 2 4 0 \nrow 4: 21:after 3:2 | org: 21: 3:1\n"
                             "counts 0 1 0\n");
}

TEST(DatasetXmlReader, ColumnDefinitions)
{
    const std::string text =
        "<Dataset id=\"d\"><ColumnInfo>"
        "<ConstColumn id=\"k\" type=\"decimal\" value=\"2.5\"/>"
        "<ConstColumn id=\"e\" type=\"INT\"/>"
        "<ConstColumn id=\"\" type=\"INT\" value=\"1\"/>"
        "<Column id=\"a\" type=\"decimal\" size=\"8\"/>"
        "<Column id=\"b\" type=\"nonsense\" size=\"x\" prop=\"textual\" sumtext=\"T\"/>"
        "<Column id=\"c\" prop=\"SUM\" sumtext=\"S\"/>"
        "<Column id=\"d\" prop=\"count\" sumtext=\"ignored\"/>"
        "<Column id=\"e2\" prop=\"key\"/>"
        "<Column id=\"f\" type=\"blob\" encript=\"base64\"></Column>"
        "</ColumnInfo><Rows/></Dataset>";
    const DatasetPtr ds = Load(text, "d");
    EXPECT_EQ(Describe(*ds), "id=d\nconst k=4:2.5\nconst e=undefined\n"
                             "col a 3 8 0 \ncol b 1 0 24576 T\ncol c 1 0 8192 S\ncol d 1 0 4096 \n"
                             "col e2 1 0 0 \ncol f 8 0 0 \n");
    // A decimal type is written back by its first name.
    EXPECT_NE(SaveText(*ds, 0).find("<Column id=\"a\" type=\"FLOAT\" size=\"8\"/>"), std::string::npos);
}

TEST(DatasetXmlReader, WhereReadingStopsKeepsWhatWasRead)
{
    struct Case {
        const char* tail;  // after the head and one complete row
        int rows;
    };
    const Case cases[] = {
        {"<Row><Col id=\"qty\">2</Col></Row></Rows></Dataset>", 2},
        {"<Unknown/><Row/></Rows></Dataset>", 1},
        {"<Row><Col>2</Col></Row></Rows></Dataset>", 2},  // a Col needs attributes
        {"<Row><Col/></Row></Rows></Dataset>", 2},
        {"<Row><Row/></Row></Rows></Dataset>", 2},        // Row inside Row
        {"</Rows><Rows><Row/></Rows></Dataset>", 2},       // Rows may open again
        {"<Parameters/><Row/></Rows></Dataset>", 1},
        {"<Row/><Row/></Rows></Dataset>", 3},
    };
    for (const Case& c : cases) {
        const std::string text = std::string(kQtyHead) + "<Row><Col id=\"qty\">1</Col></Row>" + c.tail;
        const DatasetPtr ds = Load(text, "d");
        EXPECT_EQ(ds->GetRecordset().GetRowCount(), c.rows) << c.tail;
        EXPECT_EQ(Describe(FirstCell(ds, 1)), "3:1") << c.tail;
    }

    // A Column without a usable id stops the reading in state 11.
    DatasetPtr ds(new Cy_NormalDataset());
    Cy_DataSAXCtxHandler handler(ds.Get(), nullptr, nullptr);
    Cy_SAXIterator scanner(&handler);
    const std::string text = "<ColumnInfo><Column id=\"a\"/><Column type=\"INT\"/><Column id=\"b\"/></ColumnInfo>";
    EXPECT_EQ(scanner.Parse(text.data(), int(text.size())), 0);
    EXPECT_EQ(handler.GetMode(), CY_DSREAD_BADCOLUMN);
    EXPECT_EQ(ds->GetRawColCount(), 1);
}

TEST(DatasetXmlReader, DatasetListKeepsTheFirstOfANameAndNamesTheNamelessOutput)
{
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    Cy_DataSAXCtxHandler handler(nullptr, &variables, &datasets);
    Cy_SAXIterator scanner(&handler);
    const std::string text = std::string("<Root>") + kQtyHead +
                             "<Row><Col id=\"qty\">1</Col></Row></Rows></Dataset>" + kQtyHead +
                             "<Row><Col id=\"qty\">2</Col></Row></Rows></Dataset>"
                             "<Dataset><ColumnInfo></ColumnInfo></Dataset>"
                             "<Dataset id=\"\"></Dataset>"
                             "<Dataset id=\"e\"/></Root>";
    EXPECT_EQ(scanner.Parse(text.data(), int(text.size())), int(text.size()));
    ASSERT_EQ(datasets.Get()->GetCount(), 3);
    EXPECT_STREQ(datasets.GetNameAt(0), "d");
    EXPECT_STREQ(datasets.GetNameAt(1), "output");
    EXPECT_STREQ(datasets.GetNameAt(2), "e");
    const auto* first = static_cast<const Cy_NormalDataset*>(datasets.GetDataset(0));
    EXPECT_EQ(Describe(first->GetRecordset().GetColumn(0, 1)), "3:1");
    EXPECT_STREQ(datasets.GetDataset(1)->GetName(), "output");
    // Datasets the handler made are out of their load once read.
    EXPECT_EQ(first->GetLoadStatus(), 0);
    int parameters = 0, counted = 0;
    handler.GetValidCount(parameters, counted);
    EXPECT_EQ(parameters, 0);
    EXPECT_EQ(counted, 3);  // the two datasets without rows and the empty form
}

TEST(DatasetXmlReader, ParametersAndTheErrorCode)
{
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    Cy_DataSAXCtxHandler handler(nullptr, &variables, &datasets);
    Cy_SAXIterator scanner(&handler);
    const std::string text = "<Root><Parameters>"
                             "<Parameter id=\"ErrorCode\" type=\"INTEGER\">-1</Parameter>"
                             "<Parameter id=\"ErrorMsg\">bad &amp; worse</Parameter>"
                             "<Parameter id=\"n\" type=\"INTEGER\" value=\"12\"></Parameter>"
                             "<Parameter id=\"s\" value=\"a&#32;b\"> </Parameter>"
                             "<Parameter id=\"c\"><![CDATA[ &amp; ]]></Parameter>"
                             "<Parameter id=\"z\" value=\"9\"/>"
                             "</Parameters></Root>";
    EXPECT_EQ(scanner.Parse(text.data(), int(text.size())), int(text.size()));
    EXPECT_EQ(handler.GetErrorCode(), -1);
    EXPECT_STREQ(handler.GetErrorMsg().GetString(), "bad & worse");
    EXPECT_EQ(Describe(variables.GetValue("ErrorCode")), "3:-1");
    EXPECT_EQ(Describe(variables.GetValue("n")), "3:12");
    EXPECT_EQ(Describe(variables.GetValue("s")), "21:a b");
    EXPECT_EQ(Describe(variables.GetValue("c")), "21:&amp;");
    EXPECT_EQ(Describe(variables.GetValue("z")), "null");  // the empty form sets null
    int parameters = 0, counted = 0;
    handler.GetValidCount(parameters, counted);
    EXPECT_EQ(parameters, 2);  // the empty Parameter and the block's end

    // The value attribute alone sets the variable but not the error code.
    Cy_VariableArray others;
    Cy_DataSAXCtxHandler second(nullptr, &others, &datasets);
    Cy_SAXIterator again(&second);
    const std::string attrOnly =
        "<Parameters><Parameter id=\"ErrorCode\" type=\"int32\" value=\"-1\"></Parameter></Parameters>";
    EXPECT_EQ(again.Parse(attrOnly.data(), int(attrOnly.size())), int(attrOnly.size()));
    EXPECT_EQ(second.GetErrorCode(), 0);
    EXPECT_EQ(Describe(others.GetValue("ErrorCode")), "3:-1");

    // Without a variable list a Parameters block stops the reading.
    DatasetPtr ds(new Cy_NormalDataset());
    const std::string withParameters = std::string("<Root><Parameters></Parameters>") + kQtyHead + "</Rows></Dataset>";
    ds->LoadXml(withParameters.data(), int(withParameters.size()), 1);
    EXPECT_EQ(ds->GetRawColCount(), 0);
}

TEST(DatasetXmlReader, TextInChunksLoadsAsOneText)
{
    const std::string text = SaveText(*MakeMixedDataset(), 1);
    const std::string whole = LoadedInChunks(text, {}, false);
    ASSERT_EQ(whole, Describe(*MakeMixedDataset()));

    // A receive stream hands out text up to its last '>': every such cut.
    std::vector<size_t> tagEnds;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '>')
            tagEnds.push_back(i + 1);
    for (size_t cut : tagEnds)
        ASSERT_EQ(LoadedInChunks(text, {cut}, false), whole) << cut;
    // ... and byte by byte, each time up to the last '>' received.
    ASSERT_EQ(LoadedInChunks(text, tagEnds, false), whole);

    // Text cut anywhere goes through the scanner's form for unfinished text.
    for (size_t cut = 1; cut < text.size(); ++cut)
        ASSERT_EQ(LoadedInChunks(text, {cut}, true), whole) << cut;
    std::vector<size_t> everyByte;
    for (size_t i = 1; i < text.size(); ++i)
        everyByte.push_back(i);
    EXPECT_EQ(LoadedInChunks(text, everyByte, true), whole);
}

TEST(DatasetXmlReader, ClientLayoutIsKept)
{
    // A reference whose layout is kept: its columns replace the incoming
    // ones, and incoming constants take its constants' ids and types by
    // position.
    DatasetPtr reference(new Cy_NormalDataset());
    reference->SetUseClientLayout(1);
    reference->AddRawConstColumn("mine", Cy_Variant(true));
    reference->AddColumn(Cy_XString("x"), CY_COLTYPE_INT, 4, 0);
    reference->AddColumn(Cy_XString("y"), CY_COLTYPE_STRING, 4, 0);
    DatasetPtr target(new Cy_NormalDataset());
    Cy_DataSAXCtxHandler handler(target.Get(), nullptr, nullptr);
    handler.SetLayoutReference(reference.Get());
    Cy_SAXIterator scanner(&handler);
    const std::string text = "<ColumnInfo><ConstColumn id=\"theirs\" type=\"STRING\" value=\"5\"/>"
                             "<ConstColumn id=\"extra\" value=\"6\"/>"
                             "<Column id=\"a\" type=\"STRING\"/><Column id=\"x\" type=\"STRING\"></Column>"
                             "</ColumnInfo><Rows><Row><Col id=\"x\">7</Col><Col id=\"a\">8</Col></Row></Rows>";
    EXPECT_EQ(scanner.Parse(text.data(), int(text.size())), int(text.size()));
    EXPECT_EQ(Describe(*target), "id=undefined\nconst mine=3:5\ncol x 2 4 0 \ncol y 1 4 0 \nrow 1: 3:7 undefined\n"
                                 "counts 0 0 0\n");

    // Without a reference, the target's own setting skips the definitions,
    // constants included.
    DatasetPtr own(new Cy_NormalDataset());
    own->SetUseClientLayout(1);
    own->AddColumn(Cy_XString("x"), CY_COLTYPE_FLOAT, 8, 0);
    own->LoadXml(text.data(), int(text.size()), 0);
    EXPECT_EQ(Describe(*own), "id=undefined\ncol x 3 8 0 \nrow 1: 4:7\ncounts 0 0 0\n");
}
