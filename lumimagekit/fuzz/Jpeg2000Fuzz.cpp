// Hunts for crashes, leaks, hangs, reads outside the bytes and allocations
// past the image limit in the JPEG 2000 reader (OpenJPEG behind the kit's
// header checks and component conversion). Bytes that begin with neither
// JPEG 2000 signature get the codestream's put before them, so mutations
// of a bare codestream reach the decoder too; the JP2 file form comes from
// its corpus seeds. The load is held to the kit's laws (LoadLaws.h).
#include "LoadLaws.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr uint8_t kJp2[12] = {0, 0, 0, 0x0C, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
constexpr uint8_t kCodestream[4] = {0xFF, 0x4F, 0xFF, 0x51};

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
    const bool hasSignature = (size >= sizeof kJp2 && std::memcmp(data, kJp2, sizeof kJp2) == 0) ||
                         (size >= sizeof kCodestream && std::memcmp(data, kCodestream, sizeof kCodestream) == 0);
    if (!hasSignature)
        bytes.assign(kCodestream, kCodestream + sizeof kCodestream);
    bytes.insert(bytes.end(), data, data + size);
    load_laws::LoadUnderTheLaws(bytes.data(), bytes.size());
    return 0;
}
