// The uninstall entry, the shared-file counts, the plug-in keys and the
// control's self-registration, in a temporary registry store.
#include "Cy_InstallRegistration.h"
#include "Cy_PayloadTable.h"
#include "Cy_Registry.h"
#include "TempRegistryStore.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Cy_InstallRegistration;

class Registration : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.Ready());
        folder = InstallFolder(store.Root() + "/prefix/");
    }

    // The key's values in store order, as name=data (numbers in decimal).
    static std::vector<std::string> Values(plat::HKEY root, const std::string& path)
    {
        std::vector<std::string> out;
        Cy_Registry key;
        if (!key.Open(root, path, plat::KEY_READ))
            return out;
        plat::HKEY raw = nullptr;
        const std::u16string wide = Cy_ToUtf16(path);
        plat::RegOpenKeyExW(root, wide.c_str(), 0, plat::KEY_READ, &raw);
        for (uint32_t index = 0;; ++index) {
            char16_t name[300];
            uint32_t length = 300;
            uint32_t type = 0;
            if (plat::RegEnumValueW(raw, index, name, &length, nullptr, &type, nullptr, nullptr) != plat::ERROR_SUCCESS)
                break;
            const std::string text = Cy_ToUtf8(std::u16string(name, length));
            std::string data;
            uint32_t number = 0;
            if (type == plat::REG_SZ && key.GetText(text, data))
                out.push_back(text + "=" + data);
            else if (key.GetNumber(text, number))
                out.push_back(text + "=#" + std::to_string(number));
            else
                out.push_back(text + "=?");
        }
        plat::RegCloseKey(raw);
        return out;
    }

    plat_test::TempRegistryStore store;
    std::string folder;
};

TEST_F(Registration, FirstInstallWritesTheEntryAndRaisesEachCount)
{
    EXPECT_EQ(folder, store.Root() + "/prefix/lib/lumetra/14");
    {
        Cy_Registry counts;
        ASSERT_TRUE(counts.Create(plat::HKEY_CURRENT_USER, kSharedDllsKey));
        ASSERT_TRUE(counts.SetNumber(folder + "/liblumengine.so", 4));
        ASSERT_TRUE(counts.SetText(folder + "/lumetra", "not a number"));
    }
    EXPECT_EQ(UninstallEntryExists(), 0);
    EXPECT_EQ(FinishRegistration(folder), 1);
    EXPECT_EQ(Values(plat::HKEY_CURRENT_USER, kUninstallKey),
              (std::vector<std::string>{"DisplayIcon=" + folder + "/lumetra",
                                        "DisplayName=lumetra platform 14 Engine (ZORVANET)",
                                        "DisplayVersion=14.0.0.143", "HelpLink=http://www.zorvanet.example/",
                                        "InstallLocation=" + folder, "Publisher=ZORVANET Co,.Ltd.",
                                        "URLInfoAbout=http://www.zorvanet.example/",
                                        "UninstallString=" + folder + "/lumetra14_Uninstaller"}));
    std::vector<std::string> expected = {"liblumengine.so=#5", "lumetra=not a number"};
    for (const Cy_PayloadRow& row : kPayloadTable)
        if (std::string(row.name) != "liblumengine.so" && std::string(row.name) != "lumetra")
            expected.push_back(std::string(row.name) + "=#1");
    std::vector<std::string> counts;
    for (std::string value : Values(plat::HKEY_CURRENT_USER, kSharedDllsKey))
        counts.push_back(value.substr(folder.size() + 1));
    EXPECT_EQ(counts, expected);

    // The entry's size counts the terminating zero.
    plat::HKEY raw = nullptr;
    ASSERT_EQ(plat::RegOpenKeyExW(plat::HKEY_CURRENT_USER, Cy_ToUtf16(kUninstallKey).c_str(), 0, plat::KEY_READ, &raw),
              0u);
    uint32_t size = 0;
    EXPECT_EQ(plat::RegQueryValueExW(raw, u"DisplayVersion", nullptr, nullptr, nullptr, &size), 0u);
    EXPECT_EQ(size, 22u);
    plat::RegCloseKey(raw);
}

TEST_F(Registration, ASecondInstallRewritesTheEntryAndLeavesTheCounts)
{
    ASSERT_EQ(FinishRegistration(folder), 1);
    {
        Cy_Registry entry;
        ASSERT_TRUE(entry.Open(plat::HKEY_CURRENT_USER, kUninstallKey));
        ASSERT_TRUE(entry.SetText("DisplayVersion", "13.0"));
        ASSERT_TRUE(entry.SetText("Stale", "x"));
    }
    const std::vector<std::string> counts = Values(plat::HKEY_CURRENT_USER, kSharedDllsKey);
    ASSERT_EQ(FinishRegistration(folder), 1);
    EXPECT_EQ(Values(plat::HKEY_CURRENT_USER, kSharedDllsKey), counts);
    const std::vector<std::string> entry = Values(plat::HKEY_CURRENT_USER, kUninstallKey);
    ASSERT_EQ(entry.size(), 8u);
    EXPECT_EQ(entry[2], "DisplayVersion=14.0.0.143");
}

TEST_F(Registration, ReadersTakeTheUsersEntryBeforeTheMachines)
{
    std::string version;
    EXPECT_EQ(ReadInstalledValue("DisplayVersion", version), 0);
    ASSERT_TRUE(store.SetSystemText(plat::HKEY_LOCAL_MACHINE, Cy_ToUtf16(kUninstallKey).c_str(), u"DisplayVersion",
                                    u"14.0.0.100"));
    EXPECT_EQ(UninstallEntryExists(), 1);
    EXPECT_EQ(ReadInstalledValue("DisplayVersion", version), 1);
    EXPECT_EQ(version, "14.0.0.100");
    ASSERT_EQ(WriteUninstallEntry(folder), 1);
    EXPECT_EQ(ReadInstalledValue("DisplayVersion", version), 1);
    EXPECT_EQ(version, "14.0.0.143");
    std::string location;
    EXPECT_EQ(ReadInstalledValue("InstallLocation", location), 1);
    EXPECT_EQ(location, folder);
}

TEST_F(Registration, PluginKeysGetFullPathsAndANumberStays)
{
    {
        Cy_Registry boot;
        ASSERT_TRUE(boot.Create(plat::HKEY_CURRENT_USER, kBootPluginKey));
        ASSERT_TRUE(boot.SetNumber("Path", 7));
    }
    WritePluginTable(folder);
    FixPluginPaths(folder);
    EXPECT_EQ(Values(plat::HKEY_CURRENT_USER, kHostPluginKey),
              (std::vector<std::string>{"Description=libnplumhost.so", "Path=" + folder + "/libnplumhost.so",
                                        "ProductName=lumetraplatform14 Plugin"}));
    EXPECT_EQ(Values(plat::HKEY_CURRENT_USER, kBootPluginKey),
              (std::vector<std::string>{"Path=#7", "Description=libnplumboot.so",
                                        "ProductName=lumetralauncher14 Plugin"}));
    EXPECT_EQ(Values(plat::HKEY_CURRENT_USER, std::string(kHostPluginKey) + "\\MimeTypes\\application/lumetra14-plugin"),
              (std::vector<std::string>{"Description=libnplumhost.so", "Suffixes=*"}));
    Cy_Registry suffixes;
    EXPECT_TRUE(suffixes.Open(plat::HKEY_CURRENT_USER, std::string(kBootPluginKey) + "\\MimeTypes\\SUFFIXES"));
}

TEST_F(Registration, TheControlRegistersItselfFromTheFolder)
{
    fs::create_directories(folder);
    fs::copy_file(LUM_TEST_COM_SERVER, folder + "/liblumhostctl.so");
    struct Row {
        const char* answer;
        int expected;
    } rows[] = {{"0", 1}, {"183", 1}, {"-2147467259", 0}, {"5", 0}};
    for (const Row& row : rows) {
        setenv("LUM_TESTCOM_RESULT", row.answer, 1);
        EXPECT_EQ(RegisterComServer(folder, "liblumhostctl.so"), row.expected) << row.answer;
    }
    unsetenv("LUM_TESTCOM_RESULT");
    Cy_Registry clsid;
    EXPECT_TRUE(clsid.Open(plat::HKEY_CLASSES_ROOT, "CLSID\\{LUM-TEST}", plat::KEY_READ));
    EXPECT_EQ(RegisterComServer(folder, "libnplumhost.so"), 0) << "missing";
    fs::copy_file(LUM_TEST_NO_SERVER, folder + "/libnplumboot.so");
    EXPECT_EQ(RegisterComServer(folder, "libnplumboot.so"), 1) << "no registration function";
}

}  // namespace
