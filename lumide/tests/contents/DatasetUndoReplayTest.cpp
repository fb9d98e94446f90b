// The dataset model's undo steps replayed by the form view itself: each
// edit of a form's dataset through the model, filed as the canvas host's
// undo group, gives the saved bytes before on Undo and after on Redo.
#include "tests/contents/ContentsTestHost.h"
#include "tests/formdesigner/view/FormViewTreeScene.h"

#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumide/contents/core/DatasetClipboard.h"
#include "lumide/contents/core/DatasetElementModel.h"

#include <libxml/parser.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace contents_test {

using lumide::contents::DatasetElementModel;

// Runs a table of dataset edits against a form open in a view and compares the form's text before
// the edit, after it, after Undo and after Redo. Two hooks on the test host join the model to the
// view: one hands it the canvas's pending undo, the other closes the step through the form's undo
// point. Most edits go straight to the model, the pastes through a clipboard built on that same
// model. At the end of each pass the edit is undone once more, so every row of the table starts
// from this form.
constexpr char kDatasetForm[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.5">
  <Form id="design" titletext="Orders" left="0" top="0" width="400" height="300">
    <Objects>
      <Dataset id="ds1">
        <ColumnInfo>
          <ConstColumn id="ConstColumn0" type="STRING" size="30" value="k"/>
          <Column id="Column0" type="STRING" size="256"/>
          <Column id="Column2" type="STRING" size="256"/>
          <Column id="b" type="BLOB" size="256"/>
        </ColumnInfo>
        <Rows>
          <Row>
            <Col id="Column0">x</Col>
            <Col id="b">aGk=</Col>
          </Row>
          <Row>
            <Col id="Column2"/>
          </Row>
          <Row/>
        </Rows>
      </Dataset>
    </Objects>
    <Layout>
      <Button id="Button00" left="10" top="10" width="80" height="30" text="A" taborder="0"/>
    </Layout>
  </Form>
</FDL>)";

class DatasetUndoReplayTest : public form_design_view_test::FormViewTreeFixture {
protected:
    // The dataset covers the cell states the edits depend on: row 0 has no Col for Column2, row 1
    // has one without text, and row 2 has no Col at all. Column b is the BLOB column.
    std::string FormText() const override { return kDatasetForm; }
    void SetUp() override
    {
        FormViewTreeFixture::SetUp();
        // An ASSERT that fails in the base SetUp only returns from that function, so without this
        // test the lines below would go on with a form that may not be there.
        if (HasFatalFailure())
            return;
        // The canvas is asked at each call, so an edit gets the undo group pending at that moment
        // and not one captured during SetUp.
        contents.external = [this] { return canvas->GetPendingUndo(); };
        contents.closeStep = [this] { (void)form->OnUndoPoint(); };
        CTiObject* dataset = item->FindObjectItem("ds1");
        ASSERT_NE(dataset, nullptr);
        // The model needs both sides of one dataset: the element from the design item and the live
        // object from the form, found by the same ID.
        ASSERT_TRUE(model.Attach(dataset->GetNode(), form->GetInvObjByIDList(Cy_XString("ds1")), "ds1", formPath));
    }

    TestHost contents;
    DatasetElementModel model{contents};
    lumide::contents::DatasetClipboard clipboard{model};
};

TEST_F(DatasetUndoReplayTest, EveryEditUndoesByteForByte)
{
    // An ASSERT inside an edit leaves only its lambda, so the text comparisons of that row still
    // run after it.
    struct Row {
        const char* what;
        std::function<void(DatasetElementModel&)> edit;
        bool whole = false;
    };
    // Numbers are zero-based places in kDatasetForm. AddColumn gives 3 because Column0, Column2
    // and b hold 0 to 2, and AddRow gives 3 after three rows. The typing case aims at row 2, which
    // has no Col to change, so one must be created and Undo must take it away again.
    const std::vector<Row> rows = {
        {"add const column", [](DatasetElementModel& m) { ASSERT_EQ(m.AddConstColumn(), 1); }},
        {"insert const column", [](DatasetElementModel& m) { ASSERT_EQ(m.InsertConstColumn(0), 0); }},
        {"delete const column", [](DatasetElementModel& m) { m.DeleteConstColumns({0}); }},
        {"const attribute", [](DatasetElementModel& m) { ASSERT_TRUE(m.ChangeConstCell(0, 3, "v")); }},
        {"column rename", [](DatasetElementModel& m) { ASSERT_TRUE(m.ChangeColumnCell(0, 0, "c0")); }},
        {"column to BLOB", [](DatasetElementModel& m) { ASSERT_TRUE(m.ChangeColumnCell(0, 1, "BLOB")); }},
        {"add column", [](DatasetElementModel& m) { ASSERT_EQ(m.AddColumn(), 3); }},
        {"delete column", [](DatasetElementModel& m) { m.DeleteColumns({0}); }},
        {"add row", [](DatasetElementModel& m) { ASSERT_EQ(m.AddRow(), 3); }},
        {"insert row", [](DatasetElementModel& m) { ASSERT_EQ(m.InsertRow(1), 1); }},
        {"delete rows", [](DatasetElementModel& m) { m.DeleteRows({0, 2}); }},
        {"cell change", [](DatasetElementModel& m) { ASSERT_TRUE(m.ChangeRowCell(0, 0, "y")); }},
        {"BLOB cell", [](DatasetElementModel& m) { ASSERT_TRUE(m.ChangeRowCell(0, 2, "h\xc3\xa9")); }},
        {"typing into an undefined cell", [](DatasetElementModel& m) { ASSERT_TRUE(m.ChangeRowCell(2, 1, "n")); }},
        {"set empty", [](DatasetElementModel& m) { m.SetCellsEmpty({{1, 0}, {2, 2}}); }},
        {"set null", [](DatasetElementModel& m) { m.SetCellsUndefined({{0, 0}}); }},
        {"paste of two rows",
         [this](DatasetElementModel&) {
             const char text[] = "<QdDatasetClipBoard><Row><Col id=\"Column2\">p</Col></Row>"
                                 "<Row><Col id=\"b\">aGk=</Col></Row></QdDatasetClipBoard>";
             xmlDoc* pasted = xmlReadMemory(text, int(sizeof(text) - 1), "c.xml", nullptr, 0);
             ASSERT_EQ(clipboard.PasteXml(lumide::contents::DatasetList::Rows, xmlDocGetRootElement(pasted)), 3);
             // The pasted document is gone before Undo and Redo run, so the undo step cannot lean
             // on its nodes.
             xmlFreeDoc(pasted);
         }},
        {"paste of const columns",
         [this](DatasetElementModel&) {
             // The pasted ID is already taken by the form's own ConstColumn0, so this also covers
             // a paste with a clashing ID.
             const char text[] = "<QdDatasetClipBoard><ConstColumn id=\"ConstColumn0\" value=\"q\"/></QdDatasetClipBoard>";
             xmlDoc* pasted = xmlReadMemory(text, int(sizeof(text) - 1), "c.xml", nullptr, 0);
             ASSERT_EQ(clipboard.PasteXml(lumide::contents::DatasetList::Const, xmlDocGetRootElement(pasted)), 1);
             xmlFreeDoc(pasted);
         }},
        {"text paste adding a row and a column",
         [this](DatasetElementModel&) {
             // Two lines of two values start at row 2 and column 2, the last of each. The block
             // therefore reaches row 3 and column 3, which do not exist yet, and a single Undo has
             // to remove both.
             ASSERT_EQ(clipboard.PasteText(lumide::contents::DatasetList::Rows, "1\t2\n3\t4\n", 2, 2), 2);
         }},
        {"text paste into cells", [this](DatasetElementModel&) {
             // Two values from this place fit inside the existing three rows and three columns, so
             // only cells change.
             ASSERT_EQ(clipboard.PasteText(lumide::contents::DatasetList::Rows, "1\t2\n", 1, 0), 1);
         }},
        {"whole-dataset cell change", [](DatasetElementModel& m) { ASSERT_TRUE(m.ChangeRowCell(0, 0, "z")); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Set just for this edit and cleared after it, so that the mode does not leak into the
        // next row.
        model.SetWholeDatasetUndo(row.whole);
        const Texts texts = Run([&] { row.edit(model); });
        model.SetWholeDatasetUndo(false);
        // An edit that changed nothing would pass the Undo and Redo comparisons without proving
        // anything.
        EXPECT_NE(texts.b1, texts.b0);
        EXPECT_EQ(texts.undone, texts.b0);
        EXPECT_EQ(texts.redone, texts.b1);
        // The next row starts from the state before this one.
        ASSERT_EQ(view->Undo(), 1);
        // The view's Undo changed the dataset without going through the model, so the model has to
        // read it again before the next edit.
        model.ResetAndRefresh();
    }
}

}  // namespace contents_test
