// The shell joined to the project explorer: pane 3901 is a real project
// pane whose theme manager is its model's theme port over the data
// folder's theme folder, and the frame's Build bar lists the open
// project's application, its themes and its screens through it; File >
// Open Project opens into that pane, whose model reaches the frame through
// the frame's hooks, and closing the project closes the views and
// releases the engines.
#include "tests/app/StudioScene.h"

#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/ViewAssembly.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/project/pane/CBarProject.h"
#include "tests/views/doubles/HostedDocuments.h"
#include "lumide/views/CQDView.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObjectList.h"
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

// Start() is left to the test body, so a test can lay out its files before the frame exists. The
// fixture only puts the project pane's installation around the scene's own set-up and tear-down.
class ProjectAssembly : public StudioScene {
protected:
    void SetUp() override
    {
        StudioScene::SetUp();
        // Installed after the scene is ready but before a test calls Start(), so the frame made
        // there comes up with the project pane.
        lumide::InstallProjectPane();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the pane's installation goes first, while the scene it was added
        // to still stands.
        lumide::RemoveProjectPane();
        StudioScene::TearDown();
    }
    // The project of one application with two screens, and a global
    // theme in the data folder's theme folder; the project file's path.
    std::string WriteProject()
    {
        // create_directories makes the parent "p" as well, so the project's files can be written
        // straight after. Of the two folders only Base is named as a service in td.xml.
        for (const char* sub : {"p/Base", "p/Lib"})
            std::filesystem::create_directories(Folder(sub));
        // The url values are relative to the project file's folder, and active_adl names the ADL
        // by its id, so "a" picks a.jadl.
        WriteFile("p/p.jprj", "<Project active_adl=\"a\" version=\"1.3\"><ADL id=\"a\" url=\"a.jadl\"/>"
                              "<TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/></Project>");
        WriteFile("p/td.xml", "<TypeDefinition version=\"1.1\"><Components/><Services>"
                              "<Service prefixid=\"Base\" type=\"form\" url=\"./Base/\"/></Services></TypeDefinition>");
        WriteFile("p/globals.xml", "<GlobalVariables><Variable id=\"count\"/></GlobalVariables>");
        WriteFile("p/Base/form.css", "");
        WriteFile("p/Lib/calc.js", "function calc() {}\n");
        // themeid is the name of the theme file written below, which is why the theme list and the
        // selected theme later both read "default.jtheme". The two Screen elements become "phone"
        // and "tablet" in the screen list.
        WriteFile("p/a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/>"
                              "<GlobalVariables url=\"globals.xml\"/><Application id=\"a\" themeid=\"default.jtheme\">"
                              "<ScreenInfo><Screen name=\"phone\"/><Screen name=\"tablet\"/></ScreenInfo>"
                              "</Application></ADL>");
        Cy_XString themes;
        // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and
        // cannot stand in a function that returns a string.
        EXPECT_EQ(1, lumide::ExpandThemeFolder(themes, 1));
        m_themeFolder = themes.GetString();
        // The theme folder may not exist yet; if it does, this call changes nothing.
        std::filesystem::create_directories(m_themeFolder);
        WriteTheme("default.jtheme");
        return Folder("p/p.jprj");
    }
    // Needs m_themeFolder filled: with an empty one the path would be relative and the file would
    // land in the working directory. A failed ASSERT leaves only this helper, and the caller
    // carries on.
    void WriteTheme(const std::string& name) const
    {
        FILE* file = std::fopen((std::filesystem::path(m_themeFolder) / name).c_str(), "wb");
        ASSERT_NE(nullptr, file);
        // One byte is enough content here, as the tests look at the theme's file name in the lists
        // and not at what is in it.
        std::fputs("g", file);
        std::fclose(file);
    }
    // Empty until WriteProject has run.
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
    // Compared as paths, element by element, so a doubled separator in one of the two spellings
    // makes no difference.
    EXPECT_EQ(std::filesystem::path(m_themeFolder), std::filesystem::path(themes->Manager().ThemeFolder()));
    CQDLaunchToolbar* bar = Frame()->GetLaunchToolbar();
    ASSERT_NE(nullptr, bar);
    EXPECT_EQ(0, bar->GetApplicationCombo()->GetCount()) << "no project yet";

    // The open itself fills the theme lists from the theme folder.
    ASSERT_EQ(1, pane->OpenProject(path.c_str()));
    // The project was opened on the pane directly, and the refresh is called by hand.
    // TheBuildBarIsRefilledAsTheProjectOpens covers the way through the port, where no such call
    // is made.
    Frame()->RefreshLaunchToolbar();
    ASSERT_EQ(1, bar->GetApplicationCombo()->GetCount());
    EXPECT_EQ(0, bar->GetApplicationCombo()->GetCurSel());
    EXPECT_EQ((std::vector<std::string>{"default.jtheme"}), Entries(bar->GetThemeCombo()));
    EXPECT_STREQ("default.jtheme", bar->GetSelectedTheme().GetString());
    // Two screens give three entries: "(none)" comes first, then the screens in the order of the
    // application file.
    EXPECT_EQ((std::vector<std::string>{"(none)", "phone", "tablet"}), Entries(bar->GetScreenCombo()));

    pane->CloseProject(false);
    // The list is read only after another refresh, so the zero shows that the refresh itself drops
    // the closed project's entries.
    Frame()->RefreshLaunchToolbar();
    EXPECT_EQ(0, bar->GetApplicationCombo()->GetCount()) << "closed again";
}

// A file that cannot be opened yields an empty string and no error; the caller notices when its
// search for the theme name finds nothing.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The texts of the tree's items below (and with) item, depth first.
std::vector<std::string> Texts(CQDTreeCtrl& tree, HTREEITEM item)
{
    // Siblings are walked by the loop and children by recursion, so a null item gives an empty
    // list. Later siblings of the starting item are included too. For a root R with children A and
    // B, where A holds a1, the result is R, A, a1, B.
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
    // The test works on a copy, since it rewrites app.jadl and the open puts a project file beside
    // it.
    std::filesystem::copy(LUM_EMIT_FIXTURES "/project", fixture, std::filesystem::copy_options::recursive);
    std::string adl = ReadAll((fixture / "app.jadl").string());
    // On the data folder's default theme: a theme that is not there would
    // be replaced as the project opens, an edit the close then asks about.
    const size_t theme = adl.find("missing.jtheme");
    ASSERT_NE(std::string::npos, theme);
    // 14 is the length of "missing.jtheme".
    adl.replace(theme, 14, "default.jtheme");
    // The position is looked up after the replacement, in the text as it now stands. The two
    // screens put in here are the ones the engine count below expects.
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
    // The same tools object is asked after the open and again after the close, so the engines are
    // seen both to appear and to go.
    CQDMultiPlatformGlobalTools& tools = Frame()->GetPlatformGlobalTools();

    // The answer has to be waiting before the command is sent: SendMessage returns only when the
    // command has been handled, dialog included.
    plat::headless::AnswerFileDialog({CString::FromUtf8((fixture / "app.jadl").string()).str()});
    // The fixture's definitions are of the previous version: each is
    // asked of once (the application's as the project file is written;
    // its opening right after asks nothing more).
    TiBoxAnswer::ResetBoxes();
    // One answer more than the two boxes expected, so an extra question would be answered and then
    // show as a wrong count below.
    for (int i = 0; i < 3; ++i)
        TiBoxAnswer::AnswerBox(u"&Yes");
    Frame()->SendMessage(WM_COMMAND, 32923);
    Pump();
    EXPECT_EQ(2u, TiBoxAnswer::BoxesShown().size()) << "the upgrade questions";
    ASSERT_TRUE(port->IsProjectOpen()) << "File > Open Project reached the pane";
    // The dialog was given app.jadl, not a project file. The project takes the same name in the
    // same folder, app.jprj, with the chosen file as its active application.
    EXPECT_EQ((fixture / "app.jprj").string(), port->GetProjectPath().ToUtf8());
    EXPECT_EQ((fixture / "app.jadl").string(), port->GetActiveApplicationPath().ToUtf8());
    const std::vector<std::string> texts = Texts(pane->GetTree(), pane->GetTree().GetRootItem());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ("Project 'app'", texts.front()) << "the pane's tree shows the project";
    // Searched for anywhere in the list, as only the project's own text has a fixed place, at the
    // front.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "ADL 'app'"), texts.end()) << "with its application";
    EXPECT_NE(tools.GetPlatformGlobal(0), nullptr) << "the frame's hooks built the default engine";
    // The default engine is not part of this count: two screens give 2, with the default engine at
    // index 0 beside them.
    EXPECT_EQ(2, tools.GetScreenCount()) << "and one per screen";
    CString title;
    Frame()->GetWindowText(title);
    EXPECT_EQ("app", title.ToUtf8());

    // Opens one script of the project so that a view exists when the project closes; without it
    // the count of zero views at the end would prove nothing.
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

// The form views' side as the frame calls it.
class RecordingFormViews : public lumide::FormViewsSite {
public:
    // A null application is recorded under its own text, so a call made without one cannot pass
    // for a real one.
    void ApplyApplicationToForms(Cy_ApplicationObject* application) override
    {
        calls.push_back(application != nullptr ? "application" : "application (none)");
        applied = application;
    }
    void ReapplyStylesOfFile(const CString& path) override { calls.push_back("styles of " + path.ToUtf8()); }
    void ReloadViewsOfScreen(const Cy_XString& key, const Cy_XString& screen) override
    {
        // The quotes keep empty arguments visible: an empty key and an empty screen are recorded
        // as "screen '' ''".
        calls.push_back("screen '" + std::string(key.GetString()) + "' '" + std::string(screen.GetString()) + "'");
    }
    // Kept in the order of the calls, which the tests compare as well. It grows until a test
    // clears it.
    std::vector<std::string> calls;
    // The last application handed over, kept only to compare its address; it is not owned here.
    Cy_ApplicationObject* applied = nullptr;
};

// A style sheet's view as the frame sees it once it is saved.
class SavedCssView : public CQDView {
public:
    // A null item stands for a sheet whose view hangs on no item of the project tree.
    SavedCssView(const std::string& path, HTREEITEM item) : m_path(CString::FromUtf8(path))
    {
        SetTreeItem(item);
    }
    CString GetFilePath() const override { return m_path; }
    BOOL GetText(Cy_XString& text) override
    {
        // A fixed text, whatever the path, so the file named need not exist.
        text = ".x { color: #a83c50; }";
        return TRUE;
    }
    // Reports success without touching the disk, so a save runs to its end and the project's files
    // stay as they were written.
    BOOL WriteFile(const Cy_XString&, const Cy_XString&) override { return TRUE; }

private:
    CString m_path;
};

// Adds a recorder in place of the form views, so the tests can check which refresh calls the frame
// makes, and in what order.
class ProjectAssemblyTheme : public ProjectAssembly {
protected:
    // Two applications, the first active with a style sheet of its own,
    // one "Style" without a url, one whose url names no service and one
    // outside the project's folder, which the application may not load.
    std::string WriteStyledProject()
    {
        // The plain project comes first for its type definition, globals and theme; the project
        // file and a.jadl are then written over with the styled versions.
        const std::string path = WriteProject();
        // Lies beside the folder "p", where "../outside.css" in a.jadl leads. The file does exist,
        // so its absence from the style list is not due to a missing file.
        WriteFile("outside.css", ".z { color: green; }");
        WriteFile("p/p.jprj", "<Project active_adl=\"a\" version=\"1.3\"><ADL id=\"a\" url=\"a.jadl\"/>"
                              "<ADL id=\"b\" url=\"b.jadl\"/>"
                              "<TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/></Project>");
        WriteFile("p/a.css", ".x { color: red; }");
        // Of the four Style entries only a.css is to be loaded, which is the style count of 1
        // checked later.
        WriteFile("p/a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/>"
                              "<GlobalVariables url=\"globals.xml\"/><Application id=\"a\" themeid=\"default.jtheme\">"
                              "<Style url=\"a.css\"/><Style url=\"\"/><Style url=\"Nowhere::b.css\"/>"
                              "<Style url=\"../outside.css\"/>"
                              "</Application></ADL>");
        WriteFile("p/b.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/>"
                              "<GlobalVariables url=\"globals.xml\"/><Application id=\"b\"/></ADL>");
        return path;
    }
    // Start() must have succeeded, as the frame is used unchecked. Null means either that the pane
    // has no port or that the project did not open.
    lumide::ShellProjectPort* OpenIntoPane(const std::string& path)
    {
        lumide::ShellProjectPort* port = lumide::ProjectPanePort(*Frame());
        if (port == nullptr)
            return nullptr;
        Frame()->SetProjectPort(port);
        // Set before the open, so calls made during it are recorded too; tests that compare exact
        // calls clear the list afterwards.
        Frame()->SetFormViewsSite(&views);
        return port->OpenProject(CString::FromUtf8(path)) ? port : nullptr;
    }
    void TearDown() override
    {
        // The frame was given a plain pointer to a member of this fixture, so it is taken back
        // before the frame is torn down. There is no frame if the test ended before Start().
        if (Frame() != nullptr)
            Frame()->SetFormViewsSite(nullptr);
        ProjectAssembly::TearDown();
    }
    RecordingFormViews views;
};

TEST_F(ProjectAssemblyTheme, TheBuildBarIsRefilledAsTheProjectOpens)
{
    const std::string path = WriteStyledProject();
    ASSERT_TRUE(Start());
    CQDLaunchToolbar* bar = Frame()->GetLaunchToolbar();
    ASSERT_NE(nullptr, bar);
    ASSERT_NE(nullptr, OpenIntoPane(path));
    // The styled project file lists two applications, a and b, and both are counted although only
    // a is active.
    EXPECT_EQ(2, bar->GetApplicationCombo()->GetCount()) << "no refresh asked for by hand";
    lumide::FrameProjectPane(*Frame())->CloseProject(false);
}

TEST_F(ProjectAssemblyTheme, TheActiveApplicationsThemeAndStylesGoOnTheEngine)
{
    const std::string path = WriteStyledProject();
    ASSERT_TRUE(Start());
    // The recorder is put in before any project is open; otherwise the empty call list below would
    // say nothing about the frame.
    Frame()->SetFormViewsSite(&views);
    EXPECT_EQ(0, Frame()->ApplyApplicationTheme()) << "no project, no application";
    EXPECT_TRUE(views.calls.empty());

    lumide::ShellProjectPort* port = OpenIntoPane(path);
    ASSERT_NE(nullptr, port);
    Cy_ApplicationObject* application = port->GetActiveApplicationObject();
    ASSERT_NE(nullptr, application) << "built as the project opened";
    Cy_PlatformGlobal* engine = port->GetDesignPlatformGlobal();
    ASSERT_NE(nullptr, engine);
    Cy_CSSObjectList* list = application->GetStyleSheetList();
    ASSERT_NE(nullptr, list);
    (void)list->AddStyle("stale", ".y { color: blue; }");
    // Noted before the styles are applied, to check afterwards that loading them left the engine's
    // base location unchanged.
    const Cy_XString base = engine->GetBaseUrl();
    // Drops what the open itself recorded, leaving only the calls of the next step.
    views.calls.clear();

    ASSERT_EQ(1, Frame()->ApplyApplicationTheme());
    ASSERT_EQ(1, list->GetThemeCount());
    EXPECT_EQ(0, list->GetThemeIndex("theme"));
    // The addresses are compared: the list must hold the engine's own sheet and not a copy with
    // equal content.
    EXPECT_EQ(&engine->GetStyleSheets(), list->GetTheme(0)) << "the engine's theme sheet, borrowed";
    ASSERT_EQ(1, list->GetStyleCount()) << "the stale one gone; the empty, untranslatable and outside urls skipped";
    EXPECT_EQ(-1, list->GetStyleIndex("stale"));
    // A loaded sheet is listed under its file URL, not under the relative "a.css" written in the
    // application file.
    EXPECT_EQ(0, list->GetStyleIndex(("file://" + Folder("p/a.css")).c_str()));
    EXPECT_STREQ(base.GetString(), engine->GetBaseUrl().GetString()) << "the base location restored";
    // The application goes to the forms first and the screens' views are reloaded after it, here
    // with an empty key and screen name.
    EXPECT_EQ((std::vector<std::string>{"application", "screen '' ''"}), views.calls);
    EXPECT_EQ(application, views.applied);
    lumide::FrameProjectPane(*Frame())->CloseProject(false);
    EXPECT_EQ(0, Frame()->ApplyApplicationTheme()) << "closed again";
}

TEST_F(ProjectAssemblyTheme, ASavedStyleSheetRefreshesWhatUsesIt)
{
    const std::string path = WriteStyledProject();
    ASSERT_TRUE(Start());
    ASSERT_NE(nullptr, OpenIntoPane(path));
    lumide::FrameOpenPort* open = Frame()->GetOpenPort();
    HTREEITEM active = open->FindProjectTreeItemByPath(Cy_XString(Folder("p/a.jadl").c_str()), 21);
    HTREEITEM other = open->FindProjectTreeItemByPath(Cy_XString(Folder("p/b.jadl").c_str()), 21);
    ASSERT_NE(nullptr, active);
    ASSERT_NE(nullptr, other);
    const std::string css = Folder("p/Base/form.css");
    // The tree item the saved view hangs on, the frame's expected answer, and the calls the form
    // views should get.
    struct Case {
        HTREEITEM item;
        int answer;
        std::vector<std::string> calls;
    };
    // The file is the same in every row, so the item alone decides. No item or the project's item
    // refreshes that file's styles, the inactive application does nothing and answers 0, and the
    // active one has its theme and styles applied again.
    const Case cases[] = {
        {nullptr, 1, {"styles of " + css}},
        {open->FindProjectTreeItemByPath(Cy_XString(path.c_str()), -1), 1, {"styles of " + css}},
        {other, 0, {}},
        {active, 1, {"application", "screen '' ''"}},
    };
    for (const Case& c : cases) {
        views.calls.clear();
        SavedCssView view(css, c.item);
        EXPECT_EQ(c.answer, Frame()->OnCssSaved(&view));
        EXPECT_EQ(c.calls, views.calls);
    }
    EXPECT_EQ(0, Frame()->OnCssSaved(nullptr));
    // A sheet outside the applications' items that the active application
    // names: the application's theme and styles again.
    views.calls.clear();
    // Like the table's first row this view has no item, yet the result differs: a.css is named by
    // a Style of the active application, while form.css is not.
    SavedCssView named(Folder("p/a.css"), nullptr);
    EXPECT_EQ(1, Frame()->OnCssSaved(&named));
    EXPECT_EQ((std::vector<std::string>{"application", "screen '' ''"}), views.calls);

    // A view writing a style sheet tells the frame; other files do not.
    lumide::views::tests::HostedDocuments documents(lumide::AssembledViewHost());
    // The upper-case FORM2.CSS shows that the extension is matched whatever its case; notes.txt is
    // saved just as successfully but must cause no call.
    for (const auto& [file, calls] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {css, {"styles of " + css}}, {Folder("p/Base/FORM2.CSS"), {"styles of " + Folder("p/Base/FORM2.CSS")}},
             {Folder("p/Base/notes.txt"), {}}}) {
        views.calls.clear();
        SavedCssView view(file, nullptr);
        // Joined to the assembled host before saving, as the frame is to hear of the save from the
        // view and is not called directly here.
        documents.Join(view);
        ASSERT_TRUE(view.SaveToFile(CString::FromUtf8(file), TRUE)) << file;
        EXPECT_EQ(calls, views.calls) << file;
    }
    lumide::FrameProjectPane(*Frame())->CloseProject(false);
}

}  // namespace project_assembly_test
