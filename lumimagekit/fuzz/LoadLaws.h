// What every fuzz target of the imaging kit holds a load to: the image
// limit lowered to 16 MiB, so that a header claiming a huge picture must be
// refused, not merely survived; a load that answers as its image does; and
// a loaded image with a size within the limit. A broken law aborts.
#pragma once

#include "lumimagekit/CxImage.h"

#include "lumcore/PlatformLib/Image/Cy_ImageLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace load_laws {

constexpr int64_t kLimit = int64_t(16) << 20;

inline void LowerTheLimit() { Cy_ImageLoader::SetMaxImageBytes(kLimit); }

inline void LoadUnderTheLaws(const uint8_t* data, size_t size)
{
    CxImage image;
    const bool loaded = image.Decode(data, size);
    if (loaded != image.IsValid())
        std::abort();
    if (loaded && (image.GetWidth() <= 0 || image.GetHeight() <= 0 ||
                   int64_t(image.GetWidth()) * image.GetHeight() * 4 > kLimit))
        std::abort();
}

}  // namespace load_laws
