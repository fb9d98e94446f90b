// Hunts for crashes, leaks, hangs, reads outside the bytes and allocations
// past the image limit when a picture is loaded from any bytes: the
// detection and every reader behind it (the platform's decoders, PSD, PCX,
// the EPS preview, libraw). The limit is lowered to 16 MiB so that a
// header claiming a huge picture must be refused, not merely survived. A
// loaded image must answer a size within the limit. (Drawing has tests of
// its own; a DC would bring the font set's process state in.)
#include "lumimagekit/CxImage.h"

#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int64_t kLimit = int64_t(16) << 20;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Cy_ImageLoader::SetMaxImageBytes(kLimit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4 << 20)
        return 0;
    CxImage image;
    const bool loaded = image.Decode(data, size);
    if (loaded != image.IsValid())
        std::abort();
    if (!loaded)
        return 0;
    if (image.GetWidth() <= 0 || image.GetHeight() <= 0 || int64_t(image.GetWidth()) * image.GetHeight() * 4 > kLimit)
        std::abort();
    return 0;
}
