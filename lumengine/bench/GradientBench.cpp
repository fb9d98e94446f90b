// Gradient span generation of the runtime beside pixman's gradients: each
// side fills the same 1024 x 512 target with the same gradient, the
// runtime's by asking its colour source for the spans of every row and
// storing them (as the render core does for opaque colours), pixman by
// pixman_image_composite32 SRC from a linear or radial gradient image
// with the same points, stops and transform. Sides run interleaved round
// by round; printed are the min and median of each side's rounds and
// pixman's median over the runtime's (the goal: at least 1 / 1.5).
//
// The colour source is set up before the clock (a painter keeps it while
// box and transform stay); its set-up time is printed beside. Before the
// clock both sides' pixels are compared: within 3 levels per byte.
//
//   lumengine_gradient_bench [rounds]
#include "lumengine/graphics/source/Cy_Gradient.h"

#include "../../lumcore/bench/BenchTiming_p.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using lum_bench::Samples;
using lum_bench::Time;
using lumrt::Cy_Colorref;
using lumrt::Cy_Gradient;
using lumrt::Cy_GradientPeg;
using lumrt::Cy_Point;
using lumrt::Cy_VGGradientColorSource;
using lumrt::Cy_VGSourceSpan;
using lumrt::Cy_VGTransform;

// The rows in both pixel buffers lie kWidth pixels apart with no padding, and the cases below use
// 1023 and 511 as the last column and row.
constexpr int kWidth = 1024;
constexpr int kHeight = 512;
// The check is inclusive: a worst byte difference of 3 passes, and 4 ends the run before that case
// is timed.
constexpr int kTolerance = 3;

// One gradient drawn by both sides. For a linear case start and end are the two ends of the colour
// run. For a radial one pixman's centre is the smaller x and smaller y of the two points, so {512,
// 256} to {1100, 700} is centred on (512, 256).
struct Case {
    const char* name;
    int32_t type;
    Cy_Point start, end;
    std::vector<Cy_GradientPeg> pegs;
    Cy_VGTransform transform;
};

// Both end colours, like the pegs in main, have alpha 255, so premultiplied and plain colours are
// the same bytes and the two outputs can be compared directly.
constexpr Cy_Colorref kFrom{32, 48, 16, 255}, kTo{208, 224, 240, 255};

// The arguments run down the matrix's columns: shy comes before shx, so a rotation is passed as c,
// s, -s, c. w2 keeps the value the default-made transform gives it. Normalize() follows the last
// assignment so that it works on the finished matrix.
Cy_VGTransform Matrix(double sx, double shy, double shx, double sy, double tx, double ty, double w0 = 0,
                      double w1 = 0)
{
    Cy_VGTransform t;
    t.sx = sx, t.shy = shy, t.shx = shx, t.sy = sy, t.tx = tx, t.ty = ty, t.w0 = w0, t.w1 = w1;
    t.Normalize();
    return t;
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "check failed: %s\n", what.c_str());
    std::exit(1);
}

// The runtime's side: every row's span from the source, stored.
void DrawOurs(Cy_VGGradientColorSource& source, uint32_t* out)
{
    // A single answer may hold for several rows, up to yEnd. Clamping to at least y + 1 makes the
    // loop advance even when yEnd is not past y, and clamping to kHeight keeps the writes inside
    // the buffer. With yEnd 512 at y 0, one span fills the whole target.
    for (int y = 0; y < kHeight;) {
        Cy_VGSourceSpan span;
        // A true result means one colour per pixel, kWidth of them in span.colours; otherwise the
        // row is filled with the single span.colour.
        const bool many = source.GenerateSpan(y, kHeight, 0, kWidth, span);
        const int end = std::min(std::max(span.yEnd, y + 1), kHeight);
        for (int row = y; row < end; ++row) {
            uint32_t* dst = out + size_t(row) * kWidth;
            if (many)
                std::memcpy(dst, span.colours, kWidth * sizeof(uint32_t));
            else
                std::fill(dst, dst + kWidth, span.colour.Pixel());
        }
        y = end;
    }
}

// Multiplying by 257 repeats the byte in both halves of the 16-bit channel, so 255 becomes 65535
// and 120 becomes 30840 (0x7878). A plain shift by 8 would leave full intensity at 65280.
pixman_color_t Colour16(Cy_Colorref c)
{
    return pixman_color_t{uint16_t(c.red * 257), uint16_t(c.green * 257), uint16_t(c.blue * 257),
                          uint16_t(c.alpha * 257)};
}

// Builds pixman's counterpart of the runtime's source. The radius and the inverse come from that
// source, so both sides share the same geometry. The caller owns the returned image and must unref
// it.
pixman_image_t* PixmanGradient(const Case& c, double radius, const Cy_VGTransform& inverse)
{
    std::vector<pixman_gradient_stop_t> stops;
    // The pegs hold just the inner stops, so the end colours are added around them at 0 and 1.
    // Pegs must be listed in ascending position, as pixman expects: the two-stop cases give 0,
    // 0.3, 0.7, 1.
    stops.push_back({pixman_double_to_fixed(0), Colour16(kFrom)});
    for (const Cy_GradientPeg& p : c.pegs)
        stops.push_back({pixman_double_to_fixed(p.position), Colour16(p.colour)});
    stops.push_back({pixman_double_to_fixed(1), Colour16(kTo)});
    pixman_image_t* image;
    if (c.type == Cy_Gradient::kLinear) {
        const pixman_point_fixed_t p1{pixman_int_to_fixed(c.start.x), pixman_int_to_fixed(c.start.y)};
        const pixman_point_fixed_t p2{pixman_int_to_fixed(c.end.x), pixman_int_to_fixed(c.end.y)};
        image = pixman_image_create_linear_gradient(&p1, &p2, stops.data(), int(stops.size()));
    } else {
        // Both circles share this centre and the inner radius is 0, which makes the colour run
        // outwards from a point to the given radius.
        const pixman_point_fixed_t centre{pixman_int_to_fixed(std::min(c.start.x, c.end.x)),
                                          pixman_int_to_fixed(std::min(c.start.y, c.end.y))};
        image = pixman_image_create_radial_gradient(&centre, &centre, 0, pixman_double_to_fixed(radius),
                                                    stops.data(), int(stops.size()));
    }
    // Padding carries the end colours past the ends of the gradient. The two-stop horizontal case
    // runs from x 100 to 900, and without this the columns outside it would come out transparent.
    pixman_image_set_repeat(image, PIXMAN_REPEAT_PAD);
    // Pixman's transform leads from target pixels back to the gradient, so it takes the inverse
    // matrix. The rows are laid out for column vectors: x is sx * x + shx * y + tx. The conversion
    // rounds the entries to 16.16 fixed point.
    if (inverse.kind != 0) {
        pixman_f_transform_t f;
        const double rows[3][3] = {{inverse.sx, inverse.shx, inverse.tx},
                                   {inverse.shy, inverse.sy, inverse.ty},
                                   {inverse.w0, inverse.w1, inverse.w2}};
        std::memcpy(f.m, rows, sizeof(rows));
        pixman_transform_t t;
        pixman_transform_from_pixman_f_transform(&t, &f);
        pixman_image_set_transform(image, &t);
    }
    return image;
}

int MaxDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        for (int shift = 0; shift < 32; shift += 8)
            worst = std::max(worst, std::abs(int((a[i] >> shift) & 255) - int((b[i] >> shift) & 255)));
    return worst;
}

void Run(const Case& c, int rounds)
{
    Cy_Gradient gradient;
    gradient.type = c.type;
    gradient.startColour = kFrom;
    gradient.endColour = kTo;
    for (const Cy_GradientPeg& p : c.pegs)
        gradient.AddPeg(p.position, p.colour);
    gradient.start = c.start;
    gradient.end = c.end;
    Cy_VGGradientColorSource* source = nullptr;
    // Set-up is measured once, on a gradient that has not yet been asked for a source.
    const double setup = Time([&] { source = gradient.GetGradientColorSource(c.transform); });
    if (!source)
        Fail(std::string(c.name) + ": no colour source");

    pixman_image_t* image = PixmanGradient(c, source->RampLength(), source->Inverse());
    std::vector<uint32_t> ours(size_t(kWidth) * kHeight), theirs(ours.size());
    // The target draws straight into theirs, so that vector must neither be resized nor go away
    // before the target is released.
    pixman_image_t* target =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, theirs.data(), kWidth * 4);
    auto drawPixman = [&] {
        pixman_image_composite32(PIXMAN_OP_SRC, image, nullptr, target, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    };
    // This first, untimed drawing feeds the comparison and also warms up both sides.
    DrawOurs(*source, ours.data());
    drawPixman();
    const int diff = MaxDifference(ours, theirs);
    if (diff > kTolerance)
        Fail(std::string(c.name) + ": the sides differ by " + std::to_string(diff));

    Samples mine, peer;
    for (int round = 0; round < rounds; ++round) {
        mine.seconds.push_back(Time([&] { DrawOurs(*source, ours.data()); }));
        peer.seconds.push_back(Time(drawPixman));
    }
    pixman_image_unref(target);
    pixman_image_unref(image);
    const double pixels = double(kWidth) * kHeight;
    // Seconds become milliseconds, and a median of 1 ms over 524288 pixels prints as 1.91 ns per
    // pixel. The ratio is above 1 where the runtime is faster.
    std::printf("  %-32s %8.3f %8.3f %6.2f   %8.3f %8.3f %6.2f   %6.2f   %7.1f  (diff %d)\n", c.name,
                mine.Min() * 1e3, mine.Median() * 1e3, mine.Median() / pixels * 1e9, peer.Min() * 1e3,
                peer.Median() * 1e3, peer.Median() / pixels * 1e9, peer.Median() / mine.Median(), setup * 1e6,
                diff);
}

}  // namespace

int main(int argc, char** argv)
{
    // Text that is no number, zero and negative counts become one round, so the medians have a
    // sample.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const double a = 0.35, c = std::cos(a), s = std::sin(a);
    const Cy_Colorref mid{120, 160, 90, 255}, light{180, 200, 150, 255};
    const std::vector<Case> cases = {
        {"horizontal", Cy_Gradient::kLinear, {0, 0}, {1023, 0}, {}, {}},
        {"horizontal, two stops", Cy_Gradient::kLinear, {100, 0}, {900, 0}, {{0.3, mid}, {0.7, light}}, {}},
        {"vertical", Cy_Gradient::kLinear, {0, 0}, {0, 511}, {}, {}},
        {"diagonal", Cy_Gradient::kLinear, {0, 0}, {1023, 511}, {}, {}},
        {"diagonal, translated", Cy_Gradient::kLinear, {0, 0}, {1023, 511}, {}, Matrix(1, 0, 0, 1, 17, -9)},
        {"linear, rotated", Cy_Gradient::kLinear, {0, 0}, {1023, 200}, {}, Matrix(c, s, -s, c, 100, -150)},
        {"linear, perspective", Cy_Gradient::kLinear, {0, 0}, {1023, 511}, {},
         Matrix(1, 0, 0, 1, 0, 0, 0.0002, 0.0001)},
        {"radial", Cy_Gradient::kRadial, {512, 256}, {1100, 700}, {}, {}},
        {"radial, two stops", Cy_Gradient::kRadial, {300, 200}, {900, 700}, {{0.3, mid}, {0.7, light}}, {}},
        {"radial, rotated and scaled", Cy_Gradient::kRadial, {400, 200}, {1000, 700}, {},
         Matrix(1.1 * c, 1.1 * s, -1.1 * s, 1.1 * c, 150, -100)},
        {"radial, perspective", Cy_Gradient::kRadial, {500, 250}, {1100, 700}, {},
         Matrix(1, 0, 0, 1, 0, 0, 0.0002, 0.0001)},
    };
    std::printf("Gradients, %d x %d pixels, %d rounds\n", kWidth, kHeight, rounds);
    std::printf("  %-32s %8s %8s %6s   %8s %8s %6s   %6s   %7s\n", "case", "ours min", "median", "ns/px",
                "pixman", "median", "ns/px", "x pix", "set-up us");
    for (const Case& c : cases)
        Run(c, rounds);
    return 0;
}
