// Text layout: construction, setting the text and the paragraph lengths.
#include "lumengine/text/Cy_TextContext.h"

namespace lumrt {

Cy_TextContext::Cy_TextContext()
{
    m_index = new Cy_ArrayT<_CY_TEXTLINE_INDEX*>;
    Clear();
}

Cy_TextContext::~Cy_TextContext()
{
    for (int32_t i = 0; i < m_index->GetSize(); ++i)
        delete (*m_index)[i];
    delete m_index;
}

void Cy_TextContext::Clear()
{
    Empty();
    m_decorate = 0;
    m_lastText.Empty();
    m_lengths.RemoveAll();
    m_lengths.Add(0);
    for (int32_t i = 0; i < m_index->GetSize(); ++i)
        delete (*m_index)[i];
    m_index->RemoveAll();
    m_index->Add(new _CY_TEXTLINE_INDEX);
}

void Cy_TextContext::SetString(const Cy_XString& text, int decorate, int clear)
{
    if (clear)
        Clear();
    if (text.IsEmpty() && clear)
        return;
    Set(ConvertReturnString(text), decorate);
    m_lastText = m_text;
    m_builds = 0;
    UpdateLineLengthAfter(0);
    RebuildLineIndexAll(0);
}

void Cy_TextContext::UpdateLineLengthAfter(int32_t position)
{
    int32_t k = 0;
    int32_t s = 0;
    while (k < m_lengths.GetSize() && s + m_lengths[k] < position)
        s += m_lengths[k++];
    const int32_t n = m_text.GetLength();
    const char16_t* t = m_text.GetString();
    bool endsWithFeed = false;
    while (s < n) {
        int32_t end = s;
        while (end < n && t[end] != u'\n')
            ++end;
        endsWithFeed = end < n;
        if (end < n)
            ++end;
        if (k < m_lengths.GetSize())
            m_lengths[k] = end - s;
        else
            m_lengths.Add(end - s);
        ++k;
        s = end;
    }
    if (endsWithFeed || n == 0) {
        if (k < m_lengths.GetSize())
            m_lengths[k] = 0;
        else
            m_lengths.Add(0);
        ++k;
    }
    m_lengths.RemoveAt(k, m_lengths.GetSize() - k);
}

void Cy_TextContext::UpdateLineLengthAndIndex(int32_t paragraph, int32_t position, const Cy_XString& inserted)
{
    const int32_t before = m_lengths.GetSize();
    m_lastText = m_text;
    UpdateLineLengthAfter(position);
    RebuildLineIndexAfter(paragraph, m_lengths.GetSize() - before, CountReturnChar(inserted) + 1);
}

int Cy_TextContext::GetLine(int32_t paragraph, Cy_DecoratedXString& out) const
{
    if (paragraph < 0 || paragraph >= m_lengths.GetSize())
        return 0;
    out.Set(m_text.Mid(GetStartLineLength(paragraph), m_lengths[paragraph]), 0);
    return 1;
}

int32_t Cy_TextContext::GetLineLength(int32_t paragraph) const
{
    return paragraph >= 0 && paragraph < m_lengths.GetSize() ? m_lengths[paragraph] : 0;
}

int32_t Cy_TextContext::GetStartLineLength(int32_t paragraph) const
{
    if (paragraph < 0 || paragraph > m_lengths.GetSize())
        paragraph = m_lengths.GetSize();
    int32_t sum = 0;
    for (int32_t i = 0; i < paragraph; ++i)
        sum += m_lengths[i];
    return sum;
}

int32_t Cy_TextContext::GetTotalLineLength(int32_t paragraph) const
{
    if (paragraph < 0 || paragraph >= m_lengths.GetSize())
        paragraph = m_lengths.GetSize() - 1;
    return GetStartLineLength(paragraph + 1);
}

int32_t Cy_TextContext::CountReturnChar(const Cy_XString& text)
{
    int32_t count = 0;
    const char16_t* t = text.GetString();
    for (int32_t i = 0; i + 1 < text.GetLength(); ++i)
        if (t[i] == u'\r' && t[i + 1] == u'\n')
            ++count, ++i;
    return count;
}

}  // namespace lumrt
