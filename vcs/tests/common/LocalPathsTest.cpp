// Local paths: containment in a folder, joining, the per-user folders.
#include "vcs/common/paths/LocalPaths.h"

#include "ScopedVariable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace {

// The scratch tree has a folder p, a sibling p2, and two links inside p: one leads out to /etc,
// the other to p/a.
class LocalPaths : public ::testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/lumvcspaths.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_root = folder;
        std::filesystem::create_directories(m_root + "/p/a");
        // The name p2 begins with p, so a plain comparison of leading text would wrongly take p2/a
        // as lying inside p.
        std::filesystem::create_directories(m_root + "/p2/a");
        std::filesystem::create_directory_symlink("/etc", m_root + "/p/etc");
        std::filesystem::create_directory_symlink(m_root + "/p/a", m_root + "/p/inner");
    }
    // remove_all deletes the links themselves and does not follow them, so /etc is not touched.
    void TearDown() override { std::filesystem::remove_all(m_root); }
    std::string m_root;
};

TEST_F(LocalPaths, InsideFolderFollowsTheSystemsWalk)
{
    const std::string p = m_root + "/p";
    struct Row {
        std::string path;
        bool inside;
    };
    // The folder does not count as inside itself, with or without a final slash. Parts that do not
    // exist cannot be resolved, but a ".." after them still counts and can lead out.
    const Row rows[] = {
        {p + "/a", true},
        {p + "/a/", true},
        {p + "/./a", true},
        {p + "/inner/new.txt", true},       // a link that stays inside
        {p + "/missing/deeper/file", true},  // not there yet: judged by its text
        {p + "/../x", false},
        {p + "/a/../../x", false},
        {m_root + "/p2/a", false},
        {p, false},
        {p + "/", false},
        {p + "/etc", false},          // a link inside to /etc
        {p + "/etc/passwd", false},
        {p + "/etc/../a", false},     // ".." after the link is /etc's parent
        {p + "/missing/../../x", false},
        {"", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(lumvcs::IsInsideFolder(p, row.path), row.inside) << row.path;
    // A folder that does not exist contains nothing, even when the path's text begins with it.
    EXPECT_FALSE(lumvcs::IsInsideFolder(m_root + "/none", m_root + "/none/a"));
    // The folder is taken by its real path too.
    EXPECT_TRUE(lumvcs::IsInsideFolder(p + "/inner", p + "/a/b"));
}

// A slash on either side is enough, and an empty part adds none.
TEST_F(LocalPaths, JoinsWithOneSlash)
{
    EXPECT_EQ(lumvcs::JoinLocal("/p", "a.txt"), "/p/a.txt");
    EXPECT_EQ(lumvcs::JoinLocal("/p/", "a.txt"), "/p/a.txt");
    EXPECT_EQ(lumvcs::JoinLocal("/p", "/a.txt"), "/p/a.txt");
    EXPECT_EQ(lumvcs::JoinLocal("", "a.txt"), "a.txt");
    EXPECT_EQ(lumvcs::JoinLocal("/p", ""), "/p");
}

TEST_F(LocalPaths, UserFoldersAreThisAccountsAlone)
{
    // Points the cache folder into the scratch tree, so the test does not touch the account's real
    // one. The folder does not exist yet, and the call has to create it.
    const ScopedVariable cache("XDG_CACHE_HOME", m_root + "/cache");
    const std::string folder = lumvcs::AdaptorUserFolder("SVNTempFiles");
    EXPECT_EQ(folder, m_root + "/cache/lumetra/SVNTempFiles");
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // The name must not lead out of the adaptor's folder. An empty string is the answer for every
    // refusal.
    EXPECT_EQ(lumvcs::AdaptorUserFolder("../x"), "");
    EXPECT_EQ(lumvcs::AdaptorUserFolder(""), "");
    // A folder others may enter is not used.
    chmod(folder.c_str(), 0755);
    // The same call succeeded above. With rights of 0755 the folder is refused, not quietly set
    // back to 0700.
    EXPECT_EQ(lumvcs::AdaptorUserFolder("SVNTempFiles"), "");
}

}  // namespace
