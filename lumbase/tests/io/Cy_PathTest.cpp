/*
 * Checks path handling and folder operations, from pure string work to real directories. The
 * CyPath tests touch no disk: they split, compose and normalize paths and decide whether one lies
 * inside a folder. The CyFolder tests build a temporary tree with standard library calls, pass its
 * path in backslash form through Engine, and compare the outcome with std::filesystem or with the
 * returned names. Listing functions append to the caller's array or clear it depending on the
 * call, so several tests put entries in first.
 */
#include "lumbase/io/Cy_Folder.h"
#include "lumbase/io/Cy_Path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Converts to standard strings in array order, so comparisons check order as well as content.
std::vector<std::string> Names(const Cy_XStrArray& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.GetCount(); ++i)
        out.push_back(list.GetAt(i).GetString());
    return out;
}

// A fresh temporary folder, removed with everything in it.
class CyFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The string must be modifiable, as mkdtemp writes the final name into it.
        std::string templ = (fs::temp_directory_path() / "cyfolderXXXXXX").string();
        ASSERT_NE(::mkdtemp(templ.data()), nullptr);
        root = templ;
    }
    void TearDown() override
    {
        // The error_code overload reports failure without throwing, so cleanup cannot raise an
        // exception out of TearDown.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void Touch(const std::string& rel)
    {
        std::ofstream(root + "/" + rel) << "x";
    }
    // The folder in the engine's own form: drive letter and backslashes.
    std::string Engine(const std::string& rel = "") const
    {
        // The "C:" has no counterpart on disk; it is dropped again when the path is turned into
        // system form. A root of /tmp/q with rel "a/b" becomes C:\tmp\q\a\b.
        std::string s = "C:" + root + (rel.empty() ? "" : "/" + rel);
        std::replace(s.begin(), s.end(), '/', '\\');
        return s;
    }
    std::string root;
};

} // namespace

TEST(CyPath, SplitsAndComposes)
{
    // The extension starts at the last dot, so "file.tar.gz" splits into "file.tar" and "gz". The
    // drive is held without its colon and the folder without a trailing backslash.
    Cy_Path p("C:\\dir\\file.tar.gz");
    EXPECT_STREQ(p.GetDrive(), "C");
    EXPECT_STREQ(p.GetDir(), "\\dir");
    EXPECT_STREQ(p.GetName(), "file.tar");
    EXPECT_STREQ(p.GetExt(), "gz");
    EXPECT_STREQ(p.GetFullPath(), "C:\\dir\\file.tar.gz");
    EXPECT_STREQ(p.GetPurePath(), "C:\\dir");

    p.SetFileName("other");
    EXPECT_STREQ(p.GetFullPath(), "C:\\dir\\other.gz");
    p.SetFileExt("txt");
    p.SetDrive("D");
    EXPECT_STREQ(p.GetFullPath(), "D:\\dir\\other.txt");
    // Replaces drive and folder together, adds the missing backslash after the colon and keeps
    // name and extension. An empty path, as in the next call, changes nothing.
    p.SetPath("E:sub");
    EXPECT_STREQ(p.GetFullPath(), "E:\\sub\\other.txt");
    p.SetPath("");
    EXPECT_STREQ(p.GetFullPath(), "E:\\sub\\other.txt");

    // Without a backslash the whole text counts as folder, not as file name, yet the full path
    // still comes back unchanged.
    Cy_Path plain("readme");
    EXPECT_STREQ(plain.GetDir(), "readme");
    EXPECT_TRUE(plain.GetName().IsEmpty());
    EXPECT_STREQ(plain.GetFullPath(), "readme");

    Cy_Path slashes("a/b.txt"); // only backslashes separate folders
    EXPECT_STREQ(slashes.GetDir(), "a/b.txt");

    // A trailing dot gives an empty extension, and composing the path again drops the dot.
    Cy_Path rootFile("C:\\f.");
    EXPECT_STREQ(rootFile.GetName(), "f");
    EXPECT_TRUE(rootFile.GetExt().IsEmpty());
    EXPECT_STREQ(rootFile.GetFullPath(), "C:\\f");
}

TEST(CyPath, NormalizePath)
{
    // A ".." removes the part before it. In "a\..\..\c" the first cancels "a" and the second has
    // nothing left to cancel, so it stays: "..\c". In a rooted path the surplus ".." is discarded
    // instead, and a single leading separator gains "C:", while a double one is kept as a share
    // prefix.
    const char* cases[][2] = {
        {"a\\b\\..\\c", "a\\c"},
        {"x\\a\\..", "x"},
        {"a\\..\\c", "c"},
        {"a\\..\\..\\c", "..\\c"},
        {"..\\..\\x", "..\\..\\x"},
        {"\\\\srv\\share", "\\\\srv\\share"},
        {"/a//b/./c/../d", "C:\\a\\b\\d"},
        {"\\..\\x", "C:\\x"},
        {"C:\\..\\x", "C:\\x"},
        {"C:\\a\\..", "C:\\"},
        {"a\\.\\b\\.", "a\\b"},
        {"a\\..b\\c", "a\\..b\\c"},
        {"", ""},
    };
    for (auto& c : cases)
        EXPECT_STREQ(Cy_Path::NormalizePath(c[0]), c[1]) << c[0];
}

TEST(CyPath, IsInsideFolder)
{
    EXPECT_EQ(Cy_Path::IsInsideFolder("C:\\data", "a\\b.txt"), 1);
    EXPECT_EQ(Cy_Path::IsInsideFolder("C:\\data", "a\\..\\b.txt"), 1);
    EXPECT_EQ(Cy_Path::IsInsideFolder("C:\\data", "..\\secret"), 0);
    // Resolves to C:\data2\x, which begins with the same characters as C:\data but is a sibling,
    // so a plain prefix comparison would wrongly accept it.
    EXPECT_EQ(Cy_Path::IsInsideFolder("C:\\data", "..\\data2\\x"), 0);
    EXPECT_EQ(Cy_Path::IsInsideFolder("C:\\data", "C:\\other\\x"), 0);
    // An absolute second argument is not joined to the folder: this one normalizes to C:\data\x
    // and is inside, while C:\other\x above is not.
    EXPECT_EQ(Cy_Path::IsInsideFolder("C:\\data", "/data/x"), 1);
    EXPECT_EQ(Cy_Path::IsInsideFolder("rel", "..\\..\\x"), 0);
}

TEST(CyPath, IsAbsolutePathAndSystemForm)
{
    for (const char* yes : {"C:\\x", "\\x", "/x", "file://x"})
        EXPECT_EQ(Cy_Dir::IsAbsolutePath(yes), 1) << yes;
    // A double colon does not make a name absolute, and neither does an empty string.
    for (const char* no : {"a.txt", "./a.txt", "Base::a.xml", ""})
        EXPECT_EQ(Cy_Dir::IsAbsolutePath(no), 0) << no;

    EXPECT_EQ(CySystemPath("C:\\tmp\\x"), "/tmp/x");
    EXPECT_EQ(CySystemPath("C:"), "/");
    EXPECT_EQ(CySystemPath("sub\\x"), "sub/x");
    EXPECT_STREQ(Cy_Dir::GetSystemRootDir(), "C:\\");
}

TEST_F(CyFolder, MakeDelMoveAndExist)
{
    // Three levels are missing here, so MakeDir has to create the parents as well. Repeating it on
    // an existing folder still returns 1, but a path occupied by a file returns 0.
    std::string deep = Engine("a\\b\\c");
    EXPECT_EQ(Cy_Dir::MakeDir(deep.c_str()), 1);
    EXPECT_TRUE(fs::is_directory(root + "/a/b/c"));
    EXPECT_EQ(Cy_Dir::MakeDir(deep.c_str()), 1);
    EXPECT_EQ(Cy_Dir::IsDir(deep.c_str()), 1);
    EXPECT_EQ(Cy_Dir::IsExist((deep + "\\").c_str()), 1);
    EXPECT_EQ(Cy_Dir::IsExist(("file://" + root + "/a").c_str()), 1);
    EXPECT_EQ(Cy_Dir::IsExist(Engine("missing").c_str()), 0);
    EXPECT_EQ(Cy_Dir::IsExist(""), 0);

    Touch("a/b/f.txt");
    EXPECT_EQ(Cy_Dir::IsExist(Engine("a\\b\\f.txt").c_str()), 1);
    EXPECT_EQ(Cy_Dir::IsDir(Engine("a\\b\\f.txt").c_str()), 0);
    EXPECT_EQ(Cy_Dir::MakeDir(Engine("a\\b\\f.txt").c_str()), 0);
    EXPECT_EQ(Cy_Dir::DelDir(Engine("a\\b").c_str()), 0); // not empty
    EXPECT_EQ(Cy_Dir::DelDir(deep.c_str()), 1);
    EXPECT_FALSE(fs::exists(root + "/a/b/c"));

    EXPECT_EQ(Cy_Dir::MoveDir(Engine("a\\b").c_str(), Engine("moved").c_str()), 1);
    EXPECT_TRUE(fs::exists(root + "/moved/f.txt"));
    // A plain file at the target makes the move fail.
    Touch("other");
    EXPECT_EQ(Cy_Dir::MoveDir(Engine("moved").c_str(), Engine("other").c_str()), 0);
}

TEST_F(CyFolder, Listings)
{
    Touch("a.txt");
    Touch("B.TXT");
    Touch("c.js");
    fs::create_directory(root + "/sub");
    Touch("sub/b.txt");

    Cy_XStrArray files;
    Cy_XStrArray folders;
    // The last argument selects what is listed: 2 gives files, 1 gives folders. The mask ignores
    // case, and the file in "sub" is not reached.
    EXPECT_EQ(cy_getfilelist(Engine().c_str(), files, "*.txt", 2), 2);
    auto names = Names(files);
    // The listing order is not relied on here. Sorting by byte value puts capitals first.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"B.TXT", "a.txt"}));
    EXPECT_EQ(cy_getfilelist(Engine().c_str(), folders, "*", 1), 1);
    EXPECT_EQ(Names(folders), (std::vector<std::string>{"sub"}));
    EXPECT_EQ(cy_getfilelist(Engine().c_str(), folders, "*.none", 3), 0);
    EXPECT_EQ(cy_getfilelist(Engine("missing").c_str(), folders, "*", 3), 0);
    EXPECT_EQ(folders.GetCount(), 1); // never emptied

    fs::remove(root + "/B.TXT");
    Cy_XStrArray tree;
    // With 1 the search descends into subfolders, and names come back relative to the start
    // folder, joined by backslashes. The last argument is put in front of them when not empty.
    EXPECT_EQ(cy_findfilelist(Engine().c_str(), tree, "*.txt", 1, ""), 2);
    EXPECT_EQ(Names(tree), (std::vector<std::string>{"a.txt", "sub\\b.txt"}));
    Cy_XStrArray prefixed;
    EXPECT_EQ(cy_findfilelist(Engine().c_str(), prefixed, "*.txt", 1, "top"), 2);
    EXPECT_EQ(Names(prefixed), (std::vector<std::string>{"top\\a.txt", "top\\sub\\b.txt"}));
    // With 0 the search stays in the start folder, leaving just a.txt.
    Cy_XStrArray flat;
    EXPECT_EQ(cy_findfilelist(Engine().c_str(), flat, "*.txt", 0, ""), 1);
}

TEST_F(CyFolder, GetListByExtension)
{
    Touch("b.xml");
    Touch("a.js");
    Touch("C.JS");
    Touch("Red.JTHEME");
    Touch("notjs");
    fs::create_directory(root + "/xml");
    Cy_XStrArray list;
    EXPECT_GE(list.Add("old"), 0);
    // Three files match regardless of case, and the existing "old" brings the returned total to 4.
    // The whole array is sorted, earlier entries included. The folder "xml" and the file "notjs"
    // do not match, having no such extension.
    EXPECT_EQ(Cy_Dir::GetList(Engine().c_str(), list, "JS;xml"), 4);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"C.JS", "a.js", "b.xml", "old"}));

    Cy_XStrArray themes;
    EXPECT_EQ(Cy_Dir::GetList(Engine().c_str(), themes, "jtheme"), 1);
    EXPECT_EQ(Names(themes), (std::vector<std::string>{"Red.JTHEME"}));

    Cy_XStrArray all;
    EXPECT_GE(all.Add("dropped"), 0);
    // A null extension list behaves differently: earlier entries are discarded and the folder
    // counts too, so five files plus "xml" make 6.
    EXPECT_EQ(Cy_Dir::GetList(Engine().c_str(), all, nullptr), 6);
    EXPECT_EQ(all.Find("dropped"), -1);
}
