// A lexer styles text one line at a time: given a line's bytes (with its
// line end) and the state the line before ended in, it writes a style for
// every byte and answers the state at the line's end. That is all an
// incremental restyle needs (Styler.h): a line is lexed again only when
// its text or its start state changed, and lexing stops at the first line
// that ends in the state it ended in before.
//
// A state is a small integer of the lexer's own; 0 is the state at the
// start of the text. Lexers keep no state between calls but their keyword
// lists, so one lexer serves any number of documents.
//
// A resumable lexer can also pick a line up again in the middle: at each
// token boundary it tells a LexPoints the position, the state there and
// how far into the line the tokens so far looked. From the same position
// and state it styles the rest of the line the same way whatever came
// before, so an edit in a long line is lexed from a boundary before it up
// to the first boundary after it where the state is as before.
#pragma once

#include "lumcodeedit/lexers/KeywordList.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace codeedit {

// Token boundaries of a line, as a resumable lexer reaches them.
class LexPoints {
public:
    virtual ~LexPoints() = default;
    // at: a token starts here, in state; the tokens before it looked at no
    // byte from examined on. False stops the lexing at this point.
    virtual bool Reached(int32_t at, int32_t state, int32_t examined) = 0;
};

class Lexer {
public:
    static constexpr int kKeywordLists = 4;

    virtual ~Lexer() = default;
    virtual int32_t Number() const = 0;
    // Styles line (every byte gets a style below 32) and answers the end
    // state.
    virtual int32_t LexLine(std::string_view line, int32_t startState, uint8_t* styles) const = 0;
    // Whether LexLineFrom can start anywhere but at the line's start.
    virtual bool Resumable() const { return false; }
    // Styles line from byte from on (styles indexed from the line's start),
    // telling points every token boundary, and answers the end state (not
    // meaningful when points stopped it). from is 0 with the line's start
    // state, or a boundary a LexPoints was told with its state. A lexer
    // that is not resumable lexes the whole line and tells no points.
    virtual int32_t LexLineFrom(std::string_view line, int32_t from, int32_t state, uint8_t* styles,
                                LexPoints* points) const
    {
        (void)from, (void)points;
        return LexLine(line, state, styles);
    }
    // Comments, and strings, in the lexer's styles.
    virtual bool IsCommentStyle(uint8_t style) const = 0;
    virtual bool IsStringStyle(uint8_t style) const = 0;

    // Lists 0..kKeywordLists-1; a list out of range is ignored.
    void SetKeywords(int list, std::string_view words)
    {
        if (list >= 0 && list < kKeywordLists)
            keywords_[list].Set(words);
    }
    const KeywordList& Keywords(int list) const { return keywords_[list]; }

private:
    KeywordList keywords_[kKeywordLists];
};

// The lexer of a number (kLexerScript, kLexerXml, kLexerCss, kLexerSql,
// kLexerNone);
// null for a number we have none for.
std::unique_ptr<Lexer> MakeLexer(int32_t number);

} // namespace codeedit
