// Bind-item attributes: the first item of an id changed and recorded (also
// without a change of value), an unknown id or a missing element refused,
// the project tree's item following an id change only, and a component's
// rename carried to the items bound to its dotted id.
#include "lumide/formdesigner/bindings/BindItems.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "tests/formdesigner/edits/RecordingRecorder.h"
#include "tests/formdesigner/layouts/DesignTreeScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumide::formbindings;

namespace BindItemsTest {

// The id btn0 occurs twice, at the top level and inside div0, so that a bare id and the dotted
// path div0.btn0 can be told apart. item0 and item2 point at the first, item1 at the second; the
// counts and record orders expected below rest on this.
constexpr char kForm[] = R"(<FDL version="1.3"><Form id="bound" width="400" height="300"><Layout>
<Edit id="btn0" left="0" top="0" width="80" height="20"/>
<Div id="div0" left="0" top="40" width="200" height="100"><Layout>
<Edit id="btn0" left="0" top="0" width="80" height="20"/></Layout></Div></Layout>
<Objects><Dataset id="ds1"/></Objects>
<Bind><BindItem id="item0" compid="btn0" propid="value" datasetid="ds1" columnid="a"/>
<BindItem id="item1" compid="div0.btn0" propid="value" datasetid="ds1" columnid="b"/>
<BindItem id="item2" compid="btn0" propid="color" datasetid="ds1" columnid=""/></Bind></Form></FDL>)";

struct BindItemsScene : ::testing::Test {
    DesignTreeScene scene{kForm};
    RecordingRecorder recorder;
    HTREEITEM folder = nullptr;
    void SetUp() override
    {
        // A fatal failure here ends SetUp and keeps the test body from running, so FormItem() is
        // not used on a scene that is not ready.
        ASSERT_TRUE(scene.Ready());
        CTiTreeCtrl& tree = scene.Design().Tree();
        folder = tree.InsertItem("Bind", lumide::project::kItemBindFolder, nullptr, scene.FormItem()->GetTreeItem());
        // Same ids and order as the BindItem elements in kForm, since the tests compare the tree's
        // texts as an ordered list.
        for (const char* id : {"item0", "item1", "item2"})
            ASSERT_NE(tree.InsertItem(id, lumide::project::kItemBind, nullptr, folder), nullptr);
    }
    // Walks the direct children of the folder in sibling order, so a comparison also catches an
    // item that was moved, added or lost.
    std::vector<std::string> TreeTexts()
    {
        CTiTreeCtrl& tree = scene.Design().Tree();
        std::vector<std::string> texts;
        for (HTREEITEM item = tree.GetChildItem(folder); item; item = tree.GetNextSiblingItem(item))
            texts.emplace_back(tree.GetItemText(item).GetString());
        return texts;
    }
    std::string Attribute(const char* id, const char* name)
    {
        // A null value becomes "(none)", because a std::string must not be built from null and a
        // missing attribute should differ from an empty one.
        const char* value = Cy_XmlNode(FindBindItem(scene.FormItem(), id)).GetAttrStr(name);
        return value ? value : "(none)";
    }
};

TEST_F(BindItemsScene, AnAttributeOfTheItemWithThatIdIsSetAndRecordedEvenWhenUnchanged)
{
    CTiFDLItem* form = scene.FormItem();
    EXPECT_EQ(SetBindItemAttribute(form, "item1", "datasetid", "ds2", &recorder), 1);
    EXPECT_EQ(SetBindItemAttribute(form, "item1", "columnid", "b", &recorder), 1);
    EXPECT_EQ(SetBindItemAttribute(form, "item0", "extra", "x", &recorder), 1);
    // Ids match by case: ITEM1 does not find item1, so the call returns 0 and leaves no record.
    EXPECT_EQ(SetBindItemAttribute(form, "ITEM1", "datasetid", "ds3", &recorder), 0);
    EXPECT_EQ(SetBindItemAttribute(form, "item9", "datasetid", "ds3", &recorder), 0);
    // The cast selects the overload that takes the element itself instead of its id.
    EXPECT_EQ(SetBindItemAttribute(form, static_cast<_xmlNode*>(nullptr), "datasetid", "ds3", &recorder), 0);
    EXPECT_EQ(Attribute("item1", "datasetid"), "ds2");
    EXPECT_EQ(Attribute("item0", "extra"), "x");
    // Six calls leave three records, one for each call that returned 1. The attribute that was
    // absent before is recorded with an empty old value.
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"28 item1 datasetid 'ds1' -> 'ds2'",
                                                        "28 item1 columnid 'b' -> 'b'", "28 item0 extra '' -> 'x'"}));
    EXPECT_EQ(TreeTexts(), (std::vector<std::string>{"item0", "item1", "item2"}));
}

TEST_F(BindItemsScene, AnIdChangeRenamesTheItemInTheProjectTree)
{
    EXPECT_EQ(SetBindItemAttribute(scene.FormItem(), "item1", "id", "total", &recorder), 1);
    EXPECT_EQ(TreeTexts(), (std::vector<std::string>{"item0", "total", "item2"}));
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"28 item1 id 'item1' -> 'total'"}));
    // Once renamed, the element is found only by its new id; its other attributes stay.
    EXPECT_EQ(FindBindItem(scene.FormItem(), "item1"), nullptr);
    EXPECT_EQ(Attribute("total", "compid"), "div0.btn0");
}

TEST_F(BindItemsScene, ARenamedComponentCarriesItsBindItemsByItsWholeDottedId)
{
    // The result counts the changed items: item0 and item2 make 2. item1 stays, as div0.btn0
    // merely ends in btn0.
    EXPECT_EQ(RenameBoundComponent(scene.FormItem(), "btn0", "edtName", &recorder), 2);
    EXPECT_EQ(Attribute("item0", "compid"), "edtName");
    EXPECT_EQ(Attribute("item1", "compid"), "div0.btn0");
    EXPECT_EQ(Attribute("item2", "compid"), "edtName");
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"28 item0 compid 'btn0' -> 'edtName'",
                                                        "28 item2 compid 'btn0' -> 'edtName'"}));
    EXPECT_EQ(RenameBoundComponent(scene.FormItem(), "", "x", &recorder), 0);
}

} // namespace BindItemsTest
