// The window's paint road: how invalidated areas merge into the dirty list,
// which areas a WM_PAINT renders and presents, the layered window's clear
// to transparent, and invalidation from another thread while the window
// paints.
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"

#include <atomic>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

using namespace cy_window_test;

namespace {

// A window whose tree is one colour: every OnPaint logs the painter's clip
// box and the pixel at its top-left corner as the pass found it, then fills
// the clip with ink.
class InkWindow : public Cy_Window {
public:
    int32_t OnPaint(Cy_Painter& painter) override
    {
        Cy_Rect clip;
        painter.GetClipBox(&clip);
        clips.push_back(clip);
        Cy_WindowImageBitmap& buffer = painter.GetWindowImageBitmap();
        found.push_back(buffer.GetPixels()[int64_t(clip.top) * buffer.GetWidth() + clip.left]);
        painter.GetCurrentRasterizer()->FillRect(Cy_VGRect{clip.left, clip.top, clip.right, clip.bottom}, ink);
        // Asked for again while painting, as a component restyled by its
        // own draw does.
        for (const Cy_Rect& again : std::exchange(invalidateWhilePainting, {}))
            InvalidateRect(&again, 1);
        return 0;
    }

    std::vector<Cy_Rect> invalidateWhilePainting;
    std::vector<Cy_Rect> clips;
    std::vector<uint32_t> found;
    uint32_t ink = 0xFF2040C0;
};

class Cy_WindowPaintTest : public WindowScene {
protected:
    void TearDown() override
    {
        for (auto& window : m_inkWindows)
            window->Destroy();
        Pump();
        for (auto& window : m_inkWindows)
            window->DetachCanvas();
        m_inkWindows.clear();
        WindowScene::TearDown();
    }

    // A visible popup of the given size at (x, y) on the screen, painted
    // once and with nothing invalid left.
    InkWindow* MakeInkWindow(int width, int height, DWORD flags = 0, int x = 0, int y = 0)
    {
        InkWindow* window = MakeUnpaintedInkWindow(AddCanvas("root", nullptr, Cy_Rect(0, 0, width, height)),
                                                   WS_VISIBLE | flags, x, y);
        window->InvalidateWindow();
        window->UpdateWindow();
        Pump();
        window->clips.clear();
        window->found.clear();
        return window;
    }

    // A popup holding root, the size of root, never painted.
    InkWindow* MakeUnpaintedInkWindow(Cy_Canvas* root, DWORD flags = 0, int x = 0, int y = 0)
    {
        auto* window = new InkWindow();
        m_inkWindows.emplace_back(window);
        window->AttachCanvas(root, 0);
        const Cy_Rect size = root->GetCanvasRect();
        EXPECT_EQ(window->Create(WS_POPUP | flags, x, y, int(size.Width()), int(size.Height()), nullptr), 1);
        return window;
    }

    static uint32_t PixelAt(HWND hwnd, int x, int y)
    {
        plat::headless::Image image;
        EXPECT_TRUE(plat::headless::GetWindowImage(hwnd, &image));
        if (x >= image.width || y >= image.height)
            return 0xDEADBEEF;
        const uint8_t* p = &image.bgra[(size_t(y) * image.width + x) * 4];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }

private:
    std::vector<Cy_ObjectPtrT<InkWindow>> m_inkWindows;
};

struct DirtyRow {
    const char* what;
    std::vector<Cy_Rect> invalidated;
    std::vector<Cy_Rect> dirty;
};

}  // namespace

TEST_F(Cy_WindowPaintTest, DirtyListMergesCloseAreasAndKeepsFarOnesApart)
{
    const DirtyRow rows[] = {
        {"overlapping areas merge: 225 < 4 x (100 + 100)",
         {{0, 0, 10, 10}, {5, 5, 15, 15}},
         {{0, 0, 15, 15}}},
        {"distant areas stay apart", {{0, 0, 10, 10}, {100, 100, 110, 110}}, {{0, 0, 10, 10}, {100, 100, 110, 110}}},
        {"an area inside another adds nothing", {{0, 0, 50, 50}, {10, 10, 20, 20}}, {{0, 0, 50, 50}}},
        {"an area around others replaces them",
         {{0, 0, 10, 10}, {100, 100, 110, 110}, {0, 0, 120, 120}},
         {{0, 0, 120, 120}}},
        {"a merged area merges again with what it now reaches",
         {{0, 0, 10, 10}, {100, 0, 110, 10}, {10, 0, 100, 10}},
         {{0, 0, 110, 10}}},
        {"reversed edges are normalised", {{10, 10, 0, 0}}, {{0, 0, 10, 10}}},
        {"no width or no height is ignored", {{5, 5, 5, 50}, {5, 5, 50, 5}}, {}},
    };
    InkWindow* window = MakeInkWindow(200, 200);
    for (const DirtyRow& row : rows) {
        SCOPED_TRACE(row.what);
        for (const Cy_Rect& r : row.invalidated)
            window->InvalidateRect(&r, 0);
        EXPECT_EQ(window->GetDirtyList(), row.dirty);
        window->InvalidateWindow();
        window->UpdateWindow();
        window->ClearInvalidateRect();
    }
}

TEST_F(Cy_WindowPaintTest, InvalidateRectangleGrowsEvenForAreasTheListIgnores)
{
    InkWindow* window = MakeInkWindow(100, 100);
    EXPECT_EQ(window->GetInvalidateRect(), Cy_Rect::CyEmptyRect);
    const Cy_Rect line(40, 10, 40, 60);
    window->InvalidateRect(&line, 0);
    EXPECT_EQ(window->GetInvalidateRect(), line);
    EXPECT_TRUE(window->GetDirtyList().empty());
    const Cy_Rect box(5, 20, 10, 30);
    window->InvalidateRect(&box, 0);
    EXPECT_EQ(window->GetInvalidateRect(), Cy_Rect(5, 10, 40, 60));
    window->ClearInvalidateRect();
    EXPECT_EQ(window->GetInvalidateRect(), Cy_Rect::CyEmptyRect);
}

// Invalidating the whole window renders its whole client area, wherever
// the window was made or moved to on the screen.
TEST_F(Cy_WindowPaintTest, WholeWindowInvalidationRendersTheClientAreaWhereverTheWindowStands)
{
    struct Row {
        const char* what;
        Cy_Point made;
        Cy_Rect movedTo;  // empty: not moved
    };
    const Row rows[] = {
        {"made at the origin", Cy_Point(0, 0), Cy_Rect()},
        {"made away from it", Cy_Point(300, 200), Cy_Rect()},
        {"moved a little", Cy_Point(0, 0), Cy_Rect(60, 30, 180, 110)},
        {"moved beyond its own size", Cy_Point(0, 0), Cy_Rect(300, 200, 420, 280)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        InkWindow* window = MakeInkWindow(120, 80, 0, row.made.x, row.made.y);
        if (!row.movedTo.IsEmpty()) {
            window->SetCanvasRect(row.movedTo);
            Pump();
        }
        window->clips.clear();
        window->ink = 0xFF00A040;
        window->InvalidateWindow();
        window->UpdateWindow();
        EXPECT_EQ(window->clips, (std::vector<Cy_Rect>{Cy_Rect(0, 0, 120, 80)}));
        for (const Cy_Point p : {Cy_Point(0, 0), Cy_Point(119, 0), Cy_Point(0, 79), Cy_Point(119, 79)})
            EXPECT_EQ(PixelAt(window->GetWindowHandle(), p.x, p.y), 0xFF00A040u) << p.x << ", " << p.y;
    }
}

// Nothing of a window is on the screen before its first paint, which
// renders all of it: a canvas's repaint request then joins the whole
// window instead of walking up through its parents (each parent's margins
// a question to its component), so that a tree n deep whose levels ask
// innermost first costs n requests, not n * n / 2 questions. Once painted,
// a request is clipped to where the canvas lies again.
TEST_F(Cy_WindowPaintTest, RequestsBeforeTheFirstPaintJoinTheWholeWindow)
{
    constexpr int kDepth = 40;
    std::vector<Cy_Canvas*> chain{AddCanvas("root", nullptr, Cy_Rect(0, 0, 120, 80))};
    for (int i = 1; i < kDepth; ++i)
        chain.push_back(AddCanvas("level", chain.back(), Cy_Rect(1, 1, 110, 70)));
    InkWindow* window = MakeUnpaintedInkWindow(chain.front());
    const Cy_Rect whole(0, 0, 120, 80);

    // Innermost first, as a tree's creation finishes its levels.
    const uint64_t measures = Cy_Canvas::MarginEra();
    for (auto canvas = chain.rbegin(); canvas != chain.rend(); ++canvas)
        (*canvas)->InvalidateWindow();
    EXPECT_EQ(Cy_Canvas::MarginEra() - measures, 0u);
    EXPECT_EQ(window->GetDirtyList(), std::vector<Cy_Rect>{whole});
    for (Cy_Canvas* canvas : chain)
        EXPECT_EQ(canvas->IsDirty(), 1);

    window->ShowWindow(SW_SHOW);
    window->UpdateWindow();
    Pump();
    EXPECT_EQ(window->clips, std::vector<Cy_Rect>{whole});
    EXPECT_EQ(PixelAt(window->GetWindowHandle(), 119, 79), window->ink);

    // Each level lies a step in from its parent: the innermost canvas at
    // (39, 39), cut to its parent's client area.
    const uint64_t later = Cy_Canvas::MarginEra();
    chain.back()->InvalidateWindow();
    EXPECT_GT(Cy_Canvas::MarginEra() - later, 0u);
    EXPECT_EQ(window->GetDirtyList(), std::vector<Cy_Rect>{Cy_Rect(39, 39, 110, 70)});
}

// Each dirty area is cleared to white and rendered on its own, and reaches
// the screen.
TEST_F(Cy_WindowPaintTest, PaintRendersEachDirtyAreaAndPresentsIt)
{
    InkWindow* window = MakeInkWindow(120, 120);
    HWND hwnd = window->GetWindowHandle();
    const Cy_Rect a(0, 0, 10, 10), b(100, 100, 110, 110);
    window->InvalidateRect(&a, 1);
    window->InvalidateRect(&b, 1);
    window->UpdateWindow();
    EXPECT_EQ(window->clips, (std::vector<Cy_Rect>{a, b}));
    EXPECT_EQ(window->found, (std::vector<uint32_t>{0x00FFFFFF, 0x00FFFFFF}));
    EXPECT_TRUE(window->GetDirtyList().empty());
    EXPECT_EQ(window->GetInvalidateRect(), Cy_Rect::CyEmptyRect);
    EXPECT_EQ(PixelAt(hwnd, 105, 105), 0xFF2040C0u);

    // An uncovering asks for a paint without invalidation: the buffer is
    // copied again and the tree is not drawn.
    window->ink = 0xFF00FF00;
    RECT uncovered{0, 0, 120, 120};
    ::InvalidateRect(hwnd, &uncovered, FALSE);
    window->UpdateWindow();
    EXPECT_EQ(window->clips.size(), 2u);
    EXPECT_EQ(PixelAt(hwnd, 5, 5), 0xFF2040C0u);
}

// A window that draws itself (canvas dispatch blocked) paints the
// invalidated rectangle each time it is asked, the same area again too.
TEST_F(Cy_WindowPaintTest, AWindowThatDrawsItselfRepaintsEveryRequest)
{
    InkWindow* window = MakeInkWindow(120, 120);
    window->SetCanvasDispatchBlocked(1);
    const Cy_Rect a(0, 0, 10, 10);
    for (int i = 0; i < 3; ++i) {
        window->InvalidateRect(&a, 1);
        window->UpdateWindow();
    }
    EXPECT_EQ(window->clips, (std::vector<Cy_Rect>{a, a, a}));
    EXPECT_TRUE(window->GetDirtyList().empty());
}

// Far areas reach the screen on their own, not with what lies between
// them; what the window layer asks for again (an uncovering) reaches it
// whole, and so does the bounding rectangle of a paint whose buffer was
// marked stale without an area. A back-buffer pixel no paint renders shows
// which parts were presented.
TEST_F(Cy_WindowPaintTest, PaintPresentsTheDirtyAreasAndWhatTheLayerAsksFor)
{
    InkWindow* window = MakeInkWindow(120, 120);
    HWND hwnd = window->GetWindowHandle();
    uint32_t* back = window->GetPainter()->GetWindowImageBitmap().GetPixels();
    const uint32_t shown = PixelAt(hwnd, 60, 60);
    ASSERT_EQ(shown, 0xFF2040C0u);
    back[60 * 120 + 60] = 0xFF123456;
    window->ink = 0xFF00FF00;
    const Cy_Rect a(0, 0, 10, 10), b(100, 100, 110, 110);
    window->InvalidateRect(&a, 1);
    window->InvalidateRect(&b, 1);
    window->UpdateWindow();
    EXPECT_EQ(window->clips, (std::vector<Cy_Rect>{a, b}));
    EXPECT_EQ(PixelAt(hwnd, 5, 5), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(hwnd, 105, 105), 0xFF00FF00u);
    EXPECT_EQ(PixelAt(hwnd, 60, 60), shown);

    // The layer asks for two corners again: just those, nothing rendered.
    back[0] = back[119 * 120 + 119] = 0xFF654321;
    const RECT c{0, 0, 4, 4}, d{116, 116, 120, 120};
    ::InvalidateRect(hwnd, &c, FALSE);
    ::InvalidateRect(hwnd, &d, FALSE);
    window->UpdateWindow();
    EXPECT_EQ(window->clips.size(), 2u);
    EXPECT_EQ(PixelAt(hwnd, 0, 0), 0xFF654321u);
    EXPECT_EQ(PixelAt(hwnd, 119, 119), 0xFF654321u);
    EXPECT_EQ(PixelAt(hwnd, 60, 60), shown);

    // Stale without an area: the bounding rectangle of what the layer asks
    // for is presented.
    window->ExchangeUpdateBitmap(1);
    ::InvalidateRect(hwnd, &c, FALSE);
    ::InvalidateRect(hwnd, &d, FALSE);
    window->UpdateWindow();
    EXPECT_EQ(window->clips.size(), 2u);
    EXPECT_EQ(PixelAt(hwnd, 60, 60), 0xFF123456u);

    // Uncovered whole, the window shows the whole buffer.
    back[60 * 120 + 60] = 0xFF0A0B0C;
    ::InvalidateRect(hwnd, nullptr, FALSE);
    window->UpdateWindow();
    EXPECT_EQ(window->clips.size(), 2u);
    EXPECT_EQ(PixelAt(hwnd, 60, 60), 0xFF0A0B0Cu);
}

TEST_F(Cy_WindowPaintTest, LayeredPaintClearsToTransparentAndPresentsTheWholeBuffer)
{
    InkWindow* window = MakeInkWindow(40, 30, CY_WNDFLAG_LAYERED);
    HWND hwnd = window->GetWindowHandle();
    ASSERT_EQ(window->IsLayered(), 1);
    EXPECT_EQ(window->DrawLayeredWindow(0), 0);

    const Cy_Rect area(10, 10, 20, 20);
    window->InvalidateRect(&area, 1);
    window->UpdateWindow();
    ASSERT_EQ(window->clips, (std::vector<Cy_Rect>{area}));
    EXPECT_EQ(window->found, (std::vector<uint32_t>{0u}));
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetWindowImage(hwnd, &image));
    EXPECT_EQ(image.width, 40);
    EXPECT_EQ(image.height, 30);
    EXPECT_EQ(PixelAt(hwnd, 15, 15), 0xFF2040C0u);

    ShowWindow(hwnd, SW_HIDE);
    EXPECT_EQ(window->DrawLayeredWindow(0), -1);
}

TEST_F(Cy_WindowPaintTest, PlainWindowIsNoLayeredWindowAndWindowWithoutTreeAnswersMinusOne)
{
    Cy_Window* window = MakeWindow("root", 0, 0, 20, 20);
    EXPECT_EQ(window->DrawLayeredWindow(0), -1);
    Cy_Canvas* root = window->DetachCanvas();
    EXPECT_EQ(window->OnPaint(*window->GetPainter()), -1);
    EXPECT_EQ(window->OnPaintBefore(*window->GetPainter()), -1);
    window->AttachCanvas(root, 0);
}

// The flag may be raised before a paint takes its snapshot and the area
// added after it: the area must still be rendered by the next paint rather
// than wait in the list while its stale pixels are shown.
TEST_F(Cy_WindowPaintTest, AreaArrivingAfterThePaintSnapshotIsRenderedNextTime)
{
    InkWindow* window = MakeInkWindow(50, 50);
    window->ExchangeUpdateBitmap(1);
    const Cy_Rect first(0, 0, 5, 5);
    window->InvalidateRect(&first, 1);
    window->UpdateWindow();
    ASSERT_EQ(window->clips.size(), 1u);

    const Cy_Rect late(30, 30, 40, 40);
    window->InvalidateRect(&late, 1);
    window->UpdateWindow();
    EXPECT_EQ(window->clips, (std::vector<Cy_Rect>{first, late}));
}

// Areas invalidated during a paint wait in the list for the next paint,
// paint after paint, while the list's storage goes back and forth.
TEST_F(Cy_WindowPaintTest, AreaInvalidatedDuringThePaintIsRenderedByTheNext)
{
    InkWindow* window = MakeInkWindow(60, 60);
    const Cy_Rect a(0, 0, 5, 5), b(40, 40, 50, 50), c(20, 0, 25, 5);
    window->invalidateWhilePainting = {b};
    window->InvalidateRect(&a, 1);
    window->UpdateWindow();
    EXPECT_EQ(window->clips, (std::vector<Cy_Rect>{a}));
    EXPECT_EQ(window->GetDirtyList(), (std::vector<Cy_Rect>{b}));

    window->invalidateWhilePainting = {c};
    window->UpdateWindow();
    EXPECT_EQ(window->clips, (std::vector<Cy_Rect>{a, b}));
    window->UpdateWindow();
    EXPECT_EQ(window->clips, (std::vector<Cy_Rect>{a, b, c}));
    EXPECT_TRUE(window->GetDirtyList().empty());
    window->UpdateWindow();
    EXPECT_EQ(window->clips.size(), 3u);
}

// Another thread invalidates while the window's thread paints: every area
// it added is rendered by a paint, during the run or by the one after it.
// The window's thread only ever asks for paints the way an uncovering
// does, so nothing else renders those areas.
TEST_F(Cy_WindowPaintTest, InvalidationFromAnotherThreadWhilePainting)
{
    InkWindow* window = MakeInkWindow(400, 40);
    HWND hwnd = window->GetWindowHandle();
    window->ink = 0xFF00FF00;
    std::atomic<bool> done{false};
    std::thread animator([&] {
        for (int round = 0; round < 200; ++round) {
            const Cy_Rect r(round * 2, 0, round * 2 + 2, 40);
            window->ExchangeUpdateBitmap(1);
            window->InvalidateRect(&r, 0);
        }
        done = true;
    });
    while (!done) {
        ::InvalidateRect(hwnd, nullptr, FALSE);
        window->UpdateWindow();
    }
    animator.join();
    ::InvalidateRect(hwnd, nullptr, FALSE);
    window->UpdateWindow();
    EXPECT_TRUE(window->GetDirtyList().empty());
    for (int x = 0; x < 400; ++x)
        ASSERT_EQ(PixelAt(hwnd, x, 20), 0xFF00FF00u) << x;
}
