// Theme archives: the folders a row names, the image registration block
// patched into the archived script only, and rows that fail on their own.
#include "lumide/archive/model/ThemeArchive.h"

#include "ArchiveTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace theme_archive_test {

using namespace lumide::archive;
using namespace archive_test;
namespace fs = std::filesystem;

TEST(ThemeArchiveSuite, RowsNameTheirCompiledFolderAndArchive)
{
    EXPECT_EQ(CompiledThemeFolder("/t", "Lib::blue.jtheme"), "/t/_theme_/Lib/blue");
    EXPECT_EQ(CompiledThemeFolder("/t/", "blue.jtheme"), "/t/_theme_/blue");
    EXPECT_EQ(CompiledThemeFolder("", "blue.jtheme"), "");
    EXPECT_EQ(CompiledThemeFolder("/t", ""), "");
    EXPECT_EQ(ThemeArchivePath("/o", "Lib::blue.jtheme"), "/o/blue.zip");
    EXPECT_EQ(ThemeArchivePath("", "blue.jtheme"), "");
}

TEST(ThemeArchiveSuite, TheMarkerIsReplacedEverywhere)
{
    EXPECT_EQ(PatchThemeScript("a//[add theme images]b//[add theme images]", "X"), "aXbX");
    EXPECT_EQ(PatchThemeScript("none", "X"), "none");
    EXPECT_EQ(ThemeScriptOf({"/f/a.js", "/f/b.png", "/f/z.JS", "/f/c.css"}), "/f/z.JS");
    EXPECT_EQ(ThemeScriptOf({"/f/b.png"}), "");
}

struct Theme {
    Theme()
    {
        folder = scratch / "target/_theme_/Lib/blue";
        WriteFile(folder + "/theme.css", "div {}");
        WriteFile(folder + "/images/btn.png", "png");
        WriteFile(folder + "/images/sub/x.gif", "gif");
        WriteFile(folder + "/extra.JS", "// helper");
        WriteFile(folder + "/lib/util.js", "// util");
        WriteFile(folder + "/theme.js", script);
    }
    Scratch scratch;
    std::string folder;
    const std::string script = "init();\n//[add theme images]\ndone();\n";
    RecordingReporter reporter;
};

TEST(ThemeArchiveSuite, TheArchiveHoldsThePatchedScriptAndTheDiskKeepsItsOwn)
{
    Theme t;
    const auto before = fs::last_write_time(t.folder + "/theme.js");
    ASSERT_EQ(MakeThemeArchive(t.scratch / "target", t.scratch / "out", "Lib::blue.jtheme", t.reporter), 1);
    const std::string zip = t.scratch / "out/blue.zip";
    EXPECT_TRUE(t.reporter.boxes.empty());
    EXPECT_EQ(t.reporter.lines, (std::vector<std::pair<int, std::string>>{
                                    {2, "Successfully created file : \"" + zip + "\""}}));
    EXPECT_EQ(Shell("zipinfo -1 " + Quoted(zip)),
              "extra.JS\nimages/btn.png\nimages/sub/x.gif\nlib/util.js\ntheme.css\ntheme.js\n");
    EXPECT_EQ(Shell("unzip -p " + Quoted(zip) + " theme.js"),
              "init();\n"
              "\t\tif (this._localcache_path)\n"
              "\t\t{\n"
              "\t\t\tthis._addLocalThemeCacheUrl(\"theme://images/btn.png\");\n"
              "\t\t\tthis._addLocalThemeCacheUrl(\"theme://images/sub/x.gif\");\n"
              "\t\t}\n"
              "\ndone();\n");
    EXPECT_EQ(Shell("unzip -p " + Quoted(zip) + " lib/util.js"), "// util");
    EXPECT_EQ(ReadFile(t.folder + "/theme.js"), t.script);
    EXPECT_EQ(fs::last_write_time(t.folder + "/theme.js"), before);
    EXPECT_NE(Shell("unzip -t " + Quoted(zip)).find("No errors detected"), std::string::npos);
}

TEST(ThemeArchiveSuite, AFailedRowDoesNotStopTheNext)
{
    Theme t;
    EXPECT_EQ(MakeThemeArchives(t.scratch / "target", t.scratch / "out", {"gone.jtheme", "Lib::blue.jtheme"},
                                t.reporter),
              1);
    ASSERT_EQ(t.reporter.boxes.size(), 1u);
    EXPECT_EQ(t.reporter.boxes[0].text,
              "Compiled Path is not exist.\n\"" + (t.scratch / "target/_theme_/gone") + "\"");
    EXPECT_TRUE(fs::exists(t.scratch / "out/blue.zip"));
    EXPECT_FALSE(fs::exists(t.scratch / "out/gone.zip"));
}

TEST(ThemeArchiveSuite, RefusedRowsSayWhy)
{
    struct Row {
        const char* output;
        const char* row;
        const char* text;
    };
    Theme t;
    const Row rows[] = {
        {"out", "Lib::blue.jtheme", "Invalid output path."},
        {"//server/share", "Lib::blue.jtheme", "Invalid output path."},
        {"", "Lib::blue.jtheme", "OutputPath is empty. Enter OutputPath."},
    };
    for (const Row& row : rows) {
        RecordingReporter reporter;
        EXPECT_EQ(MakeThemeArchive(t.scratch / "target", row.output, row.row, reporter), 0) << row.output;
        ASSERT_EQ(reporter.boxes.size(), 1u) << row.output;
        EXPECT_EQ(reporter.boxes[0].text, row.text) << row.output;
    }
    RecordingReporter reporter;
    EXPECT_EQ(MakeThemeArchive(t.scratch / "target", t.scratch / "out", "..::blue.jtheme", reporter), 0);
    WriteFile(t.scratch / "out/blue.zip", "old");
    reporter.answers = {kAnswerNo};
    EXPECT_EQ(MakeThemeArchive(t.scratch / "target", t.scratch / "out", "Lib::blue.jtheme", reporter), 0);
    EXPECT_EQ(reporter.boxes.back().text,
              "The archive file is already exist. Do you want to overwrite?\n\"" + (t.scratch / "out/blue.zip") + "\"");
    EXPECT_EQ(ReadFile(t.scratch / "out/blue.zip"), "old");
}

}  // namespace theme_archive_test
