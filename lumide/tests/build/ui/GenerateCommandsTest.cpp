// The generate commands as the frame routes them: the enabling table over
// the tree selection, the focus and the active view, and what each
// command starts (the argument recorder installed as the generator).
#include "../BuildTestHost.h"

#include "lumide/build/ui/CQDGenerateCommands.h"
#include "lummfc/object/CCmdUI.h"
#include "lumuikit/KitMessages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace lumide::build::test {
namespace {

using Args = std::vector<std::string>;

// Stands in for the frame: what the commands ask comes from plain fields, and what they have it do
// is counted. It can be assigned as a whole, which one test uses to start each row afresh.
class ScriptedSite : public GenerateSite {
public:
    bool focused = false;
    bool selected = false;
    GenerateItem item;
    GenerateView view;
    std::string globals;
    int savedItems = 0, savedViews = 0, savesBelow = 0;
    bool viewSaveOk = true;
    // What the save of the documents below the selection returns: with 1 the service run goes on,
    // with 2 it starts nothing.
    int saveBelowAnswer = 1;
    // The dialogs answer cancel unless a test says otherwise, so a test that wants a run has to
    // set IDOK itself.
    INT_PTR themesAnswer = IDCANCEL;
    std::string themes, themesApplication;
    INT_PTR addressAnswer = IDCANCEL;
    std::string address, formLocation;
    std::vector<int> addressModes;
    bool formActive = false;

    bool ProjectPaneFocused() override { return focused; }
    // Fills the item even when it returns false, so a command that ignored the result would act on
    // an item that is not selected.
    bool SelectedItem(GenerateItem& out) override
    {
        out = item;
        return selected;
    }
    GenerateView ActiveView() override { return view; }
    std::string GlobalVariablesPath() override { return globals; }
    void SaveSelectedItem() override { ++savedItems; }
    // Counts the call before giving its result, so a failed save shows up in savedViews too.
    bool SaveActiveView() override
    {
        ++savedViews;
        return viewSaveOk;
    }
    int SaveModifiedBelowSelection() override
    {
        ++savesBelow;
        return saveBelowAnswer;
    }
    // The choice is handed over on cancel as well; the caller has to go by the answer and not by
    // whether the strings are filled.
    INT_PTR ChooseThemes(std::string& chosen, std::string& application) override
    {
        chosen = themes;
        application = themesApplication;
        return themesAnswer;
    }
    // Keeps the mode of each call, so a test sees both how often the address was asked for and for
    // which launch.
    INT_PTR AskLaunchAddress(int mode, std::string& url) override
    {
        addressModes.push_back(mode);
        url = address;
        return addressAnswer;
    }
    void StoreLaunchBrowser() override { ++browserPicks; }
    int browserPicks = 0;
    bool ActiveFormLocation(std::string& location) override
    {
        location = formLocation;
        return formActive;
    }
};

// A CCmdUI that records what the update handler set.
class RecordedUpdate : public CCmdUI {
public:
    void Enable(BOOL on) override { enabled = on != FALSE ? 1 : 0; }
    // Stays -1 until Enable is called, so a handler that claims the command but sets nothing is
    // told apart from one that disables it.
    int enabled = -1;
};

class GenerateCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.installFolder = scratch.Path() + "/install";
        // Program() is built from installFolder, so the folder has to be set before this line.
        InstallRecorder(Program());
        host.projectFile = "/w/prj/prj.jprj";
        // This folder and the output path end in a slash on purpose; the arguments expected below
        // have them without it, as /w/prj and /out.
        host.projectFolder = "/w/prj/";
        host.activeApplication = "/w/prj/app.jadl";
        host.settings["outputpath"] = "/out/";
    }
    std::string Program() const { return host.installFolder + "/lumemit"; }
    // The arguments of the run just started, "" run when none started.
    Args Started()
    {
        // No process id means that the command started nothing, and the empty list says so. A test
        // must call this after each run it starts, since it also clears the way for the next one.
        const plat::ProcessId id = manager.GetGeneratorProcessId();
        if (id == -1)
            return {};
        int32_t code = 0;
        // The generator has to exit before its record is read, or the arguments might not be there
        // yet; EndGeneration then gives up the id the manager holds.
        EXPECT_TRUE(plat::WaitProcess(id, code));
        manager.EndGeneration();
        Args args = RecordedArguments(Program());
        // Without this a later run that failed to write its record would be credited with these
        // arguments.
        std::filesystem::remove(Program() + ".argv");
        return args;
    }
    // Sends the update the way the frame routes it, and also checks that the commands claim this
    // id. The result is 1 for enabled, 0 for disabled and -1 when the handler set nothing.
    int Update(UINT id)
    {
        RecordedUpdate update;
        EXPECT_TRUE(commands.OnOwnerCommand(id, CN_UPDATE_COMMAND_UI, &update, nullptr));
        return update.enabled;
    }

    ScratchFolder scratch;
    ScriptedHost host;
    ScriptedSite site;
    // Declared after host and site and before commands, which takes all three; members are
    // destroyed in reverse, so commands goes first.
    CQDGenerateManager manager{host};
    CQDGenerateCommands commands{manager, host, site};
};

TEST_F(GenerateCommandsTest, GenerateFileEnablingFollowsTheFocusAndTheView)
{
    // type and path describe the tree's item, view and viewFile the active view. Which pair counts
    // depends on focused, and expected is what Update returns.
    struct Row {
        const char* name;
        bool focused;
        int type;
        const char* path;
        GenerateViewKind view;
        bool viewFile;
        int expected;
    };
    // For types 47 and 54 the file's extension decides, in any case: a.JFDL and a.Css qualify,
    // a.xml does not. In /w/prj.css/readme the dot belongs to the folder, so the file has no
    // extension and is refused.
    const Row rows[] = {
        {"application item", true, 1, "/w/prj/app.jadl", GenerateViewKind::None, false, 1},
        {"type definition", true, 11, "/w/prj/td.xml", GenerateViewKind::None, false, 1},
        {"application", true, 21, "/w/prj/app.jadl", GenerateViewKind::None, false, 1},
        {"reference", true, 34, "/w/prj/f.jjs", GenerateViewKind::None, false, 1},
        {"service form", true, 38, "/w/prj/f.jfdl", GenerateViewKind::None, false, 1},
        {"file jfdl", true, 47, "/w/prj/a.JFDL", GenerateViewKind::None, false, 1},
        {"file css any case", true, 54, "/w/prj/a.Css", GenerateViewKind::None, false, 1},
        {"file jjs", true, 54, "/w/prj/a.jjs", GenerateViewKind::None, false, 1},
        {"file xml", true, 47, "/w/prj/a.xml", GenerateViewKind::None, false, 0},
        {"file without extension", true, 47, "/w/prj.css/readme", GenerateViewKind::None, false, 0},
        {"service", true, 2, "", GenerateViewKind::None, false, 0},
        {"theme folder", true, 48, "", GenerateViewKind::None, false, 0},
        {"root", true, 0, "/w/prj/prj.jprj", GenerateViewKind::None, false, 0},
        // Without the pane's focus the active view decides, whatever is
        // selected in the tree.
        {"stand-alone css view", false, 47, "/w/prj/a.xml", GenerateViewKind::StyleSheet, false, 1},
        {"css view from a theme", false, 1, "", GenerateViewKind::ThemeStyleSheet, true, 0},
        {"theme view", false, 1, "", GenerateViewKind::Theme, true, 0},
        {"form view with its file", false, 0, "", GenerateViewKind::Other, true, 1},
        {"view without a file item", false, 1, "", GenerateViewKind::Other, false, 0},
        {"no view", false, 1, "", GenerateViewKind::None, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        site.focused = row.focused;
        // Something is selected in all rows, so those without focus show that the tree is not
        // consulted: the application item with no view open still gives 0.
        site.selected = true;
        site.item = {row.type, "", row.path, false};
        // The view's path is the same throughout, which leaves its kind and viewFile to decide. A
        // stand-alone style sheet needs no file item, other views do, and the theme kinds are
        // refused even with one.
        site.view = {row.view, "/w/prj/v.jfdl", row.viewFile, false};
        EXPECT_EQ(Update(kCmdGenerateFile), row.expected);
    }
}

TEST_F(GenerateCommandsTest, ProjectAndGeneratorStateGateEveryCommand)
{
    site.focused = true;
    site.selected = true;
    site.item = {2, "Base", "", false};
    // Generate File is left out because it also depends on the item and is checked by itself.
    const UINT generate[] = {kCmdGenerateApplication, kCmdGenerateThemes, kCmdGenerateService};
    for (UINT id : generate)
        EXPECT_EQ(Update(id), 1) << id;
    EXPECT_EQ(Update(kCmdGenerateFile), 0);  // a service does not qualify
    EXPECT_EQ(Update(kCmdStopGenerate), 0);

    // The same item with type 21 in place of 2: the service command needs a service, not just a
    // selection.
    site.item.type = 21;
    EXPECT_EQ(Update(kCmdGenerateService), 0);
    site.selected = false;
    EXPECT_EQ(Update(kCmdGenerateService), 0);
    EXPECT_EQ(Update(kCmdGenerateFile), 0);

    // A generator running: only the stop command, exactly while its id is
    // held.
    site.selected = true;
    site.item = {2, "Base", "", false};
    // The recorder ends too soon for these checks, so a generator that sleeps takes its place. The
    // folder is changed after the manager was built, so the program has to be looked up when the
    // command runs.
    host.installFolder = scratch.Path() + "/slow";
    std::filesystem::permissions(scratch.Write("slow/lumemit", "#!/bin/sh\nsleep 30\n"),
                                 std::filesystem::perms::owner_all);
    commands.Run(kCmdGenerateApplication);
    // An ASSERT, because the checks that follow mean nothing without a process held by the
    // manager.
    ASSERT_NE(manager.GetGeneratorProcessId(), -1);
    for (UINT id : generate)
        EXPECT_EQ(Update(id), 0) << id;
    EXPECT_EQ(Update(kCmdStopGenerate), 1);
    // The stop has done its work when the call returns: the id is gone on the next line with no
    // wait between, and the 30 seconds of sleep are cut short.
    EXPECT_TRUE(commands.OnOwnerCommand(kCmdStopGenerate, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(manager.GetGeneratorProcessId(), -1);
    EXPECT_EQ(Update(kCmdStopGenerate), 0);

    // Cleared only after the generator was stopped, so the missing project is the one reason left
    // for these commands to be off.
    host.projectFile.clear();
    for (UINT id : generate)
        EXPECT_EQ(Update(id), 0) << id;
    // Not the manager's: left to the next target.
    RecordedUpdate other;
    EXPECT_FALSE(commands.OnOwnerCommand(32935, CN_UPDATE_COMMAND_UI, &other, nullptr));
    EXPECT_FALSE(commands.OnOwnerCommand(32929, CN_COMMAND, nullptr, nullptr));
}

TEST_F(GenerateCommandsTest, GenerateFileStartsWhatTheSelectionOrViewStandsFor)
{
    // The options that end a plain file run. An application run has -AO and -AT after them, while
    // -F stands before them.
    const Args tail = {"-Q", "4242", "-O", "/out"};
    const auto head = [](const std::string& application) { return Args{"-P", "prj", "-R", "/w/prj", "-A", application}; };
    // Takes its first list by value and appends to that copy, so tail can be used again for the
    // next row.
    const auto join = [](Args a, const Args& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The row for the global variables spells this path in capitals, so the match has to ignore
    // case. The run then gets the active application, and the XML file is not passed at all.
    site.globals = "/w/prj/globals.xml";
    struct Row {
        const char* name;
        bool focused;
        GenerateItem item;
        GenerateView view;
        Args expected;
    };
    // An application file replaces the active one after -A, as with other.JADL; the other files
    // keep app.jadl there and go behind -F. No row is marked modified, so no question may come up.
    const Row rows[] = {
        {"a form passes -F with the active application", true, {47, "", "/w/prj/f.jfdl", false}, {},
         join(join(head("/w/prj/app.jadl"), {"-F", "/w/prj/f.jfdl"}), tail)},
        {"an application passes -A with -AO -AT", true, {21, "", "/w/prj/other.JADL", false}, {},
         join(join(head("/w/prj/other.JADL"), tail), {"-AO", "-AT"})},
        {"the global variables give the active application", true, {11, "", "/W/PRJ/GLOBALS.XML", false}, {},
         join(join(head("/w/prj/app.jadl"), tail), {"-AO", "-AT"})},
        {"the active view's document", false, {}, {GenerateViewKind::Other, "/w/prj/v.jfdl", true, false},
         join(join(head("/w/prj/app.jadl"), {"-F", "/w/prj/v.jfdl"}), tail)},
        {"a stand-alone style sheet", false, {}, {GenerateViewKind::StyleSheet, "/w/prj/s.css", false, false},
         join(join(head("/w/prj/app.jadl"), {"-F", "/w/prj/s.css"}), tail)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        site.focused = row.focused;
        site.selected = row.focused;
        site.item = row.item;
        site.view = row.view;
        commands.Run(kCmdGenerateFile);
        // Started also ends the run, without which the next row would find a generator still held.
        EXPECT_EQ(Started(), row.expected);
        EXPECT_FALSE(manager.IsCommandRunning());
    }
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(GenerateCommandsTest, AModifiedDocumentIsAskedForOnce)
{
    struct Row {
        const char* name;
        bool focused;
        int answer;
        bool viewSaves;
        bool starts;
        int savedItems, savedViews;
    };
    // Focus picks who saves: the tree's item or the active view. No goes on with nothing saved,
    // Cancel stops, and a view save that fails counts as one attempt but starts nothing.
    const Row rows[] = {
        {"tree, yes saves the item", true, kBoxYes, true, true, 1, 0},
        {"tree, no goes on unsaved", true, kBoxNo, true, true, 0, 0},
        {"tree, cancel starts nothing", true, kBoxCancel, true, false, 0, 0},
        {"view, yes saves the view", false, kBoxYes, true, true, 0, 1},
        {"view, a failed save stops", false, kBoxYes, false, false, 0, 1},
        {"view, cancel starts nothing", false, kBoxCancel, true, false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Sets the counters back to zero. The object stays the same one, so commands goes on using
        // it; the assignment has to come before the fields are filled.
        site = ScriptedSite();
        site.focused = row.focused;
        site.selected = true;
        site.item = {47, "", "/w/prj/f.jfdl", true};
        // The view shows the selected file and is modified as well, so asking for both would give
        // two boxes where one is expected.
        site.view = {GenerateViewKind::Other, "/w/prj/f.jfdl", true, true};
        site.viewSaveOk = row.viewSaves;
        host.boxes.clear();
        host.answers = {row.answer};
        commands.Run(kCmdGenerateFile);
        // Stops here if there is no box, because the next lines read the first one.
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].kind, BoxKind::YesNoCancelQuestion);
        EXPECT_EQ(host.boxes[0].title, "Confirm");
        EXPECT_EQ(host.boxes[0].text, "Save changes?");
        EXPECT_EQ(!Started().empty(), row.starts);
        EXPECT_EQ(site.savedItems, row.savedItems);
        EXPECT_EQ(site.savedViews, row.savedViews);
    }
}

TEST_F(GenerateCommandsTest, ServiceAndThemesTakeTheirChoices)
{
    const Args tail = {"-Q", "4242", "-O", "/out"};
    site.focused = true;
    site.selected = true;
    site.item = {2, "Base", "", false};
    // The service is selected and valid, so the cancelled save is the one thing that holds the run
    // back.
    site.saveBelowAnswer = 2;
    commands.Run(kCmdGenerateService);
    EXPECT_EQ(site.savesBelow, 1);
    EXPECT_TRUE(Started().empty()) << "a cancelled save starts nothing";
    site.saveBelowAnswer = 1;
    commands.Run(kCmdGenerateService);
    // The service is passed by its label, Base, since its item has no path.
    EXPECT_EQ(Started(), (Args{"-P", "prj", "-R", "/w/prj", "-A", "/w/prj/app.jadl", "-S", "Base", "-Q", "4242",
                               "-O", "/out"}));

    // The themes dialog: cancelled or an empty choice starts nothing.
    site.themes = "t1,t2";
    site.themesApplication = "/w/prj/b.jadl";
    // The choice is filled but the answer is still the default IDCANCEL, so the names alone must
    // not start a run.
    commands.Run(kCmdGenerateThemes);
    EXPECT_TRUE(Started().empty());
    // Now the reverse: OK with no theme chosen, which must start nothing either.
    site.themesAnswer = IDOK;
    site.themes.clear();
    commands.Run(kCmdGenerateThemes);
    EXPECT_TRUE(Started().empty());
    site.themes = "t1,t2";
    commands.Run(kCmdGenerateThemes);
    // The application after -A is the one chosen in the dialog, b.jadl, not the active app.jadl.
    EXPECT_EQ(Started(), (Args{"-P", "prj", "-R", "/w/prj", "-A", "/w/prj/b.jadl", "-T", "t1,t2", "-Q", "4242",
                               "-O", "/out"}));
}

// The item save the command makes (Yes to the question) sees the
// command-running flag, so the save queues nothing; the flag is down
// again once the command returns.
class FlagSite : public ScriptedSite {
public:
    explicit FlagSite(const CQDGenerateManager& manager) : m_manager(manager) {}
    // Takes the flag's value at the moment of the save. It does not pass the call on, so
    // savedItems is not counted here.
    void SaveSelectedItem() override { runningDuringSave = m_manager.IsCommandRunning(); }
    // Starts false, so the test also fails when the save is never reached.
    bool runningDuringSave = false;

private:
    // A reference, so the manager has to outlive the site; in the test it is the fixture's.
    const CQDGenerateManager& m_manager;
};

TEST_F(GenerateCommandsTest, ARunningCommandHoldsTheSaveQueueShut)
{
    FlagSite flagged(manager);
    flagged.focused = true;
    flagged.selected = true;
    // Marked modified and answered with Yes below, since without both the command would make no
    // save to look at.
    flagged.item = {47, "", "/w/prj/f.jfdl", true};
    host.answers = {kBoxYes};
    // A second set of commands on the fixture's manager. The flag and the process id belong to the
    // manager, so the checks and Started work as for the first set.
    CQDGenerateCommands withFlag(manager, host, flagged);
    withFlag.Run(kCmdGenerateFile);
    EXPECT_TRUE(flagged.runningDuringSave);
    EXPECT_FALSE(manager.IsCommandRunning());
    EXPECT_FALSE(Started().empty());
}

TEST_F(GenerateCommandsTest, Html5LaunchesAskTheAddressAndOpenTheBrowser)
{
    // The desktop's default browser ("Internet Explorer") is its opener,
    // here a recorder on the host's search path; its record shows whole
    // (written aside, then renamed), never empty as the wait finds it.
    const std::string opener = scratch.Write(
        "bin/xdg-open", "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + scratch.Path() + "/bin/xdg-open.part' && /bin/mv '" +
                            scratch.Path() + "/bin/xdg-open.part' '" + scratch.Path() + "/bin/xdg-open.argv'\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Puts the recorder where the host looks for programs, so the launch finds this opener and not
    // one installed on the machine.
    host.searchPath = scratch.Path() + "/bin";
    host.settings["defaultbrowser"] = "Internet Explorer";
    // There is no process id to wait on for a browser, so this looks for the finished record every
    // 5 milliseconds for up to 10 seconds. It then removes the record, or the next row would find
    // it at once.
    const auto opened = [&opener] {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(opener + ".argv") && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Args args = RecordedArguments(opener);
        std::filesystem::remove(opener + ".argv");
        return args;
    };
    struct Row {
        const char* name;
        UINT command;
        INT_PTR answer;
        bool form;
        std::string expected;  // "" when nothing opens
    };
    // The form's location goes into the query encoded, with each colon as %3A, so Base::a.jfdl
    // becomes Base%3A%3Aa.jfdl. Launching the project leaves it out even with a form active, as
    // does a quick view of another kind of view.
    const Row rows[] = {
        {"launch project", kCmdLaunchProjectHtml5, IDOK, true, "http://h/p/index.html"},
        {"quick view of a form", kCmdQuickViewHtml5, IDOK, true, "http://h/p/index.html?formname=Base%3A%3Aa.jfdl"},
        {"quick view of another view", kCmdQuickViewHtml5, IDOK, false, "http://h/p/index.html"},
        {"cancelled", kCmdLaunchProjectHtml5, IDCANCEL, true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        site.addressModes.clear();
        // Filled for the cancelled row too, so that nothing opening there is due to the answer and
        // not to an empty address.
        site.address = "http://h/p/index.html";
        site.addressAnswer = row.answer;
        site.formActive = row.form;
        site.formLocation = "Base::a.jfdl";
        EXPECT_EQ(Update(row.command), 1);
        EXPECT_TRUE(commands.OnOwnerCommand(row.command, CN_COMMAND, nullptr, nullptr));
        // The address is asked for once per launch, cancelled or not, with mode 1 for the quick
        // view and 0 for the project.
        EXPECT_EQ(site.addressModes, std::vector<int>{row.command == kCmdQuickViewHtml5 ? 1 : 0});
        if (row.expected.empty())
            EXPECT_FALSE(std::filesystem::exists(opener + ".argv"));
        else
            EXPECT_EQ(opened(), Args{row.expected});
    }
    // A pick in the browser combo is the site's to store.
    EXPECT_TRUE(commands.OnOwnerCommand(kCmdBrowserCombo, CBN_XTP_EXECUTE, nullptr, nullptr));
    // The commands claim the combo's notice but only pass it on; storing the pick happens once, in
    // the site.
    EXPECT_EQ(site.browserPicks, 1);
    // No project: the combo and both launches are off.
    host.projectFile.clear();
    for (UINT id : {kCmdBrowserCombo, kCmdLaunchProjectHtml5, kCmdQuickViewHtml5})
        EXPECT_EQ(Update(id), 0) << id;
}

}  // namespace
}  // namespace lumide::build::test
