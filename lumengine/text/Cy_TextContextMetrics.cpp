// Text layout: sub-line metrics, measurement, alignment and the font and
// colour a character's decoration gives.
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "lumengine/text/Cy_TextContext.h"

namespace lumrt {

namespace {

template <class T>
T ItemOr(const Cy_ArrayT<T>& list, int32_t index, T fallback)
{
    return index >= 0 && index < list.GetSize() ? list[index] : fallback;
}

}  // namespace

int32_t Cy_TextContext::GetSubLineCount(int32_t paragraph)
{
    _CY_TEXTLINE_INDEX* record = GetTextLineIndex(paragraph);
    return record ? record->subLineCount : 0;
}

int32_t Cy_TextContext::GetSubLineFromIndex(int32_t position, int32_t paragraph, int32_t& subLine)
{
    subLine = 0;
    _CY_TEXTLINE_INDEX* record = GetTextLineIndex(paragraph);
    if (!record || record->subLineCount < 2)
        return 0;
    int32_t end = GetStartLineLength(paragraph);
    for (int32_t s = 0; s < record->subLineCount; ++s) {
        end += record->lengths[s];
        if (end > position) {
            subLine = s;
            return s;
        }
    }
    subLine = record->subLineCount - 1;
    return subLine;
}

double Cy_TextContext::GetSubLineHeight(int32_t paragraph, int32_t subLine)
{
    _CY_TEXTLINE_INDEX* record = GetTextLineIndex(paragraph);
    return record ? ItemOr(record->heights, subLine, 0.0) : 0;
}

double Cy_TextContext::GetSubLineHeight(int32_t paragraph)
{
    _CY_TEXTLINE_INDEX* record = GetTextLineIndex(paragraph);
    double sum = 0;
    for (int32_t s = 0; record && s < record->heights.GetSize(); ++s)
        sum += record->heights[s];
    return sum;
}

double Cy_TextContext::GetSubLineHeightAsc(int32_t paragraph, int32_t subLine)
{
    _CY_TEXTLINE_INDEX* record = GetTextLineIndex(paragraph);
    return record ? ItemOr(record->ascents, subLine, 0.0) : 0;
}

double Cy_TextContext::GetSubLineHeightDes(int32_t paragraph, int32_t subLine)
{
    _CY_TEXTLINE_INDEX* record = GetTextLineIndex(paragraph);
    return record ? ItemOr(record->descents, subLine, 0.0) : 0;
}

double Cy_TextContext::GetSubLineWidth(int32_t paragraph, int32_t subLine)
{
    _CY_TEXTLINE_INDEX* record = GetTextLineIndex(paragraph);
    return record ? ItemOr(record->widths, subLine, 0.0) : 0;
}

double Cy_TextContext::GetSubBeforeLineHeightDes(int32_t paragraph, int32_t subLine)
{
    if (subLine > 0)
        return GetSubLineHeightDes(paragraph, subLine - 1);
    if (paragraph > 0)
        return GetSubLineHeightDes(paragraph - 1, GetSubLineCount(paragraph - 1) - 1);
    return GetSubLineHeightDes(paragraph, 0);
}

double Cy_TextContext::GetSubLineHeightSum(int32_t from, int32_t to)
{
    if (to < 0 || to > GetLineCount())
        to = GetLineCount();
    double sum = 0;
    for (int32_t p = from < 0 ? 0 : from; p < to; ++p)
        sum += m_lineSpace + GetSubLineHeight(p);
    return sum;
}

double Cy_TextContext::GetSubLineHeightSum2(int32_t paragraph, int32_t subLine)
{
    double sum = 0;
    for (int32_t p = 0; p < paragraph && p < GetLineCount(); ++p)
        sum += GetSubLineHeight(p);
    for (int32_t s = 0; s <= subLine && s < GetSubLineCount(paragraph); ++s)
        sum += GetSubLineHeight(paragraph, s);
    return sum;
}

int Cy_TextContext::CheckMultiLine()
{
    return GetLineCount() > 1 || GetSubLineCount(0) > 1;
}

int Cy_TextContext::GetCharSize(Cy_Painter* measure, const char16_t* text, int32_t length, Cy_RectF& out)
{
    out = Cy_RectF{};
    if (!measure || !text)
        return 0;
    if (length < 0)
        for (length = 0; text[length];)
            ++length;
    if (length == 0)
        return 0;
    measure->GetTextExtent(m_currentFont, &out, text, length, 8);
    return 1;
}

int Cy_TextContext::GetCharSize(Cy_Painter* measure, const Cy_XString& text, Cy_RectF& out)
{
    return GetCharSize(measure, text.GetString(), text.GetLength(), out);
}

double Cy_TextContext::GetCharSize(Cy_Painter* measure, const char16_t* text, int32_t length)
{
    Cy_RectF r;
    return GetCharSize(measure, text, length, r) ? r.right - r.left : 0;
}

double Cy_TextContext::GetCharSize(Cy_Painter* measure, const Cy_XString& text)
{
    return GetCharSize(measure, text.GetString(), text.GetLength());
}

int Cy_TextContext::GetTextLineHeight(Cy_Painter* measure, double* height, double* ascent, double* descent)
{
    if (measure)
        measure->GetTextLineHeight(m_currentFont, height, ascent, descent);
    return 1;
}

void Cy_TextContext::ApplyDecorateInfo(Cy_Painter*, Cy_ArrayT<_CY_DECORATE_DATA>& list,
                                       const Cy_VGFontInfo& font, Cy_Colorref colour, int32_t position, int fetch)
{
    if (!m_decorate)
        return;
    if (fetch)
        DecorateGetValue(position, list);
    m_currentFont = font;
    m_currentColour = colour;
    static const uint32_t styleBits[] = {Cy_VGFontInfo::kBold, Cy_VGFontInfo::kItalic, Cy_VGFontInfo::kUnderline,
                                         Cy_VGFontInfo::kStrikeOut};
    for (int32_t k = 0; k < list.GetSize() && k < Cy_DecorateRuns::kKinds; ++k) {
        const _CY_DECORATE_DATA& run = list[k];
        if (run.value < 0)
            continue;
        switch (k) {
        case kFontSize: {
            int32_t size = run.valueText.StrToLong();
            m_currentFont.height = size > 0 ? Cy_VGFontInfo::GetFontHeight(size) : size;
            break;
        }
        case kFontColor:
            m_currentColour = Cy_Colorref::FromPixel(Cy_SystemUtil::GetColorValueARGB(run.valueText.GetString()));
            break;
        case kFontFace:
            m_currentFont.face = run.valueText;
            break;
        case kBold:
        case kItalic:
        case kUnderline:
        case kStrikeOut: {
            uint32_t bit = styleBits[k - kBold];
            m_currentFont.flags &= ~bit;
            if (run.valueText.StrToBoolean())
                m_currentFont.flags |= bit;
            break;
        }
        default:
            break;
        }
    }
}

int Cy_TextContext::EqualDecorateList(const Cy_ArrayT<_CY_DECORATE_DATA>& a,
                                      const Cy_ArrayT<_CY_DECORATE_DATA>& b) const
{
    if (!m_decorate)
        return 1;
    if (a.GetSize() == 0 || a.GetSize() != b.GetSize())
        return 0;
    for (int32_t i = 0; i < a.GetSize(); ++i)
        if (a[i].value != b[i].value || !(a[i].valueText == b[i].valueText))
            return 0;
    return 1;
}

void Cy_TextContext::LineHAlign(double width, Cy_PointF& point, const Cy_DecoratedXString&, int, int, double&)
{
    const double W = layoutRect.right - layoutRect.left;
    if (!(wrapFlags != 0 || width < W))
        return;
    if (alignFlags & 4)
        point.x += (W - width) / 2;
    else if (alignFlags & 8)
        point.x += W - width;
}

void Cy_TextContext::LineVAlign(double& y)
{
    const double y0 = y;
    const double H = layoutRect.bottom - layoutRect.top;
    const double L = m_lineSpace;
    const int32_t P = GetLineCount();
    int32_t S = 0;
    for (int32_t p = 0; p < P; ++p)
        S += GetSubLineCount(p);
    const bool first = GetSubLineCount(0) > 0;
    const double h0 = first ? GetSubLineHeight(0, 0) : 0;
    const double a0 = first ? GetSubLineHeightAsc(0, 0) : 0;
    const double d0 = first ? GetSubLineHeightDes(0, 0) : 0;
    const double dn = P ? GetSubLineHeightDes(P - 1, GetSubLineCount(P - 1) - 1) : 0;
    const double T = GetSubLineHeightSum(0, -1);
    if (alignFlags & 2)
        y = y0 + (H - T) + (L * (P - 1) - dn) - (S - 1) * L;
    else if (alignFlags & 1)
        y = y0 + ((H - T) - (S - P + 1) * L) / 2 - ((a0 - h0 + d0) / 2 + d0);
    else if (first)
        y += (a0 - h0) - L;
}

}  // namespace lumrt
