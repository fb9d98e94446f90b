// The theme view's save without windows: marked files moved out to the
// same path below the extern folder and their packed copies emptied, files
// taken back, the moves that cannot be made told and their marks put
// back, the extern folder cleared of only what the package holds again,
// and the package's items in lower-cased path order without the template
// suffix.
#include "lumide/views/theme/ThemeFolderItems.h"
#include "lumide/views/theme/ThemeSave.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ThemeSaveTest_ns {

namespace fs = std::filesystem;
using namespace lumide::theme;

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The item paths of a package in its table's order.
std::vector<std::string> TableOf(const fs::path& package)
{
    const std::string bytes = Read(package);
    std::vector<std::string> paths;
    size_t at = 2;
    auto integer = [&](int32_t& out) {
        if (at + 4 > bytes.size())
            return false;
        std::memcpy(&out, bytes.data() + at, 4);
        at += 4;
        return true;
    };
    auto text = [&](std::string& out) {
        int32_t length = 0;
        if (!integer(length) || length <= 0 || at + size_t(length) > bytes.size())
            return false;
        out.assign(bytes, at, size_t(length));
        at += size_t(length);
        return true;
    };
    std::string magic, version;
    int32_t count = 0, stored = 0;
    if (!text(magic) || !text(version) || !integer(count) || !integer(stored))
        return paths;
    for (int32_t i = 0; i < count; ++i) {
        std::string path;
        int32_t size = 0, packed = 0;
        if (!text(path) || !integer(size) || !integer(packed))
            break;
        paths.push_back(path);
    }
    return paths;
}

class ThemeSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("lumide-themesave-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        work = root / "work";
        outside = root / "orders";
        Write(work / "theme.css", "Button { }");
        Write(work / "Zeta.css", "Edit { }");
        Write(work / "images/a.png", "AAAA");
        Write(work / "images/b.png", "");
        Write(work / "icons/d.png", "DD");
        Write(work / "notes.txt.ThemeTempl", "n");
    }
    void TearDown() override
    {
        std::error_code error;
        fs::remove_all(root, error);
    }
    static void Write(const fs::path& path, const std::string& bytes)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::vector<ThemeItem> Load(bool& hasExtern)
    {
        return LoadThemeItems(work.string(), outside.string(), false, hasExtern);
    }
    static ThemeItem* Find(std::vector<ThemeItem>& items, const std::string& name)
    {
        for (ThemeItem& item : items) {
            if (item.name == name)
                return &item;
            if (ThemeItem* below = Find(item.children, name))
                return below;
        }
        return nullptr;
    }
    fs::path root, work, outside;
};

TEST_F(ThemeSave, MarkedFilesMoveOutAndComeBack)
{
    bool hasExtern = false;
    std::vector<ThemeItem> items = Load(hasExtern);
    ASSERT_FALSE(hasExtern);
    Find(items, "a.png")->mark = kExternMark;
    Find(items, "d.png")->mark = kExternMark;
    const fs::path package = root / "orders.jtheme";
    ThemeSaveResult saved = SaveTheme(items, work.string(), outside.string(), package.string());
    ASSERT_TRUE(saved.written);
    EXPECT_TRUE(saved.anyExtern);
    EXPECT_TRUE(saved.messages.empty());
    EXPECT_TRUE(saved.outputLines.empty());
    EXPECT_EQ("AAAA", Read(outside / "images/a.png"));
    EXPECT_EQ("DD", Read(outside / "icons/d.png")) << "moved out to its own sub-folder";
    EXPECT_EQ("", Read(work / "images/a.png"));
    EXPECT_TRUE(Find(items, "a.png")->isExtern);
    EXPECT_EQ((std::vector<std::string>{"icons\\d.png", "images\\a.png", "images\\b.png", "notes.txt", "theme.css",
                                        "Zeta.css"}),
              TableOf(package));

    // Loaded again: the image of "images" is extern, the one of another
    // sub-folder unmarked, as loading looks only in "images".
    items = Load(hasExtern);
    EXPECT_TRUE(hasExtern);
    EXPECT_EQ(kExternMark, Find(items, "a.png")->mark);
    EXPECT_EQ(kNoMark, Find(items, "d.png")->mark);

    // Packed again: a.png comes back. Nothing is extern now, but d.png's
    // only content is outside: it stays there.
    Find(items, "a.png")->mark = kPackedMark;
    saved = SaveTheme(items, work.string(), outside.string(), package.string());
    ASSERT_TRUE(saved.written);
    EXPECT_FALSE(saved.anyExtern);
    EXPECT_EQ("AAAA", Read(work / "images/a.png"));
    EXPECT_FALSE(fs::exists(outside / "images"));
    EXPECT_EQ("DD", Read(outside / "icons/d.png"));
}

// A move that cannot be made keeps the file where it was and puts its
// mark back for the next save.
TEST_F(ThemeSave, MovesThatCannotBeMadeKeepTheFileAndTheMark)
{
    bool hasExtern = false;
    std::vector<ThemeItem> items = Load(hasExtern);
    // The extern "images" is a file: the copy has no folder to go to.
    Write(outside / "images", "in the way");
    Find(items, "a.png")->mark = kExternMark;
    // A read-only file stands at d.png's extern path.
    Write(outside / "icons/d.png", "old");
    fs::permissions(outside / "icons/d.png", fs::perms::owner_read, fs::perm_options::replace);
    Find(items, "d.png")->mark = kExternMark;
    // b.png is taken to be extern, but nothing of it is outside.
    Find(items, "b.png")->isExtern = true;
    Find(items, "b.png")->mark = kPackedMark;

    ThemeSaveResult result;
    ApplyExternMarks(items, work.string(), outside.string(), result);
    EXPECT_EQ("AAAA", Read(work / "images/a.png"));
    EXPECT_EQ(kPackedMark, Find(items, "a.png")->mark);
    EXPECT_FALSE(Find(items, "a.png")->isExtern);
    EXPECT_EQ("DD", Read(work / "icons/d.png"));
    EXPECT_EQ(kPackedMark, Find(items, "d.png")->mark);
    EXPECT_EQ(kExternMark, Find(items, "b.png")->mark);
    EXPECT_TRUE(result.anyExtern) << "b.png stays marked extern";
    EXPECT_EQ((std::vector<std::string>{"Fail to copy file : \"" + (work / "images/a.png").string() + "\""}),
              result.outputLines);
    EXPECT_EQ((std::vector<std::string>{
                  "Cannot save file. The file is read-only.\n\"" + (outside / "icons/d.png").string() + "\"",
                  "This file is not exist.\n\"" + (outside / "images/b.png").string() + "\""}),
              result.messages);
    fs::permissions(outside / "icons/d.png", fs::perms::owner_all, fs::perm_options::replace);
}

TEST_F(ThemeSave, APackageThatCannotBeWrittenIsTold)
{
    bool hasExtern = false;
    std::vector<ThemeItem> items = Load(hasExtern);
    const fs::path target = root / "missing" / "orders.jtheme";
    const ThemeSaveResult result = SaveTheme(items, work.string(), outside.string(), target.string());
    EXPECT_FALSE(result.written);
    EXPECT_EQ((std::vector<std::string>{"Fail to create file : \"" + target.string() + "\""}), result.outputLines);
}

}  // namespace ThemeSaveTest_ns
