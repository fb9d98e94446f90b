// The unit base: loading with its four failures, the file name, the
// result paths in plain, deploy and archive runs and outside the root, and
// the count and log line before every write (also a failing one, which
// fails its source).
#include "lumemit/units/CObjectBase.h"
#include "lumemit/units/CObjectApplication.h"
#include "lumemit/units/SourceUnits.h"

#include "lumemit/tests/units/UnitsTestSupport.h"

#include <memory>

namespace UnitBaseTest {

using namespace lumemit;
using UnitsTestSupport::S;
using UnitsTestSupport::X;

// A unit of a "Probe" root that writes one script-file template.
class ProbeUnit : public CObjectBase {
public:
    using CObjectBase::CObjectBase;
    // Accepts only a root element named "Probe"; the tests below therefore expect 1 from Load for
    // a source of "<Probe/>".
    int Analyze() override { return IsElementNamed(Root(), "Probe"); }
    // Drops the outcome of WriteResult and returns 1 in any case, so a write that fails shows only
    // in the log and in context.fail, which is where the tests look for it.
    int Generate() override
    {
        PlaceholderTable table(kTemplateJjs);
        AddPlaceholder(table, "#{JJS_FILENAME}", GetFileName());
        AddPlaceholder(table, "#{USER_COMPILED_SCRIPT}", Cy_XString("x();\n"));
        (void)WriteResult(table, GetOutputPath());
        return 1;
    }
};

// Adds nothing to UnitRun but a suite name of its own; each test still starts from a new project
// folder and options set by SetUp.
class EmitUnitBase : public UnitsTestSupport::UnitRun {};

}  // namespace UnitBaseTest

using namespace UnitBaseTest;

// Compares the whole log of each load, so a surplus or missing line fails the row just as a wrong
// one does.
TEST_F(EmitUnitBase, LoadingFailuresAreLoggedAtTheirLevels)
{
    struct Row {
        const char* name;
        const char* bytes;  // null: no file
        // Picks the unit class; the file's extension has no say. "app.jadl" is loaded as a form in
        // one row and is refused for its root element.
        bool asApplication;
        const char* logged;
        const char* fault;  // the line that names the file, behind its path
    } rows[] = {
        {"empty.jfdl", "", false, "[Warning:] Skipped Empty File : %s\n", ": the file is empty"},
        {"app.jadl", "<ADL/>", false, "[Error:] Failed Analyzing File : %s\n",
         ":1: expected an <FDL> holding a <Form>, found the root element <ADL>"},
        {"main.jfdl", "\n<ADL/>", false, "[Error:] Failed Analyzing File : %s\n",
         ":2: expected an <FDL> holding a <Form>, found the root element <ADL>"},
        {"bad.jfdl", "not xml <", false, "[Error:] Failed Converting XML : %s\n",
         ":1: Start tag expected, '<' not found"},
        {"gone.jfdl", nullptr, false, "[Error:] Failed Reading : %s\n", ": No such file or directory"},
        {"form.jadl", "<FDL><Form/></FDL>", true, "[Error:] Failed Analyzing File : %s\n",
         ":1: expected an <ADL>, found the root element <FDL>"},
    };
    for (const Row& row : rows) {
        // Drops the lines of the row before, since the comparison below covers the complete log.
        StartLog();
        // With null bytes the path is only put together and nothing is written, so "gone.jfdl" is
        // a file that does not exist.
        const std::string path = row.bytes ? Write(row.name, row.bytes) : root + "/" + row.name;
        std::unique_ptr<CObjectBase> unit;
        if (row.asApplication)
            unit = std::make_unique<CObjectApplication>(context);
        else
            unit = std::make_unique<CObjectForm>(context);
        EXPECT_EQ(unit->Load(X(path)), 0) << row.name;
        std::string line = row.logged;
        // Puts the path in place of the two characters "%s"; each logged text must hold that mark,
        // because replace throws when find returns npos.
        line.replace(line.find("%s"), 2, path);
        // Three lines are expected: the loading line, the row's own line, and a detail line that
        // is an "[Error:]" even for the empty file, whose own line is a warning.
        EXPECT_EQ(Log(), "Loading... : " + path + "\n" + line + "[Error:] " + path + row.fault + "\n") << row.name;
    }
}

// After a failed load on an empty file both getters give an empty text, so no result path can be
// formed from a source that was never taken in.
TEST_F(EmitUnitBase, AnEmptyFileLeavesTheSourcePathUnset)
{
    ProbeUnit unit(context);
    EXPECT_EQ(unit.Load(X(Write("empty.jjs", ""))), 0);
    EXPECT_EQ(S(unit.GetFullPath()), "");
    EXPECT_EQ(S(unit.GetOutputPath()), "");
}

TEST_F(EmitUnitBase, FileNamesAndResultPaths)
{
    struct Row {
        const char* source;  // below root, or absolute when it starts with "/"
        // Without deploy and archive the project name stands between output and the relative path
        // ("/app/Base/main.jfdl.js"); either of the two removes it ("/Base/main.jfdl.js").
        bool deploy;
        const char* archive;
        const char* name;
        // The source name keeps its extension and ".js" is appended, so "p/a.b.jfdl" gives
        // "/app/p/a.b.jfdl.js".
        const char* result;  // below output; "" none
        const char* quickView;
    } rows[] = {
        {"Base/main.jfdl", false, "", "main.jfdl", "/app/Base/main.jfdl.js", "/app/Base/main.jfdl.quickview.js"},
        {"Base/main.jfdl", true, "", "main.jfdl", "/Base/main.jfdl.js", "/Base/main.jfdl.quickview.js"},
        {"sub/x.jjs", false, "x.zip", "x.jjs", "/sub/x.jjs.js", "/sub/x.jjs.quickview.js"},
        {"p/a.b.jfdl", false, "", "a.b.jfdl", "/app/p/a.b.jfdl.js", "/app/p/a.b.jfdl.quickview.js"},
        {"p/x", false, "", "x", "/app/p/x.js", "/app/p/x.quickview.js"},
        {"/elsewhere/main.jfdl", false, "", "main.jfdl", "", ""},
        {"../proj2/main.jfdl", false, "", "main.jfdl", "", ""},
        {"Base/../../main.jfdl", false, "", "main.jfdl", "", ""},
    };
    for (const Row& row : rows) {
        // Both options are assigned in every row, so a deploy or archive value cannot carry over
        // into the next one.
        MutableOptions().deploy = row.deploy;
        MutableOptions().archivePath = row.archive;
        // The last two rows begin with the root folder as text but climb out of it through "..",
        // so comparing the unresolved path with the root would wrongly accept them.
        const std::string source = row.source[0] == '/' ? m_folder / row.source : root + "/" + row.source;
        std::filesystem::create_directories(std::filesystem::path(source).parent_path());
        EmitTestSupport::WriteWholeFile(source, "<Probe/>");
        ProbeUnit unit(context);
        ASSERT_EQ(unit.Load(X(source)), 1) << row.source;
        EXPECT_EQ(S(unit.GetFileName()), row.name) << row.source;
        // An empty expectation means that the whole path is empty, not that it is the bare output
        // folder.
        EXPECT_EQ(S(unit.GetOutputPath()), *row.result ? output + row.result : "") << row.source;
        EXPECT_EQ(S(unit.GetQuickViewOutputPath()), *row.quickView ? output + row.quickView : "") << row.source;
    }
}

TEST_F(EmitUnitBase, EveryWriteIsCountedAndLoggedBeforeItIsTried)
{
    ProbeUnit inside(context);
    ASSERT_EQ(inside.Load(X(Write("lib/util.jjs", "<Probe/>"))), 1);
    ProbeUnit outside(context);
    const std::string stray = m_folder / "stray.jjs";
    EmitTestSupport::WriteWholeFile(stray, "<Probe/>");
    ASSERT_EQ(outside.Load(X(stray)), 1);
    // Started after both loads, so that the log compared below holds only what Generate writes.
    StartLog();
    EXPECT_EQ(inside.Generate(), 1);
    EXPECT_EQ(outside.Generate(), 1);
    // Counts both units although the second has no place to write to: success goes up before the
    // attempt, and the same source is then counted in fail as well.
    EXPECT_EQ(context.success, 2);
    // The result without a place is named by its source, and fails.
    EXPECT_EQ(Log(), "    Save a Result File : " + output + "/app/lib/util.jjs.js\n"
                     "    Save a Result File : \n"
                     "[Error:] Failed Write File... : stray.jjs.js of " + stray + "\n[Error:] " + stray +
                         ": lies outside the root folder " + root + "/, so stray.jjs.js has no place in the output\n");
    EXPECT_EQ(context.fail, 1);
    // A result that cannot be written (a file where its folder goes) fails
    // its source too.
    ProbeUnit blocked(context);
    ASSERT_EQ(blocked.Load(X(Write("gen/part.jjs", "<Probe/>"))), 1);
    // A regular file takes the name the folder "gen" needs. The "app" folder is there by now,
    // because the result of the first unit was written below it.
    EmitTestSupport::WriteWholeFile(output + "/app/gen", "a file");
    StartLog();
    EXPECT_EQ(blocked.Generate(), 1);
    const std::string target = output + "/app/gen/part.jjs.js";
    EXPECT_EQ(Log(), "    Save a Result File : " + target + "\n[Error:] Failed Write File... : " + target +
                         "\n[Error:] " + root + "/gen/part.jjs: its result " + target + " cannot be written\n");
    // The count runs on from the stray source, so this failure makes it 2.
    EXPECT_EQ(context.fail, 2);
    const std::string written = Result("app/lib/util.jjs.js");
    // Result has already cut off the byte-order mark, so the text starts with the script's first
    // line, here with the file name filled in.
    EXPECT_EQ(written.substr(0, written.find('\n') + 1), "//JJS=util.jjs\n");
    EXPECT_NE(written.find("\n        x();\n"), std::string::npos) << written;
    // "app/gen" is the blocking file itself; neither failed write has left a file in the output
    // folder.
    EXPECT_EQ(FilesOnDisk(), (std::vector<std::string>{"app/gen", "app/lib/util.jjs.js"}));
}

// SetUp places app.jadl directly in the root folder, so the expected path begins at "Base".
TEST_F(EmitUnitBase, TheRelativeSourcePathIsTakenFromTheApplicationsFolder)
{
    ProbeUnit unit(context);
    ASSERT_EQ(unit.Load(X(Write("Base/main.jfdl", "<Probe/>"))), 1);
    EXPECT_EQ(S(unit.GetRelativeSourcePath()), "Base/main.jfdl");
}
