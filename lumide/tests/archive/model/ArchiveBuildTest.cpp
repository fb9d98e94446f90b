// Project archives on disk: what a built archive holds (read back by the
// outside unzip), the index file put back as it was, and each refused
// check with its text and result.
#include "lumide/archive/model/ArchiveBuild.h"

#include "ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace archive_build_test {

using namespace lumide::archive;
using namespace archive_test;
namespace fs = std::filesystem;

// app/ with a form service folder, a style sheet, an image and a theme;
// compiled/ with what the generator made of them.
struct Project {
    // Lays out sources and generated files side by side. The output folder is only named, not
    // made, so a test can tell whether a build created it.
    Project()
    {
        for (const char* source : {"app.jadl", "forms/a.jfdl", "forms/b.jfdl", "css/s.css", "img/a.png", "t.jtheme"})
            WriteFile(scratch / (std::string("app/") + source), "source");
        for (const char* made : {"app.jadl.js", "forms/a.jfdl.js", "forms/b.jfdl.js", "css/s.css.js"})
            WriteFile(scratch / (std::string("compiled/") + made), std::string("made ") + made);
        // The length is given because the bytes contain a zero: one mark byte, three letters and
        // three low bytes make 7, and without it the string would end after 4.
        WriteFile(scratch / "compiled/img/a.png", std::string("\x89PNG\0\1\2", 7));
        input.outputFolder = scratch / "out";
        input.compiledFolder = scratch / "compiled";
        input.applicationFolder = scratch / "app";
        input.activeApplication = scratch / "app/app.jadl";
        const std::string forms = scratch / "app/forms/";
        // The folder prefix is captured by value, since the function outlives this constructor. A
        // source below app/forms/ such as a.jfdl gives "Forms::a.jfdl"; an empty answer means that
        // no service covers the source.
        input.serviceUrl = [forms](const std::string& source) {
            return source.rfind(forms, 0) == 0 ? "Forms::" + FileNameOf(source) : std::string();
        };
    }
    std::string App(const std::string& relative) const { return scratch / ("app/" + relative); }
    // Names are taken relative to app/ and are not checked for existence, so a test can ask for a
    // source that is not there.
    void Archive(const std::string& name, const std::vector<std::string>& relatives)
    {
        ArchiveEntry entry{name, {}};
        for (const std::string& relative : relatives)
            entry.files.push_back(App(relative));
        input.archives.push_back(entry);
    }
    Scratch scratch;
    ArchiveBuildInput input;
    RecordingReporter reporter;
};

TEST(ArchiveBuildSuite, AnArchiveHoldsTheGeneratedFilesAndTheIndex)
{
    Project p;
    // The form is listed twice and the theme has no generated file. The member list below
    // therefore shows the form once and no trace of the theme.
    p.Archive("pack", {"forms/a.jfdl", "css/s.css", "img/a.png", "t.jtheme", "forms/a.jfdl"});
    const std::string oldIndex = "\xEF\xBB\xBFold index\n";
    WriteFile(p.scratch / "compiled/Include_Files.txt", oldIndex);
    // The time is noted as well as the bytes, because rewriting the same text would still change
    // the file's date.
    const auto oldTime = fs::last_write_time(p.scratch / "compiled/Include_Files.txt");

    ASSERT_EQ(MakeArchives(p.input, kBuild, p.reporter), kArchivesDone);
    const std::string zip = p.scratch / "out/pack.jzip";
    EXPECT_TRUE(p.reporter.boxes.empty());
    ASSERT_EQ(p.reporter.lines.size(), 1u);
    EXPECT_EQ(p.reporter.lines[0], std::make_pair(2, "Successfully created file : \"" + zip + "\""));

    // Sorting makes the comparison independent of the order in which members were stored.
    EXPECT_EQ(Shell("zipinfo -1 " + Quoted(zip) + " | sort"),
              "Include_Files.txt\ncss/s.css.js\nforms/a.jfdl.js\nimg/a.png\n");
    for (const char* member : {"css/s.css.js", "forms/a.jfdl.js", "img/a.png"})
        EXPECT_EQ(Shell("unzip -p " + Quoted(zip) + " " + member), ReadFile(p.scratch / ("compiled/" + std::string(member))))
            << member;
    // Index lines keep the order of the request, so the form comes before the style sheet. The
    // three lines also show the three kinds of address: from the service, relative to the
    // application, and the bare file name.
    EXPECT_EQ(Shell("unzip -p " + Quoted(zip) + " Include_Files.txt"),
              "\xEF\xBB\xBF"
              "Forms::a.jfdl, forms/a.jfdl.js\n./css/s.css, css/s.css.js\na.png, img/a.png");
    // Testing the archive makes unzip check the stored checksums, which the name listing does not
    // do.
    EXPECT_NE(Shell("unzip -t " + Quoted(zip)).find("No errors detected"), std::string::npos);

    // The build uses the index name inside the compiled folder, so a file already there must come
    // back with its bytes and its time, and the set-aside copy must be gone.
    EXPECT_EQ(ReadFile(p.scratch / "compiled/Include_Files.txt"), oldIndex);
    EXPECT_EQ(fs::last_write_time(p.scratch / "compiled/Include_Files.txt"), oldTime);
    EXPECT_FALSE(fs::exists(p.scratch / "compiled/Include_Files.txt0"));
}

TEST(ArchiveBuildSuite, ChecksRefuseWithTheirTextsAndResults)
{
    struct Row {
        const char* what;
        std::function<void(Project&)> setup;
        int mode;
        int result;
        // The text is computed from the project because most paths in it lie in a scratch folder
        // known only at run time.
        std::function<std::string(Project&)> text;  // the one box shown, "" for none
    };
    const std::vector<Row> rows = {
        {"no output folder", [](Project& p) { p.input.outputFolder.clear(); }, kCheckOnly, kFolderEmpty,
         [](Project&) { return std::string("OutputPath is empty. Enter OutputPath."); }},
        {"no compiled folder", [](Project& p) { p.input.compiledFolder.clear(); }, kCheckOnly, kFolderEmpty,
         [](Project&) { return std::string("Compiled Path is empty. Enter Compiled Path."); }},
        {"compiled folder missing", [](Project& p) { p.input.compiledFolder = p.scratch / "gone"; }, kCheckOnly,
         kCompiledMissing,
         [](Project& p) { return "Compiled Path is not exist.\n\"" + (p.scratch / "gone") + "\""; }},
        {"no chosen file", [](Project& p) { p.input.archives[1].files.clear(); }, kBuild, kArchiveNoFiles,
         [](Project&) { return std::string("There is no file selected [B]."); }},
        {"no name", [](Project& p) { p.input.archives[0].name.clear(); }, kCheckOnly, kArchiveNoName,
         [](Project&) { return std::string("ArchiveName is empty. Enter ArchiveName."); }},
        {"relative output", [](Project& p) { p.input.outputFolder = "out"; }, kBuild, kInvalidOutput,
         [](Project&) { return std::string("Invalid output path."); }},
        {"network output", [](Project& p) { p.input.outputFolder = "//server/out"; }, kBuild, kInvalidOutput,
         [](Project&) { return std::string("Invalid output path."); }},
        {"name leaving the folder", [](Project& p) { p.input.archives[0].name = "../A"; }, kBuild, kInvalidOutput,
         [](Project&) { return std::string("Invalid output path."); }},
        {"only a theme", [](Project& p) { p.input.archives[0].files = {p.App("t.jtheme")}; }, kBuild, kBuildFailed,
         [](Project& p) {
             // A theme maps to no generated file, so an archive of themes alone passes the
             // selection check and fails only when it is built.
             return "The Archive 'A' has no Generate file.\n\"" + (p.scratch / "out/A.jzip") + "\"";
         }},
        {"check mode asks nothing",
         [](Project& p) {
             // The old archive is put in a folder of its own because the loop below requires that
             // "out" does not exist after a check-only run. In build mode this file would raise
             // the overwrite question.
             p.input.outputFolder = p.scratch / "existing";
             WriteFile(p.scratch / "existing/A.jzip", "old");
         },
         kCheckOnly, kArchivesDone, [](Project&) { return std::string(); }},
        {"check mode makes no folder", [](Project&) {}, kCheckOnly, kArchivesDone,
         [](Project&) { return std::string(); }},
        // The overwrite question is answered Yes, then the delete fails.
        {"old archive cannot be removed", [](Project& p) { WriteFile(p.scratch / "out/B.jzip/keep", "x"); }, kBuild,
         kDeleteFailed, [](Project& p) { return "Fail to write file.\n\"" + (p.scratch / "out/B.jzip") + "\""; }},
        {"folder cannot be made",
         [](Project& p) {
             // A regular file stands where a parent folder is needed, so making the folder fails
             // whatever the user's rights.
             WriteFile(p.scratch / "file", "x");
             p.input.outputFolder = p.scratch / "file/out";
         },
         kBuild, kInvalidOutput,
         [](Project& p) { return "Fail to create directory.\n\"" + (p.scratch / "file/out/") + "\""; }},
    };
    for (const Row& row : rows) {
        // Every row starts from a new project, so files and boxes of one row cannot reach the
        // next.
        Project p;
        p.Archive("A", {"forms/a.jfdl"});
        p.Archive("B", {"forms/b.jfdl"});
        // The change comes after both archives are added, since some rows edit archives[0] or
        // archives[1].
        row.setup(p);
        ArchiveBuildOutcome outcome;
        EXPECT_EQ(MakeArchives(p.input, row.mode, p.reporter, &outcome), row.result) << row.what;
        const std::string text = row.text(p);
        if (text.empty()) {
            EXPECT_TRUE(p.reporter.boxes.empty()) << row.what;
        } else {
            // This has to stop the test, as back() on an empty list is undefined.
            ASSERT_FALSE(p.reporter.boxes.empty()) << row.what;
            // Only the last box is compared, because a question such as the overwrite one may have
            // been shown before the refusal.
            EXPECT_EQ(p.reporter.boxes.back().text, text) << row.what;
        }
        EXPECT_TRUE(p.reporter.lines.empty()) << row.what;
        // Check-only rows must leave the disk alone, even those that succeed.
        if (row.mode == kCheckOnly)
            EXPECT_FALSE(fs::exists(p.scratch / "out")) << row.what;
        // The fixture starts without an index, so a refused or failed build must not leave one
        // behind.
        EXPECT_FALSE(fs::exists(p.scratch / "compiled/Include_Files.txt")) << row.what;
    }
}

TEST(ArchiveBuildSuite, DecliningALaterOverwriteBuildsAndRemovesNothing)
{
    Project p;
    p.Archive("A", {"forms/a.jfdl"});
    p.Archive("B", {"forms/b.jfdl"});
    WriteFile(p.scratch / "out/A.jzip", "old A");
    WriteFile(p.scratch / "out/B.jzip", "old B");
    // The answers are used in the order of the questions: Yes for A, then No for B.
    p.reporter.answers = {kAnswerYes, kAnswerNo};
    EXPECT_EQ(MakeArchives(p.input, kBuild, p.reporter), kOverwriteDeclined);
    ASSERT_EQ(p.reporter.boxes.size(), 2u);
    EXPECT_EQ(p.reporter.boxes[1].text, "The archive file is already exist. Do you want to overwrite?\n\"" +
                                            (p.scratch / "out/B.jzip") + "\"");
    // A keeps its old bytes although its question got a Yes. All questions must therefore be
    // settled before the first old archive is removed.
    EXPECT_EQ(ReadFile(p.scratch / "out/A.jzip"), "old A");
    EXPECT_EQ(ReadFile(p.scratch / "out/B.jzip"), "old B");
    EXPECT_TRUE(p.reporter.lines.empty());
}

TEST(ArchiveBuildSuite, ASecondArchiveFailingKeepsTheFirstAndLeavesNoPartOfItself)
{
    Project p;
    p.Archive("A", {"forms/a.jfdl"});
    // This image exists neither in app/ nor in compiled/, so B fails while it is being built,
    // after A is finished.
    p.Archive("B", {"img/none.png"});
    ArchiveBuildOutcome outcome;
    EXPECT_EQ(MakeArchives(p.input, kBuild, p.reporter, &outcome), kBuildFailed);
    EXPECT_TRUE(fs::exists(p.scratch / "out/A.jzip"));
    EXPECT_FALSE(fs::exists(p.scratch / "out/B.jzip"));
    EXPECT_EQ(outcome.focus, ArchiveFocus::ArchiveList);
    // Rows count from zero, so 1 points at B, the archive that failed.
    EXPECT_EQ(outcome.row, 1);
    std::vector<std::string> left;
    // Listing the folder also catches a partly written file under some other name, which the check
    // for B.jzip would miss.
    for (const auto& entry : fs::directory_iterator(p.scratch / "out"))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"A.jzip"});
}

TEST(ArchiveBuildSuite, SourcesTheArchiveCannotNameAreLeftOut)
{
    Project p;
    WriteFile(p.scratch / "elsewhere.jfdl", "x");
    // This file is exactly where "../elsewhere.jfdl.js" leads from the compiled folder. The source
    // is thus left out for lying outside the application folder and not because its generated file
    // is missing.
    WriteFile(p.scratch / "elsewhere.jfdl.js", "x");
    WriteFile(p.App("two\nlines.png"), "x");
    // The index holds one entry per line, so a line feed in a name would split its entry in two.
    // The generated file exists here, which leaves the name as the only reason to skip it.
    WriteFile(p.scratch / "compiled/two\nlines.png", "x");
    p.input.archives.push_back(
        {"A", {p.scratch / "app/../elsewhere.jfdl", p.App("two\nlines.png"), p.App("forms/a.jfdl")}});
    // Leaving sources out is not a failure as long as one usable file remains.
    ASSERT_EQ(MakeArchives(p.input, kBuild, p.reporter), kArchivesDone);
    EXPECT_EQ(Shell("zipinfo -1 " + Quoted(p.scratch / "out/A.jzip") + " | sort"), "Include_Files.txt\nforms/a.jfdl.js\n");
}

TEST(ArchiveBuildSuite, AnArchiveWithoutSourcesSaysSo)
{
    Project p;
    p.Archive("A", {});
    // MakeArchive is called directly because MakeArchives stops earlier on an empty list, with a
    // different text, as the "no chosen file" row shows.
    EXPECT_EQ(MakeArchive(p.input, p.scratch / "out/A.jzip", {}, "A", p.reporter), 0);
    ASSERT_EQ(p.reporter.boxes.size(), 1u);
    EXPECT_EQ(p.reporter.boxes[0].text, "The Archive 'A' has no selected file. Select the file.");
    EXPECT_EQ(p.reporter.boxes[0].caption, "Warning");
}

}  // namespace archive_build_test
