// The file URL, file kind, title and folder-removal helpers, by tables of
// their cases, and the folder removal over real folders.
#include "lumide/project/model/paths/FileUrls.h"

#include "lumide/datafiles/DataFiles.h"
#include "lumide/resources/ModelResources.h"
#include "platform/window/HeadlessScript.h"
#include "tests/ModelTestSupport.h"
#include "tests/TiBoxAnswer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace file_urls_test {

using namespace lumide::project;
namespace fs = std::filesystem;

TEST(ProjectFileUrls, MakeAndStrip)
{
    struct Case {
        const char* in;
        int slashes;
        const char* made;
    };
    const Case kMake[] = {
        {"file://C:/a", 1, "file://C:/a"},
        {"C:\\a\\b", 1, "file://C:/a/b"},
        {"C:\\a\\b", 0, "file://C:\\a\\b"},
        {"/p/a.jfdl", 1, "file:///p/a.jfdl"},
        {"x file://a", 1, "x file://a"},
    };
    for (const Case& c : kMake) {
        // The preset text shows whether the output was really assigned; in the strip cases below
        // it shows the opposite, that a failing call left it alone.
        Cy_XString out("untouched");
        EXPECT_EQ(MakeFileUrl(c.in, out, c.slashes), 1) << c.in;
        EXPECT_STREQ(out.GetString(), c.made) << c.in;
    }

    // The runtime decodes a file address's escapes: a "%" of a start
    // path must reach it as itself.
    const Case kStart[] = {
        {"/p/100% done/start.json", 1, "file:///p/100%25 done/start.json"},
        {"/p/%41/start.json", 1, "file:///p/%2541/start.json"},
        {"/p/a b/start.json", 1, "file:///p/a b/start.json"},
        {"file:///p/%20/start.json", 1, "file:///p/%20/start.json"},
    };
    // "/p/%41" has to become "/p/%2541", since an unescaped "%41" would be decoded to "A" and name
    // another folder. Blanks are not escaped, and a text that is already a file address keeps its
    // "%20". The slashes column is not used in this loop.
    for (const Case& c : kStart) {
        Cy_XString out("untouched");
        EXPECT_EQ(MakeRuntimeStartUrl(c.in, out), 1) << c.in;
        EXPECT_STREQ(out.GetString(), c.made) << c.in;
    }

    struct StripCase {
        const char* in;
        int result;
        const char* out;
    };
    const StripCase kStrip[] = {
        {"file:///p/a.jfdl", 1, "/p/a.jfdl"},
        {"x file://a", 1, "x file://a"},
        {"x file:\\\\a", 1, "x file://a"},
        {"file://C:\\a", 1, "C:/a"},
        {"file://", 0, "untouched"},
        {"", 0, "untouched"},
    };
    for (const StripCase& c : kStrip) {
        Cy_XString out("untouched");
        EXPECT_EQ(StripFileUrl(c.in, out), c.result) << c.in;
        EXPECT_STREQ(out.GetString(), c.out) << c.in;
    }
}

TEST(ProjectFileUrls, KindsTitlesAndImages)
{
    // Only the last extension of the file name counts, in any letter case. "a.jfdl.bak" and a dot
    // in a folder name therefore give -1, as does a name without a dot. Several extensions can
    // share a number, such as js and jjs with 47.
    const std::pair<const char*, int> kKinds[] = {
        {"a.JFDL", 38}, {"a.jfdl.bak", -1}, {"a.js", 47}, {"a.JJS", 47}, {"a.TXT", 54},
        {"a.xml", 54},  {"a.jtheme", 49},   {"a.jprj", 0}, {"a.jadl", 21}, {"a.Css", 34},
        {"jfdl", -1},   {"/p.jfdl/a", -1},  {"", -1},
    };
    for (const auto& [path, kind] : kKinds)
        EXPECT_EQ(GetProjectFileKind(path), kind) << path;

    struct TitleCase {
        const char* path;
        int keep;
        const char* title;
    };
    // With keep 0 the text is cut at the last dot, so "a.b.jfdl" gives "a.b". A name without a dot
    // then gives an empty title, not the whole name; callers that want "Makefile" must pass 1.
    const TitleCase kTitles[] = {
        {"/p/Makefile", 0, ""},       {"/p/Makefile", 1, "Makefile"}, {"/p/a.b.jfdl", 0, "a.b"},
        {"/p/a.jfdl", 1, "a.jfdl"},   {"C:\\p\\a.jfdl", 0, "a"},      {"a.js", 0, "a"},
        {"/p/", 1, ""},
    };
    for (const TitleCase& c : kTitles)
        EXPECT_STREQ(GetFileTitleFromPath(c.path, c.keep).GetString(), c.title) << c.path << c.keep;

    struct ImageCase {
        const char* path;
        bool plain;
        bool withPng;
    };
    // The second argument decides on PNG alone; the other formats give the same answer either way.
    const ImageCase kImages[] = {
        {"a.PNG", false, true}, {"a.bmp", true, true}, {"a.Jfif", true, true}, {"a.jpe", true, true},
        {"a.gif.txt", false, false}, {"gif", false, false}, {"a.tiff", false, false},
    };
    for (const ImageCase& c : kImages) {
        EXPECT_EQ(IsImageFileName(c.path, 0), c.plain) << c.path;
        EXPECT_EQ(IsImageFileName(c.path, 1), c.withPng) << c.path;
    }
}

class ProjectDeleteFolderTree : public model_test_support::ModelTest {
protected:
    // Builds one branch of nothing but empty folders and one with a file at its end, so a removal
    // that spares files can be told from one that does not.
    fs::path MakeTree()
    {
        fs::path root = m_folder / "tree";
        fs::create_directories(root / "empty" / "deeper");
        fs::create_directories(root / "full" / "inner");
        Write("tree/full/inner/a.txt", "a");
        return root;
    }
};

TEST_F(ProjectDeleteFolderTree, WithoutDeletingFilesOnlyEmptyFoldersGo)
{
    fs::path root = MakeTree();
    // The result is 0 because the root is still there, held by a.txt. This is not treated as an
    // error, so nothing is reported.
    EXPECT_EQ(DeleteFolderTree(root.c_str(), 0), 0);
    EXPECT_FALSE(fs::exists(root / "empty"));
    EXPECT_TRUE(fs::exists(root / "full" / "inner" / "a.txt"));
    EXPECT_TRUE(m_output.lines.empty());
}

TEST_F(ProjectDeleteFolderTree, DeletingFilesRemovesAllButNeverFollowsALink)
{
    fs::path root = MakeTree();
    fs::path outside = m_folder / "outside";
    fs::create_directories(outside);
    Write("outside/keep.txt", "k");
    // Following this link would delete keep.txt outside the tree; only the link itself may go.
    fs::create_directory_symlink(outside, root / "link");
    EXPECT_EQ(DeleteFolderTree(root.c_str(), 1), 1);
    EXPECT_FALSE(fs::exists(root));
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    // A folder that is already gone counts as success, and so does an empty path.
    EXPECT_EQ(DeleteFolderTree(root.c_str(), 1), 1);  // no longer there
    EXPECT_EQ(DeleteFolderTree("", 0), 1);
}

TEST_F(ProjectDeleteFolderTree, AFailedDeleteIsReportedAndTheWalkGoesOn)
{
    fs::path root = MakeTree();
    Write("tree/full/b.txt", "b");
    fs::path full = root / "full", inner = full / "inner";
    for (const fs::path& folder : {m_folder, root, full})
        fs::permissions(folder, fs::perms::all);
    // Removing a file needs write permission on its folder, so a.txt cannot be deleted by another
    // user, while b.txt in the open folder above can.
    fs::permissions(inner, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    int code = model_test_support::RunUnprivileged([&] {
        int result = DeleteFolderTree(full.c_str(), 1);
        // a.txt stays (its folder is not writable), so do inner and full;
        // b.txt beside them is deleted all the same.
        const auto& lines = m_output.lines;
        bool fileReported = false;
        int folderReports = 0;
        for (const auto& line : lines) {
            fileReported |= line.kind == 0 && line.id == 16545 &&
                            line.text == "Fail to delete file : \"" + (inner / "a.txt").string() + "\"";
            // Two such reports are expected, one for inner and one for full, because a folder that
            // still holds something cannot be removed. With the file's own report that makes three
            // lines.
            folderReports += line.kind == 0 && line.id == 16607;
        }
        // The result is 1 in spite of the failures, so they can be seen only in the output lines.
        return result == 1 && !fs::exists(full / "b.txt") && fs::exists(inner / "a.txt") && fileReported &&
                       folderReports == 2 && lines.size() == 3
                   ? 0
                   : 1;
    });
    fs::permissions(inner, fs::perms::owner_all);
    if (code == -1)
        GTEST_SKIP() << "no unprivileged user";
    EXPECT_EQ(code, 0);
}

} // namespace file_urls_test

namespace file_urls_theme_test {

using namespace lumide::project;

// Runs the check over a theme folder of the test's own and keeps the bytes of the built-in default
// theme as a package known to be valid.
class ProjectThemeFolderCheck : public model_test_support::ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        plat::headless::ResetServices();
        TiBoxAnswer::ResetBoxes();
        // The data home must be redirected before the theme folder is asked for, so that the
        // folder lies under the test's own one.
        m_dataHome.emplace(Path("share"));
        Cy_XString folder;
        ASSERT_EQ(lumide::ExpandThemeFolder(folder, 1), 1);
        themes = folder.GetString();
        const TiResource* theme = lumide::FindModelResource(kTiResourceTheme, lumide::kResDefaultTheme);
        ASSERT_NE(theme, nullptr);
        valid.assign(reinterpret_cast<const char*>(theme->data), theme->size);
    }
    void TearDown() override
    {
        TiBoxAnswer::ResetBoxes();
        m_dataHome.reset();
        ModelTest::TearDown();
    }
    void Put(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(themes + "/" + name, std::ios::binary) << bytes;
    }

    // Optional so that the redirection can begin in SetUp and be ended in TearDown before the base
    // class cleans up.
    std::optional<model_test_support::ScopedDataHome> m_dataHome;
    std::string themes, valid;
};

TEST_F(ProjectThemeFolderCheck, OneInvalidPackageInAMessageMoreInAList)
{
    Put("good.jtheme", valid);
    Put("notes.txt", "not a theme, not looked at");
    // A folder with the theme extension must be passed over, not counted as an invalid package.
    std::filesystem::create_directories(themes + "/folder.jtheme");
    EXPECT_EQ(CheckThemeFolderFiles(), 0);
    EXPECT_TRUE(TiBoxAnswer::BoxesShown().empty());

    Put("bad.jtheme", "plain text");
    TiBoxAnswer::AnswerBox(u"OK");
    EXPECT_EQ(CheckThemeFolderFiles(), 1);
    auto shown = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(shown.size(), 1u);
    std::string expected = "Cannot use the file. Invalid file.\n\"" + themes + "/bad.jtheme\"";
    // Each byte is widened to one UTF-16 unit, which is correct only while the path is plain
    // ASCII.
    EXPECT_EQ(shown[0].text, std::u16string(expected.begin(), expected.end()));
    EXPECT_EQ(shown[0].caption, u"Error");

    // Drops the first box, so that the count of one below refers to the second check alone.
    TiBoxAnswer::ResetBoxes();
    // The first four bytes of a valid package are still invalid, so a good beginning is not
    // enough. The upper-case extension is matched as well.
    Put("Worse.JTHEME", valid.substr(0, 4));
    TiBoxAnswer::AnswerBox(u"OK");
    EXPECT_EQ(CheckThemeFolderFiles(), 2);
    shown = TiBoxAnswer::BoxesShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, u"Cannot use the files. Invalid files.");
    ASSERT_EQ(shown[0].list.size(), 2u);
    std::string first = themes + "/Worse.JTHEME";
    // "Worse" is expected first although it was written last; in byte order "W" comes before "b".
    EXPECT_EQ(shown[0].list[0], std::u16string(first.begin(), first.end()));
    EXPECT_TRUE(Exists(themes + "/bad.jtheme"));  // nothing deleted
}

} // namespace file_urls_theme_test
