// Small helpers the lexers share: character classes over bytes and a
// cursor over one line that writes a style as it moves.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace codeedit {

inline bool IsBlankByte(char c)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}
inline bool IsLineEndByte(char c)
{
    return c == '\r' || c == '\n';
}
inline bool IsDigitByte(char c)
{
    return c >= '0' && c <= '9';
}
inline bool IsLetterByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Every byte of a non-ASCII character counts as a name byte.
inline bool IsHighByte(char c)
{
    return static_cast<uint8_t>(c) >= 0x80;
}

// A cursor over one line: Paint styles the bytes it passes.
struct LineCursor {
    std::string_view line;
    uint8_t* styles;
    size_t at = 0;

    bool More() const { return at < line.size(); }
    char Peek(size_t ahead = 0) const { return at + ahead < line.size() ? line[at + ahead] : '\0'; }
    bool StartsWith(std::string_view text) const { return line.substr(at, text.size()) == text; }
    // Styles the next count bytes (clipped to the line).
    void Paint(size_t count, uint8_t style)
    {
        const size_t end = at + count < line.size() ? at + count : line.size();
        std::memset(styles + at, style, end - at);
        at = end;
    }
    void PaintTo(size_t end, uint8_t style) { Paint(end > at ? end - at : 0, style); }
    // Styles the rest of the line, its line end included.
    void PaintRest(uint8_t style) { PaintTo(line.size(), style); }
    // Styles through the next close (a block comment's "*/"), or the rest
    // of the line when none comes; answers whether it closed.
    bool PaintThrough(std::string_view close, uint8_t style)
    {
        const size_t found = line.find(close, at);
        if (found == std::string_view::npos) {
            PaintRest(style);
            return false;
        }
        PaintTo(found + close.size(), style);
        return true;
    }
    // The position of text at or after the cursor, npos when none.
    size_t Find(std::string_view text) const { return line.find(text, at); }
    // Where the line's end bytes begin.
    size_t ContentEnd() const
    {
        size_t end = line.size();
        while (end > 0 && IsLineEndByte(line[end - 1]))
            --end;
        return end;
    }
};

} // namespace codeedit
