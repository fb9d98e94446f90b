// Receive items of received frames: "DATA" passes whole, keyed frames are
// checked (CRC-32, 0xFF) and cut into type, key and records.
#include "Tyrse/Queue/Cy_PushRecvItem.h"

#include "lumbase/io/Cy_Compress.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Bytes = std::string;

// key, a byte, 0x12, type, a byte, records, 0xFF and the CRC-32 of it all.
Bytes Sealed(const Bytes& content)
{
    Bytes body = content + '\xFF';
    const uint32_t crc =
        Cy_Compress::get_crc32(0, reinterpret_cast<const unsigned char*>(body.data()), uint32_t(body.size()));
    for (int shift = 24; shift >= 0; shift -= 8)
        body += char((crc >> shift) & 0xFF);
    return body;
}

PushFrameRecordPtr Record(const char* command, const Bytes& body)
{
    auto record = std::make_unique<PushFrameRecord>();
    record->command = command;
    record->length = int32_t(body.size()) + 5;
    record->body.Set(reinterpret_cast<const unsigned char*>(body.data()), int(body.size()));
    return record;
}

Bytes BodyOf(const PushFrameRecord& record)
{
    return Bytes(reinterpret_cast<const char*>(record.body.GetData()), size_t(record.body.GetLength()));
}

}  // namespace

TEST(PushRecvItem, KeyedFrameBytesAsAnOutsideCrcGivesThem)
{
    // Sealed by Python's zlib.crc32, big-endian: the check sum is zlib's.
    const Bytes wire("\x4b\x30\x31\x11\x12\x4d\x4b\x44\x54\x11\x61\x11\x62\x12\x63\xff\x70\x98\xf3\x7d", 20);
    EXPECT_EQ(Sealed(wire.substr(0, 15)), wire);
    PushRecvItemPtr item = MakeFrameItem(Record("ABCD", wire));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->kind, PUSH_ITEM_KEYED);
    EXPECT_STREQ(item->text.GetString(), "K01");
    ASSERT_TRUE(item->frame);
    EXPECT_STREQ(item->frame->command.GetString(), "MKDT");
    EXPECT_EQ(BodyOf(*item->frame), Bytes("a\x11" "b\x12" "c"));
    EXPECT_EQ(item->frame->length, 25);
}

TEST(PushRecvItem, FramesTable)
{
    const Bytes records("r1\x11v\x12r2", 7);
    struct Row {
        const char* what;
        const char* command;
        Bytes body;
        bool kept;
        int32_t kind;
        const char* newCommand;
        const char* key;
        Bytes newBody;
    };
    const Bytes keyed = Sealed(Bytes("KEY\x11\x12QTDT\x11", 10) + records);
    Bytes wrongSum = keyed;
    wrongSum.back() = char(wrongSum.back() ^ 0x01);
    const Row rows[] = {
        {"DATA passes whole", "DATA", records, true, PUSH_ITEM_DATA, "DATA", "", records},
        {"data in small letters too", "data", "x", true, PUSH_ITEM_DATA, "data", "", "x"},
        {"keyed: right CRC", "MKDT", keyed, true, PUSH_ITEM_KEYED, "QTDT", "KEY", records},
        {"keyed: wrong CRC", "MKDT", wrongSum, false, 0, "", "", ""},
        {"keyed: right sum over a body whose byte n-5 is not 0xFF", "MKDT",
         [] {
             Bytes b = Sealed(Bytes("K\x11\x12PINF\x11z", 8));
             b[b.size() - 5] = 'q';
             const uint32_t crc = Cy_Compress::get_crc32(
                 0, reinterpret_cast<const unsigned char*>(b.data()), uint32_t(b.size() - 4));
             for (int i = 0; i < 4; ++i)
                 b[b.size() - 4 + i] = char((crc >> (24 - 8 * i)) & 0xFF);
             return b;
         }(),
         false, 0, "", "", ""},
        {"no marker: type the first four bytes, records from byte 5", "PUSH", Sealed("QTDT\x11r1\x11v"), true,
         PUSH_ITEM_KEYED, "QTDT", "", "r1\x11v"},
        {"marker first: empty key", "PUSH", Sealed(Bytes("\x12PINF\x11msg", 9)), true, PUSH_ITEM_KEYED, "PINF", "",
         "msg"},
        {"later 0x12 bytes stay in the records", "PUSH", Sealed(Bytes("k\x11\x12MKDT\x11\x12\x12", 10)), true,
         PUSH_ITEM_KEYED, "MKDT", "k", Bytes("\x12\x12", 2)},
        {"marker near the end: short type, no records", "PUSH", Sealed(Bytes("k\x11\x12MK", 5)), true,
         PUSH_ITEM_KEYED, "MK", "k", ""},
        {"only the trailer: empty type and records", "PUSH", Sealed(""), true, PUSH_ITEM_KEYED, "", "", ""},
        {"shorter than the trailer", "PUSH", Bytes("\xFF\x00\x00", 3), false, 0, "", "", ""},
        {"empty frame (keep-alive)", "", "", false, 0, "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PushRecvItemPtr item = MakeFrameItem(Record(row.command, row.body));
        ASSERT_EQ(bool(item), row.kept);
        if (!item)
            continue;
        EXPECT_EQ(item->kind, row.kind);
        ASSERT_TRUE(item->frame);
        EXPECT_STREQ(item->frame->command.GetString(), row.newCommand);
        EXPECT_STREQ(item->text.GetString(), row.key);
        EXPECT_EQ(BodyOf(*item->frame), row.newBody);
    }
    EXPECT_EQ(MakeFrameItem(nullptr), nullptr);
}
