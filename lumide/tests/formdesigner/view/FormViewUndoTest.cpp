// Undo and Redo of the form view over the real view, canvas host and
// engine: each edit saves the document before (B0), after (B1), after Undo
// and after Redo; Undo gives B0 back byte for byte and Redo B1.
#include "tests/formdesigner/view/FormViewTreeScene.h"
#include "tests/formdesigner/view/FormViewUndoModel.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"
#include "lumide/formdesigner/bindings/BindItems.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/edits/FormInitValues.h"
#include "lumide/formdesigner/canvas/FormCtrlEdits.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "tests/formdesigner/XmlNodeText.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace form_view_undo_test {

using namespace form_design_view_test;

using form_view_undo_model::kForm;

class FormViewUndoTest : public FormViewTreeFixture {
protected:
    std::string FormText() const override { return formText; }

    // The design form's own end of a finished user action.
    void UndoPoint() { (void)form->OnUndoPoint(); }
    CTiObject* ItemOf(const char* dotted) { return item->FindObjectItem(dotted); }
    // Whether the form's Bind folder in the project tree lists the id.
    bool BindTreeLists(const char* id)
    {
        CTiTreeCtrl* tree = item->GetTreeCtrl();
        HTREEITEM folder = tree ? tree->GetChildItem(item->GetTreeItem(), 45, nullptr, FALSE, FALSE, TRUE) : nullptr;
        for (HTREEITEM at = folder ? tree->GetChildItem(folder) : nullptr; at; at = tree->GetNextSiblingItem(at))
            if (tree->GetItemType(at) == 46 && CompareStrNoCase(tree->GetItemText(at), id) == 0)
                return true;
        return false;
    }

    std::string formText = kForm;
};

// Removes the first occurrence of part from text.
std::string Without(std::string text, const std::string& part)
{
    const size_t at = text.find(part);
    if (at != std::string::npos)
        text.erase(at, part.size());
    return text;
}

TEST_F(FormViewUndoTest, DeletingAComponentUndoesByteForByte)
{
    const Texts texts = Run([&] {
        form->DeleteObject(Cy_XString("Button00"));
        UndoPoint();
    });
    // Gone: its element, its named-layout and initial-value entries, and
    // the bind item pointing at it; nothing else.
    std::string expected = Without(texts.b0, "      <Button id=\"Button00\" left=\"100\" top=\"10\" width=\"80\" "
                                             "height=\"30\" text=\"B\" taborder=\"1\"/>\n");
    expected = Without(expected, "      <Button id=\"Button00\" left=\"5\" top=\"5\"/>\n");
    expected = Without(expected, "      <Button id=\"Button00\" text=\"init\"/>\n");
    expected = Without(expected, "      <BindItem id=\"item0\" compid=\"Button00\" propid=\"text\" datasetid=\"ds1\" "
                                 "columnid=\"b\"/>\n");
    EXPECT_EQ(texts.b1, expected);
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
    // The engine's order came back too: Button00 between its siblings.
    EXPECT_EQ(form->GetObjectByIDList(Cy_XString("Button00")), nullptr);
    EXPECT_EQ(view->Undo(), 1);
    Cy_Canvas* parent = Cy_PIDFormBase::GetCanvas(form->GetObjectByIDList(Cy_XString("Button00")))->GetParent();
    ASSERT_NE(parent, nullptr);
    EXPECT_STREQ(parent->GetChildCanvas(1)->GetAttachedObject()->GetName(), "Button00");
    EXPECT_NE(ItemOf("Button00"), nullptr);
    // Its bind item is listed in the project tree again, once.
    EXPECT_TRUE(BindTreeLists("item0"));
    EXPECT_EQ(view->Redo(), 1);
    EXPECT_FALSE(BindTreeLists("item0"));
    EXPECT_TRUE(BindTreeLists("item1"));
    EXPECT_EQ(view->Undo(), 1);
    EXPECT_TRUE(BindTreeLists("item0"));
    // The notifications of the re-creation recorded nothing.
    EXPECT_EQ(canvas->GetPendingUndo()->Count(), 0);
    EXPECT_FALSE(canvas->GetPendingUndo()->IsLocked());
}

TEST_F(FormViewUndoTest, DeletingAContainerTakesItsChildrenAndTheirBindItems)
{
    const Texts texts = Run([&] {
        form->DeleteObject(Cy_XString("Div00"));
        UndoPoint();
    });
    EXPECT_EQ(texts.b1.find("Div00"), std::string::npos) << texts.b1;
    EXPECT_EQ(texts.b1.find("Edit01"), std::string::npos) << texts.b1;
    EXPECT_NE(texts.b1.find("item3"), std::string::npos);
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
}

// A button from the toolbox, on the form and inside Div00 (whose ids are
// its own: Button00 is free there): a new last child of the default
// layout there, its id first, its own name as text,
// the tab order one above the last, no style of default values.
TEST_F(FormViewUndoTest, AButtonFromTheToolboxComesAndGoes)
{
    struct Row {
        const char* parent;
        const char* after;  // the line the new element follows
        const char* line;
    } rows[] = {
        {nullptr, "      </Div>\n",
         "      <Button id=\"Button01\" taborder=\"3\" text=\"Button01\" left=\"250\" top=\"200\" width=\"100\" "
         "height=\"40\"/>\n"},
        {"Div00", "taborder=\"0\"/>\n",
         "          <Button id=\"Button00\" taborder=\"1\" text=\"Button00\" left=\"20\" top=\"40\" width=\"100\" "
         "height=\"40\"/>\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.parent ? row.parent : "form");
        Cy_Object* parent = row.parent ? form->GetObjectByIDList(Cy_XString(row.parent)) : nullptr;
        const Texts texts = Run([&] {
            ASSERT_NE(form->CreateComponent(Cy_XString("Button"), row.parent ? 20 : 250, row.parent ? 40 : 200, parent),
                      nullptr);
            UndoPoint();
        });
        std::string expected = texts.b0;
        const size_t at = row.parent ? expected.find(row.after, expected.find("Edit01")) : expected.find(row.after);
        ASSERT_NE(at, std::string::npos);
        expected.insert(at + std::strlen(row.after), row.line);
        EXPECT_EQ(texts.b1, expected);
        EXPECT_EQ(texts.undone, texts.b0);
        EXPECT_EQ(texts.redone, texts.b1);
        EXPECT_EQ(view->GetToolboxCommand(), CQDFormCtrl::kPointerTool);
        EXPECT_EQ(view->Undo(), 1);
    }
}

TEST_F(FormViewUndoTest, BringingToFrontMovesTheElementLast)
{
    const Texts texts = Run([&] {
        form->SetCompOrder(Cy_XString("Button10"), 1, 0);
        UndoPoint();
    });
    const std::string line = "      <Button id=\"Button10\" left=\"10\" top=\"10\" width=\"80\" height=\"30\" text=\"A\" "
                             "taborder=\"0\"/>\n";
    std::string expected = Without(texts.b0, line);
    const std::string divEnd = "      </Div>\n";
    expected.insert(expected.find(divEnd) + divEnd.size(), line);
    EXPECT_EQ(texts.b1, expected);
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
}

// The order commands on the middle one of three: Undo puts it back at
// its own place, not at the other end (the opposite command would), and
// an attribute removed and undone comes back at its own place too.
TEST_F(FormViewUndoTest, UndoPutsThingsBackAtTheirOwnPlaces)
{
    static constexpr int kFront = 1, kBack = 2;
    for (int order : {kFront, kBack}) {
        SCOPED_TRACE(order);
        Cy_XStrArray ids;
        (void)ids.Add("Button00");
        ASSERT_EQ(canvas->SelectByIds(ids, 0), 1);
        const Texts texts = Run([&] { (void)form->ChangeOrder(order); });
        EXPECT_EQ(texts.undone, texts.b0);
        EXPECT_EQ(texts.redone, texts.b1);
        ASSERT_EQ(view->Undo(), 1);
        // The engine's order came back with the elements'.
        Cy_Canvas* parent = Cy_PIDFormBase::GetCanvas(form->GetObjectByIDList(Cy_XString("Button00")))->GetParent();
        EXPECT_STREQ(parent->GetChildCanvas(1)->GetAttachedObject()->GetName(), "Button00");
    }
    _xmlNode* element = ItemOf("Button10")->GetNode();
    (void)xmlSetProp(element, reinterpret_cast<const xmlChar*>("foo"), reinterpret_cast<const xmlChar*>("x"));
    (void)xmlSetProp(element, reinterpret_cast<const xmlChar*>("bar"), reinterpret_cast<const xmlChar*>("y"));
    const Texts texts = Run([&] { ASSERT_EQ(canvas->OnUserPropertyRemoved(ItemOf("Button10"), Cy_XString("foo")), 1); });
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
    // A name the element has already is no new user property.
    EXPECT_EQ(canvas->OnUserPropertyAdded(ItemOf("Button10"), Cy_XString("bar")), 0);
    EXPECT_STREQ(Cy_XmlNode(element).GetAttrStr("bar"), "y");
}

// A bind item's attribute changed, its id among them: the record names the
// bind item, Undo and Redo find it (under the id it bears now) and write
// the value back.
TEST_F(FormViewUndoTest, ABindItemsAttributeComesAndGoes)
{
    struct Row {
        const char* id;  // the bind item's id when the change is made
        const char* name;
        const char* before;
        const char* after;
    } rows[] = {{"item0", "columnid", "b", "z"}, {"item0", "id", "item0", "itemX"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Texts texts = Run([&] {
            ASSERT_EQ(canvas->GetPendingUndo()->Add(1, __qd_action_design{28}, Cy_XString(row.id), Cy_XString(row.name),
                                                    Cy_XString(row.before), Cy_XString(row.after)),
                      1);
            ASSERT_EQ(lumide::formbindings::SetBindItemAttribute(item.Get(), row.id, row.name, row.after, nullptr), 1);
            UndoPoint();
        });
        EXPECT_NE(texts.b1.find(std::string(row.name) + "=\"" + row.after + "\""), std::string::npos) << texts.b1;
        EXPECT_EQ(texts.undone, texts.b0);
        EXPECT_EQ(texts.redone, texts.b1);
        ASSERT_EQ(view->Undo(), 1);
    }
    EXPECT_TRUE(BindTreeLists("item0"));
}

// A move that cannot happen (already last, one more towards the end;
// already first, one towards the beginning) records nothing, so Undo has
// nothing to move back the other way.
TEST_F(FormViewUndoTest, AMoveThatDidNotHappenIsNotRecorded)
{
    const std::string b0 = DocumentText(*view);
    form->SetCompOrder(Cy_XString("Div00"), 3, 0);
    UndoPoint();
    form->SetCompOrder(Cy_XString("Button10"), 4, 0);
    UndoPoint();
    EXPECT_EQ(DocumentText(*view), b0);
    EXPECT_EQ(view->CanUndo(), 0);
    EXPECT_EQ(view->Undo(), 0);
    EXPECT_FALSE(canvas->GetPendingUndo()->IsLocked());
    EXPECT_EQ(canvas->GetPendingUndo()->Count(), 0);
}

TEST_F(FormViewUndoTest, UserPropertiesComeAndGo)
{
    Texts texts = Run([&] { ASSERT_EQ(canvas->OnUserPropertyAdded(ItemOf("Button00"), Cy_XString("foo")), 1); });
    EXPECT_NE(texts.b1.find("text=\"B\" taborder=\"1\" foo=\"\"/>"), std::string::npos) << texts.b1;
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);

    ASSERT_EQ(xmlSetProp(ItemOf("Button10")->GetNode(), reinterpret_cast<const xmlChar*>("bar"),
                         reinterpret_cast<const xmlChar*>("x")) != nullptr,
              true);
    texts = Run([&] { ASSERT_EQ(canvas->OnUserPropertyRemoved(ItemOf("Button10"), Cy_XString("bar")), 1); });
    EXPECT_EQ(texts.b1, Without(texts.b0, " bar=\"x\""));
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
}

TEST_F(FormViewUndoTest, ADatasetComesAndGoes)
{
    const Texts texts = Run([&] {
        ASSERT_NE(form->CreateInvisibleObject(Cy_XString("Dataset"), Cy_XString("Dataset01"), nullptr, 1), nullptr);
        UndoPoint();
    });
    const std::string ds1 = "      <Dataset id=\"ds1\"/>\n";
    std::string expected = texts.b0;
    expected.insert(expected.find(ds1) + ds1.size(), "      <Dataset id=\"Dataset01\"/>\n");
    EXPECT_EQ(texts.b1, expected);
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
}

// A dataset's id changed on the surface: its element's id and the bind
// items naming it, recorded; Undo finds it under the new id and gives the
// old one back, Redo the reverse.
TEST_F(FormViewUndoTest, ADatasetIdChangeComesAndGoes)
{
    ASSERT_EQ(form->SetInvSelection(0), 1);
    // The invisible-object pane's selection, as it hands it to the form.
    ASSERT_NE(ItemOf("ds1"), nullptr);
    (void)form->GetSelectedInvItems().Add(ItemOf("ds1"));
    const Texts texts = Run([&] {
        // The surface renamed it and tells its host.
        form->GetInvObjByIDList(Cy_XString("ds1"))->SetName("dsOrders");
        (void)form->OnUpdateInvProperty(Cy_XString("id"));
        UndoPoint();
    });
    std::string expected = texts.b0;
    for (const std::string from : {"<Dataset id=\"ds1\"", "datasetid=\"ds1\""})
        for (size_t at = expected.find(from); at != std::string::npos; at = expected.find(from, at))
            expected.replace(at + from.size() - 4, 3, "dsOrders");
    EXPECT_EQ(texts.b1, expected);
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
    EXPECT_NE(form->GetInvObjByIDList(Cy_XString("dsOrders")), nullptr);
}

// Undo applies a group's records last to first, redo first to last: a
// group deleting a child, then its container, undoes the container first.
TEST_F(FormViewUndoTest, AGroupUndoesInReverse)
{
    const Texts texts = Run([&] {
        form->DeleteObject(Cy_XString("Div00.Edit01"));
        form->DeleteObject(Cy_XString("Div00"));
        UndoPoint();
    });
    EXPECT_EQ(texts.b1.find("Div00"), std::string::npos);
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
    EXPECT_EQ(view->GetDesignUndoList()->Count(), 1);
}

// The pending group goes to the main list, an empty one never; with
// undomax 1 only the last group undoes.
TEST_F(FormViewUndoTest, CommitsFollowTheList)
{
    EXPECT_EQ(canvas->CommitUndoGroup(), -1);
    view->GetDesignUndoList()->SetMaxUndo(1);
    const std::string b0 = DocumentText(*view);
    form->SetCompOrder(Cy_XString("Button10"), 1, 0);
    UndoPoint();
    const std::string b1 = DocumentText(*view);
    form->SetCompOrder(Cy_XString("Button00"), 1, 0);
    UndoPoint();
    EXPECT_EQ(view->Undo(), 1);
    EXPECT_EQ(DocumentText(*view), b1);
    EXPECT_EQ(view->Undo(), 0);
    EXPECT_EQ(view->CanUndo(), 0);
    EXPECT_EQ(view->CanRedo(), 1);
}

// Before the design options are read the view still keeps the option's
// default history, not one group.
TEST_F(FormViewUndoTest, AViewBeforeTheOptionsAreReadKeepsItsHistory)
{
    ASSERT_EQ(GetOptionItems().designGeneral.undomax, 0);
    EXPECT_EQ(view->GetDesignUndoList()->GetMaxUndo(), 1024);
    view->ApplyOptions();
    EXPECT_EQ(view->GetDesignUndoList()->GetMaxUndo(), 1024);
    const std::string b0 = DocumentText(*view);
    form->SetCompOrder(Cy_XString("Button10"), 1, 0);
    UndoPoint();
    form->SetCompOrder(Cy_XString("Button00"), 1, 0);
    UndoPoint();
    EXPECT_EQ(view->Undo(), 1);
    EXPECT_EQ(view->Undo(), 1);
    EXPECT_EQ(DocumentText(*view), b0);
}

// An id change recorded with the path of the id before it: Undo finds the
// component under its new id and gives the old one back; Redo finds it
// under the old one.
TEST_F(FormViewUndoTest, ARenamedComponentIsFoundUnderItsNewId)
{
    const Texts texts = Run([&] {
        Cy_Object* button = form->GetObjectByIDList(Cy_XString("Button00"));
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(canvas->GetPendingUndo()->Add(1, __qd_action_design{3}, button, Cy_XString("id"),
                                                Cy_XString("Button00"), Cy_XString("btnOK"), Cy_XString("")),
                  1);
        form->ApplyComponentValue(Cy_XString("Button00"), Cy_XString("id"), Cy_XString("btnOK"), Cy_XString(""),
                                  nullptr);
        UndoPoint();
    });
    EXPECT_NE(texts.b1.find("<Button id=\"btnOK\" left=\"100\""), std::string::npos);
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
    EXPECT_NE(form->GetObjectByIDList(Cy_XString("btnOK")), nullptr);
}

// A group pushed while the cursor stands before the save point leaves the
// form modified for good, even back at the saved bytes, until saved.
TEST_F(FormViewUndoTest, APushBeforeTheSavePointKeepsTheFormModified)
{
    form->SetCompOrder(Cy_XString("Button10"), 1, 0);
    UndoPoint();
    const std::string saved = DocumentText(*view);
    lumide::formundo::SetUndoSavePoint(*view->GetDesignUndoList(), *view->GetSubEditUndoList());
    EXPECT_FALSE(view->IsModified());
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_TRUE(view->IsModified());
    form->SetCompOrder(Cy_XString("Button00"), 1, 0);
    UndoPoint();
    EXPECT_EQ(view->GetDesignUndoList()->GetSavePoint(), -2);
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_TRUE(view->IsModified());
    form->SetCompOrder(Cy_XString("Button10"), 1, 0);
    UndoPoint();
    EXPECT_EQ(DocumentText(*view), saved);
    EXPECT_TRUE(view->IsModified());
    lumide::formundo::SetUndoSavePoint(*view->GetDesignUndoList(), *view->GetSubEditUndoList());
    EXPECT_FALSE(view->IsModified());
}

// The Delete command on the form's side deletes the selected components
// as one group; their project items go.
TEST_F(FormViewUndoTest, TheDeleteCommandMakesOneGroup)
{
    const std::string b0 = DocumentText(*view);
    Cy_XStrArray ids;
    (void)ids.Add("Button10");
    (void)ids.Add("Button00");
    ASSERT_EQ(canvas->SelectByIds(ids, 0), 2);
    EXPECT_EQ(canvas->DeleteSelection(), 1);
    const std::string b1 = DocumentText(*view);
    EXPECT_EQ(b1.find("<Button id=\"Button10\" left=\"10\""), std::string::npos);
    EXPECT_EQ(b1.find("<Button id=\"Button00\" left=\"100\""), std::string::npos);
    EXPECT_EQ(ItemOf("Button00"), nullptr);
    ASSERT_EQ(view->GetDesignUndoList()->Count(), 1);
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_EQ(DocumentText(*view), b0);
    EXPECT_NE(ItemOf("Button00"), nullptr);
    ASSERT_EQ(view->Redo(), 1);
    EXPECT_EQ(DocumentText(*view), b1);
}

// The Delete command with the invisible-object pane focused deletes the
// pane's selection, not the components selected on the canvas.
TEST_F(FormViewUndoTest, TheDeleteCommandFollowsTheFocusedPane)
{
    const std::string b0 = DocumentText(*view);
    Cy_XStrArray ids;
    (void)ids.Add("Button00");
    ASSERT_EQ(canvas->SelectByIds(ids, 0), 1);
    CBarInvisibleObject* pane = canvas->GetInvisiblePane();
    ASSERT_TRUE(pane && pane->List().GetSafeHwnd());
    ASSERT_GE(pane->List().GetItemCount(), 1);
    (void)pane->List().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    (void)::SetFocus(pane->List().GetSafeHwnd());
    ASSERT_EQ(::GetFocus(), pane->List().GetSafeHwnd());
    (void)view->OnCmdMsg(32778, CN_COMMAND, nullptr, nullptr);
    const std::string b1 = DocumentText(*view);
    std::string expected = b0;
    const std::string objects = "<Objects>\n      <Dataset id=\"ds1\"/>\n    </Objects>";
    ASSERT_NE(expected.find(objects), std::string::npos);
    EXPECT_EQ(b1, expected.replace(expected.find(objects), objects.size(), "<Objects/>"));
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_EQ(DocumentText(*view), b0);
}

// A tab from the toolbox brings its Tabpages child (a grid its Formats,
// the same road; the scene's engine has no grid class) holding the
// elements of the pages the tab starts with, each with its project item.
TEST_F(FormViewUndoTest, ATabComesWithItsPagesElement)
{
    const Texts texts = Run([&] {
        ASSERT_NE(form->CreateComponent(Cy_XString("Tab"), 20, 180, nullptr), nullptr);
        UndoPoint();
    });
    const size_t tab = texts.b1.find("<Tab id=\"Tab00\" taborder=\"3\"");
    ASSERT_NE(tab, std::string::npos) << texts.b1;
    const size_t pages = texts.b1.find("\n        <Tabpages>\n          <Tabpage id=\"tabpage1\" ", tab);
    EXPECT_EQ(pages, texts.b1.find('\n', tab)) << texts.b1;
    const size_t second = texts.b1.find('\n', pages + 1 + std::strlen("        <Tabpages>\n"));
    EXPECT_EQ(texts.b1.find("\n          <Tabpage id=\"tabpage2\" ", second), second) << texts.b1;
    EXPECT_EQ(texts.b1.find("\n        </Tabpages>\n      </Tab>\n", second + 1), texts.b1.find('\n', second + 1));
    for (const char* page : {"Tab00.tabpage1", "Tab00.tabpage2"}) {
        ASSERT_NE(ItemOf(page), nullptr) << page;
        EXPECT_EQ(ItemOf(page)->GetObject(), form->GetObjectByIDList(Cy_XString(page)));
    }
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
}

// A container put back by Undo brings its children's project items along:
// the child can be edited (here deleted) and undone like any other.
TEST_F(FormViewUndoTest, AContainerPutBackKeepsItsChildrenEditable)
{
    const std::string b0 = DocumentText(*view);
    form->DeleteObject(Cy_XString("Div00"));
    UndoPoint();
    ASSERT_EQ(view->Undo(), 1);
    ASSERT_EQ(DocumentText(*view), b0);
    ASSERT_NE(ItemOf("Div00.Edit01"), nullptr);
    ASSERT_EQ(ItemOf("Div00.Edit01")->GetObject(), form->GetObjectByIDList(Cy_XString("Div00.Edit01")));
    const Texts texts = Run([&] {
        form->DeleteObject(Cy_XString("Div00.Edit01"));
        UndoPoint();
    });
    EXPECT_EQ(texts.b1.find("Edit01"), std::string::npos) << texts.b1;
    EXPECT_EQ(texts.b1.find("item1"), std::string::npos) << texts.b1;
    EXPECT_NE(texts.b1.find("<Div id=\"Div00\""), std::string::npos) << texts.b1;
    EXPECT_EQ(texts.undone, b0);
    EXPECT_EQ(texts.redone, texts.b1);
}

// A container made from an element (a paste) keeps the element as it came:
// its children, its named layouts and its default layout's size; every
// child gets its project item.
TEST_F(FormViewUndoTest, AContainerFromAnElementKeepsItsChildren)
{
    const std::string div = "      <Div id=\"Div01\" left=\"220\" top=\"60\" width=\"150\" height=\"100\" taborder=\"3\">\n"
                            "        <Layout width=\"150\" height=\"100\">\n"
                            "          <Button id=\"Button07\" left=\"5\" top=\"5\" width=\"60\" height=\"20\" "
                            "text=\"in\" taborder=\"0\"/>\n"
                            "          <Div id=\"Div02\" left=\"5\" top=\"40\" width=\"100\" height=\"50\" "
                            "taborder=\"1\">\n"
                            "            <Layout>\n"
                            "              <Edit id=\"Edit09\" left=\"1\" top=\"1\" width=\"50\" height=\"20\" "
                            "taborder=\"0\"/>\n"
                            "            </Layout>\n"
                            "          </Div>\n"
                            "        </Layout>\n"
                            "        <Layout name=\"phone\" width=\"120\">\n"
                            "          <Button id=\"Button07\" left=\"2\"/>\n"
                            "        </Layout>\n"
                            "      </Div>\n";
    xmlDocPtr source = xmlReadMemory(div.data(), int(div.size()), nullptr, nullptr, XML_PARSE_NOBLANKS);
    ASSERT_NE(source, nullptr);
    const Texts texts = Run([&] {
        Cy_XmlNode node(xmlDocGetRootElement(source));
        ASSERT_NE(form->CreateObjectByXML(static_cast<Cy_Object*>(form), &node), nullptr);
        UndoPoint();
    });
    xmlFreeDoc(source);
    std::string expected = texts.b0;
    const std::string divEnd = "      </Div>\n";
    expected.insert(expected.find(divEnd) + divEnd.size(), div);
    EXPECT_EQ(texts.b1, expected);
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
    for (const char* dotted : {"Div01", "Div01.Button07", "Div01.Div02", "Div01.Div02.Edit09"}) {
        SCOPED_TRACE(dotted);
        CTiObject* child = ItemOf(dotted);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->GetObject(), form->GetObjectByIDList(Cy_XString(dotted)));
        EXPECT_STREQ(Cy_XmlNode(child->GetNode()).GetAttrStr("id"), std::strrchr(dotted, '.') ? std::strrchr(dotted, '.') + 1 : dotted);
    }
}

// On a form of three step pages 400 wide, a button dropped at 2.5 page
// widths lands on page 2, its left two page widths smaller.
TEST_F(FormViewUndoTest, AComponentDroppedOnAStepPageMovesOntoIt)
{
    Cy_StepLayout* steps = form->GetStepLayoutPtr();
    ASSERT_NE(steps, nullptr);
    steps->SetStepCount(3);
    steps->SetStepSize(400, 300);
    const Texts texts = Run([&] {
        ASSERT_NE(form->CreateComponent(Cy_XString("Button"), 1000, 200, nullptr), nullptr);
        UndoPoint();
    });
    const size_t at = texts.b1.find("<Button id=\"Button01\"");
    ASSERT_NE(at, std::string::npos) << texts.b1;
    const std::string line = texts.b1.substr(at, texts.b1.find('\n', at) - at);
    EXPECT_NE(line.find(" positionstep=\"2\""), std::string::npos) << line;
    EXPECT_NE(line.find(" left=\"200\" top=\"200\" width=\"100\" height=\"40\""), std::string::npos) << line;
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
}

// Undoing a creation while a named layout's tab is current goes back to
// the first tab, where the component shows.
TEST_F(FormViewUndoTest, UndoingACreationShowsTheFirstLayoutTab)
{
    CDlgLayout& bar = view->GetLayoutBar();
    bar.Fill(canvas->GetFormDoc()->GetRootNode());
    ASSERT_EQ(bar.GetLayoutCount(), 2);
    view->SetLayoutBarShown(1);
    ASSERT_EQ(view->SelectLayoutTab(1), 1);
    ASSERT_TRUE(view->IsNonDefaultLayoutShown());
    ASSERT_NE(form->CreateComponent(Cy_XString("Button"), 250, 200, nullptr), nullptr);
    UndoPoint();
    ASSERT_TRUE(view->IsNonDefaultLayoutShown());
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_FALSE(view->IsNonDefaultLayoutShown());
}

// A named layout of the form added, undone and redone: its element, its
// project item and its tab go and come together; the bar never keeps a
// tab for an element that is gone.
TEST_F(FormViewUndoTest, AFormLayoutUndoneLeavesTheBarAndTheTree)
{
    CDlgLayout& bar = view->GetLayoutBar();
    bar.Fill(canvas->GetFormDoc()->GetRootNode());
    view->SetLayoutBarShown(1);
    ASSERT_EQ(view->SelectLayoutTab(1), 1);
    // The named layout's item under the form, or null.
    auto layoutItem = [&](const char* name) -> CTiObject* {
        CTiTreeCtrl* tree = item->GetTreeCtrl();
        for (HTREEITEM at = tree->GetChildItem(item->GetTreeItem()); at; at = tree->GetNextSiblingItem(at))
            if (tree->GetItemType(at) == 92 && CompareStrNoCase(tree->GetItemText(at), name) == 0)
                return tree->GetItemData(at);
        return nullptr;
    };
    const Texts texts = Run([&] {
        // The writer's part: the element, its item, its tab and the record.
        _xmlNode* tablet = xmlNewChild(item->GetNode(), nullptr, reinterpret_cast<const xmlChar*>("Layout"), nullptr);
        (void)xmlSetProp(tablet, reinterpret_cast<const xmlChar*>("name"), reinterpret_cast<const xmlChar*>("tablet"));
        (void)xmlSetProp(tablet, reinterpret_cast<const xmlChar*>("width"), reinterpret_cast<const xmlChar*>("800"));
        (void)model->AddFileItem("tablet", tablet, 92, item->GetTreeItem());
        ASSERT_EQ(canvas->GetPendingUndo()->Add(1, __qd_action_design{13}, form, 0, nullptr, tablet), 1);
        UndoPoint();
        bar.Fill(canvas->GetFormDoc()->GetRootNode());
        ASSERT_EQ(bar.GetLayoutCount(), 3);
        ASSERT_EQ(view->SelectLayoutTab(2), 1);
    });
    EXPECT_NE(texts.b1.find("<Layout name=\"tablet\" width=\"800\"/>"), std::string::npos) << texts.b1;
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
    // After the Redo: the tab and the item hold the element put back.
    ASSERT_EQ(bar.GetLayoutCount(), 3);
    EXPECT_EQ(bar.GetSelectedIndex(), 0);
    ASSERT_NE(layoutItem("tablet"), nullptr);
    ASSERT_EQ(view->SelectLayoutTab(2), 1);
    EXPECT_EQ(bar.GetShownLayout(), layoutItem("tablet")->GetNode());
    EXPECT_STREQ(Cy_XmlNode(bar.GetShownLayout()).GetAttrStr("name"), "tablet");
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_EQ(bar.GetLayoutCount(), 2);
    EXPECT_EQ(view->SelectLayoutTab(2), 0);
    EXPECT_EQ(layoutItem("tablet"), nullptr);
    EXPECT_NE(layoutItem("phone"), nullptr);
}

// A component's entry in a named layout undone or redone: that layout's
// tab is shown, whichever was before.
TEST_F(FormViewUndoTest, AnUndoneLayoutEntryShowsItsLayout)
{
    CDlgLayout& bar = view->GetLayoutBar();
    bar.Fill(canvas->GetFormDoc()->GetRootNode());
    view->SetLayoutBarShown(1);
    _xmlNode* phone = nullptr;
    for (_xmlNode* at = xmlFirstElementChild(item->GetNode()); at && !phone; at = xmlNextElementSibling(at))
        if (Cy_XmlNode(at).GetAttrStr("name"))
            phone = at;
    ASSERT_NE(phone, nullptr);
    const Texts texts = Run([&] {
        _xmlNode* before = xmlCopyNode(phone, 1);
        (void)xmlSetProp(xmlLastElementChild(phone), reinterpret_cast<const xmlChar*>("left"),
                         reinterpret_cast<const xmlChar*>("9"));
        ASSERT_EQ(canvas->GetPendingUndo()->Add(1, __qd_action_design{10}, form, 0, before, phone), 1);
        xmlFreeNode(before);
        UndoPoint();
        ASSERT_EQ(bar.GetSelectedIndex(), 0);
    });
    EXPECT_NE(texts.b1.find("<Button id=\"Button00\" left=\"9\" top=\"5\"/>"), std::string::npos);
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
    EXPECT_EQ(bar.GetSelectedIndex(), 1);
    EXPECT_EQ(bar.GetShownLayout(), phone);
}

// Records other writers make, applied back: a style text, an attribute of
// a container's default layout and a named layout of the form. Each row records its change and makes it by hand.
TEST_F(FormViewUndoTest, RecordedValuesGoBackAndForth)
{
    auto attr = [](_xmlNode* element, const char* name, const char* value) {
        (void)xmlSetProp(element, reinterpret_cast<const xmlChar*>(name), reinterpret_cast<const xmlChar*>(value));
    };
    auto child = [](_xmlNode* parent, const char* tag, const char* name) -> _xmlNode* {
        for (_xmlNode* at = xmlFirstElementChild(parent); at; at = xmlNextElementSibling(at)) {
            xmlChar* own = xmlGetProp(at, reinterpret_cast<const xmlChar*>(name ? "name" : "id"));
            const bool hit = std::strcmp(reinterpret_cast<const char*>(at->name), tag) == 0 &&
                             (name ? own && std::strcmp(reinterpret_cast<const char*>(own), name) == 0 : !own);
            xmlFree(own);
            if (hit)
                return at;
        }
        return nullptr;
    };
    // A commit replaces the pending group: each row asks for it anew.
    auto pending = [&]() -> CTiUndoItem& { return *canvas->GetPendingUndo(); };
    struct Row {
        const char* name;
        std::function<void()> edit;
        const char* shows;
        std::function<void()> prepare = {};  // before B0
    } rows[] = {
        {"style",
         [&] {
             ASSERT_EQ(pending().Add(1, __qd_action_design{4}, form->GetObjectByIDList(Cy_XString("Button00")),
                                   Cy_XString("style"), Cy_XString(""), Cy_XString("color:red;"), Cy_XString("")),
                       1);
             attr(ItemOf("Button00")->GetNode(), "style", "color:red;");
         },
         "taborder=\"1\" style=\"color:red;\"/>"},
        {"default layout",
         [&] {
             ASSERT_EQ(pending().Add(1, __qd_action_design{12}, form->GetObjectByIDList(Cy_XString("Div00")),
                                     Cy_XString("width"), Cy_XString("200"), Cy_XString("300"), Cy_XString("")),
                       1);
             attr(child(ItemOf("Div00")->GetNode(), "Layout", nullptr), "width", "300");
         },
         "<Layout width=\"300\">"},
        {"form layout",
         [&] {
             _xmlNode* phone = child(item->GetNode(), "Layout", "phone");
             _xmlNode* before = xmlCopyNode(phone, 1);
             attr(phone, "width", "250");
             ASSERT_EQ(pending().Add(1, __qd_action_design{13}, form, 0, before, phone), 1);
             xmlFreeNode(before);
         },
         "<Layout name=\"phone\" width=\"250\""},
        {"layout entry of a container",
         [&] {
             _xmlNode* layout = child(ItemOf("Div00")->GetNode(), "Layout", nullptr);
             _xmlNode* before = xmlCopyNode(layout, 1);
             attr(layout, "width", "260");
             ASSERT_EQ(pending().Add(1, __qd_action_design{11}, form->GetObjectByIDList(Cy_XString("Div00")), 0,
                                     before, layout),
                       1);
             xmlFreeNode(before);
         },
         "<Layout width=\"260\">"},
        {"whole element",
         [&] {
             _xmlNode* element = ItemOf("Button00")->GetNode();
             _xmlNode* before = xmlCopyNode(element, 1);
             attr(element, "text", "C");
             attr(element, "tooltiptext", "tip");
             ASSERT_EQ(pending().Add(1, __qd_action_design{7}, form->GetObjectByIDList(Cy_XString("Button00")), 0,
                                     before, element),
                       1);
             xmlFreeNode(before);
         },
         "text=\"C\" taborder=\"1\" tooltiptext=\"tip\"/>"},
        {"whole element of a dataset",
         [&] {
             Cy_Object* dataset = form->GetInvObjByIDList(Cy_XString("ds1"));
             ASSERT_NE(dataset, nullptr);
             _xmlNode* element = item->FindObjectItem(dataset)->GetNode();
             _xmlNode* before = xmlCopyNode(element, 1);
             attr(element, "useclientlayout", "true");
             ASSERT_EQ(pending().Add(1, __qd_action_design{25}, dataset, 0, before, element), 1);
             xmlFreeNode(before);
         },
         "<Dataset id=\"ds1\" useclientlayout=\"true\"/>"},
        {"contents removed for a url",
         [&] {
             _xmlNode* div = ItemOf("Div00")->GetNode();
             ASSERT_EQ(pending().Add(1, __qd_action_design{14}, form->GetObjectByIDList(Cy_XString("Div00")), 0,
                                     div, nullptr),
                       1);
             form->DeleteObject(Cy_XString("Div00.Edit01"));
         },
         "<Layout width=\"200\"/>"},
        {"contents",
         [&] {
             _xmlNode* formats = child(ItemOf("Button00")->GetNode(), "Formats", nullptr);
             _xmlNode* before = xmlCopyNode(formats, 1);
             attr(xmlFirstElementChild(formats), "id", "b");
             xmlNewChild(formats, nullptr, reinterpret_cast<const xmlChar*>("Format"), nullptr);
             ASSERT_EQ(pending().Add(1, __qd_action_design{6}, form->GetObjectByIDList(Cy_XString("Button00")), 0,
                                     before, formats),
                       1);
             xmlFreeNode(before);
         },
         "<Format id=\"b\"/>\n          <Format/>",
         [&] {
             _xmlNode* formats = xmlNewChild(ItemOf("Button00")->GetNode(), nullptr,
                                             reinterpret_cast<const xmlChar*>("Formats"), nullptr);
             attr(xmlNewChild(formats, nullptr, reinterpret_cast<const xmlChar*>("Format"), nullptr), "id", "a");
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.prepare)
            row.prepare();
        const Texts texts = Run([&] {
            row.edit();
            ASSERT_EQ(canvas->CommitUndoGroup(), 0);
        });
        EXPECT_NE(texts.b1.find(row.shows), std::string::npos) << texts.b1;
        EXPECT_EQ(texts.undone, texts.b0);
        EXPECT_EQ(texts.redone, texts.b1);
        EXPECT_EQ(view->Undo(), 1);
    }
}

// Containers made for a first object stay after its undo: the document is
// the one before apart from exactly that element.
class FormViewUndoBareTest : public FormViewUndoTest {
protected:
    void SetUp() override
    {
        formText = R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.5">
  <Form id="design" left="0" top="0" width="400" height="300">
    <Layout>
      <Button id="Button00" left="10" top="10" width="80" height="30" text="A" taborder="0"/>
    </Layout>
  </Form>
</FDL>)";
        FormViewUndoTest::SetUp();
    }
};

TEST_F(FormViewUndoBareTest, TheFirstObjectLeavesItsObjectsElement)
{
    const Texts texts = Run([&] {
        ASSERT_NE(form->CreateInvisibleObject(Cy_XString("Dataset"), Cy_XString("Dataset00"), nullptr, 1), nullptr);
        UndoPoint();
    });
    const std::string layoutEnd = "    </Layout>\n";
    std::string expected = texts.b0;
    expected.insert(expected.find(layoutEnd) + layoutEnd.size(), "    <Objects/>\n");
    EXPECT_EQ(texts.undone, expected);
    EXPECT_NE(texts.b1.find("<Objects>\n      <Dataset id=\"Dataset00\"/>\n    </Objects>"), std::string::npos);
    EXPECT_EQ(texts.redone, texts.b1);
}

// A form without Layout: its first component appends one, under Layouts
// from version 1.4 on, directly under the form before.
struct NoLayoutRow {
    const char* version;
    const char* container;  // what Undo leaves after Objects
    const char* opens;      // how B1 holds the component
};

class FormViewUndoNoLayoutTest : public FormViewUndoTest, public testing::WithParamInterface<NoLayoutRow> {
protected:
    void SetUp() override
    {
        formText = std::string(R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version=")") + GetParam().version + R"(">
  <Form id="design" left="0" top="0" width="400" height="300">
    <Objects>
      <Dataset id="ds1"/>
    </Objects>
  </Form>
</FDL>)";
        FormViewUndoTest::SetUp();
    }
};

TEST_P(FormViewUndoNoLayoutTest, TheFirstComponentLeavesItsLayoutElement)
{
    const Texts texts = Run([&] {
        ASSERT_NE(form->CreateComponent(Cy_XString("Button"), 250, 200, nullptr), nullptr);
        UndoPoint();
    });
    const std::string objectsEnd = "    </Objects>\n";
    std::string expected = texts.b0;
    expected.insert(expected.find(objectsEnd) + objectsEnd.size(), GetParam().container);
    EXPECT_EQ(texts.undone, expected);
    EXPECT_NE(texts.b1.find(std::string(GetParam().opens) + "<Button id=\"Button00\" "), std::string::npos) << texts.b1;
    EXPECT_EQ(texts.redone, texts.b1);
}

INSTANTIATE_TEST_SUITE_P(Versions, FormViewUndoNoLayoutTest,
                         testing::Values(NoLayoutRow{"1.5", "    <Layouts>\n      <Layout/>\n    </Layouts>\n",
                                                     "    <Layouts>\n      <Layout>\n        "},
                                         NoLayoutRow{"1.3", "    <Layout/>\n", "    <Layout>\n      "}));

// Leaving sub-edit mode with its changes kept makes one main-list group of
// all its records; dropping them undoes them and leaves the main list.
TEST_F(FormViewUndoTest, SubEditGroupsAreMergedOrDropped)
{
    const std::string b0 = DocumentText(*view);
    CTiUndoItemList& sub = *view->GetSubEditUndoList();
    // A move in sub-edit mode: its records as a group of the sub-edit list.
    auto subGroup = [&](const char* id) {
        form->SetCompOrder(Cy_XString(id), 1, 0);
        auto* group = new CTiUndoItem();
        group->AddUndoItem(canvas->GetPendingUndo());
        canvas->GetPendingUndo()->ClearActList();
        ASSERT_EQ(group->Count(), 1);
        (void)sub.AddUndoItem(group, 1);
    };
    subGroup("Button10");
    subGroup("Button00");
    const std::string moved = DocumentText(*view);
    ASSERT_EQ(::SendMessageW(canvas->GetSafeHwnd(), 2230, 0, 0), 1);
    EXPECT_EQ(sub.Count(), 0);
    ASSERT_EQ(view->GetDesignUndoList()->Count(), 1);
    EXPECT_EQ(view->GetDesignUndoList()->GetUndoItem()->Count(), 2);
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_EQ(DocumentText(*view), b0);
    ASSERT_EQ(view->Redo(), 1);
    EXPECT_EQ(DocumentText(*view), moved);

    subGroup("Div00");
    (void)::SendMessageW(canvas->GetSafeHwnd(), 2231, 0, 0);
    EXPECT_EQ(sub.Count(), 0);
    EXPECT_EQ(view->GetDesignUndoList()->Count(), 1);
    EXPECT_EQ(DocumentText(*view), moved);
}

// Contents holding component elements (a container's layout) come back
// into the same nodes: the project items of the components still work.
TEST_F(FormViewUndoTest, RestoredContentsKeepTheComponentsElements)
{
    _xmlNode* layout = xmlFirstElementChild(ItemOf("Div00")->GetNode());
    _xmlNode* before = xmlCopyNode(layout, 1);
    (void)xmlSetProp(layout, reinterpret_cast<const xmlChar*>("width"), reinterpret_cast<const xmlChar*>("240"));
    ASSERT_EQ(canvas->GetPendingUndo()->Add(1, __qd_action_design{6}, form->GetObjectByIDList(Cy_XString("Div00")), 0,
                                            before, layout),
              1);
    xmlFreeNode(before);
    ASSERT_EQ(canvas->CommitUndoGroup(), 0);
    _xmlNode* edit = ItemOf("Div00.Edit01")->GetNode();
    ASSERT_EQ(view->Undo(), 1);
    ASSERT_EQ(view->Redo(), 1);
    EXPECT_EQ(ItemOf("Div00.Edit01")->GetNode(), edit);
    EXPECT_EQ(edit->parent, xmlFirstElementChild(ItemOf("Div00")->GetNode()));
    // Deleting it reads its element.
    const std::string b0 = DocumentText(*view);
    form->DeleteObject(Cy_XString("Div00.Edit01"));
    UndoPoint();
    EXPECT_EQ(DocumentText(*view).find("Edit01"), std::string::npos);
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_EQ(DocumentText(*view), b0);
}

// Records of a dataset's contents (the area names the part: 24 a column,
// 26 a row), applied back to the dataset's element.
TEST_F(FormViewUndoTest, DatasetContentsGoBackAndForth)
{
    Cy_Object* dataset = form->GetInvObjByIDList(Cy_XString("ds1"));
    ASSERT_NE(dataset, nullptr);
    _xmlNode* element = item->FindObjectItem(dataset)->GetNode();
    auto parse = [](const char* text) {
        _xmlDoc* doc = xmlReadMemory(text, int(std::strlen(text)), nullptr, nullptr, 0);
        _xmlNode* copy = xmlCopyNode(xmlDocGetRootElement(doc), 1);
        xmlFreeDoc(doc);
        return copy;
    };
    for (const char* part : {"<ColumnInfo><Column id=\"a\" type=\"STRING\" size=\"10\"/></ColumnInfo>",
                             "<Rows><Row><Col id=\"a\">x</Col></Row></Rows>"})
        (void)xmlAddChild(element, parse(part));
    _xmlNode* rows = xmlLastElementChild(element);
    auto pending = [&]() -> CTiUndoItem& { return *canvas->GetPendingUndo(); };
    const __qd_action_basic inserted{31}, deleted{32}, changed{33};
    struct Row {
        const char* name;
        std::function<void()> edit;
        const char* shows;
    } table[] = {
        {"row inserted",
         [&] {
             _xmlNode* row = parse("<Row><Col id=\"a\">y</Col></Row>");
             (void)xmlAddChild(rows, row);
             ASSERT_EQ(pending().Add(26, inserted, dataset, 0, nullptr, row, 1), 1);
         },
         "<Col id=\"a\">y</Col>"},
        {"row deleted",
         [&] {
             _xmlNode* row = xmlFirstElementChild(rows);
             ASSERT_EQ(pending().Add(26, deleted, dataset, 0, row, nullptr, 0), 1);
             xmlUnlinkNode(row);
             xmlFreeNode(row);
         },
         "<Rows/>"},
        {"cell value",
         [&] {
             ASSERT_EQ(pending().Add(26, changed, Cy_XString("ds1.Row0.Col0"), Cy_XString("value"), Cy_XString("x"),
                                     Cy_XString("z"), 0),
                       1);
             xmlNodeSetContent(xmlFirstElementChild(xmlFirstElementChild(rows)),
                               reinterpret_cast<const xmlChar*>("z"));
         },
         "<Col id=\"a\">z</Col>"},
        {"column id",
         [&] {
             ASSERT_EQ(pending().Add(24, changed, Cy_XString("ds1.Col0"), Cy_XString("id"), Cy_XString("a"),
                                     Cy_XString("b"), 0),
                       1);
             (void)xmlSetProp(xmlFirstElementChild(xmlFirstElementChild(element)),
                              reinterpret_cast<const xmlChar*>("id"), reinterpret_cast<const xmlChar*>("b"));
             (void)xmlSetProp(xmlFirstElementChild(xmlFirstElementChild(rows)),
                              reinterpret_cast<const xmlChar*>("id"), reinterpret_cast<const xmlChar*>("b"));
         },
         "<Col id=\"b\">x</Col>"},
        {"column type to BLOB",
         [&] {
             ASSERT_EQ(pending().Add(24, changed, Cy_XString("ds1.Col0"), Cy_XString("type"), Cy_XString("STRING"),
                                     Cy_XString("BLOB"), 0),
                       1);
             (void)xmlSetProp(xmlFirstElementChild(xmlFirstElementChild(element)),
                              reinterpret_cast<const xmlChar*>("type"), reinterpret_cast<const xmlChar*>("BLOB"));
             xmlNodeSetContent(xmlFirstElementChild(xmlFirstElementChild(rows)),
                               reinterpret_cast<const xmlChar*>("eA=="));
         },
         "<Col id=\"a\">eA==</Col>"},
        // A column's record holds its cells, one per row, in its element;
        // the place among the columns is the local sequence, the cell's
        // place in a row the sequence.
        {"column inserted last",
         [&] {
             (void)xmlAddChild(xmlFirstElementChild(element), parse("<Column id=\"b\" type=\"INT\" size=\"4\"/>"));
             (void)xmlAddChild(xmlFirstElementChild(rows), parse("<Col id=\"b\">7</Col>"));
             _xmlNode* stored = parse("<Column id=\"b\" type=\"INT\" size=\"4\"><Col id=\"b\">7</Col></Column>");
             ASSERT_EQ(pending().Add(24, inserted, dataset, 1, nullptr, stored, 1), 1);
             xmlFreeNode(stored);
         },
         "<Column id=\"b\" type=\"INT\" size=\"4\"/>"},
        {"column inserted first",
         [&] {
             _xmlNode* info = xmlFirstElementChild(element);
             (void)xmlAddPrevSibling(xmlFirstElementChild(info), parse("<Column id=\"b\" type=\"INT\" size=\"4\"/>"));
             _xmlNode* row = xmlFirstElementChild(rows);
             (void)xmlAddPrevSibling(xmlFirstElementChild(row), parse("<Col id=\"b\">7</Col>"));
             _xmlNode* stored = parse("<Column id=\"b\" type=\"INT\" size=\"4\"><Col id=\"b\">7</Col></Column>");
             ASSERT_EQ(pending().Add(24, inserted, dataset, 0, nullptr, stored, 0), 1);
             xmlFreeNode(stored);
         },
         "<Column id=\"b\" type=\"INT\" size=\"4\"/>"},
        {"column removed",
         [&] {
             _xmlNode* column = xmlFirstElementChild(xmlFirstElementChild(element));
             _xmlNode* cell = xmlFirstElementChild(xmlFirstElementChild(rows));
             _xmlNode* stored = xmlCopyNode(column, 1);
             (void)xmlAddChild(stored, xmlCopyNode(cell, 1));
             ASSERT_EQ(pending().Add(24, deleted, dataset, 0, stored, nullptr, 0), 1);
             xmlFreeNode(stored);
             xmlUnlinkNode(column);
             xmlFreeNode(column);
             xmlUnlinkNode(cell);
             xmlFreeNode(cell);
         },
         "<ColumnInfo/>"},
        {"cell value taken literally",
         [&] {
             ASSERT_EQ(pending().Add(26, changed, Cy_XString("ds1.Row0.Col0"), Cy_XString("value"), Cy_XString("x"),
                                     Cy_XString("a&amp;b"), 0),
                       1);
             _xmlNode* cell = xmlFirstElementChild(xmlFirstElementChild(rows));
             xmlNodeSetContent(cell, nullptr);
             xmlNodeAddContent(cell, reinterpret_cast<const xmlChar*>("a&amp;b"));
         },
         "<Col id=\"a\">a&amp;amp;b</Col>"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        const Texts texts = Run([&] {
            row.edit();
            ASSERT_EQ(canvas->CommitUndoGroup(), 0);
        });
        EXPECT_NE(texts.b1.find(row.shows), std::string::npos) << texts.b1;
        EXPECT_EQ(texts.undone, texts.b0);
        EXPECT_EQ(texts.redone, texts.b1);
        EXPECT_EQ(view->Undo(), 1);
    }
}

// A dataset whose last part of its contents goes (the column list it had
// none of before, undone) stays the form's dataset of its name: the
// form's items still know it, and Redo gives its contents back.
TEST_F(FormViewUndoTest, ADatasetEmptiedByUndoKeepsItsName)
{
    Cy_Object* dataset = form->GetInvObjByIDList(Cy_XString("ds1"));
    ASSERT_NE(dataset, nullptr);
    _xmlNode* element = ItemOf("ds1")->GetNode();
    const Texts texts = Run([&] {
        _xmlNode* info = xmlNewChild(element, nullptr, reinterpret_cast<const xmlChar*>("ColumnInfo"), nullptr);
        ASSERT_EQ(canvas->GetPendingUndo()->Add(22, __qd_action_basic{31}, dataset, 0, nullptr, info, 0), 1);
        ASSERT_EQ(canvas->CommitUndoGroup(), 0);
    });
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_STREQ(dataset->GetName(), "ds1");
    EXPECT_EQ(dataset->GetParentObject(), form);
    EXPECT_EQ(item->FindObjectItem(dataset), ItemOf("ds1"));
}

// A BLOB column turned back into text: each of its cells' Base64 decoded;
// a cell that is no Base64 of text keeps its text and one output line
// names it. The other column's cells stay.
TEST_F(FormViewUndoTest, ABlobColumnDecodesItsCellsOrNamesThem)
{
    _xmlNode* element = ItemOf("ds1")->GetNode();
    const char* content = "<Dataset><ColumnInfo><Column id=\"a\" type=\"BLOB\"/><Column id=\"b\" type=\"BLOB\"/></ColumnInfo>"
                          "<Rows><Row><Col id=\"b\">YWJj</Col><Col id=\"a\">YWJj</Col></Row>"
                          "<Row><Col id=\"a\">7ZWc</Col></Row>"
                          "<Row><Col id=\"a\">not base64!</Col></Row>"
                          "<Row><Col id=\"a\">/w==</Col></Row>"
                          "<Row><Col id=\"a\">AA==</Col></Row>"
                          "<Row><Col id=\"a\"> YW\nJj </Col></Row>"
                          "<Row><Col id=\"a\">YQ=</Col></Row>"
                          "<Row><Col id=\"a\">YQ==YQ==</Col></Row>"
                          "<Row><Col id=\"a\"/></Row></Rows></Dataset>";
    _xmlDoc* doc = xmlReadMemory(content, int(std::strlen(content)), nullptr, nullptr, 0);
    ASSERT_NE(doc, nullptr);
    for (_xmlNode* part = xmlFirstElementChild(xmlDocGetRootElement(doc)); part; part = xmlNextElementSibling(part))
        (void)xmlAddChild(element, xmlDocCopyNode(part, element->doc, 1));
    xmlFreeDoc(doc);
    // The contents editor made the column a BLOB one, its cells already
    // encoded; Undo makes it text again.
    ASSERT_EQ(canvas->GetPendingUndo()->Add(24, __qd_action_basic{33}, Cy_XString("ds1.Col0"), Cy_XString("type"),
                                            Cy_XString("STRING"), Cy_XString("BLOB"), 0),
              1);
    ASSERT_EQ(canvas->CommitUndoGroup(), 0);
    m_output.lines.clear();
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_EQ(formdesigner_test::NodeText(xmlLastElementChild(element)),
              "<Rows><Row><Col id=\"b\">YWJj</Col><Col id=\"a\">abc</Col></Row>"
              "<Row><Col id=\"a\">\xED\x95\x9C</Col></Row>"
              "<Row><Col id=\"a\">not base64!</Col></Row>"
              "<Row><Col id=\"a\">/w==</Col></Row>"
              "<Row><Col id=\"a\">AA==</Col></Row>"
              "<Row><Col id=\"a\">abc</Col></Row>"
              "<Row><Col id=\"a\">YQ=</Col></Row>"
              "<Row><Col id=\"a\">YQ==YQ==</Col></Row>"
              "<Row><Col id=\"a\"/></Row></Rows>");
    std::vector<std::string> lines;
    for (const model_test_support::Line& line : m_output.lines)
        lines.push_back(line.text);
    const std::vector<std::string> expected = {
        "The value of column 'a' in row 2 of dataset 'ds1' is not valid Base64 and keeps its text.",
        "The value of column 'a' in row 3 of dataset 'ds1' is not valid Base64 and keeps its text.",
        "The value of column 'a' in row 4 of dataset 'ds1' is not valid Base64 and keeps its text.",
        "The value of column 'a' in row 6 of dataset 'ds1' is not valid Base64 and keeps its text.",
        "The value of column 'a' in row 7 of dataset 'ds1' is not valid Base64 and keeps its text."};
    EXPECT_EQ(lines, expected);
    // Redo encodes every cell again: nothing is lost either way.
    ASSERT_EQ(view->Redo(), 1);
    const std::string redone = formdesigner_test::NodeText(xmlLastElementChild(element));
    EXPECT_NE(redone.find("<Col id=\"a\">7ZWc</Col>"), std::string::npos) << redone;
    EXPECT_NE(redone.find("<Col id=\"a\">bm90IGJhc2U2NCE=</Col>"), std::string::npos) << redone;
}

// A column or constant-column record naming no XML attribute changes
// nothing either way: the form definition stays one that reads back.
TEST_F(FormViewUndoTest, AContentsRecordOfNoAttributeNameWritesNothing)
{
    _xmlNode* element = ItemOf("ds1")->GetNode();
    const char* content = "<ColumnInfo><ConstColumn id=\"k\" value=\"1\"/><Column id=\"a\" type=\"STRING\"/></ColumnInfo>";
    _xmlDoc* doc = xmlReadMemory(content, int(std::strlen(content)), nullptr, nullptr, 0);
    ASSERT_NE(doc, nullptr);
    (void)xmlAddChild(element, xmlDocCopyNode(xmlDocGetRootElement(doc), element->doc, 1));
    xmlFreeDoc(doc);
    for (const char* path : {"ds1.Col0", "ds1.Const0"})
        for (const char* name : {"va?lue", "a b", "1x", "x=\"y\""}) {
            SCOPED_TRACE(std::string(path) + " " + name);
            const int kind = std::strcmp(path, "ds1.Col0") == 0 ? 24 : 23;
            const Texts texts = Run([&] {
                ASSERT_EQ(canvas->GetPendingUndo()->Add(kind, __qd_action_basic{33}, Cy_XString(path), Cy_XString(name),
                                                        Cy_XString("1"), Cy_XString("2"), 0),
                          1);
                ASSERT_EQ(canvas->CommitUndoGroup(), 0);
            });
            EXPECT_EQ(texts.undone, texts.b0);
            EXPECT_EQ(texts.redone, texts.b0);
        }
}

// A contents record whose path names a component, not a dataset: no
// column list or rows reach the component's element, either way, and
// the output pane says why.
TEST_F(FormViewUndoTest, AContentsRecordNamingAComponentWritesNothing)
{
    Cy_Object* button = form->GetObjectByIDList(Cy_XString("Button10"));
    ASSERT_NE(button, nullptr);
    _xmlNode* stored = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("Column"));
    (void)xmlNewChild(stored, nullptr, reinterpret_cast<const xmlChar*>("Col"), nullptr);
    struct Row {
        int kind, action;
        const char* path;
    } table[] = {
        {22, 31, nullptr},
        {25, 31, nullptr},
        {24, 31, nullptr},
        {24, 33, "Button10.Col0"},
        {26, 33, "Button10.Row0.Col0"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(std::to_string(row.kind) + " " + (row.path ? row.path : "Button10"));
        m_output.lines.clear();
        const Texts texts = Run([&] {
            CTiUndoItem& pending = *canvas->GetPendingUndo();
            if (row.action == 33)
                ASSERT_EQ(pending.Add(row.kind, __qd_action_basic{33}, Cy_XString(row.path), Cy_XString("id"),
                                      Cy_XString("a"), Cy_XString("b"), 0),
                          1);
            else
                ASSERT_EQ(pending.Add(row.kind, __qd_action_basic{31}, button, 0, nullptr, stored, 0), 1);
            ASSERT_EQ(canvas->CommitUndoGroup(), 0);
        });
        EXPECT_EQ(texts.undone, texts.b0);
        EXPECT_EQ(texts.redone, texts.b0);
        ASSERT_FALSE(m_output.lines.empty());
        EXPECT_EQ(m_output.lines.back().text, "The dataset contents edit names 'Button10', which is no dataset; "
                                              "nothing was written.");
        EXPECT_EQ(view->Undo(), 1);
    }
    xmlFreeNode(stored);
}

// An initial value of a tab page lives in its Tab's entry; Undo and Redo
// give the InitValue back byte for byte, whether one was there before or
// the edit made it, and whether the Tab's entry was there or not.
class FormViewUndoTabTest : public FormViewUndoTest {
protected:
    void SetUp() override
    {
        formText = std::string(R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.5">
  <Form id="design" left="0" top="0" width="400" height="300">
    <Layout>
      <Button id="Button00" left="10" top="10" width="80" height="30" text="A" taborder="0"/>
      <Tab id="Tab00" left="10" top="60" width="200" height="120" taborder="1">
        <Tabpages>
          <Tabpage id="page0" text="one"/>
          <Tabpage id="page1" text="two"/>
        </Tabpages>
      </Tab>
    </Layout>)") + initValue + R"(
  </Form>
</FDL>)";
        FormViewUndoTest::SetUp();
    }
    std::string initValue;
};

struct TabInitValueRow {
    const char* initValue;  // the form's InitValue before, or none
    const char* value;      // page1's new initial text
    const char* shows;      // the InitValue after the edit
};

class FormViewUndoTabRows : public FormViewUndoTabTest, public ::testing::WithParamInterface<TabInitValueRow> {
protected:
    void SetUp() override
    {
        initValue = GetParam().initValue;
        FormViewUndoTabTest::SetUp();
    }
};

TEST_P(FormViewUndoTabRows, ATabPagesInitialValueGoesBackAndForth)
{
    CTiObject* page = ItemOf("Tab00.page1");
    ASSERT_NE(page, nullptr);
    const Texts texts = Run([&] {
        lumide::formedits::CanvasEditSites sites(*canvas);
        ASSERT_EQ(lumide::formedits::ApplyInitValueEdit(page, Cy_XString("text"), Cy_XString(GetParam().value), sites),
                  1);
        ASSERT_EQ(canvas->CommitUndoGroup(), 0);
    });
    const size_t at = texts.b1.find("\n    <InitValue>");
    ASSERT_NE(at, std::string::npos) << texts.b1;
    EXPECT_EQ(texts.b1.substr(at, texts.b1.find("</InitValue>", at) + 12 - at), GetParam().shows);
    EXPECT_EQ(texts.undone, texts.b0);
    EXPECT_EQ(texts.redone, texts.b1);
}

constexpr char kButtonInit[] = "\n    <InitValue>\n      <Button id=\"Button00\" text=\"i\"/>\n    </InitValue>";
constexpr char kPagesInit[] =
    "\n    <InitValue>\n      <Button id=\"Button00\" text=\"i\"/>\n      <Tab id=\"Tab00\">\n        <Tabpages>\n"
    "          <Tabpage id=\"page0\" text=\"first\"/>\n          <Tabpage id=\"page1\" text=\"second\"/>\n"
    "        </Tabpages>\n      </Tab>\n    </InitValue>";
constexpr char kPage1Init[] =
    "\n    <InitValue>\n      <Button id=\"Button00\" text=\"i\"/>\n      <Tab id=\"Tab00\">\n        <Tabpages>\n"
    "          <Tabpage id=\"page1\" text=\"second\"/>\n        </Tabpages>\n      </Tab>\n    </InitValue>";

INSTANTIATE_TEST_SUITE_P(
    InitValues, FormViewUndoTabRows,
    ::testing::Values(
        TabInitValueRow{"", "init",
                        "\n    <InitValue>\n      <Tab id=\"Tab00\">\n        <Tabpages>\n"
                        "          <Tabpage id=\"page1\" text=\"init\"/>\n        </Tabpages>\n      </Tab>\n"
                        "    </InitValue>"},
        TabInitValueRow{kButtonInit, "init",
                        "\n    <InitValue>\n      <Button id=\"Button00\" text=\"i\"/>\n      <Tab id=\"Tab00\">\n"
                        "        <Tabpages>\n          <Tabpage id=\"page1\" text=\"init\"/>\n        </Tabpages>\n"
                        "      </Tab>\n    </InitValue>"},
        // The page's last value gone: its entry goes, and so does the Tab's
        // entry once no page is left in it.
        TabInitValueRow{kPagesInit, "",
                        "\n    <InitValue>\n      <Button id=\"Button00\" text=\"i\"/>\n      <Tab id=\"Tab00\">\n"
                        "        <Tabpages>\n          <Tabpage id=\"page0\" text=\"first\"/>\n"
                        "        </Tabpages>\n      </Tab>\n    </InitValue>"},
        TabInitValueRow{kPage1Init, "", kButtonInit}));

// A group that switched the sub-edit container goes back to the container
// left, and takes the group before it along; redo does the same forwards.
TEST_F(FormViewUndoTest, ASubEditSwitchUndoesWithTheGroupBeforeIt)
{
    ASSERT_NE(form->CreateComponent(Cy_XString("Div"), 250, 150, nullptr), nullptr);
    UndoPoint();
    Cy_Object* div00 = form->GetObjectByIDList(Cy_XString("Div00"));
    Cy_Object* div01 = form->GetObjectByIDList(Cy_XString("Div01"));
    ASSERT_NE(div01, nullptr);
    ASSERT_EQ(form->SubEdit(div00), 1);
    ASSERT_TRUE(form->IsSubEdit());
    auto open = [&] { return form->GetSubEditLayoutPtr()->GetSubEditObject(); };
    const std::string b0 = DocumentText(*view);
    // In Div00: a style on Edit01, its own group of the sub-edit list.
    _xmlNode* edit = ItemOf("Div00.Edit01")->GetNode();
    ASSERT_EQ(canvas->GetPendingUndo()->Add(1, __qd_action_design{4}, form->GetObjectByIDList(Cy_XString("Div00.Edit01")),
                                            Cy_XString("style"), Cy_XString(""), Cy_XString("color:red;"), Cy_XString("")),
              1);
    (void)xmlSetProp(edit, reinterpret_cast<const xmlChar*>("style"), reinterpret_cast<const xmlChar*>("color:red;"));
    ASSERT_EQ(canvas->CommitUndoGroup(), 0);
    const std::string styled = DocumentText(*view);
    // Over to Div01.
    ASSERT_EQ(canvas->GetPendingUndo()->Add(1, __qd_action_design{15}, div00, Cy_XString(""), Cy_XString("Div00"),
                                            Cy_XString("Div01"), Cy_XString("")),
              1);
    ASSERT_EQ(form->SubEdit(div01), 1);
    ASSERT_EQ(canvas->CommitUndoGroup(), 0);
    ASSERT_EQ(view->GetSubEditUndoList()->Count(), 2);
    ASSERT_EQ(open(), div01);

    ASSERT_EQ(view->Undo(), 1);
    EXPECT_EQ(open(), div00);
    EXPECT_EQ(DocumentText(*view), b0);
    EXPECT_FALSE(view->CanUndo());
    ASSERT_EQ(view->Redo(), 1);
    EXPECT_EQ(DocumentText(*view), styled);
    // The switch is the last group: its repeat finds nothing after it,
    // and the command still answers for the group it applied.
    EXPECT_TRUE(view->CanRedo());
    ASSERT_EQ(view->Redo(), 1);
    EXPECT_EQ(open(), div01);
    EXPECT_FALSE(view->CanRedo());
}

TEST_F(FormViewUndoTest, IdsInUseAreThoseOfTheSelectionsContainer)
{
    Cy_Object* edit = form->GetObjectByIDList(Cy_XString("Div00.Edit01"));
    ASSERT_NE(edit, nullptr);
    (void)form->ClearTracker();
    EXPECT_EQ(canvas->IsIdInUse(edit, Cy_XString("Edit01")), 0);
    ASSERT_EQ(form->AddTracker(0, nullptr, edit, 0), 1);
    EXPECT_EQ(canvas->IsIdInUse(edit, Cy_XString("Edit01")), 1);
    EXPECT_EQ(canvas->IsIdInUse(edit, Cy_XString("Button00")), 0);
    EXPECT_EQ(canvas->IsIdInUse(form->GetObjectByIDList(Cy_XString("Button10")), Cy_XString("Button00")), 1);
    // The property pane's question, through the view.
    CTiPropGridItem row(CString(u"id"), u"Edit01");
    EXPECT_EQ(view->SendMessage(kMsgIsIdUsed, reinterpret_cast<WPARAM>(edit), reinterpret_cast<LPARAM>(&row)), 1);
    CTiPropGridItem other(CString(u"id"), u"Edit02");
    EXPECT_EQ(view->SendMessage(kMsgIsIdUsed, reinterpret_cast<WPARAM>(edit), reinterpret_cast<LPARAM>(&other)), 0);
}


// A component made again by Undo or Redo takes its element's place among
// the engine's components: the canvases of the form's own parts (the step
// control between Button00 and Div00) are no places, so the element's
// index is none among the canvases.
TEST_F(FormViewUndoTest, ComponentsMadeAgainKeepTheElementsOrder)
{
    auto orders = [&] {
        std::vector<std::string> engine, elements;
        form_view_undo_model::CanvasOrder(form->GetRootCanvas(), engine);
        form_view_undo_model::ElementOrder(item->GetNode(), elements);
        return std::make_pair(engine, elements);
    };
    const auto start = orders();
    ASSERT_EQ(start.first, start.second);
    ASSERT_NE(form->CreateComponent(Cy_XString("Button"), 250, 200, nullptr), nullptr);
    UndoPoint();
    const auto made = orders();
    ASSERT_EQ(made.first, made.second);
    ASSERT_EQ(view->Undo(), 1);
    EXPECT_EQ(orders(), start);
    ASSERT_EQ(view->Redo(), 1);
    EXPECT_EQ(orders(), made);
    for (const char* id : {"Button10", "Button00", "Div00", "Button01"}) {
        SCOPED_TRACE(id);
        form->DeleteObject(Cy_XString(id));
        UndoPoint();
        ASSERT_EQ(view->Undo(), 1);
        EXPECT_EQ(orders(), made);
    }
}

// Random runs of the model run's steps (FormViewUndoModel.h), fourteen a
// run, each from the first bytes with a fresh list.
TEST_F(FormViewUndoTest, RandomRunsGoBackAndForthByteForByte)
{
    GetOptionItems().designGeneral.undomax = 1024;
    view->GetDesignUndoList()->SetMaxUndo(1024);
    const std::string b0 = DocumentText(*view);
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        form_view_undo_model::UndoModelRun run(*view, *item.Get(), [&](int n) { return int(random() % uint32_t(n)); });
        for (int step = 0; step < 14; ++step)
            ASSERT_EQ(run.Step(), "");
        ASSERT_EQ(run.Finish(), "");
        // The next run starts from the first bytes again, with a fresh list.
        while (view->CanUndo())
            (void)view->Undo();
        view->GetDesignUndoList()->Clear();
        ASSERT_EQ(DocumentText(*view), b0);
    }
    GetOptionItems().designGeneral.undomax = 0;
}

// A property edit of an attribute the element did not hold, and the reset
// of one it held: Undo gives the element back as it was, the attribute
// absent again or at its own place among the others.
TEST_F(FormViewUndoTest, PropertyEditsGiveTheAttributesBackAsTheyWere)
{
    constexpr char kHead[] = R"(<Button id="Button00" left="100" top="10" width="80" height="30" )";
    struct Case {
        const char* caption;
        const char* value;
        const char* element;  // Button00's attributes after the edit
    } cases[] = {
        {"visible", "false", R"(text="B" taborder="1" visible="false"/>)"},
        // The engine's position type is set; the element is not written.
        {"positiontype", "position2", R"(text="B" taborder="1"/>)"},
        {"positiontype", "position", R"(text="B" taborder="1"/>)"},
        {"text", "", R"(taborder="1"/>)"},
        {"style", "color:red;", R"(text="B" taborder="1" style="color:red;"/>)"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.caption) + "=" + row.value);
        CTiPropGridItem edit(CString(row.caption), CString(row.value).GetString());
        Cy_Object* button = form->GetObjectByIDList(Cy_XString("Button00"));
        ASSERT_NE(button, nullptr);
        (void)form->ClearTracker();
        ASSERT_EQ(form->AddTracker(CYTRCK_COMPONENT, nullptr, button, 0), 1);
        (void)form->OnUpdateSelection();
        const Texts texts = Run([&] {
            ASSERT_EQ(view->SendMessage(kMsgPropertyChanged, reinterpret_cast<WPARAM>(button),
                                        reinterpret_cast<LPARAM>(&edit)),
                      0);
        });
        EXPECT_NE(texts.b1.find(std::string(kHead) + row.element), std::string::npos) << texts.b1;
        EXPECT_EQ(texts.undone, texts.b0);
        EXPECT_EQ(texts.redone, texts.b1);
        ASSERT_EQ(view->Undo(), 1);
        ASSERT_EQ(DocumentText(*view), texts.b0);
    }
}


// A property edit, then the component deleted: undoing both gives the
// component back with its value before the edit, in its element and in
// the engine object that Undo made again; Redo goes forward the same way.
TEST_F(FormViewUndoTest, AnEditOfADeletedComponentUndoesOnTheComponentPutBack)
{
    struct Row {
        const char* path;
        const char* before;  // the width before the edit
    } rows[] = {{"Button00", "80"}, {"Div00.Edit01", "100"}, {"Div00", "200"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const std::string b0 = DocumentText(*view);
        Cy_Object* component = form->GetObjectByIDList(Cy_XString(row.path));
        ASSERT_NE(component, nullptr);
        (void)form->ClearTracker();
        ASSERT_EQ(form->AddTracker(CYTRCK_COMPONENT, nullptr, component, 0), 1);
        (void)form->OnUpdateSelection();
        CTiPropGridItem edit(CString(u"width"), CString(u"150").GetString());
        ASSERT_EQ(view->SendMessage(kMsgPropertyChanged, reinterpret_cast<WPARAM>(component),
                                    reinterpret_cast<LPARAM>(&edit)),
                  0);
        const std::string edited = DocumentText(*view);
        ASSERT_NE(edited, b0);
        EXPECT_EQ(canvas->DeleteSelection(), 1);
        const std::string deleted = DocumentText(*view);

        auto width = [&] {
            Cy_Variant value;
            Cy_Object* back = form->GetObjectByIDList(Cy_XString(row.path));
            if (!back || back->GetProperty(Cy_XString("width"), value) < 0)
                return std::string("(none)");
            return std::string(value.Deref().ToString().GetString());
        };
        ASSERT_EQ(view->Undo(), 1);
        EXPECT_EQ(DocumentText(*view), edited);
        EXPECT_EQ(width(), "150");
        ASSERT_EQ(view->Undo(), 1);
        EXPECT_EQ(DocumentText(*view), b0);
        EXPECT_EQ(width(), row.before);
        ASSERT_EQ(view->Redo(), 1);
        EXPECT_EQ(DocumentText(*view), edited);
        EXPECT_EQ(width(), "150");
        ASSERT_EQ(view->Redo(), 1);
        EXPECT_EQ(DocumentText(*view), deleted);
        ASSERT_EQ(view->Undo(), 1);
        ASSERT_EQ(view->Undo(), 1);
        ASSERT_EQ(DocumentText(*view), b0);
    }
}

}  // namespace form_view_undo_test
