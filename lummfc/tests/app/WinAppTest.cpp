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
#include "platform/window/Headless.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace WinAppTest_ns {

using namespace frame_scene;

const char16_t* const kFormStrings =
    u"\nQDS_Form\nQDStudio Form\nQDStudio Form Files (*.jfdl)\n.jfdl\nQDS_Form.Document\nQDS_Form.Document";

// A private runtime folder for the single-instance files.
class RuntimeFolder {
public:
    RuntimeFolder()
    {
        const char* kept = std::getenv("XDG_RUNTIME_DIR");
        if (kept)
            m_saved = kept;
        m_hadOne = kept != nullptr;
        m_root = std::filesystem::path(::testing::TempDir()) / ("winapp-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root);
        std::filesystem::permissions(m_root, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        setenv("XDG_RUNTIME_DIR", m_root.c_str(), 1);
    }
    ~RuntimeFolder()
    {
        if (m_hadOne)
            setenv("XDG_RUNTIME_DIR", m_saved.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }

private:
    std::filesystem::path m_root;
    std::string m_saved;
    bool m_hadOne = false;
};

class Application : public FrameScene {
protected:
    void SetUp() override
    {
        FrameScene::SetUp();
        AddTemplate(129, kFormStrings);
    }
    RuntimeFolder runtime;
};

TEST_F(Application, RunPumpsIdlesWhenTheQueueEmptiesAndEndsWithQuitsCode)
{
    main->PostMessage(WM_COMMAND, kAppOnlyCommand);
    plat::headless::ScriptWhenBlocked([] { PostQuitMessage(7); });
    EXPECT_EQ(7, app->Run());
    EXPECT_EQ(std::vector<std::string>{"app"}, Log());
    EXPECT_EQ((std::vector<LONG>{0, 1}), app->idleCounts) << "one idle phase after the command";
}

TEST_F(Application, TheOpenCommandOpensItsPathAndNothingElse)
{
    std::u16string open = u"[open(\"/p/a b.jfdl\")]";
    EXPECT_TRUE(app->OnDDECommand(open.data()));
    EXPECT_EQ(std::vector<std::u16string>{u"/p/a b.jfdl"}, SceneDoc::s_opened);
    std::u16string unclosed = u"[open(\"/p/c.jfdl)]";
    std::u16string print = u"[print(\"/p/a b.jfdl\")]";
    EXPECT_FALSE(app->OnDDECommand(unclosed.data()));
    EXPECT_FALSE(app->OnDDECommand(print.data()));
    EXPECT_EQ(1u, SceneDoc::s_opened.size());
}

TEST_F(Application, ALaterStartsOpenCommandReachesTheFirstThroughItsPump)
{
    ASSERT_TRUE(app->EnableShellOpen());
    EXPECT_FALSE(app->IsSecondInstance());
    plat::SingleInstance later;
    ASSERT_EQ(plat::ERROR_ALREADY_EXISTS, later.Create(app->GetShellInstanceName().str()));
    // The text arrives on the listener's thread and is posted to the
    // application's: the step waits for that post, the pump runs it, and
    // the next block ends the run.
    plat::headless::ScriptWhenBlocked([&] {
        ASSERT_TRUE(later.SignalText(u"[open(\"/p/a b.jfdl\")]"));
        for (int i = 0; i < 1000 && !(GetQueueStatus(QS_POSTMESSAGE) & QS_POSTMESSAGE); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    plat::headless::ScriptWhenBlocked([] { PostQuitMessage(0); });
    EXPECT_EQ(0, app->Run());
    EXPECT_EQ(std::vector<std::u16string>{u"/p/a b.jfdl"}, SceneDoc::s_opened);
    ASSERT_NE(nullptr, main->GetActiveDocument());
    EXPECT_EQ(CString(u"/p/a b.jfdl"), main->GetActiveDocument()->GetPathName());
}

TEST_F(Application, ASecondStartHandsItsFileToTheFirstAndEnds)
{
    plat::SingleInstance first;
    ASSERT_EQ(0u, first.Create(app->GetShellInstanceName().str()));
    std::mutex lock;
    std::vector<std::u16string> texts;
    std::atomic<int> count{0};
    ASSERT_TRUE(first.Listen([] {},
                             [&](std::u16string text) {
                                 std::lock_guard<std::mutex> hold(lock);
                                 texts.push_back(std::move(text));
                                 ++count;
                             }));
    EXPECT_FALSE(app->EnableShellOpen());
    EXPECT_TRUE(app->IsSecondInstance());
    app->SetCommandLine({CString(u"/opt/lumide"), CString(u"/p/x y.jfdl")});
    CCommandLineInfo info;
    app->ParseCommandLine(info);
    EXPECT_EQ(CCommandLineInfo::FileOpen, info.m_nShellCommand);
    EXPECT_FALSE(app->ProcessShellCommand(info)) << "this start ends";
    for (int i = 0; i < 500 && count.load() < 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::lock_guard<std::mutex> hold(lock);
    EXPECT_EQ(std::vector<std::u16string>{u"[open(\"/p/x y.jfdl\")]"}, texts);
    EXPECT_TRUE(SceneDoc::s_opened.empty()) << "nothing opened here";
}

TEST_F(Application, OpenedDocumentsAreStoredAsRecentFilesUnderTheIdeProfile)
{
    lummfc_test::TempProfileStore store;
    app->SetRegistryKey(u"AppDataLow\\Software\\lumetra\\lumetrastudio");
    app->m_pszProfileName = u"14";
    app->LoadStdProfileSettings(2);
    for (const char16_t* path : {u"/p/one.jfdl", u"/p/two.jfdl", u"/p/three.jfdl"})
        ASSERT_NE(nullptr, app->OpenDocumentFile(path));
    app->ExitInstance();
    plat::HKEY key = nullptr;
    ASSERT_EQ(0u, plat::RegOpenKeyExW(
                      plat::HKEY_CURRENT_USER,
                      u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio\\14\\Recent File List", 0,
                      plat::KEY_READ, &key));
    char16_t text[64] = {};
    uint32_t size = sizeof(text);
    ASSERT_EQ(0u, plat::RegQueryValueExW(key, u"File1", nullptr, nullptr, reinterpret_cast<uint8_t*>(text), &size));
    EXPECT_EQ(std::u16string(u"/p/three.jfdl"), text);
    size = sizeof(text);
    ASSERT_EQ(0u, plat::RegQueryValueExW(key, u"File2", nullptr, nullptr, reinterpret_cast<uint8_t*>(text), &size));
    EXPECT_EQ(std::u16string(u"/p/two.jfdl"), text);
    EXPECT_NE(0u, plat::RegQueryValueExW(key, u"File3", nullptr, nullptr, nullptr, nullptr));
    plat::RegCloseKey(key);

    // A recent entry that no longer opens leaves the list.
    app->m_pRecentFileList->Add(u"/p/gone.txt");
    EXPECT_TRUE(app->OnOpenRecentFile(ID_FILE_MRU_FILE1));
    EXPECT_EQ(CString(u"/p/three.jfdl"), (*app->m_pRecentFileList)[0]);
}

}  // namespace WinAppTest_ns
