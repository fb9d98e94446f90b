// The package records: the exact bytes a writer produces, the cursor rules
// of the sequential reads, header validation and single-item compression.
#include "lumcore/PlatformLib/Style/Theme/CJThemeFile.h"

#include "ThemePackTestSupport_p.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

CJThemeFile FileOf(const std::string& bytes)
{
    CJThemeFile file;
    EXPECT_TRUE(file.Write(bytes.data(), int32_t(bytes.size())));
    return file;
}

TEST(CJThemeFile, PackageOfNoItemsIsTheBare36ByteHeader)
{
    const std::string expected("\x1F\x8B\x0F\0\0\0ZORVANET-JTHEME\x03\0\0\0" "1.1\0\0\0\0\0\0\0\0", 36);
    EXPECT_EQ(themetest::Bytes(themetest::Pack({})), expected);
}

TEST(CJThemeFile, PackageLaysOutTableThenStoredBytes)
{
    // "b.txt" holds three bytes, "A.txt" none: A sorts first, lists sizes 0
    // and 0, and adds nothing to the data block.
    const std::string bytes = themetest::Bytes(themetest::Pack({{"b.txt", "xyz", ""}, {"A.txt", "", ""}}));
    CJThemeItem b;
    ASSERT_EQ(b.Set(Cy_Buffer(reinterpret_cast<const unsigned char*>("xyz"), 3)), 1);
    const std::string stored(reinterpret_cast<const char*>(b.data.GetData()), size_t(b.GetLength()));
    const std::string le = [](int32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    }(b.GetLength());
    const std::string expected = std::string("\x1F\x8B\x0F\0\0\0ZORVANET-JTHEME\x03\0\0\0" "1.1\x02\0\0\0", 32) + le +
                                 std::string("\x05\0\0\0A.txt\0\0\0\0\0\0\0\0", 17) +
                                 std::string("\x05\0\0\0b.txt\x03\0\0\0", 13) + le + stored;
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(stored.substr(0, 2), std::string("\x78\x9C"));  // zlib header, default level
}

TEST(CJThemeFile, ReadStringCutsAtZeroAndMovesPastTheWholeField)
{
    struct Row {
        std::string bytes;
        int result;
        const char* text;  // out afterwards ("keep" left untouched)
        int32_t cursor;
    };
    const Row rows[] = {
        {std::string("\x05\0\0\0ab\0cd", 9), 1, "ab", 9},
        {std::string("\x05\0\0\0\0bcd!", 9), 0, "", 9},          // cut to nothing
        {std::string("\0\0\0\0ab", 6), 0, "keep", 4},              // length 0
        {std::string("\xFF\xFF\xFF\xFF" "ab", 6), 0, "keep", 4},   // negative length
        {std::string("\x09\0\0\0ab", 6), 0, "", 4},                // past the end
        {std::string("\x01\0", 2), 0, "keep", 0},                  // no length at all
    };
    for (const Row& row : rows) {
        CJThemeFile file = FileOf(row.bytes);
        Cy_XString out("keep");
        EXPECT_EQ(file.ReadString(out), row.result) << row.bytes.size();
        EXPECT_STREQ(out.GetString(), row.text) << row.bytes.size();
        EXPECT_EQ(file.GetCursor(), row.cursor) << row.bytes.size();
    }
}

TEST(CJThemeFile, PositionedReadsStayInsideAndReadZeroBeforeTheStart)
{
    CJThemeFile file = FileOf("abcd");
    char out[6] = "#####";
    EXPECT_EQ(file.Read(out, -2, 4), 1);
    EXPECT_EQ(std::string(out, 4), std::string("\0\0ab", 4));
    EXPECT_EQ(file.Read(out, 1, 4), 0);
    EXPECT_EQ(file.Read(out, INT32_MAX, 2), 0);  // no wrap-around
    EXPECT_EQ(file.Read(out, 4, 0), 1);
    EXPECT_EQ(file.Read(out, 3), 1);
    EXPECT_EQ(file.Read(out, 2), 0);
    EXPECT_EQ(file.GetCursor(), 3);
}

TEST(CJThemeFile, WriteStringRefusesTheEmptyText)
{
    CJThemeFile file;
    EXPECT_EQ(file.WriteString(Cy_XString()), 0);
    EXPECT_EQ(file.GetLength(), 0);
    EXPECT_EQ(file.WriteString("ab"), 1);
    EXPECT_EQ(themetest::Bytes(file), std::string("\x02\0\0\0ab", 6));
}

TEST(CJThemeFile, SavesAndLoadsFilesAppendingToWhatIsHeld)
{
    char folder[] = "/tmp/jthemefile.XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/p.bin";
    CJThemeFile empty;
    EXPECT_EQ(empty.SaveFile(path.c_str()), 0);  // an empty file, and 0
    EXPECT_EQ(empty.LoadFile(path.c_str()), 0);
    CJThemeFile file = FileOf("xy");
    EXPECT_EQ(file.SaveFile(path.c_str()), 1);
    EXPECT_EQ(file.LoadFile(path.c_str()), 1);
    EXPECT_EQ(themetest::Bytes(file), "xyxy");
    EXPECT_EQ(file.LoadFile((std::string(folder) + "/missing").c_str()), 0);
    EXPECT_EQ(file.GetLength(), 4);
    EXPECT_EQ(empty.LoadFile(""), 0);
    std::system(("rm -rf '" + std::string(folder) + "'").c_str());
}

TEST(CJThemeHeader, IsJThemeIgnoresCaseAndTellsMagicFromVersion)
{
    struct Row {
        const char* magic;
        const char* version;
        int result;
    };
    const Row rows[] = {
        {"ZORVANET-JTHEME", "1.1", 0}, {"zorvanet-jtheme", "1.1", 0}, {"ZORVANET-JTHEME", "1.0", 1},
        {"ZORVANET-JTHEME", "", 1},    {"", "1.1", -1},               {"ZORVANET-JTHEMEX", "1.1", -1},
    };
    for (const Row& row : rows) {
        CJThemeHeader header;
        header.Set(row.magic, row.version, 0, 0);
        EXPECT_EQ(header.IsJTheme(), row.result) << row.magic << " " << row.version;
    }
    CJThemeHeader header;
    header.Set(kJThemeMagic, kJThemeVersion, 3, 4);
    header.Clear();
    EXPECT_EQ(header.IsJTheme(), -1);
    EXPECT_EQ(header.itemCount, 0);
}

TEST(CJThemeItem, StoresTheCompressedLengthAndInflatesBack)
{
    const std::string text(1000, 'q');
    CJThemeItem item;
    item.name = "old";
    ASSERT_EQ(item.Set(Cy_Buffer(reinterpret_cast<const unsigned char*>(text.data()), 1000)), 1);
    EXPECT_TRUE(item.name.IsEmpty());
    EXPECT_EQ(item.size, 1000);
    EXPECT_LT(item.GetLength(), 1000);
    EXPECT_EQ(item.GetLength(), item.storedSize);
    Cy_Buffer out;
    ASSERT_EQ(item.Get(out), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.GetData()), size_t(out.GetLength())), text);

    CJThemeItem copy = item;  // shares the stored bytes
    EXPECT_EQ(copy.data.GetData(), item.data.GetData());

    EXPECT_EQ(item.Set(Cy_Buffer()), 0);
    EXPECT_EQ(item.size, 0);
    EXPECT_EQ(item.Set("/nonexistent/theme/file"), 0);
}

TEST(CJThemeItem, WrongSizesAndDamagedBytesGiveNothing)
{
    CJThemeItem good;
    ASSERT_EQ(good.Set(Cy_Buffer(reinterpret_cast<const unsigned char*>("hello, theme"), 12)), 1);
    struct Row {
        int32_t size;
        bool damage;
    };
    // Too small, too large, beyond what any deflate stream of this length
    // can hold (refused before allocating), and corrupted bytes.
    const Row rows[] = {{11, false}, {13, false}, {INT32_MAX, false}, {12, true}};
    for (const Row& row : rows) {
        CJThemeItem item = good;
        item.size = row.size;
        if (row.damage) {
            item.data = Cy_Buffer(good.data.GetData(), good.GetLength());
            item.data.SetAt(4, item.data.GetAt(4) ^ 0x55);
        }
        Cy_Buffer out(reinterpret_cast<const unsigned char*>("stale"), 5);
        EXPECT_EQ(item.Get(out), 0) << row.size;
        EXPECT_TRUE(out.IsEmpty()) << row.size;
        EXPECT_FALSE(item.Decompress(out)) << row.size;
    }
}

TEST(CJThemeItem, ReadsItsFileWhole)
{
    char folder[] = "/tmp/jthemeitem.XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/a.css";
    std::ofstream(path, std::ios::binary) << "body { color: red; }";
    std::ofstream(std::string(folder) + "/empty", std::ios::binary).flush();
    CJThemeItem item;
    ASSERT_EQ(item.Set(path.c_str()), 1);
    EXPECT_EQ(item.size, 20);
    Cy_Buffer out;
    ASSERT_EQ(item.Get(out), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.GetData()), 20), "body { color: red; }");
    EXPECT_EQ(item.Set((std::string(folder) + "/empty").c_str()), 0);
    EXPECT_EQ(item.GetLength(), 0);
    EXPECT_TRUE(item.Decompress(out));  // empty by its sizes: nothing to inflate
    std::system(("rm -rf '" + std::string(folder) + "'").c_str());
}

} // namespace
