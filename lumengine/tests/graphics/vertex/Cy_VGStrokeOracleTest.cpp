// Stroke outlines measured against cairo's stroker. Both are rasterised by
// cairo into 8-bit alpha surfaces at four times the path's scale: cairo
// strokes the path itself, and fills the outline this stroker pushes with
// the non-zero rule (the rule the painter fills stroked paths with). The
// summed coverage of the two must agree within 1%. Round parts are held
// to the same chord tolerance in surface pixels as the painter holds them
// to in device pixels. With LUM_TEST_PNG_DIR
// set, each case is also written there as a PNG, the two side by side.
#include "lumengine/graphics/vertex/Cy_VGDashes.h"

#include "VertexRecorder.h"

#include <gtest/gtest.h>

#ifdef LUM_HAVE_CAIRO

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace lumrt;
using lumrt::test::Vertex;
using lumrt::test::VertexRecorder;

namespace {

constexpr int kSize = 480;     // surface pixels
constexpr double kScale = 4;   // surface pixels per path unit

using Path = std::vector<std::pair<double, double>>;

struct Case
{
    const char* name;
    Path path;
    bool closed;
    double penWidth;
    int32_t cap;
    int32_t join;
    double miterLimit;
    std::vector<int32_t> dashes;  // empty: solid
};

cairo_line_cap_t CairoCap(int32_t cap)
{
    return cap == VGCapSquare ? CAIRO_LINE_CAP_SQUARE : cap == VGCapRound ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT;
}

cairo_line_join_t CairoJoin(int32_t join)
{
    return join == VGJoinRound ? CAIRO_LINE_JOIN_ROUND : join == VGJoinBevel ? CAIRO_LINE_JOIN_BEVEL
                                                                              : CAIRO_LINE_JOIN_MITER;
}

cairo_t* NewCanvas(cairo_surface_t* surface)
{
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, kScale, kScale);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    return cr;
}

double Coverage(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    double sum = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            sum += data[y * stride + x];
    return sum / 255;
}

// cairo's stroke of the path: the reference.
void CairoStroke(cairo_surface_t* surface, const Case& c)
{
    cairo_t* cr = NewCanvas(surface);
    for (size_t i = 0; i < c.path.size(); ++i)
        (i == 0 ? cairo_move_to : cairo_line_to)(cr, c.path[i].first, c.path[i].second);
    if (c.closed)
        cairo_close_path(cr);
    cairo_set_line_width(cr, c.penWidth);
    cairo_set_line_cap(cr, CairoCap(c.cap));
    cairo_set_line_join(cr, CairoJoin(c.join));
    cairo_set_miter_limit(cr, c.miterLimit);
    if (!c.dashes.empty()) {
        std::vector<double> d(c.dashes.begin(), c.dashes.end());
        // Our dashes start half a pen into the pattern.
        cairo_set_dash(cr, d.data(), int(d.size()), c.penWidth / 2);
    }
    cairo_stroke(cr);
    cairo_destroy(cr);
}

// This stroker's outline, filled with the non-zero rule.
void OwnStroke(cairo_surface_t* surface, const Case& c)
{
    Cy_VGVertexGen_Stroke stroke;
    stroke.math.SetWidth(c.penWidth * 0.5);
    stroke.math.lineCap = c.cap;
    stroke.math.lineJoin = c.join;
    stroke.math.miterLimit = c.miterLimit;
    // Round parts keep their chords within 1/8 of a unit of the curve; the
    // surfaces magnify the unit four times, so the tolerance follows.
    stroke.math.approxScale = kScale;
    Cy_VGVertexGen_DashStroke dasher;
    dasher.stroke = &stroke;
    Cy_VGDashPattern pattern;
    Cy_VGVertexContainer* source = &stroke;
    if (!c.dashes.empty()) {
        pattern.count = int32_t(c.dashes.size());
        for (size_t i = 0; i < c.dashes.size(); ++i)
            pattern.lengths[i] = c.dashes[i];
        dasher.pattern = &pattern;
        source = &dasher;
    }
    for (size_t i = 0; i < c.path.size(); ++i)
        source->PushVertex(c.path[i].first, c.path[i].second, i == 0 ? VGCmdMoveTo : VGCmdLineTo);
    source->PushVertex(0, 0, c.closed ? VGCmdClosePolyCCW : VGCmdEndPoly);
    VertexRecorder rec;
    source->Generate(rec, true);

    cairo_t* cr = NewCanvas(surface);
    for (const Vertex& v : rec.vertices) {
        if (v.cmd == VGCmdMoveTo)
            cairo_move_to(cr, v.x, v.y);
        else if (VGCmdIsVertex(v.cmd))
            cairo_line_to(cr, v.x, v.y);
        else if (VGCmdClosesContour(v.cmd))
            cairo_close_path(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
    cairo_destroy(cr);
}

void WritePair(const char* name, cairo_surface_t* ours, cairo_surface_t* theirs)
{
    const char* dir = std::getenv("LUM_TEST_PNG_DIR");
    if (!dir)
        return;
    // Ours, cairo's, and the two added on black: where they agree the third
    // panel is magenta, where only one covers it is blue or red.
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 3 * kSize, kSize);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.1, 0.2, 0.6);
    cairo_mask_surface(cr, ours, 0, 0);
    cairo_set_source_rgb(cr, 0.6, 0.1, 0.1);
    cairo_mask_surface(cr, theirs, kSize, 0);
    cairo_rectangle(cr, 2 * kSize, 0, kSize, kSize);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_mask_surface(cr, ours, 2 * kSize, 0);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_mask_surface(cr, theirs, 2 * kSize, 0);
    cairo_destroy(cr);
    cairo_surface_write_to_png(out, (std::string(dir) + "/stroke-" + name + ".png").c_str());
    cairo_surface_destroy(out);
}

Path Star(double cx, double cy, double r1, double r2, int points)
{
    Path p;
    for (int i = 0; i < 2 * points; ++i) {
        const double a = M_PI * i / points - M_PI / 2;
        const double r = (i & 1) ? r2 : r1;
        p.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return p;
}

Path Circle(double cx, double cy, double r, int n)
{
    Path p;
    for (int i = 0; i < n; ++i)
        p.push_back({cx + std::cos(2 * M_PI * i / n) * r, cy + std::sin(2 * M_PI * i / n) * r});
    return p;
}

}  // namespace

TEST(Cy_VGStrokeOracle, OutlinesCoverWhatCairoStrokes)
{
    const Path zigzag = {{10, 60}, {40, 20}, {70, 70}, {100, 25}, {110, 90}};
    const Path gentle = {{10, 100}, {50, 90}, {90, 95}, {110, 60}};
    const std::vector<Case> cases = {
        {"line-butt", {{10, 10}, {110, 100}}, false, 8, VGCapButt, VGJoinRound, 4, {}},
        {"line-square", {{10, 10}, {110, 100}}, false, 8, VGCapSquare, VGJoinRound, 4, {}},
        {"line-round", {{10, 10}, {110, 100}}, false, 8, VGCapRound, VGJoinRound, 4, {}},
        {"zigzag-round", zigzag, false, 9, VGCapRound, VGJoinRound, 4, {}},
        {"zigzag-bevel", zigzag, false, 9, VGCapButt, VGJoinBevel, 4, {}},
        {"zigzag-miter", zigzag, false, 9, VGCapSquare, VGJoinMiter, 10, {}},
        {"zigzag-miter-bevel", zigzag, false, 9, VGCapButt, VGJoinMiterBevel, 1.5, {}},
        {"gentle-thin", gentle, false, 1.5, VGCapButt, VGJoinMiter, 4, {}},
        {"star-miter", Star(60, 60, 50, 22, 5), true, 6, VGCapButt, VGJoinMiter, 10, {}},
        {"star-round", Star(60, 60, 50, 22, 5), true, 6, VGCapButt, VGJoinRound, 4, {}},
        {"star-miter-bevel", Star(60, 60, 50, 22, 5), true, 6, VGCapButt, VGJoinMiterBevel, 2, {}},
        {"circle", Circle(60, 60, 40, 48), true, 5, VGCapButt, VGJoinRound, 4, {}},
        {"dashed-line", {{10, 20}, {110, 90}}, false, 6, VGCapButt, VGJoinMiter, 4, {12, 6}},
        {"dashed-zigzag", zigzag, false, 4, VGCapRound, VGJoinRound, 4, {15, 5, 3, 5}},
    };
    for (const Case& c : cases) {
        cairo_surface_t* ours = cairo_image_surface_create(CAIRO_FORMAT_A8, kSize, kSize);
        cairo_surface_t* theirs = cairo_image_surface_create(CAIRO_FORMAT_A8, kSize, kSize);
        OwnStroke(ours, c);
        CairoStroke(theirs, c);
        const double a = Coverage(ours), b = Coverage(theirs);
        EXPECT_GT(b, 1000) << c.name;
        EXPECT_NEAR(a / b, 1.0, 0.01) << c.name << ": " << a << " against " << b;
        WritePair(c.name, ours, theirs);
        cairo_surface_destroy(ours);
        cairo_surface_destroy(theirs);
    }
}

#else

TEST(Cy_VGStrokeOracle, OutlinesCoverWhatCairoStrokes)
{
    GTEST_SKIP() << "cairo is not there";
}

#endif
