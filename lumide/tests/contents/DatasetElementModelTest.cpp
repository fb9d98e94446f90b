// The dataset contents model over a dataset element and a real engine
// dataset: the lists it reads, each command's element bytes and undo
// records, the refused cell texts, BLOB columns, Set Null and Set Empty,
// whole-dataset records, the engine kept in step and the width memory.
#include "tests/contents/ContentsTestHost.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdata/Cy_Dataset.h"
#include "lumide/contents/core/DatasetElementModel.h"
#include "lumwidgets/Dataset/Cy_NormalDatasetObject.h"
#include "tests/formdesigner/XmlNodeText.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace contents_test {

using lumide::contents::DatasetCell;
using lumide::contents::DatasetElementModel;
using lumide::contents::DatasetHome;
using lumide::contents::DatasetList;

// Column0 and Column2 (Column1 is free), a BLOB column "b" holding "hi",
// and rows with a value, an empty cell and undefined cells.
constexpr char kDataset[] =
    "<Dataset id=\"ds1\"><ColumnInfo>"
    "<ConstColumn id=\"ConstColumn0\" type=\"STRING\" size=\"30\" value=\"k\"/>"
    "<Column id=\"Column0\" type=\"STRING\" size=\"256\"/>"
    "<Column id=\"Column2\" type=\"STRING\" size=\"256\"/>"
    "<Column id=\"b\" type=\"BLOB\" size=\"256\"/>"
    "</ColumnInfo><Rows>"
    "<Row><Col id=\"Column0\">x</Col><Col id=\"b\">aGk=</Col></Row>"
    "<Row><Col id=\"Column2\"/></Row>"
    "<Row/>"
    "</Rows></Dataset>";

// Fixture for the model over one dataset element and a real engine dataset. A test edits through
// the model, then compares the element's text, the records of the last closed undo step and the
// engine's own contents, so a change that reaches just one of the three is noticed.
class DatasetElementModelTest : public ::testing::Test {
protected:
    // Every test starts from kDataset; those that need another shape call Load again, which
    // attaches the same engine to the new element.
    void SetUp() override { Load(kDataset); }

    void Load(const char* text)
    {
        doc.reset(xmlReadMemory(text, int(std::strlen(text)), "ds.xml", nullptr, XML_PARSE_NOBLANKS));
        ASSERT_TRUE(doc);
        // The path is part of the key under which column widths are remembered, as the width test
        // shows.
        ASSERT_TRUE(model.Attach(Element(), engine.Get(), "ds1", "/p/form.jfdl"));
    }
    _xmlNode* Element() { return xmlDocGetRootElement(doc.get()); }
    std::string Bytes() { return formdesigner_test::NodeText(Element()); }
    // The records of the last closed step, as (area, action, id, sequence, local sequence).
    struct Record {
        int area, action;
        std::string id;
        int sequence, local;
        // The attribute name, the old value and the new value of a change.
        std::string name, before, after;
    };
    // Reads back the text that the host filed when it last closed a step with records. A command
    // that files nothing leaves the older step in place, so a test that expects no records must
    // clear host.filed first and look at that.
    std::vector<Record> LastStep()
    {
        std::vector<Record> records;
        if (host.filed.empty())
            return records;
        // A group of its own, since the host empties its group after filing it.
        CTiUndoItem group;
        EXPECT_EQ(group.LoadXML(host.filed.back().c_str(), int(host.filed.back().size())), 1);
        // The values are stored new before old: index 1 is the value before the edit, index 0 the
        // one after. The order here must match the fields of Record.
        for (int i = 0; i < group.Count(); ++i)
            records.push_back({group.GetArea(i), group.GetAction(i), group.GetIDList(i).GetString(), group.GetSequence(i),
                               group.GetLocalSequence(i), group.GetXmlAttrID(i, 1).GetString(),
                               group.GetXmlAttrVal(i, 1).GetString(), group.GetXmlAttrVal(i, 0).GetString()});
        return records;
    }
    // The engine dataset's columns and rows against the element.
    void ExpectEngineFollows()
    {
        // Compares the counts first and then the cells, because the model has to repeat each edit
        // of the element in the engine. A failed ASSERT leaves this helper but not the calling
        // test.
        auto* dataset = CyObjectAs<Cy_NormalDataset>(engine.Get());
        ASSERT_NE(dataset, nullptr);
        // Const columns are counted apart from the others: kDataset gives 3 columns and 1 const
        // column.
        EXPECT_EQ(dataset->GetRawColCount(), int(model.RowsColumns().size()));
        EXPECT_EQ(dataset->GetConstCount(), model.ConstCount());
        EXPECT_EQ(dataset->GetRowCount(), model.RowCount());
        for (int row = 0; row < model.RowCount(); ++row)
            for (int column = 0; column < int(model.RowsColumns().size()); ++column) {
                const DatasetCell cell = model.RowCell(row, column);
                Cy_Variant value;
                (void)dataset->GetColumn(row, column, value, -1);
                // Undefined cells are skipped because their text is a placeholder, and BLOB cells
                // because the model shows them decoded. An empty but defined cell is compared.
                if (cell.defined && !model.IsBlobColumn(column))
                    EXPECT_EQ(std::string(value.ToString().GetString()), cell.text) << row << "," << column;
            }
    }

    // The model is built on the host, so the host is declared first. The model is destroyed first,
    // before the engine and the tree it is attached to.
    TestHost host;
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc{nullptr, xmlFreeDoc};
    Cy_ObjectPtrT<Cy_NormalDatasetObject> engine{new Cy_NormalDatasetObject(Cy_XString("ds1"))};
    DatasetElementModel model{host};
};

TEST_F(DatasetElementModelTest, TheListsReadTheElement)
{
    EXPECT_EQ(model.ConstCount(), 1);
    // The cell columns of a const column are id, type, size and value, so index 3 is the value.
    EXPECT_EQ(model.ConstCell(0, 3), "k");
    EXPECT_EQ(model.ColumnCount(), 3);
    // Row cells are addressed by place in this list and not by the number in the id: index 1 is
    // Column2 and index 2 is b.
    EXPECT_EQ(model.RowsColumns(), (std::vector<std::string>{"Column0", "Column2", "b"}));
    ASSERT_EQ(model.RowCount(), 3);
    EXPECT_EQ(model.RowCell(0, 0).text, "x");
    EXPECT_EQ(model.RowCell(0, 2).text, "hi") << "a BLOB cell shows its decoded text";
    // Row 1 has an empty Col for Column2 and none for Column0. Both lack a value, but just the
    // missing one is undefined and shows the placeholder.
    EXPECT_TRUE(model.RowCell(1, 1).defined);
    EXPECT_EQ(model.RowCell(1, 1).text, "");
    EXPECT_FALSE(model.RowCell(1, 0).defined);
    EXPECT_EQ(model.RowCell(1, 0).text, "[Undefined]");

    // A Column without an id ends the columns and leaves no rows.
    Load("<Dataset id=\"ds1\"><ColumnInfo><Column id=\"a\"/><Column/><Column id=\"c\"/></ColumnInfo>"
         "<Rows><Row><Col id=\"a\">1</Col></Row></Rows></Dataset>");
    // The column without an id is still counted and shown, but c after it is not. The rows know a
    // alone, and the Row in the element is not counted.
    EXPECT_EQ(model.ColumnCount(), 2);
    EXPECT_EQ(model.ColumnCell(1, 0), "");
    EXPECT_EQ(model.RowsColumns(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(model.RowCount(), 0);
    // Adding a row is refused too while the rows are left out in this way.
    EXPECT_EQ(model.AddRow(), -1);
}

TEST_F(DatasetElementModelTest, AttachTakesOnlyNormalDatasets)
{
    // An engine object of another type. Attach has to find that out before it lets go of the
    // dataset it holds.
    Cy_ObjectPtrT<Cy_XmlDoc> other(new Cy_XmlDoc());
    EXPECT_FALSE(model.Attach(Element(), other.Get(), "x", ""));
    EXPECT_EQ(model.Engine(), engine.Get()) << "the previous dataset stays";
}

// Each command's element bytes and the records of its undo step.
TEST_F(DatasetElementModelTest, CommandsWriteTheElementAndRecordTheirSteps)
{
    // One command with its expected effect on the text, given as a replacement, and the records
    // expected in its step.
    struct Row {
        const char* what;
        std::function<void(DatasetElementModel&)> edit;
        std::string from, to;  // the first occurrence of from replaced by to
        std::vector<std::pair<int, int>> records;  // (area, action)
    };
    // The pairs follow the commands: area 23 for const columns, 24 for columns and 26 for rows,
    // with action 31 for an add, 32 for a delete and 33 for a change. Typing into an undefined
    // cell is no change record but a delete and an add in the row area, and the new Col goes to
    // the end of its row.
    const std::vector<Row> rows = {
        {"add const column", [](DatasetElementModel& m) { EXPECT_EQ(m.AddConstColumn(), 1); },
         "value=\"k\"/>", "value=\"k\"/><ConstColumn id=\"ConstColumn1\" type=\"STRING\" size=\"30\" value=\"\"/>",
         {{23, 31}}},
        {"insert const column", [](DatasetElementModel& m) { EXPECT_EQ(m.InsertConstColumn(0), 0); },
         "<ColumnInfo>", "<ColumnInfo><ConstColumn id=\"ConstColumn1\" type=\"STRING\" size=\"30\" value=\"\"/>",
         {{23, 31}}},
        {"add row", [](DatasetElementModel& m) { EXPECT_EQ(m.AddRow(), 3); }, "<Row/></Rows>", "<Row/><Row/></Rows>",
         {{26, 31}}},
        {"delete const column", [](DatasetElementModel& m) { m.DeleteConstColumns({0}); },
         "<ConstColumn id=\"ConstColumn0\" type=\"STRING\" size=\"30\" value=\"k\"/>", "", {{23, 32}}},
        {"const value", [](DatasetElementModel& m) { EXPECT_TRUE(m.ChangeConstCell(0, 3, "v")); }, "value=\"k\"",
         "value=\"v\"", {{23, 33}}},
        {"cell change", [](DatasetElementModel& m) { EXPECT_TRUE(m.ChangeRowCell(0, 0, "y")); }, ">x<", ">y<",
         {{26, 33}}},
        {"typing into an undefined cell", [](DatasetElementModel& m) { EXPECT_TRUE(m.ChangeRowCell(1, 0, "n")); },
         "<Col id=\"Column2\"/></Row>", "<Col id=\"Column2\"/><Col id=\"Column0\">n</Col></Row>", {{26, 32}, {26, 31}}},
        {"rename a column", [](DatasetElementModel& m) { EXPECT_TRUE(m.ChangeColumnCell(0, 0, " c0 ")); },
         "<Column id=\"Column0\"", "<Column id=\"c0\"", {{24, 33}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh dataset for each command, so that the expected text never depends on the command
        // before it.
        Load(kDataset);
        host.filed.clear();
        std::string expected = Bytes();
        const size_t at = expected.find(row.from);
        // A pattern that does not occur in the text stops the test here instead of making replace
        // throw.
        ASSERT_NE(at, std::string::npos);
        expected.replace(at, row.from.size(), row.to);
        // A rename must also reach the cells, which name their column by id. Column0 has one cell,
        // and 18 is the length of its start tag. The blanks around c0 are trimmed, and the step
        // still holds a single record for the column.
        if (std::string(row.what) == "rename a column")
            expected.replace(expected.find("<Col id=\"Column0\">"), 18, "<Col id=\"c0\">");
        // Taken just before the edit, so the difference is the command's alone.
        const int stepsBefore = host.steps;
        row.edit(model);
        EXPECT_EQ(Bytes(), expected);
        // Exactly one step, even for the command that writes two records.
        EXPECT_EQ(host.steps, stepsBefore + 1);
        std::vector<std::pair<int, int>> kinds;
        for (const Record& record : LastStep())
            kinds.emplace_back(record.area, record.action);
        EXPECT_EQ(kinds, row.records);
        ExpectEngineFollows();
    }
}

TEST_F(DatasetElementModelTest, RecordsCarryTheTablesFields)
{
    ASSERT_TRUE(model.ChangeRowCell(0, 0, "y"));
    std::vector<Record> records = LastStep();
    ASSERT_EQ(records.size(), 1u);
    // The record's id is built from the dataset's id and the indexes of the row and the column;
    // the column's own id travels as the attribute name.
    EXPECT_EQ(records[0].id, "ds1.Row0.Col0");
    EXPECT_EQ(records[0].name, "Column0");
    EXPECT_EQ(records[0].before, "x");
    EXPECT_EQ(records[0].after, "y");

    // For a const column the record names the attribute instead: cell 2 is size, which goes from
    // 30 to 40.
    ASSERT_TRUE(model.ChangeConstCell(0, 2, "40"));
    records = LastStep();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].id, "ds1.Const0");
    EXPECT_EQ(records[0].name, "size");
    EXPECT_EQ(records[0].before, "30");
    EXPECT_EQ(records[0].after, "40");

    // The last const column deleted takes an emptied ColumnInfo with it.
    Load("<Dataset id=\"ds1\"><ColumnInfo><ConstColumn id=\"k\"/></ColumnInfo></Dataset>");
    // Two records in one step: the const column first, then the ColumnInfo that its removal left
    // empty.
    model.DeleteConstColumns({0});
    EXPECT_EQ(Bytes(), "<Dataset id=\"ds1\"/>");
    records = LastStep();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(std::make_pair(records[1].area, records[1].action), std::make_pair(22, 32));
    EXPECT_EQ(records[1].sequence, 0);
    EXPECT_EQ(records[1].local, 0);
    EXPECT_EQ(model.ColumnInfo(false), nullptr);
}

TEST_F(DatasetElementModelTest, NewIdsAndPlaces)
{
    // Column1 is the first free id; its cells are undefined in every row.
    EXPECT_EQ(model.AddColumn(), 3);
    // Column0 and Column2 are taken, so the lowest gap is filled and the next number after the
    // last is not used. The new column still goes to the end, at index 3.
    EXPECT_EQ(model.ColumnCell(3, 0), "Column1");
    EXPECT_EQ(model.ColumnCell(3, 1), "STRING");
    // A new column starts as STRING with 256, where a new const column starts with 30.
    EXPECT_EQ(model.ColumnCell(3, 2), "256");
    for (int row = 0; row < model.RowCount(); ++row)
        EXPECT_FALSE(model.RowCell(row, 3).defined);
    // Inserted at the focused row, before the column there.
    EXPECT_EQ(model.InsertColumn(1), 1);
    EXPECT_EQ(model.RowsColumns()[1], "Column3");

    // The first const column of a dataset without any is ColumnInfo's first child.
    Load("<Dataset id=\"ds1\"><ColumnInfo><Column id=\"a\"/></ColumnInfo></Dataset>");
    // The index counts const columns alone, so it is 0 although a Column is there already.
    EXPECT_EQ(model.AddConstColumn(), 0);
    EXPECT_EQ(Bytes(), "<Dataset id=\"ds1\"><ColumnInfo><ConstColumn id=\"ConstColumn0\" type=\"STRING\" size=\"30\" "
                       "value=\"\"/><Column id=\"a\"/></ColumnInfo></Dataset>");

    // An empty dataset: the first const column makes ColumnInfo, the first
    // row needs a column.
    Load("<Dataset id=\"ds1\"/>");
    // The refusal must leave no empty ColumnInfo or Rows behind, which the next line compares.
    EXPECT_EQ(model.AddRow(), -1);
    EXPECT_EQ(Bytes(), "<Dataset id=\"ds1\"/>");
    EXPECT_EQ(model.AddConstColumn(), 0);
    std::vector<Record> records = LastStep();
    // The new ColumnInfo has a record of its own ahead of the one for the const column.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(std::make_pair(records[0].area, records[0].action), std::make_pair(22, 31));
}

TEST_F(DatasetElementModelTest, RefusedTextsKeepTheOldValue)
{
    struct Row {
        DatasetList list;
        int column;
        std::string text;
        bool accepted;
    };
    // A size takes digits alone, so an empty text and even a trailing blank are refused. An id
    // must not be empty, start with a digit, repeat another column's id or equal a component name
    // from the host's type definition, here Button. A type must not be empty, while a const value
    // may be, and column 3 takes a text outside its drop-down list.
    const std::vector<Row> rows = {
        {DatasetList::Columns, 2, "12a", false}, {DatasetList::Columns, 2, "", false},
        {DatasetList::Columns, 2, "12", true},   {DatasetList::Columns, 1, "", false},
        {DatasetList::Columns, 0, "", false},    {DatasetList::Columns, 0, "Column2", false},
        {DatasetList::Columns, 0, "1x", false},  {DatasetList::Columns, 0, "Button", false},
        {DatasetList::Const, 2, "3 ", false},    {DatasetList::Const, 3, "", true},
        {DatasetList::Columns, 3, "whatever", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Each text meets the untouched dataset, so an accepted one cannot influence the next.
        Load(kDataset);
        const std::string before = Bytes();
        const bool accepted = row.list == DatasetList::Const ? model.ChangeConstCell(0, row.column, row.text)
                                                             : model.ChangeColumnCell(0, row.column, row.text);
        EXPECT_EQ(accepted, row.accepted);
        // A refusal must leave the element exactly as it was; for accepted texts just the result
        // is checked here.
        if (!row.accepted)
            EXPECT_EQ(Bytes(), before);
    }
}

TEST_F(DatasetElementModelTest, AnIdInAnotherCaseAsks)
{
    Load("<Dataset id=\"ds1\"><ColumnInfo><Column id=\"ABC\"/><Column id=\"x\"/></ColumnInfo></Dataset>");
    // The host hands out its scripted answers in order, and this first one is a no.
    host.answers = {false};
    EXPECT_FALSE(model.ChangeColumnCell(1, 0, "abc"));
    // Saying no keeps the old id, just like a refused text.
    EXPECT_EQ(model.ColumnCell(1, 0), "x");
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0], "Confirm: Type with same id but different case exists. Do you want to use the Id?");
    // The same edit again, now with a yes: abc is stored although ABC exists.
    host.answers = {true};
    EXPECT_TRUE(model.ChangeColumnCell(1, 0, "abc"));
    EXPECT_EQ(model.ColumnCell(1, 0), "abc");
}

TEST_F(DatasetElementModelTest, BlobColumnsStoreBase64)
{
    // Column0 to BLOB and back; the empty cell stays empty.
    Load("<Dataset id=\"ds1\"><ColumnInfo><Column id=\"a\" type=\"STRING\"/></ColumnInfo><Rows>"
         "<Row><Col id=\"a\">h\xc3\xa9</Col></Row><Row><Col id=\"a\"/></Row></Rows></Dataset>");
    // Changing the type converts the stored cells. The text is the three bytes 68 c3 a9 in UTF-8,
    // which make aMOp in Base64; the empty Col has nothing to encode.
    ASSERT_TRUE(model.ChangeColumnCell(0, 1, "BLOB"));
    EXPECT_EQ(Bytes(), "<Dataset id=\"ds1\"><ColumnInfo><Column id=\"a\" type=\"BLOB\"/></ColumnInfo><Rows>"
                       "<Row><Col id=\"a\">aMOp</Col></Row><Row><Col id=\"a\"/></Row></Rows></Dataset>");
    // The cell still shows the same text, since the model decodes it for display.
    EXPECT_EQ(model.RowCell(0, 0).text, "h\xc3\xa9");
    // Typed text in a BLOB column is stored as Base64 of its bytes.
    ASSERT_TRUE(model.ChangeRowCell(1, 0, "hi"));
    // The two bytes 68 69 of hi need one padding sign, which gives aGk=.
    EXPECT_NE(Bytes().find("<Col id=\"a\">aGk=</Col>"), std::string::npos);
    // Back to STRING, both cells are decoded again, the one that was typed while the column was
    // BLOB included.
    ASSERT_TRUE(model.ChangeColumnCell(0, 1, "STRING"));
    EXPECT_EQ(Bytes(), "<Dataset id=\"ds1\"><ColumnInfo><Column id=\"a\" type=\"STRING\"/></ColumnInfo><Rows>"
                       "<Row><Col id=\"a\">h\xc3\xa9</Col></Row><Row><Col id=\"a\">hi</Col></Row></Rows></Dataset>");

    // Bytes that are no UTF-8 text keep their Base64, and a line names them.
    Load("<Dataset id=\"ds1\"><ColumnInfo><Column id=\"a\" type=\"BLOB\"/></ColumnInfo><Rows>"
         "<Row><Col id=\"a\">/w==</Col></Row></Rows></Dataset>");
    // The Base64 /w== is the single byte ff, which cannot occur in UTF-8. The type change still
    // succeeds and just this cell keeps its text.
    ASSERT_TRUE(model.ChangeColumnCell(0, 1, "STRING"));
    EXPECT_NE(Bytes().find(">/w==<"), std::string::npos);
    // A single line in all, so the conversions above reported nothing.
    ASSERT_EQ(host.lines.size(), 1u);
    EXPECT_EQ(host.lines[0],
              "[Error:] The value of column 'a' in row 0 of dataset 'ds1' is not valid Base64 and keeps its text.");
}

TEST_F(DatasetElementModelTest, SetNullAndSetEmpty)
{
    // Set Empty: an undefined cell gets an empty Col at the end of its row;
    // an empty one stays as it is.
    model.SetCellsEmpty({{1, 0}, {1, 1}});
    // Cell (1, 0) was undefined and gets its Col after the existing one, not in column order. Cell
    // (1, 1) was already empty and must not get a second Col.
    EXPECT_NE(Bytes().find("<Row><Col id=\"Column2\"/><Col id=\"Column0\"/></Row>"), std::string::npos);
    std::vector<Record> records = LastStep();
    ASSERT_EQ(records.size(), 1u);
    // Two cells were passed, but there is one record, and its kind differs from the (26, …)
    // records of the single cell edits.
    EXPECT_EQ(std::make_pair(records[0].area, records[0].action), std::make_pair(1, 24));
    // Set Null removes the first Col of the id.
    model.SetCellsUndefined({{0, 0}});
    EXPECT_NE(Bytes().find("<Row><Col id=\"b\">aGk=</Col></Row>"), std::string::npos);
    // Without its Col the cell is undefined, not empty; the other cell of the row is untouched.
    EXPECT_FALSE(model.RowCell(0, 0).defined);
    ExpectEngineFollows();
    // The setting was off before the two commands and must be off after them.
    EXPECT_FALSE(model.WholeDatasetUndo()) << "the host's setting comes back";
}

TEST_F(DatasetElementModelTest, DeletingRowsAndColumns)
{
    Load("<Dataset id=\"ds1\"><ColumnInfo><Column id=\"a\"/></ColumnInfo><Rows>"
         "<Row><Col id=\"a\">0</Col></Row><Row><Col id=\"a\">1</Col></Row><Row><Col id=\"a\">2</Col></Row>"
         "<Row><Col id=\"a\">3</Col></Row><Row><Col id=\"a\">4</Col></Row><Row><Col id=\"a\">5</Col></Row>"
         "</Rows></Dataset>");
    // The selection is out of order and names row 2 twice, but the row must be deleted once.
    // Otherwise the row that moves up into its place would go as well.
    model.DeleteRows({2, 5, 2});
    const std::vector<Record> records = LastStep();
    ASSERT_EQ(records.size(), 2u);
    // Going from the highest index down keeps the lower ones valid: removing row 5 first does not
    // move row 2.
    EXPECT_EQ(records[0].sequence, 5) << "the highest first";
    EXPECT_EQ(records[1].sequence, 2);
    ASSERT_EQ(model.RowCount(), 4);
    // Rows 0, 1, 3 and 4 remain, so index 2 now holds the text 3.
    EXPECT_EQ(model.RowCell(2, 0).text, "3");
    // The last column takes the rows and ColumnInfo with it.
    model.DeleteColumns({0});
    EXPECT_EQ(Bytes(), "<Dataset id=\"ds1\"/>");
    EXPECT_EQ(model.RowCount(), 0);
    // The engine is checked directly, since an emptied element must also clear the columns and
    // rows it had taken over.
    auto* dataset = CyObjectAs<Cy_NormalDataset>(engine.Get());
    EXPECT_EQ(dataset->GetRawColCount(), 0) << "an element without children clears the layout";
    EXPECT_EQ(dataset->GetRowCount(), 0);
}

TEST_F(DatasetElementModelTest, WholeDatasetRecordsAndHomes)
{
    // The global variables: (6, 4) with the element's index in its file.
    const char* globals = "<GlobalVariables><Dataset id=\"ds0\"/><Dataset id=\"ds1\"/></GlobalVariables>";
    // Load is not used here because it attaches the root, and the dataset under test is the root's
    // second child.
    doc.reset(xmlReadMemory(globals, int(std::strlen(globals)), "g.xml", nullptr, XML_PARSE_NOBLANKS));
    ASSERT_TRUE(doc);
    _xmlNode* second = xmlLastElementChild(xmlDocGetRootElement(doc.get()));
    ASSERT_TRUE(model.Attach(second, engine.Get(), "ds1", ""));
    model.SetHome(DatasetHome::GlobalVariables);
    // With this set, an edit is recorded as a change of the dataset as a whole.
    model.SetWholeDatasetUndo(true);
    EXPECT_EQ(model.AddConstColumn(), 0);
    std::vector<Record> records = LastStep();
    // Recorded piece by piece, adding the first const column to an empty dataset gives two
    // records, for ColumnInfo and the column; here the whole edit is one.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(std::make_pair(records[0].area, records[0].action), std::make_pair(6, 4));

    // Home 2 records nothing and closes no step.
    host.filed.clear();
    // Cleared and sampled first, so that the step closed above does not hide a missing or an extra
    // one.
    const int steps = host.steps;
    model.SetHome(DatasetHome::None);
    // The edit itself still happens, and the new column gets index 1 after the one added above.
    EXPECT_EQ(model.AddConstColumn(), 1);
    EXPECT_TRUE(host.filed.empty());
    EXPECT_EQ(host.steps, steps);
}

TEST_F(DatasetElementModelTest, WidthsAreRememberedPerFormAndDataset)
{
    // Changes one width and leaves the other two at their default of 100.
    model.SetColumnWidth(1, 140);
    model.Detach();
    // Detaching stores the widths of all three columns, the default ones included, under the
    // form's path and the dataset's id.
    EXPECT_EQ(formdesigner_test::NodeText(model.WidthMemoryRoot()),
              "<DatasetColumnInfo><DatasetParent globaldataset=\"false\" id=\"/p/form.jfdl\"><Dataset id=\"ds1\"><Rows>"
              "<Col id=\"Column0\" size=\"100\"/><Col id=\"Column2\" size=\"140\"/><Col id=\"b\" size=\"100\"/>"
              "</Rows></Dataset></DatasetParent></DatasetColumnInfo>");
    ASSERT_TRUE(model.Attach(Element(), engine.Get(), "ds1", "/p/form.jfdl"));
    // Attaching with the same path and id brings the stored width back.
    EXPECT_EQ(model.ColumnWidth(1), 140);
    // The order matters: the stored widths are dropped first, and Detach with false then leaves
    // without storing the current 140 again. A plain Detach would write it back, and the default
    // would not return below.
    model.ForgetColumnWidths("/p/form.jfdl");
    model.Detach(false);
    ASSERT_TRUE(model.Attach(Element(), engine.Get(), "ds1", "/p/form.jfdl"));
    EXPECT_EQ(model.ColumnWidth(1), 100);
}

TEST(DatasetListColumns, FromTheColumnDescription)
{
    // The position in this list is the column number that the cell functions take: 0 for id, 1 for
    // type and 2 for size.
    const auto columns = lumide::contents::ColumnsListColumns();
    ASSERT_EQ(columns.size(), 5u);
    std::vector<std::string> captions;
    for (const auto& column : columns)
        captions.push_back(column.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"id", "type", "size", "prop", "sumtext"}));
    EXPECT_EQ(columns[1].cellKind, 2);
    EXPECT_EQ(columns[2].cellKind, 5);
    EXPECT_EQ(columns[0].cellKind, 0);
    // The texts are compared in full, so the order of the choices counts as well. BLOB is the type
    // that makes a column store Base64.
    EXPECT_EQ(columns[1].dropDown, "STRING,INT,FLOAT,BIGDECIMAL,DATE,TIME,DATETIME,BLOB");
    EXPECT_EQ(columns[3].dropDown, "NONE,COUNT,SUM,MAX,MIN,AVG,TEXT,KEY");
    const auto consts = lumide::contents::ConstColumnsListColumns();
    ASSERT_EQ(consts.size(), 4u);
    // Const columns offer the same types as columns do, so a type added to one list has to appear
    // in the other.
    EXPECT_EQ(consts[1].dropDown, columns[1].dropDown);
    EXPECT_EQ(consts[2].width, 60);
}

}  // namespace contents_test
