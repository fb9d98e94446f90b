// Loading and saving a 2 MB style sheet beside Python's tinycss2 parsing
// the same text (interleaved rounds, medians; the saved text must equal the
// input and the rule and declaration counts must agree), and the model's
// linearity: a sheet of 50,000 one-line rules against one of 5,000.
#include "lumdesignmodel/css/cssLoader.h"

#include "Cy_BenchKit.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Makes one UTF-16 unit of each byte, which is right only for ASCII; Sheet writes nothing else.
std::u16string Widen(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// One rule a line: a selector list and a few declarations.
std::string Sheet(int rules)
{
    std::string out;
    for (int i = 0; i < rules; ++i) {
        std::string n = std::to_string(i);
        // Every rule has four declarations, so 1,000 rules must count as 4,000. The quoted font
        // name with a comma and the quoted url keep the values from being plain words.
        out += ".c" + n + ", div#d" + n + " > span:hover { color: #1f2933; margin: 0 " + n +
               "px; font: \"DejaVu Sans\",9; background: url(\"img/" + n + ".png\"); }\n";
    }
    return out;
}

struct Counts {
    int rules = 0, declarations = 0;
};

// Only the load and the save are timed; comparing the text and counting come after the clock has
// stopped.
double LoadAndSave(const std::u16string& text, Counts& counts)
{
    CString saved;
    cssLoader loader;
    double ms = cy_bench::Millis([&] {
        // The return value must equal the text's length in UTF-16 units; any other value fails the
        // bench.
        if (loader.LoadCSS(CString(text)) != static_cast<int>(text.size()))
            cy_bench::Fail("the sheet did not load");
        loader.SaveCSS(saved);
    });
    if (saved.str() != text)
        cy_bench::Fail("the saved sheet differs from the input");
    counts = Counts{loader.GetCount(), 0};
    for (int i = 0; i < loader.GetCount(); ++i)
        counts.declarations += loader.GetCssObject(i)->GetAttributeCount();
    return ms;
}

// The time is the one the script prints, not how long the command takes here.
double Tinycss2(const std::string& path, Counts& counts)
{
    std::string command = "/usr/bin/python3 " LUM_CSS_BENCH_DIR "/css_parse_time.py '" + path + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        cy_bench::Fail("tinycss2 did not start");
    double ms = -1;
    // popen succeeds once the shell starts, so a missing interpreter or module is noticed here, by
    // the three numbers not arriving.
    if (std::fscanf(pipe, "%lf %d %d", &ms, &counts.rules, &counts.declarations) != 3)
        cy_bench::Fail("tinycss2 gave no answer");
    ::pclose(pipe);
    return ms;
}

void BM_LoadSaveBesideTinycss2(benchmark::State& state)
{
    std::string sheet;
    // Rebuilds the sheet with 1,000 more rules each time until it reaches 2 MiB.
    for (int rules = 1; sheet.size() < 2 * 1024 * 1024; ++rules)
        sheet = Sheet(rules * 1000);
    const std::u16string text = Widen(sheet);
    const std::string path = "/tmp/cssbench-" + std::to_string(::getpid()) + ".css";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Python opens it.
    std::ofstream(path, std::ios::binary) << sheet;
    for (auto _ : state) {
        cy_bench::Samples ours, peer;
        for (int round = 0; round < 5; ++round) {
            Counts a, b;
            ours.values.push_back(LoadAndSave(text, a));
            peer.values.push_back(Tinycss2(path, b));
            if (a.rules != b.rules || a.declarations != b.declarations)
                cy_bench::Fail("the counts differ from tinycss2's", round);
        }
        state.counters["bytes"] = static_cast<double>(sheet.size());
        state.counters["model_ms"] = ours.Median();
        state.counters["tinycss2_ms"] = peer.Median();
    }
    std::remove(path.c_str());
}
// One iteration is enough, as the body runs five rounds itself and reports medians.
BENCHMARK(BM_LoadSaveBesideTinycss2)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Linearity(benchmark::State& state)
{
    // Both sheets are built before the loop, outside the timing.
    const std::u16string small = Widen(Sheet(5000)), large = Widen(Sheet(50000));
    for (auto _ : state) {
        cy_bench::Samples a, b;
        for (int round = 0; round < 5; ++round) {
            // Both calls fill the same counts; the large sheet comes second, so the check below
            // sees its figures.
            Counts counts;
            a.values.push_back(LoadAndSave(small, counts));
            b.values.push_back(LoadAndSave(large, counts));
            if (counts.rules != 50000)
                cy_bench::Fail("the large sheet lost rules", round);
        }
        // Medians keep one slow round from deciding: 4 ms against 44 ms gives 11 and passes.
        const double ratio = b.Median() / a.Median();
        state.counters["ms_5000"] = a.Median();
        state.counters["ms_50000"] = b.Median();
        state.counters["ratio"] = ratio;
        // Ten times the rules: linear is about 10, quadratic would be 100.
        if (ratio > 20)
            cy_bench::Fail("loading is not linear in the number of rules");
    }
}
BENCHMARK(BM_Linearity)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
