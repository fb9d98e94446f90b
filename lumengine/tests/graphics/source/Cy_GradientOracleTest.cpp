// Gradients beside pixman's: linear, diagonal and radial gradients with
// and without stops, running either way, under translations, scalings,
// rotations and a perspective, drawn row by row through GenerateSpan and
// by pixman into a8r8g8b8, stay within 2 levels per byte. pixman samples
// pixel centres and interpolates in floating point; the ramp is integer,
// so the two part by rounding only. Skips when pixman was not found at
// configure time.
#include "lumengine/graphics/source/Cy_Gradient.h"

#include <gtest/gtest.h>

#if defined(LUM_HAVE_PIXMAN)

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace lumrt {
namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 160;
constexpr int kTolerance = 2;

struct Case {
    const char* what;
    int32_t type;
    Cy_Point start, end;
    Cy_Colorref startColour, endColour;
    std::vector<Cy_GradientPeg> pegs;
    Cy_VGTransform transform;
};

Cy_VGTransform Matrix(double sx, double shy, double shx, double sy, double tx, double ty, double w0 = 0,
                      double w1 = 0)
{
    Cy_VGTransform t;
    t.sx = sx, t.shy = shy, t.shx = shx, t.sy = sy, t.tx = tx, t.ty = ty, t.w0 = w0, t.w1 = w1;
    t.Normalize();
    return t;
}

Cy_VGTransform Rotation(double degrees, double cx, double cy)
{
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    // Turns about (cx, cy).
    return Matrix(c, s, -s, c, cx - c * cx + s * cy, cy - s * cx - c * cy);
}

// The gradient's own pixels, straight alpha as a8r8g8b8 words, answers of
// several rows copied to each of them.
std::vector<uint32_t> DrawOurs(Cy_VGColorSource& source)
{
    std::vector<uint32_t> image(size_t(kWidth * kHeight), 0);
    for (int y = 0; y < kHeight;) {
        Cy_VGSourceSpan span;
        const bool many = source.GenerateSpan(y, kHeight, 0, kWidth, span);
        EXPECT_EQ(span.y, y);
        EXPECT_GT(span.yEnd, y);
        EXPECT_EQ(span.x0, 0);
        EXPECT_EQ(span.x1, kWidth);
        for (int row = y; row < span.yEnd && row < kHeight; ++row) {
            uint32_t* out = image.data() + size_t(row * kWidth);
            if (many)
                std::copy(span.colours, span.colours + kWidth, out);
            else
                std::fill(out, out + kWidth, span.colour.Pixel());
        }
        y = std::max(span.yEnd, y + 1);
    }
    return image;
}

pixman_color_t Colour16(Cy_Colorref c)
{
    return pixman_color_t{uint16_t(c.red * 257), uint16_t(c.green * 257), uint16_t(c.blue * 257),
                          uint16_t(c.alpha * 257)};
}

std::vector<uint32_t> DrawPixman(const Case& c, double radius, const Cy_VGTransform& inverse)
{
    std::vector<pixman_gradient_stop_t> stops;
    stops.push_back({pixman_double_to_fixed(0), Colour16(c.startColour)});
    for (const Cy_GradientPeg& p : c.pegs)
        stops.push_back({pixman_double_to_fixed(p.position), Colour16(p.colour)});
    stops.push_back({pixman_double_to_fixed(1), Colour16(c.endColour)});

    pixman_image_t* gradient;
    if (c.type == Cy_Gradient::kLinear) {
        const pixman_point_fixed_t p1{pixman_int_to_fixed(c.start.x), pixman_int_to_fixed(c.start.y)};
        const pixman_point_fixed_t p2{pixman_int_to_fixed(c.end.x), pixman_int_to_fixed(c.end.y)};
        gradient = pixman_image_create_linear_gradient(&p1, &p2, stops.data(), int(stops.size()));
    } else {
        const pixman_point_fixed_t centre{pixman_int_to_fixed(std::min(c.start.x, c.end.x)),
                                          pixman_int_to_fixed(std::min(c.start.y, c.end.y))};
        gradient = pixman_image_create_radial_gradient(&centre, &centre, 0, pixman_double_to_fixed(radius),
                                                       stops.data(), int(stops.size()));
    }
    pixman_image_set_repeat(gradient, PIXMAN_REPEAT_PAD);
    // pixman maps destination pixels into the gradient's space, as the
    // inverse does; its matrix takes column vectors.
    pixman_f_transform_t f;
    const double rows[3][3] = {{inverse.sx, inverse.shx, inverse.tx},
                               {inverse.shy, inverse.sy, inverse.ty},
                               {inverse.w0, inverse.w1, inverse.w2}};
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k)
            f.m[r][k] = rows[r][k];
    pixman_transform_t t;
    pixman_transform_from_pixman_f_transform(&t, &f);
    pixman_image_set_transform(gradient, &t);

    std::vector<uint32_t> image(size_t(kWidth * kHeight), 0);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, image.data(), kWidth * 4);
    pixman_image_composite32(PIXMAN_OP_SRC, gradient, nullptr, dst, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
    pixman_image_unref(dst);
    pixman_image_unref(gradient);
    return image;
}

// pixman's pixels are premultiplied; ours are straight.
uint32_t Premultiply(uint32_t p)
{
    const uint32_t a = p >> 24;
    uint32_t out = a << 24;
    for (int shift = 0; shift < 24; shift += 8)
        out |= ((((p >> shift) & 255) * a + 127) / 255) << shift;
    return out;
}

// The colours change by about one level per pixel or less (per source
// pixel under a transform; radial by two thirds of that): the ramp is
// sampled at whole pixels where pixman takes pixel centres, affine spans
// step whole source pixels, and the table root falls up to two pixels
// short of the true distance. Steeper ramps part from pixman by those
// fractions of a pixel times their steepness.
std::vector<Case> Cases()
{
    const auto bgr = [](int b, int g, int r) { return Cy_Colorref{uint8_t(b), uint8_t(g), uint8_t(r), 255}; };
    const Cy_Colorref black = bgr(0, 0, 0), white = bgr(255, 255, 255), orange = bgr(0, 128, 255);
    const Cy_Colorref teal = bgr(160, 128, 0), clear{255, 64, 0, 0};
    const Cy_VGTransform identity;
    const double c = 1.2 * std::cos(0.4), s = 1.2 * std::sin(0.4);
    return {
        {"horizontal", Cy_Gradient::kLinear, {16, 7}, {240, 7}, black, white, {}, identity},
        {"horizontal backwards with stops", Cy_Gradient::kLinear, {240, 7}, {16, 7}, orange, bgr(200, 90, 100),
         {{0.3, bgr(60, 160, 200)}, {0.7, bgr(120, 120, 150)}}, identity},
        {"vertical upwards with a stop", Cy_Gradient::kLinear, {30, 150}, {30, 6}, teal, bgr(60, 200, 120),
         {{0.3, bgr(120, 150, 40)}}, identity},
        {"diagonal", Cy_Gradient::kLinear, {10, 10}, {246, 150}, black, white, {}, identity},
        {"steep diagonal with a stop", Cy_Gradient::kLinear, {100, 2}, {160, 157}, black, bgr(120, 120, 120),
         {{0.5, bgr(40, 90, 60)}}, identity},
        {"anti-diagonal", Cy_Gradient::kLinear, {246, 10}, {10, 150}, white, orange, {}, identity},
        {"anti-diagonal upwards with a stop", Cy_Gradient::kLinear, {10, 150}, {246, 10}, teal, white,
         {{0.4, bgr(120, 140, 100)}}, identity},
        {"radial with a stop", Cy_Gradient::kRadial, {100, 60}, {220, 150}, bgr(200, 200, 200),
         bgr(100, 130, 160), {{0.5, bgr(150, 180, 150)}}, identity},
        {"translucent", Cy_Gradient::kLinear, {0, 0}, {255, 0}, clear, orange, {}, identity},
        {"whole-pixel translation", Cy_Gradient::kLinear, {10, 10}, {200, 120}, black, white, {},
         Matrix(1, 0, 0, 1, 13, -7)},
        {"radial translated", Cy_Gradient::kRadial, {40, 30}, {150, 150}, black, bgr(100, 100, 100), {},
         Matrix(1, 0, 0, 1, 20, 5)},
        {"fractional translation", Cy_Gradient::kLinear, {10, 10}, {200, 120}, black, white, {},
         Matrix(1, 0, 0, 1, 3.5, 2.25)},
        {"scale", Cy_Gradient::kLinear, {10, 5}, {150, 100}, orange, bgr(150, 200, 255), {},
         Matrix(1.5, 0, 0, 1.5, 4, 0)},
        {"vertical rotated", Cy_Gradient::kLinear, {120, 10}, {120, 150}, black, bgr(110, 110, 110), {},
         Rotation(30, 128, 80)},
        {"horizontal sheared", Cy_Gradient::kLinear, {10, 80}, {250, 80}, teal, bgr(200, 200, 120), {},
         Matrix(1, 0.2, 0.3, 1, -20, 0)},
        {"radial rotated and scaled with a stop", Cy_Gradient::kRadial, {128, 80}, {250, 170},
         bgr(220, 220, 220), bgr(170, 190, 150), {{0.3, bgr(205, 210, 200)}}, Matrix(c, s, -s, c, 40, -60)},
        {"diagonal in perspective", Cy_Gradient::kLinear, {10, 10}, {240, 140}, black, white, {},
         Matrix(1, 0, 0, 1, 0, 0, 0.0006, 0.0003)},
        {"radial in perspective", Cy_Gradient::kRadial, {120, 70}, {250, 200}, white, bgr(150, 150, 150), {},
         Matrix(1, 0.05, 0, 1, 0, 0, 0.0005, -0.0004)},
    };
}

TEST(Cy_GradientOracle, EveryCaseStaysWithinTwoLevelsOfPixman)
{
    for (const Case& c : Cases()) {
        Cy_Gradient g;
        g.type = c.type;
        g.startColour = c.startColour;
        g.endColour = c.endColour;
        for (const Cy_GradientPeg& p : c.pegs)
            g.AddPeg(p.position, p.colour);
        g.start = c.start;
        g.end = c.end;
        Cy_VGGradientColorSource* source = g.GetGradientColorSource(c.transform);
        ASSERT_NE(source, nullptr) << c.what;
        EXPECT_EQ(source->Inverse().kind == 7, c.transform.kind == 7) << c.what;

        const std::vector<uint32_t> ours = DrawOurs(*source);
        const std::vector<uint32_t> theirs = DrawPixman(c, source->RampLength(), source->Inverse());
        int worst = 0, over = 0;
        double sum = 0;
        for (size_t i = 0; i < ours.size(); ++i) {
            const uint32_t a = Premultiply(ours[i]), b = theirs[i];
            int d = 0;
            for (int shift = 0; shift < 32; shift += 8)
                d = std::max(d, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
            sum += d;
            worst = std::max(worst, d);
            if (d > kTolerance && over++ == 0)
                ADD_FAILURE() << c.what << ": pixel " << i % kWidth << "," << i / kWidth << " ours " << std::hex
                              << a << " pixman " << b;
        }
        std::printf("%-40s worst %d, mean %.3f, over %d\n", c.what, worst, sum / double(ours.size()), over);
    }
}

}  // namespace
}  // namespace lumrt

#else

TEST(Cy_GradientOracle, EveryCaseStaysWithinTwoLevelsOfPixman)
{
    GTEST_SKIP() << "pixman was not found at configure time";
}

#endif
