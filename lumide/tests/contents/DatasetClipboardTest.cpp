// The dataset view's copy and paste over the model: the document's exact
// text, its acceptance, the paste of const columns, columns and rows with
// their error lines, the text paste's room, one undo step per paste and
// the caps on what a paste takes.
#include "tests/contents/ContentsTestHost.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumide/contents/core/DatasetClipboard.h"
#include "lumide/formdesigner/edits/FormClipboard.h"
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

using lumide::contents::DatasetClipboard;
using lumide::contents::DatasetElementModel;
using lumide::contents::DatasetList;
using lumide::contents::PasteKind;

using DocPtr = std::unique_ptr<xmlDoc, void (*)(xmlDoc*)>;

// Fixture that joins a parsed dataset element, an engine dataset, the model and the clipboard on
// one host. Load puts a document under the model, the tests copy or paste through the clipboard,
// and the outcome is read back from the element, the model's cells and the host's lines and filed
// undo steps.
class DatasetClipboardTest : public ::testing::Test {
protected:
    // Returns void because the ASSERT macros need it. A failed ASSERT leaves Load, not the test
    // that called it. Host records are kept across a second Load, so tests clear or sample them
    // themselves.
    void Load(const char* text)
    {
        // Blank text nodes are dropped, so layout in a literal cannot show up in Bytes or count as
        // a child of the element.
        doc.reset(xmlReadMemory(text, int(std::strlen(text)), "ds.xml", nullptr, XML_PARSE_NOBLANKS));
        ASSERT_TRUE(doc);
        ASSERT_TRUE(model.Attach(xmlDocGetRootElement(doc.get()), engine.Get(), "ds1", ""));
    }
    std::string Bytes() { return formdesigner_test::NodeText(xmlDocGetRootElement(doc.get())); }
    static DocPtr Parse(const std::string& text)
    {
        return DocPtr(xmlReadMemory(text.c_str(), int(text.size()), "c.xml", nullptr, XML_PARSE_NOBLANKS), xmlFreeDoc);
    }

    // The declaration order matters: the model is built on the host and the clipboard on the
    // model. Destruction runs backwards, so the clipboard and the model go before the engine, the
    // tree and the host they work with.
    TestHost host;
    DocPtr doc{nullptr, xmlFreeDoc};
    Cy_ObjectPtrT<Cy_NormalDatasetObject> engine{new Cy_NormalDatasetObject(Cy_XString("ds1"))};
    DatasetElementModel model{host};
    DatasetClipboard clipboard{model};
};

// One const column, one STRING column and three rows holding a, b and c, so a result shows at once
// which rows were taken.
constexpr char kThreeRows[] =
    "<Dataset id=\"ds1\"><ColumnInfo><ConstColumn id=\"ConstColumn0\" type=\"INT\" size=\"4\" value=\"7\"/>"
    "<Column id=\"Column0\" type=\"STRING\" size=\"256\"/></ColumnInfo>"
    "<Rows><Row><Col id=\"Column0\">a</Col></Row><Row><Col id=\"Column0\">b</Col></Row>"
    "<Row><Col id=\"Column0\">c</Col></Row></Rows></Dataset>";

TEST_F(DatasetClipboardTest, RowsTravelAsAnIndentedDocument)
{
    Load(kThreeRows);
    // The selection is given backwards and skips row 1. The document below still lists a before c,
    // so copied rows follow the dataset's order and not the selection's.
    ASSERT_EQ(clipboard.CopyXml(DatasetList::Rows, {2, 0}), 1);
    EXPECT_TRUE(clipboard.CopiedFrom(DatasetList::Rows));
    const std::string text = DatasetClipboard::ClipboardText();
    // The comparison is exact: two spaces per level, no XML declaration and no line feed after the
    // root's end tag.
    EXPECT_EQ(text, "<QdDatasetClipBoard>\n"
                    "  <Row>\n"
                    "    <Col id=\"Column0\">a</Col>\n"
                    "  </Row>\n"
                    "  <Row>\n"
                    "    <Col id=\"Column0\">c</Col>\n"
                    "  </Row>\n"
                    "</QdDatasetClipBoard>");
    // The form designer's paste takes the same document.
    lumide::formclipboard::ClipboardDocument document;
    EXPECT_EQ(lumide::formclipboard::ReadClipboardDocument(Cy_XString(text.c_str()), document),
              lumide::formclipboard::ClipboardKind::Dataset);

    // A copy of cells only is text, and clears the flags.
    ASSERT_EQ(clipboard.CopyCellsText(DatasetList::Rows, 0, 0, 2, 1), 1);
    // Starting at row 0, column 0 with 2 and 1 takes a and b and leaves out c. The last line ends
    // in a line feed too, which matters because PlanText counts no lines in a text without one.
    EXPECT_EQ(DatasetClipboard::ClipboardText(), "a\nb\n");
    EXPECT_FALSE(clipboard.CopiedFrom(DatasetList::Rows));
    // Text copied from the rows is also offered to the columns list, but just when the second
    // argument is true.
    EXPECT_EQ(clipboard.KindFor(DatasetList::Columns, true), PasteKind::Text);
    EXPECT_EQ(clipboard.KindFor(DatasetList::Columns, false), PasteKind::None);
}

TEST_F(DatasetClipboardTest, OnlyDocumentsOfTheListsKindAreAccepted)
{
    struct Row {
        const char* text;
        bool accepted;
    };
    // The root and child names match in any case, and the form clipboard's root is taken as well.
    // The first child decides: row before Column passes, Column before Row does not. A root
    // without children, an unclosed document and an empty text are refused.
    const std::vector<Row> rows = {
        {"<QdDatasetClipBoard><Row/></QdDatasetClipBoard>", true},
        {"<qdformclipboard><row/><Column/></qdformclipboard>", true},
        {"<QdDatasetClipBoard><Column/><Row/></QdDatasetClipBoard>", false},
        {"<Other><Row/></Other>", false},
        {"<QdDatasetClipBoard/>", false},
        {"<QdDatasetClipBoard><Row>", false},
        {"", false},
        {"<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><QdDatasetClipBoard><Row>&e;</Row></QdDatasetClipBoard>",
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // The caller owns the returned tree, hence the deleter; a refused text gives null.
        DocPtr matched(DatasetClipboard::MatchDocument(row.text, {"Row"}), xmlFreeDoc);
        EXPECT_EQ(matched != nullptr, row.accepted);
        // Expanding the entity would bring the file's text, with its root: entry, into the row.
        // The document is accepted, but the reference must not be replaced by that text.
        if (matched)
            EXPECT_EQ(formdesigner_test::NodeText(xmlDocGetRootElement(matched.get())).find("root:"), std::string::npos)
                << "no external entity is read";
    }
}

TEST_F(DatasetClipboardTest, PastedRowsFillEveryColumn)
{
    Load("<Dataset id=\"ds1\"><ColumnInfo><Column id=\"Column0\"/><Column id=\"Column1\"/></ColumnInfo></Dataset>");
    // Neither pasted row has a cell for Column1, and the dataset has no Rows element yet. The
    // paste creates Rows and adds an empty Col for Column1 to both rows.
    DocPtr pasted = Parse("<QdDatasetClipBoard><Row><Col id=\"Column0\">a</Col></Row>"
                          "<Row><Col id=\"Column0\">c</Col></Row></QdDatasetClipBoard>");
    // The result is the index of the first pasted row, 0 here because the dataset had none.
    EXPECT_EQ(clipboard.PasteXml(DatasetList::Rows, xmlDocGetRootElement(pasted.get())), 0);
    EXPECT_EQ(Bytes(), "<Dataset id=\"ds1\"><ColumnInfo><Column id=\"Column0\"/><Column id=\"Column1\"/></ColumnInfo>"
                       "<Rows><Row><Col id=\"Column0\">a</Col><Col id=\"Column1\"/></Row>"
                       "<Row><Col id=\"Column0\">c</Col><Col id=\"Column1\"/></Row></Rows></Dataset>");
    // An empty Col counts as defined; without the added Col this cell would be undefined.
    EXPECT_TRUE(model.RowCell(1, 1).defined);
    EXPECT_EQ(host.filed.size(), 1u) << "one undo step";
}

TEST_F(DatasetClipboardTest, RowsThatMatchNoColumnChangeNothing)
{
    Load("<Dataset id=\"ds1\"/>");
    DocPtr pasted = Parse("<QdDatasetClipBoard><Row><Col id=\"x\">1</Col><Col id=\"y\"/></Row></QdDatasetClipBoard>");
    // With no columns at all there is one line for the whole paste, not one per cell. The refused
    // document is used again below.
    EXPECT_EQ(clipboard.PasteXml(DatasetList::Rows, xmlDocGetRootElement(pasted.get())), -1);
    EXPECT_EQ(host.lines, (std::vector<std::string>{"[Error:] Column is not exist."}));

    Load("<Dataset id=\"ds1\"><ColumnInfo><Column id=\"a\"/></ColumnInfo></Dataset>");
    // Load does not reset the host, so the first paste's line has to go before the lines are
    // compared again.
    host.lines.clear();
    const int steps = host.steps;
    EXPECT_EQ(clipboard.PasteXml(DatasetList::Rows, xmlDocGetRootElement(pasted.get())), -1);
    // One line for each unknown id, the empty cell y included, then one for the paste as a whole.
    EXPECT_EQ(host.lines, (std::vector<std::string>{"[Error:] 'x' is not exist.", "[Error:] 'y' is not exist.",
                                                    "[Error:] Does not match the columns."}));
    // The refusal leaves no empty Rows element behind, and the step count shows that no undo step
    // was closed.
    EXPECT_EQ(Bytes(), "<Dataset id=\"ds1\"><ColumnInfo><Column id=\"a\"/></ColumnInfo></Dataset>");
    EXPECT_EQ(host.steps, steps);
}

TEST_F(DatasetClipboardTest, PastedColumnsTakeFreeIds)
{
    Load(kThreeRows);
    DocPtr consts = Parse("<QdDatasetClipBoard><ConstColumn id=\"ConstColumn0\" type=\"INT\" size=\"4\" value=\"9\"/>"
                          "<ConstColumn id=\"k\" type=\"DATE\" size=\"8\" value=\"\"/></QdDatasetClipBoard>");
    // ConstColumn0 is taken, so the first pasted column becomes ConstColumn1 and keeps its type,
    // size and value; k is free and stays. The result 1 is the index of the first new const
    // column.
    EXPECT_EQ(clipboard.PasteXml(DatasetList::Const, xmlDocGetRootElement(consts.get())), 1);
    EXPECT_EQ(model.ConstCount(), 3);
    EXPECT_EQ(formdesigner_test::NodeText(model.ListElement(DatasetList::Const, 1)),
              "<ConstColumn id=\"ConstColumn1\" type=\"INT\" size=\"4\" value=\"9\"/>");
    EXPECT_EQ(model.ConstCell(2, 0), "k");

    // A pasted column gives the existing rows no cell: undefined.
    DocPtr columns = Parse("<QdDatasetClipBoard><Column id=\"Column0\" type=\"BLOB\" size=\"9\"/></QdDatasetClipBoard>");
    // Column0 is taken as well, so the pasted one becomes Column1 at index 1, with its BLOB type
    // kept.
    EXPECT_EQ(clipboard.PasteXml(DatasetList::Columns, xmlDocGetRootElement(columns.get())), 1);
    EXPECT_EQ(model.ColumnCell(1, 0), "Column1");
    EXPECT_EQ(model.ColumnCell(1, 1), "BLOB");
    EXPECT_FALSE(model.RowCell(0, 1).defined);
}

TEST_F(DatasetClipboardTest, TextPasteMakesRoom)
{
    // Ten rows of five columns.
    std::string text = "<Dataset id=\"ds1\"><ColumnInfo>";
    for (int i = 0; i < 5; ++i)
        text += "<Column id=\"c" + std::to_string(i) + "\"/>";
    text += "</ColumnInfo><Rows>";
    for (int i = 0; i < 10; ++i)
        text += "<Row/>";
    text += "</Rows></Dataset>";
    Load(text.c_str());
    // Three lines of four tab-separated fields, the block that the plans below are worked out for.
    const std::string cells = "1\t2\t3\t4\n5\t6\t7\t8\n9\t10\t11\t12\n";
    struct Row {
        DatasetList list;
        int row, column;
        int rowsToAdd, columnsToAdd;
        bool refused;
    };
    // Ten rows and five columns are there. From row 8, 8 + 3 = 11 needs one more row; from column
    // 3, 3 + 4 = 7 needs two more columns. The columns list has five fixed properties, so 2 + 4 =
    // 6 is refused, while 3 + 3 = 6 lines just need one more column in the dataset.
    const std::vector<Row> rows = {
        {DatasetList::Rows, 8, 0, 1, 0, false},
        {DatasetList::Rows, 0, 3, 0, 2, false},
        {DatasetList::Columns, 0, 2, 0, 1, true},
        {DatasetList::Columns, 3, 1, 1, 0, false},
    };
    for (const Row& row : rows) {
        // Planning changes nothing: each case is worked out against the same ten rows and five
        // columns.
        const auto plan = clipboard.PlanText(row.list, cells, row.row, row.column);
        EXPECT_EQ(plan.lines, 3);
        EXPECT_EQ(plan.fields, 4);
        EXPECT_EQ(plan.rowsToAdd, row.rowsToAdd);
        EXPECT_EQ(plan.columnsToAdd, row.columnsToAdd);
        EXPECT_EQ(plan.refused, row.refused);
    }
    EXPECT_EQ(clipboard.PlanText(DatasetList::Rows, "no line feed", 0, 0).lines, 0);

    host.filed.clear();
    // Both directions grow at once: 8 + 3 = 11 rows and 3 + 4 = 7 columns. The block's first field
    // lands in cell (8, 3) and its last, 12, in cell (10, 6).
    EXPECT_EQ(clipboard.PasteText(DatasetList::Rows, cells, 8, 3), 8);
    EXPECT_EQ(model.RowCount(), 11);
    EXPECT_EQ(model.RowsColumns().size(), 7u);
    EXPECT_EQ(model.RowCell(10, 6).text, "12");
    EXPECT_EQ(model.RowCell(8, 3).text, "1");
    EXPECT_EQ(host.filed.size(), 1u) << "one undo step";
}

TEST_F(DatasetClipboardTest, OversizedPastesAreRefusedWhole)
{
    Load(kThreeRows);
    const std::string before = Bytes();
    std::string rows = "<QdDatasetClipBoard>";
    // The bound is inclusive, which makes one row more than the cap.
    for (int i = 0; i <= lumide::contents::kMaxPastedRows; ++i)
        rows += "<Row/>";
    rows += "</QdDatasetClipBoard>";
    DocPtr pasted = Parse(rows);
    EXPECT_EQ(clipboard.PasteXml(DatasetList::Rows, xmlDocGetRootElement(pasted.get())), -1);
    // As many tabs as the cap make one field more than the cap, and the line feed makes it a line
    // that counts.
    const std::string wide = std::string(lumide::contents::kMaxPastedColumns, '\t') + "\n";
    EXPECT_EQ(clipboard.PasteText(DatasetList::Rows, wide, 0, 0), -1);
    EXPECT_EQ(Bytes(), before);
    // One line for each refused paste, and neither has changed the element.
    ASSERT_EQ(host.lines.size(), 2u);
    EXPECT_EQ(host.lines[0].rfind("[Error:] ", 0), 0u);
}

}  // namespace contents_test
