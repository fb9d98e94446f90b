// Passwords protected for the current user: the key file, the stored
// form, and what a value that does not open gives back.
#include "vcs/common/auth/RepositoryLogins.h"
#include "vcs/common/registry/CAdaptorRegKey.h"
#include "vcs/common/secrets/SecretText.h"

#include "platform/crypto/DataProtect.h"
#include "platform/debug/DebugOutput.h"

#include "ScopedVariable.h"
#include "tests/TiRegistryStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Each test gets a data folder of its own ("a user"); the previous one is
// put back after it.
class SecretText : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_first = MakeFolder();
        m_second = MakeFolder();
        UseUser(m_first);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_first);
        std::filesystem::remove_all(m_second);
    }
    static std::string MakeFolder()
    {
        char folder[] = "/tmp/lumvcssecret.XXXXXX";
        return mkdtemp(folder) ? folder : "";
    }
    void UseUser(const std::string& folder) { m_data.Set(folder); }

    ScopedVariable m_data{"XDG_DATA_HOME", std::nullopt};
    std::string m_first;
    std::string m_second;
};

TEST_F(SecretText, RoundTripsWithAFreshNonceEachTime)
{
    const CString password = u"p\u00e4ss w\"rd\u20ac";
    CString first, second;
    ASSERT_TRUE(lumvcs::ProtectSecretText(password, first));
    ASSERT_TRUE(lumvcs::ProtectSecretText(password, second));
    EXPECT_TRUE(first.view().starts_with(u"lpd1:"));
    EXPECT_NE(first, second);
    EXPECT_EQ(first.Find(password.GetString()), -1);
    EXPECT_EQ(lumvcs::UnprotectSecretText(first), password);
    EXPECT_EQ(lumvcs::UnprotectSecretText(second), password);

    // The key: 0600 in a 0700 folder.
    struct stat key {}, folder {};
    ASSERT_EQ(stat(plat::ProtectKeyPath().c_str(), &key), 0);
    ASSERT_EQ(stat((m_first + "/lumetra/keys").c_str(), &folder), 0);
    EXPECT_EQ(key.st_mode & 0777, 0600u);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(key.st_size, 32);
}

TEST_F(SecretText, AValueThatDoesNotOpenComesBackUnchanged)
{
    CString stored;
    ASSERT_TRUE(lumvcs::ProtectSecretText(u"secret", stored));
    CString flipped = stored;
    const int at = flipped.GetLength() - 6;
    flipped.SetAt(at, flipped[at] == u'A' ? u'B' : u'A');
    const CString rows[] = {
        u"plain",
        u"",
        u"lpd1:",
        u"lpd1:not base64!",
        u"lpd1:QUJD",  // Base64 of a text too short to be sealed
        stored.Left(stored.GetLength() - 4),
        flipped,
    };
    for (const CString& row : rows)
        EXPECT_EQ(lumvcs::UnprotectSecretText(row), row) << row.ToUtf8();

    // Another user has another key: the value stays as it is stored, and
    // reading makes no key.
    UseUser(m_second);
    EXPECT_EQ(lumvcs::UnprotectSecretText(stored), stored);
    EXPECT_FALSE(std::filesystem::exists(plat::ProtectKeyPath()));
}

TEST_F(SecretText, AKeyOthersMayReadIsRefused)
{
    CString stored;
    ASSERT_TRUE(lumvcs::ProtectSecretText(u"secret", stored));
    ASSERT_EQ(chmod(plat::ProtectKeyPath().c_str(), 0640), 0);
    EXPECT_EQ(lumvcs::UnprotectSecretText(stored), stored);
    CString again = u"left";
    EXPECT_FALSE(lumvcs::ProtectSecretText(u"secret", again));
    EXPECT_TRUE(again.IsEmpty());
    ASSERT_EQ(chmod(plat::ProtectKeyPath().c_str(), 0600), 0);
    EXPECT_EQ(lumvcs::UnprotectSecretText(stored), CString(u"secret"));

    // A key that is a link is not followed.
    const std::string key = plat::ProtectKeyPath();
    std::filesystem::rename(key, key + ".real");
    std::filesystem::create_symlink(key + ".real", key);
    EXPECT_EQ(lumvcs::UnprotectSecretText(stored), stored);
}

TEST_F(SecretText, SavedLoginsKeepNoPasswordInTheStore)
{
    TiRegistryStore store;
    const CString tool = u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio\\SVN";
    const CString password = u"Hunter2-\u00fcber";
    CRepositoryAuthList logins;
    logins.Add(u"svn://h/R", u"u", password);
    logins.Add(u"http://h\\share", u"w", u"other");  // no key name: kept, not saved
    logins.Add(u"https://h/x y", u"v", u"second");
    std::vector<std::string> notes;
    const plat::DebugSink previous = plat::SetDebugSink([&](std::string_view text) { notes.emplace_back(text); });
    EXPECT_EQ(lumvcs::SaveRepositoryLogins(plat::HKEY_CURRENT_USER, tool, logins), 2);
    plat::SetDebugSink(previous);
    EXPECT_EQ(notes, std::vector<std::string>{"lumvcs: a login whose URL holds \"\\\" is kept for this session only\n"});
    EXPECT_EQ(logins.GetCount(), 3);

    // Neither the UTF-8 nor the UTF-16 bytes of a password are in any file.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    ASSERT_NE(config, nullptr);
    int files = 0;
    for (const CString& secret : {password, CString(u"second")}) {
        const std::string utf8 = secret.ToUtf8();
        const std::string utf16(reinterpret_cast<const char*>(secret.GetString()), secret.GetLength() * 2);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(config)) {
            if (!entry.is_regular_file())
                continue;
            ++files;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(bytes.find(utf8), std::string::npos) << entry.path();
            EXPECT_EQ(bytes.find(utf16), std::string::npos) << entry.path();
        }
    }
    EXPECT_GT(files, 0);

    // Read back, in the order of the subkeys; a password stored in the
    // clear (by hand, or by an older build) is taken as it stands.
    CAdaptorRegKey clear;
    ASSERT_EQ(clear.Open(plat::HKEY_CURRENT_USER, tool, u"svn://old", 1), 1);
    ASSERT_EQ(clear.WriteString(u"UserName", u"o"), 1);
    ASSERT_EQ(clear.WriteString(u"PassWord", u"plain"), 1);
    clear.Close();
    CRepositoryAuthList loaded;
    EXPECT_EQ(lumvcs::LoadRepositoryLogins(plat::HKEY_CURRENT_USER, tool, loaded), 3);
    CString user, read;
    EXPECT_EQ(loaded.Lookup(u"svn://h/R", user, read), 1);
    EXPECT_EQ(read, password);
    EXPECT_EQ(loaded.Lookup(u"https://h/x y", user, read), 0);
    EXPECT_EQ(read, CString(u"second"));
    EXPECT_EQ(loaded.Lookup(u"svn://old", user, read), 2);
    EXPECT_EQ(read, CString(u"plain"));
    EXPECT_EQ(plat::RegOpenKeyCount(), 0u);
}

}  // namespace
