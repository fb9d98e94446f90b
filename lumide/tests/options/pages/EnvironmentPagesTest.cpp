// The Environment pages: the clamps and defaults of General, the base
// library option only with a project, Startup's hidden what's-new, the
// auto-save interval's edit and spin, the project explorer's radios and
// services, and the IntelliSense clamp.
#include "lumide/base/IdeState.h"
#include "lumide/options/pages/model/OptEnvironmentPages.h"
#include "tests/options/pages/PagesScene.h"

#include <gtest/gtest.h>

namespace environment_pages_test {

using namespace lumide::optpages;
using pages_scene::PagesTest;

using EnvironmentPagesTest = PagesTest;

// The recent counts are held to 1 through 16 on saving: "99" becomes 16, while "-3" and empty text
// become 1. The ends of the range are covered by "0", which is raised, and "16", which is kept.
TEST_F(EnvironmentPagesTest, GeneralClampsRecentListsAndFillsEmptyFolders)
{
    struct Row {
        const char* typed;
        int stored;
    };
    const Row rows[] = {{"0", 1}, {"99", 16}, {"", 1}, {"7", 7}, {"-3", 1}, {"16", 16}};
    for (const Row& row : rows) {
        OptGeneralPage page(m_site);
        page.Load();
        page.recentFile = row.typed;
        page.recentProject = row.typed;
        // Both folders are emptied in each pass, so the paths checked below must be the defaults
        // that SaveOptions fills in.
        page.workFolder.clear();
        page.generatePath.clear();
        page.SaveOptions();
        EXPECT_EQ(row.stored, m_site.items.envGeneral.recentfile) << row.typed;
        EXPECT_EQ(row.stored, m_site.items.envGeneral.recentprj) << row.typed;
        EXPECT_STREQ("/docs/lumetra/projects", m_site.items.envGeneral.workfolder);
        EXPECT_STREQ("/docs/lumetra/outputs", m_site.items.html5.outputpath);
    }
    // Without a project the base library field is off and nothing reaches
    // the engines.
    OptGeneralPage page(m_site);
    page.Load();
    EXPECT_FALSE(page.baseLibEnabled);
    EXPECT_EQ("16", page.recentFile);  // the last row stored
    // The text is set although the field is disabled, to show that SaveOptions goes by the missing
    // project and not by whether a path was typed.
    page.baseLibPath = "/typed/anyway";
    page.SaveOptions();
    EXPECT_TRUE(m_site.baseLibraries.empty());
}

TEST_F(EnvironmentPagesTest, GeneralWritesTheBaseLibraryOfTheOpenProject)
{
    OpenProject();
    OptGeneralPage page(m_site);
    page.Load();
    EXPECT_TRUE(page.baseLibEnabled);
    // The project has no base library option yet, so the field shows the engine's own library
    // folder.
    EXPECT_EQ(lumide::EngineLibraryFolder().GetString(), page.baseLibPath);
    page.baseLibPath = "/opt/lib 14";
    page.SaveOptions();
    Cy_XString stored;
    // The last argument is an empty default, so an option that was not written would read as empty
    // and fail the comparison.
    GetFileItemOption(m_site.environment.Get(), Cy_XString("baselibpath"), &stored, Cy_XString());
    EXPECT_STREQ("/opt/lib 14", stored);
    // Emptying the field does not store an empty path: the engine's folder is written into the
    // project in its place.
    page.baseLibPath.clear();
    page.SaveOptions();
    GetFileItemOption(m_site.environment.Get(), Cy_XString("baselibpath"), &stored, Cy_XString());
    EXPECT_STREQ(lumide::EngineLibraryFolder(), stored);
    // The list holds one entry for each of the two saves, in order, so the second save must pass
    // on the folder that was filled in and not the empty text.
    EXPECT_EQ((std::vector<std::string>{"/opt/lib 14", lumide::EngineLibraryFolder().GetString()}),
              m_site.baseLibraries);
}

TEST_F(EnvironmentPagesTest, StartupClearsWhatsNewInMemoryOnOpening)
{
    // Starting from 1 makes the zero after Load meaningful: opening the page clears the option
    // before anything is saved.
    m_site.items.startUp.whatsnew = 1;
    OptStartupPage page(m_site);
    page.Load();
    EXPECT_EQ(0, m_site.items.startUp.whatsnew);  // whether OK follows or not
    EXPECT_FALSE(page.whatsNewVisible);
    EXPECT_TRUE(page.autoOpen);  // the default text's autoopen 1
    page.autoOpen = false;
    page.bsFileLink = true;
    page.SaveOptions();
    EXPECT_EQ(0, m_site.items.startUp.autoopen);
    EXPECT_EQ(1, m_site.items.startUp.bsfilelink);
    EXPECT_EQ(0, m_site.items.startUp.whatsnew);
}

// The edit keeps what was typed, cut to three digits, while the spin and the stored value are held
// to 1 through 120. "1234" is shown as "123", and 123 is then lowered to 120; "7x" loses its
// letter and gives 7.
TEST_F(EnvironmentPagesTest, AutoRecoverIntervalIsHeldToItsRange)
{
    struct Row {
        const char* typed;
        const char* shown;
        int spin;
        int stored;
    };
    const Row rows[] = {{"0", "0", 1, 1}, {"999", "999", 120, 120}, {"1234", "123", 120, 120},
                        {"45", "45", 45, 45}, {"", "", 1, 1}, {"7x", "7", 7, 7}};
    for (const Row& row : rows) {
        OptAutoRecoverPage page(m_site);
        page.Load();
        page.TypeInterval(row.typed);
        // The shown text is not corrected to the range: "999" stays in the edit while the spin
        // already stands at 120.
        EXPECT_EQ(row.shown, page.interval) << row.typed;
        EXPECT_EQ(row.spin, page.spin) << row.typed;
        page.SaveOptions();
        EXPECT_EQ(row.stored, m_site.items.autoRecover.autosavetime) << row.typed;
    }
    OptAutoRecoverPage page(m_site);
    // The option is changed after the page is built but before Load, which is where the page reads
    // it.
    m_site.items.autoRecover.useautorecovery = 0;
    page.Load();
    EXPECT_FALSE(page.intervalEnabled);
    page.ClickUseAutoRecovery(true);
    EXPECT_TRUE(page.intervalEnabled);
    page.SaveOptions();
    EXPECT_EQ(1, m_site.items.autoRecover.useautorecovery);
}

// The radio, the tree title switch and the note follow from the load type on Load, and the same
// radio must give the same load type back on saving.
TEST_F(EnvironmentPagesTest, ProjectExplorerRadiosMapToTheLoadType)
{
    struct Row {
        int loadType;
        int radio;
        bool treeTitleEnabled;
        bool noteVisible;
    };
    // As the project explorer reads the value: 0 file names only, 1 all,
    // 2 the listed services.
    const Row rows[] = {{0, OptProjectExplorerPage::kNone, false, true},
                        {1, OptProjectExplorerPage::kAll, true, false},
                        {2, OptProjectExplorerPage::kServices, true, false}};
    for (const Row& row : rows) {
        m_site.items.projectExplorer.projectloadtype = row.loadType;
        OptProjectExplorerPage page(m_site);
        page.Load();
        EXPECT_EQ(row.radio, page.radio);
        EXPECT_EQ(row.treeTitleEnabled, page.treeTitleEnabled);
        EXPECT_EQ(row.noteVisible, page.noteVisible);
        // Without an open project the services field stays off, even in the row whose load type
        // selects the services radio.
        EXPECT_FALSE(page.servicesEnabled);  // no project
        // Stored back from each radio in turn.
        m_site.items.projectExplorer.projectloadtype = -1;
        // The -1 set above matches no row, so the value checked after the save can only have come
        // from the clicked radio.
        page.ClickRadio(row.radio);
        // The title flag is stored as 1 even for the file-names-only row, where its switch is
        // disabled: disabling does not discard the value.
        page.showTreeTitle = true;
        page.SaveOptions();
        EXPECT_EQ(row.loadType, m_site.items.projectExplorer.projectloadtype);
        EXPECT_EQ(1, m_site.items.projectExplorer.showtreetitle);
    }
}

TEST_F(EnvironmentPagesTest, ServicesTextMarksExactlyTheNamedServices)
{
    OpenProject("<Services><Service id=\"Base\"/><Service id=\"Old\" specifiedservice=\"true\"/></Services>");
    OptProjectExplorerPage page(m_site);
    page.Load();
    // Only services marked specifiedservice="true" are listed, so "Base" is left out at first.
    EXPECT_EQ("Old", page.services);
    page.ClickRadio(OptProjectExplorerPage::kServices);
    EXPECT_TRUE(page.servicesEnabled);
    // Names are split at the semicolon and trimmed. Base gains the mark, Old loses it but keeps
    // its element, and Svc2, which had no element, is appended with the mark.
    page.services = " Base ; Svc2 ";
    page.SaveOptions();
    EXPECT_NE(std::string::npos,
              EnvironmentText().find("<Services><Service id=\"Base\" specifiedservice=\"true\"/><Service id=\"Old\"/>"
                                     "<Service id=\"Svc2\" specifiedservice=\"true\"/></Services>"))
        << EnvironmentText();
    EXPECT_EQ(2, m_site.items.projectExplorer.projectloadtype);
}

TEST_F(EnvironmentPagesTest, ScriptCountIsHeldToFiveToThirty)
{
    // Empty text counts as below the range and is stored as 5, like "2"; "45" is lowered to 30 and
    // "12" is kept.
    for (auto [typed, stored] : std::vector<std::pair<const char*, int>>{{"2", 5}, {"45", 30}, {"12", 12}, {"", 5}}) {
        OptScriptPage page(m_site);
        page.Load();
        page.intellisense = typed;
        page.SaveOptions();
        EXPECT_EQ(stored, m_site.items.script.intellisense) << typed;
    }
}

}  // namespace environment_pages_test
