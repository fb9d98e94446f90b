// The payload archive as outside input, and its extraction into a private
// folder.
#include "Cy_Payload.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {

using Cy_Payload::Pack;
using Cy_Payload::Parse;

// Each entry is a row number, a name, a version that may be empty, and the bytes. The last one is
// given with its length, 4, because its zero byte would otherwise end the text early.
std::vector<Cy_PayloadEntry> Sample()
{
    return {{133, "lumetra", "14.0.0.143", "program bytes"},
            {221, "libnode.so.108", "", "library"},
            {192, "plugin.reg", "", std::string_view("\xFF\xFEW\0", 4)}};
}

TEST(Payload, PacksAndReadsBackEveryEntry)
{
    const std::string archive = Pack(Sample());
    std::vector<Cy_PayloadEntry> entries;
    std::string error;
    ASSERT_TRUE(Parse(archive, entries, error)) << error;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "lumetra");
    EXPECT_EQ(entries[0].version, "14.0.0.143");
    EXPECT_EQ(entries[0].bytes, "program bytes");
    EXPECT_EQ(entries[2].bytes, std::string_view("\xFF\xFEW\0", 4));
    // Packing the parsed entries again must give the same archive, which also covers the fields
    // not compared one by one, such as the row numbers.
    EXPECT_EQ(Pack(entries), archive);
}

// Each archive has one thing wrong with it. Pack writes unsuitable names and versions without
// complaint, so the refusal has to come from Parse.
TEST(Payload, RefusesWhatIsNoRowOrRunsPastTheArchive)
{
    const std::string good = Pack(Sample());
    std::string grown = good;
    grown += 'x';
    std::string tooMany = good;
    // The count follows the eight characters of the magic: it now claims 14 entries where three
    // are present.
    tooMany[8] = 14;
    std::string huge = Pack({{133, "lumetra", "", "abc"}});
    huge[huge.size() - 4] = char(0xff);  // the size's high byte: past the archive
    // A name must be the one that belongs to its row: 133 is lumetra, so another library's name is
    // refused there even though it is a plain file name.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"magic", "LUMXFIL2" + good.substr(8)},
        {"cut", good.substr(0, good.size() - 1)},
        {"trailing", grown},
        {"count", tooMany},
        {"size", huge},
        {"folder in the name", Pack({{133, "../lumetra", "", "x"}})},
        {"absolute name", Pack({{133, "/etc/lumetra", "", "x"}})},
        {"name of another row", Pack({{133, "liblumengine.so", "", "x"}})},
        {"twice", Pack({{133, "lumetra", "", "x"}, {133, "lumetra", "", "y"}})},
        {"version", Pack({{133, "lumetra", "14;rm", "x"}})},
        {"long version", Pack({{133, "lumetra", std::string(33, '1'), "x"}})},
    };
    for (const auto& [what, archive] : cases) {
        // Starts with an entry in the list, so that an empty list afterwards shows that Parse
        // cleared it.
        std::vector<Cy_PayloadEntry> entries{{1, "x", "", ""}};
        std::string error;
        EXPECT_FALSE(Parse(archive, entries, error)) << what;
        EXPECT_TRUE(entries.empty()) << what;
        EXPECT_FALSE(error.empty()) << what;
    }
}

TEST(Payload, ExtractsIntoAFolderOfItsOwnAndRemovesIt)
{
    std::string path;
    {
        // The inner block ends the folder's life before the last check; its path is copied out
        // because the object is gone by then.
        Cy_Payload::ExtractFolder folder;
        std::vector<Cy_PayloadEntry> entries = Sample();
        // The two rows with nothing to install here are never written.
        entries.push_back({177, "vcredist_x86.exe", "", "MZ package"});
        ASSERT_TRUE(folder.Extract(entries));
        path = folder.Path();
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        // The mask removes the file type bits; what is left must give access to the owner alone.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        std::ifstream in(path + "/lumetra", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        EXPECT_EQ(bytes.str(), "program bytes");
        EXPECT_TRUE(std::filesystem::exists(path + "/plugin.reg"));
        EXPECT_FALSE(std::filesystem::exists(path + "/vcredist_x86.exe"));
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
