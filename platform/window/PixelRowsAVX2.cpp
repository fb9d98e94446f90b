// The 256-bit builds of the opaque row copy: eight pixels a register,
// four registers a step along long rows; a row's last one to seven pixels
// go as its last eight once more, and a row of fewer than eight through one
// masked load and store, so no pixel past the row is read or written. The
// streaming build writes whole aligned 32-byte blocks past the caches, the
// unaligned ends of a row through masked stores.
// Built for AVX2 by function attributes, so the rest of the library keeps
// its baseline; chosen only when the processor has AVX2, probed once.
#include "window/PixelRows_p.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include <immintrin.h>

#define CY_AVX2 __attribute__((target("avx2")))

namespace plat::win {

namespace {

// Lanes [0, n) of a step, for masked loads and stores.
CY_AVX2 inline __m256i FirstLanes(size_t n)
{
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(int(n)), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

CY_AVX2 inline __m256i Load(const uint8_t* from) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from)); }

CY_AVX2 inline void Store(uint8_t* to, __m256i v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), v); }

// The first n (below 8) pixels of a row.
CY_AVX2 inline void CopyFew(uint8_t* to, const uint8_t* from, __m256i lanes, __m256i alpha)
{
    const __m256i v = _mm256_maskload_epi32(reinterpret_cast<const int*>(from), lanes);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(to), lanes, _mm256_or_si256(v, alpha));
}

// Pixels [0, pixels) of a row, at least eight. A row's last one to seven
// go as the last eight again, overlapping the step before (a masked store
// costs several times an ordinary one on some processors).
CY_AVX2 inline void CopyRow(uint8_t* to, const uint8_t* from, size_t pixels, __m256i alpha)
{
    const size_t wide = (pixels >> 5) * 128, steps = (pixels >> 3) * 32;
    size_t i = 0;
    for (; i != wide; i += 128) {
        const __m256i a = Load(from + i), b = Load(from + i + 32), c = Load(from + i + 64), e = Load(from + i + 96);
        Store(to + i, _mm256_or_si256(a, alpha));
        Store(to + i + 32, _mm256_or_si256(b, alpha));
        Store(to + i + 64, _mm256_or_si256(c, alpha));
        Store(to + i + 96, _mm256_or_si256(e, alpha));
    }
    for (; i != steps; i += 32)
        Store(to + i, _mm256_or_si256(Load(from + i), alpha));
    if ((pixels & 7) != 0) {
        const size_t last = pixels * 4 - 32;
        Store(to + last, _mm256_or_si256(Load(from + last), alpha));
    }
}

CY_AVX2 void Copy(uint8_t* to, size_t toStride, const uint8_t* from, size_t fromStride, size_t pixels, size_t rows)
{
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    if (pixels < 8) {
        const __m256i lanes = FirstLanes(pixels);
        for (size_t y = 0; y < rows; ++y, to += toStride, from += fromStride)
            CopyFew(to, from, lanes, alpha);
        return;
    }
    for (size_t y = 0; y < rows; ++y, to += toStride, from += fromStride)
        CopyRow(to, from, pixels, alpha);
}

// A row whose target is not on a pixel boundary cannot reach a 32-byte
// one either; it goes the ordinary way.
CY_AVX2 void StreamRow(uint8_t* to, const uint8_t* from, size_t pixels, __m256i alpha)
{
    const uintptr_t address = reinterpret_cast<uintptr_t>(to);
    size_t i = ((32 - (address & 31)) & 31) / 4;
    if ((address & 3) != 0 || i + 8 > pixels) {
        Copy(to, 0, from, 0, pixels, 1);
        return;
    }
    if (i > 0)
        CopyFew(to, from, FirstLanes(i), alpha);
    for (; i + 8 <= pixels; i += 8)
        _mm256_stream_si256(reinterpret_cast<__m256i*>(to + i * 4), _mm256_or_si256(Load(from + i * 4), alpha));
    if (i < pixels)
        CopyFew(to + i * 4, from + i * 4, FirstLanes(pixels - i), alpha);
}

CY_AVX2 void Stream(uint8_t* to, size_t toStride, const uint8_t* from, size_t fromStride, size_t pixels, size_t rows)
{
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    for (size_t y = 0; y < rows; ++y, to += toStride, from += fromStride)
        StreamRow(to, from, pixels, alpha);
    // Streamed stores are weakly ordered: whoever reads the image next
    // (another thread, under the back end's lock) must see them.
    _mm_sfence();
}

bool HasAVX2()
{
    static const bool present = __builtin_cpu_supports("avx2");
    return present;
}

}  // namespace

OpaqueRowsFn OpaqueRowsAVX2() { return HasAVX2() ? &Copy : nullptr; }

OpaqueRowsFn OpaqueRowsAVX2Streaming() { return HasAVX2() ? &Stream : nullptr; }

}  // namespace plat::win

#else

namespace plat::win {

OpaqueRowsFn OpaqueRowsAVX2() { return nullptr; }

OpaqueRowsFn OpaqueRowsAVX2Streaming() { return nullptr; }

}  // namespace plat::win

#endif
