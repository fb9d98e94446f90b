// Running-application records and stored credentials in the profile file.
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"

#include "tests/PlatformLib/App/AppDataFolder_p.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

Cy_XString X(const char* text)
{
    return Cy_XString(text);
}

class PlatformAppRecordsTest : public AppDataFolderTest {
protected:
    void MakeFolder() { std::filesystem::create_directories(std::filesystem::path(ProfilePath()).parent_path()); }
    void WriteProfile(const std::string& text)
    {
        MakeFolder();
        std::ofstream(ProfilePath(), std::ios::binary) << text;
    }
    static size_t Count(const std::string& text, const std::string& what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }
    // (user, password) read back, or "-1" when the entry is missing.
    static std::string Read(const char* keyText, int32_t proxy)
    {
        Cy_XString user("u0"), password("p0");
        if (Cy_PlatformApp::ReadAuthInfo(X(keyText), proxy, user, password) != 0)
            return "-1";
        return std::string(user.GetString()) + "|" + password.GetString();
    }
};

TEST_F(PlatformAppRecordsTest, RunningRecords)
{
    // No folder: nothing is made.
    EXPECT_EQ(Cy_PlatformApp::MarkRunningInfo(X("app"), X("http://h/a.jadl"), 2), 0);
    EXPECT_FALSE(std::filesystem::exists(ProfilePath()));
    EXPECT_EQ(Cy_PlatformApp::GetRunningInfo(X("app"), X("http://h/a.jadl"), nullptr), -1);

    WriteProfile("<lumetra platform><key id=\"APP\" jadl=\"http://h/a.jadl\" width=\"800\"/></lumetra platform>");
    EXPECT_EQ(Cy_PlatformApp::MarkRunningInfo(X("app"), X("HTTP://h/a.jadl"), 2), 1);
    EXPECT_EQ(Cy_PlatformApp::MarkRunningInfo(X("app"), X("http://h/a.jadl"), 3), 1);
    int32_t pid = 0;
    EXPECT_EQ(Cy_PlatformApp::GetRunningInfo(X("app"), X("http://h/a.jadl"), &pid), 3);
    EXPECT_EQ(pid, int32_t(getpid()));
    EXPECT_EQ(Cy_PlatformApp::GetRunningInfo(X("app"), X("http://h/a.jadl"), nullptr), 3);
    EXPECT_EQ(Cy_PlatformApp::GetRunningInfo(X("app"), X("http://h/b.jadl"), nullptr), -1);
    const std::string file = ReadAll(ProfilePath());
    EXPECT_EQ(Count(file, "<key "), 1u) << file;
    EXPECT_NE(file.find("width=\"800\""), std::string::npos);
    EXPECT_NE(file.find("status=\"3\""), std::string::npos);

    // A damaged profile is moved aside, never overwritten.
    WriteProfile("<lumetra platform><key");
    EXPECT_EQ(Cy_PlatformApp::MarkRunningInfo(X("app"), X("u"), 1), 1);
    EXPECT_EQ(ReadAll(ProfilePath() + ".bad"), "<lumetra platform><key");
    EXPECT_EQ(Cy_PlatformApp::GetRunningInfo(X("app"), X("u"), nullptr), 1);
    struct stat info {};
    ASSERT_EQ(stat(ProfilePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(PlatformAppRecordsTest, CredentialsAreSealedPerEntryAndReadBackWhole)
{
    MakeFolder();
    EXPECT_EQ(Read("h:80", 0), "-1");
    ASSERT_EQ(Cy_PlatformApp::WriteAuthInfo(X("h:80"), 0, X("ann"), X("first")), 0);
    ASSERT_EQ(Cy_PlatformApp::WriteAuthInfo(X("H:80"), 0, X("ann"), X("pa:ss:word")), 0);
    ASSERT_EQ(Cy_PlatformApp::WriteAuthInfo(X("h:80"), 1, X("proxy"), X("secret")), 0);
    EXPECT_EQ(Read("h:80", 0), "ann|pa:ss:word");
    EXPECT_EQ(Read("h:80", 1), "proxy|secret");

    const std::string file = ReadAll(ProfilePath());
    EXPECT_EQ(Count(file, "<hainfo "), 1u) << file;
    EXPECT_EQ(Count(file, "haval="), 1u);
    EXPECT_EQ(Count(file, "<hpinfo "), 1u);
    // Nothing of the secrets is in the clear.
    for (const char* clear : {"ann", "pa:ss", "secret", "proxy"})
        EXPECT_EQ(file.find(clear), std::string::npos) << clear;
    EXPECT_TRUE(std::regex_search(file, std::regex("haval=\"[0-9A-F]+\"")));

    // A value moved to another entry or section does not open: the entry is
    // there, the outputs stay.
    std::smatch value;
    ASSERT_TRUE(std::regex_search(file, value, std::regex("haval=\"([0-9A-F]+)\"")));
    WriteProfile("<lumetra platform><hainfos><hainfo key=\"other\" haval=\"" + value[1].str() +
                 "\"/></hainfos><hpinfos><hpinfo key=\"h:80\" hpval=\"" + value[1].str() +
                 "\"/></hpinfos></lumetra platform>");
    EXPECT_EQ(Read("other", 0), "u0|p0");
    EXPECT_EQ(Read("h:80", 1), "u0|p0");
}

TEST_F(PlatformAppRecordsTest, RemovingAndDamagedProfiles)
{
    MakeFolder();
    ASSERT_EQ(Cy_PlatformApp::WriteAuthInfo(X("site"), 0, X("u"), X("p")), 0);
    ASSERT_EQ(Cy_PlatformApp::WriteAuthInfo(X("site"), 1, X("u"), X("p")), 0);
    EXPECT_EQ(Cy_PlatformApp::RemoveAuthInfo(X("SITE"), 0), 1);
    EXPECT_EQ(Read("site", 0), "-1");
    EXPECT_EQ(Read("site", 1), "u|p");
    EXPECT_EQ(Cy_PlatformApp::RemoveAuthInfo(X("nothing"), 0), 1);

    // A profile that does not parse is never overwritten by credentials.
    WriteProfile("<lumetra platform><hainfos>");
    EXPECT_EQ(Cy_PlatformApp::WriteAuthInfo(X("site"), 0, X("u"), X("p")), -1);
    EXPECT_EQ(Cy_PlatformApp::RemoveAuthInfo(X("site"), 0), 1);
    EXPECT_EQ(ReadAll(ProfilePath()), "<lumetra platform><hainfos>");
    EXPECT_EQ(Read("site", 0), "-1");
}

}  // namespace
