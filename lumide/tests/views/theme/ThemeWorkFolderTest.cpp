// The theme view's files without windows: the private work folder and its
// numbering, extern paths, the names the user types kept inside the work
// folder, the rename rule at the style-sheet boundary, the tree read from
// an extracted theme with its marks, and the extern folder emptied of only
// what the theme moved out.
#include "lumide/views/theme/ThemeFolderItems.h"
#include "lumide/views/theme/ThemeWorkFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace ThemeWorkFolderTest_ns {

namespace fs = std::filesystem;
using namespace lumide::theme;

class ThemeFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("lumide-theme-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override
    {
        std::error_code error;
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(root, error);
    }
    void Write(const fs::path& path, const std::string& bytes)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    fs::path root;
};

// A second view of a theme of the same file name takes the next number;
// the folder above them is the user's alone.
TEST_F(ThemeFiles, WorkFoldersAreNumberedAndPrivate)
{
    const std::string cache = (root / "cache").string();
    const std::string first = NewWorkFolder(cache, "orders.jtheme");
    EXPECT_EQ((root / "cache/TEMPORARY/orders.jtheme0").string(), first);
    struct stat info {};
    ASSERT_EQ(0, ::stat((root / "cache/TEMPORARY").c_str(), &info));
    EXPECT_EQ(0700u, info.st_mode & 0777u);
    fs::create_directories(first);
    EXPECT_EQ((root / "cache/TEMPORARY/orders.jtheme1").string(), NewWorkFolder(cache, "orders.jtheme"));
    for (const char* refused : {"", ".", "..", "a/b"})
        EXPECT_EQ("", NewWorkFolder(cache, refused)) << refused;
}

TEST_F(ThemeFiles, NamesStayInsideTheWorkFolder)
{
    const std::string work = (root / "work").string();
    const std::string images = work + "/images";
    const struct {
        std::string folder;
        std::string name;
        std::string path;  // empty: refused
    } rows[] = {
        {work, "a.png", work + "/a.png"},
        {images, "b.css", images + "/b.css"},
        {images, "..", ""},
        {images, ".", ""},
        {images, "../../x.png", ""},
        {images, "x/y.png", ""},
        {images, "x\\y.png", ""},
        {images, "  ", ""},
        {work, "", ""},
        // A folder outside the work folder takes nothing.
        {root.string(), "a.png", ""},
        {work + "/../elsewhere", "a.png", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.path, ChildPathInside(work, row.folder, row.name)) << row.folder << " + " << row.name;

    const std::string outside = (root / "theme").string();
    EXPECT_EQ(outside + "/images/a.png", ExternPathOf(work, outside, images + "/a.png"));
    EXPECT_EQ(outside + "/icons/b.png", ExternPathOf(work, outside, work + "/icons/b.png"));
    EXPECT_EQ("", ExternPathOf(work, outside, root.string() + "/a.png"));
    EXPECT_EQ("", ExternPathOf(work, "", images + "/a.png"));
}

// New Folder twice gives 0, then 1; a rename may not carry a file across
// the style-sheet boundary; "theme.css" is the main sheet in any case.
TEST_F(ThemeFiles, NewNamesRenamesAndTheMainSheet)
{
    EXPECT_EQ("NewFolder0", NextFreeName(root.string(), "NewFolder", ""));
    fs::create_directories(root / "NewFolder0");
    EXPECT_EQ("NewFolder1", NextFreeName(root.string(), "NewFolder", ""));
    Write(root / "NewCSS0.css", "");
    EXPECT_EQ("NewCSS1.css", NextFreeName(root.string(), "NewCSS", ".css"));

    const struct {
        const char* from;
        const char* to;
        const char* refusal;
    } rows[] = {
        {"main.css", "main.txt", "Fail to rename. Cannot change file extension '*.css' to non-css."},
        {"main.css", "main", "Fail to rename. Cannot change file extension '*.css' to non-css."},
        {"a.png", "a.css", "File to rename. Cannot change file extension non-css to '*.css'."},
        {"a.png", "a.CSS", "File to rename. Cannot change file extension non-css to '*.css'."},
        {"a.png", "b.gif", ""},
        {"main.css", "other.Css", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.refusal, RefusedExtensionChange(row.from, row.to)) << row.from << " -> " << row.to;
    EXPECT_TRUE(IsMainStyleSheet("Theme.CSS"));
    EXPECT_FALSE(IsMainStyleSheet("theme.css.png"));
    EXPECT_FALSE(IsMainStyleSheet("main.css"));
}

// Style sheets first, each put in front; an empty image is extern only
// when the extern folder's "images" holds its name, else unmarked; a
// theme of the IDE's own folder shows no marks.
TEST_F(ThemeFiles, AnExtractedThemeLoadsWithItsMarks)
{
    const fs::path work = root / "work", outside = root / "theme";
    Write(work / "main.css", "Button { }");
    Write(work / "extra.css", "");
    Write(work / "images/a.png", "png");
    Write(work / "images/b.png", "");
    Write(work / "images/c.png", "");
    Write(work / "icons/d.png", "");
    Write(outside / "images/c.png", "png");
    Write(outside / "icons/d.png", "png");
    bool hasExtern = false;
    const std::vector<ThemeItem> items = LoadThemeItems(work.string(), outside.string(), false, hasExtern);
    EXPECT_TRUE(hasExtern);
    auto describe = [](const std::vector<ThemeItem>& list) {
        std::string out;
        for (const ThemeItem& item : list)
            out += item.name + ":" + std::to_string(int(item.kind)) + ":" + std::to_string(item.mark) +
                   (item.isExtern ? "x" : "") + " ";
        return out;
    };
    ASSERT_EQ(4u, items.size());
    EXPECT_EQ("main.css:2:0 extra.css:2:0 icons:1:0 images:1:0 ", describe(items));
    // Only "images" is looked in: d.png of "icons" loads unmarked.
    EXPECT_EQ("d.png:3:0 ", describe(items[2].children));
    EXPECT_EQ("a.png:3:2 b.png:3:0 c.png:3:1x ", describe(items[3].children));
    EXPECT_EQ((work / "images/c.png").string(), items[3].children[2].path);

    const std::vector<ThemeItem> own = LoadThemeItems(work.string(), outside.string(), true, hasExtern);
    EXPECT_FALSE(hasExtern);
    EXPECT_EQ("a.png:3:0 b.png:3:0 c.png:3:0 ", describe(own[3].children));
}

// Only the files the theme moved out go, then the folders they leave
// empty; what the user put there by hand stays, and with it its folders.
TEST_F(ThemeFiles, TheExternFolderLosesOnlyWhatTheThemeMovedOut)
{
    const fs::path outside = root / "theme";
    Write(outside / "images/a.png", "a");
    Write(outside / "icons/b.png", "b");
    Write(outside / "images/mine.png", "mine");
    Write(root / "beside.png", "x");
    ASSERT_TRUE(RemoveMovedOutFiles(outside.string(), {"images/a.png", "icons/b.png", "../beside.png", "gone.png"}));
    EXPECT_FALSE(fs::exists(outside / "images/a.png"));
    EXPECT_FALSE(fs::exists(outside / "icons"));
    EXPECT_TRUE(fs::exists(outside / "images/mine.png"));
    EXPECT_TRUE(fs::exists(root / "beside.png")) << "nothing outside the extern folder";

    ASSERT_TRUE(RemoveMovedOutFiles(outside.string(), {"images/mine.png"}));
    EXPECT_FALSE(fs::exists(outside)) << "left empty: the folder goes too";

    // A file that cannot be deleted is told.
    Write(outside / "images/locked.png", "l");
    fs::permissions(outside / "images", fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    if (::geteuid() != 0) {
        EXPECT_FALSE(RemoveMovedOutFiles(outside.string(), {"images/locked.png"}));
        EXPECT_TRUE(fs::exists(outside / "images/locked.png"));
    }
    fs::permissions(outside / "images", fs::perms::owner_all, fs::perm_options::replace);
}

}  // namespace ThemeWorkFolderTest_ns
