// The bounded own-file read, the version note and the desktop entry
// writer over files in a temporary folder.
#include "platform/error/LastError.h"
#include "platform/file/OwnFile.h"
#include "platform/file/VersionNote.h"
#include "platform/shell/DesktopEntry.h"

#include <filesystem>
#include <functional>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class OwnFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/lumown.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    std::string Write(const std::string& name, const std::string& bytes, mode_t mode = 0600)
    {
        const std::string path = root + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        chmod(path.c_str(), mode);
        return path;
    }
    std::string root;
};

TEST_F(OwnFiles, OnlyOurOwnSmallFilesAreRead)
{
    const std::string own = Write("own", "abc");
    symlink(own.c_str(), (root + "/link").c_str());
    mkfifo((root + "/fifo").c_str(), 0600);
    struct Row {
        std::string path;
        size_t limit;
        int plain;
        int ownOnly;
    } rows[] = {
        {own, 3, 1, 1},
        {own, 2, -1, -1},
        {root + "/missing", 10, 0, 0},
        {root + "/link", 10, 1, -1},
        {Write("group", "x", 0620), 10, 1, -1},
        {Write("others", "x", 0602), 10, 1, -1},
        {root + "/fifo", 10, -1, -1},
        {root, 10, -1, -1},
    };
    for (const Row& row : rows) {
        std::string out = "old";
        EXPECT_EQ(plat::ReadSmallFile(row.path, row.limit, out), row.plain) << row.path;
        out = "old";
        EXPECT_EQ(plat::ReadOwnSmallFile(row.path, row.limit, out), row.ownOnly) << row.path;
        if (row.ownOnly == 1)
            EXPECT_EQ(out, "abc");
    }
}

TEST_F(OwnFiles, TheVersionNoteIsFoundAcrossChunks)
{
    const std::string note = "lumetra-file-version:";
    struct Row {
        std::string bytes;
        int result;
        std::string version;
    } rows[] = {
        {"xx" + note + "14,0,0,143\0tail", 1, "14,0,0,143"},
        {std::string(65536 - 10, 'a') + note + "2015.3.5.1", 1, "2015.3.5.1"},
        {std::string(65536 - 25, 'a') + note + "1.22.333", 1, "1.22.333"},
        {note + std::string(40, '9'), 1, std::string(32, '9')},
        {"no note here", 1, ""},
        {note + std::string("\0", 1) + std::string(65536, 'b') + note + "14.1", 1, "14.1"},
        {note + std::string("\0", 1), 1, ""},
    };
    int index = 0;
    for (const Row& row : rows) {
        std::string version = "old";
        EXPECT_EQ(plat::ReadVersionNote(Write("f" + std::to_string(index++), row.bytes), version), row.result);
        EXPECT_EQ(version, row.version);
    }
    std::string version;
    EXPECT_EQ(plat::ReadVersionNote(root + "/missing", version), 0);
    EXPECT_EQ(plat::ReadVersionNote(root, version), -1);
}

TEST_F(OwnFiles, DesktopEntriesRefuseWhatTheyCannotHold)
{
    plat::DesktopEntry entry{"App", "", "/opt/lumetra", {"-K", "k"}, "", ""};
    const std::string path = root + "/App.desktop";
    ASSERT_TRUE(plat::WriteDesktopEntry(path, entry));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    for (auto change : std::vector<std::function<void(plat::DesktopEntry&)>>{
             [](plat::DesktopEntry& e) { e.name = "a\nb"; }, [](plat::DesktopEntry& e) { e.name.clear(); },
             [](plat::DesktopEntry& e) { e.program = "lumetra"; }, [](plat::DesktopEntry& e) { e.arguments = {"x\ty"}; },
             [](plat::DesktopEntry& e) { e.icon = "i\r"; }}) {
        plat::DesktopEntry bad = entry;
        change(bad);
        EXPECT_FALSE(plat::WriteDesktopEntry(root + "/Bad.desktop", bad));
        EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_PARAMETER);
    }
    EXPECT_FALSE(fs::exists(root + "/Bad.desktop"));
    EXPECT_FALSE(plat::WriteDesktopEntry(root + "/none/App.desktop", entry));
    EXPECT_EQ(plat::DesktopExecLine("/a b/p", {"50%", "q\"`$\\"}), "\"/a b/p\" \"50%%\" \"q\\\"\\`\\$\\\\\"");
}

}  // namespace
