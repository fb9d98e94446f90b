// Canvas painting through the window's paint road: placement of nested
// containers, non-client children, scroll and scale, opacity groups,
// hidden canvases and the clip box, and the own bitmap's cache.
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"

#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace cy_paint_test;

namespace {

class Cy_CanvasPaintTest : public PaintScene {};

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlack = 0xFF000000;

}  // namespace

// Each container places itself inside its parent's client area; a child
// drawn later paints over an earlier one, and a child's drawing stays in
// its own client area.
TEST_F(Cy_CanvasPaintTest, NestedContainersPaintInPlaceAndInOrder)
{
    Cy_ContainerCanvas* root = MakeWindow(100, 80, kWhite);
    Cy_ContainerCanvas* outer = Container(root, Cy_Rect(10, 10, 60, 60), kBlue);
    Container(outer, Cy_Rect(5, 5, 25, 25), kRed);
    Container(outer, Cy_Rect(20, 20, 80, 40), kGreen);  // wider than outer
    PaintAll();

    struct Probe {
        int x, y;
        uint32_t colour;
    } probes[] = {
        {5, 5, kWhite},    {12, 12, kBlue},  {16, 16, kRed},    {33, 33, kGreen},
        {32, 28, kRed},    {59, 35, kGreen}, {60, 35, kWhite},  {12, 55, kBlue},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(PixelAt(p.x, p.y), p.colour) << p.x << "," << p.y;
}

// Scrolled by (0, 40) with scale factor 2 under margins (2, 30): client
// children go through the margins, then the scroll, then the scale; the
// non-client child is drawn before the margins and is neither scrolled nor
// scaled.
TEST_F(Cy_CanvasPaintTest, ClientChildrenAreScrolledAndScaledButNonClientOnesAreNot)
{
    Cy_ContainerCanvas* root = MakeWindow(200, 200, kWhite);
    Cy_ContainerCanvas* box = Container(root, Cy_Rect(0, 0, 200, 200), 0);
    Of(box)->margins[0] = 2;
    Of(box)->margins[1] = 30;
    Container(box, Cy_Rect(10, 50, 15, 55), kRed);
    Container(box, Cy_Rect(100, 0, 110, 10), kBlue, CY_CANVASPOS_NONCLIENT);
    box->SetVScrollPos(40);
    box->SetScaleFactor(2);
    PaintAll();

    // (10, 50) → scaled (20, 100) → scrolled (20, 60) → margins (22, 90).
    EXPECT_EQ(PixelAt(22, 90), kRed);
    EXPECT_EQ(PixelAt(31, 99), kRed);
    EXPECT_EQ(PixelAt(32, 100), kWhite);
    EXPECT_EQ(PixelAt(21, 89), kWhite);
    EXPECT_EQ(PixelAt(100, 0), kBlue);
    EXPECT_EQ(PixelAt(109, 9), kBlue);
    EXPECT_EQ(PixelAt(110, 10), kWhite);
}

// Each canvas opens its own opacity group inside its parent's: 50 in 50
// draws the child at 25 %.
TEST_F(Cy_CanvasPaintTest, NestedOpacityMultiplies)
{
    Cy_ContainerCanvas* root = MakeWindow(40, 40, kWhite);
    Cy_ContainerCanvas* parent = Container(root, Cy_Rect(0, 0, 40, 40), 0);
    Cy_ContainerCanvas* child = Container(parent, Cy_Rect(10, 10, 20, 20), kBlack);
    parent->UpdateOpacity(50);
    child->UpdateOpacity(50);
    PaintAll();

    EXPECT_DOUBLE_EQ(Of(child)->opacitySeen, 0.25);
    EXPECT_EQ(Of(child)->alphaSeen, 63);  // trunc(0.25 x 255)
    EXPECT_DOUBLE_EQ(Of(parent)->opacitySeen, 0.5);
    EXPECT_EQ(Cy_Painter::GetMasterAlpha(), 255);  // every group closed
    const uint32_t pixel = PixelAt(15, 15);
    EXPECT_EQ(pixel & 0xFF, pixel >> 8 & 0xFF);
    EXPECT_NEAR(double(pixel & 0xFF), 255 * 0.75, 1.5);
}

// A hidden canvas paints nothing of its subtree; a canvas outside the clip
// box is skipped with its subtree; only what was invalidated is redrawn.
TEST_F(Cy_CanvasPaintTest, HiddenAndOutsideTheClipArePassedOver)
{
    Cy_ContainerCanvas* root = MakeWindow(100, 100, kWhite);
    Cy_ContainerCanvas* hidden = Container(root, Cy_Rect(0, 0, 20, 20), kRed);
    Cy_ContainerCanvas* under = Container(hidden, Cy_Rect(0, 0, 10, 10), kRed);
    Cy_ContainerCanvas* left = Container(root, Cy_Rect(30, 0, 40, 10), kBlue);
    Cy_ContainerCanvas* right = Container(root, Cy_Rect(80, 80, 90, 90), kBlue);
    hidden->SetVisible(0, 0);
    PaintAll();
    EXPECT_EQ(Of(hidden)->draws, 0);
    EXPECT_EQ(Of(under)->draws, 0);
    EXPECT_EQ(PixelAt(5, 5), kWhite);

    Of(right)->fill = kGreen;
    right->RedrawCanvas(1);
    Paint();
    EXPECT_EQ(Of(left)->draws, 1);
    EXPECT_EQ(Of(right)->draws, 2);
    EXPECT_EQ(PixelAt(85, 85), kGreen);
    EXPECT_EQ(PixelAt(35, 5), kBlue);
}

// An own bitmap caches its subtree: repaints blit it until an invalidation
// of the canvas asks for a new render.
TEST_F(Cy_CanvasPaintTest, OwnBitmapIsRenderedOnceUntilInvalidated)
{
    Cy_ContainerCanvas* root = MakeWindow(60, 60, kWhite);
    Cy_ContainerCanvas* cached = Container(root, Cy_Rect(10, 10, 50, 50), kBlue);
    Cy_ContainerCanvas* inner = Container(cached, Cy_Rect(10, 10, 20, 20), kRed);
    cached->SetHasOwnBitmap(1);
    ASSERT_NE(cached->GetOwnBitmap(), nullptr);
    PaintAll();
    EXPECT_EQ(cached->GetOwnBitmap()->IsUpdateComplete(), 1);
    EXPECT_EQ(Of(cached)->draws, 1);
    EXPECT_EQ(Of(inner)->draws, 1);
    EXPECT_EQ(PixelAt(15, 15), kBlue);
    EXPECT_EQ(PixelAt(25, 25), kRed);
    EXPECT_EQ(PixelAt(5, 5), kWhite);

    // Repainting the window keeps the cache.
    root->RedrawCanvas(5);
    Paint();
    EXPECT_EQ(Of(cached)->draws, 1);
    EXPECT_EQ(PixelAt(25, 25), kRed);

    Of(inner)->fill = kGreen;
    cached->InvalidateSelf(0);
    root->RedrawCanvas(5);
    Paint();
    EXPECT_EQ(Of(inner)->draws, 2);
    EXPECT_EQ(PixelAt(25, 25), kGreen);
}

TEST_F(Cy_CanvasPaintTest, DrawCanvasToBitmapClearsToTransparentWhiteOrZero)
{
    Cy_ContainerCanvas* root = MakeWindow(30, 30, 0);
    Cy_ContainerCanvas* canvas = Container(root, Cy_Rect(0, 0, 30, 30), 0);
    Container(canvas, Cy_Rect(2, 2, 4, 4), kRed);
    PaintAll();
    Cy_Painter& painter = *Window()->GetPainter();

    for (int clearWhite : {1, 0}) {
        SCOPED_TRACE(clearWhite);
        Cy_CanvasOwnBitmap bitmap;
        bitmap.Init(10, 10);
        EXPECT_EQ(canvas->DrawCanvasToBitmap(painter, Cy_Rect(0, 0, 10, 10), &bitmap, 0, 0, 0, clearWhite), 0);
        auto at = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(bitmap.pixels)[y * 10 + x]; };
        EXPECT_EQ(at(0, 0), clearWhite ? 0x00FFFFFFu : 0u);
        EXPECT_EQ(at(9, 9), clearWhite ? 0x00FFFFFFu : 0u);
        EXPECT_EQ(at(2, 2), kRed);
        EXPECT_EQ(painter.GetCurrentRasterizer(), painter.GetPrimaryRasterizer());
    }
}

// The preparation goes only where a canvas was made dirty or added, and
// still reaches one deep in the tree; what it passes over stays clean.
TEST_F(Cy_CanvasPaintTest, PreparingReachesADirtyCanvasBelowCleanOnes)
{
    Cy_ContainerCanvas* root = MakeWindow(40, 40, kWhite);
    Cy_ContainerCanvas* panel = Container(root, Cy_Rect(0, 0, 30, 30), kWhite);
    Cy_ContainerCanvas* deep = Container(panel, Cy_Rect(2, 2, 12, 12), kRed);
    Cy_ContainerCanvas* aside = Container(root, Cy_Rect(30, 30, 40, 40), kRed);
    PaintAll();
    for (Cy_Canvas* canvas : {static_cast<Cy_Canvas*>(root), static_cast<Cy_Canvas*>(panel),
                              static_cast<Cy_Canvas*>(deep), static_cast<Cy_Canvas*>(aside)})
        EXPECT_FALSE(canvas->WantsPreparing());
    (void)deep->RedrawCanvas(1);
    EXPECT_TRUE(deep->IsDirty());
    EXPECT_TRUE(root->WantsPreparing());
    EXPECT_FALSE(aside->WantsPreparing());
    Paint();
    EXPECT_FALSE(deep->IsDirty());
    EXPECT_FALSE(root->WantsPreparing());
    EXPECT_EQ(PixelAt(5, 5), kRed);
    // A child added to a clean tree is prepared at the next paint.
    Cy_ContainerCanvas* late = Container(aside, Cy_Rect(1, 1, 5, 5), kRed);
    EXPECT_TRUE(root->WantsPreparing());
    PaintAll();
    EXPECT_FALSE(late->IsDirty());
}

namespace {

// A container that counts the preparations that reach it and the reads of
// its children.
class CountingCanvas : public Cy_ContainerCanvas {
public:
    int32_t OnPreparePaint(Cy_Painter& painter) override
    {
        ++prepared;
        return Cy_ContainerCanvas::OnPreparePaint(painter);
    }
    Cy_Canvas* GetChildCanvas(int index) const override
    {
        ++reads;
        return Cy_ContainerCanvas::GetChildCanvas(index);
    }
    int prepared = 0;
    mutable int reads = 0;
};

}  // namespace

// A paint's preparation visits the children made dirty, added or moved in
// since the last one and none of the others: a small repaint reads a few
// of a row's children, not every one. A queued child that leaves its
// container before the paint is passed over, one moved to another
// container is prepared there.
TEST_F(Cy_CanvasPaintTest, PreparingVisitsOnlyTheChildrenQueuedSinceTheLastPaint)
{
    Cy_ContainerCanvas* root = MakeWindow(100, 40, kWhite);
    CountingCanvas* row = Container<CountingCanvas>(root, Cy_Rect(0, 0, 100, 20), 0);
    std::vector<CountingCanvas*> boxes;
    for (int i = 0; i < 40; ++i)
        boxes.push_back(Container<CountingCanvas>(row, Cy_Rect(i * 2, 0, i * 2 + 2, 10), kRed));
    CountingCanvas* panel = Container<CountingCanvas>(root, Cy_Rect(0, 20, 100, 40), kBlue);
    PaintAll();
    const auto counts = [&] {
        std::vector<int> seen;
        for (CountingCanvas* box : boxes)
            seen.push_back(std::exchange(box->prepared, 0));
        return seen;
    };
    for (int n : counts())
        EXPECT_EQ(n, 1);
    panel->prepared = 0;

    (void)boxes[20]->RedrawCanvas(1);
    row->reads = 0;
    Paint();
    EXPECT_LT(row->reads, 8);
    EXPECT_EQ(boxes[20]->prepared, 1);
    (void)counts();

    (void)boxes[7]->RedrawCanvas(1);
    (void)boxes[31]->RedrawCanvas(1);
    (void)boxes[7]->RedrawCanvas(1);  // queued once
    Paint();
    std::vector<int> expected(boxes.size(), 0);
    expected[7] = expected[31] = 1;
    EXPECT_EQ(counts(), expected);
    EXPECT_EQ(panel->prepared, 0);

    // Queued, then gone: the box that left is not reached and nothing else is.
    (void)boxes[3]->RedrawCanvas(1);
    (void)boxes[4]->RedrawCanvas(1);
    Cy_ObjectPtrT<Cy_Canvas> gone(boxes[3]);
    boxes[3]->DetachCanvas();
    // Queued in the row, then moved into the panel.
    (void)boxes[5]->RedrawCanvas(1);
    (void)boxes[5]->AttachCanvas(panel, 0);
    Paint();
    expected.assign(boxes.size(), 0);
    expected[4] = expected[5] = 1;
    EXPECT_EQ(counts(), expected);
    EXPECT_EQ(panel->prepared, 1);
    EXPECT_FALSE(boxes[5]->IsDirty());
    EXPECT_FALSE(root->WantsPreparing());
    gone = nullptr;
    PaintAll();
    EXPECT_EQ(PixelAt(6, 5), kWhite);  // box 3 is gone
    EXPECT_EQ(PixelAt(9, 5), kRed);
}

// Painting makes the canvases valid: the next whole redraw reaches them
// again instead of taking the tree for wholly invalid still.
TEST_F(Cy_CanvasPaintTest, PaintingEndsAWholeInvalidation)
{
    Cy_ContainerCanvas* root = MakeWindow(40, 40, kWhite);
    Cy_ContainerCanvas* child = Container(root, Cy_Rect(0, 0, 20, 20), kRed);
    PaintAll();
    EXPECT_EQ(child->IsDirty(), 0);
    EXPECT_EQ(root->IsWhollyInvalid(), 0);
    root->RedrawCanvas(4);
    EXPECT_EQ(child->IsDirty(), 1);
    EXPECT_EQ(root->IsWhollyInvalid(), 1);
    Paint();
    EXPECT_EQ(PixelAt(10, 10), kRed);
    EXPECT_EQ(root->IsWhollyInvalid(), 0);
}

namespace {

// A tree three containers deep under the root, with margins, a scrolled
// parent, a non-client child and a grandchild, for the walks that hand
// each child the place its parent measured for it.
struct NestedTree {
    Cy_ContainerCanvas* root;
    Cy_ContainerCanvas* parent;
    Cy_ContainerCanvas* child;
    Cy_ContainerCanvas* grandchild;
    Cy_ContainerCanvas* border;
};

}  // namespace

// With margins kept the walk hands each child the rectangle it measured
// for it, and each container its children's offsets; with margins
// measured at every request everything is measured along the path. Both
// paint the same pixels through moves, scrolls, a zoom and new margins,
// and so does a repaint of the grandchild alone.
TEST_F(Cy_CanvasPaintTest, KeptMarginsPaintAsMarginsMeasuredAtEveryRequest)
{
    Cy_ContainerCanvas* root = MakeWindow(200, 200, kWhite);
    NestedTree t{};
    t.root = root;
    t.parent = Container(root, Cy_Rect(10, 60, 190, 190), kBlue);
    t.child = Container(t.parent, Cy_Rect(6, 60, 120, 130), kRed);
    t.grandchild = Container(t.child, Cy_Rect(4, 4, 30, 24), kGreen);
    t.border = Container(t.parent, Cy_Rect(0, 0, 180, 3), kBlack, CY_CANVASPOS_NONCLIENT);
    Of(root)->margins[0] = 3;
    Of(root)->margins[1] = 2;
    Of(t.parent)->margins[0] = 2;
    Of(t.parent)->margins[1] = 5;
    Of(t.child)->margins[0] = 1;
    Of(t.child)->margins[1] = 1;

    // A zoomed canvas's repaint rectangle is found through its
    // component's scale canvas, which the scene's components do not name:
    // under the zoom only whole paints are compared.
    const struct {
        std::function<void()> change;
        bool repaintAlone;
    } steps[] = {
        {[] {}, true},
        {[&] { t.parent->SetVScrollPos(30); }, true},
        {[&] { t.parent->SetHScrollPos(-40); }, true},
        {[&] { t.child->SetCanvasRect(Cy_Rect(30, 50, 120, 110)); }, true},
        {[&] { root->SetVScrollPos(40); }, true},
        {[&] {
             Of(t.parent)->margins[0] = 7;
             Of(t.child)->margins[1] = 6;
         },
         true},
        {[&] { t.parent->SetScaleFactor(2); }, false},
        {[&] { t.parent->SetScaleFactor(1); }, true},
    };
    int step = 0;
    for (const auto& [change, repaintAlone] : steps) {
        change();
        root->ResetNCSize(0);
        PaintAll();
        const plat::WindowPixels measured = Presented();
        // The first paint measures the margins and keeps them; the second
        // hands each child its place.
        root->ResetNCSize(1);
        PaintAll();
        PaintAll();
        const plat::WindowPixels kept = Presented();
        EXPECT_TRUE(measured.bgra == kept.bgra) << "step " << step;
        if (!repaintAlone) {
            ++step;
            continue;
        }
        // The grandchild alone, then the whole window, restyled alike.
        Of(t.grandchild)->fill = kBlack;
        t.grandchild->RedrawCanvas(1);
        Paint();
        const plat::WindowPixels alone = Presented();
        PaintAll();
        EXPECT_TRUE(alone.bgra == Presented().bgra) << "step " << step;
        EXPECT_FALSE(alone.bgra == kept.bgra) << "step " << step;
        Of(t.grandchild)->fill = kGreen;
        t.grandchild->RedrawCanvas(1);
        Paint();
        EXPECT_TRUE(Presented().bgra == kept.bgra) << "step " << step;
        ++step;
    }
}

// What a child's visit was handed stands only while no bounds moved: a
// hook that scrolls the parent in the middle of the child's paint sends
// the grandchild out of the window, and the walk passes it over where it
// now is.
TEST_F(Cy_CanvasPaintTest, AMoveDuringAVisitIsMeasuredAfresh)
{
    Cy_ContainerCanvas* root = MakeWindow(100, 100, kWhite);
    Cy_ContainerCanvas* parent = Container(root, Cy_Rect(0, 0, 100, 100), kBlue);
    Cy_ContainerCanvas* child = Container(parent, Cy_Rect(10, 10, 60, 60), kRed);
    Cy_ContainerCanvas* grandchild = Container(child, Cy_Rect(5, 5, 20, 20), kGreen);
    root->ResetNCSize(1);
    PaintAll();
    ASSERT_EQ(Of(grandchild)->draws, 1);

    Of(child)->draw = [&](Cy_Painter&, const Cy_Size&) { parent->SetVScrollPos(5000); };
    PaintAll();
    EXPECT_EQ(Of(child)->draws, 2);
    EXPECT_EQ(Of(grandchild)->draws, 1);
}

// A parent that measures its margins at every request is asked again by
// the walk; its answer may change with nothing else moving, so its
// children are not handed what an earlier ask gave. The child's hook
// changes the answer so that the grandchild lies below the window.
TEST_F(Cy_CanvasPaintTest, MarginsMeasuredAtEveryRequestAreNotHandedDown)
{
    Cy_ContainerCanvas* root = MakeWindow(100, 100, kWhite);
    Cy_ContainerCanvas* parent = Container(root, Cy_Rect(0, 0, 100, 100), kBlue);
    Cy_ContainerCanvas* child = Container(parent, Cy_Rect(10, 10, 60, 60), kRed);
    Cy_ContainerCanvas* grandchild = Container(child, Cy_Rect(5, 5, 20, 20), kGreen);
    root->ResetNCSize(1);
    parent->Cy_Canvas::ResetNCSize(0);
    PaintAll();
    ASSERT_EQ(Of(grandchild)->draws, 1);

    Of(child)->draw = [&](Cy_Painter&, const Cy_Size&) { Of(parent)->margins[1] = 5000; };
    PaintAll();
    EXPECT_EQ(Of(child)->draws, 2);
    EXPECT_EQ(Of(grandchild)->draws, 1);
}

// The children a clip meets are kept from one walk to the next under the
// same clip while the bounds stand: a child moved under that clip since is
// painted there all the same.
TEST_F(Cy_CanvasPaintTest, AChildMovedUnderAKeptClipIsPainted)
{
    Cy_ContainerCanvas* root = MakeWindow(100, 100, kWhite);
    Cy_ContainerCanvas* a = Container(root, Cy_Rect(10, 10, 30, 30), kRed);
    Cy_ContainerCanvas* b = Container(root, Cy_Rect(60, 60, 80, 80), kBlue);
    PaintAll();
    a->RedrawCanvas(1);
    Paint();
    ASSERT_EQ(Of(a)->draws, 2);
    ASSERT_EQ(Of(b)->draws, 1);

    ASSERT_EQ(b->SetCanvasRect(Cy_Rect(10, 10, 30, 30)), 1);
    a->RedrawCanvas(1);
    Paint();
    EXPECT_EQ(Of(a)->draws, 3);
    EXPECT_EQ(Of(b)->draws, 2);
    EXPECT_EQ(PixelAt(20, 20), kBlue);
}
