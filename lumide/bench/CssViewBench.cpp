// The CSS view's sheet work beside Python's tinycss2 on the same text, for
// sheets of 100, 1,000 and 10,000 rules in one run: the sheet loaded, its
// selector tree built, its braces' positions taken and its rule index made
// (as the caret's first move after a load makes them) beside tinycss2
// parsing it whole, then 100 one-second commits as the view makes them,
// spread over the sheet, beside tinycss2 parsing the same rule texts one
// by one. A commit here is the view's whole road from the key press: a
// value retyped in the editor's text buffer (a deletion and an insertion,
// each told to the positions as the editor's notices tell the view), the
// rule at the edit looked up through the positions and the rule index,
// its text read by range, parsed and put in the old rule's place in sheet,
// index and tree.
// Goal: a commit's time does not grow with the sheet. Reported: medians of
// interleaved rounds, the ratios ours/tinycss2 for each size, and
// commit(10,000)/commit(100).
#include "lumcodeedit/buffer/Document.h"
#include "lumdesignmodel/css/cssLoader.h"
#include "lumide/views/css/CssRuleAtPosition.h"
#include "lumide/views/css/CssRulePositions.h"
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

// The editor's text buffer read as the view reads it: by byte range.
class BufferReader : public lumide::css::CssTextReader {
public:
    explicit BufferReader(const codeedit::Document& document) : m_document(document) {}
    int Length() const override { return m_document.Length(); }
    std::u16string Read(int from, int to) const override
    {
        return CString::FromUtf8(m_document.Range(from, to)).str();
    }

private:
    const codeedit::Document& m_document;
};

struct Sheets {
    cssLoader loader;
    lumide::css::CssSelectorTree tree;
    lumide::css::CssRuleIndex index;
    codeedit::Document document;
    BufferReader reader{document};
    lumide::css::CssRulePositions positions;
};

double Load(const std::string& bytes, Sheets& sheets)
{
    if (!sheets.document.SetText(bytes))
        cy_bench::Fail("the editor's buffer refused the sheet");
    return cy_bench::Millis([&] {
        const CString text = CString::FromUtf8(bytes);
        if (sheets.loader.LoadCSS(text) != text.GetLength())
            cy_bench::Fail("the sheet did not load");
        sheets.tree.Build(sheets.loader);
        // What the view makes on the caret's first move after a load.
        sheets.positions.Reset(sheets.reader);
        (void)sheets.index.IndexOf(sheets.loader, sheets.loader.GetCssObject(0));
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

double Commits(const std::vector<int>& positions, Sheets& sheets)
{
    const auto isOperator = [](int) { return true; };
    const double ms = cy_bench::Millis([&] {
        for (int pos : positions) {
            // "#ff0000" retyped "#0000ff": the selection's deletion, then
            // the typed text.
            const int value = pos + 1;
            if (!sheets.document.DeleteRange(value, 6))
                cy_bench::Fail("the buffer refused a deletion", pos);
            sheets.positions.Deleted(sheets.reader, value, 6);
            if (!sheets.document.InsertText(value, "0000ff"))
                cy_bench::Fail("the buffer refused an insertion", pos);
            sheets.positions.Inserted(sheets.reader, value, 6);
            lumide::css::CssTreeItem* item =
                sheets.index.RuleItemAt(sheets.tree, sheets.loader, sheets.positions, sheets.reader, pos);
            CString error;
            if (!item || !lumide::css::CommitRuleEdit(sheets.loader, sheets.tree, item->GetRule(), sheets.positions,
                                                      sheets.reader, pos, isOperator, error, &sheets.index))
                cy_bench::Fail("a commit failed", pos);
        }
    }) / static_cast<double>(positions.size());
    // Every commit reached its rule: the sheet prints the edited text.
    CString printed;
    sheets.loader.SaveCSS(printed);
    if (printed.ToUtf8() != sheets.document.Text())
        cy_bench::Fail("the sheet does not print the edited text");
    return ms;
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
        std::string bytes;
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
        size.bytes = text;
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
                size.load.values.push_back(Load(size.bytes, sheets));
                size.commit.values.push_back(Commits(size.positions, sheets));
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
