// The application object headless: the start's order, its failure paths,
// the command line, shell open, the recent lists, the help file's name,
// and the exit that writes what the frame and the lists keep.
#include "tests/app/StudioScene.h"

#include "lumdesignkit/resources/TiDialogs.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/resources/StudioIds.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/docview/CDocTemplate.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/Clipboard.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <filesystem>

namespace StudioAppTest_ns {

using namespace studio_scene;

class StudioApp : public StudioScene {};

TEST_F(StudioApp, StartsInTheFixedOrderAndEndsWithTheListsWritten)
{
    // The hooks have to be set before Start, which runs the whole sequence in one call and reports
    // each step by name.
    app->m_hooks.splash = true;
    ASSERT_TRUE(Start());
    const std::vector<std::string> expected = {
        "registry", "splash 0", "splash 1", "splash 2", "folders", "data files", "configuration",
        "line markers", "image lists", "recent lists", "clipboard", "splash 3", "templates 11", "frame", "splash end"};
    EXPECT_EQ(expected, steps);
    // One sleep for each of the four splash steps, 0 to 3.
    EXPECT_EQ((std::vector<int>{100, 100, 100, 100}), sleeps) << "each splash step sleeps 100 ms";
    EXPECT_EQ(CString(u"14"), app->m_pszProfileName);
    EXPECT_EQ(0, app->m_widgetsEnabled);
    EXPECT_NE(0u, app->m_clipboardFormat);
    // Registering the same name again returns the same number, so equality shows that the
    // application registered exactly this name.
    EXPECT_EQ(app->m_clipboardFormat, ::RegisterClipboardFormatW(u"_QDS_Copy_Clip_Component_"));
    EXPECT_EQ(Folder("documents") + "/lumetra/projects", std::string(app->GetDefaultProjectFolder().GetString()));
    EXPECT_EQ(Folder("documents") + "/lumetra/outputs", std::string(app->GetDefaultOutputFolder().GetString()));
    EXPECT_EQ(11, app->GetDocTemplateCount());
    ASSERT_NE(nullptr, app->m_pRecentFileList);
    ASSERT_NE(nullptr, app->GetRecentProjectList());
    EXPECT_EQ(GetMainFrame(), Frame());
    EXPECT_EQ(0, GetOptionItems().startUp.whatsnew);

    // The two lists are kept differently: a project is in the profile as soon as it is added, a
    // file only after Close. The project is therefore read back before Close and the file after
    // it.
    app->AddRecentProject(CString(u"/p/one.jprj"));
    EXPECT_EQ(std::u16string(u"/p/one.jprj"), ReadProfileText(u"Recent Project List", u"Project1"))
        << "written at once";
    app->AddToRecentFileList(u"/p/form.jfdl");
    Close();
    EXPECT_EQ(std::u16string(u"/p/form.jfdl"), ReadProfileText(u"Recent File List", u"File1")) << "written at exit";
    EXPECT_EQ("exit", steps.back());
    EXPECT_EQ(nullptr, GetMainFrame());
}

TEST_F(StudioApp, WithoutASplashTheStartDoesNotPause)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(sleeps.empty());
    // Splash steps are reported even with the splash off, so "splash 3" keeps index 11, right
    // after "clipboard" at 10. Only the sleeps disappear.
    EXPECT_EQ("splash 3", steps[11]);
}

// The start writes the configuration it reads and leaves the other data
// files until its first paint is done (the first idle), also when it opens
// a project from the command line (a reader of one writes them first).
class StudioAppDataFiles : public StudioScene {
protected:
    // Checks each name by itself: with false, every listed file has to be absent, not just one of
    // them. The result tells whether all of them exist, whatever was expected.
    bool AllWritten(bool expected)
    {
        bool all = true;
        for (const char* name : {"lumetra_componentprop_eng.xml", "empty_adl.jadl", "lumetra_frame_templ.xml",
                                 "theme/DarkGray.cjstyles", "lumetra_os_device.xml"}) {
            const bool written = std::filesystem::exists(Folder("config/lumetra/14/") + name);
            EXPECT_EQ(expected, written) << name;
            all = all && written;
        }
        return all;
    }
};

TEST_F(StudioAppDataFiles, ThoseTheStartDoesNotReadAreWrittenAfterTheFirstPaint)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(std::filesystem::exists(Folder("config/lumetra/14/lumetra_configure.xml")));
    AllWritten(false);
    // Start alone must not write the files. The pump lets the pending paint happen, and the idle
    // call after it is what triggers the writing.
    Pump();
    app->OnIdle(0);
    AllWritten(true);
}

TEST_F(StudioAppDataFiles, AFileFromTheCommandLineOpensBeforeTheyAreWritten)
{
    // The file has to exist before Start, because a missing path on the command line is ignored.
    WriteFile("work/a.jprj");
    ASSERT_TRUE(Start({Folder("work/a.jprj")}));
    // Checked together with the absent files below: the project was opened within Start, while the
    // data files were still unwritten.
    EXPECT_EQ(1u, project.opened.size());
    AllWritten(false);
    Pump();
    app->OnIdle(0);
    AllWritten(true);
}

TEST_F(StudioApp, SocketsAndOleFailuresShowTheirStringAndEndTheStart)
{
    struct Row {
        bool sockets;
        UINT string;
        const char16_t* text;
    };
    const Row rows[] = {
        {true, 112, u"Windows sockets initialization failed."},
        {false, 101, u"OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.string);
        // Each row needs a fresh application, since a start can fail only once per object. The
        // first round discards the one the framework set up, and the last one is left for the
        // framework's own TearDown.
        TearDown();
        SetUp();
        (row.sockets ? app->m_hooks.failSockets : app->m_hooks.failOle) = true;
        // Queued before Start, because the box is shown and answered inside that call.
        plat::headless::AnswerMessageBox(IDOK);
        EXPECT_FALSE(Start());
        EXPECT_EQ("fail " + std::to_string(row.string), steps.back());
        EXPECT_EQ(nullptr, Frame());
        const auto boxes = plat::headless::MessageBoxesShown();
        ASSERT_EQ(1u, boxes.size());
        EXPECT_EQ(std::u16string(row.text), boxes[0].text);
        EXPECT_EQ(std::u16string(u"Error"), boxes[0].caption);
        // The mask keeps only the icon bits of the box type, so its buttons are not compared here.
        EXPECT_EQ(static_cast<UINT>(MB_ICONSTOP), boxes[0].type & 0xF0u);
    }
}

TEST_F(StudioApp, TheFirstFailingTemplateStopsRegistrationALaterOneIsSkipped)
{
    app->m_hooks.failTemplateIndex = 3;
    ASSERT_TRUE(Start());
    // Index 3 fails alone: 11 templates less one leaves 10. With index 0 below, none of the later
    // ones is registered either, so the count is 0. The start itself succeeds in both cases.
    EXPECT_EQ(10, app->GetDocTemplateCount());
    TearDown();
    SetUp();
    app->m_hooks.failTemplateIndex = 0;
    ASSERT_TRUE(Start());
    EXPECT_EQ(0, app->GetDocTemplateCount());
}

// A question the project model asks names no owner: it belongs to the
// main frame, which takes no input (no second open, no close) until it is
// answered.
TEST_F(StudioApp, TheModelsQuestionsBelongToTheMainFrame)
{
    ASSERT_TRUE(Start());
    const HWND frame = Frame()->GetSafeHwnd();
    HWND owner = nullptr;
    // Starts as TRUE, and owner as null, so that the checks at the end fail if the script never
    // runs.
    BOOL frameEnabled = TRUE;
    // Runs while MsgBox waits for its answer. The state is copied out here because the box is gone
    // and the frame enabled again by the time MsgBox returns.
    plat::headless::ScriptWhenBlocked([&] {
        const HWND box = ::GetActiveWindow();
        owner = ::GetWindow(box, GW_OWNER);
        frameEnabled = ::IsWindowEnabled(frame);
        // Its first button, the right-most, is No.
        ::SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDC_TI_MSGBOX_BTN1, BN_CLICKED),
                       LPARAM(::GetDlgItem(box, IDC_TI_MSGBOX_BTN1)));
    });
    // As on a start from the command line, no window is active yet.
    ::SetActiveWindow(nullptr);
    ASSERT_EQ(::GetActiveWindow(), nullptr);
    EXPECT_EQ(MsgBox(CString(u"Convert?"), u"Warning", MB_YESNO | MB_ICONEXCLAMATION), IDNO);
    EXPECT_EQ(owner, frame);
    EXPECT_FALSE(frameEnabled);
    EXPECT_TRUE(::IsWindowEnabled(frame)) << "enabled again once answered";
}

TEST_F(StudioApp, TheCommandLineOpensProjectsFormsAndRealPaths)
{
    // Names below the scene's folder; "@x" stands for the path of file x.
    struct Row {
        const char* name;
        const char* argument;
        int autoopen;
        std::vector<std::string> opened;  // by the project explorer, in order
        bool refuse = false;              // the explorer opens nothing
    };
    const Row rows[] = {
        {"a project: the last one is not reopened", "a.jprj", 1, {"a.jprj"}},
        // It told why (a conversion refused, say): it is not asked again.
        {"a project that does not open is asked for once", "a.jprj", 0, {"a.jprj"}, true},
        {"a form with autoopen: the last project first", "f.jfdl", 1, {"last.jprj"}},
        {"a missing path is ignored", "none.jprj", 0, {}},
        {"a symbolic link opens its real path", "link.jprj", 0, {"a.jprj"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        for (const char* name : {"work/a.jprj", "work/last.jprj", "work/f.jfdl"})
            WriteFile(name);
        // Made anew for each row, after SetUp. Nothing creates none.jprj, which is what the
        // missing path row relies on.
        std::filesystem::create_symlink(Folder("work/a.jprj"), Folder("work/link.jprj"));
        const std::string last = Folder("work/last.jprj");
        // This replaces the scene's own hook, so it has to record the steps itself. The row is
        // held by reference and read only at the two steps below, both within Start.
        app->m_hooks.onStep = [this, &row, last](const std::string& step) {
            steps.push_back(step);
            // The options are set at this step so that reading the configuration does not
            // overwrite them, and before the start acts on them.
            if (step == "configuration") {
                GetOptionItems().startUp.autoopen = row.autoopen;
                GetOptionItems().envGeneral.lastproject = last.c_str();
            }
            // The frame exists from this step on, and the command line is acted on later, so the
            // port is in place before the first open.
            if (step == "frame") {
                Frame()->SetProjectPort(&project);
                project.refuse = row.refuse;
            }
        };
        ASSERT_TRUE(Start({Folder(std::string("work/") + row.argument)}));
        std::vector<std::string> expected;
        // Canonical paths are compared, which resolves links in the scene's folder as well. For
        // link.jprj the expected entry is therefore the path of a.jprj.
        for (const std::string& name : row.opened)
            expected.push_back(std::filesystem::canonical(Folder("work/" + name)).string());
        EXPECT_EQ(expected, project.opened);
    }
}

TEST_F(StudioApp, FilesAfterTheFirstOpenAfterItInOrder)
{
    for (const char* name : {"work/a.jprj", "work/b.jprj", "work/c.jprj"})
        WriteFile(name);
    app->m_hooks.onStep = [this](const std::string& step) {
        steps.push_back(step);
        if (step == "frame")
            Frame()->SetProjectPort(&project);
    };
    // Only the first argument takes the start's own path; c comes before b to show that argument
    // order counts, not name order. The "--stats" switch must not end up among the opened files.
    ASSERT_TRUE(Start({Folder("work/a.jprj"), "--stats", Folder("work/none.jprj"), Folder("work/c.jprj"),
                       Folder("work/b.jprj")}));
    const auto real = [this](const char* name) { return std::filesystem::canonical(Folder(name)).string(); };
    EXPECT_EQ(project.opened, (std::vector<std::string>{real("work/a.jprj"), real("work/c.jprj"), real("work/b.jprj")}))
        << "a missing one is passed over";
}

TEST_F(StudioApp, ShellOpenActsOnlyOnAQuotedOpenCommand)
{
    ASSERT_TRUE(Start());
    struct Row {
        std::u16string command;
        BOOL handled;
        std::vector<std::string> opened;
    };
    // The dispatcher opens only a file that exists.
    const std::string path = WriteFile("p/a.jprj");
    const std::u16string wide = CString::FromUtf8(path).str();
    const Row rows[] = {
        {u"[open(\"" + wide + u"\")]", TRUE, {path}},
        {u"[open(\"" + wide + u")]", FALSE, {}},
        {u"[print(\"" + wide + u"\")]", FALSE, {}},
        {u"", FALSE, {}},
    };
    for (const Row& row : rows) {
        // The rows share one application, so without this the first row's file would still be
        // listed when the later rows expect nothing.
        project.opened.clear();
        // OnDDECommand takes a writable buffer, so it gets a copy and the row stays intact for the
        // trace text.
        std::u16string command = row.command;
        EXPECT_EQ(row.handled, app->OnDDECommand(command.data())) << CString(row.command).ToUtf8();
        EXPECT_EQ(row.opened, project.opened);
    }
}

TEST_F(StudioApp, ARecentProjectThatFailsLeavesTheListAndAnIndexOutsideDoesNothing)
{
    ASSERT_TRUE(Start());
    app->AddRecentProject(CString(u"/p/gone.jprj"));
    app->AddRecentProject(CString(u"/p/here.jprj"));
    CRecentFileList& list = *app->GetRecentProjectList();
    // The newest entry comes first: "gone" was added before "here" and so sits at index 1, which
    // is the command FIRST + 1 used below.
    EXPECT_EQ(CString(u"/p/here.jprj"), list[0]);
    EXPECT_FALSE(app->OnOpenRecentProject(lumide::ID_RECENT_PROJECT_LAST)) << "past the entries";
    EXPECT_TRUE(project.opened.empty());
    project.refuse = true;
    EXPECT_FALSE(app->OnOpenRecentProject(lumide::ID_RECENT_PROJECT_FIRST + 1));
    // The refusing explorer still records the request, which shows that the entry was tried before
    // it was dropped.
    EXPECT_EQ(std::vector<std::string>{"/p/gone.jprj"}, project.opened);
    EXPECT_TRUE(list[1].IsEmpty()) << "the failing entry was removed";
    project.refuse = false;
    EXPECT_TRUE(app->OnOpenRecentProject(lumide::ID_RECENT_PROJECT_FIRST));
}

// The what's-new pages at the start when the option asks for them, before
// the option is cleared; Help > What's New follows whether there are pages
// and runs the dialog over the option.
class StudioAppWhatsNew : public StudioScene {
protected:
    // Stands in for the dialog and keeps the option value that each call came in with.
    class RecordedPages : public lumide::WhatsNewSite {
    public:
        bool HasPages() override { return pages; }
        void Show(bool& showOnStartup) override
        {
            // Stored before the flag is cleared, otherwise each entry would read false.
            shownWith.push_back(showOnStartup);
            showOnStartup = false;  // "Do not show this again" ticked
        }
        bool pages = true;
        std::vector<bool> shownWith;
    };
    // The fixture is constructed before SetUp runs, so the site is already in place when the start
    // looks for pages.
    StudioAppWhatsNew() { whatsNewSite = &recorded; }
    RecordedPages recorded;
};

TEST_F(StudioAppWhatsNew, TheWhatsNewPagesAtTheStartAndTheirCommand)
{
    class RecordedUI : public CCmdUI {
    public:
        void Enable(BOOL on) override
        {
            enabled = on ? 1 : 0;
            // As in MFC, DoUpdate would otherwise take the command as untouched and call Enable
            // again according to whether a handler exists, hiding a disabled state.
            m_bEnableChanged = TRUE;
        }
        // Neither 0 nor 1, so a command whose Enable was never called fails both rounds.
        int enabled = -1;
    };
    bool& pages = recorded.pages;
    const std::vector<bool>& shownWith = recorded.shownWith;
    // A copy of the scene's hook, called from the new one so that the steps are still recorded.
    const auto recordSteps = app->m_hooks.onStep;
    app->m_hooks.onStep = [&](const std::string& step) {
        recordSteps(step);
        if (step == "configuration")
            GetOptionItems().startUp.whatsnew = 1;
    };
    ASSERT_TRUE(Start());
    EXPECT_EQ(shownWith, (std::vector<bool>{true}));
    EXPECT_EQ(GetOptionItems().startUp.whatsnew, 0);
    for (const bool listed : {true, false}) {
        pages = listed;
        RecordedUI ui;
        ui.m_nID = lumide::ID_HELP_WHATSNEW;
        (void)ui.DoUpdate(app.get(), TRUE);
        EXPECT_EQ(ui.enabled, listed ? 1 : 0);
    }
    // Sent straight to the handler, so the pages being off after the loop does not stop it. The
    // second entry is false because the start has already cleared the option.
    app->OnCmdMsg(lumide::ID_HELP_WHATSNEW, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(shownWith, (std::vector<bool>{true, false}));
    // The exit reports a step to the hook above, which refers to locals of this test. Closing here
    // makes that call happen while they still exist.
    Close();
}

// Needs no application. The suffix goes before the extension: 81 turns lumetra_manual.chm into
// lumetra_manual_JPN.chm, 82 keeps the name as given, and the other two codes get _ENG.
TEST(StudioHelp, TheHelpFileIsNamedByCountry)
{
    struct Row {
        const char* country;
        const char* path;
    };
    const Row rows[] = {
        {"81", "/opt/ide/Help/lumetra_manual_JPN.chm"},
        {"82", "/opt/ide/Help/lumetra_manual.chm"},
        {"1", "/opt/ide/Help/lumetra_manual_ENG.chm"},
        {"49", "/opt/ide/Help/lumetra_manual_ENG.chm"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.path, lumide::MakeHelpFilePath("/opt/ide", row.country, "lumetra_manual.chm")) << row.country;
}

}  // namespace StudioAppTest_ns
