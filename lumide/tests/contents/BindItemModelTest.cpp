// The bind item editor's model over a designed form with three bind
// items: rows and new ids, the Bind ID check, the property list's filter,
// presets, OK in edit mode (one undo step back to the bytes before) and in
// create mode (components at the adjusted point, 10 apart; a form that no
// longer writes keeps the editor open with the components removed).
#include "tests/contents/ContentsTestHost.h"
#include "tests/formdesigner/view/FormViewTreeScene.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumide/contents/core/BindItemModel.h"
#include "lumide/formdesigner/bindings/BindItemsList.h"
#include "tests/formdesigner/XmlNodeText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace contents_test {

using lumide::contents::BindItemModel;

// Drives BindItemModel over a real designed form and checks its rows, its message boxes and the
// Bind element it writes. The form below supplies three items, one bound to a component that does
// not exist. The fixture builds the form and gives the host access to it; Model() then fills in
// components and datasets and opens the editor model. Edits stay in the model's rows until Accept,
// which returns 1 when done, 0 when the form could not be written and -1 when create mode has no
// rows.
constexpr char kBindForm[] = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.5">
  <Form id="design" titletext="Orders" left="0" top="0" width="400" height="300">
    <Objects>
      <Dataset id="ds1">
        <ColumnInfo>
          <ConstColumn id="k" type="STRING" size="30" value="1"/>
          <Column id="name" type="STRING" size="256"/>
        </ColumnInfo>
      </Dataset>
    </Objects>
    <Layout>
      <Edit id="Edit00" left="10" top="10" width="100" height="24" taborder="0"/>
      <Button id="Button00" left="10" top="50" width="80" height="30" text="A" taborder="1"/>
    </Layout>
    <Bind>
      <BindItem id="ITEM0" compid="Edit00" propid="value" datasetid="ds1" columnid="name"/>
      <BindItem id="b1" compid="Button00" propid="text" datasetid="ds1" columnid="name"/>
      <BindItem id="b2" compid="gone" propid="text" datasetid="ds1" columnid="k"/>
    </Bind>
  </Form>
</FDL>)";

// Create mode offers the visible classes the engine knows: not Dataset,
// not a class of no module.
constexpr char kCreateTypes[] = "<TypeDefinition><Components><Component id=\"Edit\"/><Component id=\"Dataset\"/>"
                                "<Component id=\"Missing\"/><Component id=\"Button\"/></Components></TypeDefinition>";

// Stands between the model and the form. CreateComponent notes the point and makes a real
// component, while DeleteComponent only notes the request, so components of a failed Accept remain
// in the form.
class BindHost : public TestHost {
public:
    // The size is less one to keep the literal's terminating null out of the parsed text.
    BindHost() { typeDefinition.reset(xmlReadMemory(kCreateTypes, int(sizeof kCreateTypes - 1), "td.xml", nullptr, 0)); }
    Cy_PlatformGlobal* DesignGlobal() override { return global; }
    Cy_PIDFormBase* DesignForm() override { return designForm; }
    void CreateOrigin(Cy_Object*, int& x, int& y) override
    {
        // Two different, nonzero offsets, so that a swapped or forgotten axis shows in the created
        // points.
        x = 5;
        y = 7;
    }
    Cy_Object* CreateComponent(const std::string& classId, Cy_Object* container, int x, int y) override
    {
        points.emplace_back(x, y);
        return designForm->CreateComponent(Cy_XString(classId.c_str()), x, y, container);
    }
    void DeleteComponent(Cy_Object* component) override { deleted.push_back(component); }
    bool FormWrites() override { return writes; }
    Cy_PIDFormBase* designForm = nullptr;
    Cy_PlatformGlobal* global = nullptr;
    std::vector<std::pair<int, int>> points;
    std::vector<Cy_Object*> deleted;
    // Set to false to make Accept fail at its save step.
    bool writes = true;
};

class BindItemModelTest : public form_design_view_test::FormViewTreeFixture {
protected:
    std::string FormText() const override { return kBindForm; }
    void SetUp() override
    {
        FormViewTreeFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // lines below would use a form or scene that was never made.
        if (HasFatalFailure())
            return;
        contents.designForm = form;
        contents.global = scene->Global();
        // The lambdas capture the fixture and look up canvas and form when called, not now.
        contents.external = [this] { return canvas->GetPendingUndo(); };
        contents.closeStep = [this] { (void)form->OnUndoPoint(); };
    }
    // Builds a model as the editor would have it on opening; components and datasets are set
    // before Open. The labels, such as "Edit00 (Edit)", are what the Object column shows and what
    // ChangeCell takes in edit mode.
    BindItemModel Model(BindItemModel::Mode mode)
    {
        BindItemModel model(contents, item.Get(), mode);
        model.SetComponents({{"Edit00 (Edit)", form->GetObjectByIDList(Cy_XString("Edit00")), "Edit00"},
                             {"Button00 (Button)", form->GetObjectByIDList(Cy_XString("Button00")), "Button00"}});
        // The columns stand in the reverse of the form's order, so ColumnList returning "name,k"
        // shows that it follows this list.
        model.SetDatasets({{"ds1", {"name", "k"}}});
        model.Open();
        return model;
    }
    std::string BindText() { return formdesigner_test::NodeText(lumide::formbindings::BindElement(item.Get(), false)); }

    BindHost contents;
};

TEST_F(BindItemModelTest, RowsIdsAndTheirCheck)
{
    BindItemModel model = Model(BindItemModel::Edit);
    ASSERT_EQ(model.Rows().size(), 3u);
    EXPECT_EQ(model.Rows()[0].object, "Edit00 (Edit)");
    EXPECT_EQ(model.Rows()[2].object, "gone") << "an unknown compid is shown as it is";
    EXPECT_EQ(model.RowComponentId(0), "Edit00");
    EXPECT_EQ(model.MakeNewBindId(), "item1") << "ITEM0 takes item0 in any case";
    EXPECT_EQ(model.ColumnList(0), "name,k");
    EXPECT_EQ(model.ObjectList(), "Edit00 (Edit),Button00 (Button)");

    struct Row {
        std::string text;
        bool accepted;
        std::string box;
    };
    // Refused texts come first because each expects row 0 to be still ITEM0; "fresh" is accepted
    // and changes it, so it must stay last. B1 collides with the item b1, as ids compare without
    // regard to case.
    const std::vector<Row> rows = {
        {"B1", false, "Error/16: 'B1' is already exist."},
        {"", false, "Warning/48: Bind Id is empty. Enter a Bind Id."},
        {"1x", false, "Error/16: Invalid Bind Id."},
        {"fresh", true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Emptied for each row, so that the comparison below sees just the message of this change.
        contents.boxes.clear();
        const auto verdict = model.ChangeCell(0, BindItemModel::IdColumn, row.text, "ITEM0");
        EXPECT_EQ(verdict.accepted, row.accepted);
        EXPECT_EQ(model.Rows()[0].id, row.accepted ? row.text : "ITEM0");
        EXPECT_EQ(contents.boxes, row.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.box});
    }
    // A new Object empties the Property, a new Dataset the Column ID.
    (void)model.ChangeCell(1, BindItemModel::ObjectColumn, "Edit00 (Edit)", "");
    EXPECT_EQ(model.Rows()[1].property, "");
    (void)model.ChangeCell(1, BindItemModel::DatasetColumn, "ds1", "");
    // The form already bound b1 to ds1; choosing the same dataset again still empties the column.
    EXPECT_EQ(model.Rows()[1].column, "");
}

TEST_F(BindItemModelTest, ThePropertyListLeavesOutWhatCannotBeBound)
{
    BindItemModel model = Model(BindItemModel::Edit);
    // Commas at both ends let a search for ",id," match a whole name and not the tail of a longer
    // one.
    const std::string list = "," + model.PropertyList(0) + ",";
    // An empty property list would leave just the two added commas, and the absence checks below
    // would then pass for nothing.
    ASSERT_GT(list.size(), 2u);
    // "value" is missing although row 0 is itself the item that binds it.
    for (const char* left : {",id,", ",style,", ",value,"})
        EXPECT_EQ(list.find(left), std::string::npos) << left;
    std::vector<std::string> names;
    // The closing comma guarantees that find succeeds. For ",a,bc," the loop takes "a" from 1 to 2
    // and "bc" from 3 to 5, then ends at 6, the size.
    for (size_t at = 1; at < list.size();) {
        const size_t end = list.find(',', at);
        names.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // Every name left is a property the component writes.
    Cy_Object* edit = form->GetObjectByIDList(Cy_XString("Edit00"));
    for (const std::string& name : names) {
        const _MAP_OBJPROP_INFO* row = edit->FindObjPropInfo(name.c_str());
        ASSERT_NE(row, nullptr) << name;
        // None of the five bits may be set; one is enough to keep a property out of the list.
        EXPECT_EQ(row->info.flags & (0x20u | 0x40u | 0x80u | 0x1000u | 0x10000000u), 0u) << name;
    }
}

TEST_F(BindItemModelTest, Presets)
{
    BindItemModel model = Model(BindItemModel::Edit);
    // Edit00's value is already taken by ITEM0, so the preset is refused with a box and no row is
    // added.
    EXPECT_FALSE(model.ApplyPresets("Edit00", "value", "", ""));
    EXPECT_EQ(contents.boxes, (std::vector<std::string>{"Error/16: The property already binded.\n\"value\" (of Edit00)"}));
    EXPECT_EQ(model.Rows().size(), 3u);
    // Without a property: "value" when the component offers it, else "text".
    model.DeleteRows({0, 1});
    ASSERT_TRUE(model.ApplyPresets("Edit00", "", "ds1", "name"));
    EXPECT_EQ(model.Rows().back().object, "Edit00 (Edit)");
    EXPECT_EQ(model.Rows().back().property, "value");
    EXPECT_EQ(model.Rows().back().column, "name");
    ASSERT_TRUE(model.ApplyPresets("Button00", "", "", ""));
    EXPECT_EQ(model.Rows().back().property, "text");
}

TEST_F(BindItemModelTest, OkRewritesBindAsOneUndoStep)
{
    // The texts hold the form before, after, undone and redone. Equality of undone and b0 shows
    // that deleting three rows takes a single undo step.
    const Texts texts = Run([&] {
        BindItemModel model = Model(BindItemModel::Edit);
        model.DeleteRows({0, 1, 2});
        EXPECT_EQ(model.Accept(), 1);
    });
    // The element itself stays, empty, when its last item goes.
    EXPECT_EQ(BindText(), "<Bind/>");
    EXPECT_NE(texts.b1.find("<Bind/>"), std::string::npos);
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
}

TEST_F(BindItemModelTest, CreateModeMakesComponentsTenApart)
{
    // The form's three items are not rows in create mode, so a newly opened model has nothing to
    // accept.
    BindItemModel none = Model(BindItemModel::Create);
    EXPECT_EQ(none.Accept(), -1) << "no rows: as Cancel";

    BindItemModel model = Model(BindItemModel::Create);
    // Here the Object column offers class names instead of components, sorted, with Dataset and
    // Missing left out.
    EXPECT_EQ(model.ObjectList(), "Button,Edit");
    model.SetCreatePoint(nullptr, 100, 120);
    for (int i = 0; i < 3; ++i) {
        const int row = model.AddRow();
        (void)model.ChangeCell(row, BindItemModel::ObjectColumn, "Button", "");
        (void)model.ChangeCell(row, BindItemModel::PropertyColumn, "text", "");
    }
    // The class's rows, with no bound test: Button00's bound "text" is
    // offered for a new Button.
    const std::string list = "," + model.PropertyList(0) + ",";
    EXPECT_NE(list.find(",text,"), std::string::npos) << list;
    for (const char* left : {",id,", ",style,"})
        EXPECT_EQ(list.find(left), std::string::npos) << left;
    EXPECT_EQ(model.PropertyList(model.AddRow()), "") << "a row without class clears the list";
    // The classless row goes again, so that Accept works on exactly the three buttons.
    model.DeleteRows({3});
    EXPECT_EQ(model.Rows()[0].id, "item1") << "the form's ITEM0 counts in create mode";
    contents.writes = false;
    EXPECT_EQ(model.Accept(), 0);
    // All three components had been created before the save failed, and each is handed back for
    // deletion.
    EXPECT_EQ(contents.deleted.size(), 3u);
    EXPECT_EQ(contents.boxes.back().rfind("Error/16: Fail to save xml.\n\"", 0), 0u);
    EXPECT_EQ(lumide::formbindings::FindBindItemById(item.Get(), "item1"), nullptr) << "Bind stays as it was";

    // The failed Accept left the rows in the model, so the same model can be accepted again.
    contents.writes = true;
    // The failed attempt recorded its three points too; they must not mix with those of the
    // second.
    contents.points.clear();
    EXPECT_EQ(model.Accept(), 1);
    // The origin (5, 7) is taken from (100, 120), giving (95, 113); each further row adds 10 to
    // both coordinates.
    EXPECT_EQ(contents.points, (std::vector<std::pair<int, int>>{{95, 113}, {105, 123}, {115, 133}}));
    const std::string bind = BindText();
    EXPECT_NE(bind.find("<BindItem id=\"ITEM0\""), std::string::npos) << "create mode keeps the items";
    // The third row has item3, after item1 and item2. The component's number is left open because
    // the buttons of the first attempt are still in the form.
    EXPECT_NE(bind.find("<BindItem id=\"item3\" compid=\"Button"), std::string::npos) << bind;
}

}  // namespace contents_test
