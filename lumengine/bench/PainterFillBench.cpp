// The painter's fills on a form-sized scene, beside the native engine's
// painter drawing the same scene into the same 800 x 600 pixels: the form
// cleared, a grid of panels and buttons as whole-pixel rectangles, rounded
// buttons from the corner maps, rounded clips filled through their
// coverage region, and half-opaque overlays. Every call goes through the
// painters' public members, as a form's paint would.
//
// Before the clock, each side draws the scene once and the two buffers are
// compared: every pixel within 2 levels per channel, but for the rounded
// edges, where the two engines' coverage rules may differ by a few levels
// (at most kEdgeTolerance); a larger difference ends the run. Rounds
// alternate which side goes first; printed are the min and median
// milliseconds of one scene and the ratio of medians.
//
// LUMENGINE_PAINTER_BENCH_SAVE=<file> writes the runtime's scene out to
// look at it.
//
//   lumengine_painter_fill_bench [rounds]
#include "lumengine/graphics/painter/Cy_Painter.h"

#include "../../lumcore/bench/BenchTiming_p.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "platform/image/PngWrite.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

using lum_bench::Samples;
using lum_bench::Time;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kTolerance = 2;
constexpr int kEdgeTolerance = 40;

struct Colour {
    uint8_t r, g, b, a;
};
constexpr Colour kForm{240, 240, 240, 255};
constexpr Colour kPanel{255, 255, 255, 255};
constexpr Colour kButton{60, 120, 200, 255};
constexpr Colour kAccent{220, 80, 40, 255};
constexpr Colour kOverlay{20, 20, 20, 255};

// The scene as a list of calls both sides make in the same order.
template <class Side>
void Scene(Side& s)
{
    s.Clear(kForm);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 4; ++col) {
            const int x = 10 + col * 196, y = 10 + row * 97;
            s.Rect(x, y, x + 186, y + 87, kPanel);
            for (int k = 0; k < 3; ++k)
                s.Rect(x + 8, y + 8 + k * 14, x + 120, y + 18 + k * 14, kOverlay);  // label boxes
            s.RoundRect(x + 130, y + 10, x + 178, y + 34, 4, kButton);
            s.ClippedRoundFill(x + 10, y + 52, x + 176, y + 80, 8, kAccent);
            s.OpacityRect(x + 100, y + 40, x + 170, y + 70, 50, kButton);
        }
}

struct RuntimeSide {
    lumrt::Cy_WindowImageBitmap bitmap;
    lumrt::Cy_Painter painter;

    RuntimeSide()
    {
        if (bitmap.Init(kWidth, kHeight) != 1)
            std::abort();
    }
    static lumrt::Cy_Colorref C(Colour c) { return lumrt::Cy_Colorref{c.b, c.g, c.r, c.a}; }
    void Clear(Colour c)
    {
        const lumrt::Cy_Rect all{0, 0, kWidth, kHeight};
        painter.AttachWindowBitmap(&bitmap, &all, C(c), 0);
    }
    void Rect(int l, int t, int r, int b, Colour c) { painter.FillRectangle(lumrt::Cy_Brush(C(c)), {l, t, r, b}); }
    void RoundRect(int l, int t, int r, int b, int radius, Colour c)
    {
        painter.FillRoundRectShape({l, t, r, b}, radius, radius, C(c));
    }
    void ClippedRoundFill(int l, int t, int r, int b, int radius, Colour c)
    {
        painter.PushClip();
        painter.SetClippingRoundRect({l, t, r, b}, radius, radius, 15);
        painter.FillClipRegion(lumrt::Cy_Brush(C(c)), {l, t, r, b});
        painter.PopClip();
    }
    void OpacityRect(int l, int t, int r, int b, int percent, Colour c)
    {
        painter.PushOpacity(percent);
        Rect(l, t, r, b, c);
        painter.PopOpacity();
    }
    const uint32_t* Pixels() const { return bitmap.bits; }
};

struct NativeSide {
    ::Cy_Painter* painter = new ::Cy_Painter();

    NativeSide()
    {
        painter->AddRef();
        if (painter->GetWindowImageBitmap().Init(kWidth, kHeight) != 1)
            std::abort();
    }
    ~NativeSide() { painter->Release(); }
    static ::Cy_Colorref C(Colour c) { return ::Cy_Colorref(c.r, c.g, c.b, c.a); }
    void Clear(Colour c)
    {
        const ::Cy_Rect all(0, 0, kWidth, kHeight);
        (void)painter->GetWindowImageBitmap().CopyBufferToImage(&all, C(c), 0);
    }
    void Rect(int l, int t, int r, int b, Colour c) { painter->FillRectangle(::Cy_Brush(C(c)), ::Cy_Rect(l, t, r, b)); }
    void RoundRect(int l, int t, int r, int b, int radius, Colour c)
    {
        painter->FillRoundRect(::Cy_Brush(C(c)), ::Cy_Rect(l, t, r, b), radius, radius, 15);
    }
    void ClippedRoundFill(int l, int t, int r, int b, int radius, Colour c)
    {
        painter->BeginClipping();
        painter->SetClippingRoundRect(::Cy_Rect(l, t, r, b), radius, radius, 15);
        Rect(l, t, r, b, c);
        painter->EndClipping();
    }
    void OpacityRect(int l, int t, int r, int b, int percent, Colour c)
    {
        const double saved = painter->BeginOpacity(percent);
        Rect(l, t, r, b, c);
        painter->EndOpacity(saved);
    }
    const uint32_t* Pixels() const { return painter->GetWindowImageBitmap().GetPixels(); }
};

// The largest channel difference of two pixels (alpha left out: an
// ordinary window's fourth byte means nothing).
int Difference(uint32_t a, uint32_t b)
{
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8)
        most = std::max(most, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return most;
}

// A pixel where the two coverage rules may disagree: one whose four
// neighbours are not all the same colour in the runtime's result.
bool OnAnEdge(const uint32_t* px, int x, int y)
{
    const uint32_t c = px[y * kWidth + x] & 0xFFFFFFu;
    const int xs[4] = {x - 1, x + 1, x, x}, ys[4] = {y, y, y - 1, y + 1};
    for (int i = 0; i < 4; ++i)
        if (xs[i] >= 0 && xs[i] < kWidth && ys[i] >= 0 && ys[i] < kHeight &&
            (px[ys[i] * kWidth + xs[i]] & 0xFFFFFFu) != c)
            return true;
    return false;
}

bool SameScene(const RuntimeSide& runtime, const NativeSide& native)
{
    int worst = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const int d = Difference(runtime.Pixels()[y * kWidth + x], native.Pixels()[y * kWidth + x]);
            const int allowed = OnAnEdge(runtime.Pixels(), x, y) ? kEdgeTolerance : kTolerance;
            if (d > allowed) {
                std::fprintf(stderr, "pixel %d,%d differs by %d: %08x beside %08x\n", x, y, d,
                             runtime.Pixels()[y * kWidth + x], native.Pixels()[y * kWidth + x]);
                return false;
            }
            worst = std::max(worst, d);
        }
    std::printf("scenes agree (largest difference %d levels)\n", worst);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    constexpr int kScenesPerSample = 20;
    RuntimeSide runtime;
    NativeSide native;
    Scene(runtime);
    Scene(native);
    if (const char* save = std::getenv("LUMENGINE_PAINTER_BENCH_SAVE"))
        std::ofstream(save, std::ios::binary) << plat::EncodePng(runtime.Pixels(), kWidth, kHeight, kWidth * 4,
                                                                 plat::PixelOrder::BGRA, false);
    if (!SameScene(runtime, native))
        return 1;

    Samples ours, theirs;
    for (int round = 0; round < rounds; ++round) {
        auto one = [&] {
            ours.seconds.push_back(Time([&] {
                for (int i = 0; i < kScenesPerSample; ++i)
                    Scene(runtime);
            }) / kScenesPerSample);
        };
        auto other = [&] {
            theirs.seconds.push_back(Time([&] {
                for (int i = 0; i < kScenesPerSample; ++i)
                    Scene(native);
            }) / kScenesPerSample);
        };
        if (round % 2) {
            one();
            other();
        } else {
            other();
            one();
        }
    }
    std::printf("%-28s %10s %10s\n", "form scene (800 x 600)", "min ms", "median ms");
    std::printf("%-28s %10.3f %10.3f\n", "runtime painter", ours.Min() * 1e3, ours.Median() * 1e3);
    std::printf("%-28s %10.3f %10.3f\n", "native painter", theirs.Min() * 1e3, theirs.Median() * 1e3);
    std::printf("ratio of medians (runtime / native): %.2f\n", ours.Median() / theirs.Median());
    return 0;
}
