// The small tokenizer under the style text translation: the punctuation,
// identifiers and quoted strings of a CSS-like declaration list, and the
// value run of one declaration (up to its ";" at the outer level, a "}" or
// the end). Blanks and "/* */" comments are skipped before each token; an
// unterminated comment, an unknown character and the end give kStyleNone.
#pragma once

namespace lumemit {

enum StyleTokenKind : int {
    kStyleNone = -1,
    kStyleIdentifier = 0x1001,
    kStyleDot = 0x1002,
    kStyleHash = 0x1003,
    kStyleStar = 0x1004,
    kStyleGreater = 0x1005,
    kStyleOpenBrace = 0x2001,
    kStyleCloseBrace = 0x2002,
    kStyleOpenParen = 0x2003,
    kStyleCloseParen = 0x2004,
    kStyleSemicolon = 0x2005,
    kStyleColon = 0x2006,
    kStyleComma = 0x2007,
    kStyleOpenBracket = 0x2008,
    kStyleCloseBracket = 0x2009,
    kStyleEquals = 0x200a,
    kStyleQuoted = 0x200b,
    kStyleValueRun = 0x200c,
    kStyleTildeEquals = 0x200d,
    kStyleBarEquals = 0x200e,
    kStyleBangEquals = 0x200f,
};

// Reads a text it does not own; the text must outlive the tokenizer.
class StyleTokenizer {
public:
    StyleTokenizer(const char* text, int length);

    // Skips blanks and comments, then gives the kind of the token standing
    // at the position and its byte length in length; the position stays at
    // the token's start until Advance.
    int NextToken(int& length);
    // The same for a declaration's value: kStyleValueRun (possibly of
    // length 0) or kStyleNone at the end of the text.
    int NextValueRun(int& length);
    void Advance(int length);

    int Position() const { return m_position; }
    const char* Current() const { return m_text + m_position; }
    // Line feeds passed so far.
    int Line() const { return m_line; }

private:
    // False for an unterminated comment.
    bool SkipBlanksAndComments();
    // The end of a quoted string starting at start, or -1 when it is open.
    int QuotedEnd(int start) const;

    const char* m_text;
    int m_length;
    int m_position = 0;
    int m_line = 0;
};

}  // namespace lumemit
