// The application object: its pump (idle counts when the queue empties,
// WM_QUIT's code as the exit code), the shell's open command from a later
// start through the single-instance text record to OnDDECommand, a later
// start handing its file over, and the recent files of opened documents
// stored under the IDE's profile key.
#include "TempProfileStore.h"
#include "tests/frame/FrameScene.h"

#include "platform/error/LastError.h"
#include "platform/ipc/SingleInstance.h"
#include "platform/registry/Registry.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinMenu.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>


namespace WinAppTest_ns {

using namespace frame_scene;

// The fields are split at the line breaks, and the first one is empty. The fourth is the filter's
// name in the file dialog and the fifth the extension, which the dialog test below expects as
// "*.jfdl".
const char16_t* const kFormStrings =
    u"\nQDS_Form\nQDStudio Form\nQDStudio Form Files (*.jfdl)\n.jfdl\nQDS_Form.Document\nQDS_Form.Document";

// Adds a document template for .jfdl files to the frame scene, and a private runtime folder for
// the single-instance files.
class Application : public FrameScene {
protected:
    void SetUp() override
    {
        FrameScene::SetUp();
        AddTemplate(129, kFormStrings);
    }
    // As a member it is in place before SetUp runs. An IDE already running for the same user, or
    // another test, can't be taken for the first instance.
    lummfc_test::ScopedEnvFolder runtime{"XDG_RUNTIME_DIR"};
};

TEST_F(Application, RunPumpsIdlesWhenTheQueueEmptiesAndEndsWithQuitsCode)
{
    // The command is posted and not sent, so it waits in the queue until Run takes it out.
    main->PostMessage(WM_COMMAND, kAppOnlyCommand);
    // The step runs once the pump has nothing left and would block; without it Run would wait for
    // a message that never comes.
    plat::headless::ScriptWhenBlocked([] { PostQuitMessage(7); });
    EXPECT_EQ(7, app->Run());
    EXPECT_EQ(std::vector<std::string>{"app"}, Log());
    // OnIdle gets 0 and then 1, and after that the pump blocks until the next message.
    EXPECT_EQ((std::vector<LONG>{0, 1}), app->idleCounts) << "one idle phase after the command";
}

// The second idle pass lets go of the wrappers FromHandle made for windows,
// menus and device contexts; asked for again, a handle gets a new one.
TEST_F(Application, TheIdlePassLetsGoOfTemporaryWrappers)
{
    HMENU menu = ::CreatePopupMenu();
    HWND window = main->GetSafeHwnd();
    ::ShowWindow(window, SW_HIDE);
    HDC dc = ::GetDC(window);
    // The wrappers are kept as plain addresses, because after the idle passes they may only be
    // compared and no longer used.
    const std::vector<const void*> before{CMenu::FromHandle(menu), CDC::FromHandle(dc)};
    EXPECT_EQ(before, (std::vector<const void*>{CMenu::FromHandle(menu), CDC::FromHandle(dc)}))
        << "kept until the queue empties";
    app->OnIdle(0);
    // Count 1 is the pass that frees the wrappers; the two calls repeat by hand what the pump does
    // when its queue is empty.
    app->OnIdle(1);
    // Freed blocks stay out of reuse for a while under the address
    // sanitizer, so a wrapper made anew has another address.
    EXPECT_NE(before[0], CMenu::FromHandle(menu));
    EXPECT_NE(before[1], CDC::FromHandle(dc));
    ::ReleaseDC(window, dc);
    ::DestroyMenu(menu);
}

TEST_F(Application, TheOpenCommandOpensItsPathAndNothingElse)
{
    // OnDDECommand takes a pointer to writable text, so the commands are kept in strings and not
    // passed as literals.
    std::u16string open = u"[open(\"/p/a b.jfdl\")]";
    EXPECT_TRUE(app->OnDDECommand(open.data()));
    EXPECT_EQ(std::vector<std::u16string>{u"/p/a b.jfdl"}, SceneDoc::s_opened);
    std::u16string unclosed = u"[open(\"/p/c.jfdl)]";
    std::u16string print = u"[print(\"/p/a b.jfdl\")]";
    EXPECT_FALSE(app->OnDDECommand(unclosed.data()));
    EXPECT_FALSE(app->OnDDECommand(print.data()));
    // Still the one document from before: neither the unclosed path nor the print command opened
    // anything.
    EXPECT_EQ(1u, SceneDoc::s_opened.size());
}

TEST_F(Application, ALaterStartsOpenCommandReachesTheFirstThroughItsPump)
{
    ASSERT_TRUE(app->EnableShellOpen());
    EXPECT_FALSE(app->IsSecondInstance());
    plat::SingleInstance later;
    // The application already holds the name, so this object becomes the later start, and its
    // SignalText goes to the application.
    ASSERT_EQ(plat::ERROR_ALREADY_EXISTS, later.Create(app->GetShellInstanceName().str()));
    // The text arrives on the listener's thread and is posted to the
    // application's: the step waits for that post, the pump runs it, and
    // the next block ends the run.
    plat::headless::ScriptWhenBlocked([&] {
        ASSERT_TRUE(later.SignalText(u"[open(\"/p/a b.jfdl\")]"));
        // Waits at most 1000 times 5 ms, about five seconds. If the step returned before the post
        // had arrived, the pump would block again and the next step would end the run with nothing
        // opened.
        for (int i = 0; i < 1000 && !(GetQueueStatus(QS_POSTMESSAGE) & QS_POSTMESSAGE); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    // The steps are used up in order, one for each time the pump blocks, so this one follows the
    // signal.
    plat::headless::ScriptWhenBlocked([] { PostQuitMessage(0); });
    EXPECT_EQ(0, app->Run());
    EXPECT_EQ(std::vector<std::u16string>{u"/p/a b.jfdl"}, SceneDoc::s_opened);
    // ASSERT, because the next line uses the document's pointer.
    ASSERT_NE(nullptr, main->GetActiveDocument());
    EXPECT_EQ(CString(u"/p/a b.jfdl"), main->GetActiveDocument()->GetPathName());
}

TEST_F(Application, ASecondStartHandsItsFileToTheFirstAndEnds)
{
    // Here the roles are turned round: a bare SingleInstance plays the IDE that is already
    // running, and the application is the later start.
    plat::SingleInstance first;
    ASSERT_EQ(0u, first.Create(app->GetShellInstanceName().str()));
    // The text arrives on the listener's thread, so the vector is guarded by the mutex; the count
    // is atomic so that the loop below can poll it without the lock.
    std::mutex lock;
    std::vector<std::u16string> texts;
    std::atomic<int> count{0};
    ASSERT_TRUE(first.Listen([] {},
                             [&](std::u16string text) {
                                 std::lock_guard<std::mutex> hold(lock);
                                 texts.push_back(std::move(text));
                                 // Raised after the text is stored, so a count of 1 means that the
                                 // vector already holds it.
                                 ++count;
                             }));
    // False means that this process is not the first, which IsSecondInstance then confirms.
    EXPECT_FALSE(app->EnableShellOpen());
    EXPECT_TRUE(app->IsSecondInstance());
    // The first element is the program's own path; parsing skips it, or it would be taken as the
    // file to open.
    app->SetCommandLine({CString(u"/opt/lumide"), CString(u"/p/x y.jfdl")});
    CCommandLineInfo info;
    app->ParseCommandLine(info);
    EXPECT_EQ(CCommandLineInfo::FileOpen, info.m_nShellCommand);
    // ProcessShellCommand passes the file on as an open command and answers false, which tells the
    // caller to leave without running the pump.
    EXPECT_FALSE(app->ProcessShellCommand(info)) << "this start ends";
    // At most 500 times 10 ms, about five seconds; if nothing arrives, the comparison below fails
    // and the test doesn't hang.
    for (int i = 0; i < 500 && count.load() < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::lock_guard<std::mutex> hold(lock);
    EXPECT_EQ(std::vector<std::u16string>{u"[open(\"/p/x y.jfdl\")]"}, texts);
    EXPECT_TRUE(SceneDoc::s_opened.empty()) << "nothing opened here";
}

TEST_F(Application, OpenedDocumentsAreStoredAsRecentFilesUnderTheIdeProfile)
{
    lummfc_test::TempProfileStore store;
    // Key and profile name come before LoadStdProfileSettings, because the path of the stored list
    // is made of both.
    app->SetRegistryKey(u"AppDataLow\\Software\\lumetra\\lumetrastudio");
    app->m_pszProfileName = u"14";
    // The list holds two names, so the third document pushes "/p/one.jfdl" out and no File3 is
    // written.
    app->LoadStdProfileSettings(2);
    for (const char16_t* path : {u"/p/one.jfdl", u"/p/two.jfdl", u"/p/three.jfdl"})
        ASSERT_NE(nullptr, app->OpenDocumentFile(path));
    // The stored entries are looked at only after ExitInstance; the list object itself stays
    // usable and is used again below.
    app->ExitInstance();
    const char16_t* section = u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio\\14\\Recent File List";
    EXPECT_EQ(std::u16string(u"/p/three.jfdl"), lummfc_test::ReadRegistryText(section, u"File1"));
    EXPECT_EQ(std::u16string(u"/p/two.jfdl"), lummfc_test::ReadRegistryText(section, u"File2"));
    EXPECT_FALSE(lummfc_test::ReadRegistryText(section, u"File3"));

    // A recent entry that no longer opens leaves the list.
    app->m_pRecentFileList->Add(u"/p/gone.txt");
    // TRUE says the command was handled, not that a document opened. Adding "/p/gone.txt" made the
    // list gone, three; once the entry is removed, three is back at index 0.
    EXPECT_TRUE(app->OnOpenRecentFile(ID_FILE_MRU_FILE1));
    EXPECT_EQ(CString(u"/p/three.jfdl"), (*app->m_pRecentFileList)[0]);
}

TEST_F(Application, TheFileMenuListsTheRecentFilesAsItOpens)
{
    static const MENUTABLEROW rows[] = {
        {MF_POPUP, 0, u"&File"},
        {0, ID_FILE_OPEN, u"&Open..."},
        {0, ID_FILE_MRU_FILE1, u"Recent File"},
        {0, ID_APP_EXIT, u"E&xit"},
    };
    // The count of 4 includes the row of the popup itself, so the File menu has three items.
    lummfc::RegisterMenuTable(lummfc::GetApplicationModule(), 4714, rows, 4);
    HMENU bar = lummfc::LoadMenuFromModules(4714);
    HMENU file = GetSubMenu(bar, 0);
    // Reads the texts by position, so the order of the items is checked along with their names.
    const auto texts = [&] {
        std::vector<std::u16string> out;
        for (int i = 0; i < GetMenuItemCount(file); ++i) {
            char16_t text[64] = {};
            GetMenuStringW(file, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
            out.push_back(text);
        }
        return out;
    };
    app->LoadStdProfileSettings(4);
    // The recent files are put in when the popup is about to open, so the message is sent again
    // after each change to the list.
    main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    // With no recent files the placeholder keeps its text and is greyed, not removed; its place is
    // needed for names added later.
    EXPECT_EQ((std::vector<std::u16string>{u"&Open...", u"Recent File", u"E&xit"}), texts());
    EXPECT_NE(0u, GetMenuState(file, ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED) << "an empty list";

    app->AddToRecentFileList(u"/p/a.jfdl");
    app->AddToRecentFileList(u"/p/b&c.jfdl");
    main->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    // The names replace the placeholder from its position on, newest first. "&1" makes the digit
    // the access key, and the & in "b&c" is doubled so that it shows as a plain character.
    EXPECT_EQ((std::vector<std::u16string>{u"&Open...", u"&1 /p/b&&c.jfdl", u"&2 /p/a.jfdl", u"E&xit"}), texts());
    EXPECT_EQ(0u, GetMenuState(file, ID_FILE_MRU_FILE1 + 1, MF_BYCOMMAND) & MF_GRAYED);
    // The inserted item moves Exit from position 2 to 3, so the update has to go on past the
    // longer list to reach it.
    EXPECT_EQ(0u, GetMenuState(file, ID_APP_EXIT, MF_BYCOMMAND) & MF_GRAYED) << "the items after were updated";

    // The distance from ID_FILE_MRU_FILE1 is the index in the list: 1 here, so "/p/a.jfdl".
    main->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1 + 1, 0);
    EXPECT_EQ(std::vector<std::u16string>{u"/p/a.jfdl"}, SceneDoc::s_opened) << "the second item opens the second";
    DestroyMenu(bar);
}

TEST_F(Application, FileOpenAsksWithTheTemplatesFiltersAndSaveAsRenames)
{
    // The answer is set before the command runs, because the headless dialog takes it as soon as
    // it is shown.
    plat::headless::AnswerFileDialog({u"/p/picked.jfdl"});
    app->OnFileOpen();
    ASSERT_EQ(std::vector<std::u16string>{u"/p/picked.jfdl"}, SceneDoc::s_opened);
    const auto shown = plat::headless::FileDialogsShown();
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(plat::FileDialogKind::kOpen, shown[0].kind);
    // One filter comes from the only template, the other is the one for all files. ASSERT guards
    // the indexing below.
    ASSERT_EQ(2u, shown[0].filters.size());
    EXPECT_EQ(std::u16string(u"QDStudio Form Files (*.jfdl)"), shown[0].filters[0].first);
    EXPECT_EQ(std::u16string(u"*.jfdl"), shown[0].filters[0].second);
    EXPECT_EQ(std::u16string(u"*.*"), shown[0].filters[1].second);

    // Save As asks for a name; the document takes it.
    CDocument* doc = main->GetActiveDocument();
    ASSERT_NE(nullptr, doc);
    plat::headless::AnswerFileDialog({u"/p/renamed.jfdl"});
    // A null path makes DoSave ask for a name, although the document already has one from being
    // opened.
    EXPECT_TRUE(doc->DoSave(nullptr));
    EXPECT_EQ(std::vector<std::u16string>{u"/p/renamed.jfdl"}, SceneDoc::s_saved);
    EXPECT_EQ(CString(u"/p/renamed.jfdl"), doc->GetPathName());
    // The title follows the new path and is its file name without the folder.
    EXPECT_EQ(CString(u"renamed.jfdl"), doc->GetTitle());
    plat::headless::CancelFileDialog();
    EXPECT_FALSE(doc->DoSave(nullptr)) << "cancelled: nothing saved";
    // The count is still 1, so the cancelled dialog ended DoSave before the document was written.
    EXPECT_EQ(1u, SceneDoc::s_saved.size());
}

}  // namespace WinAppTest_ns
