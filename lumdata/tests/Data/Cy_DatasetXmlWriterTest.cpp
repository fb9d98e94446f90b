// The dataset XML text writer: exact bytes of the layout for each save type
// and indent, the escapes of values and attributes, the text of each value
// kind, and the rows of views and of save type 3.
#include "lumdata/Cy_Dataset.h"

#include "lumbase/value/Cy_Decimal.h"
#include "tests/Data/Cy_DatasetXmlTestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using lumtest::AddRawRow;
using lumtest::DatasetPtr;
using lumtest::Fill;
using lumtest::Lines;
using lumtest::MakeOrderDataset;
using lumtest::Null;
using lumtest::Str;

namespace {

// Saves into an empty string and hands back the exact bytes, so a test compares the whole layout,
// CR LF included. The length check is an EXPECT because an ASSERT returns without a value and
// can't stand in a function that returns a string.
std::string Save(const Cy_Dataset& ds, int saveType, int indent = 0)
{
    Cy_XString out;
    const int length = ds.SaveXml(out, saveType, indent);
    EXPECT_EQ(length, out.GetLength());
    // The length is passed on, so a zero byte in the output would show up in the comparison
    // instead of cutting the text short.
    return std::string(out.GetString(), size_t(out.GetLength()));
}

// The lines up to the opening Rows tag, which the saves of the order dataset at indent 0 share
// whatever the save type. The blank in the constant "A B" is expected as a character reference.
const char* const kOrderHead[] = {
    "<Dataset id=\"dsOrder\">",
    "\t<ColumnInfo>",
    "\t\t<ConstColumn id=\"kind\" type=\"STRING\" value=\"A&#32;B\"/>",
    "\t\t<Column id=\"name\" type=\"STRING\" size=\"256\"/>",
    "\t\t<Column id=\"qty\" type=\"INT\" size=\"4\"/>",
    "\t\t<Column id=\"day\" type=\"DATE\" size=\"8\"/>",
    "\t</ColumnInfo>",
    "\t<Rows>",
};

// Builds the whole expected document around the given row lines. Each head and row line brings its
// own CR LF, so the closing tags can follow directly, also when the list is empty.
std::string Order(std::initializer_list<const char*> rows)
{
    std::string text;
    for (const char* line : kOrderHead)
        text += std::string(line) + "\r\n";
    for (const char* line : rows)
        text += std::string(line) + "\r\n";
    // No CR LF follows the closing Dataset tag; the save ends right there.
    return text + "\t</Rows>\r\n</Dataset>";
}

// A dataset of one column of the given type holding one value in one row.
DatasetPtr OneCell(int16_t type, const Cy_Variant& value)
{
    // The column type and the kind of the value are independent here: a case may put text into a
    // BLOB column or a boolean into an INT column. The size is 8 for every type.
    DatasetPtr ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("d"));
    ds->AddColumn(Cy_XString("c"), type, 8, 0);
    Fill(*ds, AddRawRow(*ds), {value});
    return ds;
}

// The row lines of a dataset saved with save type 0.
std::string RowLines(const Cy_Dataset& ds, int saveType = 0)
{
    const std::string text = Save(ds, saveType);
    // Works for saves at indent 0, where the Rows tags have exactly one tab. Cell text can't be
    // mistaken for a marker, because tabs and angle brackets in values are written as escapes.
    const size_t start = text.find("\t<Rows>\r\n");
    const size_t end = text.find("\t</Rows>");
    if (start == std::string::npos || end == std::string::npos)
        return "<no Rows>";
    // The start marker is 9 bytes long: a tab, the 6 of the tag, CR and LF. The cut keeps the CR
    // LF of the last row line, which is why expected lists end with an empty string.
    return text.substr(start + 9, end - start - 9);
}

}  // namespace

TEST(DatasetXmlWriter, OrderExampleBySaveType)
{
    const DatasetPtr ds = MakeOrderDataset();
    // Save type 1 gives all four rows in stored order, and the normal one has no type attribute. A
    // null cell such as the day of the updated row has no line among the current values but an
    // empty element inside OrgRow; the inserted row's empty name is an empty element too.
    const std::string all = Order({
        "\t\t<Row>",
        "\t\t\t<Col id=\"name\">pen</Col>",
        "\t\t\t<Col id=\"qty\">3</Col>",
        "\t\t\t<Col id=\"day\">20240131</Col>",
        "\t\t</Row>",
        "\t\t<Row type=\"update\">",
        "\t\t\t<Col id=\"name\">ink&#32;&amp;&#32;nib</Col>",
        "\t\t\t<Col id=\"qty\">5</Col>",
        "\t\t\t<OrgRow>",
        "\t\t\t\t<Col id=\"name\">ink</Col>",
        "\t\t\t\t<Col id=\"qty\">4</Col>",
        "\t\t\t\t<Col id=\"day\"/>",
        "\t\t\t</OrgRow>",
        "\t\t</Row>",
        "\t\t<Row type=\"insert\">",
        "\t\t\t<Col id=\"name\"/>",
        "\t\t</Row>",
        "\t\t<Row type=\"delete\">",
        "\t\t\t<Col id=\"name\">cap</Col>",
        "\t\t\t<Col id=\"qty\">1</Col>",
        "\t\t</Row>",
    });
    // Save type 0 leaves out the deleted row and writes the others as plain rows: no type
    // attribute, no OrgRow, and current values for the updated row (5, not 4).
    const std::string live = Order({
        "\t\t<Row>",
        "\t\t\t<Col id=\"name\">pen</Col>",
        "\t\t\t<Col id=\"qty\">3</Col>",
        "\t\t\t<Col id=\"day\">20240131</Col>",
        "\t\t</Row>",
        "\t\t<Row>",
        "\t\t\t<Col id=\"name\">ink&#32;&amp;&#32;nib</Col>",
        "\t\t\t<Col id=\"qty\">5</Col>",
        "\t\t</Row>",
        "\t\t<Row>",
        "\t\t\t<Col id=\"name\"/>",
        "\t\t</Row>",
    });
    // Save type 2 drops just the normal row. The deleted row still carries its values.
    const std::string changed = Order({
        "\t\t<Row type=\"update\">",
        "\t\t\t<Col id=\"name\">ink&#32;&amp;&#32;nib</Col>",
        "\t\t\t<Col id=\"qty\">5</Col>",
        "\t\t\t<OrgRow>",
        "\t\t\t\t<Col id=\"name\">ink</Col>",
        "\t\t\t\t<Col id=\"qty\">4</Col>",
        "\t\t\t\t<Col id=\"day\"/>",
        "\t\t\t</OrgRow>",
        "\t\t</Row>",
        "\t\t<Row type=\"insert\">",
        "\t\t\t<Col id=\"name\"/>",
        "\t\t</Row>",
        "\t\t<Row type=\"delete\">",
        "\t\t\t<Col id=\"name\">cap</Col>",
        "\t\t\t<Col id=\"qty\">1</Col>",
        "\t\t</Row>",
    });
    EXPECT_EQ(Save(*ds, 1), all);
    EXPECT_EQ(Save(*ds, 0), live);
    EXPECT_EQ(Save(*ds, 2), changed);
    // Unknown save types write everything, as 1 does.
    EXPECT_EQ(Save(*ds, 7), all);
    // A negative type is tried as well as one that is too large, so both sides of the known range
    // are covered.
    EXPECT_EQ(Save(*ds, -1), all);
}

TEST(DatasetXmlWriter, EmptyDatasetAndIndents)
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("x"));
    struct Case {
        int indent;
        std::string expected;
    };
    // The indent is added to the depth of a line: with 2, Dataset gets two tabs and ColumnInfo
    // three. With -1, ColumnInfo goes from one tab to none, and Dataset, which has none to lose,
    // stays at the margin.
    const Case cases[] = {
        {0, Lines({"<Dataset id=\"x\">", "\t<ColumnInfo>", "\t</ColumnInfo>", "\t<Rows>", "\t</Rows>", "</Dataset>"})},
        {2, Lines({"\t\t<Dataset id=\"x\">", "\t\t\t<ColumnInfo>", "\t\t\t</ColumnInfo>", "\t\t\t<Rows>",
                   "\t\t\t</Rows>", "\t\t</Dataset>"})},
        {-1, Lines({"<Dataset id=\"x\">", "<ColumnInfo>", "</ColumnInfo>", "<Rows>", "</Rows>", "</Dataset>"})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Save(*ds, 0, c.indent), c.expected) << c.indent;

    // The fixed tabs of the inner lines stay with a negative indent.
    const DatasetPtr order = MakeOrderDataset();
    // At indent 0 a Row line has two tabs and a Col line inside OrgRow four; at -1 they have one
    // and three. The searches include the preceding CR LF, so a surplus tab would make them fail.
    const std::string text = Save(*order, 1, -1);
    EXPECT_NE(text.find("\r\n\t<Row type=\"update\">\r\n\t\t<Col id=\"name\">"), std::string::npos);
    EXPECT_NE(text.find("\r\n\t\t<OrgRow>\r\n\t\t\t<Col id=\"name\">ink</Col>\r\n"), std::string::npos);

    // The writers append; SaveXmlAs names the element itself.
    Cy_XString out("head;");
    ds->SaveXmlAs(Cy_XString("y"), out, 0, 0);
    // 22 bytes are the 5 of "head;", the 16 of the start tag and the CR. They show that the
    // earlier content survives and that the given name y replaces the dataset's own name x.
    EXPECT_EQ(std::string(out.GetString()).substr(0, 22), "head;<Dataset id=\"y\">\r");
}

TEST(DatasetXmlWriter, EscapesTextAndAttributes)
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("a\"b&c"));
    ds->AddRawConstColumn("k 1", Str("<v>"));
    // The column info is built by hand because the sum text has to be set on it before the column
    // is added.
    Cy_ColInfoPtr info(new Cy_ColInfo(Cy_XString("q<1>"), CY_COLTYPE_STRING, 10, CY_COLPROP_TEXT));
    info->SetSumText(Cy_XString("say \"hi\" & 'bye'"));
    ds->AddRawColumn("q<1>", info.Get());
    // Tab, LF and CR come out as character references, while the control bytes 01 and 1F are
    // dropped. The two UTF-8 bytes C3 A9 pass unchanged. The z behind them is not a hex digit, so
    // it ends the escape in the literal.
    Fill(*ds, AddRawRow(*ds), {Str("\t\n\r \"&'<>\x01\x1f\xc3\xa9z")});
    EXPECT_EQ(Save(*ds, 0),
              Lines({"<Dataset id=\"a&quot;b&amp;c\">", "\t<ColumnInfo>",
                     "\t\t<ConstColumn id=\"k&#32;1\" type=\"STRING\" value=\"&lt;v&gt;\"/>",
                     "\t\t<Column id=\"q&lt;1&gt;\" type=\"STRING\" size=\"10\" prop=\"text\" "
                     "sumtext=\"say&#32;&quot;hi&quot;&#32;&amp;&#32;&apos;bye&apos;\"/>",
                     "\t</ColumnInfo>", "\t<Rows>", "\t\t<Row>",
                     "\t\t\t<Col id=\"q&lt;1&gt;\">&#9;&#10;&#13;&#32;&quot;&amp;&apos;&lt;&gt;\xc3\xa9z</Col>",
                     "\t\t</Row>", "\t</Rows>", "</Dataset>"}));

    // A string of dropped bytes only is written as an empty element.
    EXPECT_EQ(RowLines(*OneCell(CY_COLTYPE_STRING, Str("\x01\x02"))),
              Lines({"\t\t<Row>", "\t\t\t<Col id=\"c\"/>", "\t\t</Row>", ""}));
}

TEST(DatasetXmlWriter, ValueTextsByKind)
{
    Cy_Variant date, time, dateTime, decimal, special, blob, negative;
    date.SetDate(2024, 1, 29);  // months count from 0
    time.SetTime(7, 8, 9, 10);
    dateTime.SetDateTime(1999, 11, 31, 23, 59, 58, 7);
    decimal.SetDecimalValue("-12.50");
    // Goes through a double, as the infinity has to end up as a decimal value and not as a
    // floating one.
    special.Set(Cy_Variant(double(INFINITY)).ToDecimal().Get());
    // The zero in the middle checks that the length counts and not a terminator: FF 00 61 is
    // "/wBh" in Base64, whereas stopping at the zero would give "/w==".
    const unsigned char bytes[] = {0xFF, 0x00, 'a'};
    blob.SetBinary(bytes, 3);
    // The smallest 32-bit integer has no positive counterpart, so a conversion that negates first
    // would overflow.
    negative = Cy_Variant(int32_t(INT32_MIN));

    struct Case {
        int16_t type;
        Cy_Variant value;
        const char* line;  // nullptr: no cell line
    };
    // The text follows the kind of the value, with dates and times as fixed-width digits: month
    // index 1 is written as 02, and 7:08:09 with 10 milliseconds as 070809010. The decimal loses
    // its trailing zero. Infinity and NaN have no text and become empty elements, unlike undefined
    // and null, which get no line at all.
    const Case cases[] = {
        {CY_COLTYPE_INT, negative, "<Col id=\"c\">-2147483648</Col>"},
        {CY_COLTYPE_INT, Cy_Variant(true), "<Col id=\"c\">true</Col>"},
        {CY_COLTYPE_FLOAT, Cy_Variant(1.5), "<Col id=\"c\">1.5</Col>"},
        {CY_COLTYPE_FLOAT, Cy_Variant(double(INFINITY)), "<Col id=\"c\"/>"},
        {CY_COLTYPE_FLOAT, Cy_Variant(double(NAN)), "<Col id=\"c\"/>"},
        {CY_COLTYPE_BIGDECIMAL, decimal, "<Col id=\"c\">-12.5</Col>"},
        {CY_COLTYPE_BIGDECIMAL, special, "<Col id=\"c\"/>"},
        {CY_COLTYPE_DATE, date, "<Col id=\"c\">20240229</Col>"},
        {CY_COLTYPE_TIME, time, "<Col id=\"c\">070809010</Col>"},
        {CY_COLTYPE_DATETIME, dateTime, "<Col id=\"c\">19991231235958007</Col>"},
        {CY_COLTYPE_BLOB, blob, "<Col id=\"c\">/wBh</Col>"},
        {CY_COLTYPE_BLOB, Str("ab"), "<Col id=\"c\">YWI=</Col>"},
        // No bytes are Base64 of nothing, not the empty string's element.
        {CY_COLTYPE_BLOB, Cy_Variant(Cy_Buffer()), "<Col id=\"c\"></Col>"},
        {CY_COLTYPE_BLOB, Str(""), "<Col id=\"c\"/>"},
        {CY_COLTYPE_STRING, Str(""), "<Col id=\"c\"/>"},
        {CY_COLTYPE_STRING, Cy_Variant(), nullptr},
        {CY_COLTYPE_STRING, Null(), nullptr},
    };
    for (const Case& c : cases) {
        // The string built for c_str() lives until the end of the full expression, and Lines has
        // copied its characters by then.
        const std::string expected =
            c.line ? Lines({"\t\t<Row>", (std::string("\t\t\t") + c.line).c_str(), "\t\t</Row>", ""})
                   : Lines({"\t\t<Row>", "\t\t</Row>", ""});
        EXPECT_EQ(RowLines(*OneCell(c.type, c.value)), expected) << (c.line ? c.line : "none");
    }
}

TEST(DatasetXmlWriter, ColumnAttributes)
{
    struct Case {
        int16_t type;
        int16_t prop;
        const char* line;
    };
    // The key property gets no prop attribute, and the text property brings a sumtext attribute
    // even when that text is empty. BLOB columns name their encoding in an attribute spelled
    // "encript"; the spelling is part of the expected bytes.
    const Case cases[] = {
        {CY_COLTYPE_BLOB, CY_COLPROP_NONE, "<Column id=\"c\" type=\"BLOB\" size=\"8\" encript=\"base64\"/>"},
        {CY_COLTYPE_FLOAT, CY_COLPROP_SUM, "<Column id=\"c\" type=\"FLOAT\" size=\"8\" prop=\"sum\"/>"},
        {CY_COLTYPE_BIGDECIMAL, CY_COLPROP_COUNT, "<Column id=\"c\" type=\"BIGDECIMAL\" size=\"8\" prop=\"count\"/>"},
        {CY_COLTYPE_INT, CY_COLPROP_MAX, "<Column id=\"c\" type=\"INT\" size=\"8\" prop=\"max\"/>"},
        {CY_COLTYPE_TIME, CY_COLPROP_MIN, "<Column id=\"c\" type=\"TIME\" size=\"8\" prop=\"min\"/>"},
        {CY_COLTYPE_DATETIME, CY_COLPROP_AVG, "<Column id=\"c\" type=\"DATETIME\" size=\"8\" prop=\"avg\"/>"},
        {CY_COLTYPE_STRING, CY_COLPROP_TEXT, "<Column id=\"c\" type=\"STRING\" size=\"8\" prop=\"text\" sumtext=\"\"/>"},
        {CY_COLTYPE_STRING, CY_COLPROP_KEY, "<Column id=\"c\" type=\"STRING\" size=\"8\"/>"},
    };
    for (const Case& c : cases) {
        DatasetPtr ds(new Cy_NormalDataset());
        Cy_ColInfoPtr info(new Cy_ColInfo(Cy_XString("c"), c.type, 8, c.prop));
        ds->AddRawColumn("c", info.Get());
        const std::string text = Save(*ds, 0);
        // The line is searched for with its tabs and both line ends, so an additional attribute or
        // a changed indent fails as well.
        EXPECT_NE(text.find(std::string("\r\n\t\t") + c.line + "\r\n"), std::string::npos) << c.line << "\n" << text;
    }

    // Constants carry the dataset type of their value; bytes go as Base64.
    DatasetPtr ds(new Cy_NormalDataset());
    const unsigned char bytes[] = {1, 2, 3};
    Cy_Variant blob;
    blob.SetBinary(bytes, 3);
    ds->AddRawConstColumn("i", Cy_Variant(int32_t(-7)));
    ds->AddRawConstColumn("f", Cy_Variant(0.25));
    ds->AddRawConstColumn("b", blob);
    // A boolean has no column type of its own in the output and goes out as STRING "true". The
    // null constant below also becomes a STRING, with an empty value, where a null cell would be
    // left out.
    ds->AddRawConstColumn("t", Cy_Variant(true));
    ds->AddRawConstColumn("n", Null());
    const std::string text = Save(*ds, 0);
    for (const char* line : {"<ConstColumn id=\"i\" type=\"INT\" value=\"-7\"/>",
                             "<ConstColumn id=\"f\" type=\"FLOAT\" value=\"0.25\"/>",
                             "<ConstColumn id=\"b\" type=\"BLOB\" value=\"AQID\"/>",
                             "<ConstColumn id=\"t\" type=\"STRING\" value=\"true\"/>",
                             "<ConstColumn id=\"n\" type=\"STRING\" value=\"\"/>"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

// Only an updated row that holds originals gets an OrgRow, with a line for
// every column (empty beyond the originals it holds); the current values
// never stand in for missing originals. Discarded rows never go out.
TEST(DatasetXmlWriter, OrgRowOnlyForOriginalsHeldAndDiscardedRowsNeverGoOut)
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->AddColumn(Cy_XString("a"), CY_COLTYPE_INT, 4, 0);
    ds->AddColumn(Cy_XString("b"), CY_COLTYPE_STRING, 4, 0);
    const int without = AddRawRow(*ds, CY_ROWTYPE_UPDATE);
    // Fills column a alone; b stays unset and therefore has no line among the current values.
    Fill(*ds, without, {Cy_Variant(int32_t(9))});
    // Leaves a row still marked as updated but without originals, the state in which no OrgRow may
    // be written.
    ds->GetRecordset().WritableRecord(without)->ClearOldData();
    const int shorter = AddRawRow(*ds, CY_ROWTYPE_UPDATE);
    Fill(*ds, shorter, {Cy_Variant(int32_t(2))});
    Cy_RecordObject* record = ds->GetRecordset().WritableRecord(shorter);
    record->ClearOldData();
    // Room for one original in a dataset of two columns, so that b lies beyond the originals held
    // and must come out as an empty element.
    ASSERT_EQ(record->AllocOldData(1), 1);
    ASSERT_GE(record->GetOrgRecord()->SetColumnValue(0, Cy_Variant(int32_t(1))), 0);
    ASSERT_EQ(record->GetOrgRecord()->GetCount(), 1);
    const int discarded = AddRawRow(*ds, CY_ROWTYPE_INSERT);
    // Deleting a row that was itself inserted leaves nothing to report, so its type becomes NONE
    // rather than deleted; the next check makes sure of that before the saves rely on it.
    ds->GetRecordset().WritableRecordset()->DeleteRow(discarded, 1);
    ASSERT_EQ(ds->GetRecordset().GetRowType(discarded), CY_ROWTYPE_NONE);

    const std::string expected =
        Lines({"\t\t<Row type=\"update\">", "\t\t\t<Col id=\"a\">9</Col>", "\t\t</Row>", "\t\t<Row type=\"update\">",
               "\t\t\t<Col id=\"a\">2</Col>", "\t\t\t<OrgRow>", "\t\t\t\t<Col id=\"a\">1</Col>", "\t\t\t\t<Col id=\"b\"/>",
               "\t\t\t</OrgRow>", "\t\t</Row>", ""});
    EXPECT_EQ(RowLines(*ds, 1), expected);
    // Both save types agree because the two rows that go out are updates; there is no normal row
    // for type 2 to drop.
    EXPECT_EQ(RowLines(*ds, 2), expected);
}

TEST(DatasetXmlWriter, SaveType3WritesTheShownDataRows)
{
    DatasetPtr ds = lumtest::MakeDataset({3, 1, 2, 1});
    // Hides the second row with the value 1, the one whose b is r3. That text must not turn up in
    // the output.
    ds->DeleteRow(3, 0);  // hidden, kept as deleted
    // Grouping by a reorders the shown rows to 1, 2, 3, so b reads r1, r2, r0. The key string is
    // set before SortOrGroup, which works from it.
    ds->SetCurrentKeyStr(Cy_XString("G:a"));
    ds->SortOrGroup();
    // Three data rows are left, so a count above 3 proves that summary rows exist; without them,
    // their absence from the output would prove nothing.
    ASSERT_GT(ds->GetRowCount(), 3);  // summary rows are shown too

    EXPECT_EQ(RowLines(*ds, 3), Lines({"\t\t<Row>", "\t\t\t<Col id=\"a\">1</Col>", "\t\t\t<Col id=\"b\">r1</Col>",
                                       "\t\t</Row>", "\t\t<Row>", "\t\t\t<Col id=\"a\">2</Col>",
                                       "\t\t\t<Col id=\"b\">r2</Col>", "\t\t</Row>", "\t\t<Row>",
                                       "\t\t\t<Col id=\"a\">3</Col>", "\t\t\t<Col id=\"b\">r0</Col>", "\t\t</Row>",
                                       ""}));
}

namespace {

// A dataset that writes its rows through the generic writer, as views do.
class ViewLikeDataset : public Cy_NormalDataset {
protected:
    int SaveXMLData(Cy_XString& out, int saveType, int indent) const override
    {
        // The qualified name calls the base version directly and passes over the one of
        // Cy_NormalDataset. Without it the call would dispatch back to this override and recurse
        // without end.
        return Cy_Dataset::SaveXMLData(out, saveType, indent);
    }
};

}  // namespace

TEST(DatasetXmlWriter, GenericWriterWritesShownRowsAndNoRowsForChanges)
{
    Cy_ObjectPtrT<ViewLikeDataset> ds = lumtest::MakeDataset<ViewLikeDataset>({5, 6});
    ds->SetName(Cy_XString("v"));
    // Makes row 0 an updated row holding an original. The generic writer is expected to show the
    // new value 50, with neither a type attribute nor an OrgRow, even for save type 1.
    ds->GetRecordset().WritableRecordset()->UpdateColumnValue(0, 0, Cy_Variant(int32_t(50)));
    const std::string rows = Lines({"\t\t<Row>", "\t\t\t<Col id=\"a\">50</Col>", "\t\t\t<Col id=\"b\">r0</Col>",
                                    "\t\t</Row>", "\t\t<Row>", "\t\t\t<Col id=\"a\">6</Col>",
                                    "\t\t\t<Col id=\"b\">r1</Col>", "\t\t</Row>", ""});
    for (int saveType : {0, 1, 3})
        EXPECT_EQ(RowLines(*ds, saveType), rows) << saveType;
    // For save type 2 the Rows element itself is missing, not merely empty. RowLines would find no
    // markers in such a text, so the complete document is compared.
    EXPECT_EQ(Save(*ds, 2), Lines({"<Dataset id=\"v\">", "\t<ColumnInfo>",
                                   "\t\t<Column id=\"a\" type=\"INT\" size=\"4\"/>",
                                   "\t\t<Column id=\"b\" type=\"STRING\" size=\"10\"/>", "\t</ColumnInfo>",
                                   "</Dataset>"}));
}
