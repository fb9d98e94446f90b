// Version comparison and the replace-by-version test over files carrying
// version notes.
#include "Cy_InstallVersion.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Cy_InstallVersion;

TEST(InstallVersion, PartsCompareAsNumbers)
{
    struct Row {
        const char* first;
        const char* second;
        int expected;
    } rows[] = {
        {"14.0", "14.0.0", -1},         {"14.10", "14.9", 1},         {"14.a", "14.0", 0},
        {"14.0.0.143", "14.0.0", 1},    {"14.0.0.0", "14.0.0", 1},    {"14,0,0,143", "14.0.0.143", 0},
        {"14.0.1", "14.0.0.143", 1},    {"", "", 0},                  {"", "1", -1},
        {"1", "", 1},                   {"2x5", "2", 0},              {"99999999999999999999999", "1", 1},
        {"010", "9", 1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Compare(row.first, row.second), row.expected) << row.first << " vs " << row.second;
        EXPECT_EQ(Compare(row.second, row.first), -row.expected) << row.second << " vs " << row.first;
    }
}

TEST(InstallVersion, APayloadFileReplacesByItsNote)
{
    char pattern[] = "/tmp/luminstv.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string root = pattern;
    const std::string payload = root + "/payload", target = root + "/target";
    fs::create_directories(payload);
    fs::create_directories(target);
    auto write = [](const std::string& path, const std::string& version) {
        std::ofstream(path, std::ios::binary)
            << "\x7f" "ELF" << (version.empty() ? std::string() : "lumetra-file-version:" + version) << '\0';
    };
    struct Row {
        const char* name;
        const char* source;  // null: no payload file
        const char* installed;  // null: not installed
        bool replaces;
    } rows[] = {
        {"liblumengine.so", "14,0,0,143", "14,0,0,143", false},
        {"liblumhostctl.so", "14,0,0,143", "14,0,1,0", false},
        {"libnplumhost.so", "14,0,0,143", "", true},
        {"libnplumboot.so", "14,0,0,143", nullptr, true},
        {"liblummem.so", "", "1,0", false},
        {"liblumv8base.so", "", nullptr, false},
        {"lumetra", nullptr, "1,0", false},
        {"liblumscriptapi.so", "14,0,0,144", "14,0,0,143", true},
    };
    for (const Row& row : rows) {
        if (row.source)
            write(payload + "/" + row.name, row.source);
        if (row.installed)
            write(target + "/" + row.name, row.installed);
        EXPECT_EQ(ReplacesByVersion(payload, target, row.name), row.replaces) << row.name;
    }
    std::string version = "old";
    EXPECT_EQ(FileVersion(target, "", version), 1);
    EXPECT_EQ(FileVersion(target, "liblumengine.so", version), 0);
    EXPECT_EQ(version, "14,0,0,143");
    EXPECT_EQ(FileVersion(target, "LIBLUMENGINE.SO", version), 0);
    EXPECT_EQ(version, "") << "names differ by case";
    // An installed file that cannot be read is never replaced.
    if (geteuid() != 0) {
        chmod((target + "/libnplumhost.so").c_str(), 0);
        EXPECT_EQ(uint32_t(FileVersion(target, "libnplumhost.so", version)), 0x80070005u);
        EXPECT_FALSE(ReplacesByVersion(payload, target, "libnplumhost.so"));
    }
    fs::remove_all(root);
}

}  // namespace
