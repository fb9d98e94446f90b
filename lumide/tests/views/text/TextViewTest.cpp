// The text view over a real template in the headless views scene: what
// each type key sets up, the state after loading, the jjs document round
// trip and its refusal of another root, the form error shown for each
// parser result and stored code, the UTF-8 save and its failure, the
// generation queue, the tree's rebuild by item type, "/" and the caret
// pane, completion kept out of strings and comments, and the class
// declaration look-up.
#include "lumide/views/text/CTextView.h"

#include "lumide/tests/views/doubles/RecordingViewHost.h"
#include "lumide/tests/views/doubles/ViewsScene.h"
#include "lumide/views/base/CQDDocTemplate.h"
#include "lumide/views/base/CQDDocument.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/base/ViewRules.h"
#include "lumide/views/text/TextViewSite.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/EditorCore_p.h"
#include "lummfc/app/CWinApp.h"
#include "lummfc/docview/CDocTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace TextViewTest_ns {

using lumide::views::tests::RecordingViewHost;

// What the view asked of its site, one line a call.
class RecordingTextSite : public lumide::views::TextViewSite {
public:
    void AddOutputLine(const Cy_XString& line) override { output.push_back(line.GetString()); }
    // Style and bookmark calls share one list, so their order is kept: the set-up test reads the
    // front entry and expects the style to come before any bookmark call.
    void ApplyEditorStyle(CLumcodeedit&, bool xml) override { calls.push_back(xml ? "xml style" : "script style"); }
    void CheckBookmarks(const Cy_XString&, CLumcodeedit&, const char*) override { calls.push_back("check bookmarks"); }
    void UpdateBookmarks(const Cy_XString&, CLumcodeedit&, const char*) override { calls.push_back("update bookmarks"); }
    void ModifyComponent(const Cy_XString& id) override { calls.push_back(std::string("component ") + id.GetString()); }
    // Kept as "pane:text", so "3:2,2" is pane 3 showing "2,2" and "4:" is pane 4 set to an empty
    // text.
    void SetStatusPaneText(int pane, const CString& text) override
    {
        panes.push_back(std::to_string(pane) + ":" + text.ToUtf8());
    }
    // Counts the request and answers false, so a test learns that a list was asked for without one
    // being shown.
    bool ShowMemberList(CQDView&, CLumcodeedit&) override
    {
        ++memberLists;
        return false;
    }
    // A null member is recorded as "-", which keeps it apart from a named one. The 0 returned here
    // is what a script's notice carries back in its answer field, where a plain text file gives 1.
    int WordAvailability(CQDView&, CLumcodeedit&, int position, const char16_t* member) override
    {
        asked.push_back(std::to_string(position) + ":" + (member ? CString(member).ToUtf8() : std::string("-")));
        return 0;
    }
    // One site serves every view a test opens, so entries pile up; tests clear the list they are
    // about to check.
    std::vector<std::string> output, calls, panes, asked;
    int memberLists = 0;
};

// Each test gets its own scene, host and site. The usual path is Write, Open, an edit through
// GetEditor(0) and Save, after which the test reads the file, the host's calls and the site's
// records.
class TextViewSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a scene that
        // did not open.
        ASSERT_TRUE(scene.Open(u"TextViews", "lumide-textview-"));
        auto* templ = new CQDDocTemplate(186, LUM_RUNTIME_CLASS(CQDDocument), LUM_RUNTIME_CLASS(CQDFrameWnd),
                                         LUM_RUNTIME_CLASS(CTextView), host);
        // Seven fields split by newlines, in the order of an MFC template string. The fifth,
        // ".txt", is the filter extension, yet the tests' .js, .jjs, .jfdl and .css files must
        // come up as a CTextView too.
        templ->m_strDocStrings = u"TxtEditView\nXml\nTxtEditView\nlumetra platform XML Files (*.txt)\n.txt\n"
                                 u"TXTEditView.Document\nlumetra platform XML";
        scene.app->AddDocTemplate(templ);
        // The host holds a plain pointer to the fixture's site. It is set before any document
        // opens, so that views can reach the site from their first call.
        host.textViews = &site;
    }
    void TearDown() override
    {
        // Documents are closed while host and site still exist. Members are destroyed in reverse
        // order, site first, so a view left to the scene's destructor could call a site that is
        // gone.
        scene.app->CloseAllDocuments(TRUE);
        scene.Close();
    }
    std::filesystem::path Write(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = scene.root / name;
        // Binary mode keeps line ends and encoding marks byte for byte. The temporary stream is
        // closed at the end of the statement, so the file is complete before it is opened.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // The document opened by its template, its view given the open's
    // arguments as the main frame's opener gives them.
    CTextView* Open(const std::filesystem::path& path, const char* format, int formError = -1,
                    HTREEITEM item = nullptr)
    {
        CDocument* document = scene.app->OpenDocumentFile(CString::FromUtf8(path.c_str()).GetString());
        // The static_cast relies on the template creating a CQDDocument. The dynamic_cast turns a
        // view of another class into null, which the callers assert against.
        auto* view = document != nullptr ? dynamic_cast<CTextView*>(static_cast<CQDDocument*>(document)->GetView())
                                         : nullptr;
        if (view == nullptr)
            return nullptr;
        // The format key, not the file's extension, tells the view how to set itself up. The
        // number carries the stored load-error code; its default, -1, is one for which
        // FormErrorPlaceOf gives no element and no message.
        QDViewOpenArgs args;
        args.format = format;
        args.item = item;
        args.number = formError;
        view->InitialiseView(args);
        return view;
    }
    static std::string Read(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::string Text(CTextView* view) { return view->GetEditor(0)->GetTextUtf8(); }
    // Goes through the document's command handling instead of calling SaveToFile, so what follows
    // a save, such as queueing and the tree's rebuild, runs as well. The result is dropped: tests
    // judge a save by its effects.
    static void Save(CTextView* view) { view->GetDocument()->OnCmdMsg(57603, CN_COMMAND, nullptr, nullptr); }

    lumide::views::tests::ViewsScene scene;
    RecordingViewHost host;
    RecordingTextSite site;
};

}  // namespace TextViewTest_ns

using namespace TextViewTest_ns;

TEST_F(TextViewSuite, EachTypeKeySetsUpItsEditor)
{
    struct Row {
        const char* name;
        const char* format;
        bool panel;
        int lexer;
        const char* style;
        uint32_t marks;
    };
    // The .xml row shows that the key decides: opened as "txt" it gets the same lexer and style as
    // plain text. Only "jfdl" gives lexer 5 and the xml style, and only the two script keys give a
    // panel and the availability bit.
    const Row rows[] = {
        {"a.js", "js", true, 3, "script style", 1},
        {"b.jjs", "jjs", true, 3, "script style", 1},
        {"c.xml", "txt", false, 3, "script style", 0},
        {"d.txt", "txt", false, 3, "script style", 0},
        {"e.jfdl", "jfdl", false, 5, "xml style", 0},
    };
    for (const Row& row : rows) {
        // Without this, front() below would still be the first row's style call.
        site.calls.clear();
        // All rows share one body. It has a <Script> root because the "jjs" key accepts no other
        // and would open the view read-only.
        CTextView* view = Open(Write(row.name, "<Script type=\"vexlang5.0\"><![CDATA[x]]></Script>"), row.format);
        ASSERT_NE(view, nullptr) << row.name;
        CLumcodeedit& edit = *view->GetEditor(0);
        EXPECT_EQ(view->GetPanel() != nullptr, row.panel) << row.name;
        EXPECT_EQ(edit.GetDlgCtrlID(), 1133);
        EXPECT_EQ(edit.GetLexer(), row.lexer) << row.name;
        EXPECT_EQ(edit.GetCodePage(), 65001u);
        EXPECT_TRUE(edit.GetAutoIndent());
        EXPECT_TRUE(edit.Core().autoCompleteIgnoreCase);
        // Only the lowest bit is compared; other option bits may be set without failing the row.
        EXPECT_EQ(edit.Core().availabilityOptions & 1u, row.marks) << row.name;
        ASSERT_FALSE(site.calls.empty());
        EXPECT_EQ(site.calls.front(), row.style) << row.name;
        // Loaded: nothing to undo, at the save point, the caret at 0.
        EXPECT_FALSE(edit.CanUndo());
        EXPECT_FALSE(edit.GetModify());
        EXPECT_EQ(edit.GetCurrentPos(), 0);
        EXPECT_NE(view->GetStatus() & lumide::views::kViewLoaded, 0u);
        EXPECT_FALSE(view->IsModified());
    }
}

// A change before the loaded bit answers 0 and marks nothing; after it the
// view is modified and the bookmarks are read back.
TEST_F(TextViewSuite, ChangesCountOnlyOnceLoaded)
{
    CTextView* view = Open(Write("a.txt", "abc"), "txt");
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    // The first argument sets bits and the second clears them, so this takes the loaded bit away
    // from a view that has finished loading, and the call with the arguments swapped puts it back.
    view->ModifyStatus(0, lumide::views::kViewLoaded);
    codeedit::CodeEditNotify notify;
    notify.hdr.hwndFrom = edit.GetSafeHwnd();
    notify.hdr.idFrom = 1133;
    notify.hdr.code = codeedit::kNotifyModified;
    // Starts at -1 so that the 0 checked below must have been written by OnNotify.
    LRESULT result = -1;
    edit.InsertText(0, u"x");
    EXPECT_TRUE(view->OnNotify(1133, reinterpret_cast<LPARAM>(&notify), &result));
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(view->IsModified());
    view->ModifyStatus(lumide::views::kViewLoaded, 0);
    site.calls.clear();
    // No notice is built by hand here: the insertion alone has to reach the view, mark it modified
    // and cause exactly one bookmark update.
    edit.InsertText(0, u"y");
    EXPECT_TRUE(view->IsModified());
    EXPECT_EQ(site.calls, std::vector<std::string>{"update bookmarks"});
}

TEST_F(TextViewSuite, AJjsFileRoundTripsAsAScriptDocument)
{
    const auto path = Write("s.jjs", "<Script type=\"vexlang5.0\"><![CDATA[var a = 1;]]></Script>");
    CTextView* view = Open(path, "jjs");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(view), "var a = 1;");
    // The markup characters would need escaping in ordinary element text; inside CDATA they must
    // reach the file unchanged. The accented letter checks that two-byte UTF-8 survives both ways.
    view->GetEditor(0)->SetTextUtf8("var b = \"<&>\"; // \xC3\xA9");
    Save(view);
    const std::string saved = Read(path);
    ASSERT_GE(saved.size(), 3u);
    EXPECT_EQ(saved.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(saved.find("<Script type=\"vexlang5.0\"><![CDATA[var b = \"<&>\"; // \xC3\xA9]]></Script>"),
              std::string::npos)
        << saved;
    // Saving queues the script for generation.
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "queue " + path.string() + " 0 0"), host.calls.end());
    // The document is closed so that the second Open reads the saved bytes from disk instead of
    // finding the document still open.
    scene.app->CloseAllDocuments(TRUE);
    CTextView* again = Open(path, "jjs");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Text(again), "var b = \"<&>\"; // \xC3\xA9");
}

// Another root would load as nothing and be saved over: the view opens
// read-only with the not-found line and the file keeps its bytes.
TEST_F(TextViewSuite, AJjsFileOfAnotherRootIsNeverOverwritten)
{
    // Well-formed XML that even has a <Script> inside it: the refusal depends on the root element,
    // not on whether the tag occurs somewhere.
    const std::string body = "<Form id=\"f\"><Script>keep me</Script></Form>";
    const auto path = Write("f.jjs", body);
    CTextView* view = Open(path, "jjs");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsReadOnly());
    EXPECT_EQ(Text(view), "");
    ASSERT_EQ(site.output.size(), 1u);
    EXPECT_EQ(site.output[0], "<Script> tag  not found : \"" + path.string() + "\"");
    // The insertion goes straight to the editor and a save follows, the sequence that would
    // replace the form's contents if the read-only state did not hold. Comparing whole bytes also
    // catches an added UTF-8 mark.
    view->GetEditor(0)->InsertText(0, u"typed");
    Save(view);
    EXPECT_EQ(Read(path), body);
}

TEST_F(TextViewSuite, AFormShowsWhereItFailedToLoad)
{
    const std::string good =
        "<?xml version=\"1.0\"?>\n<FDL version=\"1.4\">\n<TypeDefinition url=\"t\"/>\n<Form id=\"f\"/>\n</FDL>\n";
    struct Row {
        std::string body;
        int code;
        int caretLine;  // 1-based; 0: the caret stays at 0
        int markedLine; // 0-based; -1 none
        std::string output;  // "%s" for the path
    };
    const Row rows[] = {
        {"<FDL>\n<Form/>\n<a b=\"1\" b=\"2\"/>\n</FDL>\n", -1, 3, 2, "%s : Attribute b redefined"},
        {"<?xml version=\"1.0\"?>\n<FDL>\n<Other/>\n</FDL>\n", -1, 2, 1, "<Form> tag  not found : \"%s\""},
        {good, 0, 3, 2, ""},
        {good, 1, 4, 3, ""},
        {good, 2, 2, 1,
         "This version does not support XML format. <Layouts> tag is used by version 1.4 or later : %s"},
        {good, 3, 2, 1,
         "This version does not support XML format. <Layout> tag must be a child node of the <Layouts> tag : %s"},
        {good, 4, 2, 1, "This version of the file can not be used : \"%s\""},
        {good, -1, 1, -1, ""},
    };
    int index = 0;
    for (const Row& row : rows) {
        site.output.clear();
        // A new name for each row, since the earlier documents are still open and the same path
        // could bring one of them back.
        const auto path = Write("form" + std::to_string(index++) + ".jfdl", row.body);
        CTextView* view = Open(path, "jfdl", row.code);
        ASSERT_NE(view, nullptr);
        CLumcodeedit& edit = *view->GetEditor(0);
        EXPECT_EQ(edit.GetCurrentLineNumber(), row.caretLine) << row.body << row.code;
        // Every line is tested, so a marker left on a wrong line fails as surely as a missing one.
        for (int line = 0; line < edit.GetLineCount(); ++line)
            EXPECT_EQ(edit.HasMarker(line, codeedit::kMarkerErrorLine) != FALSE, line == row.markedLine)
                << row.code << " line " << line;
        std::string expected = row.output;
        if (const size_t at = expected.find("%s"); at != std::string::npos)
            expected.replace(at, 2, path.string());
        if (expected.empty()) {
            EXPECT_TRUE(site.output.empty()) << row.code;
        } else {
            ASSERT_EQ(site.output.size(), 1u) << row.code;
            // Only the start is compared, which leaves room for text after the expected message.
            EXPECT_EQ(site.output[0].substr(0, expected.size()), expected);
        }
    }
}

TEST_F(TextViewSuite, SavingWritesUtf8AndQueuesOnlyScripts)
{
    // A latin-1 file comes back as UTF-8 with its mark.
    const auto notes = Write("notes.txt", "caf\xE9\n");
    CTextView* view = Open(notes, "txt");
    ASSERT_NE(view, nullptr);
    // The byte E9 followed by a newline is not valid UTF-8, so the file is read by the fallback
    // code page and the editor holds C3 A9.
    EXPECT_EQ(Text(view), "caf\xC3\xA9\n");
    view->GetEditor(0)->InsertText(0, u"x");
    EXPECT_TRUE(view->IsModified());
    Save(view);
    EXPECT_FALSE(view->IsModified());
    // The "x" inserted at position 0 lands after the three-byte mark: the mark belongs to the
    // file, not to the editor's text.
    EXPECT_EQ(Read(notes), "\xEF\xBB\xBFxcaf\xC3\xA9\n");
    const auto script = Write("a.js", "var a;");
    CTextView* js = Open(script, "js");
    ASSERT_NE(js, nullptr);
    js->GetEditor(0)->InsertText(0, u" ");
    Save(js);
    // Covers the calls of both saves. Neither the text file nor the .js file may be queued; the
    // "jjs" round trip is where a queue call is expected.
    for (const std::string& call : host.calls)
        EXPECT_EQ(call.rfind("queue ", 0), std::string::npos) << call;
}

// A folder that cannot be made (a file stands in its place) fails the
// write whoever runs it: the line names the path and the view stays
// modified.
TEST_F(TextViewSuite, AFailedWriteSaysSoAndStaysModified)
{
    CTextView* view = Open(Write("a.txt", "abc"), "txt");
    ASSERT_NE(view, nullptr);
    view->GetEditor(0)->InsertText(0, u"x");
    // The path treats the file a.txt as a folder. Unlike a permission bit, this stops an
    // administrator's write too.
    const std::string target = (scene.root / "a.txt" / "b.txt").string();
    // SaveToFile is called directly because the save command takes no path, and the target here
    // differs from the document's own file.
    EXPECT_FALSE(view->SaveToFile(CString::FromUtf8(target.c_str()), TRUE));
    ASSERT_FALSE(site.output.empty());
    EXPECT_EQ(site.output.back(), "Fail to save file : \"" + target + "\"");
    EXPECT_TRUE(view->IsModified());
}

// A user component is updated in the engine first; a form's item keeps its
// children; others have theirs rebuilt.
TEST_F(TextViewSuite, TheTreeFollowsASaveByItemType)
{
    struct Row {
        int type;
        bool component;
        bool rebuild;
    };
    // Types 6 and 47 must cause exactly one rebuild after the save, and type 38 none.
    const Row rows[] = {{6, false, true}, {38, false, false}, {47, false, true}};
    int index = 0;
    for (const Row& row : rows) {
        host.itemType = row.type;
        host.calls.clear();
        site.calls.clear();
        // The handle is a made-up non-null value; the type the view reports comes from
        // host.itemType, set just above.
        CTextView* view = Open(Write("t" + std::to_string(index++) + ".js", "a"), "js", -1,
                               reinterpret_cast<HTREEITEM>(0x40));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetItemType(), row.type);
        view->GetEditor(0)->InsertText(0, u"b");
        Save(view);
        EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "rebuild"), row.rebuild ? 1 : 0) << row.type;
        EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "refresh"), 0) << row.type;
    }
    host.itemType = -1;
    // Opened without a tree item, the view reports 54 and not the host's -1.
    CTextView* loose = Open(Write("loose.txt", "a"), "txt");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->GetItemType(), 54);
}

TEST_F(TextViewSuite, SlashTypesItselfWithoutASelection)
{
    CTextView* view = Open(Write("a.js", "ab"), "js");
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    edit.SetSel(1, 1);
    // With no selection the view leaves the update request unhandled but takes the command itself,
    // as the next check shows.
    EXPECT_FALSE(view->OnCmdMsg(32919, CN_UPDATE_COMMAND_UI, nullptr, nullptr));
    EXPECT_TRUE(view->OnCmdMsg(32919, CN_COMMAND, nullptr, nullptr));
    // The caret stood between "a" and "b", so the slash goes in there and the caret moves from 1
    // to 2, past it.
    EXPECT_EQ(Text(view), "a/b");
    EXPECT_EQ(edit.GetCurrentPos(), 2);
    // A selection is the editor's to comment: the view types nothing.
    edit.SetSel(0, 3);
    (void)view->OnCmdMsg(32919, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(Text(view), "a/b");
}

TEST_F(TextViewSuite, TheCaretPaneShowsLineAndColumn)
{
    CTextView* view = Open(Write("a.txt", "ab\ncd"), "txt");
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    edit.SetSel(4, 4);
    // Cleared after the caret moves, so that only the notice sent below accounts for the panes.
    site.panes.clear();
    codeedit::CodeEditNotify notify;
    notify.hdr.hwndFrom = edit.GetSafeHwnd();
    notify.hdr.idFrom = 1133;
    notify.hdr.code = codeedit::kNotifyUpdateUi;
    LRESULT result = 0;
    EXPECT_TRUE(view->OnNotify(1133, reinterpret_cast<LPARAM>(&notify), &result));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(site.panes, (std::vector<std::string>{"2:", "3:2,2", "4:"}));
}

// Ctrl+Space in a string or comment asks for no list; elsewhere it does.
TEST_F(TextViewSuite, CompletionStaysOutOfStringsAndComments)
{
    struct Row {
        const char* text;
        int caret;  // -1 the end
        int asked;
    };
    // Caret 11 is between "b" and "c" inside the quotes, and 6 is inside the block comment. The
    // end of "// note" still counts as comment although no character follows. Only the last row,
    // in plain code, may ask for a list.
    const Row rows[] = {
        {"var s = \"abc\";", 11, 0},
        {"// note", -1, 0},
        {"/* note */ x", 6, 0},
        {"var a = app", -1, 1},
    };
    CTextView* view = Open(Write("c.js", ""), "js");
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    for (const Row& row : rows) {
        site.memberLists = 0;
        edit.SetTextUtf8(row.text);
        const int caret = row.caret < 0 ? edit.GetLength() : row.caret;
        edit.SetSel(caret, caret);
        // The command counts as handled in every row, even where no list is asked for; only the
        // counter tells the cases apart.
        EXPECT_TRUE(view->OnCmdMsg(32915, CN_COMMAND, nullptr, nullptr));
        EXPECT_EQ(site.memberLists, row.asked) << row.text;
    }
}

// The editor's availability question and a typed "." reach the site for
// a script only; a "." in a string asks for no list.
TEST_F(TextViewSuite, ScriptsAnswerTheEditorsCompletionNotices)
{
    struct Row {
        const char* file;
        const char* format;
        bool script;
    };
    for (const Row row : {Row{"n.js", "js", true}, Row{"n.txt", "txt", false}}) {
        CTextView* view = Open(Write(row.file, "var a = b.c"), row.format);
        ASSERT_NE(view, nullptr);
        CLumcodeedit& edit = *view->GetEditor(0);
        site.asked.clear();
        site.memberLists = 0;
        // Sends one hand-made notice from the editor, checks that the view takes it with result 1
        // for either kind of file, and returns the answer field. Position 10 is where "c" starts
        // in "var a = b.c".
        const auto notice = [&](UINT code, int ch, const char16_t* text) {
            codeedit::CodeEditNotify notify;
            notify.hdr.hwndFrom = edit.GetSafeHwnd();
            notify.hdr.idFrom = 1133;
            notify.hdr.code = code;
            notify.position = 10;
            notify.ch = ch;
            notify.text = text;
            LRESULT result = 0;
            EXPECT_TRUE(view->OnNotify(1133, reinterpret_cast<LPARAM>(&notify), &result));
            EXPECT_EQ(result, 1);
            return notify.answer;
        };
        EXPECT_EQ(notice(codeedit::kNotifyAvailabilityQuery, 0, u"c"), row.script ? 0 : 1) << row.file;
        EXPECT_EQ(notice(codeedit::kNotifyAvailabilityQuery, 0, nullptr), row.script ? 0 : 1) << row.file;
        // A script passes on both questions in order, the null text showing as "-"; for the text
        // file the site must not be asked at all.
        EXPECT_EQ(site.asked, row.script ? (std::vector<std::string>{"10:c", "10:-"}) : std::vector<std::string>{})
            << row.file;
        // The notice only reports a typed "."; nothing is inserted. The caret is therefore put at
        // the end first, in plain code, where a script may ask for its list.
        edit.SetSel(edit.GetLength(), edit.GetLength());
        (void)notice(codeedit::kNotifyCharAdded, '.', nullptr);
        EXPECT_EQ(site.memberLists, row.script ? 1 : 0) << row.file;
    }
    CTextView* view = Open(Write("s.js", "var s = \"a.\";"), "js");
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    // Position 11 is just after the dot and before the closing quote, so the caret is still inside
    // the string when the "." is reported.
    edit.SetSel(11, 11);
    site.memberLists = 0;
    codeedit::CodeEditNotify notify;
    notify.hdr.hwndFrom = edit.GetSafeHwnd();
    notify.hdr.idFrom = 1133;
    notify.hdr.code = codeedit::kNotifyCharAdded;
    notify.ch = '.';
    LRESULT result = 0;
    EXPECT_TRUE(view->OnNotify(1133, reinterpret_cast<LPARAM>(&notify), &result));
    EXPECT_EQ(site.memberLists, 0);
}

TEST_F(TextViewSuite, AClassDeclarationIsFoundAsAWholeName)
{
    CTextView* view = Open(Write("k.js", "class Foobar {} class Foo {}"), "js");
    ASSERT_NE(view, nullptr);
    CLumcodeedit& edit = *view->GetEditor(0);
    // Set beforehand to show that the look-up leaves the caller's search flags as they were,
    // whether it finds the class or not.
    edit.SetSearchFlags(codeedit::kFindWholeWord);
    EXPECT_TRUE(view->FindClassDeclaration(Cy_XString("Foo")));
    // "class Foobar {}" fills 0 to 14 and a space follows, so the second declaration starts at 16.
    // Stopping at 0 would mean that "Foo" had matched the start of "Foobar".
    EXPECT_EQ(edit.GetCurrentPos(), 16);
    EXPECT_EQ(edit.GetSearchFlags(), int(codeedit::kFindWholeWord));
    edit.SetSel(3, 3);
    EXPECT_FALSE(view->FindClassDeclaration(Cy_XString("Bar")));
    // A failed look-up must not move the caret, which was put at 3 to make any move visible.
    EXPECT_EQ(edit.GetCurrentPos(), 3);
    EXPECT_EQ(edit.GetSearchFlags(), int(codeedit::kFindWholeWord));
    EXPECT_TRUE(view->FindClassDeclaration(Cy_XString("Foobar")));
    // The match at 0 lies before the caret at 3, so the look-up is not limited to the text after
    // the caret.
    EXPECT_EQ(edit.GetCurrentPos(), 0);
}

// A file that came without a text format (its own view is missing) is
// shown and never written.
TEST_F(TextViewSuite, AFileOfAnotherViewIsShownReadOnly)
{
    const auto path = Write("style.css", "Button { color: red; }");
    CTextView* view = Open(path, "");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(view), "Button { color: red; }");
    // The view and its editor control each report a read-only state; both are checked, since one
    // could be set without the other.
    EXPECT_TRUE(view->IsReadOnly());
    EXPECT_TRUE(view->GetEditor(0)->GetReadOnly());
}
