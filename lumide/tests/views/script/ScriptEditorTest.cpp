// The script editor panel headless over the real script parser and
// compiler: the function list's entries with their images and offsets, the
// project tree's "Script" item and its children, the jump into a body,
// the check's compiles and messages, the keys and the notifications.
#include "lumide/tests/views/script/ScriptPanelScene.h"
#include "lumide/tests/wizards/base/WizardHarness.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumuikit/tests/controls/ControlsScene.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

namespace ScriptEditorTest_ns {

using lumide::views::tests::ScriptPanelScene;
using Lines = std::vector<std::string>;

// Gives the byte offset of the first match, so the word must not occur earlier in the text. In the
// objects script below, "g()" is at 21: 10 bytes for the first line and 11 for the indented
// "function ".
std::string Offset(const std::string& text, const std::string& word) { return std::to_string(text.find(word)); }

class ScriptEditorPanel : public controls_scene::SceneTest {};

TEST_F(ScriptEditorPanel, TheFunctionListOfEachScript)
{
    const std::string objects = "class o {\n  function g() {}\n}\n";
    // An entry reads text, image, offset. Image 0 is a function, 1 an object, and -1 goes with
    // "(none)", which has no offset either. Entries are sorted by name and not by place, so Alpha
    // at 28 precedes beta at 9. A function inside an object is listed twice with the same offset,
    // once bare and once with the object's name.
    struct Row {
        std::string script;
        Lines entries;
    } rows[] = {
        {"", {"(none)|-1|-1"}},
        {"var x = 1;\n", {"(none)|-1|-1"}},
        {"function beta() {}\nfunction Alpha() {}\n",
         {"Alpha()|0|" + Offset("function beta() {}\nfunction Alpha() {}\n", "Alpha"), "beta()|0|9"}},
        {"function f(a, b:int) {}\n", {"f(a, b:int)|0|9"}},
        {objects, {"g()|0|" + Offset(objects, "g()"), "o|1|6", "o.g()|0|" + Offset(objects, "g()")}},
    };
    for (const Row& row : rows) {
        ScriptPanelScene scene;
        ASSERT_TRUE(scene.Open());
        scene.SetText(row.script);
        scene.panel->RebuildFunctionList();
        EXPECT_EQ(scene.Entries(), row.entries) << row.script;
        // An empty script, or one without functions, is no parse failure and must not be reported
        // as one.
        EXPECT_TRUE(scene.output.lines.empty()) << row.script;
    }
}

TEST_F(ScriptEditorPanel, AParseFailureIsToldOncePerText)
{
    ScriptPanelScene scene;
    ASSERT_TRUE(scene.Open());
    // The parameter list is left open, so the parse fails. The list then stays empty; it does not
    // get the "(none)" entry of a script that parses but has no functions.
    scene.SetText("function f( {\n");
    scene.panel->RebuildFunctionList();
    scene.panel->RebuildFunctionList();
    EXPECT_EQ(0, scene.panel->GetCombo().GetCount());
    ASSERT_EQ(1u, scene.output.lines.size());
    EXPECT_EQ(0, scene.output.lines[0].kind);
    EXPECT_EQ(16605u, scene.output.lines[0].id);
    EXPECT_EQ("Fail to parse script.", scene.output.lines[0].text);
    // The second rebuild found the same text and skipped the parse, which is also why the message
    // was not repeated.
    EXPECT_EQ(1, scene.host.parses);
    // One more newline makes it another text, so it is parsed and reported again although the
    // error is the same.
    scene.SetText("function f( {\n\n");
    scene.panel->RebuildFunctionList();
    EXPECT_EQ(2u, scene.output.lines.size());
}

TEST_F(ScriptEditorPanel, TheScriptItemFollowsTheFunctions)
{
    ScriptPanelScene scene;
    ASSERT_TRUE(scene.Open());
    scene.SetText("function f() {}\nclass o {\n  function g() {}\n}\n");
    scene.panel->RebuildFunctionList();
    // In the order of the text (the accessible list, innermost first, is
    // walked from its end); the object's functions both under it and
    // under the script.
    EXPECT_EQ(scene.TreeBelow(scene.ownerItem),
              (Lines{"43:Script", "  44:f", "  50:o", "    44:g", "  44:g"}));
    // Building the list also changes the form's XML: a Script element with the language type
    // becomes the first child.
    _xmlNode* form = scene.owner->GetNode();
    ASSERT_NE(nullptr, form->children);
    EXPECT_STREQ("Script", reinterpret_cast<const char*>(form->children->name));
    xmlChar* type = xmlGetProp(form->children, reinterpret_cast<const xmlChar*>("type"));
    EXPECT_STREQ("vexlang5.0", reinterpret_cast<const char*>(type));
    // xmlGetProp returns a copy that the caller has to free.
    xmlFree(type);

    // An unchanged text is not parsed again; a changed one replaces the
    // children and keeps the one element.
    scene.panel->RebuildFunctionList();
    EXPECT_EQ(1, scene.host.parses);
    scene.SetText("function h() {}\n");
    scene.panel->RebuildFunctionList();
    EXPECT_EQ(scene.TreeBelow(scene.ownerItem), (Lines{"43:Script", "  44:h"}));
    // A second Script element would mean that the rebuild had added one instead of reusing the
    // first.
    EXPECT_EQ(nullptr, form->children->next);
}

TEST_F(ScriptEditorPanel, AnExistingScriptElementAndNoTree)
{
    {
        // The form brings its own Script element with an odd type. It must be taken as it is, with
        // neither a second element nor a rewritten type.
        ScriptPanelScene scene(true, "<FDL><Form><Script type=\"x\"/></Form></FDL>");
        ASSERT_TRUE(scene.Open());
        scene.SetText("function f() {}\n");
        scene.panel->RebuildFunctionList();
        _xmlNode* script = scene.owner->GetNode()->children;
        EXPECT_EQ(nullptr, script->next);
        xmlChar* type = xmlGetProp(script, reinterpret_cast<const xmlChar*>("type"));
        EXPECT_STREQ("x", reinterpret_cast<const char*>(type));
        xmlFree(type);
    }
    {
        // Without a tree item the list is built and no element is added.
        ScriptPanelScene scene(false);
        ASSERT_TRUE(scene.Open());
        scene.SetText("function f() {}\n");
        scene.panel->RebuildFunctionList();
        EXPECT_EQ(scene.Entries(), (Lines{"f()|0|9"}));
        EXPECT_EQ(nullptr, scene.owner->GetNode()->children);
        EXPECT_EQ(nullptr, scene.panel->GetScriptTreeItem());
    }
}

TEST_F(ScriptEditorPanel, TheJumpLandsInTheBody)
{
    // The wanted caret is the last match of caretBefore, counted in bytes. For "function f() {}"
    // that is 14, between the braces. With a body on the next line the indent is skipped too. The
    // Korean comment takes 10 bytes but 6 characters, so "y = 2" is at byte 27; counting
    // characters would give 23 and miss it.
    struct Row {
        std::string script;
        std::string entry;
        std::string caretBefore;  // the caret lands just before this text
    } rows[] = {
        {"function f() {}", "f()", "}"},
        {"function f() {\n  x = 1;\n}", "f()", "x = 1"},
        {"// 가나\nfunction f() {\n  y = 2;\n}\n", "f()", "y = 2"},
        {"function a() {}\nfunction b(p) {\n\tq();\n}\n", "b(p)", "q();"},
    };
    for (const Row& row : rows) {
        ScriptPanelScene scene;
        ASSERT_TRUE(scene.Open());
        scene.SetText(row.script);
        scene.panel->RebuildFunctionList();
        CQDFindFunctionCombo& combo = scene.panel->GetCombo();
        const int index = combo.FindStringExact(-1, CString::FromUtf8(row.entry).GetString());
        ASSERT_GE(index, 0) << row.script;
        // The jump must hand the editor's search flags back as it found them, or the user's next
        // search would run with other options.
        scene.editor.SetSearchFlags(4);
        scene.panel->JumpToEntry(index);
        EXPECT_EQ(static_cast<int>(row.script.rfind(row.caretBefore)), scene.editor.GetCurrentPos()) << row.script;
        EXPECT_EQ(4, scene.editor.GetSearchFlags());
    }
}

TEST_F(ScriptEditorPanel, NoneAndNoEntryMoveNothing)
{
    ScriptPanelScene scene;
    ASSERT_TRUE(scene.Open());
    scene.SetText("var a = 1;\n");
    scene.panel->RebuildFunctionList();
    // Position 3 is neither the start nor the end of the text, so a stray move to either would
    // show.
    scene.editor.SetCurrentPos(3);
    scene.panel->JumpToEntry(0);  // "(none)"
    // The list holds one entry, so 5 is past its end, and -1 is what a combo reports for no
    // selection. Both must be ignored.
    scene.panel->JumpToEntry(5);
    scene.panel->JumpToEntry(-1);
    EXPECT_EQ(3, scene.editor.GetCurrentPos());
}

TEST_F(ScriptEditorPanel, ChoosingFromTheListJumps)
{
    ScriptPanelScene scene;
    ASSERT_TRUE(scene.Open());
    scene.SetText("function f() {\n  x = 1;\n}\n");
    // The drop-down builds the list; the choice is told as CBN_SELENDOK.
    CQDFindFunctionCombo& combo = scene.panel->GetCombo();
    combo.SendMessage(CB_SHOWDROPDOWN, TRUE);
    ASSERT_EQ(scene.Entries(), (Lines{"f()|0|9"}));
    // Setting the selection by message sends no notification, so this alone does not jump. Enter
    // in the open list makes the choice.
    combo.SetCurSel(0);
    combo.SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    controls_scene::Pump();
    // The first line takes 15 bytes and the indent 2, which puts the caret before "x = 1".
    EXPECT_EQ(17, scene.editor.GetCurrentPos());
}

TEST_F(ScriptEditorPanel, CheckingTheSameErrorCompilesOnce)
{
    ScriptPanelScene scene;
    ASSERT_TRUE(scene.Open());
    const std::string broken = "function f() {\n  x = ;\n}\n";
    scene.SetText(broken);
    scene.panel->CheckScript(FALSE);
    // The text still has the known error, so this check neither compiles nor prints.
    scene.panel->CheckScript(FALSE);
    EXPECT_EQ(1, scene.host.compiles);
    ASSERT_EQ(1u, scene.output.lines.size());
    EXPECT_EQ(0, scene.output.lines[0].kind);
    // The agent has no catalogue: the file item's text without a message.
    EXPECT_EQ("Script Error : [/p/a.jfdl][line:2] ErrorMsg is not found", scene.output.lines[0].text);
    // The loop keeps the last marked line, or -1 when there is no marker.
    int errorLine = -1;
    for (int line = 0; line < scene.editor.GetLineCount(); ++line)
        if (scene.editor.HasMarker(line, codeedit::kMarkerErrorLine))
            errorLine = line;
    EXPECT_EQ(1, errorLine) << "the compiler's line 2 is the editor's 1";

    // Asked to report, the known error is printed again, not compiled.
    scene.panel->CheckScript(TRUE);
    EXPECT_EQ(1, scene.host.compiles);
    ASSERT_EQ(2u, scene.output.lines.size());
    EXPECT_EQ(scene.output.lines[0].text, scene.output.lines[1].text);

    // A clean text compiles on every check.
    scene.SetText("function f() {\n  x = 1;\n}\n");
    // Only a failure is remembered: two checks of a clean text add two compiles to the first one,
    // giving 3. They print nothing and take the old error marker away.
    scene.panel->CheckScript(FALSE);
    scene.panel->CheckScript(FALSE);
    EXPECT_EQ(3, scene.host.compiles);
    EXPECT_EQ(2u, scene.output.lines.size());
    for (int line = 0; line < scene.editor.GetLineCount(); ++line)
        EXPECT_FALSE(scene.editor.HasMarker(line, codeedit::kMarkerErrorLine)) << line;
}

TEST_F(ScriptEditorPanel, AltDownDropsTheListAndTheKeysNeverClose)
{
    struct Row {
        // Keys pressed before Down, in this order. Alt alone opens the list; adding Ctrl or Shift
        // makes it another shortcut, and a bare Down just moves the caret.
        std::vector<UINT> held;
        bool drops;
    } rows[] = {
        {{VK_MENU}, true},
        {{VK_CONTROL, VK_MENU}, false},
        {{VK_SHIFT, VK_MENU}, false},
        {{}, false},
    };
    for (const Row& row : rows) {
        // A new scene per row keeps an opened list or a held key from reaching the next case.
        ScriptPanelScene scene;
        ASSERT_TRUE(scene.Open());
        scene.SetText("function f() {}\n");
        // Keys go to the window with the focus, so the editor needs it before they are pressed.
        scene.editor.SetFocus();
        for (UINT key : row.held)
            plat::headless::KeyDown(key);
        plat::headless::KeyDown(VK_DOWN);
        plat::headless::KeyUp(VK_DOWN);
        for (UINT key : row.held)
            plat::headless::KeyUp(key);
        controls_scene::Pump();
        EXPECT_EQ(row.drops, scene.panel->GetCombo().GetDroppedState() != FALSE) << row.held.size();
        if (row.drops) {
            // Nothing here called RebuildFunctionList, so opening by key must have built the list.
            EXPECT_EQ(scene.Entries(), (Lines{"f()|0|9"}));
            // Alt showed the cues and its release hid them.
            ASSERT_FALSE(scene.host.cues.empty());
            EXPECT_TRUE(scene.host.cues.front());
            EXPECT_FALSE(scene.host.cues.back());
        }
    }
    ScriptPanelScene scene;
    ASSERT_TRUE(scene.Open());
    scene.editor.SetFocus();
    controls_scene::Press(VK_RETURN);
    controls_scene::Press(VK_ESCAPE);
    // IDOK and IDCANCEL are the commands that Enter and Escape stand for in a dialog. Sent
    // directly, they must leave the panel open as well.
    scene.panel->SendMessage(WM_COMMAND, IDOK, 0);
    scene.panel->SendMessage(WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(::IsWindow(scene.panel->GetSafeHwnd()));
    EXPECT_TRUE(scene.panel->IsWindowVisible());
}

TEST_F(ScriptEditorPanel, NotificationsGoToTheViewFirst)
{
    ScriptPanelScene scene;
    ASSERT_TRUE(scene.Open());
    NMHDR header{scene.editor.GetSafeHwnd(), 1133, 2007};
    // Clearing drops what the parent heard while the panel was opened, so the count of 1 below
    // belongs to this notification.
    scene.parent.heard.clear();
    LRESULT answer = scene.panel->SendMessage(WM_NOTIFY, 1133, reinterpret_cast<LPARAM>(&header));
    ASSERT_EQ(1u, scene.parent.heard.size());
    EXPECT_EQ(UINT(WM_NOTIFY), scene.parent.heard[0].message);
    EXPECT_EQ(WPARAM(1133), scene.parent.heard[0].wParam);
    // The parent gets the same header pointer, not a copy, and can read the sender and code from
    // it.
    EXPECT_EQ(reinterpret_cast<LPARAM>(&header), scene.parent.heard[0].lParam);
    EXPECT_EQ(0, answer);

    // The editor's owner messages reach the view past the panel.
    scene.SetText("a\nb\n");
    scene.editor.AddBreakpoint(1);
    scene.editor.SetSel(scene.editor.GetPositionFromLine(1), scene.editor.GetPositionFromLine(2));
    scene.editor.SetFocus();
    scene.parent.heard.clear();
    controls_scene::Press(VK_DELETE);
    bool toldLine = false;
    // Typing sends the parent other messages too, so the loop looks for one match among them and
    // does not count. Lines count from 0, hence lParam 1.
    for (const auto& heard : scene.parent.heard)
        toldLine |= heard.message == codeedit::kOwnerBreakpointLine && heard.lParam == 1;
    EXPECT_TRUE(toldLine);
}

TEST_F(ScriptEditorPanel, CreateRefusesWithoutParentOrEditor)
{
    ScriptPanelScene scene;
    CScriptEditor panel(nullptr);
    // The parent is missing here and the editor in the second try; each is refused without leaving
    // a window behind.
    EXPECT_FALSE(panel.Create(nullptr, nullptr, &scene.editor, u"x", 0x52000000, 1133));
    ASSERT_TRUE(scene.Open());
    CScriptEditor second(&scene.parent);
    EXPECT_FALSE(second.Create(nullptr, &scene.parent, nullptr, u"x", 0x52000000, 1133));
    EXPECT_EQ(nullptr, second.GetSafeHwnd());
    // The panel's children: the combo over the width, the editor below it.
    RECT combo;
    RECT editor;
    scene.panel->GetCombo().GetWindowRect(&combo);
    scene.editor.GetWindowRect(&editor);
    EXPECT_EQ(320, combo.right - combo.left);
    EXPECT_EQ(320, editor.right - editor.left);
    // The editor may overlap the combo's lower edge by up to two pixels.
    EXPECT_GE(editor.top, combo.bottom - 2);
    // Create moves the editor into the panel and marks it as hosted.
    EXPECT_EQ(scene.editor.GetParent(), scene.panel.get());
    EXPECT_TRUE(scene.editor.m_bHosted);
}

TEST_F(ScriptEditorPanel, ThePanelAndItsDroppedList)
{
    ScriptPanelScene scene;
    ASSERT_TRUE(scene.Open(360, 180));
    scene.SetText("function beta(a, b:int) {\n  return a;\n}\nclass Shape {\n  function area() {}\n}\n"
                  "function Alpha() {}\n");
    scene.editor.SetFocus();
    plat::headless::KeyDown(VK_MENU);
    plat::headless::KeyDown(VK_DOWN);
    plat::headless::KeyUp(VK_DOWN);
    plat::headless::KeyUp(VK_MENU);
    controls_scene::Pump();
    ASSERT_TRUE(scene.panel->GetCombo().GetDroppedState());
    // The dropped list is a top-level window of the system class ComboLBox, not a child of the
    // panel, so it is looked up by class.
    HWND list = ::FindWindowW(u"ComboLBox", nullptr);
    ASSERT_NE(nullptr, list);
    ::UpdateWindow(list);
    controls_scene::Pump();
    wizardharness::ExpectReferencePicture(list, "views/script-panel-list");
    // The object's teal box and the functions' violet diamond are drawn.
    const plat::headless::Image image = controls_scene::Picture(list);
    // The images are drawn at the left of each row, so the colours are sought in the first 24
    // pixels, away from the text.
    EXPECT_TRUE(controls_scene::Holds(image, RECT{0, 0, 24, image.height}, RGB(90, 190, 190)));
    EXPECT_TRUE(controls_scene::Holds(image, RECT{0, 0, 24, image.height}, RGB(160, 110, 220)));

    // The choice closes the list, shows the entry and puts the caret in
    // the body.
    const int row = scene.panel->GetCombo().GetItemHeight(0);
    // One and a half row heights down is the middle of the second row; with a height of 16 that is
    // 24. That row is area(), after Alpha() and before Shape, so the sorting ignores case.
    controls_scene::ClickAt(list, 40, row + row / 2);
    EXPECT_FALSE(scene.panel->GetCombo().GetDroppedState());
    EXPECT_EQ("area()", scene.panel->GetCombo().GetLBText(scene.panel->GetCombo().GetCurSel()).ToUtf8());
    const std::string text = scene.editor.GetTextUtf8();
    // The 8 bytes of "area() {" are skipped, which leaves the caret between the empty braces.
    EXPECT_EQ(static_cast<int>(text.find("area() {}") + 8), scene.editor.GetCurrentPos());
    // Repaints the panel and its children at once, so the picture shows the closed combo with the
    // chosen entry.
    scene.panel->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    controls_scene::Pump();
    wizardharness::ExpectReferencePicture(scene.panel->GetSafeHwnd(), "views/script-panel");
}

} // namespace ScriptEditorTest_ns
