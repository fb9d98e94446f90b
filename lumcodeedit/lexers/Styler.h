// Keeps a document's styles up to date with its lexer, lexing no more than
// an edit needs: from the line of the first change, through the changed
// lines, then on until a line ends in the state it ended in before the
// edit; the styles after that still hold (the document shifted them with
// the text). Text past what has been asked for is not lexed at all, so a
// large file costs lexing only as far as it is shown.
//
// Within one long line the same holds at token boundaries, with a lexer
// that can resume in a line: the boundaries of the long line lexed last
// are kept every few kilobytes, and an edit inside that line alone lexes
// from the last kept boundary before it to the first one after it where
// the state is as it was.
#pragma once

#include "lumcodeedit/buffer/Document.h"
#include "lumcodeedit/lexers/Lexer.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace codeedit {

class Styler {
public:
    // Chooses the lexer by number; a number without one styles all 0.
    // Restyles from the start.
    void SetLexer(Document& document, int32_t number);
    int32_t LexerNumber() const { return number_; }
    const Lexer* CurrentLexer() const { return lexer_.get(); }
    void SetKeywords(Document& document, int list, std::string_view words);

    // Styles at least [0, end) (clamped to the text).
    void EnsureStyled(Document& document, int32_t end);
    // Lines lexed by the calls so far (for tests and measurements).
    int64_t LinesLexed() const { return linesLexed_; }

    // Lines at least this long keep their token boundaries.
    static constexpr int32_t kLongLine = 16 * 1024;
    // About how far apart the kept boundaries lie.
    static constexpr int32_t kPointSpacing = 4 * 1024;
    // Bytes lexed by the calls so far (for tests and measurements).
    int64_t BytesLexed() const { return bytesLexed_; }

    struct LinePoint {
        int32_t at;
        int32_t state;
        int32_t examined;
    };

private:
    void LexLines(Document& document, int32_t end);
    // Lexes a long line (its text from its start), from a kept boundary
    // when the edit allows; answers its end state.
    int32_t LexLongLine(Document& document, int32_t line, std::string_view text, int32_t startState);
    // Where in the long line the edits since it was lexed lie, when they
    // all lie inside it: the changed bytes [from, to) now, and how much it
    // grew.
    bool EditInsideKeptLine(const Document& document, int32_t line, int32_t length, int32_t& from, int32_t& to,
                            int32_t& growth) const;

    std::unique_ptr<Lexer> lexer_;
    int32_t number_ = kLexerNoneNumber;
    static constexpr int32_t kLexerNoneNumber = 1;
    std::vector<uint8_t> lineStyles_;
    int64_t linesLexed_ = 0;
    int64_t bytesLexed_ = 0;
    // The kept boundaries, of the line at keptStart_ of keptDocument_, then
    // keptLength_ bytes long.
    const Document* keptDocument_ = nullptr;
    int32_t keptStart_ = -1;
    int32_t keptLength_ = 0;
    std::vector<LinePoint> kept_;
};

} // namespace codeedit
