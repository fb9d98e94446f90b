// The shell joined to the project explorer: pane 3901 is a real project
// pane whose theme manager is its model's theme port over the data
// folder's theme folder, and the frame's Build bar lists the open
// project's application, its themes and its screens through it.
#include "tests/app/StudioScene.h"

#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/themes/ProjectThemeAccess.h"
#include "lumide/toolbars/launch/CQDLaunchToolbar.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "tests/toolbars/ComboEntries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace project_assembly_test {

using studio_scene::StudioScene;
using toolbar_test_support::Entries;

class ProjectAssembly : public StudioScene {
protected:
    void SetUp() override
    {
        StudioScene::SetUp();
        lumide::InstallProjectPane();
    }
    void TearDown() override
    {
        lumide::RemoveProjectPane();
        StudioScene::TearDown();
    }
    // The project of one application with two screens, and a global
    // theme in the data folder's theme folder; the project file's path.
    std::string WriteProject()
    {
        for (const char* sub : {"p/Base", "p/Lib"})
            std::filesystem::create_directories(Folder(sub));
        WriteFile("p/p.jprj", "<Project active_adl=\"a\" version=\"1.3\"><ADL id=\"a\" url=\"a.jadl\"/>"
                              "<TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/></Project>");
        WriteFile("p/td.xml", "<TypeDefinition version=\"1.1\"><Components/><Services>"
                              "<Service prefixid=\"Base\" type=\"form\" url=\"./Base/\"/></Services></TypeDefinition>");
        WriteFile("p/globals.xml", "<GlobalVariables><Variable id=\"count\"/></GlobalVariables>");
        WriteFile("p/Base/form.css", "");
        WriteFile("p/Lib/calc.js", "function calc() {}\n");
        WriteFile("p/a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/>"
                              "<GlobalVariables url=\"globals.xml\"/><Application id=\"a\" themeid=\"default.jtheme\">"
                              "<ScreenInfo><Screen name=\"phone\"/><Screen name=\"tablet\"/></ScreenInfo>"
                              "</Application></ADL>");
        Cy_XString themes;
        EXPECT_EQ(1, lumide::ExpandThemeFolder(themes, 1));
        m_themeFolder = themes.GetString();
        std::filesystem::create_directories(m_themeFolder);
        WriteTheme("default.jtheme");
        return Folder("p/p.jprj");
    }
    void WriteTheme(const std::string& name) const
    {
        FILE* file = std::fopen((std::filesystem::path(m_themeFolder) / name).c_str(), "wb");
        ASSERT_NE(nullptr, file);
        std::fputs("g", file);
        std::fclose(file);
    }
    std::string m_themeFolder;
};

TEST_F(ProjectAssembly, TheBuildBarListsTheOpenProjectsChoices)
{
    const std::string path = WriteProject();
    ASSERT_TRUE(Start());
    CBarProject* pane = lumide::FrameProjectPane(*Frame());
    ASSERT_NE(nullptr, pane) << "pane 3901 is the project explorer";
    lumide::themes::PaneThemeManager* themes = lumide::ProjectPaneThemes(*Frame());
    ASSERT_NE(nullptr, themes);
    EXPECT_EQ(std::filesystem::path(m_themeFolder), std::filesystem::path(themes->Manager().ThemeFolder()));
    CQDLaunchToolbar* bar = Frame()->GetLaunchToolbar();
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(0, bar->GetApplicationCombo()->GetCount()) << "no project yet";

    ASSERT_EQ(1, pane->OpenProject(path.c_str()));
    themes->Manager().Reload(true);
    Frame()->RefreshLaunchToolbar();
    ASSERT_EQ(1, bar->GetApplicationCombo()->GetCount());
    EXPECT_EQ(0, bar->GetApplicationCombo()->GetCurSel());
    EXPECT_EQ((std::vector<std::string>{"default.jtheme"}), Entries(bar->GetThemeCombo()));
    EXPECT_STREQ("default.jtheme", bar->GetSelectedTheme().GetString());
    EXPECT_EQ((std::vector<std::string>{"(none)", "phone", "tablet"}), Entries(bar->GetScreenCombo()));

    pane->CloseProject(false);
    Frame()->RefreshLaunchToolbar();
    EXPECT_EQ(0, bar->GetApplicationCombo()->GetCount()) << "closed again";
}

}  // namespace project_assembly_test
