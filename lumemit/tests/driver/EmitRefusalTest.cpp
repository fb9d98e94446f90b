// The runs the program refuses with nothing generated: each says why on
// standard error and in its log, in the log's own prefixed lines naming the
// path at fault, and ends with exit code 1, not with the 0 of a run.
#include "tests/support/EmitTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace EmitRefusalTest {

namespace fs = std::filesystem;

// The lines of a text that carry a warning, error or critical prefix:
// what the engine's libraries print on standard error stays out.
std::vector<std::string> PrefixedLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        for (const char* prefix : {"[Warning:] ", "[Error:] ", "[Critical:] "})
            if (line.rfind(prefix, 0) == 0)
                lines.push_back(line);
    return lines;
}

// A module folder that holds the platform library alone (the loader finds
// it first through LD_LIBRARY_PATH and the module folder is its folder),
// with the program's other libraries in a second folder behind it.
std::string ModuleFolderWithoutComponents(const EmitTestSupport::TempFolder& folder)
{
    const fs::path libraries = fs::path(LUMEMIT_PROGRAM).parent_path().parent_path() / "lib";
    const fs::path alone = folder.Path() / "modules";
    const fs::path others = folder.Path() / "others";
    fs::create_directories(alone);
    fs::create_directories(others);
    for (const fs::directory_entry& entry : fs::directory_iterator(libraries)) {
        const std::string name = entry.path().filename().string();
        fs::create_symlink(entry.path(), (name == "libplatform.so" ? alone : others) / name);
    }
    return alone.string() + ":" + others.string();
}

class EmitRefusal : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::copy(LUMEMIT_FIXTURES "/project", m_folder / "project", fs::copy_options::recursive);
        fs::copy(LUMEMIT_E2E "/first/project", m_folder / "first", fs::copy_options::recursive);
        m_root = m_folder / "project";
        m_output = m_folder / "out";
    }
    EmitTestSupport::TempFolder m_folder;
    std::string m_root;
    std::string m_output;
};

}  // namespace EmitRefusalTest

using EmitRefusalTest::EmitRefusal;

TEST_F(EmitRefusal, EachRefusedRunSaysWhyOnStandardErrorAndInItsLogAndEndsWithOne)
{
    namespace fs = std::filesystem;
    // The program alone in a folder: no lumetra14lib/ beside it.
    const std::string lonely = m_folder / "bin/lumemit";
    fs::create_directories(m_folder / "bin");
    fs::copy_file(LUMEMIT_PROGRAM, lonely);
    EmitTestSupport::WriteWholeFile(m_folder / "blocker", "a file where a folder should go");
    const std::string app = m_root + "/app.jadl";
    const std::string first = m_folder / "first/app.jadl";
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        std::vector<std::string> lines;
        std::function<void()> prepare;
        std::string program = LUMEMIT_PROGRAM;
        std::map<std::string, std::string> environment = {};
    } rows[] = {
        {"no application definition", {"-A", m_root + "/none.jadl", "-O", m_output},
         {"[Critical:] Not exist JADL : " + m_root + "/none.jadl"}, [] {}},
        {"an application definition that cannot be read", {"-A", m_root + "/broken.jadl", "-O", m_output},
         {"[Critical:] Failed Loading JADL : " + m_root + "/broken.jadl",
          "[Error:] " + m_root + "/broken.jadl:1: Opening and ending tag mismatch: unclosed line 1 and ADL",
          "[Critical:] Failed Initialize"},
         [&] { EmitTestSupport::WriteWholeFile(m_root + "/broken.jadl", "<ADL><unclosed></ADL>"); }},
        {"a type definition that cannot be read", {"-A", app, "-O", m_output},
         {"[Critical:] Failed Loading TYPEDEFINITION : " + m_root + "/typedefinition.xml",
          "[Error:] " + m_root + "/typedefinition.xml:1: Premature end of data in tag TypeDefinition line 1",
          "[Critical:] Failed Initialize"},
         [&] { EmitTestSupport::WriteWholeFile(m_root + "/typedefinition.xml", "<TypeDefinition>"); }},
        {"global variables that cannot be read", {"-A", app, "-O", m_output},
         {"[Critical:] Failed Loading GLOBALVARIABLES : " + m_root + "/globalvars.xml",
          "[Error:] " + m_root + "/globalvars.xml: No such file or directory", "[Critical:] Failed Initialize"},
         [&] { fs::remove(m_root + "/globalvars.xml"); }},
        {"an output folder that cannot be made", {"-A", app, "-O", m_folder / "blocker/out"},
         {"[Error:] Faile Created Output's Path : " + m_folder / "blocker/out"}, [] {}},
        // No file can be made there, for any user.
        {"an output folder that cannot be written", {"-A", app, "-O", "/sys"},
         {"[Error:] Not writable Output's Path : /sys"}, [] {}},
        {"no component folder beside the program", {"-A", first, "-O", m_output},
         {"[Critical:] Not exist Component Folder : " + m_folder / "bin/lumetra14lib/component/"}, [] {},
         lonely},
        {"no component folder where -B points", {"-A", first, "-O", m_output, "-B", m_folder / "nolib"},
         {"[Critical:] Not exist Component Folder : " + m_folder / "nolib/component/"}, [] {}},
        {"no component modules", {"-A", app, "-O", m_output},
         {"[Critical:] Not exist Component Modules : " + m_folder / "modules",
          "[Critical:] Failed Create PLATFORMGLOBAL", "[Critical:] Failed Initialize"},
         [] {}, LUMEMIT_PROGRAM,
         {{"LD_LIBRARY_PATH", EmitRefusalTest::ModuleFolderWithoutComponents(m_folder)}}},
    };
    for (Row& row : rows) {
        row.prepare();
        // The log's folder exists: the first check comes before it is made.
        const std::string log = m_folder / "logs/run.log";
        fs::create_directories(m_folder / "logs");
        fs::remove(log);
        std::vector<std::string> arguments = row.arguments;
        arguments.insert(arguments.end(), {"-L", log});
        const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgramAt(row.program, arguments, row.environment);
        EXPECT_EQ(run.exitCode, 1) << row.name << "\n" << run.errors;
        EXPECT_EQ(run.output, "") << row.name;
        EXPECT_EQ(EmitRefusalTest::PrefixedLines(run.errors), row.lines) << row.name << "\n" << run.errors;
        EXPECT_EQ(EmitRefusalTest::PrefixedLines(EmitTestSupport::ReadWholeFile(log)), row.lines) << row.name;
        EXPECT_EQ(EmitTestSupport::FilesBelow(m_output), std::vector<std::string>{}) << row.name;
        fs::remove_all(m_output);
        fs::remove_all(m_root);
        fs::copy(LUMEMIT_FIXTURES "/project", m_root, fs::copy_options::recursive);
    }
}

TEST_F(EmitRefusal, TheRefusalReachesStandardErrorWithoutLogAndWhenSilent)
{
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"-A", m_root + "/none.jadl", "-O", m_output},
          std::vector<std::string>{"-UF", "-A", m_root + "/none.jadl", "-O", m_output}}) {
        const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgram(arguments, {});
        EXPECT_EQ(run.exitCode, 1) << arguments[0];
        EXPECT_EQ(run.errors, "[Critical:] Not exist JADL : " + m_root + "/none.jadl\n") << arguments[0];
    }
}

TEST_F(EmitRefusal, ARunWithComponentsBesideTheProgramIsNoRefusal)
{
    // The program with lumetra14lib/component/ beside it, as installed.
    namespace fs = std::filesystem;
    fs::create_directories(m_folder / "bin/lumetra14lib/component");
    fs::copy_file(LUMEMIT_PROGRAM, m_folder / "bin/lumemit");
    for (const char* name : {"Static.js", "Edit.js", "Button.js", "Div.js"})
        EmitTestSupport::WriteWholeFile(m_folder / ("bin/lumetra14lib/component/" + std::string(name)), "");
    const std::string log = m_folder / "run.log";
    const EmitTestSupport::ProgramRun run = EmitTestSupport::RunProgramAt(
        m_folder / "bin/lumemit", {"-A", m_folder / "first/app.jadl", "-O", m_output, "-L", log}, {});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(EmitRefusalTest::PrefixedLines(run.errors), std::vector<std::string>{});
    EXPECT_EQ(EmitRefusalTest::PrefixedLines(EmitTestSupport::ReadWholeFile(log)), std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(m_output + "/app/start.json"));
}
