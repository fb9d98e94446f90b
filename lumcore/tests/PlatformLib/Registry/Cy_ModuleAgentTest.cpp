// The module agent against stand-in component modules built into a test
// module folder: which names it takes, the load order of a type definition's
// modules, missing modules, class objects made by a module and found
// through the class registry, and protocol adaptors.
#include "lumcore/PlatformLib/Registry/Cy_ModuleAgent.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "platform/error/LastError.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"
#include "tests/PlatformLib/Registry/TestModules/LoadLog_p.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

constexpr uint32_t kUntouched = 0x5EEDu;

class ModuleAgentTest : public ::testing::Test {
protected:
    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();

    void SetUp() override
    {
        plat::SetModuleFolder(std::filesystem::absolute(LUM_TEST_MODULE_DIR).string().c_str());
        global->SetTypeDefinitionName("agent-test.xml");
        LumTestLogClear();
    }
    void TearDown() override
    {
        // Class objects a module made go with the registries, before the
        // agent unloads the module.
        global->Close();
        global = nullptr;
        CyGetApp()->GetContextList().Remove("agent-test.xml");
        CyGetApp()->RemoveModuleAgent("agent-test.xml");
        plat::SetModuleFolder(nullptr);
    }

    // A type-definition context loaded from components (and modules), shared
    // through the application under the global's type-definition name.
    Cy_TypeDefinitionContext* LoadContext(const std::string& components, const std::string& modules = "")
    {
        Cy_ObjectPtrT<Cy_TypeDefinitionContext> context = new Cy_TypeDefinitionContext();
        context->SetName("agent-test.xml");
        EXPECT_GE(CyGetApp()->GetContextList().Add("agent-test.xml", context.Get()), 0);
        Cy_ObjectPtrT<Cy_XmlDoc> document =
            ParseXml("<TypeDefinition><Services><Service prefixid='a' url='b'/></Services>" + modules +
                     "<Components>" + components + "</Components></TypeDefinition>");
        EXPECT_EQ(context->LoadContextNode(Cy_XmlNode(document->GetRootNode()), global.Get()), 0);
        return context.Get();
    }
};

TEST_F(ModuleAgentTest, OnlyPlainNamesReachTheLoader)
{
    struct Row {
        const char* name;
        bool plain;
    } const rows[] = {
        {"lumsheet", true}, {"LumSheet.DLL", true}, {"lum_sheet2", true},  {"../lumsheet", false},
        {"a/b", false},     {"a\\b", false},        {"..", false},         {"lum.sheet", false},
        {"lum sheet", false}, {"", false},          {".dll", false},       {"lumsheet.so", false},
        {"lum\xc3\xa9", false}, {"C:lumsheet", false},
    };
    Cy_ObjectPtrT<Cy_ModuleAgent> agent = new Cy_ModuleAgent();
    for (const Row& row : rows) {
        EXPECT_EQ(Cy_ModuleAgent::IsPlainModuleName(row.name), row.plain) << row.name;
        if (row.plain)
            continue;
        plat::SetLastError(kUntouched);
        EXPECT_FALSE(agent->LoadModule(row.name, "", "", global.Get())) << row.name;
        EXPECT_EQ(agent->AddModule(row.name, global.Get()), 0) << row.name;
        EXPECT_EQ(plat::GetLastError(), kUntouched) << row.name;  // the loader was never asked
    }
    EXPECT_EQ(agent->GetModuleCount(), 0);
    EXPECT_STREQ(LumTestLogText(), "");
}

TEST_F(ModuleAgentTest, FileNamesAreLowerCasedOnlyWithTheExtension)
{
    EXPECT_STREQ(Cy_ModuleAgent::ModuleFileName("LumSheet.DLL").GetString(), "lumsheet.dll");
    EXPECT_STREQ(Cy_ModuleAgent::ModuleFileName("LumSheet").GetString(), "LumSheet.dll");

    Cy_ObjectPtrT<Cy_ModuleAgent> agent = new Cy_ModuleAgent();
    Cy_ModulePtr module = agent->LoadModule("LUMSHEET.dll", "", "", global.Get());
    ASSERT_TRUE(module);
    EXPECT_STREQ(module->GetName(), "LUMSHEET.dll");
    EXPECT_EQ(std::filesystem::path(module->GetPath().GetString()).filename(), "liblumsheet.so");
    // Without the extension the capitals stay, and no such file exists.
    EXPECT_FALSE(agent->LoadModule("LUMSHEET", "", "", global.Get()));
}

TEST_F(ModuleAgentTest, ACallersModuleIsKeptUnderItsOwnName)
{
    Cy_ObjectPtrT<Cy_ModuleAgent> agent = new Cy_ModuleAgent();
    EXPECT_EQ(agent->AddLoadedModule(nullptr), 0);
    Cy_ModulePtr module = agent->LoadModule("lumsheet", "/elsewhere", "1.0", global.Get());
    ASSERT_TRUE(module);
    EXPECT_EQ(agent->AddLoadedModule(module.Get()), 1);
    EXPECT_EQ(agent->GetModule("lumsheet"), module.Get());
    EXPECT_EQ(agent->AddLoadedModule(module.Get()), 1);
    // Another module of the same name does not displace the listed one.
    Cy_ModulePtr again = agent->LoadModule("lumsheet", "", "", global.Get());
    ASSERT_TRUE(again);
    EXPECT_EQ(agent->AddLoadedModule(again.Get()), 0);
    EXPECT_EQ(agent->GetModuleCount(), 1);
    EXPECT_EQ(agent->GetModule("lumsheet"), module.Get());
}

TEST_F(ModuleAgentTest, CoreModuleNamesInAnyCaseLoadNothing)
{
    Cy_ObjectPtrT<Cy_ModuleAgent> agent = new Cy_ModuleAgent();
    for (const char* name : {"lumv8base", "LUMRECORDS", "LumWire", "lumENGINE"}) {
        plat::SetLastError(kUntouched);
        EXPECT_EQ(agent->AddModule(name, global.Get()), 1) << name;
        EXPECT_EQ(plat::GetLastError(), kUntouched) << name;
    }
    EXPECT_EQ(agent->GetModuleCount(), 0);
    EXPECT_STREQ(LumTestLogText(), "");
}

TEST_F(ModuleAgentTest, ExportModuleListedFirstLoadsTheGridModuleFirst)
{
    Cy_TypeDefinitionContext* context = LoadContext(R"(
        <Component id="ExcelExportObject" type="BIN" classname="ExcelExportObject" module="lumexport"/>
        <Component id="Div" type="BIN" classname="Div" module="LUMENGINE"/>
        <Component id="Grid" type="BIN" classname="Grid" module="lumsheet"/>
        <Component id="GridInfo" type="BIN" classname="GridInfo" module="lumsheet"/>)");
    Cy_ModuleAgent* agent = global->CreateModuleAgent(context);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(global->GetModuleAgent(Cy_XString()), agent);
    EXPECT_STREQ(LumTestLogText(), "load:lumsheet;load:lumexport;");
    EXPECT_EQ(agent->GetModuleCount(), 2);
    EXPECT_TRUE(global->errors.empty());
}

TEST_F(ModuleAgentTest, MissingModulesAreReportedAndNothingIsDeleted)
{
    Cy_TypeDefinitionContext* context = LoadContext(R"(
        <Component id="A" type="BIN" classname="A" module="lumnowhere"/>
        <Component id="B" type="BIN" classname="B" module="../lumsheet"/>
        <Component id="Grid" type="BIN" classname="Grid" module="lumsheet"/>)");
    Cy_ObjectPtrT<Cy_ModuleAgent> agent = new Cy_ModuleAgent();
    EXPECT_EQ(agent->Initialize(context, global->GetModulePath(), global.Get()), 1);
    ASSERT_EQ(global->errors.size(), 2u);
    EXPECT_EQ(global->errors[0].code, 0x80010033u);
    EXPECT_EQ(global->errors[0].unit, "Cy_ModuleAgent");
    EXPECT_EQ(global->errors[0].line, 166);
    // The module, then the class it was to provide (for hosts that word
    // their own line).
    EXPECT_EQ(global->errors[0].text, "lumnowhere|A");
    EXPECT_EQ(global->errors[1].text, "../lumsheet|B");
    EXPECT_STREQ(LumTestLogText(), "load:lumsheet;");

    // The standard component library that will not load stops the agent;
    // its file stays where it is.
    TempFolder folder("lumcore-agent");
    const std::string broken = folder.Write("liblumwidgets.so", "not a module");
    plat::SetModuleFolder(folder.Path().c_str());
    global->errors.clear();
    Cy_ObjectPtrT<Cy_TypeDefinitionContext> standard = new Cy_TypeDefinitionContext();
    Cy_ObjectPtrT<Cy_XmlDoc> document = ParseXml(R"(<TypeDefinition><Components>
        <Component id="Button" type="BIN" classname="Button" module="lumwidgets"/>
        <Component id="Grid" type="BIN" classname="Grid" module="lumsheet"/>
      </Components></TypeDefinition>)");
    ASSERT_EQ(standard->LoadContextNode(Cy_XmlNode(document->GetRootNode()), global.Get()), 0);
    Cy_ObjectPtrT<Cy_ModuleAgent> second = new Cy_ModuleAgent();
    EXPECT_EQ(second->Initialize(standard.Get(), global->GetModulePath(), global.Get()), 0);
    ASSERT_FALSE(global->errors.empty());
    EXPECT_EQ(global->errors.back().code, 0x80010033u);
    EXPECT_EQ(global->errors.back().line, 153);
    EXPECT_EQ(global->errors.back().text, "lumwidgets|Button");
    EXPECT_TRUE(std::filesystem::exists(broken));
    EXPECT_FALSE(std::filesystem::exists(broken + ".bak"));
    EXPECT_EQ(second->DeleteModule("lumwidgets", folder.Path().c_str(), global.Get()), 1);
    EXPECT_TRUE(std::filesystem::exists(broken));
    EXPECT_EQ(second->DeleteModule("", folder.Path().c_str(), global.Get()), 0);
}

TEST_F(ModuleAgentTest, ModulesSectionLoadsDescriptionModulesAndRegistersTheirClasses)
{
    Cy_TypeDefinitionContext* context =
        LoadContext(R"(<Component id="Grid" type="BIN" classname="Grid" module="lumsheet"/>)",
                    R"(<Modules><Module url="grid.JSON"/><Module url="Unlisted.json"/></Modules>)");
    // The agent made for the Modules section loads what it lists.
    Cy_ModuleAgent* agent = global->GetModuleAgent(Cy_XString());
    ASSERT_NE(agent, nullptr);
    EXPECT_STREQ(LumTestLogText(), "load:lumsheet;");
    EXPECT_NE(agent->GetModule("lumsheet"), nullptr);

    Cy_ObjectPtrT<Cy_XmlDoc> module = ParseXml(R"(<Module url="Grid.json"/>)");
    EXPECT_EQ(context->AddModule(Cy_XmlNode(module->GetRootNode()), global.Get()), 0);
    EXPECT_NE(global->GetClassObjectManager().Find("lumsheetProbe"), nullptr);
}

TEST_F(ModuleAgentTest, RegistryResolvesComponentsThroughTheAgent)
{
    Cy_TypeDefinitionContext* context = LoadContext(R"(
        <Component id="MyGrid" type="BIN" classname="Grid" module="lumsheet"/>
        <Component id="Comp" type="COMPOSITE" classname="Comp" module="a::comp.xfdl"/>
        <Component id="Gone" type="USERFORM" classname="Gone" module="file:///nonexistent/gone.xfdl"/>
        <Component id="Scripted" type="SCRIPT" classname="Scripted" module="a::scripted.js"/>)");
    ASSERT_NE(global->CreateModuleAgent(context), nullptr);
    global->GetClassObjectManager().SetOwner(global.Get());

    EXPECT_STREQ(global->FindComponentClassName(Cy_XString(), "MyGrid").GetString(), "Grid");
    Cy_ClassObjectBase* grid = global->GetClassObjectManager().Request("MyGrid", "", 0);
    ASSERT_NE(grid, nullptr);
    EXPECT_STREQ(grid->GetClassName(), "Grid");
    EXPECT_EQ(global->GetClassObjectManager().Find("Grid"), grid);
    // A script component is a user class whose script comes later.
    Cy_ClassObjectBase* scripted = global->GetClassObjectManager().Request("Scripted", "", 0);
    ASSERT_NE(scripted, nullptr);
    EXPECT_STREQ(scripted->GetTypeName(), "UserClassCreator");
    EXPECT_STREQ(scripted->GetClassName(), "Scripted");
    EXPECT_EQ(scripted->GetStatus(), 1u);
    // A composite or user form is a class of its id once its address is a
    // full URL, whatever became of its definition; an address that cannot
    // be made full gives none.
    EXPECT_EQ(global->GetClassObjectManager().Request("Comp", "", 0), nullptr);
    auto* userForm = dynamic_cast<Cy_ClassObject*>(global->GetClassObjectManager().Request("Gone", "", 0));
    ASSERT_NE(userForm, nullptr);
    EXPECT_STREQ(userForm->GetClassName(), "Gone");
    EXPECT_EQ(userForm->GetComponentType(), CY_COMPTYPE_USERFORM);
    EXPECT_EQ(userForm->GetStatus(), 1u);
    EXPECT_EQ(userForm->GetBaseObjectRef(), nullptr);
    EXPECT_EQ(global->GetModuleClassObject(Cy_XString(), "Nothing"), nullptr);
}

TEST_F(ModuleAgentTest, ProtocolAdaptorsWhoseInitFailsAreNotUsed)
{
    Cy_TypeDefinitionContext* context = LoadContext(R"(
        <Component id="cyproto" type="PROTOCOL" classname="cyproto" module="lumtestproto"/>
        <Component id="bare" type="PROTOCOL" classname="bare"/>
        <Component id="binproto" type="BIN" classname="cyproto" module="lumtestproto"/>)");
    Cy_ModuleAgent* agent = global->CreateModuleAgent(context);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->CreateProtocolModule(""), nullptr);
    EXPECT_EQ(agent->CreateProtocolModule("bare"), nullptr);
    // A module that exports an adaptor serves no scheme unless its component
    // is declared a protocol.
    LumTestLogClear();
    EXPECT_EQ(agent->OpenProtocolAdaptor("binproto", "binproto://host/a", nullptr, global.Get()), nullptr);
    EXPECT_STREQ(LumTestLogText(), "");

    LumTestLogClear();
    EXPECT_EQ(agent->OpenProtocolAdaptor("cyproto", "cyproto://host/refuse", nullptr, global.Get()), nullptr);
    EXPECT_STREQ(LumTestLogText(), "free;");  // handed back at once

    Cy_ProtocolAdaptorFunction* adaptor = agent->OpenProtocolAdaptor("cyproto", "cyproto://host/a", nullptr,
                                                                     global.Get());
    ASSERT_NE(adaptor, nullptr);
    EXPECT_STREQ(adaptor->GetUsingProtocol().GetString(), "cyproto");

    Cy_Buffer body;
    EXPECT_EQ(CyProtocolEncode(adaptor, body), -3);  // refused: the body stays
    EXPECT_TRUE(body.IsEmpty());
    body.Set(reinterpret_cast<const unsigned char*>("abc"), 3);
    EXPECT_EQ(CyProtocolEncode(adaptor, body), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(body.GetData()), size_t(body.GetLength())), "encoded");
    EXPECT_EQ(CyProtocolDecode(adaptor, body), -1);  // the base refuses
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(body.GetData()), size_t(body.GetLength())), "encoded");
    agent->FreeProtocolModule("cyproto", adaptor);
    EXPECT_STREQ(LumTestLogText(), "free;free;");
}

}  // namespace
