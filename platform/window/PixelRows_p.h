// The row copy a headless present makes from a window's back buffer into
// the image that stands for its screen: BGRA pixels, the alpha byte made
// 255 on the way (an ordinary window shows no alpha), the other three
// bytes as they are. The builds for each processor level live in their
// own files; the one for this processor is chosen once, on first use.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::win {

// Copies rows rows of pixels 4-byte pixels each, fromStride bytes apart in
// the source and toStride bytes apart in the target. The areas must not
// overlap.
using OpaqueRowsFn = void (*)(uint8_t* to, size_t toStride, const uint8_t* from, size_t fromStride, size_t pixels,
                              size_t rows);

// The copy for this processor. Rows that lie end to end in both images go
// as one; a copy of at least kStreamingRowBytes in all writes past the
// caches where the processor can, so that presenting a large window does
// not push the back buffer (which the next paint writes again) out of
// them.
void CopyOpaqueRows(uint8_t* to, size_t toStride, const uint8_t* from, size_t fromStride, size_t pixels,
                    size_t rows);
extern const size_t kStreamingRowBytes;

// The builds one by one, for tests: the plain loop, the 128-bit one and
// the 256-bit ones (null when the processor has no AVX2 or the compiler
// cannot build them).
OpaqueRowsFn OpaqueRowsPortable();
OpaqueRowsFn OpaqueRowsSSE2();
OpaqueRowsFn OpaqueRowsAVX2();
OpaqueRowsFn OpaqueRowsAVX2Streaming();

}  // namespace plat::win
