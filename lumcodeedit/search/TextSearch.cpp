// Searching a document (TextSearch.h).
#include "lumcodeedit/search/TextSearch.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/buffer/Utf8Text.h"
#include "lumcodeedit/lexers/Lexer.h"

#include <algorithm>

namespace codeedit {

namespace TextSearchParts {

// Simple case folding for the letters whose two cases have the same UTF-8
// length: ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic.
char32_t FoldCase(char32_t c)
{
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return c | 1;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1) ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2)
        return c + 32;
    if (c >= 0x410 && c <= 0x42F)
        return c + 32;
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    return c;
}

// The character of the document at position: its code point, or for an
// ill-formed byte the byte itself past the code point range, so that two
// different ill-formed bytes never compare equal.
char32_t CodeAt(const Document& document, int32_t position, int* length)
{
    char bytes[4];
    const int32_t count = document.CopyRange(position, position + 4, bytes);
    const char32_t code = Utf8Decode(std::string_view(bytes, count), length);
    return *length == 1 && static_cast<uint8_t>(bytes[0]) >= 0x80 ? 0x110000 + static_cast<uint8_t>(bytes[0]) : code;
}

char32_t CodeIn(std::string_view text, int* length)
{
    const char32_t code = Utf8Decode(text, length);
    return *length == 1 && static_cast<uint8_t>(text[0]) >= 0x80 ? 0x110000 + static_cast<uint8_t>(text[0]) : code;
}

bool IsWordByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           static_cast<uint8_t>(c) >= 0x80;
}

bool IsBlankChar(char c)
{
    return c == ' ' || c == '\t';
}

// The end of a match of text at position (no further than limit), or -1.
int32_t MatchAt(const Document& document, std::string_view text, bool matchCase, int32_t position, int32_t limit)
{
    if (matchCase) {
        if (position + static_cast<int32_t>(text.size()) > limit)
            return -1;
        for (size_t i = 0; i < text.size(); ++i)
            if (document.CharAt(position + static_cast<int32_t>(i)) != text[i])
                return -1;
        return position + static_cast<int32_t>(text.size());
    }
    int32_t at = position;
    while (!text.empty()) {
        if (at >= limit)
            return -1;
        int wanted = 0, found = 0;
        const char32_t a = CodeIn(text, &wanted);
        const char32_t b = CodeAt(document, at, &found);
        if (a != b && FoldCase(a) != FoldCase(b))
            return -1;
        text.remove_prefix(wanted);
        at += found;
    }
    return at <= limit ? at : -1;
}

bool IsWholeWord(const Document& document, int32_t start, int32_t end)
{
    return !(start > 0 && IsWordByte(document.CharAt(start - 1)) && IsWordByte(document.CharAt(start))) &&
           !(end < document.Length() && IsWordByte(document.CharAt(end - 1)) && IsWordByte(document.CharAt(end)));
}

// A first byte that can be skipped over quickly: the byte itself, or for a
// search without case an ASCII letter in either case.
bool MayStartAt(char c, char first, bool matchCase)
{
    if (c == first)
        return true;
    if (matchCase || static_cast<uint8_t>(first) >= 0x80)
        return !matchCase && static_cast<uint8_t>(c) >= 0x80;
    return FoldCase(static_cast<uint8_t>(c)) == FoldCase(static_cast<uint8_t>(first));
}

} // namespace TextSearchParts

TextRange FindInRange(const Document& document, std::string_view text, uint32_t flags, int32_t from, int32_t to)
{
    using namespace TextSearchParts;
    if (text.empty())
        return {};
    from = std::clamp(from, 0, document.Length());
    to = std::clamp(to, 0, document.Length());
    const bool matchCase = (flags & kFindMatchCase) != 0;
    const bool wholeWord = (flags & kFindWholeWord) != 0;
    const bool backwards = to < from;
    const int32_t low = backwards ? to : from;
    const int32_t high = backwards ? from : to;
    const auto tryAt = [&](int32_t start) -> TextRange {
        if (!MayStartAt(document.CharAt(start), text[0], matchCase))
            return {};
        const int32_t end = MatchAt(document, text, matchCase, start, high);
        if (end < 0 || document.CharStart(start) != start || document.CharStart(end) != end)
            return {};
        if (wholeWord && !IsWholeWord(document, start, end))
            return {};
        return {start, end};
    };
    if (backwards) {
        for (int32_t start = high - 1; start >= low; --start)
            if (const TextRange found = tryAt(start); found.Found())
                return found;
    } else {
        for (int32_t start = low; start < high; ++start)
            if (const TextRange found = tryAt(start); found.Found())
                return found;
    }
    return {};
}

int32_t MatchingBrace(const Document& document, int32_t position)
{
    static constexpr std::string_view kOpen = "([{", kClose = ")]}";
    const char brace = document.CharAt(position);
    if (brace == '\0')
        return -1;
    const size_t open = kOpen.find(brace), close = kClose.find(brace);
    if (open == std::string_view::npos && close == std::string_view::npos)
        return -1;
    const bool forward = open != std::string_view::npos;
    const char partner = forward ? kClose[open] : kOpen[close];
    const uint8_t style = document.StyleAt(position);
    int depth = 0;
    for (int32_t at = position; at >= 0 && at < document.Length(); at += forward ? 1 : -1) {
        const char c = document.CharAt(at);
        if ((c != brace && c != partner) || document.StyleAt(at) != style)
            continue;
        depth += c == brace ? 1 : -1;
        if (depth == 0)
            return at;
    }
    return -1;
}

TextRange WordAt(const Document& document, int32_t position)
{
    using namespace TextSearchParts;
    position = document.CharStart(std::max(position, 0));
    const int32_t length = document.Length();
    const auto kindOf = [&](int32_t at) {
        const char c = document.CharAt(at);
        return IsWordByte(c) ? 1 : IsBlankChar(c) ? 2 : 0;
    };
    int32_t start = position;
    while (start < length && kindOf(start) == 0)
        ++start;
    if (start >= length)
        return {};
    const int kind = kindOf(start);
    if (start == position)
        while (start > 0 && kindOf(start - 1) == kind)
            --start;
    int32_t end = std::max(start, position);
    while (end < length && kindOf(end) == kind)
        ++end;
    return {start, end};
}

CompletionWord CompletionWordAt(const Document& document, int32_t position)
{
    using namespace TextSearchParts;
    CompletionWord result;
    position = document.CharStart(std::clamp(position, 0, document.Length()));
    int32_t start = position;
    while (start > 0 && IsWordByte(document.CharAt(start - 1)))
        --start;
    result.wordStart = start;
    result.word = document.Range(start, position);
    if (start > 0 && document.CharAt(start - 1) == '.') {
        // Back over the member chain: names, dots and bracketed groups.
        int32_t from = start - 1;
        while (from > 0) {
            const char c = document.CharAt(from - 1);
            if (IsWordByte(c) || c == '.') {
                --from;
            } else if (c == ')' || c == ']') {
                const int32_t open = MatchingBrace(document, from - 1);
                if (open < 0)
                    break;
                from = open;
            } else {
                break;
            }
        }
        result.expression = document.Range(from, start - 1);
    }
    result.found = !result.word.empty() || !result.expression.empty();
    return result;
}

bool IsCommentAt(Styler& styler, Document& document, int32_t position, bool withStrings)
{
    if (position < 0 || position >= document.Length() || !styler.CurrentLexer())
        return false;
    styler.EnsureStyled(document, position + 1);
    const uint8_t style = document.StyleAt(position);
    const Lexer& lexer = *styler.CurrentLexer();
    return lexer.IsCommentStyle(style) || (withStrings && lexer.IsStringStyle(style));
}

bool IsCommentInText(std::string_view text, int32_t position, int32_t lexerNumber)
{
    const std::unique_ptr<Lexer> lexer = MakeLexer(lexerNumber);
    if (!lexer || position < 0 || static_cast<size_t>(position) >= text.size())
        return false;
    // Lex line by line up to the one holding position.
    std::vector<uint8_t> styles;
    int32_t state = 0;
    size_t start = 0;
    for (;;) {
        const size_t newline = text.find('\n', start);
        const size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
        styles.resize(end - start);
        state = lexer->LexLine(text.substr(start, end - start), state, styles.data());
        if (static_cast<size_t>(position) < end)
            return lexer->IsCommentStyle(styles[position - start]);
        start = end;
    }
}

} // namespace codeedit
