// The clipboard, cut and drag records: exact texts written, and the
// readers over good records, shifted words, short texts and text any
// other program may have put there.
#include "lumide/project/model/tree/ClipboardRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace clipboard_records_test {

using namespace lumide::project;

std::string Narrow(const std::u16string& text)
{
    std::string out;
    for (char16_t c : text)
        out += c < 0x80 ? char(c) : '?';
    return out;
}

TEST(ProjectClipboardRecords, WrittenTexts)
{
    EXPECT_EQ(Narrow(MakeCopyRecord(42, 7, 38)), "0000000042copy000000000738");
    EXPECT_EQ(MakeCopyRecord(42, 7, 38).size(), 26u);
    EXPECT_EQ(Narrow(MakeCutRecord(42, 9, 38, "/p/Base/a.jfdl")), "0000000042cut000000000938/p/Base/a.jfdl");
    EXPECT_EQ(MakeCutRecord(42, 9, 38, "").size(), 25u);
    EXPECT_EQ(Narrow(MakeDragRecord(42, 7, 2)), "0000000042000000000702");
    EXPECT_EQ(MakeDragRecord(42, 7, 2).size(), kDragRecordLength);
    // The root's number printed as a signed 32-bit value.
    EXPECT_EQ(Narrow(MakeDragRecord(int32_t(0xFFFF0000u), 7, 47)), "-000065536000000000747");
    // A path outside ASCII goes as UTF-16 and comes back as UTF-8.
    std::u16string cut = MakeCutRecord(1, 2, 47, "/p/\xED\x95\x9C.js");
    EXPECT_EQ(cut.substr(25), u"/p/\uD55C.js");
    EXPECT_STREQ(GetClipboardCutPath(cut).GetString(), "/p/\xED\x95\x9C.js");
}

TEST(ProjectClipboardRecords, Readers)
{
    struct Case {
        std::u16string record;
        int kind;
        int32_t item;
        int type;
        const char* cutPath;
    };
    const Case kCases[] = {
        {u"0000000042copy000000000738", 1, 7, 38, ""},
        {u"0000000042cut000000000938/p/Base/a.jfdl", 2, 9, 38, "/p/Base/a.jfdl"},
        {u"0000000042cut000000000938", 2, 9, 38, ""},
        {u"00000000042copy000000000738", -1, 0, -1, ""},  // "copy" at 11
        {u"0000000042copy0000000007", 1, 7, -1, ""},       // shorter than 26
        {u"0000000042cut00000000093", 2, 9, -1, ""},        // shorter than 25
        {u"0000000042copy00000000x738", 1, 0, 38, ""},     // not a number
        {u"0000000042copy0000000007x8", 1, 7, -1, ""},
        {u"0000000042copy-000000007" u"38", 1, -7, 38, ""},
        {u"0000000042copy9999999999" u"38", 1, 0, 38, ""},  // beyond 32 bits
        {u"0000000042", -1, 0, -1, ""},
        {u"", -1, 0, -1, ""},
    };
    for (const Case& c : kCases) {
        std::string name = Narrow(c.record);
        EXPECT_EQ(GetClipboardKind(c.record), c.kind) << name;
        EXPECT_EQ(GetClipboardItem(c.record), c.item) << name;
        EXPECT_EQ(GetClipboardItemType(c.record), c.type) << name;
        EXPECT_STREQ(GetClipboardCutPath(c.record).GetString(), c.cutPath) << name;
    }
}

TEST(ProjectClipboardRecords, DragRecordAndRoot)
{
    int32_t root = 0, item = 0;
    int type = 0;
    ASSERT_TRUE(ReadDragRecord(MakeDragRecord(-65536, 123, 47), root, item, type));
    EXPECT_EQ(root, -65536);
    EXPECT_EQ(item, 123);
    EXPECT_EQ(type, 47);
    for (const std::u16string& bad : {std::u16string(u"000000004200000000070"), std::u16string(u"00000000420000000007023"),
                                      std::u16string(u"00000000x2000000000702"), std::u16string(u"0000000042000000000 02")})
        EXPECT_FALSE(ReadDragRecord(bad, root, item, type)) << Narrow(bad);
    EXPECT_TRUE(GetRecordRoot(u"0000000042copy", root));
    EXPECT_EQ(root, 42);
    EXPECT_FALSE(GetRecordRoot(u"00000042", root));
}

} // namespace clipboard_records_test
