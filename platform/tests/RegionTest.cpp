// GDI regions: the shapes each constructor makes (drawn as rows of '#'),
// the combination modes and their result kinds, canonical band form (equal
// shapes compare equal however they were built), the corner shaping window
// code does with squares, ellipses and triangles, bad handles and limits,
// and a window's own region, which cuts a child window out of what its
// top-level window shows; the composited style beside it.
#include "platform/window/WinGdi.h"

#include "platform/error/LastError.h"
#include "WindowTestSupport.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Owns a region handle for one test.
struct Rgn {
    explicit Rgn(HRGN h) : h(h) {}
    ~Rgn()
    {
        if (h)
            DeleteObject(h);
    }
    Rgn(const Rgn&) = delete;
    Rgn& operator=(const Rgn&) = delete;
    operator HRGN() const { return h; }
    HRGN h;
};

// The region over a w x h window, one string per row.
std::vector<std::string> Draw(HRGN r, int w, int h)
{
    std::vector<std::string> rows;
    for (int y = 0; y < h; ++y) {
        std::string row;
        for (int x = 0; x < w; ++x)
            row += PtInRegion(r, x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

RECT Box(HRGN r)
{
    RECT box{-1, -1, -1, -1};
    GetRgnBox(r, &box);
    return box;
}

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

TEST(Region, RectanglesAreHalfOpenAndNormalised)
{
    Rgn r(CreateRectRgn(5, 4, 1, 1));  // corners given the wrong way round
    ASSERT_TRUE(r.h);
    EXPECT_TRUE(SameRect(Box(r), RECT{1, 1, 5, 4}));
    EXPECT_TRUE(PtInRegion(r, 1, 1));
    EXPECT_TRUE(PtInRegion(r, 4, 3));
    EXPECT_FALSE(PtInRegion(r, 5, 3));
    EXPECT_FALSE(PtInRegion(r, 4, 4));
    EXPECT_EQ(GetRgnBox(r, nullptr), RGN_ERROR);

    RECT flat{3, 3, 3, 9};
    Rgn empty(CreateRectRgnIndirect(&flat));
    RECT box{};
    EXPECT_EQ(GetRgnBox(empty, &box), NULLREGION);
    EXPECT_TRUE(SameRect(box, RECT{0, 0, 0, 0}));
}

TEST(Region, CombineModesAndResultKinds)
{
    // Two overlapping squares: a = (0,0)-(4,4), b = (2,2)-(6,6).
    struct Case {
        int mode;
        int kind;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {RGN_AND, SIMPLEREGION, {"......", "......", "..##..", "..##..", "......", "......"}},
        {RGN_OR, COMPLEXREGION, {"####..", "####..", "######", "######", "..####", "..####"}},
        {RGN_XOR, COMPLEXREGION, {"####..", "####..", "##..##", "##..##", "..####", "..####"}},
        {RGN_DIFF, COMPLEXREGION, {"####..", "####..", "##....", "##....", "......", "......"}},
        {RGN_COPY, SIMPLEREGION, {"####..", "####..", "####..", "####..", "......", "......"}},
    };
    Rgn a(CreateRectRgn(0, 0, 4, 4));
    Rgn b(CreateRectRgn(2, 2, 6, 6));
    for (const Case& c : cases) {
        Rgn dest(CreateRectRgn(0, 0, 0, 0));
        EXPECT_EQ(CombineRgn(dest, a, b, c.mode), c.kind) << c.mode;
        EXPECT_EQ(Draw(dest, 6, 6), c.rows) << c.mode;
    }

    Rgn dest(CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(CombineRgn(dest, a, a, RGN_DIFF), NULLREGION);
    EXPECT_EQ(CombineRgn(dest, a, b, 9), RGN_ERROR);
    // The destination may be one of the sources.
    EXPECT_EQ(CombineRgn(a, a, b, RGN_AND), SIMPLEREGION);
    EXPECT_TRUE(SameRect(Box(a), RECT{2, 2, 4, 4}));
}

TEST(Region, EqualShapesCompareEqualHoweverBuilt)
{
    // Two halves that touch unite into the single rectangle.
    Rgn left(CreateRectRgn(0, 0, 5, 10));
    Rgn right(CreateRectRgn(5, 0, 10, 10));
    Rgn top(CreateRectRgn(0, 0, 10, 4));
    Rgn bottom(CreateRectRgn(0, 4, 10, 10));
    Rgn whole(CreateRectRgn(0, 0, 10, 10));
    Rgn u1(CreateRectRgn(0, 0, 0, 0));
    Rgn u2(CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(CombineRgn(u1, left, right, RGN_OR), SIMPLEREGION);
    EXPECT_EQ(CombineRgn(u2, top, bottom, RGN_OR), SIMPLEREGION);
    EXPECT_TRUE(EqualRgn(u1, whole));
    EXPECT_TRUE(EqualRgn(u2, whole));

    // A polygon square is the rectangle.
    const POINT square[] = {{2, 3}, {8, 3}, {8, 7}, {2, 7}};
    Rgn poly(CreatePolygonRgn(square, 4, ALTERNATE));
    Rgn rect(CreateRectRgn(2, 3, 8, 7));
    EXPECT_TRUE(EqualRgn(poly, rect));
    EXPECT_FALSE(EqualRgn(poly, whole));

    // Cutting a hole and filling it again gives back the plain rectangle.
    Rgn hole(CreateRectRgn(3, 3, 6, 6));
    Rgn cut(CreateRectRgn(0, 0, 0, 0));
    CombineRgn(cut, whole, hole, RGN_DIFF);
    EXPECT_EQ(CombineRgn(cut, cut, hole, RGN_OR), SIMPLEREGION);
    EXPECT_TRUE(EqualRgn(cut, whole));
}

TEST(Region, OffsetAndQueries)
{
    Rgn r(CreateRectRgn(0, 0, 4, 4));
    Rgn hole(CreateRectRgn(1, 1, 3, 3));
    CombineRgn(r, r, hole, RGN_DIFF);
    EXPECT_EQ(OffsetRgn(r, 10, -2), COMPLEXREGION);
    EXPECT_TRUE(SameRect(Box(r), RECT{10, -2, 14, 2}));
    EXPECT_TRUE(PtInRegion(r, 10, -2));
    EXPECT_FALSE(PtInRegion(r, 11, -1));  // the hole moved along

    RECT inHole{11, -1, 13, 1};
    RECT acrossEdge{13, 1, 20, 20};
    RECT outside{14, -2, 20, 2};
    RECT reversed{20, 20, 13, 1};
    EXPECT_FALSE(RectInRegion(r, &inHole));
    EXPECT_TRUE(RectInRegion(r, &acrossEdge));
    EXPECT_FALSE(RectInRegion(r, &outside));
    EXPECT_TRUE(RectInRegion(r, &reversed));

    // Moving past GDI's coordinate space fails and leaves the region.
    EXPECT_EQ(OffsetRgn(r, 1 << 28, 0), RGN_ERROR);
    EXPECT_TRUE(SameRect(Box(r), RECT{10, -2, 14, 2}));
}

TEST(Region, EllipsesAndRoundRectanglesLeaveOutLastRowAndColumn)
{
    Rgn e(CreateEllipticRgn(0, 0, 10, 10));
    EXPECT_TRUE(SameRect(Box(e), RECT{0, 0, 9, 9}));
    EXPECT_EQ(Draw(e, 10, 10), (std::vector<std::string>{
                                   "..#####...",
                                   ".#######..",
                                   "#########.",
                                   "#########.",
                                   "#########.",
                                   "#########.",
                                   "#########.",
                                   ".#######..",
                                   "..#####...",
                                   "..........",
                               }));

    // Corners round by the ellipse; the middle stays straight.
    Rgn rr(CreateRoundRectRgn(0, 0, 13, 9, 6, 6));
    EXPECT_TRUE(SameRect(Box(rr), RECT{0, 0, 12, 8}));
    EXPECT_EQ(Draw(rr, 13, 9), (std::vector<std::string>{
                                    ".##########..",
                                    "############.",
                                    "############.",
                                    "############.",
                                    "############.",
                                    "############.",
                                    "############.",
                                    ".##########..",
                                    ".............",
                                }));

    // A corner ellipse under 2 pixels, or a box of one pixel, is a plain
    // rectangle a pixel smaller or nothing.
    Rgn square(CreateRoundRectRgn(0, 0, 5, 5, 1, 1));
    Rgn plain(CreateRectRgn(0, 0, 4, 4));
    EXPECT_TRUE(EqualRgn(square, plain));
    Rgn none(CreateEllipticRgn(3, 3, 4, 9));
    EXPECT_EQ(GetRgnBox(none, nullptr), RGN_ERROR);
    RECT box{};
    EXPECT_EQ(GetRgnBox(none, &box), NULLREGION);
}

// The window code shapes a W x H window's corners by removing, per corner,
// what of a radius-sized square lies outside a quarter ellipse (square xor
// ellipse, and square, then xor into the window rectangle); a border of
// width 10 gives radius 5.
TEST(Region, CornerShapingWithRadiusFive)
{
    const int W = 20, H = 12, rx = 5, ry = 5;
    Rgn window(CreateRectRgn(0, 0, W, H));
    struct Corner {
        RECT square;
        RECT ellipse;
    };
    const Corner corners[] = {
        {{0, 0, rx, ry}, {0, 0, 2 * rx, 2 * ry}},
        {{W - rx, 0, W, ry}, {W - 2 * rx + 1, 0, W + 1, 2 * ry}},
        {{0, H - ry, rx, H}, {0, H - 2 * ry + 1, 2 * rx, H + 1}},
        {{W - rx, H - ry, W, H}, {W - 2 * rx + 1, H - 2 * ry + 1, W + 1, H + 1}},
    };
    for (const Corner& c : corners) {
        Rgn square(CreateRectRgnIndirect(&c.square));
        Rgn ellipse(CreateEllipticRgnIndirect(&c.ellipse));
        Rgn loss(CreateRectRgn(0, 0, 0, 0));
        CombineRgn(loss, square, ellipse, RGN_XOR);
        CombineRgn(loss, loss, square, RGN_AND);
        CombineRgn(window, window, loss, RGN_XOR);
    }
    EXPECT_EQ(Draw(window, W, H), (std::vector<std::string>{
                                      "..################..",
                                      ".##################.",
                                      "####################",
                                      "####################",
                                      "####################",
                                      "####################",
                                      "####################",
                                      "####################",
                                      "####################",
                                      "####################",
                                      ".##################.",
                                      "..################..",
                                  }));
}

TEST(Region, PolygonsFillByCentreAndFillMode)
{
    // The cut-corner triangle (0,0), (a-1,0), (0,a-1) with a = 5.
    const POINT tri[] = {{0, 0}, {4, 0}, {0, 4}};
    Rgn t(CreatePolygonRgn(tri, 3, WINDING));
    EXPECT_EQ(Draw(t, 5, 5), (std::vector<std::string>{"###..", "##...", "#....", ".....", "....."}));

    // A star drawn in one stroke: its centre is crossed twice, so it is a
    // hole under ALTERNATE and filled under WINDING.
    const POINT star[] = {{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}};
    Rgn alt(CreatePolygonRgn(star, 5, ALTERNATE));
    Rgn wind(CreatePolygonRgn(star, 5, WINDING));
    EXPECT_FALSE(PtInRegion(alt, 10, 10));
    EXPECT_TRUE(PtInRegion(wind, 10, 10));
    EXPECT_TRUE(PtInRegion(alt, 10, 3));
    Rgn diff(CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(CombineRgn(diff, alt, wind, RGN_DIFF), NULLREGION);

    const POINT line[] = {{0, 0}, {5, 5}};
    Rgn thin(CreatePolygonRgn(line, 2, ALTERNATE));
    RECT box{};
    EXPECT_EQ(GetRgnBox(thin, &box), NULLREGION);
    EXPECT_EQ(CreatePolygonRgn(line, 1, ALTERNATE), nullptr);
    EXPECT_EQ(CreatePolygonRgn(tri, 3, 7), nullptr);
    EXPECT_EQ(CreatePolygonRgn(nullptr, 3, WINDING), nullptr);
}

TEST(Region, BadHandlesAndLimits)
{
    HRGN r = CreateRectRgn(0, 0, 2, 2);
    EXPECT_TRUE(DeleteObject(r));
    plat::SetLastError(0);
    EXPECT_FALSE(DeleteObject(r));  // a handle is never valid twice
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_HANDLE);
    EXPECT_FALSE(PtInRegion(r, 0, 0));
    EXPECT_EQ(OffsetRgn(r, 1, 1), RGN_ERROR);
    Rgn other(CreateRectRgn(0, 0, 2, 2));
    EXPECT_EQ(CombineRgn(other, r, other, RGN_OR), RGN_ERROR);
    EXPECT_FALSE(EqualRgn(r, other));
    Rgn fresh(CreateRectRgn(0, 0, 2, 2));
    EXPECT_NE(fresh.h, r);

    EXPECT_EQ(CreateRectRgn(0, 0, 1 << 28, 10), nullptr);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_INVALID_PARAMETER);
    // A slanted shape taller than any screen by far is refused, not built
    // row by row into memory.
    const POINT tall[] = {{0, 0}, {100000000, 100000000}, {0, 100000000}};
    EXPECT_EQ(CreatePolygonRgn(tall, 3, WINDING), nullptr);
    EXPECT_EQ(plat::GetLastError(), plat::ERROR_NOT_ENOUGH_MEMORY);
    // Straight-edged ones of that size are a single band.
    const POINT bigSquare[] = {{0, 0}, {100000000, 0}, {100000000, 100000000}, {0, 100000000}};
    Rgn big(CreatePolygonRgn(bigSquare, 4, WINDING));
    EXPECT_TRUE(big.h);
}

namespace {

class WindowRegionTest : public wintest::WindowTest {};

}  // namespace

TEST_F(WindowRegionTest, TheWindowOwnsItsRegion)
{
    HWND hwnd = wintest::Top(0, 0, 50, 40);
    Rgn probe(CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(GetWindowRgn(hwnd, probe), RGN_ERROR);

    HRGN shape = CreateEllipticRgn(0, 0, 50, 40);
    ASSERT_TRUE(SetWindowRgn(hwnd, shape, TRUE));
    EXPECT_FALSE(DeleteObject(shape));  // no longer the caller's
    EXPECT_EQ(GetWindowRgn(hwnd, probe), COMPLEXREGION);
    Rgn same(CreateEllipticRgn(0, 0, 50, 40));
    EXPECT_TRUE(EqualRgn(probe, same));
    RECT update{};
    EXPECT_TRUE(GetUpdateRect(hwnd, &update, FALSE));  // redrawn

    EXPECT_FALSE(SetWindowRgn(hwnd, shape, FALSE));  // a handle given away is gone
    ASSERT_TRUE(SetWindowRgn(hwnd, nullptr, FALSE));
    EXPECT_EQ(GetWindowRgn(hwnd, probe), RGN_ERROR);

    HRGN kept = CreateRectRgn(0, 0, 5, 5);
    DestroyWindow(hwnd);
    EXPECT_FALSE(SetWindowRgn(hwnd, kept, FALSE));
    EXPECT_TRUE(DeleteObject(kept));  // still the caller's after a refusal
}

namespace {

constexpr uint32_t kGrey = 0xFF808080, kRed = 0xFFE02020, kBlue = 0xFF2020E0, kGreen = 0xFF20C020;

// Presents one colour over the whole client area.
void Fill(HWND hwnd, uint32_t bgra)
{
    RECT client{};
    ASSERT_TRUE(GetClientRect(hwnd, &client));
    const std::vector<uint32_t> pixels(size_t(client.right) * size_t(client.bottom), bgra);
    ASSERT_TRUE(plat::PresentWindow(hwnd, client, pixels.data(), client.right * 4, client.right, client.bottom, false));
}

uint32_t At(const plat::headless::Image& image, int x, int y)
{
    uint32_t pixel = 0;
    std::memcpy(&pixel, &image.bgra[(size_t(y) * size_t(image.width) + size_t(x)) * 4], 4);
    return pixel;
}

}  // namespace

// A child's region cuts its pixels, and its own children's, out of what
// the top-level window shows.
TEST_F(WindowRegionTest, TheRegionCutsAChildOutOfTheComposedImage)
{
    HWND top = wintest::Top(0, 0, 80, 50);
    HWND round = wintest::Child(top, 10, 5, 40, 30);
    HWND inner = wintest::Child(round, 0, 0, 12, 12);
    HWND over = wintest::Child(top, 30, 22, 30, 15);
    HWND hidden = wintest::Child(top, 0, 40, 10, 10, 0);
    ASSERT_TRUE(top && round && inner && over && hidden);
    ASSERT_TRUE(SetWindowRgn(round, CreateEllipticRgn(0, 0, 40, 30), FALSE));
    Fill(top, kGrey);
    Fill(round, kRed);
    Fill(inner, kGreen);
    Fill(over, kBlue);
    Fill(hidden, kRed);

    plat::headless::Image shown;
    ASSERT_TRUE(plat::headless::GetComposedImage(top, &shown));
    if (const char* folder = std::getenv("LUM_SHOT_DIR"))
        plat::headless::SaveImagePng(shown, std::string(folder) + "/window_region_composed.png");
    ASSERT_EQ(shown.width, 80);
    ASSERT_EQ(shown.height, 50);
    const struct {
        int x, y;
        uint32_t expected;
        const char* what;
    } probes[] = {
        {10, 5, kGrey, "the ellipse's corner"},
        {30, 20, kRed, "the ellipse's middle"},
        {49, 20, kGrey, "the ellipse's last column is left out"},
        {11, 6, kGrey, "the grandchild's corner, outside its parent's shape"},
        {20, 15, kGreen, "the grandchild inside the shape"},
        {35, 25, kBlue, "the later child lies over the ellipse"},
        {5, 45, kGrey, "a hidden child shows nothing"},
    };
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.what);
        EXPECT_EQ(At(shown, probe.x, probe.y), probe.expected) << std::hex << At(shown, probe.x, probe.y);
    }

    // Without a region the whole child shows again; an empty one hides it.
    ASSERT_TRUE(SetWindowRgn(round, nullptr, FALSE));
    ASSERT_TRUE(plat::headless::GetComposedImage(top, &shown));
    EXPECT_EQ(At(shown, 10, 5), kGreen);
    EXPECT_EQ(At(shown, 30, 20), kRed);
    ASSERT_TRUE(SetWindowRgn(round, CreateRectRgn(0, 0, 0, 0), FALSE));
    ASSERT_TRUE(plat::headless::GetComposedImage(top, &shown));
    EXPECT_EQ(At(shown, 30, 20), kGrey);
    EXPECT_EQ(At(shown, 15, 10), kGrey);
    // The child's own image is what it presented, whatever its shape.
    plat::headless::Image own;
    ASSERT_TRUE(plat::headless::GetWindowImage(round, &own));
    EXPECT_EQ(At(own, 0, 0), kRed);
    EXPECT_FALSE(plat::headless::GetComposedImage(reinterpret_cast<HWND>(uintptr_t(0x7777)), &shown));
}

// The composited style is stored and answered as any other; it changes
// nothing of how the window is drawn.
TEST_F(WindowRegionTest, TheCompositedStyleIsKeptAndAnswered)
{
    EXPECT_EQ(uint32_t(WS_EX_COMPOSITED), 0x02000000u);
    HWND top = wintest::Top(0, 0, 20, 10);
    HWND child = CreateWindowExW(WS_EX_COMPOSITED, wintest::kClass, u"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top,
                                 nullptr, nullptr, nullptr);
    ASSERT_TRUE(child);
    EXPECT_EQ(GetWindowLongPtrW(child, GWL_EXSTYLE) & WS_EX_COMPOSITED, LONG_PTR(WS_EX_COMPOSITED));
    const LONG_PTR without = GetWindowLongPtrW(child, GWL_EXSTYLE) & ~LONG_PTR(WS_EX_COMPOSITED);
    SetWindowLongPtrW(child, GWL_EXSTYLE, without);
    EXPECT_EQ(GetWindowLongPtrW(child, GWL_EXSTYLE), without);
    SetWindowLongPtrW(top, GWL_EXSTYLE, GetWindowLongPtrW(top, GWL_EXSTYLE) | WS_EX_COMPOSITED);
    EXPECT_NE(GetWindowLongPtrW(top, GWL_EXSTYLE) & WS_EX_COMPOSITED, 0);
    Fill(top, kGrey);
    Fill(child, kRed);
    plat::headless::Image shown;
    ASSERT_TRUE(plat::headless::GetComposedImage(top, &shown));
    EXPECT_EQ(At(shown, 5, 5), kRed);
    EXPECT_EQ(At(shown, 15, 5), kGrey);
}
