// Keeps a document's styles up to date with its lexer, lexing no more than
// an edit needs: from the line of the first change, through the changed
// lines, then on until a line ends in the state it ended in before the
// edit; the styles after that still hold (the document shifted them with
// the text). Text past what has been asked for is not lexed at all, so a
// large file costs lexing only as far as it is shown.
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

private:
    void LexLines(Document& document, int32_t end);

    std::unique_ptr<Lexer> lexer_;
    int32_t number_ = kLexerNoneNumber;
    static constexpr int32_t kLexerNoneNumber = 1;
    std::vector<uint8_t> lineStyles_;
    int64_t linesLexed_ = 0;
};

} // namespace codeedit
