// Fuzzes the three lexers and the incremental styler over any bytes,
// hunting for crashes, reads outside the line, undefined behaviour and
// leaks. The first input byte picks the lexer and the edit; it aborts when
// a law breaks:
//   - every byte gets a style below 32 (the buffer is pre-filled with 0xFF
//     so a byte left unstyled shows);
//   - lexing the same line from the same state gives the same styles and
//     end state;
//   - a resumable lexer picked up at any token boundary it told, in the
//     state it told there, styles the rest of the line and ends as lexing
//     the whole line did;
//   - after two edits anywhere, the incremental restyle gives exactly
//     the styles a fresh lex of the whole text gives.
#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/lexers/Styler.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

void Check(bool law)
{
    if (!law)
        std::abort();
}

// A document of text under the lexer with the lists the target uses,
// styled all through.
void Load(codeedit::Document& document, codeedit::Styler& styler, int32_t lexer, const std::string& text)
{
    document.SetText(text);
    styler.SetLexer(document, lexer);
    styler.SetKeywords(document, 0, "var if a color");
    styler.SetKeywords(document, 1, "b hover");
    styler.EnsureStyled(document, document.Length());
}

std::vector<uint8_t> FreshStyles(int32_t lexer, const std::string& text)
{
    codeedit::Document document;
    codeedit::Styler styler;
    Load(document, styler, lexer, text);
    std::vector<uint8_t> styles(text.size());
    document.CopyStyles(0, document.Length(), styles.data());
    return styles;
}

// Every token boundary a lexer tells, with its state.
class AllPoints : public codeedit::LexPoints {
public:
    bool Reached(int32_t at, int32_t state, int32_t examined) override
    {
        Check(examined >= at);
        points.push_back({at, state});
        return true;
    }
    std::vector<std::pair<int32_t, int32_t>> points;
};

void CheckResumes(const codeedit::Lexer& lexer, std::string_view line, int32_t state, const uint8_t* styles,
                  int32_t endState)
{
    if (!lexer.Resumable())
        return;
    AllPoints all;
    std::vector<uint8_t> whole(line.size() + 1, 0xFF);
    Check(lexer.LexLineFrom(line, 0, state, whole.data(), &all) == endState);
    Check(std::memcmp(whole.data(), styles, line.size()) == 0);
    // A sample of them, so a long line stays cheap.
    const size_t step = all.points.size() / 16 + 1;
    for (size_t k = 0; k < all.points.size(); k += step) {
        const auto [at, pointState] = all.points[k];
        std::vector<uint8_t> resumed(line.size() + 1, 0xFF);
        Check(lexer.LexLineFrom(line, at, pointState, resumed.data(), nullptr) == endState);
        Check(std::memcmp(resumed.data() + at, styles + at, line.size() - static_cast<size_t>(at)) == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 8192)
        return 0;
    static const int32_t kLexers[] = {codeedit::kLexerScript, codeedit::kLexerXml, codeedit::kLexerCss};
    const int32_t number = kLexers[data[0] % 3];
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

    // Line by line, each from the state the one before ended in.
    const auto lexer = codeedit::MakeLexer(number);
    std::vector<uint8_t> styles(text.size() + 1, 0xFF);
    std::vector<uint8_t> again(text.size() + 1, 0xFF);
    int32_t state = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t newline = text.find('\n', start);
        const size_t end = newline == std::string::npos ? text.size() : newline + 1;
        // The line alone on the heap: a read past it is caught.
        const std::vector<char> line(text.begin() + start, text.begin() + end);
        const std::string_view view(line.data(), line.size());
        const int32_t next = lexer->LexLine(view, state, styles.data() + start);
        Check(lexer->LexLine(view, state, again.data() + start) == next);
        Check(std::memcmp(styles.data() + start, again.data() + start, end - start) == 0);
        CheckResumes(*lexer, view, state, styles.data() + start, next);
        state = next;
        start = end;
    }
    for (size_t i = 0; i < text.size(); ++i)
        Check(styles[i] < 32);
    Check(styles[text.size()] == 0xFF);

    // An edit in the middle, restyled incrementally, against a fresh lex.
    codeedit::Document document;
    codeedit::Styler styler;
    Load(document, styler, number, text);
    // Two edits before the restyle (the second from the first's byte, read
    // another way), so that dirty ranges are merged and shifted too.
    static const char* const kEdits[] = {"/*", "*/", "\"", "<!--", "-->", "\n", "{", "}", "'", "<a "};
    for (const uint8_t edit : {data[1], static_cast<uint8_t>(data[1] * 37 + 11)}) {
        const int32_t at = static_cast<int32_t>(edit * static_cast<size_t>(document.Length()) / 256);
        if (edit & 1)
            document.DeleteRange(at, std::min<int32_t>(3, document.Length() - at));
        else
            document.InsertText(at, kEdits[edit / 2 % 10]);
    }
    // Ask for part of the text first, then the rest: both roads must agree.
    styler.EnsureStyled(document, document.Length() / 2);
    styler.EnsureStyled(document, document.Length());
    std::vector<uint8_t> kept(document.Length());
    document.CopyStyles(0, document.Length(), kept.data());
    Check(kept == FreshStyles(number, document.Text()));
    return 0;
}
