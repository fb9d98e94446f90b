// A listing's attribute record: its size in kilobytes rounded up, its
// kind and read-only flags, its times as date-time values, and what a
// missing entry leaves behind.
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/VirtualFile/Cy_FileAttribute.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Gives each test a fresh directory of its own in root, so entries made by one test cannot turn up
// in another.
class FileAttribute : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X's in place, so the pattern has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/lumfattr.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
    }
    void TearDown() override
    {
        std::error_code error;
        // Only KindsAndFlags creates ro. In the other tests this call fails, and the error
        // argument takes the failure instead of an exception being thrown.
        std::filesystem::permissions(root + "/ro", std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(root, error);
    }
    Cy_XString Folder() const { return Cy_XString(root.c_str()); }
    // Calls a method without arguments and gives its answer as text, so a boolean compares as
    // "true" or "false".
    std::string Call(Cy_FileAttribute& record, const char* method)
    {
        Cy_Variant result;
        EXPECT_EQ(record.CallMethod(Cy_XString(method), nullptr, 0, result), 0) << method;
        return result.ToString().GetString();
    }

    std::string root;
};

TEST_F(FileAttribute, SizesInKilobytesRoundedUp)
{
    // Pairs of bytes and expected kilobytes around the rounding step: 1024 bytes are exactly 1,
    // one byte more already counts as 2, and an empty file stays 0.
    const std::pair<size_t, double> rows[] = {{0, 0}, {1, 1}, {1024, 1}, {1025, 2}, {4096, 4}};
    for (const auto& [bytes, kilobytes] : rows) {
        const std::string name = "f" + std::to_string(bytes);
        // The stream is a temporary, closed at the end of this statement, so all bytes are written
        // before GetStat looks at the file.
        std::ofstream(root + "/" + name, std::ios::binary) << std::string(bytes, 'x');
        Cy_ObjectPtrT<Cy_FileAttribute> record = new Cy_FileAttribute;
        ASSERT_EQ(record->GetStat(Folder(), Cy_XString(name.c_str())), 1);
        Cy_Variant size;
        EXPECT_EQ(record->GetProperty(Cy_XString("size"), size), 0);
        EXPECT_EQ(size.ToDouble(), kilobytes) << bytes;
    }
    // A file beyond 4 GB still has its size.
    EXPECT_EQ(Cy_FileAttribute::KilobytesOf(uint64_t(5) << 30), double(uint64_t(5) << 20));
}

TEST_F(FileAttribute, KindsAndFlags)
{
    std::filesystem::create_directories(root + "/dir");
    std::ofstream(root + "/ro") << "x";
    ::chmod((root + "/ro").c_str(), 0444);
    Cy_ObjectPtrT<Cy_FileAttribute> folder = new Cy_FileAttribute;
    // A folder that ends with a backslash gets no second one.
    ASSERT_EQ(folder->GetStat(Cy_XString((root + "\\").c_str()), Cy_XString("dir")), 1);
    EXPECT_EQ(folder->GetFlags(), 16);
    EXPECT_EQ(Call(*folder, "isDirectory"), "true");
    EXPECT_EQ(Call(*folder, "isLink"), "false");
    Cy_ObjectPtrT<Cy_FileAttribute> readOnly = new Cy_FileAttribute;
    ASSERT_EQ(readOnly->GetStat(Folder(), Cy_XString("ro")), 1);
    // 129 is 128 + 1: the last test reads 128 from a record whose entry was not found, and the
    // read-only file has 1 on top.
    EXPECT_EQ(readOnly->GetFlags(), 129);
    EXPECT_EQ(Call(*readOnly, "isReadOnly"), "true");
    EXPECT_EQ(Call(*readOnly, "isDirectory"), "false");
    EXPECT_EQ(Call(*readOnly, "isHidden"), "false");
    Cy_Variant text;
    EXPECT_EQ(readOnly->GetProperty(Cy_XString("userid"), text), 0);
    // GetString may give null for an empty text, and EXPECT_STREQ tells null from "", so both are
    // brought to "" first.
    EXPECT_STREQ(text.ToString().GetString() ? text.ToString().GetString() : "", "");
    Cy_XString shown;
    readOnly->ConvToString(shown);
    EXPECT_STREQ(shown.GetString(), "ro");
}

// An entry's name is used as the directory holds it: a backslash in it is
// no folder separator, while the folder itself may be written either way.
TEST_F(FileAttribute, AnEntryNameIsJoinedAsItStands)
{
    std::ofstream(root + "/a\\b.txt") << "xy";
    std::filesystem::create_directories(root + "/sub");
    std::ofstream(root + "/sub/c.txt") << "z";
    // The last row fails although sub/c.txt exists: a backslash separates folders in the folder
    // argument, but in the name it is an ordinary character.
    const struct {
        std::string folder;
        const char* name;
        int found;
    } rows[] = {
        {root, "a\\b.txt", 1},
        {root + "\\sub", "c.txt", 1},
        {root + "/sub/", "c.txt", 1},
        {root, "sub\\c.txt", 0},
    };
    for (const auto& row : rows) {
        Cy_ObjectPtrT<Cy_FileAttribute> record = new Cy_FileAttribute;
        EXPECT_EQ(record->GetStat(Cy_XString(row.folder.c_str()), Cy_XString(row.name)), row.found)
            << row.folder << " + " << row.name;
    }
}

TEST_F(FileAttribute, TimesAreDateTimesAndAMissingEntryChangesOnlyTheName)
{
    Cy_ObjectPtrT<Cy_FileAttribute> record = new Cy_FileAttribute;
    Cy_Variant time;
    // Read before any GetStat: the time already has the date type, with the value 0.
    EXPECT_EQ(record->GetProperty(Cy_XString("accesstime"), time), 0);
    ASSERT_EQ(time.GetTag(), CY_VT_DATE);
    EXPECT_EQ(time.ToDouble(), 0.0);
    // GetStat answers 0 for the missing entry, yet the record takes over the name asked for.
    EXPECT_EQ(record->GetStat(Folder(), Cy_XString("missing")), 0);
    EXPECT_STREQ(record->GetFileName().GetString(), "missing");
    EXPECT_EQ(record->GetFlags(), 128);
    EXPECT_EQ(record->GetSizeKb(), 0.0);
}

}  // namespace
