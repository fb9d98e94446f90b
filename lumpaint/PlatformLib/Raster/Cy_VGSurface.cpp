// The surface binding, the alpha table and the one place where the SIMD
// level is probed and the span build chosen.
#include "lumpaint/PlatformLib/Raster/Cy_VGSurface.h"

#include "PlatformLib/Raster/Cy_VGSpanBuilds_p.h"

#include <atomic>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace {

int ProbeSimdLevel()
{
#if defined(__x86_64__) || defined(__i386__)
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(0, &eax, &ebx, &ecx, &edx) == 0 || eax < 1)
        return 0;
    __cpuid(1, eax, ebx, ecx, edx);
    if (edx & (1u << 26))
        return 2;
    if (edx & (1u << 23))
        return 1;
#endif
    return 0;
}

std::atomic<int> g_simdOverride{-1};

}  // namespace

constinit const Cy_VGAlphaTable g_VGAlphaTable = plat::raster::MakeAlphaUnionTable();

int CyGetSimdLevel()
{
    const int forced = g_simdOverride.load(std::memory_order_relaxed);
    if (forced >= 0)
        return forced;
    // A function-local static is initialised once, even when several threads
    // ask first at the same time.
    static const int probed = ProbeSimdLevel();
    return probed;
}

void CySetSimdLevel(int level)
{
    g_simdOverride.store(level < 0 ? -1 : (level > 2 ? 2 : level), std::memory_order_relaxed);
}

void Cy_VGSurface::Bind(uint32_t* newPixels, int32_t newWidth, int32_t newHeight, bool newKeepAlpha)
{
    pixels = newPixels;
    if (newPixels) {
        width = newWidth;
        height = newHeight;
    }
    keepAlpha = newKeepAlpha ? 1 : 0;
    // A window rebinds its buffer for every area it paints; the choice
    // only changes with the mode or with a level a test forced.
    if (chosenLevel != CyGetSimdLevel() || chosenKeepAlpha != keepAlpha)
        SelectSpanFunctions();
}

void Cy_VGSurface::SelectSpanFunctions()
{
    const int level = CyGetSimdLevel();
    const bool keep = keepAlpha != 0;
    chosenLevel = int8_t(level);
    chosenKeepAlpha = keepAlpha;
    // Level 2 runs the 128-bit build: its own rules in slots 1 to 5, the
    // level-1 results in slots 6 to 8.
    const Cy_VGSpanSlots* wide = level >= 2 ? Cy_VGSpanSlotsSSE2(keep) : nullptr;
    const Cy_VGSpanSlots& slots = wide ? *wide : Cy_VGSpanSlotsPortable(level >= 1 ? 1 : 0, keep);
    BlendRect = slots.BlendRect;
    BlendSpan = slots.BlendSpan;
    BlendSpanOpacity = slots.BlendSpanOpacity;
    BlendPremulSpan = slots.BlendPremulSpan;
    BlendPremulSpanOpacity = slots.BlendPremulSpanOpacity;
    BlendColorMask = slots.BlendColorMask;
    // Where the processor has it, opaque mode's colour masks (text) and
    // solid rectangles take the 256-bit routines, which give the same
    // pixels.
    BlendColorMaskRows = nullptr;
    if (wide && !keep && Cy_VGBlendColorMaskAVX2()) {
        BlendColorMask = Cy_VGBlendColorMaskAVX2();
        BlendColorMaskRows = Cy_VGBlendColorMaskRowsAVX2();
        BlendRect = Cy_VGBlendRectAVX2();
    }
    BlendSpanMask = slots.BlendSpanMask;
    BlendPremulSpanMask = slots.BlendPremulSpanMask;
    FillRect = slots.FillRect;
    CopyOpaqueSpan = slots.CopyOpaqueSpan;
    if (wide && Cy_VGFillRectAVX2())
        FillRect = Cy_VGFillRectAVX2();
}
