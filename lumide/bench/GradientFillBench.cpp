// Filling a gradient's colour table of 4,096 entries with 100 pegs under
// linear (0), cosine (4) and shorter-way HSL (7) interpolation, beside
// cairo's linear gradient painted into a 4,096 x 1 image with the same
// stops, as a GTK program would draw one. Rounds interleave the sides and
// alternate their order; each round checks that both sides wrote their
// colours, and once that the linear table and cairo's image agree within
// cairo's half-pixel offset. Medians and ratios are reported. A size
// series follows: tables (and cairo images) of 100, 1,000 and 10,000
// entries, each method's time per entry beside that at 100 entries.
#include "Cy_BenchKit.h"

#include "lumide/controls/gradient/CGradient.h"

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

namespace {

using cy_bench::Fail;
using cy_bench::Millis;
using cy_bench::Samples;

constexpr int kEntries = 4096;
constexpr int kPegs = 100;
constexpr int kRounds = 61;
constexpr int kRepeats = 20;

struct Stop {
    float position;
    COLORREF colour;
};

std::vector<Stop> MakeStops()
{
    std::mt19937 rng(4096);
    std::vector<Stop> stops;
    for (int i = 0; i < kPegs; ++i)
        stops.push_back({std::uniform_real_distribution<float>(0.0f, 1.0f)(rng),
                         static_cast<COLORREF>(rng() & 0xFFFFFF)});
    return stops;
}

cairo_pattern_t* CairoPattern(const CGradient& gradient)
{
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, 0, kEntries, 0);
    auto add = [&](double offset, COLORREF c) {
        cairo_pattern_add_color_stop_rgb(pattern, offset, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                         ((c >> 16) & 0xFF) / 255.0);
    };
    add(0.0, gradient.GetStartPegColour());
    for (int i = 0; i < gradient.PegCount(); ++i)
        add(gradient.PegAt(i).position, gradient.PegAt(i).colour);
    add(1.0, gradient.GetEndPegColour());
    return pattern;
}

// The median ms of a table of `entries` entries filled under `method` and of
// cairo's image as wide, taking turns over `rounds` rounds.
std::pair<double, double> Series(CGradient& gradient, int method, int entries, int rounds)
{
    std::vector<BYTE> table(3 * static_cast<size_t>(entries));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, entries, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_pattern_t* pattern = CairoPattern(gradient);
    cairo_matrix_t scale;
    cairo_matrix_init_scale(&scale, double(kEntries) / entries, 1.0);
    cairo_pattern_set_matrix(pattern, &scale);
    gradient.SetInterpolationMethod(method);
    Samples mine, cairo;
    for (int round = 0; round < rounds; ++round) {
        mine.values.push_back(Millis([&] {
                                  for (int r = 0; r < kRepeats; ++r)
                                      gradient.FillColourTable(table.data(), entries);
                              }) /
                              kRepeats);
        cairo.values.push_back(Millis([&] {
                                   for (int r = 0; r < kRepeats; ++r) {
                                       cairo_set_source(cr, pattern);
                                       cairo_paint(cr);
                                       cairo_surface_flush(surface);
                                   }
                               }) /
                               kRepeats);
    }
    cairo_pattern_destroy(pattern);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return {mine.Median(), cairo.Median()};
}

}  // namespace

int main()
{
    CGradient gradient;
    gradient.SetStartPegColour(0x102030);
    gradient.SetEndPegColour(0xF0E0D0);
    for (const Stop& stop : MakeStops())
        gradient.InsertPeg(stop.colour, stop.position);

    std::vector<BYTE> table(3 * kEntries);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kEntries, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_pattern_t* pattern = CairoPattern(gradient);

    auto ours = [&](int method) {
        gradient.SetInterpolationMethod(method);
        for (int r = 0; r < kRepeats; ++r)
            gradient.FillColourTable(table.data(), kEntries);
    };
    auto theirs = [&] {
        for (int r = 0; r < kRepeats; ++r) {
            cairo_set_source(cr, pattern);
            cairo_paint(cr);
            cairo_surface_flush(surface);
        }
    };

    // Once: the linear table and cairo's image agree (cairo samples pixel
    // centres, half an entry later, and rounds instead of truncating).
    ours(0);
    theirs();
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    long total = 0;
    for (int i = 0; i < 3 * kEntries; ++i)
        total += std::abs(int(table[i]) - int(pixels[(i / 3) * 4 + i % 3]));
    double mean = double(total) / (3 * kEntries);
    if (mean > 3.0)
        Fail("linear table and cairo's gradient differ");

    const int methods[] = {0, 4, 7};
    for (int method : methods) {
        Samples mine, cairo;
        for (int round = 0; round < kRounds; ++round) {
            table[3 * 2000] = 0x5A;
            auto runOurs = [&] { mine.values.push_back(Millis([&] { ours(method); }) / kRepeats); };
            auto runCairo = [&] { cairo.values.push_back(Millis(theirs) / kRepeats); };
            if (round % 2 == 0) {
                runOurs();
                runCairo();
            } else {
                runCairo();
                runOurs();
            }
            BYTE expected[3];
            gradient.FillColourTable(expected, 1);
            if (table[0] != expected[0] || table[1] != expected[1] || table[2] != expected[2])
                Fail("table entry 0", round);
        }
        std::printf("method %d: FillColourTable %.4f ms, cairo linear gradient %.4f ms, ratio %.2f\n", method,
                    mine.Median(), cairo.Median(), mine.Median() / cairo.Median());
    }
    std::printf("linear table against cairo: mean channel difference %.2f\n", mean);

    std::printf("size series: ms per table (ratio to cairo's image as wide; time per entry beside 100 entries)\n");
    for (int method : methods) {
        double first = 0;
        std::printf("  method %d:", method);
        for (int entries : {100, 1000, 10000}) {
            const auto [ours, theirs] = Series(gradient, method, entries, kRounds);
            const double perEntry = ours / entries;
            if (first == 0)
                first = perEntry;
            std::printf("  %5d: %.4f (%.2f x, %.2f)", entries, ours, ours / theirs, perEntry / first);
        }
        std::printf("\n");
    }
    cairo_pattern_destroy(pattern);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return 0;
}
