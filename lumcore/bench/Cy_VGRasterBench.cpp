// Rasteriser throughput. The opaque fill of a 4096 x 4096 surface through
// the rectangle renderer and band loop runs beside a plain fill of the same
// words, the memory-bandwidth floor it should come close to (80% or
// better). Each span routine then runs at each SIMD level over rows of 1024
// pixels with mixed source alphas and coverages, for both alpha modes.
// Last, a long polyline: 100,000 points across a 1000 x 400 target (a
// hundred a pixel column, as a dense chart line has them) stroked at
// width 1 and 3, smoothed and by pixel centres, through the stroker and the
// cell rasteriser's grid.
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGShapeRenderers.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGSurface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int kFillSide = 4096;
constexpr int kRun = 1024;
constexpr int kRows = 64;

void BM_OpaqueFill(benchmark::State& state)
{
    std::vector<uint32_t> pixels(size_t(kFillSide) * kFillSide, 0);
    Cy_VGRasterizer context;
    context.AttachTarget(pixels.data(), kFillSide, kFillSide, false);
    Cy_VGRectRenderer rect;
    rect.SetRect(0, 0, kFillSide, kFillSide);
    uint32_t colour = 0xFF204080u;
    for (auto _ : state) {
        context.FillBandsWithColor(&rect, colour);
        colour ^= 0x00010101u;
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kFillSide * kFillSide * 4);
}
BENCHMARK(BM_OpaqueFill)->Unit(benchmark::kMillisecond);

void BM_BandwidthProbe(benchmark::State& state)
{
    std::vector<uint32_t> pixels(size_t(kFillSide) * kFillSide, 0);
    uint32_t colour = 0xFF204080u;
    for (auto _ : state) {
        std::fill(pixels.begin(), pixels.end(), colour);
        colour ^= 0x00010101u;
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kFillSide * kFillSide * 4);
}
BENCHMARK(BM_BandwidthProbe)->Unit(benchmark::kMillisecond);

enum Slot {
    kBlendRect,
    kBlendSpan,
    kBlendSpanOpacity,
    kBlendPremulSpan,
    kBlendPremulSpanOpacity,
    kBlendColorMask,
    kBlendSpanMask,
    kBlendPremulSpanMask,
    kFillRect,
    kSlotCount
};
const char* const kSlotNames[kSlotCount] = {"BlendRect",       "BlendSpan",      "BlendSpanOpacity",
                                            "BlendPremulSpan", "BlendPremulSpanOpacity", "BlendColorMask",
                                            "BlendSpanMask",   "BlendPremulSpanMask",    "FillRect"};

// Args: slot, SIMD level, keep-alpha.
void BM_Span(benchmark::State& state)
{
    const int slot = int(state.range(0));
    CySetSimdLevel(int(state.range(1)));
    std::vector<uint32_t> pixels(size_t(kRun) * kRows);
    std::vector<uint32_t> source(kRun);
    std::vector<uint8_t> coverage(kRun);
    std::mt19937 rng(7);
    for (uint32_t& p : pixels)
        p = rng();
    // A third each of transparent, opaque and partial source pixels, so the
    // shortcuts of the wider builds are taken as often as the formula.
    for (int i = 0; i < kRun; ++i) {
        const uint32_t alpha = i % 3 == 0 ? 0 : i % 3 == 1 ? 255 : rng() & 255;
        const uint32_t rgb = rng() & 0xFFFFFF;
        source[size_t(i)] = (alpha << 24) | (slot == kBlendPremulSpan || slot == kBlendPremulSpanOpacity ||
                                                     slot == kBlendPremulSpanMask
                                                 ? (rgb & 0x7F7F7F)
                                                 : rgb);
        coverage[size_t(i)] = uint8_t(rng());
    }
    Cy_VGSurface surface;
    surface.Bind(pixels.data(), kRun, kRows, state.range(2) != 0);
    const uint32_t colour = 0xC0306090u;

    for (auto _ : state) {
        for (int row = 0; row < kRows; ++row) {
            uint32_t* dst = pixels.data() + size_t(row) * kRun;
            switch (slot) {
            case kBlendRect: surface.BlendRect(dst, &colour, 200, 1, kRun, 0); break;
            case kBlendSpan: surface.BlendSpan(dst, kRun, source.data()); break;
            case kBlendSpanOpacity: surface.BlendSpanOpacity(dst, kRun, source.data(), 180); break;
            case kBlendPremulSpan: surface.BlendPremulSpan(dst, kRun, source.data()); break;
            case kBlendPremulSpanOpacity: surface.BlendPremulSpanOpacity(dst, kRun, source.data(), 180); break;
            case kBlendColorMask: surface.BlendColorMask(dst, kRun, &colour, coverage.data()); break;
            case kBlendSpanMask: surface.BlendSpanMask(dst, kRun, source.data(), coverage.data()); break;
            case kBlendPremulSpanMask: surface.BlendPremulSpanMask(dst, kRun, source.data(), coverage.data()); break;
            case kFillRect: surface.FillRect(dst, colour, 1, kRun, 0); break;
            }
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    CySetSimdLevel(-1);
    state.SetItemsProcessed(int64_t(state.iterations()) * kRun * kRows);
    state.SetLabel(kSlotNames[slot]);
}
BENCHMARK(BM_Span)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kSlotCount - 1, 1), {0, 1, 2}, {0, 1}})
    ->ArgNames({"slot", "level", "keepAlpha"});

// Args: width, smoothing.
void BM_LongPolyline(benchmark::State& state)
{
    constexpr int kWidth = 1000, kHeight = 400, kPoints = 100000;
    std::vector<double> points;
    points.reserve(2 * kPoints);
    for (int i = 0; i < kPoints; ++i) {
        const double value = 50 + 40 * std::sin(i * 0.001) + (i * 7919 % 13);
        points.push_back(std::round((i + 0.5) * kWidth / kPoints));
        points.push_back(std::round(kHeight - value * kHeight / 110.0));
    }
    std::vector<uint32_t> pixels(size_t(kWidth) * kHeight, 0xFFFFFFFFu);
    Cy_VGRasterizer context;
    context.AttachTarget(pixels.data(), kWidth, kHeight, false);
    const double width = double(state.range(0));
    const bool smooth = state.range(1) != 0;
    for (auto _ : state) {
        context.DrawPolyline(points.data(), kPoints, width, false, 0, 2, 0xFF0000FFu, nullptr, smooth);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kPoints);
}
BENCHMARK(BM_LongPolyline)
    ->ArgsProduct({{1, 3}, {0, 1}})
    ->ArgNames({"width", "smooth"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
