// Searching a document: a text in a range (forwards, or backwards when the
// range is reversed), the brace matching a brace, the word or blank run at
// a position, and whether a position lies in a comment. Positions are
// byte positions; a match never starts or ends inside a character.
#pragma once

#include "lumcodeedit/buffer/Document.h"
#include "lumcodeedit/lexers/Styler.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace codeedit {

struct TextRange {
    int32_t start = -1;
    int32_t end = -1;
    bool Found() const { return start >= 0; }
};

// The first match of text (UTF-8) whose bytes lie in [from, to), or with
// to < from the last one in [to, from). flags: kFindMatchCase (otherwise
// letters compare without case, ASCII and the Latin-1, Greek and Cyrillic
// letters), kFindWholeWord (the match neither starts nor ends inside a
// word). An empty text matches nothing.
TextRange FindInRange(const Document& document, std::string_view text, uint32_t flags, int32_t from, int32_t to);

// The position of the brace matching the one at position ("()[]{}"),
// skipping braces of another style (in comments and strings when the
// brace is not); -1 when position holds no brace or it has no match.
int32_t MatchingBrace(const Document& document, int32_t position);

// The word (letters, digits, "_", "$" and every non-ASCII character) or
// blank run (spaces and tabs) holding position, or the first one after it
// when position holds another character; start -1 when there is none
// before the end of the text.
TextRange WordAt(const Document& document, int32_t position);

// The word being typed before position and the expression it is a member
// of: for "this.ds1.set" with position after "set", word "set" and
// expression "this.ds1". The expression runs back over names, dots and
// balanced "()" and "[]" groups ("a[i].f(x).set"). found is true when
// there is a word or, right after a ".", an expression.
struct CompletionWord {
    bool found = false;
    int32_t wordStart = -1;
    std::string word;
    std::string expression;
};
CompletionWord CompletionWordAt(const Document& document, int32_t position);

// Whether position lies in a comment of the document under its styler's
// lexer (styling that far first). With strings, in a string too.
bool IsCommentAt(Styler& styler, Document& document, int32_t position, bool withStrings = false);

// The same for a text of its own under the lexer of that number.
bool IsCommentInText(std::string_view text, int32_t position, int32_t lexer);

} // namespace codeedit
