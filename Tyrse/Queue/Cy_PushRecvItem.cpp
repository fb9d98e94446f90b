// Receive items of received frames: "DATA" frames pass as they are; every
// other frame is a keyed message, whose body is checked and cut here on the
// receive thread so that the UI thread sees only the message type, the key
// and the records.
//
// A keyed body (n bytes, after the frame's four command letters):
//
//   key | one byte | 0x12 | type (4) | one byte | records | 0xFF | CRC-32 (4)
//
// The CRC-32 (zlib's, initial value 0) covers the first n - 4 bytes and is
// stored most significant byte first. Without the marker 0x12 the key is
// empty and the type is the first four bytes, a separator byte then the
// records. Every position is taken inside the bytes before the 0xFF, so a
// short or marker-less body never reads past its end.
#include "Tyrse/Queue/Cy_PushRecvItem.h"

#include "lumbase/io/Cy_Compress.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr uint8_t kKeyMarker = 0x12;
constexpr int kTypeLength = 4;
constexpr int kCheckSumLength = 4;
// The 0xFF and the check sum that close a keyed body.
constexpr int kTrailerLength = 1 + kCheckSumLength;

uint32_t ReadBigEndian32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
}

// Where the parts of a keyed body lie: [0, keyEnd) the key, [typeStart,
// typeEnd) the type, [recordsStart, recordsEnd) the records.
struct KeyedParts {
    int keyEnd = 0;
    int typeStart = 0;
    int typeEnd = 0;
    int recordsStart = 0;
    int recordsEnd = 0;
};

// False when the check sum or the 0xFF before it does not hold.
bool CutKeyedBody(const uint8_t* bytes, int n, KeyedParts& parts)
{
    if (!bytes || n < kTrailerLength)
        return false;
    const uint32_t stored = ReadBigEndian32(bytes + n - kCheckSumLength);
    if (Cy_Compress::get_crc32(0, bytes, uint32_t(n - kCheckSumLength)) != stored)
        return false;
    const int dataEnd = n - kTrailerLength;
    if (bytes[dataEnd] != kPushTerminator)
        return false;

    const void* marker = std::memchr(bytes, kKeyMarker, size_t(dataEnd));
    if (marker) {
        const int at = int(static_cast<const uint8_t*>(marker) - bytes);
        // The byte just before the marker belongs to neither key nor type.
        parts.keyEnd = std::max(at - 1, 0);
        parts.typeStart = at + 1;
    } else {
        parts.keyEnd = 0;
        parts.typeStart = 0;
    }
    parts.typeEnd = std::min(parts.typeStart + kTypeLength, dataEnd);
    // One byte after the type separates it from the records.
    parts.recordsStart = std::min(parts.typeStart + kTypeLength + 1, dataEnd);
    parts.recordsEnd = dataEnd;
    return true;
}

}  // namespace

PushRecvItemPtr MakeFrameItem(PushFrameRecordPtr record)
{
    if (!record)
        return nullptr;
    PushRecvItemPtr item(new (std::nothrow) PushRecvItem);
    if (!item)
        return nullptr;

    if (record->command.CompareNoCase("DATA") == 0) {
        item->kind = PUSH_ITEM_DATA;
        item->frame = std::move(record);
        return item;
    }

    KeyedParts parts;
    const auto* bytes = reinterpret_cast<const uint8_t*>(record->body.GetData());
    if (!CutKeyedBody(bytes, record->body.GetLength(), parts))
        return nullptr;
    const auto* text = reinterpret_cast<const char*>(bytes);
    item->kind = PUSH_ITEM_KEYED;
    item->text.Set(text, parts.keyEnd);
    record->command.Set(text + parts.typeStart, parts.typeEnd - parts.typeStart);
    // Cut in place: the tail first, so the head's offsets still hold.
    record->body.Delete(parts.recordsEnd, record->body.GetLength() - parts.recordsEnd);
    record->body.Delete(0, parts.recordsStart);
    item->frame = std::move(record);
    return item;
}
