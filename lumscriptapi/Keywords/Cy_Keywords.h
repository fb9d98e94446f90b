// The keyword sets whose texts natives compare without regard to case
// (border styles, alignments, canvas settings, window frame parts ...).
// Each keyword is a module-wide text constant made when the module loads;
// a set is an ordered list of (keyword, code) tried first to last, and a
// text that matches none, the empty text included, gets the set's
// fallback code.
#pragma once

#include "lumv8base/text/Cy_XString.h"

#include <cstdint>

namespace lumrt {

struct Cy_KeywordRow {
    Cy_XString keyword;
    int32_t code;
};

struct Cy_KeywordSet {
    const Cy_KeywordRow* rows;
    int32_t count;
    int32_t fallback;
};

// The code of text in set (case-insensitive, first match wins).
int32_t CyKeywordCode(const Cy_KeywordSet& set, const Cy_XString& text);

extern const Cy_KeywordSet g_BorderStyleKeywords;        // border line style: fallback solid 1
extern const Cy_KeywordSet g_VerticalAlignKeywords;      // top 0, middle 1, bottom 2
extern const Cy_KeywordSet g_HorizontalAlignKeywords;    // left 0, center 4, right 8
extern const Cy_KeywordSet g_TextBaselineKeywords;       // canvas text baseline
extern const Cy_KeywordSet g_TextAlignKeywords;          // canvas text alignment
extern const Cy_KeywordSet g_ImageRepeatKeywords;        // background image repeat
extern const Cy_KeywordSet g_GradationKindKeywords;      // linear 1, radial 2, none 0
extern const Cy_KeywordSet g_BorderCornerKeywords;       // "normal" 0, anything else 1
extern const Cy_KeywordSet g_TooltipKindKeywords;        // inplace 1, hover 2
extern const Cy_KeywordSet g_FramePartKeywords;          // window frame part bits
extern const Cy_KeywordSet g_LineCapKeywords;            // butt 0, round 2, square 1
extern const Cy_KeywordSet g_LineJoinKeywords;           // round 1, bevel 2, miter 3
extern const Cy_KeywordSet g_CompositeOperationKeywords; // canvas composite operation

// The background image repeat: an unmatched text gives 32 when either of
// the sixth and seventh arguments (read as unsigned) is non-zero, else 0.
int32_t CyImageRepeatCode(const Cy_XString& text, uint32_t sixth, uint32_t seventh);

}  // namespace lumrt
