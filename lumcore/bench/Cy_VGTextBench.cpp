// Text labels beside Cairo: 10,000 short labels drawn into one 1024 x 1024
// surface, once by the rasteriser's DrawText from engine text with every
// glyph already in the face's table, once by cairo_show_glyphs over the
// same FreeType face at the same em. Cairo is handed its glyph indices and
// positions ready made, outside the timing; our side decodes the text and
// looks every glyph up as it draws. Both draw anti-aliased on white: rows
// /0 opaque black over the whole surface, rows /1 half-transparent black
// under a clip box that cuts the outer labels.
// Before timing, a check draws every label once on each side into
// fresh surfaces and compares them (the two rasterise the face's outlines
// each in their own way, so single pixels may differ). Without arguments
// the rows run as eleven repetitions interleaved at random, so both sides
// meet the same load, and report their median and best; arguments go to
// the benchmark library instead.
#include "lumpaint/PlatformLib/Raster/Cy_VGFontFace.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGRasterizer.h"

#include "PlatformLib/Raster/Cy_VGFontFace_p.h"

#include <benchmark/benchmark.h>

#include <cairo-ft.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 1024;
constexpr int kLabels = 10000;

struct Label {
    std::string text;
    int x, y;
};

std::vector<Label> MakeLabels()
{
    std::vector<Label> labels;
    for (int i = 0; i < kLabels; ++i)
        labels.push_back({"Item " + std::to_string(i), (i % 12) * 84 + 2, 14 + ((i / 12) % 72) * 14});
    return labels;
}

double Best(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

Cy_VGFontFace* BenchFace()
{
    return Cy_VGFontFace::Find(Cy_VGFontInfo("DejaVu Sans", 9, 16));
}

// The two styles of the rows: opaque black over the whole surface, and a
// half-transparent black under a clip box that cuts the outer labels.
constexpr Cy_VGRect kClip{40, 100, 980, 900};
uint32_t Colour(bool clipped) { return clipped ? 0x80000000u : 0xFF000000u; }

class Ours {
public:
    Ours(std::vector<uint32_t>& pixels, bool clipped) : colour_(Colour(clipped))
    {
        context_.AttachTarget(pixels.data(), kSide, kSide, false);
        if (clipped)
            context_.SetClip(kClip, nullptr);
    }
    void Draw(const std::vector<Label>& labels)
    {
        for (const Label& l : labels)
            context_.DrawText(face_, l.x, l.y, l.text.data(), int32_t(l.text.size()), colour_, nullptr);
    }

private:
    Cy_VGRasterizer context_;
    Cy_VGFontFace* face_ = BenchFace();
    uint32_t colour_;
};

// Cairo over the same FreeType face at the same em, with the glyph indices
// and positions made ready before any drawing.
class Cairo {
public:
    Cairo(std::vector<uint32_t>& pixels, bool clipped, const std::vector<Label>& labels)
    {
        Cy_VGFontFace* face = BenchFace();
        FT_Face ft = face->Data()->primary->face;
        surface_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, kSide, kSide, kSide * 4);
        cr_ = cairo_create(surface_);
        face_ = cairo_ft_font_face_create_for_ft_face(ft, 0);
        cairo_set_font_face(cr_, face_);
        cairo_set_font_size(cr_, face->EmPixels());
        cairo_set_source_rgba(cr_, 0, 0, 0, (Colour(clipped) >> 24) / 255.0);
        if (clipped) {
            cairo_rectangle(cr_, kClip.left, kClip.top, kClip.right - kClip.left, kClip.bottom - kClip.top);
            cairo_clip(cr_);
        }
        for (const Label& l : labels) {
            std::vector<cairo_glyph_t> run;
            double x = l.x;
            for (char c : l.text) {
                run.push_back({FT_Get_Char_Index(ft, uint8_t(c)), x, double(l.y)});
                x += face->GetGlyph(uint8_t(c))->advanceX;
            }
            runs_.push_back(std::move(run));
        }
    }
    ~Cairo()
    {
        cairo_destroy(cr_);
        cairo_font_face_destroy(face_);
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
    cairo_font_face_t* face_ = nullptr;
    std::vector<std::vector<cairo_glyph_t>> runs_;
};

// Runs first: both sides' labels drawn once in each style into fresh white
// surfaces and compared by their ink (the darkness summed over the
// surface) and the largest difference of one pixel; a larger difference
// than two rasterisers of one outline give is reported as an error.
void BM_LabelsCheck(benchmark::State& state)
{
    const bool clipped = state.range(0) != 0;
    const std::vector<Label> labels = MakeLabels();
    std::vector<uint32_t> ours(size_t(kSide) * kSide, 0xFFFFFFFF), theirs(ours);
    Ours(ours, clipped).Draw(labels);
    Cairo(theirs, clipped, labels).Draw();
    double inkOurs = 0, inkTheirs = 0;
    int worst = 0;
    size_t differing = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
        const int a = int(ours[i] & 255), b = int(theirs[i] & 255);
        inkOurs += 255 - a;
        inkTheirs += 255 - b;
        worst = std::max(worst, std::abs(a - b));
        differing += a != b;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(worst);
    state.counters["ink_ratio"] = inkTheirs > 0 ? inkOurs / inkTheirs : 0;
    state.counters["max_diff"] = worst;
    state.counters["differing_px"] = double(differing);
    if (inkTheirs <= 0 || std::abs(inkOurs / inkTheirs - 1) > 0.02 || worst > 16)
        state.SkipWithError("the two sides' labels differ by more than 2% in ink or 16 levels in a pixel");
}
BENCHMARK(BM_LabelsCheck)->Arg(0)->Arg(1)->Iterations(1);

void BM_LabelsRasterizer(benchmark::State& state)
{
    const std::vector<Label> labels = MakeLabels();
    std::vector<uint32_t> pixels(size_t(kSide) * kSide, 0xFFFFFFFF);
    Ours ours(pixels, state.range(0) != 0);
    ours.Draw(labels);  // fills the glyph table
    for (auto _ : state) {
        ours.Draw(labels);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_LabelsRasterizer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Best);

void BM_LabelsCairo(benchmark::State& state)
{
    const std::vector<Label> labels = MakeLabels();
    std::vector<uint32_t> pixels(size_t(kSide) * kSide, 0xFFFFFFFF);
    Cairo cairo(pixels, state.range(0) != 0, labels);
    cairo.Draw();  // fills Cairo's glyph cache
    for (auto _ : state) {
        cairo.Draw();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_LabelsCairo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Best);

}  // namespace

int main(int argc, char** argv)
{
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
