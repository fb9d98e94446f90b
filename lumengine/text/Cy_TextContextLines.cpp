// Text layout: the paragraph breaker and the index records.
//
// The breaker always makes progress: whatever the wrap flags, a sub-line
// holds at least one unit, and a break opportunity left over from an
// earlier sub-line never ends one at or before its start.
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/text/Cy_TextContext.h"

namespace lumrt {

bool Cy_TextContext::CanBuild() const
{
    return painter && layoutRect.right - layoutRect.left > 0 && layoutRect.bottom - layoutRect.top > 0;
}

_CY_TEXTLINE_INDEX* Cy_TextContext::RecordAt(int32_t paragraph) const
{
    return paragraph >= 0 && paragraph < m_index->GetSize() ? (*m_index)[paragraph] : nullptr;
}

_CY_TEXTLINE_INDEX* Cy_TextContext::GetTextLineIndex(int32_t paragraph)
{
    _CY_TEXTLINE_INDEX* record = RecordAt(paragraph);
    if (record && !record->built)
        RebuildLineIndex(paragraph);
    return RecordAt(paragraph);
}

int Cy_TextContext::IsLineIndexBuilt(int32_t paragraph) const
{
    _CY_TEXTLINE_INDEX* record = RecordAt(paragraph);
    return record && record->built;
}

double Cy_TextContext::UnitWidth(const char16_t* text, int32_t i, int32_t n)
{
    char16_t c = text[i];
    if (c >= 0xDC00 && c <= 0xDFFF && i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF)
        return 0;
    int32_t units = (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) ? 2 : 1;
    return GetCharSize(painter, text + i, units);
}

void Cy_TextContext::BuildIndexInfo(int32_t paragraph, Cy_Painter* measure, const Cy_RectF&)
{
    if (paragraph < 0 || paragraph >= m_lengths.GetSize() || !measure)
        return;
    Cy_Painter* saved = painter;
    painter = measure;
    const int32_t start = GetStartLineLength(paragraph);
    const int32_t n = m_lengths[paragraph];
    const char16_t* text = m_text.GetString() + start;
    const double W = layoutRect.right - layoutRect.left;
    const uint32_t F = wrapFlags;
    const bool wrap = F != 0 && !(F & kWrapNone);
    auto* record = new _CY_TEXTLINE_INDEX;
    if (!m_decorate) {
        m_currentFont = baseFont;
        m_currentColour = baseColour;
    }
    int32_t B = 0;  // last break opportunity, kept across sub-lines
    double Bx = 0;
    bool prevWide = false;
    const double tabWidth = GetCharSize(painter, u" ", 1);
    int32_t b = 0;
    while (b < n) {
        double x = 0, tallest = 0, h = 0, a = 0, d = 0;
        int32_t fitEnd = b, end = b;
        double fitX = 0, endX = 0;
        bool overflow = false, ended = false;
        for (int32_t i = b;; ++i) {
            const char16_t c = i < n ? text[i] : 0;
            ApplyDecorateInfo(painter, m_scratch, baseFont, baseColour, start + i + 1, 1);
            double lh = 0, la = 0, ld = 0;
            GetTextLineHeight(painter, &lh, &la, &ld);
            if (lh > tallest) {
                tallest = lh, h = lh, a = la, d = ld;
            }
            if (i >= n || c == u'\r') {
                ended = true;
                end = i >= n ? n : std::min(i + 2, n);
                endX = x;
                break;
            }
            double w = c == u'\t' ? tabWidth * tabSize : UnitWidth(text, i, n);
            if (!wrap) {
                x += w;
                continue;
            }
            if (c == u'\t') {
                prevWide = false;
            } else if (c >= 0x80) {
                if ((F & kWrapAnyWide) || ((F & kWrapBeforeWide) && i != b && !prevWide))
                    B = i, Bx = x;
                prevWide = true;
            } else {
                if (prevWide)
                    B = i, Bx = x;
                prevWide = false;
            }
            x += w;
            if (x > W - 1.0 && i != b) {
                overflow = true;
                end = fitEnd;
                endX = fitX;
                break;
            }
            fitEnd = i + 1;
            fitX = x;
            if (c == u' ' || c == u'\t')
                B = i + 1, Bx = x;
        }
        if (overflow && !(F & kWrapChar) && B > b) {
            end = B;
            endX = Bx;
        }
        if (!ended && end <= b) {
            end = fitEnd > b ? fitEnd : b + 1;
            endX = fitX;
        }
        record->lengths.Add(end - b);
        record->heights.Add(h);
        record->ascents.Add(a);
        record->descents.Add(d);
        record->widths.Add(endX);
        b = end;
    }
    if (record->lengths.GetSize() == 0) {
        ApplyDecorateInfo(painter, m_scratch, baseFont, baseColour, start + 1, 1);
        double lh = 0, la = 0, ld = 0;
        GetTextLineHeight(painter, &lh, &la, &ld);
        record->lengths.Add(0);
        record->heights.Add(lh);
        record->ascents.Add(la);
        record->descents.Add(ld);
        record->widths.Add(0);
    }
    record->subLineCount = record->lengths.GetSize();
    record->built = 1;
    ++m_builds;
    while (m_index->GetSize() <= paragraph)
        m_index->Add(new _CY_TEXTLINE_INDEX);
    delete (*m_index)[paragraph];
    (*m_index)[paragraph] = record;
    painter = saved;
}

void Cy_TextContext::RebuildLineIndex(int32_t paragraph)
{
    if (CanBuild())
        BuildIndexInfo(paragraph, painter, layoutRect);
}

void Cy_TextContext::InsertLineIndex(int32_t paragraph, int built)
{
    m_index->InsertAt(paragraph, new _CY_TEXTLINE_INDEX);
    if (built)
        RebuildLineIndex(paragraph);
}

void Cy_TextContext::DeleteLineIndex(int32_t paragraph)
{
    if (_CY_TEXTLINE_INDEX* record = RecordAt(paragraph)) {
        delete record;
        m_index->RemoveAt(paragraph);
    }
}

void Cy_TextContext::RebuildLineIndexAll(int all)
{
    const int32_t count = m_lengths.GetSize();
    const double H = layoutRect.bottom - layoutRect.top;
    double sumBefore = 0;  // paragraphs 0 .. p - 2
    double previous = 0;   // paragraph p - 1
    for (int32_t p = 0; p < count; ++p) {
        if (p < m_index->GetSize())
            RebuildLineIndex(p);
        else
            InsertLineIndex(p, all || sumBefore <= H);
        sumBefore += previous;
        previous = RecordAt(p)->built ? GetSubLineHeight(p) : 0;
    }
    while (m_index->GetSize() > count)
        DeleteLineIndex(m_index->GetSize() - 1);
    if (count && !RecordAt(count - 1)->built)
        RebuildLineIndex(count - 1);
}

void Cy_TextContext::RebuildLineIndexAfter(int32_t paragraph, int unlimited)
{
    const int32_t count = m_lengths.GetSize();
    const double H = layoutRect.bottom - layoutRect.top;
    double sum = 0;
    for (int32_t p = paragraph < 0 ? 0 : paragraph; p < count; ++p) {
        if (p >= m_index->GetSize())
            m_index->Add(new _CY_TEXTLINE_INDEX);
        RebuildLineIndex(p);
        sum += GetSubLineHeight(p);
        if (!unlimited && sum > H)
            break;
    }
    while (m_index->GetSize() > count)
        DeleteLineIndex(m_index->GetSize() - 1);
}

void Cy_TextContext::RebuildLineIndexAfter(int32_t paragraph, int32_t delta, int32_t count)
{
    if (paragraph < 0)
        paragraph = 0;
    for (int32_t i = 0; i < delta; ++i)
        InsertLineIndex(paragraph, 0);
    for (int32_t i = 0; i < -delta; ++i)
        DeleteLineIndex(paragraph);
    const int32_t paragraphs = m_lengths.GetSize();
    while (m_index->GetSize() < paragraphs)
        m_index->Add(new _CY_TEXTLINE_INDEX);
    while (m_index->GetSize() > paragraphs)
        DeleteLineIndex(m_index->GetSize() - 1);
    for (int32_t p = paragraph; p < paragraph + count && p < paragraphs; ++p)
        RebuildLineIndex(p);
}

}  // namespace lumrt
