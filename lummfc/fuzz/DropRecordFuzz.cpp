// Hunts for crashes and reads past the data when a drag or clipboard
// record from outside is read. The first byte chooses what is fed: the
// bytes as they come (another process's or a damaged record), or the rest
// behind this process's own tag, so the size field and payload are
// reached. A record is taken only when its size fits the bytes given, and
// a refused read leaves the payload as it was.
#include "lummfc/ole/DropRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 1 << 20)
        return 0;
    std::string bytes;
    if (data[0] & 1)
        bytes = lum::DropRecordTag();
    bytes.append(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string payload = "kept";
    const bool taken = lum::ReadDropRecord(bytes.data(), bytes.size(), &payload);
    if (!taken && payload != "kept")
        std::abort();
    if (taken && payload.size() + lum::kDropRecordHeader > bytes.size())
        std::abort();
    // What is written reads back the same.
    if (taken) {
        const std::string again = lum::WriteDropRecord(payload.data(), payload.size());
        std::string back;
        if (!lum::ReadDropRecord(again.data(), again.size(), &back) || back != payload)
            std::abort();
    }
    return 0;
}
