// Dashed pens: the dasher's walk through the pattern along a path, phases,
// patterns that cannot be walked (drawn solid), and the frame shortcut's
// dashes round a rectangle.
#include "lumengine/graphics/vertex/Cy_VGDashes.h"

#include "VertexRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace lumrt;
using lumrt::test::Vertex;
using lumrt::test::VertexRecorder;

namespace {

Cy_VGDashPattern Pattern(std::vector<int32_t> lengths, int32_t offset = 0, int32_t period = -1)
{
    Cy_VGDashPattern p;
    p.count = int32_t(lengths.size());
    p.offset = offset;
    int32_t sum = 0;
    for (size_t i = 0; i < lengths.size() && i < size_t(kVGMaxDashes); ++i) {
        p.lengths[i] = lengths[i];
        sum += lengths[i];
    }
    p.period = period < 0 ? sum : period;
    return p;
}

struct Dasher
{
    Cy_VGVertexGen_Stroke stroke;
    Cy_VGVertexGen_DashStroke dash;

    Dasher(double penWidth, int32_t cap)
    {
        stroke.math.SetWidth(penWidth * 0.5);
        stroke.math.lineCap = cap;
        stroke.math.lineJoin = VGJoinMiter;
        dash.stroke = &stroke;
    }

    VertexRecorder Run(const Cy_VGDashPattern* pattern, const std::vector<std::pair<double, double>>& path,
                       bool closed = false)
    {
        dash.Clear();
        dash.pattern = pattern;
        for (size_t i = 0; i < path.size(); ++i)
            dash.PushVertex(path[i].first, path[i].second, i == 0 ? VGCmdMoveTo : VGCmdLineTo);
        dash.PushVertex(0, 0, closed ? VGCmdClosePolyCCW : VGCmdEndPoly);
        VertexRecorder rec;
        dash.Generate(rec, true);
        return rec;
    }
};

// The x extent of every contour of a stroked horizontal dash.
std::vector<std::pair<double, double>> XExtents(const VertexRecorder& rec)
{
    std::vector<std::pair<double, double>> out;
    for (const auto& c : rec.Contours()) {
        double lo = c[0].x, hi = c[0].x;
        for (const Vertex& v : c)
            lo = std::min(lo, v.x), hi = std::max(hi, v.x);
        out.push_back({lo, hi});
    }
    return out;
}

}  // namespace

TEST(Cy_VGDashes, DashesStartHalfAPenIntoThePattern)
{
    const Cy_VGDashPattern p = Pattern({4, 2});
    Dasher d(2, VGCapButt);
    const VertexRecorder rec = d.Run(&p, {{0, 0}, {13, 0}});
    const std::vector<std::pair<double, double>> want = {{0, 3}, {5, 9}, {11, 13}};
    EXPECT_EQ(XExtents(rec), want);
    EXPECT_TRUE(rec.AllFinite());

    // Ending inside a gap draws nothing after the last dash.
    const VertexRecorder gap = d.Run(&p, {{0, 0}, {10, 0}});
    const std::vector<std::pair<double, double>> two = {{0, 3}, {5, 9}};
    EXPECT_EQ(XExtents(gap), two);

    // Each dash gets the pen's caps at both ends.
    Dasher sq(2, VGCapSquare);
    const std::vector<std::pair<double, double>> capped = {{-1, 4}, {4, 10}, {10, 14}};
    EXPECT_EQ(XExtents(sq.Run(&p, {{0, 0}, {13, 0}})), capped);

    // The offset moves the phase on.
    const Cy_VGDashPattern shifted = Pattern({4, 2}, 2);
    const std::vector<std::pair<double, double>> later = {{0, 1}, {3, 7}, {9, 13}};
    EXPECT_EQ(XExtents(d.Run(&shifted, {{0, 0}, {13, 0}})), later);
}

TEST(Cy_VGDashes, DashRunsRoundACorner)
{
    const Cy_VGDashPattern p = Pattern({6, 100});
    Dasher d(2, VGCapButt);
    const VertexRecorder rec = d.Run(&p, {{0, 0}, {4, 0}, {4, 10}});
    // One dash of length 5 (phase 1) from (0, 0) round (4, 0) to (4, 1):
    // one contour whose outline has a join at the corner.
    const auto contours = rec.Contours();
    ASSERT_EQ(contours.size(), 1u);
    double maxY = -1;
    for (const Vertex& v : contours[0])
        maxY = std::max(maxY, v.y);
    EXPECT_NEAR(maxY, 1, 1e-12);
    // Two caps of two points, the outer miter, and a bevel on the inner
    // side: the leg past the corner is shorter than the inner miter.
    EXPECT_EQ(contours[0].size(), 7u);
}

TEST(Cy_VGDashes, ClosedPathDashesRunOnAcrossTheStart)
{
    const Cy_VGDashPattern p = Pattern({3, 2});
    Dasher d(2, VGCapButt);
    const VertexRecorder rec = d.Run(&p, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    // Perimeter 40 from phase 1: a first dash of 2, seven whole ones, and a
    // last one that runs along the closing edge up to the start.
    const auto contours = rec.Contours();
    ASSERT_EQ(contours.size(), 9u);
    double lastMinY = 100;
    for (const Vertex& v : contours.back())
        lastMinY = std::min(lastMinY, v.y);
    EXPECT_NEAR(lastMinY, 0, 1e-12);
    EXPECT_TRUE(rec.AllFinite());
}

TEST(Cy_VGDashes, NothingWithoutAPatternOrAPath)
{
    Dasher d(2, VGCapButt);
    EXPECT_TRUE(d.Run(nullptr, {{0, 0}, {10, 0}}).vertices.empty());
    const Cy_VGDashPattern one = Pattern({4});
    EXPECT_TRUE(d.Run(&one, {{0, 0}, {10, 0}}).vertices.empty());
    const Cy_VGDashPattern p = Pattern({4, 2});
    EXPECT_TRUE(d.Run(&p, {{5, 5}, {5, 5}}).vertices.empty());
}

// Zero or negative lengths (or more than the record holds) would never let
// the walk advance: such lines are drawn solid, exactly as the stroke
// draws the path.
TEST(Cy_VGDashes, PatternsThatCannotBeWalkedDrawSolid)
{
    Dasher solid(2, VGCapButt);
    Cy_VGVertexGen_Stroke& s = solid.stroke;
    s.Clear();
    s.PushVertex(0, 0, VGCmdMoveTo);
    s.PushVertex(13, 0, VGCmdLineTo);
    s.PushVertex(13, 7, VGCmdLineTo);
    VertexRecorder want;
    s.Generate(want, true);

    Cy_VGDashPattern tooMany = Pattern({4, 2});
    tooMany.count = 40;
    const Cy_VGDashPattern rows[] = {Pattern({0, 0}), Pattern({4, 0}), Pattern({4, -2}), Pattern({-3, 5}),
                                     tooMany};
    for (const Cy_VGDashPattern& p : rows) {
        Dasher d(2, VGCapButt);
        const VertexRecorder rec = d.Run(&p, {{0, 0}, {13, 0}, {13, 7}});
        ASSERT_EQ(rec.vertices.size(), want.vertices.size()) << p.lengths[0] << " " << p.lengths[1];
        for (size_t i = 0; i < rec.vertices.size(); ++i) {
            EXPECT_EQ(rec.vertices[i].x, want.vertices[i].x);
            EXPECT_EQ(rec.vertices[i].y, want.vertices[i].y);
            EXPECT_EQ(rec.vertices[i].cmd, want.vertices[i].cmd);
        }
    }
}

TEST(Cy_VGDashes, LargePhasesCostNoWalkThroughEveryTurn)
{
    Cy_VGVertexGen_Stroke stroke;
    Cy_VGVertexGen_DashStroke d;
    d.stroke = &stroke;
    const Cy_VGDashPattern p = Pattern({1, 2});
    d.pattern = &p;
    struct Row {
        double phase;
        int32_t index;
        double start;
    };
    // Whole turns come off; a phase of exactly whole turns ends where the
    // step-by-step walk ends (at the end of the last gap).
    for (const Row& r : {Row{0, 0, 0}, Row{0.5, 0, 0.5}, Row{2.5, 1, 1.5}, Row{3, 1, 2}, Row{3e9 + 0.5, 0, 0.5},
                         Row{-7, 0, 0}}) {
        d.CalcDashStart(r.phase);
        EXPECT_EQ(d.dashIndex, r.index) << r.phase;
        EXPECT_DOUBLE_EQ(d.dashStart, r.start) << r.phase;
    }
}

namespace {

struct RectBox
{
    double left, top, right, bottom;
    bool operator==(const RectBox&) const = default;
};

std::vector<RectBox> Boxes(const VertexRecorder& rec)
{
    std::vector<RectBox> out;
    for (const auto& c : rec.Contours()) {
        EXPECT_EQ(c.size(), 4u);
        out.push_back({c[0].x, c[0].y, c[2].x, c[2].y});
    }
    return out;
}

}  // namespace

TEST(Cy_VGDashes, FrameDashesRunClockwise)
{
    const Cy_VGDashPattern p = Pattern({3, 3}, 0, 6);
    Cy_VGVertexGen_DashedRectStroke f;
    f.SetUp(Cy_Rect{20, 10, 0, 0}, 1, &p);  // the set-up orders the corners
    EXPECT_EQ((Cy_Rect{f.x1, f.y1, f.x2, f.y2}), (Cy_Rect{0, 0, 20, 10}));
    f.SetUp(Cy_Rect{0, 0, 20, 10}, 1, &p);
    EXPECT_EQ(f.topPhase, 0);
    EXPECT_EQ(f.rightPhase, 2);  // 20 mod 6
    VertexRecorder rec;
    f.Generate(rec, true);
    const std::vector<RectBox> boxes = Boxes(rec);
    ASSERT_GE(boxes.size(), 4u);
    const std::vector<RectBox> top = {{0, 0, 3, 1}, {6, 0, 9, 1}, {12, 0, 15, 1}, {18, 0, 20, 1}};
    EXPECT_EQ(std::vector<RectBox>(boxes.begin(), boxes.begin() + 4), top);
    // The right side starts below the top's width with the whole entry its
    // phase of 2 falls in.
    ASSERT_GE(boxes.size(), 6u);
    EXPECT_EQ(boxes[4], (RectBox{19, 1, 20, 4}));
    EXPECT_EQ(boxes[5], (RectBox{19, 7, 20, 10}));
    for (size_t i = 0; i + 1 < rec.vertices.size(); i += 5)
        EXPECT_EQ(rec.vertices[i + 4].cmd, 0x5Fu);
    for (const RectBox& b : boxes) {
        EXPECT_LE(b.right, 20);  // cut at the side's end
        EXPECT_LE(b.bottom, 10);
    }
}

TEST(Cy_VGDashes, FramePhasesFollowTheCallersRectangle)
{
    const Cy_VGDashPattern p = Pattern({3, 3}, 0, 6);
    Cy_VGVertexGen_DashedRectStroke f;
    f.SetUp(Cy_Rect{0, 0, 20, 10}, 1, &p);
    EXPECT_EQ(f.rightPhase, 2);
    // m = ((10 + 2 - 0 - 1) mod 6 + 20 - 1) mod 6 = 24 mod 6 = 0.
    EXPECT_EQ(f.bottomPhase, 0);
    // k = (10 + 0 - 2 - 0) mod 6 = 2, so the left side starts 4 in.
    EXPECT_EQ(f.leftPhase, 4);
}

// A period of 0 would divide by zero in the set-up, and lengths that do
// not advance would never end a side: such frames are drawn solid.
TEST(Cy_VGDashes, FramesThatCannotBeWalkedDrawSolid)
{
    const Cy_VGDashPattern rows[] = {Pattern({3, 3}, 0, 0), Pattern({3, 0}), Pattern({-1, 4})};
    for (const Cy_VGDashPattern& p : rows) {
        Cy_VGVertexGen_DashedRectStroke f;
        f.SetUp(Cy_Rect{0, 0, 20, 10}, 2, &p);
        VertexRecorder rec;
        f.Generate(rec, true);
        const std::vector<RectBox> want = {{0, 0, 20, 2}, {18, 2, 20, 10}, {0, 8, 18, 10}, {0, 2, 2, 8}};
        EXPECT_EQ(Boxes(rec), want);
    }
    Cy_VGVertexGen_DashedRectStroke none;
    none.SetUp(Cy_Rect{0, 0, 20, 10}, 2, nullptr);
    VertexRecorder rec;
    none.Generate(rec, true);
    EXPECT_TRUE(rec.vertices.empty());
}

namespace {

bool SameContour(const std::vector<Vertex>& a, const std::vector<Vertex>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Vertex& u, const Vertex& v) { return u.x == v.x && u.y == v.y; });
}

bool Touches(const std::vector<Vertex>& c, const Cy_RectF& box)
{
    double l = c[0].x, r = c[0].x, t = c[0].y, b = c[0].y;
    for (const Vertex& v : c)
        l = std::min(l, v.x), r = std::max(r, v.x), t = std::min(t, v.y), b = std::max(b, v.y);
    return r >= box.left && l <= box.right && b >= box.top && t <= box.bottom;
}

}  // namespace

TEST(Cy_VGDashes, DashesFarOutsideTheVisibleBoxMakeNoVertices)
{
    struct Row {
        const char* name;
        std::vector<int32_t> lengths;
        double width;
        int32_t cap;
        std::vector<std::pair<double, double>> path;
        bool closed;
    };
    const Cy_RectF box{0, 0, 200, 100};
    const std::vector<Row> rows = {
        {"long side into the box, corner inside", {80, 60}, 7, VGCapSquare, {{-400000.3, 5}, {300, 5}, {300, 80}}, false},
        {"diagonal across", {7, 3, 2, 3}, 3, VGCapRound, {{-60000, -60000.5}, {60000, 60000}}, false},
        {"closed frame, both long sides", {5, 4}, 9, VGCapButt, {{-300000, 2}, {150, 2}, {150, 60}, {-300000, 60}}, true},
        {"odd count", {9, 4, 3}, 2, VGCapSquare, {{250, 50}, {-200000, 50}}, false},
        {"wholly outside", {6, 6}, 4, VGCapButt, {{-300000, -500}, {300000, -500}}, false},
    };
    for (const Row& row : rows) {
        const Cy_VGDashPattern p = Pattern(row.lengths, 3);
        Dasher d(row.width, row.cap);
        const auto all = d.Run(&p, row.path, row.closed).Contours();
        d.dash.Clear();
        d.dash.SetVisibleBox(box);
        d.dash.pattern = &p;
        for (size_t i = 0; i < row.path.size(); ++i)
            d.dash.PushVertex(row.path[i].first, row.path[i].second, i == 0 ? VGCmdMoveTo : VGCmdLineTo);
        d.dash.PushVertex(0, 0, row.closed ? VGCmdClosePolyCCW : VGCmdEndPoly);
        VertexRecorder rec;
        d.dash.Generate(rec, true);
        const auto seen = rec.Contours();

        // What is made is the full walk's dashes, bit for bit and in order,
        // with every one that reaches the box among them...
        size_t j = 0;
        for (const auto& c : all) {
            if (j < seen.size() && SameContour(c, seen[j]))
                ++j;
            else
                EXPECT_FALSE(Touches(c, box)) << row.name << ": a visible dash was left out";
        }
        EXPECT_EQ(j, seen.size()) << row.name << ": a dash the full walk does not make";
        // ... and no more than a few turns beside it.
        size_t visible = 0;
        for (const auto& c : all)
            visible += Touches(c, box);
        EXPECT_LE(seen.size(), visible + 12) << row.name << " of " << all.size();
    }
}
