// Hunts for crashes, leaks, hangs, reads outside the bytes and allocations
// past the image limit in the JPEG 2000 reader (OpenJPEG behind the kit's
// header checks and component conversion). Bytes that begin with neither
// JPEG 2000 signature get the codestream's put before them, so mutations
// of a bare codestream reach the decoder too; the JP2 file form comes from
// its corpus seeds. The limit is lowered to 16 MiB so that a header
// claiming a huge picture must be refused, not merely survived; a loaded
// image must answer a size within it.
#include "lumimagekit/CxImage.h"

#include "lumcore/PlatformLib/Image/Cy_ImageLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int64_t kLimit = int64_t(16) << 20;
constexpr uint8_t kJp2[12] = {0, 0, 0, 0x0C, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
constexpr uint8_t kCodestream[4] = {0xFF, 0x4F, 0xFF, 0x51};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Cy_ImageLoader::SetMaxImageBytes(kLimit);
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
    CxImage image;
    const bool loaded = image.Decode(bytes.data(), bytes.size());
    if (loaded != image.IsValid())
        std::abort();
    if (loaded && (image.GetWidth() <= 0 || image.GetHeight() <= 0 ||
                   int64_t(image.GetWidth()) * image.GetHeight() * 4 > kLimit))
        std::abort();
    return 0;
}
