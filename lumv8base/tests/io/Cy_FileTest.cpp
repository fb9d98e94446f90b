// Files, folders and path texts in a scratch folder of the test's own.
#include "lumv8base/io/Cy_Dir.h"
#include "lumv8base/io/Cy_File.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace lumrt {
namespace {

// Gives each file test a new folder under /tmp and removes it with all its content afterwards, so
// the tests cannot disturb one another. Paths given to the code under test are built from that
// folder. Results are read back, and some inputs written, with the standard streams, so the
// library is not checked only against itself. The path tests at the end work on text alone and do
// without the folder.
class CyFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/lumv8base-io-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        m_root = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }

    // An empty name gives the scratch folder itself with a trailing slash, which the tests use
    // wherever they need a folder.
    Cy_XString Path(const std::string& name) const
    {
        Cy_XString path;
        path.SetUtf8((m_root + "/" + name).c_str());
        return path;
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(m_root + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string m_root;
};

TEST_F(CyFileTest, WholeFilesInACodePage)
{
    // Counts are in bytes, not characters: the five letters take 6 bytes in UTF-8. With the two
    // appended, the read below reports 8 for a text of 7 units.
    EXPECT_EQ(6, Cy_File::WriteFile(Path("a.txt"), Cy_XString(u"h\u00E9llo"), 65001));
    EXPECT_EQ(2, Cy_File::WriteFile(Path("a.txt"), Cy_XString(u"!!"), 65001, "ab"));
    EXPECT_EQ("h\xC3\xA9llo!!", Read("a.txt"));
    Cy_XString text;
    EXPECT_EQ(8, Cy_File::ReadFile(Path("a.txt"), text, 65001));
    EXPECT_EQ(u"h\u00E9llo!!", std::u16string(text.GetString()));
    // Replacing, and a byte order mark dropped.
    std::ofstream(m_root + "/bom.txt", std::ios::binary) << "\xEF\xBB\xBFok";
    // The result counts the 3 bytes of the mark as well as "ok", although the text no longer has
    // them.
    EXPECT_EQ(5, Cy_File::ReadFile(Path("bom.txt"), text, 65001));
    EXPECT_EQ(u"ok", std::u16string(text.GetString()));
    EXPECT_EQ(1, Cy_File::WriteFile(Path("a.txt"), Cy_XString(u"x"), 65001, "wb"));
    EXPECT_EQ("x", Read("a.txt"));

    // Failures come back as counts of 0 or less and empty results.
    Cy_Buffer bytes("stale", 5);
    EXPECT_LE(Cy_File::ReadFile(Path("missing"), bytes), 0);
    EXPECT_TRUE(bytes.IsEmpty());
    EXPECT_LE(Cy_File::ReadFile(Path(""), text, 65001), 0);
    EXPECT_TRUE(text.IsEmpty());
    std::ofstream(m_root + "/empty", std::ios::binary);
    EXPECT_LE(Cy_File::ReadFile(Path("empty"), bytes), 0);
    EXPECT_EQ(-1, Cy_File::WriteFile(Path("no/such/folder/x"), Cy_XString(u"x"), 65001));
    EXPECT_EQ(-1, Cy_File::WriteFile(Path("a.txt"), Cy_XString(u"x"), 4242));
    // The unknown code page was refused without emptying the file, which would otherwise read back
    // as "".
    EXPECT_EQ("x", Read("a.txt"));
}

TEST_F(CyFileTest, OpenReadWriteSeekAndDelete)
{
    Cy_File file;
    EXPECT_EQ(-1, file.Open(Path("f.bin"), Cy_File::modeRead));
    // Writing alone does not create a file; that takes modeCreate as well.
    EXPECT_EQ(-1, file.Open(Path("f.bin"), Cy_File::modeWrite));
    ASSERT_EQ(0, file.Open(Path("f.bin"), Cy_File::modeWrite | Cy_File::modeCreate));
    EXPECT_EQ(6, file.Write("abcdef", 6));
    EXPECT_EQ(6, file.GetSize());
    // Seek returns the new position. The write then replaces the c at index 2 and leaves the rest,
    // giving "abXdef".
    EXPECT_EQ(2, file.Seek(2, Cy_File::seekBegin));
    EXPECT_EQ(1, file.Write("X", 1));
    EXPECT_EQ(-1, file.Write("X", -1));
    file.Close();
    EXPECT_EQ(0, file.IsOpen());
    EXPECT_EQ(-1, file.GetSize());

    ASSERT_EQ(0, file.Open(Path("f.bin"), Cy_File::modeAppend));
    EXPECT_EQ(1, file.Write("!", 1));
    file.Close();
    EXPECT_EQ("abXdef!", Read("f.bin"));

    ASSERT_EQ(0, file.Open(Path("f.bin"), Cy_File::modeRead));
    char got[8] = {};
    // 7 is not a valid origin, so the call fails. In the 7-byte file, two back from the end is
    // position 5.
    EXPECT_EQ(-1, file.Seek(0, 7));
    EXPECT_EQ(5, file.Seek(-2, Cy_File::seekEnd));
    // Only the two bytes left are read. The array was zeroed, so they are already terminated for
    // the comparison, and a further read at the end gives 0.
    EXPECT_EQ(2, file.Read(got, 8));
    EXPECT_EQ(std::string("f!"), got);
    EXPECT_EQ(0, file.Read(got, 8));
    file.Close();

    ASSERT_EQ(0, file.Open(Path("f.bin"), Cy_File::modeWrite | Cy_File::modeTruncate));
    EXPECT_EQ(0, file.GetSize());
    file.Close();
    EXPECT_EQ(0, Cy_File::Delete(Path("f.bin")));
    EXPECT_EQ(-1, Cy_File::Delete(Path("f.bin")));
    // A folder is no file.
    EXPECT_EQ(-1, file.Open(Path(""), Cy_File::modeRead));
}

TEST_F(CyFileTest, FoldersMadeListedAndMatched)
{
    EXPECT_EQ(1, Cy_Dir::IsExist(Path("")));
    EXPECT_EQ(0, Cy_Dir::IsExist(Path("x/y")));
    ASSERT_EQ(0, Cy_Dir::MakeDir(Path("x/y/z")));
    // Making a folder that already exists is a success, and the first call created the missing
    // parents too. A file in the middle of the path makes it fail, as the a.js case below shows.
    EXPECT_EQ(0, Cy_Dir::MakeDir(Path("x/y/z")));
    EXPECT_EQ(1, Cy_Dir::IsExist(Path("x/y")));
    for (const char* name : {"b.JS", "a.js", "c.json", "d.txt"})
        std::ofstream(m_root + "/x/" + name) << name;
    EXPECT_EQ(0, Cy_Dir::IsExist(Path("x/a.js")));
    EXPECT_EQ(-1, Cy_Dir::MakeDir(Path("x/a.js/sub")));

    Cy_XStrArray names;
    ASSERT_EQ(5, Cy_Dir::GetList(Path("x"), names));
    std::u16string all;
    for (int32_t i = 0; i < names.GetSize(); ++i)
        all += std::u16string(names.GetAt(i).GetString()) + u" ";
    EXPECT_EQ(u"a.js b.JS c.json d.txt y ", all);
    // The pattern ignores the case of ASCII letters and must cover the whole name, so b.JS counts
    // and c.json does not. The folder y is left out of file lists even when the pattern fits it.
    ASSERT_EQ(2, Cy_Dir::GetFileList(Path("x"), Cy_XString(u"*.js"), names));
    EXPECT_EQ(u"a.js", std::u16string(names.GetAt(0).GetString()));
    EXPECT_EQ(u"b.JS", std::u16string(names.GetAt(1).GetString()));
    EXPECT_EQ(0, Cy_Dir::GetFileList(Path("x"), Cy_XString(u"y"), names));
    EXPECT_EQ(-1, Cy_Dir::GetList(Path("nope"), names));
    EXPECT_EQ(0, names.GetSize());

    // In "abcabd" the first "ab" leaves too much behind, so the star has to stretch to "abc" and
    // try again. The last row has many ways to split the same letters, and a matcher that tried
    // them all would take very long to answer.
    struct Row {
        const char16_t* name;
        const char16_t* pattern;
        int match;
    } rows[] = {
        {u"a.js", u"*", 1},          {u"a.js", u"?.JS", 1},       {u"a.json", u"*.js", 0},
        {u"a.json", u"*.js*", 1},    {u"abcabd", u"*ab?", 1},     {u"", u"*", 1},
        {u"", u"?", 0},              {u"x", u"", 0},              {u"\u00E9", u"\u00C9", 0},
        {u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", u"*a*a*a*a*a*a*a*a*c", 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.match, Cy_Dir::IsMatchName(row.name, row.pattern))
            << Cy_XString(row.name).ToUtf8String() << " " << Cy_XString(row.pattern).ToUtf8String();
}

TEST(CyPath, PurePathsAndNormalising)
{
    // The pure path is everything up to and including the last separator, with nothing tidied.
    // Normalising drops "." and lets ".." cancel the folder before it: "a/../../b" loses a, and
    // the second ".." stays because the path is relative. At a root such as "/", "C:\" or the
    // server name there is nothing left to cancel, so it is dropped. Mixed separators come out as
    // backslashes.
    struct Row {
        const char16_t* path;
        const char16_t* pure;
        const char16_t* normal;
    } rows[] = {
        {u"C:\\app\\boot.json", u"C:\\app\\", u"C:\\app\\boot.json"},
        {u"/a/./b/../c.js", u"/a/./b/../", u"/a/c.js"},
        {u"/a//b/", u"/a//b/", u"/a/b/"},
        {u"/../x", u"/../", u"/x"},
        {u"../../x/./y", u"../../x/./", u"../../x/y"},
        {u"a/../../b", u"a/../../", u"../b"},
        {u"C:\\a\\..\\..", u"C:\\a\\..\\", u"C:\\"},
        {u"\\\\srv\\share\\..\\b.json", u"\\\\srv\\share\\..\\", u"\\\\srv\\b.json"},
        {u"C:x\\..\\y", u"C:x\\..\\", u"C:y"},
        {u"name.txt", u"", u"name.txt"},
        {u"a\\b/c", u"a\\b/", u"a\\b\\c"},
        {u"", u"", u""},
        {u"/", u"/", u"/"},
    };
    for (const Row& row : rows) {
        Cy_XString path(row.path);
        EXPECT_EQ(std::u16string(row.pure), std::u16string(Cy_Path::GetPurePath(path).GetString()))
            << path.ToUtf8String();
        EXPECT_EQ(std::u16string(row.normal), std::u16string(Cy_Path::NormalizePath(path).GetString()))
            << path.ToUtf8String();
    }
}

}  // namespace
}  // namespace lumrt
