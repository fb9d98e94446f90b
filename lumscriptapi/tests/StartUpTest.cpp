// The module inside the runtime's own start-up: a platform global whose
// bootstrap lists one framework script prepares its script environment,
// its module agent loads the module by name and installs "lumetra", and
// the framework script sees every native; the environment's teardown
// gives the module up again, through its shutdown export, and unloads
// it. A library under the module's name without the start-up export
// fails the start.
#include "lumengine/platform/Cy_Bootstrap.h"
#include "lumengine/platform/Cy_ModuleAgent.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "lumv8base/script/Cy_ScriptEngine.h"
#include "lumv8base/script/Cy_ScriptUtil.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>

#include <map>
#include <string>
#include <vector>

namespace lumrt {
namespace {

// Every file comes from the table at once, on the calling thread.
class TableLoads : public Cy_BootstrapLoads {
public:
    explicit TableLoads(Cy_PlatformGlobal& owner) : m_owner(owner) {}
    int LoadBuffer(const Cy_XString& url, Cy_Buffer& out) override
    {
        asked.push_back(url.ToUtf8String());
        const auto found = texts.find(url.ToUtf8String());
        if (found == texts.end())
            return -1;
        out.Set(found->second.data(), static_cast<int32_t>(found->second.size()));
        return 0;
    }
    int StartTextLoad(const Cy_XString& url, const Cy_XString&) override
    {
        asked.push_back(url.ToUtf8String());
        const auto found = texts.find(url.ToUtf8String());
        if (found == texts.end())
            return m_owner.GetBootstrap()->FileFinished(url, Cy_Buffer(), 0), 0;
        m_owner.GetBootstrap()->FileFinished(
            url, Cy_Buffer(found->second.data(), static_cast<int32_t>(found->second.size())), 1);
        return 0;
    }
    std::map<std::string, std::string> texts;
    std::vector<std::string> asked;

private:
    Cy_PlatformGlobal& m_owner;
};

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override { plat::headless::Reset(); }
    void TearDown() override { plat::headless::Reset(); }
};

TEST_F(StartUpTest, TheRuntimeLoadsTheModuleAndItsScriptsSeeEveryNative)
{
    auto* pg = new Cy_PlatformGlobal;
    pg->AddRef();
    pg->m_key.Set(u"demo");
    ASSERT_EQ(0, pg->CreatePlatformWindow());
    ASSERT_EQ(0, pg->CreateSplashWindow());
    TableLoads loads(*pg);
    pg->SetBootstrapLoads(&loads);
    loads.texts["http://h/fw/one.js"] =
        "var seen = [typeof lumetra, Object.keys(lumetra).filter(function(n){ return /^__/.test(n); }).length,"
        " typeof lumetra.__createWindowHandle, String(lumetra.__setWindowHandleResizingBorderSize(1))].join();";
    loads.texts["http://h/app/app.jadl"] = "<jadl/>";
    Cy_XString bootstrap;
    bootstrap.SetUtf8(R"({"runtime":{"framework":["http://h/fw/one.js"],"component":[],"form":[],)"
                      R"("jadl":{"launch":"http://h/app/app.jadl"}}})");
    ASSERT_EQ(0, pg->GetBootstrap()->Parse(bootstrap, Cy_XString(u"http://h/app/start.json")));
    pg->m_appDefUrl = pg->GetBootstrap()->GetJADL();

    ASSERT_EQ(0, pg->PrepareExecutionEnvironment(Cy_XString()));
    ASSERT_NE(nullptr, pg->GetModuleAgent()->GetModule(Cy_XString(u"lumscriptapi")));
    {
        v8::HandleScope scope(Cy_ScriptEngine::GetIsolate());
        v8::Local<v8::Value> result;
        ASSERT_EQ(0, pg->RunScript(Cy_XString(u"probe"), Cy_XString(u"seen"), nullptr, result));
        Cy_XString text;
        Cy_ScriptUtil::V8ValueToXString(result, text);
        EXPECT_EQ("object,458,function,undefined", text.ToUtf8String());
    }
    // The shutdown the agent calls as it gives the module up is the
    // module's own export, and the module is gone from the process after.
    Cy_Module* module = pg->GetModuleAgent()->GetModule(Cy_XString(u"lumscriptapi"));
    ASSERT_NE(nullptr, module->GetProc("Cy_PluginShutdown"));
    EXPECT_EQ(1, reinterpret_cast<int (*)()>(module->GetProc("Cy_PluginShutdown"))());
    const std::string path = module->file.ToUtf8String();
    void* loaded = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(nullptr, loaded) << path;
    dlclose(loaded);
    EXPECT_EQ(0, pg->DestroyExecutionEnvironment());
    EXPECT_EQ(0, pg->GetModuleAgent()->GetModules().Count());
    EXPECT_EQ(nullptr, dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD)) << path;
    pg->Release();
}

// A library under the module's name that lacks the start-up export (here
// the runtime's own allocator) is given up again and the start fails
// before any script is fetched.
TEST_F(StartUpTest, AModuleWithoutTheStartUpExportFailsTheStart)
{
    const std::string folder = ::testing::TempDir() + "lumscriptapi_noexport_" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    const std::string stranger = plat::ModuleFolder() + "/liblummem.so";
    ASSERT_TRUE(std::filesystem::exists(stranger)) << stranger;
    std::filesystem::remove(folder + "/liblumscriptapi.so");
    std::filesystem::create_symlink(stranger, folder + "/liblumscriptapi.so");
    plat::SetModuleFolder(folder.c_str());
    struct Restore {
        std::string folder;
        ~Restore()
        {
            plat::SetModuleFolder(nullptr);
            std::filesystem::remove_all(folder);
        }
    } restore{folder};

    // It loads by the name, and has no start-up export.
    plat::ModuleHandle same = plat::LoadModule("lumscriptapi.dll");
    ASSERT_NE(nullptr, same);
    EXPECT_EQ(nullptr, plat::GetProcAddress(same, "Cy_PluginInitialize"));
    plat::FreeModule(same);

    auto* pg = new Cy_PlatformGlobal;
    pg->AddRef();
    ASSERT_EQ(0, pg->CreatePlatformWindow());
    TableLoads loads(*pg);
    pg->SetBootstrapLoads(&loads);
    Cy_XString bootstrap;
    bootstrap.SetUtf8(R"({"runtime":{"framework":["http://h/fw/one.js"],"component":[],"form":[],)"
                      R"("jadl":{"launch":"http://h/app/app.jadl"}}})");
    ASSERT_EQ(0, pg->GetBootstrap()->Parse(bootstrap, Cy_XString(u"http://h/app/start.json")));
    EXPECT_EQ(-1, pg->PrepareExecutionEnvironment(Cy_XString()));
    EXPECT_EQ(0, pg->GetModuleAgent()->GetModules().Count());
    EXPECT_TRUE(loads.asked.empty());
    pg->Release();
}

}  // namespace
}  // namespace lumrt
