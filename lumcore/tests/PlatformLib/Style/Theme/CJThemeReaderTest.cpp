// Theme package reading: loading and its refusals, lookups through the C-text
// wrapper, extraction (order, all or nothing, names that would leave the
// folder, links in the target, packages too large to write), folder removal
// that never follows links, and byte-for-byte agreement with an independent
// packer.
#include "lumcore/PlatformLib/Style/Theme/CJThemeReader.h"

#include "ThemePackTestSupport_p.h"

#include "lummempool/CyMemPool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string Le(int32_t value)
{
    const uint32_t v = uint32_t(value);
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

std::string Str(const std::string& text)
{
    return Le(int32_t(text.size())) + text;
}

std::string Header(int32_t count, int32_t dataSize, const std::string& magic = kJThemeMagic,
                   const std::string& version = kJThemeVersion)
{
    return "\x1F\x8B" + Str(magic) + Str(version) + Le(count) + Le(dataSize);
}

std::string Stored(const std::string& text)
{
    CJThemeItem item;
    EXPECT_EQ(item.Set(Cy_Buffer(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()))), 1);
    return std::string(reinterpret_cast<const char*>(item.data.GetData()), size_t(item.GetLength()));
}

std::string Text(const Cy_Buffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
}

std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CJThemeReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/jtheme.XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override
    {
        std::error_code error;
        fs::remove_all(dir_, error);
    }

    std::string Save(const std::string& name, const std::string& bytes) const
    {
        const fs::path path = dir_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::string Save(const std::string& name, std::vector<themetest::Entry> entries) const
    {
        return Save(name, themetest::Bytes(themetest::Pack(std::move(entries))));
    }
    // Every file and link below the test folder, relative to it.
    std::vector<std::string> Tree() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dir_))
            names.push_back(entry.path().lexically_relative(dir_).string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

TEST_F(CJThemeReaderTest, FindsItemsByEveryPathForm)
{
    const std::string package = Save("t.jtheme", {{"style\\theme.css", "body { }", ""},
                                                  {"images\\a.png", "PNG!", ""},
                                                  {"empty.txt", "", ""},
                                                  {"zero.bin", std::string("\0abc", 4), ""}});
    CJThemeWrapInterface theme;
    ASSERT_EQ(theme.Open(package.c_str()), 1);
    EXPECT_EQ(theme.GetHeader().itemCount, 4);
    EXPECT_EQ(theme.GetHeader().IsJTheme(), 0);

    struct Row {
        const char* name;
        const char* content;
    };
    const Row rows[] = {
        {"IMAGES\\A.PNG", "PNG!"},          {"./style/theme.css", "body { }"}, {"/style/theme.css", "body { }"},
        {"\\style\\theme.css", "body { }"}, {"style/theme.css", "body { }"},   {".\\images\\a.png", "PNG!"},
    };
    for (const Row& row : rows) {
        unsigned char* data = nullptr;
        int32_t length = -1;
        ASSERT_EQ(theme.GetThemeInnerFile(row.name, &data, &length), 1) << row.name;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size_t(length)), row.content) << row.name;
        EXPECT_EQ(data[length], 0) << row.name;
        CyMemFree(data);
    }

    unsigned char sentinel = 0;
    unsigned char* data = &sentinel;
    int32_t length = 77;
    EXPECT_EQ(theme.GetThemeInnerFile("empty.txt", &data, &length), 0);
    EXPECT_EQ(length, 77);
    EXPECT_EQ(theme.GetThemeInnerFileEx("empty.txt", &data, &length), 1);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(data, &sentinel);
    EXPECT_EQ(theme.GetThemeInnerFileEx("missing.txt", &data, &length), 0);

    ASSERT_EQ(theme.GetThemeInnerFileEx("zero.bin", &data, &length), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size_t(length)), std::string("\0abc", 4));
    CyMemFree(data);

    Cy_Buffer out;
    EXPECT_EQ(theme.GetItem("images\\a.png", out), 1);
    EXPECT_EQ(theme.GetItem("empty.txt", out), 0);
    EXPECT_EQ(theme.GetItemEx("empty.txt", out), 1);
    EXPECT_EQ(theme.GetItemEx("nope.txt", out), 0);

    theme.Close();
    EXPECT_EQ(theme.GetItem("images\\a.png", out), 0);
    EXPECT_EQ(theme.GetLength(), 0);
}

TEST_F(CJThemeReaderTest, LoadTakesAnyVersionWhileIsJThemeWantsTheExactStart)
{
    struct Row {
        std::string bytes;
        int load;
        int isJTheme;
    };
    const Row rows[] = {
        {Header(0, 0), 1, 1},
        {Header(0, 0, kJThemeMagic, "1.0"), 1, 0},
        {Header(0, 0, "zorvanet-jtheme"), 1, 0},
        {Header(0, 0).substr(0, 27), 0, 0},
    };
    for (const Row& row : rows) {
        const std::string path = Save("v.jtheme", row.bytes);
        CJThemeReader reader;
        EXPECT_EQ(reader.Load(path.c_str()), row.load) << row.bytes.size();
        EXPECT_EQ(CJThemeReader::IsJTheme(path.c_str()), row.isJTheme) << row.bytes.size();
    }
    EXPECT_EQ(CJThemeReader::IsJTheme((dir_ / "missing").c_str()), 0);
}

TEST_F(CJThemeReaderTest, DamagedPackagesFailToLoad)
{
    std::string deep;
    for (int i = 0; i < kMaxThemePathDepth; ++i)
        deep += "d\\";
    const std::string stored = Stored("hi");
    const int32_t n = int32_t(stored.size());
    struct Row {
        const char* what;
        std::string bytes;
    };
    const Row rows[] = {
        {"empty file", ""},
        {"mask", "\x1F\x8C" + Header(0, 0).substr(2)},
        {"magic", Header(0, 0, "ZORVANET-JTHEMX")},
        {"no version", Header(0, 0, kJThemeMagic, "")},
        {"short header", Header(0, 0).substr(0, 33)},
        {"empty path", Header(1, 0) + Le(0) + Le(0) + Le(0) + "x"},
        {"leading backslash", Header(1, 0) + Str("\\a.txt") + Le(0) + Le(0)},
        {"sizes missing", Header(1, 0) + Str("a.txt") + Le(0)},
        {"stored past the end", Header(1, n) + Str("a.txt") + Le(2) + Le(n + 1) + stored},
        {"negative count", Header(-1, 0)},
        {"negative data size", Header(0, -1)},
        {"negative stored size", Header(1, 0) + Str("a.txt") + Le(0) + Le(-1)},
        {"negative size", Header(1, n) + Str("a.txt") + Le(-2) + Le(n) + stored},
        {"data before the first byte", Header(1, 1000) + Str("a.txt") + Le(2) + Le(n) + stored},
        {"count beyond the table", Header(INT32_MAX, n) + Str("a.txt") + Le(2) + Le(n) + stored},
        {"path too deep", Header(1, 0) + Str(deep + "f") + Le(0) + Le(0)},
    };
    for (const Row& row : rows) {
        const std::string path = Save("bad.jtheme", row.bytes);
        CJThemeReader reader;
        EXPECT_EQ(reader.Load(path.c_str()), 0) << row.what;
    }
    CJThemeReader reader;
    EXPECT_EQ(reader.Load((dir_ / "missing.jtheme").c_str()), 0);
    EXPECT_EQ(reader.Load(""), 0);

    // Bytes between the table and the data block are ignored: the block is
    // found from the end of the file.
    const std::string path = Save("gap.jtheme", Header(1, n) + Str("a.txt") + Le(2) + Le(n) + "JUNK" + stored);
    ASSERT_EQ(reader.Load(path.c_str()), 1);
    Cy_Buffer out;
    ASSERT_EQ(reader.GetItem("a.txt", out), 1);
    EXPECT_EQ(Text(out), "hi");
}

TEST_F(CJThemeReaderTest, EmptyPackageExtractsToANewFolder)
{
    CJThemeWrapInterface theme;
    ASSERT_EQ(theme.Open(Save("e.jtheme", std::vector<themetest::Entry>{}).c_str()), 1);
    EXPECT_EQ(theme.DecThemeFile((dir_ / "a" / "b").c_str()), 1);
    EXPECT_TRUE(fs::is_directory(dir_ / "a" / "b"));
    EXPECT_EQ(theme.ExtractFiles((dir_ / "c").c_str(), 1), 0);  // must exist
    EXPECT_EQ(theme.ExtractFiles("", 0), 0);
}

TEST_F(CJThemeReaderTest, ExtractWritesSubfoldersFirstAndUndoesAllOfItOnAFailure)
{
    CJThemeReader reader;
    ASSERT_EQ(reader.Load(Save("x.jtheme", {{"sub\\deep\\x.txt", "1", ""},
                                            {"a.txt", "2", ""},
                                            {"z.txt", "3", ""},
                                            {"sub\\e.txt", "", ""}})
                              .c_str()),
              1);
    const fs::path out = dir_ / "out";
    ASSERT_EQ(reader.ExtractFiles((out.string() + "\\").c_str(), 0), 1);
    EXPECT_EQ(Slurp(out / "sub" / "deep" / "x.txt"), "1");
    EXPECT_EQ(Slurp(out / "a.txt"), "2");
    EXPECT_TRUE(fs::is_regular_file(out / "sub" / "e.txt"));
    EXPECT_EQ(fs::file_size(out / "sub" / "e.txt"), 0u);

    // A file already there is replaced by a second extraction.
    std::ofstream(out / "z.txt", std::ios::trunc) << "old";
    ASSERT_EQ(reader.ExtractFiles(out.c_str(), 1), 1);
    EXPECT_EQ(Slurp(out / "z.txt"), "3");

    // a.txt cannot be written (a folder holds its place): what came before
    // it is undone, and what was there before stays as it was.
    const fs::path blocked = dir_ / "blocked";
    fs::create_directories(blocked / "a.txt");
    std::ofstream(blocked / "z.txt") << "mine";
    EXPECT_EQ(reader.ExtractFiles(blocked.c_str(), 1), 0);
    EXPECT_EQ(Tree(), (std::vector<std::string>{"blocked", "blocked/a.txt", "blocked/z.txt", "out", "out/a.txt",
                                                "out/sub", "out/sub/deep", "out/sub/deep/x.txt", "out/sub/e.txt",
                                                "out/z.txt", "x.jtheme"}));
    EXPECT_EQ(Slurp(blocked / "z.txt"), "mine");
}

// An extraction that never ended (its process killed between staging and
// commit) left temporaries of the package's names: the next one takes them
// away, and leaves alone what only looks like one.
TEST_F(CJThemeReaderTest, TemporariesLeftByAnUnfinishedExtractionAreRemoved)
{
    CJThemeReader reader;
    ASSERT_EQ(reader.Load(Save("x.jtheme", {{"sub\\x.txt", "1", ""}, {"a.txt", "2", ""}}).c_str()), 1);
    const fs::path out = dir_ / "out";
    fs::create_directories(out / "sub");
    for (const char* name : {".a.txt.0av9k2.part", "sub/.x.txt.vvvvvv.part", ".a.txt.0aw9k2.part", ".a.txt.0av9k.part",
                             ".b.txt.0av9k2.part", ".a.txt.0av9k2.partx", "a.txt.0av9k2.part"})
        std::ofstream(out / name) << "half";
    ASSERT_EQ(reader.ExtractFiles(out.c_str(), 1), 1);
    EXPECT_EQ(Tree(), (std::vector<std::string>{"out", "out/.a.txt.0av9k.part", "out/.a.txt.0av9k2.partx",
                                                "out/.a.txt.0aw9k2.part", "out/.b.txt.0av9k2.part", "out/a.txt",
                                                "out/a.txt.0av9k2.part", "out/sub", "out/sub/x.txt", "x.jtheme"}));
}

TEST_F(CJThemeReaderTest, APackageThatFailsToLoadIsNeitherKeptNorExtracted)
{
    const std::string stored = Stored("hi");
    const int32_t n = int32_t(stored.size());
    struct Row {
        const char* what;
        std::string bytes;
    };
    const Row rows[] = {
        {"size -1", Header(1, n) + Str("a.txt") + Le(-1) + Le(n) + stored},
        {"second entry bad", Header(2, n) + Str("a.txt") + Le(2) + Le(n) + Str("b.txt") + Le(-1) + Le(0) + stored},
        {"second entry past the end", Header(2, n) + Str("a.txt") + Le(2) + Le(n) + Str("b.txt") + Le(2) + Le(n) + stored},
        {"no such file", ""},
    };
    for (const Row& row : rows) {
        const std::string path = row.bytes.empty() ? (dir_ / "missing").string() : Save("bad.jtheme", row.bytes);
        CJThemeWrapInterface reader;
        EXPECT_EQ(reader.Load(path.c_str()), 0) << row.what;
        EXPECT_EQ(reader.GetRoot().GetItemCount() + reader.GetRoot().GetGroupCount(), 0) << row.what;
        EXPECT_EQ(reader.GetLength(), 0) << row.what;
        Cy_Buffer out;
        EXPECT_EQ(reader.GetItemEx("a.txt", out), 0) << row.what;
        EXPECT_EQ(reader.ExtractFiles((dir_ / "out").c_str(), 0), 0) << row.what;
        EXPECT_EQ(reader.DecThemeFile((dir_ / "out").c_str()), 0) << row.what;
        EXPECT_FALSE(fs::exists(dir_ / "out")) << row.what;

        // Cleared, the reader is an empty one again.
        reader.Clear();
        EXPECT_EQ(reader.ExtractFiles((dir_ / "out").c_str(), 0), 1) << row.what;
        EXPECT_TRUE(fs::is_directory(dir_ / "out")) << row.what;
        fs::remove(dir_ / "out");
    }
}

TEST_F(CJThemeReaderTest, ExtractionStaysWithinItsByteAndItemLimits)
{
    // A deflate bomb: 4 MiB of zeros packs into a few KB.
    const std::string bomb(4 << 20, '\0');
    const std::string package = Save("bomb.jtheme", {{"bomb.bin", bomb, ""}, {"a.txt", "a", ""}, {"b.txt", "b", ""}});
    ASSERT_LT(fs::file_size(package), 8192u);
    struct Row {
        int64_t maxBytes;
        int32_t maxItems;
        int extracted;
    };
    const Row rows[] = {
        {1 << 20, 0, 0},               // the bomb passes a 1 MiB limit
        {(4 << 20) + 1, 0, 0},         // one byte short of all three
        {(4 << 20) + 2, 0, 1},         // exactly all three
        {0, 2, 0},                     // three items, two allowed
        {0, 3, 1},
    };
    for (const Row& row : rows) {
        CJThemeReader reader;
        reader.SetExtractLimits(row.maxBytes, row.maxItems);
        ASSERT_EQ(reader.Load(package.c_str()), 1);
        const fs::path out = dir_ / "out";
        EXPECT_EQ(reader.ExtractFiles(out.c_str(), 0), row.extracted) << row.maxBytes << " " << row.maxItems;
        EXPECT_EQ(fs::exists(out / "bomb.bin"), row.extracted == 1);
        if (row.extracted == 0) {
            EXPECT_EQ(Tree(), std::vector<std::string>{"bomb.jtheme"}) << row.maxBytes << " " << row.maxItems;
        }
        fs::remove_all(out);
    }

    // Read alone, an inner file larger than the limit is not inflated.
    CJThemeWrapInterface reader;
    reader.SetExtractLimits(1 << 20, 0);
    ASSERT_EQ(reader.Load(package.c_str()), 1);
    Cy_Buffer out;
    EXPECT_EQ(reader.GetItem("bomb.bin", out), 0);
    EXPECT_EQ(reader.GetItemEx("bomb.bin", out), 0);
    EXPECT_EQ(reader.GetItem("a.txt", out), 1);
    EXPECT_EQ(reader.GetMaxExtractBytes(), 1 << 20);
    reader.SetExtractLimits(0, 0);
    EXPECT_EQ(reader.GetMaxExtractBytes(), CJThemeReader::kDefaultMaxExtractBytes);
    EXPECT_EQ(reader.GetMaxExtractItems(), CJThemeReader::kDefaultMaxExtractItems);
    EXPECT_EQ(reader.GetItem("bomb.bin", out), 1);
    EXPECT_EQ(out.GetLength(), 4 << 20);
}

TEST_F(CJThemeReaderTest, LinksInTheTargetFolderAreNeverFollowed)
{
    const std::string package = Save("l.jtheme", {{"a.txt", "package", ""}, {"sub\\x.txt", "package", ""}});
    struct Row {
        const char* what;
        const char* link;     // inside out
        const char* target;   // inside victim
        bool folder;
    };
    const Row rows[] = {
        {"link to a file", "a.txt", "file.txt", false},
        {"dangling link", "a.txt", "new.txt", false},
        {"link to a folder", "sub", "", true},
    };
    for (const Row& row : rows) {
        const fs::path victim = dir_ / "victim";
        const fs::path out = dir_ / "out";
        fs::create_directories(victim);
        fs::create_directories(out);
        std::ofstream(victim / "file.txt") << "victim";
        if (row.folder)
            fs::create_directory_symlink(victim, out / row.link);
        else
            fs::create_symlink(victim / row.target, out / row.link);

        CJThemeReader reader;
        ASSERT_EQ(reader.Load(package.c_str()), 1);
        EXPECT_EQ(reader.ExtractFiles(out.c_str(), 1), 0) << row.what;
        EXPECT_EQ(Tree(), (std::vector<std::string>{"l.jtheme", "out", std::string("out/") + row.link, "victim",
                                                    "victim/file.txt"}))
            << row.what;
        EXPECT_EQ(Slurp(victim / "file.txt"), "victim") << row.what;
        EXPECT_TRUE(fs::is_symlink(out / row.link)) << row.what;
        fs::remove_all(out);
        fs::remove_all(victim);
    }
}

TEST_F(CJThemeReaderTest, ExtractRefusesNamesThatLeaveTheFolder)
{
    const char* const paths[] = {
        "..\\evil.txt", "a\\..\\..\\evil.txt", "\"..\\..\\evil.txt\"", "a/../../evil.txt",
        "C:\\evil.txt", ".\\evil.txt",         "a\\\"\"",              "/tmp/evil.txt",
    };
    for (const char* path : paths) {
        CJThemeReader reader;
        const std::string package = Save("u.jtheme", {{"ok.txt", "fine", ""}, {path, "bad", ""}});
        ASSERT_EQ(reader.Load(package.c_str()), 1) << path;
        EXPECT_EQ(reader.ExtractFiles((dir_ / "in" / "out").c_str(), 0), 0) << path;
        EXPECT_EQ(Tree(), std::vector<std::string>{"u.jtheme"}) << path;  // nothing written at all
    }
}

TEST_F(CJThemeReaderTest, ExtractReportsItemsThatDoNotInflate)
{
    CJThemeReader reader;
    const std::string damaged = Header(1, 4) + Str("a.txt") + Le(5) + Le(4) + "\x78\x9C\xFF\xFF";
    ASSERT_EQ(reader.Load(Save("d.jtheme", damaged).c_str()), 1);
    Cy_Buffer out;
    EXPECT_EQ(reader.GetItem("a.txt", out), 0);
    EXPECT_EQ(reader.GetItemEx("a.txt", out), 1);
    // The folders the extraction made for itself go again with it.
    EXPECT_EQ(reader.ExtractFiles((dir_ / "d" / "e").c_str(), 0), 0);
    EXPECT_EQ(Tree(), std::vector<std::string>{"d.jtheme"});
}

TEST_F(CJThemeReaderTest, DeleteDirectoryRemovesLinksNotTheirTargets)
{
    Save("victim/keep.txt", std::string("keep"));
    Save("tree/sub/f.txt", std::string("f"));
    fs::create_directory_symlink(dir_ / "victim", dir_ / "tree" / "link");
    fs::create_symlink(dir_ / "victim" / "keep.txt", dir_ / "tree" / "sub" / "flink");
    fs::create_symlink(dir_ / "nowhere", dir_ / "tree" / "dangling");
    fs::create_directory_symlink(dir_ / "victim", dir_ / "alias");

    EXPECT_EQ(CJThemeReader::DeleteDirectory((dir_ / "tree").c_str()), 1);
    EXPECT_EQ(CJThemeReader::DeleteDirectory((dir_ / "alias").c_str()), 1);
    EXPECT_EQ(Tree(), (std::vector<std::string>{"victim", "victim/keep.txt"}));
    EXPECT_EQ(CJThemeReader::DeleteDirectory((dir_ / "tree").c_str()), 0);
    EXPECT_EQ(CJThemeReader::CreateDirectoryW((dir_.string() + "\\x\\y\\").c_str()), 1);
    EXPECT_TRUE(fs::is_directory(dir_ / "x" / "y"));
}

TEST_F(CJThemeReaderTest, IndependentPackerWritesTheSameBytes)
{
    const fs::path script = fs::path(LUM_THEME_TEST_DIR) / "pack_theme.py";
    ASSERT_TRUE(fs::exists(script)) << script;

    std::mt19937 random(7);
    std::string noise(3000, '\0');
    for (char& c : noise)
        c = char(random());
    std::string prose;
    while (prose.size() < 100000)
        prose += "theme text " + std::to_string(prose.size() % 977) + "\n";
    const std::vector<std::pair<std::string, std::string>> files = {
        {"style/theme.css", "Button { color: #ff0000; }"}, {"Images/Logo.PNG", noise.substr(0, 700)},
        {"img/a.png", "a"}, {"img2/b.png", "b"}, {"empty.txt", ""}, {"noise.bin", noise}, {"big.txt", prose},
    };
    std::vector<themetest::Entry> entries;
    for (const auto& [relative, bytes] : files) {
        const std::string disk = Save("src/" + relative, bytes);
        std::string path = relative;
        std::replace(path.begin(), path.end(), '/', '\\');
        entries.push_back({path, "", disk});
    }
    const std::string ours = themetest::Bytes(themetest::Pack(entries));

    const std::string src = (dir_ / "src").string(), target = (dir_ / "py.jtheme").string();
    std::string scriptText = script.string();
    char* argv[] = {const_cast<char*>("python3"), scriptText.data(), const_cast<char*>(src.c_str()),
                    const_cast<char*>(target.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "python3", nullptr, nullptr, argv, environ) != 0)
        GTEST_SKIP() << "python3 is not available";
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127)
        GTEST_SKIP() << "python3 is not available";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    const std::string theirs = Slurp(target);
    EXPECT_EQ(theirs.size(), ours.size());
    EXPECT_TRUE(theirs == ours);

    CJThemeReader reader;
    ASSERT_EQ(reader.Load(target.c_str()), 1);
    for (const auto& [relative, bytes] : files) {
        Cy_Buffer out;
        EXPECT_EQ(reader.GetItemEx(relative.c_str(), out), 1) << relative;
        EXPECT_EQ(Text(out), bytes) << relative;
    }
}

} // namespace
