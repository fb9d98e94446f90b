// The process-tagged records of drags and the clipboard.
#include "lummfc/ole/DropRecord.h"

#include "platform/window/GlobalMemory.h"
#include "platform/window/WinUser.h"

#include <cstring>
#include <new>
#include <random>

namespace {

// Builds and checks byte records whose 20-byte header ties a payload to the running process.
// WriteDropRecord joins the tag, a length and the payload; ReadDropRecord builds the same tag
// again and compares it before it looks at the length. The block functions wrap these two around
// global memory.
constexpr char kMagic[4] = {'L', 'D', 'R', '1'};

void PutLe(std::string& out, uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char((value >> (8 * i)) & 0xFF));
}

uint64_t GetLe(const unsigned char* at, int bytes)
{
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

// Drawn once, the first time a record is written or read.
uint64_t ProcessNonce()
{
    // A function-local static runs its initialiser once, even when threads race, so every tag of
    // the process carries the same nonce.
    static const uint64_t nonce = [] {
        std::random_device device;
        return (uint64_t(device()) << 32) ^ uint64_t(device()) ^ (uint64_t(GetCurrentProcessId()) << 17);
    }();
    return nonce;
}

}  // namespace

std::string lum::DropRecordTag()
{
    std::string tag(kMagic, sizeof kMagic);
    PutLe(tag, GetCurrentProcessId(), 4);
    PutLe(tag, ProcessNonce(), 8);
    return tag;
}

std::string lum::WriteDropRecord(const void* payload, size_t size)
{
    if (size > kMaxDropRecordPayload || (!payload && size))
        return {};
    try {
        std::string record = DropRecordTag();
        PutLe(record, size, 4);
        record.append(static_cast<const char*>(payload), size);
        return record;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

bool lum::ReadDropRecord(const void* bytes, size_t size, std::string* payload)
{
    if (!bytes || !payload || size < kDropRecordHeader)
        return false;
    const auto* at = static_cast<const unsigned char*>(bytes);
    const std::string tag = DropRecordTag();
    if (std::memcmp(at, tag.data(), tag.size()) != 0)
        return false;
    const uint64_t length = GetLe(at + 16, 4);
    // The subtraction cannot wrap, as input shorter than the header was turned away above; 30
    // bytes allow a length of at most 10.
    if (length > kMaxDropRecordPayload || length > size - kDropRecordHeader)
        return false;
    try {
        payload->assign(reinterpret_cast<const char*>(at + kDropRecordHeader), size_t(length));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

HGLOBAL lum::NewDropRecordBlock(const void* payload, size_t size)
{
    const std::string record = WriteDropRecord(payload, size);
    // Even an empty payload gives a 20-byte record, so an empty string here means failure alone.
    if (record.empty())
        return nullptr;
    return plat::NewGlobalBlock(record.data(), record.size());
}

bool lum::ReadDropRecordBlock(HGLOBAL block, std::string* payload)
{
    std::string bytes;
    if (!plat::CopyGlobalBlock(block, bytes))
        return false;
    return ReadDropRecord(bytes.data(), bytes.size(), payload);
}
