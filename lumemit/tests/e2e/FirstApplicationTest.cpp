// The first generated application end to end: the program generates the
// fixture project (tests/e2e/first/project/) against the least framework,
// the output tree equals the committed one (names and bytes), every script
// begins with the byte-order mark and compiles (Node.js's V8); then the
// runtime itself (through lumetra_driver) loads the start file with the
// least framework and its components, shows the form (the picture equals
// the committed expected.png: the Edit shows its bound "World"; with the
// single Framework.js and with the SystemBase.js list), the application's
// onload handler traces "loaded onload", and the
// click on the button traces "hello World" to the test's report host and
// ends the runtime with 0. The same runs on the GTK back end under Xvfb,
// where the driver clicks with xdotool (the display test). With
// LUMEMIT_E2E_UPDATE=1 the headless run writes the tree and the picture
// anew (regenerate.sh). The framework alone runs on Node.js
// (first/framework_check.js).
#include "tests/support/EmitTestSupport.h"

#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>


#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace FirstApplicationTest {

namespace fs = std::filesystem;

class EmitFirstApplication : public ::testing::Test {
protected:
    void SetUp() override
    {
        backend = plat::CurrentWindowBackend().Name();
        if (backend != "headless" && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the " << backend << " back end";
        fixture = EmitTestSupport::AbsolutePath(std::string(LUMEMIT_E2E) + "/first");
        library = EmitTestSupport::AbsolutePath(LUMEMIT_LIBRARY_FOLDER);
        fs::create_directories(m_folder.Path() / "data");
        // A user data folder of its own: no theme in its cache, so the run
        // never depends on what the machine's user has installed.
        environment = {{"XDG_DATA_HOME", m_folder / "data"}, {"LUM_WINDOW_BACKEND", backend},
                       {"FONTCONFIG_FILE", EmitTestSupport::AbsolutePath(LUMEMIT_FONT_CONFIG)}};
    }
    // The generator opens no window: it runs headless on every back end.
    // merged: the single Framework.js (-M), else the SystemBase.js list.
    EmitTestSupport::ProgramRun Generate(bool merged = true)
    {
        std::map<std::string, std::string> headless = environment;
        headless["LUM_WINDOW_BACKEND"] = "headless";
        std::vector<std::string> arguments = {"-A", fixture + "/project/app.jadl", "-O", m_folder / "out", "-P",
                                              "first", "-B", library, "-L", m_folder / "log"};
        if (merged)
            arguments.push_back("-M");
        return EmitTestSupport::RunProgram(arguments, headless);
    }
    static bool Updating() { return std::getenv("LUMEMIT_E2E_UPDATE") != nullptr; }
    // The runtime over the generated start file: the picture, the trace,
    // the exit code.
    void RunAndCheck(bool merged);

    EmitTestSupport::TempFolder m_folder;
    std::string backend, fixture, library;
    std::map<std::string, std::string> environment;
};

TEST_F(EmitFirstApplication, TheGeneratedTreeEqualsTheCommittedOneAndEveryScriptCompiles)
{
    ASSERT_EQ(0, Generate().exitCode);
    const fs::path out = m_folder.Path() / "out/first", expected = fixture + "/expected";
    if (Updating() && backend == "headless") {
        fs::remove_all(expected);
        fs::copy(out, expected, fs::copy_options::recursive);
    }
    const std::vector<std::string> names = EmitTestSupport::FilesBelow(out);
    ASSERT_EQ(EmitTestSupport::FilesBelow(expected), names);
    for (const std::string& name : names) {
        const std::string bytes = EmitTestSupport::ReadWholeFile(out / name);
        EXPECT_TRUE(bytes == EmitTestSupport::ReadWholeFile(expected / name)) << name << " differs";
        if (fs::path(name).extension() == ".js") {
            EXPECT_EQ(0u, bytes.rfind("\xEF\xBB\xBF", 0)) << name << " has no byte-order mark";
            EXPECT_EQ(0, std::system(("node --check '" + (out / name).string() + "' >/dev/null 2>&1").c_str()))
                << name << " does not compile";
        }
    }
    const std::string log = EmitTestSupport::ReadWholeFile(m_folder / "log");
    EXPECT_NE(std::string::npos, log.find("====== Generate Project [app] : Success 8, Fail 0, Copy 0 ======")) << log;
}

// The framework on its own (Node.js, the natives recorded): names it lacks
// throw, a dataset reads its contents, a bound Edit shows and writes.
TEST_F(EmitFirstApplication, TheLeastFrameworkRefusesWhatItLacksAndBinds)
{
    const std::string command = "node '" + fixture + "/framework_check.js' '" + library + "/framework' '" + library +
                                "/component' 2>&1";
    bool succeeded = false;
    const std::string said = EmitTestSupport::CommandOutput(command, succeeded);
    EXPECT_TRUE(succeeded) << said;
    EXPECT_EQ("ok\n", said);
}

void EmitFirstApplication::RunAndCheck(bool merged)
{
    const std::string png = m_folder / ("first-" + backend + (merged ? "" : "-list") + ".png");
    EmitTestSupport::ReportHost listener(4168);
    const std::string timeLimit = "120";
    const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgramAt(
        "/usr/bin/timeout",
        {timeLimit, LUMETRA_DRIVER, "--png", png, "--click", "70", "115", "--", "-K", "first", "-S",
         "file://" + (m_folder / "out/first/start.json"), "-FJ", library + "/framework/", "-CJ",
         library + "/component/", "-Q", "4168"},
        environment);
    const std::vector<EmitTestSupport::ArrivedRecord> records = listener.Stop();
    EXPECT_EQ(0, run.exitCode) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("clicked: 70 115")) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("exit: 0")) << run.output;

    std::vector<std::string> texts;
    for (const EmitTestSupport::ArrivedRecord& record : records)
        texts.push_back(record.TextUtf8());
    EXPECT_EQ(1, std::count(texts.begin(), texts.end(), "hello World")) << ::testing::PrintToString(texts);
    // The application's own event reaches its handler, a member of the
    // application by its script.
    EXPECT_EQ(1, std::count(texts.begin(), texts.end(), "loaded onload")) << ::testing::PrintToString(texts);
    // No script error, no bootstrap complaint reached the listener.
    for (const std::string& text : texts)
        EXPECT_EQ(std::string::npos, text.find("rror")) << text;

    const std::string reference = fixture + "/expected.png";
    if (Updating() && backend == "headless" && merged)
        fs::copy_file(png, reference, fs::copy_options::overwrite_existing);
    EXPECT_TRUE(EmitTestSupport::ReadWholeFile(reference) == EmitTestSupport::ReadWholeFile(png))
        << png << " differs from " << reference;
}

// A user at a terminal writes relative paths: the generator and the
// runtime take them from the current folder (-A, -O, -B; -S as a file://
// address, -FJ, -CJ), and the application runs as with absolute ones.
TEST_F(EmitFirstApplication, RelativePathsAreTakenFromTheCurrentFolder)
{
    const fs::path work = m_folder.Path() / "work";
    fs::create_directories(work);
    fs::copy(fixture + "/project", work / "project", fs::copy_options::recursive);
    const std::string shared = fs::relative(library, work).string();
    std::map<std::string, std::string> headless = environment;
    headless["LUM_WINDOW_BACKEND"] = "headless";
    const EmitTestSupport::ProgramRun generated = EmitTestSupport::RunProgramAt(
        LUMEMIT_PROGRAM, {"-A", "project/app.jadl", "-O", "out", "-P", "first", "-B", shared, "-M"}, headless,
        work.string());
    ASSERT_EQ(0, generated.exitCode) << generated.output << generated.errors;
    EXPECT_EQ(std::string::npos, (generated.output + generated.errors).find("Failed")) << generated.errors;
    EXPECT_EQ(EmitTestSupport::FilesBelow(fixture + "/expected"), EmitTestSupport::FilesBelow(work / "out/first"));

    EmitTestSupport::ReportHost listener(4169);
    const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgramAt(
        "/usr/bin/timeout",
        {"120", LUMETRA_DRIVER, "--click", "70", "115", "--", "-K", "first-relative", "-S",
         "file://out/first/start.json", "-FJ", shared + "/framework/", "-CJ", shared + "/component/", "-Q", "4169"},
        environment, work.string());
    const std::vector<EmitTestSupport::ArrivedRecord> records = listener.Stop();
    EXPECT_EQ(0, run.exitCode) << run.output << run.errors;
    EXPECT_NE(std::string::npos, run.output.find("clicked: 70 115")) << run.output << run.errors;
    EXPECT_EQ(std::string::npos, run.errors.find("Bootstrap:FAIL")) << run.errors;
    std::vector<std::string> texts;
    for (const EmitTestSupport::ArrivedRecord& record : records)
        texts.push_back(record.TextUtf8());
    EXPECT_EQ(1, std::count(texts.begin(), texts.end(), "hello World")) << ::testing::PrintToString(texts);
    // The application's own event reaches its handler, a member of the
    // application by its script.
    EXPECT_EQ(1, std::count(texts.begin(), texts.end(), "loaded onload")) << ::testing::PrintToString(texts);
}

// A form that makes a class or calls a member the framework lacks: the
// runtime prints the script error of the start, which names what is
// missing, and, headless with nothing more to come in, says so and ends
// with 3 instead of waiting for ever. A class the engine does not know
// either (Gauge) is left out by the generator, so that its layout lines
// ask the form for a component it never got.
TEST_F(EmitFirstApplication, AStartScriptErrorNamesWhatTheFrameworkLacksAndTheHeadlessRuntimeEnds)
{
    if (backend != "headless")
        GTEST_SKIP() << "the end without input is the headless back end's";
    const struct {
        const char* element;    // put before the Edit
        const char* component;  // a row of the type definition, or ""
        const char* missing;
    } rows[] = {
        {"<Gauge id=\"gaLevel\" left=\"300\" top=\"60\" width=\"100\" height=\"20\"/>",
         "<Component id=\"Gauge\" type=\"JavaScript\" classname=\"lumetra.Gauge\"/>", "Form.gaLevel"},
        {"<Spin id=\"spCount\" left=\"300\" top=\"60\" width=\"100\" height=\"20\"/>",
         "<Component id=\"Spin\" type=\"JavaScript\" classname=\"lumetra.Spin\"/>", "Spin"},
        {"<Static id=\"stHint\" left=\"300\" top=\"60\" width=\"100\" height=\"20\" tooltiptext=\"Type a name\"/>",
         "", "Static.set_tooltiptext"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.missing);
        const fs::path project = m_folder.Path() / row.missing / "project", out = m_folder.Path() / row.missing / "out";
        fs::create_directories(project);
        fs::copy(fixture + "/project", project, fs::copy_options::recursive);
        std::string form = EmitTestSupport::ReadWholeFile(project / "Base/main.jfdl");
        form.replace(form.find("<Edit id=\"edName\""), 0, std::string(row.element) + "\n      ");
        EmitTestSupport::WriteWholeFile(project / "Base/main.jfdl", form);
        std::string types = EmitTestSupport::ReadWholeFile(project / "td.xml");
        types.replace(types.find("</Components>"), 0, std::string("  ") + row.component + "\n  ");
        EmitTestSupport::WriteWholeFile(project / "td.xml", types);
        const EmitTestSupport::ProgramRun generated = EmitTestSupport::RunProgram(
            {"-A", (project / "app.jadl").string(), "-O", out, "-P", "first", "-B", library, "-M"}, environment);
        ASSERT_EQ(0, generated.exitCode) << generated.errors;

        const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgramAt(
            "/usr/bin/timeout",
            {"120", LUMETRA_PROGRAM, "-K", "first-error", "-S", "file://" + (out / "first/start.json").string(), "-FJ",
             library + "/framework/", "-CJ", library + "/component/"},
            environment);
        EXPECT_EQ(3, run.exitCode) << run.output << run.errors;
        // The framework throws it: the line is the framework's.
        EXPECT_NE(std::string::npos,
                  run.errors.find(std::string(": Uncaught Error: not in the least framework: ") + row.missing + "\n"))
            << run.errors;
        EXPECT_NE(std::string::npos, run.errors.find("lumetra: headless and nothing can come in (no input, timer or "
                                                     "message of another thread); closing\n"))
            << run.errors;
    }
}

// Both framework lists of the start file load the least framework.
TEST_F(EmitFirstApplication, TheRuntimeShowsTheFormAndTheClickTracesAndEnds)
{
    for (const bool merged : {true, false}) {
        SCOPED_TRACE(merged ? "Framework.js" : "SystemBase.js list");
        fs::remove_all(m_folder.Path() / "out");
        ASSERT_EQ(0, Generate(merged).exitCode);
        RunAndCheck(merged);
    }
}

}  // namespace FirstApplicationTest
