// Paragraph splitting and line breaking of the painter's text.
//
// The breaking keeps, across the whole paragraph:
//   - the last break (position and the width before it), recorded after a
//     space or tab that fits and before a single-byte character following a
//     multi-byte one; it is never reset, and a line that overflows without
//     the word flag reports its width;
//   - the last non-space break, recorded before characters where the wrap
//     mode allows a break and after a tab; a line that overflows ends there
//     in the English and both modes, which clears it;
//   - the previous end: the position after the last character that fitted
//     and the width with it.
#include "PlatformLib/Painter/Cy_PainterTextLayout_p.h"

#include "PlatformLib/Raster/Cy_VGTextUnits_p.h"

#include <string_view>

int32_t CySplitParagraphs(const char* text, int32_t length, const std::function<void(int32_t, int32_t)>& paragraph)
{
    if (!text || length <= 0) {
        paragraph(0, 0);
        return 1;
    }
    const std::string_view all(text, size_t(length));
    int32_t count = 0;
    size_t pos = 0;
    for (;;) {
        size_t at = std::string_view::npos, skip = 0;
        for (std::string_view sep : {std::string_view("\r\n"), std::string_view("\n\r"), std::string_view("\r"),
                                     std::string_view("\n")}) {
            at = all.find(sep, pos);
            if (at != std::string_view::npos) {
                skip = sep.size();
                break;
            }
        }
        ++count;
        if (at == std::string_view::npos) {
            paragraph(int32_t(pos), length);
            return count;
        }
        paragraph(int32_t(pos), int32_t(at));
        pos = at + skip;
    }
}

int32_t CyBreakParagraph(const char* text, int32_t length, int32_t rectWidth, uint32_t flags,
                         const std::function<int32_t(uint32_t)>& advance,
                         const std::function<void(int32_t, int32_t, int64_t)>& line)
{
    struct Mark {
        bool set = false;
        int32_t pos = 0;
        int64_t width = 0;
    };
    const bool asian = (flags & (CY_TEXT_WRAP_ENGLISH | CY_TEXT_WRAP_BOTH)) != 0;
    Mark lastBreak, lastNonSpace, prevEnd;
    bool prevMultiByte = false;
    int32_t lines = 0;
    int32_t start = 0;
    if (!text)
        length = 0;
    while (start < length || lines == 0) {
        int64_t width = 0;
        int32_t pos = start;
        int32_t end = length;
        int64_t reported = 0;
        bool paragraphEnds = false;
        bool first = true;
        for (;;) {
            if (pos >= length || text[pos] == '\0') {
                end = pos;
                reported = width;
                paragraphEnds = true;
                break;
            }
            const char b = text[pos];
            if (b == '\r' || b == '\n') {
                const char other = b == '\r' ? '\n' : '\r';
                end = pos + (pos + 1 < length && text[pos + 1] == other ? 2 : 1);
                reported = width;
                paragraphEnds = true;  // what follows in the paragraph is not laid out
                break;
            }
            const Cy_VGTextChar c = Cy_VGNextChar(text, pos, length);
            const bool multiByte = c.bytes > 1;
            if (!multiByte && prevMultiByte) {
                lastBreak = Mark{true, pos, width};
                if (b != ' ')
                    lastNonSpace = Mark{true, pos, width};
            }
            if (multiByte && ((flags & CY_TEXT_WRAP_ENGLISH) || ((flags & CY_TEXT_WRAP_BOTH) && !first && !prevMultiByte)))
                lastNonSpace = lastBreak = Mark{true, pos, width};
            prevMultiByte = multiByte;
            int64_t w = advance(c.code);
            if (b == '\t' && (flags & CY_TEXT_TAB_SPACES))
                w *= 4;
            width += w;
            if (width > rectWidth && !first) {
                if (asian && lastNonSpace.set) {
                    end = lastNonSpace.pos;
                    width = lastNonSpace.width;
                    lastNonSpace.set = false;
                } else {
                    end = prevEnd.pos;
                    width = prevEnd.width;
                }
                reported = (flags & CY_TEXT_WRAP_WORD) ? width : (lastBreak.set ? lastBreak.width : 0);
                break;
            }
            pos += c.bytes;
            prevEnd = Mark{true, pos, width};
            if (b == ' ' || b == '\t')
                lastBreak = Mark{true, pos, width};
            if (b == '\t')
                lastNonSpace = Mark{true, pos, width};
            first = false;
        }
        if (!paragraphEnds && lastNonSpace.set && end < length && text[end] == ' ') {
            end = lastNonSpace.pos;
            reported = lastNonSpace.width;
        }
        if (end <= start && start < length) {
            // Every line holds at least one character.
            end = prevEnd.pos > start ? prevEnd.pos : start + Cy_VGCharBytes(text, start, length);
            reported = prevEnd.width;
        }
        line(start, end, reported);
        ++lines;
        start = end;
        if (paragraphEnds)
            break;
    }
    return lines;
}
