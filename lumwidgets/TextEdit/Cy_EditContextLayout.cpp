// The edit context's line table and what rests on it: line queries, the
// caret rectangle, hit testing, alignment offsets and keeping the caret in
// view.
//
// The line table, rebuilt after every change of the text or of the text
// rectangle:
// 1. Line starts: one byte offset per line, then the text's length; the
//    line count is the entries less one. An empty text has the one entry 0
//    and no lines.
// 2. Line widths: one pixel width per line.
// 3. Hard lines: 0, then for each hard line break the line after it.
// Every character is measured alone with the font measurer.
#include "lumwidgets/TextEdit/Cy_EditContext.h"

#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumbase/text/Cy_CodePage.h"

#include <algorithm>

namespace {

int ByteStep(const Cy_XString& text, int offset)
{
    const int left = text.GetLength() - offset;
    return std::max(1, std::min(CyGetWCharRequireSize(text.GetAt(offset)), left));
}

// The break a CR (or, without wrapping, an LF) makes: the break byte and
// its partner of a CR LF or LF CR pair. A lone break byte is one byte, so
// that it never swallows the character after it nor runs past the text.
int BreakStep(const Cy_XString& text, int offset)
{
    const char c = text.GetAt(offset);
    const char partner = c == '\r' ? '\n' : '\r';
    return text.GetAt(offset + 1) == partner ? 2 : 1;
}

bool KnownWrap(uint32_t wrap)
{
    switch (wrap) {
    case 0:
    case CY_WORDWRAP_NONE:
    case CY_WORDWRAP_WORD:
    case CY_WORDWRAP_ENGLISH:
    case CY_WORDWRAP_BOTH:
    case CY_WORDWRAP_CHAR: return true;
    default: return false;
    }
}

}  // namespace

// The scan of one layout: the running line width M, and for the english
// kinds the width W and start S of the word in progress.
class Cy_EditContextLayoutScan {
public:
    Cy_EditContextLayoutScan(Cy_EditContext& context, uint32_t wrap, int available)
        : m_context(context), m_wrap(wrap), m_available(available)
    {
    }

    void Run()
    {
        const Cy_XString& text = m_context.m_displayText;
        const int length = text.GetLength();
        for (int offset = 0; offset < length;) {
            const char c = text.GetAt(offset);
            const bool hardBreak = m_wrap != 0 && (c == '\r' || (m_wrap == CY_WORDWRAP_NONE && c == '\n'));
            if (hardBreak) {
                const int step = BreakStep(text, offset);
                m_context.m_hardLines.push_back(static_cast<int32_t>(m_context.m_lineStarts.size()));
                m_context.AppendLine(offset + step, m_width, true);
                m_width = m_wordWidth = 0;
                m_wordStart = offset + step;
                offset += step;
                continue;
            }
            const int step = ByteStep(text, offset);
            Place(offset, step, c);
            offset += step;
        }
        m_context.m_lineStarts.push_back(length);
        m_context.m_lineWidths.push_back(m_width);
        m_context.m_widestLine = m_wrap == 0 ? m_width : std::max(m_context.m_widestLine, m_width);
    }

private:
    // Breaks before the character at offset: the line so far ends there.
    // A line with nothing on it yet is never broken, so a character wider
    // than the rectangle stands on a line of its own.
    bool BreakBefore(int offset, int width, bool updateWidest)
    {
        if (m_width <= 0)
            return false;
        m_context.AppendLine(offset, width, updateWidest);
        return true;
    }

    void Place(int offset, int bytes, char c)
    {
        if (m_wrap == 0) {
            m_width += m_context.CharWidthAt(offset, bytes);
            return;
        }
        const bool tab = c == '\t';
        const int w = m_context.AdvanceAt(offset, bytes);
        const bool overflows = m_width + w > m_available;
        switch (m_wrap) {
        case CY_WORDWRAP_NONE: m_width += w; return;
        case CY_WORDWRAP_WORD:
        case CY_WORDWRAP_CHAR:
            if (!tab && overflows && (c != ' ' || m_wrap == CY_WORDWRAP_CHAR) && BreakBefore(offset, m_width, true))
                m_width = 0;
            m_width += w;
            return;
        default: PlaceEnglish(offset, bytes, c, w, overflows); return;
        }
    }

    // english breaks at the start of the word that overflows; both does
    // the same for every character, english lets a character of two or
    // more bytes break anywhere.
    void PlaceEnglish(int offset, int bytes, char c, int w, bool overflows)
    {
        if (c == '\t' || c == ' ') {
            m_width += w;
            m_wordWidth = 0;
            m_wordStart = offset + 1;
            return;
        }
        if (!overflows) {
            m_width += w;
            m_wordWidth += w;
            return;
        }
        if (bytes >= 2 && m_wrap == CY_WORDWRAP_ENGLISH) {
            if (BreakBefore(offset, m_width, true))
                m_width = 0;
            m_width += w;
            // The next word starts after this character, on the new line.
            m_wordWidth = 0;
            m_wordStart = offset + bytes;
            return;
        }
        // A word that began at the line's start is the whole line: it breaks
        // inside, as it would at no earlier offset.
        if (m_width == m_wordWidth || m_wordStart <= m_context.m_lineStarts.back()) {
            // The whole line is one word: it breaks inside the word.
            if (BreakBefore(offset, m_width, false))
                m_width = m_wordWidth = 0;
            m_width += w;
            m_wordWidth += w;
            return;
        }
        m_context.AppendLine(m_wordStart, m_width - m_wordWidth, false);
        m_context.m_widestLine = std::max(m_context.m_widestLine, m_width);
        m_width = m_wordWidth + w;
        m_wordWidth = m_width;
    }

    Cy_EditContext& m_context;
    const uint32_t m_wrap;
    const int m_available;
    int m_width = 0;
    int m_wordWidth = 0;
    int m_wordStart = 0;
};

void Cy_EditContext::AppendLine(int start, int width, bool updateWidest)
{
    m_lineStarts.push_back(start);
    m_lineWidths.push_back(width);
    if (updateWidest)
        m_widestLine = std::max(m_widestLine, width);
}

int Cy_EditContext::CharWidthAt(int offset, int bytes)
{
    const char* chars = m_displayText.GetString() + offset;
    int width = 0;
    if (!m_widths.Find(chars, bytes, width)) {
        width = GetCharRunWidth(m_render.get(), chars, bytes);
        m_widths.Keep(chars, bytes, width);
    }
    return width;
}

int Cy_EditContext::AdvanceAt(int offset, int bytes)
{
    return m_displayText.GetAt(offset) == '\t' ? m_tabWidth : CharWidthAt(offset, bytes);
}

void Cy_EditContext::RebuildLineInfo()
{
    Layout(1, m_textRect.left, m_textRect.top, m_textRect.right, m_textRect.bottom);
}

void Cy_EditContext::Layout(int force, int left, int top, int right, int bottom)
{
    if (!force && Cy_Rect(left, top, right, bottom) == m_textRect)
        return;
    m_hardLines.clear();
    m_lineStarts.clear();
    m_lineWidths.clear();
    m_widestLine = 0;
    ApplyMeasureFont();
    const uint32_t wrap = m_kind == CY_EDITKIND_TEXTAREA ? GetPropWordWrap() : 0;
    if (m_displayText.GetLength() == 0) {
        m_hardLines.push_back(0);
        m_lineStarts.push_back(0);
        m_lineWidths.push_back(0);
    } else {
        m_hardLines.push_back(0);
        m_lineStarts.push_back(0);
        // A wrap kind the table does not name lays out no line.
        if (KnownWrap(wrap))
            Cy_EditContextLayoutScan(*this, wrap, right - left).Run();
    }
    m_textRect = Cy_Rect(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom));
}

int Cy_EditContext::ResizeTextRect(int left, int top, int right, int bottom, int doLayout)
{
    if (!m_component)
        return 0;
    if (right - left == GetTextRectWidth() && bottom - top == GetTextRectHeight())
        return 0;
    if (doLayout)
        Layout(0, left, top, right, bottom);
    return 1;
}

int Cy_EditContext::GetLineCount() const
{
    return m_lineStarts.empty() ? 0 : static_cast<int>(m_lineStarts.size()) - 1;
}

int Cy_EditContext::GetLineByteLength(int line) const
{
    if (line < 0 || line >= GetLineCount())
        return 0;
    const int next = GetLineStart(line + 1);
    int length = next - GetLineStart(line);
    if (m_kind == CY_EDITKIND_TEXTAREA && length >= 2 && m_displayText.GetAt(next - 1) == '\n')
        length -= 2;
    return std::max(length, 0);
}

Cy_XString Cy_EditContext::GetLineString(int line) const
{
    if (line < 0 || line >= GetLineCount())
        return Cy_XString();
    return m_displayText.Mid(GetLineStart(line), GetLineByteLength(line));
}

int Cy_EditContext::LineOfOffset(int offset) const
{
    const int count = GetLineCount();
    if (count == 0)
        return 0;
    const auto first = m_lineStarts.begin();
    const auto after = std::upper_bound(first, first + count, offset);
    return after == first ? 0 : static_cast<int>(after - first) - 1;
}

Cy_Rect Cy_EditContext::MakeCaretRect(int x, int top) const
{
    return Cy_Rect(x, top, x, top + m_caretAscent + m_caretDescent);
}

int Cy_EditContext::GetXOfOffset(int offset, int line)
{
    uint32_t alignment = GetPropHAlign();
    AdjustHAlignForOverflow(alignment);
    int x = GetHAlignOffset(line, alignment);
    const int end = std::min(offset, GetLength());
    for (int p = GetLineStart(line); p < end;) {
        const int step = ByteStep(m_displayText, p);
        x += AdvanceAt(p, step);
        p += step;
    }
    return x;
}

void Cy_EditContext::UpdateCaretRect(int offset, int line)
{
    const int x = GetXOfOffset(offset, line);
    m_caretRect = MakeCaretRect(x, line * m_linePitch);
}

_CY_TEXT_INDEX Cy_EditContext::HitTest(const Cy_Point& point, int storeX)
{
    int y0 = 0;
    AddVAlignOffset(GetPropVAlign(), y0);
    const Cy_Rect padding = GetPropPadding();
    int line = 0;
    const int count = GetLineCount();
    if (m_kind == CY_EDITKIND_TEXTAREA && count > 0) {
        const int target = point.y - y0 - padding.top;
        int sum = 0;
        for (int i = 0; i < count && sum < target; ++i) {
            sum += m_linePitch;
            line = i;
        }
    }
    uint32_t alignment = GetPropHAlign();
    AdjustHAlignForOverflow(alignment);
    const int x0 = GetHAlignOffset(line, alignment) + padding.left;

    // A line table not yet rebuilt for the text (a text area still being
    // created) may name bytes the text no longer has.
    const int start = std::min(GetLineStart(line), GetLength());
    const int end = std::min(start + GetLineByteLength(line), GetLength());
    int x = x0;
    int position = start;
    // The x of the position found: the caret stands there.
    int positionX = x0;
    if (point.x >= x0 && start < end) {
        int width = 0, bytes = 0;
        do {
            bytes = ByteStep(m_displayText, position);
            width = AdvanceAt(position, bytes);
            x += width;
            position += bytes;
        } while (point.x >= x && position < end);
        positionX = x;
        if (point.x < x - width / 2) {
            position -= bytes;
            positionX = x - width;
        }
    }
    if (storeX)
        m_caretX = positionX;
    m_pointInside = x0 <= point.x && point.x <= x ? 1 : 0;
    m_caretRect = MakeCaretRect(m_caretX, line * m_linePitch);
    return _CY_TEXT_INDEX{position, line, position - start};
}

void Cy_EditContext::FitIndex(_CY_TEXT_INDEX& pos) const
{
    if (pos.index == -1 && pos.line == -1)
        return;
    const int length = GetLength();
    if (pos.index == -1) {
        const int line = std::clamp(pos.line, 0, std::max(GetLineCount() - 1, 0));
        pos.index = ColumnToIndex(m_displayText, GetLineStart(line), pos.col);
    } else if (pos.line != -1) {
        return;
    }
    pos.index = std::clamp(pos.index, 0, length);
    pos.line = LineOfOffset(pos.index);
    pos.col = pos.index - GetLineStart(pos.line);
}

int Cy_EditContext::ColumnToIndex(const Cy_XString& text, int lineStart, int col)
{
    // The position function answers -1 for a count that reaches the text's
    // end (the end itself included): that is the end of the text, never a
    // byte before the line.
    const int length = text.GetLength();
    lineStart = std::clamp(lineStart, 0, length);
    const int offset = col <= 0 ? 0 : CyGetXCharPos(text.GetString() + lineStart, length - lineStart, col);
    return offset < 0 ? length : lineStart + offset;
}

int Cy_EditContext::GetHAlignOffset(int line, uint32_t alignment) const
{
    if (IsHScrollVisible())
        return 0;
    const int width = GetTextRectWidth();
    const int lineWidth = GetLineWidth(line);
    switch (alignment) {
    case CY_EDIT_HALIGN_CENTER: return (width - lineWidth + 1) / 2;
    case CY_EDIT_HALIGN_RIGHT: return width - lineWidth - 2;
    default: return 0;
    }
}

void Cy_EditContext::AdjustHAlignForOverflow(uint32_t& alignment)
{
    if (m_kind == CY_EDITKIND_TEXTAREA) {
        if (m_hScroll && m_hScroll->enabled)
            alignment = CY_EDIT_HALIGN_LEFT;
        return;
    }
    if (alignment != CY_EDIT_HALIGN_LEFT && GetTextWidth(m_render.get(), m_displayText) > GetTextRectWidth())
        alignment = CY_EDIT_HALIGN_LEFT;
}

void Cy_EditContext::AddVAlignOffset(uint32_t alignment, int& y) const
{
    if (m_vScroll && m_vScroll->enabled)
        return;
    const int height = GetTextRectHeight();
    const int lines = std::max(GetLineCount(), 1);
    if (alignment == CY_EDIT_VALIGN_MIDDLE)
        y += height / 2 - lines * m_linePitch / 2;
    else if (alignment == CY_EDIT_VALIGN_BOTTOM)
        y += height - lines * m_linePitch;
}

int Cy_EditContext::GetVAlignOffset(uint32_t alignment) const
{
    if (IsVScrollVisible())
        return 0;
    const int free = GetTextRectHeight() - GetLineCount() * m_linePitch;
    if (alignment == CY_EDIT_VALIGN_MIDDLE)
        return free / 2;
    if (alignment == CY_EDIT_VALIGN_BOTTOM)
        return free;
    return 0;
}

int Cy_EditContext::IsHScrollVisible() const
{
    return m_hScroll && m_hScroll->enabled && (m_scrollBarMode & 0xA) ? 1 : 0;
}

int Cy_EditContext::IsVScrollVisible() const
{
    return m_vScroll && m_vScroll->enabled && (m_scrollBarMode & 0x5) ? 1 : 0;
}

void Cy_EditContext::GetScrollOffsets(int& x, int& y) const
{
    x = m_hScroll ? m_hScroll->pos : 0;
    y = m_vScroll ? m_vScroll->pos : 0;
}

Cy_Rect Cy_EditContext::GetVisibleTextRect() const
{
    int x = 0, y = 0;
    GetScrollOffsets(x, y);
    return Cy_Rect(m_textRect.left + x, m_textRect.top + y, m_textRect.right + x, m_textRect.bottom + y);
}

void Cy_EditContext::ScrollCaretIntoView()
{
    if (!m_hScroll || !m_vScroll)
        return;
    const Cy_Rect visible = GetVisibleTextRect();
    const Cy_Rect padding = GetPropPadding();
    const int x = GetXOfOffset(m_caret.index, m_caret.line);
    const int caretX = x + padding.left;
    const int caretTop = m_caret.line * m_linePitch + padding.top;
    const bool textArea = m_kind == CY_EDITKIND_TEXTAREA;

    if (caretX < visible.left || caretX > visible.right) {
        Cy_ScrollEventInfo& h = *m_hScroll;
        if (!h.enabled)
            h.pos = 0;
        else if (caretX < visible.left)
            h.pos = x > 0 && x > GetTextRectWidth() ? x - GetTextRectWidth() + 12 : 0;
        else if (visible.right > 0)
            h.pos = std::min(x - 12, h.max);
        if (IsHScrollVisible() && textArea && m_owner)
            m_owner->SetEditScrollInfo(0, h);
    }
    if (!textArea)
        return;
    Cy_ScrollEventInfo& v = *m_vScroll;
    if (caretTop < visible.top)
        v.pos = std::max(caretTop - padding.top, v.min);
    else if (caretTop + m_linePitch <= visible.bottom)
        return;
    else if (visible.bottom > 0 && visible.bottom > m_linePitch)
        v.pos = caretTop + m_linePitch - GetTextRectHeight();
    // The caret's top counts the padding: the last line would otherwise
    // scroll past the end of the range the bar shows.
    if (v.max > v.min)
        v.pos = std::clamp(v.pos, v.min, v.max);
    if (IsVScrollVisible() && m_owner)
        m_owner->SetEditScrollInfo(1, v);
}
