// Preparing a frame for the encoders, the same for both engines: the
// pixels with straight alpha, the 1-bit conversion and the loaders' TIFF
// compression option.
#include "platform/image/ImageCodecs.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

namespace cy_image {

// Copies a caller's frame into a tightly packed BGRA buffer with straight alpha, from which the
// 1-bit conversion then makes its packed rows. That conversion has no stride of its own and relies
// on rows of exactly width times 4 bytes. Both report bad input or failed allocation by returning
// false.
bool MakeStraight(const uint8_t* pixels, int32_t width, int32_t height, int64_t stride, bool premultiplied, int xdpi,
                  int ydpi, EncodeSource& out)
{
    // The stride check also refuses negative strides, so bottom-up frames must be turned over by
    // the caller.
    if (!pixels || width <= 0 || height <= 0 || stride < int64_t(width) * 4)
        return false;
    out.width = width;
    out.height = height;
    out.xdpi = xdpi > 0 ? xdpi : 96;
    out.ydpi = ydpi > 0 ? ydpi : 96;
    const size_t row = size_t(width) * 4;
    try {
        out.bgra.resize(row * size_t(height));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(out.bgra.data() + row * size_t(y), pixels + size_t(stride) * size_t(y), row);
    if (premultiplied) {
        for (size_t i = 0; i < out.bgra.size(); i += 4) {
            const uint32_t a = out.bgra[i + 3];
            // Alpha 0 would divide by zero, and at 255 both forms are equal.
            if (a == 0 || a == 255)
                continue;
            // Rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128. A colour above
            // its alpha would pass 255, so it is capped.
            for (int c = 0; c < 3; ++c)
                out.bgra[i + size_t(c)] = uint8_t(std::min<uint32_t>(255, (out.bgra[i + size_t(c)] * 255 + a / 2) / a));
        }
    }
    return true;
}

bool MakeMono(const EncodeSource& source, MonoSource& mono)
{
    mono.width = source.width;
    mono.height = source.height;
    mono.rowBytes = (source.width + 7) / 8;
    try {
        mono.bits.assign(size_t(mono.rowBytes) * size_t(source.height), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int32_t y = 0; y < source.height; ++y) {
        const uint8_t* p = source.bgra.data() + size_t(y) * size_t(source.width) * 4;
        uint8_t* row = mono.bits.data() + size_t(y) * size_t(mono.rowBytes);
        for (int32_t x = 0; x < source.width; ++x, p += 4) {
            const uint32_t a = p[3];
            // Scaling by alpha blends the pixel over black: 200 at alpha 128 becomes 100, and a
            // fully transparent pixel ends as a clear bit.
            const uint32_t b = (p[0] * a + 127) / 255;
            const uint32_t g = (p[1] * a + 127) / 255;
            const uint32_t r = (p[2] * a + 127) / 255;
            const int luminance = int(0.587 * g + 0.299 * r + 0.114 * b);
            // The leftmost pixel takes the highest bit: x = 10 sets 0x20 in byte 1.
            if (luminance > 128)
                row[x / 8] |= uint8_t(0x80 >> (x % 8));
        }
    }
    return true;
}

int TiffCompressionCode(int option, unsigned quality)
{
    switch (option) {
    case 0: return 2;
    case 1: return 3;
    case 2: return 4;
    case 3: return 6;
    // For other options the quality argument is itself the code, with -1 when it does not fit an
    // int.
    default: return quality > INT_MAX ? -1 : int(quality);
    }
}

}  // namespace cy_image
