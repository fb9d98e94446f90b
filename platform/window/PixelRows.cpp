// The plain and 128-bit builds of the opaque row copy, and the one place
// where the build for the processor is chosen.
#include "window/PixelRows_p.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace plat::win {

namespace {

void CopyPortable(uint8_t* to, size_t toStride, const uint8_t* from, size_t fromStride, size_t pixels, size_t rows)
{
    for (size_t y = 0; y < rows; ++y, to += toStride, from += fromStride)
        for (size_t i = 0; i < pixels; ++i) {
            std::memcpy(to + i * 4, from + i * 4, 3);
            to[i * 4 + 3] = 255;
        }
}

#if defined(__SSE2__)
// Eight pixels a step, the row's last one to seven by the plain loop.
void CopySSE2(uint8_t* to, size_t toStride, const uint8_t* from, size_t fromStride, size_t pixels, size_t rows)
{
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const size_t steps = pixels & ~size_t(7);
    for (size_t y = 0; y < rows; ++y, to += toStride, from += fromStride) {
        for (size_t i = 0; i < steps; i += 8) {
            const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i * 4));
            const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i * 4 + 16));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i * 4), _mm_or_si128(lo, alpha));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i * 4 + 16), _mm_or_si128(hi, alpha));
        }
        if (steps < pixels)
            CopyPortable(to + steps * 4, 0, from + steps * 4, 0, pixels - steps, 1);
    }
}
#endif

struct Choice {
    OpaqueRowsFn plain;
    OpaqueRowsFn streaming;  // null: plain for every size
};

const Choice& Chosen()
{
    static const Choice choice = [] {
        if (OpaqueRowsAVX2())
            return Choice{OpaqueRowsAVX2(), OpaqueRowsAVX2Streaming()};
        return Choice{OpaqueRowsSSE2() ? OpaqueRowsSSE2() : OpaqueRowsPortable(), nullptr};
    }();
    return choice;
}

}  // namespace

// Streaming stores cost a trip to memory for every line, where an ordinary
// store that stays in the last-level cache does not; they pay only once
// the target is too large to stay there beside the source anyway. Timed
// on a 32 MiB cache: a 1920 x 1080 image (8 MiB) is copied faster by
// ordinary stores, a 2560 x 1440 one (14 MiB) by streaming ones.
const size_t kStreamingRowBytes = size_t(12) << 20;

void CopyOpaqueRows(uint8_t* to, size_t toStride, const uint8_t* from, size_t fromStride, size_t pixels,
                    size_t rows)
{
    if (pixels == 0 || rows == 0)
        return;
    if (rows > 1 && toStride == pixels * 4 && fromStride == pixels * 4) {
        pixels *= rows;
        rows = 1;
    }
    const Choice& choice = Chosen();
    const bool stream = choice.streaming && pixels * rows * 4 >= kStreamingRowBytes;
    (stream ? choice.streaming : choice.plain)(to, toStride, from, fromStride, pixels, rows);
}

OpaqueRowsFn OpaqueRowsPortable() { return &CopyPortable; }

#if defined(__SSE2__)
OpaqueRowsFn OpaqueRowsSSE2() { return &CopySSE2; }
#else
OpaqueRowsFn OpaqueRowsSSE2() { return nullptr; }
#endif

}  // namespace plat::win
