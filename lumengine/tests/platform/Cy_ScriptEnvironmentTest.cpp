// The script environment and the application start over the test module:
// the start-up record, the template map, the fetches of the three kinds,
// the run of the framework then component scripts, the exception reports,
// the global value file and the application's load.
#include "IdeSocketPeer.h"
#include "PlatformGlobalFixture.h"

#include "lumengine/platform/Cy_ModuleAgent.h"
#include "lumengine/platform/Cy_ScriptApiPlugin.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/window/Cy_Window.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace lumrt {
namespace {

// Drives a Cy_PlatformGlobal through its start with scripts served from a table instead of a
// network. Start builds the global, its two windows and a parsed bootstrap; a test then calls
// PrepareExecutionEnvironment, which fetches the files and runs the framework and component
// scripts, and LoadApplication, which calls the script's load function. Results are read from the
// module's log, the splash's stage texts, the traces and the list of requests. The global keeps a
// plain pointer to the loads, so the loads are joined first, then the global is released, and the
// loads go last.
class ScriptEnvironmentTest : public testpg::PlatformGlobalTest {
protected:
    // A platform global with a splash and a platform window whose bootstrap
    // lists the framework, component and form files given, served by the
    // loads' table.
    void Start(const std::vector<std::pair<std::string, std::optional<std::string>>>& framework,
               const std::vector<std::pair<std::string, std::optional<std::string>>>& component = {},
               const std::vector<std::pair<std::string, std::optional<std::string>>>& form = {})
    {
        // Held counted, as the hosts hold it: posted records count it too.
        pg.reset(new Cy_PlatformGlobal);
        // This is the count that the Release deleter gives back.
        pg->AddRef();
        pg->m_key.Set(u"demo");
        ASSERT_EQ(0, pg->CreatePlatformWindow());
        ASSERT_EQ(0, pg->CreateSplashWindow());
        loads = std::make_unique<testpg::TableLoads>(*pg);
        pg->SetBootstrapLoads(loads.get());
        std::string json = R"({"runtime":{)";
        const auto list = [&](const char* name, const auto& files) {
            json += std::string("\"") + name + "\":[";
            for (size_t i = 0; i < files.size(); ++i) {
                json += (i ? ",\"" : "\"") + files[i].first + "\"";
                // An entry without text stands for a file whose load fails.
                loads->texts[files[i].first] = files[i].second;
            }
            json += "],";
        };
        list("framework", framework);
        list("component", component);
        list("form", form);
        json += R"("jadl":{"launch":"http://h/app/app.jadl"}}})";
        loads->texts["http://h/app/app.jadl"] = "<jadl/>";
        Cy_XString text;
        text.SetUtf8(json.c_str());
        ASSERT_EQ(0, pg->GetBootstrap()->Parse(text, Cy_XString(u"http://h/app/start.json")));
        // Copied now, because the bootstrap is gone once the environment has been prepared
        // successfully.
        pg->m_appDefUrl = pg->GetBootstrap()->GetJADL();
    }
    void TearDown() override
    {
        if (loads)
            loads->Join();
        // Must come before the loads are reset. Left to the destructors the order would be
        // reversed, since loads is declared after pg and would be destroyed first.
        pg.reset();
        loads.reset();
        testpg::PlatformGlobalTest::TearDown();
    }
    void SetOptions(uint32_t size, int32_t result, int32_t table)
    {
        const LumRtTestOptions options{size, result, table};
        Fn<LumRtTestSetOptionsFn>("LumRtTestSetOptions")(&options);
    }
    bool TracedAtLevel1(const std::string& part)
    {
        for (const auto& line : Traces())
            if (line.level == 1 && line.text.find(part) != std::string::npos)
                return true;
        return false;
    }

    // Drops one count instead of deleting, since a posted record may still hold the global.
    struct Release {
        void operator()(Cy_PlatformGlobal* global) const { global->Release(); }
    };
    std::unique_ptr<Cy_PlatformGlobal, Release> pg;
    std::unique_ptr<testpg::TableLoads> loads;
};

// Logs key, URL, global value and the global's address, separated by single spaces. With no global
// value two spaces stand next to each other, as the first test expects.
const char* kLoadScript = R"(var application = { load: function (k, u) {
    lumetra.__log("load " + k + " " + u + " " + (this._globalvalue || "") + " " + lumetra.__platformGlobal()); } };)";

TEST_F(ScriptEnvironmentTest, TheApplicationLoadsWithItsStagesInOrder)
{
    Start({{"http://h/fw/one.js", "lumetra.__log('one');"}, {"http://h/fw/two.js", kLoadScript}},
          {{"http://h/comp/c.js", "lumetra.__log('component');"}}, {{"http://h/form/f.js", "lumetra.__log('form');"}});
    ASSERT_EQ(0, pg->PrepareExecutionEnvironment(Cy_XString()));
    EXPECT_EQ(nullptr, pg->GetBootstrap());
    EXPECT_EQ(0, pg->LoadApplication(pg->m_key, pg->m_appDefUrl, Cy_XString(), 0));
    // Form scripts are fetched, not run; the native found this instance.
    EXPECT_EQ("one\ncomponent\nload demo http://h/app/app.jadl  " +
                  std::to_string(reinterpret_cast<uintptr_t>(pg.get())) + "\n",
              ModuleLog());
    // The kinds are requested in the order framework, component, form, definition.
    EXPECT_EQ((std::vector<std::string>{"http://h/fw/one.js", "http://h/fw/two.js", "http://h/comp/c.js",
                                        "http://h/form/f.js", "http://h/app/app.jadl"}),
              loads->Requests());
    EXPECT_EQ((std::vector<std::string>{"Start Initialization", "Load Framework Module", "Execute Framework Script",
                                        "Load Application"}),
              Stages(*pg));
    EXPECT_EQ(0, pg->DestroyExecutionEnvironment());
    EXPECT_EQ(0, pg->GetModuleAgent()->GetModules().Count());
}

TEST_F(ScriptEnvironmentTest, TheStartUpRecordIsChecked)
{
    // A record is accepted from exactly kPluginRecordMinSize on, and only with a result other than
    // 0; the third row fails on its result.
    const struct {
        uint32_t size;
        int32_t result;
        int prepared;
    } rows[] = {{31, 1, -1}, {kPluginRecordMinSize - 1, 1, -1}, {0, 0, -1}, {kPluginRecordMinSize, 1, 0}};
    for (const auto& row : rows) {
        SetOptions(row.size, row.result, 0);
        Start({{"http://h/fw/one.js", "lumetra.__log('ran');"}});
        // The module's log outlives a single pass, so each row starts from an empty one.
        Fn<LumRtTestClearLogFn>("LumRtTestClearLog")();
        EXPECT_EQ(row.prepared, pg->PrepareExecutionEnvironment(Cy_XString())) << row.size;
        // A refused module only returns -1: no failure text, nothing fetched.
        const std::vector<std::string> stages{"Start Initialization", "Load Framework Module"};
        if (row.prepared != 0) {
            EXPECT_EQ(stages, Stages(*pg)) << row.size;
            EXPECT_TRUE(loads->Requests().empty());
            EXPECT_EQ(0, pg->GetModuleAgent()->GetModules().Count());
            EXPECT_EQ("", ModuleLog());
        } else {
            EXPECT_EQ("ran\n", ModuleLog());
        }
        // The next pass builds a new global and new loads; the old ones are taken down in the
        // order TearDown uses.
        loads->Join();
        pg.reset();
    }
}

TEST_F(ScriptEnvironmentTest, TemplatesWithAnAbsentParentGoWithTheirChildren)
{
    // The last argument turns on the module's template table; the other tests here leave it at 0
    // or unset.
    SetOptions(0, 1, 1);
    // Only lumetra.tools exists: "orphan" names an absent parent and takes "orphankid" with it,
    // "empty" is not made either, and "tools" hangs under lumetra, not in the global scope.
    Start({{"http://h/fw/one.js",
            "lumetra.__log([typeof lumetra.tools, typeof orphan, typeof orphankid, typeof empty,"
            " typeof tools].join());"}});
    ASSERT_EQ(0, pg->PrepareExecutionEnvironment(Cy_XString()));
    EXPECT_EQ("object,undefined,undefined,undefined,undefined\n", ModuleLog());
}

TEST_F(ScriptEnvironmentTest, AMissingFrameworkScriptFailsAfterEveryRequestCompleted)
{
    Start({{"http://h/fw/1.js", "lumetra.__log('1');"},
           {"http://h/fw/2.js", "lumetra.__log('2');"},
           {"http://h/fw/3.js", std::nullopt},
           {"http://h/fw/4.js", "lumetra.__log('4');"},
           {"http://h/fw/5.js", "lumetra.__log('5');"}},
          {{"http://h/comp/c.js", "lumetra.__log('c');"}});
    EXPECT_EQ(-1, pg->PrepareExecutionEnvironment(Cy_XString()));
    // Five requests are the framework files alone; the component file is not asked for after the
    // failure.
    EXPECT_EQ(5u, loads->Requests().size());
    {
        // Every one finished before the platform global went on.
        EXPECT_EQ(5, pg->GetBootstrap()->Count(Cy_Bootstrap::kFramework, 1));
    }
    // Not even the four scripts that arrived were run.
    EXPECT_EQ("", ModuleLog());
    EXPECT_EQ(testpg::kFailureText, Stages(*pg).back());
}

TEST_F(ScriptEnvironmentTest, AThrowingFrameworkScriptStopsBeforeTheComponents)
{
    Start({{"http://h/fw/one.js", "lumetra.__log('one');"},
           {"http://h/fw/bad.js", "throw new Error('framework broke');"},
           {"http://h/fw/three.js", "lumetra.__log('three');"}},
          {{"http://h/comp/c.js", "lumetra.__log('component');"}});
    EXPECT_EQ(-1, pg->PrepareExecutionEnvironment(Cy_XString()));
    // "three" and "component" are missing: the first exception ends the run.
    EXPECT_EQ("one\n", ModuleLog());
    EXPECT_TRUE(TracedAtLevel1("framework broke")) << (Traces().empty() ? "" : Traces()[0].text);
    // The listener posted 0x705 to the platform window; its run shows the
    // failure.
    EXPECT_NE(testpg::kFailureText, Stages(*pg).back());
    Pump();
    EXPECT_EQ(testpg::kFailureText, Stages(*pg).back());
    EXPECT_EQ(1, pg->GetSplashWindow()->IsClickToClose());
}

TEST_F(ScriptEnvironmentTest, TheGlobalValueFileJoinsTheSetting)
{
    Cy_XString cache;
    ASSERT_EQ(0, Cy_SystemUtil::ConvertRealPath(Cy_XString(u"%CACHE%"), Cy_XString(), cache));
    // A name of this process's own: two runs at once share the cache folder.
    const std::string name = "lumrt-global-value-" + std::to_string(::getpid()) + ".txt";
    const std::filesystem::path file = std::filesystem::path(cache.ToUtf8String()) / name;
    const struct {
        const char* content;  // null: no file
        int result;
        const char* value;
    } rows[] = {{"b=2", 0, "a=1,b=2"}, {"", -1, "a=1"}, {nullptr, -1, "a=1"}};
    // A file's text is appended after a comma, so "a=1" and "b=2" give "a=1,b=2". An empty file
    // fails like a missing one and leaves the setting as it was.
    for (const auto& row : rows) {
        std::filesystem::remove(file);
        if (row.content)
            std::ofstream(file, std::ios::binary) << row.content;
        Start({{"http://h/fw/two.js", kLoadScript}});
        pg->m_globalValue.Set(u"a=1");
        pg->m_globalValueFile.SetUtf8(name.c_str());
        ASSERT_EQ(0, pg->PrepareExecutionEnvironment(Cy_XString()));
        // Has to precede LoadApplication, whose script reads the joined value from
        // this._globalvalue.
        EXPECT_EQ(row.result, pg->LoadGlobalValueFile());
        EXPECT_EQ(row.value, pg->m_globalValue.ToUtf8String());
        Fn<LumRtTestClearLogFn>("LumRtTestClearLog")();
        EXPECT_EQ(0, pg->LoadApplication(pg->m_key, Cy_XString(u"u"), Cy_XString(), 0));
        EXPECT_EQ(std::string("load demo u ") + row.value + " " + std::to_string(reinterpret_cast<uintptr_t>(pg.get())) +
                      "\n",
                  ModuleLog());
        EXPECT_EQ(0, pg->DeleteGlobalValueFile());
        EXPECT_EQ(row.result == 0 ? 2 : 0, pg->m_globalValueFileState);
        // The file has to be gone only if it was loaded; the empty one may remain, so the test
        // removes it itself.
        EXPECT_FALSE(row.result == 0 && std::filesystem::exists(file));
        loads->Join();
        pg.reset();
    }
    std::filesystem::remove(file);
}

TEST_F(ScriptEnvironmentTest, AMissingApplicationOrLoadFailsTheStart)
{
    // In turn: no application object, no load member, a load that is not a function, and a load
    // that throws. All four scripts run without error, so the preparation succeeds and only
    // LoadApplication fails.
    for (const char* script : {"var x = 1;", "var application = {};", "var application = { load: 5 };",
                               "var application = { load: function () { throw new Error('no'); } };"}) {
        Start({{"http://h/fw/a.js", script}});
        ASSERT_EQ(0, pg->PrepareExecutionEnvironment(Cy_XString()));
        EXPECT_EQ(-1, pg->LoadApplication(pg->m_key, pg->m_appDefUrl, Cy_XString(), 0)) << script;
        EXPECT_EQ(testpg::kFailureText, Stages(*pg).back()) << script;
        loads->Join();
        pg.reset();
    }
}


// A main window made with its painter while the context runs hands its
// handle to the IDE for the debugger (code 105, "0x%08X"); other windows,
// or one made without painter, do not.
TEST_F(ScriptEnvironmentTest, TheMainWindowReachesTheIdesDebugger)
{
    Start({{"http://h/fw/app.js", kLoadScript}});
    ASSERT_EQ(0, pg->PrepareExecutionEnvironment(Cy_XString()));
    testide::Ide ide(11, 0x2A);
    // The same number as the peer's window, so that the records reach it.
    pg->m_ideWindow = 11;
    pg->m_debuggerWanted = 1;
    struct Row {
        int main;
        int painter;
    } rows[] = {{0, 1}, {1, 0}, {1, 1}};
    std::vector<std::string> shown;
    for (const Row& row : rows) {
        auto* window = new Cy_Window;
        // Keeps the object alive after Destroy until the Release below.
        window->AddRef();
        window->mainWindow = row.main;
        ASSERT_EQ(1, window->Create(WS_POPUP, 0, 0, 20, 20, nullptr, row.painter));
        if (row.main && row.painter) {
            char text[16];
            // The handle is cut to its low 32 bits and padded to eight digits: 0x1A2B becomes
            // "0x00001A2B".
            std::snprintf(text, sizeof text, "0x%08X", unsigned(reinterpret_cast<uintptr_t>(window->hwnd)));
            shown.push_back(text);
        }
        window->mainWindow = 0;  // its end would post the thread's quit
        window->Destroy();
        window->Release();
    }
    const auto received = ide.Received();
    ASSERT_EQ(shown.size(), received.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        Cy_XString text;
        text.SetUtf8(shown[i].c_str());
        // The length passed counts the terminator.
        const plat::HostRecord record = plat::MakeHostRecord(105, uint32_t(::getpid()), 0, u"demo",
                                                             text.GetString(), uint32_t(text.GetLength() + 1), 0);
        EXPECT_EQ(105u, testide::Get32(received[i].data()));
        // The first four received bytes hold the code, and the record follows them.
        EXPECT_TRUE(std::equal(record.bytes.begin(), record.bytes.end(), received[i].begin() + 4)) << shown[i];
    }
    // The peer ends with this body, before TearDown releases the global.
    pg->m_ideWindow = 0;
}

}  // namespace
}  // namespace lumrt
