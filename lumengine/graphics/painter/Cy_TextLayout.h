// The painter's text layout without drawing: code points of a UTF-16 run,
// glyph-run measurement, paragraph splitting and line wrapping. Drawing
// and measuring go through the same wrap, so a laid-out text takes the
// lines its measurement counted.
#pragma once

#include "lumengine/graphics/font/Cy_VGFontFace.h"
#include "lumengine/graphics/geometry/Cy_VGGeometryTypes.h"

#include <cstdint>
#include <vector>

namespace lumrt {

// The code at index i: one unit, or a surrogate pair packed high << 16 |
// low; units says how many it took.
uint32_t CyTextCodeAt(const char16_t* text, int length, int i, int& units);

// The tab stop width T = tabSize x the tab glyph's advance / 8.
int CyTextTabStop(Cy_VGFontFace* face, int tabSize);
// The advance a tab takes at x: to the next multiple of T; a space's
// advance when T is 0.
int CyTextTabAdvance(Cy_VGFontFace* face, int64_t x, int tabStop);

// out = (0, 0, width, line height); -1 for empty text or a missing first
// glyph, else the first glyph's advance minus its left minus its width.
// Tabs advance to the next multiple of T counted from the run's start.
int CyTextMeasureRun(Cy_VGFontFace* face, const char16_t* text, int length, Cy_Rect& out, int tabSize);

// Paragraphs of a text: from each position the first "\r\n" after it,
// else "\n\r", else "\r", else "\n", else the rest. A text ending in a
// break ends with an empty paragraph.
class Cy_TextParagraphs
{
public:
    Cy_TextParagraphs(const char16_t* text, int length);
    // The next paragraph [start, end); false once the text is used up.
    bool Next(int& start, int& end);

private:
    int Find(int kind);

    const char16_t* m_text;
    int m_length;
    int m_pos = 0;
    bool m_done = false;
    int m_next[4] = {-2, -2, -2, -2};  // -2 not yet searched, -1 none
};

// One paragraph broken into lines: limit is the width (negative: none),
// tabWidth the width a tab counts. Lines come back as [start, end) with
// their accumulated width.
struct Cy_TextLine
{
    int start, end;
    float width;
};
int CyTextWrap(Cy_VGFontFace* face, const char16_t* text, int length, double limit, unsigned flags, int tabSize,
               float tabWidth, std::vector<Cy_TextLine>* lines);

// True when the flags ask for several lines.
inline bool CyTextIsMultiLine(unsigned flags)
{
    return (flags & 0x1F0) != 0;
}

}  // namespace lumrt
