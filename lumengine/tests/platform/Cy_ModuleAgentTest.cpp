// The module agent over the test module's two builds (the script API
// module and a second adaptor module) in the module folder the fixture
// sets: names and file names, kept modules, protocol adaptors first
// loaded first, the shutdown call, and loads that never leave the module
// folder.
#include "lumengine/platform/Cy_ModuleAgent.h"
#include "lumengine/platform/Cy_ProtocolAdaptor.h"

#include "../modules/LumRtTestModule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace lumrt {
namespace {

class ModuleAgentTest : public ::testing::Test {
protected:
    void SetUp() override { plat::SetModuleFolder(LUMENGINE_TEST_MODULES); }
    void TearDown() override
    {
        agent.Destroy();
        plat::SetModuleFolder(nullptr);
    }

    Cy_Module* Load(const char16_t* name, CY_MODULE_TYPE type, const char16_t* protocol = u"",
                    const char16_t* folder = u"")
    {
        return agent.LoadModule(Cy_XString(name), Cy_XString(folder), Cy_XString(), type, Cy_XString(protocol));
    }

    // The module an adaptor came from, by the header it sends.
    static std::u16string AdaptorModule(Cy_ProtocolAdaptor* adaptor)
    {
        adaptor->Init(u"myproto://host/x");
        Cy_XString* tag = adaptor->GetHTTPHeader()->Lookup(Cy_XString(u"X-Lum-Module"));
        return tag ? std::u16string(tag->GetString()) : std::u16string();
    }

    Cy_ModuleAgent agent;
};

TEST_F(ModuleAgentTest, FileNamesAreLowerCaseWithTheirExtension)
{
    const struct {
        const char16_t* name;
        const char16_t* file;
    } cases[] = {{u"x.DLL", u"x.dll"}, {u"x", u"x.dll"}, {u"MyLib", u"mylib.dll"}, {u"mylib", u"mylib.dll"},
                 {u"Cy.Report", u"cy.report.dll"}};
    for (const auto& c : cases)
        EXPECT_EQ(std::u16string(c.file), Cy_ModuleAgent::ModuleFileName(Cy_XString(c.name)).GetString())
            << Cy_XString(c.name).ToUtf8String();
}

TEST_F(ModuleAgentTest, NamesAreKeysAndTheFirstLoadStays)
{
    Cy_Module* upper = Load(u"LumRtProto", CY_MODULE_PROTOCOL, u"myproto");
    Cy_Module* lower = Load(u"lumrtproto", CY_MODULE_EXTENSION);
    ASSERT_NE(nullptr, upper);
    ASSERT_NE(nullptr, lower);
    EXPECT_NE(upper, lower);
    EXPECT_EQ(2, agent.GetModules().Count());
    EXPECT_EQ(upper->file, lower->file);
    EXPECT_EQ(std::string(LUMENGINE_TEST_MODULES) + "/liblumrtproto.so", upper->file.ToUtf8String());

    // Another type and protocol under a kept name: the first module as it was.
    EXPECT_EQ(upper, Load(u"LumRtProto", CY_MODULE_SCRIPTAPI, u"other"));
    EXPECT_EQ(CY_MODULE_PROTOCOL, upper->type);
    EXPECT_EQ(Cy_XString(u"myproto"), upper->protocol);
    EXPECT_EQ(upper, agent.GetModule(Cy_XString(u"LumRtProto")));
    EXPECT_EQ(1, agent.GetModules().IsExist(u"lumrtproto"));
    EXPECT_EQ(0, agent.GetModules().IsExist(u"LUMRTPROTO"));
    EXPECT_EQ(nullptr, Load(u"", CY_MODULE_EXTENSION));
}

TEST_F(ModuleAgentTest, TheFirstAdaptorModuleOfAProtocolServes)
{
    for (const bool protoFirst : {true, false}) {
        agent.Destroy();
        const char16_t* first = protoFirst ? u"lumrtproto" : u"lumscriptapi";
        const char16_t* second = protoFirst ? u"lumscriptapi" : u"lumrtproto";
        ASSERT_NE(nullptr, Load(first, CY_MODULE_PROTOCOL, u"myproto"));
        ASSERT_NE(nullptr, Load(second, CY_MODULE_PROTOCOL, u"myproto"));
        EXPECT_EQ(0, agent.GetModules().FindProtocol(u"myproto"));
        EXPECT_EQ(-1, agent.GetModules().FindProtocol(u"MyProto"));
        Cy_ProtocolAdaptor* adaptor = agent.CreateProtocolModule(Cy_XString(u"myproto"));
        ASSERT_NE(nullptr, adaptor);
        EXPECT_EQ(std::u16string(first), AdaptorModule(adaptor));
        EXPECT_EQ(std::u16string(u"http"), adaptor->GetUsingProtocol());
        agent.FreeProtocolModule(Cy_XString(u"myproto"), adaptor);
    }
    EXPECT_EQ(nullptr, agent.CreateProtocolModule(Cy_XString(u"")));
    EXPECT_EQ(nullptr, agent.CreateProtocolModule(Cy_XString(u"none")));
}

TEST_F(ModuleAgentTest, ClearingShutsTheScriptApiModuleDownOnceBeforeUnloading)
{
    // Our own loads keep both libraries mapped, so their counters stay
    // readable after the agent let them go.
    plat::ModuleHandle api = plat::LoadModule("lumscriptapi.dll");
    plat::ModuleHandle proto = plat::LoadModule("lumrtproto.dll");
    ASSERT_NE(nullptr, api);
    ASSERT_NE(nullptr, proto);
    auto apiCount = reinterpret_cast<LumRtTestShutdownCountFn>(plat::GetProcAddress(api, "LumRtTestShutdownCount"));
    auto protoCount =
        reinterpret_cast<LumRtTestShutdownCountFn>(plat::GetProcAddress(proto, "LumRtTestShutdownCount"));
    const int32_t apiBefore = apiCount();
    const int32_t protoBefore = protoCount();

    ASSERT_NE(nullptr, Load(u"lumscriptapi", CY_MODULE_SCRIPTAPI));
    ASSERT_NE(nullptr, Load(u"lumrtproto", CY_MODULE_PROTOCOL, u"myproto"));
    agent.Destroy();
    EXPECT_EQ(apiBefore + 1, apiCount());
    EXPECT_EQ(protoBefore, protoCount());
    EXPECT_EQ(0, agent.GetModules().Count());
    agent.Destroy();
    EXPECT_EQ(apiBefore + 1, apiCount());
    plat::FreeModule(api);
    plat::FreeModule(proto);
}

TEST_F(ModuleAgentTest, ModulesLoadFromTheModuleFolderOnly)
{
    // A module in a folder the caller names, not in the module folder: not
    // loaded, not searched for elsewhere.
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "lumrt-modules-elsewhere";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::filesystem::path(LUMENGINE_TEST_MODULES) / "liblumrtproto.so",
                               folder / "libelsewhere.so", std::filesystem::copy_options::overwrite_existing);
    const std::u16string where = folder.u16string();
    EXPECT_EQ(nullptr, Load(u"elsewhere", CY_MODULE_PROTOCOL, u"myproto", where.c_str()));
    EXPECT_EQ(0, agent.GetModules().Count());

    // A kept module named with a folder still comes from the module folder.
    Cy_Module* module = Load(u"lumrtproto", CY_MODULE_PROTOCOL, u"myproto", where.c_str());
    ASSERT_NE(nullptr, module);
    EXPECT_EQ(std::string(LUMENGINE_TEST_MODULES) + "/liblumrtproto.so", module->file.ToUtf8String());

    // Paths as names are refused; so are system libraries.
    for (const char16_t* name : {u"../rtmodules/lumrtproto", u"/usr/lib/x86_64-linux-gnu/libz", u"c", u"m"})
        EXPECT_EQ(nullptr, Load(name, CY_MODULE_EXTENSION)) << Cy_XString(name).ToUtf8String();
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace lumrt
