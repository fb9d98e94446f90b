// The style-sheet token scanner: blanks and comments, then one token.
//
// Every look at a byte checks its index against length first, so a token
// cut off by the end of the text is never completed from the bytes behind
// it, even where the text has no terminating zero.
#include "lumcore/PlatformLib/Style/Cy_CSSTokenScanner.h"

namespace {

bool IsBlank(char c)
{
    return c == '\t' || c == '\n' || c == '\r' || c == ' ';
}

bool IsIdentByte(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

int SingleByteToken(char c)
{
    switch (c) {
    case '.': return CY_CSSTOKEN_DOT;
    case '#': return CY_CSSTOKEN_HASH;
    case '*': return CY_CSSTOKEN_STAR;
    case '>': return CY_CSSTOKEN_CHILD;
    case '{': return CY_CSSTOKEN_LBRACE;
    case '}': return CY_CSSTOKEN_RBRACE;
    case '(': return CY_CSSTOKEN_LPAREN;
    case ')': return CY_CSSTOKEN_RPAREN;
    case ';': return CY_CSSTOKEN_SEMICOLON;
    case ':': return CY_CSSTOKEN_COLON;
    case ',': return CY_CSSTOKEN_COMMA;
    case '[': return CY_CSSTOKEN_LBRACKET;
    case ']': return CY_CSSTOKEN_RBRACKET;
    default: return -1;
    }
}

}  // namespace

bool Cy_CSSTokenScanner::SkipBlanksAndComments(bool& blank)
{
    while (position < length) {
        const char c = text[position];
        if (IsBlank(c)) {
            blank = true;
            if (c == '\n')
                ++line;
            ++position;
            continue;
        }
        if (c != '/' || position + 1 >= length || text[position + 1] != '*')
            return true;
        int end = position + 2;
        int feeds = 0;
        while (end + 1 < length && !(text[end] == '*' && text[end + 1] == '/')) {
            if (text[end] == '\n')
                ++feeds;
            ++end;
        }
        if (end + 1 >= length)
            return false;
        line += feeds;
        position = end + 2;
    }
    return true;
}

int Cy_CSSTokenScanner::NextToken(int& tokenLength, bool& blank)
{
    tokenLength = 0;
    blank = false;
    if (text == nullptr || position < 0 || position >= length)
        return -1;
    if (!SkipBlanksAndComments(blank) || position >= length)
        return -1;

    const char c = text[position];
    const bool equalsNext = position + 1 < length && text[position + 1] == '=';
    if (equalsNext && (c == '!' || c == '|' || c == '~')) {
        tokenLength = 2;
        return c == '!' ? CY_CSSTOKEN_NOTEQUAL : c == '|' ? CY_CSSTOKEN_DASHMATCH : CY_CSSTOKEN_INCLUDES;
    }
    if (c == '"' || c == '\'') {
        // A backslash hides the byte after it, the closing quote included.
        for (int i = position + 1; i < length && text[i] != '\0'; ++i) {
            if (text[i] == '\\') {
                ++i;
            } else if (text[i] == c) {
                tokenLength = i - position + 1;
                return CY_CSSTOKEN_QUOTED;
            }
        }
        tokenLength = -1;
        return CY_CSSTOKEN_QUOTED;
    }
    if (c == '=') {
        tokenLength = equalsNext ? 2 : 1;
        return CY_CSSTOKEN_EQUALS;
    }
    if (const int code = SingleByteToken(c); code != -1) {
        tokenLength = 1;
        return code;
    }
    if (IsIdentByte(c)) {
        int end = position + 1;
        while (end < length && IsIdentByte(text[end]))
            ++end;
        if (end >= length)
            return -1;
        tokenLength = end - position;
        return CY_CSSTOKEN_IDENT;
    }
    return -1;
}

int Cy_CSSTokenScanner::NextValue(int& tokenLength)
{
    tokenLength = 0;
    if (text == nullptr || position < 0 || position >= length)
        return -1;
    bool blank = false;
    if (!SkipBlanksAndComments(blank))
        return -1;
    int end = position;
    while (end < length && text[end] != ';' && text[end] != '}' && text[end] != '\0')
        ++end;
    tokenLength = end - position;
    return CY_CSSTOKEN_VALUE;
}
