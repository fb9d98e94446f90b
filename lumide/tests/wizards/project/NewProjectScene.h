// The new project wizard's scene: the IDE as the wizard sees it (the real
// project model with recording design engines and frame, the rest
// recorded as "call(argument)" lines), a data folder with P/ for the
// projects, and the wizard.
#pragma once

#include "lumide/wizards/core/project/NewProject.h"

#include "lumide/project/model/CBarProjectModel.h"
#include "tests/ModelTestSupport.h"
#include "tests/project/ops/OpsProjectScene.h"
#include "tests/wizards/screen/RecordedMessages.h"

#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace new_project_scene {

using namespace lumide::wizards;
namespace fs = std::filesystem;

class RecordingHost : public NewProjectHost {
public:
    Cy_XString ProjectFolder() override
    {
        Cy_XString folder;
        return model.GetProjectItem() ? model.GetProjectFolder(folder, true) : folder;
    }
    Cy_XString TypeDefinitionPath() override
    {
        Cy_XString path;
        return model.GetTypeDefinitionPath(path);
    }
    Cy_XString GlobalVariablesPath() override
    {
        Cy_XString path;
        return model.GetGlobalVariablesPath(path);
    }
    int OpenProject(const char* path) override
    {
        calls.push_back(std::string("OpenProject(") + path + ")");
        std::ifstream file(path, std::ios::binary);
        openedBytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        return model.OpenProject(path) == 1;
    }
    int AddApplication(const char* name, const char* adlPath) override
    {
        calls.push_back(std::string("AddApplication(") + name + ")");
        return model.AddAdlToProject(name, adlPath);
    }
    _xmlNode* ProjectRoot() override { return model.GetProjectItem() ? model.GetProjectItem()->GetNode() : nullptr; }
    _xmlNode* ActiveApplication() override
    {
        if (application)
            return application;
        return model.GetActiveAdlItem() ? model.GetActiveAdlItem()->GetNode() : nullptr;
    }
    void RefreshLaunchToolbar() override { calls.push_back("RefreshLaunchToolbar"); }
    void GenerateApplication(const char* adlPath) override
    {
        calls.push_back(std::string("GenerateApplication(") + adlPath + ")");
    }
    int AddPlatformGlobal(const char* theme) override
    {
        calls.push_back(std::string("GetPlatformGlobal(") + theme + ", 1)");
        return engines.insert(theme).second;
    }
    void LoadApplication(const char* theme) override { calls.push_back(std::string("LoadApplication(1, ") + theme + ")"); }
    void ReloadViewsOfScreen(const char* theme) override
    {
        calls.push_back(std::string("ReloadViewsOfScreen(") + theme + ", )");
    }
    void SaveProjectFile() override { calls.push_back("SaveProjectFile"); }
    std::vector<Cy_XString> TemplateFolders() override { return templateFolders; }
    Cy_XString OptionsProjectsFolder() override { return optionsFolder; }
    Cy_XString DefaultProjectsFolder() override { return defaultFolder; }

    lumide::project::CBarProjectModel model;
    _xmlNode* application = nullptr;  // stands for the active application when set
    std::vector<std::string> calls;
    std::string openedBytes;  // the project file as it was opened
    std::set<std::string> engines;
    std::vector<Cy_XString> templateFolders;
    Cy_XString optionsFolder;
    Cy_XString defaultFolder = "/docs/projects";
};

class NewProjectScene : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        fs::create_directories(m_folder / "P");
        host.model.SetFrame(&frame);
        host.model.SetDesignTools(engines.get());
    }
    void TearDown() override
    {
        host.model.CloseProject(false);
        engines.reset();
        plat::headless::ResetServices();
        ModelTest::TearDown();
    }
    std::string App(const std::string& name) const { return Path("P/App1/" + name); }
    // The folder's files and folders (these ending in "/"), sorted.
    std::vector<std::string> Files(const std::string& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            names.push_back(fs::relative(entry.path(), folder).string() + (entry.is_directory() ? "/" : ""));
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string ElementText(_xmlNode* node)
    {
        Cy_XString text;
        Cy_XmlNode(node).SaveXML_NODECL(text, 0);
        return text.GetString();
    }

    std::unique_ptr<ops_project_scene::SceneEngines> engines = std::make_unique<ops_project_scene::SceneEngines>();
    ops_project_scene::SceneFrame frame;
    wizard_test_support::RecordedMessages messages;
    RecordingHost host;
    NewProjectWizard wizard{host, messages};
};

}  // namespace new_project_scene
