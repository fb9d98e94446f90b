// What the property pane shows: a form listed with its contents under
// dotted names (a form loaded from a URL without them), the views it links
// to, an entry picked in the object list selected in its view or put back,
// a property set through the project object, the effect editor's message
// and the pane's picture with a form's Button shown.
#include "lumide/project/pane/CBarProperty.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Form/Cy_Form.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumide/resources/IdeResources.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"
#include "tests/TiDesignForm.h"
#include "tests/wizards/base/WizardHarness.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace lumide::project;

namespace PropertyShowTest {

// The tests drive a real CBarProperty against a scripted host and compare the object list, the
// grid and the host's record with what is expected. SetUp builds the windows and tells the host
// the kind of each view; a test then sets the host's fields, calls the pane or sends it a message,
// and reads the results. What the pane asks of the host gathers in calls, in order, so a test
// clears it before a step it wants to check alone. In the form below btn1 sits inside div0, which
// gives one nested name, and ds0 is an object outside the layout.
constexpr char kForm[] = R"(<FDL version="1.3"><Form id="entry" width="400" height="300"><Layout>
<Button id="btn0" left="10" top="10" width="80" height="24" text="OK"/>
<Div id="div0" left="10" top="40" width="200" height="100"><Layout>
<Button id="btn1" left="5" top="5" width="60" height="20"/>
</Layout></Div>
</Layout><Objects><Dataset id="ds0"/></Objects></Form></FDL>)";

// Whether a toolbar command is offered.
struct EnableProbe : CCmdUI {
    // Keeps the last answer the pane gave. The probe starts as enabled, so false means a handler,
    // or the lack of one, turned the command off.
    void Enable(BOOL on) override { enabled = on != FALSE; }
    // No menu or button stands behind the probe, so a check mark has nowhere to go.
    void SetCheck(int) override {}
    bool enabled = true;
};

// A view that records the edits sent to it.
struct RecordingView : CWnd {
    // The pointer is only stored, never read through, which lets the CSS test send addresses that
    // belong to no object. The message still goes on to CWnd afterwards.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == 0xBD0)
            edited.push_back(reinterpret_cast<Cy_Object*>(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<Cy_Object*> edited;
};

// The views stand for themselves: windows of their kind.
struct ViewHost : PropertyPaneHost {
    // Found by window address. A window missing from kinds, null included, is kOther.
    PropertyViewKind GetViewKind(CWnd* view) override
    {
        for (const auto& [window, kind] : kinds)
            if (window == view)
                return kind;
        return PropertyViewKind::kOther;
    }
    int GetViewTab(CWnd*) override { return tab; }
    Cy_FormBase* GetDesignForm(CWnd*) override { return designForm; }
    std::vector<CTiObject*> GetViewObjects(CWnd*) override { return listed; }
    CTiObject* GetViewTreeItem(CWnd*) override { return treeItem; }
    void ShowTreeItemInProjectPane(CTiObject* item) override { calls.push_back(std::string("tree ") + item->GetName()); }
    void FocusDesignForm(CWnd*) override { calls.push_back("focus design form"); }
    // The attempt is recorded before the answer is given, so a refused selection shows in calls
    // too. A null or unnamed object is recorded as "select " with nothing after it.
    bool SelectObjectInView(CWnd*, Cy_Object* object) override
    {
        calls.push_back(std::string("select ") + (object && object->GetName() ? object->GetName() : ""));
        return acceptSelection;
    }
    void WriteOutput(const std::string& line) override { calls.push_back("output " + line); }
    CTiUndoItem* GetViewUndoList(CWnd*) override { return nullptr; }
    // Succeeds with a null layout element; tests steer the pane through the flag alone, where 0
    // stands for a layout other than the default one.
    bool GetLayoutInUse(CWnd*, int& defaultLayout, _xmlNode*& layout) override
    {
        defaultLayout = layoutDefault;
        layout = nullptr;
        return true;
    }
    bool IsDesignObjectVisual() override { return true; }
    void ReloadFormStyles(CWnd*) override { calls.push_back("reload styles"); }
    std::vector<CssSelectorPart> GetCssSelectorParts(CWnd*) override { return cssParts; }
    // True ends the edit here. With false the pane goes on to RunTextContentsEditor, so both calls
    // appear in the record.
    bool EditComponentContents(CWnd*, Cy_Object*, const std::string& name) override
    {
        calls.push_back("component edits " + name);
        return componentEdits;
    }
    // The argument works both ways: the text offered is recorded first, then overwritten with
    // editedText as if the user had typed it and pressed OK.
    bool RunTextContentsEditor(std::string& text) override
    {
        calls.push_back("text editor " + text);
        text = editedText;
        return true;
    }
    bool EditEffect(CTiPropGridItem*) override
    {
        calls.push_back("effect editor");
        return true;
    }
    bool IsLinkedViewActive() override { return linkedActive; }
    // Kept apart from calls, so that tests comparing calls exactly are not disturbed by what goes
    // to the style pane.
    void ShowInStylePane(Cy_Object* object) override
    {
        stylePane.push_back(object && object->GetName() ? object->GetName() : "none");
    }

    std::vector<std::pair<CWnd*, PropertyViewKind>> kinds;
    int tab = 0;
    Cy_FormBase* designForm = nullptr;
    std::vector<CTiObject*> listed;
    CTiObject* treeItem = nullptr;
    bool acceptSelection = true;
    std::vector<CssSelectorPart> cssParts;
    bool componentEdits = false;
    int layoutDefault = 1;
    bool linkedActive = false;
    std::string editedText;
    std::vector<std::string> calls;
    // What the style property pane was told to show, in order.
    std::vector<std::string> stylePane;
};

// A project object whose owner refuses a property it does not have.
struct RefusingObject : CTiObject {
    // Ignores what is asked and returns the scripted answer, so a test sees only how the pane
    // treats each result.
    int SetProperty(const char*, const Cy_Variant&, CTiUndoItem*, int, const char*, const TiPropRow*) override
    {
        return answer;
    }
    // With -5 the pane reports the property as not existing, with -1 it fails without a message,
    // and 0 is success.
    int answer = -5;
};

// Members are destroyed in reverse order: the pane goes before the host it points to, and the
// form, declared first, goes last.
class PropertyShowSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        LumRegisterControlClasses();
        lumide::RegisterIdeResources();
        ASSERT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 500, nullptr, nullptr));
        pane = std::make_unique<CBarProperty>(nullptr);
        // Set before the window is created, so anything the pane asks during creation already has
        // a host to answer it.
        pane->SetHost(&host);
        ASSERT_TRUE(pane->Create(kBarPropertyDialogId, &holder));
        // The width of 300 is the one the picture test expects of its image.
        pane->SetWindowPos(nullptr, 0, 0, 300, 400, SWP_NOZORDER | SWP_SHOWWINDOW);
        // The cast gives the list one element type. With a RecordingView pointer among CWnd
        // pointers the loop could not deduce it.
        for (CWnd* view : {&formView, &documentView, &textView, &themeView, static_cast<CWnd*>(&cssView)}) {
            ASSERT_TRUE(view->CreateEx(0, u"Static", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
        }
        host.kinds = {{&formView, PropertyViewKind::kFormDesign},
                      {&documentView, PropertyViewKind::kDocument},
                      {&textView, PropertyViewKind::kText},
                      {&themeView, PropertyViewKind::kTheme},
                      {&cssView, PropertyViewKind::kCss}};
    }
    void TearDown() override
    {
        // The pane's window goes while its object still exists and before its parent; destroying
        // holder first would take the child window with it.
        pane->DestroyWindow();
        pane.reset();
        for (CWnd* view : {&formView, &documentView, &textView, &themeView, static_cast<CWnd*>(&cssView)})
            view->DestroyWindow();
        holder.DestroyWindow();
        wizardharness::DestroyAllWindows();
        plat::headless::Reset();
    }
    // Reads the list from top to bottom, so a comparison with it checks the sort order as well as
    // the contents.
    std::vector<std::string> Entries()
    {
        std::vector<std::string> entries;
        CTiProjectCombo& list = pane->GetObjectList();
        for (int i = 0; i < list.GetCount(); ++i) {
            CString text;
            list.GetLBText(i, text);
            entries.push_back(text.ToUtf8());
        }
        return entries;
    }
    // Empty text when nothing is selected.
    std::string Selected()
    {
        CTiProjectCombo& list = pane->GetObjectList();
        CString text;
        if (list.GetCurSel() >= 0)
            list.GetLBText(list.GetCurSel(), text);
        return text.ToUtf8();
    }
    // Setting the selection from code sends no notification, so the one a user's choice would
    // cause is sent by hand. An index of -1 clears the selection first.
    void Pick(int index)
    {
        pane->GetObjectList().SetCurSel(index);
        pane->SendMessage(WM_COMMAND, MAKEWPARAM(kObjectListId, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(pane->GetObjectList().GetSafeHwnd()));
    }

    // Made before the windows: it starts the engine's window classes.
    TiDesignForm form;
    CWnd holder;
    CWnd formView, documentView, textView, themeView;
    RecordingView cssView;
    ViewHost host;
    std::unique_ptr<CBarProperty> pane;
};

// The form itself adds no prefix: btn1 is "div0.btn1", not "entry.div0.btn1". The entries are in
// text order, which puts the form last although it is the outermost object.
TEST_F(PropertyShowSuite, AFormIsListedWithItsContentsUnderDottedNames)
{
    ASSERT_TRUE(form.Open(kForm));
    host.designForm = form.Form();
    pane->SetView(&formView);
    const std::vector<std::string> expected = {"btn0 (Button)", "div0 (Div)", "div0.btn1 (Button)", "ds0 (Dataset)",
                                               "entry (Form)"};
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(Selected(), "entry (Form)");
    EXPECT_EQ(host.calls, std::vector<std::string>{"focus design form"});

    // A container loaded from a URL is listed without its contents.
    auto* div = static_cast<Cy_FormBase*>(form.Find("div0"));
    // AddObject adds to what is already there, so the list is emptied first; otherwise the old
    // "div0.btn1" would still be in it.
    pane->GetObjectList().ResetContent();
    div->SetUrlLoaded(1);
    pane->AddObject("", form.Form());
    EXPECT_EQ(Entries(), (std::vector<std::string>{"btn0 (Button)", "div0 (Div)", "ds0 (Dataset)", "entry (Form)"}));
    // Put back so that the next AddObject goes into div0 again and there is an inner entry to
    // remove.
    div->SetUrlLoaded(0);

    // A container leaves the list with everything inside it.
    pane->AddObject("", form.Form());
    EXPECT_EQ(pane->RemoveObject(div), 3);
    // The form was added twice with no reset between, yet each remaining entry appears once.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"btn0 (Button)", "ds0 (Dataset)", "entry (Form)"}));
}

TEST_F(PropertyShowSuite, AnEntryPickedIsSelectedInItsViewOrPutBack)
{
    ASSERT_TRUE(form.Open(kForm));
    host.designForm = form.Form();
    pane->SetView(&formView);
    host.calls.clear();
    // Indexes follow the sorted list: 0 is btn0, 1 div0, 2 div0.btn1, 3 ds0 and 4 the form.
    Pick(0);  // btn0
    EXPECT_EQ(Selected(), "btn0 (Button)");
    // The view refuses the next one (outside its sub-edit area): the
    // entry picked before comes back.
    host.acceptSelection = false;
    // The entry reads "div0.btn1", but the object handed to the host carries its own name, btn1.
    Pick(2);
    EXPECT_EQ(Selected(), "btn0 (Button)");
    // Two requests only: putting the earlier entry back does not ask the view to select btn0
    // again.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"select btn0", "select btn1"}));
    // No entry: the grid emptied.
    Pick(-1);
    EXPECT_EQ(pane->GetGrid().GetCount(), 0);
}

TEST_F(PropertyShowSuite, EachViewKindIsShownInItsOwnWay)
{
    ASSERT_TRUE(form.Open(kForm));
    host.designForm = form.Form();
    EXPECT_EQ(pane->SetView(&formView), 1);
    // Linking the view that is already linked returns 0 and does no work. The steps below depend
    // on this when they unlink a view to have it shown again.
    EXPECT_EQ(pane->SetView(&formView), 0);  // already linked
    EXPECT_EQ(pane->GetLinkedView(), &formView);

    // Its source tab shows nothing.
    host.tab = 1;
    // Without unlinking first, the next SetView would return early and the changed tab would go
    // unnoticed.
    pane->SetView(nullptr);
    pane->SetView(&formView);
    EXPECT_TRUE(Entries().empty());

    // A document view lists its objects; the current one is selected.
    CTiObject* button = form.Item("btn0");
    CTiObject* dataset = form.Item("ds0");
    host.listed = {button, dataset};
    // The list is replaced by the host's objects: entry and div0 are gone, and the object passed
    // here decides which one is selected.
    pane->ShowObject(&documentView, dataset->GetObject());
    EXPECT_EQ(Entries(), (std::vector<std::string>{"btn0 (Button)", "ds0 (Dataset)"}));
    EXPECT_EQ(Selected(), "ds0 (Dataset)");

    // A text view shows its tree item in the project pane, not a form's.
    host.treeItem = button;
    pane->SetView(&textView);
    host.treeItem = form.FormItem();
    // A visit to another view makes the second SetView on textView a real change, so the tree item
    // is looked at again.
    pane->SetView(&themeView);
    pane->SetView(&textView);
    // The whole test's record: the focus comes from the first SetView alone, as the source tab
    // asks for none, and the form's tree item adds no second "tree" line.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"focus design form", "tree btn0"}));
    EXPECT_EQ(pane->GetLinkedView(), &textView);
}

TEST_F(PropertyShowSuite, AProjectObjectStandsAloneInAnEmptyList)
{
    ASSERT_TRUE(form.Open(kForm));
    // The last argument is the add flag: with it the object is listed and remembered as the shown
    // one.
    EXPECT_EQ(pane->ShowProjectObject(form.Item("btn0"), true, true), 1);
    EXPECT_EQ(Entries(), std::vector<std::string>{"btn0 (Button)"});
    EXPECT_EQ(pane->GetShownProjectObject(), form.Item("btn0"));
    EXPECT_GT(pane->GetGrid().GetCount(), 0);
    // Without the add flag the pane forgets it; the list keeps its entry.
    EXPECT_EQ(pane->ShowProjectObject(form.Item("ds0"), true, false), 1);
    EXPECT_EQ(pane->GetShownProjectObject(), nullptr);
    EXPECT_EQ(Entries(), std::vector<std::string>{"btn0 (Button)"});
    EXPECT_EQ(pane->ShowProjectObject(nullptr, true, false), 0);

    // A read-only pane: an object of a form is shown read-only, a style
    // sheet never.
    const auto textReadOnly = [&] {
        CTiPropGridItem* text = pane->GetGrid().FindItem(CString(u"text"), 1);
        return text && text->GetReadOnly();
    };
    // Makes the pane read-only. The grid's own flag is cleared before each show, so a read-only
    // row afterwards can only come from that show.
    pane->SetStatusBit100(1);
    pane->GetGrid().SetReadOnly(0);
    pane->ShowProjectObject(form.Item("btn0"), true, true);
    EXPECT_TRUE(textReadOnly());
    pane->GetGrid().SetReadOnly(0);
    CTiObject sheet(nullptr, nullptr, nullptr, "a.css", 34, nullptr, 0);
    pane->ShowProjectObject(&sheet, false, true);
    EXPECT_FALSE(textReadOnly());
}

// SetObjectProperty turns the object's answer into 1 for success or 0 for failure. Of the two
// failures here, only "colour" with -5 writes a line; "other" with -1 stays silent, so calls holds
// one entry.
TEST_F(PropertyShowSuite, SetObjectPropertyReportsAMissingProperty)
{
    RefusingObject object;
    EXPECT_EQ(pane->SetObjectProperty(&object, "colour", Cy_Variant(Cy_XString("red"))), 0);
    object.answer = -1;
    EXPECT_EQ(pane->SetObjectProperty(&object, "other", Cy_Variant(Cy_XString("x"))), 0);
    object.answer = 0;
    EXPECT_EQ(pane->SetObjectProperty(&object, "text", Cy_Variant(Cy_XString("x"))), 1);
    EXPECT_EQ(host.calls, std::vector<std::string>{"output 'colour' is not exist."});

    // The effect editor wants a row.
    EXPECT_EQ(pane->SendMessage(kMsgEditEffect, 0, 0), -1);
    CTiPropGridItem row(CString(u"effect"));
    // SendMessage returns only after the pane has handled the message, so a row on the stack lives
    // long enough.
    EXPECT_EQ(pane->SendMessage(kMsgEditEffect, 0, reinterpret_cast<LPARAM>(&row)), 0);
    EXPECT_EQ(host.calls.back(), "effect editor");
}

TEST_F(PropertyShowSuite, ACssViewListsItsSelectorsAndOwnsItsEdits)
{
    // These addresses serve as identities only. Code on this path may compare or pass them on, but
    // reading through one would crash.
    auto* first = reinterpret_cast<Cy_Object*>(0x1000);
    auto* second = reinterpret_cast<Cy_Object*>(0x2000);
    // The second field picks the word in brackets: 0 gives "element", 4354 "child" and 4356
    // "adjacent". Button occurs for both rules, so four parts make three entries.
    host.cssParts = {{"Button", 0, first}, {".ok", 4354, first}, {"Edit", 4356, second}, {"Button", 0, second}};
    EXPECT_EQ(pane->ShowCSSObject(&cssView, second), 1);
    // Two blanks before the kind; a part listed once, for its first rule.
    EXPECT_EQ(Entries(), (std::vector<std::string>{".ok  (child)", "Button  (element)", "Edit  (adjacent)"}));
    // The Button entry was listed for the first rule, yet it is the one selected for the second,
    // which also owns Edit.
    EXPECT_EQ(Selected(), "Button  (element)");
    // A rule that owns none of the parts cannot be shown, hence 0.
    EXPECT_EQ(pane->ShowCSSObject(&cssView, reinterpret_cast<Cy_Object*>(0x3000)), 0);
    // The shown rule's entry stays selected when later entries sort
    // before it.
    host.cssParts = {{"Button", 0, first}, {"Alpha", 0, second}};
    EXPECT_EQ(pane->ShowCSSObject(&cssView, first), 1);
    EXPECT_EQ(Selected(), "Button  (element)");

    // An edit of a rule goes to the view alone.
    EXPECT_EQ(pane->ShowCSSObject(&cssView, second), 1);
    CXTPPropertyGridItem* category = pane->GetGrid().GetCategoryItem(TI_CATEGORY_MISC, true);
    // The row is added by hand, because the rule is only an address and has no properties to fill
    // the grid from.
    CTiPropGridItem* row =
        pane->GetGrid().AddChildItem(category, 1, CString(u"color"), CString(), CString(u"red"), nullptr);
    EXPECT_EQ(pane->OnItemValueChanged(row), 1);
    // One message for one edit, carrying the rule shown at that moment.
    EXPECT_EQ(cssView.edited, std::vector<Cy_Object*>{second});
}

TEST_F(PropertyShowSuite, EditsThatChangeStylesOrRowsRebuildTheGrid)
{
    ASSERT_TRUE(form.Open(kForm));
    host.designForm = form.Form();
    pane->SetView(&formView);
    // Puts btn0 in the grid in place of the form, so the edits below are made to the button.
    pane->ShowTreeObject(&formView, form.Item("btn0"));
    CTiPropGrid& grid = pane->GetGrid();
    CXTPPropertyGridItem* category = grid.GetCategoryItem(TI_CATEGORY_MISC, true);

    // "class" has the form control reload the form's styles.
    host.calls.clear();
    EXPECT_EQ(pane->OnItemValueChanged(grid.AddChildItem(category, 1, CString(u"class"), CString(), CString(u"b"),
                                                         nullptr)),
              1);
    EXPECT_EQ(host.calls, std::vector<std::string>{"reload styles"});

    // A property naming a dataset changes which rows exist: the grid is
    // built again from the object, so the row edited is gone.
    EXPECT_EQ(pane->OnItemValueChanged(grid.AddChildItem(category, 1, CString(u"innerdataset"), CString(),
                                                         CString(u"ds0"), nullptr)),
              1);
    // Looked up by name, since a rebuild leaves no use for the pointer to the edited row.
    EXPECT_EQ(grid.FindItem(CString(u"innerdataset"), 1), nullptr);
    // Finding "text" shows the grid was filled again and not merely emptied.
    EXPECT_NE(grid.FindItem(CString(u"text"), 1), nullptr);
}

// Returns the first Contents child as XML, or "(none)" if the element has none. It is dumped
// without indentation, so the result can be compared as a plain string.
std::string ContentsOf(_xmlNode* element)
{
    for (_xmlNode* child = xmlFirstElementChild(element); child; child = xmlNextElementSibling(child)) {
        if (xmlStrcmp(child->name, BAD_CAST "Contents") != 0)
            continue;
        xmlBufferPtr buffer = xmlBufferCreate();
        xmlNodeDump(buffer, child->doc, child, 0, 0);
        // Copied before the buffer is freed, since the content belongs to the buffer.
        std::string text = reinterpret_cast<const char*>(xmlBufferContent(buffer));
        xmlBufferFree(buffer);
        return text;
    }
    return "(none)";
}

TEST_F(PropertyShowSuite, TheContentsEditorReplacesTheContentsElement)
{
    ASSERT_TRUE(form.Open(kForm));
    host.designForm = form.Form();
    pane->SetView(&formView);
    pane->ShowTreeObject(&formView, form.Item("btn0"));
    // The row supplies the property name given to the component. What the text editor changes is
    // the button's Contents element, not the tooltip.
    CTiPropGridItem* row = pane->GetGrid().FindItem(CString(u"tooltiptext"), 1);
    ASSERT_NE(row, nullptr);
    const auto edit = [&](CTiPropGridItem* item) {
        return pane->SendMessage(kMsgEditContents, 0, reinterpret_cast<LPARAM>(item));
    };
    // As with the effect editor, a message without a row gives -1.
    EXPECT_EQ(edit(nullptr), -1);

    // The component edits its own contents first.
    host.calls.clear();
    host.componentEdits = true;
    EXPECT_EQ(edit(row), 0);
    // Once the component has handled the edit, the text editor is not opened.
    EXPECT_EQ(host.calls, std::vector<std::string>{"component edits tooltiptext"});

    // Text that does not parse changes nothing.
    host.componentEdits = false;
    host.calls.clear();
    // Cut off inside a tag, so the parser must reject it. The message still returns 0: the edit
    // was handled, with no change made.
    host.editedText = "<Contents><Item";
    EXPECT_EQ(edit(row), 0);
    // btn0 has no Contents yet, so the editor is offered an empty pair of tags to fill. The last
    // call is checked because the component was asked first.
    EXPECT_EQ(host.calls.back(), "text editor <Contents>\n</Contents>");
    _xmlNode* element = form.ElementOf(form.Find("btn0"));
    EXPECT_EQ(ContentsOf(element), "(none)");

    host.editedText = "<Contents><Item id=\"a\"/></Contents>";
    EXPECT_EQ(edit(row), 0);
    EXPECT_EQ(ContentsOf(element), "<Contents><Item id=\"a\"/></Contents>");
    // Edited again: the children replaced, not added to.
    host.editedText = "<Contents><Item id=\"b\"/></Contents>";
    // The row is looked up again, so the test does not rely on the earlier one outliving the edit.
    EXPECT_EQ(edit(pane->GetGrid().FindItem(CString(u"tooltiptext"), 1)), 0);
    EXPECT_EQ(ContentsOf(element), "<Contents><Item id=\"b\"/></Contents>");
}

TEST_F(PropertyShowSuite, APseudoStateChosenPutsTheComponentInIt)
{
    ASSERT_TRUE(form.Open(kForm));
    host.designForm = form.Form();
    // Has the host report the linked view as the active one before anything is shown.
    host.linkedActive = true;
    pane->SetView(&formView);
    pane->ShowTreeObject(&formView, form.Item("btn0"));
    CXTPControlComboBox* list = pane->GetPseudoList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->GetEnabled());
    ASSERT_GT(list->GetCount(), 1);
    // The status before any choice is made.
    EXPECT_EQ(pane->GetSelectedStatus(), 1);
    int other = -1;
    // Takes the first state other than "enabled", so the test does not depend on which states a
    // Button offers or in what order.
    for (int i = 0; i < list->GetCount() && other < 0; ++i)
        if (list->GetLBText(i) != CString(u"enabled"))
            other = i;
    ASSERT_GE(other, 0);
    const CString state = list->GetLBText(other);
    // Showing the button may already have told the style pane something; only the choice below is
    // to be counted.
    host.stylePane.clear();
    list->SetCurSel(other);
    // Shaped like the toolbar's own notification: its window, the list's id and the execute code.
    // Setting the selection alone does not run the command.
    NMHDR header{pane->GetToolBar().GetSafeHwnd(), static_cast<UINT_PTR>(kPseudoListId), CBN_XTP_EXECUTE};
    pane->SendMessage(WM_NOTIFY, kPseudoListId, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(pane->GetGrid().m_strPseudo, state);
    auto* button = dynamic_cast<Cy_Component*>(form.Find("btn0"));
    ASSERT_NE(button, nullptr);
    // The cast brings the component's value to the 16-bit form in which the code is compared.
    EXPECT_EQ(static_cast<uint16_t>(button->GetCurPseudo()), Cy_CSSObject::GetPseudoCode(state.ToUtf8().c_str()));
    EXPECT_EQ(host.stylePane, std::vector<std::string>{"btn0"});
    // The same state again changes nothing; a dataset has no states.
    EXPECT_EQ(pane->GetSelectedStatus(), static_cast<int>(list->GetItemData(other)));
    pane->ShowTreeObject(&formView, form.Item("ds0"));
    EXPECT_FALSE(pane->IsPseudoUsable(form.Find("ds0")));
    EXPECT_TRUE(pane->IsPseudoUsable(form.Form()));
    // Cleared, the list offers nothing.
    pane->ClearProperties();
    EXPECT_EQ(list->GetCount(), 0);
    // Clearing also reaches the style pane, which is told to show no object.
    EXPECT_EQ(host.stylePane.back(), "none");
}

TEST_F(PropertyShowSuite, PictureOfAFormsButtonShown)
{
    ASSERT_TRUE(form.Open(kForm));
    host.designForm = form.Form();
    pane->SetView(&formView);
    pane->ShowTreeObject(&formView, form.Item("btn0"));
    EXPECT_EQ(Selected(), "btn0 (Button)");
    EXPECT_NE(pane->GetGrid().FindItem(CString(u"text"), 1), nullptr);
    // Shown in another layout, binds and events are not offered.
    const auto offered = [&](UINT id) {
        EnableProbe probe;
        probe.m_nID = id;
        // TRUE disables a command that has no handler, so an enabled result means the pane really
        // handles and offers it.
        probe.DoUpdate(pane.get(), TRUE);
        return probe.enabled;
    };
    EXPECT_TRUE(offered(kBindsModeCommand));
    host.layoutDefault = 0;
    // Shown again after each change of layoutDefault, so that the pane asks the host for the
    // layout anew.
    pane->ShowTreeObject(&formView, form.Item("btn0"));
    EXPECT_FALSE(offered(kBindsModeCommand));
    EXPECT_FALSE(offered(kEventsModeCommand));
    host.layoutDefault = 1;
    pane->ShowTreeObject(&formView, form.Item("btn0"));
    // Handles waiting messages first; the redraw below then paints at once, so the picture is
    // complete when it is taken.
    wizardharness::Pump();
    ::RedrawWindow(pane->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(pane->GetSafeHwnd(), &image));
    EXPECT_EQ(image.width, 300);
    // The grid's rows are drawn: its place is not one colour.
    const int gridTop = 80 * image.width * 4;
    bool varied = false;
    // Compares the first byte of each pixel with that of the first pixel in row 80 and stops at
    // the first difference.
    for (size_t i = gridTop; i + 4 < image.bgra.size() && !varied; i += 4)
        varied = image.bgra[i] != image.bgra[gridTop];
    EXPECT_TRUE(varied);
    const std::string dir = ::testing::TempDir() + "property-pane";
    // Does not fail when the folder is left from an earlier run.
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(plat::headless::SaveImagePng(image, dir + "/button-shown.png"));
}

}  // namespace PropertyShowTest
