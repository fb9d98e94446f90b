// The page models' scene: a fresh data folder with the default
// configuration loaded into the test's own option items, an optional open
// project with its environment file, and a site that records what the
// pages ask of the IDE.
#pragma once

#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/options/pages/model/OptionsPageModel.h"
#include "lumide/project/CQDOptionsFileItem.h"
#include "lumide/project/OptionsFileEnvironment.h"
#include "tests/ModelTestSupport.h"

#include <string>
#include <vector>

namespace pages_scene {

struct Message {
    uint32_t id;
    std::string text;
    std::string caption;
    lumide::optpages::BoxIcon icon;
};

class RecordingSite : public lumide::optpages::OptionsPagesSite {
public:
    CQdOptionItems& Items() override { return items; }
    CTiFileItem* ConfigureFile() override { return config.Get(); }
    lumide::optpages::ProjectEnvironmentPort* ProjectEnvironment() override
    {
        return projectOpen ? &environmentPort : nullptr;
    }
    void SetBaseLibraryFolder(const Cy_XString& folder) override { baseLibraries.emplace_back(folder.GetString()); }
    void ShowMessage(uint32_t id, const std::string& text, const char* caption,
                     lumide::optpages::BoxIcon icon) override
    {
        messages.push_back({id, text, caption, icon});
    }
    int OpenViewCount() override { return openViews; }
    void CloseAllViews() override
    {
        openViews = 0;
        ++viewsClosed;
    }
    int SaveConfiguration() override
    {
        ++configurationSaves;
        return OptionsPagesSite::SaveConfiguration();
    }
    void RebuildMainMenu() override { ++menuRebuilds; }
    void RebuildExternalToolsBar() override { ++toolbarRebuilds; }

    CQdOptionItems items;
    Cy_ObjectPtrT<CTiFileItem> config;
    Cy_ObjectPtrT<CQDOptionsFileItem> environment;
    COptionsFileEnvironment environmentPort{nullptr};
    bool projectOpen = false;
    int openViews = 0;
    int viewsClosed = 0;
    int configurationSaves = 0;
    int menuRebuilds = 0;
    int toolbarRebuilds = 0;
    std::vector<std::string> baseLibraries;
    std::vector<Message> messages;
};

class PagesTest : public model_test_support::ModelTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Writes the configuration text (the default one when empty) and loads
    // it into the site's items.
    void LoadConfiguration(const std::string& text = std::string());
    // Opens a project at <data folder>/app/app.jprj with an environment
    // file holding body below its root (none: a new one).
    void OpenProject(const std::string& body = std::string());
    std::string ConfigurationText() const { return Read(Path("lumetra_configure.xml")); }
    // The environment document as text (no declaration).
    std::string EnvironmentText() const;
    static std::string DefaultConfiguration();

    RecordingSite m_site;
};

}  // namespace pages_scene
