// Moving things on screen: 100,000 position changes of 100 boxes in a
// 640 x 480 window, a repaint after every 10, through both engines' roads,
// interleaved round by round, min and median printed:
//
//   runtime  the script side queues a position command per move and a
//            refresh after every 10 to the pre-render thread, which runs
//            them: each move dirties the box's old and new places, each
//            refresh clears the dirty rectangle of the back buffer, draws
//            the boxes it touches (culling the rest) and invalidates it;
//            refreshes that meet later ones in one batch are dropped. The
//            round ends when a command queued after the last refresh has
//            run, and the window then presents what was invalidated once.
//   paced    the same, but the script side waits after each refresh until
//            it has rendered and presents it, so every refresh paints as
//            every native repaint does.
//   native   the native engine's canvases: a root container canvas in a
//            window with a canvas per box whose object fills it; each move
//            invalidates the canvas's place in the window, sets its
//            rectangle and invalidates the new place, and after every 10
//            the window
//            paints what was invalidated (and presents it).
//
// Before any time counts, and after every round, each side is checked:
// at the centre of each box the colour of the front-most box there, in the
// window's pixels; and the two windows show the same picture.
//
//   lumengine_sg_geometry_bench [rounds] [png]
//
// With a file name after the rounds, both windows' last pictures are
// written there side by side (runtime left, native right) to look at.
#include "lumengine/graphics/painter/Cy_Brush.h"
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/painter/Cy_PainterFlat.h"
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGNodeCommands.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"
#include "lumengine/window/Cy_Window.h"

#include "../../lumcore/bench/BenchTiming_p.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/image/PngWrite.h"
#include "platform/sync/Event.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

using lum_bench::Samples;
using lum_bench::Time;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kBoxes = 100;
constexpr int kBox = 20;
constexpr int kMoves = 100000;
constexpr int kMovesPerRepaint = 10;

uint32_t BoxColour(int i)
{
    return 0xFF000000u | static_cast<uint32_t>((i * 2654435761u) & 0x00FFFFFFu) | 0x00010101u;
}

// Where box i is after move m of the round (the box moved is m % kBoxes).
void Place(int box, int step, int round, int& x, int& y)
{
    x = (box * 37 + step * 13 + round * 7) % (kWidth - kBox);
    y = (box * 53 + step * 29 + round * 11) % (kHeight - kBox);
}

struct Layout {
    int x[kBoxes];
    int y[kBoxes];
    void Start(int round)
    {
        for (int i = 0; i < kBoxes; ++i)
            Place(i, 0, round, x[i], y[i]);
    }
    // The colour the window shows at (px, py): the front-most box there.
    uint32_t At(int px, int py) const
    {
        for (int i = kBoxes - 1; i >= 0; --i) {
            if (x[i] <= px && px < x[i] + kBox && y[i] <= py && py < y[i] + kBox)
                return BoxColour(i);
        }
        return 0;
    }
};

uint32_t PixelAt(const plat::WindowPixels& image, int x, int y)
{
    if (x >= image.width || y >= image.height)
        return 0xDEADBEEF;
    const uint8_t* p = &image.bgra[(size_t(y) * image.width + x) * 4];
    return 0xFF000000u | uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
}

bool CheckPixels(const char* side, HWND hwnd, const Layout& layout)
{
    plat::WindowPixels pixels;
    if (!plat::ReadWindowPixels(hwnd, &pixels)) {
        std::fprintf(stderr, "%s: the window shows nothing\n", side);
        return false;
    }
    auto PixelAt = [&pixels](HWND, int x, int y) { return ::PixelAt(pixels, x, y); };
    for (int i = 0; i < kBoxes; ++i) {
        const int cx = layout.x[i] + kBox / 2;
        const int cy = layout.y[i] + kBox / 2;
        if (PixelAt(hwnd, cx, cy) != layout.At(cx, cy)) {
            std::fprintf(stderr, "%s: box %d at (%d, %d) shows %08X, not %08X\n", side, i, cx, cy,
                         PixelAt(hwnd, cx, cy), layout.At(cx, cy));
            return false;
        }
    }
    return true;
}

// Both windows show the same picture, pixel for pixel.
bool SamePictures(HWND a, HWND b)
{
    plat::WindowPixels pa, pb;
    if (!plat::ReadWindowPixels(a, &pa) || !plat::ReadWindowPixels(b, &pb) || pa.width != pb.width ||
        pa.height != pb.height)
        return false;
    for (size_t i = 0; i < pa.bgra.size(); i += 4) {
        if (std::memcmp(&pa.bgra[i], &pb.bgra[i], 3) != 0) {
            std::fprintf(stderr, "the windows differ at (%zu, %zu)\n", i / 4 % pa.width, i / 4 / pa.width);
            return false;
        }
    }
    return true;
}

// The runtime's side. The boxes draw as the painting of nodes will: their
// real rectangles, skipped when culled.
class BoxGraph : public lumrt::Cy_SceneGraph {
public:
    using lumrt::Cy_SceneGraph::Cy_SceneGraph;
    std::atomic<int> renders{0};

protected:
    void DrawNodes(lumrt::Cy_Painter* painter, const lumrt::Cy_Rect& dirty) override
    {
        ++renders;
        CullPass(GetRoot(), dirty);
        for (int32_t i = 0; i < GetRoot()->GetChildCount(); ++i) {
            lumrt::Cy_SGNode* node = GetRoot()->GetChild(i);
            if (node->GetCulled())
                continue;
            lumrt::Cy_Rect real;
            node->GetRealBoundRect(real, 0);
            const lumrt::Cy_Brush brush(lumrt::Cy_Colorref::FromPixel(BoxColour(i)));
            lumrt::CyPainterFillRect(painter, brush, real);
        }
    }
};

class Fence : public lumrt::Cy_SGCommand {
public:
    Fence(lumrt::Cy_Window* window, plat::Event& done) : Cy_SGCommand(window), m_done(done) {}
    ~Fence() override = default;
    int Execute() override
    {
        m_done.Set();
        delete this;
        return 0;
    }

private:
    plat::Event& m_done;
};

struct RuntimeSide {
    lumrt::Cy_Window window;
    BoxGraph graph{&window};
    std::vector<lumrt::Cy_SGNode*> boxes;

    bool Open(HWND hwnd, const Layout& layout)
    {
        window.hwnd = hwnd;
        window.painter = new lumrt::Cy_Painter;
        for (int i = 0; i < kBoxes; ++i) {
            auto* node = new lumrt::Cy_SGNode;
            node->SetBoundRect({layout.x[i], layout.y[i], layout.x[i] + kBox, layout.y[i] + kBox});
            graph.GetRoot()->AddChildNode(node);
            boxes.push_back(node);
        }
        graph.RequestResize(kWidth, kHeight);
        return Settle();
    }
    bool Settle()
    {
        plat::Event done(false, false);
        if (lumrt::Cy_SGCommand::RequestToPreRander(new Fence(&window, done)) != 0)
            return false;
        return done.Wait(60000) == plat::WAIT_OBJECT_0;
    }
    // The window's thread: takes the rendered announcements and paints,
    // which queues the presentation of what the renders invalidated.
    void Present()
    {
        MSG msg{};
        while (PeekMessageW(&msg, window.hwnd, 0, 0, PM_REMOVE)) {
            if (msg.message == lumrt::Cy_Window::EngineMessageId()) {
                delete lumrt::Cy_Window::TakeEngineMessage(msg.lParam);
                continue;
            }
            DispatchMessageW(&msg);
        }
    }
    static LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_PAINT || !s_side)
            return DefWindowProcW(hwnd, message, wParam, lParam);
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        s_side->window.OnPaintWnd({ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom});
        EndPaint(hwnd, &ps);
        return 0;
    }
    static RuntimeSide* s_side;
    // paced: the script side waits for each refresh to be rendered (and
    // presents it) before the next moves, so every refresh paints.
    bool Round(int round, Layout& layout, bool paced)
    {
        for (int m = 1; m <= kMoves; ++m) {
            const int i = m % kBoxes;
            Place(i, m, round, layout.x[i], layout.y[i]);
            lumrt::Cy_SGCommand::RequestToPreRander(
                new lumrt::Cy_SGCMD_SetPosition(&graph, boxes[i], layout.x[i], layout.y[i]));
            if (m % kMovesPerRepaint == 0) {
                graph.RequestRefresh();
                if (paced && !Settle())
                    return false;
                if (paced)
                    Present();
            }
        }
        if (!Settle())
            return false;
        Present();
        return Settle();
    }
};

RuntimeSide* RuntimeSide::s_side = nullptr;

// The native engine's side: a canvas per box whose object fills it.
class BoxObject : public Cy_Object {
public:
    explicit BoxObject(uint32_t colour) : m_colour(colour) {}
    int32_t _OnDraw(Cy_Canvas* canvas, Cy_Painter* painter) override
    {
        // The native painter hands a canvas's object window coordinates.
        Cy_Rect r;
        canvas->GetCanvasRect(r, CY_COORD_ROOTWINDOW, nullptr, nullptr);
        painter->FillRectangle(Cy_Brush(Cy_Colorref::FromValue(m_colour)), r);
        return 0;
    }

private:
    uint32_t m_colour;
};

struct NativeSide {
    Cy_PlatformGlobal* global = nullptr;
    Cy_ObjectPtrT<Cy_Window> window;
    Cy_ObjectPtrT<Cy_ContainerCanvas> root;
    std::vector<Cy_ObjectPtrT<Cy_Canvas>> canvases;
    std::vector<Cy_ObjectPtrT<Cy_Object>> objects;

    bool Open(const Layout& layout)
    {
        global = new Cy_PlatformGlobal();
        global->AddRef();
        root = new Cy_ContainerCanvas();
        objects.emplace_back(new BoxObject(0xFFFFFFFF));
        root->Create(objects.back(), nullptr, nullptr, Cy_Rect(0, 0, kWidth, kHeight), 0, 0);
        for (int i = 0; i < kBoxes; ++i) {
            Cy_ObjectPtrT<Cy_Canvas> canvas(new Cy_Canvas());
            objects.emplace_back(new BoxObject(BoxColour(i)));
            canvas->Create(objects.back(), root, nullptr,
                           Cy_Rect(layout.x[i], layout.y[i], layout.x[i] + kBox, layout.y[i] + kBox), 0, 0);
            canvases.push_back(canvas);
        }
        window = new Cy_Window();
        window->AttachCanvas(root, 0);
        if (window->Create(WS_VISIBLE | WS_POPUP, 700, 0, kWidth, kHeight, nullptr) != 1)
            return false;
        window->InvalidateWindow();
        window->UpdateWindow();
        Pump();
        return true;
    }
    static void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
    void Round(int round, Layout& layout)
    {
        for (int m = 1; m <= kMoves; ++m) {
            const int i = m % kBoxes;
            Place(i, m, round, layout.x[i], layout.y[i]);
            // Setting the rectangle repaints nothing by itself: the old and
            // the new place are invalidated in the window.
            const Cy_Rect old = canvases[i]->GetCanvasRect();
            const Cy_Rect moved(layout.x[i], layout.y[i], layout.x[i] + kBox, layout.y[i] + kBox);
            window->InvalidateRect(&old, 1);
            canvases[i]->SetCanvasRect(moved);
            window->InvalidateRect(&moved, 1);
            if (m % kMovesPerRepaint == 0)
                window->UpdateWindow();
        }
        Pump();
    }
    HWND Hwnd() { return window->GetWindowHandle(); }
};

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    plat::headless::Reset();
    lumrt::Cy_PreRenderManager* manager = lumrt::Cy_PreRenderManager::GetManager();
    manager->Init();
    if (manager->Start() != 0)
        return 1;

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = RuntimeSide::Proc;
    wc.lpszClassName = u"LumSGGeometryBench";
    RegisterClassExW(&wc);
    HWND hwnd = CreateWindowExW(0, wc.lpszClassName, u"", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr,
                                nullptr, nullptr, nullptr);

    Layout runtimeLayout, nativeLayout;
    runtimeLayout.Start(0);
    nativeLayout.Start(0);
    RuntimeSide runtime;
    RuntimeSide::s_side = &runtime;
    NativeSide native;
    if (!hwnd || !runtime.Open(hwnd, runtimeLayout) || !native.Open(nativeLayout)) {
        std::fprintf(stderr, "sg geometry bench: set-up failed\n");
        return 1;
    }
    runtime.Present();
    runtime.Settle();
    if (!CheckPixels("runtime", hwnd, runtimeLayout) || !CheckPixels("native", native.Hwnd(), nativeLayout) ||
        !SamePictures(hwnd, native.Hwnd()))
        return 1;

    Samples ours, paced, theirs;
    int coalescedRenders = 0;
    for (int round = 1; round <= rounds; ++round) {
        bool settled = true;
        // Paced first, so that both sides end each round on one layout.
        int before = runtime.graph.renders.load();
        paced.seconds.push_back(Time([&] { settled = runtime.Round(round + rounds, runtimeLayout, true); }));
        if (!settled || runtime.graph.renders.load() - before < kMoves / kMovesPerRepaint) {
            std::fprintf(stderr, "runtime: a paced refresh did not render\n");
            return 1;
        }
        before = runtime.graph.renders.load();
        ours.seconds.push_back(Time([&] { settled = runtime.Round(round, runtimeLayout, false); }));
        coalescedRenders += runtime.graph.renders.load() - before;
        theirs.seconds.push_back(Time([&] { native.Round(round, nativeLayout); }));
        if (!settled || !CheckPixels("runtime", hwnd, runtimeLayout) ||
            !CheckPixels("native", native.Hwnd(), nativeLayout) || !SamePictures(hwnd, native.Hwnd()))
            return 1;
    }
    std::printf("100,000 moves of 100 boxes, a repaint every 10 (%d rounds, pixels checked):\n", rounds);
    std::printf("  runtime, queued commands + refreshes: min %.1f ms, median %.1f ms (%.0f ns a move)\n",
                ours.Min() * 1e3, ours.Median() * 1e3, ours.Median() * 1e9 / kMoves);
    std::printf("  (renders: %.0f a round of %d refreshes; the rest met a later one in their batch)\n",
                double(coalescedRenders) / rounds, kMoves / kMovesPerRepaint);
    std::printf("  runtime, each refresh rendered, waited for and presented:\n"
                "                                        min %.1f ms, median %.1f ms (%.0f ns a move)\n",
                paced.Min() * 1e3, paced.Median() * 1e3, paced.Median() * 1e9 / kMoves);
    std::printf("  native canvas road (peer):            min %.1f ms, median %.1f ms (%.0f ns a move)\n",
                theirs.Min() * 1e3, theirs.Median() * 1e3, theirs.Median() * 1e9 / kMoves);
    if (argc > 2) {
        plat::WindowPixels left, right;
        if (!plat::ReadWindowPixels(hwnd, &left) || !plat::ReadWindowPixels(native.Hwnd(), &right))
            return 1;
        std::vector<uint8_t> both(size_t(kWidth) * 2 * kHeight * 4);
        for (int y = 0; y < kHeight; ++y) {
            std::memcpy(&both[size_t(y) * kWidth * 8], &left.bgra[size_t(y) * kWidth * 4], size_t(kWidth) * 4);
            std::memcpy(&both[size_t(y) * kWidth * 8 + size_t(kWidth) * 4], &right.bgra[size_t(y) * kWidth * 4],
                        size_t(kWidth) * 4);
        }
        std::ofstream(argv[2], std::ios::binary)
            << plat::EncodePng(both.data(), kWidth * 2, kHeight, kWidth * 8, plat::PixelOrder::BGRA, false);
    }
    manager->Stop();
    return 0;
}
