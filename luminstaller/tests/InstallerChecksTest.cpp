// The start-up checks against a temporary registry store, a temporary
// prefix and a faked free space.
#include "Cy_InstallRegistration.h"
#include "Cy_InstallerChecks.h"
#include "Cy_Registry.h"
#include "TempRegistryStore.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace Cy_InstallerChecks;

class Checks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.Ready());
        setenv("LC_ALL", "C", 1);
        prefix = store.Root() + "/prefix";
        std::filesystem::create_directories(prefix);
        SetFreeSpaceReader([this](const std::string&, uint64_t& bytes) {
            bytes = freeBytes;
            return readable;
        });
    }
    void TearDown() override { SetFreeSpaceReader(nullptr); }

    // Runs the checks: whether they pass, and every text asked or shown.
    std::pair<bool, std::vector<std::string>> RunChecks(bool prompts, bool answer)
    {
        std::vector<std::string> texts;
        const bool passed = Cy_InstallerChecks::Run(prefix, prompts,
                                {[&](const std::string& text) {
                                     texts.push_back("ask: " + text);
                                     return answer;
                                 },
                                 [&](const std::string& text) { texts.push_back("show: " + text); }});
        return {passed, texts};
    }
    void Installed(const char* version)
    {
        Cy_Registry entry;
        ASSERT_TRUE(entry.Create(plat::HKEY_CURRENT_USER, Cy_InstallRegistration::kUninstallKey));
        ASSERT_TRUE(entry.SetText("DisplayVersion", version));
    }

    plat_test::TempRegistryStore store;
    std::string prefix;
    uint64_t freeBytes = uint64_t(100) << 20;
    bool readable = true;
};

TEST_F(Checks, TheInstalledVersionDecidesWhatIsAsked)
{
    using Texts = std::vector<std::string>;
    EXPECT_EQ(RunChecks(true, true), std::make_pair(true, Texts{})) << "nothing installed";
    Installed("");
    EXPECT_EQ(RunChecks(true, true), std::make_pair(true, Texts{})) << "no DisplayVersion";
    struct Row {
        const char* installed;
        bool prompts;
        bool answer;
        bool passes;
        Texts texts;
    } rows[] = {
        {"14.0.0.143", true, true, true,
         {"ask: The version ( 14.0.0.143 ) that is in use currently. Do you want to continue with installation?"}},
        {"14.0.0.143", true, false, false,
         {"ask: The version ( 14.0.0.143 ) that is in use currently. Do you want to continue with installation?"}},
        {"14.0.0.143", false, false, true, {}},
        {"14.0.0", true, true, true,
         {"ask: Current program ( 14.0.0 ) will be updated with the latest version ( 14.0.0.143 ). Do you want to "
          "update it, now?"}},
        {"14.0.0", false, false, true, {}},
        {"14.0.1", true, true, false,
         {"show: The version ( 14.0.0.143 ) that you are trying to install is lower than the version ( 14.0.1 ) that "
          "is already installed."}},
        {"14.0.1", false, true, false,
         {"show: The version ( 14.0.0.143 ) that you are trying to install is lower than the version ( 14.0.1 ) that "
          "is already installed."}},
    };
    for (const Row& row : rows) {
        Installed(row.installed);
        EXPECT_EQ(RunChecks(row.prompts, row.answer), std::make_pair(row.passes, row.texts)) << row.installed;
    }
}

TEST_F(Checks, FreeSpaceAndRights)
{
    freeBytes = uint64_t(15) << 20;
    EXPECT_EQ(RunChecks(true, true).first, true);
    freeBytes = (uint64_t(15) << 20) - 1;
    EXPECT_EQ(RunChecks(true, true),
              std::make_pair(false, std::vector<std::string>{
                                        "show: Require more space to install the program. (Remaining Capacity: 14(M), "
                                        "Required Capacity: 15(M) )"}));
    readable = false;
    EXPECT_EQ(RunChecks(true, true), std::make_pair(false, std::vector<std::string>{})) << "silently";
    readable = true;
    freeBytes = uint64_t(1) << 30;
    // A prefix not there yet is judged by the folder it will be made in.
    prefix += "/not/yet";
    EXPECT_TRUE(RunChecks(true, true).first);
    if (geteuid() != 0) {
        chmod((store.Root() + "/prefix").c_str(), 0500);
        EXPECT_EQ(RunChecks(true, true),
                  std::make_pair(false, std::vector<std::string>{
                                            "show: Installing lumetra platform engine requires administrative rights. "
                                            "Please confirm your rights and try it again."}));
        chmod((store.Root() + "/prefix").c_str(), 0700);
    }
}

TEST_F(Checks, ASecondInstallerDoesNotGetTheLock)
{
    setenv("XDG_RUNTIME_DIR", store.Root().c_str(), 1);
    {
        InstanceLock first;
        ASSERT_TRUE(first.Acquire());
        InstanceLock second;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(second.Acquire(100));
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    }
    InstanceLock again;
    EXPECT_TRUE(again.Acquire(0)) << "free once the first has gone";
    unsetenv("XDG_RUNTIME_DIR");
}

// The runtime programs refuse a lock folder others may enter: the
// installer's lock must not leave it open, nor keep it open.
TEST_F(Checks, TheLockFolderIsClosedToOthers)
{
    setenv("XDG_RUNTIME_DIR", store.Root().c_str(), 1);
    const std::string folder = store.Root() + "/lumetra";
    const auto mode = [&folder] {
        struct stat info {};
        return stat(folder.c_str(), &info) == 0 ? int(info.st_mode & 0777) : -1;
    };
    for (const int before : {-1, 0755}) {
        SCOPED_TRACE(before);
        rmdir(folder.c_str());
        if (before >= 0) {
            ASSERT_EQ(mkdir(folder.c_str(), mode_t(before)), 0);
            ASSERT_EQ(chmod(folder.c_str(), mode_t(before)), 0);
        }
        {
            InstanceLock lock;
            ASSERT_TRUE(lock.Acquire(0));
        }
        EXPECT_EQ(mode(), 0700);
        unlink((folder + "/installer.lock").c_str());
    }
    unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
