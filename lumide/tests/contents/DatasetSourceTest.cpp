// The Source tab over the dataset model: the text it shows, the check of
// an edited text with its error box, applying and recovering, the tab's
// editing modes, and the dataset check's codes and messages.
#include "tests/contents/ContentsTestHost.h"

#include "lumide/contents/core/DatasetElementModel.h"
#include "lumide/contents/core/DatasetSource.h"
#include "lumwidgets/Dataset/Cy_NormalDatasetObject.h"
#include "tests/formdesigner/XmlNodeText.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace contents_test {

using namespace lumide::contents;

// Drives a DatasetSource over a DatasetElementModel attached to a parsed libxml2 tree, and runs
// the stand-alone dataset check on small documents. An edit enters tab 1 and sets the editor text;
// ApplyXmlSource then writes it into the same tree that Bytes serializes. Answers to confirmations
// are queued in the host before the call that asks, and the questions and error boxes are
// collected there for comparison. SetUp attaches a document first, because the source works
// through the attached model.
class DatasetSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Load("<Dataset id=\"ds1\"><ColumnInfo><Column id=\"a\"/></ColumnInfo><Rows><Row><Col id=\"a\">1</Col></Row></Rows></Dataset>"); }
    // A second call frees the earlier document in reset before Attach moves the model to the new
    // root, so node pointers taken before it are dead. A failed ASSERT leaves only this function,
    // but when SetUp is the caller GoogleTest then skips the test body.
    void Load(const char* text)
    {
        doc.reset(xmlReadMemory(text, int(std::strlen(text)), "ds.xml", nullptr, XML_PARSE_NOBLANKS));
        ASSERT_TRUE(doc);
        ASSERT_TRUE(model.Attach(xmlDocGetRootElement(doc.get()), engine.Get(), "ds1", ""));
    }
    std::string Bytes() { return formdesigner_test::NodeText(xmlDocGetRootElement(doc.get())); }
    // The Source tab entered and its text edited.
    void Edit(const std::string& text)
    {
        // If the tab cannot be entered, the ASSERT leaves Edit before the text is set, and the
        // calling test still runs on.
        ASSERT_TRUE(source.SelectTab(1, false));
        source.SetEditorText(text);
    }

    // Declaration order matters: source is built on model and model on host, and destruction runs
    // in reverse, so the document and the engine dataset outlive the model that was attached to
    // them.
    TestHost host;
    // The deleter is a plain function pointer, so it has to be given even while the pointer is
    // null.
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc{nullptr, xmlFreeDoc};
    Cy_ObjectPtrT<Cy_NormalDatasetObject> engine{new Cy_NormalDatasetObject(Cy_XString("ds1"))};
    DatasetElementModel model{host};
    DatasetSource source{model};
};

TEST_F(DatasetSourceTest, TheTextIsTheChildrenJoinedByOneLineFeed)
{
    // The Dataset tag itself is not part of the text. Each child is indented from column zero, and
    // no line feed follows the last one.
    EXPECT_EQ(source.FillSourceText(), "<ColumnInfo>\n  <Column id=\"a\"/>\n</ColumnInfo>\n"
                                       "<Rows>\n  <Row>\n    <Col id=\"a\">1</Col>\n  </Row>\n</Rows>");
    ASSERT_TRUE(source.SelectTab(1, false));
    EXPECT_EQ(source.EditMode(), kEditModeFormSource);
    // The mode is read after entering the tab again, with the new home already set.
    model.SetHome(DatasetHome::GlobalVariables);
    ASSERT_TRUE(source.SelectTab(1, false));
    EXPECT_EQ(source.EditMode(), kEditModeOtherSource);
}

TEST_F(DatasetSourceTest, ApplyingReplacesTheFirstChildOfEachName)
{
    const std::string text = "<ColumnInfo><Column id=\"b\"/></ColumnInfo><Rows><Row><Col id=\"b\">2</Col></Row></Rows>"
                             "<Extra x=\"1\"/>";
    // The first pass adds Extra x="1", which the dataset did not have. The second pass sends x="1"
    // and x="2" together: each in turn replaces the first Extra in the dataset, so one element is
    // left and it has x="2".
    for (int time = 0; time < 2; ++time) {
        Edit(text + (time ? "<Extra x=\"2\"/>" : ""));
        host.answers = {true};
        EXPECT_EQ(source.ApplyXmlSource(kShowParseErrors), 1);
        EXPECT_EQ(source.EditMode(), kEditModeContents);
    }
    EXPECT_EQ(Bytes(), "<Dataset id=\"ds1\"><ColumnInfo><Column id=\"b\"/></ColumnInfo>"
                       "<Rows><Row><Col id=\"b\">2</Col></Row></Rows><Extra x=\"2\"/></Dataset>");
    EXPECT_EQ(host.questions.back(), "Confirm: 'ds1' has been changed. Do you want to apply?");
    // The column list now comes from the new ColumnInfo, so the model has followed the replaced
    // nodes and no longer shows "a".
    EXPECT_EQ(model.RowsColumns(), (std::vector<std::string>{"b"}));

    // No puts the last text back; an empty text changes nothing.
    const std::string before = Bytes();
    Edit("<Rows/>");
    host.answers = {false};
    // A result of 1 does not mean that something was written: a No answer gives it, and so does
    // the empty text below.
    EXPECT_EQ(source.ApplyXmlSource(0), 1);
    EXPECT_EQ(source.EditorText(), source.LastText());
    Edit("");
    host.answers = {true};
    EXPECT_EQ(source.ApplyXmlSource(0), 1);
    EXPECT_EQ(Bytes(), before);
}

TEST_F(DatasetSourceTest, AnUnparsableTextStaysOrRecovers)
{
    // The inner Row is never closed, so the text is not well formed and leaving the tab must be
    // refused.
    Edit("<Rows><Row></Rows>");
    EXPECT_FALSE(source.SelectTab(0, true));
    EXPECT_EQ(source.CurrentTab(), 1);
    ASSERT_EQ(host.boxes.size(), 1u);
    // rfind with position 0 is a starts-with test. What follows the prefix is the parser's own
    // wording, so the test only asks that there is some.
    EXPECT_EQ(host.boxes[0].rfind("Error/16: Fail to load xml.\n\"ds1\"\n", 0), 0u) << host.boxes[0];
    EXPECT_EQ(host.boxes[0].find("\n ", 1), std::string::npos) << "line feeds and their blanks are folded";
    EXPECT_GT(host.boxes[0].size(), std::strlen("Error/16: Fail to load xml.\n\"ds1\"\n"));

    source.SetGlobalVariablesPath("/p/globalvars.xml");
    // This checks the text passed in, not the editor's, and the box names the path set above in
    // place of the dataset ID.
    EXPECT_FALSE(source.CheckSourceXml("<a", true));
    EXPECT_EQ(host.boxes.back().rfind("Error/16: Fail to load xml.\n\"/p/globalvars.xml\"\n", 0), 0u);

    EXPECT_EQ(source.ApplyXmlSource(0), 0);
    // One answer serves each of the two offers: No returns 0 and keeps the broken text, Yes puts
    // the last text back and moves to tab 0.
    host.answers = {false, true};
    EXPECT_EQ(source.ApplyXmlSource(kOfferRecovery), 0);
    EXPECT_EQ(host.questions.back(), "Confirm: The problem was discovered from the 'ds1'. Do you want to recover?");
    EXPECT_EQ(source.ApplyXmlSource(kOfferRecovery), 1);
    EXPECT_EQ(source.EditorText(), source.LastText());
    EXPECT_EQ(source.CurrentTab(), 0);
}

TEST_F(DatasetSourceTest, TheDatasetCheck)
{
    struct Row {
        const char* element;
        int code;
    };
    // Tag names match in lower case too, and Rows may come before the column information. A
    // ConstColumn and a Column may share an ID, while two of the same kind may not, even with
    // another element between them. IDs compare by case, so "a" and "A" are different columns.
    const std::vector<Row> rows = {
        {"<Dataset id=\"ds\"/>", 0},
        {"<dataset id=\"ds\"><Rows/><columninfo><ConstColumn id=\"a\"/><Column id=\"a\"/></columninfo></dataset>", 0},
        {"<Data id=\"ds\"/>", -100},
        {"<Dataset/>", -200},
        {"<Dataset id=\"1ds\"/>", -201},
        {"<Dataset id=\"Button\"/>", -201},
        {"<Dataset id=\"ds\"><ColumnInfo><Column/></ColumnInfo></Dataset>", -300},
        {"<Dataset id=\"ds\"><ColumnInfo><Column id=\"a b\"/></ColumnInfo></Dataset>", -301},
        {"<Dataset id=\"ds\"><ColumnInfo><ConstColumn id=\"a\"/><ConstColumn id=\"a\"/></ColumnInfo></Dataset>", -400},
        {"<Dataset id=\"ds\"><ColumnInfo><Column id=\"a\"/><Other/><Column id=\"a\"/></ColumnInfo></Dataset>", -500},
        {"<Dataset id=\"ds\"><ColumnInfo><Column id=\"a\"/><Column id=\"A\"/></ColumnInfo></Dataset>", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.element);
        std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> parsed(
            xmlReadMemory(row.element, int(std::strlen(row.element)), "v.xml", nullptr, 0), xmlFreeDoc);
        // The start value 1 is not a code in the table, so a check that forgot to write its result
        // would fail on the rows expecting 0 as well.
        int code = 1;
        EXPECT_EQ(ValidateDatasetXml(xmlDocGetRootElement(parsed.get()), &code, host), row.code == 0 ? 1 : 0);
        EXPECT_EQ(code, row.code);
    }
    EXPECT_EQ(GetValidationMessage(-100), "<Dataset> tag does not match.");
    EXPECT_EQ(GetValidationMessage(-201), "Invalid dataset ID.");
    EXPECT_EQ(GetValidationMessage(-400), "Duplicate constcolumn ID.");
    EXPECT_EQ(GetValidationMessage(-500), "Duplicate column ID.");
    EXPECT_EQ(GetValidationMessage(7), "");
    // Null gives the same 0 as a real Dataset element, so a caller that cares has to test for null
    // itself.
    EXPECT_EQ(IsNotDatasetElement(nullptr), 0);
    EXPECT_EQ(IsNotDatasetElement(xmlDocGetRootElement(doc.get())), 0);
}

}  // namespace contents_test
