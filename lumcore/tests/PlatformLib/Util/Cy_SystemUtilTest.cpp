// The folders and folder aliases: every alias, case, a "%" without
// partner, a relative result against both kinds of base, folder text that
// itself holds "%" signs, folder codes, paths below others, versions and
// the names a version is read under.
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include "lumbase/text/Cy_TextEscape.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

class Cy_SystemUtilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/lum-sysutil-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        PointDataHomeAt(m_root + "/data");
        setenv("XDG_DOCUMENTS_DIR", (m_root + "/docs").c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_DOCUMENTS_DIR");
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    static void PointDataHomeAt(const std::string& folder)
    {
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    static std::string Convert(const char* path, const char* base = "")
    {
        Cy_XString out = Cy_SystemUtil::ConvertRealPath(Cy_XString(path), Cy_XString(base));
        return out.GetString() ? out.GetString() : "";
    }

    std::string m_root;
};

TEST_F(Cy_SystemUtilTest, AppFolderComesFromXdgDataHomeAndIsCreated)
{
    EXPECT_STREQ(Cy_SystemUtil::GetAppFolderPath().GetString(), (m_root + "/data/").c_str());
    EXPECT_TRUE(std::filesystem::is_directory(m_root + "/data"));

    // A relative value does not count: the folder falls back below HOME.
    setenv("HOME", m_root.c_str(), 1);
    PointDataHomeAt("relative/share");
    EXPECT_STREQ(Cy_SystemUtil::GetAppFolderPath().GetString(), (m_root + "/.local/share/").c_str());
}

TEST_F(Cy_SystemUtilTest, AliasesExpand)
{
    const std::string app = m_root + "/data/";
    const std::string exe = Cy_SystemUtil::GetExecutePath().GetString();
    ASSERT_FALSE(exe.empty());
    struct Row {
        const char* path;
        const char* base;
        std::string expected;
    } rows[] = {
        {"", "", ""},
        {"%USERAPP%a.xml", "", app + "a.xml"},
        {"%userapp%a.xml", "", app + "a.xml"},
        {"%INSTALLROOT%x", "", app + "lumetra/x"},
        {"%COMPONENT%", "", app + "lumetra/14/Component/"},
        {"%COMPONENT%m.so", "/opt/mods/", "/opt/mods/m.so"},
        {"%THEME%", "", app + "lumetra/14/Cache/Theme/"},
        {"%CACHE%c.db", "", app + "lumetra/14/Cache/c.db"},
        {"%CACHE%a.png", "", app + "lumetra/14/Cache/a.png"},
        {"%component%x", "C:\\comp\\", "C:\\comp\\x"},
        {"%MYDOCUMENT%f", "", m_root + "/docs/f"},
        {"%DOCUMENT%f", "", m_root + "/docs/f"},
        {"%EXECUTE%e", "", exe + "e"},
        {"%unknown%u", "", app + "lumetra/14/u"},
        {"%nope%x", "", app + "lumetra/14/x"},
        {"%%x", "", app + "lumetra/14/x"},
        {"%CACHE%%THEME%", "", app + "lumetra/14/Cache/" + app + "lumetra/14/Cache/Theme/"},
        {"/abs/50%off", "", "/abs/50%off"},
        {"/abs/50%", "", "/abs/50%"},
        {"rel/err.xml", "/base/dir", "/base/dir/rel/err.xml"},
        {"rel/err.xml", "", exe + "rel/err.xml"},
        {"http://h/e.xml", "", "http://h/e.xml"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Convert(row.path, row.base), row.expected) << row.path << " / " << row.base;
}

// Folder text from the environment or the caller is inserted as it is: its
// own "%" signs are never read as aliases (the expansion could otherwise
// loop, or grow without end).
TEST_F(Cy_SystemUtilTest, ExpandedFolderTextIsNotScannedAgain)
{
    const std::string folder = m_root + "/%USERAPP%";
    PointDataHomeAt(folder);
    EXPECT_EQ(Convert("%USERAPP%x"), folder + "/x");

    const std::string component = m_root + "/%COMPONENT%/";
    EXPECT_EQ(Convert("%COMPONENT%%component%x", component.c_str()), component + component + "x");
    const std::string documents = m_root + "/%COMPONENT%%MYDOCUMENT%";
    setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
    EXPECT_EQ(Convert("%MYDOCUMENT%f"), documents + "/f");
}

// The text aliases add is bounded: a long caller folder written many times
// would otherwise make the result grow with the product of the two. Past
// the bound the path expands to nothing; text without aliases is not held
// to it.
TEST_F(Cy_SystemUtilTest, AliasTextIsBounded)
{
    const std::string folder = "/" + std::string(4095, 'c') + "/";
    std::string path;
    for (int k = 0; k < 15; ++k)
        path += "%COMPONENT%";
    EXPECT_EQ(Convert(path.c_str(), folder.c_str()).size(), 15 * folder.size());
    path += "%COMPONENT%%COMPONENT%";
    EXPECT_TRUE(Convert(path.c_str(), folder.c_str()).empty());

    const std::string plain = "/" + std::string(100000, 'p');
    EXPECT_EQ(Convert(plain.c_str()), plain);

    // A host may lower the bound; 0 restores it.
    Cy_SystemUtil::SetMaxAliasTextBytes(8);
    EXPECT_EQ(Convert("%COMPONENT%x", "/123456/"), "/123456/x");
    EXPECT_TRUE(Convert("%COMPONENT%x", "/1234567/").empty());
    Cy_SystemUtil::SetMaxAliasTextBytes(0);
    EXPECT_EQ(Cy_SystemUtil::MaxAliasTextBytes(), 65536);
    EXPECT_EQ(Convert("%COMPONENT%x", "/1234567/"), "/1234567/x");
}

// A module's name is read inside the folder it is looked for in: a name
// that climbs out of it, or an absolute one, finds no version.
TEST_F(Cy_SystemUtilTest, ResourceVersionNamesStayInsideTheFolder)
{
    std::filesystem::create_directories(m_root + "/mods/sub");
    std::ofstream(m_root + "/outside.txt") << "lumetra-file-version:9.9";
    std::ofstream(m_root + "/mods/in.txt") << "lumetra-file-version:1.0";
    std::ofstream(m_root + "/mods/sub/deep.txt") << "lumetra-file-version:2.0";
    const std::string folder = m_root + "/mods";
    const std::string outside = m_root + "/outside.txt";
    const struct {
        std::string name;
        const char* version;
    } rows[] = {
        {"in.txt", "1.0"},
        {"sub/deep.txt", "2.0"},
        {"sub\\..\\in.txt", "1.0"},
        {"./sub/deep.txt", "2.0"},
        {"../outside.txt", ""},
        {"..\\outside.txt", ""},
        {"sub/../../outside.txt", ""},
        {outside, ""},
        {"\\" + outside.substr(1), ""},
        {"C:\\outside.txt", ""},
        {".", ""},
        {"sub/..", ""},
    };
    for (const auto& row : rows) {
        const Cy_XString version =
            Cy_SystemUtil::LoadResourceVersion(Cy_XString(row.name.c_str()), Cy_XString(folder.c_str()));
        EXPECT_STREQ(version.GetString() ? version.GetString() : "", row.version) << row.name;
    }
}

// A module is found by an address inside it: the base library carries no
// version note, and an address in no module names none.
TEST(Cy_SystemUtilVersionTest, AModulesVersionIsReadFromTheFileHoldingTheAddress)
{
    Cy_XString version("kept");
    EXPECT_EQ(Cy_SystemUtil::LoadModuleVersion(reinterpret_cast<const void*>(&CyEncodeXml), version),
              int32_t(0x80070002u));
    EXPECT_STREQ(version.GetString(), "kept");
    EXPECT_EQ(Cy_SystemUtil::LoadModuleVersion(nullptr, version), int32_t(0x8007007Eu));
    EXPECT_STREQ(version.GetString(), "kept");
}

}  // namespace

namespace {

TEST(Cy_SystemUtilVersionTest, VersionsComparePartByPartByLengthThenBytes)
{
    struct Row {
        const char* a;
        const char* b;
        int result;
    } rows[] = {
        {"1.0.10", "1.0.9", 1},
        {"1.2", "1.2.0", -1},
        {" 1.2\t", "1,2", 0},
        {"-1.2", "1.0", -1},
        {"-1.2", "-1.3", 1},
        {"", "", 0},
        {"", "1", -1},
        {"1", "", 1},
        {"010", "9", 1},
        {"+2,0", "2.0", 0},
        {"1.0.10", "1.0.10", 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Cy_SystemUtil::VersionCompare(Cy_XString(row.a), Cy_XString(row.b)), row.result)
            << row.a << " vs " << row.b;
}

}  // namespace

// Without XDG_DOCUMENTS_DIR the user-dirs file names the documents folder;
// an entry that is the home folder itself, or no file, gives ~/Documents.
TEST_F(Cy_SystemUtilTest, DocumentsFolderFollowsTheUserDirsFile)
{
    const char* savedHome = std::getenv("HOME");
    const std::string home = savedHome ? savedHome : "";
    const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string config = savedConfig ? savedConfig : "";
    setenv("HOME", m_root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (m_root + "/config").c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    std::filesystem::create_directories(m_root + "/config");
    const std::string file = m_root + "/config/user-dirs.dirs";
    struct Row {
        const char* content;
        std::string expected;
    } rows[] = {
        {nullptr, m_root + "/Documents/"},
        {"# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", m_root + "/Papers/"},
        {"XDG_DOCUMENTS_DIR=\"/srv/shared/docs/\"\n", "/srv/shared/docs/"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", m_root + "/Documents/"},
        {"XDG_DOCUMENTS_DIR=\"relative\"\n", m_root + "/Documents/"},
    };
    for (const Row& row : rows) {
        std::filesystem::remove(file);
        if (row.content)
            std::ofstream(file) << row.content;
        EXPECT_EQ(std::string(Cy_SystemUtil::GetMyDocumentPath().GetString()), row.expected)
            << (row.content ? row.content : "(no file)");
    }
    if (home.empty())
        unsetenv("HOME");
    else
        setenv("HOME", home.c_str(), 1);
    if (config.empty())
        unsetenv("XDG_CONFIG_HOME");
    else
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
}

TEST_F(Cy_SystemUtilTest, NormalFilePathsAreAbsoluteAndFolded)
{
    const std::string cwd = std::filesystem::current_path().string();
    const struct {
        const char* path;
        std::string expected;
    } rows[] = {
        {"", ""},
        {"C:\\a\\..\\b.png", "/b.png"},
        {"/x/./y//z.png", "/x/y/z.png"},
        {"sub/../pic.png", cwd + "/pic.png"},
        {"file:///tmp/a.png", "/tmp/a.png"},
        {"https://example.com/a.png", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(std::string(Cy_SystemUtil::GetNormalFilePath(Cy_XString(row.path)).GetString()), row.expected)
            << row.path;
}

namespace {

TEST(Cy_SystemUtilPathsTest, PathUnderOfComparesFoldedPartsWithoutCase)
{
    const struct {
        const char* path;
        const char* base;
        int under;
    } rows[] = {
        {"C:\\A\\b\\c.txt", "c:/a/B", 1},
        {"C:\\A", "C:\\A\\b", 0},
        {"C:\\Ab", "C:\\A", 0},
        {"C:\\A", "C:\\A", 1},
        {"C:\\A\\", "c:\\a", 1},
        {"/srv//data/./x/../y.db", "/srv/data/", 1},
        {"/srv/data/../secret", "/srv/data", 0},
        {"/srv/data", "/", 1},
        {"\\\\host\\share\\f", "\\\\host\\share", 1},
        {"host\\share\\f", "\\\\host\\share", 0},
        {"D:\\A\\b", "C:\\A", 0},
        {"rel/a/b", "rel/a", 1},
        {"", "C:\\A", 0},
        {"C:\\A", "", 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Cy_SystemUtil::IsPathUnderOf(Cy_XString(row.path), Cy_XString(row.base)), row.under)
            << row.path << " under " << row.base;
}

}  // namespace

// Folder codes answer the XDG folders with a "/" at the end; a request
// flag in the high byte changes nothing, an unknown code empties out.
TEST_F(Cy_SystemUtilTest, FolderCodesAnswerTheUserFolders)
{
    auto saved = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    };
    const auto home = saved("HOME");
    const auto config = saved("XDG_CONFIG_HOME");
    const auto cache = saved("XDG_CACHE_HOME");
    setenv("HOME", m_root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (m_root + "/config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (m_root + "/cache/").c_str(), 1);
    std::filesystem::create_directories(m_root + "/config");
    std::ofstream(m_root + "/config/user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n";
    const struct {
        int code;
        int found;
        std::string folder;
    } rows[] = {
        {Cy_SystemUtil::kFolderPersonal, 1, m_root + "/docs/"},
        {Cy_SystemUtil::kFolderPersonal | 0x8000, 1, m_root + "/docs/"},
        {Cy_SystemUtil::kFolderDesktop, 1, m_root + "/Bureau/"},
        {Cy_SystemUtil::kFolderPictures, 1, m_root + "/Pictures/"},
        {Cy_SystemUtil::kFolderAppData, 1, m_root + "/config/"},
        {Cy_SystemUtil::kFolderLocalAppData, 1, m_root + "/data/"},
        {Cy_SystemUtil::kFolderInternetCache, 1, m_root + "/cache/"},
        {Cy_SystemUtil::kFolderProfile, 1, m_root + "/"},
        {0x25, 0, ""},
        {-1, 0, ""},
    };
    for (const auto& row : rows) {
        Cy_XString out("left over");
        EXPECT_EQ(Cy_SystemUtil::GetFolderPath(row.code, out), row.found) << row.code;
        EXPECT_EQ(std::string(out.GetString() ? out.GetString() : ""), row.folder) << row.code;
        Cy_XString older;
        EXPECT_EQ(Cy_SystemUtil::GetSpacialFolderPath(row.code, older), row.found) << row.code;
    }
    // Asking creates nothing.
    EXPECT_FALSE(std::filesystem::exists(m_root + "/Bureau"));

    unsetenv("HOME");
    Cy_XString out("left over");
    EXPECT_EQ(Cy_SystemUtil::GetFolderPath(Cy_SystemUtil::kFolderProfile, out), 0);
    EXPECT_TRUE(out.IsEmpty());
    restore("HOME", home);
    restore("XDG_CONFIG_HOME", config);
    restore("XDG_CACHE_HOME", cache);
}

// Inside the documents folder means inside it once links are followed: a
// sibling whose name begins with the folder's, a ".." and a link placed in
// the folder that leads out all count as outside.
TEST_F(Cy_SystemUtilTest, PersonalPathsLieInsideTheRealDocumentsFolder)
{
    std::filesystem::create_directories(m_root + "/docs/sub");
    std::filesystem::create_directories(m_root + "/docsX");
    std::filesystem::create_directories(m_root + "/out");
    std::filesystem::create_directory_symlink(m_root + "/out", m_root + "/docs/link");
    const struct {
        std::string path;
        int personal;
    } rows[] = {
        {m_root + "/docs/f.txt", 1},
        {m_root + "/docs/sub/f.txt", 1},
        {m_root + "/docs/sub/../f.txt", 1},
        {m_root + "/docsX/f.txt", 0},
        {m_root + "/docs/../out/f.txt", 0},
        {m_root + "/docs/link/f.txt", 0},
        {m_root + "/docs", 0},
        {m_root + "/docs/missing/f.txt", 0},
        {"", 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Cy_SystemUtil::IsPersonalPath(Cy_XString(row.path.c_str())), row.personal) << row.path;
}
