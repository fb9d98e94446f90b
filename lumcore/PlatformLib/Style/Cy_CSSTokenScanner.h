// The token scanner under the style-sheet parsers: it walks a style sheet or
// a declaration list and tells the parser what kind of token comes next and
// how long it is, skipping blanks and comments and counting lines. It builds
// no strings; the parser cuts the token from the text and moves the
// position on by the length reported.
#pragma once

#include <cstdint>

// Token codes. Selector tokens live in the 0x1000 range, punctuation and
// value tokens in the 0x2000 range, so a parser can tell them apart by the
// high nibble.
enum : int {
    CY_CSSTOKEN_IDENT = 0x1001,      // run of A-Z a-z 0-9 - _
    CY_CSSTOKEN_DOT = 0x1002,        // .
    CY_CSSTOKEN_HASH = 0x1003,       // #
    CY_CSSTOKEN_STAR = 0x1004,       // *
    CY_CSSTOKEN_CHILD = 0x1005,      // >
    CY_CSSTOKEN_LBRACE = 0x2001,     // {
    CY_CSSTOKEN_RBRACE = 0x2002,     // }
    CY_CSSTOKEN_LPAREN = 0x2003,     // (
    CY_CSSTOKEN_RPAREN = 0x2004,     // )
    CY_CSSTOKEN_SEMICOLON = 0x2005,  // ;
    CY_CSSTOKEN_COLON = 0x2006,      // :
    CY_CSSTOKEN_COMMA = 0x2007,      // ,
    CY_CSSTOKEN_LBRACKET = 0x2008,   // [
    CY_CSSTOKEN_RBRACKET = 0x2009,   // ]
    CY_CSSTOKEN_EQUALS = 0x200A,     // = or ==
    CY_CSSTOKEN_QUOTED = 0x200B,     // "..." or '...'
    CY_CSSTOKEN_VALUE = 0x200C,      // a declaration value (NextValue)
    CY_CSSTOKEN_INCLUDES = 0x200D,   // ~=
    CY_CSSTOKEN_DASHMATCH = 0x200E,  // |=
    CY_CSSTOKEN_NOTEQUAL = 0x200F,   // !=
};

// A plain record the parsers set up over their text with position and line
// at 0. Nothing is read at or past length, whatever the bytes are.
struct Cy_CSSTokenScanner {
    const char* text = nullptr;  // UTF-8, zero-terminated; not owned
    int length = 0;              // bytes of text
    int position = 0;            // the next byte to look at
    int line = 0;                // line feeds passed so far

    // Skips blanks and comments (moving the position past them) and
    // classifies the token that starts there, without moving past it; the
    // caller adds tokenLength to the position. blank tells whether a blank
    // was skipped (a comment alone does not count). Gives -1, with
    // tokenLength 0, at the end of the text, at an unclosed comment, at a
    // byte that starts no token, and for an identifier that runs to the end
    // of the text (the parser always expects something after one). A quoted
    // text without its closing quote gives CY_CSSTOKEN_QUOTED with
    // tokenLength -1.
    int NextToken(int& tokenLength, bool& blank);

    // Skips blanks and comments, then measures the declaration value that
    // starts there: up to, not including, the next ";", "}" or zero byte,
    // or the end of the text. Gives CY_CSSTOKEN_VALUE (tokenLength 0 when
    // the value is empty), or -1 at the end of the text or at an unclosed
    // comment.
    int NextValue(int& tokenLength);

private:
    // Moves past blanks and whole comments; false at a comment without its
    // end, which is left where it starts.
    bool SkipBlanksAndComments(bool& blank);
};
