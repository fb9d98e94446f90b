// Glyph-run measurement, paragraphs and wrapping for the painter's text.
#include "lumengine/graphics/painter/Cy_TextLayout.h"

#include <algorithm>
#include <cstdlib>

namespace lumrt {
namespace {

int SpaceAdvance(Cy_VGFontFace* face)
{
    const Cy_VGGlyph* space = face->GetGlyph(u' ');
    return space ? space->advance : 0;
}

int64_t Mod(int64_t a, int64_t m)
{
    const int64_t r = a % m;
    return r < 0 ? r + m : r;
}

int Clamp(int64_t v)
{
    return int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

uint32_t CyTextCodeAt(const char16_t* text, int length, int i, int& units)
{
    const char16_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
        units = 2;
        return uint32_t(c) << 16 | text[i + 1];
    }
    units = 1;
    return c;
}

int CyTextTabStop(Cy_VGFontFace* face, int tabSize)
{
    const Cy_VGGlyph* tab = face->GetGlyph(u'\t');
    return tab ? Clamp(int64_t(tabSize) * tab->advance / 8) : 0;
}

int CyTextTabAdvance(Cy_VGFontFace* face, int64_t x, int tabStop)
{
    // A stop of 0 (or a negative tab size) would divide by zero or run
    // backwards: the tab then advances like a space.
    if (tabStop <= 0)
        return SpaceAdvance(face);
    return int(tabStop - Mod(x + tabStop, tabStop));
}

int CyTextMeasureRun(Cy_VGFontFace* face, const char16_t* text, int length, Cy_Rect& out, int tabSize)
{
    out = Cy_Rect{0, 0, 0, face ? face->GetHeight() : 0};
    if (!face || !text || length <= 0)
        return -1;
    const int tabStop = CyTextTabStop(face, tabSize);
    int64_t width = 0;
    int result = -1;
    for (int i = 0, units = 1; i < length; i += units) {
        const uint32_t code = CyTextCodeAt(text, length, i, units);
        const Cy_VGGlyph* glyph = face->GetGlyph(code);
        if (i == 0) {
            if (!glyph)
                return -1;
            result = glyph->advance - glyph->left - glyph->width;
        }
        if (!glyph)
            continue;
        width += code == u'\t' ? CyTextTabAdvance(face, width, tabStop) : glyph->advance;
    }
    out.right = Clamp(width);
    return result;
}

Cy_TextParagraphs::Cy_TextParagraphs(const char16_t* text, int length)
    : m_text(text), m_length(text ? std::max(length, 0) : 0)
{
}

// The first break of a kind at or after the position; searched again only
// once the position has passed the last one found.
int Cy_TextParagraphs::Find(int kind)
{
    static const char16_t kBreaks[4][2] = {{u'\r', u'\n'}, {u'\n', u'\r'}, {u'\r', 0}, {u'\n', 0}};
    int& next = m_next[kind];
    if (next == -1 || (next >= m_pos))
        return next;
    const char16_t a = kBreaks[kind][0], b = kBreaks[kind][1];
    next = -1;
    for (int i = m_pos; i < m_length; ++i)
        if (m_text[i] == a && (!b || (i + 1 < m_length && m_text[i + 1] == b))) {
            next = i;
            break;
        }
    return next;
}

bool Cy_TextParagraphs::Next(int& start, int& end)
{
    if (m_done)
        return false;
    start = m_pos;
    for (int kind = 0; kind < 4; ++kind) {
        const int at = Find(kind);
        if (at >= 0) {
            end = at;
            m_pos = at + (kind < 2 ? 2 : 1);
            return true;
        }
    }
    end = m_length;
    m_done = true;
    return true;
}

// The wrap of one paragraph, as a numbered protocol:
//   1. a line holds at least one character;
//   2. a line that overflows ends at the preferred break q (modes 0x40 and
//      0x80, when one lies inside the line), else after the last character
//      that fitted (e);
//   3. a carriage return or line feed ends the line where it stands (with
//      the next unit when the two form a pair); a zero ends the paragraph.
int CyTextWrap(Cy_VGFontFace* face, const char16_t* text, int length, double limit, unsigned flags, int tabSize,
               float tabWidth, std::vector<Cy_TextLine>* lines)
{
    if (lines)
        lines->clear();
    if (!text || length <= 0 || (flags & 0x10) || flags == 0) {
        if (lines) {
            Cy_Rect out;
            CyTextMeasureRun(face, text, length, out, tabSize);
            lines->push_back({0, std::max(length, 0), float(out.right)});
        }
        return 1;
    }
    const bool preferred = (flags & 0xC0) != 0;
    std::vector<float> widths(size_t(length) + 1, 0.0f);  // accumulated from the line start
    int count = 0;
    int s = 0, q = 0, e = 0;
    float acc = 0;
    bool previousHigh = false;
    auto endLine = [&](int end, int next) {
        if (preferred && end <= s)
            end = e;
        if (next < 0 && end <= s)  // every line moves on by a character at least
            end = std::min(s + 1, length);
        end = std::max(end, s);
        if (lines)
            lines->push_back({s, end, widths[size_t(end)] - widths[size_t(s)]});
        ++count;
        s = next < 0 ? end : next;
        e = s;
        acc = 0;
    };
    int i = 0;
    while (i < length) {
        int units = 1;
        const uint32_t code = CyTextCodeAt(text, length, i, units);
        if (code == 13 || code == 10) {
            widths[size_t(i) + 1] = widths[size_t(i)];
            int next = i + 1;
            if (next < length && text[next] == (code == 13 ? 10 : 13))
                ++next;
            e = i;
            endLine(i, next);
            i = s;
            continue;
        }
        if (code == 0) {
            length = i;
            break;
        }
        float width = 0;
        if (code == 9) {
            width = tabWidth;
            previousHigh = false;
        } else {
            const uint32_t first = code >> 16 ? code >> 16 : code;
            const bool space = code == u' ';
            if (first < 128 && previousHigh && !space)
                q = i;
            if (first >= 128 && ((flags & 0x40) || ((flags & 0x80) && i != s && !previousHigh)) && !space)
                q = i;
            previousHigh = first >= 128;
            Cy_Rect out;
            CyTextMeasureRun(face, text + i, units, out, tabSize);
            width = float(out.right);
        }
        acc += width;
        if (limit >= 0 && acc > limit && i != s) {
            const int end = preferred && q > s ? q : e;
            q = 0;
            endLine(end, -1);
            i = s;
            continue;
        }
        widths[size_t(i) + 1] = widths[size_t(i)] + width;
        if (units == 2)
            widths[size_t(i) + 2] = widths[size_t(i) + 1];
        e = i + units;
        if (code == u' ' || code == 9)
            q = i + units;
        i += units;
    }
    // The rest is the paragraph's last line (an empty paragraph is one).
    if (s < length || count == 0) {
        e = length;
        endLine(length, -1);
    }
    return count;
}

}  // namespace lumrt
