// A plug-in element hosting a real plug-in: the embedding tests' plug-in
// registered for its MIME type in a machine registry of the test's own and
// found in the module folder, made, created, scripted and destroyed
// through the plug-in natives; a type no plug-in is registered for loads
// nothing, and the install native installs nothing either way.
#include "LumetraFixture.h"

#include "lumengine/embedding/Cy_PluginObjectHandleManager.h"
#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumengine/tests/embedding/plugins/NPTestProbe.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "platform/module/Module.h"
#include "platform/registry/Registry.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace lumrt {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the fixture's life.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_saved = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (m_saved)
            setenv(m_name, m_saved->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_saved;
};

class PluginElementHostTest : public testapi::LumetraTest {
protected:
    void SetUp() override
    {
        char templ[] = "/tmp/lumscriptapi-np.XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(templ));
        m_root = templ;
        m_user.emplace("XDG_CONFIG_HOME", (m_root / "user").string());
        m_machine.emplace("XDG_CONFIG_DIRS", (m_root / "machine").string());
        // Registered as a user key, then published as the machine's (whose
        // keys the registry reads only).
        Register(u"TestPlug", u"lumnptest", u"application/x-lumtest");
        fs::create_directories(m_root / "machine/lumetra/registry/LocalMachine");
        for (const auto& entry : fs::directory_iterator(m_root / "user/lumetra/registry/CurrentUser"))
            fs::copy(entry.path(), m_root / "machine/lumetra/registry/LocalMachine" / entry.path().filename(),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        plat::SetModuleFolder(LUMSCRIPTAPI_TEST_MODULES);
        m_module = plat::LoadModule("lumnptest");
        ASSERT_NE(nullptr, m_module);
        probe = reinterpret_cast<NPTestProbeFunc>(plat::GetProcAddress(m_module, "NPTest_Probe"))();
        *probe = NPTestProbe{};
        testapi::LumetraTest::SetUp();
        window = Js("lumetra.__createWindowHandle(0, {}, 0, 0, 0, 200, 100, 0, false, true, false)");
        ASSERT_NE("undefined", window);
    }
    void TearDown() override
    {
        if (!window.empty()) {
            Drain(std::stoi(window));
            Js("lumetra.__closeWindowHandle(" + window + ")");
            Pump();
        }
        Cy_PluginObjectHandleManager::GetManager()->Clear();
        testapi::LumetraTest::TearDown();
        if (m_module)
            plat::FreeModule(m_module);
        plat::SetModuleFolder(nullptr);
        m_machine.reset();
        m_user.reset();
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }
    static void Register(const std::u16string& name, const std::u16string& path, const std::u16string& types)
    {
        const std::u16string keyPath = u"Software\\MozillaPlugins\\" + name;
        plat::HKEY key = nullptr;
        ASSERT_EQ(0u, plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, keyPath.c_str(), 0, nullptr, 0,
                                            plat::KEY_ALL_ACCESS, nullptr, &key, nullptr));
        plat::RegSetValueExW(key, u"Path", 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(path.c_str()),
                             uint32_t((path.size() + 1) * 2));
        plat::RegSetValueExW(key, u"MIMEType", 0, plat::REG_SZ, reinterpret_cast<const uint8_t*>(types.c_str()),
                             uint32_t((types.size() + 1) * 2));
        plat::RegCloseKey(key);
    }
    // A plug-in element of the type, its control created as script does.
    std::string MakePlugin(const std::string& type)
    {
        const std::string plugin = Js("var p = lumetra.__createPluginElementHandle({}, " + window +
                                      ", 10, 10, 60, 40); lumetra.__appendElementHandle(0, p);"
                                      "lumetra.__setPluginElementHandleMIMEType(p, '" + type + "');"
                                      "lumetra.__createdPluginElementHandle(p); p");
        Drain(std::stoi(window));
        Pump();
        return plugin;
    }
    bool InWrapperList(const std::string& plugin)
    {
        Cy_Window* w = Cy_WindowHandleManager::Find(std::stoi(window));
        const std::vector<Cy_SGWrapperNode*> list = w ? w->GetWrapperList() : std::vector<Cy_SGWrapperNode*>();
        return std::find(list.begin(), list.end(), CyFindElementNode(std::stoi(plugin))) != list.end();
    }

    NPTestProbe* probe = nullptr;
    std::string window;

private:
    fs::path m_root;
    std::optional<ScopedEnv> m_user;
    std::optional<ScopedEnv> m_machine;
    plat::ModuleHandle m_module = nullptr;
};

TEST_F(PluginElementHostTest, ARegisteredPluginStartsAndAnswersScript)
{
    const std::string plugin = MakePlugin("application/x-lumtest");
    ASSERT_NE("undefined", plugin);
    EXPECT_EQ(1, probe->news);
    EXPECT_TRUE(InWrapperList(plugin));
    EXPECT_EQ("true", Js("lumetra.__getPluginElementHandleIsInstalled(" + plugin + ")"));
    EXPECT_EQ("true", Js("lumetra.__isPluginElementHandleLoaded(" + plugin + ")"));
    // The plug-in's scriptable object: its property and its method.
    EXPECT_EQ("7", Js("lumetra.__getPluginElementHandleAttribute(" + plugin + ", 'value')"));
    Js("lumetra.__setPluginElementHandleAttribute(" + plugin + ", 'value', 12)");
    EXPECT_EQ(12, probe->value);
    EXPECT_EQ("5", Js("lumetra.__callPluginElementHandleMethod(" + plugin + ", 'add', 2, 3)"));
    EXPECT_EQ("undefined", Js("String(lumetra.__callPluginElementHandleMethod(" + plugin + ", 'missing', 2))"));
    // The same object through a plug-in object handle, until it is dropped.
    Js("var o = lumetra.__getPluginElementHandleObject(" + plugin + ")");
    EXPECT_EQ("object", Js("typeof o"));
    EXPECT_EQ("9", Js("lumetra.__callPluginObjectHandleMethod(o, 'add', 4, 5)"));
    EXPECT_EQ("3", Js("lumetra.__callPluginObjectHandleScriptMethod(o, 'add', 1, 2)"));
    EXPECT_EQ("12", Js("lumetra.__getPluginObjectHandleAttribute(o, 'value')"));
    Js("lumetra.__setPluginObjectHandleAttribute(o, 'value', 4)");
    EXPECT_EQ(4, probe->value);
    Js("lumetra.__destroyPluginObjectHandle(o)");
    EXPECT_EQ("undefined", Js("String(lumetra.__callPluginObjectHandleMethod(o, 'add', 4, 5))"));
    // Installing changes nothing and starts nothing more.
    EXPECT_EQ("undefined", Js("lumetra.__callPluginElementHandleInstall(" + plugin + ")"));
    EXPECT_EQ(1, probe->news);
    Js("lumetra.__destroyElementHandle(0, " + plugin + ")");
    Drain(std::stoi(window));
    Pump();
    EXPECT_EQ(1, probe->destroys);
    EXPECT_EQ(nullptr, CyFindElementNode(std::stoi(plugin)));
}

TEST_F(PluginElementHostTest, ATypeNoPluginIsRegisteredForLoadsNothing)
{
    const std::string plugin = MakePlugin("application/x-unregistered");
    ASSERT_NE("undefined", plugin);
    EXPECT_EQ(0, probe->news);
    EXPECT_EQ("false", Js("lumetra.__getPluginElementHandleIsInstalled(" + plugin + ")"));
    EXPECT_EQ("false", Js("lumetra.__isPluginElementHandleLoaded(" + plugin + ")"));
    EXPECT_EQ("undefined", Js("lumetra.__callPluginElementHandleInstall(" + plugin + ")"));
    EXPECT_EQ("false", Js("lumetra.__getPluginElementHandleIsInstalled(" + plugin + ")"));
    EXPECT_EQ("undefined", Js("String(lumetra.__callPluginElementHandleMethod(" + plugin + ", 'add', 2, 3))"));
    Js("lumetra.__destroyElementHandle(0, " + plugin + ")");
}

}  // namespace
}  // namespace lumrt
