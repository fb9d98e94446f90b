// Multi-line text layout of the painter, apart from fonts so it can be
// driven by any measure: cutting a text into paragraphs and breaking one
// paragraph into lines by the wrap flags.
//
// Positions are byte offsets into the text. Characters are taken whole,
// as long as their lead byte announces but never past the text's end.
#pragma once

#include <cstdint>
#include <functional>

// Format flags of the painter's text drawing.
enum : uint32_t {
    CY_TEXT_CLIP = 1,
    CY_TEXT_CHAR_ELLIPSIS = 2,
    CY_TEXT_WORD_ELLIPSIS = 4,
    CY_TEXT_WRAP_LINE = 16,
    CY_TEXT_WRAP_WORD = 32,
    CY_TEXT_WRAP_ENGLISH = 64,
    CY_TEXT_WRAP_BOTH = 128,
    CY_TEXT_WRAP_CHAR = 256,
    CY_TEXT_WRAP_ANY = 16 | 32 | 64 | 128 | 256,
    CY_TEXT_TAB_SPACES = 4096,
};

// Calls paragraph(start, end) for each paragraph of [0, length): the first
// separator found from the current position in the order "\r\n", "\n\r",
// "\r", "\n" ends it; the rest after the last separator is the last one
// (possibly empty). Returns the number of paragraphs.
int32_t CySplitParagraphs(const char* text, int32_t length, const std::function<void(int32_t, int32_t)>& paragraph);

// Breaks the paragraph [0, length) for a rectangle width; advance(code)
// gives a character's width (code: a UTF-16 unit or a packed pair). Calls
// line(start, end, reported width) for each line and returns the number of
// lines (at least 1). Every line holds at least one character, so the
// breaking always moves forward.
int32_t CyBreakParagraph(const char* text, int32_t length, int32_t rectWidth, uint32_t flags,
                         const std::function<int32_t(uint32_t)>& advance,
                         const std::function<void(int32_t, int32_t, int64_t)>& line);
