// The options dialog from end to end, headless: a fresh data folder, a
// copy of the orders sample opened as the project, every page of the main
// tree loaded and one value changed on each, OK. The configuration file
// and the project environment file must equal their fixtures byte for
// byte (an element no page knows saved back as it was), with one menu and
// one toolbar rebuild; then the IDE, started by its driver on that data
// folder with the project opened and closed, must leave both files as
// they were.
#include "lumide/datafiles/DataFiles.h"
#include "lumide/options/pages/model/CQDOptionsTree.h"
#include "lumide/options/pages/model/FontCatalogue.h"
#include "lumide/options/pages/model/OptDesignPages.h"
#include "lumide/options/pages/model/OptEnvironmentPages.h"
#include "lumide/options/pages/model/OptExternalToolsPage.h"
#include "lumide/options/pages/model/OptFontPage.h"
#include "platform/process/Process.h"
#include "tests/options/pages/PagesScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace options_end_to_end_test {

namespace fs = std::filesystem;
using namespace lumide::optpages;

class OrdersFonts : public FontCatalogue {
public:
    std::vector<std::string> Families() override { return {"Courier New", "DejaVu Sans Mono"}; }
    std::vector<FontScript> Scripts(const std::string&) override { return {{"English", 0}, {"Cyrillic", 204}}; }
    bool IsScalable(const std::string&) override { return true; }
    std::vector<int> PixelHeights(const std::string&) override { return {}; }
};

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class OptionsEndToEndTest : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_dataHome.emplace(Path("share"));
        m_data = Path("config/lumetra/14");
        fs::create_directories(m_data);
        lumide::IdeState::Get().dataFolder = m_data.c_str();
        fs::copy(LUM_ORDERS_APP, Path("app"), fs::copy_options::recursive);
        m_project = Path("app/start.jprj");
    }
    void TearDown() override
    {
        if (m_site.config)
            m_site.config->Close();
        if (m_site.environment)
            m_site.environment->Close();
        m_site.config = nullptr;
        m_site.environment = nullptr;
        m_dataHome.reset();
        ModelTest::TearDown();
    }
    // A fixture with the scratch folder and the library folder put in.
    std::string Expected(const std::string& name) const
    {
        return Replaced(Replaced(Fixture("optpages/" + name), "@ROOT@", m_folder.string()), "@LIBRARY@",
                        LUM_FIRST_LIBRARY);
    }
    std::string ConfigurationPath() const { return m_data + "/lumetra_configure.xml"; }
    std::string EnvironmentPath() const
    {
        return GetProjectEnvironmentPath(Cy_XString(m_project.c_str())).GetString();
    }

    pages_scene::RecordingSite m_site;
    std::optional<model_test_support::ScopedDataHome> m_dataHome;
    std::string m_data;
    std::string m_project;
};

TEST_F(OptionsEndToEndTest, EveryPageStoredThenTheIdeKeepsBothFiles)
{
    lumide::WriteDefaultDataFiles();
    // An element no page knows.
    std::string text = Read(ConfigurationPath());
    text.insert(text.rfind("</Configure>"), "  <Plugins keep=\"1\"><Plugin id=\"x\"><!-- as written --></Plugin></Plugins>\n");
    Write("config/lumetra/14/lumetra_configure.xml", text);
    m_site.config = new CTiFileItem;
    ASSERT_EQ(1, LoadConfiguration(m_site.config.Get(), m_site.items));
    m_site.environment = new CQDOptionsFileItem;
    m_site.environment->SetProjectPath(Cy_XString(m_project.c_str()));
    ASSERT_EQ(1, m_site.environment->OpenProjectEnvironment());
    m_site.environmentPort = COptionsFileEnvironment(m_site.environment.Get());
    m_site.projectOpen = true;

    OrdersFonts fonts;
    CQDOptionsTree tree(m_site);
    BuildMainOptionsTree(tree, m_site, fonts, PageFactory());
    tree.Initialize();
    auto* general = tree.PageOf<OptGeneralPage>("Environment", "General");
    general->recentFile = "6";
    general->baseLibPath = LUM_FIRST_LIBRARY;
    tree.PageOf<OptStartupPage>("Environment", "Startup")->bsFileLink = true;
    tree.PageOf<OptAutoRecoverPage>("Environment", "Auto Recover")->makeBak = true;
    auto* font = tree.PageOf<OptFontPage>("Environment", "Font and Color");
    font->SelectPosition(3);
    font->ChooseForeColour(0x00c900);
    auto* explorer = tree.PageOf<OptProjectExplorerPage>("Environment", "Project Explorer");
    explorer->ClickRadio(OptProjectExplorerPage::kServices);
    explorer->services = " Base ";
    tree.PageOf<OptScriptPage>("Environment", "Script")->intellisense = "20";
    tree.PageOf<OptLaunchPage>("Environment", "Launch")->noQuickViewPopup = true;
    tree.PageOf<OptDebuggingPage>("Debugging", "General")->showWarning = false;
    tree.PageOf<OptDesignPage>("Form Design", "General")->gridSize = "1";
    tree.PageOf<OptPasteSpecialPage>("Form Design", "Paste Special")->checks[5] = false;
    tree.PageOf<OptLayoutPage>("Form Design", "Layout Manager")->tabStyle = 2;
    tree.PageOf<OptPositionUnitPage>("Form Design", "Position Unit")->units[0] = OptPositionUnitPage::kPixels;
    ASSERT_TRUE(tree.PageOf<OptExternalToolsPage>("", "External Tools")->AddTool("Shell", "/bin/sh", "-i"));
    EXPECT_TRUE(tree.OnOK());

    EXPECT_EQ(1, m_site.menuRebuilds);
    EXPECT_EQ(1, m_site.toolbarRebuilds);
    EXPECT_EQ(1, m_site.configurationSaves);
    const std::string configuration = Read(ConfigurationPath());
    const std::string environment = Read(EnvironmentPath());
    EXPECT_EQ(Expected("lumetra_configure.xml"), configuration);
    EXPECT_EQ(Expected("environment.xml"), environment);
    m_site.config->Close();
    m_site.environment->Close();

    // The IDE on that data folder, the project opened and the IDE closed.
    plat::StartOptions options;
    options.environment = {{"XDG_CONFIG_HOME", Path("config")}, {"XDG_DATA_HOME", Path("share")}};
    options.input = plat::StartOptions::Input::Null;
    plat::ProcessId id = 0;
    int unused = -1;
    ASSERT_TRUE(plat::StartProcessWith(LUM_IDE_DRIVE, {"settle", "open", Path("app/start.jadl"), "settle", "quit"},
                                       options, id, unused));
    int32_t code = -1;
    ASSERT_TRUE(plat::WaitProcess(id, code));
    EXPECT_EQ(0, code);
    EXPECT_EQ(configuration, Read(ConfigurationPath()));
    EXPECT_EQ(environment, Read(EnvironmentPath()));
}

}  // namespace options_end_to_end_test
