// The dataset XML in DOM form: SaveDOM's element structure, round trips
// through the element tree and through its serialised text, the stored rows
// with deletions, the counts LoadDOM keeps, and its error report.
#include "lumdata/Cy_Dataset.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "tests/Data/Cy_DatasetXmlTestData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using lumtest::AddRawRow;
using lumtest::DatasetPtr;
using lumtest::Describe;
using lumtest::Fill;
using lumtest::MakeOrderDataset;
using lumtest::Str;

namespace {

using DocPtr = Cy_ObjectPtrT<Cy_XmlDoc>;

// The document comes back with its libxml2 tree already created. EXPECT is used, not ASSERT,
// because the fatal form returns without a value and so cannot stand in a function that has a
// result.
DocPtr NewDoc()
{
    DocPtr doc(new Cy_XmlDoc());
    EXPECT_TRUE(doc->CreateLibXml2());
    return doc;
}

std::string NodeText(const Cy_XmlNode& node)
{
    Cy_XString out;
    node.SaveXML_NODECL(out, 0);
    return out.GetString();
}

// Saved into a fresh document, then loaded into a fresh dataset; through the
// document's text as well when reparse is set.
DatasetPtr RoundTrip(const Cy_Dataset& source, int saveType, bool reparse)
{
    DocPtr doc = NewDoc();
    Cy_XmlNode root(doc->GetRootNode());
    EXPECT_GE(source.SaveDOM(&root, saveType), 0);
    // Without reparse the tree that SaveDOM built is read directly; with it a second document
    // parses the text, so escaping and the parser's treatment of white space count too.
    DocPtr read = doc;
    if (reparse) {
        Cy_XString text;
        EXPECT_TRUE(doc->SaveXML(text, Cy_XString(), 1));
        read = DocPtr(new Cy_XmlDoc());
        EXPECT_TRUE(read->LoadXML(text.GetString(), text.GetLength())) << text.GetString();
    }
    // The new dataset has no name, so LoadDOM takes the saved one; with a name of its own, the id
    // in Describe would differ from the source's.
    DatasetPtr loaded(new Cy_NormalDataset());
    const Cy_XmlNode element(read->GetRootNode());
    loaded->LoadDOM(&element, 1);
    return loaded;
}

// Owned copies of the texts OnSystemError receives, so an entry stays valid after the call. Each
// text must be non-null, since a std::string cannot be built from a null pointer.
struct ReportedError {
    int32_t code;
    std::string source;
    std::string column;
    std::string dataset;
};

// Collects the errors for the test to look at. The overridden callback is const, which is why the
// list is mutable.
class ReportingDataset : public Cy_NormalDataset {
public:
    mutable std::vector<ReportedError> errors;
    void OnSystemError(int, int32_t code, const char* source, int, const char* arg1,
                       const char* arg2) const override
    {
        errors.push_back({code, source, arg1, arg2});
    }
};

}  // namespace

TEST(DatasetDom, ElementStructure)
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("d&\"1"));
    ds->AddRawConstColumn("k", Str("A B"));
    Cy_ColInfoPtr sum(new Cy_ColInfo(Cy_XString("t"), CY_COLTYPE_STRING, 5, CY_COLPROP_TEXT));
    sum->SetSumText(Cy_XString("<total>"));
    ds->AddRawColumn("t", sum.Get());
    ds->AddColumn(Cy_XString("b"), CY_COLTYPE_BLOB, 8, 0);
    const int updated = AddRawRow(*ds);
    // The row starts with x and a null; UpdateColumnValue then turns it into an updated row and
    // keeps the originals. In the expected text the null b is missing from the row itself but
    // stands as an empty Col in OrgRow.
    Fill(*ds, updated, {Str("x"), lumtest::Null()});
    ds->GetRecordset().WritableRecordset()->UpdateColumnValue(updated, 0, Str("a&b"));

    DocPtr doc = NewDoc();
    Cy_XmlNode root(doc->GetRootNode());
    // SaveDOM must replace what the element held: neither this attribute nor this child may turn
    // up in the expected text.
    root.AddAttrStr("old", "gone");
    root.AppendChild("Old");
    EXPECT_EQ(ds->SaveDOM(&root, 1), 1);
    EXPECT_EQ(NodeText(root),
              "<Dataset id=\"d&amp;&quot;1\"><ColumnInfo>"
              "<ConstColumn id=\"k\" type=\"STRING\" value=\"A B\"/>"
              "<Column id=\"t\" size=\"5\" type=\"STRING\" prop=\"text\" sumtext=\"&lt;total&gt;\"/>"
              "<Column id=\"b\" size=\"8\" type=\"BLOB\" encript=\"base64\"/>"
              "</ColumnInfo><Rows><Row type=\"update\"><Col id=\"t\">a&amp;b</Col>"
              "<OrgRow><Col id=\"t\">x</Col><Col id=\"b\"/></OrgRow></Row></Rows></Dataset>");

    // An updated row that holds no originals gets no OrgRow.
    ds->GetRecordset().WritableRecord(updated)->ClearOldData();
    // The second save goes into the same element. The searched text has the closing Row tag right
    // behind the Col, so an OrgRow in between would make the search fail.
    EXPECT_EQ(ds->SaveDOM(&root, 1), 1);
    EXPECT_NE(NodeText(root).find("<Row type=\"update\"><Col id=\"t\">a&amp;b</Col></Row>"), std::string::npos)
        << NodeText(root);

    // A null element writes nothing.
    EXPECT_EQ(ds->SaveDOM(nullptr, 1), -1);
    Cy_XmlNode none;
    EXPECT_EQ(ds->SaveDOM(&none, 1), -1);
}

TEST(DatasetDom, OrderRoundTripsWithDeletionsAndCounts)
{
    const DatasetPtr source = MakeOrderDataset();
    for (bool reparse : {false, true}) {
        const DatasetPtr loaded = RoundTrip(*source, 1, reparse);
        EXPECT_EQ(Describe(*loaded), Describe(*source)) << reparse;
        EXPECT_EQ(loaded->GetRowCount(), 3) << reparse;  // the deleted row is kept, not shown
    }
    // Save type 2: the changed rows, deletions included, with their counts.
    const DatasetPtr changed = RoundTrip(*source, 2, false);
    // The store counts deleted rows too, unlike the dataset's GetRowCount above: one inserted, one
    // updated and one deleted row make 3.
    const Cy_RecordsetObject* store = changed->GetRecordset().Get();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetRowCount(), 3);
    EXPECT_EQ(store->GetInsertCount(), 1);
    EXPECT_EQ(store->GetUpdateCount(), 1);
    EXPECT_EQ(store->GetDeleteCount(), 1);
    // Save type 0: the live rows, all normal.
    const DatasetPtr live = RoundTrip(*source, 0, false);
    EXPECT_EQ(live->GetRecordset().GetRowCount(), 3);
    EXPECT_EQ(live->GetRecordset().Get()->IsChanged(), 0);
}

TEST(DatasetDom, HardValuesRoundTripThroughTreeAndText)
{
    DatasetPtr source(new Cy_NormalDataset());
    source->SetName(Cy_XString("hard"));
    const unsigned char bytes[] = {0, 1, 0xFE};
    Cy_Variant blob, decimal, date;
    blob.SetBinary(bytes, 3);
    decimal.SetDecimalValue("-0.001");
    date.SetDateTime(2020, 5, 6, 7, 8, 9, 10);
    source->AddRawConstColumn("bin", blob);
    source->AddRawConstColumn("q \"&<", Str("v 'x' & <y>"));
    source->AddColumn(Cy_XString("s&<\""), CY_COLTYPE_STRING, 8, 0);
    source->AddColumn(Cy_XString("i"), CY_COLTYPE_INT, 4, 0);
    source->AddColumn(Cy_XString("f"), CY_COLTYPE_FLOAT, 8, 0);
    source->AddColumn(Cy_XString("d"), CY_COLTYPE_BIGDECIMAL, 8, 0);
    source->AddColumn(Cy_XString("t"), CY_COLTYPE_DATETIME, 8, 0);
    source->AddColumn(Cy_XString("b"), CY_COLTYPE_BLOB, 8, 0);
    // A Hangul syllable and a surrogate pair: 0xD83D with 0xDE03 is U+1F603, one character of four
    // bytes in UTF-8.
    const char16_t wide[] = {u'\xAC00', 0xD83D, 0xDE03, 0};
    Fill(*source, AddRawRow(*source),
         {Str(" a \"q\" & 'p' <t> "), Cy_Variant(int32_t(-5)), Cy_Variant(2.75), decimal, date, blob});
    // XML parsers fold a carriage return and its line feed into one line feed, so the pair has to
    // be written in a form that survives parsing. Only two of the six cells are given here.
    Fill(*source, AddRawRow(*source, CY_ROWTYPE_INSERT), {Str("\t\r\nx"), Str("")});
    Fill(*source, AddRawRow(*source), {Cy_Variant(Cy_XString(wide)), lumtest::Null()});
    Fill(*source, AddRawRow(*source), {Str(" \t\n ")});
    // Blanks only, with carriage returns that a parser folds into line feeds.
    Fill(*source, AddRawRow(*source), {Str(" \r ")});
    Fill(*source, AddRawRow(*source), {Str("\r\n")});
    Fill(*source, AddRawRow(*source), {Str("\r")});
    Fill(*source, AddRawRow(*source), {Str("")});
    for (bool reparse : {false, true})
        EXPECT_EQ(Describe(*RoundTrip(*source, 1, reparse)), Describe(*source)) << reparse;

    // Bytes a document cannot carry are dropped.
    DatasetPtr control(new Cy_NormalDataset());
    control->AddColumn(Cy_XString("s"), CY_COLTYPE_STRING, 8, 0);
    // The literal is split because the hex escape would otherwise take the b as a further digit.
    // XML 1.0 allows neither control character, not even as a character reference, so only ab
    // comes back.
    Fill(*control, AddRawRow(*control), {Str("a\x01" "b\x1f")});
    EXPECT_EQ(lumtest::Describe(RoundTrip(*control, 0, true)->GetRecordset().GetColumn(0, 0)), "21:ab");
}

TEST(DatasetDom, ViewsAndSaveType3WriteTheShownRows)
{
    DatasetPtr ds = lumtest::MakeDataset({2, 1, 3});
    // The three rows hold 2, 1 and 3 in column a; deleting the last and sorting by a leaves 1 (r1)
    // and 2 (r0). Save type 3 has to follow that order, not the stored one.
    ds->DeleteRow(2, 0);
    ds->SetCurrentKeyStr(Cy_XString("S:a"));
    ds->SortOrGroup();
    DocPtr doc = NewDoc();
    Cy_XmlNode root(doc->GetRootNode());
    EXPECT_EQ(ds->SaveDOM(&root, 3), 2);
    EXPECT_EQ(NodeText(root), "<Dataset id=\"\"><ColumnInfo><Column id=\"a\" size=\"4\" type=\"INT\"/>"
                              "<Column id=\"b\" size=\"10\" type=\"STRING\"/></ColumnInfo><Rows>"
                              "<Row><Col id=\"a\">1</Col><Col id=\"b\">r1</Col></Row>"
                              "<Row><Col id=\"a\">2</Col><Col id=\"b\">r0</Col></Row></Rows></Dataset>");
}

TEST(DatasetDom, LoadKeepsTheNameSortsByKeyAndStopsWithoutColumns)
{
    // A name is taken only by a dataset that has none.
    const DatasetPtr source = lumtest::MakeDataset({3, 1, 2});
    source->SetName(Cy_XString("src"));
    DocPtr doc = NewDoc();
    Cy_XmlNode root(doc->GetRootNode());
    source->SaveDOM(&root, 0);

    DatasetPtr named(new Cy_NormalDataset());
    named->SetName(Cy_XString("mine"));
    // The key is set before the load and no sort is called here: LoadDOM itself must bring 3, 1, 2
    // into the order 1, 2, 3.
    named->SetCurrentKeyStr(Cy_XString("S:a"));
    EXPECT_EQ(named->LoadDOM(&root, 1), 3);
    EXPECT_STREQ(named->GetName(), "mine");
    EXPECT_EQ(lumtest::IntAt(*named, 0, 0), 1);
    EXPECT_EQ(lumtest::IntAt(*named, 2, 0), 3);
    DatasetPtr unnamed(new Cy_NormalDataset());
    unnamed->LoadDOM(&root, 1);
    EXPECT_STREQ(unnamed->GetName(), "src");

    // Constants without columns: the constants, and no rows read.
    DocPtr other = NewDoc();
    other->LoadXML("<Dataset><ColumnInfo><ConstColumn id=\"k\" type=\"INT\" value=\"7\"/>"
                   "<ConstColumn id=\"e\" type=\"FLOAT\"/></ColumnInfo>"
                   "<Rows><Row><Col id=\"k\">1</Col></Row></Rows></Dataset>",
                   -1);
    const Cy_XmlNode element(other->GetRootNode());
    DatasetPtr consts(new Cy_NormalDataset());
    EXPECT_EQ(consts->LoadDOM(&element, 1), 0);
    // The element has no id and e has no value attribute, so both stay undefined and do not become
    // an empty text or 0.
    EXPECT_EQ(Describe(*consts), "id=undefined\nconst k=3:7\nconst e=undefined\n");
    EXPECT_EQ(consts->LoadDOMHead(nullptr), -1);
    EXPECT_EQ(consts->LoadDOMData(nullptr), -1);
}

TEST(DatasetDom, UnknownColumnIsReportedAndTheRowGoesOn)
{
    DocPtr doc = NewDoc();
    // The oddities to look for: zz and yy are no columns, decimal is in lower case, x is no
    // number, the row type u is shortened, Other is no Row, and the last Col is empty.
    ASSERT_TRUE(doc->LoadXML("<Dataset id=\"d\"><ColumnInfo><Column id=\"a\" type=\"INT\"/>"
                             "<Column id=\"b\" type=\"decimal\" prop=\"key\"/></ColumnInfo><Rows>"
                             "<Row type=\"insert\"><Col id=\"zz\">1</Col><Col id=\"a\">2</Col><Col id=\"b\">x</Col>"
                             "</Row><Row type=\"u\"><Col id=\"a\">5</Col>"
                             "<OrgRow><Col id=\"yy\">1</Col><Col id=\"a\">4</Col></OrgRow></Row>"
                             "<Other/><Row><Col id=\"a\"/></Row></Rows></Dataset>",
                             -1));
    Cy_ObjectPtrT<ReportingDataset> ds(new ReportingDataset());
    ds->SetName(Cy_XString("target"));
    const Cy_XmlNode element(doc->GetRootNode());
    EXPECT_EQ(ds->LoadDOM(&element, 1), 3);
    // Only zz is reported; the unknown yy inside OrgRow is passed over without an error. ASSERT
    // guards the indexing below.
    ASSERT_EQ(ds->errors.size(), 1u);
    EXPECT_EQ(ds->errors[0].code, int32_t(0x8100000D));
    EXPECT_EQ(ds->errors[0].source, "Data\\Cy_DatasetStrm");
    EXPECT_EQ(ds->errors[0].column, "zz");
    // The dataset had a name before the load, so the report carries that one and not the d of the
    // document.
    EXPECT_EQ(ds->errors[0].dataset, "target");
    // The x that cannot become a decimal and the empty Col are stored as empty strings, shown as
    // 21: with nothing behind it. In the rows themselves a cell without a Col stays undefined; in
    // the originals the missing b reads as an empty string.
    EXPECT_EQ(Describe(*ds), "id=target\ncol a 2 0 0 \ncol b 3 0 28672 \n"
                             "row 2: 3:2 21:\nrow 4: 3:5 undefined | org: 3:4 21:\nrow 1: 21: undefined\n"
                             "counts 1 1 0\n");
}
