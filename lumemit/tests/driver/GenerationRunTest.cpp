// A generation run in the process: the start-up's steps and their
// messages, the per-file dispatch and the copy (with its containment
// checks), service file lists, and the counters of the modes.
#include "lumemit/driver/GenerationRun.h"

#include "lumemit/driver/EmitOptions.h"
#include "lumemit/log/EmitLog.h"
#include "tests/support/EmitTestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <unistd.h>

using namespace lumemit;

namespace GenerationRunTest {

// Units that fail at one engine step, and whose source-file units succeed
// or fail as told; they count what they were asked to do.
class FixtureUnits : public SpineUnits {
public:
    int failStep = 0;  // 1 engine, 2 application object, 3 style map
    bool filesSucceed = false;
    int styleSheets = 0;

    int StartEngine(GenerationContext&) override { return failStep != 1; }
    int CreateApplicationObject(GenerationContext&) override { return failStep != 2; }
    int BuildStyleMap(GenerationContext&) override { return failStep != 3; }
    int GenerateForm(GenerationContext& context, const Cy_XString&) override { return Count(context); }
    int GenerateScriptFile(GenerationContext& context, const Cy_XString&) override { return Count(context); }
    int GenerateStyleSheet(GenerationContext& context, const Cy_XString&) override
    {
        ++styleSheets;
        return Count(context);
    }

private:
    int Count(GenerationContext& context)
    {
        if (filesSucceed)
            ++context.success;
        return filesSucceed;
    }
};

// A copy of the fixture project in a temporary folder, and the options of
// a run over it with a log file.
class EmitRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        EmitTestSupport::ResetGenerator();
        std::filesystem::copy(LUMEMIT_FIXTURES "/project", m_folder / "project",
                              std::filesystem::copy_options::recursive);
        m_root = m_folder / "project";
        m_output = m_folder / "out";
        m_log = m_folder / "run.log";
        TheContext().units = &m_units;
    }
    void TearDown() override { EmitTestSupport::ResetGenerator(); }

    int Parse(std::vector<std::string> extra)
    {
        std::vector<std::string> arguments{"lumemit", "-A", m_root + "/app.jadl", "-O", m_output, "-L", m_log};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        std::vector<const char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(argument.c_str());
        return ParseCommandLine(int(argv.size()), argv.data());
    }
    std::string Log() const { return EmitTestSupport::ReadWholeFile(m_log); }
    std::string Masked(const std::string& text) const
    {
        std::string out = std::regex_replace(text, std::regex("Total Time : [0-9]+\\.[0-9][0-9] sec"),
                                             "Total Time : @TIME@ sec");
        for (const auto& [from, to] : {std::pair{m_output, std::string("@OUT@")}, {m_root, std::string("@ROOT@")}})
            for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at))
                out.replace(at, from.size(), to);
        return out;
    }

    EmitTestSupport::TempFolder m_folder;
    std::string m_root;
    std::string m_output;
    std::string m_log;
    FixtureUnits m_units;
};

}  // namespace GenerationRunTest

using GenerationRunTest::EmitRun;

TEST_F(EmitRun, TheStartUpStopsAtTheFirstFailingStepWithItsMessage)
{
    const std::string head = "\n-------------------------------------------------------------------\nInitialize...\n";
    struct Row {
        const char* name;
        int failStep;
        const char* application;  // the -A file's text, or null for the fixture's
        std::string logged;
    } rows[] = {
        {"the application", 0, "<ADL><unclosed></ADL>",
         "[Critical:] Failed Loading JADL : " + m_root + "/other.jadl\n[Error:] " + m_root +
             "/other.jadl:1: Opening and ending tag mismatch: unclosed line 1 and ADL\n"},
        {"the type definition", 0, "<ADL><TypeDefinition url=\"./none.xml\"/></ADL>",
         "[Critical:] Failed Loading TYPEDEFINITION : " + m_root + "/none.xml\n[Error:] " + m_root +
             "/none.xml: No such file or directory\n"},
        {"no type definition", 0, "<ADL/>",
         "[Critical:] Failed Loading TYPEDEFINITION : \n[Error:] " + m_root +
             "/other.jadl: no <TypeDefinition> with a url\n"},
        {"a type definition outside the project", 0, "<ADL><TypeDefinition url=\"/etc/passwd\"/></ADL>",
         "[Error:] Refused Outside the Project [/etc/passwd], which is used from [" + m_root +
             "/other.jadl]\n[Critical:] Failed Loading TYPEDEFINITION : /etc/passwd\n"},
        {"the global variables", 0,
         "<ADL><TypeDefinition url=\"./typedefinition.xml\"/><GlobalVariables url=\"./none.xml\"/></ADL>",
         "[Critical:] Failed Loading GLOBALVARIABLES : " + m_root + "/none.xml\n[Error:] " + m_root +
             "/none.xml: No such file or directory\n"},
        {"the engine", 1, nullptr, "[Critical:] Failed Create PLATFORMGLOBAL\n"},
        {"the application object", 2, nullptr, "[Critical:] Failed Create APPLICATION\n"},
        {"the style map", 3, nullptr, "[Critical:] Failed Loading STYLEMAP\n\n"},
    };
    for (const Row& row : rows) {
        EmitTestSupport::ResetGenerator();
        TheContext().units = &m_units;
        m_units.failStep = row.failStep;
        std::filesystem::remove(m_log);
        const std::string app = row.application ? m_root + "/other.jadl" : m_root + "/app.jadl";
        if (row.application)
            EmitTestSupport::WriteWholeFile(app, row.application);
        const char* argv[] = {"lumemit", "-A", app.c_str(), "-O", m_output.c_str(), "-L", m_log.c_str()};
        ASSERT_EQ(ParseCommandLine(7, argv), kParseRun) << row.name;
        EXPECT_EQ(RunGeneration(TheContext()), 0) << row.name;
        EXPECT_EQ(Log(), head + "Analyzing Resource...\n" + row.logged + "[Critical:] Failed Initialize\n\n")
            << row.name;
    }
    EmitTestSupport::ResetGenerator();
    TheContext().templateSource = [](int) -> std::optional<std::string_view> { return std::nullopt; };
    ASSERT_EQ(Parse({}), kParseRun);
    std::filesystem::remove(m_log);
    EXPECT_EQ(RunGeneration(TheContext()), 0);
    EXPECT_EQ(Log(), head + "Analyzing Resource...\n[Critical:] Failed Create Template\n[Critical:] Failed Initialize\n\n");
}

TEST_F(EmitRun, AProjectRunGeneratesItsServicesAndCopiesItsPlainFiles)
{
    ASSERT_EQ(Parse({}), kParseRun);
    EXPECT_EQ(RunGeneration(TheContext()), 1);
    EXPECT_EQ(Masked(Log()), EmitTestSupport::ReadWholeFile(LUMEMIT_FIXTURES "/mode0.log"));
    EXPECT_EQ(EmitTestSupport::ReadWholeFile(m_output + "/app/image/sub/b.png"),
              EmitTestSupport::ReadWholeFile(m_root + "/image/sub/b.png"));
    EXPECT_EQ(TheContext().copy, 3);
    EXPECT_EQ(TheContext().fail, 2);
    // A second run appends after a separator.
    EmitTestSupport::ResetGenerator();
    TheContext().units = &m_units;
    ASSERT_EQ(Parse({}), kParseRun);
    EXPECT_EQ(RunGeneration(TheContext()), 1);
    const std::string once = EmitTestSupport::ReadWholeFile(LUMEMIT_FIXTURES "/mode0.log");
    EXPECT_EQ(Masked(Log()), once + once);
}

TEST_F(EmitRun, FilesAreDispatchedByTheirExtension)
{
    ASSERT_EQ(Parse({"-F", "x"}), kParseRun);
    GenerationContext& context = TheContext();
    ASSERT_EQ(InitializeGeneration(context), 1);
    context.mode = kModeFiles;
    m_units.filesSucceed = true;
    std::filesystem::remove(m_log);
    EmitTestSupport::WriteWholeFile(m_folder / "outside.png", "x");
    EmitTestSupport::WriteWholeFile(m_root + "/Base/FORM2.JFDL", "<FDL/>");
    struct Row {
        std::string path;
        int result;
        std::string logged;
    } rows[] = {
        {m_root + "/Base/FORM2.JFDL", 1, ""},
        {m_root + "/Base/script1.jjs", 1, ""},
        {m_root + "/image/style.css", 1, ""},
        {m_root + "/image/style.css", 1, "Already Generate CSS file ... : " + m_root + "/image/style.css\n"},
        {m_root + "/theme.jtheme", 0, ""},
        {m_root + "/image/a.png", 1, "Successed Copy File... : " + m_output + "/app/image/a.png\n"},
        {m_folder / "outside.png", 0,
         "[Warning:] Not Exist Root's Path : " + m_folder / "outside.png" + "\n[Error:] " + m_folder / "outside.png" +
             ": lies outside the root folder\n"},
        {m_root + "/image/../../outside.png", 0,
         "[Warning:] Not Exist Root's Path : " + m_root + "/image/../../outside.png\n[Error:] " + m_root +
             "/image/../../outside.png: lies outside the root folder\n"},
        {m_root + "/image/none.png", 0,
         "[Error:] Failed Copy File... : " + m_root + "/image/none.png\n[Error:] " + m_root +
             "/image/none.png: No such file or directory\n"},
    };
    for (const Row& row : rows) {
        std::filesystem::remove(m_log);
        EXPECT_EQ(GenerateOneFile(context, Cy_XString(row.path.c_str())), row.result) << row.path;
        EXPECT_EQ(EmitTestSupport::ReadWholeFile(m_log), row.logged) << row.path;
    }
    EXPECT_EQ(m_units.styleSheets, 1);
    EXPECT_EQ(context.success, 3);
    EXPECT_EQ(context.copy, 1);
    EXPECT_EQ(context.fail, 3);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "outside.png.copy"));

    // A failing unit is logged and counted; in mode 0 a style sheet is copied.
    m_units.filesSucceed = false;
    std::filesystem::remove(m_log);
    EXPECT_EQ(GenerateOneFile(context, Cy_XString((m_root + "/Base/form1.jfdl").c_str())), 0);
    context.mode = kModeProject;
    EXPECT_EQ(GenerateOneFile(context, Cy_XString((m_root + "/image/style.css").c_str())), 1);
    EXPECT_EQ(Log(), "[Error:] " + m_root + "/Base/form1.jfdl: not generated\n[Warning:] Failed Generate... : " +
                         m_root + "/Base/form1.jfdl\nSuccessed Copy File... : " + m_output + "/app/image/style.css\n");
    EXPECT_EQ(context.fail, 4);
}

TEST_F(EmitRun, ADeployCopyHasNoProjectFolderAndReportsItsTarget)
{
    ASSERT_EQ(Parse({"-deploy", "-F", "x"}), kParseRun);
    GenerationContext& context = TheContext();
    context.mode = kModeFiles;
    std::filesystem::remove(m_log);
    EXPECT_EQ(GenerateOneFile(context, Cy_XString((m_root + "/image/a.png").c_str())), 1);
    EXPECT_TRUE(std::filesystem::exists(m_output + "/image/a.png"));
    EXPECT_EQ(Log(), m_output + "/image/a.png\n");
}

TEST_F(EmitRun, NoCopyLandsOutsideTheOutputFolder)
{
    // A project name that climbs out, and a link in the output that points out.
    ASSERT_EQ(Parse({"-P", "../escape", "-F", "x"}), kParseRun);
    GenerationContext& context = TheContext();
    context.mode = kModeFiles;
    EXPECT_EQ(GenerateOneFile(context, Cy_XString((m_root + "/image/a.png").c_str())), 0);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "escape"));

    EmitTestSupport::ResetGenerator();
    TheContext().units = &m_units;
    ASSERT_EQ(Parse({"-F", "x"}), kParseRun);
    TheContext().mode = kModeFiles;
    std::filesystem::create_directories(m_folder / "elsewhere");
    std::filesystem::create_directories(m_output + "/app");
    std::filesystem::create_directory_symlink(m_folder / "elsewhere", m_output + "/app/image");
    std::filesystem::remove(m_log);
    EXPECT_EQ(GenerateOneFile(TheContext(), Cy_XString((m_root + "/image/a.png").c_str())), 0);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "elsewhere/a.png"));
    EXPECT_EQ(Log(), "[Error:] Failed Copy File... : " + m_root + "/image/a.png\n[Error:] " + m_root +
                         "/image/a.png: its copy would not lie in the output folder\n");
    EXPECT_EQ(TheContext().fail, 1);
}

TEST_F(EmitRun, ServiceElementsGiveTheirFilesOrTheirMessages)
{
    ASSERT_EQ(Parse({}), kParseRun);
    GenerationContext& context = TheContext();
    ASSERT_EQ(InitializeGeneration(context), 1);
    std::filesystem::remove(m_log);
    Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
    const char* services = "<Services>"
                           "<Service prefixid=\"Base\" type=\"FORM\" url=\"./Base/\"/>"
                           "<Service prefixid=\"x\" type=\"xml\" url=\"./Base/\"/>"
                           "<Service prefixid=\"a\" type=\"asp\" url=\"./Base/\"/>"
                           "<Service prefixid=\"none\" type=\"form\" url=\"\"/>"
                           "<Service prefixid=\"gone\" type=\"file\" url=\"./gone/\"/>"
                           "<Other prefixid=\"o\" type=\"form\" url=\"./Base/\"/>"
                           "</Services>";
    ASSERT_TRUE(document->LoadXML(services, -1));
    struct Row {
        int result;
        size_t files;
        std::string logged;
    } rows[] = {
        {1, 2, ""},
        {0, 0, ""},
        {0, 0, ""},
        {0, 0, "[Error:] Not exist Service's PrefixID : none\n"},
        {0, 0, "[Warning:] Not exist Service's Path : gone\n"},
        {0, 0, ""},
    };
    Cy_XmlNode service(Cy_XmlNode(document->GetRootNode()).GetFirstChild());
    for (const Row& row : rows) {
        std::filesystem::remove(m_log);
        Cy_XStrArray files;
        EXPECT_EQ(GatherServiceFiles(context, service, files), row.result) << row.logged;
        EXPECT_EQ(size_t(files.GetSize()), row.files);
        EXPECT_EQ(Log(), row.logged);
        service.SetNode(service.GetNext());
    }
}

TEST_F(EmitRun, AServiceRunWithAnUnknownPrefixFails)
{
    ASSERT_EQ(Parse({"-S", "nosuch"}), kParseRun);
    std::filesystem::remove(m_log);
    EXPECT_EQ(RunGeneration(TheContext()), 0);
    EXPECT_EQ(Masked(Log()), "\n-------------------------------------------------------------------\n"
                             "Initialize...\nAnalyzing Resource...\n[Error:] Not exist Service : nosuch\n"
                             "Total Time : @TIME@ sec");
}

TEST_F(EmitRun, ModeTotalsNameTheirCounters)
{
    m_units.filesSucceed = true;
    struct Row {
        std::vector<std::string> arguments;
        std::vector<std::string> lines;
    } rows[] = {
        {{"-S", "Base"},
         {"Start Generate Service... : Base", "====== Generate Service [Base] : Success 2, Fail 0, Copy 0 ======"}},
        {{"-F", m_root + "/image/a.png;" + m_root + "/Base/script1.jjs"},
         {"Start Generate Files...", "Successed Copy File... : " + m_output + "/app/image/a.png",
          "====== Generate Files : Success 1, Fail 0, Copy 1 ======"}},
        {{"-AO"}, {"Start Generate ADL : app", "====== Generate ADL [app] : Success 0, Fail 0, Copy 0 ======"}},
        {{"-T", "missing.jtheme"},
         {"Start Generate Theme Files in ADL \"app.jadl\"...",
          "[Warning:] Skipped Unknown [missing.jtheme], which is used from [" + m_root + "/app.jadl]",
          "====== Generate Theme Files in ADL \"app.jadl\" : Success 0, Fail 0 ======"}},
        {{"-DA", m_root + "/app.jadl", "-DF", m_root + "/image/style.css"},
         {"Start Generate====== Generate : Success 1, Fail 0, Copy 0 ======"}},
    };
    for (const Row& row : rows) {
        EmitTestSupport::ResetGenerator();
        TheContext().units = &m_units;
        ASSERT_EQ(Parse(row.arguments), kParseRun) << row.arguments[0];
        std::filesystem::remove(m_log);
        EXPECT_EQ(RunGeneration(TheContext()), 1);
        std::string expected = "\n-------------------------------------------------------------------\n"
                               "Initialize...\nAnalyzing Resource...\n";
        for (const std::string& line : row.lines)
            expected += line + "\n";
        EXPECT_EQ(Masked(Log()), Masked(expected + "Total Time : 0.00 sec")) << row.arguments[0];
    }
}
