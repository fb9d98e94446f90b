// Fuzzes the cut of received keyed frames (MakeFrameItem) over arbitrary
// bodies, hunting for crashes, reads past the body, undefined behaviour
// and leaks. The first byte picks the case: odd passes the rest as it is
// (nearly always a bad check sum: the frame must be dropped), even seals
// it first with 0xFF and its CRC-32, so the cut itself runs. It aborts
// when a law breaks:
//   - a sealed body always gives a kind-7 item; a frame whose sum fails
//     never gives one;
//   - the type is at most four bytes, the key and the records together at
//     most the body without its trailer, and the records come from the
//     body's bytes after the type;
//   - "DATA" in any case passes the record unchanged.
#include "Tyrse/Queue/Cy_PushRecvItem.h"

#include "lumbase/io/Cy_Compress.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {

void Check(bool law)
{
    if (!law)
        std::abort();
}

PushFrameRecordPtr Record(const char* command, const std::string& body)
{
    PushFrameRecordPtr record(new (std::nothrow) PushFrameRecord);
    if (!record)
        return nullptr;
    record->command = command;
    record->body.Set(reinterpret_cast<const unsigned char*>(body.data()), int(body.size()));
    return record;
}

bool SumHolds(const std::string& body)
{
    if (body.size() < 5)
        return false;
    const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
    const size_t n = body.size();
    const uint32_t stored = uint32_t(bytes[n - 4]) << 24 | uint32_t(bytes[n - 3]) << 16 |
                            uint32_t(bytes[n - 2]) << 8 | uint32_t(bytes[n - 1]);
    return Cy_Compress::get_crc32(0, bytes, uint32_t(n - 4)) == stored && bytes[n - 5] == 0xFF;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 1 << 16)
        return 0;
    std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool seal = (data[0] & 1) == 0;
    if (seal) {
        body += '\xFF';
        const uint32_t crc = Cy_Compress::get_crc32(0, reinterpret_cast<const unsigned char*>(body.data()),
                                                    uint32_t(body.size()));
        for (int shift = 24; shift >= 0; shift -= 8)
            body += char((crc >> shift) & 0xFF);
    }

    PushRecvItemPtr item = MakeFrameItem(Record("MKDT", body));
    Check(bool(item) == SumHolds(body));
    if (item) {
        Check(item->kind == PUSH_ITEM_KEYED && item->frame);
        const int records = item->frame->body.GetLength();
        Check(item->frame->command.GetLength() <= 4);
        Check(item->text.GetLength() + records <= int(body.size()) - 5);
        if (records > 0)
            Check(std::memcmp(item->frame->body.GetData(), body.data() + body.size() - 5 - records,
                              size_t(records)) == 0);
    }

    const char* data_command = (data[0] & 2) ? "DATA" : "dAtA";
    PushRecvItemPtr passed = MakeFrameItem(Record(data_command, body));
    Check(passed && passed->kind == PUSH_ITEM_DATA && passed->frame);
    Check(passed->frame->body.GetLength() == int(body.size()));
    Check(body.empty() || std::memcmp(passed->frame->body.GetData(), body.data(), body.size()) == 0);
    return 0;
}
