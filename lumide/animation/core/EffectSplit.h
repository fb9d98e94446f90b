// The one splitting rule of the effect syntax, used at every level (items at
// "|", groups at "[" and "]", words at " ", key and value at ":"): every
// delimiter ends a piece, a run of them counts as one, a leading one gives
// an empty first piece, trailing ones add nothing; single and double quotes
// group text that no delimiter splits and are dropped from the piece.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <vector>

namespace lumide::animation {

std::vector<Cy_XString> SplitEffectText(const Cy_XString& text, const char* delimiters);

}  // namespace lumide::animation
