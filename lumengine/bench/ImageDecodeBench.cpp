// Decoding beside Pillow: a 4000 x 3000 JPEG and a 100-frame 320 x 240 GIF,
// both made by Pillow before timing. Ours decodes through the runtime's
// image loader (every frame into a raw image, the GIF composed frame by
// frame); Pillow opens the file and converts every frame to RGBA, timed
// inside its own process so its start-up is not counted. Before timing,
// one decode on each side must agree on the frame count, the size and the
// first frame's colour sum over its first 300,000 bytes (within 0.5 %, as
// the two may use different JPEG builds). Rounds alternate between the two
// sides, eleven each, and the medians and bests are reported.
#include "lumengine/graphics/image/Cy_ImageFrameList.h"
#include "lumengine/platform/Cy_ImageLoader.h"
#include "lumv8base/io/Cy_Buffer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

using namespace lumrt;

namespace {

constexpr int kRounds = 11;

struct Result {
    int frames = 0, width = 0, height = 0;
    double ms = 0;
    double checksum = 0;
};

std::string Peer() { return std::string("/usr/bin/python3 ") + LUMENGINE_BENCH_DIR + "/image_peer.py "; }

Result Pillow(const std::string& path)
{
    Result r;
    if (FILE* pipe = popen((Peer() + "decode " + path).c_str(), "r")) {
        if (std::fscanf(pipe, "%d %d %d %lf %lf", &r.frames, &r.width, &r.height, &r.ms, &r.checksum) != 5)
            r.frames = -1;
        pclose(pipe);
    }
    return r;
}

Result Ours(const Cy_Buffer& bytes)
{
    Result r;
    const auto start = std::chrono::steady_clock::now();
    int loaded = 0;
    void* image = Cy_ImageLoader::LoadImageW(bytes, loaded, 0);
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto* list = static_cast<Cy_ImageFrameList*>(image);
    r.frames = list ? list->Count() : 0;
    if (const Cy_RawImage* first = list ? list->GetImageLoadInfo(0) : nullptr) {
        r.width = first->width;
        r.height = first->height;
        // B, G, R, A in, R, G, B summed, as Pillow's first 300,000 RGB bytes.
        size_t counted = 0;
        for (int32_t i = 0; counted < 300000 && i < first->width * first->height; ++i)
            for (int c = 2; c >= 0 && counted < 300000; --c, ++counted)
                r.checksum += first->pixels[size_t(i) * 4 + size_t(c)];
    }
    Cy_ImageLoader::UnLoadImage(image);
    return r;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int Run(const char* name, const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const Cy_Buffer bytes(data.data(), int32_t(data.size()));
    const Result a = Ours(bytes), b = Pillow(path);
    if (a.frames != b.frames || a.width != b.width || a.height != b.height ||
        std::fabs(a.checksum - b.checksum) > 0.005 * std::max(a.checksum, 1.0)) {
        std::fprintf(stderr, "%s: results differ: ours %d frames %dx%d sum %.0f, Pillow %d frames %dx%d sum %.0f\n",
                     name, a.frames, a.width, a.height, a.checksum, b.frames, b.width, b.height, b.checksum);
        return 1;
    }
    std::vector<double> ours, pillow;
    for (int k = 0; k < kRounds; ++k) {
        ours.push_back(Ours(bytes).ms);
        pillow.push_back(Pillow(path).ms);
    }
    std::printf("%-28s ours median %8.2f ms best %8.2f | Pillow median %8.2f ms best %8.2f | ratio %.2f\n", name,
                Median(ours), *std::min_element(ours.begin(), ours.end()), Median(pillow),
                *std::min_element(pillow.begin(), pillow.end()), Median(pillow) / Median(ours));
    return 0;
}

}  // namespace

int main()
{
    char folder[] = "/tmp/lumrt_image_bench_XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::string dir(folder);
    if (std::system((Peer() + "make " + dir).c_str()) != 0)
        return 1;
    int failed = Run("JPEG 4000x3000", dir + "/big.jpg");
    failed |= Run("GIF 100 frames 320x240", dir + "/anim.gif");
    std::remove((dir + "/big.jpg").c_str());
    std::remove((dir + "/anim.gif").c_str());
    rmdir(folder);
    return failed;
}
