// Quick view of a form: the argument vectors the runtime receives (recorded
// by argvrecorder standing in for it), the screen id, the debugger's
// vector, the refusals, when the form is saved and generated, the version
// questions, and fields holding quotes and blanks arriving unchanged.
#include "tests/wizards/base/WizardHarness.h"

#include "lumide/formdesigner/quickview/QuickViewForm.h"
#include "lumide/launch/RunQuickView.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "platform/process/Process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace quick_view_form_test {

using namespace lumide;
using namespace lumide::quickview;
namespace fs = std::filesystem;

// The layouts text lands unescaped between the Form tags, so an empty string gives a Form with no
// Layouts element, a case the screen id table uses.
std::string FormText(const char* version, const char* layouts)
{
    return std::string("<FDL version=\"") + version + "\"><Form id=\"sample\">" + layouts + "</Form></FDL>";
}
// Holds an unnamed layout and one named "wide" with different ids, so a test can tell which was
// picked: "s1" comes from the unnamed one, "w1" would mean the named one.
constexpr const char* kOneLayout = "<Layouts><Layout name=\"\" screenid=\"s1,s2\"/><Layout name=\"wide\" "
                                   "screenid=\"w1\"/></Layouts>";

// The IDE's start of the runtime over a scratch install folder whose
// "lumetra" is the argument recorder.
struct LaunchHost : ILaunchHost {
    Cy_XString InstallFolder() override { return Cy_XString(install.c_str()); }
    LaunchProject Project() override { return project; }
    Cy_XString GetProjectLibraryPath() override { return Cy_XString("/lib/"); }
    uint64_t ReportNumber() override { return 7; }
    void RouteToGenerateManager(UINT) override {}
    plat::ProcessId GeneratorProcessId() override { return -1; }
    void DebugProcess(plat::ProcessId) override {}

    std::string install;
    LaunchProject project;
};

// Answers from public fields that a test sets beforehand and records what was asked of it:
// questions in asked, actions in events in call order, the debugger's arguments in debugged.
class Port : public QuickViewPort {
public:
    bool FormItem(QuickViewItem& out) override
    {
        if (!hasItem)
            return false;
        out = item;
        // Set after the copy, which would otherwise overwrite it. The pointer leads into this
        // port, so a port given another's item still hands out its own document, and the port must
        // outlive the item's use.
        out.document = &document;
        return true;
    }
    bool IsModified() override { return modified; }
    int Ask(const formview::FormMessage& message) override
    {
        // Text and caption are joined by "|" so that one comparison checks both, as in "Save
        // changes?|Confirm".
        asked.push_back(message.text.ToUtf8() + "|" + CString(message.caption).ToUtf8());
        // Answers are used up from the front, one for each question; a question with no answer
        // left gets IDOK, which is neither IDYES nor IDNO.
        const int answer = answers.empty() ? IDOK : answers.front();
        if (!answers.empty())
            answers.erase(answers.begin());
        return answer;
    }
    bool SaveForm() override
    {
        events.push_back("save");
        // Cleared whatever saveWorks says, so a test that wants another edited form on the same
        // port must set modified again.
        modified = false;
        return saveWorks;
    }
    std::string GeneratedScriptPath() override { return generated; }
    void GenerateForm() override
    {
        events.push_back("generate");
        // The script is written at once, but the generator still reports itself running for three
        // looks, which lets a test see whether the caller waited.
        generatorLooks = 3;
        std::ofstream(generated) << "// generated\n";
    }
    // Each look while the count is above 0 lowers it and answers 1; after that the answer is -1.
    // From 3 the answers run 1, 1, 1, -1, and the count rests at 0.
    int GeneratorState() override { return generatorLooks > 0 ? (generatorLooks--, 1) : -1; }
    Cy_XString EmptyApplicationDefinitionPath() override { return emptyAdl; }
    bool AskVariables(Cy_XString& text) override
    {
        // The text is handed over even when variablesOk is false, so a cancelled dialog is told by
        // the return value alone.
        text = variables;
        return variablesOk;
    }
    // The same project the launch host gives, so a change to host.project reaches both askers.
    LaunchProject Project() override { return host.project; }
    bool SuppressLaunchPopup() override { return suppressPopup; }
    QuickViewLayouts Layouts() override { return layouts; }
    int DebugPort() override { return 4000; }
    bool StartUnderDebugger(const std::vector<std::string>& arguments) override
    {
        debugged = arguments;
        return true;
    }
    ILaunchHost* LaunchHost() override { return &host; }
    void RefreshItem() override { events.push_back("refresh"); }

    bool hasItem = true;
    QuickViewItem item;
    Cy_XmlDoc document;
    bool modified = false;
    bool saveWorks = true;
    std::vector<int> answers;
    std::vector<std::string> asked, events;
    std::string generated;
    int generatorLooks = 0;
    Cy_XString emptyAdl = Cy_XString("/data/empty.jadl");
    Cy_XString variables;
    bool variablesOk = true;
    bool suppressPopup = false;
    QuickViewLayouts layouts;
    std::vector<std::string> debugged;
    // The word struct is needed: inside this class the plain name LaunchHost finds the method
    // above, which hides the type.
    struct LaunchHost host;
};

class QuickViewSuite : public wizardharness::WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        // The process id keeps test processes running side by side out of each other's folders;
        // the removal that follows clears what an earlier process with the same id may have left.
        root = fs::temp_directory_path() / ("quickviewform-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        fs::create_directories(root / "out" / "Demo" / "Base");
        // The copy takes the runtime's name in the install folder, so a start from there runs the
        // recorder, whose record then appears beside it as lumetra.argv.
        fs::copy_file(LUM_ARGV_RECORDER, root / "bin" / "lumetra");
        // The application is generated: the runtime's start asks nothing.
        std::ofstream(root / "out" / "Demo" / "Application.jadl.js") << "//\n";
        port.host.install = (root / "bin").string();
        port.host.project =
            LaunchProject{Cy_XString((root / "out").c_str()), Cy_XString("Demo.jprj"), Cy_XString("/p/Demo/Application.jadl")};
        // This path is never created on disk: the form's content comes from the port's document,
        // and only the generated script's path below lies in the scratch folder.
        port.item.filePath = Cy_XString("/p/Demo/Base/sample.jfdl");
        port.item.groupName = Cy_XString("Base");
        port.item.hasFormNode = true;
        port.generated = (root / "out" / "Demo" / "Base" / "sample.jfdl.js").string();
        SetForm(FormText("1.5", kOneLayout));
        // The address expected after "-S": start.json in the project's folder under the generate
        // path.
        startUrl = "file://" + (root / "out" / "Demo" / "start.json").string();
    }
    void TearDown() override
    {
        fs::remove_all(root);
        WizardTest::TearDown();
    }
    // A failed ASSERT leaves just this helper; the test is marked failed but its body goes on.
    void SetForm(const std::string& text) { ASSERT_TRUE(port.document.LoadXML(text.c_str(), int(text.size()))); }
    // Puts the script in place beforehand, so that a quick view of an unmodified form has no
    // reason to generate.
    void MakeGenerated() { std::ofstream(port.generated) << "// generated\n"; }
    fs::path Record() const { return root / "bin" / "lumetra.argv"; }
    // The leading arguments the runtime got (before the start's own -q ...),
    // once it has written them.
    std::vector<std::string> Recorded()
    {
        // The runtime is a separate process and may write its record after QuickViewForm has
        // returned, hence the polling. If nothing appears within 20 seconds the file cannot be
        // read and the result is an empty vector, so the caller's check fails instead of hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!fs::exists(Record()) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream in(Record(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::string> args;
        std::string current;
        // Each argument ends with a zero byte, which cannot occur inside one, so blanks, quotes
        // and line breaks stay part of their argument.
        for (char c : bytes) {
            if (c) {
                current += c;
                continue;
            }
            if (current == "-q")
                break;
            args.push_back(current);
            current.clear();
        }
        // Removed so that the next call waits for a new record, and a later check that no record
        // exists is not misled by this one.
        fs::remove(Record());
        return args;
    }

    fs::path root;
    Port port;
    std::string startUrl;
};

TEST_F(QuickViewSuite, TheRuntimeGetsTheVectorOfEachCaller)
{
    MakeGenerated();
    struct Case {
        const char* what;
        QuickViewRequest request;
        bool suppressPopup;
        QuickViewLayouts layouts;
        const char* variables;
        std::vector<std::string> tail;  // after "-i" and the form
    };
    // In a request the first number asks for the debugger, the second for the variables dialog,
    // and the third is 1 from the view and 0 from the project pane. The pane's row gets no "-SCR"
    // although the form has a screen id, and empty variables leave out "-V" altogether.
    const Case cases[] = {
        {"view, option off", {0, 0, 1}, false, {}, "", {"-SCR", "s1"}},
        {"view, option on", {0, 0, 1}, true, {}, "", {"-SCR", "s1"}},
        {"layout bar, shown layout", {0, 0, 1}, false, {true, Cy_XString("w1,w2")}, "", {"-SCR", "w1"}},
        {"project pane", {0, 0, 0}, false, {}, "", {}},
        {"variables", {0, 1, 1}, false, {}, "a=1", {"-SCR", "s1", "-V", "a=1"}},
        {"variables dialog left empty", {0, 1, 1}, false, {}, "", {"-SCR", "s1"}},
    };
    for (const Case& c : cases) {
        port.suppressPopup = c.suppressPopup;
        port.layouts = c.layouts;
        port.variables = Cy_XString(c.variables);
        ASSERT_EQ(QuickViewForm(port, c.request), 1) << c.what;
        // "-V" has two roles: in first place it replaces "-VQ" when the popup is suppressed, while
        // in the tail it introduces the variables.
        std::vector<std::string> expected = {c.suppressPopup ? "-V" : "-VQ", "true", "-S", startUrl, "-i",
                                             "Base::sample.jfdl"};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(Recorded(), expected) << c.what;
    }
    EXPECT_TRUE(port.events.empty());  // saved and generated: nothing done
    EXPECT_TRUE(port.asked.empty());
}

TEST_F(QuickViewSuite, TheDebuggerGetsTheVectorWithItsPort)
{
    MakeGenerated();
    // StartUnderDebugger stores the vector in this process, so it can be compared at once, without
    // waiting for a record.
    ASSERT_EQ(QuickViewForm(port, {1, 0, 1}), 1);
    EXPECT_EQ(port.debugged, (std::vector<std::string>{"-VQ", "true", "-S", startUrl, "-i", "Base::sample.jfdl", "-SCR",
                                                       "s1", "-D", "4000"}));
    EXPECT_FALSE(fs::exists(Record()));  // the debugger starts the runtime
}

TEST_F(QuickViewSuite, FieldsWithQuotesAndBlanksArriveUnchanged)
{
    MakeGenerated();
    // Joined into one command line, this value would close its quotes and read as a further "-D"
    // switch. It holds no comma, so the whole of it is the first screen id and must arrive as one
    // argument.
    const std::string screen = "a\" -D \"1";
    const std::string variables = "name=\"two words\" x='y' \"";
    port.layouts = {true, Cy_XString(screen.c_str())};
    port.item.groupName = Cy_XString("Base \"g\"");
    port.variables = Cy_XString(variables.c_str());
    ASSERT_EQ(QuickViewForm(port, {0, 1, 1}), 1);
    EXPECT_EQ(Recorded(), (std::vector<std::string>{"-VQ", "true", "-S", startUrl, "-i", "Base \"g\"::sample.jfdl", "-SCR",
                                                    screen, "-V", variables}));
}

TEST_F(QuickViewSuite, RefusalsStartNothing)
{
    MakeGenerated();
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each changes
        // just the port it is handed.
        void (*arrange)(Port&);
        std::vector<std::string> asked;
    };
    const Case cases[] = {
        {"no item", [](Port& p) { p.hasItem = false; }, {}},
        {"no file", [](Port& p) { p.item.filePath = Cy_XString(); }, {}},
        {"no group", [](Port& p) { p.item.groupName = Cy_XString(); }, {}},
        {"no form node", [](Port& p) { p.item.hasFormNode = false; }, {}},
        {"no empty application definition", [](Port& p) { p.emptyAdl = Cy_XString(); }, {}},
        {"variables cancelled", [](Port& p) { p.variablesOk = false; }, {}},
        {"no generation folder", [](Port& p) { p.host.project.generatePath = Cy_XString(); },
         {"Generate Path is empty! Please set up in Options Menu.|Error"}},
        {"the save fails", [](Port& p) {
             p.modified = true;
             p.saveWorks = false;
         }, {"Save changes?|Confirm"}},
        {"the save question cancelled", [](Port& p) {
             p.modified = true;
             p.answers = {IDCANCEL};
         },
         {"Save changes?|Confirm"}},
    };
    for (const Case& c : cases) {
        // A new port for each row keeps one row's arrangement out of the next. Item, script path
        // and host are copied from the fixture, so the row's own change is what causes the
        // refusal.
        Port fresh;
        fresh.item = port.item;
        fresh.generated = port.generated;
        fresh.host = port.host;
        const std::string text = FormText("1.5", kOneLayout);
        ASSERT_TRUE(fresh.document.LoadXML(text.c_str(), int(text.size())));
        c.arrange(fresh);
        // The second number is 1 so that the variables dialog is reached, without which the
        // "variables cancelled" row would have nothing to cancel.
        EXPECT_EQ(QuickViewForm(fresh, {0, 1, 1}), 0) << c.what;
        EXPECT_EQ(fresh.asked, c.asked) << c.what;
        EXPECT_FALSE(fs::exists(Record())) << c.what;
    }
}

TEST_F(QuickViewSuite, SavedAndGeneratedOnlyWhenNeeded)
{
    // Never generated: generated (and waited for), not saved.
    ASSERT_EQ(QuickViewForm(port, {0, 0, 1}), 1);
    EXPECT_EQ(port.events, std::vector<std::string>{"generate"});
    // The count falls from 3 to 0 only if the generator's state was looked at three times, which
    // shows the wait.
    EXPECT_EQ(port.generatorLooks, 0);
    Recorded();

    // Right after an edit: saved, generated, started.
    port.events.clear();
    // The first part left a generated script behind, so the "generate" expected below comes from
    // the save and not from a missing script.
    port.modified = true;
    port.answers = {IDYES};
    ASSERT_EQ(QuickViewForm(port, {0, 0, 1}), 1);
    EXPECT_EQ(port.events, (std::vector<std::string>{"save", "generate"}));
    EXPECT_EQ(port.asked, std::vector<std::string>{"Save changes?|Confirm"});
    EXPECT_FALSE(Recorded().empty());

    // "Save changes?" answered No: the file as last saved, not generated again.
    port.events.clear();
    // Set again because the save in the part before cleared it.
    port.modified = true;
    port.answers = {IDNO};
    ASSERT_EQ(QuickViewForm(port, {0, 0, 1}), 1);
    EXPECT_TRUE(port.events.empty());
    EXPECT_FALSE(Recorded().empty());

    // Modified in the view does not count from the project pane.
    port.modified = true;
    // Drops the questions of the two parts before, so that an empty list afterwards speaks for
    // this call alone.
    port.asked.clear();
    ASSERT_EQ(QuickViewForm(port, {0, 0, 0}), 1);
    EXPECT_TRUE(port.asked.empty());
    EXPECT_FALSE(Recorded().empty());
}

TEST_F(QuickViewSuite, TheVersionQuestions)
{
    MakeGenerated();
    // A 1.2 form answered No: nothing saved or started.
    SetForm(FormText("1.2", kOneLayout));
    port.modified = true;
    port.answers = {IDNO};
    EXPECT_EQ(QuickViewForm(port, {0, 0, 1}), 0);
    // The form is also modified, yet one question is put: the version question stands in for "Save
    // changes?".
    ASSERT_EQ(port.asked.size(), 1u);
    EXPECT_NE(port.asked[0].find("Do you want to save as new version?"), std::string::npos);
    EXPECT_TRUE(port.events.empty());
    EXPECT_FALSE(fs::exists(Record()));

    // Answered Yes: saved, generated, started, then the item refreshed.
    port.answers = {IDYES};
    // The form is still modified here, since the No above saved nothing. The script already
    // exists, so "generate" follows from the save.
    ASSERT_EQ(QuickViewForm(port, {0, 0, 1}), 1);
    EXPECT_EQ(port.events, (std::vector<std::string>{"save", "generate", "refresh"}));
    EXPECT_FALSE(Recorded().empty());

    // A document whose Form is not under FDL ends before anything is made.
    port.events.clear();
    SetForm("<Other><Form id=\"x\"/></Other>");
    EXPECT_EQ(QuickViewForm(port, {0, 0, 1}), 0);
    EXPECT_TRUE(port.events.empty());
}

TEST(QuickViewScreenIds, FromTheLayoutShownOrTheUnnamedOne)
{
    struct Case {
        const char* layouts;
        QuickViewLayouts shown;
        const char* expected;
    };
    // An empty QuickViewLayouts means no layout is shown, and the document's unnamed layout
    // decides, whether its name is empty or missing and even when it stands second. A shown layout
    // wins over the document: "x,y,z" gives "x". The id is the piece before the first comma, so
    // ",x" gives an empty id and not "x".
    const Case cases[] = {
        {kOneLayout, {}, "s1"},
        {"<Layouts><Layout name=\"wide\" screenid=\"w\"/><Layout screenid=\"d\"/></Layouts>", {}, "d"},
        {"<Layouts><Layout name=\"\"/></Layouts>", {}, ""},
        {"", {}, ""},
        {kOneLayout, {true, Cy_XString("x,y,z")}, "x"},
        {kOneLayout, {true, Cy_XString(",x")}, ""},
    };
    for (const Case& c : cases) {
        Cy_XmlDoc document;
        const std::string text = FormText("1.5", c.layouts);
        ASSERT_TRUE(document.LoadXML(text.c_str(), int(text.size())));
        EXPECT_STREQ(QuickViewScreenId(&document, c.shown).GetString(), c.expected) << c.layouts;
    }
}

}  // namespace quick_view_form_test
