// The form view's script and source pages: commands routed to the page's
// editor ("/" typed through its accelerator, Ctrl+Space, the clipboard
// with another window focused, the quick view's replacement) and the
// editors' notifications (a typed dot, the text modified, the caret
// moved, the availability question), over the real view and editors.
#include "tests/formdesigner/script/ScriptViewScene.h"
#include "tests/controls/ControlScenes.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetArray.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace editor_routing_test {

using namespace script_view_test;

// A view whose own handlers of the clipboard commands record them.
class ClipboardView : public CFormDesignView {
    LUM_DECLARE_DYNCREATE(ClipboardView)
public:
    ClipboardView() = default;
    explicit ClipboardView(const lumide::CanvasSites& sites) : CFormDesignView(sites) {}
    void OnCopy() { heard.push_back(57634); }
    void OnCut() { heard.push_back(57635); }
    void OnPaste() { heard.push_back(57637); }
    void OnDelete() { heard.push_back(32778); }
    std::vector<UINT> heard;
    LUM_DECLARE_MESSAGE_MAP()
};
LUM_IMPLEMENT_DYNCREATE(ClipboardView, CFormDesignView)
LUM_BEGIN_MESSAGE_MAP(ClipboardView, CFormDesignView)
    LUM_ON_COMMAND(57634, OnCopy)
    LUM_ON_COMMAND(57635, OnCut)
    LUM_ON_COMMAND(57637, OnPaste)
    LUM_ON_COMMAND(32778, OnDelete)
LUM_END_MESSAGE_MAP()

// "/" with nothing selected types itself; a selection or a read-only view
// leaves the command to the editor.
TEST_F(ScriptViewFixture, SlashTypesItselfUnlessSelectedOrReadOnly)
{
    struct Row {
        int page;
        int selStart, selEnd;
        bool readOnly;
        const char16_t* expected;
        int caret;
    };
    const Row rows[] = {
        {kScript, 1, 1, false, u"a/b", 2},
        {kSource, 1, 1, false, u"a/b", 2},
        {kScript, 0, 2, false, u"ab", -1},
        {kScript, 1, 1, true, u"ab", -1},
    };
    for (const Row& row : rows) {
        CFormDesignView* view = OpenView();
        ASSERT_TRUE(view);
        view->ShowPage(row.page);
        CLumcodeedit& editor = row.page == kScript ? view->ScriptEditor() : view->SourceEditor();
        editor.SetText(u"ab");
        editor.SetSel(row.selStart, row.selEnd);
        if (row.readOnly)
            view->ModifyStatus(lumide::views::kViewReadOnly, 0);
        // An update request is not answered while "/" is typed.
        if (!row.readOnly && row.selStart == row.selEnd)
            EXPECT_FALSE(view->OnCmdMsg(32919, CN_UPDATE_COMMAND_UI, nullptr, nullptr));
        view->SendMessage(WM_COMMAND, 32919, 0);
        EXPECT_EQ(std::u16string(editor.GetText().GetString()), row.expected) << row.page << row.selEnd << row.readOnly;
        if (row.caret >= 0)
            EXPECT_EQ(editor.GetCurrentPos(), row.caret);
        view->DestroyWindow();
        views.pop_back();
    }
}

// Ctrl+Space: the caret at the very end tests the last character's style;
// a comment or string opens nothing; elsewhere the list of the form opens.
TEST_F(ScriptViewFixture, CompletionCommandSkipsCommentsAndStrings)
{
    struct Row {
        const char16_t* text;
        int caret;  // -1: the end
        bool shown;
    };
    const Row rows[] = {
        {u"this.", -1, true},
        {u"var x; // this", -1, false},
        {u"var s = \"this.\";", 14, false},
        {u"var x = 1; /* B */ this.", -1, true},
    };
    CFormDesignView* view = OpenView();
    ASSERT_TRUE(view);
    view->ShowPage(kScript);
    CLumcodeedit& editor = view->ScriptEditor();
    for (const Row& row : rows) {
        editor.SetText(row.text);
        const int caret = row.caret < 0 ? editor.GetLength() : row.caret;
        editor.SetSel(caret, caret);
        editor.SetFocus();
        const BOOL answer = view->OnCmdMsg(32915, CN_COMMAND, nullptr, nullptr);
        const codeedit::MemberListView list = codeedit::DescribeMemberList(editor);
        EXPECT_EQ(list.shown, row.shown) << CString(row.text).ToUtf8();
        EXPECT_EQ(answer != FALSE, row.shown) << CString(row.text).ToUtf8();
        if (row.shown)
            EXPECT_NE(std::find(list.rows.begin(), list.rows.end(), u"Button00"), list.rows.end());
        editor.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    }
}

// A typed dot: in a comment or string nothing opens; after a name whose
// list is empty no command is sent; after "this" the list opens.
TEST_F(ScriptViewFixture, TypedDotOpensTheListOutsideCommentsAndStrings)
{
    struct Row {
        const char16_t* before;
        const char16_t* after;
        bool shown;
    };
    const Row rows[] = {
        {u"this", u"", true},
        {u"// this", u"\nvar b;", false},
        {u"var s = \"this", u"x\";", false},
        {u"zzzq", u"", false},
    };
    CFormDesignView* view = OpenView();
    ASSERT_TRUE(view);
    view->ShowPage(kScript);
    CLumcodeedit& editor = view->ScriptEditor();
    for (const Row& row : rows) {
        const std::u16string text = std::u16string(row.before) + row.after;
        editor.SetText(text.c_str());
        const int caret = int(CString(row.before).ToUtf8().size());
        editor.SetSel(caret, caret);
        editor.SetFocus();
        ASSERT_TRUE(plat::headless::Characters(u"."));
        wizardharness::PumpPreTranslated();
        EXPECT_EQ(codeedit::DescribeMemberList(editor).shown, row.shown) << CString(row.before).ToUtf8();
        editor.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    }
}

// Copy, Cut, Paste and Delete reach the view's own handlers while a window
// that is not an editor has the focus on a text page.
TEST_F(ScriptViewFixture, ClipboardCommandsGoToTheViewWithAnotherWindowFocused)
{
    ClipboardView* view = OpenView<ClipboardView>();
    ASSERT_TRUE(view);
    view->ShowPage(kScript);
    view->ScriptEditor().SetText(u"abc");
    view->GetPageTabs().SetFocus();
    for (UINT id : {57634u, 57635u, 57637u, 32778u})
        EXPECT_TRUE(view->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id;
    EXPECT_EQ(view->heard, (std::vector<UINT>{57634, 57635, 57637, 32778}));
    EXPECT_EQ(std::u16string(view->ScriptEditor().GetText().GetString()), u"abc");
}

// "&QuickView" without "[Runtime]" is the frame's "QuickView (HTML5)";
// with it the view's quick view runs.
TEST_F(ScriptViewFixture, QuickViewWithoutRuntimeIsRoutedAsHtml5)
{
    CFormDesignView* view = OpenView();
    ASSERT_TRUE(view);
    std::vector<std::pair<UINT, int>> routed;
    frameSites.routeCommand = [&routed](UINT id, int code, void*, AFX_CMDHANDLERINFO*) {
        routed.push_back({id, code});
        return TRUE;
    };
    int quickViews = 0;
    viewSites.quickView = [&quickViews, view](CFormDesignView* asked, int debug, int variables) {
        EXPECT_EQ(asked, view);
        EXPECT_EQ(debug, 0);
        EXPECT_EQ(variables, 0);
        return ++quickViews;
    };
    bool runtime = false;
    viewSites.isRuntimeSelected = [&runtime] { return runtime; };
    EXPECT_TRUE(view->OnCmdMsg(25047, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(routed, (std::vector<std::pair<UINT, int>>{{32930, CN_COMMAND}}));
    EXPECT_EQ(quickViews, 0);
    runtime = true;
    view->SendMessage(WM_COMMAND, 25047, 0);
    EXPECT_EQ(routed.size(), 1u);
    EXPECT_EQ(quickViews, 1);
}

// 2008: the title and tree text, the bookmarks of the page's kind and, for
// the script editor only, the breakpoints.
TEST_F(ScriptViewFixture, TextModifiedUpdatesTitleBookmarksAndBreakpoints)
{
    CFormDesignView* view = OpenView();
    ASSERT_TRUE(view);
    const Cy_XString path(view->GetFilePath().ToUtf8().c_str());
    const CString file = CString::FromUtf8(path.GetString());
    CQDBookmarkStore& store = bookmarkStore.store;
    store.AddBookmark(file, 1, u"", bookmarkStore.project);
    bookmarks.CheckBookmarks(path, view->SourceEditor(), "");
    breakpoints.Store(path, {5});
    int refreshed = 0;
    viewSites.isSourceControlOn = [] { return true; };
    viewSites.refreshSourceControlItem = [&refreshed] { ++refreshed; };

    view->ShowPage(kSource);
    treeTexts.clear();
    // A line put above the source page's bookmark moves it.
    view->SourceEditor().InsertText(0, u"\n");
    wizardharness::PumpPreTranslated();
    EXPECT_EQ(2, CQDBookmarkStore::LineOf(store.Bookmarks()[0]));
    EXPECT_EQ(breakpoints.Lines(path), std::vector<int>{5});
    ASSERT_FALSE(treeTexts.empty());
    EXPECT_NE(treeTexts.back().find('*'), std::string::npos) << treeTexts.back();
    EXPECT_GT(refreshed, 0);

    view->ShowPage(kScript);
    view->ScriptEditor().SetText(u"var a;\nvar b;\n");
    view->ScriptEditor().AddBreakpoint(1);
    store.AddBookmark(file, 1, u"script", bookmarkStore.project);
    bookmarks.CheckBookmarks(path, view->ScriptEditor(), "script");
    view->ScriptEditor().InsertText(0, u"\n");
    wizardharness::PumpPreTranslated();
    // The script page's bookmark moves with its own editor's text; the
    // source page's stays where it was.
    EXPECT_EQ(2, CQDBookmarkStore::LineOf(store.Bookmarks()[0]));
    EXPECT_EQ(2, CQDBookmarkStore::LineOf(store.Bookmarks()[1]));
    EXPECT_EQ(breakpoints.Lines(path), std::vector<int>{2});
}

// 2007: pane 3 shows line and column, panes 2 and 4 are emptied, the
// insert-mode pane follows the editor.
TEST_F(ScriptViewFixture, CaretMovedShowsLineAndColumn)
{
    CFormDesignView* view = OpenView();
    ASSERT_TRUE(view);
    view->ShowPage(kScript);
    CLumcodeedit& editor = view->ScriptEditor();
    editor.SetText(u"var a;\nvar bc;\n");
    editor.SetSel(12, 12);
    status.clear();
    insertModeWindows.clear();
    EXPECT_EQ(Notify(*view, editor, 2007), 1);
    EXPECT_EQ(status, (std::map<int, std::string>{{2, ""}, {3, "2,6"}, {4, ""}}));
    EXPECT_EQ(insertModeWindows, std::vector<HWND>{editor.GetSafeHwnd()});
}

// 20011: the answer is the module's for the word found at the position;
// no word, or the source editor, leaves it.
TEST_F(ScriptViewFixture, AvailabilityQueryIsAnsweredForTheScriptEditor)
{
    CFormDesignView* view = OpenView();
    ASSERT_TRUE(view);
    view->ShowPage(kScript);
    CLumcodeedit& editor = view->ScriptEditor();
    editor.SetText(u"this.Button00");
    struct Row {
        CLumcodeedit* editor;
        int position;
        const char16_t* text;
        int expected;
    };
    const Row rows[] = {
        {&editor, 13, nullptr, 1},
        {&editor, 13, u"this", 1},
        {&editor, 0, nullptr, 77},
        {&view->SourceEditor(), 13, nullptr, 77},
    };
    for (const Row& row : rows) {
        codeedit::CodeEditNotify notify;
        notify.position = row.position;
        notify.text = row.text;
        notify.answer = 77;
        EXPECT_EQ(Notify(*view, *row.editor, 20011, &notify), 1);
        EXPECT_EQ(notify.answer, row.expected) << row.position << (row.text != nullptr);
    }
}

// Ctrl+Space on the real script page, as the frame routes it: the list of
// the form's names opens under the caret; the picture shows the page with
// the list over it.
TEST_F(ScriptViewFixture, CompletionListOnTheScriptPagePicture)
{
    CFormDesignView* view = OpenView(800, 560);
    ASSERT_TRUE(view);
    view->ShowPage(kScript);
    CLumcodeedit& editor = view->ScriptEditor();
    editor.SetText(u"function f() { return 1; }\r\nthis.");
    editor.SetSel(editor.GetLength(), editor.GetLength());
    editor.SetFocus();
    view->SendMessage(WM_COMMAND, 32915, 0);
    wizardharness::PumpPreTranslated();
    const codeedit::MemberListView list = codeedit::DescribeMemberList(editor);
    ASSERT_TRUE(list.shown);
    EXPECT_NE(std::find(list.rows.begin(), list.rows.end(), u"Div00"), list.rows.end());
    EXPECT_NE(std::find(list.rows.begin(), list.rows.end(), u"Button00"), list.rows.end());

    mainFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ::RedrawWindow(list.popup, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    plat::headless::Image frame, popup;
    ASSERT_TRUE(plat::headless::GetComposedImage(mainFrame->GetSafeHwnd(), &frame));
    ASSERT_TRUE(plat::headless::GetComposedImage(list.popup, &popup));
    ASSERT_GT(popup.width, 0);
    RECT frameRect{}, popupRect{};
    ::GetWindowRect(mainFrame->GetSafeHwnd(), &frameRect);
    ::GetWindowRect(list.popup, &popupRect);
    // The list lies below the caret's line, inside the script page.
    CPoint caret = editor.GetCaretPoint();
    editor.ClientToScreen(&caret);
    EXPECT_GE(popupRect.top, caret.y);
    int inked = 0;
    for (int y = 0; y < popup.height; ++y)
        for (int x = 0; x < popup.width; ++x) {
            const int fx = popupRect.left - frameRect.left + x, fy = popupRect.top - frameRect.top + y;
            const size_t from = (size_t(y) * popup.width + x) * 4;
            inked += popup.bgra[from] < 128 ? 1 : 0;
            if (fx >= 0 && fy >= 0 && fx < frame.width && fy < frame.height)
                std::copy_n(&popup.bgra[from], 4, &frame.bgra[(size_t(fy) * frame.width + fx) * 4]);
        }
    EXPECT_GT(inked, 20) << "the list's names are drawn";
    controlscenes::ExpectReference(popup, "formview/script-completion-list");
    const auto written = std::filesystem::temp_directory_path() / "lumide-script-completion.png";
    ASSERT_TRUE(plat::headless::SaveImagePng(frame, written.string()));
    editor.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
}

// The member list's event-handler rule over the form's elements: every
// element's event attributes, nested ones too, judged by its class's
// table; other attributes and "id" are not handlers.
TEST_F(ScriptViewFixture, MemberListMarksHandlersOfNestedElements)
{
    UseForm(FormWith("FDL", "1.5",
                     "    <Layout>\n"
                     "      <Button id=\"b0\" left=\"0\" top=\"0\" width=\"50\" height=\"20\" onclick=\"top_click\" "
                     "text=\"not_a_handler\"/>\n"
                     "      <Div id=\"d0\" left=\"0\" top=\"40\" width=\"200\" height=\"100\"><Layout>\n"
                     "        <Button id=\"b1\" left=\"0\" top=\"0\" width=\"50\" height=\"20\" onkillfocus=\"inner_lost\"/>\n"
                     "      </Layout></Div>\n"
                     "    </Layout>\n"));
    CFormDesignView* view = OpenView();
    ASSERT_TRUE(view);
    std::vector<std::string> handlers;
    for (const lumide::formscript::MemberEventHandler& handler : view->GetMemberListPort().EventHandlers())
        handlers.push_back(handler.handler.GetString());
    EXPECT_EQ(handlers, (std::vector<std::string>{"top_click", "inner_lost"}));
}

// The list opened by a typed dot reaches the editor as WM_COMMAND with
// wParam 98451: the list command 32915 and the code 1.
namespace {
std::vector<WPARAM> g_commandsToEditor;
HWND g_editorWindow = nullptr;
LRESULT RecordEditorCommands(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent && sent->hwnd == g_editorWindow && sent->message == WM_COMMAND)
        g_commandsToEditor.push_back(sent->wParam);
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
}  // namespace

TEST_F(ScriptViewFixture, TypedDotSendsTheListCommandWord)
{
    CFormDesignView* view = OpenView();
    ASSERT_TRUE(view);
    view->ShowPage(kScript);
    CLumcodeedit& editor = view->ScriptEditor();
    g_editorWindow = editor.GetSafeHwnd();
    g_commandsToEditor.clear();
    HHOOK hook = ::SetWindowsHookExW(WH_CALLWNDPROC, RecordEditorCommands, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    for (const char16_t* before : {u"this", u"zzzq"}) {
        editor.SetText(before);
        editor.SetSel(editor.GetLength(), editor.GetLength());
        editor.SetFocus();
        ASSERT_TRUE(plat::headless::Characters(u"."));
        wizardharness::PumpPreTranslated();
        editor.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    }
    (void)::UnhookWindowsHookEx(hook);
    // Only after "this": an empty list sends nothing.
    EXPECT_EQ(g_commandsToEditor, (std::vector<WPARAM>{98451}));
}

// With an empty qualifier the project's globals join the list: its normal
// datasets and its variables.
TEST_F(ScriptViewFixture, MemberListTakesTheApplicationsGlobals)
{
    CFormDesignView* view = OpenView();
    ASSERT_TRUE(view);
    Cy_PlatformGlobal* global = scene->Global();
    Cy_GlobalVariableContext* context = global->GetGlobalVariableContext();
    ASSERT_NE(context, nullptr);
    Cy_ObjectPtr dataset(new Cy_NormalDataset());
    Cy_Variant value;
    (void)value.SetObject(dataset.Get(), 0);
    ASSERT_EQ(context->AddVariable(Cy_XString("gdsOrders"), value, 0), 0);
    ASSERT_EQ(context->AddVariable(Cy_XString("gCount"), Cy_XString("3"), 0), 0);
    std::optional<std::vector<lumide::formscript::MemberCandidate>> globals =
        view->GetMemberListPort().ApplicationGlobals();
    ASSERT_TRUE(globals);
    std::vector<std::string> names;
    for (const auto& candidate : *globals)
        names.push_back(candidate.name.GetString());
    EXPECT_NE(std::find(names.begin(), names.end(), "gdsOrders"), names.end());
    ASSERT_TRUE(context->GetDatasetList().FindDataset("gdsOrders")) << "a global dataset";
    EXPECT_NE(std::find(names.begin(), names.end(), "gCount"), names.end());
    // Through the script page: both offered after a dot-less Ctrl+Space.
    view->ShowPage(kScript);
    CLumcodeedit& editor = view->ScriptEditor();
    editor.SetText(u"g");
    editor.SetSel(1, 1);
    (void)view->OnCmdMsg(32915, CN_COMMAND, nullptr, nullptr);
    const auto list = codeedit::DescribeMemberList(editor);
    EXPECT_NE(std::find(list.rows.begin(), list.rows.end(), u"gdsOrders"), list.rows.end());
    EXPECT_NE(std::find(list.rows.begin(), list.rows.end(), u"gCount"), list.rows.end());
    editor.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    (void)context->DelVariable(Cy_XString("gdsOrders"));
    (void)context->DelVariable(Cy_XString("gCount"));
}

}  // namespace editor_routing_test
