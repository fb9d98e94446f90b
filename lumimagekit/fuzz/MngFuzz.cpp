// Hunts for crashes, leaks, hangs, reads outside the bytes and allocations
// past the image limit in the MNG and JNG reader (libmng behind the kit's
// header check, allocation budget and drawing cap). Bytes that begin with
// neither signature get one put before them, MNG or JNG by the first
// byte's lowest bit, so mutated chunk streams of both reach the library.
// The load is held to the kit's laws (LoadLaws.h).
#include "LoadLaws.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr uint8_t kMng[8] = {0x8A, 'M', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr uint8_t kJng[8] = {0x8B, 'J', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    load_laws::LowerTheLimit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    std::vector<uint8_t> bytes;
    const bool hasSignature = size >= 8 && (std::memcmp(data, kMng, 8) == 0 || std::memcmp(data, kJng, 8) == 0);
    if (!hasSignature) {
        const uint8_t* signature = size > 0 && (data[0] & 1) ? kJng : kMng;
        bytes.assign(signature, signature + 8);
    }
    bytes.insert(bytes.end(), data, data + size);
    load_laws::LoadUnderTheLaws(bytes.data(), bytes.size());
    return 0;
}
