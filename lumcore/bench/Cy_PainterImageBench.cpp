// Image drawing beside pixman: a 512 x 512 image drawn into a 1024 x 1024
// target through the painter (DrawImage with the nearest or the bilinear
// filter: the image source sampling and the span blending of a real paint)
// and by pixman_image_composite32 with the same filter and the matching
// transform. The cases scale the image 1.5x (stretched to 768 x 768, edges
// padded as our source repeats its edge pixels) and also rotate it by 20
// degrees about the target's centre (pixman without repeat, composited over
// the rotated image's bounding box). Both sides draw premultiplied pixels
// over the same background: an opaque image and a half-transparent one.
//
// Before timing, each side draws once over a fresh background and the two
// results are compared on the pixels whose samples lie well inside the
// image (the edges are anti-aliased differently by design). They may
// differ by a few levels: pixman weighs with 7-bit fractions where we use
// 8, and rounds its blend differently. Nearest samples that fall within
// rounding of a pixel border are left out too: there either neighbour is
// right, and pixman breaks such ties downwards where we break them up. A
// larger difference ends the run.
// Rounds alternate which side goes first; each round times a batch of
// draws per side, and the table gives the median and best per draw.
//
// A second table fills with gradients, once by the rasteriser's gradient
// source and once by pixman_image_composite32 from a linear gradient image
// (padded at its ends, as our ramps are) made for each fill: the whole
// target with a horizontal, a vertical and a turned two-colour gradient (a
// new source each fill, so its ramp is built as on a first paint), and
// 2,000 button-sized fills of a three-colour gradient through one source,
// as a painter fills them; the results may differ by a level or two (ramp
// entries against exact positions).
//
//   lumcore_painter_image_bench [rounds]
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Raster/Cy_RawImage.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGGradientColorSource.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGShapeRenderers.h"

#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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
constexpr int kTolerance = 4;
constexpr double kTie = 1.0 / 64;  // nearest samples this close to a border are ties
constexpr uint32_t kBackground = 0xFF204060u;
constexpr double kScale = double(kDrawn) / kSource;
constexpr double kPi = 3.141592653589793;

// One row of the table. Rotated cases place the stretched image centred in
// the target and turn it about the target's centre.
struct Case {
    const char* name;
    uint32_t alpha;
    bool bilinear;
    double degrees;

    double Offset() const { return degrees != 0 ? (kTarget - kDrawn) / 2.0 : 0.0; }
    // Where a target point samples the source: the inverse of the drawing.
    void SourceOf(double x, double y, double& u, double& v) const
    {
        const double c = kTarget / 2.0, r = -degrees * kPi / 180;
        double dx = x, dy = y;
        if (degrees != 0) {
            dx = c + std::cos(r) * (x - c) - std::sin(r) * (y - c);
            dy = c + std::sin(r) * (x - c) + std::cos(r) * (y - c);
        }
        u = (dx - Offset()) / kScale;
        v = (dy - Offset()) / kScale;
    }
    // The target area pixman composites: the drawn square or its rotated
    // bounding box.
    void Box(int& x0, int& y0, int& x1, int& y1) const
    {
        if (degrees == 0) {
            x0 = y0 = 0;
            x1 = y1 = kDrawn;
            return;
        }
        const double r = degrees * kPi / 180;
        const double half = kDrawn / 2.0 * (std::fabs(std::cos(r)) + std::fabs(std::sin(r)));
        x0 = y0 = std::max(0, int(std::floor(kTarget / 2.0 - half)));
        x1 = y1 = std::min(kTarget, int(std::ceil(kTarget / 2.0 + half)));
    }
};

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
    PainterSide(Cy_RawImage* image, const Case& c) : case_(c)
    {
        painter_ = new Cy_Painter();
        painter_->AddRef();
        if (painter_->GetWindowImageBitmap().Init(kTarget, kTarget) != 1) {
            std::fprintf(stderr, "the painter's back buffer could not be made\n");
            std::exit(1);
        }
        painter_->EnableBilinearFilter(c.bilinear);
        list_.AddImageLoadInfo(image);
        rotation_.SetOrigin(kTarget / 2.0, kTarget / 2.0);
        rotation_.SetRotate(c.degrees);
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
    void Draw()
    {
        const int at = int(case_.Offset());
        if (case_.degrees != 0)
            painter_->BeginTransform(&rotation_);
        painter_->DrawImage(Cy_Rect(at, at, at + kDrawn, at + kDrawn), &list_, 1, 0, 0);
        if (case_.degrees != 0)
            painter_->EndTransform();
    }
    const uint32_t* Result() { return Pixels(); }

private:
    uint32_t* Pixels() { return painter_->GetWindowImageBitmap().GetPixels(); }

    const Case& case_;
    Cy_Painter* painter_ = nullptr;
    Cy_ImageLoadInfoList list_;
    Cy_Transform rotation_;
};

class PixmanSide {
public:
    PixmanSide(Cy_RawImage* image, const Case& c) : pixels_(size_t(kTarget) * kTarget)
    {
        source_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSource, kSource,
                                           reinterpret_cast<uint32_t*>(image->pixels), image->rowLength);
        target_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, kTarget, kTarget, pixels_.data(), kTarget * 4);
        // The inverse mapping as an affine matrix: the images of the origin
        // and of the two unit steps.
        double u0, v0, ux, vx, uy, vy;
        c.SourceOf(0, 0, u0, v0);
        c.SourceOf(1, 0, ux, vx);
        c.SourceOf(0, 1, uy, vy);
        pixman_f_transform_t f;
        pixman_f_transform_init_identity(&f);
        f.m[0][0] = ux - u0;
        f.m[0][1] = uy - u0;
        f.m[0][2] = u0;
        f.m[1][0] = vx - v0;
        f.m[1][1] = vy - v0;
        f.m[1][2] = v0;
        pixman_transform_t t;
        pixman_transform_from_pixman_f_transform(&t, &f);
        pixman_image_set_transform(source_, &t);
        pixman_image_set_filter(source_, c.bilinear ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
        pixman_image_set_repeat(source_, c.degrees == 0 ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
        c.Box(x0_, y0_, x1_, y1_);
    }
    ~PixmanSide()
    {
        pixman_image_unref(source_);
        pixman_image_unref(target_);
    }

    void Clear() { std::fill(pixels_.begin(), pixels_.end(), kBackground); }
    void Draw()
    {
        pixman_image_composite32(PIXMAN_OP_OVER, source_, nullptr, target_, x0_, y0_, 0, 0, x0_, y0_, x1_ - x0_,
                                 y1_ - y0_);
    }
    const uint32_t* Result() const { return pixels_.data(); }

private:
    std::vector<uint32_t> pixels_;
    pixman_image_t* source_ = nullptr;
    pixman_image_t* target_ = nullptr;
    int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
};

// The two targets compared where the samples lie at least two source
// pixels inside the image (and, for nearest, off the ties): the largest
// difference of one byte and the share of pixels that differ at all.
struct Difference {
    int worst = 0;
    double share = 0;
};

Difference Compare(const Case& c, const uint32_t* a, const uint32_t* b)
{
    Difference out;
    size_t compared = 0, differing = 0;
    for (int y = 0; y < kTarget; ++y)
        for (int x = 0; x < kTarget; ++x) {
            double u, v;
            c.SourceOf(x + 0.5, y + 0.5, u, v);
            if (u < 2 || v < 2 || u > kSource - 2 || v > kSource - 2)
                continue;
            auto tie = [](double w) { return std::fabs(w - std::round(w)) < kTie; };
            if (!c.bilinear && (tie(u) || tie(v)))
                continue;
            const size_t i = size_t(y) * kTarget + x;
            ++compared;
            differing += a[i] != b[i];
            for (int shift = 0; shift < 32; shift += 8)
                out.worst = std::max(out.worst, std::abs(int(a[i] >> shift & 255) - int(b[i] >> shift & 255)));
        }
    out.share = compared ? double(differing) / double(compared) : 1.0;
    return out;
}

template <typename Side>
double TimeBatch(Side& side)
{
    const auto start = Clock::now();
    for (int i = 0; i < kDrawsPerRound; ++i)
        side.Draw();
    return std::chrono::duration<double>(Clock::now() - start).count() / kDrawsPerRound;
}

bool RunCase(const Case& c, int rounds)
{
    Cy_RawImage image;
    image.Create(kSource, kSource, 4, 256);
    if (!image.pixels) {
        std::fprintf(stderr, "no memory for the source image\n");
        return false;
    }
    image.premultiplied = true;
    FillSource(image, c.alpha);
    PainterSide ours(&image, c);
    PixmanSide theirs(&image, c);

    ours.Clear();
    theirs.Clear();
    ours.Draw();
    theirs.Draw();
    const Difference difference = Compare(c, ours.Result(), theirs.Result());
    if (difference.worst > kTolerance) {
        std::fprintf(stderr, "%s: the results differ by %d in some byte (at most %d expected), in %.2f%% of the pixels\n",
                     c.name, difference.worst, kTolerance, difference.share * 100);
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
    std::printf("%-20s %9.3f %9.3f %9.3f %9.3f %8.2f %9.0f %9.0f %5d %6.2f\n", c.name, mine.Median() * 1e3,
                mine.Min() * 1e3, pixman.Median() * 1e3, pixman.Min() * 1e3, mine.Median() / pixman.Median(),
                megapixels / mine.Median(), megapixels / pixman.Median(), difference.worst,
                difference.share * 100);
    std::fflush(stdout);
    return true;
}

}  // namespace

constexpr uint32_t kGradientFrom = 0xFF102030u, kGradientTo = 0xFFF0E0D0u;
constexpr uint32_t kGradientMiddle = 0xFF80A040u;
constexpr int kButtonWidth = 96, kButtonHeight = 24, kButtons = 2000;

// The gradient rows: a horizontal and a vertical gradient over the whole
// target, a horizontal one turned by 20 degrees about the target's centre
// (positions stepped along each row through the inverse mapping), and many
// small fills of a three-colour vertical gradient, a button's background,
// at places on a grid (each fill sets its gradient up anew).
enum class GradientKind { kHorizontal, kVertical, kRotated, kButtons };

struct GradientCase {
    const char* name;
    GradientKind kind;

    // A button's ramp has an entry per row where pixman takes each row's
    // centre exactly: they may differ by one entry's step (the widest is
    // 0x70 over the middle stop's ten rows).
    int Tolerance() const { return kind == GradientKind::kButtons ? 12 : kTolerance; }
    double Megapixels() const
    {
        return kind == GradientKind::kButtons ? double(kButtons) * kButtonWidth * kButtonHeight / 1e6
                                              : double(kTarget) * kTarget / 1e6;
    }
    // The top-left corner of button i.
    static void Button(int i, int& x, int& y)
    {
        x = (i * 37) % (kTarget - kButtonWidth);
        y = (i * 53) % (kTarget - kButtonHeight);
    }
    // The turn about the target's centre, as device from gradient space.
    static Cy_VGTransform Turn()
    {
        Cy_VGTransform t = Cy_VGTransform::Translation(-kTarget / 2.0, -kTarget / 2.0);
        t.Multiply(Cy_VGTransform::Rotation(20 * kPi / 180));
        t.Multiply(Cy_VGTransform::Translation(kTarget / 2.0, kTarget / 2.0));
        return t;
    }
};

class GradientOurs {
public:
    explicit GradientOurs(const GradientCase& c) : pixels_(size_t(kTarget) * kTarget), case_(c)
    {
        context_.AttachTarget(pixels_.data(), kTarget, kTarget, false);
    }
    void Clear() { std::fill(pixels_.begin(), pixels_.end(), kBackground); }
    void Draw()
    {
        if (case_.kind == GradientKind::kButtons) {
            const Cy_VGGradientStop middle[1] = {{0.4f, kGradientMiddle}};
            for (int i = 0; i < kButtons; ++i) {
                int x, y;
                GradientCase::Button(i, x, y);
                gradient_.Init(Cy_VGTransform(), Cy_VGGradientColorSource::kVertical, x, y, x + kButtonWidth,
                               y + kButtonHeight, kGradientFrom, kGradientTo, middle, 1);
                rect_.SetRect(x, y, x + kButtonWidth, y + kButtonHeight);
                context_.FillBandsWithSource(&rect_, &gradient_);
            }
            return;
        }
        // A new source for each fill: its ramp is built as a first paint's is.
        Cy_VGGradientColorSource g;
        const bool vertical = case_.kind == GradientKind::kVertical;
        g.Init(case_.kind == GradientKind::kRotated ? GradientCase::Turn() : Cy_VGTransform(),
               vertical ? Cy_VGGradientColorSource::kVertical : Cy_VGGradientColorSource::kHorizontal, 0, 0, kTarget,
               kTarget, kGradientFrom, kGradientTo, nullptr, 0);
        rect_.SetRect(0, 0, kTarget, kTarget);
        context_.FillBandsWithSource(&rect_, &g);
    }
    const uint32_t* Result() const { return pixels_.data(); }

private:
    std::vector<uint32_t> pixels_;
    const GradientCase& case_;
    Cy_VGRasterizer context_;
    Cy_VGRectRenderer rect_;
    Cy_VGGradientColorSource gradient_;  // the painter's one source, for the buttons
};

class GradientPixman {
public:
    explicit GradientPixman(const GradientCase& c) : pixels_(size_t(kTarget) * kTarget), case_(c)
    {
        target_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, kTarget, kTarget, pixels_.data(), kTarget * 4);
    }
    ~GradientPixman() { pixman_image_unref(target_); }
    void Clear() { std::fill(pixels_.begin(), pixels_.end(), kBackground); }
    void Draw()
    {
        const pixman_color_t from = {0x1010, 0x2020, 0x3030, 0xFFFF}, to = {0xF0F0, 0xE0E0, 0xD0D0, 0xFFFF};
        if (case_.kind == GradientKind::kButtons) {
            const pixman_gradient_stop_t stops[3] = {
                {0, from}, {pixman_double_to_fixed(0.4), {0x8080, 0xA0A0, 0x4040, 0xFFFF}}, {pixman_int_to_fixed(1), to}};
            for (int i = 0; i < kButtons; ++i) {
                int x, y;
                GradientCase::Button(i, x, y);
                const pixman_point_fixed_t p1 = {0, pixman_int_to_fixed(y)};
                const pixman_point_fixed_t p2 = {0, pixman_int_to_fixed(y + kButtonHeight)};
                pixman_image_t* source = pixman_image_create_linear_gradient(&p1, &p2, stops, 3);
                pixman_image_set_repeat(source, PIXMAN_REPEAT_PAD);
                pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, target_, x, y, 0, 0, x, y, kButtonWidth,
                                         kButtonHeight);
                pixman_image_unref(source);
            }
            return;
        }
        const pixman_gradient_stop_t stops[2] = {{0, from}, {pixman_int_to_fixed(1), to}};
        const bool vertical = case_.kind == GradientKind::kVertical;
        const pixman_point_fixed_t p1 = {0, 0};
        const pixman_point_fixed_t p2 = {vertical ? 0 : pixman_int_to_fixed(kTarget),
                                         vertical ? pixman_int_to_fixed(kTarget) : 0};
        pixman_image_t* source = pixman_image_create_linear_gradient(&p1, &p2, stops, 2);
        pixman_image_set_repeat(source, PIXMAN_REPEAT_PAD);
        if (case_.kind == GradientKind::kRotated) {
            // Pixman maps target points into the gradient: the inverse turn.
            Cy_VGTransform back = GradientCase::Turn();
            back.Invert();
            pixman_f_transform_t f;
            pixman_f_transform_init_identity(&f);
            f.m[0][0] = back.a;
            f.m[0][1] = back.c;
            f.m[0][2] = back.tx;
            f.m[1][0] = back.b;
            f.m[1][1] = back.d;
            f.m[1][2] = back.ty;
            pixman_transform_t t;
            pixman_transform_from_pixman_f_transform(&t, &f);
            pixman_image_set_transform(source, &t);
        }
        pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, target_, 0, 0, 0, 0, 0, 0, kTarget, kTarget);
        pixman_image_unref(source);
    }
    const uint32_t* Result() const { return pixels_.data(); }

private:
    std::vector<uint32_t> pixels_;
    const GradientCase& case_;
    pixman_image_t* target_ = nullptr;
};

bool RunGradient(const GradientCase& c, int rounds)
{
    GradientOurs ours(c);
    GradientPixman theirs(c);
    ours.Clear();
    theirs.Clear();
    ours.Draw();
    theirs.Draw();
    int worst = 0;
    for (size_t i = 0; i < size_t(kTarget) * kTarget; ++i)
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(worst, std::abs(int(ours.Result()[i] >> shift & 255) - int(theirs.Result()[i] >> shift & 255)));
    if (worst > c.Tolerance()) {
        std::fprintf(stderr, "%s: the results differ by %d in some byte (at most %d expected)\n", c.name, worst,
                     c.Tolerance());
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
    const double megapixels = c.Megapixels();
    std::printf("%-20s %9.3f %9.3f %9.3f %9.3f %8.2f %9.0f %9.0f %5d\n", c.name, mine.Median() * 1e3, mine.Min() * 1e3,
                pixman.Median() * 1e3, pixman.Min() * 1e3, mine.Median() / pixman.Median(), megapixels / mine.Median(),
                megapixels / pixman.Median(), worst);
    std::fflush(stdout);
    return true;
}

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    std::printf("%d x %d drawn at %d x %d into %d x %d, %d rounds of %d draws per side, alternating first\n\n",
                kSource, kSource, kDrawn, kDrawn, kTarget, kTarget, rounds, kDrawsPerRound);
    std::printf("%-20s %9s %9s %9s %9s %8s %9s %9s %5s %6s\n", "ms per draw", "median", "best", "pixman", "pix best",
                "ratio", "Mpx/s", "pix Mpx/s", "diff", "diff%");
    static const Case cases[] = {
        {"bilinear opaque", 255, true, 0},     {"bilinear translucent", 128, true, 0},
        {"nearest opaque", 255, false, 0},     {"nearest translucent", 128, false, 0},
        {"bilinear rotated", 255, true, 20},   {"nearest rotated", 255, false, 20},
    };
    bool ok = true;
    for (const Case& c : cases)
        ok = RunCase(c, rounds) && ok;
    std::printf("\ngradient fills into %d x %d (buttons: %d fills of %d x %d)\n", kTarget, kTarget, kButtons,
                kButtonWidth, kButtonHeight);
    static const GradientCase gradients[] = {
        {"horizontal gradient", GradientKind::kHorizontal},
        {"vertical gradient", GradientKind::kVertical},
        {"rotated gradient", GradientKind::kRotated},
        {"gradient buttons", GradientKind::kButtons},
    };
    for (const GradientCase& c : gradients)
        ok = RunGradient(c, rounds) && ok;
    return ok ? 0 : 1;
}
