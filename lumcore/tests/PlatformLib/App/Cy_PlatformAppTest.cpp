// The process-wide application: starting and stopping the managers, the
// sticky design mode, the platform global list and its look-ups, creating
// platform globals for empty, missing and present definitions, and the
// splash window.
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"

#include "lumcore/PlatformLib/Animation/Cy_AnimationManager.h"
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"
#include "lumcore/PlatformLib/Comm/Cy_CommManager2.h"
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceCleanupThread.h"
#include "lumcore/PlatformLib/Touch/Cy_TouchInput.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "platform/window/Headless.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

class Cy_PlatformAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        char pattern[] = "/tmp/lum-app-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
    }
    void TearDown() override
    {
        CyGetApp()->Destroy();
        CyGetApp()->CloseManagers(-1);
        plat::headless::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    static Cy_XString X(const std::string& text) { return Cy_XString(text.c_str()); }
    // The least definition that builds: an application and a type
    // definition beside it.
    static void WriteDefinition(const std::string& folder)
    {
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/main.jadl") << R"(<ADL><TypeDefinition url="td.xml"/><Application/></ADL>)";
        std::ofstream(folder + "/td.xml")
            << R"(<TypeDefinition><Services><Service prefixid="S" type="JSP" url="http://h/s"/></Services>)"
               R"(<Components><Component id="B" type="JAVASCRIPT" classname="B"/></Components></TypeDefinition>)";
    }

    std::string m_root;
};

TEST_F(Cy_PlatformAppTest, ManagersStartOnceAndStopCompletely)
{
    Cy_PlatformApp* app = CyGetApp();
    Cy_CommManager2& comm = Cy_CommManager2::GetManager();
    Cy_LoadManager2& load = Cy_LoadManager2::GetManager();

    EXPECT_EQ(app->InitManagers(3, -1, Cy_XString(), Cy_XString(), 0), 1);
    EXPECT_EQ(app->IsManagersStarted(), 1);
    EXPECT_EQ(comm.GetHandlerLimit(), 4);
    EXPECT_EQ(load.GetHandlerLimit(), 3);
    EXPECT_EQ(comm.GetRunState(), 1);
    EXPECT_EQ(Cy_ResourceCleanupThread::GetInstance().IsRunning(), 1);
    EXPECT_TRUE(Cy_AnimationManager::GetManager().IsRunning());
    EXPECT_EQ(CyTouchIsLoaded(), 1);

    // The second call keeps the managers as they are and stores its values
    // for the platform globals made from now on.
    setenv("XDG_DATA_HOME", m_root.c_str(), 1);
    EXPECT_EQ(app->InitManagers(7, 500, X(m_root + "/"), Cy_XString("%USERAPP%err.xml"), 2), 1);
    EXPECT_EQ(comm.GetHandlerLimit(), 4);
    EXPECT_EQ(load.GetHandlerLimit(), 3);
    EXPECT_EQ(app->GetCommThreadCount(), 7);
    EXPECT_EQ(app->GetCommThreadWaitTime(), 500);
    EXPECT_EQ(app->GetHostMode(), 2);
    EXPECT_STREQ(app->GetBaseFolder().GetString(), (m_root + "/").c_str());
    EXPECT_STREQ(app->GetErrorFile().GetString(), (m_root + "/err.xml").c_str());

    app->CloseManagers(-1);
    EXPECT_EQ(app->IsManagersStarted(), 0);
    EXPECT_EQ(comm.GetLiveThreadCount(), 0);
    EXPECT_EQ(load.GetLiveThreadCount(), 0);
    EXPECT_EQ(comm.GetHandlerLimit(), 0);
    EXPECT_EQ(load.GetHandlerLimit(), 0);
    EXPECT_EQ(Cy_ResourceCleanupThread::GetInstance().IsRunning(), 0);
    EXPECT_FALSE(Cy_AnimationManager::GetManager().IsRunning());
    EXPECT_EQ(CyTouchIsLoaded(), 0);

    // A later call starts everything again.
    EXPECT_EQ(app->InitManagers(0, -1, Cy_XString(), Cy_XString(), 0), 1);
    EXPECT_EQ(comm.GetHandlerLimit(), 1);
    EXPECT_EQ(load.GetHandlerLimit(), 0);
    unsetenv("XDG_DATA_HOME");
}

TEST_F(Cy_PlatformAppTest, DesignModeOnceOnStaysOn)
{
    // The switch cannot be turned off again, so it is tried in a child
    // process: the tests that run after this one stay at run time.
    EXPECT_EXIT(
        {
            Cy_PlatformApp::SetDesignMode(0);
            const int before = Cy_PlatformApp::IsDesignMode();
            Cy_PlatformApp::SetDesignMode(1);
            Cy_PlatformApp::SetDesignMode(0);
            std::_Exit(before == 0 && Cy_PlatformApp::IsDesignMode() == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(Cy_PlatformAppTest, FrameWindowOuterSize)
{
    EXPECT_EQ(Cy_PlatformApp::GetWindowWidth(100), 114);
    EXPECT_EQ(Cy_PlatformApp::GetWindowHight(0, 0, 100), 146);
    EXPECT_EQ(Cy_PlatformApp::GetWindowHight(500, 700, 0), 46);
}

// Keys compare exactly, definition URLs without regard to case, handlers
// by identity; listing is idempotent and removal takes one entry.
TEST_F(Cy_PlatformAppTest, GlobalListLookups)
{
    Cy_PlatformApp* app = CyGetApp();
    int handlerTag = 0;
    auto* handler = reinterpret_cast<Cy_PlatformEventHandler*>(&handlerTag);
    Cy_PlatformGlobalPtr first(new Cy_PlatformGlobal());
    first->SetAppKey(Cy_XString("key"));
    first->SetADLUrl(Cy_XString("http://Host/App.jadl"));
    Cy_PlatformGlobalPtr second(new Cy_PlatformGlobal());
    second->SetAppKey(Cy_XString("key"));
    second->SetADLUrl(Cy_XString("http://host/other.jadl"));
    second->SetPlatformEventHandler(handler);

    EXPECT_EQ(app->AddPlatformGlobal(nullptr), -1);
    EXPECT_EQ(app->AddPlatformGlobal(first.Get()), 0);
    EXPECT_EQ(app->AddPlatformGlobal(second.Get()), 1);
    EXPECT_EQ(app->AddPlatformGlobal(first.Get()), 0);
    EXPECT_EQ(app->GetPlatformGlobalCount(), 2);
    EXPECT_EQ(app->FindPlatformGlobal(Cy_XString("key"), Cy_XString("http://host/app.jadl")), -1);

    struct Row {
        const char* key;
        const char* url;
        Cy_PlatformEventHandler* handler;
        Cy_PlatformGlobal* expected;
    } rows[] = {
        {"key", "HTTP://HOST/APP.JADL", nullptr, first.Get()},
        {"KEY", "http://Host/App.jadl", nullptr, nullptr},
        {"key", "http://host/other.jadl", nullptr, nullptr},
        {"key", "http://host/OTHER.jadl", handler, second.Get()},
        {"", "", nullptr, nullptr},
    };
    for (const Row& row : rows)
        EXPECT_EQ(app->GetPlatformGlobal(Cy_XString(row.key), Cy_XString(row.url), row.handler), row.expected)
            << row.key << " " << row.url;

    app->RemovePlatformGlobal(Cy_XString("KEY"), Cy_XString("http://host/app.jadl"), first.Get(), nullptr);
    EXPECT_EQ(app->GetPlatformGlobalCount(), 2);
    app->RemovePlatformGlobal(Cy_XString("key"), Cy_XString("http://host/app.jadl"), first.Get(), nullptr);
    EXPECT_EQ(app->GetPlatformGlobalCount(), 1);
    EXPECT_EQ(app->GetPlatformGlobalAt(0), second.Get());
    app->RemovePlatformGlobal(Cy_XString("key"), Cy_XString("http://host/other.jadl"), second.Get(), handler);
    EXPECT_EQ(app->GetPlatformGlobalCount(), 0);
}

TEST_F(Cy_PlatformAppTest, CreatePlatformGlobalListsOnlyLoadedDefinitions)
{
    Cy_PlatformApp* app = CyGetApp();
    app->InitManagers(3, -1, X(m_root + "/"), Cy_XString(), 5);
    app->SetCommandLine(Cy_XString("-k key"), Cy_XString());
    const std::string definition = m_root + "/app/main.jadl";
    std::filesystem::create_directories(m_root + "/app");
    WriteDefinition(m_root + "/app");

    // An empty URL: initialised and handed back, never listed.
    Cy_PlatformGlobalPtr unlisted = app->CreatePlatformGlobal(Cy_XString(), nullptr, Cy_XString(), nullptr, 0,
                                                              Cy_XString(), nullptr, Cy_XString(), Cy_XString());
    ASSERT_TRUE(unlisted);
    EXPECT_NE(unlisted->GetPlatformWnd(), nullptr);
    EXPECT_EQ(app->GetPlatformGlobalCount(), 0);
    EXPECT_EQ(app->GetPlatformGlobal(Cy_XString(), Cy_XString(), nullptr), nullptr);

    // A definition that cannot be loaded: nothing listed, nothing returned.
    EXPECT_FALSE(app->CreatePlatformGlobal(X(m_root + "/none/main.jadl"), nullptr, Cy_XString(), nullptr, 0,
                                           Cy_XString("k"), nullptr, Cy_XString(), Cy_XString()));
    EXPECT_EQ(app->GetPlatformGlobalCount(), 0);
    // Nor for a URL Init refuses.
    EXPECT_FALSE(app->CreatePlatformGlobal(Cy_XString("main.jadl"), nullptr, Cy_XString(), nullptr, 0,
                                           Cy_XString("k"), nullptr, Cy_XString(), Cy_XString()));
    EXPECT_EQ(app->GetPlatformGlobalCount(), 0);

    Cy_PlatformGlobalPtr loaded = app->CreatePlatformGlobal(X(definition), nullptr, Cy_XString(), nullptr, 0,
                                                            Cy_XString("k"), nullptr, Cy_XString("gv.txt"),
                                                            Cy_XString("ref"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(app->GetPlatformGlobalCount(), 1);
    EXPECT_EQ(app->GetPlatformGlobal(Cy_XString("k"), X(definition), nullptr), loaded.Get());
    EXPECT_EQ(loaded->GetHostMode(), 5);
    EXPECT_EQ(loaded->GetStartCommThreadCount(), 3);
    EXPECT_EQ(loaded->GetStartCommThreadWaitTime(), -1);
    EXPECT_STREQ(loaded->GetCommandLineText().GetString(), "-k key");
    EXPECT_STREQ(loaded->GetGlobalValueFile().GetString(), "gv.txt");
    EXPECT_STREQ(loaded->GetReferrer().GetString(), "ref");
    EXPECT_STREQ(loaded->GetCacheManager().GetKey().GetString(), "k");

    // Destroy tears down every listed global; the unlisted one is the
    // caller's.
    app->Destroy();
    EXPECT_EQ(app->GetPlatformGlobalCount(), 0);
    EXPECT_EQ(loaded->IsDestroying(), 1);
    EXPECT_EQ(unlisted->IsDestroying(), 0);
    unlisted->OnDestroy();
    EXPECT_EQ(app->InitializePlatform(nullptr, Cy_XString(), 3, -1, Cy_XString(), Cy_XString(), Cy_XString()), 0);
}

// The command-line form takes the key, the definition and the module folder
// from the parsed command, which the global keeps.
TEST_F(Cy_PlatformAppTest, CreatePlatformGlobalFromACommandLine)
{
    Cy_PlatformApp* app = CyGetApp();
    app->InitManagers(3, -1, X(m_root + "/"), Cy_XString(), 0);
    EXPECT_FALSE(app->CreatePlatformGlobal(nullptr, nullptr, 0, Cy_XString(), nullptr));

    // The profile the command line completes itself from stays in the test's
    // own folder.
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string savedData = saved ? saved : "";
    setenv("XDG_DATA_HOME", m_root.c_str(), 1);
    const std::string definition = m_root + "/app/main.jadl";
    std::filesystem::create_directories(m_root + "/app");
    WriteDefinition(m_root + "/app");
    Cy_ParsedCmd cmd;
    ASSERT_EQ(cmd.ParseCommandLineWithOption(X("-K key -X " + definition)), 1);

    Cy_PlatformGlobalPtr global = app->CreatePlatformGlobal(nullptr, nullptr, 0, Cy_XString("ref"), &cmd);
    if (saved)
        setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(global);
    EXPECT_EQ(global->GetParsedCmd(), &cmd);
    EXPECT_STREQ(global->GetAppKey().GetString(), "key");
    EXPECT_STREQ(global->GetADLUrl().GetString(), definition.c_str());
    EXPECT_STREQ(global->GetReferrer().GetString(), "ref");
    EXPECT_EQ(app->GetPlatformGlobal(Cy_XString("key"), X(definition), nullptr), global.Get());
    app->Destroy();
    EXPECT_EQ(global->IsDestroying(), 1);
}

TEST_F(Cy_PlatformAppTest, SplashWindowFollowsTheShowFlag)
{
    Cy_PlatformApp* app = CyGetApp();
    Cy_WaitWnd* splash = app->GetStartupWindow();
    ASSERT_NE(splash, nullptr);

    app->LoadStartupWindow(Cy_XString("default_splash"), 0, 0);
    EXPECT_EQ(splash->GetWindowHandle(), nullptr);

    app->LoadStartupWindow(Cy_XString("default_splash"), 1, 1);
    ASSERT_NE(splash->GetWindowHandle(), nullptr);
    EXPECT_STREQ(splash->GetImage().GetString(), "default_splash");
    EXPECT_EQ(splash->IsDragDropWanted(), 1);
    EXPECT_EQ(splash->IsVisible(), 1);
    // A stage message reaches the splash as start-up code sends it.
    EXPECT_EQ(splash->SendWindowMessage(3094, 0, nullptr, nullptr), 0);
    EXPECT_STRNE(splash->GetStatusText().GetString(), "");
    app->UnloadStartupWindow();
    EXPECT_EQ(splash->GetWindowHandle(), nullptr);
}

}  // namespace
