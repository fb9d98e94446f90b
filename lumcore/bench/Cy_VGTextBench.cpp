// Text labels beside Cairo: 10,000 short labels drawn into one 1024 x 1024
// surface, once by the rasteriser's DrawText from engine text with every
// glyph already in the face's table, once by cairo_show_glyphs over the
// same FreeType face at the same em. Cairo is handed its glyph indices and
// positions ready made, outside the timing; our side decodes the text and
// looks every glyph up as it draws. Both draw anti-aliased black on white.
// Before timing, a check draws every label once on each side into
// fresh surfaces and compares them (the two rasterise the face's outlines
// each in their own way, so single pixels may differ). Without arguments
// the rows run as eleven repetitions interleaved at random, so both sides
// meet the same load, and report their median and best; arguments go to
// the benchmark library instead.
#include "lumcore/PlatformLib/Raster/Cy_VGFontFace.h"
#include "lumcore/PlatformLib/Raster/Cy_VGRasterizer.h"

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

// Runs first: both sides' labels drawn once into fresh white surfaces and
// compared by their ink (the darkness summed over the surface) and the
// largest difference of one pixel; a larger difference than two rasterisers
// of one outline give is reported as an error.
void BM_LabelsCheck(benchmark::State& state)
{
    const std::vector<Label> labels = MakeLabels();
    std::vector<uint32_t> ours(size_t(kSide) * kSide, 0xFFFFFFFF), theirs(ours);
    Cy_VGRasterizer context;
    context.AttachTarget(ours.data(), kSide, kSide, false);
    Cy_VGFontFace* face = BenchFace();
    for (const Label& l : labels)
        context.DrawText(face, l.x, l.y, l.text.data(), int32_t(l.text.size()), 0xFF000000, nullptr);
    FT_Face ft = face->Data()->primary->face;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(theirs.data()),
                                                                   CAIRO_FORMAT_ARGB32, kSide, kSide, kSide * 4);
    cairo_t* cr = cairo_create(surface);
    cairo_font_face_t* cface = cairo_ft_font_face_create_for_ft_face(ft, 0);
    cairo_set_font_face(cr, cface);
    cairo_set_font_size(cr, face->EmPixels());
    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const Label& l : labels) {
        std::vector<cairo_glyph_t> run;
        double x = l.x;
        for (char c : l.text) {
            run.push_back({FT_Get_Char_Index(ft, uint8_t(c)), x, double(l.y)});
            x += face->GetGlyph(uint8_t(c))->advanceX;
        }
        cairo_show_glyphs(cr, run.data(), int(run.size()));
    }
    cairo_surface_flush(surface);
    cairo_destroy(cr);
    cairo_font_face_destroy(cface);
    cairo_surface_destroy(surface);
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
BENCHMARK(BM_LabelsCheck)->Iterations(1);

void BM_LabelsRasterizer(benchmark::State& state)
{
    const std::vector<Label> labels = MakeLabels();
    std::vector<uint32_t> pixels(size_t(kSide) * kSide, 0xFFFFFFFF);
    Cy_VGRasterizer context;
    context.AttachTarget(pixels.data(), kSide, kSide, false);
    Cy_VGFontFace* face = BenchFace();
    for (const Label& l : labels)  // fills the glyph table
        context.DrawText(face, l.x, l.y, l.text.data(), int32_t(l.text.size()), 0xFF000000, nullptr);
    for (auto _ : state) {
        for (const Label& l : labels)
            context.DrawText(face, l.x, l.y, l.text.data(), int32_t(l.text.size()), 0xFF000000, nullptr);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
}
BENCHMARK(BM_LabelsRasterizer)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Best);

void BM_LabelsCairo(benchmark::State& state)
{
    const std::vector<Label> labels = MakeLabels();
    std::vector<uint32_t> pixels(size_t(kSide) * kSide, 0xFFFFFFFF);
    Cy_VGFontFace* face = BenchFace();
    FT_Face ft = face->Data()->primary->face;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, kSide, kSide, kSide * 4);
    cairo_t* cr = cairo_create(surface);
    cairo_font_face_t* cface = cairo_ft_font_face_create_for_ft_face(ft, 0);
    cairo_set_font_face(cr, cface);
    cairo_set_font_size(cr, face->EmPixels());
    cairo_set_source_rgb(cr, 0, 0, 0);
    std::vector<std::vector<cairo_glyph_t>> runs;
    for (const Label& l : labels) {
        std::vector<cairo_glyph_t> run;
        double x = l.x;
        for (char c : l.text) {
            run.push_back({FT_Get_Char_Index(ft, uint8_t(c)), x, double(l.y)});
            x += face->GetGlyph(uint8_t(c))->advanceX;
        }
        runs.push_back(std::move(run));
    }
    for (const auto& run : runs)  // fills Cairo's glyph cache
        cairo_show_glyphs(cr, run.data(), int(run.size()));
    for (auto _ : state) {
        for (const auto& run : runs)
            cairo_show_glyphs(cr, run.data(), int(run.size()));
        cairo_surface_flush(surface);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kLabels);
    cairo_destroy(cr);
    cairo_font_face_destroy(cface);
    cairo_surface_destroy(surface);
}
BENCHMARK(BM_LabelsCairo)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Best);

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
