// The processor probe: the compiler's feature query stands for CPUID leaf 1
// (MMX EDX bit 23, SSE bit 25, SSE2 bit 26, SSE3 ECX bit 0, AVX bit 28),
// and adds the operating system's consent to AVX state.
#include "lumengine/graphics/span/CyCPUFeature.h"

#include <atomic>

namespace lumrt {
namespace {

// -1 until the flags are stored; the flags are published before the level.
std::atomic<int> g_level{-1};
std::atomic<uint32_t> g_flags{0};

uint32_t PackFlags(const Cy_CPUFeatures& f)
{
    return uint32_t(f.mmx != 0) | uint32_t(f.sse != 0) << 1 | uint32_t(f.sse2 != 0) << 2 |
           uint32_t(f.sse3 != 0) << 3 | uint32_t(f.avx != 0) << 4;
}

Cy_CPUFeatures UnpackFlags(uint32_t bits)
{
    Cy_CPUFeatures f;
    f.mmx = uint8_t(bits & 1);
    f.sse = uint8_t(bits >> 1 & 1);
    f.sse2 = uint8_t(bits >> 2 & 1);
    f.sse3 = uint8_t(bits >> 3 & 1);
    f.avx = uint8_t(bits >> 4 & 1);
    return f;
}

Cy_CPUFeatures Probe()
{
    Cy_CPUFeatures f;
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    f.mmx = __builtin_cpu_supports("mmx") ? 1 : 0;
    f.sse = __builtin_cpu_supports("sse") ? 1 : 0;
    f.sse2 = __builtin_cpu_supports("sse2") ? 1 : 0;
    f.sse3 = __builtin_cpu_supports("sse3") ? 1 : 0;
    f.avx = __builtin_cpu_supports("avx") ? 1 : 0;
#endif
    return f;
}

void Store(const Cy_CPUFeatures& f)
{
    g_flags.store(PackFlags(f), std::memory_order_relaxed);
    g_level.store(CyCPUFeatureLevelOf(f), std::memory_order_release);
}

}  // namespace

int CyCPUFeatureLevelOf(const Cy_CPUFeatures& f)
{
    if (f.avx)
        return 3;
    if (f.sse2 || f.sse3)
        return 2;
    return f.mmx ? 1 : 0;
}

int CyGetCPUFeatureLevel()
{
    int level = g_level.load(std::memory_order_acquire);
    if (level < 0) {
        Store(Probe());
        level = g_level.load(std::memory_order_acquire);
    }
    return level;
}

Cy_CPUFeatures CyGetCPUFeatures()
{
    CyGetCPUFeatureLevel();
    return UnpackFlags(g_flags.load(std::memory_order_relaxed));
}

void CyOverrideCPUFeatures(const Cy_CPUFeatures* features)
{
    if (features)
        Store(*features);
    else
        g_level.store(-1, std::memory_order_release);
}

}  // namespace lumrt
