// The XML variable-and-dataset stream: the document CyXmlStreamSave builds
// and the text form of CyXmlStreamLoad reading it back.
#include "lumdata/Data/Cy_DataStreamFunctions.h"

#include "tests/Data/Cy_DatasetXmlTestData.h"

#include <gtest/gtest.h>

#include <string>

using lumtest::AddRawRow;
using lumtest::DatasetPtr;
using lumtest::Describe;
using lumtest::Fill;
using lumtest::MakeOrderDataset;
using lumtest::Str;

namespace {

std::string Text(const Cy_Buffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
}

int LoadText(Cy_VariableArray& variables, Cy_DatasetArray& datasets, const std::string& text)
{
    return CyXmlStreamLoad(variables, datasets, Cy_XString(text.data(), int(text.size())));
}

// Rows through the generic writer, as views write them.
class ViewLikeDataset : public Cy_NormalDataset {
protected:
    int SaveDOMData(Cy_XmlNode* element, int saveType) const override
    {
        return Cy_Dataset::SaveDOMData(element, saveType);
    }
};

}  // namespace

TEST(XmlStream, EmptyDocument)
{
    Cy_VariableArray variables;
    Cy_DatasetArray datasets;
    Cy_Buffer out;
    const unsigned char stale[] = {'x'};
    ASSERT_TRUE(out.Append(stale, 1));
    const int length = CyXmlStreamSave(variables, datasets, out, 0, 1);
    EXPECT_EQ(Text(out), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root/>\n");
    EXPECT_EQ(length, out.GetLength());

    (void)variables.Set("old", Str("v"));
    DatasetPtr old(new Cy_NormalDataset());
    datasets.Add("old", old.Get());
    EXPECT_EQ(LoadText(variables, datasets, Text(out)), 0);
    EXPECT_EQ(variables.GetCount(), 0);
    EXPECT_EQ(datasets.Get()->GetCount(), 0);
}

TEST(XmlStream, VariablesAreWrittenAsTextAndReadBackAsStrings)
{
    Cy_VariableArray variables;
    (void)variables.Set("n", lumtest::Null());
    (void)variables.Set("", Str("skipped"));
    (void)variables.Set("i", Cy_Variant(int32_t(-3)));
    (void)variables.Set("s", Str("a <b> & \"c\"\x01"));
    (void)variables.Set("u", Cy_Variant());
    Cy_DatasetArray datasets;
    Cy_Buffer out;
    ASSERT_GT(CyXmlStreamSave(variables, datasets, out, 0, 1), 0);
    EXPECT_EQ(Text(out), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root>\n  <Parameters>\n"
                         "    <Parameter id=\"n\">null</Parameter>\n"
                         "    <Parameter id=\"i\">-3</Parameter>\n"
                         "    <Parameter id=\"s\">a &lt;b&gt; &amp; \"c\"</Parameter>\n"
                         "    <Parameter id=\"u\">undefined</Parameter>\n"
                         "  </Parameters>\n</Root>\n");

    Cy_VariableArray read;
    EXPECT_EQ(LoadText(read, datasets, Text(out)), 0);
    ASSERT_EQ(read.GetCount(), 4);
    EXPECT_EQ(Describe(read.GetValue("n")), "21:null");
    EXPECT_EQ(Describe(read.GetValue("i")), "21:-3");
    EXPECT_EQ(Describe(read.GetValue("s")), "21:a <b> & \"c\"");
    EXPECT_EQ(Describe(read.GetValue("u")), "21:undefined");
}

TEST(XmlStream, DatasetsRoundTrip)
{
    Cy_VariableArray variables;
    (void)variables.Set("ErrorCode", Cy_Variant(int32_t(0)));
    Cy_DatasetArray datasets;
    const DatasetPtr order = MakeOrderDataset();
    DatasetPtr other(new Cy_NormalDataset());
    other->SetName(Cy_XString("o&\"x"));
    other->AddRawConstColumn("c <1>", Str(" spaced "));
    other->AddColumn(Cy_XString("s"), CY_COLTYPE_STRING, 4, 0);
    other->AddColumn(Cy_XString("f"), CY_COLTYPE_FLOAT, 8, 0);
    const char16_t wide[] = {u'\xD55C', 0xD83D, 0xDE00, 0};
    Fill(*other, AddRawRow(*other), {Str(" \"a\" & b\t\r\n"), Cy_Variant(0.125)});
    Fill(*other, AddRawRow(*other), {Cy_Variant(Cy_XString(wide)), lumtest::Null()});
    Fill(*other, AddRawRow(*other), {Str("  ")});
    datasets.Add("dsOrder", order.Get());
    datasets.Add("other", other.Get());

    Cy_Buffer out;
    ASSERT_GT(CyXmlStreamSave(variables, datasets, out, 0, 1), 0);
    Cy_VariableArray readVariables;
    Cy_DatasetArray read;
    ASSERT_EQ(LoadText(readVariables, read, Text(out)), 2);
    EXPECT_STREQ(read.GetNameAt(0), "dsOrder");
    EXPECT_STREQ(read.GetNameAt(1), "o&\"x");
    EXPECT_EQ(Describe(*static_cast<Cy_NormalDataset*>(read.GetDataset(0))), Describe(*order));
    EXPECT_EQ(Describe(*static_cast<Cy_NormalDataset*>(read.GetDataset(1))), Describe(*other));
    EXPECT_EQ(read.GetDataset(0)->GetRowCount(), 3);  // the deleted row is hidden
    EXPECT_EQ(Describe(readVariables.GetValue("ErrorCode")), "21:0");

    // Save type 2: the changed rows of normal datasets, no Rows for views.
    Cy_ObjectPtrT<ViewLikeDataset> view = lumtest::MakeDataset<ViewLikeDataset>({1});
    view->SetName(Cy_XString("view"));
    Cy_DatasetArray mixed;
    mixed.Add("dsOrder", order.Get());
    mixed.Add("view", view.Get());
    ASSERT_GT(CyXmlStreamSave(Cy_VariableArray(), mixed, out, 0, 2), 0);
    const std::string text = Text(out);
    EXPECT_NE(text.find("<Dataset id=\"view\">\n    <ColumnInfo>"), std::string::npos) << text;
    EXPECT_NE(text.find("</ColumnInfo>\n  </Dataset>"), std::string::npos) << text;
    ASSERT_EQ(LoadText(readVariables, read, text), 2);
    EXPECT_EQ(read.GetDataset(0)->GetRowCount(), 2);  // inserted and updated; the deleted one hidden
    EXPECT_EQ(static_cast<Cy_NormalDataset*>(read.GetDataset(0))->GetRecordset().GetRowCount(), 3);
    EXPECT_EQ(read.GetDataset(1)->GetRowCount(), 0);
}

TEST(XmlStream, EncodingDeclaration)
{
    struct Case {
        uint32_t codePage;
        const char* declaration;
    };
    const Case cases[] = {
        {0, "<?xml version=\"1.0\" encoding=\"utf-8\"?>"},
        {65001, "<?xml version=\"1.0\" encoding=\"utf-8\"?>"},
        {12345678, "<?xml version=\"1.0\" encoding=\"utf-8\"?>"},
    };
    for (const Case& c : cases) {
        Cy_Buffer out;
        Cy_DatasetArray none;
        ASSERT_GT(CyXmlStreamSave(Cy_VariableArray(), none, out, c.codePage, 1), 0);
        EXPECT_EQ(Text(out).substr(0, std::string(c.declaration).size()), c.declaration) << c.codePage;
    }
}

// The document writes a text of blanks only as a CDATA section, current or
// original; the reader takes both back as they stand.
TEST(XmlStream, BlankTextsInSectionsRoundTripAsOriginalsToo)
{
    DatasetPtr ds(new Cy_NormalDataset());
    ds->SetName(Cy_XString("b"));
    ds->AddColumn(Cy_XString("s"), CY_COLTYPE_STRING, 4, 0);
    ds->AddColumn(Cy_XString("n"), CY_COLTYPE_INT, 4, 0);
    Cy_RecordsetObject* store = ds->GetRecordset().WritableRecordset();
    for (const char* blank : {" ", "\n", "\t", "  \t\n "}) {
        const int row = AddRawRow(*ds);
        Fill(*ds, row, {Str(blank), Cy_Variant(int32_t(1))});
        store->UpdateColumnValue(row, 0, Str(blank[1] ? "x" : blank));
        store->UpdateColumnValue(row, 1, Cy_Variant(int32_t(2)));
    }
    Cy_DatasetArray datasets;
    datasets.Add("b", ds.Get());
    Cy_Buffer out;
    ASSERT_GT(CyXmlStreamSave(Cy_VariableArray(), datasets, out, 0, 1), 0);
    ASSERT_NE(Text(out).find("<OrgRow>\n          <Col id=\"s\"><![CDATA[\t]]></Col>"), std::string::npos) << Text(out);
    Cy_VariableArray variables;
    Cy_DatasetArray read;
    ASSERT_EQ(LoadText(variables, read, Text(out)), 1);
    EXPECT_EQ(Describe(*static_cast<Cy_NormalDataset*>(read.GetDataset(0))), Describe(*ds));
}
