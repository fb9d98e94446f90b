// The text side of the editor's benchmark, measured on its own: loading
// the 5 MB script into a document, lexing all of it, and one keystroke at
// line 50,000 restyled as far as a page of 60 lines below it (what a
// repaint asks for). The keystroke is undone after each round, outside
// the clock, and the styles are checked against a fresh lex of the same
// text, so a fast wrong answer does not pass. The whole road beside the
// peer (window, drawing) is the view's benchmark.
//
// Then one keystroke in the middle of a 5 MB script on a single line: the
// styler, which lexes from a kept boundary before the key to the first one
// after it where the state is as before, beside lexing the whole line again
// (what every keystroke cost while lines were the unit of lexing).
#include "BenchScript.h"
#include "Cy_BenchKit.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/lexers/Styler.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace codeedit;

const char* const kKeywords = "break case catch else false for function if in new null return this true var while";

const std::string& Script()
{
    static const std::string script = codeedit_bench::MakeBenchScript();
    return script;
}

void Prepare(Document& document, Styler& styler)
{
    document.SetText(Script());
    styler.SetLexer(document, kLexerScript);
    styler.SetKeywords(document, 0, kKeywords);
}

void ExpectFreshStyles(const Document& document)
{
    Document fresh;
    Styler freshStyler;
    fresh.SetText(document.Text());
    freshStyler.SetLexer(fresh, kLexerScript);
    freshStyler.SetKeywords(fresh, 0, kKeywords);
    freshStyler.EnsureStyled(fresh, fresh.Length());
    for (int32_t i = 0; i < document.Length(); ++i)
        if (document.StyleAt(i) != fresh.StyleAt(i))
            cy_bench::Fail("styles differ from a fresh lex", i);
}

void LoadAndLex(benchmark::State& state)
{
    for (auto _ : state) {
        Document document;
        Styler styler;
        Prepare(document, styler);
        styler.EnsureStyled(document, document.Length());
        benchmark::DoNotOptimize(document.StyleAt(document.Length() - 1));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * Script().size());
}

void KeystrokeAtLine50000(benchmark::State& state)
{
    Document document;
    Styler styler;
    Prepare(document, styler);
    styler.EnsureStyled(document, document.Length());
    if (document.LineCount() <= codeedit_bench::kBenchEditLine + 60)
        cy_bench::Fail("the script is too short");
    const int32_t at = document.LineStart(codeedit_bench::kBenchEditLine);
    const int32_t pageEnd = document.LineStart(codeedit_bench::kBenchEditLine + 60);
    int64_t lines = 0;
    for (auto _ : state) {
        const int64_t before = styler.LinesLexed();
        document.InsertText(at, "x", true);
        styler.EnsureStyled(document, pageEnd + 1);
        lines += styler.LinesLexed() - before;
        state.PauseTiming();
        document.Undo();
        styler.EnsureStyled(document, pageEnd);
        state.ResumeTiming();
    }
    state.counters["lines lexed"] = benchmark::Counter(static_cast<double>(lines) / state.iterations());
    // The styles agree with a fresh lex after the typed key.
    document.InsertText(at, "x", true);
    styler.EnsureStyled(document, document.Length());
    ExpectFreshStyles(document);
}

const std::string& SingleLine()
{
    static const std::string line = [] {
        std::string text;
        for (int i = 0; text.size() < 5 * 1024 * 1024; ++i)
            text += "var a" + std::to_string(i) + " = f(b, 'text', 1e3) / 2; /* note */ ";
        return text + "\n";
    }();
    return line;
}

// wholeLine: the line lexed again from its start, its styles all written.
void KeystrokeInA5MBLine(benchmark::State& state, bool wholeLine)
{
    Document document;
    Styler styler;
    document.SetText(SingleLine());
    styler.SetLexer(document, kLexerScript);
    styler.SetKeywords(document, 0, kKeywords);
    styler.EnsureStyled(document, document.Length());
    const int32_t at = document.Length() / 2;
    std::unique_ptr<Lexer> lexer = MakeLexer(kLexerScript);
    lexer->SetKeywords(0, kKeywords);
    std::vector<uint8_t> styles;
    const auto restyle = [&] {
        if (!wholeLine) {
            styler.EnsureStyled(document, document.Length());
            return;
        }
        const int32_t length = document.LineStart(1);
        styles.resize(static_cast<size_t>(length));
        lexer->LexLine(std::string_view(document.Contiguous(0, length), length), 0, styles.data());
        document.SetStyles(0, length, styles.data());
        document.Extent() = StyleExtent{0, 0, document.Length(), false};
    };
    const int64_t bytesBefore = styler.BytesLexed();
    for (auto _ : state) {
        document.InsertText(at, "x", true);
        restyle();
        state.PauseTiming();
        document.Undo();
        restyle();
        state.ResumeTiming();
    }
    if (!wholeLine)
        state.counters["bytes lexed"] =
            benchmark::Counter(static_cast<double>(styler.BytesLexed() - bytesBefore) / (2.0 * state.iterations()));
    document.InsertText(at, "x", true);
    restyle();
    ExpectFreshStyles(document);
}

void KeystrokeInA5MBLineStyler(benchmark::State& state) { KeystrokeInA5MBLine(state, false); }
void KeystrokeInA5MBLineWholeLine(benchmark::State& state) { KeystrokeInA5MBLine(state, true); }

} // namespace

BENCHMARK(LoadAndLex)->Unit(benchmark::kMillisecond);
BENCHMARK(KeystrokeInA5MBLineStyler)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeInA5MBLineWholeLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(KeystrokeAtLine50000)->Unit(benchmark::kMicrosecond);
