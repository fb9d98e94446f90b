// Local paths to SourceSafe paths, the working folders of ss.ini, their
// registration, the control file's bytes and the duplicate removal.
#include "VssAdaptorFixture.h"

using namespace lumvss;

using VssPaths = VssAdaptorFixture;

TEST_F(VssPaths, LocalToSsPathUnderTheRoot)
{
    LogIn();
    const std::string root = store.Path("w");
    std::string upper = root;
    // Only the root's last letter changes, w to W, so that row differs from the first in case
    // alone.
    upper[upper.size() - 1] = 'W';
    const struct {
        std::string local;
        const char16_t* ssPath;
    } rows[] = {
        {root + "/p/a.txt", u"$/p/a.txt"},
        {root + "/p/form/a.txt", u"$/p/form/a.txt"},
        {upper + "/p/a.txt", u""},  // local paths compare exactly
        {root + "x/p/a.txt", u""},  // a sibling folder sharing the prefix
        {"/x/a.txt", u""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Adaptor().LocalToSsPath(CString::FromUtf8(row.local)), row.ssPath) << row.local;
}

TEST_F(VssPaths, TheDeepestWorkingFolderWins)
{
    LogIn();
    const std::string key = WorkingFolderKey().ToUtf8();
    const std::string p = store.Path("w/p");
    // [$/] has no folder of its own. The folder of $/q is that of $/p with an x added, so p +
    // "x/y.txt" starts with the text of both; the match must end at a whole folder name to give
    // $/q/y.txt.
    store.WriteFile("db/users/alice/ss.ini", "[$/]\r\n[$/p]\r\n" + key + "=" + p + "\r\n[$/p/sub]\r\n" + key + "=" + p +
                                                 "/sub\r\n[$/q]\r\n" + key + "=" + p + "x\r\n");
    // Only the folders exist on disk; the files named in the rows are never created, so the
    // mapping must work from their paths.
    std::filesystem::create_directories(p + "/sub/b");
    const struct {
        std::string local;
        const char16_t* ssPath;
    } rows[] = {
        {p + "/sub/b/c.txt", u"$/p/sub/b/c.txt"},
        {p + "/sub/c.txt", u"$/p/sub/c.txt"},
        {p + "/sub/Makefile", u"$/p/sub/Makefile"},
        {p + "/sub/b", u"$/p/sub/b"},
        {p + "/sub", u"$/p/sub"},
        {p + "x/y.txt", u"$/q/y.txt"},
    };
    for (const auto& row : rows) {
        CString ssPath;
        EXPECT_EQ(Adaptor().SsPathFromWorkingFolders(CString::FromUtf8(row.local), ssPath), 1) << row.local;
        EXPECT_EQ(ssPath, row.ssPath) << row.local;
    }
}

// The working folder is recorded in an ss.ini that is there and empty. One with other content, or
// none at all, gives 0, and the disk stays as it was.
TEST_F(VssPaths, SetWorkingFolder)
{
    LogIn();
    const std::string key = WorkingFolderKey().ToUtf8();
    store.WriteFile("db/users/alice/ss.ini", "");
    EXPECT_EQ(Adaptor().SetWorkingFolder(u"/w"), 1);
    EXPECT_EQ(store.ReadFile("db/users/alice/ss.ini"), "[$/]\r\n" + key + "=/w\r\n");

    store.WriteFile("db/users/alice/ss.ini", "[$/p]\r\nx=1\r\n");
    EXPECT_EQ(Adaptor().SetWorkingFolder(u"/w"), 0);
    EXPECT_EQ(store.ReadFile("db/users/alice/ss.ini"), "[$/p]\r\nx=1\r\n");

    std::filesystem::remove(store.Path("db/users/alice/ss.ini"));
    EXPECT_EQ(Adaptor().SetWorkingFolder(u"/w"), 0);
    EXPECT_FALSE(std::filesystem::exists(store.Path("db/users/alice/ss.ini")));
}

TEST_F(VssPaths, ControlFileBytes)
{
    LogIn();
    EXPECT_EQ(Adaptor().HasControlFile(), 0);
    Adaptor().WriteControlFile();
    ASSERT_EQ(Adaptor().HasControlFile(), 1);
    // Widens ASCII to UTF-16LE by adding a zero byte: "j" becomes 6A 00. No byte order mark is
    // added, so the expected file starts directly with its text.
    const auto utf16 = [](const std::string& text) {
        std::string bytes;
        for (char c : text)
            bytes += {c, '\0'};
        return bytes;
    };
    // Logged in through the dialog without a database recorded before: the
    // aux path is still empty.
    const std::string expected = utf16("jprjscc = This is a Source Code Control file\r\n\r\n[p.jprj]\r\n"
                                       "QD_SCC_Aux_Path=\r\nQD_SCC_Project_Name=$/\r\n");
    EXPECT_EQ(store.ReadFile("w/p/p.jprjscc"), expected);
    // Writing again must replace the content, not append to it.
    Adaptor().WriteControlFile();
    EXPECT_EQ(store.ReadFile("w/p/p.jprjscc"), expected);
    // Saving the login records its database in it.
    EXPECT_EQ(Adaptor().SaveLoginSettings(), 1);
    EXPECT_EQ(store.ReadFile("w/p/p.jprjscc"),
              utf16("jprjscc = This is a Source Code Control file\r\n\r\n[p.jprj]\r\nQD_SCC_Aux_Path=" +
                    store.IniPath() + "\r\nQD_SCC_Project_Name=$/\r\n"));
}

// Six paths shrink to four in their first-seen order. The comparison is exact, so /A stays beside
// /a.
TEST(VssPathLists, RemoveDuplicatesKeepsTheFirstOfEach)
{
    CStringArray paths;
    for (const char16_t* path : {u"/a", u"/b", u"/a", u"/c", u"/b", u"/A"})
        paths.Add(path);
    CLumvcsProc::RemoveDuplicates(paths);
    ASSERT_EQ(paths.GetSize(), 4);
    EXPECT_EQ(paths[0], u"/a");
    EXPECT_EQ(paths[1], u"/b");
    EXPECT_EQ(paths[2], u"/c");
    EXPECT_EQ(paths[3], u"/A");
    // The last folder's name is put under the root: /w/p gives $/p.
    EXPECT_EQ(CLumvcsProc::MakeProjectSsPath(u"/w/p"), u"$/p");
}
