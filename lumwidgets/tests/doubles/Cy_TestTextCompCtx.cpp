// The fixed-width text component context (see Cy_TestTextCompCtx.h).
#include "Cy_TestTextCompCtx.h"

#include "lumbase/text/Cy_CodePage.h"

#include <algorithm>

namespace {

// Measures text for both GetCharSize overloads, so painter and measurer cannot disagree. Empty
// text returns 0 and leaves out unchanged; otherwise out starts at 0,0 and is one line high, so
// two one-byte characters and one wider character give 40 by 16.
int Fill(const Cy_XString& text, Cy_RectF& out)
{
    if (text.GetLength() == 0)
        return 0;
    const char* p = text.GetString();
    const int bytes = text.GetLength();
    double width = 0;
    for (int i = 0; i < bytes;) {
        // At least one byte and at most what remains, so the loop ends and a character cut short
        // stays within the text.
        const int step = std::max(1, std::min(CyGetWCharRequireSize(p[i]), bytes - i));
        width += step == 1 ? Cy_FixedTextCompCtx::kNarrow : Cy_FixedTextCompCtx::kWide;
        i += step;
    }
    out = Cy_RectF(0, 0, width, Cy_FixedTextCompCtx::kLineHeight);
    return 1;
}

int Metrics(double* height, double* ascent, double* descent)
{
    *height = Cy_FixedTextCompCtx::kLineHeight;
    *ascent = Cy_FixedTextCompCtx::kAscent;
    *descent = Cy_FixedTextCompCtx::kDescent;
    return 1;
}

}  // namespace

int Cy_FixedTextCompCtx::GetCharSize(Cy_Painter*, const Cy_XString& text, Cy_RectF& out)
{
    return Fill(text, out);
}

int Cy_FixedTextCompCtx::GetCharSize(Cy_StaticFontRender*, const Cy_XString& text, Cy_RectF& out)
{
    return Fill(text, out);
}

int Cy_FixedTextCompCtx::GetTextLineHeight(Cy_Painter*, double* height, double* ascent, double* descent)
{
    return Metrics(height, ascent, descent);
}

int Cy_FixedTextCompCtx::GetTextLineHeight(Cy_StaticFontRender*, double* height, double* ascent, double* descent)
{
    return Metrics(height, ascent, descent);
}

void Cy_FixedTextCompCtx::ApplyDecorateToCanvas(Cy_Painter* painter, Cy_VariantArray& runs, int index, int fetch)
{
    // Counts only the call that precedes drawing; calls with fetch set or another index reach the
    // base uncounted.
    if (index == 0 && !fetch)
        ++runsDrawn;
    Cy_TextCompCtx::ApplyDecorateToCanvas(painter, runs, index, fetch);
}
