// A dataset bound to the components of a real form view: a grid by its
// name and generated formats, a chart and a combo through the inner
// binding's answers, a button through the bind item editor; the dataset
// and bindable-object lists; the drop popup's choices and the design
// form's own dataset drop.
#include "tests/formdesigner/bindings/FormTreeViewScene.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InvCompLayout.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumide/formdesigner/bindings/DatasetBinding.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/controls/tree/QDTreeCtrl.h"
#include "lummfc/ole/COleDataObject.h"
#include "lummfc/ole/COleDataSource.h"
#include "platform/window/Headless.h"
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
        bindingSite.runBindItemEditor = [this](const fb::BindItemEditorRequest& request) { return editor.Run(request); };
        bindingSite.askInnerBinding = [this](Cy_Object* component, Cy_Object* dataset,
                                            std::vector<std::pair<Cy_XString, Cy_XString>>& pairs) {
            innerAsked.emplace_back(component, dataset);
            pairs = innerPairs;
            return innerConfirm;
        };
        bindingSite.propertyRowType = [](const char* name) {
            return std::string(name) == "codecolumn" || std::string(name) == "datacolumn" ? fb::kColumnType : 0;
        };
        bindingSite.setColumnList = [this](const char* name, Cy_Object*) { columnLists.emplace_back(name); };
        view = OpenThroughTree("design");
        ASSERT_NE(view, nullptr);
        form = view->GetDesignForm();
        canvas = view->GetCanvasHost();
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
    // The property holds the dataset itself, written as its reference.
    Cy_Variant held;
    ASSERT_GE(Object("Combo00")->GetProperty(Cy_XString("innerdataset"), held), 0);
    EXPECT_EQ(held.Deref().ToObject(), Dataset("ds1"));
    EXPECT_NE(NodeText(Element("Combo00")).find("innerdataset=\"@ds1\""), std::string::npos)
        << NodeText(Element("Combo00"));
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
    bindingSite.globalDatasets = [&] {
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
    using CFormDesignView::CFormDesignView;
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
    bindingSite.globalDatasets = [&] { return fb::NamedObjects{{Cy_XString("ds1"), global.Get()}}; };
    const size_t before = asked.size();
    EXPECT_TRUE(choosing->ShowDropMenu(combo, global.Get(), Cy_XString(), false));
    ASSERT_EQ(asked.size(), before + 1);
    EXPECT_EQ(asked.back().text.ToUtf8(), "Dataset 'ds1' is already exist.");
    EXPECT_EQ(std::u16string(asked.back().caption), u"Error");
}


// Drops from the project explorer onto the canvas. The tree holds, beside
// the form's own items, the global variables with a dataset, another
// form's dataset and a service with a dataset "ds1" and its column "code".
class DatasetDrops : public DatasetBinding {
protected:
    void SetUp() override
    {
        DatasetBinding::SetUp();
        if (HasFatalFailure())
            return;
        std::string text = FormWith("FDL", "1.5", kLayouts);
        text.replace(text.find("    </Objects>"), 0,
                     "      <MoveAnimation id=\"ani1\"/>\n      <GestureSet id=\"gs1\"/>\n");
        drops = OpenThroughTree<ChoosingView>("drops", text);
        ASSERT_NE(drops, nullptr);
        on = drops->GetDesignForm();
        lumide::project::CQDFilterTreeModel& tree = model->GetTree();
        bindingSite.projectTree = [this] { return &model->GetTree(); };
        const std::string source = "<Dataset id=\"ds1\"><ColumnInfo><Column id=\"code\" type=\"STRING\"/>"
                                   "</ColumnInfo><Rows><Row><Col id=\"code\">A</Col></Row></Rows></Dataset>";
        ASSERT_TRUE(serviceDoc->LoadXML(source.c_str(), int(source.size())));
        _xmlNode* root = serviceDoc->GetRootNode();
        HTREEITEM service = tree.InsertItem("svc", 3, nullptr, 0, TVI_ROOT);
        serviceDataset = tree.InsertItem("ds1", 13, root, 0, service);
        serviceColumn = tree.InsertItem("code", 14, xmlFirstElementChild(xmlFirstElementChild(root)), 0, serviceDataset);
        HTREEITEM globals = tree.InsertItem("globals", 11, nullptr, 0, TVI_ROOT);
        globalDataset = tree.InsertItem("gds", 13, nullptr, 0, globals);
        global = new Cy_NormalDataset();
        global->SetName("gds");
        tree.GetItemData(globalDataset)->SetObject(global.Get(), 13);
        CTiObject* foreign = view->GetFDLItem()->FindObjectItem("ds1");
        ASSERT_NE(foreign, nullptr);
        otherFormDataset = foreign->GetTreeItem();
        CTiObject* own = drops->GetFDLItem()->FindObjectItem("ds2");
        ASSERT_NE(own, nullptr);
        ownDataset = own->GetTreeItem();
        ASSERT_NE(ownDataset, nullptr);
    }
    // The explorer's drag record of the item in a data object.
    void Put(HTREEITEM item)
    {
        const std::u16string record = model->GetTree().MakeDragRecordOf(item);
        auto* source = new COleDataSource;
        source->CacheProcessRecord(CLIPFORMAT(QdsComponentClipboardFormat()), record.data(),
                                   record.size() * sizeof(char16_t));
        source->SetClipboard();
        data.Release();
        ASSERT_TRUE(data.AttachClipboard());
    }
    // A point over the component in the view's client coordinates.
    CPoint Over(const char* id)
    {
        Cy_Object* component = on->GetObjectByIDList(Cy_XString(id));
        HWND window = on->GetWindowHandle();
        RECT client{};
        ::GetClientRect(window, &client);
        for (int y = client.top; y < client.bottom; y += 4)
            for (int x = client.left; x < client.right; x += 4)
                if (on->HitTest(Cy_Point(x, y)) == component) {
                    POINT at{x, y};
                    (void)::ClientToScreen(window, &at);
                    (void)::ScreenToClient(drops->GetSafeHwnd(), &at);
                    return CPoint(at.x, at.y);
                }
        ADD_FAILURE() << "no point over " << id;
        return CPoint(0, 0);
    }
    std::string Bound(const char* id)
    {
        Cy_Variant value;
        if (on->GetObjectByIDList(Cy_XString(id))->GetProperty(Cy_XString("binddataset"), value) < 0)
            return "<none>";
        return value.Deref().ToString().GetString() ? value.Deref().ToString().GetString() : "";
    }

    ChoosingView* drops = nullptr;
    CQDPIDFormBase* on = nullptr;
    Cy_ObjectPtrT<Cy_XmlDoc> serviceDoc{new Cy_XmlDoc()};
    Cy_ObjectPtrT<Cy_NormalDataset> global;
    HTREEITEM serviceDataset = nullptr, serviceColumn = nullptr, globalDataset = nullptr;
    HTREEITEM otherFormDataset = nullptr, ownDataset = nullptr;
    COleDataObject data;
};

TEST_F(DatasetDrops, WhatADragCarriesAndWhereItGoes)
{
    const struct {
        HTREEITEM* item;
        DROPEFFECT enter;
    } rows[] = {
        {&otherFormDataset, DROPEFFECT_NONE},
        {&ownDataset, DROPEFFECT_MOVE},
        {&globalDataset, DROPEFFECT_MOVE},
        {&serviceDataset, DROPEFFECT_COPY},
        {&serviceColumn, DROPEFFECT_COPY},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(model->GetTree().GetItemText(*row.item).GetString());
        Put(*row.item);
        EXPECT_EQ(drops->OnDragEnter(&data, 0, Over("Grid00")), row.enter);
        // Over a grid the drop is offered; over nothing that takes one, not.
        EXPECT_EQ(drops->OnDragOver(&data, 0, Over("Grid00")), row.enter ? DROPEFFECT_MOVE : DROPEFFECT_NONE);
        drops->OnDragLeave();
        EXPECT_EQ(on->GetInvCompLayoutPtr()->GetDragObject(), nullptr);
    }

    // A global dataset onto the grid: bound at once.
    Put(globalDataset);
    ASSERT_TRUE(drops->OnDrop(&data, DROPEFFECT_MOVE, Over("Grid00")));
    EXPECT_EQ(Bound("Grid00"), "gds");

    // The service's ds1, whose id the form uses: copied as ds00 with its
    // contents, and the grid bound to the copy.
    Put(serviceDataset);
    ASSERT_TRUE(drops->OnDrop(&data, DROPEFFECT_COPY, Over("Grid01")));
    Cy_Object* copied = on->GetInvObjByIDList(Cy_XString("ds00"));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(NodeText(drops->GetFDLItem()->FindObjectItem("ds00")->GetNode()),
              "<Dataset id=\"ds00\"><ColumnInfo><Column id=\"code\" type=\"STRING\"/></ColumnInfo><Rows><Row>"
              "<Col id=\"code\">A</Col></Row></Rows></Dataset>");
    EXPECT_EQ(Bound("Grid01"), "ds00");
    EXPECT_EQ(NodeText(serviceDoc->GetRootNode()).find("ds00"), std::string::npos);

    // A column of the service onto a button: the bind item editor with the
    // column (the dataset copied again under the next free id).
    Put(serviceColumn);
    ASSERT_TRUE(drops->OnDrop(&data, DROPEFFECT_COPY, Over("Button00")));
    ASSERT_EQ(editor.requests.size(), 1u);
    EXPECT_EQ(std::string(editor.requests[0].column.GetString()), "code");
    EXPECT_EQ(std::string(editor.requests[0].dataset.GetString()), "ds03");
    EXPECT_FALSE(editor.requests[0].createMode);

    // A column of the form's own dataset, which the tree shows by its name
    // alone (no node of its own), likewise.
    Put(model->GetTree().InsertItem("name", 14, nullptr, 0, ownDataset));
    ASSERT_TRUE(drops->OnDrop(&data, DROPEFFECT_MOVE, Over("Button00")));
    ASSERT_EQ(editor.requests.size(), 2u);
    EXPECT_EQ(std::string(editor.requests[1].column.GetString()), "name");
    EXPECT_EQ(std::string(editor.requests[1].dataset.GetString()), "ds2");

    // A read-only form takes nothing.
    on->SetReadOnly(1);
    Put(ownDataset);
    EXPECT_FALSE(drops->OnDrop(&data, DROPEFFECT_MOVE, Over("Grid00")));
    on->SetReadOnly(0);
    data.Release();
}

TEST_F(DatasetDrops, AnAnimationAndAGestureSetFromTheInvisiblePane)
{
    Cy_Object* button = on->GetObjectByIDList(Cy_XString("Button00"));
    Cy_Object* animation = on->GetInvObjByIDList(Cy_XString("ani1"));
    Cy_Object* gestures = on->GetInvObjByIDList(Cy_XString("gs1"));
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(gestures, nullptr);
    std::vector<std::string> rows;
    designFormSites.refreshPropertyRow = [&](const char* row) { rows.emplace_back(row); };
    bindingSite.askAnimationTrigger = [&](Cy_Object* component, Cy_Object* dropped, Cy_XString& trigger) {
        EXPECT_EQ(component, button);
        EXPECT_EQ(dropped, animation);
        trigger = Cy_XString("showeffect");
        return true;
    };
    CQDFormCtrl* host = drops->GetCanvasHost();
    drops->GetDesignUndoList()->SetMaxUndo(10);
    const std::string b0 = DocumentText(*drops);
    ASSERT_EQ(host->SendMessage(2040, reinterpret_cast<WPARAM>(button), reinterpret_cast<LPARAM>(animation)), 0);
    const std::string b1 = DocumentText(*drops);
    ASSERT_EQ(host->SendMessage(2041, reinterpret_cast<WPARAM>(button), reinterpret_cast<LPARAM>(gestures)), 0);
    const std::string b2 = DocumentText(*drops);
    EXPECT_NE(b2.find("style=\"showeffect:ani1;\" bindgestureset=\"@gs1\"/>"), std::string::npos) << b2;
    EXPECT_EQ(rows, (std::vector<std::string>{"showeffect", "bindgestureset"}));
    // Each one undo group: the gesture set goes first, then the animation
    // (the engine lets both go; the element keeps the emptied attributes,
    // as the property undo leaves an attribute that was absent).
    ASSERT_EQ(drops->Undo(), 1);
    Cy_Variant unbound;
    ASSERT_GE(button->GetProperty(Cy_XString("bindgestureset"), unbound), 0);
    EXPECT_EQ(unbound.Deref().ToObject(), nullptr);
    EXPECT_NE(DocumentText(*drops).find("style=\"showeffect:ani1;\""), std::string::npos);
    ASSERT_EQ(drops->Undo(), 1);
    EXPECT_EQ(DocumentText(*drops).find("showeffect"), std::string::npos);
    // Read-only: 1; a missing object: -1.
    on->SetReadOnly(1);
    EXPECT_EQ(host->SendMessage(2041, reinterpret_cast<WPARAM>(button), reinterpret_cast<LPARAM>(gestures)), 1);
    on->SetReadOnly(0);
    EXPECT_EQ(host->SendMessage(2040, reinterpret_cast<WPARAM>(button), 0), -1);
}


// A component the project tree has no item for, the form selected before:
// the selection's items still hold the form's, and nothing is written to
// the form's element in the component's stead.
TEST_F(DatasetBinding, AComponentWithoutItsItemWritesNothing)
{
    (void)form->ClearTracker(nullptr);
    (void)form->AddTracker(2, form->GetGridLayoutPtr(), nullptr, 0);
    (void)form->OnUpdateSelection();
    ASSERT_EQ(form->GetSelectedItems().GetCount(), 1);
    const char* ids[] = {"Grid00", "Combo00"};  // the grid's way and the inner binding's
    for (const char* id : ids) {
        CTiObject* item = view->GetFDLItem()->FindObjectItem(id);
        ASSERT_NE(item, nullptr);
        item->GetTreeCtrl()->DeleteItem(item->GetTreeItem());
    }
    const std::string before = NodeText(view->GetFDLItem()->GetNode());
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        EXPECT_EQ(canvas->BindDatasetToComponent(Object(id), Dataset("ds1"), Cy_XString()), -1);
        EXPECT_EQ(NodeText(view->GetFDLItem()->GetNode()), before);
    }
}

// The same through the drag loop: the explorer's record dragged over the
// grid and let go there.
TEST_F(DatasetDrops, ADragLoopOverTheViewReachesItsDropTarget)
{
    ASSERT_TRUE(drops->IsDropTarget());
    // The first view lies under this one: out of the pointer's way.
    view->ShowWindow(SW_HIDE);
    drops->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    CPoint over = Over("Grid00");
    POINT screen{over.x, over.y};
    ASSERT_TRUE(::ClientToScreen(drops->GetSafeHwnd(), &screen));
    const std::u16string record = model->GetTree().MakeDragRecordOf(globalDataset);
    auto* source = new COleDataSource;
    ASSERT_TRUE(source->CacheProcessRecord(CLIPFORMAT(QdsComponentClipboardFormat()), record.data(),
                                           record.size() * sizeof(char16_t)));
    plat::headless::MouseMove(screen.x + 300, screen.y + 300);
    plat::headless::MouseDown(screen.x + 300, screen.y + 300);
    for (MSG msg; ::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);)
        ::DispatchMessageW(&msg);
    plat::headless::ScriptWhenBlocked([&] { plat::headless::MouseMove(screen.x + 2, screen.y + 2); });
    plat::headless::ScriptWhenBlocked([&] { plat::headless::MouseMove(screen.x, screen.y); });
    plat::headless::ScriptWhenBlocked([&] { plat::headless::MouseUp(screen.x, screen.y); });
    EXPECT_EQ(source->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE), DWORD(DROPEFFECT_MOVE));
    delete source;
    EXPECT_EQ(Bound("Grid00"), "gds");
    EXPECT_EQ(on->GetInvCompLayoutPtr()->GetDragObject(), nullptr);
}

}  // namespace dataset_binding_test
