// The shell joined to the project explorer: pane 3901 is a real project
// pane whose theme manager is its model's theme port over the data
// folder's theme folder, and the frame's Build bar lists the open
// project's application, its themes and its screens through it; File >
// Open Project opens into that pane, whose model reaches the frame through
// the frame's hooks, and closing the project closes the views and
// releases the engines.
#include "tests/app/StudioScene.h"

#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/themes/ProjectThemeAccess.h"
#include "lumide/toolbars/launch/CQDLaunchToolbar.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "tests/toolbars/ComboEntries.h"
#include "platform/window/HeadlessScript.h"
#include "tests/TiBoxAnswer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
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

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The texts of the tree's items below (and with) item, depth first.
std::vector<std::string> Texts(CQDTreeCtrl& tree, HTREEITEM item)
{
    std::vector<std::string> texts;
    for (HTREEITEM at = item; at != nullptr; at = tree.GetNextSiblingItem(at)) {
        texts.push_back(tree.GetItemText(at).GetString());
        for (const std::string& below : Texts(tree, tree.GetChildItem(at)))
            texts.push_back(below);
    }
    return texts;
}

TEST_F(ProjectAssembly, FileOpenProjectOpensIntoThePaneAndCloseReleasesTheEngines)
{
    // The generator's fixture: an application definition with two
    // screens, opened as a project of its own.
    const std::filesystem::path fixture = Folder("project");
    std::filesystem::copy(LUM_EMIT_FIXTURES "/project", fixture, std::filesystem::copy_options::recursive);
    std::string adl = ReadAll((fixture / "app.jadl").string());
    adl.insert(adl.find("</Application>"), "<ScreenInfo><Screen name=\"phone\" themeid=\"blue\"/>"
                                           "<Screen name=\"tablet\" themeid=\"red\"/></ScreenInfo>");
    WriteFile("project/app.jadl", adl);
    ASSERT_TRUE(Start());
    CBarProject* pane = lumide::FrameProjectPane(*Frame());
    ASSERT_NE(nullptr, pane);
    lumide::ShellProjectPort* port = lumide::ProjectPanePort(*Frame());
    ASSERT_NE(nullptr, port);
    // The scene puts its recording explorer in at the frame's creation;
    // the program keeps the pane's.
    Frame()->SetProjectPort(port);
    CQDMultiPlatformGlobalTools& tools = Frame()->GetPlatformGlobalTools();

    plat::headless::AnswerFileDialog({CString::FromUtf8((fixture / "app.jadl").string()).str()});
    // The fixture's definitions are of the previous version: each is
    // asked of once (the application's as the project file is written;
    // its opening right after asks nothing more).
    TiBoxAnswer::ResetBoxes();
    for (int i = 0; i < 3; ++i)
        TiBoxAnswer::AnswerBox(u"&Yes");
    Frame()->SendMessage(WM_COMMAND, 32923);
    Pump();
    EXPECT_EQ(2u, TiBoxAnswer::BoxesShown().size()) << "the upgrade questions";
    ASSERT_TRUE(port->IsProjectOpen()) << "File > Open Project reached the pane";
    EXPECT_EQ((fixture / "app.jprj").string(), port->GetProjectPath().ToUtf8());
    EXPECT_EQ((fixture / "app.jadl").string(), port->GetActiveApplicationPath().ToUtf8());
    const std::vector<std::string> texts = Texts(pane->GetTree(), pane->GetTree().GetRootItem());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ("Project 'app'", texts.front()) << "the pane's tree shows the project";
    EXPECT_NE(std::find(texts.begin(), texts.end(), "ADL 'app'"), texts.end()) << "with its application";
    EXPECT_NE(tools.GetPlatformGlobal(0), nullptr) << "the frame's hooks built the default engine";
    EXPECT_EQ(2, tools.GetScreenCount()) << "and one per screen";
    CString title;
    Frame()->GetWindowText(title);
    EXPECT_EQ("app", title.ToUtf8());

    plat::headless::AnswerFileDialog({CString::FromUtf8((fixture / "Base/script1.jjs").string()).str()});
    Frame()->SendMessage(WM_COMMAND, 57601);
    Pump();
    ASSERT_EQ(1, Frame()->m_viewManager.GetFrameCount());
    Frame()->SendMessage(WM_COMMAND, 32922);
    Pump();
    EXPECT_FALSE(port->IsProjectOpen());
    EXPECT_EQ(0, Frame()->m_viewManager.GetFrameCount()) << "the views closed with the project";
    EXPECT_EQ(nullptr, tools.GetPlatformGlobal(0)) << "the engines released";
    EXPECT_EQ(0, tools.GetScreenCount());
    EXPECT_EQ(nullptr, pane->GetTree().GetRootItem()) << "the tree emptied";
}

}  // namespace project_assembly_test
