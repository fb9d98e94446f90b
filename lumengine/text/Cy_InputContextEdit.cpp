// The edit model's selection, insertion, deletion and clipboard. Every
// range here is in display positions and reaches the value through
// ValuePos, so a carriage-return line-feed pair of the value (one line
// feed of the display) goes or stays whole, and no edit splits a
// surrogate pair.
#include "lumengine/text/Cy_InputContext.h"

#include "lumengine/platform/Cy_SystemUtil.h"

#include <algorithm>

namespace lumrt {

namespace {

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

// Pairs are judged in the value: a password's display shows each unit of
// a pair as its own "*".
int32_t Cy_InputContext::SnapOutOfPair(int32_t pos, bool forward) const
{
    const int32_t n = m_display.GetLength();
    if (pos <= 0 || pos >= n)
        return std::clamp(pos, 0, n);
    // Masked, positions are the value's; otherwise the display holds the
    // same pairs (a pair is never a line break).
    const bool masked = m_password && !m_showUnmasked;
    const Cy_XString& text = masked ? m_value : m_display;
    const char16_t* t = text.GetString();
    if (pos < text.GetLength() && IsHigh(t[pos - 1]) && IsLow(t[pos]))
        return forward ? pos + 1 : pos - 1;
    return pos;
}

void Cy_InputContext::GetSelect(int32_t& start, int32_t& end) const
{
    start = std::min(m_selAnchor, m_selEnd);
    end = std::max(m_selAnchor, m_selEnd);
}

int32_t Cy_InputContext::GetSelectSize() const
{
    int32_t s, e;
    GetSelect(s, e);
    return e - s;
}

Cy_XString Cy_InputContext::GetSelectedString() const
{
    int32_t s, e;
    GetSelect(s, e);
    const int32_t vs = ValuePos(s);
    return m_value.Mid(vs, ValuePos(e) - vs);
}

int32_t Cy_InputContext::GetSelectedString(Cy_XString& out) const
{
    out = GetSelectedString();
    return out.GetLength();
}

void Cy_InputContext::SelectionBlockFor(int32_t start, int32_t end, int32_t caretLine)
{
    Cy_Rect line = m_lineRects.GetAt(caretLine) ? m_lineRects[caretLine] : Cy_Rect{};
    const int32_t startLine = LineOf(start);
    const int32_t x = CaretX(start) - (m_lineRects.GetAt(startLine) ? m_lineRects[startLine].left : 0);
    Cy_Rect extent{};
    if (end > start)
        GetTextExtent(m_display.GetString() + start, end - start, extent);
    m_selectionBlock.left = x + line.left;
    m_selectionBlock.top = line.top;
    m_selectionBlock.right = m_selectionBlock.left + (extent.right - extent.left);
    m_selectionBlock.bottom = m_selectionBlock.top + (extent.bottom - extent.top);
}

void Cy_InputContext::SetSelect(const int32_t& anchorIn, const int32_t& endIn, int keepCaretRect, int notify,
                                int keepSelection)
{
    if (!m_enabled)
        return;
    const int32_t length = m_display.GetLength();
    int32_t anchor = std::clamp(anchorIn, 0, length);
    int32_t end = endIn == -1 || endIn > length ? length : std::max(endIn, 0);
    anchor = SnapOutOfPair(anchor, false);
    end = SnapOutOfPair(end, end >= anchor);
    m_keepSelection = keepSelection;
    m_selAnchor = anchor;
    m_selEnd = end;
    m_caretPos = end;
    int32_t s, e;
    GetSelect(s, e);
    SelectionBlockFor(s, e, m_caretLine);
    UpdateDrawInfo(kInputDrawSelection);
    if (!keepCaretRect)
        SetCaretRect(m_caretPos);
    m_caretLine = LineOf(m_caretPos);
    if (notify && e > s) {
        FireEvent(u"onselect", {Cy_EventArg::Int(s), Cy_EventArg::Int(e)});
    }
}

int32_t Cy_InputContext::InsertText(const Cy_XString& t)
{
    return InsertText(t.GetString(), t.GetLength());
}

int32_t Cy_InputContext::InsertText(const char16_t* t, int32_t length)
{
    if (!t || length < 0)
        length = 0;
    if (!m_insertMode || GetSelectSize() > 0)
        DeleteRange(true);
    const int32_t m = m_maxLength;
    m_lastInsertStart = m_caretPos;
    if (m > 0 && m_value.GetLength() > m)
        return 0;
    if (m_composition.composing && m_insertMode)
        DeleteRange(false);
    int32_t count = m <= 0 ? length : std::min(m - m_value.GetLength(), length);
    if (count < 0)
        count = 0;
    if (count > 0 && count < length && IsHigh(t[count - 1]))
        --count;  // never half a surrogate pair
    m_lastInsertStart = m_caretPos;
    const int32_t at = ValuePos(m_caretPos);
    if (count > 0 && m_value.Insert(at, t, count) < 0)
        count = 0;
    MarkDirtyFrom(m_caretPos);
    RebuildDisplay();
    if (m_insertMode)
        m_caretPos = DisplayPos(at + count);
    m_selAnchor = m_selEnd = m_caretPos;
    SetSelect(m_caretPos, m_caretPos, 1, 1);
    UpdateDrawInfo(kInputDrawText);
    return count;
}

void Cy_InputContext::RemoveDisplayRange(int32_t start, int32_t end)
{
    const int32_t vs = ValuePos(start);
    const int32_t ve = ValuePos(end);
    if (vs < ve && ve <= m_value.GetLength())
        m_value.Delete(vs, ve - vs);
    MarkDirtyFrom(start);
}

int Cy_InputContext::DeleteRange(bool forward)
{
    if (m_readOnly)
        return 0;
    const int32_t length = m_display.GetLength();
    const char16_t* d = m_display.GetString();
    int32_t s, e;
    GetSelect(s, e);
    if (e <= s) {
        if (m_composition.composing && m_composition.start >= 0 && m_composition.end > m_composition.start) {
            s = std::min(m_composition.start, length);
            e = std::min(m_composition.end, length);
        } else if (forward) {
            if (m_caretPos >= length)
                return 0;
            s = m_caretPos;
            e = s + 1;
            if (e < length && ((d[s] == u'\r' && d[e] == u'\n') || (IsHigh(d[s]) && IsLow(d[e]))))
                ++e;
        } else {
            if (m_caretPos <= 0)
                return 0;
            e = std::min(m_caretPos, length);
            s = e - 1;
            if (s > 0 && ((d[s - 1] == u'\r' && d[s] == u'\n') || (IsHigh(d[s - 1]) && IsLow(d[s]))))
                --s;
        }
    }
    // A composition range kept from before other edits may have drifted
    // into a pair: a range never ends between the two units of one.
    s = SnapOutOfPair(s, false);
    e = SnapOutOfPair(e, true);
    if (e <= s)
        return 0;
    RemoveDisplayRange(s, e);
    m_selAnchor = m_selEnd = m_caretPos = s;
    RebuildDisplay();
    SetSelect(m_caretPos, m_caretPos, 0, 1);
    UpdateDrawInfo(kInputDrawText);
    return 1;
}

int Cy_InputContext::DeleteForward()
{
    return DeleteRange(true);
}

int Cy_InputContext::DeleteBackward()
{
    return DeleteRange(false);
}

int Cy_InputContext::OnCopy()
{
    if (!m_enabled || GetSelectSize() <= 0)
        return 0;
    Cy_SystemUtil::SetClipboard(1, GetSelectedString());
    return 1;
}

int Cy_InputContext::OnCut()
{
    if (!OnCopy())
        return 0;
    DeleteRange(true);
    return 1;
}

int Cy_InputContext::OnDelete()
{
    if (!m_enabled || m_readOnly || GetSelectSize() <= 0)
        return 0;
    m_caret.HoldCaret(this);
    DeleteRange(true);
    Relayout(kInputDrawAll);
    return 1;
}

int Cy_InputContext::OnPaste()
{
    if (!m_enabled || m_readOnly)
        return 0;
    Cy_XString text;
    if (Cy_SystemUtil::GetClipboard(1, text) != 0)
        return 0;
    if (!m_multiline) {
        text.TrimRight();
        text.Replace(u"\r\n", u" ");
        text.Replace(u"\r", u" ");
        text.Replace(u"\n", u" ");
    }
    const int32_t mode = m_insertMode;
    m_insertMode = 1;
    InsertText(text);
    m_insertMode = mode;
    return 1;
}

void Cy_InputContext::PasteTab()
{
    if (GetSelectSize() > 0)
        DeleteRange(true);
    const int32_t mode = m_insertMode;
    m_insertMode = 1;
    InsertText(u"\t", 1);
    m_insertMode = mode;
}

}  // namespace lumrt
