// A text component context that measures with fixed widths and heights, so
// painted positions are exact without a font, and counts the runs it draws.
#pragma once

#include "lumwidgets/TextEdit/Cy_TextCompCtx.h"

// Every one-byte character is 10 pixels wide, every other 20; a line is 16
// pixels high (ascent 12, descent 4), through the painter and the measurer
// alike. Glyphs are still drawn, in the current font.
class Cy_FixedTextCompCtx : public Cy_TextCompCtx {
public:
    static constexpr int kNarrow = 10;
    static constexpr int kWide = 20;
    static constexpr int kLineHeight = 16;
    static constexpr int kAscent = 12;
    static constexpr int kDescent = 4;

    using Cy_TextCompCtx::ApplyDecorateToCanvas;
    using Cy_TextCompCtx::GetCharSize;
    using Cy_TextCompCtx::GetTextLineHeight;
    int GetCharSize(Cy_Painter* painter, const Cy_XString& text, Cy_RectF& out) override;
    int GetCharSize(Cy_StaticFontRender* measurer, const Cy_XString& text, Cy_RectF& out) override;
    int GetTextLineHeight(Cy_Painter* painter, double* height, double* ascent, double* descent) override;
    int GetTextLineHeight(Cy_StaticFontRender* measurer, double* height, double* ascent, double* descent) override;
    // A run is drawn right after its decoration is selected again (index 0,
    // no fetch).
    void ApplyDecorateToCanvas(Cy_Painter* painter, Cy_VariantArray& runs, int index, int fetch) override;

    int runsDrawn = 0;
};
