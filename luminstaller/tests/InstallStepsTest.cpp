// The copy phase against a temporary prefix and registry store: which
// files a row replaces, what it registers, how it counts, cancels and
// fails, and the installation folder's link checks.
#include "Cy_InstallRegistration.h"
#include "Cy_InstallSteps.h"
#include "Cy_Registry.h"
#include "TempRegistryStore.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace Cy_InstallSteps;

std::string Noted(const std::string& body, const std::string& version)
{
    return version.empty() ? body : body + std::string("\0lumetra-file-version:", 22) + version + std::string(1, '\0');
}

class InstallSteps : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.Ready());
        prefix = store.Root() + "/prefix";
        source = store.Root() + "/source";
        folder = Cy_InstallRegistration::InstallFolder(prefix);
        fs::create_directories(source);
        // What every row of mode "a" needs.
        Write(source + "/libnode.so.108", "v8");
        Write(source + "/lumetra14_Uninstaller", "uninstaller");
        Write(source + "/plugin.reg", "\xFF\xFE");
    }
    static void Write(const std::string& path, const std::string& bytes)
    {
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    int Copy(bool cancel = false)
    {
        positions.clear();
        Link link;
        link.progress = [this](const std::string& name, int position, int count) {
            positions.push_back(name + " " + std::to_string(position) + "/" + std::to_string(count));
        };
        link.cancelled = [cancel] { return cancel; };
        error.clear();
        return CopyPhase(source, prefix, link, error);
    }

    plat_test::TempRegistryStore store;
    std::string prefix, source, folder, error;
    std::vector<std::string> positions;
};

TEST_F(InstallSteps, RowsReplaceByTheirModeAndEveryRowCounts)
{
    struct Case {
        const char* name;
        std::string payload;    // empty: not carried
        std::string installed;  // empty: not there
        bool replaced;
    };
    const Case cases[] = {
        {"liblumengine.so", Noted("new engine", "14.0.0.143"), Noted("old engine", "14.0.0.143"), false},
        {"liblumv8base.so", Noted("new base", "14.0.0.143"), "no note", true},
        {"liblummem.so", Noted("new mem", "14.0.0.143"), "", true},
        {"liblumscriptapi.so", "payload without a note", Noted("api", "14.0.0.1"), false},
        {"libnplumhost.so", "payload without a note", "", false},
        {"lumetra", Noted("program", "14.0.0.143"), Noted("older program", "14.0.0.99"), true},
    };
    for (const Case& c : cases) {
        if (!c.payload.empty())
            Write(source + "/" + c.name, c.payload);
        if (!c.installed.empty())
            Write(folder + "/" + c.name, c.installed);
    }
    ASSERT_EQ(Copy(), kDone) << error;
    for (const Case& c : cases)
        EXPECT_EQ(Read(folder + "/" + c.name), c.replaced ? c.payload : c.installed) << c.name;
    ASSERT_EQ(positions.size(), 13u);
    EXPECT_EQ(positions.front(), "lumetra 1/13");
    EXPECT_EQ(positions[10], "gdiplus.dll 11/13");
    EXPECT_EQ(positions.back(), "plugin.reg 13/13");
    // Rows 11 and 12 are counted and nothing of them is there; the plug-in
    // text is removed after its keys were written.
    EXPECT_FALSE(fs::exists(folder + "/gdiplus.dll"));
    EXPECT_FALSE(fs::exists(folder + "/vcredist_x86.exe"));
    EXPECT_FALSE(fs::exists(folder + "/plugin.reg"));
    EXPECT_EQ(Read(folder + "/libnode.so.108"), "v8");
    struct stat info {};
    ASSERT_EQ(stat((folder + "/lumetra").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u);
    std::string version;
    EXPECT_TRUE(Cy_InstallRegistration::ReadInstalledValue("DisplayVersion", version));
    EXPECT_EQ(version, "14.0.0.143");
    // No temporary file is left beside the installed ones.
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

TEST_F(InstallSteps, ANewerInstalledControlStaysAndIsRegisteredAgain)
{
    const std::string control = Read(LUM_TEST_COM_SERVER);
    Write(source + "/liblumhostctl.so", Noted(control, "14.0.0.143"));
    const std::string newer = Noted(control, "15.0");
    Write(folder + "/liblumhostctl.so", newer);
    ASSERT_EQ(Copy(), kDone) << error;
    EXPECT_EQ(Read(folder + "/liblumhostctl.so"), newer);
    Cy_Registry registered;
    EXPECT_TRUE(registered.Open(plat::HKEY_CLASSES_ROOT, "CLSID\\{LUM-TEST}", plat::KEY_READ));
}

TEST_F(InstallSteps, ARunningProgramKeepsTheFileItStartedFrom)
{
    Write(source + "/lumetra", Noted("new program", "14.0.0.143"));
    Write(folder + "/lumetra", "old program");
    std::ifstream held(folder + "/lumetra", std::ios::binary);
    ASSERT_EQ(Copy(), kDone) << error;
    std::stringstream bytes;
    bytes << held.rdbuf();
    EXPECT_EQ(bytes.str(), "old program");
    EXPECT_EQ(Read(folder + "/lumetra"), Noted("new program", "14.0.0.143"));
}

TEST_F(InstallSteps, ACancelActsAtTheFirstRow)
{
    Write(source + "/lumetra", Noted("program", "14.0.0.143"));
    EXPECT_EQ(Copy(true), kCancelled);
    EXPECT_TRUE(positions.empty());
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_FALSE(Cy_InstallRegistration::UninstallEntryExists());
}

TEST_F(InstallSteps, AMissingFileOfAnAlwaysRowFailsWithTheSystemsText)
{
    fs::remove(source + "/lumetra14_Uninstaller");
    EXPECT_EQ(Copy(), kFailed);
    EXPECT_EQ(error, "* 2: No such file or directory");
    EXPECT_EQ(positions.back(), "lumetra14_Uninstaller 7/13");
    EXPECT_FALSE(Cy_InstallRegistration::UninstallEntryExists());
}

TEST_F(InstallSteps, AnInstallationFolderThroughALinkIsRefused)
{
    const std::string elsewhere = store.Root() + "/elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directories(prefix + "/lib");
    fs::create_directory_symlink(elsewhere, prefix + "/lib/lumetra");
    EXPECT_EQ(Copy(), kFailed);
    EXPECT_EQ(error.rfind("* 40: ", 0), 0u) << error;
    EXPECT_TRUE(fs::is_empty(elsewhere) || fs::is_empty(elsewhere + "/14"));
    EXPECT_FALSE(fs::exists(elsewhere + "/14/libnode.so.108"));
}

}  // namespace
