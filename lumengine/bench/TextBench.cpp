// Text labels beside the native engine's text and cairo: 10,000 short
// labels ("Item N") drawn into one 1024 x 1024 back buffer at DejaVu Sans
// 9 points (12 pixels), every glyph already cached on each side. Ours goes
// through the painter's point form (face lookup, UTF-16 decoding, glyph
// lookup under the font lock, the alpha-mask rasteriser and the render
// core); the native engine through its rasteriser's DrawText over its own
// glyph table; cairo through cairo_show_glyphs with glyph indices and
// positions made ready outside the timing.
// Before timing, a check draws the labels once on each side and compares
// the ink (the three rasterise the outlines each their own way, so single
// pixels differ). Without arguments the rows run as eleven repetitions
// interleaved at random and report their median and best.
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/window/Cy_WindowImageBitmap.h"

#include "lumpaint/PlatformLib/Raster/Cy_VGFontFace.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 1024;
constexpr int kLabels = 10000;

struct Label
{
    std::string text;
    std::u16string wide;
    int x, y;
};

std::vector<Label> MakeLabels()
{
    std::vector<Label> labels;
    for (int i = 0; i < kLabels; ++i) {
        const std::string text = "Item " + std::to_string(i);
        labels.push_back({text, std::u16string(text.begin(), text.end()), (i % 12) * 84 + 2, 14 + ((i / 12) % 72) * 14});
    }
    return labels;
}

double Best(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

void UseTestFonts()
{
    char resolved[PATH_MAX];
    if (realpath(LUMENGINE_FONT_CONFIG, resolved))
        setenv("FONTCONFIG_FILE", resolved, 1);
}

class Ours
{
public:
    explicit Ours(uint32_t* pixels)
    {
        bitmap_.Init(kSide, kSide);
        const lumrt::Cy_Rect all{0, 0, kSide, kSide};
        painter_.AttachWindowBitmap(&bitmap_, &all, lumrt::Cy_Colorref{255, 255, 255, 255}, 0);
        painter_.renderBuffer.pixels = pixels;
        font_.face = lumrt::Cy_XString(u"DejaVu Sans");
        font_.height = lumrt::Cy_VGFontInfo::GetFontHeight(9);
        font_.flags = lumrt::Cy_VGFontInfo::kSmooth;
    }
    ~Ours() { painter_.renderBuffer.pixels = bitmap_.bits; }
    void Draw(const std::vector<Label>& labels)
    {
        for (const Label& l : labels)
            painter_.CyDrawText(font_, lumrt::Cy_Colorref{0, 0, 0, 255}, l.x, l.y, l.wide.data(), int(l.wide.size()),
                                8);
    }

private:
    lumrt::Cy_WindowImageBitmap bitmap_;
    lumrt::Cy_Painter painter_;
    lumrt::Cy_VGFontInfo font_;
};

class Native
{
public:
    explicit Native(uint32_t* pixels) { context_.AttachTarget(pixels, kSide, kSide, false); }
    void Draw(const std::vector<Label>& labels)
    {
        for (const Label& l : labels)
            context_.DrawText(face_, l.x, l.y, l.text.data(), int32_t(l.text.size()), 0xFF000000u, nullptr);
    }

private:
    ::Cy_VGRasterizer context_;
    ::Cy_VGFontFace* face_ = ::Cy_VGFontFace::Find(::Cy_VGFontInfo("DejaVu Sans", 9, 16));
};

class Cairo
{
public:
    Cairo(uint32_t* pixels, const std::vector<Label>& labels)
    {
        surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32,
                                                       kSide, kSide, kSide * 4);
        cr_ = cairo_create(surface_);
        cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr_, 12);
        cairo_set_source_rgba(cr_, 0, 0, 0, 1);
        cairo_scaled_font_t* font = cairo_get_scaled_font(cr_);
        for (const Label& l : labels) {
            cairo_glyph_t* glyphs = nullptr;
            int count = 0;
            cairo_scaled_font_text_to_glyphs(font, l.x, l.y, l.text.c_str(), int(l.text.size()), &glyphs, &count,
                                             nullptr, nullptr, nullptr);
            runs_.emplace_back(glyphs, glyphs + count);
            cairo_glyph_free(glyphs);
        }
    }
    ~Cairo()
    {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    void Draw()
    {
        for (const auto& run : runs_)
            cairo_show_glyphs(cr_, run.data(), int(run.size()));
        cairo_surface_flush(surface_);
    }

private:
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::vector<std::vector<cairo_glyph_t>> runs_;
};

double Ink(const std::vector<uint32_t>& pixels)
{
    double ink = 0;
    for (uint32_t p : pixels)
        ink += 255 - int(p & 255);
    return ink;
}

// Runs first: each side's labels once into a fresh white buffer; the ink
// of ours against each peer's.
void BM_LabelsCheck(benchmark::State& state)
{
    const std::vector<Label> labels = MakeLabels();
    std::vector<uint32_t> ours(size_t(kSide) * kSide, 0xFFFFFFFF), native(ours), cairo(ours);
    Ours(ours.data()).Draw(labels);
    Native(native.data()).Draw(labels);
    Cairo(cairo.data(), labels).Draw();
    for (auto _ : state)
        benchmark::DoNotOptimize(ours.data());
    const double a = Ink(ours), b = Ink(native), c = Ink(cairo);
    state.counters["ink_vs_native"] = b > 0 ? a / b : 0;
    state.counters["ink_vs_cairo"] = c > 0 ? a / c : 0;
    if (b <= 0 || c <= 0 || std::abs(a / b - 1) > 0.1 || std::abs(a / c - 1) > 0.1)
        state.SkipWithError("the labels' ink differs by more than 10% between the sides");
}
BENCHMARK(BM_LabelsCheck)->Iterations(1);

template <typename Side>
void Run(benchmark::State& state, Side& side, const std::vector<Label>& labels)
{
    side.Draw(labels);  // fills the glyph cache
    for (auto _ : state) {
        side.Draw(labels);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}

void BM_LabelsPainter(benchmark::State& state)
{
    const std::vector<Label> labels = MakeLabels();
    std::vector<uint32_t> pixels(size_t(kSide) * kSide, 0xFFFFFFFF);
    Ours side(pixels.data());
    Run(state, side, labels);
}
BENCHMARK(BM_LabelsPainter)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Best);

void BM_LabelsNative(benchmark::State& state)
{
    const std::vector<Label> labels = MakeLabels();
    std::vector<uint32_t> pixels(size_t(kSide) * kSide, 0xFFFFFFFF);
    Native side(pixels.data());
    Run(state, side, labels);
}
BENCHMARK(BM_LabelsNative)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Best);

void BM_LabelsCairo(benchmark::State& state)
{
    const std::vector<Label> labels = MakeLabels();
    std::vector<uint32_t> pixels(size_t(kSide) * kSide, 0xFFFFFFFF);
    Cairo cairo(pixels.data(), labels);
    cairo.Draw();
    for (auto _ : state) {
        cairo.Draw();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_LabelsCairo)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Best);

}  // namespace

int main(int argc, char** argv)
{
    UseTestFonts();
    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=11";
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    if (argc == 1)
        args.insert(args.end(), {repetitions, interleaved, aggregates});
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
