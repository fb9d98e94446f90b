// The cost of a big form on the screen: painting it whole and repainting
// one component, moving the mouse over it and walking it with Tab.
//
// The form: 1,000 components built from a parsed definition, 40 columns of
// 25 rows of 28 x 22 boxes on a 31 x 26 grid in a 1240 x 650 window of the
// headless window layer, each with its background colour and a 1-pixel
// solid border (non-client), the form's own background behind them; the
// form's canvas is the window's root canvas.
//
//   floor   the rasteriser's opaque fill of the window's area (the fill
//           the rasteriser bench measures), one colour over every pixel
//   cairo   the same shapes with Cairo on an image surface of the same
//           size, anti-aliasing off: the form's background, then for each
//           component its border rectangle and its background inside it
//   full    the whole window invalidated and painted through the paint
//           road (every canvas's hooks, clips and skip rectangles) into
//           the window's back buffer and presented
//   one     one component asks to be repainted and the window paints
//           what that invalidated
//   alone   that component drawn alone with Cairo as its repaint has it
//           drawn: the form's background over its rectangle, its border
//           and its background
//   two     two components in opposite corners of the window ask to be
//           repainted and the window paints what they invalidated in one
//           paint; beside it Cairo draws the two alone
//   move    one mouse move given to the window layer as a user's pointer
//           gives it and dispatched: hit test, the canvas's message record,
//           the component's dispatch, leaving one component and entering
//           the next; the pointer walks the grid so that every move lands
//           on another component
//   tab     one Tab key pressed on the focused component: the form finds
//           the next component by tab order and focuses it; a walk of the
//           form
//
// The engines run interleaved, round by round. Before any time counts each
// is checked once: ours and Cairo's images agree on every pixel, and so
// do they after Cairo draws one cleared component alone; known
// pixels of known components carry their colours; a one-component repaint
// changes that component's pixels and nothing else, and so does a
// two-component repaint with its two; every move reaches
// the component under the pointer; a Tab walk visits every component once
// and comes back to the first. Printed: min and median of each, per
// operation, and ratios to the floor. Allocations per mouse move (in the
// steady state, and in the first pass after a Tab walk) and per Tab step
// are counted as the form bench counts them (glibc's malloc replaced by a
// counting forwarder; not in sanitizer builds).
//
//   lumcore_form_paint_bench [rounds]
#include "BenchTiming_p.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGShapeRenderers.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "tests/doubles/Cy_TestLoadComponents.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// --- counting the allocator's calls --------------------------------------------------------

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define LUM_BENCH_NO_COUNTING 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define LUM_BENCH_NO_COUNTING 1
#endif

using lum_bench::Now;
using lum_bench::Samples;
using lum_bench::Time;

namespace {

std::atomic<uint64_t> g_allocations{0};

inline void Count()
{
    g_allocations.store(g_allocations.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

}  // namespace

#ifndef LUM_BENCH_NO_COUNTING
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);

void* malloc(size_t size) noexcept
{
    Count();
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept
{
    Count();
    return __libc_calloc(count, size);
}

void* realloc(void* block, size_t size) noexcept
{
    Count();
    return __libc_realloc(block, size);
}
}
constexpr bool kCounting = true;
#else
constexpr bool kCounting = false;
#endif

namespace {

constexpr int kColumns = 40;
constexpr int kRows = 25;
constexpr int kComponents = kColumns * kRows;
constexpr int kPitchX = 31, kPitchY = 26;
constexpr int kBoxWidth = 28, kBoxHeight = 22;
constexpr int kWidth = kColumns * kPitchX, kHeight = kRows * kPitchY;
constexpr uint32_t kFormColour = 0xFFF4F1EA;
constexpr uint32_t kBorderColour = 0xFF5A6470;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "check failed: %s\n", what);
    std::exit(1);
}

// Component i's background, opaque, one of a few hundred colours.
uint32_t BoxColour(int i)
{
    return 0xFF000000u | uint32_t((i * 37) % 200 + 40) << 16 | uint32_t((i * 91) % 200 + 40) << 8 |
           uint32_t((i * 53) % 200 + 40);
}

Cy_Rect BoxRect(int i)
{
    const int x = (i % kColumns) * kPitchX + 2, y = (i / kColumns) * kPitchY + 2;
    return Cy_Rect(x, y, x + kBoxWidth, y + kBoxHeight);
}

std::string Hex(uint32_t argb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", argb & 0xFFFFFF);
    return text;
}

std::string Definition()
{
    std::string text = "<FDL version=\"2.0\"><Form id=\"paint\"><Layout>\n";
    for (int i = 0; i < kComponents; ++i) {
        const Cy_Rect r = BoxRect(i);
        text += "<PaintBox id=\"b" + std::to_string(i) + "\" left=\"" + std::to_string(r.left) + "\" top=\"" +
                std::to_string(r.top) + "\" width=\"" + std::to_string(kBoxWidth) + "\" height=\"" +
                std::to_string(kBoxHeight) + "\" taborder=\"" + std::to_string(i) + "\" background=\"" +
                Hex(BoxColour(i)) + "\" border=\"1px solid " + Hex(kBorderColour) + "\"/>\n";
    }
    return text + "</Layout></Form></FDL>\n";
}

// A plain component that counts the mouse moves that reach it.
class PaintBox : public Cy_Component {
public:
    int32_t ProcessMessageMap(void* message, int& handled) override
    {
        if (static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message)->code == CYWM_MOUSEMOVE)
            ++moves;
        return Cy_Component::ProcessMessageMap(message, handled);
    }
    int moves = 0;
};

// --- the engine's side --------------------------------------------------------------------

class Engine {
public:
    Engine()
    {
        plat::headless::Reset();
        if (global->InitClassRegistry() != 0)
            Fail("class registry");
        Cy_ClassObjectManager& classes = global->GetClassObjectManager();
        if (classes.AddClassObject("PaintBox", boxClass.Get()) != 1)
            Fail("class registration");
        formClass->SetOwningManager(&classes);
        form->SetPlatformGlobal(global.Get());
        form->SetClassObjectBase(formClass.Get());
        form->SetUrl(Cy_XString("http://host/app/paint.xfdl"));
        // Created as the application creates a form, so that it is a base
        // form that sees the keys of its components first.
        if (form->RunOnCreate(nullptr, nullptr, nullptr, 0) != 0)
            Fail("form creation");
        const std::string text = Definition();
        doc = new Cy_XmlDoc();
        if (!doc->LoadXML(text.c_str(), int(text.size())) || form->LoadUrl(doc.Get(), nullptr, 0) != 0)
            Fail("form build");
        if (form->GetComponentObjectCount() != kComponents)
            Fail("component count");
        (void)form->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString(Hex(kFormColour).c_str())));
        const Cy_Rect all(0, 0, kWidth, kHeight);
        if (form->CreateCanvas(nullptr, nullptr, nullptr, all, 0,
                               form->GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT) != 0)
            Fail("form canvas");
        for (int i = 0; i < kComponents; ++i) {
            Cy_Component* box = Box(i);
            if (box->CreateCanvas(nullptr, form->GetComponentCanvas(), nullptr, box->position->GetRect(), 0,
                                  box->GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT | CY_CANVAS_TABSTOP) != 0)
                Fail("component canvas");
        }
        (void)form->RunOnCreated();
        form->Cy_Component::MovePosition(all);
        window = new Cy_Window();
        window->AttachCanvas(form->GetComponentCanvas(), 0);
        if (window->Create(WS_VISIBLE | WS_POPUP, 0, 0, kWidth, kHeight, nullptr) != 1)
            Fail("window");
        Pump();
    }
    ~Engine()
    {
        window->Destroy();
        Pump();
        window->DetachCanvas();
        for (int i = form->GetComponentObjectCount() - 1; i >= 0; --i)
            (void)Box(i)->DestroyComponentCanvas(Box(i));
        (void)form->DestroyComponentCanvas(form.Get());
        form->Destroy();
        global->Close();
        plat::headless::Reset();
    }

    PaintBox* Box(int i) { return static_cast<PaintBox*>(form->GetComponentObject(i)); }

    // The application's loop: the window's own look at each message first.
    void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (window && msg.hwnd == window->GetWindowHandle() && window->WalkPreTranslateTree(msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    [[gnu::noinline]] void PaintAll()
    {
        (void)form->GetComponentCanvas()->RedrawCanvas(4);
        window->UpdateWindow();
        Pump();
    }

    // The timed operations stay out of line, so that a profiler can
    // collect one of them alone (callgrind's --toggle-collect).
    [[gnu::noinline]] void PaintOne(int i)
    {
        Box(i)->Redraw(4);
        window->UpdateWindow();
        Pump();
    }

    [[gnu::noinline]] void PaintTwo(int i, int j)
    {
        Box(i)->Redraw(4);
        Box(j)->Redraw(4);
        window->UpdateWindow();
        Pump();
    }

    // The pointer moved as a user moves it: the window layer's cursor goes
    // along, so the window keeps the pointer and reports no leave.
    [[gnu::noinline]] void MoveTo(int x, int y)
    {
        plat::headless::MouseMove(x, y);
        Pump();
    }

    [[gnu::noinline]] void Tab()
    {
        (void)PostMessageW(window->GetWindowHandle(), WM_KEYDOWN, VK_TAB, 0);
        (void)PostMessageW(window->GetWindowHandle(), WM_KEYUP, VK_TAB, 0);
        Pump();
    }

    // The component whose canvas has the focus, or -1.
    int Focused()
    {
        Cy_Canvas* focus = global->GetGlobalFocusedWindow();
        for (int i = 0; focus && i < kComponents; ++i)
            if (Box(i)->canvas.Get() == focus)
                return i;
        return -1;
    }

    plat::WindowPixels Shown()
    {
        plat::WindowPixels image;
        if (!plat::ReadWindowPixels(window->GetWindowHandle(), &image))
            Fail("read back");
        return image;
    }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_ObjectPtrT<Cy_TestLoadClass<PaintBox>> boxClass = new Cy_TestLoadClass<PaintBox>("PaintBox");
    Cy_ObjectPtrT<Cy_ClassObject> formClass = new Cy_ClassObject();
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
    Cy_ObjectPtrT<Cy_Window> window;
};

// --- the others ---------------------------------------------------------------------------

struct Floor {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t(kWidth) * kHeight, 0);
    Cy_VGRasterizer context;
    Cy_VGRectRenderer rect;
    uint32_t colour = 0xFF204080u;
    Floor()
    {
        context.AttachTarget(pixels.data(), kWidth, kHeight, false);
        rect.SetRect(0, 0, kWidth, kHeight);
    }
    void Fill()
    {
        context.FillBandsWithColor(&rect, colour);
        colour ^= 0x00010101u;
    }
};

struct Cairo {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(size_t(kWidth) * kHeight, 0);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, kWidth, kHeight, kWidth * 4);
    cairo_t* cr = cairo_create(surface);
    Cairo() { cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE); }
    ~Cairo()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    static void Source(cairo_t* cr, uint32_t argb)
    {
        cairo_set_source_rgb(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0);
    }
    void Draw()
    {
        Source(cr, kFormColour);
        cairo_rectangle(cr, 0, 0, kWidth, kHeight);
        cairo_fill(cr);
        for (int i = 0; i < kComponents; ++i) {
            Box(i);
        }
        cairo_surface_flush(surface);
    }
    // Component i alone, as its repaint has it drawn: the form's background
    // over its rectangle, then its border and its background.
    void DrawOne(int i)
    {
        const Cy_Rect r = BoxRect(i);
        Source(cr, kFormColour);
        cairo_rectangle(cr, r.left, r.top, kBoxWidth, kBoxHeight);
        cairo_fill(cr);
        Box(i);
        cairo_surface_flush(surface);
    }
    void Box(int i)
    {
        const Cy_Rect r = BoxRect(i);
        Source(cr, kBorderColour);
        cairo_rectangle(cr, r.left, r.top, kBoxWidth, kBoxHeight);
        cairo_fill(cr);
        Source(cr, BoxColour(i));
        cairo_rectangle(cr, r.left + 1, r.top + 1, kBoxWidth - 2, kBoxHeight - 2);
        cairo_fill(cr);
    }
};

// --- checks -------------------------------------------------------------------------------

uint32_t At(const plat::WindowPixels& image, int x, int y)
{
    const uint8_t* p = &image.bgra[(size_t(y) * image.width + x) * 4];
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void CheckPaint(Engine& engine, Cairo& cairo)
{
    engine.PaintAll();
    cairo.Draw();
    const plat::WindowPixels shown = engine.Shown();
    if (shown.width != kWidth || shown.height != kHeight)
        Fail("window size");
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (At(shown, x, y) != cairo.pixels[size_t(y) * kWidth + x])
                ++differing;
    if (differing)
        std::fprintf(stderr, "%d pixels differ from Cairo's\n", differing);
    for (int i : {0, 123, 517, kComponents - 1}) {
        const Cy_Rect r = BoxRect(i);
        if (At(shown, r.left + 5, r.top + 5) != BoxColour(i) || At(shown, r.left, r.top + 5) != kBorderColour ||
            At(shown, r.right, r.top + 5) != kFormColour)
            Fail("known pixels of a component");
    }
    if (differing)
        Fail("ours and Cairo's images differ");
    // Cairo's drawing of one component alone puts back the same pixels.
    for (int y = 0; y < kBoxHeight; ++y)
        std::fill_n(&cairo.pixels[size_t(BoxRect(123).top + y) * kWidth + BoxRect(123).left], kBoxWidth, 0u);
    cairo.DrawOne(123);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (At(shown, x, y) != cairo.pixels[size_t(y) * kWidth + x])
                Fail("Cairo's drawing of one component alone");

    // Components given another colour repaint their own pixels and no
    // others: one, then two in opposite corners in one paint.
    const std::vector<int> targetSets[] = {{517}, {3, kComponents - 1 - 3}};
    for (const std::vector<int>& targets : targetSets) {
        for (int i : targets)
            (void)engine.Box(i)->SetProperty(Cy_XString("background"), Cy_Variant(Cy_XString("#102030")));
        engine.window->UpdateWindow();
        engine.Pump();
        const plat::WindowPixels changed = engine.Shown();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                bool inside = false;
                for (int i : targets) {
                    const Cy_Rect r = BoxRect(i);
                    inside = inside || (x > r.left && x < r.right - 1 && y > r.top && y < r.bottom - 1);
                }
                if (At(changed, x, y) != (inside ? 0xFF102030u : At(shown, x, y)))
                    Fail(targets.size() == 1 ? "a one-component repaint" : "a two-component repaint");
            }
        for (int i : targets)
            (void)engine.Box(i)->SetProperty(Cy_XString("background"),
                                             Cy_Variant(Cy_XString(Hex(BoxColour(i)).c_str())));
        if (targets.size() == 1)
            engine.PaintOne(targets[0]);
        else
            engine.PaintTwo(targets[0], targets[1]);
        if (engine.Shown().bgra != shown.bgra)
            Fail("the components' own colours back");
    }
}

void CheckMoves(Engine& engine)
{
    for (int i = 0; i < kComponents; ++i) {
        const Cy_Rect r = BoxRect(i);
        const int before = engine.Box(i)->moves;
        engine.MoveTo(r.left + 3 + i % 7, r.top + 4 + i % 5);
        if (engine.Box(i)->moves != before + 1)
            Fail("a move did not reach the component under the pointer");
    }
}

void CheckTabWalk(Engine& engine)
{
    (void)engine.Box(0)->SetFocus();
    engine.Pump();
    if (engine.Focused() != 0)
        Fail("focus on the first component");
    for (int i = 1; i <= kComponents; ++i) {
        engine.Tab();
        if (engine.Focused() != i % kComponents)
            Fail("Tab walks the components in tab order and wraps");
    }
}

// --- measuring ----------------------------------------------------------------------------

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    constexpr int kPaints = 10;    // full repaints per round
    constexpr int kOnes = 200;     // one-component repaints per round
    constexpr int kMoves = 2000;   // mouse moves per round
    Engine engine;
    Floor floor;
    Cairo cairo;

    CheckPaint(engine, cairo);
    CheckMoves(engine);
    CheckTabWalk(engine);

    // Allocations, untimed. The first pass of moves after the walk meets
    // every component in a state its pointer has not seen it in yet (no
    // longer focused); the second pass is the steady state.
    uint64_t firstMoveAllocations = 0, moveAllocations = 0, tabAllocations = 0;
    {
        for (uint64_t* count : {&firstMoveAllocations, &moveAllocations}) {
            const uint64_t before = g_allocations.load(std::memory_order_relaxed);
            for (int i = 0; i < kMoves; ++i) {
                const Cy_Rect r = BoxRect((i * 7) % kComponents);
                engine.MoveTo(r.left + 4, r.top + 4);
            }
            *count = g_allocations.load(std::memory_order_relaxed) - before;
        }
        const uint64_t tabBefore = g_allocations.load(std::memory_order_relaxed);
        for (int i = 0; i < kComponents; ++i)
            engine.Tab();
        tabAllocations = g_allocations.load(std::memory_order_relaxed) - tabBefore;
    }

    Samples fill, drawCairo, full, one, alone, two, twoAlone, move, tab;
    // Two components in opposite corners: one of the first row's first
    // columns and its mirror in the last row's last columns.
    const auto far = [](int round, int i) { return (round * 7 + i * 3) % 10; };
    for (int round = 0; round < rounds; ++round) {
        fill.seconds.push_back(Time([&] {
                                   for (int i = 0; i < kPaints; ++i)
                                       floor.Fill();
                               }) /
                               kPaints);
        drawCairo.seconds.push_back(Time([&] {
                                        for (int i = 0; i < kPaints; ++i)
                                            cairo.Draw();
                                    }) /
                                    kPaints);
        full.seconds.push_back(Time([&] {
                                   for (int i = 0; i < kPaints; ++i)
                                       engine.PaintAll();
                               }) /
                               kPaints);
        one.seconds.push_back(Time([&] {
                                  for (int i = 0; i < kOnes; ++i)
                                      engine.PaintOne((round * 131 + i * 17) % kComponents);
                              }) /
                              kOnes);
        alone.seconds.push_back(Time([&] {
                                    for (int i = 0; i < kOnes; ++i)
                                        cairo.DrawOne((round * 131 + i * 17) % kComponents);
                                }) /
                                kOnes);
        two.seconds.push_back(Time([&] {
                                  for (int i = 0; i < kOnes; ++i)
                                      engine.PaintTwo(far(round, i), kComponents - 1 - far(round, i));
                              }) /
                              kOnes);
        twoAlone.seconds.push_back(Time([&] {
                                       for (int i = 0; i < kOnes; ++i) {
                                           cairo.DrawOne(far(round, i));
                                           cairo.DrawOne(kComponents - 1 - far(round, i));
                                       }
                                   }) /
                                   kOnes);
        move.seconds.push_back(Time([&] {
                                   for (int i = 0; i < kMoves; ++i) {
                                       const Cy_Rect r = BoxRect((round + i * 7) % kComponents);
                                       engine.MoveTo(r.left + 1 + i % 20, r.top + 1 + i % 15);
                                   }
                               }) /
                               kMoves);
        tab.seconds.push_back(Time([&] {
                                  for (int i = 0; i < kComponents; ++i)
                                      engine.Tab();
                              }) /
                              kComponents);
    }

    std::printf("\n%d components in a %d x %d window, %d rounds\n", kComponents, kWidth, kHeight, rounds);
    std::printf("  %-34s %12s %12s %10s\n", "operation", "min us", "median us", "x floor");
    const auto row = [&](const char* label, const Samples& s) {
        std::printf("  %-34s %12.2f %12.2f %10.2f\n", label, s.Min() * 1e6, s.Median() * 1e6,
                    s.Median() / fill.Median());
    };
    row("floor: opaque fill of the area", fill);
    row("cairo: the same shapes", drawCairo);
    row("full repaint", full);
    row("one-component repaint", one);
    row("cairo: that component alone", alone);
    row("two far components' repaint", two);
    row("cairo: those two alone", twoAlone);
    std::printf("  full repaint / cairo (median): %.2f\n", full.Median() / drawCairo.Median());
    std::printf("  one-component repaint / cairo alone (median): %.2f\n", one.Median() / alone.Median());
    std::printf("  two far components / cairo those two (median): %.2f\n", two.Median() / twoAlone.Median());
    std::printf("  %-34s %12.0f %12.0f ns\n", "mouse move (per message)", move.Min() * 1e9, move.Median() * 1e9);
    std::printf("  %-34s %12.0f %12.0f ns\n", "Tab step (per key)", tab.Min() * 1e9, tab.Median() * 1e9);
    std::printf("  Tab walk of the form: %.2f ms median\n", tab.Median() * kComponents * 1e3);
    if (kCounting)
        std::printf("  allocations: %.2f per mouse move (%.2f in the first pass after a walk), %.2f per Tab step\n",
                    double(moveAllocations) / kMoves, double(firstMoveAllocations) / kMoves,
                    double(tabAllocations) / kComponents);
    return 0;
}
