// The new file dialog's OK over a project the new project wizard made:
// each kind's file byte for byte with its tree item, the name and location
// refusals with their texts, the theme's checks, and the style sheet's
// registration in an application.
#include "lumide/wizards/core/newfile/NewFileCreate.h"

#include "lumide/resources/ModelResources.h"
#include "tests/wizards/project/NewProjectScene.h"

#include "lumdesignmodel/project/CTiTypedefItem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <strings.h>
#include <vector>

using namespace lumide::wizards;
namespace fs = std::filesystem;

namespace NewFileCreateTest {

class RecordingFileHost : public NewFileHost {
public:
    explicit RecordingFileHost(new_project_scene::RecordingHost& project) : m_project(project) {}
    Cy_XString ProjectFolder() override { return m_project.ProjectFolder(); }
    Cy_XString ProjectPath() override { return m_project.ProjectFolder() + "App1.jprj"; }
    Cy_XString TypeDefinitionPath() override { return m_project.TypeDefinitionPath(); }
    _xmlNode* TypeDefinition() override
    {
        CTiTypedefItem* item = m_project.model.GetTypedefItem();
        return item && item->GetDocument() ? item->GetDocument()->GetRootNode() : nullptr;
    }
    int FindServiceItem(const Cy_XString& location) override
    {
        if (!m_project.model.FindTopItemByText(location))
            return 0;
        Cy_XmlNode services(Cy_XmlNode(TypeDefinition()).GetChild("Services", 0));
        for (_xmlNode* service = services.GetFirstChild(); service; service = Cy_XmlNode(service).GetNext()) {
            const char* prefix = Cy_XmlNode(service).GetAttrStr("prefixid");
            const char* type = Cy_XmlNode(service).GetAttrStr("type");
            if (prefix && location == prefix)
                return type && strcasecmp(type, "file") == 0 ? 2 : 1;
        }
        return 1;
    }
    bool AddTreeItem(const Cy_XString& location, const Cy_XString& fileName, int type, const Cy_XString&) override
    {
        calls.push_back(std::string("item ") + std::to_string(type) + " " + fileName.GetString() + " under '" +
                        location.GetString() + "'");
        return true;
    }
    void AddTheme(const Cy_XString& path) override { calls.push_back(std::string("theme ") + path.GetString()); }
    void AddApplicationStyle(const Cy_XString& application, const Cy_XString& reference) override
    {
        calls.push_back(std::string("style ") + application.GetString() + " " + reference.GetString());
    }
    void AddFormStyle(const Cy_XString& form, const Cy_XString& reference) override
    {
        calls.push_back(std::string("form style ") + form.GetString() + " " + reference.GetString());
    }
    std::vector<std::string> calls;

private:
    new_project_scene::RecordingHost& m_project;
};

class NewFileScene : public new_project_scene::NewProjectScene {
protected:
    void SetUp() override
    {
        NewProjectScene::SetUp();
        host.defaultFolder = Path("P").c_str();
        wizard.Start();
        wizard.ChangeName(u"App1");
        wizard.screens.AddRow();
        ASSERT_TRUE(wizard.Finish());
    }
    // The Base service made a file service in the loaded type definition.
    void MakeBaseAFileService()
    {
        Cy_XmlNode services(Cy_XmlNode(fileHost.TypeDefinition()).GetChild("Services", 0));
        Cy_XmlNode(services.GetFirstChild()).SetAttrStr("type", "file");
    }
    bool Make(NewFileKind kind, const char16_t* name, const CString& location)
    {
        NewFile file(fileHost, messages, kind);
        file.name = name;
        file.location = location;
        return file.Ok();
    }
    RecordingFileHost fileHost{host};
};

TEST_F(NewFileScene, EachKindInAFileService)
{
    MakeBaseAFileService();
    ASSERT_TRUE(Make(NewFileKind::StyleSheet, u"main", u"Base"));
    EXPECT_EQ("", Read(App("Base/main.css")));
    ASSERT_TRUE(Make(NewFileKind::Xml, u"main.old", u"Base"));
    EXPECT_TRUE(Exists(App("Base/main.old")));
    ASSERT_TRUE(Make(NewFileKind::Script, u"main", u"Base"));
    EXPECT_EQ("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Script type=\"vexlang5.0\"><![CDATA[\n]]>"
              "</Script>\n",
              Read(App("Base/main.jjs")));
    EXPECT_EQ((std::vector<std::string>{"item 54 main.css under 'Base'", "item 54 main.old under 'Base'",
                                        "item 54 main.jjs under 'Base'"}),
              fileHost.calls);
    EXPECT_TRUE(messages.Take().empty());
}

TEST_F(NewFileScene, FormServiceAndFolderLocations)
{
    // In a form service only the script gets an item, of type 47.
    ASSERT_TRUE(Make(NewFileKind::StyleSheet, u"a", u"Base"));
    ASSERT_TRUE(Make(NewFileKind::Script, u"a", u"Base"));
    fs::create_directories(App("extra"));
    ASSERT_TRUE(Make(NewFileKind::StyleSheet, u"b", CString(App("extra").c_str())));
    ASSERT_TRUE(Make(NewFileKind::Script, u"b", CString(App("extra").c_str())));
    EXPECT_TRUE(Exists(App("extra/b.css")));
    EXPECT_EQ((std::vector<std::string>{"item 47 a.jjs under 'Base'", "item 47 b.jjs under ''"}), fileHost.calls);
}

TEST_F(NewFileScene, RefusalsWithTheirTexts)
{
    struct Row {
        const char16_t* name;
        std::string location;
        std::string shown;  // the start of the one box shown
    } rows[] = {
        {u"a b", "Base", "( space(' ') )"},
        {u"a;b", "Base", "( ; )"},
        {u"a|b", "Base", "( | )"},
        {u"x", App("missing"), "Location is not exist.\n\"" + App("missing/") + "\""},
        {u"main", "Base", "File is already exist.\n\"" + App("Base/main.css") + "\""},
    };
    Write("P/App1/Base/main.css", "");
    for (const Row& row : rows) {
        EXPECT_FALSE(Make(NewFileKind::StyleSheet, row.name, CString(row.location.c_str())));
        const std::vector<std::string> shown = messages.Take();
        ASSERT_EQ(1u, shown.size()) << row.shown;
        EXPECT_EQ(0u, shown[0].find(row.shown)) << shown[0];
    }
    for (const char16_t* each : {u"\\", u"/", u":", u"'", u"*", u"?", u"\"", u"<", u">"}) {
        EXPECT_FALSE(Make(NewFileKind::Xml, (CString(u"a") + each).str().c_str(), u"Base"));
        EXPECT_EQ(1u, messages.Take().size());
    }
    EXPECT_TRUE(fileHost.calls.empty());
}

TEST_F(NewFileScene, ThemeFromItsResource)
{
    ASSERT_TRUE(Make(NewFileKind::Theme, u"blue", CString(App("").c_str())));
    const TiResource* resource = lumide::FindModelResource(kTiResourceTheme, 406);
    ASSERT_NE(nullptr, resource);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(resource->data), resource->size), Read(App("blue.jtheme")));
    EXPECT_EQ(std::vector<std::string>{"theme " + App("blue.jtheme")}, fileHost.calls);

    // A folder of the theme's stem is refused.
    EXPECT_FALSE(Make(NewFileKind::Theme, u"Base", CString(App("").c_str())));
    EXPECT_EQ(std::vector<std::string>{"Service directory is the same as the name of extern theme. Replace the other "
                                       "name.|Error|16"},
              messages.Take());
}

TEST_F(NewFileScene, StyleSheetInsertedIntoAnApplication)
{
    NewFile file(fileHost, messages, NewFileKind::StyleSheet);
    file.name = u"main";
    file.location = u"Base";
    file.insertToAdl = true;
    file.application = "App1";
    file.applicationPath = App("App1.jadl").c_str();
    ASSERT_TRUE(file.Ok());
    EXPECT_EQ(std::vector<std::string>{"style App1 Base::main.css"}, fileHost.calls);

    const std::vector<FormChoice> forms = {{"Base", "Open", "/p/Base/Open.jfdl", true},
                                           {"Base", "Main", "/p/Base/Main.jfdl", false}};
    const std::vector<Cy_XString> offered = OfferedForms(forms);
    ASSERT_EQ(1u, offered.size());
    EXPECT_STREQ("Base::Main", offered[0].GetString());
}

}  // namespace NewFileCreateTest
