// The four-channel stack blur of a 1024 x 1024 block beside AGG's
// stack_blur_rgba32, at radii 8 and 32. Every run blurs a fresh copy of the
// same random block; the first round checks that all engines give the same
// bytes. Rounds interleave the engines (ours through the routine table, the
// portable build, AGG) so that clock and cache drift fall on all alike; the
// median of each engine's rounds is printed in ms with the ratio to AGG.
//
//   lumcore_blur_bench [rounds]
#include "lumpaint/PlatformLib/Raster/Cy_VGStackBlur.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGSurface.h"

// agg_blur.h uses renderer_base without including it. AGG takes its
// memory through the allocators of agg_allocator.h beside this file (the
// build defines AGG_CUSTOM_ALLOCATOR for this bench): a pod_vector that
// grows frees its block first, and with AGG's own allocator a failed
// allocation would leave it to free that block again.
#include <agg_renderer_base.h>
#include <agg_blur.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rendering_buffer.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr int kSide = 1024;

using Blur = void (*)(uint32_t*, int, int, int);

void AggBlur(uint32_t* pixels, int width, int height, int radius)
{
    agg::rendering_buffer buffer(reinterpret_cast<agg::int8u*>(pixels), unsigned(width), unsigned(height), width * 4);
    agg::pixfmt_bgra32 image(buffer);
    agg::stack_blur_rgba32(image, unsigned(radius), unsigned(radius));
}

struct Engine {
    const char* name;
    Blur blur;
    std::vector<double> ms;
};

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::mt19937 random(1024);
    std::vector<uint32_t> input(size_t(kSide) * kSide);
    for (uint32_t& p : input)
        p = random();
    std::vector<uint32_t> work(input.size());

    std::printf("stack blur of %d x %d, 32-bit pixels, %d rounds, SIMD level %d\n", kSide, kSide, rounds,
                CyGetSimdLevel());
    for (int radius : {8, 32}) {
        Engine engines[] = {{"ours (table)", g_VGEffectFunctions.stackBlurRGBA, {}},
                            {"ours (portable)", Cy_VGStackBlurRGBA, {}},
                            {"AGG", AggBlur, {}}};
        std::vector<uint32_t> reference;
        for (int round = 0; round < rounds; ++round) {
            for (Engine& engine : engines) {
                std::memcpy(work.data(), input.data(), input.size() * sizeof(uint32_t));
                const auto start = std::chrono::steady_clock::now();
                engine.blur(work.data(), kSide, kSide, radius);
                const auto end = std::chrono::steady_clock::now();
                engine.ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
                if (round == 0) {
                    if (reference.empty()) {
                        reference = work;
                    } else if (work != reference) {
                        std::fprintf(stderr, "radius %d: %s differs from %s\n", radius, engine.name, engines[0].name);
                        return 1;
                    }
                }
            }
        }
        const double agg = Median(engines[2].ms);
        for (const Engine& engine : engines)
            std::printf("radius %2d  %-16s %8.2f ms  %.2fx AGG's time\n", radius, engine.name, Median(engine.ms),
                        Median(engine.ms) / agg);
    }
    return 0;
}
