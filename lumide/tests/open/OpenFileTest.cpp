// The main frame's open operations headless, over the IDE's real templates
// and view manager with a recorded project explorer: the dispatcher's
// table, the find-or-open family (one view per file and kind, the status
// text, the missing-file boxes), the CSS and form opens with their falls
// back to text, dropped files, the Open File dialog, and both imports with
// the writes they must keep in place.
#include "tests/app/StudioScene.h"
#include "tests/open/OpenRecording.h"

#include "lumcore/PlatformLib/Style/Theme/CJThemeWriter.h"
#include "lumide/app/StudioTemplates.h"
#include "platform/window/FileDrop.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace OpenFileTest_ns {

using namespace studio_scene;
using namespace open_recording;
namespace fs = std::filesystem;

// Opens files through the real frame while recorders note what it asks of the outside:
// RecordingOpenPort takes the project tree, import and output calls, and the scene's project
// records projects opened and closed. A test calls StartWithPort, sets the port's answers, queues
// any message box or dialog answers, and then calls the frame. It judges the result by the new
// view's kind and arguments, the recorded calls, the box texts and the files on disk. The last
// test needs no frame and checks how FrameOpenPort keeps its output lines.
class OpenSuite : public StudioScene {
protected:
    void SetUp() override
    {
        StudioScene::SetUp();
        // The list is static and outlives a test, so lines from an earlier test would otherwise
        // show up in the next comparison.
        StatusNotingView::s_statusAtInit.clear();
        // Swapped in before any test starts the frame, so that text views opened from template 186
        // note the status text as they initialise. TearDown puts the normal class back for later
        // suites.
        lumide::SetTemplateViewClass(186, LUM_RUNTIME_CLASS(StatusNotingView));
    }
    void TearDown() override
    {
        lumide::SetTemplateViewClass(186, nullptr);
        StudioScene::TearDown();
    }
    // The port is set after Start because the frame does not exist earlier. A failed assertion
    // here leaves only this helper, not the test that called it.
    void StartWithPort()
    {
        ASSERT_TRUE(Start());
        Frame()->SetOpenPort(&port);
    }
    CQDViewManager& Views() { return Frame()->m_viewManager; }
    CQDView* ActiveView() { return Views().GetActiveView(); }
    // What the last opened view was: its kind's extension, its format and
    // whether it got the item.
    std::string Describe(CQDView* view)
    {
        if (view == nullptr)
            return "none";
        // An empty format still leaves its space, which is why a style sheet with an item reads
        // ".css  item" with two spaces, while a plain text file reads ".txt txt".
        return KindOf(view) + " " + view->GetOpenArgs().format.GetString() +
               (view->GetOpenArgs().item != nullptr ? " item" : "");
    }
    std::vector<std::u16string> BoxTexts()
    {
        // Built anew on each call from the boxes shown since the last ResetServices, so an index
        // refers to the boxes of the current row.
        std::vector<std::u16string> texts;
        for (const auto& box : plat::headless::MessageBoxesShown())
            texts.push_back(box.text);
        return texts;
    }

    RecordingOpenPort port;
};

TEST_F(OpenSuite, TheDispatcherPicksTheActionByExtension)
{
    StartWithPort();
    struct Row {
        const char* name;
        bool project;
        int answer;  // to the import question; 0 asks none
        std::string opened;
    };
    // Upper-case extensions must match too. A form asks the import question only while a project
    // is open: c has none and becomes text at once, d answers No and becomes text, e answers Yes
    // and is imported.
    const Row rows[] = {
        {"a.JPRJ", false, 0, "project"},
        {"b.jadl", false, 0, "project"},
        {"c.jfdl", false, 0, ".txt txt"},
        {"d.jfdl", true, IDNO, ".txt txt"},
        {"e.jfdl", true, IDYES, "import"},
        {"f.js", false, 0, ".txt js item"},
        {"g.JJS", false, 0, ".txt jjs item"},
        {"h.xml", false, 0, ".txt txt"},
        {"i.txt", false, 0, ".txt txt"},
        {"j.css", true, 0, ".css  item"},
    };
    // Passed to each OpenFile call below. Scripts and the style sheet keep an item in their
    // arguments, while forms opened as text, xml and txt drop it.
    HTREEITEM given = port.AddItem(47, "/elsewhere");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Starts each row without a project; the rows that need one open it next.
        project = RecordingProject();
        if (row.project)
            project.OpenProject(CString(u"/p/p.jprj"));
        // Opening the row's own project was recorded as well, and would be mistaken for the
        // dispatcher's doing if it stayed.
        project.opened.clear();
        port.calls.clear();
        // Drops the boxes of the previous row, so the count of one below belongs to this row; it
        // has to come before the answer is queued.
        plat::headless::ResetServices();
        if (row.answer != 0)
            plat::headless::AnswerMessageBox(row.answer);
        const std::string path = WriteFile(row.name);
        // Views from earlier rows stay open, so a new view shows as one more frame and not as a
        // fixed number.
        const int framesBefore = Views().GetFrameCount();
        Frame()->OpenFile(Cy_XString(path.c_str()), given);
        // Projects and imports are looked for before views, as they are recorded outside the view
        // manager. If nothing was recorded and no frame was added, the word stays "none" and the
        // row fails.
        std::string opened = "none";
        if (!project.opened.empty())
            opened = "project";
        else if (!port.calls.empty() && port.calls[0].rfind("import", 0) == 0)
            opened = "import";
        else if (Views().GetFrameCount() == framesBefore + 1)
            opened = Describe(ActiveView());
        EXPECT_EQ(row.opened, opened);
        if (row.answer != 0) {
            ASSERT_EQ(1u, BoxTexts().size());
            EXPECT_EQ(u"This file contains other project. Do you want to import this file to current project?",
                      BoxTexts()[0]);
            EXPECT_EQ(u"Confirm", plat::headless::MessageBoxesShown()[0].caption);
        }
        if (opened == "import")
            EXPECT_EQ("import " + path + " " + row.name + " 0", port.calls[0]);
    }

    const std::string missing = Folder("gone.jfdl");
    const std::string unknown = WriteFile("k.bin");
    const int frames = Views().GetFrameCount();
    EXPECT_FALSE(Frame()->OpenFile(Cy_XString(missing.c_str()), nullptr));
    EXPECT_FALSE(Frame()->OpenFile(Cy_XString(unknown.c_str()), nullptr));
    // Neither failure raises a box; each leaves one output line, and the missing file is reported
    // as missing although its extension is known.
    EXPECT_EQ((std::vector<std::string>{"This file is not exist : \"" + missing + "\"",
                                        "Fail to open file (unknown file type) : \"" + unknown + "\""}),
              port.GetOutputLines());
    EXPECT_EQ(frames, Views().GetFrameCount());
}

TEST_F(OpenSuite, AnOpenViewIsBroughtUpNotOpenedTwice)
{
    StartWithPort();
    const std::string script = WriteFile("s.jjs");
    const std::string other = WriteFile("t.jjs");
    CQDView* first = Frame()->OpenTextView(script.c_str(), "jjs", nullptr);
    ASSERT_NE(nullptr, first);
    Frame()->OpenTextView(other.c_str(), "jjs", nullptr);
    // The whole path is raised to upper case, folders included. On a file system that minds case
    // no such file exists, so the call succeeds only if the open views are searched first.
    std::string upper = script;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(first, Frame()->OpenTextView(Cy_XString(upper.c_str()), "jjs", nullptr)) << "case ignored";
    EXPECT_EQ(2, Views().GetFrameCount());
    EXPECT_EQ(first, ActiveView());
    // Three opens but two lines: bringing up an open view does not load again. The text is noted
    // while the view initialises, and the pane is back to Ready afterwards.
    EXPECT_EQ((std::vector<std::string>{"Loading file \"" + script + "\" ...", "Loading file \"" + other + "\" ..."}),
              StatusNotingView::s_statusAtInit);
    EXPECT_EQ(CString(u"Ready"), Frame()->m_wndStatusBar.GetPaneText(0));

    // One application definition, two design views: frame (22) and menu (30).
    const std::string adl = WriteFile("app.jadl");
    HTREEITEM application = port.AddItem(lumide::kItemApplication, adl);
    // The object has no file of its own; its path comes from the application item above it.
    HTREEITEM frameObject = port.AddItem(22, "", application);
    // The tree handle itself travels as the object pointer, which is how the port finds the item
    // again.
    CQDView* frameView = Frame()->OpenAdlFrameView(Fake<CTiObject>(reinterpret_cast<uintptr_t>(frameObject)));
    CQDView* menuView = Frame()->OpenAdlMenuView(Fake<CTiObject>(reinterpret_cast<uintptr_t>(frameObject)));
    ASSERT_TRUE(frameView && menuView);
    // Views are matched by file and kind, so one definition can have a frame view and a menu view
    // side by side, yet a second request for the same kind returns the first view.
    EXPECT_NE(frameView, menuView);
    EXPECT_EQ("._qds_adlframe_", KindOf(frameView));
    EXPECT_EQ(22, frameView->GetViewKind());
    EXPECT_EQ(frameView, Frame()->OpenAdlFrameView(Fake<CTiObject>(reinterpret_cast<uintptr_t>(frameObject))));
    EXPECT_EQ(1, frameView->GetShownAgainCount()) << "focused, the object selected";
    EXPECT_EQ(nullptr, Frame()->OpenAdlFrameView(Fake<CTiObject>(0x77))) << "no item of type 21 above";

    HTREEITEM form = port.AddItem(lumide::kItemForm, WriteFile("f.jfdl"));
    EXPECT_EQ(nullptr, Frame()->OpenAdlSourceView(port.GetItemFile(form))) << "neither 21 nor 11";
    // With the port refusing, no view may open; the same call succeeds once the flag is set back.
    port.prepareSource = false;
    EXPECT_EQ(nullptr, Frame()->OpenAdlSourceView(port.GetItemFile(application))) << "source edit refused";
    port.prepareSource = true;
    CQDView* source = Frame()->OpenAdlSourceView(port.GetItemFile(application));
    ASSERT_NE(nullptr, source);
    EXPECT_EQ("._qds_text_", KindOf(source));
    EXPECT_EQ(lumide::kItemApplication, source->GetViewKind());
}

TEST_F(OpenSuite, AMissingThemeDatabaseOrStyleFileShowsTheErrorBox)
{
    StartWithPort();
    const std::string gone = Folder("none");
    // One answer for each of the three boxes expected below.
    for (int i = 0; i < 3; ++i)
        plat::headless::AnswerMessageBox(IDOK);
    EXPECT_EQ(nullptr, Frame()->OpenThemeView(Cy_XString((gone + ".jtheme").c_str()), ""));
    EXPECT_EQ(nullptr, Frame()->OpenDatabaseView(Cy_XString((gone + ".db").c_str()), nullptr));
    EXPECT_EQ(nullptr, Frame()->OpenCssView(Cy_XString((gone + ".css").c_str()), nullptr));
    const std::u16string wide = CString::FromUtf8(gone).str();
    EXPECT_EQ((std::vector<std::u16string>{u"The theme file is not exist.\n\"" + wide + u".jtheme\"",
                                           u"The database file is not exist.\n\"" + wide + u".db\"",
                                           u"The css file is not exist.\n\"" + wide + u".css\""}),
              BoxTexts());
    for (const auto& box : plat::headless::MessageBoxesShown()) {
        EXPECT_EQ(u"Error", box.caption);
        EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONSTOP), box.type);
    }
    // The missing files must not leave an empty frame behind.
    EXPECT_EQ(0, Views().GetFrameCount());
    const std::string theme = WriteFile("t.jtheme");
    CQDView* view = Frame()->OpenThemeView(theme.c_str(), "colors");
    ASSERT_NE(nullptr, view);
    EXPECT_EQ("._qd_jtheme_", KindOf(view));
    // The second argument reaches the view as its text argument.
    EXPECT_STREQ("colors", view->GetOpenArgs().text.GetString());
}

TEST_F(OpenSuite, AFormTheDesignerCannotShowOpensAsText)
{
    StartWithPort();
    project.OpenProject(CString(u"/p/p.jprj"));
    const std::string path = WriteFile("Forms/main.jfdl");
    HTREEITEM form = port.AddItem(lumide::kItemForm, path);
    struct Row {
        bool ready, versionOk;
        std::vector<std::string> calls;
        std::string opened;
    };
    // Preparation comes before the version check, and a failure in either removes the form's
    // children and falls back to text. In the first row the version would pass, but it is never
    // asked for.
    const Row rows[] = {
        {false, true, {"prepare form", "remove children"}, ".txt jfdl item"},
        {true, false, {"prepare form", "version check", "remove children"}, ".txt jfdl item"},
        {true, true, {"prepare form", "version check"}, ".jfdl  item"},
    };
    for (const Row& row : rows) {
        // Without this, the next row would find the view of the same file already open and never
        // reach the preparation calls.
        Views().CloseAllViews();
        port.calls.clear();
        port.formReady = row.ready;
        port.formVersionOk = row.versionOk;
        EXPECT_EQ(row.opened, Describe(Frame()->OpenFile(path.c_str(), nullptr) ? ActiveView() : nullptr));
        EXPECT_EQ(row.calls, port.calls);
    }
    // The last row left the designer open, so this open has to return that same view and count one
    // more showing.
    CQDView* designer = ActiveView();
    EXPECT_EQ(designer, Frame()->OpenFormView(path.c_str(), form, 0));
    EXPECT_EQ(1, Views().GetFrameCount()) << "the open form is shown again";
    EXPECT_EQ(1, designer->GetShownAgainCount());
}

TEST_F(OpenSuite, DroppedFilesOpenInDropOrderAndOpenFileAsksWithItsFilters)
{
    StartWithPort();
    const std::vector<std::string> names = {"c.jjs", "a.txt", "b.xml"};
    std::vector<Cy_XString> paths;
    std::vector<std::u16string> dropped;
    // The names are deliberately out of alphabetical order, so sorting the dropped files would
    // fail the check on the views.
    for (const std::string& name : names) {
        paths.emplace_back(WriteFile(name).c_str());
        dropped.push_back(CString::FromUtf8(paths.back().GetString()).str());
    }
    ASSERT_TRUE(plat::headless::DropFiles(dropped, POINT{0, 0}, Frame()->GetSafeHwnd()));
    Pump();
    ASSERT_EQ(3, Views().GetFrameCount());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CString::FromUtf8(paths[static_cast<size_t>(i)].GetString()),
                  Views().GetViewAt(i)->GetDocumentPath());

    const std::string css = WriteFile("s.css");
    // Queued before the command, which shows the dialog and waits for its result.
    plat::headless::AnswerFileDialog({CString::FromUtf8(css).str()});
    Frame()->SendMessage(WM_COMMAND, 57601);
    const auto dialogs = plat::headless::FileDialogsShown();
    ASSERT_EQ(1u, dialogs.size());
    EXPECT_EQ(u"Open File", dialogs[0].title);
    ASSERT_EQ(10u, dialogs[0].filters.size());
    EXPECT_EQ(u"*.jfdl;*.jjs;*.js;*.css;*.jds;*.jtheme;*.jprj;*.jadl;*.xml", dialogs[0].filters[0].second);
    EXPECT_EQ(u"All Files (*.*)", dialogs[0].filters[9].first);
    EXPECT_EQ(4, Views().GetFrameCount());
    EXPECT_EQ(".txt txt", Describe(ActiveView())) << "a style sheet without a project opens as text";
}

// The form import: a copy in the project, its two urls made relative to
// it, a new item, the designer and the layout-set dialog; a target outside
// the project folder is refused.
TEST_F(OpenSuite, AFormImportCopiesItIntoTheProjectAndPointsItsUrlsAtTheProjectsFiles)
{
    StartWithPort();
    project.OpenProject(CString(u"/p/p.jprj"));
    port.projectFolder = Folder("proj");
    port.typeDefinition = Folder("proj/typedefinition.xml");
    port.globalVariables = Folder("proj/globalvariables.xml");
    const std::string source =
        WriteFile("other/in.jfdl", "<?xml version=\"1.0\"?><FDL><Form><TypeDefinition url=\"x\"/><GlobalApi url=\"y\"/>"
                                   "</Form></FDL>");
    port.importOk = true;
    // The leading 0 selects a form import; the project import further down uses 1. The last two
    // values are the new item's name and its group, recorded as "insert Forms in".
    port.importChoice = {0, source.c_str(), Folder("proj/Forms/in.jfdl").c_str(), "in", "Forms"};
    fs::create_directories(Folder("proj/Forms"));
    // Zero comes back both for this successful import and for the refused one below, so the calls,
    // files and output lines have to tell them apart.
    EXPECT_EQ(0, Frame()->ImportProject(source.c_str(), "in.jfdl", 0));
    EXPECT_EQ((std::vector<std::string>{"import " + source + " in.jfdl 0", "insert Forms in", "prepare form",
                                        "version check", "layout set"}),
              port.calls);
    std::ifstream copy(Folder("proj/Forms/in.jfdl"));
    std::stringstream text;
    text << copy.rdbuf();
    // The copy lies in proj/Forms and the definitions in proj, so each url climbs one folder. The
    // source's own values, x and y, must be gone.
    EXPECT_NE(std::string::npos, text.str().find("<TypeDefinition url=\"../typedefinition.xml\"/>")) << text.str();
    EXPECT_NE(std::string::npos, text.str().find("<GlobalApi url=\"../globalvariables.xml\"/>"));
    EXPECT_EQ(".jfdl  item", Describe(ActiveView()));

    port.calls.clear();
    // The source is unchanged and still valid; the target alone leads to the refusal, which must
    // come before anything is written.
    port.importChoice.targetPath = Folder("outside/in.jfdl").c_str();
    EXPECT_EQ(0, Frame()->ImportProject(source.c_str(), "in.jfdl", 0));
    EXPECT_FALSE(fs::exists(Folder("outside/in.jfdl")));
    EXPECT_EQ("The import target is outside the project folder : \"" + Folder("outside/in.jfdl") + "\"",
              port.GetOutputLines().back());
}

TEST_F(OpenSuite, AnExportedProjectIsExtractedIntoItsTargetAndItsProjectOpened)
{
    StartWithPort();
    project.OpenProject(CString(u"/p/old.jprj"));
    // Names in the package use backslashes and have to become folders on disk. An application file
    // at the top competes with a project file one folder down, and the project file must win.
    const CJThemeFile package =
        CJThemePack({{"sub\\b.jprj", "<P/>", ""}, {"a.jadl", "<A/>", ""}, {"sub\\z.txt", "z", ""}});
    const std::string source = Folder("export.jexp");
    ASSERT_TRUE(package.SaveFile(source.c_str()));
    const std::string unreadable = WriteFile("bad.jexp", "not a package");
    port.importOk = true;
    struct Row {
        std::string source, targetName;
        int result;
        std::string line;  // the output line, empty for none
    };
    // The target name is joined to the target folder, so ".." would mean its parent and
    // "../escape" a folder beside it. Both are refused, and only the last row extracts.
    const Row rows[] = {
        {unreadable, "x", 0, "Fail to open file : \"" + unreadable + "\""},
        {source, "..", 0, "Fail to decompress export file : \"" + source + "\""},
        {source, "../escape", 0, "Fail to decompress export file : \"" + source + "\""},
        {source, "New", 1, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.targetName);
        // Taken before the import, because a success is proved by the absence of a new line.
        const size_t lines = port.GetOutputLines().size();
        port.importChoice = {1, row.source.c_str(), Folder("target").c_str(), row.targetName.c_str(), ""};
        EXPECT_EQ(row.result, Frame()->ImportProject(row.source.c_str(), "", -1));
        if (row.line.empty())
            EXPECT_EQ(lines, port.GetOutputLines().size());
        else
            EXPECT_EQ(row.line, port.GetOutputLines().back());
    }
    EXPECT_FALSE(fs::exists(Folder("escape")));
    EXPECT_TRUE(fs::exists(Folder("target/New/sub/z.txt")));
    // The three failed imports leave the old project open; it is closed once, for the one that
    // succeeds.
    EXPECT_EQ(1, project.closed);
    EXPECT_EQ((std::vector<std::string>{"/p/old.jprj", Folder("target/New/sub/b.jprj")}), project.opened)
        << "a project file first, below the target";
}

TEST(OpenPortLines, ALongSessionKeepsTheRecentLinesAndCountsThemAll)
{
    lumide::IdeOutputLines* const shown = lumide::IdeState::Get().output;
    // The state is shared by the whole process. With no output window attached, the port keeps the
    // lines by itself; the pointer is put back at the end for later tests.
    lumide::IdeState::Get().output = nullptr;
    lumide::FrameOpenPort port;
    const size_t kept = lumide::FrameOpenPort::kKeptOutputLines;
    // More than twice the largest number allowed to stay, and no whole multiple of it, so older
    // lines have to be dropped and the end falls between two round counts.
    const size_t total = 5 * kept + 3;
    for (size_t i = 0; i < total; ++i)
        port.AddOutputLine(CString(std::to_string(i).c_str()));
    EXPECT_EQ(total, port.GetOutputLineCount());
    const std::vector<std::string>& lines = port.GetOutputLines();
    // The port may hold between one and two times the kept number, so the test fixes this range
    // and not an exact size.
    ASSERT_GE(lines.size(), kept);
    EXPECT_LE(lines.size(), 2 * kept);
    // The newest, in order, with none missing between.
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(std::to_string(total - lines.size() + i), lines[i]);
    port.ClearOutputLines();
    EXPECT_TRUE(port.GetOutputLines().empty());
    // Clearing empties the lines but not the running count, which covers every line ever added.
    EXPECT_EQ(total, port.GetOutputLineCount());
    lumide::IdeState::Get().output = shown;
}

}  // namespace OpenFileTest_ns
