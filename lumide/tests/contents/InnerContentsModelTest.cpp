// The generic contents model over a combo of a designed form: its columns
// from the class's column properties, Cols read with case and written
// without, rows added, inserted and deleted, the Dataset element OK
// writes and the inner dataset that loads it; a component without an
// inner-dataset property, and Close, change nothing.
#include "tests/contents/ContentsTestHost.h"
#include "tests/formdesigner/view/FormViewTreeScene.h"

#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumide/contents/core/ContentsXml_p.h"
#include "lumide/contents/core/InnerContentsModel.h"
#include "tests/formdesigner/XmlNodeText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace contents_test {

using lumide::contents::InnerContentsModel;

// Takes an InnerContentsModel from a combo's Dataset element in a designed form to the element and
// inner dataset that Accept produces. The model gets its target and contents node, is opened, and
// then takes row and cell edits by index. Those edits stay in the model's own element: the form's
// node reads the same before and after, and Accept fills only the component's inner dataset and
// the model's Result. A button serves as the component that has no inner dataset.
constexpr char kComboLayout[] =
    "    <Layout>\n"
    "      <Combo id=\"cb\" left=\"10\" top=\"20\" width=\"120\" height=\"24\">\n"
    "        <Dataset id=\"innerdataset\">\n"
    "          <ColumnInfo><Column id=\"codecolumn\" size=\"256\"/><Column id=\"datacolumn\" size=\"256\"/></ColumnInfo>\n"
    "          <Rows>\n"
    "            <Row><Col id=\"codecolumn\">0</Col><Col id=\"datacolumn\">zero</Col><Col id=\"note\">kept</Col></Row>\n"
    "            <Row><Col id=\"CodeColumn\">1</Col></Row>\n"
    "            <Row><Col id=\"codecolumn\">2</Col></Row>\n"
    "            <Row><Col id=\"codecolumn\">3</Col></Row>\n"
    "            <Row><Col id=\"codecolumn\">4</Col></Row>\n"
    "          </Rows>\n"
    "        </Dataset>\n"
    "      </Combo>\n"
    "      <Button id=\"b\" left=\"10\" top=\"60\" width=\"80\" height=\"30\"/>\n"
    "    </Layout>\n";

class InnerContentsModelTest : public form_design_view_test::FormViewTreeFixture {
protected:
    // The codes 0 to 4 make each row recognizable after deletions. Row 0 also has a Col named
    // note, which is no column of the combo, and row 1 spells its ID CodeColumn.
    std::string FormText() const override { return form_design_view_test::FormWith("FDL", "1.5", kComboLayout); }
    // Component gives the live object and Node the design element of the same ID; the model is
    // given both.
    Cy_Object* Component(const char* id) { return form->GetObjectByIDList(Cy_XString(id)); }
    _xmlNode* Node(const char* id) { return item->FindObjectItem(id)->GetNode(); }
    // The model over the combo, opened on its Dataset child.
    void OpenCombo(InnerContentsModel& model)
    {
        // Target and contents node are both set before Open, which takes no arguments and has only
        // them to build the rows from.
        model.SetTarget(Component("cb"), Node("cb"));
        model.SetContentsNode(lumide::contents::xml::FirstChild(Node("cb"), "Dataset"));
        model.Open();
    }

    TestHost contents;
};

TEST_F(InnerContentsModelTest, ColumnsAndCellsFromTheClass)
{
    EXPECT_TRUE(lumide::contents::HasContentsKindProperty(Component("cb")));
    EXPECT_FALSE(lumide::contents::HasContentsKindProperty(Component("b")));
    InnerContentsModel model(contents);
    OpenCombo(model);
    // The note Col of row 0 adds no column here, because the list does not come from the cells.
    EXPECT_EQ(model.Columns(), (std::vector<std::string>{"codecolumn", "datacolumn"}));
    ASSERT_EQ(model.RowCount(), 5);
    EXPECT_EQ(model.Cell(0, 1), "zero");
    EXPECT_EQ(model.Cell(1, 0), "") << "a Col in another case is not shown";
    // ... but an edit of that cell writes into it.
    model.ChangeCell(1, 0, "one");
    // The next pointer takes any sibling node, so this reaches row 1 only while no blank text
    // stands between the rows. The result shows that the existing Col was reused with its spelling
    // kept, and no second Col was added.
    EXPECT_EQ(formdesigner_test::NodeText(xmlFirstElementChild(lumide::contents::xml::FirstChild(model.ContentsNode(), "Rows"))->next),
              "<Row><Col id=\"CodeColumn\">one</Col></Row>");
}

TEST_F(InnerContentsModelTest, OkWritesTheDatasetAndLoadsIt)
{
    const std::string before = formdesigner_test::NodeText(Node("cb"));
    InnerContentsModel model(contents);
    OpenCombo(model);
    // Both indexes count from the rows as they were before the call, in whatever order they are
    // given. Codes 3 and 1 go and 0, 2, 4 stay; removing row 1 first and then index 3 of the
    // shortened list would have taken code 4 instead.
    model.DeleteRows({3, 1});
    EXPECT_EQ(model.Cell(1, 0), "2");
    EXPECT_EQ(model.Cell(2, 0), "4");
    // The new row takes index 1 and pushes code 2 down, giving 0, new, 2, 4, so the row added
    // below lands at index 4.
    EXPECT_EQ(model.InsertRow(1), 1);
    model.ChangeCell(1, 1, "new");
    EXPECT_EQ(model.AddRow(), 4);
    ASSERT_TRUE(model.Accept());
    // New rows get a Col for each column, empty if nothing was typed, while old rows are not
    // filled up: code 2 still has no datacolumn. The note Col survives although the model never
    // shows it.
    EXPECT_EQ(formdesigner_test::NodeText(model.Result()),
              "<Dataset id=\"innerdataset\"><ColumnInfo><Column id=\"codecolumn\" size=\"256\"/>"
              "<Column id=\"datacolumn\" size=\"256\"/></ColumnInfo><Rows>"
              "<Row><Col id=\"codecolumn\">0</Col><Col id=\"datacolumn\">zero</Col><Col id=\"note\">kept</Col></Row>"
              "<Row><Col id=\"codecolumn\"/><Col id=\"datacolumn\">new</Col></Row>"
              "<Row><Col id=\"codecolumn\">2</Col></Row><Row><Col id=\"codecolumn\">4</Col></Row>"
              "<Row><Col id=\"codecolumn\"/><Col id=\"datacolumn\"/></Row></Rows></Dataset>");
    auto* inner = CyObjectAs<Cy_Dataset>(GetInnerDataset(Component("cb"), nullptr));
    ASSERT_NE(inner, nullptr);
    // Five rows at the start, two deleted, one inserted and one added.
    EXPECT_EQ(inner->GetRowCount(), 5);
    EXPECT_EQ(formdesigner_test::NodeText(Node("cb")), before) << "the caller writes the element";
}

TEST_F(InnerContentsModelTest, WithoutAnInnerDatasetNothingIsWritten)
{
    InnerContentsModel model(contents);
    model.SetTarget(Component("b"), Node("b"));
    model.Open();
    EXPECT_TRUE(model.Columns().empty());
    EXPECT_FALSE(model.Accept());
    // The quotes are empty because a button has no inner-dataset property to name.
    EXPECT_EQ(contents.lines, (std::vector<std::string>{"[Error:] '' is not exist."}));
    // libxml2 returns null for a null parent too, so this holds whether there is no Result or one
    // without child elements.
    EXPECT_EQ(xmlFirstElementChild(model.Result()), nullptr);

    // Close after edits: component, node and inner dataset as they were.
    auto* inner = CyObjectAs<Cy_Dataset>(GetInnerDataset(Component("cb"), nullptr));
    // The value -1 stands for no inner dataset and is used again in the last comparison, so the
    // test works in both cases.
    const int rows = inner ? inner->GetRowCount() : -1;
    const std::string before = formdesigner_test::NodeText(Node("cb"));
    {
        // The model is destroyed without Accept before anything is compared, so a write made by
        // its destructor would show as well.
        InnerContentsModel closed(contents);
        OpenCombo(closed);
        closed.DeleteRows({0});
        closed.ChangeCell(0, 0, "x");
    }
    EXPECT_EQ(formdesigner_test::NodeText(Node("cb")), before);
    EXPECT_EQ(inner ? inner->GetRowCount() : -1, rows);
}

}  // namespace contents_test
