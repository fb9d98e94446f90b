// The platform global's settings, windows, splash stages and teardown
// line.
#include "PlatformGlobalFixture.h"

#include "lumengine/comm/Cy_CacheDB.h"
#include "lumengine/comm/Cy_CacheManager.h"
#include "lumengine/comm/Cy_Http.h"
#include "lumengine/comm/Cy_QueueManager.h"
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/platform/Cy_ModuleAgent.h"
#include "lumengine/platform/Cy_ParsedCmd.h"
#include "lumengine/window/Cy_Window.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <unistd.h>

namespace lumrt {
namespace {

using testpg::PlatformGlobalTest;

// A folder or file of this process under the test folder, so that two runs
// at once never share one.
std::filesystem::path OwnTemp(const std::string& name)
{
    return std::filesystem::path(::testing::TempDir()) / (name + "-" + std::to_string(::getpid()));
}

TEST_F(PlatformGlobalTest, InitCopiesTheSettingsAndMakesTheFolders)
{
    const std::filesystem::path root = OwnTemp("lumrt-pg-init");
    std::filesystem::remove_all(root);
    const struct {
        int32_t onlyOne, debugger, port;
        int32_t wantOnlyOne, wantPort;
    } rows[] = {{1, 1, 9333, 1, 9333}, {2, 0, 9333, 0, 5858}, {-1, 0, -1, 0, 5858}};
    for (const auto& row : rows) {
        Cy_ParsedCmd cmd;
        cmd.m_key.Set(u"demo");
        cmd.m_bootstrapUrl.Set(u"http://127.0.0.1/app/start.json");
        cmd.m_componentPath.Set((root / "component").u16string().c_str());
        cmd.m_cachePath.Set((root / "cache").u16string().c_str());
        cmd.m_onlyOne = row.onlyOne;
        cmd.m_debuggerEnabled = row.debugger;
        cmd.m_debuggerPort = row.port;
        cmd.m_left = 10;
        cmd.m_top = 20;
        Cy_PlatformGlobal pg;
        EXPECT_EQ(1, pg.Init(&cmd));
        EXPECT_EQ(row.wantOnlyOne, pg.m_onlyOne);
        EXPECT_EQ(row.wantPort, pg.m_debuggerPort);
        EXPECT_EQ(Cy_XString(u"demo"), pg.m_key);
        EXPECT_EQ((std::vector<int32_t>{10, 20, Cy_ParsedCmd::kNoGeometry, Cy_ParsedCmd::kNoGeometry}), pg.m_geometry);
        EXPECT_TRUE(std::filesystem::is_directory(root / "component"));
        EXPECT_TRUE(std::filesystem::is_directory(root / "cache"));
    }
    std::filesystem::remove_all(root);
}

TEST_F(PlatformGlobalTest, OnePlatformWindowHiddenAndKept)
{
    Cy_PlatformGlobal pg;
    EXPECT_EQ(nullptr, pg.GetPlatformWindow());
    EXPECT_EQ(0, pg.CreatePlatformWindow());
    Cy_Window* first = pg.GetPlatformWindow();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(0, pg.CreatePlatformWindow());
    EXPECT_EQ(first, pg.GetPlatformWindow());
    EXPECT_FALSE(IsWindowVisible(first->hwnd));
}

TEST_F(PlatformGlobalTest, SplashSettingsDecideWhatTheStagesShow)
{
    const struct {
        const char16_t* image;
        const char16_t* message;
        bool splash;
        const char* picture;
        std::vector<std::string> stages;
    } rows[] = {
        {u"NONE", u"", false, "", {}},
        {u"none", u"shown", false, "", {}},
        {u"", u"", true, "DEFAULT_SPLASH", {"Start Initialization", "custom", testpg::kFailureText}},
        {u"/tmp/splash.png", u"None", true, "/tmp/splash.png", {}},
    };
    for (const auto& row : rows) {
        Cy_PlatformGlobal pg;
        pg.m_splashImage.Set(row.image);
        pg.m_splashMessage.Set(row.message);
        EXPECT_EQ(0, pg.CreateSplashWindow());
        ASSERT_EQ(row.splash, pg.GetSplashWindow() != nullptr);
        pg.SetLoadMessage(106);
        pg.SetLoadMessage(Cy_XString(u"custom"));
        pg.ShowStartupFailure();
        EXPECT_EQ(row.stages, Stages(pg)) << Cy_XString(row.image).ToUtf8String();
        if (row.splash) {
            EXPECT_EQ(row.picture, pg.GetSplashWindow()->GetImage().ToUtf8String());
            EXPECT_EQ(1, pg.GetSplashWindow()->IsClickToClose());
            // Once closing, nothing more is shown, not even the failure.
            pg.CloseSplashWindow();
            pg.ShowStartupFailure();
            EXPECT_EQ(row.stages, Stages(pg));
        }
    }
}

TEST_F(PlatformGlobalTest, TheCacheDatabaseOpensOnlyWithAKey)
{
    const std::filesystem::path cache = OwnTemp("lumrt-pg-cache") / "";
    for (const char16_t* key : {u"", u"demo"}) {
        std::filesystem::remove_all(cache);
        std::filesystem::create_directories(cache);
        Cy_PlatformGlobal pg;
        pg.m_key.Set(key);
        pg.m_cachePath.Set(cache.u16string().c_str());
        pg.m_appDefUrl.Set(u"http://127.0.0.1/app/start.json");
        EXPECT_EQ(0, pg.StartManagers());
        EXPECT_EQ(2, GetLoadQueue().GetLiveCount());
        EXPECT_EQ(3, GetCommQueue().GetLiveCount());
        const bool keyed = key[0] != 0;
        EXPECT_EQ(keyed ? 1 : 0, pg.GetCacheManager()->IsOpened());
        EXPECT_EQ(keyed, !std::filesystem::is_empty(cache));
        if (keyed) {
            // Deleting the cache empties the content folder and opens the
            // database again, which stays where it was.
            const std::filesystem::path database = cache / pg.GetCacheManager()->GetFileName().ToUtf8String();
            ASSERT_TRUE(std::filesystem::exists(database));
            std::ofstream(cache / "demo" / "stale.bin") << "x";
            EXPECT_EQ(0, pg.deleteCacheDB());
            EXPECT_FALSE(std::filesystem::exists(cache / "demo" / "stale.bin"));
            EXPECT_TRUE(std::filesystem::exists(database));
            EXPECT_EQ(1, pg.GetCacheManager()->IsOpened());
        }
        EXPECT_EQ(0, pg.StopManagers());
        EXPECT_EQ(0, GetLoadQueue().GetLiveCount());
        EXPECT_FALSE(pg.GetCacheManager()->GetDB() && pg.GetCacheManager()->GetDB()->IsOpen());
    }
    std::filesystem::remove_all(cache);
}

TEST_F(PlatformGlobalTest, DestroyAppendsTheEndLineToTheTraceLog)
{
    const std::filesystem::path log = OwnTemp("lumrt-pg-trace.log");
    std::ofstream(log, std::ios::binary) << "head\r\n";
    {
        Cy_PlatformGlobal pg;
        ASSERT_EQ(0, pg.CreatePlatformWindow());
        pg.m_traceLogFile.Set(log.u16string().c_str());
        pg.Destroy();
        pg.Destroy();  // once only
    }
    std::ifstream in(log, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(std::regex_match(
        text, std::regex("head\r\n[0-9]{4}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{3} end lumetra:[0-9a-f]+\r\n")))
        << text;
    std::filesystem::remove(log);
}


// SQLite accepts a configuration only while it is shut down: that tells
// whether a teardown shut it down.
bool SqliteShutDown()
{
    return sqlite3_config(SQLITE_CONFIG_LOG, nullptr, nullptr) == SQLITE_OK;
}

TEST_F(PlatformGlobalTest, OnlyTheLastTeardownShutsTheProcessServicesDown)
{
    const std::filesystem::path cache = OwnTemp("lumrt-pg-last") / "";
    std::filesystem::remove_all(cache);
    std::filesystem::create_directories(cache);
    const int before = Cy_PlatformGlobal::GetLiveCount();
    ASSERT_EQ(0, before) << "a platform global of another test is still alive";
    auto keyed = [&cache](Cy_PlatformGlobal& pg) {
        pg.m_key.Set(u"demo");
        pg.m_cachePath.Set(cache.u16string().c_str());
        pg.m_appDefUrl.Set(u"http://127.0.0.1/app/start.json");
        EXPECT_EQ(0, pg.StartManagers());
        ASSERT_TRUE(pg.GetCacheManager()->GetDB());
        EXPECT_TRUE(pg.GetCacheManager()->GetDB()->IsOpen());
    };
    ASSERT_EQ(SQLITE_OK, sqlite3_initialize());
    ASSERT_EQ(0, Cy_HttpSession::Get().Open(30, 0));
    {
        Cy_PlatformGlobal first;
        Cy_PlatformGlobal second;
        EXPECT_EQ(2, Cy_PlatformGlobal::GetLiveCount());
        keyed(first);
        EXPECT_EQ(0, second.StartManagers());  // the pools run already
        Cy_PreRenderManager* prerender = Cy_PreRenderManager::GetManager();
        prerender->Init();
        ASSERT_EQ(0, prerender->Start());
        second.Destroy();
        second.Destroy();  // counted once
        EXPECT_EQ(1, Cy_PlatformGlobal::GetLiveCount());
        EXPECT_FALSE(SqliteShutDown());
        EXPECT_EQ(1, Cy_HttpSession::Get().IsOpen());
        EXPECT_TRUE(first.GetCacheManager()->GetDB()->IsOpen());
        // The pools and the pre-render thread go on for the one left.
        EXPECT_EQ(2, GetLoadQueue().GetLiveCount());
        EXPECT_EQ(3, GetCommQueue().GetLiveCount());
        EXPECT_TRUE(prerender->IsRunning());

        first.Destroy();
        EXPECT_EQ(0, Cy_PlatformGlobal::GetLiveCount());
        EXPECT_EQ(0, GetLoadQueue().GetLiveCount());
        EXPECT_EQ(0, GetCommQueue().GetLiveCount());
        EXPECT_FALSE(prerender->IsRunning());
        EXPECT_FALSE(first.GetCacheManager()->GetDB()->IsOpen());
        EXPECT_TRUE(SqliteShutDown());
        EXPECT_EQ(0, Cy_HttpSession::Get().IsOpen());
        first.StopManagers();
    }
    // The destructors of globals already torn down count nothing again, and
    // a later global starts SQLite again with its database.
    EXPECT_EQ(0, Cy_PlatformGlobal::GetLiveCount());
    {
        Cy_PlatformGlobal later;
        keyed(later);
        later.StopManagers();
    }
    EXPECT_TRUE(SqliteShutDown());
    std::filesystem::remove_all(cache);
}


// A start-up failure posted to the platform window counts the platform
// global and the teardown drains it: however the host ends the object
// (counted, deleted, or torn down then deleted), it goes exactly once.
TEST_F(PlatformGlobalTest, APendingFailurePostNeitherKeepsNorFreesTheGlobalTwice)
{
    enum Host { kCounted, kDeleted, kDestroyedThenDeleted };
    for (Host host : {kCounted, kDeleted, kDestroyedThenDeleted}) {
        auto* pg = new Cy_PlatformGlobal;
        if (host == kCounted)
            pg->AddRef();
        ASSERT_EQ(0, pg->CreatePlatformWindow());
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(0, pg->GetPlatformWindow()->PostWindowMessage(Cy_Window::kMsgLoadFailure,
                                                                    Cy_WndMsgParam::Object(pg), {}));
        EXPECT_EQ(host == kCounted ? 3 : 2, pg->GetRefCount());
        switch (host) {
        case kCounted:
            pg->Destroy();
            EXPECT_EQ(1, pg->GetRefCount());
            pg->Release();
            break;
        case kDeleted:
            delete pg;
            break;
        case kDestroyedThenDeleted:
            pg->Destroy();
            delete pg;
            break;
        }
        EXPECT_EQ(0, Cy_PlatformGlobal::GetLiveCount()) << host;
    }
}

}  // namespace
}  // namespace lumrt
