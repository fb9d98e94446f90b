// Loading large pictures through CxImage, as the image preview reloads its
// file on every zoom step: a 4000 x 3000 PSD (PackBits, RGB) and JPEG and
// a DNG, from the folder LUM_IMAGEKIT_BENCH_DIR names (bench/imagekit_bench.py
// makes them and runs python3-pil and dcraw_emu beside this, interleaved).
// With LUM_IMAGEKIT_BENCH_DUMP set, each benchmark first writes what it
// decoded (B, G, R, A) to <that folder>/<file>.bgra, so the driver checks
// the results against the peers'.
#include "lumimagekit/CxImage.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace image_kit_bench {

std::string Folder()
{
    const char* folder = std::getenv("LUM_IMAGEKIT_BENCH_DIR");
    return folder ? folder : "/tmp/lumimagekit-bench";
}

void Dump(const CxImage& image, const std::string& name)
{
    const char* dump = std::getenv("LUM_IMAGEKIT_BENCH_DUMP");
    if (!dump)
        return;
    if (FILE* out = std::fopen((std::string(dump) + "/" + name + ".bgra").c_str(), "wb")) {
        std::fwrite(image.GetBits(), 4, size_t(image.GetWidth()) * image.GetHeight(), out);
        std::fclose(out);
    }
}

void LoadFile(benchmark::State& state, const char* name)
{
    const std::string path = Folder() + "/" + name;
    const std::u16string wide(path.begin(), path.end());
    {
        CxImage image;
        if (!image.Load(wide.c_str())) {
            state.SkipWithError("the picture does not load (run bench/imagekit_bench.py)");
            return;
        }
        Dump(image, name);
    }
    for (auto _ : state) {
        CxImage image;
        bool loaded = image.Load(wide.c_str());
        benchmark::DoNotOptimize(loaded);
    }
}

void BM_LoadPsd(benchmark::State& state) { LoadFile(state, "big.psd"); }
void BM_LoadJpeg(benchmark::State& state) { LoadFile(state, "big.jpg"); }
void BM_LoadDng(benchmark::State& state) { LoadFile(state, "big.dng"); }

BENCHMARK(BM_LoadPsd)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadDng)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace image_kit_bench
