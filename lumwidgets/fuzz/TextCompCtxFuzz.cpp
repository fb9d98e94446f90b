// Fuzzes the text component context's painting, extent, scroll states, hit
// testing and mouse selection over random plain and decorated texts,
// hunting for reads past the text, signed overflow, hangs and leaks. The
// first bytes pick the word-wrap kind, the rectangle, the tab size, the
// alignment, the line space, whether the text is markup, the scroll
// positions and the selection; a few more are mouse points; the rest is the
// text as raw bytes (lone CR and LF, zero bytes, broken sequences, half
// tags). The context measures with fixed widths and paints into a painter
// that draws nothing, so a run is cheap. It aborts when:
//   - painting draws more runs than the text has bytes (every run holds a
//     character);
//   - the extent moves its left or top, shrinks, or is negative;
//   - a scroll state is enabled without its view being below its range, or
//     a disabled one keeps a position;
//   - a point, a press, a move, a leave or a double click leaves a
//     position outside the text.
#include "lumwidgets/TextEdit/Cy_TextCompCtx.h"

#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include "lumbase/text/Cy_CodePage.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool law)
{
    if (!law)
        std::abort();
}

// Every one-byte character 7 pixels wide, every other 13; lines 11 high.
class FixedWidthContext : public Cy_TextCompCtx {
public:
    using Cy_TextCompCtx::ApplyDecorateToCanvas;
    using Cy_TextCompCtx::GetCharSize;
    using Cy_TextCompCtx::GetTextLineHeight;
    int GetCharSize(Cy_Painter*, const Cy_XString& text, Cy_RectF& out) override { return Measure(text, out); }
    int GetCharSize(Cy_StaticFontRender*, const Cy_XString& text, Cy_RectF& out) override
    {
        return Measure(text, out);
    }
    int GetTextLineHeight(Cy_Painter*, double* height, double* ascent, double* descent) override
    {
        return Metrics(height, ascent, descent);
    }
    int GetTextLineHeight(Cy_StaticFontRender*, double* height, double* ascent, double* descent) override
    {
        return Metrics(height, ascent, descent);
    }
    void ApplyDecorateToCanvas(Cy_Painter* painter, Cy_VariantArray& runs, int index, int fetch) override
    {
        if (index == 0 && !fetch)
            ++runsDrawn;
        Cy_TextCompCtx::ApplyDecorateToCanvas(painter, runs, index, fetch);
    }

    int runsDrawn = 0;

private:
    static int Measure(const Cy_XString& text, Cy_RectF& out)
    {
        const int length = text.GetLength();
        if (length == 0)
            return 0;
        double width = 0;
        for (int i = 0; i < length;) {
            const int step = std::clamp(CyGetWCharRequireSize(text.GetString()[i]), 1, length - i);
            width += step == 1 ? 7 : 13;
            i += step;
        }
        out = Cy_RectF(0, 0, width, 11);
        return 1;
    }
    static int Metrics(double* height, double* ascent, double* descent)
    {
        *height = 11;
        *ascent = 8;
        *descent = 3;
        return 1;
    }
};

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    int Signed() { return int(int8_t(Byte())); }
};

void CheckScrollState(const Cy_ScrollEventInfo* state)
{
    Check(state != nullptr);
    if (state->enabled)
        Check(state->view < state->max);
    else
        Check(state->pos == 0);
}

void CheckInside(FixedWidthContext& context)
{
    const int length = context.GetText().GetLength();
    int three[3] = {};
    context.GetSelect(three);
    for (int position : three)
        Check(position >= 0 && position <= length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 8192)
        return 0;
    Reader in{data, size};
    static const uint32_t kinds[] = {16, 32, 64, 128, 256, 0, 100};
    const uint32_t kind = kinds[in.Byte() % 7];
    const int width = in.Byte();
    const int height = in.Byte();
    const int tabSize = in.Byte() % 9 - 1;
    const uint32_t align = in.Byte();
    const int lineSpace = in.Byte() % 8;
    const int decorate = in.Byte() & 1;
    const int hPos = in.Byte();
    const int vPos = in.Byte() * 3;
    const uint8_t anchor = in.Byte();
    const uint8_t end = in.Byte();
    int points[10];
    for (int& point : points)
        point = in.Signed() * 3;
    const char* tail = reinterpret_cast<const char*>(data + std::min(size, in.at));
    const int tailSize = int(size - std::min(size, in.at));

    Cy_ObjectPtrT<FixedWidthContext> context(new FixedWidthContext);
    Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter);
    if (!context || !painter)
        return 0;
    // Nothing to draw into: the runs and highlights are formed and handed
    // over, and no font is looked up (the painter's own fuzzing draws).
    painter->SetCurrentRasterizer(nullptr);
    const Cy_Rect rect(3, 5, 3 + width, 5 + height);
    (void)context->SetCompProp(rect, align, nullptr, nullptr, kind, 1);
    context->SetTabSize(tabSize);
    context->SetLineSpace(lineSpace);
    context->SetString(Cy_XString(tail, tailSize), decorate);
    const int length = context->GetText().GetLength();
    context->SetSelect(length ? anchor % (length + 1) : 0, length ? end % (length + 1) : 0);
    CheckScrollState(context->GetVScrollState());
    CheckScrollState(context->GetHScrollState());

    // Scrolled anywhere, even past the text, painting stays inside it.
    context->GetHScrollState()->pos = hPos;
    context->GetVScrollState()->pos = vPos;
    context->PaintText(painter.Get(), rect);
    Check(context->runsDrawn <= std::max(length, 0));
    Cy_Rect extent(1, 2, 1, 2);
    context->GetTextExtent(painter.Get(), &extent, 0);
    Check(extent.left == 1 && extent.top == 2 && extent.right >= 1 && extent.bottom >= 2);
    // The horizontal state follows the text only for a wrap kind of 0,
    // unless it is asked for.
    (void)context->UpdateScroll(3);
    CheckScrollState(context->GetVScrollState());
    Cy_Rect none;
    (void)context->CheckHScroll(none, context->GetHScrollState(), 0);
    CheckScrollState(context->GetHScrollState());

    for (int i = 0; i < 10; i += 2) {
        const Cy_Point pt(points[i], points[i + 1]);
        const int hit = context->GetIndexFromPoint(pt);
        Check(hit >= 0 && hit <= length);
        switch (i) {
        case 0: (void)context->OnLButtonDown(0, pt); break;
        case 2: (void)context->OnMouseMove(0, pt); break;
        case 4: (void)context->OnMouseLeave(0, pt); break;
        case 6: (void)context->OnLButtonUp(0, pt); break;
        default: (void)context->OnLButtonDblClk(0, pt); break;
        }
        CheckInside(*context);
    }
    context->PaintText(painter.Get(), rect);
    return 0;
}
