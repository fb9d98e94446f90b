// The CSS view's sheet work beside Python's tinycss2 on the same text, for
// sheets of 100, 1,000 and 10,000 rules in one run: the sheet loaded and
// its selector tree built beside tinycss2 parsing it whole, then 100
// one-second commits as the view makes them (the rule at the edit's
// position looked up through the view's rule index, its text cut out,
// parsed and put in the old rule's place in sheet, index and tree), spread
// over the sheet, beside tinycss2 parsing the same rule texts one by one.
// Goal: a commit's time does not grow with the sheet. Reported: medians of
// interleaved rounds, the ratios ours/tinycss2 for each size, and
// commit(10,000)/commit(100).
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
#include <vector>

namespace {

using cy_bench::Samples;

constexpr int kSizes[] = {100, 1000, 10000};
constexpr int kCommits = 100;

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
    lumide::css::CssRuleIndex index;
};

double Load(const CString& text, Sheets& sheets)
{
    return cy_bench::Millis([&] {
        if (sheets.loader.LoadCSS(text) != text.GetLength())
            cy_bench::Fail("the sheet did not load");
        sheets.tree.Build(sheets.loader);
    });
}

// The "background" values of kCommits rules spread over the sheet (every
// rule of a smaller sheet, some twice).
std::vector<int> CommitPositions(const std::u16string& text, int rules)
{
    std::vector<size_t> values;
    for (size_t at = text.find(u"#ff0000"); at != std::u16string::npos; at = text.find(u"#ff0000", at + 1))
        values.push_back(at);
    if (static_cast<int>(values.size()) != rules)
        cy_bench::Fail("the sheet's values were not found");
    std::vector<int> positions;
    for (int i = 0; i < kCommits; ++i)
        positions.push_back(static_cast<int>(values[static_cast<size_t>(i) * values.size() / kCommits]));
    return positions;
}

// Each commit's rule text (the line of its rule), for the peer.
std::string RuleRanges(const std::u16string& text, const std::vector<int>& positions)
{
    std::string out;
    for (int pos : positions) {
        const size_t from = text.rfind(u'\n', static_cast<size_t>(pos));
        const size_t to = text.find(u'}', static_cast<size_t>(pos));
        out += std::to_string(from == std::u16string::npos ? 0 : from + 1) + " " + std::to_string(to + 1) + "\n";
    }
    return out;
}

double Commits(const std::u16string& text, const std::vector<int>& positions, Sheets& sheets)
{
    const auto isOperator = [](int) { return true; };
    return cy_bench::Millis([&] {
        for (int pos : positions) {
            lumide::css::CssTreeItem* item = sheets.index.RuleItemAt(sheets.tree, sheets.loader, text, pos);
            CString error;
            if (!item || !lumide::css::CommitRuleEdit(sheets.loader, sheets.tree, item->GetRule(), text, pos,
                                                      isOperator, error, &sheets.index))
                cy_bench::Fail("a commit failed", pos);
        }
    }) / static_cast<double>(positions.size());
}

struct Peer {
    double sheetMs = -1;
    double ruleMs = -1;
};

Peer Tinycss2(const std::string& path, const std::string& rangesPath, int rules)
{
    const std::string command =
        "/usr/bin/python3 " LUM_CSS_BENCH_DIR "/css_rule_time.py '" + path + "' < '" + rangesPath + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        cy_bench::Fail("tinycss2 did not start");
    Peer peer;
    int parsed = 0, declarations = 0;
    if (std::fscanf(pipe, "%lf %d %d %lf", &peer.sheetMs, &parsed, &declarations, &peer.ruleMs) != 4 ||
        parsed != rules || declarations != 3 * rules)
        cy_bench::Fail("tinycss2 gave no answer");
    ::pclose(pipe);
    return peer;
}

void BM_CssViewBesideTinycss2(benchmark::State& state)
{
    const std::string base = "/tmp/cssviewbench-" + std::to_string(::getpid());
    struct Size {
        int rules;
        std::u16string text;
        std::vector<int> positions;
        std::string path, rangesPath;
        Samples load, commit, peerSheet, peerRule;
    };
    std::vector<Size> sizes;
    for (int rules : kSizes) {
        Size size;
        size.rules = rules;
        const std::string text = Sheet(rules);
        size.text.assign(text.begin(), text.end());
        size.positions = CommitPositions(size.text, rules);
        size.path = base + "-" + std::to_string(rules) + ".css";
        size.rangesPath = size.path + ".ranges";
        std::ofstream(size.path, std::ios::binary) << text;
        std::ofstream(size.rangesPath, std::ios::binary) << RuleRanges(size.text, size.positions);
        sizes.push_back(std::move(size));
    }
    for (auto _ : state) {
        for (int round = 0; round < 5; ++round)
            for (Size& size : sizes) {
                Sheets sheets;
                size.load.values.push_back(Load(CString(size.text), sheets));
                size.commit.values.push_back(Commits(size.text, size.positions, sheets));
                const Peer peer = Tinycss2(size.path, size.rangesPath, size.rules);
                size.peerSheet.values.push_back(peer.sheetMs);
                size.peerRule.values.push_back(peer.ruleMs);
            }
        for (const Size& size : sizes) {
            const std::string n = std::to_string(size.rules);
            state.counters["load_tree_ms_" + n] = size.load.Median();
            state.counters["tinycss2_ms_" + n] = size.peerSheet.Median();
            state.counters["load_per_tinycss2_" + n] = size.load.Median() / size.peerSheet.Median();
            state.counters["commit_ms_" + n] = size.commit.Median();
            state.counters["tinycss2_rule_ms_" + n] = size.peerRule.Median();
            state.counters["commit_per_tinycss2_rule_" + n] = size.commit.Median() / size.peerRule.Median();
        }
        state.counters["commit_growth_10000_per_100"] = sizes.back().commit.Median() / sizes.front().commit.Median();
    }
    for (const Size& size : sizes) {
        std::remove(size.path.c_str());
        std::remove(size.rangesPath.c_str());
    }
}
BENCHMARK(BM_CssViewBesideTinycss2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
