// What every fuzz target of the imaging kit holds a load to: the image
// limit lowered to 16 MiB, so that a header claiming a huge picture must be
// refused, not merely survived; a load that answers as its image does; and
// a loaded image with a size within the limit. A broken law aborts.
#pragma once

#include "lumimagekit/CxImage.h"

#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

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

// For a reader's own target: bytes up to 1 MiB that begin with none of the
// reader's signatures get `otherwise` put before them, so that mutated
// bodies reach the reader too; then the load under the laws.
inline void LoadWithASignature(const uint8_t* data, size_t size, std::initializer_list<std::string_view> signatures,
                               std::string_view otherwise)
{
    if (size > 1 << 20)
        return;
    std::vector<uint8_t> bytes;
    bool hasOne = false;
    for (std::string_view signature : signatures)
        hasOne = hasOne || (size >= signature.size() && std::memcmp(data, signature.data(), signature.size()) == 0);
    if (!hasOne)
        bytes.assign(otherwise.begin(), otherwise.end());
    bytes.insert(bytes.end(), data, data + size);
    LoadUnderTheLaws(bytes.data(), bytes.size());
}

}  // namespace load_laws
