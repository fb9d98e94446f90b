// The edit model's geometry: lines by wrap mode, their alignment, the x of
// a position, scrolling the caret into view, the visible lines and hit
// tests.
//
// Line layout is incremental: an edit notes the first display position it
// changed (MarkDirtyFrom), and the next layout keeps every line before the
// paragraph holding it, because a line never spans a hard break and the
// lines before a paragraph depend only on the text before it. Geometry
// changes (font, width, wrap mode, tab size) lay out from the start.
#include "lumengine/text/Cy_InputContext.h"

#include "lumengine/graphics/painter/Cy_Painter.h"

#include <algorithm>
#include <climits>

namespace lumrt {

namespace {

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsBreak(char16_t c) { return c == u'\r' || c == u'\n'; }
bool IsKnownWrap(uint32_t flags)
{
    return flags == 0 || flags == 0x10 || flags == 0x30 || flags == 0x50 || flags == 0x90;
}

}  // namespace

int32_t Cy_InputContext::ClientWidth() const
{
    return m_clientRect.right - m_clientRect.left - m_padLeft - m_padRight;
}

int32_t Cy_InputContext::ClientHeight() const
{
    return m_clientRect.bottom - m_clientRect.top - m_padTop - m_padBottom;
}

// The advance of the character at pos when it starts at x (from its line's
// start): a tab to the next multiple of its own width, a line break
// nothing, a surrogate pair as one character.
int32_t Cy_InputContext::CharWidth(int32_t pos, int32_t x) const
{
    auto* self = const_cast<Cy_InputContext*>(this);
    const char16_t* d = m_display.GetString();
    const int32_t n = m_display.GetLength();
    const char16_t c = d[pos];
    ++self->m_measured;
    if (IsBreak(c) && (m_wrapFlags & kWrapLines))
        return 0;
    if (c == u'\t') {
        const int32_t w = self->GetTextWidth(u"\t", 1);
        return w > 0 ? w - (x + w) % w : 0;
    }
    const int32_t units = IsHigh(c) && pos + 1 < n && IsLow(d[pos + 1]) ? 2 : 1;
    return self->GetTextWidth(d + pos, units);
}

void Cy_InputContext::LayoutLines()
{
    Cy_Painter* painter = GetPainter();
    int32_t height = 0;
    if (!painter || !painter->GetTextLineHeight(m_font, &height, &m_ascent, &m_descent)) {
        m_lineHeight = -1;
        return;  // caught up on the next layout
    }
    m_fontHeight = height;
    m_lineHeight = height + m_lineSpace;
    const uint32_t flags = m_wrapFlags;
    const int32_t n = m_display.GetLength();
    const char16_t* d = m_display.GetString();

    if (m_dirtyFrom != INT32_MAX) {
        // Where to start: the line that begins the paragraph holding the
        // first change, when that line is still known.
        int32_t p = 0;
        int32_t keep = 0;
        if ((flags & kWrapLines) && IsKnownWrap(flags) && m_dirtyFrom > 0 && m_lineStarts.GetSize() > 1) {
            p = std::min(m_dirtyFrom, n);
            while (p > 0 && !(d[p - 1] == u'\n' || (d[p - 1] == u'\r' && (p >= n || d[p] != u'\n'))))
                --p;
            const int32_t known = m_lineStarts.GetSize() - 1;
            const int32_t* starts = m_lineStarts.GetData();
            const int32_t* hit = std::lower_bound(starts, starts + known, p);
            if (hit != starts + known && *hit == p)
                keep = static_cast<int32_t>(hit - starts);
            else
                p = 0;
        }
        // The old lines from the first one rebuilt, without the final entry:
        // those over the unchanged end of the text are taken back.
        std::vector<int32_t> oldStarts, oldWidths;
        const int32_t oldLines = std::min(m_lineStarts.GetSize() - 1, m_lineWidths.GetSize());
        for (int32_t i = keep; i < oldLines; ++i) {
            oldStarts.push_back(m_lineStarts[i]);
            oldWidths.push_back(m_lineWidths[i]);
        }
        m_lineStarts.RemoveAt(keep, m_lineStarts.GetSize() - keep);
        m_lineWidths.RemoveAt(keep, m_lineWidths.GetSize() - keep);
        if (!IsKnownWrap(flags)) {
            m_lineStarts.RemoveAll();
            m_lineWidths.RemoveAll();
        } else if (n == 0) {
            m_lineStarts.RemoveAll();
            m_lineWidths.RemoveAll();
            m_lineStarts.Add(0);
            m_lineWidths.Add(0);  // the one empty line rectangle
        } else {
            BuildLines(p, oldStarts, oldWidths, n - std::min(m_cleanSuffix, n), n - m_laidOutLength);
            m_lineStarts.Add(n);
        }
        m_dirtyFrom = INT32_MAX;
        m_cleanSuffix = n;
        m_laidOutLength = n;
    }
    AlignLines();
}

void Cy_InputContext::BuildLines(int32_t from, const std::vector<int32_t>& oldStarts,
                                 const std::vector<int32_t>& oldWidths, int32_t cleanFrom, int32_t delta)
{
    const uint32_t flags = m_wrapFlags;
    const int32_t n = m_display.GetLength();
    const char16_t* d = m_display.GetString();
    const int32_t cw = ClientWidth();
    int32_t lineStart = from;
    int32_t x = 0;
    int32_t wordStart = from;
    int32_t wordStartX = 0;
    int32_t brokeBefore = -1;
    auto endLine = [&](int32_t next, int32_t width) {
        m_lineStarts.Add(lineStart);
        m_lineWidths.Add(width);
        lineStart = next;
    };
    for (int32_t i = from; i < n;) {
        const char16_t c = d[i];
        if (flags != 0 && IsBreak(c)) {
            int32_t next = i + 1;
            if (c == u'\r' && next < n && d[next] == u'\n')
                ++next;
            endLine(next, x);
            x = wordStartX = 0;
            wordStart = i = next;
            // A paragraph after an unchanged break, in the unchanged end:
            // its lines and all after it are the old ones, moved.
            if (next - 1 >= cleanFrom && next < n) {
                const auto hit = std::lower_bound(oldStarts.begin(), oldStarts.end(), next - delta);
                if (hit != oldStarts.end() && *hit == next - delta) {
                    for (auto j = hit - oldStarts.begin(); j < static_cast<ptrdiff_t>(oldStarts.size()); ++j) {
                        m_lineStarts.Add(oldStarts[size_t(j)] + delta);
                        m_lineWidths.Add(oldWidths[size_t(j)]);
                    }
                    return;
                }
            }
            continue;
        }
        const int32_t units = IsHigh(c) && i + 1 < n && IsLow(d[i + 1]) ? 2 : 1;
        const int32_t w = CharWidth(i, x);
        const bool overflow = static_cast<int64_t>(x) + w > cw;
        if (flags == 0x30) {
            // Every character but a tab breaks before itself when it does
            // not fit, once: at a line start that leaves an empty line.
            if (overflow && c != u'\t' && brokeBefore != i) {
                endLine(i, x);
                x = 0;
                brokeBefore = i;
                continue;
            }
        } else if (flags == 0x50 || flags == 0x90) {
            if (c == u' ' || c == u'\t') {
                x += w;
                i += units;
                wordStart = i;
                wordStartX = x;
                continue;
            }
            const bool wordLike = flags == 0x90 || c < 0x80;
            if (overflow && i > lineStart) {
                if (wordLike && wordStart > lineStart) {
                    // The word so far moves down; this character is tried
                    // again on the new line.
                    endLine(wordStart, wordStartX);
                    x -= wordStartX;
                    wordStartX = 0;
                    continue;
                }
                endLine(i, x);
                x = wordStartX = 0;
                wordStart = i;
                continue;
            }
        }
        x += w;
        i += units;
    }
    m_lineStarts.Add(lineStart);
    m_lineWidths.Add(x);
}

int32_t Cy_InputContext::VerticalOffset(bool onlyWhenFits) const
{
    const int32_t lines = std::max(m_lineWidths.GetSize(), 1);
    const int64_t total = static_cast<int64_t>(lines) * m_lineHeight;
    const int32_t h = ClientHeight();
    if (onlyWhenFits && total > h)
        return 0;
    int32_t vertical = m_alignment == -1 ? (m_multiline || (m_wrapFlags & kWrapLines) ? 0 : 1) : (m_alignment & 3);
    if (vertical & 1)
        return static_cast<int32_t>(h / 2 - total / 2);
    if (vertical & 2)
        return static_cast<int32_t>(h - total);
    return 0;
}

void Cy_InputContext::AlignLines()
{
    const int32_t count = m_lineWidths.GetSize();
    const int32_t cw = ClientWidth();
    const int32_t horizontal = m_alignment == -1 ? 0 : (m_alignment & 0xC);
    const int32_t offset = VerticalOffset(true);
    m_lineRects.RemoveAll();
    m_lineRects.Reserve(count);
    int32_t widest = 0;
    for (int32_t j = 0; j < count; ++j) {
        const int32_t w = m_lineWidths[j];
        widest = std::max(widest, w);
        Cy_Rect r{0, 0, w, 0};
        if (w <= cw && (horizontal & 4)) {
            r.left = cw / 2 - w / 2;
            r.right = cw - w;
        } else if (w <= cw && (horizontal & 8)) {
            r.left = cw - w;
            r.right = cw;
        }
        r.top = static_cast<int32_t>(static_cast<int64_t>(j) * m_lineHeight + offset);
        r.bottom = r.top + m_lineHeight;
        m_lineRects.Add(r);
    }
    m_textExtent = Cy_Rect{0, 0, widest, static_cast<int32_t>(static_cast<int64_t>(count) * m_lineHeight)};
}

int32_t Cy_InputContext::LineOf(int32_t pos) const
{
    const int32_t lines = GetLineCount();
    if (lines <= 0)
        return 0;
    const int32_t* starts = m_lineStarts.GetData();
    const int32_t* hit = std::upper_bound(starts, starts + lines, pos);
    return hit == starts ? 0 : static_cast<int32_t>(hit - starts) - 1;
}

int32_t Cy_InputContext::HorizontalOffset(int32_t line) const
{
    return line >= 0 && line < m_lineRects.GetSize() ? m_lineRects[line].left : 0;
}

int32_t Cy_InputContext::CaretX(int32_t pos) const
{
    const int32_t line = LineOf(pos);
    const int32_t end = std::min(pos, m_display.GetLength());
    const int32_t start = line < m_lineStarts.GetSize() ? std::min(m_lineStarts[line], end) : 0;
    const char16_t* d = m_display.GetString();
    int32_t x = 0;
    for (int32_t i = start; i < end;) {
        x += CharWidth(i, x);
        i += IsHigh(d[i]) && i + 1 < end && IsLow(d[i + 1]) ? 2 : 1;
    }
    return HorizontalOffset(line) + x;
}

int32_t Cy_InputContext::GetLineByteLength(int32_t line) const
{
    if (line < 0 || line + 1 >= m_lineStarts.GetSize())
        return 0;
    // Lines lag the display between an edit and the next layout.
    const int32_t n = m_display.GetLength();
    const int32_t start = std::min(m_lineStarts[line], n);
    int32_t end = std::clamp(m_lineStarts[line + 1], start, n);
    if (m_wrapFlags & kWrapLines) {
        const char16_t* d = m_display.GetString();
        if (end > start && d[end - 1] == u'\n')
            --end;
        if (end > start && d[end - 1] == u'\r')
            --end;
    }
    return end - start;
}

int32_t Cy_InputContext::PositionInLine(int32_t line, int32_t x) const
{
    if (line < 0 || line + 1 >= m_lineStarts.GetSize())
        return line >= 0 && line < m_lineStarts.GetSize() ? m_lineStarts[line] : 0;
    const int32_t start = std::min(m_lineStarts[line], m_display.GetLength());
    const int32_t end = start + GetLineByteLength(line);
    const char16_t* d = m_display.GetString();
    int32_t run = 0;
    const int32_t offset = HorizontalOffset(line);
    for (int32_t i = start; i < end;) {
        const int32_t w = CharWidth(i, run);
        if (offset + run + w > x)
            return i;
        run += w;
        i += IsHigh(d[i]) && i + 1 < end && IsLow(d[i + 1]) ? 2 : 1;
    }
    return end;
}

int32_t Cy_InputContext::HitTest(const Cy_Point& point) const
{
    const int32_t lines = GetLineCount();
    if (lines <= 0 || m_lineHeight <= 0)
        return 0;
    // Lines are drawn at their aligned tops (the offset applies only when
    // the text fits), so the point is taken back by the same offset.
    const int64_t y = static_cast<int64_t>(point.y) - VerticalOffset(true) + m_vScroll;
    int32_t line = -1;
    for (int32_t j = 0; j < lines && line < 0; ++j) {
        const int64_t top = static_cast<int64_t>(j) * m_lineHeight;
        if (top <= y && y <= top + m_lineHeight)
            line = j;
    }
    if (line < 0)
        line = y < 0 ? 0 : lines - 1;
    return PositionInLine(line, point.x + m_hScroll);
}

void Cy_InputContext::ComputeVisibleLines()
{
    const int32_t h = m_lineHeight;
    const int32_t lines = GetLineCount();
    const int32_t height = ClientHeight();
    if (h <= 0) {
        m_firstVisible = m_lastVisible = 0;
        return;
    }
    if (m_vScroll <= 0) {
        m_firstVisible = 0;
        m_lastVisible = std::min(lines - 1, static_cast<int32_t>((2 * static_cast<int64_t>(height) + h) / (2 * h)) - 1);
    } else {
        m_firstVisible = m_vScroll / h;
        m_lastVisible = std::min(lines - 1, static_cast<int32_t>((static_cast<int64_t>(m_vScroll) + height) / h) - 1);
    }
}

void Cy_InputContext::ScrollToCaret(bool bringCaret)
{
    const int32_t oldH = m_hScroll;
    const int32_t oldV = m_vScroll;
    const int32_t extentWidth = m_textExtent.right - m_textExtent.left;
    const int32_t extentHeight = m_textExtent.bottom - m_textExtent.top;
    if (bringCaret) {
        const int32_t w = ClientWidth();
        const int32_t x = CaretX(m_caretPos);
        if (extentWidth > w) {
            if (x < m_hScroll || x > m_hScroll + w) {
                if (x < m_hScroll && x < extentWidth - w)
                    m_hScroll = x;
                else if (x > w)
                    m_hScroll = x - w;
            }
        } else {
            m_hScroll = 0;
        }
        const int32_t h = m_lineHeight;
        const int32_t y = m_caretLine * h;
        const int32_t H = ClientHeight();
        const int32_t T = extentHeight;
        int32_t& v = m_vScroll;
        if (T > H) {
            if (y < v || y + h > v + H || T - v < H) {
                if (y < T - H && y < v)
                    v = y;
                else if (y >= H - h)
                    v = y + h - H;
            }
        } else {
            v = 0;
        }
    }
    m_textExtent = Cy_Rect{-m_hScroll, -m_vScroll, extentWidth - m_hScroll, extentHeight - m_vScroll};
    if (bringCaret && (oldH != m_hScroll || oldV != m_vScroll)) {
        FireEvent(u"onscroll", {Cy_EventArg::Int(m_vScroll), Cy_EventArg::Int(m_hScroll)});
    }
    ComputeVisibleLines();
    SetCaretRect(m_caretPos);
    UpdateDrawInfo(kInputDrawView);
}

void Cy_InputContext::SetHScrollPos(int32_t pos)
{
    m_hScroll = pos;
    ScrollToCaret(false);
}

void Cy_InputContext::SetVScrollPos(int32_t pos)
{
    m_vScroll = pos;
    ScrollToCaret(false);
}

}  // namespace lumrt
