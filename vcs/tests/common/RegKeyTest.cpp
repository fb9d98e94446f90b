// CAdaptorRegKey over a scratch registry store, and ToolProbe's look-up of
// a tool through it.
#include "vcs/common/export/ToolProbe.h"
#include "vcs/common/registry/CAdaptorRegKey.h"

#include "ScopedVariable.h"
#include "tests/TiRegistryStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

const CString kBase = u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio";

TEST(AdaptorRegKey, OpensReadsWritesAndEnumerates)
{
    TiRegistryStore store;
    CAdaptorRegKey key;
    // Without create a missing key does not open; with it, it is made.
    EXPECT_EQ(key.Open(plat::HKEY_CURRENT_USER, kBase + u"\\SVN", 0), 0);
    EXPECT_EQ(key.GetHandle(), nullptr);
    EXPECT_EQ(key.Open(plat::HKEY_CURRENT_USER, kBase + u"\\SVN", 1), 1);

    // A missing value leaves the string as it was.
    CString value = u"kept";
    EXPECT_EQ(key.ReadString(u"LastRepository", value), 0);
    EXPECT_EQ(value, CString(u"kept"));

    // "x" is a REG_SZ of 4 bytes: the character and the terminating zero.
    ASSERT_EQ(key.WriteString(u"LastRepository", u"x"), 1);
    uint32_t type = 0;
    uint32_t size = 0;
    ASSERT_EQ(plat::RegQueryValueExW(key.GetHandle(), u"LastRepository", nullptr, &type, nullptr, &size), 0u);
    EXPECT_EQ(type, plat::REG_SZ);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(key.ReadString(u"LastRepository", value), 1);
    EXPECT_EQ(value, CString(u"x"));

    // The 512-byte buffer: 255 characters read, 256 do not.
    const CString longest(u'a', 255);
    const CString tooLong(u'b', 256);
    ASSERT_EQ(key.WriteString(u"Longest", longest), 1);
    ASSERT_EQ(key.WriteString(u"TooLong", tooLong), 1);
    value = u"kept";
    EXPECT_EQ(key.ReadString(u"Longest", value), 1);
    EXPECT_EQ(value, longest);
    value = u"kept";
    EXPECT_EQ(key.ReadString(u"TooLong", value), 0);
    EXPECT_EQ(value, CString(u"kept"));

    EXPECT_EQ(key.DeleteValue(u"Longest"), 1);
    EXPECT_EQ(key.ReadString(u"Longest", value), 0);
    EXPECT_EQ(key.DeleteValue(u"Longest"), 0);

    // A URL is one subkey name ("/" is fine); one holding "\" is refused.
    CAdaptorRegKey login;
    EXPECT_EQ(login.Open(plat::HKEY_CURRENT_USER, kBase + u"\\SVN", u"svn://h/R", 1), 1);
    EXPECT_EQ(login.WriteString(u"UserName", u"u"), 1);
    EXPECT_EQ(login.Open(plat::HKEY_CURRENT_USER, kBase + u"\\SVN", u"http://h\\x", 1), 0);
    EXPECT_EQ(login.GetHandle(), nullptr);
    EXPECT_EQ(login.Open(plat::HKEY_CURRENT_USER, kBase + u"\\SVN", u"", 1), 0);
    login.Close();

    CString name;
    EXPECT_EQ(key.EnumSubKey(0, name), 1);
    EXPECT_EQ(name, CString(u"svn://h/R"));
    EXPECT_EQ(key.EnumSubKey(1, name), 0);
    EXPECT_EQ(key.EnumSubKey(-1, name), 0);

    // Closing twice is harmless; a closed holder reads and writes nothing.
    key.Close();
    key.Close();
    EXPECT_EQ(key.ReadString(u"LastRepository", value), 0);
    EXPECT_EQ(key.WriteString(u"LastRepository", u"y"), 0);
    EXPECT_EQ(plat::RegOpenKeyCount(), 0u);
}

TEST(AdaptorRegKey, MachineKeysOpenForReading)
{
    TiRegistryStore store;
    CAdaptorRegKey key;
    // The machine part is read-only: it is never created, and a missing
    // key does not open.
    EXPECT_EQ(key.Open(plat::HKEY_LOCAL_MACHINE, u"SOFTWARE\\CVS\\PServer", 1), 0);
    EXPECT_EQ(key.Create(plat::HKEY_LOCAL_MACHINE, u"SOFTWARE\\CVS\\PServer"), 0);
}

// A fixture that puts PATH back.
class ToolProbeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/lumvcsprobe.XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::string MakeProgram(const std::string& subfolder, const std::string& name)
    {
        const std::string dir = m_folder + "/" + subfolder;
        std::filesystem::create_directories(dir);
        const std::string path = dir + "/" + name;
        std::ofstream(path) << "#!/bin/true\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        return path;
    }

    ScopedVariable m_path{"PATH", std::nullopt};
    std::string m_folder;
};

TEST_F(ToolProbeTest, RegistryValueFirstThenThePath)
{
    TiRegistryStore store;
    const std::string inPath = MakeProgram("bin", "svn");
    const std::string installed = MakeProgram("install", "svn");
    m_path.Set("relative:" + m_folder + "/bin");
    const CString key = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\svn.exe";

    // No value: the first program of PATH's absolute folders.
    EXPECT_EQ(lumvcs::ProbeTool(plat::HKEY_CURRENT_USER, key, u"Path", lumvcs::ToolValue::Folder, "svn"), inPath);

    CAdaptorRegKey writer;
    ASSERT_EQ(writer.Open(plat::HKEY_CURRENT_USER, key, 1), 1);
    ASSERT_EQ(writer.WriteString(u"Path", CString::FromUtf8(m_folder + "/install")), 1);
    EXPECT_EQ(lumvcs::ProbeTool(plat::HKEY_CURRENT_USER, key, u"Path", lumvcs::ToolValue::Folder, "svn"), installed);
    // A value naming the file itself, and one naming nothing.
    ASSERT_EQ(writer.WriteString(u"File", CString::FromUtf8(installed)), 1);
    EXPECT_EQ(lumvcs::ProbeTool(plat::HKEY_CURRENT_USER, key, u"File", lumvcs::ToolValue::File, "svn"), installed);
    ASSERT_EQ(writer.WriteString(u"File", u"/nowhere/svn"), 1);
    EXPECT_EQ(lumvcs::ProbeTool(plat::HKEY_CURRENT_USER, key, u"File", lumvcs::ToolValue::File, "svn"), inPath);

    m_path.Set("relative");
    EXPECT_EQ(lumvcs::ProbeTool(plat::HKEY_CURRENT_USER, key, u"None", lumvcs::ToolValue::Folder, "svn"), "");
}

}  // namespace
