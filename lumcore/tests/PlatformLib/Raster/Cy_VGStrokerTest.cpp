// Stroking and dashing: the outline of a segment under each cap and of a
// corner under each join, miter limits, closed contours, dash phases along
// polylines and across a closing segment, and degenerate input. Where AGG
// is found at configure time, the outlines of a few paths are compared with
// its stroker vertex for vertex, and the dashes with its dasher's. (Dashed
// outlines are not compared whole: a short dash at a corner can pass the
// inner miter limit, which this stroker cuts where AGG's reverts.)
#include "lumpaint/PlatformLib/Raster/Cy_VGStroker.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGDasher.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#if defined(LUM_HAVE_AGG)
#include <agg_conv_dash.h>
#include <agg_conv_stroke.h>
#include <agg_path_storage.h>
#endif

namespace {

constexpr int M = Cy_VGPathSink::kMoveTo, L = Cy_VGPathSink::kLineTo, C = Cy_VGPathSink::kEndPolyClose;
constexpr double kPi = 3.14159265358979323846;

struct Vertex {
    double x;
    double y;
    int command;
};

class Recorder : public Cy_VGPathSink {
public:
    void AddVertex(double x, double y, int command) override { v.push_back(Vertex{x, y, command}); }
    int Count(int command) const
    {
        int n = 0;
        for (const Vertex& e : v)
            n += e.command == command;
        return n;
    }
    std::vector<Vertex> v;
};

void ExpectPath(const std::vector<Vertex>& got, const std::vector<Vertex>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].command, want[i].command) << i;
        if (want[i].command != C) {
            EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
            EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
        }
    }
}

void Polyline(Cy_VGPathSink& s, std::initializer_list<std::pair<double, double>> pts, bool close = false)
{
    bool first = true;
    for (auto [x, y] : pts) {
        s.AddVertex(x, y, first ? M : L);
        first = false;
    }
    if (close)
        s.AddVertex(0, 0, C);
}

std::vector<Vertex> Stroke(Cy_VGStroker& st, std::initializer_list<std::pair<double, double>> pts, bool close = false)
{
    st.RemoveAll();
    Polyline(st, pts, close);
    Recorder out;
    st.Generate(&out, true);
    return out.v;
}

// Filled area of an outline in pixels, through the cell rasteriser with the
// non-zero rule.
double Area(const std::vector<Vertex>& outline)
{
    Cy_VGPathRenderer r;
    r.fillRule = Cy_VGPathRenderer::kNonZero;
    for (const Vertex& v : outline)
        r.AddVertex(v.x, v.y, uint32_t(v.command));
    double sum = 0;
    if (!r.Rewind())
        return 0;
    Cy_VGScanline band;
    while (r.Sweep(band))
        for (const Cy_VGSpan& s : band.spans)
            for (int x = s.x0; x < s.x1; ++x)
                sum += (band.endRow - band.firstRow) * s.At(x) / 255.0;
    return sum;
}

TEST(Stroker, ConstructionDefaultsAndWidth)
{
    Cy_VGStroker st;
    EXPECT_EQ(st.halfWidth, 0.5);
    EXPECT_EQ(st.widthEpsilon, 0.00048828125);
    EXPECT_EQ(st.miterLimit, 4.0);
    EXPECT_EQ(st.innerMiterLimit, 1.01);
    EXPECT_EQ(st.lineCap, Cy_VGStroker::kRoundCap);
    EXPECT_EQ(st.lineJoin, Cy_VGStroker::kRoundJoin);
    st.SetWidth(-6);
    EXPECT_EQ(st.halfWidth, -3);
    EXPECT_EQ(st.halfWidthAbs, 3);
    EXPECT_EQ(st.widthSign, -1);
    EXPECT_EQ(st.widthEpsilon, -3.0 / 1024);
}

TEST(Stroker, SegmentCaps)
{
    Cy_VGStroker st;
    st.SetWidth(4);
    st.lineCap = Cy_VGStroker::kButtCap;
    const auto butt = Stroke(st, {{10, 10}, {20, 10}});
    ExpectPath(butt, {{10, 12, M}, {10, 8, L}, {20, 8, L}, {20, 12, L}, {0, 0, C}});
    EXPECT_NEAR(Area(butt), 40, 1e-9);

    st.lineCap = Cy_VGStroker::kSquareCap;
    const auto square = Stroke(st, {{10, 10}, {20, 10}});
    ExpectPath(square, {{8, 12, M}, {8, 8, L}, {22, 8, L}, {22, 12, L}, {0, 0, C}});
    EXPECT_NEAR(Area(square), 56, 1e-9);

    // Round: n = (int)(π / da) points between the two offset points of each
    // end, da = 2·acos(|w| / (|w| + 0.125)), all on the circle of radius w.
    st.lineCap = Cy_VGStroker::kRoundCap;
    const auto round = Stroke(st, {{10, 10}, {20, 10}});
    const int n = int(kPi / (2 * std::acos(2 / 2.125)));
    ASSERT_EQ(round.size(), size_t(2 * (n + 2) + 1));
    for (int i = 0; i < n + 2; ++i) {
        EXPECT_NEAR(std::hypot(round[i].x - 10, round[i].y - 10), 2, 1e-9) << i;
        EXPECT_LE(round[i].x, 10 + 1e-9);
        EXPECT_NEAR(std::hypot(round[n + 2 + i].x - 20, round[n + 2 + i].y - 10), 2, 1e-9) << i;
    }
    // Each cap is n + 1 chords of a half circle of radius 2.
    EXPECT_NEAR(Area(round), 40 + 2 * (n + 1) / 2.0 * 4 * std::sin(kPi / (n + 1)), 0.05);
}

TEST(Stroker, CornerJoins)
{
    // A right turn on screen at (10, 0); the outer side is above the first
    // segment. The inner side meets at the offset lines' crossing (9, 1).
    Cy_VGStroker st;
    st.SetWidth(2);
    st.lineCap = Cy_VGStroker::kButtCap;

    st.lineJoin = Cy_VGStroker::kMiterJoin;
    ExpectPath(Stroke(st, {{0, 0}, {10, 0}, {10, 10}}),
               {{0, 1, M}, {0, -1, L}, {11, -1, L}, {11, 10, L}, {9, 10, L}, {9, 1, L}, {0, 0, C}});

    st.lineJoin = Cy_VGStroker::kBevelJoin;
    ExpectPath(Stroke(st, {{0, 0}, {10, 0}, {10, 10}}),
               {{0, 1, M}, {0, -1, L}, {10, -1, L}, {11, 0, L}, {11, 10, L}, {9, 10, L}, {9, 1, L}, {0, 0, C}});

    // Round: a quarter turn at this width is one step in the middle.
    st.lineJoin = Cy_VGStroker::kRoundJoin;
    const double h = std::sqrt(0.5);
    ExpectPath(Stroke(st, {{0, 0}, {10, 0}, {10, 10}}), {{0, 1, M},
                                                         {0, -1, L},
                                                         {10, -1, L},
                                                         {10 + h, -h, L},
                                                         {11, 0, L},
                                                         {11, 10, L},
                                                         {9, 10, L},
                                                         {9, 1, L},
                                                         {0, 0, C}});

    // Modes 3 and 4 are miters too; any other value bevels.
    st.lineJoin = 3;
    EXPECT_EQ(Stroke(st, {{0, 0}, {10, 0}, {10, 10}}).size(), 7u);
    st.lineJoin = 7;
    EXPECT_EQ(Stroke(st, {{0, 0}, {10, 0}, {10, 10}}).size(), 8u);

    // A nearly straight vertex under a round join: one crossing point.
    st.lineJoin = Cy_VGStroker::kRoundJoin;
    EXPECT_EQ(Stroke(st, {{0, 0}, {10, 0}, {20, 0.001}}).size(), 7u);
}

// A vertex where the path goes straight on along a column or a row is one
// offset point on each side under every join, whatever the width's sign;
// joins of other modes keep their two (equal) points.
TEST(Stroker, StraightOnAlongAnAxis)
{
    struct Case {
        int32_t join;
        double width;
        bool alongRow;
        std::vector<Vertex> want;  // for the column; the row's is its mirror
    };
    const std::vector<Vertex> right{{-1, 0, M}, {1, 0, L}, {1, 4, L}, {1, 10, L}, {-1, 10, L}, {-1, 4, L}, {0, 0, C}};
    const std::vector<Vertex> left{{1, 0, M}, {-1, 0, L}, {-1, 4, L}, {-1, 10, L}, {1, 10, L}, {1, 4, L}, {0, 0, C}};
    constexpr int32_t miter = Cy_VGStroker::kMiterJoin, bevel = Cy_VGStroker::kBevelJoin;
    constexpr int32_t round = Cy_VGStroker::kRoundJoin;
    for (const Case& c : {Case{miter, 2, false, right}, Case{bevel, 2, false, right}, Case{round, 2, false, right},
                          Case{3, 2, false, right}, Case{miter, -2, false, left}, Case{round, -2, false, left},
                          Case{miter, 2, true, right}, Case{round, -2, true, left}}) {
        SCOPED_TRACE(testing::Message() << "join " << c.join << ", width " << c.width << (c.alongRow ? ", row" : ""));
        Cy_VGStroker st;
        st.SetWidth(c.width);
        st.lineCap = Cy_VGStroker::kButtCap;
        st.lineJoin = c.join;
        const auto got = c.alongRow ? Stroke(st, {{0, 0}, {4, 0}, {10, 0}}) : Stroke(st, {{0, 0}, {0, 4}, {0, 10}});
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i + 1 < got.size(); ++i) {
            // The row is the column mirrored about the diagonal and walked
            // the other way round.
            const Vertex& w = c.want[i];
            EXPECT_EQ(got[i].x, c.alongRow ? w.y : w.x) << i;
            EXPECT_EQ(got[i].y, c.alongRow ? -w.x : w.y) << i;
        }
    }
    Cy_VGStroker st;
    st.SetWidth(2);
    st.lineCap = Cy_VGStroker::kButtCap;
    st.lineJoin = 7;
    EXPECT_EQ(Stroke(st, {{0, 0}, {0, 4}, {0, 10}}).size(), 9u);
}

// A thin pen's round join gets int(turn / step) points between the two
// offset points, all a half width from the corner: none for a gentle turn,
// whichever way it turns.
TEST(Stroker, RoundJoinStepsOfAThinPen)
{
    const double step = 2 * std::acos(0.5 / 0.625);
    struct Case {
        double degrees;
        int points;
    };
    for (double sign : {1.0, -1.0})
        for (const Case& c :
             {Case{8, 0}, Case{30, 0}, Case{70, 0}, Case{78, 1}, Case{100, 1}, Case{150, 2}, Case{170, 2}}) {
            const double turn = sign * c.degrees * kPi / 180;
            ASSERT_EQ(int(std::fabs(turn) / step), c.points);
            SCOPED_TRACE(testing::Message() << c.degrees << " degrees, sign " << sign);
            Cy_VGStroker st;
            st.SetWidth(1);
            st.lineCap = Cy_VGStroker::kButtCap;
            const auto v = Stroke(st, {{0, 0}, {10, 0}, {10 + 10 * std::cos(turn), 10 * std::sin(turn)}});
            // Two caps of two points, the outer join, one inner point, close.
            ASSERT_EQ(v.size(), size_t(8 + c.points));
            // The outer join follows the first cap when the turn is towards
            // +y, else the second cap after the inner point.
            const size_t from = sign > 0 ? 2 : 5;
            for (size_t i = from; i < from + 2 + size_t(c.points); ++i)
                EXPECT_NEAR(std::hypot(v[i].x - 10, v[i].y), 0.5, 1e-12) << i;
        }
}

TEST(Stroker, MiterLimitCutsTheTip)
{
    // A turn of about 174 degrees: the miter tip lies ~20 half widths out.
    Cy_VGStroker st;
    st.SetWidth(2);
    st.lineCap = Cy_VGStroker::kButtCap;
    st.lineJoin = Cy_VGStroker::kMiterJoin;
    const auto v = Stroke(st, {{0, 0}, {40, 0}, {0, 4}});
    // Cap, two cut points, cap, inner join, close.
    ASSERT_EQ(v.size(), 8u);
    // The cut crosses the bisector at the limit: 4 half widths from the
    // vertex.
    EXPECT_NEAR(std::hypot((v[2].x + v[3].x) / 2 - 40, (v[2].y + v[3].y) / 2), 4, 1e-9);
    EXPECT_GT(std::hypot(v[2].x - v[3].x, v[2].y - v[3].y), 0.1);
    // With a high limit the tip itself is used.
    st.miterLimit = 100;
    EXPECT_EQ(Stroke(st, {{0, 0}, {40, 0}, {0, 4}}).size(), 7u);

    // The inner side's limit is the shorter segment over the half width:
    // with short segments the inner miter is cut as well.
    st.miterLimit = 4;
    EXPECT_EQ(Stroke(st, {{0, 0}, {20, 0}, {0, 2}}).size(), 9u);
}

TEST(Stroker, ClosedSquareGivesOuterAndInnerContours)
{
    Cy_VGStroker st;
    st.SetWidth(2);
    st.lineJoin = Cy_VGStroker::kMiterJoin;
    const auto v = Stroke(st, {{5, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 5}}, true);
    ExpectPath(v, {{4, 4, M}, {16, 4, L}, {16, 16, L}, {4, 16, L}, {0, 0, C},
                   {6, 14, M}, {14, 14, L}, {14, 6, L}, {6, 6, L}, {0, 0, C}});
    EXPECT_EQ(st.outputIndex, 2);
    EXPECT_NEAR(Area(v), 144 - 64, 1e-9);
}

TEST(Stroker, DegenerateInput)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    Cy_VGStroker st;
    st.SetWidth(3);
    EXPECT_TRUE(Stroke(st, {{5, 5}}).empty());
    EXPECT_TRUE(Stroke(st, {{5, 5}, {5, 5}, {5, 5 + 1e-15}}).empty());
    EXPECT_TRUE(Stroke(st, {{5, 5}, {nan, 1}, {9, 9}}).empty());
    EXPECT_TRUE(Stroke(st, {{5, 5}, {inf, 5}}).empty());

    // Coincident points drop out: the same outline as the plain segment.
    st.lineCap = Cy_VGStroker::kButtCap;
    ExpectPath(Stroke(st, {{0, 0}, {0, 0}, {4, 0}, {4, 0}}), Stroke(st, {{0, 0}, {4, 0}}));

    // A bad contour is dropped, the next one still stroked.
    st.RemoveAll();
    Polyline(st, {{0, 0}, {nan, nan}});
    Polyline(st, {{0, 0}, {4, 0}});
    Recorder out;
    st.Generate(&out, true);
    EXPECT_EQ(out.Count(M), 1);
    EXPECT_EQ(out.v.size(), 5u);

    // A closed contour of two points is stroked as a segment.
    EXPECT_EQ(Stroke(st, {{0, 0}, {4, 0}}, true).size(), 5u);

    // Huge widths and coordinates stay bounded and draw without fault.
    st.SetWidth(1e30);
    st.lineCap = Cy_VGStroker::kRoundCap;
    const auto big = Stroke(st, {{0, 0}, {1e300, -1e300}, {0, 1e300}});
    EXPECT_LT(big.size(), size_t(4 * Cy_VGStroker::kMaxArcSteps + 16));
    Cy_VGRasterizer context;
    Cy_VGRendererSink sink(&context.cellRasterizer);
    for (const Vertex& v : big)
        sink.AddVertex(v.x, v.y, v.command);
    context.cellRasterizer.Rewind();

    // An absurd approximation scale asks for endless round joins: the
    // contour passes the output bound and is dropped; at scale 1 it strokes.
    st.SetWidth(8);
    st.approximationScale = 1e300;
    st.RemoveAll();
    for (int i = 0; i < 200; ++i)
        st.AddVertex(i * 10.0, (i % 2) * 10.0, i == 0 ? M : L);
    Recorder capped;
    st.Generate(&capped, true);
    EXPECT_TRUE(capped.v.empty());
    st.approximationScale = 1;
    st.Generate(&capped, true);
    EXPECT_EQ(capped.Count(M), 1);
}

// ---- dasher ----

std::vector<Vertex> Dash(Cy_VGDasher& d, std::initializer_list<std::pair<double, double>> pts, bool close = false)
{
    d.RemoveAll();
    Polyline(d, pts, close);
    Recorder out;
    d.Generate(&out, true);
    return out.v;
}

TEST(Dasher, PhasesAlongAPolyline)
{
    // Pattern (4, 2) from offset 3 along 15 units turning at (5, 0): one
    // unit of dash, a gap, a dash round the corner, a gap, a dash, a gap.
    const double pattern[] = {4, 2};
    Cy_VGDasher d;
    d.SetPattern(pattern, 2, 3);
    const std::vector<Vertex> want = {{0, 0, M}, {1, 0, L}, {3, 0, M}, {5, 0, L},
                                      {5, 2, L}, {5, 4, M}, {5, 8, L}};
    ExpectPath(Dash(d, {{0, 0}, {5, 0}, {5, 10}}), want);
    // An offset a period further, or one period back, is the same phase.
    d.SetPattern(pattern, 2, 9);
    ExpectPath(Dash(d, {{0, 0}, {5, 0}, {5, 10}}), want);
    d.SetPattern(pattern, 2, -3);
    ExpectPath(Dash(d, {{0, 0}, {5, 0}, {5, 10}}), want);

    // Each contour starts the pattern anew.
    d.SetPattern(pattern, 2, 0);
    d.RemoveAll();
    Polyline(d, {{0, 0}, {5, 0}});
    Polyline(d, {{0, 10}, {5, 10}});
    Recorder two;
    d.Generate(&two, true);
    ExpectPath(two.v, {{0, 0, M}, {4, 0, L}, {0, 10, M}, {4, 10, L}});
}

TEST(Dasher, ClosedContourRunsAcrossTheClosingSegment)
{
    const double pattern[] = {6, 4};
    Cy_VGDasher d;
    d.SetPattern(pattern, 2, 0);
    ExpectPath(Dash(d, {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, true),
               {{0, 0, M}, {4, 0, L}, {4, 2, L}, {2, 4, M}, {0, 4, L}, {0, 0, L}});
}

TEST(Dasher, UnusablePatternsAndBounds)
{
    // No period: the path passes through as it came.
    struct Case {
        std::vector<double> lengths;
    } cases[] = {{{}}, {{0, 0}}, {{3, -1}}, {{3, std::numeric_limits<double>::infinity()}}};
    for (const Case& c : cases) {
        Cy_VGDasher d;
        d.SetPattern(c.lengths.data(), int(c.lengths.size()), 0);
        EXPECT_FALSE(d.Usable());
        ExpectPath(Dash(d, {{0, 0}, {5, 0}, {5, 5}}, true), {{0, 0, M}, {5, 0, L}, {5, 5, L}, {0, 0, C}});
    }
    // A tiny pattern along a long line passes on a bounded number of
    // vertices.
    const double tiny[] = {1e-6, 1e-6};
    Cy_VGDasher d;
    d.SetPattern(tiny, 2, 0);
    const auto v = Dash(d, {{0, 0}, {1e7, 0}});
    EXPECT_LE(v.size(), Cy_VGDasher::kMaxOutput);
    EXPECT_GT(v.size(), 1000u);
    // Points that are not finite make no dashes.
    EXPECT_TRUE(Dash(d, {{0, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}}).empty());
}

#if defined(LUM_HAVE_AGG)

template <typename Source>
std::vector<Vertex> Drain(Source& src)
{
    std::vector<Vertex> out;
    src.rewind(0);
    double x, y;
    unsigned cmd;
    while (!agg::is_stop(cmd = src.vertex(&x, &y))) {
        if (agg::is_move_to(cmd))
            out.push_back(Vertex{x, y, M});
        else if (agg::is_vertex(cmd))
            out.push_back(Vertex{x, y, L});
        else if (agg::is_end_poly(cmd))
            out.push_back(Vertex{0, 0, C});
    }
    return out;
}

struct OraclePath {
    std::vector<std::pair<double, double>> points;
    bool closed;
};

const OraclePath kOraclePaths[] = {
    {{{10, 10}, {60, 14}, {90, 50}, {40, 70}, {45, 30}}, false},
    {{{5, 5}, {50, 5}, {50, 40}, {20, 60}}, true},
    {{{0, 0}, {30, 0}, {30, 0}, {60, 1}, {62, 30}}, false},
};

void Feed(Cy_VGPathSink& s, agg::path_storage& a, const OraclePath& p)
{
    for (size_t i = 0; i < p.points.size(); ++i) {
        s.AddVertex(p.points[i].first, p.points[i].second, i == 0 ? M : L);
        if (i == 0)
            a.move_to(p.points[i].first, p.points[i].second);
        else
            a.line_to(p.points[i].first, p.points[i].second);
    }
    if (p.closed) {
        s.AddVertex(0, 0, C);
        a.close_polygon();
    }
}

TEST(StrokerOracle, MatchesAggVertexForVertex)
{
    const agg::line_join_e joins[] = {agg::miter_join, agg::round_join, agg::bevel_join};
    const agg::line_cap_e caps[] = {agg::butt_cap, agg::square_cap, agg::round_cap};
    for (const OraclePath& p : kOraclePaths)
        for (int join = 0; join < 3; ++join)
            for (int cap = 0; cap < 3; ++cap)
                for (double width : {1.0, 3.0, 8.5}) {
                    Cy_VGStroker st;
                    st.SetWidth(width);
                    st.lineCap = cap;
                    st.lineJoin = join;
                    agg::path_storage path;
                    Feed(st, path, p);
                    Recorder ours;
                    st.Generate(&ours, true);

                    agg::conv_stroke<agg::path_storage> theirs(path);
                    theirs.width(width);
                    theirs.line_join(joins[join]);
                    theirs.line_cap(caps[cap]);
                    theirs.miter_limit(4.0);
                    theirs.inner_miter_limit(1.01);
                    theirs.approximation_scale(1.0);
                    SCOPED_TRACE(testing::Message() << "path " << (&p - kOraclePaths) << " join " << join << " cap "
                                                    << cap << " width " << width);
                    ExpectPath(ours.v, Drain(theirs));
                }
}

// The dashes as polylines of two or more vertices; AGG marks every vertex
// inside a gap as a move-to, which opens no dash.
std::vector<std::vector<Vertex>> Dashes(const std::vector<Vertex>& path)
{
    std::vector<std::vector<Vertex>> out;
    for (const Vertex& v : path) {
        if (v.command == M || out.empty())
            out.emplace_back();
        out.back().push_back(v);
    }
    std::erase_if(out, [](const std::vector<Vertex>& d) { return d.size() < 2; });
    return out;
}

TEST(DasherOracle, MatchesAggDashes)
{
    struct Pattern {
        std::vector<double> lengths;
        double start;
    } patterns[] = {{{9, 4, 3, 4}, 2.5}, {{5, 5}, 0}, {{1, 3}, 7.25}, {{20, 0.5}, 19.75}};
    for (const OraclePath& p : kOraclePaths)
        for (const Pattern& pattern : patterns) {
            Cy_VGDasher dasher;
            dasher.SetPattern(pattern.lengths.data(), int(pattern.lengths.size()), pattern.start);
            agg::path_storage path;
            Feed(dasher, path, p);
            Recorder ours;
            dasher.Generate(&ours, true);

            agg::conv_dash<agg::path_storage> theirs(path);
            for (size_t i = 0; i + 1 < pattern.lengths.size(); i += 2)
                theirs.add_dash(pattern.lengths[i], pattern.lengths[i + 1]);
            theirs.dash_start(pattern.start);
            const auto want = Dashes(Drain(theirs));
            const auto got = Dashes(ours.v);
            SCOPED_TRACE(testing::Message() << "path " << (&p - kOraclePaths) << " start " << pattern.start);
            ASSERT_EQ(got.size(), want.size());
            for (size_t i = 0; i < want.size(); ++i)
                ExpectPath(got[i], want[i]);
        }
}

#endif

}  // namespace
