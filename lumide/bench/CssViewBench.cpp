// The CSS view's sheet work beside Python's tinycss2 parsing the same text:
// a sheet of 5,000 rules loaded and its selector tree built, then 100
// one-second commits as the view makes them (the rule at the edit's
// position looked up, its text cut out, parsed and put in the old rule's
// place in sheet and tree), spread over the sheet. The same commits on a
// sheet of 50,000 rules show whether a commit's time grows with the sheet
// (goal: it does not). Reported: medians of interleaved rounds, and the
// ratios ours/tinycss2 and commit(50,000)/commit(5,000).
#include "lumdesignmodel/css/cssLoader.h"
#include "lumide/views/css/CssRuleAtPosition.h"
#include "lumide/views/css/CssRuleText.h"
#include "lumide/views/css/CssSelectorTree.h"

#include "Cy_BenchKit.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using cy_bench::Samples;

std::string Sheet(int rules)
{
    std::string out;
    for (int i = 0; i < rules; ++i) {
        const std::string n = std::to_string(i);
        out += "Div.c" + n + " Button, Combo>#e" + n + " { color: #1f2933; margin: 0 " + n +
               "px; background: #ff0000; }\n";
    }
    return out;
}

struct Sheets {
    cssLoader loader;
    lumide::css::CssSelectorTree tree;
};

double Load(const CString& text, Sheets& sheets)
{
    return cy_bench::Millis([&] {
        if (sheets.loader.LoadCSS(text) != text.GetLength())
            cy_bench::Fail("the sheet did not load");
        sheets.tree.Build(sheets.loader);
    });
}

// 100 commits at the "background" value of rules spread over the sheet.
double Commits(const std::u16string& text, Sheets& sheets)
{
    const int rules = sheets.loader.GetCount();
    std::vector<int> positions;
    size_t at = 0;
    for (int i = 0, next = 0; i < rules && positions.size() < 100; ++i) {
        at = text.find(u"#ff0000", at + 1);
        if (i == next) {
            positions.push_back(static_cast<int>(at));
            next += rules / 100;
        }
    }
    const auto isOperator = [](int) { return true; };
    return cy_bench::Millis([&] {
        for (int pos : positions) {
            lumide::css::CssTreeItem* item = lumide::css::RuleItemAtPosition(sheets.tree, sheets.loader, text, pos);
            CString error;
            if (!item || !lumide::css::CommitRuleEdit(sheets.loader, sheets.tree, item->GetRule(), text, pos,
                                                      isOperator, error))
                cy_bench::Fail("a commit failed", pos);
        }
    }) / static_cast<double>(positions.size());
}

double Tinycss2(const std::string& path)
{
    const std::string command = "/usr/bin/python3 " LUM_CSS_BENCH_DIR "/css_parse_time.py '" + path + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        cy_bench::Fail("tinycss2 did not start");
    double ms = -1;
    int rules = 0, declarations = 0;
    if (std::fscanf(pipe, "%lf %d %d", &ms, &rules, &declarations) != 3 || rules != 5000)
        cy_bench::Fail("tinycss2 gave no answer");
    ::pclose(pipe);
    return ms;
}

void BM_CssViewBesideTinycss2(benchmark::State& state)
{
    const std::string small = Sheet(5000), large = Sheet(50000);
    const std::u16string smallText(small.begin(), small.end()), largeText(large.begin(), large.end());
    const std::string path = "/tmp/cssviewbench-" + std::to_string(::getpid()) + ".css";
    std::ofstream(path, std::ios::binary) << small;
    for (auto _ : state) {
        Samples load, commit, peer, largeCommit;
        for (int round = 0; round < 5; ++round) {
            Sheets sheets;
            load.values.push_back(Load(CString(smallText), sheets));
            commit.values.push_back(Commits(smallText, sheets));
            peer.values.push_back(Tinycss2(path));
            Sheets big;
            (void)Load(CString(largeText), big);
            largeCommit.values.push_back(Commits(largeText, big));
        }
        state.counters["load_tree_ms"] = load.Median();
        state.counters["tinycss2_ms"] = peer.Median();
        state.counters["load_per_tinycss2"] = load.Median() / peer.Median();
        state.counters["commit_ms"] = commit.Median();
        state.counters["commit_ms_50000"] = largeCommit.Median();
        state.counters["commit_growth"] = largeCommit.Median() / commit.Median();
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_CssViewBesideTinycss2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
