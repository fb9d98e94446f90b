// The painter's text: single lines at a point, a line aligned in a
// rectangle with clipping or an ellipsis, multi-line text in paragraphs and
// wrapped lines, and the matching measures.
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include "PlatformLib/Painter/Cy_PainterTextLayout_p.h"
#include "PlatformLib/Raster/Cy_VGTextUnits_p.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGFontFace.h"
#include "lumpaint/PlatformLib/Raster/Cy_VGGlyphLine.h"
#include "lumbase/text/Cy_XStrArray.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kEllipsis = "...";

// Width of some text as one line; 0 for none.
int64_t WidthOf(Cy_VGFontFace* face, std::string_view text)
{
    Cy_VGRect r;
    if (text.empty())
        return 0;
    // The right edge of the measured box alone serves as the width; its left edge is not
    // subtracted.
    Cy_VGRasterizer::MeasureText(face, text.data(), int32_t(text.size()), &r);
    return r.right;
}

// The ellipsis is measured joined to the text, as it will be drawn, rather than as a second width
// added on.
int64_t WithEllipsis(Cy_VGFontFace* face, std::string_view text)
{
    std::string s(text);
    s += kEllipsis;
    return WidthOf(face, s);
}

// Byte offsets at which the characters of a text begin, and its length.
std::vector<int32_t> CharStarts(std::string_view text)
{
    // There is one entry more than there are characters: a character of one byte followed by one
    // of three gives 0, 1, 4, and an empty text gives just 0. Callers get the character count as
    // size() - 1.
    std::vector<int32_t> starts;
    const int32_t n = int32_t(text.size());
    for (int32_t pos = 0; pos < n; pos += Cy_VGCharBytes(text.data(), pos, n))
        starts.push_back(pos);
    starts.push_back(n);
    return starts;
}

// Casting a double outside the int32 range is undefined, so the value is held to it first. The
// fraction is dropped towards zero: 7.9 gives 7 and -7.9 gives -7.
int32_t Truncate(double v)
{
    return int32_t(std::clamp(v, -2147483648.0, 2147483647.0));
}

}  // namespace

// Here y is the baseline, not the top of the text: CyDrawTextLine reaches the same context call
// with top plus line height minus descent. A font without a face draws nothing.
void Cy_Painter::CyDrawText(const Cy_VGFontInfo& font, const Cy_Colorref& colour, int x, int y,
                            const Cy_XString& text)
{
    if (text.GetLength() == 0 || !m_current)
        return;
    Cy_VGFontFace* face = Cy_VGFontFace::Find(font);
    if (face)
        m_current->DrawText(face, x, y, text.GetString(), text.GetLength(), colour.GetValue(), nullptr);
}

void Cy_Painter::CyDrawText(const Cy_VGFontInfo& font, const Cy_Colorref& colour, const Cy_Rect& rect,
                            const Cy_XString& original, unsigned align, unsigned flags, int lineSpacing)
{
    if (original.GetLength() == 0)
        return;
    // The text is copied only when it has tabs to expand.
    Cy_XString expanded;
    const bool tabs = (flags & CY_TEXT_TAB_SPACES) &&
                      std::memchr(original.GetString(), '\t', size_t(original.GetLength())) != nullptr;
    if (tabs) {
        expanded = original;
        // Each tab becomes four spaces wherever it stands in the line; there are no tab stops.
        expanded.Replace("\t", "    ");
    }
    // Both arms are lvalues, so this binds to one of the two strings without a copy. That is why
    // expanded is declared outside the if: it has to live as long as text.
    const Cy_XString& text = tabs ? expanded : original;
    if (flags & CY_TEXT_WRAP_ANY) {
        if (flags & CY_TEXT_CLIP) {
            BeginClipping();
            SetClippingRect(rect);
            CyDrawTextMultiLine(font, colour, rect, text, align, flags, lineSpacing);
            EndClipping();
        } else {
            CyDrawTextMultiLine(font, colour, rect, text, align, flags, lineSpacing);
        }
        return;
    }
    if (Cy_VGFontFace* face = Cy_VGFontFace::Find(font))
        CyDrawTextLine(face, font, colour, rect, text, align, flags);
}

void Cy_Painter::CyDrawTextLine(Cy_VGFontFace* face, const Cy_VGFontInfo& font, const Cy_Colorref& colour,
                                const Cy_Rect& rect, const Cy_XString& text, unsigned align, unsigned flags)
{
    if (text.GetLength() == 0)
        return;
    const std::string_view all(text.GetString(), size_t(text.GetLength()));
    // The text is laid out once: the width found here picks the branch below, and drawAll draws
    // from the same layout. Shortened texts differ from it and go through draw instead.
    Cy_VGGlyphLine laidOut;
    if (!laidOut.LayOut(face, all.data(), int32_t(all.size())))
        return;
    const int64_t tw = std::clamp<int64_t>(laidOut.Width(), INT32_MIN, INT32_MAX), th = face->height;
    const int64_t rw = rect.Width(), rh = rect.Height();
    const int32_t lineHeight = face->height, descent = face->descent;

    // The width is a parameter because a shortened text is aligned by its own width. Bit 4 centres
    // and wins over bit 8, which aligns right. With left 10, a rectangle 100 wide and a text of
    // 40, centring gives 10 + 50 - 20 = 40.
    auto alignX = [&](int64_t width) -> int64_t {
        if (align & 4)
            return int64_t(rect.left) + rw / 2 - width / 2;
        if (align & 8)
            return int64_t(rect.right) - width;
        return rect.left;
    };
    // This is the baseline of a line at the top: top 10, line height 20 and descent 5 give 25.
    // Centred in a rectangle 40 high it is 10 + 20 + 10 - 5 = 35.
    double y = double(rect.top) + lineHeight - descent;
    if (align & 1)
        y = rect.top + double(rh) * 0.5 + lineHeight * 0.5 - descent;
    else if (align & 2)
        y = rect.bottom;
    const int64_t x = alignX(tw);
    auto draw = [&](int64_t at, std::string_view s) {
        if (m_current && !s.empty())
            m_current->DrawText(face, Truncate(double(at)), Truncate(y), s.data(), int32_t(s.size()),
                                colour.GetValue(), nullptr);
    };
    // The whole text from its layout.
    auto drawAll = [&]() {
        if (m_current)
            m_current->DrawGlyphLine(laidOut, Truncate(double(x)), Truncate(y), colour.GetValue(), nullptr);
    };

    // A line that is too tall but not too wide fails this test, yet passes by both ellipsis
    // branches, as they ask for tw > rw.
    if (tw <= rw && th <= rh) {
        drawAll();
        return;
    }
    if ((flags & CY_TEXT_CHAR_ELLIPSIS) && tw > rw) {
        const std::vector<int32_t> starts = CharStarts(all);
        const size_t count = starts.size() - 1;
        std::string result;
        size_t k = 0;
        // Finds the first count of characters that no longer fits together with the ellipsis. With
        // characters of 10, an ellipsis of 30 and a width of 75, four make 70 and five make 80, so
        // k stops at 5 and four characters are kept.
        for (; k < count; ++k)
            if (WithEllipsis(face, all.substr(0, size_t(starts[k]))) > rw)
                break;
        // With k at 0 not even the ellipsis fits, and with k at 1 it fits only by itself; both
        // keep no characters, and the ellipsis is still drawn. If the loop ran to its end, only
        // the last character is dropped. Cutting at starts never splits a character.
        if (k < count)
            result = std::string(all.substr(0, k <= 1 ? 0 : size_t(starts[k - 1])));
        else
            result = std::string(all.substr(0, count ? size_t(starts[count - 1]) : 0));
        result += kEllipsis;
        draw(alignX(WidthOf(face, result)), result);
        return;
    }
    if ((flags & CY_TEXT_WORD_ELLIPSIS) && !(flags & CY_TEXT_CHAR_ELLIPSIS) && tw > rw) {
        Cy_XStrArray words;
        const int n = words.Parse(all.data(), int(all.size()), " ", 0, 1, 1, 1, 1, 0);
        std::string candidate, result;
        bool cut = false;
        for (int i = 0; i < n; ++i) {
            std::string next = candidate;
            if (i > 0)
                next += ' ';
            next += words.GetAt(i).GetString();
            // The line grows word by word until it is too wide with the ellipsis. If "one two
            // three..." is too wide, candidate still holds "one two" and the result is "one two
            // ...".
            if (WithEllipsis(face, next) > rw) {
                if (i == 0) {
                    // When the first word is already too wide, that word alone goes back through
                    // CyDrawText with changed flags, and nothing after it is drawn.
                    CyDrawText(font, colour, rect, words.GetAt(0), align, (flags & ~4u) | 1u, 0);
                    return;
                }
                result = candidate + " ";
                cut = true;
                break;
            }
            candidate = std::move(next);
        }
        // No word went over the width, which includes a Parse that found none; the ellipsis then
        // stands after all of the words, or alone.
        if (!cut)
            result = candidate;
        result += kEllipsis;
        draw(alignX(WidthOf(face, result)), result);
        return;
    }
    if ((flags & CY_TEXT_CLIP) && !(flags & (CY_TEXT_CHAR_ELLIPSIS | CY_TEXT_WORD_ELLIPSIS))) {
        BeginClipping();
        SetClippingRect(rect);
        drawAll();
        EndClipping();
        return;
    }
    // Text without a clip or ellipsis flag ends here, and so does text with an ellipsis flag that
    // is only too tall; it is drawn whole, past the rectangle's edge.
    drawAll();
}

void Cy_Painter::CyDrawTextMultiLine(const Cy_VGFontInfo& font, const Cy_Colorref& colour, Cy_Rect rect,
                                     const Cy_XString& text, unsigned align, unsigned flags, int lineSpacing)
{
    Cy_VGFontFace* face = Cy_VGFontFace::Find(font);
    if (!face)
        return;
    const int32_t lineHeight = face->height;
    const char* chars = text.GetString();
    const size_t length = chars ? size_t(text.GetLength()) : 0;
    const bool oneParagraph =
        length == 0 || (!std::memchr(chars, '\r', length) && !std::memchr(chars, '\n', length));
    if ((flags & CY_TEXT_WRAP_LINE) && oneParagraph) {
        // One paragraph kept to one line, the common case of a short label:
        // its single line placed straight away, as the two passes below
        // would place it.
        double yOffset = 0;
        if (align & 2)
            yOffset = double(int64_t(rect.bottom) - (int64_t(rect.top) + lineHeight));
        else if (align & 1)
            yOffset = double(int64_t(rect.bottom) - (int64_t(rect.top) + lineHeight)) * 0.5;
        const Cy_Rect line(rect.left, Truncate(rect.top + yOffset), rect.right, rect.bottom);
        // Only the horizontal bits go on, since the vertical place is already in line.top; passing
        // the others would align the line twice.
        CyDrawTextLine(face, font, colour, line, text, align & 12, flags & 15);
        return;
    }
    std::vector<Cy_XString> paragraphs;
    CySplitParagraphs(text.GetString(), text.GetLength(), [&](int32_t start, int32_t end) {
        paragraphs.emplace_back(text.GetString() + start, end - start);
    });
    // A first pass only counts the lines, because the vertical offset depends on their total. Both
    // passes need the same width and flags, or the drawn lines would not match the count.
    int64_t lines = 0;
    for (const Cy_XString& p : paragraphs)
        lines += CyDrawTextSubLine(font, colour, p, rect, 0, 1, flags, align, lineHeight, lineSpacing);
    // Spacing lies between lines, not after the last: three lines of 20 with spacing 4 take 3 * 24
    // - 4 = 68. Centred in a height of 100 they start at 16, 40 and 64. Text taller than the
    // rectangle gets a negative offset and starts above its top.
    const int64_t total = lines * (int64_t(lineHeight) + lineSpacing) - lineSpacing;
    double yOffset = 0;
    if (align & 2)
        yOffset = double(int64_t(rect.bottom) - (int64_t(rect.top) + total));
    else if (align & 1)
        yOffset = double(int64_t(rect.bottom) - (int64_t(rect.top) + total)) * 0.5;
    for (const Cy_XString& p : paragraphs) {
        const int n = CyDrawTextSubLine(font, colour, p, rect, yOffset, 0, flags, align, lineHeight, lineSpacing);
        yOffset += double(n) * (double(lineHeight) + lineSpacing);
    }
}

int Cy_Painter::CyDrawTextSubLine(const Cy_VGFontInfo& font, const Cy_Colorref& colour, const Cy_XString& text,
                                  const Cy_Rect& rect, double yOffset, int measureOnly, unsigned flags,
                                  unsigned align, int lineHeight, int lineSpacing)
{
    Cy_Rect line(rect.left, Truncate(rect.top + yOffset), rect.right, rect.bottom);
    Cy_VGFontFace* face = Cy_VGFontFace::Find(font);
    // An unwrapped paragraph counts as one line even when it is empty or too wide.
    if (flags & CY_TEXT_WRAP_LINE) {
        if (!measureOnly && face)
            CyDrawTextLine(face, font, colour, line, text, align & 12, flags & 15);
        return 1;
    }
    // A missing face or glyph counts as zero width, so breaking still works and a count still
    // comes back.
    auto advance = [face](uint32_t code) -> int32_t {
        const Cy_VGGlyph* g = face ? face->GetGlyph(code) : nullptr;
        return g ? g->advanceX : 0;
    };
    const char* s = text.GetString();
    return CyBreakParagraph(s, text.GetLength(), Truncate(double(rect.Width())), flags, advance,
                            [&](int32_t start, int32_t end, int64_t) {
                                if (!measureOnly && face)
                                    CyDrawTextLine(face, font, colour, line, Cy_XString(s + start, end - start),
                                                   align & 12, flags & 15);
                                // The top moves on in the measuring pass too, where nothing reads
                                // it; it is summed in 64 bits and then held to the int range.
                                const int64_t top = int64_t(line.top) + lineHeight + lineSpacing;
                                line.top = int32_t(std::clamp<int64_t>(top, INT32_MIN, INT32_MAX));
                            });
}

int Cy_Painter::GetTextExtent(const Cy_VGFontInfo& font, Cy_Rect* out, const Cy_XString& text)
{
    if (!out || text.GetLength() == 0)
        return -1;
    Cy_VGFontFace* face = Cy_VGFontFace::Find(font);
    if (!face)
        return -1;
    Cy_VGRect r;
    const int result = Cy_VGRasterizer::MeasureText(face, text.GetString(), text.GetLength(), &r);
    *out = Cy_Rect(r.left, r.top, r.right, r.bottom);
    return result;
}

int Cy_Painter::GetTextExtent(const Cy_VGFontInfo& font, Cy_RectF* out, const Cy_XString& text)
{
    Cy_Rect r;
    // The face is looked up here as well, so that the int overload below cannot turn back before
    // it has filled r.
    if (!out || text.GetLength() == 0 || !Cy_VGFontFace::Find(font))
        return -1;
    const int result = GetTextExtent(font, &r, text);
    out->Set(r.left, r.top, r.right, r.bottom);
    return result;
}

int Cy_Painter::GetTextExtent(const Cy_VGFontInfo& font, const Cy_Rect* rect, Cy_Rect* out, const Cy_XString& text,
                              unsigned flags, int lineSpacing)
{
    // Success is 1 and failure 0 here, while the overloads without a rectangle answer -1 on
    // failure. The two rectangles must be different objects, as out is cleared before the width of
    // rect is read.
    Cy_VGFontFace* face = Cy_VGFontFace::Find(font);
    if (!face || !rect || !out)
        return 0;
    *out = Cy_Rect();
    const int32_t lineHeight = face->height;
    int64_t bottom = 0, right = 0;
    CySplitParagraphs(text.GetString(), text.GetLength(), [&](int32_t start, int32_t end) {
        int width = 0;
        const int n = GetTextExtentSubLine(font, Cy_XString(text.GetString() + start, end - start), *rect, width,
                                           flags, lineHeight, lineSpacing);
        bottom += int64_t(n) * (int64_t(lineHeight) + lineSpacing);
        right = std::max<int64_t>(right, width);
    });
    // Takes off the spacing counted after the last line, which gives the same height as the total
    // in CyDrawTextMultiLine.
    bottom -= lineSpacing;
    out->right = int32_t(std::clamp<int64_t>(right, INT32_MIN, INT32_MAX));
    out->bottom = int32_t(std::clamp<int64_t>(bottom, INT32_MIN, INT32_MAX));
    return 1;
}

int Cy_Painter::GetTextLineHeight(const Cy_VGFontInfo& font, double* height, double* ascent, double* descent)
{
    int h = 0, a = 0, d = 0;
    // The locals let the caller leave out any of the three results; when no face is found the
    // caller's values stay untouched.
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

int Cy_Painter::GetTextLineHeight(const Cy_VGFontInfo& font, int* height, int* ascent, int* descent)
{
    Cy_VGFontFace* face = Cy_VGFontFace::Find(font);
    if (!face)
        return 0;
    if (height)
        *height = face->height;
    if (ascent)
        *ascent = face->ascent;
    if (descent)
        *descent = face->descent;
    return 1;
}

int Cy_Painter::GetTextExtentSubLine(const Cy_VGFontInfo& font, const Cy_XString& text, const Cy_Rect& rect,
                                     int& maxWidth, unsigned flags, int, int)
{
    Cy_VGFontFace* face = Cy_VGFontFace::Find(font);
    if (flags & CY_TEXT_WRAP_LINE) {
        maxWidth = int(std::clamp<int64_t>(WidthOf(face, std::string_view(text.GetString(), size_t(text.GetLength()))),
                                           INT32_MIN, INT32_MAX));
        return 1;
    }
    auto advance = [face](uint32_t code) -> int32_t {
        const Cy_VGGlyph* g = face ? face->GetGlyph(code) : nullptr;
        return g ? g->advanceX : 0;
    };
    // Lines are broken with the same width and the same advances as in CyDrawTextSubLine, so the
    // count matches what is drawn. maxWidth only grows here, so the caller has to start it at 0.
    return CyBreakParagraph(text.GetString(), text.GetLength(), Truncate(double(rect.Width())), flags, advance,
                            [&](int32_t, int32_t, int64_t width) {
                                if (width > maxWidth)
                                    maxWidth = int(std::min<int64_t>(width, INT32_MAX));
                            });
}
