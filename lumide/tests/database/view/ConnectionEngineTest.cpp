// A local-database connection among a project's global objects, with no
// module named for it in the project's type definition: the frame's
// design-time engines load the global variables, and the engines the
// project tree's items are built on (the frame's and the project pane's
// own, each made as the IDE makes it) give the item an engine object the
// open recognises as a connection.
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/engines/ScreenHost.h"
#include "lumide/project/model/engines/DesignEngines.h"
#include "lumide/project/pane/EngineKinds.h"
#include "lumide/tests/database/DbScratch.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <fstream>
#include <string>

namespace ConnectionEngineTest_ns {

class QuietHost : public ScreenHost {
public:
    _xmlNode* GetActiveApplication() override { return nullptr; }
    void ShowProgress() override {}
    void SetProgressStep(int) override {}
    void StepProgress() override {}
    void HideProgress() override {}
    void SetStatusText(const char*) override {}
    Cy_XString ExpandThemeFolder() override { return Cy_XString(); }
    void ReloadViewsOfScreen(const Cy_XString&, const Cy_XString&) override {}
};

constexpr const char* kTypeDefinition =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<TypeDefinition version=\"1.1\">\n"
    "  <Services><Service prefixid=\"Form\" type=\"form\" url=\"forms/\"/></Services>\n"
    "  <Components>\n"
    "    <Component id=\"Form\" type=\"BIN\" classname=\"Form\" module=\"lumwidgets\"/>\n"
    "    <Component id=\"Dataset\" type=\"BIN\" classname=\"Dataset\" module=\"lumwidgets\"/>\n"
    "  </Components>\n"
    "</TypeDefinition>\n";

constexpr const char* kApplication =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
    "<Application id=\"orders\"/></ADL>\n";

void Write(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class ConnectionEngine : public database_test::DbScratch {
protected:
    void SetUp() override
    {
        DbScratch::SetUp();
        Make("create table items(id integer primary key, name text);");
        Write(PathOf("td.xml"), kTypeDefinition);
        Write(PathOf("start.jadl"), kApplication);
        Write(PathOf("globals.xml"), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<GlobalVariables>\n"
                                     "  <Dataset id=\"dsItems\"/>\n"
                                     "  <LiteDBConnection id=\"db\" datasource=\"" + m_path + "\"/>\n"
                                     "  <LiteDBStatement id=\"stmt\" ldbconnection=\"db\"/>\n"
                                     "</GlobalVariables>\n");
        tools.SetPaths(Cy_XString(PathOf("start.jadl").c_str()), Cy_XString(PathOf("td.xml").c_str()),
                       Cy_XString(PathOf("globals.xml").c_str()));
    }
    void TearDown() override
    {
        tools.ReleasePlatformGlobal();
        DbScratch::TearDown();
    }
    QuietHost host;
    CQDMultiPlatformGlobalTools tools{host};
};

// The connection and the statement as the project tree's items make them,
// on the engine given.
void ExpectItemObjects(lumide::project::DesignEngines& engines, const std::string& path)
{
    const std::string text = "<LiteDBConnection id=\"db\" datasource=\"" + path + "\"/>";
    xmlDoc* doc = xmlReadMemory(text.c_str(), int(text.size()), "globals.xml", nullptr, 0);
    ASSERT_NE(doc, nullptr);
    const struct {
        const char* element;
        bool connection;
    } cases[] = {{"LiteDBConnection", true}, {"LiteDBStatement", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        xmlNodeSetName(xmlDocGetRootElement(doc), reinterpret_cast<const xmlChar*>(c.element));
        Cy_ObjectPtr object = engines.CreateItemObject(20, xmlDocGetRootElement(doc), nullptr);
        ASSERT_NE(object.Get(), nullptr) << "the project tree's item has its engine object";
        EXPECT_EQ(lumide::project::IsDatabaseConnection(object.Get()), c.connection);
        EXPECT_TRUE(lumide::project::IsDatabaseObject(object.Get()));
    }
    xmlFreeDoc(doc);
}

// The frame's engines load the project's files.
TEST_F(ConnectionEngine, TheFramesEngineLoadsTheGlobalsAndMakesTheItemsObjects)
{
    ASSERT_NE(tools.GetPlatformGlobal(), nullptr) << "the global variables load with a connection and a statement";
    ExpectItemObjects(tools.GetDesignTools(), m_path);
}

// The project pane's own engines, screenless, build the tree's objects.
TEST_F(ConnectionEngine, TheProjectPanesEnginesMakeTheItemsObjects)
{
    lumide::project::DesignEngines engines;
    ASSERT_NE(engines.GetPlatformGlobal(nullptr, true), nullptr);
    ExpectItemObjects(engines, m_path);
}

}  // namespace ConnectionEngineTest_ns
