// Inner datasets over a real form view: the references "@ds1" of the
// layouts rewritten when ds1 becomes ds2, and the contents editor's result
// taken into a combo's inner dataset, in the default layout and in a
// named one.
#include "tests/formdesigner/bindings/FormTreeViewScene.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignkit/designsurface/Cy_PIDTypes.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumide/formdesigner/bindings/InnerDatasets.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "tests/formdesigner/XmlNodeText.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace inner_datasets_test {

using namespace form_tree_view_test;
namespace fb = lumide::formbindings;
using formdesigner_test::NodeText;

// The fixture form sets real references beside near misses. "@ds1" stands in the default layout
// (Combo00), inside a nested Div (Combo02) and in the named layout "phone" (Combo00 again).
// Combo01 holds "ds1" without the at sign in the default layout and "@ds10" in "phone", which a
// match by prefix alone would wrongly take. The tests search for these strings with their exact
// attribute order and spacing, so reformatting this text breaks their expectations.
constexpr char kLayouts[] =
    "    <Layout>\n"
    "      <Combo id=\"Combo00\" left=\"10\" top=\"10\" width=\"100\" height=\"24\" innerdataset=\"@ds1\"/>\n"
    "      <Combo id=\"Combo01\" left=\"10\" top=\"40\" width=\"100\" height=\"24\" innerdataset=\"ds1\"/>\n"
    "      <Div id=\"Div00\" left=\"10\" top=\"80\" width=\"200\" height=\"80\">\n"
    "        <Layout>\n"
    "          <Combo id=\"Combo02\" left=\"5\" top=\"5\" width=\"100\" height=\"24\" innerdataset=\"@ds1\"/>\n"
    "        </Layout>\n"
    "      </Div>\n"
    "    </Layout>\n"
    "    <Layout name=\"phone\" width=\"200\" height=\"300\">\n"
    "      <Combo id=\"Combo00\" innerdataset=\"@ds1\"/>\n"
    "      <Combo id=\"Combo01\" innerdataset=\"@ds10\"/>\n"
    "    </Layout>\n"
    "    <Objects>\n"
    "      <Dataset id=\"ds1\"/>\n"
    "    </Objects>\n";

// Each test starts with the form of kLayouts already open through the project tree. Tests that
// open further forms assign both view and form again, because Object and Property read form and
// not the view.
class InnerDatasets : public FormTreeViewFixture {
protected:
    // OpenThroughTree writes this text to the form file whenever a test passes it no text of its
    // own.
    std::string FormText() const override { return FormWith("FDL", "1.5", kLayouts); }
    void SetUp() override
    {
        FormTreeViewFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so the failure has
        // to be asked for here before the scene is used.
        if (HasFatalFailure())
            return;
        view = OpenThroughTree("design");
        ASSERT_NE(view, nullptr);
        // Both pointers are borrowed: the view owns the design form, and the base fixture's
        // TearDown destroys the views.
        form = view->GetDesignForm();
    }
    // Finds a component of the form held in form at the time of the call, so after another form is
    // opened the same id gives that form's component.
    Cy_Object* Object(const char* id) { return form->GetObjectByIDList(Cy_XString(id)); }
    // Reads a property as text. The id must name a component of the form, since the object found
    // is used directly.
    std::string Property(const char* id, const char* name)
    {
        Cy_Variant value;
        if (Object(id)->GetProperty(Cy_XString(name), value) < 0)
            return "<none>";
        // The string may have a null buffer, from which a std::string must not be built, so null
        // is turned into the empty text.
        return value.Deref().ToString().GetString() ? value.Deref().ToString().GetString() : "";
    }

    CFormDesignView* view = nullptr;
    CQDPIDFormBase* form = nullptr;
};

TEST_F(InnerDatasets, ARenamedDatasetsReferencesFollowIt)
{
    // Stands in for the property pane during the rewrite: it names the object shown and holds the
    // text of its innerdataset row, so the test can see whether that row was brought up to date as
    // well.
    struct ShownPort : fb::DatasetReferencePort {
        Cy_Object* shown = nullptr;
        Cy_XString row{"ds1"};
        Cy_Object* ShownObject() override { return shown; }
        Cy_XString ShownInnerDataset() override { return row; }
        void ShowInnerDataset(const Cy_XString& id) override { row = id; }
    } port;
    // Combo00 is the shown object because it holds "@ds1" and its reference is one of those
    // rewritten.
    port.shown = Object("Combo00");
    const std::string b0 = DocumentText(*view);
    // Testing changes nothing.
    EXPECT_EQ(fb::RewriteDatasetReferences(view->GetFDLItem(), 1, form, Cy_XString("ds1"), Cy_XString("ds2"), port),
              1);
    EXPECT_EQ(DocumentText(*view), b0);
    // No layout refers to dsX, so even the testing call answers 0, where it answered 1 for ds1.
    EXPECT_EQ(fb::RewriteDatasetReferences(view->GetFDLItem(), 1, form, Cy_XString("dsX"), Cy_XString("ds2"), port),
              0);

    // The same call with 0 in place of 1 as second argument does the rewriting; the result is
    // again 1.
    EXPECT_EQ(fb::RewriteDatasetReferences(view->GetFDLItem(), 0, form, Cy_XString("ds1"), Cy_XString("ds2"), port),
              1);
    // The expected document is the old one with three digits changed, so any other difference,
    // even in white space, fails the comparison.
    std::string expected = b0;
    // The two Combo00 elements are told apart by what follows the id: the default layout's has
    // left="10" next, the named layout's goes straight on to innerdataset.
    for (const char* line : {"<Combo id=\"Combo00\" left=\"10\" top=\"10\" width=\"100\" height=\"24\" innerdataset=\"@ds",
                             "<Combo id=\"Combo02\" left=\"5\" top=\"5\" width=\"100\" height=\"24\" innerdataset=\"@ds",
                             "<Combo id=\"Combo00\" innerdataset=\"@ds"}) {
        const size_t at = expected.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        // Each search text stops right after "@ds", so the character behind it is the digit. For
        // the named layout's Combo00 the text is 37 characters long, and position at + 37 holds
        // the '1' that becomes '2'.
        expected[at + std::string(line).size()] = '2';
    }
    // "ds1" without the at sign and "@ds10" stay.
    EXPECT_EQ(DocumentText(*view), expected);
    // The row takes the plain id, without the at sign that the layouts carry.
    EXPECT_STREQ(port.row.GetString(), "ds2");
}

// The contents editor answers with a dataset of two columns.
struct EditorPort : fb::InnerDatasetPort {
    // EditContents hands out a bare node of this document, so the document is a member: the node
    // must outlive the call, and the test compares it with the combo's child afterwards.
    Cy_ObjectPtrT<Cy_XmlDoc> answer{new Cy_XmlDoc()};
    // Returned by EditContents as the user's answer; false plays a cancelled editor, although a
    // result is filled in all the same.
    bool confirm = true;
    bool namedLayout = false;
    // Borrowed from the test, which must keep the group alive as long as the port is used.
    CTiUndoItem* group = nullptr;
    std::vector<std::string> stored;
    int commits = 0;
    int sourceUpdates = 0;
    // The dataset node last handed to the editor; null after a call means that the combo had none
    // to show.
    _xmlNode* shownDataset = nullptr;
    // Notes what it was asked to show, then loads the same fixed answer again on each call,
    // whether or not it is going to confirm.
    bool EditContents(Cy_Object*, _xmlNode*, _xmlNode* dataset, _xmlNode*& result) override
    {
        shownDataset = dataset;
        const std::string text = "<Dataset id=\"innerdataset\"><ColumnInfo><Column id=\"codecolumn\" size=\"10\"/>"
                                 "<Column id=\"datacolumn\" size=\"10\"/></ColumnInfo><Rows><Row>"
                                 "<Col id=\"codecolumn\">1</Col><Col id=\"datacolumn\">one</Col></Row></Rows></Dataset>";
        // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used
        // in a function returning bool.
        EXPECT_TRUE(answer->LoadXML(text.c_str(), int(text.size())));
        result = answer->GetRootNode();
        return confirm;
    }
    bool IsNonDefaultLayoutShown() override { return namedLayout; }
    // Records the value as "name=value" and writes nothing to the form, so a test can check which
    // values were sent to the named layout and how many.
    int StoreLayoutValue(CTiObject*, const Cy_XString& name, const Cy_XString& value) override
    {
        stored.push_back(std::string(name.GetString()) + "=" + value.GetString());
        return 1;
    }
    CTiUndoItem* UndoGroup() override { return group; }
    void CommitUndoGroup() override { ++commits; }
    void UpdateSourceFromDesign() override { ++sourceUpdates; }
};

// The same rename made in the property pane: the view's property edit
// rewrites the references as it gives the dataset its new id.
TEST_F(InnerDatasets, ARenameInThePropertyPaneRewritesTheReferences)
{
    const std::string b0 = DocumentText(*view);
    CTiObject* dataset = view->GetFDLItem()->FindObjectItem("ds1");
    ASSERT_NE(dataset, nullptr);
    // The dataset's project item is put into the selection of invisible objects before the message
    // is sent, as the edit is made on a selected dataset.
    ASSERT_GE(form->GetSelectedInvItems().Add(dataset), 0);
    auto row = std::make_unique<CTiPropGridItem>(CString(u"id"), CString(u"ds2").GetString());
    row->SetEditType(6);
    // SendMessage returns only after the view has handled the edit, so the row can stay owned by
    // this test and be passed as a bare pointer. The view answers 0 for an edit it took.
    ASSERT_EQ(view->SendMessage(kMsgPropertyChanged, reinterpret_cast<WPARAM>(form->GetInvObjByIDList(Cy_XString("ds1"))),
                                reinterpret_cast<LPARAM>(row.get())),
              0);
    const std::string after = DocumentText(*view);
    EXPECT_NE(after.find("<Dataset id=\"ds2\"/>"), std::string::npos) << after;
    // The first three texts must have changed to ds2; the last two, "ds1" without the at sign and
    // "@ds10", must still be there.
    for (const char* line : {"<Combo id=\"Combo00\" left=\"10\" top=\"10\" width=\"100\" height=\"24\" innerdataset=\"@ds2\"",
                             "<Combo id=\"Combo02\" left=\"5\" top=\"5\" width=\"100\" height=\"24\" innerdataset=\"@ds2\"",
                             "<Combo id=\"Combo00\" innerdataset=\"@ds2\"", "innerdataset=\"ds1\"",
                             "<Combo id=\"Combo01\" innerdataset=\"@ds10\""})
        EXPECT_NE(after.find(line), std::string::npos) << line;
    // The closing quote is part of the search, so "@ds10", which stays, does not count as a
    // leftover.
    EXPECT_EQ(after.find("\"@ds1\""), std::string::npos) << after;
    EXPECT_NE(after, b0);
}

// A dataset chosen from the property pane's list: the combo's property
// holds that dataset, written as its reference.
TEST_F(InnerDatasets, ADatasetChosenInThePropertyPaneIsHeldByTheCombo)
{
    // Combo01 starts with the text "ds1" without the at sign, so the at sign found at the end can
    // only come from this edit.
    Cy_Object* combo = Object("Combo01");
    Cy_Object* ds1 = form->GetInvObjByIDList(Cy_XString("ds1"));
    ASSERT_NE(ds1, nullptr);
    // The combo is selected through a tracker first, and the form is told of the new selection
    // before the property edit arrives.
    ASSERT_EQ(form->AddTracker(CYTRCK_COMPONENT, nullptr, combo, 0), 1);
    (void)form->OnUpdateSelection();
    auto row = std::make_unique<CTiPropGridItem>(CString(u"innerdataset"), CString(u"ds1").GetString());
    row->SetEditType(107);
    ASSERT_NE(row->GetConstraints(), nullptr);
    (void)row->GetConstraints()->AddConstraint(u"ds1", reinterpret_cast<DWORD_PTR>(ds1));
    ASSERT_EQ(view->SendMessage(kMsgPropertyChanged, reinterpret_cast<WPARAM>(combo), reinterpret_cast<LPARAM>(row.get())),
              0);
    Cy_Variant held;
    ASSERT_GE(combo->GetProperty(Cy_XString("innerdataset"), held), 0);
    // Compared by address: the property must hold the form's own ds1, not another dataset with the
    // same id.
    EXPECT_EQ(held.Deref().ToObject(), ds1);
    EXPECT_NE(DocumentText(*view).find("<Combo id=\"Combo01\" left=\"10\" top=\"40\" width=\"100\" height=\"24\" "
                                       "innerdataset=\"@ds1\"/>"),
              std::string::npos)
        << DocumentText(*view);
}

TEST_F(InnerDatasets, TheContentsEditorsResultBecomesTheInnerDataset)
{
    // Declared before the port that points to it, so it is destroyed after the port.
    CTiUndoItem group;
    EditorPort port;
    port.group = &group;
    CTiFDLItem* item = view->GetFDLItem();
    _xmlNode* element = item->FindObjectItem("Combo01")->GetNode();

    // Cancelled: shown, nothing changed.
    port.confirm = false;
    const std::string b0 = DocumentText(*view);
    // The call answers 1 although the editor was cancelled; that nothing happened shows in the
    // unchanged document and the commit count.
    EXPECT_EQ(fb::EditInnerDataset(item, Object("Combo01"), Cy_XString("innerdataset"), port), 1);
    EXPECT_EQ(DocumentText(*view), b0);
    EXPECT_EQ(port.commits, 0);
    // Not a dataset property: not shown.
    EXPECT_EQ(fb::EditInnerDataset(item, Object("Combo01"), Cy_XString("text"), port), 0);

    port.confirm = true;
    ASSERT_EQ(fb::EditInnerDataset(item, Object("Combo01"), Cy_XString("innerdataset"), port), 1);
    // Combo01 only names a dataset in an attribute and has no Dataset child, so the editor was
    // given no node.
    EXPECT_EQ(port.shownDataset, nullptr);
    _xmlNode* dataset = xmlFirstElementChild(element);
    ASSERT_NE(dataset, nullptr);
    // The child is compared with the answer by its text, so the check does not depend on which
    // nodes were copied.
    EXPECT_EQ(NodeText(dataset), NodeText(port.answer->GetRootNode()));
    // The contents record first: nothing before (the combo had no
    // dataset), the new one after.
    ASSERT_GE(group.Count(), 1);
    EXPECT_EQ(group.GetAction(0), 6);
    // The second argument picks the side of the record: 1 the state before, 0 the state after.
    EXPECT_EQ(group.GetXmlNode(0, 1), nullptr);
    EXPECT_EQ(NodeText(group.GetXmlNode(0, 0)), NodeText(dataset));
    // The columns' ids went into the properties of the same names.
    EXPECT_EQ(Property("Combo01", "codecolumn"), "codecolumn");
    EXPECT_EQ(Property("Combo01", "datacolumn"), "datacolumn");
    // One commit in total, so neither the cancelled call nor the refused "text" property added
    // one.
    EXPECT_EQ(port.commits, 1);
    EXPECT_EQ(port.sourceUpdates, 1);

    // In a named layout: the reference is a layout value, the column
    // properties stay.
    port.namedLayout = true;
    // Combo00 is used here because Combo01 already got its column properties above, which would
    // hide a wrong write.
    ASSERT_EQ(fb::EditInnerDataset(item, Object("Combo00"), Cy_XString("innerdataset"), port), 1);
    // Exactly one value was stored: the property innerdataset, with the id of the answer's root as
    // its value.
    EXPECT_EQ(port.stored, std::vector<std::string>{"innerdataset=innerdataset"});
    EXPECT_EQ(Property("Combo00", "codecolumn"), "");
    EXPECT_EQ(port.commits, 2);
}

// The canvas's own road from the contents editors: the IDE's dataset
// contents editor through the binding site, its result in the combo's
// `Dataset` child and its columns in the combo's properties, one Undo.
TEST_F(InnerDatasets, TheCanvasOpensTheDatasetEditorForAnInnerDatasetProperty)
{
    Cy_ObjectPtrT<Cy_XmlDoc> answer{new Cy_XmlDoc()};
    const std::string content = "<Dataset id=\"innerdataset\"><ColumnInfo><Column id=\"codecolumn\" type=\"STRING\"/>"
                                "<Column id=\"datacolumn\" type=\"STRING\"/></ColumnInfo></Dataset>";
    ASSERT_TRUE(answer->LoadXML(content.c_str(), int(content.size())));
    int shown = 0;
    bool confirm = false;
    // The function captures by reference, so confirm is read at the moment of each call, and
    // setting it to true below changes the next answer without installing another function.
    bindingSite.editDatasetContents = [&](Cy_Object* component, _xmlNode* element, _xmlNode*, _xmlNode*& result) {
        ++shown;
        EXPECT_EQ(component, Object("Combo01"));
        EXPECT_EQ(element, view->GetFDLItem()->FindObjectItem("Combo01")->GetNode());
        result = answer->GetRootNode();
        return confirm;
    };
    CQDFormCtrl* canvas = view->GetCanvasHost();
    const std::string b0 = DocumentText(*view);
    // The first call is cancelled: it still answers 1 and shows the editor once, but must leave
    // the bytes alone.
    EXPECT_EQ(canvas->OpenContentsEditor(Cy_XString(), Object("Combo01"), Cy_XString("innerdataset")), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(DocumentText(*view), b0) << "cancelled";

    confirm = true;
    EXPECT_EQ(canvas->OpenContentsEditor(Cy_XString(), Object("Combo01"), Cy_XString("innerdataset")), 1);
    EXPECT_EQ(shown, 2);
    const std::string after = DocumentText(*view);
    EXPECT_NE(after.find("<Column id=\"datacolumn\" type=\"STRING\"/>"), std::string::npos) << after;
    EXPECT_EQ(Property("Combo01", "codecolumn"), "codecolumn");
    EXPECT_EQ(Property("Combo01", "datacolumn"), "datacolumn");
    // The property holds the combo's own inner dataset, which the element
    // states by its `Dataset` child alone (no text of an object value such
    // as "true", no empty attribute).
    EXPECT_NE(after.find("<Combo id=\"Combo01\" left=\"10\" top=\"40\" width=\"100\" height=\"24\" "
                         "codecolumn=\"codecolumn\" datacolumn=\"datacolumn\">"),
              std::string::npos)
        << after;
    Cy_Object* inner = GetInnerDataset(Object("Combo01"), "innerdataset");
    ASSERT_NE(inner, nullptr);
}

}  // namespace inner_datasets_test

namespace inner_datasets_test {

// The canvas's road twice over a combo that had no inner dataset, with the
// editor's answer with or without the inner dataset's own id: one `Dataset`
// child, one inner dataset object found again by the second edit, no
// reference to a nameless dataset; Undo of each edit gives the bytes
// before it, Redo the bytes after it.
TEST_F(InnerDatasets, AnInnerDatasetEditUndoesToTheBytesBefore)
{
    struct Case {
        const char* name;
        // Only the root's start tag; the columns, the row and the end tag are added to it when the
        // editor answers.
        const char* root;
    } cases[] = {{"own id", "<Dataset id=\"innerdataset\">"}, {"no id", "<Dataset>"}, {"other id", "<Dataset id=\"x\">"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The row's distance from the start of the array is its index, so the cases open files
        // named design0, design1 and design2, and each starts from an unedited form.
        view = OpenThroughTree((std::string("design") + std::to_string(&row - cases)).c_str());
        ASSERT_NE(view, nullptr);
        form = view->GetDesignForm();
        Cy_ObjectPtrT<Cy_XmlDoc> answer{new Cy_XmlDoc()};
        // Counts the answers and is written into the row, so the first edit gives the value 1 and
        // the second 2; without this the two states could not be told apart by their bytes.
        int edit = 0;
        bindingSite.editDatasetContents = [&](Cy_Object*, _xmlNode*, _xmlNode*, _xmlNode*& result) {
            const std::string content = std::string(row.root) + "<ColumnInfo><Column id=\"codecolumn\" type=\"STRING\"/>" +
                                        "</ColumnInfo><Rows><Row><Col id=\"codecolumn\">" + std::to_string(++edit) +
                                        "</Col></Row></Rows></Dataset>";
            EXPECT_TRUE(answer->LoadXML(content.c_str(), int(content.size())));
            result = answer->GetRootNode();
            return true;
        };
        CQDFormCtrl* canvas = view->GetCanvasHost();
        _xmlNode* element = view->GetFDLItem()->FindObjectItem("Combo01")->GetNode();
        // Counts only direct children of the combo's element; the comparison adds 1 for a name
        // equal to "Dataset" and 0 otherwise.
        auto datasetChildren = [&] {
            int count = 0;
            for (_xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child))
                count += xmlStrcmp(child->name, reinterpret_cast<const xmlChar*>("Dataset")) == 0;
            return count;
        };
        const std::string b0 = DocumentText(*view);
        ASSERT_EQ(canvas->OpenContentsEditor(Cy_XString(), Object("Combo01"), Cy_XString("innerdataset")), 1);
        const std::string b1 = DocumentText(*view);
        Cy_Object* inner = GetInnerDataset(Object("Combo01"), "innerdataset");
        ASSERT_NE(inner, nullptr);
        ASSERT_EQ(canvas->OpenContentsEditor(Cy_XString(), Object("Combo01"), Cy_XString("innerdataset")), 1);
        const std::string b2 = DocumentText(*view);
        EXPECT_EQ(datasetChildren(), 1);
        // Compared by address: the second edit must fill the object made by the first, not put a
        // new one in its place.
        EXPECT_EQ(GetInnerDataset(Object("Combo01"), "innerdataset"), inner);
        EXPECT_EQ(b2.find("undefined"), std::string::npos) << b2;
        // Holds in all three cases, so a missing id and the id "x" both end up as the property's
        // name.
        EXPECT_NE(b2.find("<Dataset id=\"innerdataset\">"), std::string::npos) << b2;
        EXPECT_NE(b2.find("<Col id=\"codecolumn\">2</Col>"), std::string::npos) << b2;

        // Walks the whole history, b2 to b1 to b0 and back up, so each edit must be exactly one
        // step; an extra undo record would stop the walk at the wrong bytes.
        ASSERT_EQ(view->Undo(), 1);
        EXPECT_EQ(DocumentText(*view), b1);
        ASSERT_EQ(view->Undo(), 1);
        EXPECT_EQ(DocumentText(*view), b0);
        ASSERT_EQ(view->Redo(), 1);
        EXPECT_EQ(DocumentText(*view), b1);
        ASSERT_EQ(view->Redo(), 1);
        EXPECT_EQ(DocumentText(*view), b2);
    }
}

// A combo's inner dataset edited through the canvas, over a combo that
// named a form dataset and over one that named none: the element holds
// the `Dataset` child and no `innerdataset` attribute, so the saved form
// opened again gives the combo its rows; Undo gives back the bytes before,
// Redo the bytes after, with the combo holding its rows again.
TEST_F(InnerDatasets, AnEditedInnerDatasetIsWhatTheSavedFormLoads)
{
    const std::string text = FormWith("FDL", "1.5",
                                      "    <Layout>\n"
                                      "      <Combo id=\"Named\" left=\"10\" top=\"10\" width=\"100\" height=\"24\" "
                                      "innerdataset=\"ds1\"/>\n"
                                      "      <Combo id=\"Bare\" left=\"10\" top=\"40\" width=\"100\" height=\"24\"/>\n"
                                      "    </Layout>\n"
                                      "    <Objects>\n"
                                      "      <Dataset id=\"ds1\"/>\n"
                                      "    </Objects>\n");
    const std::string content = "<Dataset id=\"innerdataset\"><ColumnInfo><Column id=\"codecolumn\" type=\"STRING\"/>"
                                "<Column id=\"datacolumn\" type=\"STRING\"/></ColumnInfo><Rows>"
                                "<Row><Col id=\"codecolumn\">HW</Col><Col id=\"datacolumn\">HW items</Col></Row>"
                                "<Row><Col id=\"codecolumn\">SW</Col><Col id=\"datacolumn\">SW items</Col></Row>"
                                "</Rows></Dataset>";
    // The text expected of the combo's child. Joined together it has the same characters as
    // content, so the answer must arrive in the element with its id, columns and rows unaltered.
    const std::string dataset = "<Dataset id=\"innerdataset\"><ColumnInfo><Column id=\"codecolumn\" type=\"STRING\"/>"
                                "<Column id=\"datacolumn\" type=\"STRING\"/></ColumnInfo><Rows><Row>"
                                "<Col id=\"codecolumn\">HW</Col><Col id=\"datacolumn\">HW items</Col></Row><Row>"
                                "<Col id=\"codecolumn\">SW</Col><Col id=\"datacolumn\">SW items</Col></Row></Rows>"
                                "</Dataset>";
    // The start tag expected after the edit. For "Named" the attribute innerdataset="ds1" is gone,
    // and in both cases the two column properties are added at the end.
    struct Case {
        const char* id;
        const char* element;
    } cases[] = {
        {"Named", "<Combo id=\"Named\" left=\"10\" top=\"10\" width=\"100\" height=\"24\" codecolumn=\"codecolumn\" "
                  "datacolumn=\"datacolumn\">"},
        {"Bare", "<Combo id=\"Bare\" left=\"10\" top=\"40\" width=\"100\" height=\"24\" codecolumn=\"codecolumn\" "
                 "datacolumn=\"datacolumn\">"},
    };
    Cy_ObjectPtrT<Cy_XmlDoc> answer{new Cy_XmlDoc()};
    ASSERT_TRUE(answer->LoadXML(content.c_str(), int(content.size())));
    bindingSite.editDatasetContents = [&](Cy_Object*, _xmlNode*, _xmlNode*, _xmlNode*& result) {
        result = answer->GetRootNode();
        return true;
    };
    // Takes the view as a parameter so that it can count in the edited form and in the reopened
    // one. It gives -1 when there is no inner dataset, which a dataset with 0 rows could not be
    // mistaken for.
    auto rows = [](auto* in, const char* id) {
        auto* inner = CyObjectAs<Cy_Dataset>(
            GetInnerDataset(in->GetDesignForm()->GetObjectByIDList(Cy_XString(id)), "innerdataset"));
        return inner ? inner->GetRowCount() : -1;
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.id);
        view = OpenThroughTree((std::string("saved") + row.id).c_str(), text);
        ASSERT_NE(view, nullptr);
        form = view->GetDesignForm();
        const std::string b0 = DocumentText(*view);
        ASSERT_EQ(view->GetCanvasHost()->OpenContentsEditor(Cy_XString(), Object(row.id), Cy_XString("innerdataset")),
                  1);
        // Compares the whole element, so a leftover innerdataset attribute or a second child would
        // fail here.
        EXPECT_EQ(NodeText(view->GetFDLItem()->FindObjectItem(row.id)->GetNode()),
                  std::string(row.element) + dataset + "</Combo>");
        EXPECT_EQ(rows(view, row.id), 2);
        const std::string b1 = DocumentText(*view);

        // The edited text is written to a file of another name and opened as a new form, so the
        // rows counted there come from the text and not from the objects of the edited view.
        auto* reopened = OpenThroughTree((std::string("reopened") + row.id).c_str(), b1);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(rows(reopened, row.id), 2) << "the saved form's combo has the rows";

        ASSERT_EQ(view->Undo(), 1);
        EXPECT_EQ(DocumentText(*view), b0);
        ASSERT_EQ(view->Redo(), 1);
        EXPECT_EQ(DocumentText(*view), b1);
        // The equal bytes above prove only the document; this proves that the live combo object
        // was restored along with it.
        EXPECT_EQ(rows(view, row.id), 2) << "Redo gives the combo its inner dataset again";
    }
}

}  // namespace inner_datasets_test

namespace inner_datasets_test {

// ds1 renamed ds2 in the property pane and on the surface: the layouts'
// "@ds1" and the bind item's datasetid follow; one Undo gives the bytes
// before, Redo the bytes after, both ways twice.
TEST_F(InnerDatasets, ARenamedDatasetUndoesWithItsReferences)
{
    // Adds two bind items to the shared layouts: item0 refers to ds1 and must follow the rename,
    // item1 refers to ds10 and must stay.
    const std::string text =
        FormWith("FDL", "1.5",
                 (std::string(kLayouts) + "    <Bind>\n"
                                          "      <BindItem id=\"item0\" compid=\"Combo01\" propid=\"value\" "
                                          "datasetid=\"ds1\" columnid=\"a\"/>\n"
                                          "      <BindItem id=\"item1\" compid=\"Combo00\" propid=\"value\" "
                                          "datasetid=\"ds10\" columnid=\"a\"/>\n"
                                          "    </Bind>\n")
                     .c_str());
    struct Road {
        const char* name;
        // The functions return void so that the fatal assertions can be used in them. Such a
        // failure leaves only the function itself, and the test then goes on to the comparisons.
        std::function<void(CFormDesignView&, CQDPIDFormBase&)> rename;
    } roads[] = {
        {"property pane",
         [](CFormDesignView& on, CQDPIDFormBase& design) {
             ASSERT_GE(design.GetSelectedInvItems().Add(on.GetFDLItem()->FindObjectItem("ds1")), 0);
             auto row = std::make_unique<CTiPropGridItem>(CString(u"id"), CString(u"ds2").GetString());
             row->SetEditType(6);
             ASSERT_EQ(on.SendMessage(kMsgPropertyChanged, reinterpret_cast<WPARAM>(design.GetInvObjByIDList(Cy_XString("ds1"))),
                                      reinterpret_cast<LPARAM>(row.get())),
                       0);
         }},
        {"surface",
         [](CFormDesignView& on, CQDPIDFormBase& design) {
             ASSERT_EQ(design.SetInvSelection(0), 1);
             ASSERT_GE(design.GetSelectedInvItems().Add(on.GetFDLItem()->FindObjectItem("ds1")), 0);
             // On this road the object has its new name before the form is told that the id
             // changed, and the undo point comes last, after the rename and its references.
             design.GetInvObjByIDList(Cy_XString("ds1"))->SetName("ds2");
             (void)design.OnUpdateInvProperty(Cy_XString("id"));
             (void)design.OnUndoPoint();
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        view = OpenThroughTree((std::string("renamed") + std::to_string(&road - roads)).c_str(), text);
        ASSERT_NE(view, nullptr);
        form = view->GetDesignForm();
        const std::string b0 = DocumentText(*view);
        road.rename(*view, *form);
        const std::string b1 = DocumentText(*view);
        std::string expected = b0;
        // The five places that must change: the dataset's own id, the three "@ds1" references and
        // the bind item's datasetid. The second text runs on into the next line to Combo01, which
        // ties it to the default layout's Combo00.
        for (const char* from : {"<Dataset id=\"ds1\"/>", "height=\"24\" innerdataset=\"@ds1\"/>\n      <Combo id=\"Combo01\"",
                                 "top=\"5\" width=\"100\" height=\"24\" innerdataset=\"@ds1\"",
                                 "<Combo id=\"Combo00\" innerdataset=\"@ds1\"", "datasetid=\"ds1\""}) {
            const size_t at = expected.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            // Finds the id within the match and steps over "ds" to the digit. In <Dataset
            // id="ds1"/> the id starts 13 characters in, so the '1' is at at + 15. Old and new id
            // have the same length, so later searches are not shifted.
            const size_t one = expected.find("ds1\"", at) + 2;
            expected[one] = '2';
        }
        EXPECT_EQ(b1, expected);
        // The second round starts from a state that Redo made, so it shows that Redo leaves a step
        // that can be undone again.
        for (int twice = 0; twice < 2; ++twice) {
            ASSERT_EQ(view->Undo(), 1);
            EXPECT_EQ(DocumentText(*view), b0);
            ASSERT_EQ(view->Redo(), 1);
            EXPECT_EQ(DocumentText(*view), b1);
        }
    }
}

}  // namespace inner_datasets_test
