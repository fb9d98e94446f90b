// Window icons from icon-file bytes: what is no icon file, which entry each
// size takes and how a missing size is scaled, the getters standing in for
// each other, and icons released once, with nothing written to disk.
#include "lumpaint/PlatformLib/Image/Cy_Icon.h"

#include "tests/PlatformLib/Image/Cy_IconFiles.h"
#include "lumbase/text/Cy_Buffer.h"
#include "platform/window/Icon.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace cy_icon_test;

namespace {

// The icon's side and the colour of its first pixel as blue, green, red.
struct Seen {
    int32_t side = 0;
    int32_t height = 0;
    std::vector<uint8_t> first;
};

// A failed read leaves side and height at 0 and the colour empty, so a null or unreadable icon
// shows up as a mismatch in the caller's expectations.
Seen Look(HICON icon)
{
    Seen seen;
    plat::IconPixels pixels;
    if (!plat::GetIconPixels(icon, pixels))
        return seen;
    seen.side = pixels.width;
    seen.height = pixels.height;
    // Three bytes leave the alpha out. Every entry is one flat colour, so the first pixel speaks
    // for the whole image whichever row is stored first.
    seen.first.assign(pixels.bgra.begin(), pixels.bgra.begin() + 3);
    return seen;
}

// Same byte order as IconEntry's colour fields: {16, 0, 0, 255} is a red entry of side 16.
const std::vector<uint8_t> kRed = {0, 0, 255};
const std::vector<uint8_t> kBlue = {255, 0, 0};

TEST(Cy_IconTest, BytesThatAreNoIconFileLoadNothing)
{
    std::vector<uint8_t> cursor = IconFile({{16, 0, 0, 255}});
    // Byte 2 is the low byte of the little-endian type word, which IconFile writes as 1.
    cursor[2] = 2;  // a cursor file
    std::vector<uint8_t> reserved = IconFile({{16, 0, 0, 255}});
    reserved[0] = 1;
    std::vector<uint8_t> cut = IconFile({{16, 0, 0, 255}});
    // The directory takes 6 + 16 = 22 bytes, so 8 of the header's 40 bytes remain.
    cut.resize(30);  // the directory and the start of the image's header
    const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13};
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } rows[] = {
        {"empty", {}},
        {"text", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'c', 'o', 'n'}},
        {"png", png},
        {"cursor", cursor},
        {"reserved", reserved},
        {"no entries", IconFile({})},
        {"broken entry", IconFile({{16, 0, 0, 0, true}})},
        {"cut short", cut},
    };
    // Taken as a baseline, so icons made elsewhere in the process do not matter.
    const size_t before = plat::MadeIconCount();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Cy_Icon icon;
        EXPECT_EQ(icon.LoadIconW(ToBuffer(row.bytes)), -1);
        EXPECT_EQ(icon.IsValid(), 0);
        EXPECT_EQ(icon.GetBigIcon(), nullptr);
        EXPECT_EQ(icon.GetSmallIcon(), nullptr);
    }
    // Refused input must not leave an icon behind, even when its directory was readable.
    EXPECT_EQ(plat::MadeIconCount(), before);
}

// The entries differ in colour, so the colour seen tells which one was taken. In the last row 24
// is 8 away from both 16 and 32, while 48 is 32 and 16 away, so both icons come out red.
TEST(Cy_IconTest, EachSizeTakesTheEntryNearestIt)
{
    const struct {
        const char* what;
        std::vector<uint8_t> file;
        std::vector<uint8_t> small;
        std::vector<uint8_t> big;
    } rows[] = {
        {"both sizes", IconFile({{32, 255, 0, 0}, {16, 0, 0, 255}}), kRed, kBlue},
        {"only small, scaled up", IconFile({{16, 0, 0, 255}}), kRed, kRed},
        {"only large, scaled down", IconFile({{48, 255, 0, 0}}), kBlue, kBlue},
        {"24 is nearer 16 than 48 is", IconFile({{48, 255, 0, 0}, {24, 0, 0, 255}}), kRed, kRed},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Cy_Icon icon;
        ASSERT_EQ(icon.LoadIconW(ToBuffer(row.file)), 0);
        const Seen small = Look(icon.GetSmallIcon());
        const Seen big = Look(icon.GetBigIcon());
        // The sides are 16 and 32 in every row, whatever the entry's own side: a scaled icon has
        // the size asked for.
        EXPECT_EQ(small.side, 16);
        EXPECT_EQ(small.height, 16);
        EXPECT_EQ(small.first, row.small);
        EXPECT_EQ(big.side, 32);
        EXPECT_EQ(big.height, 32);
        EXPECT_EQ(big.first, row.big);
    }
}

TEST(Cy_IconTest, OneIconStandsInForTheOther)
{
    // The 32 entry is the one the big icon takes, and it is broken.
    Cy_Icon icon;
    // One usable entry is enough for the load to succeed.
    ASSERT_EQ(icon.LoadIconW(ToBuffer(IconFile({{16, 0, 0, 255}, {32, 0, 0, 0, true}}))), 0);
    EXPECT_EQ(icon.IsValid(), 1);
    ASSERT_NE(icon.GetSmallIcon(), nullptr);
    // The same handle, not a scaled copy. An entry that fails to decode differs from one that is
    // absent: with only a 16 entry in the file, the big icon is scaled up to 32, but here it stays
    // 16.
    EXPECT_EQ(icon.GetBigIcon(), icon.GetSmallIcon());
    EXPECT_EQ(Look(icon.GetBigIcon()).side, 16);

    Cy_Icon other;
    ASSERT_EQ(other.LoadIconW(ToBuffer(IconFile({{16, 0, 0, 0, true}, {32, 255, 0, 0}}))), 0);
    EXPECT_EQ(other.GetSmallIcon(), other.GetBigIcon());
    EXPECT_EQ(Look(other.GetSmallIcon()).side, 32);
}

TEST(Cy_IconTest, IconsAreReleasedOnceAndNothingIsWritten)
{
    // Any temporary file would land here.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lum_icon_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The value is copied before setenv, which may invalidate the pointer. After that oldTmp only
    // tells whether the variable was set at all.
    const char* oldTmp = std::getenv("TMPDIR");
    const std::string savedTmp = oldTmp ? oldTmp : "";
    ::setenv("TMPDIR", folder.c_str(), 1);

    const size_t before = plat::MadeIconCount();
    const std::vector<uint8_t> file = IconFile({{32, 255, 0, 0}, {16, 0, 0, 255}});
    {
        Cy_Icon icon;
        ASSERT_EQ(icon.LoadIconW(ToBuffer(file)), 0);
        // One small and one big icon for each load.
        EXPECT_EQ(plat::MadeIconCount(), before + 2);
        ASSERT_EQ(icon.LoadIconW(ToBuffer(file)), 0);  // the earlier pair is released
        EXPECT_EQ(plat::MadeIconCount(), before + 2);
        // A failed load also drops the pair held before it, so the count returns to the baseline.
        EXPECT_EQ(icon.LoadIconW(ToBuffer({'x'})), -1);
        EXPECT_EQ(plat::MadeIconCount(), before);

        ASSERT_EQ(icon.LoadIconW(ToBuffer(file)), 0);
        EXPECT_EQ(icon.DestroyIcon(), 0);
        EXPECT_EQ(icon.IsValid(), 0);
        EXPECT_EQ(icon.GetBigIcon(), nullptr);
        // Destroying again with nothing held still answers 0 and leaves the count alone.
        EXPECT_EQ(icon.DestroyIcon(), 0);
        EXPECT_EQ(plat::MadeIconCount(), before);

        // Leaves a pair for the destructor to release at the end of this block.
        ASSERT_EQ(icon.LoadIconW(ToBuffer(file)), 0);
    }
    EXPECT_EQ(plat::MadeIconCount(), before);  // the destructor released them
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    // An unset variable is removed again, not set to an empty string.
    if (oldTmp)
        ::setenv("TMPDIR", savedTmp.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    std::filesystem::remove_all(folder);
}

}  // namespace
