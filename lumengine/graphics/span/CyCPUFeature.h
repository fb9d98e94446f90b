// The processor probe that picks the span blending set. The level and the
// five feature flags are probed once per process, on the first question;
// a probe racing another on a second thread stores the same answers.
//   level 3: AVX; 2: SSE2 or SSE3; 1: MMX; 0: none of these.
#pragma once

#include <cstdint>

namespace lumrt {

struct Cy_CPUFeatures {
    uint8_t mmx = 0;
    uint8_t sse = 0;
    uint8_t sse2 = 0;
    uint8_t sse3 = 0;
    uint8_t avx = 0;
};

// 0..3, probing the processor on the first call.
int CyGetCPUFeatureLevel();

// The flags recorded beside the level (probing first when nothing is).
Cy_CPUFeatures CyGetCPUFeatures();

// The level a processor with these flags has.
int CyCPUFeatureLevelOf(const Cy_CPUFeatures& features);

// For tests: answer as if the processor had these flags, so that every
// span set runs on every machine; null probes the processor again. Render
// buffers pick up the change at their next SelectSpanFunctions.
void CyOverrideCPUFeatures(const Cy_CPUFeatures* features);

}  // namespace lumrt
