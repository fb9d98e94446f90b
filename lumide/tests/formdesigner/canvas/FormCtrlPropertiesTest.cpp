// The property pane's edits and the canvas's moves over the real form view,
// canvas host and design-time engine: message 3024 from a grid row (one
// undo group per message, the refusal line, the grey position rows, an
// emptied compound part, an emptied user property), its follow-ups (the
// url question, the inner-dataset id refusal, bind items following a
// renamed component), the selection's place in the position panes (2025),
// a canvas move written as plain coordinates (2125), the sub-edited
// container's position committed (2229) and the layout-name check (2326).
// Saved documents are compared byte for byte, and one Undo of the group
// gives the document before.
#include "tests/formdesigner/view/FormViewScene.h"

#include "lumdesignkit/designsurface/Cy_PIDTypes.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "lumide/base/IdeState.h"
#include "lumide/formdesigner/canvas/FormCtrlEdits.h"
#include "lumide/formdesigner/view/FormViewCommands.h"
#include "lumide/formdesigner/layouts/FormLayouts.h"
#include "lumide/project/model/CBarProjectModel.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace form_properties_test {

using namespace form_design_view_test;
using namespace lumide::formedits;

constexpr char kLayout[] =
    "    <Bind>\n"
    "      <BindItem id=\"item0\" compid=\"A\" propid=\"text\" datasetid=\"ds\" columnid=\"c\"/>\n"
    "      <BindItem id=\"item1\" compid=\"B\" propid=\"text\" datasetid=\"ds\" columnid=\"c\"/>\n"
    "    </Bind>\n"
    "    <Layout>\n"
    "      <Button id=\"A\" left=\"10\" top=\"20\" width=\"100\" height=\"30\" text=\"A\" taborder=\"0\"/>\n"
    "      <Button id=\"B\" left=\"40\" top=\"80\" width=\"100\" height=\"30\" text=\"B\" taborder=\"1\" note=\"n\"/>\n"
    "      <Div id=\"D\" left=\"200\" top=\"20\" width=\"150\" height=\"100\" taborder=\"2\">\n"
    "        <Layout>\n"
    "          <Button id=\"E\" left=\"5\" top=\"5\" width=\"50\" height=\"20\"/>\n"
    "        </Layout>\n"
    "        <Layout name=\"phone\" width=\"100\" height=\"80\"/>\n"
    "      </Div>\n"
    "    </Layout>\n"
    "    <Objects>\n"
    "      <Dataset id=\"ds\"/>\n"
    "    </Objects>\n"
    "    <Layout name=\"phone\" width=\"320\" height=\"480\"/>\n";

// The output pane's lines: kind, string id and text.
class RecordingLines : public lumide::IdeOutputLines {
public:
    void AddMessage(int kind, uint32_t stringId, const Cy_XString& text) override
    {
        lines.push_back(std::to_string(kind) + " " + std::to_string(stringId) + " " + text.GetString());
    }
    std::vector<std::string> lines;
};

class FormProperties : public FormViewFixture {
protected:
    std::string FormText() const override { return FormWith("FDL", "1.5", kLayout); }

    void SetUp() override
    {
        FormViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        frameSites.setStatusText = [this](int pane, const Cy_XString& text) {
            panes[pane] = text.GetString();
        };
        // The form item as the project pane opens it, with its tree.
        model.emplace();
        lumide::project::CQDFilterTreeModel& tree = model->GetTree();
        const HTREEITEM formTree = tree.InsertItem("design.jfdl", 38, nullptr, 0, TVI_ROOT, TVI_LAST, 0);
        auto* opened = dynamic_cast<CTiFDLItem*>(tree.GetItemData(formTree));
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->Open(Cy_XString(formPath.c_str()), 127), 1);
        others.push_back(item);
        item = opened;
        host.fileItem = item.Get();
        view = OpenView();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(model->LoadFormTree(opened, formTree), 1);
        previousOutput = lumide::IdeState::Get().output;
        lumide::IdeState::Get().output = &output;
        canvas = view->GetCanvasHost();
        form = view->GetDesignForm();
        ASSERT_NE(form, nullptr);
        CanvasSiteSlots& pane = frameSites;
        pane.ask = [this](const Cy_XString& text, const Cy_XString& caption, UINT type) {
            questions.push_back(std::string(caption.GetString()) + ": " + text.GetString());
            questionTypes.push_back(type);
            return answer;
        };
        pane.setRowReadOnly = [this](const char* row, int readOnly) { readOnlyRows[row] = readOnly; };
        pane.showItem = [this](CTiObject* shown) { shownItems.push_back(shown); };
        pane.colorRow = [this](const char* row, int blue) { rowColours[row] = blue; };
        pane.showRowValue = [this](const char* row, const Cy_XString& value) { rowValues[row] = value.GetString(); };
        before = DocumentText(*view);
    }
    void TearDown() override
    {
        lumide::IdeState::Get().output = previousOutput;
        rows.clear();
        for (CFormDesignView* shown : views)
            if (::IsWindow(shown->GetSafeHwnd()))
                shown->DestroyWindow();
        views.clear();
        item = nullptr;
        others.clear();
        model.reset();
        FormViewFixture::TearDown();
    }

    Cy_Object* Get(const char* path) { return form->GetObjectByIDList(Cy_XString(path)); }
    CTiObject* ItemOf(const char* path) { return view->GetFDLItem()->FindObjectItem(Get(path)); }
    void Select(const char* path, int keep = 0)
    {
        ASSERT_EQ(form->AddTracker(CYTRCK_COMPONENT, nullptr, Get(path), keep), 1) << path;
        (void)form->OnUpdateSelection();
    }
    // A grid row of that caption and value (a child of parent when given).
    CTiPropGridItem* Row(const char* caption, const char* value, CTiPropGridItem* parent = nullptr)
    {
        auto* row = new CTiPropGridItem(CString(caption), CString(value).GetString());
        if (parent)
            (void)parent->AddChildItem(row);  // the parent owns it
        else
            rows.emplace_back(row);
        return row;
    }
    LRESULT Send(Cy_Object* object, CTiPropGridItem* row)
    {
        return view->SendMessage(kMsgPropertyChanged, reinterpret_cast<WPARAM>(object),
                                 reinterpret_cast<LPARAM>(row));
    }
    CTiUndoItemList& Undo() { return *view->GetDesignUndoList(); }
    int Groups() { return Undo().Count(); }
    CTiUndoItem* LastGroup() { return Undo().GetUndoItem(); }
    std::string Attr(const char* path, const char* name)
    {
        CTiObject* item = ItemOf(path);
        return item ? std::string(item->GetAttrStr(name).GetString()) : "<none>";
    }
    // The last group undone on the document as the records tell it: each
    // value record puts its value before back on its object's element (an
    // empty value before: the attribute goes), last record first.
    void UndoLastGroup()
    {
        CTiUndoItem* group = LastGroup();
        ASSERT_NE(group, nullptr);
        for (int at = group->Count() - 1; at >= 0; --at) {
            const int action = group->GetAction(at);
            const std::string name = group->GetXmlAttrID(at, 1).GetString();
            const std::string old = group->GetXmlAttrVal(at, 1).GetString();
            _xmlNode* element = nullptr;
            if (action == 3) {
                CTiObject* item = ItemOf(group->GetIDList(at).GetString());
                ASSERT_NE(item, nullptr) << group->GetIDList(at).GetString();
                element = item->GetNode();
            } else if (action == 28) {
                for (_xmlNode* bind = CFormDesignView::FormElementOf(canvas->GetFormDoc())->children; bind; bind = bind->next)
                    if (bind->type == XML_ELEMENT_NODE && xmlStrcmp(bind->name, BAD_CAST "Bind") == 0)
                        for (_xmlNode* entry = bind->children; entry; entry = entry->next)
                            if (entry->type == XML_ELEMENT_NODE &&
                                Cy_XmlNode(entry).GetAttrStr("id") == group->GetIDList(at))
                                element = entry;
            }
            ASSERT_NE(element, nullptr) << "record " << at << " action " << action;
            if (old.empty())
                (void)xmlUnsetProp(element, BAD_CAST name.c_str());
            else
                (void)xmlSetProp(element, BAD_CAST name.c_str(), BAD_CAST old.c_str());
        }
    }
    std::vector<std::string> Actions(CTiUndoItem* group)
    {
        std::vector<std::string> out;
        for (int at = 0; group && at < group->Count(); ++at)
            out.push_back(std::to_string(group->GetAction(at)) + " " + group->GetXmlAttrID(at, 1).GetString() + " " +
                          group->GetXmlAttrVal(at, 1).GetString() + ">" + group->GetXmlAttrVal(at, 0).GetString());
        return out;
    }

    std::optional<lumide::project::CBarProjectModel> model;
    RecordingLines output;
    lumide::IdeOutputLines* previousOutput = nullptr;
    CFormDesignView* view = nullptr;
    CQDFormCtrl* canvas = nullptr;
    CQDPIDFormBase* form = nullptr;
    std::string before;
    std::vector<std::unique_ptr<CTiPropGridItem>> rows;
    std::map<int, std::string> panes;
    std::map<std::string, int> readOnlyRows;
    std::vector<std::string> questions;
    std::vector<UINT> questionTypes;
    std::vector<CTiObject*> shownItems;
    int answer = IDOK;
    std::map<std::string, int> rowColours;
    std::map<std::string, std::string> rowValues;

    // The layout bar on the form's "phone".
    void ShowPhone()
    {
        view->SetLayoutBarShown(1);
        ASSERT_EQ(view->SelectLayoutTab(1), 1);
        ASSERT_NE(view->GetShownFormLayout(), nullptr);
    }
    // The sub layouts of D edited, its tab of that name selected.
    void EditSubLayoutsOfD(const char* tab)
    {
        (void)form->ClearTracker();
        Select("D");
        view->OnSubLayoutEdit();
        ASSERT_EQ(canvas->GetSubEditItem(), ItemOf("D"));
        view->GetSubLayoutTabs()->SelectSubLayoutByName(Cy_XString(tab));
        ASSERT_EQ(view->GetSubLayoutTabName(), Cy_XString(*tab ? tab : "default"));
        // Sub-edit mode starts without a selection; the container is the
        // one the pane shows.
        Select("D");
    }
    std::string ActionCodes(CTiUndoItem* group)
    {
        std::string out;
        for (int at = 0; group && at < group->Count(); ++at)
            out += (out.empty() ? "" : " ") + std::to_string(group->GetAction(at));
        return out;
    }
};

// What differs between two texts: the lines of the second that the first
// lacks.
std::vector<std::string> NewLines(const std::string& from, const std::string& to)
{
    std::vector<std::string> out;
    size_t at = 0;
    while (at < to.size()) {
        const size_t end = to.find('\n', at);
        const std::string line = to.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (from.find(line + "\n") == std::string::npos && from.find(line) == std::string::npos)
            out.push_back(line);
        at = end == std::string::npos ? to.size() : end + 1;
    }
    return out;
}

TEST_F(FormProperties, MessageWithoutRowFormOrSelection)
{
    EXPECT_EQ(Send(Get("A"), nullptr), -1) << "no row";
    EXPECT_EQ(Send(Get("A"), Row("text", "OK")), -1) << "nothing selected";
    EXPECT_EQ(Groups(), 0);
    EXPECT_EQ(DocumentText(*view), before);
}

TEST_F(FormProperties, OneGroupForEverySelectedComponent)
{
    Select("A");
    Select("B", 1);
    ASSERT_EQ(Send(Get("A"), Row("text", "OK")), 0);
    EXPECT_EQ(Attr("A", "text"), "OK");
    EXPECT_EQ(Attr("B", "text"), "OK");
    ASSERT_EQ(Groups(), 1) << "one group per message";
    EXPECT_EQ(Actions(LastGroup()), (std::vector<std::string>{"3 text A>OK", "3 text B>OK"}));
    const std::string after = DocumentText(*view);
    EXPECT_EQ(NewLines(before, after).size(), 2u);
    UndoLastGroup();
    EXPECT_EQ(DocumentText(*view), before) << "one Undo takes both back";
}

TEST_F(FormProperties, RefusedValuesAreReportedPerItem)
{
    // Neither button takes a negative tab order: one line for each, the
    // message fails, nothing is written and nothing renumbered.
    Select("A");
    Select("B", 1);
    ASSERT_EQ(Send(Get("A"), Row("taborder", "-5")), -1);
    EXPECT_EQ(output.lines, (std::vector<std::string>{
                                "0 16611 Fail to set property 'taborder' of 'A'. Invalid value '-5'.",
                                "0 16611 Fail to set property 'taborder' of 'B'. Invalid value '-5'."}));
    EXPECT_EQ(Attr("A", "taborder"), "0");
    EXPECT_EQ(Attr("B", "taborder"), "1");
    EXPECT_EQ(Attr("D", "taborder"), "2");
    EXPECT_EQ(DocumentText(*view), before);
}

// An emptied id, one with a dot or one another component bears is refused,
// as the pane's own edit or an initial value: the empty one reset the
// component's id to the class's empty default, the dotted one split its
// path in two, the shared one made two components of one path, and Undo
// found no component by the path, or the wrong one, to give the old id
// back to.
TEST_F(FormProperties, EmptiedDottedAndSharedIdsAreRefused)
{
    Select("A");
    for (const bool initValues : {false, true})
        for (const char* id : {"", "a.b", "."}) {
            SCOPED_TRACE(std::string(initValues ? "initial value " : "") + "'" + id + "'");
            output.lines.clear();
            frameSites.initValueMode = [initValues] { return initValues; };
            EXPECT_EQ(Send(Get("A"), Row("id", id)), -1);
            EXPECT_EQ(output.lines, (std::vector<std::string>{"0 16611 Fail to set property 'id' of 'A'. Invalid value '" +
                                                              std::string(id) + "'."}));
            EXPECT_EQ(Groups(), 0);
            EXPECT_EQ(DocumentText(*view), before);
            EXPECT_NE(Get("A"), nullptr);
        }
    // One id for two selected components: the first takes it, the second
    // would share it and is refused; one Undo gives both back.
    frameSites.initValueMode = [] { return false; };
    output.lines.clear();
    Select("B", 1);
    EXPECT_EQ(Send(Get("A"), Row("id", "Z")), -1);
    EXPECT_EQ(output.lines, (std::vector<std::string>{"0 16611 Fail to set property 'id' of 'B'. Invalid value 'Z'."}));
    EXPECT_NE(Get("Z"), nullptr);
    EXPECT_NE(Get("B"), nullptr);
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_EQ(DocumentText(*view), before);
}

// A user attribute whose name is a property's in another case: Undo of the
// "Style" it wrote once took the element's own style away with it.
TEST_F(FormProperties, AUserAttributeNamedLikeAPropertyUndoesAlone)
{
    Select("A");
    ASSERT_EQ(Send(Get("A"), Row("style", "color:red;")), 0);
    const std::string styled = DocumentText(*view);
    ASSERT_NE(styled.find("style=\"color:red;\""), std::string::npos);
    for (const char* value : {"", "x"}) {
        SCOPED_TRACE(value);
        ASSERT_EQ(Send(Get("A"), Row("Style", value)), 0);
        EXPECT_NE(DocumentText(*view).find("style=\"color:red;\""), std::string::npos);
        ASSERT_EQ(view->Undo(), 1);
        EXPECT_EQ(DocumentText(*view), styled);
    }
}

// The id row in another case renames the component as the id row does:
// the bind items that follow it are recorded, and one Undo gives them back.
TEST_F(FormProperties, AnIdRowInAnotherCaseRenamesAsTheIdRow)
{
    Select("A");
    ASSERT_EQ(Send(Get("A"), Row("Id", "A2")), 0);
    EXPECT_NE(Get("A2"), nullptr);
    EXPECT_NE(DocumentText(*view).find("compid=\"A2\""), std::string::npos);
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_EQ(DocumentText(*view), before);
}

TEST_F(FormProperties, TypedTabOrderShiftsTheSiblings)
{
    Select("D");
    ASSERT_EQ(Send(Get("D"), Row("taborder", "0")), 0);
    EXPECT_EQ(Attr("D", "taborder"), "0");
    EXPECT_EQ(Attr("A", "taborder"), "1");
    EXPECT_EQ(Attr("B", "taborder"), "2");
    ASSERT_EQ(Groups(), 1) << "the typed value and every shift in one group";
    UndoLastGroup();
    EXPECT_EQ(DocumentText(*view), before);
}

TEST_F(FormProperties, PositionRowsAndEmptiedValues)
{
    Select("A");
    // The position type greys the rows of the model not in force.
    ASSERT_EQ(Send(Get("A"), Row("positiontype", "position2")), 0);
    EXPECT_EQ(readOnlyRows, (std::map<std::string, int>{{"anchor", 1}, {"position1", 1}, {"position2", 0}}));
    ASSERT_EQ(Send(Get("A"), Row("positiontype", "position")), 0);
    EXPECT_EQ(readOnlyRows, (std::map<std::string, int>{{"anchor", 0}, {"position1", 0}, {"position2", 1}}));

    // The emptied left part of "position1" means 0, shown in the row.
    CTiPropGridItem* position = Row("position1", "");
    CTiPropGridItem* left = Row("left", "", position);
    (void)Send(Get("A"), left);
    EXPECT_EQ(left->GetValue().ToUtf8(), "0");

    // An emptied user property stays, empty, with the value before
    // recorded.
    (void)form->ClearTracker();
    Select("B");
    ASSERT_EQ(Send(Get("B"), Row("note", "")), 0);
    EXPECT_EQ(Attr("B", "note"), "");
    EXPECT_NE(DocumentText(*view).find("note=\"\""), std::string::npos);
    EXPECT_EQ(Actions(LastGroup()), (std::vector<std::string>{"3 note n>"}));
}

TEST_F(FormProperties, UrlOnAContainerWithContents)
{
    Select("D");
    // Cancel: the row empties, the contents stay.
    answer = IDCANCEL;
    CTiPropGridItem* row = Row("url", "Base::other.jfdl");
    EXPECT_EQ(Send(Get("D"), row), -1);
    EXPECT_EQ(row->GetValue().ToUtf8(), "");
    ASSERT_EQ(questions, (std::vector<std::string>{"Confirm: Component already has contents. Do you want to delete?"}));
    EXPECT_EQ(questionTypes[0], UINT(MB_OKCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(DocumentText(*view), before);
    EXPECT_EQ(Groups(), 0);

    // OK: the contents recorded, the named layout, the child and the
    // default layout go.
    answer = IDOK;
    ASSERT_EQ(Send(Get("D"), Row("url", "Base::other.jfdl")), 0);
    CTiUndoItem* group = LastGroup();
    ASSERT_NE(group, nullptr);
    ASSERT_GE(group->Count(), 3);
    EXPECT_EQ(group->GetAction(0), kActionContentsDeleted);
    EXPECT_EQ(group->GetAction(1), kActionLayoutRemoved) << "the named layout";
    EXPECT_EQ(group->GetAction(2), kActionLayoutRemoved) << "the default layout, last";
    const std::string after = DocumentText(*view);
    EXPECT_EQ(after.find("id=\"E\""), std::string::npos);
    EXPECT_EQ(after.find("width=\"100\" height=\"80\""), std::string::npos);
    EXPECT_NE(after.find("url=\"Base::other.jfdl\""), std::string::npos);
    EXPECT_EQ(view->GetFDLItem()->FindObjectItem("D.E"), nullptr) << "the child left the component tree";
}

TEST_F(FormProperties, IdFollowUps)
{
    // A dataset is never called "innerdataset".
    CTiObject* dataset = ItemOf("ds");
    ASSERT_NE(dataset, nullptr);
    ASSERT_GE(form->GetSelectedInvItems().Add(dataset), 0);
    CTiPropGridItem* row = Row("id", "InnerDataset");
    EXPECT_EQ(Send(Get("ds"), row), 0);
    EXPECT_EQ(questions, (std::vector<std::string>{
                             "Error: Cannot use the ID. The ID(of Dataset) 'innerdataset' is a invalid identifier."}));
    EXPECT_EQ(questionTypes[0], UINT(MB_OK | MB_ICONSTOP));
    EXPECT_EQ(row->GetValue().ToUtf8(), "ds") << "the row shows the old id";
    EXPECT_EQ(DocumentText(*view), before);

    // A renamed component takes its bind items along, the others stay.
    Select("A");
    ASSERT_EQ(Send(Get("A"), Row("id", "A2")), 0);
    const std::string after = DocumentText(*view);
    EXPECT_NE(after.find("<BindItem id=\"item0\" compid=\"A2\""), std::string::npos) << after;
    EXPECT_NE(after.find("<BindItem id=\"item1\" compid=\"B\""), std::string::npos);
    std::vector<int> actions;
    for (int at = 0; at < LastGroup()->Count(); ++at)
        actions.push_back(LastGroup()->GetAction(at));
    EXPECT_EQ(std::count(actions.begin(), actions.end(), kActionBindItemAttr), 1);
}

TEST_F(FormProperties, SelectionPlaceInThePositionPanes)
{
    Select("A");
    EXPECT_EQ(panes[3], "10,20");
    EXPECT_EQ(panes[4], "100x30");
    ASSERT_FALSE(shownItems.empty());
    EXPECT_EQ(shownItems.back(), ItemOf("A"));
    // An object without a place empties both.
    CTiObjectList invisible;
    ASSERT_GE(invisible.Add(ItemOf("ds")), 0);
    EXPECT_EQ(canvas->SendMessage(QDFORM_MSG_SELECTION, reinterpret_cast<WPARAM>(&invisible), 0), 0);
    EXPECT_EQ(panes[3], "");
    EXPECT_EQ(panes[4], "");
    CTiObjectList none;
    EXPECT_EQ(canvas->SendMessage(QDFORM_MSG_SELECTION, reinterpret_cast<WPARAM>(&none), 0), -1);
}

TEST_F(FormProperties, CanvasMoveWritesPlainCoordinates)
{
    Select("A");
    ASSERT_EQ(Get("A")->SetProperty(Cy_XString("left"), Cy_Variant(Cy_XString("40"))), 0);
    Cy_XString name("position1");
    EXPECT_EQ(canvas->SendMessage(QDFORM_MSG_PROPERTY, reinterpret_cast<WPARAM>(&name), 0), 0);
    EXPECT_EQ(Attr("A", "left"), "40");
    const std::string after = DocumentText(*view);
    EXPECT_EQ(NewLines(before, after),
              (std::vector<std::string>{
                  "      <Button id=\"A\" left=\"40\" top=\"20\" width=\"100\" height=\"30\" text=\"A\" taborder=\"0\"/>"}));
    EXPECT_EQ(after.find("position=") , std::string::npos) << "never a position text";
    EXPECT_EQ(Actions(canvas->GetPendingUndo()), (std::vector<std::string>{"3 left 10>40"}));
    EXPECT_EQ(panes[3], "40,20");
    ASSERT_EQ(CloseEditGroup(*canvas), 0);
    UndoLastGroup();
    EXPECT_EQ(DocumentText(*view), before);

    Cy_XString empty;
    EXPECT_EQ(canvas->SendMessage(QDFORM_MSG_PROPERTY, reinterpret_cast<WPARAM>(&empty), 0), -1);
}

TEST_F(FormProperties, CanvasMoveOntoAnotherStepPage)
{
    Cy_StepLayout* steps = form->GetStepLayoutPtr();
    ASSERT_NE(steps, nullptr);
    Select("A");
    Cy_XString name("position1");
    // Without step pages (a page width of 0) nothing but the move.
    steps->SetStepCount(3);
    steps->SetStepSize(0, 300);
    ASSERT_EQ(Get("A")->SetProperty(Cy_XString("left"), Cy_Variant(Cy_XString("450"))), 0);
    EXPECT_EQ(canvas->SendMessage(QDFORM_MSG_PROPERTY, reinterpret_cast<WPARAM>(&name), 0), 0);
    EXPECT_EQ(Attr("A", "left"), "450");
    EXPECT_EQ(Attr("A", "positionstep"), "");
    // Three pages of 400: absolute 450 lies on page 1, at 50.
    steps->SetStepSize(400, 300);
    EXPECT_EQ(canvas->SendMessage(QDFORM_MSG_PROPERTY, reinterpret_cast<WPARAM>(&name), 0), 0);
    EXPECT_EQ(Attr("A", "positionstep"), "1");
    EXPECT_EQ(Attr("A", "left"), "50");
    EXPECT_EQ(Actions(canvas->GetPendingUndo()),
              (std::vector<std::string>{"3 left 10>450", "3 positionstep >1", "3 left 450>50"}));
}

TEST_F(FormProperties, SubEditPositionCommittedAsPosition)
{
    // A container without "positiontype" commits "position".
    canvas->SetSubEditItem(ItemOf("D"));
    ItemOf("D")->SetSubLayoutEdit(1);
    EXPECT_EQ(canvas->SendMessage(2229, 0, 0), 0);
    EXPECT_EQ(ItemOf("D")->IsSubLayoutEdit(), 0);
    Cy_Variant engine;
    ASSERT_GE(Get("D")->GetProperty(Cy_XString("position"), engine), 0);
    EXPECT_EQ(Attr("D", "position"), std::string(engine.ToString().GetString()));
    EXPECT_EQ(Actions(canvas->GetPendingUndo()),
              (std::vector<std::string>{"3 position >" + std::string(engine.ToString().GetString())}));
}

TEST_F(FormProperties, LayoutNameCheck)
{
    for (const auto& [name, used] : std::vector<std::pair<const char*, int>>{{"phone", 1}, {"Phone", 0}, {"", 0}}) {
        Cy_XString text(name);
        EXPECT_EQ(view->SendMessage(kMsgIsLayoutNameUsed, 0, reinterpret_cast<LPARAM>(&text)), used) << name;
    }
    EXPECT_EQ(view->SendMessage(kMsgIsLayoutNameUsed, 0, 0), 0);
}

// While "phone" is shown the pane's edits and the canvas's moves go to the
// components' entries in it; one Undo gives the document back.
TEST_F(FormProperties, NamedLayoutTakesPaneEditsAndMoves)
{
    ShowPhone();
    Select("A");
    ASSERT_EQ(Send(Get("A"), Row("left", "55")), 0);
    std::string after = DocumentText(*view);
    EXPECT_EQ(Attr("A", "left"), "10") << "the own element stays";
    EXPECT_NE(after.find("<Layout name=\"phone\" width=\"320\" height=\"480\">\n"
                         "      <Button id=\"A\" left=\"55\" top=\"20\" width=\"100\" height=\"30\"/>"),
              std::string::npos)
        << after;
    EXPECT_EQ(ActionCodes(LastGroup()), "10");
    EXPECT_EQ(rowColours, (std::map<std::string, int>{{"bottom", 0}, {"height", 1}, {"left", 1}, {"right", 0},
                                                      {"top", 1}, {"width", 1}}));
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_EQ(DocumentText(*view), before);

    // Emptying a value B has no entry for changes nothing.
    (void)form->ClearTracker();
    Select("B");
    EXPECT_EQ(Send(Get("B"), Row("text", "")), 0);
    EXPECT_EQ(DocumentText(*view), before);

    // A drag on the canvas: the entry made, the place as plain coordinates.
    (void)form->ClearTracker();
    Select("A");
    ASSERT_EQ(Get("A")->SetProperty(Cy_XString("left"), Cy_Variant(Cy_XString("70"))), 0);
    Cy_XString name("position1");
    EXPECT_EQ(canvas->SendMessage(QDFORM_MSG_PROPERTY, reinterpret_cast<WPARAM>(&name), 0), 0);
    after = DocumentText(*view);
    EXPECT_EQ(NewLines(before, after),
              (std::vector<std::string>{"    <Layout name=\"phone\" width=\"320\" height=\"480\">",
                                        "      <Button id=\"A\" left=\"70\" top=\"20\" width=\"100\" height=\"30\"/>"}))
        << after;
    EXPECT_EQ(Attr("A", "left"), "10");
    EXPECT_EQ(ActionCodes(canvas->GetPendingUndo()), "10");
    ASSERT_EQ(CloseEditGroup(*canvas), 0);
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_EQ(DocumentText(*view), before);
}

// The form's own layout attributes while "phone" is shown with the bar.
TEST_F(FormProperties, FormAttributesOfTheShownLayout)
{
    ShowPhone();
    CanvasEditSites sites(*canvas);
    CTiFDLItem* formItem = view->GetFDLItem();
    _xmlNode* phone = view->GetShownFormLayout();
    Cy_XmlNode(phone).SetAttrStr("screenid", "Phone_Screen");
    struct Case {
        const char* name;
        const char* value;
        const char* screenid;
        const char* width;
        const char* shown;
    };
    for (const Case& row : std::vector<Case>{{"screenid", "", nullptr, "320", nullptr},
                                             {"width", "", nullptr, "320", "320"},
                                             {"width", "0", nullptr, nullptr, nullptr}}) {
        rowValues.clear();
        EXPECT_EQ(ApplyLayoutPropertyEdit(formItem, Cy_XString(row.name), Cy_XString(row.value), sites), 1);
        const char* screenid = Cy_XmlNode(phone).GetAttrStr("screenid");
        const char* width = Cy_XmlNode(phone).GetAttrStr("width");
        EXPECT_EQ(screenid ? std::string(screenid) : "-", row.screenid ? row.screenid : "-") << row.name << row.value;
        EXPECT_EQ(width ? std::string(width) : "-", row.width ? row.width : "-") << row.name << row.value;
        EXPECT_EQ(rowValues.count(row.name) ? rowValues[row.name] : "-", row.shown ? row.shown : "-");
    }
}

// The sub-edited container: an edit goes to the selected sub layout, a
// value back to the container's own leaves it; a resize on the canvas
// sizes only the selected sub layout.
TEST_F(FormProperties, SubEditedContainerAndItsSubLayouts)
{
    EditSubLayoutsOfD("phone");
    _xmlNode* phone = lumide::layouts::FindLayoutByName(ItemOf("D")->GetNode(), "phone");
    ASSERT_NE(phone, nullptr);
    ASSERT_EQ(Send(Get("D"), Row("tooltiptext", "tip")), 0);
    EXPECT_STREQ(Cy_XmlNode(phone).GetAttrStr("tooltiptext"), "tip");
    EXPECT_EQ(Attr("D", "tooltiptext"), "");
    EXPECT_EQ(rowColours["tooltiptext"], 1);
    EXPECT_EQ(ActionCodes(view->GetSubEditUndoList()->GetUndoItem()), "11") << "on the sub-edit list";
    // The row's default again (the container has no value of its own).
    ASSERT_EQ(Send(Get("D"), Row("tooltiptext", "")), 0);
    EXPECT_EQ(Cy_XmlNode(phone).GetAttrStr("tooltiptext"), nullptr);
    EXPECT_EQ(rowColours["tooltiptext"], 0);

    // A resize on the canvas: the named sub layout, one action 11.
    ASSERT_EQ(Get("D")->SetProperty(Cy_XString("width"), Cy_Variant(Cy_XString("180"))), 0);
    Cy_XString name("position1");
    canvas->GetPendingUndo()->ClearActList();
    EXPECT_EQ(canvas->SendMessage(QDFORM_MSG_PROPERTY, reinterpret_cast<WPARAM>(&name), 0), 0);
    EXPECT_STREQ(Cy_XmlNode(phone).GetAttrStr("width"), "180");
    EXPECT_EQ(Attr("D", "width"), "150") << "the container's element stays";
    EXPECT_EQ(ActionCodes(canvas->GetPendingUndo()), "11");

    // A child moved while "phone" is the selected sub layout: its entry
    // there, its own element kept.
    (void)form->ClearTracker();
    Select("D.E");
    ASSERT_EQ(Get("D.E")->SetProperty(Cy_XString("left"), Cy_Variant(Cy_XString("25"))), 0);
    EXPECT_EQ(canvas->SendMessage(QDFORM_MSG_PROPERTY, reinterpret_cast<WPARAM>(&name), 0), 0);
    EXPECT_EQ(Attr("D.E", "left"), "5");
    _xmlNode* entry = phone->children;
    while (entry && entry->type != XML_ELEMENT_NODE)
        entry = entry->next;
    ASSERT_NE(entry, nullptr) << "E's entry in D's \"phone\"";
    EXPECT_STREQ(Cy_XmlNode(entry).GetAttrStr("id"), "E");
    EXPECT_STREQ(Cy_XmlNode(entry).GetAttrStr("left"), "25");
    (void)form->ClearTracker();
    Select("D");

    // The default sub layout: two actions 12.
    view->GetSubLayoutTabs()->SelectSubLayoutByName(Cy_XString());
    canvas->GetPendingUndo()->ClearActList();
    EXPECT_EQ(canvas->SendMessage(QDFORM_MSG_PROPERTY, reinterpret_cast<WPARAM>(&name), 0), 0);
    EXPECT_EQ(ActionCodes(canvas->GetPendingUndo()), "12 12");
    EXPECT_EQ(Attr("D", "width"), "150");
}

// A component in a container that shows its default layout is edited on
// its own element, even while the form shows "phone" is not.
TEST_F(FormProperties, ContainerOnItsDefaultLayoutTakesOwnEdits)
{
    ASSERT_NE(ItemOf("D.E"), nullptr);
    Select("D.E");
    ASSERT_EQ(Send(Get("D.E"), Row("text", "inner")), 0);
    EXPECT_EQ(Attr("D.E", "text"), "inner");
}

// A renamed dataset takes the bind items naming it along, each recorded.
TEST_F(FormProperties, RenamedDatasetTakesItsBindItems)
{
    CTiObject* dataset = ItemOf("ds");
    ASSERT_NE(dataset, nullptr);
    ASSERT_GE(form->GetSelectedInvItems().Add(dataset), 0);
    CTiPropGridItem* row = Row("id", "orders");
    row->SetEditType(6);
    ASSERT_EQ(Send(Get("ds"), row), 0);
    const std::string after = DocumentText(*view);
    EXPECT_NE(after.find("<BindItem id=\"item0\" compid=\"A\" propid=\"text\" datasetid=\"orders\""),
              std::string::npos)
        << after;
    EXPECT_NE(after.find("<BindItem id=\"item1\" compid=\"B\" propid=\"text\" datasetid=\"orders\""),
              std::string::npos);
    std::vector<int> actions;
    for (int at = 0; at < LastGroup()->Count(); ++at)
        actions.push_back(LastGroup()->GetAction(at));
    EXPECT_EQ(std::count(actions.begin(), actions.end(), kActionBindItemAttr), 2);
    EXPECT_EQ(Actions(LastGroup()), (std::vector<std::string>{"23 id ds>orders", "28 datasetid ds>orders",
                                                              "28 datasetid ds>orders"}));
}

// An initial value once outlived its Undo: the record named the component,
// so Undo left the entry in the form's `InitValue` and gave the component
// an empty `InitValue` of its own.
TEST_F(FormProperties, UndoOfAnInitialValueGivesTheDocumentBack)
{
    frameSites.initValueMode = [] { return true; };
    Select("A");
    ASSERT_EQ(Send(Get("A"), Row("text", "start")), 0);
    EXPECT_NE(DocumentText(*view).find("<InitValue>"), std::string::npos);
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_EQ(DocumentText(*view), before);
}

// A row whose id is no attribute name is refused: once an empty id wrote
// an attribute without a name, and the saved form could not be read back.
TEST_F(FormProperties, IdsThatAreNoAttributeNamesAreRefused)
{
    Select("B");
    for (const char* id : {"", "a b", "1x", "x<y"}) {
        EXPECT_EQ(Send(Get("B"), Row(id, "")), -1) << id;
        EXPECT_EQ(Send(Get("B"), Row(id, "v")), -1) << id;
    }
    EXPECT_EQ(DocumentText(*view), before);
}

// A row path with an empty part is refused whole: a caption ending in a
// backslash once swallowed the dot before an empty child row, and the
// edit wrote an attribute "SSSSSSo." that Undo left behind.
TEST_F(FormProperties, RowPathsWithAnEmptyPartAreRefused)
{
    Select("A");
    Select("B", 1);
    const std::vector<std::vector<const char*>> chains = {
        {"text", ""}, {"", "text"}, {"text", "", "x"}, {""}, {"SSSSSSo\\", ""}, {"style", "color\\", ""}};
    for (const std::vector<const char*>& chain : chains) {
        CTiPropGridItem* row = nullptr;
        for (const char* caption : chain)
            row = Row(caption, "v", row);
        const std::string id = row->GetPropID(1).ToUtf8();
        EXPECT_EQ(Send(Get("A"), row), -1) << id;
        EXPECT_EQ(DocumentText(*view), before) << id;
        EXPECT_EQ(Groups(), 0) << id;
    }
}

// While "phone" is shown a move onto another step page changes the
// component's step in "phone", not its own.
TEST_F(FormProperties, StepPageInTheShownLayout)
{
    ShowPhone();
    Cy_StepLayout* steps = form->GetStepLayoutPtr();
    ASSERT_NE(steps, nullptr);
    steps->SetStepCount(3);
    steps->SetStepSize(400, 300);
    Select("A");
    ASSERT_EQ(Get("A")->SetProperty(Cy_XString("left"), Cy_Variant(Cy_XString("450"))), 0);
    Cy_XString name("position1");
    EXPECT_EQ(canvas->SendMessage(QDFORM_MSG_PROPERTY, reinterpret_cast<WPARAM>(&name), 0), 0);
    EXPECT_EQ(Attr("A", "positionstep"), "");
    EXPECT_EQ(Attr("A", "left"), "10");
    const std::string after = DocumentText(*view);
    EXPECT_NE(after.find("<Button id=\"A\" positionstep=\"1\" left=\"50\" top=\"20\" width=\"100\" height=\"30\"/>"),
              std::string::npos)
        << after;
}

constexpr char kWidgets[] =
    "    <Layout>\n"
    "      <Combo id=\"cb\" left=\"10\" top=\"20\" width=\"120\" height=\"24\">\n"
    "        <Dataset id=\"innerdataset\">\n"
    "          <ColumnInfo>\n"
    "            <Column id=\"codecolumn\" type=\"STRING\" size=\"80\"/>\n"
    "            <Column id=\"datacolumn\" type=\"STRING\" size=\"80\"/>\n"
    "          </ColumnInfo>\n"
    "        </Dataset>\n"
    "      </Combo>\n"
    "      <Calendar id=\"cal\" left=\"150\" top=\"20\" width=\"120\" height=\"120\" type=\"monthonly\"/>\n"
    "    </Layout>\n";

class FormPropertiesWidgets : public FormProperties {
protected:
    std::string FormText() const override { return FormWith("FDL", "1.5", kWidgets); }
};

// The combo's own inner dataset names its code and data columns; a
// calendar's new type gives it another size.
TEST_F(FormPropertiesWidgets, InnerDatasetColumnsAndCalendarType)
{
    Select("cb");
    CTiPropGridItem* row = Row("innerdataset", "innerdataset");
    row->SetEditType(107);
    ASSERT_EQ(Send(Get("cb"), row), 0);
    EXPECT_EQ(Attr("cb", "codecolumn"), "codecolumn");
    EXPECT_EQ(Attr("cb", "datacolumn"), "datacolumn");

    (void)form->ClearTracker();
    Select("cal");
    ASSERT_EQ(Send(Get("cal"), Row("type", "normal")), 0);
    EXPECT_EQ(Attr("cal", "type"), "normal");
    // An edit's height again, a fifth of its width.
    Cy_Variant place;
    ASSERT_GE(ItemOf("cal")->GetProperty("position1", place, ""), 0);
    EXPECT_EQ(std::string(place.ToString().GetString()), "absolute 150 20 270 44");
    // The definition holds the size the canvas shows.
    EXPECT_EQ(Attr("cal", "width"), "120");
    EXPECT_EQ(Attr("cal", "height"), "24");
}

// A form written by hand: tabs, a start tag over three lines, a dataset
// with its rows one to a line.
constexpr char kHandWritten[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<FDL version=\"1.5\">\n"
    "\t<Form id=\"design\" titletext=\"Orders\" left=\"0\" top=\"0\" width=\"400\" height=\"300\">\n"
    "\t\t<Layout>\n"
    "\t\t\t<Button id=\"A\"\n"
    "\t\t\t\tleft=\"10\" top=\"20\" width=\"100\" height=\"30\"\n"
    "\t\t\t\ttext=\"A\" taborder=\"0\"/>\n"
    "\t\t\t<Button id=\"B\" left=\"40\" top=\"80\" width=\"100\" height=\"30\" text=\"B\" taborder=\"1\"/>\n"
    "\t\t\t<Button id=\"C\" left=\"40\" top=\"140\"\n"
    "\t\t\t\twidth=\"100\" height=\"30\" text=\"C\" taborder=\"2\"/>\n"
    "\t\t</Layout>\n"
    "\t\t<Objects>\n"
    "\t\t\t<Dataset id=\"ds\">\n"
    "\t\t\t\t<ColumnInfo><Column id=\"c\" type=\"STRING\" size=\"8\"/></ColumnInfo>\n"
    "\t\t\t\t<Rows>\n"
    "\t\t\t\t\t<Row><Col id=\"c\">one</Col></Row>\n"
    "\t\t\t\t\t<Row><Col id=\"c\">two</Col></Row>\n"
    "\t\t\t\t</Rows>\n"
    "\t\t\t</Dataset>\n"
    "\t\t</Objects>\n"
    "\t</Form>\n"
    "</FDL>\n";

constexpr char kLinesOfC[] =
    "\t\t\t<Button id=\"C\" left=\"40\" top=\"140\"\n\t\t\t\twidth=\"100\" height=\"30\" text=\"C\" taborder=\"2\"/>\n";

class HandWrittenFormSave : public FormProperties {
protected:
    std::string FormText() const override { return kHandWritten; }
    std::string Saved()
    {
        EXPECT_EQ(view->SaveToFile(CString::FromUtf8(formPath.c_str()), TRUE), TRUE) << outputLines;
        std::ifstream in(formPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::string Replaced(std::string text, const std::string& from, const std::string& to)
    {
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    }
};

// Each edit saved changes its own lines of the file and no other, on the
// hand-written text and on the one the IDE saved from it; undone to the
// start, the save gives the file's own bytes back, saves between or not.
TEST_F(HandWrittenFormSave, EachSaveChangesOnlyTheEditedLines)
{
    const std::string mark = "\xEF\xBB\xBF";
    struct Step {
        const char* what;
        std::function<void()> edit;
        std::string from;  // the lines the edit changes ...
        std::string to;    // ... and what they become
    };
    const Step steps[] = {
        {"a typed width",
         [&] {
             Select("A");
             ASSERT_EQ(Send(Get("A"), Row("width", "120")), 0);
         },
         "width=\"100\" height=\"30\"\n\t\t\t\ttext", "width=\"120\" height=\"30\"\n\t\t\t\ttext"},
        {"a typed text on the saved file",
         [&] {
             (void)form->ClearTracker();
             Select("B");
             ASSERT_EQ(Send(Get("B"), Row("text", "Bee")), 0);
         },
         "text=\"B\"", "text=\"Bee\""},
        {"a deleted component",
         [&] {
             (void)form->ClearTracker();
             Select("C");
             (void)view->SendMessage(WM_COMMAND, lumide::formview::kCmdEditDelete, 0);
             ASSERT_EQ(Get("C"), nullptr);
         },
         kLinesOfC, ""},
    };
    std::string expected = mark + kHandWritten;
    for (const Step& step : steps) {
        step.edit();
        if (HasFatalFailure())
            return;
        expected = Replaced(expected, step.from, step.to);
        EXPECT_EQ(Saved(), expected) << step.what;
    }
    // Undone to the start: the file is the start's bytes again, the
    // deleted component's two lines with it.
    for (int undo = 0; undo < 10 && view->Undo() == 1; ++undo) {
    }
    EXPECT_EQ(Saved(), mark + kHandWritten);
}

// Edits undone before any save: the save writes the file's own bytes.
TEST_F(HandWrittenFormSave, UndoneToTheStartSavesTheBytesOfTheStart)
{
    Select("A");
    ASSERT_EQ(Send(Get("A"), Row("width", "120")), 0);
    (void)form->ClearTracker();
    Select("B");
    (void)view->SendMessage(WM_COMMAND, lumide::formview::kCmdEditDelete, 0);
    ASSERT_EQ(Get("B"), nullptr);
    for (int undo = 0; undo < 10 && view->Undo() == 1; ++undo) {
    }
    EXPECT_EQ(Saved(), "\xEF\xBB\xBF" + std::string(kHandWritten));
}

}  // namespace form_properties_test
