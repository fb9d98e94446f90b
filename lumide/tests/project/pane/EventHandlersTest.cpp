// Event handler functions: the script half on a code editor's text (the
// caret into a handler's body, a definition commented out, the name a new
// handler gets), then the road through the property pane with a form of
// the designer: a handler named, written and created, several objects
// sharing one, a read-only pane that never offers to create one, and a
// cleared handler commented out.
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/project/pane/EventScript.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumwidgets/Form/Cy_Form.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumide/resources/IdeResources.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"
#include "tests/TiDesignForm.h"
#include "tests/wizards/base/WizardHarness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace lumide::project;

namespace EventHandlersTest {

// btn0 and btn2 share a type, while btn0 and div0 differ, which gives both outcomes for a shared
// handler's name. btn1 lies inside the Div and is reached as "div0.btn1", which tests a dotted
// name.
constexpr char kForm[] = R"(<FDL version="1.3"><Form id="entry" width="400" height="300"><Layout>
<Button id="btn0" left="10" top="10" width="80" height="24"/>
<Button id="btn2" left="10" top="40" width="80" height="24"/>
<Div id="div0" left="10" top="70" width="200" height="100"><Layout>
<Button id="btn1" left="5" top="5" width="60" height="20"/>
</Layout></Div>
</Layout></Form></FDL>)";

// A script editor on a window of its own, lexing the script language.
class ScriptEditor {
public:
    ScriptEditor()
    {
        // The editor is a child window and needs a parent, so a plain popup window is created
        // first to hold it.
        EXPECT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        EXPECT_TRUE(editor.Create(u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &holder, 100));
        editor.SetLexer(codeedit::kLexerScript);
    }
    ~ScriptEditor()
    {
        // The child is destroyed before its parent, as destroying the holder would take the
        // editor's window with it.
        editor.DestroyWindow();
        holder.DestroyWindow();
    }
    void Set(const std::string& text) { editor.SetTextUtf8(text); }
    std::string Text() const { return editor.GetTextUtf8(); }
    // The text with "|" at the caret.
    std::string Caret() const
    {
        // Works on a copy, so the mark never gets into the editor. The caret position is used as a
        // byte index into the UTF-8 text.
        std::string text = Text();
        return text.insert(static_cast<size_t>(editor.GetCurrentPos()), "|");
    }
    CWnd holder;
    CLumcodeedit editor;
};

class EventScriptSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        // The classes have to be registered before the script editor, which creates its windows in
        // its constructor.
        LumRegisterControlClasses();
        script = std::make_unique<ScriptEditor>();
    }
    void TearDown() override
    {
        // The windows are destroyed before the headless platform is reset, while the state behind
        // them still exists.
        script.reset();
        plat::headless::Reset();
    }
    // Held by pointer so that its windows are made in SetUp, after the reset, and not when the
    // fixture is constructed.
    std::unique_ptr<ScriptEditor> script;
};

TEST_F(EventScriptSuite, TheCaretGoesIntoTheBodyOfTheExactName)
{
    struct Case {
        const char* name;
        const char* text;
        const char* found;  // the text with the caret, "" when not found
    };
    // The name searched for is "a" in each case. On a body over several lines the caret passes the
    // brace, the line break and the indentation and stops before the first statement; in "{}" it
    // stops right after the brace.
    const Case cases[] = {
        {"longer name first", "this.ab = function()\n{\n\tx();\n}\nthis.a = function()\n{\n\ty();\n}\n",
         "this.ab = function()\n{\n\tx();\n}\nthis.a = function()\n{\n\t|y();\n}\n"},
        {"longer name last", "this.a = function()\n{\n\ty();\n}\nthis.ab = function()\n{\n\tx();\n}\n",
         "this.a = function()\n{\n\t|y();\n}\nthis.ab = function()\n{\n\tx();\n}\n"},
        {"empty body", "this.a = function(obj, e)\n{\n\t\n}\n", "this.a = function(obj, e)\n{\n\t|\n}\n"},
        {"braces on one line", "this.a = function(){}", "this.a = function(){|}"},
        {"definition in a comment skipped",
         "// this.a = function() { old(); }\nthis.a = function()\n{\n\tnow();\n}\n",
         "// this.a = function() { old(); }\nthis.a = function()\n{\n\t|now();\n}\n"},
        {"a call before the definition", "this.b = function()\n{\n\tthis.a(1);\n}\nthis.a = function()\n{\n\tz();\n}\n",
         "this.b = function()\n{\n\tthis.a(1);\n}\nthis.a = function()\n{\n\t|z();\n}\n"},
        {"only a longer name", "this.ab = function(){}", ""},
        {"other letter case", "this.A = function(){}", ""},
    };
    for (const Case& c : cases) {
        script->Set(c.text);
        script->editor.SetCurrentPos(0);
        // Set to a known value before the call: the function does searches of its own and has to
        // leave the editor's flags as it found them, whether or not it finds the name.
        script->editor.SetSearchFlags(codeedit::kFindWholeWord);
        const int found = GoToEventFunctionInEditor(script->editor, CString(u"a"));
        // An empty expected text stands for not found, so the result has to be 0; otherwise it is
        // 1 and the caret's place is compared too.
        EXPECT_EQ(found, *c.found ? 1 : 0) << c.name;
        if (found)
            EXPECT_EQ(script->Caret(), c.found) << c.name;
        EXPECT_EQ(script->editor.GetSearchFlags(), codeedit::kFindWholeWord) << c.name;
    }
}

TEST_F(EventScriptSuite, OnlyTheDefinitionIsCommentedOut)
{
    // Holds three things that must stay as they are: a call to x from another function, that
    // function's own braces, and an older definition already commented out. The nested braces in x
    // show that its end is the matching brace, not the first one.
    script->Set("this.b = function()\n{\n\tthis.x(e);\n\tif (e) { go(); }\n}\n"
                "this.x = function(obj, e)\n{\n\tif (e) {\n\t\tgo();\n\t}\n}\n"
                "// this.x = function() {}\n");
    ASSERT_EQ(CommentOutEventFunctionInEditor(script->editor, CString(u"x")), 1);
    // Every line of the definition gets "// " in front of its indentation, from the header to the
    // closing brace. The last line keeps its single mark.
    EXPECT_EQ(script->Text(), "this.b = function()\n{\n\tthis.x(e);\n\tif (e) { go(); }\n}\n"
                              "// this.x = function(obj, e)\n// {\n// \tif (e) {\n// \t\tgo();\n// \t}\n// }\n"
                              "// this.x = function() {}\n");
    // Commented out, it is gone: a second time finds only the call.
    EXPECT_EQ(CommentOutEventFunctionInEditor(script->editor, CString(u"y")), 0);
}

TEST(EventHandlerNames, PrefixByWhatIsSelected)
{
    struct Case {
        bool application;
        bool multi;
        std::vector<std::string> types;
        const char* dotted;
        const char* prefix;
    };
    // One object gives its dotted name with the dots turned into underscores. Several objects give
    // their common type, or "common" if the types differ or one is empty; their dotted name is
    // then not used.
    const Case cases[] = {
        {false, false, {}, "div0.btn0", "div0_btn0"},
        {false, true, {"Button", "Button"}, "btn0", "Button"},
        {false, true, {"Button", "Edit"}, "btn0", "common"},
        {false, true, {"Button", ""}, "btn0", "common"},
        {true, false, {}, "application", "application"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventHandlerPrefix(c.application, c.multi, c.types, c.dotted), c.prefix) << c.dotted;
}

// The form view stands for itself; its script is the test's editor.
struct EventHost : PropertyPaneHost {
    PropertyViewKind GetViewKind(CWnd* view) override
    {
        // Compares pointers, so the host's formView has to be set before the pane is given that
        // view.
        return view == formView ? PropertyViewKind::kFormDesign : PropertyViewKind::kOther;
    }
    Cy_FormBase* GetDesignForm(CWnd*) override { return designForm; }
    bool IsMultipleSelection() override { return multi; }
    std::vector<CTiObject*> GetDesignSelection(CWnd*) override { return selection; }
    // Whatever object is asked about, the script is found in the test's one editor.
    EventScriptPlace FindEventScript(CTiObject*) override { return {formView, editor}; }
    void ShowScriptTab(CWnd*) override { calls.push_back("script tab"); }
    bool IsRemoveFunctionBodyOn() override { return removeBody; }
    bool GetLayoutInUse(CWnd*, int& defaultLayout, _xmlNode*& layout) override
    {
        // Both output values are filled on success. The null node goes with a default layout,
        // meaning that no separate layout node is in use.
        defaultLayout = 1;
        layout = nullptr;
        return true;
    }

    // The pointers are borrowed from the suite, which owns the windows, the editor and the form
    // and fills these in during SetUp.
    CWnd* formView = nullptr;
    CLumcodeedit* editor = nullptr;
    Cy_FormBase* designForm = nullptr;
    bool multi = false;
    bool removeBody = false;
    std::vector<CTiObject*> selection;
    std::vector<std::string> calls;
};

class EventPaneSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        LumRegisterControlClasses();
        // The pane is created from a dialog resource by its id, so the resources have to be
        // registered before that.
        lumide::RegisterIdeResources();
        ASSERT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 500, nullptr, nullptr));
        ASSERT_TRUE(formView.CreateEx(0, u"Static", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
        script = std::make_unique<ScriptEditor>();
        pane = std::make_unique<CBarProperty>(nullptr);
        // The host is set before the dialog is created, so the pane already has one to ask while
        // it is being built.
        pane->SetHost(&host);
        ASSERT_TRUE(pane->Create(kBarPropertyDialogId, &holder));
        ASSERT_TRUE(form.Open(kForm));
        host.formView = &formView;
        host.editor = &script->editor;
        host.designForm = form.Form();
        // Comes last: the host recognises a form design view by its stored pointer and would
        // answer kOther if that were not set yet.
        pane->SetView(&formView);
    }
    void TearDown() override
    {
        // The pane goes first, as it refers to the host, the form view and, through the host, the
        // script editor.
        pane->DestroyWindow();
        pane.reset();
        script.reset();
        formView.DestroyWindow();
        holder.DestroyWindow();
        wizardharness::DestroyAllWindows();
        plat::headless::Reset();
    }
    // An "onclick" row of the object shown, with the value typed.
    CTiPropGridItem* OnClickRow(const char* dotted, const char* value)
    {
        // Showing the object fills the grid, and the event row is then added by hand under the
        // misc category. The typed value goes into the row only; the object's attribute is left
        // alone, so a test can make the two differ.
        pane->ShowTreeObject(&formView, form.Item(dotted));
        CTiPropGrid& grid = pane->GetGrid();
        return grid.AddChildItem(grid.GetCategoryItem(TI_CATEGORY_MISC, true), 1, CString(u"onclick"), CString(),
                                 CString(value), nullptr);
    }
    // Reads the attribute from the form's model, not from the grid, to show that an edit reached
    // the object itself.
    std::string OnClick(const char* dotted) { return form.Item(dotted)->GetAttrStr("onclick").GetString(); }

    TiDesignForm form;
    CWnd holder, formView;
    std::unique_ptr<ScriptEditor> script;
    EventHost host;
    std::unique_ptr<CBarProperty> pane;
};

TEST_F(EventPaneSuite, AnEmptyRowConfirmedNamesWritesAndCreatesTheHandler)
{
    CTiPropGridItem* row = OnClickRow("div0.btn1", "");
    ASSERT_NE(row, nullptr);
    // Row and attribute are both empty, so this is a new handler: the name is made from the dotted
    // name and the event, "div0_btn1" plus "_onclick", and written to the object, the row and the
    // script.
    EXPECT_EQ(pane->EditEventHandler(row, 3), 1);
    EXPECT_EQ(OnClick("div0.btn1"), "div0_btn1_onclick");
    EXPECT_EQ(row->GetValue(), CString(u"div0_btn1_onclick"));
    // Kept to compare with the script after the second confirmation, which must not change a
    // single character.
    const std::string text = script->Text();
    EXPECT_NE(text.find("this.div0_btn1_onclick = function("), std::string::npos) << text;
    // The caret waits in the new body, the script tab shown.
    EXPECT_EQ(script->Caret().find("{\r\n\t|\r\n}"), text.find("{\r\n\t\r\n}")) << script->Caret();
    EXPECT_EQ(host.calls.back(), "script tab");
    // Confirmed again, the function is found, not made twice.
    EXPECT_EQ(pane->EditEventHandler(row, 3), 1);
    EXPECT_EQ(script->Text(), text);
}

TEST_F(EventPaneSuite, SeveralObjectsShareOneHandler)
{
    struct Case {
        std::vector<const char*> selected;
        const char* name;
    };
    const Case cases[] = {
        {{"btn0", "btn2"}, "Button_onclick"},
        {{"btn0", "div0"}, "common_onclick"},
    };
    for (const Case& c : cases) {
        // The row is built while the host reports a single object; only afterwards does it report
        // several. The selection is therefore complete before the handler is edited.
        host.multi = false;
        CTiPropGridItem* row = OnClickRow(c.selected[0], "");
        host.multi = true;
        host.selection.clear();
        for (const char* dotted : c.selected) {
            // btn0 is in both cases and still carries "Button_onclick" from the first. An empty
            // row over a filled attribute would count as clearing the handler, not as asking for a
            // new one.
            form.Item(dotted)->DelAttrStr("onclick");
            host.selection.push_back(form.Item(dotted));
        }
        EXPECT_EQ(pane->EditEventHandler(row, 3), 1) << c.name;
        for (const char* dotted : c.selected)
            EXPECT_EQ(OnClick(dotted), c.name) << dotted;
        // The script is not emptied between the cases, so the second handler is created next to
        // the first.
        EXPECT_NE(script->Text().find(std::string("this.") + c.name + " = function("), std::string::npos) << c.name;
    }
}

TEST_F(EventPaneSuite, AReadOnlyPaneNeverOffersToCreate)
{
    // Row and attribute hold the same name, so nothing has been changed and only the absence of
    // the function from the script matters.
    CTiPropGridItem* row = OnClickRow("btn0", "missing");
    form.Item("btn0")->SetAttrStr("onclick", "missing");
    pane->SetStatusBit100(1);
    EXPECT_EQ(pane->EditEventHandler(row, 15), 0);
    // The read-only state is checked before the question, so the user is not asked about something
    // the pane could not do.
    EXPECT_TRUE(plat::headless::MessageBoxesShown().empty());
    // Editable, the user is asked and No leaves the script alone.
    pane->SetStatusBit100(0);
    // Queued in advance, because the question is asked and answered inside the call that follows.
    plat::headless::AnswerMessageBox(IDNO);
    EXPECT_EQ(pane->EditEventHandler(row, 15), 0);
    const auto boxes = plat::headless::MessageBoxesShown();
    // Exactly one box over the whole test, which also confirms that the read-only attempt raised
    // none. The assertion guards the access to the first element.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, u"Cannot find the 'missing' function. Do you want to create?");
    EXPECT_EQ(boxes[0].caption, u"Confirm");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(script->Text(), "");
}

TEST_F(EventPaneSuite, AClearedHandlerIsCommentedOutOnYes)
{
    script->Set("this.btn0_onclick = function(obj, e)\r\n{\r\n\tgo();\r\n}\r\n");
    // The attribute still has the old name while the row is empty. That difference is what marks a
    // cleared handler; with both empty, the same call would create a new one.
    form.Item("btn0")->SetAttrStr("onclick", "btn0_onclick");
    CTiPropGridItem* row = OnClickRow("btn0", "");
    // With this option off in the host, the user has not asked for function bodies to be removed;
    // turned on, it leads to the question below.
    host.removeBody = true;
    plat::headless::AnswerMessageBox(IDYES);
    EXPECT_EQ(pane->EditEventHandler(row, 3), 1);
    ASSERT_EQ(plat::headless::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(plat::headless::MessageBoxesShown()[0].text, u"Are you sure you want to delete the 'btn0_onclick' function?");
    // The function is commented out, not deleted, so its text can be recovered, and the line ends
    // stay CR LF.
    EXPECT_EQ(script->Text(), "// this.btn0_onclick = function(obj, e)\r\n// {\r\n// \tgo();\r\n// }\r\n");
    // The object loses its link to the handler as well, so the form no longer names a function
    // that the script does not define.
    EXPECT_EQ(OnClick("btn0"), "");
}

}  // namespace EventHandlersTest
