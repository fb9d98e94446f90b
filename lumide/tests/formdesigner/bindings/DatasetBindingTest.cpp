// A dataset bound to the components of a real form view: a grid by its
// name and generated formats, a chart and a combo through the inner
// binding's answers, a button through the bind item editor; the dataset
// and bindable-object lists; the drop popup's choices and the design
// form's own dataset drop.
#include "tests/formdesigner/bindings/FormTreeViewScene.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignkit/project/CTiFDLItem.h"
#include "lumdesignkit/undo/CTiUndoItem.h"
#include "lumide/formdesigner/bindings/DatasetBinding.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "platform/window/WinMenu.h"
#include "tests/formdesigner/XmlNodeText.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <string>
#include <vector>

namespace dataset_binding_test {

using namespace form_tree_view_test;
namespace fb = lumide::formbindings;
using formdesigner_test::NodeText;

constexpr char kLayouts[] =
    "    <Layout>\n"
    "      <Grid id=\"Grid00\" left=\"10\" top=\"10\" width=\"200\" height=\"100\">\n"
    "        <Formats>\n"
    "          <Format id=\"old\"/>\n"
    "        </Formats>\n"
    "      </Grid>\n"
    "      <Grid id=\"Grid01\" left=\"220\" top=\"10\" width=\"100\" height=\"100\">\n"
    "        <Other/>\n"
    "      </Grid>\n"
    "      <Chart id=\"Chart00\" left=\"10\" top=\"120\" width=\"100\" height=\"80\"/>\n"
    "      <Combo id=\"Combo00\" left=\"120\" top=\"120\" width=\"100\" height=\"24\"/>\n"
    "      <Button id=\"Button00\" left=\"230\" top=\"120\" width=\"80\" height=\"30\"/>\n"
    "      <Div id=\"Div00\" left=\"10\" top=\"210\" width=\"200\" height=\"80\">\n"
    "        <Layout>\n"
    "          <Button id=\"button01\" left=\"5\" top=\"5\" width=\"50\" height=\"20\"/>\n"
    "        </Layout>\n"
    "      </Div>\n"
    "    </Layout>\n"
    "    <Objects>\n"
    "      <Dataset id=\"ds1\">\n"
    "        <ColumnInfo>\n"
    "          <Column id=\"code\" type=\"STRING\" size=\"10\"/>\n"
    "          <Column id=\"name\" type=\"STRING\" size=\"10\"/>\n"
    "        </ColumnInfo>\n"
    "      </Dataset>\n"
    "      <Dataset id=\"ds2\"/>\n"
    "    </Objects>\n";

// The bind item editor as the IDE's dialog would answer: the request kept,
// one bind item written into `Bind`, the copy before handed back.
struct ScriptedEditor {
    std::vector<fb::BindItemEditorRequest> requests;
    bool confirm = true;
    Cy_ObjectPtrT<Cy_XmlDoc> before;

    _xmlNode* Run(const fb::BindItemEditorRequest& request)
    {
        requests.push_back(request);
        if (!confirm)
            return nullptr;
        _xmlNode* bind = fb::BindElement(request.form, true);
        before = new Cy_XmlDoc();
        const std::string text = "<Bind/>";
        EXPECT_TRUE(before->LoadXML(text.c_str(), int(text.size())));
        _xmlNode* item = xmlNewChild(bind, nullptr, BAD_CAST "BindItem", nullptr);
        xmlNewProp(item, BAD_CAST "id", BAD_CAST "item0");
        xmlNewProp(item, BAD_CAST "compid", BAD_CAST request.componentPath.GetString());
        xmlNewProp(item, BAD_CAST "propid", BAD_CAST "text");
        xmlNewProp(item, BAD_CAST "datasetid", BAD_CAST request.dataset.GetString());
        xmlNewProp(item, BAD_CAST "columnid", BAD_CAST request.column.GetString());
        return before->GetRootNode();
    }
};

class DatasetBinding : public FormTreeViewFixture {
protected:
    std::string FormText() const override { return FormWith("FDL", "1.5", kLayouts); }
    void SetUp() override
    {
        FormTreeViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        fb::Site().runBindItemEditor = [this](const fb::BindItemEditorRequest& request) { return editor.Run(request); };
        fb::Site().askInnerBinding = [this](Cy_Object* component, Cy_Object* dataset,
                                            std::vector<std::pair<Cy_XString, Cy_XString>>& pairs) {
            innerAsked.emplace_back(component, dataset);
            pairs = innerPairs;
            return innerConfirm;
        };
        fb::Site().propertyRowType = [](const char* name) {
            return std::string(name) == "codecolumn" || std::string(name) == "datacolumn" ? fb::kColumnType : 0;
        };
        fb::Site().setColumnList = [this](const char* name, Cy_Object*) { columnLists.emplace_back(name); };
        view = OpenThroughTree("design");
        ASSERT_NE(view, nullptr);
        form = view->GetDesignForm();
        canvas = view->GetCanvasHost();
    }
    void TearDown() override
    {
        fb::Site() = fb::BindingSite();
        FormTreeViewFixture::TearDown();
    }
    Cy_Object* Object(const char* id) { return form->GetObjectByIDList(Cy_XString(id)); }
    Cy_Object* Dataset(const char* id) { return form->GetInvObjByIDList(Cy_XString(id)); }
    _xmlNode* Element(const char* id) { return view->GetFDLItem()->FindObjectItem(id)->GetNode(); }
    std::string Property(const char* id, const char* name)
    {
        Cy_Variant value;
        if (Object(id)->GetProperty(Cy_XString(name), value) < 0)
            return "<none>";
        Cy_Variant& held = value.Deref();
        if (Cy_Object* object = held.ToObject())
            return std::string("object ") + object->GetName();
        return held.ToString().GetString() ? held.ToString().GetString() : "";
    }

    CFormDesignView* view = nullptr;
    CQDPIDFormBase* form = nullptr;
    CQDFormCtrl* canvas = nullptr;
    ScriptedEditor editor;
    std::vector<std::pair<Cy_Object*, Cy_Object*>> innerAsked;
    std::vector<std::pair<Cy_XString, Cy_XString>> innerPairs;
    bool innerConfirm = true;
    std::vector<std::string> columnLists;
};

TEST_F(DatasetBinding, EachComponentTakesItsOwnWay)
{
    ASSERT_NE(Object("Grid00"), nullptr);
    ASSERT_NE(Object("Chart00"), nullptr);
    ASSERT_NE(Object("Combo00"), nullptr);
    EXPECT_EQ(form->GetDatasetBindType(Object("Grid00")) & fb::kBindTypeGrid, fb::kBindTypeGrid);
    EXPECT_EQ(form->GetDatasetBindType(Object("Button00")), 8);
    CTiUndoItem* pending = canvas->GetPendingUndo();

    // The grid: the name, then its own formats in place of the old ones;
    // the group committed.
    ASSERT_EQ(canvas->BindDatasetToComponent(Object("Grid00"), Dataset("ds1"), Cy_XString()), 0);
    EXPECT_EQ(Property("Grid00", "binddataset"), "ds1");
    _xmlNode* formats = xmlFirstElementChild(Element("Grid00"));
    ASSERT_NE(formats, nullptr);
    const std::string written = NodeText(formats);
    EXPECT_EQ(written.find("\"old\""), std::string::npos) << written;
    EXPECT_NE(written.find("<Format"), std::string::npos) << written;
    EXPECT_EQ(written.find("<Formats><Formats"), std::string::npos) << written;
    EXPECT_NE(written.find("code"), std::string::npos) << written;
    // Committed: the group went to the undo list, a new one is pending.
    EXPECT_NE(canvas->GetPendingUndo(), pending);
    EXPECT_EQ(canvas->GetPendingUndo()->Count(), 0);
    EXPECT_EQ(view->CanUndo(), 1);
    EXPECT_EQ(form->GetSelectedComp(0), Object("Grid00"));

    // A grid whose first child is not `Formats`: the name, nothing else,
    // and a failure.
    const std::string other = NodeText(Element("Grid01"));
    EXPECT_EQ(canvas->BindDatasetToComponent(Object("Grid01"), Dataset("ds1"), Cy_XString()), -1);
    EXPECT_EQ(Property("Grid01", "binddataset"), "ds1");
    EXPECT_EQ(NodeText(xmlFirstElementChild(Element("Grid01"))), "<Other/>");

    // The combo: the dataset object in its inner dataset property, then
    // the dialog's pairs, column rows refilled first.
    innerPairs = {{Cy_XString("codecolumn"), Cy_XString("code")}, {Cy_XString("datacolumn"), Cy_XString("name")}};
    ASSERT_EQ(canvas->BindDatasetToComponent(Object("Combo00"), Dataset("ds1"), Cy_XString()), 0);
    ASSERT_EQ(innerAsked.size(), 1u);
    EXPECT_EQ(innerAsked[0].first, Object("Combo00"));
    EXPECT_EQ(innerAsked[0].second, Dataset("ds1"));
    EXPECT_EQ(Property("Combo00", "codecolumn"), "code");
    EXPECT_EQ(Property("Combo00", "datacolumn"), "name");
    EXPECT_EQ(columnLists, (std::vector<std::string>{"codecolumn", "datacolumn"}));

    // The chart (binddataset of the inner kind) asks the dialog too;
    // cancelled, nothing is set.
    innerConfirm = false;
    EXPECT_EQ(canvas->BindDatasetToComponent(Object("Chart00"), Dataset("ds2"), Cy_XString()), -1);
    ASSERT_EQ(innerAsked.size(), 2u);
    EXPECT_EQ(innerAsked[1].first, Object("Chart00"));

    // The button: the bind item editor in bind mode with the column.
    ASSERT_EQ(canvas->BindDatasetToComponent(Object("Button00"), Dataset("ds2"), Cy_XString("col")), 0);
    ASSERT_EQ(editor.requests.size(), 1u);
    const fb::BindItemEditorRequest& asked = editor.requests[0];
    EXPECT_FALSE(asked.createMode);
    EXPECT_EQ(std::string(asked.componentPath.GetString()), "Button00");
    EXPECT_EQ(std::string(asked.dataset.GetString()), "ds2");
    EXPECT_EQ(std::string(asked.column.GetString()), "col");
    EXPECT_EQ(NodeText(fb::BindElement(view->GetFDLItem(), false)),
              "<Bind><BindItem id=\"item0\" compid=\"Button00\" propid=\"text\" datasetid=\"ds2\" "
              "columnid=\"col\"/></Bind>");
    // Missing arguments.
    EXPECT_EQ(canvas->BindDatasetToComponent(nullptr, Dataset("ds1"), Cy_XString()), -1);
    EXPECT_EQ(canvas->BindDatasetToComponent(Object("Button00"), nullptr, Cy_XString()), -1);
}

TEST_F(DatasetBinding, TheListsOfDatasetsAndOfBindableObjects)
{
    // A global dataset named like a form dataset is the form's; another
    // global one follows the form's.
    Cy_ObjectPtrT<Cy_NormalDataset> globalDs1(new Cy_NormalDataset());
    globalDs1->SetName("ds1");
    Cy_ObjectPtrT<Cy_NormalDataset> globalDs9(new Cy_NormalDataset());
    globalDs9->SetName("gds9");
    fb::Site().globalDatasets = [&] {
        return fb::NamedObjects{{Cy_XString("ds1"), globalDs1.Get()}, {Cy_XString("gds9"), globalDs9.Get()}};
    };
    fb::NamedObjects datasets;
    ASSERT_EQ(canvas->ListDatasets(datasets, true), 3);
    EXPECT_EQ(datasets[0].second, Dataset("ds1"));
    EXPECT_EQ(datasets[1].second, Dataset("ds2"));
    EXPECT_EQ(datasets[2].second, globalDs9.Get());
    EXPECT_EQ(canvas->ListDatasets(datasets, false), 2);

    fb::NamedObjects objects;
    ASSERT_GT(canvas->ListBindableObjects(objects, nullptr, Cy_XString()), 0);
    std::vector<std::string> keys;
    for (const auto& entry : objects)
        keys.emplace_back(entry.first.GetString());
    // Sorted without case, children keyed by their container, no dataset.
    const std::vector<std::string> expected{"Button00 (Button)", "Chart00 (Chart)",   "Combo00 (Combo)",
                                            "Div00 (Div)",       "Div00.button01 (Button)", "Grid00 (Grid)",
                                            "Grid01 (Grid)",     "QdForm (Form)"};
    EXPECT_EQ(keys, expected);
    // A key already there (compared without case) is not added again.
    Cy_Object* inner = Object("Div00.button01");
    inner->SetName("BUTTON00");
    fb::NamedObjects again;
    (void)fb::ListBindableObjects(form, Object("Button00"), Cy_XString(), again);
    (void)fb::ListBindableObjects(form, inner, Cy_XString(), again);
    inner->SetName("button01");
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].second, Object("Button00"));
}

// The drop popup over the view, its tracking replaced by a choice.
class ChoosingView : public CFormDesignView {
public:
    std::vector<std::string> shown;
    UINT choose = 0;

protected:
    UINT TrackDropMenu(HMENU menu, int, int) override
    {
        for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
            char16_t text[128] = {};
            (void)::GetMenuStringW(menu, UINT(i), text, 128, MF_BYPOSITION);
            shown.push_back(CString(text).ToUtf8() + " " + std::to_string(::GetMenuItemID(menu, i)));
        }
        if (choose)
            (void)SendMessage(WM_COMMAND, choose, 0);
        return choose;
    }
};

TEST_F(DatasetBinding, TheDropPopupOffersWhatTheComponentTakes)
{
    auto* choosing = OpenThroughTree<ChoosingView>("choosing");
    ASSERT_NE(choosing, nullptr);
    CQDPIDFormBase* on = choosing->GetDesignForm();
    Cy_Object* combo = on->GetObjectByIDList(Cy_XString("Combo00"));
    Cy_Object* ds2 = on->GetInvObjByIDList(Cy_XString("ds2"));
    // A combo: the two entries for ds2 (entry 1), the inner one chosen.
    choosing->choose = fb::kCmdBindInnerFirst + 1;
    innerPairs = {{Cy_XString("codecolumn"), Cy_XString("code")}};
    ASSERT_TRUE(choosing->ShowDropMenu(combo, ds2, Cy_XString(), false));
    EXPECT_EQ(choosing->shown, (std::vector<std::string>{"&Bind Dataset with \"ds2\" 42002",
                                                         "Bind &inner dataset with \"ds2\" 44002"}));
    ASSERT_EQ(innerAsked.size(), 1u);
    EXPECT_EQ(innerAsked[0].second, ds2);

    // A button: the editor at once, create mode with Ctrl, the column of
    // the drop carried.
    Cy_Object* button = on->GetObjectByIDList(Cy_XString("Div00.button01"));
    choosing->shown.clear();
    ASSERT_TRUE(choosing->ShowDropMenu(button, ds2, Cy_XString("code"), true));
    EXPECT_TRUE(choosing->shown.empty());
    ASSERT_EQ(editor.requests.size(), 1u);
    EXPECT_TRUE(editor.requests[0].createMode);
    EXPECT_EQ(std::string(editor.requests[0].column.GetString()), "code");
    // Inside Div00: the new components go there.
    EXPECT_EQ(editor.requests[0].container, on->GetObjectByIDList(Cy_XString("Div00")));
    EXPECT_TRUE(choosing->GetDropText().IsEmpty());

    // The design form's own dataset drop reaches the same popup: a grid
    // is bound at once.
    Cy_Object* grid = on->GetObjectByIDList(Cy_XString("Grid00"));
    ASSERT_EQ(choosing->GetCanvasHost()->SendMessage(2039, reinterpret_cast<WPARAM>(grid),
                                                     reinterpret_cast<LPARAM>(ds2)),
              0);
    Cy_Variant bound;
    ASSERT_GE(grid->GetProperty(Cy_XString("binddataset"), bound), 0);
    EXPECT_STREQ(bound.Deref().ToString().GetString(), "ds2");
    // Read-only: nothing, 1.
    on->SetReadOnly(1);
    EXPECT_EQ(choosing->GetCanvasHost()->SendMessage(2039, reinterpret_cast<WPARAM>(combo),
                                                     reinterpret_cast<LPARAM>(ds2)),
              1);
    on->SetReadOnly(0);

    // A global dataset whose name a form dataset has: refused, said so.
    Cy_ObjectPtrT<Cy_NormalDataset> global(new Cy_NormalDataset());
    global->SetName("ds1");
    fb::Site().globalDatasets = [&] { return fb::NamedObjects{{Cy_XString("ds1"), global.Get()}}; };
    const size_t before = asked.size();
    EXPECT_TRUE(choosing->ShowDropMenu(combo, global.Get(), Cy_XString(), false));
    ASSERT_EQ(asked.size(), before + 1);
    EXPECT_EQ(asked.back().text.ToUtf8(), "Dataset 'ds1' is already exist.");
    EXPECT_EQ(std::u16string(asked.back().caption), u"Error");
}

}  // namespace dataset_binding_test
