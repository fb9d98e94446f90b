// The painter's text: baseline glyph runs, single-line text in a
// rectangle with alignment, clipping and the two "..." ellipses, the
// multi-line layout (paragraphs, wrapping, line spacing) and the same with
// a highlighted selection, and the matching measurements.
//
// Drawing counts tab stops from x = 0 of the painter's coordinates;
// measuring counts them from the start of the text (and, in the wrapped
// measure with the tab-size flag, a tab as 4 tab widths). The two are kept
// apart on purpose: callers lay out with the one and draw with the other.
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/painter/Cy_TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace lumrt {
namespace {

constexpr char16_t kEllipsis[] = u"...";
constexpr int kTextFlags = 0x1000;

// The last step of every text drawing: a plain run, or the run with its
// selection highlighted (indexes relative to the run drawn).
struct TextPaint
{
    Cy_Colorref colour;
    bool select = false;
    int selStart = 0, selEnd = 0;
    Cy_Colorref selectedText, selection;

    TextPaint Shifted(int by) const
    {
        TextPaint moved = *this;
        moved.selStart -= by;
        moved.selEnd -= by;
        return moved;
    }
};

int RoundHalfAway(float v)
{
    const double r = std::round(double(v));
    return int(std::clamp(r, -1073741824.0, 1073741824.0));
}

int Width(Cy_VGFontFace* face, const char16_t* text, int length, int tabSize)
{
    Cy_Rect out;
    CyTextMeasureRun(face, text, length, out, tabSize);
    return out.right;
}

std::u16string WithEllipsis(const char16_t* text, int length)
{
    return std::u16string(text, size_t(std::max(length, 0))) + kEllipsis;
}

class TextDrawer
{
public:
    TextDrawer(Cy_Painter& painter, const Cy_VGFontInfo& font, Cy_VGFontFace* face)
        : p(painter), font(font), face(face)
    {
    }

    void At(const TextPaint& paint, int x, int y, const char16_t* text, int length, int tabSize)
    {
        if (paint.select)
            p.CyDrawTextForSelectBox(font, paint.colour, x, y, text, length, paint.selStart, paint.selEnd,
                                     paint.selectedText, paint.selection, tabSize);
        else
            p.DrawGlyphRun(face, x, y, -1, -1, text, length, paint.colour, tabSize);
    }

    // The rectangle form: tabSize is the caller's, taken only with 0x1000.
    void Rect(const TextPaint& paint, const Cy_Rect& r, const char16_t* text, int length, unsigned align,
              unsigned flags, int spacing, int tabSize)
    {
        if (!text || length <= 0)
            return;
        const int tab = (flags & kTextFlags) ? tabSize : 8;
        if (CyTextIsMultiLine(flags)) {
            if (flags & 1) {
                p.PushClip();
                p.SetClippingRect(r);
            }
            MultiLine(paint, r, text, length, align, flags, spacing, tab);
            if (flags & 1)
                p.PopClip();
        } else if (std::any_of(text, text + length, [](char16_t c) { return c == 13 || c == 10; })) {
            MultiLine(paint, r, text, length, align, flags, spacing, tab);
        } else {
            SingleLine(paint, r, text, length, align, flags, tab);
        }
    }

private:
    void SingleLine(const TextPaint& paint, const Cy_Rect& r, const char16_t* text, int length, unsigned align,
                    unsigned flags, int tab)
    {
        const int tw = Width(face, text, length, tab);
        const int hl = face->GetHeight(), descent = face->GetDescent();
        const int64_t rw = int64_t(r.right) - r.left, rh = int64_t(r.bottom) - r.top;
        const unsigned asked = align;
        int64_t x = r.left;
        int64_t y = int64_t(r.top) + hl - descent;
        if (rw < tw)
            align &= 3;
        if (rh < hl)
            align &= 12;
        if (align & 4)
            x = rw / 2 + r.left - tw / 2;
        else if (align & 8)
            x = int64_t(r.right) - tw;
        if (align & 1)
            y = int64_t(hl * 0.5 + r.top + double(rh) * 0.5 - descent);
        if (align & 2)
            y = int64_t(r.bottom) - descent;
        const bool wider = tw > rw, taller = hl > rh;
        if (wider && (flags & 2)) {
            const std::u16string shown = CharacterEllipsis(text, length, rw, tab);
            At(paint, int(x), int(y), shown.data(), int(shown.size()), tab);
        } else if (wider && (flags & 4)) {
            WordEllipsis(paint, r, text, length, asked, flags, int(y));
        } else if ((wider || taller) && (flags & 1) && !(flags & 6)) {
            p.PushClip();
            p.SetClippingRect(r);
            At(paint, int(x), int(y), text, length, tab);
            p.PopClip();
        } else {
            At(paint, int(x), int(y), text, length, tab);
        }
    }

    // The first i characters and "..." for the last i whose candidate fits.
    std::u16string CharacterEllipsis(const char16_t* text, int length, int64_t rw, int tab)
    {
        int kept = -1;
        for (int i = 0, units = 1; i < length; i += units) {
            CyTextCodeAt(text, length, i, units);
            const std::u16string candidate = WithEllipsis(text, i);
            if (Width(face, candidate.data(), int(candidate.size()), tab) > rw)
                return WithEllipsis(text, std::max(kept, 0));
            kept = i;
        }
        return WithEllipsis(text, std::max(kept, 0));
    }

    void WordEllipsis(const TextPaint& paint, const Cy_Rect& r, const char16_t* text, int length, unsigned align,
                      unsigned flags, int y)
    {
        const int64_t rw = int64_t(r.right) - r.left;
        std::u16string accumulated, shown;
        for (int start = 0, word = 0; start <= length; ++word) {
            int end = start;
            while (end < length && text[end] != u' ')
                ++end;
            std::u16string grown = accumulated;
            if (word > 0)
                grown += u' ';
            grown.append(text + start, size_t(end - start));
            const std::u16string candidate = grown + kEllipsis;
            if (Width(face, candidate.data(), int(candidate.size()), 8) > rw) {
                if (word == 0) {
                    Rect(paint, r, text, end, align, (flags & ~4u) | 1, 0, 8);
                    return;
                }
                shown = accumulated + u' ' + kEllipsis;
                break;
            }
            accumulated = grown;
            shown = candidate;
            start = end + 1;
        }
        const int width = Width(face, shown.data(), int(shown.size()), 8);
        int64_t x = r.left;
        if (align & 4)
            x = (int64_t(r.right) - r.left) / 2 + r.left - width / 2;
        else if (align & 8)
            x = int64_t(r.right) - width;
        At(paint, int(x), y, shown.data(), int(shown.size()), 8);
    }

    void MultiLine(const TextPaint& paint, const Cy_Rect& r, const char16_t* text, int length, unsigned align,
                   unsigned flags, int spacing, int tab)
    {
        const int hl = face->GetHeight();
        const double limit = double(int64_t(r.right) - r.left);
        const float tabWidth = float(tab) * float(Width(face, u"\t", 1, 8));
        std::vector<Cy_TextLine> lines;
        int64_t total = 0;
        {
            Cy_TextParagraphs paragraphs(text, length);
            for (int start, end; paragraphs.Next(start, end);)
                total += CyTextWrap(face, text + start, end - start, limit, flags, tab, tabWidth, nullptr);
        }
        total = total * (int64_t(hl) + spacing) - spacing;
        const int64_t rh = int64_t(r.bottom) - r.top;
        double offset = 0;
        if (align & 2)
            offset = double(rh - total);
        else if (align & 1)
            offset = double(rh - total) * 0.5;
        int64_t top = int64_t(r.top + offset);
        Cy_TextParagraphs paragraphs(text, length);
        for (int start, end; paragraphs.Next(start, end);) {
            CyTextWrap(face, text + start, end - start, limit, flags, tab, tabWidth, &lines);
            for (const Cy_TextLine& line : lines) {
                if (top > INT32_MAX / 2)
                    return;  // below any device
                const Cy_Rect lineRect{r.left, int(std::clamp<int64_t>(top, INT32_MIN, INT32_MAX)), r.right, r.bottom};
                Rect(paint.Shifted(start + line.start), lineRect, text + start + line.start, line.end - line.start,
                     align & 12, flags & 15, spacing, tab);
                top += int64_t(hl) + spacing;
            }
        }
    }

    Cy_Painter& p;
    const Cy_VGFontInfo& font;
    Cy_VGFontFace* face;
};

// Past the largest scaled face the masks come from that face and are
// enlarged the rest of the way: k user units a mask pixel, about the pen
// point (x, y), then the painter's transform.
void DrawEnlargedMask(Cy_Painter& p, int64_t x, int y, double k, const Cy_VGGlyph& m, const Cy_Colorref& colour)
{
    const Cy_VGTransform saved = p.transform;
    Cy_VGTransform t;
    t.sx = k, t.sy = k, t.tx = double(x), t.ty = y;
    t.Normalize();
    t.Multiply(saved);
    p.transform = t;
    p.rasAlphaMask.SetMask(0, 0, m.left, -m.baselineOffset, m.width, m.height, m.mask);
    p.RenderScanlines(p.rasAlphaMask, colour);
    p.transform = saved;
}

}  // namespace

int Cy_Painter::DrawGlyphRun(Cy_VGFontFace* face, int x, int y, int maxX, int maxY, const char16_t* text,
                             int length, const Cy_Colorref& colour, int tabSize)
{
    if (!face || !text || length <= 0)
        return 0;
    // Under an enlarging transform the masks come from a larger font, the
    // advances still from this one.
    const double scale = (transform.sx + transform.sy) * 0.5;
    Cy_VGFontFace* scaled = face->GetScaledFace(scale);
    // The scaled face stops at its largest height: k > 0 enlarges its masks.
    const double wanted = std::abs(double(face->GetFontInfo().height)) * scale;
    const double made = std::abs(double(scaled->GetFontInfo().height));
    const double k = made > 0 && wanted >= made + 1 ? std::abs(double(face->GetFontInfo().height)) / made : 0;
    const int tabStop = CyTextTabStop(face, tabSize);
    const uint32_t style = face->GetFontInfo().flags;
    const int64_t band = std::abs(int64_t(face->GetFontInfo().height)) / 20 + 1;
    const int hl = face->GetHeight(), descent = face->GetDescent();
    int64_t pen = x;
    int i = 0;
    for (int units = 1; i < length; i += units) {
        const uint32_t code = CyTextCodeAt(text, length, i, units);
        const Cy_VGGlyph* glyph = face->GetGlyph(code);
        if (!glyph)
            continue;
        const Cy_VGGlyph* mask = scaled != face ? scaled->GetGlyph(code) : glyph;
        const int advance = code == u'\t' ? CyTextTabAdvance(face, pen, tabStop) : glyph->advance;
        if ((maxX > 0 && pen + advance > maxX) || (maxY > 0 && y > maxY))
            break;
        if (pen < -(int64_t(1) << 30) || pen > (int64_t(1) << 30))
            break;  // past any device: nothing further can show
        if (mask && mask->mask && k > 0) {
            DrawEnlargedMask(*this, pen, y, k, *mask, colour);
        } else if (mask && mask->mask) {
            rasAlphaMask.SetMaskSnapped(int32_t(pen), y, mask->left, -mask->baselineOffset, mask->width,
                                        mask->height, mask->mask);
            RenderScanlines(rasAlphaMask, colour);
        }
        if (style & (Cy_VGFontInfo::kUnderline | Cy_VGFontInfo::kStrikeOut)) {
            int64_t right = pen + advance;
            if (scaled != face && code == u'\t' && pen != 0 && advance > 0)
                right -= pen % advance;
            auto fill = [&](int64_t bottom) {
                FillRectShape(Cy_Rect{int32_t(pen), int32_t(bottom - band), int32_t(right), int32_t(bottom)},
                              colour);
            };
            if (style & Cy_VGFontInfo::kUnderline)
                fill(int64_t(y) + descent);
            if (style & Cy_VGFontInfo::kStrikeOut)
                fill(int64_t(y) + descent - hl / 2);
        }
        pen += advance;
    }
    return i;
}

int Cy_Painter::MeasureGlyphRun(Cy_VGFontFace* face, const char16_t* text, int length, Cy_Rect& out, int tabSize)
{
    return CyTextMeasureRun(face, text, length, out, tabSize);
}

void Cy_Painter::CyDrawText(const Cy_VGFontInfo& font, const Cy_Colorref& colour, int x, int y,
                            const char16_t* text, int length, int tabSize)
{
    if (!text || length <= 0)
        return;
    if (Cy_VGFontFace* face = Cy_VGFontFace::GetFontFace(font))
        DrawGlyphRun(face, x, y, -1, -1, text, length, colour, tabSize);
}

void Cy_Painter::CyDrawText(const Cy_VGFontInfo& font, const Cy_Colorref& colour, float x, float y,
                            const char16_t* text, int length, int tabSize)
{
    CyDrawText(font, colour, RoundHalfAway(x), RoundHalfAway(y), text, length, tabSize);
}

void Cy_Painter::CyDrawText(const Cy_VGFontInfo& font, const Cy_Colorref& colour, Cy_Rect r, const char16_t* text,
                            int length, unsigned align, unsigned flags, int spacing, int tabSize)
{
    if (!text || length <= 0)
        return;
    Cy_VGFontFace* face = Cy_VGFontFace::GetFontFace(font);
    if (!face)
        return;
    TextPaint paint;
    paint.colour = colour;
    TextDrawer(*this, font, face).Rect(paint, r, text, length, align, flags, spacing, tabSize);
}

void Cy_Painter::CyDrawTextForSelectBox(const Cy_VGFontInfo& font, const Cy_Colorref& colour, int x, int y,
                                        const char16_t* text, int length, int selStart, int selEnd,
                                        const Cy_Colorref& selectedText, const Cy_Colorref& selection, int tabSize)
{
    if (!text || length <= 0)
        return;
    Cy_VGFontFace* face = Cy_VGFontFace::GetFontFace(font);
    if (!face)
        return;
    selStart = std::max(selStart, 0);
    if (!(selStart < selEnd && selEnd <= length && selStart < length)) {
        DrawGlyphRun(face, x, y, -1, -1, text, length, colour, tabSize);
        return;
    }
    Cy_Rect before, through;
    GetTextExtent(font, nullptr, &before, text, selStart, 0, 0, tabSize);
    GetTextExtent(font, nullptr, &through, text, selEnd, 0, 0, tabSize);
    const int x1 = int(std::clamp<int64_t>(int64_t(x) + before.right, INT32_MIN, INT32_MAX));
    const int x2 = int(std::clamp<int64_t>(int64_t(x) + through.right, INT32_MIN, INT32_MAX));
    const int bottom = int(std::clamp<int64_t>(int64_t(y) + face->GetDescent(), INT32_MIN, INT32_MAX));
    DrawGlyphRun(face, x, y, -1, -1, text, selStart, colour, tabSize);
    FillRectShape(Cy_Rect{x1, int(std::max<int64_t>(int64_t(bottom) - face->GetHeight(), INT32_MIN)), x2, bottom},
                  selection);
    DrawGlyphRun(face, x1, y, -1, -1, text + selStart, selEnd - selStart, selectedText, tabSize);
    DrawGlyphRun(face, x2, y, -1, -1, text + selEnd, length - selEnd, colour, tabSize);
}

void Cy_Painter::CyDrawTextForSelectBox(const Cy_VGFontInfo& font, const Cy_Colorref& colour, float x, float y,
                                        const char16_t* text, int length, int selStart, int selEnd,
                                        const Cy_Colorref& selectedText, const Cy_Colorref& selection, int tabSize)
{
    CyDrawTextForSelectBox(font, colour, RoundHalfAway(x), RoundHalfAway(y), text, length, selStart, selEnd,
                           selectedText, selection, tabSize);
}

void Cy_Painter::CyDrawTextForSelectBox(const Cy_VGFontInfo& font, const Cy_Colorref& colour, Cy_Rect r,
                                        const char16_t* text, int length, unsigned align, int selStart, int selEnd,
                                        const Cy_Colorref& selectedText, const Cy_Colorref& selection,
                                        unsigned flags, int spacing, int tabSize)
{
    if (!text || length <= 0)
        return;
    Cy_VGFontFace* face = Cy_VGFontFace::GetFontFace(font);
    if (!face)
        return;
    TextPaint paint;
    paint.colour = colour;
    paint.select = true;
    paint.selStart = selStart;
    paint.selEnd = selEnd;
    paint.selectedText = selectedText;
    paint.selection = selection;
    TextDrawer(*this, font, face).Rect(paint, r, text, length, align, flags, spacing, tabSize);
}

int Cy_Painter::GetTextExtent(const Cy_VGFontInfo& font, Cy_Rect* out, const char16_t* text, int length,
                              int tabSize)
{
    Cy_VGFontFace* face = text && length > 0 ? Cy_VGFontFace::GetFontFace(font) : nullptr;
    if (!face)
        return -1;
    Cy_Rect measured;
    const int result = MeasureGlyphRun(face, text, length, measured, tabSize);
    if (out)
        *out = measured;
    return result;
}

int Cy_Painter::GetTextExtent(const Cy_VGFontInfo& font, Cy_RectF* out, const char16_t* text, int length,
                              int tabSize)
{
    Cy_VGFontFace* face = text && length > 0 ? Cy_VGFontFace::GetFontFace(font) : nullptr;
    if (!face)
        return -1;
    Cy_Rect measured;
    const int result = MeasureGlyphRun(face, text, length, measured, tabSize);
    if (out) {
        out->left = std::min(measured.left, measured.right);
        out->right = std::max(measured.left, measured.right);
        out->top = std::min(measured.top, measured.bottom);
        out->bottom = std::max(measured.top, measured.bottom);
    }
    return result;
}

void Cy_Painter::GetTextExtent(const Cy_VGFontInfo& font, const Cy_Rect* wrap, Cy_Rect* out, const char16_t* text,
                               int length, unsigned flags, int spacing, int tabSize)
{
    Cy_Rect extent{};
    Cy_VGFontFace* face = Cy_VGFontFace::GetFontFace(font);
    const int hl = face ? face->GetHeight() : 0;
    int64_t bottom = 0;
    Cy_TextParagraphs paragraphs(text, length);
    for (int start, end; paragraphs.Next(start, end);) {
        int width = 0;
        const int lines =
            GetTextExtentSubLine(font, text + start, end - start, wrap, width, flags, hl, spacing, tabSize);
        bottom += int64_t(lines) * (int64_t(hl) + spacing);
        extent.right = std::max(extent.right, width);
    }
    bottom -= spacing;
    extent.bottom = int(std::clamp<int64_t>(bottom, INT32_MIN, INT32_MAX));
    if (out)
        *out = extent;
}

int Cy_Painter::GetTextExtentSubLine(const Cy_VGFontInfo& font, const char16_t* text, int length,
                                     const Cy_Rect* wrap, int& width, unsigned flags, int lineHeight, int spacing,
                                     int tabSize)
{
    width = 0;
    Cy_VGFontFace* face = Cy_VGFontFace::GetFontFace(font);
    if (!face)
        return 1;
    if ((flags & 0x10) || flags == 0) {
        width = Width(face, text, length, tabSize);
        return 1;
    }
    const double limit = wrap ? double(int64_t(wrap->right) - wrap->left) : -1.0;
    const float tab = float(Width(face, u"\t", 1, tabSize));
    const float tabWidth = (flags & kTextFlags) ? 4 * tab : tab;
    std::vector<Cy_TextLine> lines;
    const int count = CyTextWrap(face, text, length, limit, flags, tabSize, tabWidth, &lines);
    float widest = 0;
    for (const Cy_TextLine& line : lines)
        widest = std::max(widest, line.width);
    width = int(std::min(widest, 2147483520.0f));
    return std::max(count, 1);
}

int Cy_Painter::GetTextLineHeight(const Cy_VGFontInfo& font, int* height, int* ascent, int* descent)
{
    Cy_VGFontFace* face = Cy_VGFontFace::GetFontFace(font);
    if (!face)
        return 0;
    if (height)
        *height = face->GetHeight();
    if (ascent)
        *ascent = face->GetAscent();
    if (descent)
        *descent = face->GetDescent();
    return 1;
}

int Cy_Painter::GetTextLineHeight(const Cy_VGFontInfo& font, double* height, double* ascent, double* descent)
{
    int h = 0, a = 0, d = 0;
    if (!GetTextLineHeight(font, &h, &a, &d))
        return 0;
    if (height)
        *height = h;
    if (ascent)
        *ascent = a;
    if (descent)
        *descent = d;
    return 1;
}

void CyMeasureTextExtent(const Cy_VGFontInfo& font, const Cy_Rect* wrap, Cy_Rect* out, const char16_t* text,
                         int length, unsigned flags)
{
    Cy_Painter painter;
    painter.GetTextExtent(font, wrap, out, text, length, flags, 0, 8);
}

}  // namespace lumrt
