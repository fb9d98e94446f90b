// The effect syntax's splitting rule over lumbase's tokenizer.
#include "lumide/animation/core/EffectSplit.h"

#include "lumbase/text/Cy_XStrArray.h"

namespace lumide::animation {

std::vector<Cy_XString> SplitEffectText(const Cy_XString& text, const char* delimiters)
{
    Cy_XStrArrayBase pieces;
    // No escape character, runs merged, quotes honoured and dropped, no
    // bracket grouping. When memory runs out the pieces stored so far are
    // all there is; a shorter list only makes the item fail its checks.
    (void)pieces.Parse(text.GetString(), text.GetLength(), delimiters, 0, 1, 1, 1, 1, 0);
    std::vector<Cy_XString> out;
    out.reserve(size_t(pieces.GetCount()));
    for (int i = 0; i < pieces.GetCount(); ++i)
        out.push_back(pieces.GetAt(i));
    return out;
}

}  // namespace lumide::animation
