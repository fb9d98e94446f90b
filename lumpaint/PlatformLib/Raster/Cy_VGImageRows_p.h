// The image source's row kernels: runs of samples that all lie inside the
// source rectangle, so no sample needs an edge test. u and v are 16.16
// positions of the first sample (already moved back by half a pixel for
// bilinear runs), du and dv the steps per pixel. Bilinear runs weigh with
// 8-bit fractions in two stages (across, then down, rounding down after
// each), exactly as the image source's per-sample path does at SIMD levels
// 1 and 2. Only the image source reads these.
#pragma once

#include <cstdint>

using Cy_VGImageRowFn = void (*)(const uint8_t* pixels, int64_t rowLength, int64_t u, int64_t v, int64_t du,
                                 int64_t dv, int32_t count, uint32_t* out);

// The portable kernels (Cy_VGImageSource.cpp).
void Cy_VGBilinearRowPortable(const uint8_t* pixels, int64_t rowLength, int64_t u, int64_t v, int64_t du, int64_t dv,
                              int32_t count, uint32_t* out);
void Cy_VGNearestRow(const uint8_t* pixels, int64_t rowLength, int64_t u, int64_t v, int64_t du, int64_t dv,
                     int32_t count, uint32_t* out);

// The 128-bit bilinear kernel (Cy_VGImageRowsSSE2.cpp); null when the
// compiler targets no SSE2.
Cy_VGImageRowFn Cy_VGBilinearRowSSE2();

// The 256-bit kernel (Cy_VGImageRowsAVX2.cpp); null unless the processor
// has AVX2 (probed on the first call).
Cy_VGImageRowFn Cy_VGBilinearRowAVX2();
