// A project written on Windows (backslash references, "run_env", an old
// application and form, recovery copies left by a crash) taken through
// what opening it does, in order: the project file's upgrade, the crash
// recovery, the referenced files, the type definition and its services,
// the application and the form with their prompts and backups. Every
// file written equals its expected file and passes xmllint; the output
// pane's lines equal the expected log. Beside it, the orders sample's
// type definition and start application as they stood before they were
// stamped: converted with Yes, their backups equal the originals.
#include "lumide/project/model/paths/CBarProjectModel.h"
#include "lumide/project/model/recovery/AutoRecovery.h"
#include "lumide/project/model/upgrade/ProjectUpgrade.h"

#include "lumide/options/ConfigFile.h"
#include "lumide/resources/ModelResources.h"
#include "tests/ModelTestSupport.h"
#include "tests/TiBoxAnswer.h"
#include "tests/TiXmlLint.h"
#include "tests/project/doubles/RecordingChooser.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumdesignmodel/project/CTiTypedefItem.h"
#include "platform/window/HeadlessScript.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace project_model_end_to_end_test {

using namespace lumide::project;
namespace fs = std::filesystem;

constexpr const char* kWrittenFiles[] = {"app.jprj", "app.jadl", "app.jadl.xbak", "Base/a.jfdl", "Base/a.jfdl.xbak",
                                         "Base/b.jfdl", "td.xml", "globals.xml"};

class ProjectModelEndToEnd : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        plat::headless::ResetServices();
        TiBoxAnswer::ResetBoxes();
        GetOptionItems().autoRecover.useautorecovery = 1;
        lumide::IdeState::Get().output = &m_output;
    }
    void TearDown() override
    {
        model.GetTree().DeleteAllItems();
        GetOptionItems().autoRecover.useautorecovery = 0;
        TiBoxAnswer::ResetBoxes();
        ModelTest::TearDown();
    }
    std::string CopyFixture(const char* name)
    {
        std::string folder = Path(name);
        fs::copy(std::string(LUM_IDE_FIXTURES) + "/projects/" + name, folder, fs::copy_options::recursive);
        return folder;
    }
    // An item of the tree opened from the file, its node the named child
    // of the root (or the root for null).
    template <typename Item>
    Item* OpenItem(const std::string& path, int type, const char* child, HTREEITEM parent)
    {
        auto* item = new Item(nullptr, &model.GetTree(), nullptr, "item", type, nullptr, nullptr, 0);
        EXPECT_EQ(item->Open(path.c_str(), 0), 1) << path;
        model.GetTree().InsertItem(fs::path(path).filename().c_str(), type, nullptr, 0, parent, TVI_LAST, item);
        if (child)
            for (xmlNode* at = item->GetNode()->children; at; at = at->next)
                if (at->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(at->name), child) == 0)
                    item->SetNode(at);
        return item;
    }
    std::vector<std::string> Log(const std::string& folder) const
    {
        std::vector<std::string> lines;
        for (const auto& line : m_output.lines) {
            std::string text = line.text;
            for (size_t at; (at = text.find(folder)) != std::string::npos;)
                text.replace(at, folder.size(), "<project>");
            lines.push_back(std::to_string(line.kind) + " " + text);
        }
        return lines;
    }

    CBarProjectModel model;
    project_doubles::RecordingChooser chooser;
};

TEST_F(ProjectModelEndToEnd, AWindowsWrittenProjectIsUpgradedRecoveredAndResolved)
{
    std::string folder = CopyFixture("windows");
    std::string project = folder + "/app.jprj";
    // What the crash left: copies of b.jfdl (unsaved work) and td.xml.
    ASSERT_EQ(WriteRecoveryFile((folder + "/Base/b.jfdl").c_str(), Fixture("projects/windows-recovered-b.jfdl").c_str()), 1);
    ASSERT_EQ(WriteRecoveryFile((folder + "/td.xml").c_str(), Cy_XString("<TypeDefinition/>")), 1);

    ASSERT_EQ(UpgradeProjectFile(project.c_str()), 1);
    chooser.ticked = {folder + "/Base/b.jfdl"};
    TiBoxAnswer::AnswerBox(u"&Yes");
    ASSERT_EQ(RecoverCrashedFiles(folder.c_str(), chooser), 1);

    // The project item at the root, its referenced files, the services.
    auto* projectItem = OpenItem<CTiProjectItem>(project, 0, nullptr, nullptr);
    model.SetProjectItem(projectItem);
    model.SetProjectFolder(folder.c_str());
    HTREEITEM root = model.GetTree().GetRootItem();
    Cy_XString typedefPath, globalsPath;
    ASSERT_EQ(model.OpenProjectFile("TypeDefinition", &typedefPath, lumide::kResDefaultTypeDefinition), 1);
    ASSERT_EQ(model.OpenProjectFile("GlobalVariables", &globalsPath, lumide::kResDefaultGlobalVariables), 1);
    EXPECT_EQ(std::string(typedefPath.GetString()), folder + "/td.xml");
    EXPECT_EQ(std::string(globalsPath.GetString()), folder + "/globals.xml");
    ASSERT_EQ(UpgradeTypeDefinitionFile(typedefPath), 1);  // current: asks nothing
    auto* typedefItem = OpenItem<CTiTypedefItem>(typedefPath.GetString(), 1, nullptr, root);
    model.SetTypedefItem(typedefItem);
    model.SetGlobalvarsItem(OpenItem<CTiGlobalvarsItem>(globalsPath.GetString(), 11, nullptr, root));
    _xmlNode* services = nullptr;
    for (xmlNode* at = typedefItem->GetNode()->children; at; at = at->next)
        if (at->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(at->name), "Services") == 0)
            services = at;
    ASSERT_NE(services, nullptr);
    for (xmlNode* at = services->children; at; at = at->next)
        if (at->type == XML_ELEMENT_NODE)
            model.GetTree().InsertItem("Base", 2, at, 0, root);

    // The application: its paths agree with the project's; converted.
    std::string adl = folder + "/app.jadl";
    auto* application = OpenItem<CTiFileItem>(adl, 21, "Application", root);
    EXPECT_EQ(model.CheckAdlPaths(application->GetNode()->parent, adl.c_str(), true), 1);
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(UpgradeApplicationItem(application), 1);

    // The form its child frame names, found through the service.
    Cy_XString formPath;
    ASSERT_EQ(model.ResolveServiceUrl("Base::a.jfdl", &formPath, nullptr), 1);
    EXPECT_EQ(std::string(formPath.GetString()), folder + "/Base/a.jfdl");
    Cy_XString url;
    EXPECT_EQ(model.MakeServiceUrl(formPath, &url), 1);
    EXPECT_STREQ(url.GetString(), "Base::a.jfdl");
    auto* form = OpenItem<CTiFileItem>(formPath.GetString(), 38, "Form", root);
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(UpgradeFormItem(form), 1);

    for (const char* name : kWrittenFiles) {
        EXPECT_EQ(Read(folder + "/" + name), Fixture(std::string("projects/windows-expected/") + name)) << name;
        EXPECT_EQ(TiXmlLint(folder + "/" + name), 0) << name;
    }
    for (const char* name : {"Base/$b.jfdl$", "$td.xml$"})
        EXPECT_FALSE(Exists(folder + "/" + name)) << name;
    std::vector<std::string> expected;
    std::string log = Fixture("projects/windows-expected/output.log");
    for (size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1)
        expected.push_back(log.substr(start, end - start));
    EXPECT_EQ(Log(folder), expected);
    EXPECT_EQ(TiBoxAnswer::BoxesShown().size(), 3u);  // recovery, application, form
}

TEST_F(ProjectModelEndToEnd, TheOrdersSampleAsItStoodBeforeItsStamps)
{
    std::string folder = CopyFixture("orders-unstamped");
    std::string typedefPath = folder + "/td.xml", start = folder + "/start.jadl";
    std::string typedefBefore = Read(typedefPath), startBefore = Read(start);
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(UpgradeTypeDefinitionFile(typedefPath.c_str()), 1);
    TiBoxAnswer::AnswerBox(u"&Yes");
    EXPECT_EQ(UpgradeApplicationFile(start.c_str()), 1);
    EXPECT_EQ(Read(typedefPath + ".xbak"), typedefBefore);
    EXPECT_EQ(Read(start + ".xbak"), startBefore);
    EXPECT_EQ(Read(start), startBefore);  // its main frame needs no conversion: not rewritten

    std::string converted = Read(typedefPath);
    EXPECT_NE(converted.find("<TypeDefinition version=\"1.1\">"), std::string::npos);
    // The sample's own classes stay: they are what its application runs on.
    for (const char* part : {"<Component id=\"Grid\" type=\"BIN\" classname=\"Grid\" module=\"lumsheet\"/>",
                             "<Service prefixid=\"Form\""})
        EXPECT_NE(converted.find(part), std::string::npos) << part;
    EXPECT_EQ(converted.find("<Modules>"), std::string::npos);
    EXPECT_EQ(TiXmlLint(typedefPath), 0);
}

} // namespace project_model_end_to_end_test
