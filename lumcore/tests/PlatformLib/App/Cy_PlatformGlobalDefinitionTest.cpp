// Loading and building an application definition: addresses that are
// refused before anything is fetched, the build's steps up to the type
// definition, screen selection, the application's layout, the host's
// LoadCompleted and the application's created notification.
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/App/Cy_PlatformEventHandler.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"
#include "tests/doubles/Cy_TestApplicationFrames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kUnit = "..\\PlatformLib\\Cy_PlatformGlobal";
const char* const kTypeDefinition =
    R"(<TypeDefinition><Services><Service prefixid="Svc" type="JSP" url="http://127.0.0.1/svc?f="/></Services>
       <Components><Component id="Page" type="JAVASCRIPT" classname="Page"/></Components></TypeDefinition>)";

class RecordingHandler : public Cy_PlatformEventHandler {
public:
    void LoadCompleted(const Cy_XString& url) override { completed.push_back(url.GetString()); }
    std::vector<std::string> completed;
};

class DefinitionTest : public ::testing::Test {
protected:
    TempFolder folder{"lumcore-definition"};
    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();
    Cy_ObjectPtrT<RecordingHandler> handler = new RecordingHandler();
    Cy_TestApplicationClasses classes;

    void SetUp() override
    {
        ASSERT_EQ(global->InitClassRegistry(), 0);
        ASSERT_TRUE(classes.Register(global.Get()));
        global->SetPlatformEventHandler(handler.Get());
        folder.Write("td.xml", kTypeDefinition);
    }
    void TearDown() override { global->OnDestroy(); }
    std::string Url(const std::string& name) const { return "file://" + folder.Path() + "/" + name; }
    int32_t Load(const std::string& definition)
    {
        folder.Write("main.jadl", definition);
        return global->LoadADL(Cy_XString(Url("main.jadl").c_str()));
    }
    Cy_ApplicationObject& Application() { return *global->GetApplication(); }
};

TEST_F(DefinitionTest, AddressesThatNameNoFullUrlAreRefusedBeforeAnyRequest)
{
    for (const char* url : {"", "main.jadl", "app/main.jadl"}) {
        global->errors.clear();
        EXPECT_EQ(global->LoadADL(Cy_XString(url)), -1) << url;
        ASSERT_EQ(global->errors.size(), 1u) << url;
        EXPECT_EQ(global->errors[0].code, 0x80010006u);
        EXPECT_EQ(global->errors[0].unit, kUnit);
        EXPECT_EQ(global->errors[0].text, url);
    }
    EXPECT_EQ(global->GetXmlDocManager().GetItemCount(), 0);
    EXPECT_TRUE(handler->completed.empty());
}

TEST_F(DefinitionTest, AMissingDocumentIsReportedAndTheHostIsNotTold)
{
    const std::string url = Url("none.jadl");
    EXPECT_EQ(global->LoadADL(Cy_XString(url.c_str())), -1);
    ASSERT_FALSE(global->errors.empty());
    EXPECT_EQ(global->errors.back().code, 0x80010006u);
    EXPECT_EQ(global->errors.back().text, url);
    EXPECT_TRUE(handler->completed.empty());
}

TEST_F(DefinitionTest, WithoutTypeDefinitionTheApplicationAndScreenAreMadeThenTheBuildFailsSilently)
{
    EXPECT_EQ(Load(R"(<ADL version="1.0"><Application id="App" httptimeout="45">
        <ScreenInfo><Screen name="desk" systemtype="Win64" theme="blue.jtheme"/></ScreenInfo>
        </Application></ADL>)"),
              -1);
    EXPECT_TRUE(global->errors.empty());
    EXPECT_EQ(Application().IsCreated(), 1);
    EXPECT_STREQ(Application().GetName(), "App");
    EXPECT_EQ(global->GetHttpTimeout(), 45);
    EXPECT_STREQ(Application().GetScreenName().GetString(), "desk");
    EXPECT_STREQ(Application().GetThemeId().GetString(), "blue.jtheme");
    EXPECT_EQ(Application().IsValidLoaded(), 0);
    // The host hears of the end of a failed build too.
    EXPECT_EQ(handler->completed, std::vector<std::string>{Url("main.jadl")});
}

TEST_F(DefinitionTest, AMissingApplicationElementIsReported)
{
    EXPECT_EQ(Load(R"(<ADL><TypeDefinition url="td.xml"/></ADL>)"), -1);
    ASSERT_EQ(global->errors.size(), 1u);
    EXPECT_EQ(global->errors[0].code, 0x80010023u);
    EXPECT_EQ(global->errors[0].text, "Application");
    EXPECT_EQ(handler->completed.size(), 1u);
}

// Which Screen a definition chooses: without a name on the command line
// the first with more than one attribute whose criteria all match this
// system (system type "Win64", no device); a named one whatever it says.
TEST_F(DefinitionTest, ScreenSelection)
{
    const struct {
        const char* commandLineScreen;
        const char* screens;
        const char* chosen;
    } rows[] = {
        {"", R"(<Screen name="a" theme="t"/>)", ""},
        {"", R"(<Screen name="a" systemtype="Win64"/>)", "a"},
        {"", R"(<Screen name="a" systemtype="win64"/>)", "a"},
        {"", R"(<Screen name="a" systemtype="Win32"/><Screen name="b" systemtype="Win64"/>)", "b"},
        {"", R"(<Screen name="a" systemtype="Win64" device="phone"/>)", ""},
        {"", R"(<Screen name="a" os="no such system"/>)", ""},
        {"named", R"(<Screen name="a" systemtype="Win64"/><Screen name="named" systemtype="Win32"/>)", "named"},
        {"named", R"(<Screen name="a" systemtype="Win64"/>)", ""},
    };
    // The command line completes itself from a profile in the test's folder.
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string savedData = saved ? saved : "";
    setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    for (const auto& row : rows) {
        Cy_ObjectPtrT<RecordingGlobal> fresh = new RecordingGlobal();
        Cy_ParsedCmd cmd;
        if (*row.commandLineScreen) {
            const std::string line = std::string("-K key -SCR ") + row.commandLineScreen;
            ASSERT_EQ(cmd.ParseCommandLineWithOption(Cy_XString(line.c_str())), 1);
            fresh->SetParsedCmd(&cmd);
        }
        Cy_ObjectPtrT<Cy_XmlDoc> document = ParseXml(std::string("<ADL><Application><ScreenInfo>") + row.screens +
                                                      "</ScreenInfo></Application></ADL>");
        Cy_XmlNode root(document->GetRootNode());
        EXPECT_EQ(fresh->BuildADL(&root), -1);
        EXPECT_STREQ(fresh->GetApplication()->GetScreenName().GetString(), row.chosen) << row.screens;
        // Only a screen named on the command line reaches the layouts.
        Cy_XString system, os, device;
        const bool handedOver = fresh->GetSelectedScreenInfo(system, os, device) == 0;
        EXPECT_EQ(handedOver, std::string(row.chosen) == "named") << row.screens;
        if (handedOver) {
            EXPECT_STREQ(system.GetString(), "Win32");
        }
        fresh->SetParsedCmd(nullptr);
        fresh->Close();
    }
    if (saved)
        setenv("XDG_DATA_HOME", savedData.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

// A whole definition: the application is built from its layout and told
// it is complete whether or not the definition names global variables.
TEST_F(DefinitionTest, ABuiltApplicationIsCompleteWithOrWithoutGlobalVariables)
{
    folder.Write("gv.xml", "<GlobalVariables/>");
    for (const char* variables : {"", R"(<GlobalVariables url="gv.xml"/>)"}) {
        Cy_ObjectPtrT<RecordingGlobal> fresh = new RecordingGlobal();
        ASSERT_EQ(fresh->InitClassRegistry(), 0);
        ASSERT_TRUE(Cy_TestApplicationClasses().Register(fresh.Get()));
        Cy_ObjectPtrT<RecordingHandler> host = new RecordingHandler();
        fresh->SetPlatformEventHandler(host.Get());
        folder.Write("main.jadl", std::string(R"(<ADL><TypeDefinition url="td.xml"/>)") + variables +
                                      R"(<Application><Layout><MainFrame id="one"/><Tray id="tray"/>
                                         <MainFrame id="two"/></Layout></Application></ADL>)");
        EXPECT_EQ(fresh->LoadADL(Cy_XString(Url("main.jadl").c_str())), 0) << variables;
        // No theme package is installed for the test: that warning is the
        // only report, and the build goes on past it.
        for (const RecordedError& error : fresh->errors)
            if (error.code != 0x00010001)
                ADD_FAILURE() << std::hex << error.code << " " << error.unit << ":" << std::dec << error.line << " "
                              << error.text;
        Cy_ApplicationObject* application = fresh->GetApplication();
        EXPECT_EQ(application->IsValidLoaded(), 1);
        ASSERT_NE(application->GetMainFrame(), nullptr);
        EXPECT_STREQ(application->GetMainFrame()->GetName(), "two");
        EXPECT_NE(fresh->FindAllList("one"), nullptr);
        auto* tray = static_cast<Cy_TestTray*>(fresh->FindAllList("tray"));
        ASSERT_NE(tray, nullptr);
        EXPECT_EQ(tray->created, 1) << variables;
        EXPECT_STREQ(fresh->GetTypeDefinitionName().GetString(), Url("td.xml").c_str());
        EXPECT_EQ(std::string(fresh->GetDefinitionBase().GetString()), "file://" + folder.Path() + "/");
        EXPECT_EQ(host->completed, std::vector<std::string>{Url("main.jadl")});
        if (*variables) {
            EXPECT_STREQ(fresh->GetGlobalVariableUrl().GetString(), Url("gv.xml").c_str());
        }
        fresh->OnDestroy();
        EXPECT_EQ(application->IsValidLoaded(), 0);
    }
}

TEST_F(DefinitionTest, AnUnresolvableTypeDefinitionIsReported)
{
    EXPECT_EQ(Load(R"(<ADL><TypeDefinition url="missing.xml"/><Application/></ADL>)"), -1);
    ASSERT_FALSE(global->errors.empty());
    EXPECT_EQ(global->errors.back().code, 0x80010006u);
    EXPECT_EQ(global->errors.back().text, Url("missing.xml"));
    EXPECT_EQ(Application().IsValidLoaded(), 0);
}

// The global's one share of its application's type definition: a reload
// by the same global does not take a second, a failed load holds none and
// leaves nothing registered, and destruction gives the share back.
TEST_F(DefinitionTest, OneGlobalHoldsOneShareOfItsTypeDefinitionAcrossReloads)
{
    // Each load names its own file: the documents are kept for the session.
    int loads = 0;
    const auto load = [&](const char* typeDefinition) {
        const std::string name = "app" + std::to_string(++loads) + ".jadl";
        folder.Write(name, std::string("<ADL><TypeDefinition url=\"") + typeDefinition + "\"/><Application/></ADL>");
        return global->LoadADL(Cy_XString(Url(name).c_str()));
    };
    const auto registered = [&](const char* name) {
        return CyGetApp()->GetContextList().SearchContextObject(Url(name).c_str());
    };
    ASSERT_EQ(load("td.xml"), 0);
    ASSERT_EQ(load("td.xml"), 0);
    ASSERT_NE(registered("td.xml"), nullptr);
    EXPECT_EQ(registered("td.xml")->GetRefCount(), 1);

    // Not there yet: nothing stays registered under its address, and once
    // the file is there the next load reads it rather than an empty one.
    EXPECT_EQ(load("late.xml"), -1);
    EXPECT_EQ(registered("late.xml"), nullptr);
    EXPECT_EQ(registered("td.xml"), nullptr) << "the reload gave the earlier share back";
    folder.Write("late.xml", kTypeDefinition);
    ASSERT_EQ(load("late.xml"), 0);
    auto* late = static_cast<Cy_TypeDefinitionContext*>(registered("late.xml"));
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->GetXmlComponentCount(), 1);
    EXPECT_EQ(late->GetRefCount(), 1);

    global->OnDestroy();
    EXPECT_EQ(registered("late.xml"), nullptr);
}

}  // namespace
