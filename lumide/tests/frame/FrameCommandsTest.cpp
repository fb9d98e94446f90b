// The main frame's own commands: the clipboard and undo commands on the
// focused edit (with the paste rule without a project), New by whether a
// project is open, File > Close and Close Project, Save All's saves and
// generation queue, Ctrl with the 0x2F key, the editors' commands dropped
// while a pane has the focus, the customise sheet's pages, and the View
// menu's pane commands.
#include "tests/app/StudioScene.h"

#include "lumide/controls/pane/QDPane.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/resources/StudioIds.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPCustomizeCommandsPage.h"
#include "lumuikit/commandbars/CXTPCustomizeSheet.h"
#include "lumide/panes/CQDPaneManager.h"
#include "lummfc/controls/CEdit.h"
#include "lummfc/controls/CStatic.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"

namespace FrameCommandsTest_ns {

using namespace studio_scene;

// These are the numbers MFC gives its standard edit commands, from 0xE122 for copy to 0xE12B for
// undo.
constexpr UINT kCopy = 57634, kCut = 57635, kPaste = 57637, kSelectAll = 57642, kUndo = 57643;

// Takes the place of a menu item or button in an update request. It keeps the state a handler
// sets, so a test can read it without any menu.
class StateProbe : public CCmdUI {
public:
    void Enable(BOOL on) override
    {
        enabled = on != FALSE;
        // The base class's Enable is not called, so the flag it would set is set here. MFC's
        // DoUpdate reads it to tell whether a handler has already decided the state.
        m_bEnableChanged = TRUE;
    }
    // Starts as false, so a handler that never calls Enable reads as a disabled command.
    bool enabled = false;
};

class FrameCommands : public StudioScene {
protected:
    // Whether the frame enables the command now.
    bool Enabled(UINT id)
    {
        StateProbe probe;
        probe.m_nID = id;
        // The update request goes straight through the command routing. OnCmdMsg returns false
        // when nobody handles the id, and that fails here with the id, so an unhandled command is
        // not mistaken for a disabled one.
        EXPECT_TRUE(static_cast<CCmdTarget*>(Frame())->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &probe, nullptr)) << id;
        return probe.enabled;
    }
    // SendMessage returns only after the command has been handled, so its effects can be checked
    // on the next line.
    void Run(UINT id) { Frame()->SendMessage(WM_COMMAND, id); }
    // Replaces the clipboard's content with the text. The block holds the terminating zero as
    // well, at two bytes a unit: "pasted" takes (6 + 1) * 2 = 14 bytes. The function returns void
    // because ASSERT_TRUE can only leave such a function.
    static void PutText(const char16_t* text)
    {
        ASSERT_TRUE(::OpenClipboard(nullptr));
        ::EmptyClipboard();
        ::SetClipboardData(CF_UNICODETEXT, plat::NewGlobalBlock(text, (std::u16string_view(text).size() + 1) * 2));
        ::CloseClipboard();
    }
    // Gives an empty string when the clipboard cannot be opened or holds no Unicode text, so a
    // test fails on the comparison and not on a null pointer. The text is copied before the
    // clipboard is closed.
    static std::u16string ClipboardText()
    {
        std::u16string text;
        if (::OpenClipboard(nullptr)) {
            if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT))
                text = static_cast<const char16_t*>(::GlobalLock(static_cast<HGLOBAL>(data)));
            ::CloseClipboard();
        }
        return text;
    }
};

TEST_F(FrameCommands, TheClipboardCommandsActOnTheFocusedEdit)
{
    ASSERT_TRUE(Start());
    CEdit edit;
    // The edit is a plain child of the frame and belongs to no pane or view; having the focus is
    // what makes it the target of the commands.
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(300, 300, 400, 320), Frame(), 4001));
    edit.SetWindowText(u"alpha beta");
    edit.SetFocus();
    // The clipboard is filled before the first checks, so a disabled Paste there comes from the
    // missing project and not from an empty clipboard.
    PutText(u"pasted");

    // Equal start and end leave a caret without a selection.
    edit.SetSel(0, 0);
    EXPECT_FALSE(Enabled(kCopy)) << "nothing selected";
    EXPECT_FALSE(Enabled(kPaste)) << "no project: paste is off even in an edit";
    EXPECT_FALSE(Enabled(kSelectAll));
    EXPECT_FALSE(Enabled(kUndo));
    project.OpenProject(u"/p/a.jprj");
    EXPECT_TRUE(Enabled(kPaste));
    EXPECT_TRUE(Enabled(kSelectAll));

    // Select All covers the ten characters of "alpha beta", which is what turns Copy and Cut on
    // and what Copy then puts on the clipboard.
    Run(kSelectAll);
    EXPECT_TRUE(Enabled(kCopy));
    EXPECT_TRUE(Enabled(kCut));
    Run(kCopy);
    EXPECT_EQ(u"alpha beta", ClipboardText());
    // The range 0 to 5 is "alpha", so the cut leaves " beta" with its leading space, and the undo
    // brings the whole text back.
    edit.SetSel(0, 5);
    Run(kCut);
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(CString(u" beta"), text);
    EXPECT_TRUE(Enabled(kUndo));
    Run(kUndo);
    edit.GetWindowText(text);
    EXPECT_EQ(CString(u"alpha beta"), text);

    // The project is still open and the clipboard still holds the cut text, so the read-only style
    // alone turns Cut and Paste off. Copy changes nothing in the edit and stays on.
    edit.SetReadOnly(TRUE);
    edit.SetSel(0, 5);
    EXPECT_TRUE(Enabled(kCopy));
    EXPECT_FALSE(Enabled(kCut)) << "read-only";
    EXPECT_FALSE(Enabled(kPaste)) << "read-only";
    Frame()->SetFocus();
    edit.DestroyWindow();
}

// Answers each dialog with OK without showing it and notes which one was asked for, in order. A
// project dialog asked for while a project is open gets its own wording, so the two cases can be
// told apart.
class RecordingDialogs : public lumide::ShellDialogsPort {
public:
    INT_PTR NewProject(bool projectOpen) override
    {
        shown.push_back(projectOpen ? "project (open)" : "project");
        return IDOK;
    }
    INT_PTR NewForm() override
    {
        shown.push_back("form");
        return IDOK;
    }
    std::vector<std::string> shown;
};

TEST_F(FrameCommands, NewAndCloseFollowTheOpenProject)
{
    ASSERT_TRUE(Start());
    RecordingDialogs dialogs;
    Frame()->SetDialogsPort(&dialogs);
    Run(57600);
    EXPECT_FALSE(Enabled(32950));
    // A disabled command is not sent; the handler still says why when
    // reached directly.
    plat::headless::AnswerMessageBox(IDOK);
    static_cast<CCmdTarget*>(Frame())->OnCmdMsg(32950, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(1u, plat::headless::MessageBoxesShown().size());
    EXPECT_EQ(u"Project file was not opened.", plat::headless::MessageBoxesShown()[0].text);

    project.OpenProject(u"/p/a.jprj");
    // The same command as before the project was opened now leads to the form dialog, so the
    // record reads "project", then "form".
    Run(57600);
    EXPECT_EQ((std::vector<std::string>{"project", "form"}), dialogs.shown);

    // The answer 2 is IDCANCEL. It stays in force for the File > Close that follows, and since
    // that does close the project, the save question cannot have been put there.
    project.saveAnswer = 2;
    Run(32922);
    EXPECT_TRUE(project.IsProjectOpen()) << "cancelled";
    Run(57602);
    EXPECT_FALSE(project.IsProjectOpen()) << "File > Close with no document asks nothing";
    EXPECT_FALSE(Enabled(57602));
    // The port points at a local object, so the frame has to let go of it before the test returns.
    Frame()->SetDialogsPort(nullptr);
}

TEST_F(FrameCommands, CopyFullPathPutsTheActiveViewsFileOnTheClipboard)
{
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Enabled(41001)) << "no view";
    EXPECT_FALSE(Enabled(41002));
    const std::string path = WriteFile("form.jfdl");
    ASSERT_TRUE(Frame()->OpenFile(CString::FromUtf8(path.c_str())));
    Pump();
    EXPECT_TRUE(Enabled(41001));
    EXPECT_TRUE(Enabled(41002));
    Run(41001);
    // The clipboard holds the full path as given to OpenFile, compared after converting it from
    // UTF-8 to UTF-16.
    EXPECT_EQ(CString::FromUtf8(path.c_str()).str(), ClipboardText());
}

// Help and Open Containing Folder with nothing to open their paths say so
// (this machine's PATH holds no opener while they run).
TEST_F(FrameCommands, HelpAndOpenContainingFolderSayWhyTheyCannotOpen)
{
    ASSERT_TRUE(Start());
    const std::string path = WriteFile("form.jfdl");
    ASSERT_TRUE(Frame()->OpenFile(CString::FromUtf8(path.c_str())));
    Pump();
    const char* searchPath = std::getenv("PATH");
    // The value is copied because the pointer from getenv may no longer be valid once setenv has
    // changed the variable. An unset PATH is kept as an empty string.
    const std::string kept = searchPath != nullptr ? searchPath : "";
    setenv("PATH", Folder("documents").c_str(), 1);
    const struct {
        UINT id;
        std::string text;
    } rows[] = {
        {lumide::ID_HELP_MANUAL, "The help file\n" + app->HelpFilePath() + "\ndoes not exist."},
        {41002, "The folder\n" + m_root +
                    "\ncould not be opened: the desktop's opener, xdg-open, is not installed."},
    };
    for (const auto& row : rows) {
        // Resetting first forgets the box of the row before, so each row can expect exactly one.
        // The answer has to be queued after the reset and before the command that opens the box.
        plat::headless::ResetServices();
        plat::headless::AnswerMessageBox(IDOK);
        Run(row.id);
        const auto boxes = plat::headless::MessageBoxesShown();
        ASSERT_EQ(1u, boxes.size()) << row.id;
        EXPECT_EQ(CString::FromUtf8(row.text).str(), boxes[0].text);
        EXPECT_EQ(Frame()->GetSafeHwnd(), boxes[0].owner);
    }
    // The environment belongs to the whole process, so the old search path is put back for the
    // tests that run later.
    setenv("PATH", kept.c_str(), 1);
}

// Offers a list of files set by the test and records what is saved. The commit of the property
// edit goes into the same list as the saved paths, so one comparison also proves their order.
class SavingProject : public RecordingProject {
public:
    std::vector<SaveAllItem> GetSaveAllItems() const override { return items; }
    // Reports success without writing anything, so Save All goes on to the next file.
    bool SaveItem(const SaveAllItem& item) override
    {
        saved.push_back(item.path.ToUtf8());
        return true;
    }
    void CommitPropertyEdit() override { saved.push_back("commit"); }
    CString GetActiveApplicationPath() const override { return u"/p/app.jadl"; }
    std::vector<SaveAllItem> items;
    std::vector<std::string> saved;
};

// Notes each queued target as "path kind definition" and counts the runs apart from that, which
// shows whether several targets share one run.
class RecordingGenerator : public lumide::ShellGeneratePort {
public:
    void AddPendingTarget(const CString& path, int kind, int definition) override
    {
        queued.push_back(path.ToUtf8() + " " + std::to_string(kind) + " " + std::to_string(definition));
    }
    void GeneratePendingTargets() override { ++runs; }
    std::vector<std::string> queued;
    int runs = 0;
};

TEST_F(FrameCommands, SaveAllSavesTheModifiedFilesAndGeneratesOnce)
{
    ASSERT_TRUE(Start());
    SavingProject saving;
    saving.OpenProject(u"/p/a.jprj");
    // Each item is a file type, a path and whether the file is modified. Three of the five are
    // modified, and just those three are expected among the saves.
    saving.items = {{1, u"/p/a.jprj", true},     {21, u"/p/app.jadl", true}, {11, u"/p/globals.xml", false},
                    {38, u"/p/g/one.jfdl", true}, {38, u"/p/g/two.jfdl", false}};
    RecordingGenerator generator;
    Frame()->SetProjectPort(&saving);
    Frame()->SetGeneratePort(&generator);
    EXPECT_TRUE(Enabled(32774));
    Run(32774);
    EXPECT_EQ((std::vector<std::string>{"commit", "/p/a.jprj", "/p/app.jadl", "/p/g/one.jfdl"}), saving.saved)
        << "the property pane's edit is committed before anything is saved";
    // The project file is saved but queues nothing. The application is queued with definition 1
    // and the modified form with 0; the unmodified form does not appear.
    EXPECT_EQ((std::vector<std::string>{"/p/app.jadl 0 1", "/p/g/one.jfdl 0 0"}), generator.queued);
    EXPECT_EQ(1, generator.runs);

    // The globals file is not queued under its own path. The path comes from
    // GetActiveApplicationPath, and this time the definition is 0, where saving the application
    // itself gave 1.
    saving.items = {{11, u"/p/globals.xml", true}};
    Run(32774);
    EXPECT_EQ("/p/app.jadl 0 0", generator.queued.back()) << "globals queue the active application";
    // Both ports point at locals of this test, so they are taken away before it ends; the project
    // port goes back to the scene's own project.
    Frame()->SetGeneratePort(nullptr);
    Frame()->SetProjectPort(&project);
}

// Answers the options dialog with whatever the test has set, which is a cancel until it says
// otherwise.
class OptionsAnswer : public lumide::ShellDialogsPort {
public:
    INT_PTR Options() override { return answer; }
    INT_PTR answer = IDCANCEL;
};

// Counts how often the options are applied, so a cancelled dialog can be shown to apply nothing.
class ApplyingProject : public RecordingProject {
public:
    void ApplyOptions() override { ++applied; }
    int applied = 0;
};

TEST_F(FrameCommands, OptionsTakeEffectAfterOkOnly)
{
    ASSERT_TRUE(Start());
    OptionsAnswer dialogs;
    ApplyingProject applying;
    Frame()->SetDialogsPort(&dialogs);
    Frame()->SetProjectPort(&applying);
    // The option items are shared by the whole process, so the old value is kept here and put back
    // at the end.
    const int32_t before = GetOptionItems().envGeneral.recentfile;
    // The value is changed before the command runs, as if the dialog had edited it. That way a
    // cancel can be seen to leave the recent file list at its former size.
    GetOptionItems().envGeneral.recentfile = 3;
    Run(32874);
    EXPECT_EQ(0, applying.applied) << "cancelled: nothing applied";
    EXPECT_NE(3, app->m_pRecentFileList->GetSize());
    dialogs.answer = IDOK;
    Run(32874);
    EXPECT_EQ(1, applying.applied);
    EXPECT_EQ(3, app->m_pRecentFileList->GetSize()) << "the application re-reads the list sizes";
    GetOptionItems().envGeneral.recentfile = before;
    Frame()->SetProjectPort(&project);
    Frame()->SetDialogsPort(nullptr);
}

TEST_F(FrameCommands, ControlWithTheSlashKeySaysHowToComment)
{
    ASSERT_TRUE(Start());
    // The key message is built by hand and given to PreTranslateMessage directly, with 0x2F, the
    // character code of '/', as the key. Only the Ctrl key goes through the headless keyboard.
    MSG msg{};
    msg.hwnd = Frame()->GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = 0x2F;
    plat::headless::KeyDown(VK_CONTROL);
    Pump();
    plat::headless::AnswerMessageBox(IDOK);
    EXPECT_TRUE(Frame()->PreTranslateMessage(&msg));
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
    // The same message is offered again with Ctrl up. The single box counted below also shows that
    // this second call opened none.
    EXPECT_FALSE(Frame()->PreTranslateMessage(&msg)) << "without Ctrl the key goes on";
    ASSERT_EQ(1u, plat::headless::MessageBoxesShown().size());
    EXPECT_EQ(u"Press Ctrl+'/'", plat::headless::MessageBoxesShown()[0].text);
}

// Records the ids of commands that are really run. A non-null info only asks whether a handler
// exists, so such a call is claimed with TRUE but not recorded.
class RecordingOwner : public lumide::ICommandOwnerTarget {
public:
    BOOL OnOwnerCommand(UINT id, int code, void*, AFX_CMDHANDLERINFO* info) override
    {
        if (code == CN_COMMAND && info == nullptr)
            ids.push_back(id);
        return TRUE;
    }
    std::vector<UINT> ids;
};

TEST_F(FrameCommands, EditorCommandsAreDroppedWhileAPaneHasTheFocus)
{
    ASSERT_TRUE(Start());
    RecordingOwner bookmarks;
    Frame()->SetCommandOwner(lumide::CommandOwner::BookmarkPane, &bookmarks);
    // The cast makes sure the window is a CQDPane before the edit is placed in it. The focus then
    // sits in a child of the pane and not on the pane itself.
    CWnd* pane = Frame()->m_paneManager.GetPaneWindow(3901);
    ASSERT_NE(nullptr, dynamic_cast<CQDPane*>(pane));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), pane, 4002));
    edit.SetFocus();
    Frame()->SendMessage(WM_COMMAND, 32057);
    EXPECT_TRUE(bookmarks.ids.empty()) << "typed in a pane: the bookmark shortcut does not act";
    // Only the focus changes between the two sends of the same command, so it alone decides
    // whether the command reaches its owner.
    Frame()->SetFocus();
    Frame()->SendMessage(WM_COMMAND, 32057);
    EXPECT_EQ((std::vector<UINT>{32057}), bookmarks.ids);
    edit.DestroyWindow();
    Frame()->SetCommandOwner(lumide::CommandOwner::BookmarkPane, nullptr);
}

TEST_F(FrameCommands, CustomizeShowsTheIdesPagesAndTheMenuCategories)
{
    ASSERT_TRUE(Start());
    int pages = 0;
    std::vector<std::u16string> categories;
    // The script is handed over before the command because the customise sheet is modal: Run comes
    // back only after the sheet has closed, and the script runs while it waits.
    plat::headless::ScriptWhenBlocked([&] {
        auto* sheet = dynamic_cast<CXTPCustomizeSheet*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
        ASSERT_NE(nullptr, sheet);
        pages = sheet->GetPageCount();
        CXTPCustomizeCommandsPage* commands = sheet->GetCommandsPage();
        for (int i = 0; i < commands->GetCategoryCount(); ++i)
            categories.push_back(commands->GetCategory(i)->strName.str());
        // The cancel is posted, not sent, so the script finishes with the sheet before the sheet
        // starts to close.
        sheet->PostMessage(WM_COMMAND, IDCANCEL, 0);
    });
    Run(35001);
    EXPECT_EQ(5, pages) << "toolbars, commands, menus, external tools, options";
    // Checked with an assertion because front and back on an empty list are undefined.
    ASSERT_FALSE(categories.empty());
    EXPECT_EQ(u"File", categories.front());
    EXPECT_EQ(u"New Menu", categories.back());
}

// A pane window that is also the target of a search. It writes a line for each call with the
// folder, the extensions in brackets, "sub" when subfolders are included, and the text in quotes,
// so spaces left around the text would show.
class RecordingResults : public CStatic, public lumide::FindResultTarget {
public:
    void ClearResults() override { calls.push_back("clear"); }
    void SearchFiles(const CString& folder, const CString& extensions, bool subFolders, const CString& text, bool,
                     bool) override
    {
        calls.push_back(folder.ToUtf8() + " [" + extensions.ToUtf8() + "] " + (subFolders ? "sub " : "") + "'" +
                        text.ToUtf8() + "'");
    }
    std::vector<std::string> calls;
};

// Plays the user of the find dialog. It first notes the folder the frame proposed, then fills in
// the request and confirms it.
class FindingDialogs : public lumide::ShellDialogsPort {
public:
    INT_PTR FindInFiles(lumide::FindInFilesRequest& request) override
    {
        startFolder = request.folder.ToUtf8();
        // The blanks around the word are deliberate: the search is expected to receive 'needle'
        // without them.
        request.text = u"  needle ";
        request.pattern = pattern;
        request.secondPane = secondPane;
        return IDOK;
    }
    std::string startFolder;
    CString pattern;
    bool secondPane = false;
};

TEST_F(FrameCommands, FindInFilesSearchesTheChosenPaneWithTheExtensionList)
{
    // The pointers only observe. Each window is owned by the unique_ptr its factory returns, and a
    // null entry after the start means that its factory did not deliver.
    RecordingResults* results[2] = {};
    for (int i = 0; i < 2; ++i)
        lumide::RegisterPaneFactory(3906 + i, [&results, i](const lumide::PaneInfo& info) -> std::unique_ptr<CWnd> {
            auto window = std::make_unique<RecordingResults>();
            if (!window->Create(info.caption, WS_CHILD, CRect(0, 0, 10, 10), GetMainFrame(), info.id))
                return nullptr;
            results[i] = window.get();
            return window;
        });
    // The factories have to be registered before the start, when the panes are made. They are
    // removed again before the result is asserted, because they hold a reference to the local
    // array and must not outlive it when the start fails.
    const BOOL started = Start();
    lumide::RemovePaneFactory(3906);
    lumide::RemovePaneFactory(3907);
    ASSERT_TRUE(started);
    ASSERT_TRUE(results[0] && results[1]);
    project.OpenProject(u"/p/work/a.jprj");
    FindingDialogs dialogs;
    Frame()->SetDialogsPort(&dialogs);
    // The wildcard and the empty part after the semicolon drop out, so "*.css;" arrives as "css".
    // The pattern "*.*" further down is passed on unchanged.
    dialogs.pattern = u"*.css;";
    Run(32787);
    // The proposed folder is that of the open project file: /p/work/a.jprj gives /p/work.
    EXPECT_EQ("/p/work", dialogs.startFolder);
    EXPECT_EQ((std::vector<std::string>{"clear", "/p/work [css] sub 'needle'"}), results[0]->calls);
    EXPECT_FALSE(Frame()->m_paneManager.IsPaneClosed(3906)) << "shown";
    dialogs.pattern = u"*.*";
    // The flag sends the search to the pane with id 3907, whose window is the second entry of the
    // array.
    dialogs.secondPane = true;
    Run(32787);
    EXPECT_EQ((std::vector<std::string>{"clear", "/p/work [*.*] sub 'needle'"}), results[1]->calls);
    Frame()->SetDialogsPort(nullptr);
}

// The View menu's panes are always offered: the item's update enables
// it, asking whether a handler exists shows nothing, and the command
// shows its pane (the toolbox is closed in the normal layout).
TEST_F(FrameCommands, TheViewMenusPaneCommandsAreOfferedAndShowTheirPanes)
{
    ASSERT_TRUE(Start());
    constexpr UINT kToolbox = CMainFrame::kToolBoxPane;
    ASSERT_TRUE(Frame()->m_paneManager.IsPaneClosed(kToolbox));
    for (UINT id : {3901u, kToolbox, 3918u, CQDPaneManager::kToggleAllPanesCommand}) {
        StateProbe item;
        item.m_nID = id;
        // With TRUE, MFC's DoUpdate disables an item that has no handler, so an enabled item here
        // means that the command is handled.
        item.DoUpdate(Frame(), TRUE);
        EXPECT_TRUE(item.enabled) << id;
    }
    // A non-null info turns the call into a question about the handler. The pane must still be
    // closed afterwards, and the same id then opens it once it is really run.
    AFX_CMDHANDLERINFO info{};
    EXPECT_TRUE(static_cast<CCmdTarget*>(Frame())->OnCmdMsg(kToolbox, CN_COMMAND, nullptr, &info));
    EXPECT_TRUE(Frame()->m_paneManager.IsPaneClosed(kToolbox)) << "asking runs nothing";

    Run(kToolbox);
    EXPECT_FALSE(Frame()->m_paneManager.IsPaneClosed(kToolbox));
    EXPECT_NE(Frame()->GetComponentToolBox(), nullptr);
}

}  // namespace FrameCommandsTest_ns
