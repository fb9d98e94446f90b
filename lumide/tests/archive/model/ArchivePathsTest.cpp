// Archive names, generated-file mapping, index addresses and bytes, the
// output-folder rule and the archive name checks.
#include "lumide/archive/model/ArchivePaths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace archive_paths_test {

using namespace lumide::archive;

// Pins down the pure path and text rules that archive building rests on, mostly as tables of input
// and expected result. The functions are called with plain strings and the paths need not exist,
// so no fixture or scratch folder is used. The rules build on each other: a source maps to a
// generated path, the pair gives an index address, and the addresses and paths together form the
// index text.
TEST(ArchivePathsSuite, ArchiveFileNamesKeepAJzipExtensionInAnyCase)
{
    struct Row {
        const char* folder;
        const char* name;
        const char* path;
    };
    const Row rows[] = {
        {"/out", "pack.jzip", "/out/pack.jzip"},
        {"/out/", "pack", "/out/pack.jzip"},
        {"/out", "pack.JZIP", "/out/pack.JZIP"},
        {"/out", "pack.zip", "/out/pack.zip.jzip"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ArchiveFilePath(row.folder, row.name), row.path) << row.name;
}

TEST(ArchivePathsSuite, GeneratedFilesFollowTheSourceExtension)
{
    struct Row {
        const char* source;
        const char* generated;
    };
    // The suffix is added after the full name and keeps its case, so app.JADL becomes app.JADL.js.
    // Other files map to themselves, and an empty result means that a theme contributes nothing.
    const Row rows[] = {
        {"forms/a.jfdl", "forms/a.jfdl.js"}, {"app.JADL", "app.JADL.js"}, {"s/x.jjs", "s/x.jjs.js"},
        {"css/s.css", "css/s.css.js"},       {"img/a.png", "img/a.png"},  {"themes/default.jtheme", ""},
        {"noext", "noext"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(GeneratedPathFor(row.source), row.generated) << row.source;
}

TEST(ArchivePathsSuite, IndexAddressesComeFromTheServiceOrTheFile)
{
    const std::string adl = "/p/app/app.jadl";
    const ServiceUrlOf formsService = [](const std::string& source) {
        return source.rfind("/p/app/forms/", 0) == 0 ? "Forms::" + FileNameOf(source) : std::string();
    };
    const ServiceUrlOf none = [](const std::string&) { return std::string(); };
    struct Row {
        const char* source;
        const ServiceUrlOf* service;
        const char* address;
    };
    // A service answer wins over the file rules. Without one, a style sheet is addressed relative
    // to the folder of the application file and other sources by file name alone.
    const Row rows[] = {
        {"/p/app/forms/a.jfdl", &formsService, "Forms::a.jfdl"},
        {"/p/app/forms/a.jfdl", &none, "a.jfdl"},
        {"/p/app/css/s.css", &none, "./css/s.css"},
        {"/p/app/css/s.CSS", &none, "./css/s.CSS"},
        {"/p/app/img/a b.png", &none, "a b.png"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(IndexAddress(row.source, "g", *row.service, adl), row.address) << row.source;
    // A source ending in a slash has no file name, so the generated path serves as the address.
    EXPECT_EQ(IndexAddress("/p/app/", "forms/x.js", none, adl), "forms/x.js");
}

TEST(ArchivePathsSuite, IndexFileIsUtf8WithAMarkAndNoFinalLineFeed)
{
    EXPECT_EQ(IndexFileText({"Forms::a.jfdl", "./css/s.css"}, {"forms/a.jfdl.js", "css/s.css.js"}),
              "\xEF\xBB\xBF"
              "Forms::a.jfdl, forms/a.jfdl.js\n./css/s.css, css/s.css.js");
    // An empty index still carries the three mark bytes.
    EXPECT_EQ(IndexFileText({}, {}), "\xEF\xBB\xBF");
}

TEST(ArchivePathsSuite, OutputFoldersMustBeAbsoluteAndLocal)
{
    EXPECT_TRUE(IsValidOutputFolder("/tmp/out"));
    // Two leading separators mean a network path in either slash style, even mixed, and a drive
    // letter does not count as absolute here.
    for (const char* refused : {"", "out", "./out", "//server/share", "/\\server", "\\\\server\\share", "C:/out"})
        EXPECT_FALSE(IsValidOutputFolder(refused)) << refused;
}

TEST(ArchivePathsSuite, PathsBelowAFolderNeverLeaveIt)
{
    EXPECT_EQ(PathBelow("/p/app/forms/a.jfdl", "/p/app"), "forms/a.jfdl");
    // Dot segments are resolved before the comparison, and a final slash on the folder makes no
    // difference.
    EXPECT_EQ(PathBelow("/p/app/forms/../a.jfdl", "/p/app/"), "a.jfdl");
    // "/p/appx" shares the leading text of "/p/app" but is a sibling, so a bare prefix test would
    // wrongly accept it. The folder itself is not below itself either.
    for (const char* outside : {"/p/app/../b.jfdl", "/p/other/a.jfdl", "/p/app/", "/p/appx/a.jfdl", "/p/app/./"})
        EXPECT_EQ(PathBelow(outside, "/p/app"), "") << outside;
}

TEST(ArchivePathsSuite, NewArchiveNamesTakeTheFirstFreeNumber)
{
    EXPECT_EQ(NextArchiveName({}), "Archive00");
    EXPECT_EQ(NextArchiveName({"Archive00"}), "Archive01");
    EXPECT_EQ(NextArchiveName({"Archive00", "Renamed"}), "Archive01");
    // Names are compared with case, so "archive00" does not occupy "Archive00".
    EXPECT_EQ(NextArchiveName({"archive00"}), "Archive00");
    std::vector<std::string> hundred;
    // Each name joins the list before the next is asked for, giving 00 to 99. The number is padded
    // to two digits but not limited to them, so 100 follows.
    for (int i = 0; i < 100; ++i)
        hundred.push_back(NextArchiveName(hundred));
    EXPECT_EQ(hundred.back(), "Archive99");
    EXPECT_EQ(NextArchiveName(hundred), "Archive100");
}

TEST(ArchivePathsSuite, ArchiveNameChecksGiveTheirMessages)
{
    const std::vector<std::string> names = {"Archive00", "Main"};
    EXPECT_EQ(ArchiveNameProblem("", names, -1).message, "Archive name is empty. Enter a Archive name.");
    EXPECT_TRUE(ArchiveNameProblem("", names, -1).warning);
    EXPECT_EQ(ArchiveNameProblem("Main", names, -1).message, "The name 'Main' is already exist.");
    EXPECT_EQ(ArchiveNameProblem("Main", names, 0).caption, "Error");
    // The last argument is the row being named: "Main" at row 1 may keep its own name, while row 0
    // may not take it, and -1 exempts no row.
    EXPECT_EQ(ArchiveNameProblem("Main", names, 1).message, "");
    EXPECT_EQ(ArchiveNameProblem("Other", names, -1).message, "");
    for (const char* unsafe : {"a/b", "a\\b", "..", "a..b", "1abc", "a b", "a:b"}) {
        const NameProblem problem = ArchiveNameProblem(unsafe, names, -1);
        EXPECT_NE(problem.message, "") << unsafe;
        EXPECT_EQ(problem.caption, "Error") << unsafe;
    }
}

}  // namespace archive_paths_test
