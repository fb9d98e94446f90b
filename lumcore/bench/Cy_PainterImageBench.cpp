// Bilinear image drawing scaled 1.5x beside pixman. A 512 x 512 image is
// drawn stretched to 768 x 768 into a 1024 x 1024 target, once through the
// painter (DrawImage with the bilinear filter: the image source sampling
// and the span blending of a real paint), once by
// pixman_image_composite32 with a scaling transform and pixman's bilinear
// filter, edges padded as our source repeats its edge pixels. Both sides
// draw premultiplied pixels over the same background: an opaque image and
// a half-transparent one.
//
// Before timing, each side draws once over a fresh background and the two
// results are compared (pixman weighs with 7-bit fractions where we use 8,
// so a few levels apart is expected); a larger difference ends the run.
// Rounds alternate which side goes first; each round times a batch of
// draws per side, and the table gives the median and best per draw.
//
//   lumcore_painter_image_bench [rounds]
#include "lumcore/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Raster/Cy_RawImage.h"

#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kTarget = 1024;
constexpr int kSource = 512;
constexpr int kDrawn = 768;  // 1.5 x kSource
constexpr int kDrawsPerRound = 20;
constexpr int kTolerance = 3;
constexpr uint32_t kBackground = 0xFF204060u;

using Clock = std::chrono::steady_clock;

// A smooth image with some detail, premultiplied; alpha is 255 or 128.
void FillSource(Cy_RawImage& image, uint32_t alpha)
{
    for (int y = 0; y < kSource; ++y)
        for (int x = 0; x < kSource; ++x) {
            const uint32_t r = uint32_t((x * 255) / (kSource - 1));
            const uint32_t g = uint32_t((y * 255) / (kSource - 1));
            const uint32_t b = ((x / 8 + y / 8) % 2) ? 230u : 30u;
            auto pre = [&](uint32_t c) { return c * alpha / 255; };
            const uint32_t p = alpha << 24 | pre(r) << 16 | pre(g) << 8 | pre(b);
            std::memcpy(image.pixels + y * image.rowLength + x * 4, &p, 4);
        }
}

struct Times {
    std::vector<double> seconds;
    double Min() const { return *std::min_element(seconds.begin(), seconds.end()); }
    double Median() const
    {
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
};

class PainterSide {
public:
    explicit PainterSide(Cy_RawImage* image)
    {
        painter_ = new Cy_Painter();
        painter_->AddRef();
        if (painter_->GetWindowImageBitmap().Init(kTarget, kTarget) != 1) {
            std::fprintf(stderr, "the painter's back buffer could not be made\n");
            std::exit(1);
        }
        painter_->EnableBilinearFilter(true);
        list_.AddImageLoadInfo(image);
    }
    ~PainterSide() { painter_->Release(); }

    void Clear()
    {
        const Cy_Rect all(0, 0, kTarget, kTarget);
        // Only clears: the pixels are filled right below.
        (void)painter_->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(0, 0, 0, 255), 0);
        uint32_t* pixels = Pixels();
        std::fill(pixels, pixels + size_t(kTarget) * kTarget, kBackground);
    }
    void Draw() { painter_->DrawImage(Cy_Rect(0, 0, kDrawn, kDrawn), &list_, 1, 0, 0); }
    const uint32_t* Result() { return Pixels(); }

private:
    uint32_t* Pixels() { return painter_->GetWindowImageBitmap().GetPixels(); }

    Cy_Painter* painter_ = nullptr;
    Cy_ImageLoadInfoList list_;
};

class PixmanSide {
public:
    explicit PixmanSide(Cy_RawImage* image) : pixels_(size_t(kTarget) * kTarget)
    {
        source_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSource, kSource,
                                           reinterpret_cast<uint32_t*>(image->pixels), image->rowLength);
        target_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, kTarget, kTarget, pixels_.data(), kTarget * 4);
        pixman_transform_t scale;
        pixman_transform_init_scale(&scale, pixman_double_to_fixed(double(kSource) / kDrawn),
                                    pixman_double_to_fixed(double(kSource) / kDrawn));
        pixman_image_set_transform(source_, &scale);
        pixman_image_set_filter(source_, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(source_, PIXMAN_REPEAT_PAD);
    }
    ~PixmanSide()
    {
        pixman_image_unref(source_);
        pixman_image_unref(target_);
    }

    void Clear() { std::fill(pixels_.begin(), pixels_.end(), kBackground); }
    void Draw() { pixman_image_composite32(PIXMAN_OP_OVER, source_, nullptr, target_, 0, 0, 0, 0, 0, 0, kDrawn, kDrawn); }
    const uint32_t* Result() const { return pixels_.data(); }

private:
    std::vector<uint32_t> pixels_;
    pixman_image_t* source_ = nullptr;
    pixman_image_t* target_ = nullptr;
};

// The largest difference of one byte between the two targets.
int MaxDifference(const uint32_t* a, const uint32_t* b)
{
    int worst = 0;
    for (size_t i = 0; i < size_t(kTarget) * kTarget; ++i)
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(worst, std::abs(int(a[i] >> shift & 255) - int(b[i] >> shift & 255)));
    return worst;
}

template <typename Side>
double TimeBatch(Side& side)
{
    const auto start = Clock::now();
    for (int i = 0; i < kDrawsPerRound; ++i)
        side.Draw();
    return std::chrono::duration<double>(Clock::now() - start).count() / kDrawsPerRound;
}

bool RunCase(const char* name, uint32_t alpha, int rounds)
{
    Cy_RawImage image;
    image.Create(kSource, kSource, 4, 256);
    if (!image.pixels) {
        std::fprintf(stderr, "no memory for the source image\n");
        return false;
    }
    image.premultiplied = true;
    FillSource(image, alpha);
    PainterSide ours(&image);
    PixmanSide theirs(&image);

    ours.Clear();
    theirs.Clear();
    ours.Draw();
    theirs.Draw();
    const int difference = MaxDifference(ours.Result(), theirs.Result());
    if (difference > kTolerance) {
        std::fprintf(stderr, "%s: the results differ by %d in some byte (at most %d expected)\n", name, difference,
                     kTolerance);
        return false;
    }

    Times mine, pixman;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            mine.seconds.push_back(TimeBatch(ours));
            pixman.seconds.push_back(TimeBatch(theirs));
        } else {
            pixman.seconds.push_back(TimeBatch(theirs));
            mine.seconds.push_back(TimeBatch(ours));
        }
    }
    const double megapixels = double(kDrawn) * kDrawn / 1e6;
    std::printf("%-12s %9.3f %9.3f %9.3f %9.3f %8.2f %9.0f %9.0f %5d\n", name, mine.Median() * 1e3,
                mine.Min() * 1e3, pixman.Median() * 1e3, pixman.Min() * 1e3, mine.Median() / pixman.Median(),
                megapixels / mine.Median(), megapixels / pixman.Median(), difference);
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    std::printf("%d x %d drawn at %d x %d into %d x %d, %d rounds of %d draws per side, alternating first\n\n",
                kSource, kSource, kDrawn, kDrawn, kTarget, kTarget, rounds, kDrawsPerRound);
    std::printf("%-12s %9s %9s %9s %9s %8s %9s %9s %5s\n", "ms per draw", "median", "best", "pixman", "pix best",
                "ratio", "Mpx/s", "pix Mpx/s", "diff");
    bool ok = RunCase("opaque", 255, rounds);
    ok = RunCase("translucent", 128, rounds) && ok;
    return ok ? 0 : 1;
}
