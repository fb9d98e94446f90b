// The text context's work on positions inside the laid-out text: completing
// a position, the caret and the selection, word boundaries, the sub-line
// that holds a position, the alignment of a sub-line and of the text block,
// x to position and back within one sub-line, and scrolling so that the
// caret stays in view.
//
// Positions are byte offsets into the plain text; a position exactly at the
// end of a wrapped sub-line belongs to the sub-line after it, so a caret at
// a wrap is shown at the start of the next sub-line.
#include "lumwidgets/TextEdit/Cy_TextContext.h"

#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/TextEdit/Cy_EditContext.h"

#include "lumpaint/PlatformLib/Raster/Cy_StaticFontRender.h"

#include "lumbase/text/Cy_CodePage.h"

#include <algorithm>
#include <cmath>

namespace {

// The margin left beside the caret when the text scrolls sideways to it.
constexpr int kHScrollMargin = 12;

// Keeps every walk over the text moving and inside its range: the size is at least 1 and at most
// the bytes left. A character that needs 3 bytes with only 2 left counts as 2.
int CharBytes(char lead, int left)
{
    return std::clamp(CyGetWCharRequireSize(lead), 1, std::max(left, 1));
}

// The clamp comes before the cast because converting a double outside the int range is undefined
// in C++. The fraction is dropped toward zero, so 40.7 gives 40 and -3.7 gives -3.
int Truncated(double value)
{
    return static_cast<int>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

}  // namespace

// --- positions and selection -------------------------------------------------------------

int Cy_TextContext::LineOfIndex(int index) const
{
    int start = 0;
    for (int line = 0; line < GetLineCount(); ++line) {
        start += m_lineLengths[size_t(line)];
        if (index < start)
            return line;
    }
    return std::max(GetLineCount() - 1, 0);
}

// Completes a position from whichever part is given. A line and column are first turned into an
// index, then line and column are derived again from that index, so the three agree. With index
// and line both -1 the position counts as unset and stays so.
void Cy_TextContext::FitIndex(_CY_TEXT_INDEX& pos) const
{
    if (pos.index == -1 && pos.line == -1)
        return;
    if (pos.index == -1) {
        const int line = std::clamp(pos.line, 0, std::max(GetLineCount() - 1, 0));
        pos.index = Cy_EditContext::ColumnToIndex(m_text, GetStartLineLength(line), pos.col);
    } else if (pos.line != -1) {
        // Index and line are both given, so the position counts as complete and is kept without
        // clamping; the caller answers for the parts agreeing.
        return;
    }
    // The index must be clamped first, since line and column are both computed from it.
    pos.index = std::clamp(pos.index, 0, m_text.GetLength());
    pos.line = LineOfIndex(pos.index);
    pos.col = pos.index - GetStartLineLength(pos.line);
}

// An index beyond the text is pulled to its end, 9 in a 6-byte text becoming 6. An index of -1
// comes back unset, which is why callers that mean the end of the text replace -1 by the length
// first.
_CY_TEXT_INDEX Cy_TextContext::GetTextIndex(const int& index) const
{
    _CY_TEXT_INDEX pos{index, -1, -1};
    FitIndex(pos);
    return pos;
}

// Moving the caret also drops the selection: anchor, end and caret become the same position.
void Cy_TextContext::SetCaretPos(const int& index)
{
    m_caret = GetTextIndex(index == -1 ? m_text.GetLength() : index);
    m_anchor = m_end = m_caret;
}

// Unlike the overload for a plain index, an unset position is not moved to the end of the text
// here; FitIndex leaves it unset.
void Cy_TextContext::SetCaretPos(const _CY_TEXT_INDEX& pos)
{
    m_caret = pos;
    FitIndex(m_caret);
    m_anchor = m_end = m_caret;
}

void Cy_TextContext::SetSelect(int anchor, int end)
{
    // -1 is the end of the text here as for the caret, so that no held
    // position lies outside the text.
    const int length = m_text.GetLength();
    // The direction is kept and the caret goes to the second argument, even when it is the smaller
    // one: SetSelect(7, 2) puts the caret at 2, while GetSelect still reports 2 and 7. Negative
    // values other than -1 are clamped to 0.
    m_anchor = GetTextIndex(anchor == -1 ? length : anchor);
    m_end = GetTextIndex(end == -1 ? length : end);
    m_caret = m_end;
}

// The positions are stored as given, without FitIndex, so they must be complete already: the other
// methods read their index and line directly.
void Cy_TextContext::SetSelect(const _CY_TEXT_INDEX& anchor, const _CY_TEXT_INDEX& end)
{
    m_anchor = anchor;
    m_end = end;
    m_caret = end;
}

void Cy_TextContext::GetSelect(int& start, int& end) const
{
    start = std::min(m_anchor.index, m_end.index);
    end = std::max(m_anchor.index, m_end.index);
}

// Gives the two ends in text order whatever the direction of the selection; when they are equal,
// the anchor comes first.
void Cy_TextContext::GetSelect(_CY_TEXT_INDEX& first, _CY_TEXT_INDEX& second) const
{
    const bool anchorFirst = m_anchor.index <= m_end.index;
    first = anchorFirst ? m_anchor : m_end;
    second = anchorFirst ? m_end : m_anchor;
}

void Cy_TextContext::GetSelect(_CY_TEXT_INDEX& anchor, _CY_TEXT_INDEX& end, _CY_TEXT_INDEX& caret) const
{
    anchor = m_anchor;
    end = m_end;
    caret = m_caret;
}

// The array needs room for three values, in the order anchor, end, caret; the first two are not
// sorted.
void Cy_TextContext::GetSelect(int* three) const
{
    three[0] = m_anchor.index;
    three[1] = m_end.index;
    three[2] = m_caret.index;
}

int Cy_TextContext::GetSelectSize(int) const
{
    return std::abs(m_end.index - m_anchor.index);
}

// Returns the number of bytes selected, with out emptied first so that an early return never
// leaves old text in it. Both ends are clamped because SetSelect for positions stores them
// unchecked.
int Cy_TextContext::GetSelected(Cy_DecoratedXString& out) const
{
    out.Empty();
    int start = 0, end = 0;
    GetSelect(start, end);
    start = std::clamp(start, 0, m_text.GetLength());
    end = std::clamp(end, 0, m_text.GetLength());
    if (start == end)
        return 0;
    const Cy_DecoratedXStringPtr selected = Mid(start, end - start, 1);
    if (!selected)
        return 0;
    out.Set(*selected);
    return end - start;
}

// --- words ------------------------------------------------------------------------------------

int Cy_TextContext::IsCharSpaceAndDelemeter(const char& c)
{
    // Only blanks, tabs, line breaks and the zero byte part words. Punctuation does not, so "a,b"
    // is one word.
    return c == '\0' || c == '\t' || c == '\n' || c == '\r' || c == ' ' ? 1 : 0;
}

// Scans backward from the byte before pos for a non-blank character that follows a delimiter. In
// "ab cd" position 5 gives 3, and 3 gives 0. A line feed stops the scan at itself. The flag
// crossed is only ever set, so the caller must clear it beforehand.
int Cy_TextContext::GetPrevWordIndex(int pos, int& crossed) const
{
    const char* text = m_text.GetString();
    int p = std::min(pos, m_text.GetLength()) - 1;
    while (p > 0) {
        const char c = text[p];
        if (c == '\n')
            return p;
        if (c == '\r') {
            crossed = 1;
            return p - 1;
        }
        if (IsCharSpaceAndDelemeter(text[p - 1]) && c != ' ' && c != '\t' && c != '\0')
            return p;
        --p;
    }
    return 0;
}

// Scans forward from the byte after pos, so the result moves on until the end of the text. In "ab
// cd" position 0 gives 4, past both blanks. The scan stops in front of a carriage return; a line
// feed is stepped over and sets crossed, which the caller must have cleared.
int Cy_TextContext::GetNextWordIndex(int pos, int& crossed) const
{
    const char* text = m_text.GetString();
    const int length = m_text.GetLength();
    int p = std::max(pos, 0) + 1;
    while (p < length) {
        const char c = text[p];
        if (c == '\r' || c == '\0')
            return p;
        if (c == '\n') {
            crossed = 1;
            return p + 1;
        }
        if ((c == ' ' || c == '\t') && p + 1 < length && !IsCharSpaceAndDelemeter(text[p + 1]))
            return p + 1;
        ++p;
    }
    return length;
}

// The end is the start of the next word, so the span takes in the blanks after a word: in "ab cd"
// position 1 gives 0 and 3.
void Cy_TextContext::GetWordIndex(int pos, int& start, int& end) const
{
    int crossed = 0;
    start = GetPrevWordIndex(pos, crossed);
    end = GetNextWordIndex(pos, crossed);
}

// --- sub-lines of positions and alignment ----------------------------------------------------

int Cy_TextContext::SubLineStart(int line, int sub) const
{
    // The offset counts from the start of the line, not of the text. With sub-lines of 10, 8 and 3
    // bytes, sub 2 starts at 18; a sub past the last gives the whole 21.
    int offset = 0;
    for (int j = 0; j < sub && j < GetSubLineCount(line); ++j)
        offset += GetSubLineLength(line, j);
    return offset;
}

void Cy_TextContext::GetSubLineFromIndex(int index, int line, int& sub) const
{
    sub = 0;
    const int count = GetSubLineCount(line);
    if (count < 2)
        return;
    int end = GetStartLineLength(line);
    for (int j = 0; j < count; ++j) {
        end += GetSubLineLength(line, j);
        if (end > index) {
            sub = j;
            return;
        }
    }
    sub = count - 1;
}

void Cy_TextContext::LineHAlign(double width, Cy_PointF& origin, const Cy_DecoratedXString& line, int end, int start,
                                double& blankExtra)
{
    // The caller sets origin.x to the left edge and blankExtra to 0 beforehand; an early return
    // therefore means left alignment. Centre and right move the origin, while justify leaves it
    // and hands back the extra width for each blank.
    const double room = m_rect.right - m_rect.left;
    if (m_ownerKind == CY_EDITKIND_TEXTAREA && m_hScroll && m_hScroll->enabled)
        return;
    // Unwrapped text that fills or exceeds the room stays at the left edge; centring a width of
    // 140 in a room of 100 would start it at -20.
    if (GetPropWordWrap() == 0 && !(room > width))
        return;
    switch (GetPropHAlign()) {
    case CY_EDIT_HALIGN_CENTER: origin.x += (room - width) * 0.5; break;
    case CY_EDIT_HALIGN_RIGHT: origin.x += room - width; break;
    case CY_TEXT_HALIGN_JUSTIFY: {
        const char* text = line.GetText().GetString();
        end = std::min(end, line.GetText().GetLength());
        int blanks = 0;
        // Steps by whole characters, so only a character's first byte is compared with the blank.
        for (int at = std::max(start, 0); at < end; at += CharBytes(text[at], end - at)) {
            if (text[at] == ' ')
                ++blanks;
        }
        // Shares the free room among the blanks: a room of 100, a width of 88 and 3 blanks give 4
        // each. A sub-line without blanks gets 0, which also avoids a division by zero.
        blankExtra = blanks > 0 ? (room - width) / blanks : 0.0;
        break;
    }
    default: break;
    }
}

void Cy_TextContext::LineVAlign(double& y)
{
    const double space = GetProplineSpace();
    const int lines = GetLineCount();
    const double total = GetSubLineHeightSum(0, -1);
    const double room = GetCanvasHeight();
    const int lastSubLines = GetSubLineCount(lines - 1);
    int allSubLines = 0;
    for (int line = 0; line < lines; ++line)
        allSubLines += GetSubLineCount(line);
    const bool decorated = GetPropUseDecorate() != 0;

    // Painting steps from y to the first baseline by the first sub-line's
    // height less its descent (plus the line space): these undo that step
    // for top, centre the ink for middle and put the last descent on the
    // bottom edge for bottom.
    double top = 0, middle = 0, bottom = 0;
    if (GetSubLineCount(0) >= 1) {
        const double h0 = GetSubLineHeight(0, 0);
        const double a0 = GetSubLineHeightAsc(0, 0);
        const double d0 = GetSubLineHeightDes(0, 0);
        const double lastDescent = GetSubLineHeightDes(lines - 1, lastSubLines - 1);
        top = a0 - h0 - space;
        middle = d0 + (a0 - h0 + d0) * 0.5;
        bottom = space * (lines - 1) - lastDescent;
    }
    const double entry = y;
    const uint32_t vertical = GetPropVAlign();
    // The middle case below starts again from entry, so this offset lasts only for top alignment,
    // or when the scrolled text area returns early.
    if (vertical != CY_EDIT_VALIGN_BOTTOM)
        y = entry + top;
    if (m_ownerKind == CY_EDITKIND_TEXTAREA && m_vScroll && m_vScroll->enabled)
        return;
    if (vertical == CY_EDIT_VALIGN_MIDDLE) {
        const int steps = decorated ? allSubLines - lines + 1 : lastSubLines;
        // With no line space, a room of 100, a total of 60 and a first sub-line of height 20,
        // ascent 16 and descent 4, middle is 4 and y becomes entry + 16.
        y = entry + ((room - total) - space * steps) * 0.5 - middle;
    } else if (vertical == CY_EDIT_VALIGN_BOTTOM) {
        const int steps = decorated ? allSubLines : lastSubLines;
        y = entry + (room - total) + bottom - space * (steps - 1);
    }
}

// --- x and positions within a sub-line -------------------------------------------------------

void Cy_TextContext::SearchIndexInfo(int line, Cy_StaticFontRender* measurer, Cy_RectF& rect, int toIndex, int sub,
                                     double* x, int* index)
{
    // x and index each serve as input or output. With toIndex set, x is searched for and index
    // receives the answer; otherwise index is searched for and x receives it. Both directions
    // share one walk, so they use the same widths and alignment.
    if (!x || !index)
        return;
    const int lineStart = GetStartLineLength(line);
    // Limits the line to the bytes the text really has, so the walk cannot read past its end: a
    // line at 10 laid out with 5 bytes in a 12-byte text counts as 2.
    const int lineLength = std::clamp(GetLineLength(line), 0, std::max(m_text.GetLength() - lineStart, 0));
    int e = std::min(SubLineStart(line, sub), lineLength);
    const int m = std::min(e + GetSubLineLength(line, sub), lineLength);
    const char* text = m_text.GetString() + lineStart;

    Cy_PointF origin(rect.left, 0);
    double blankExtra = 0;
    Cy_DecoratedXString lineText;
    (void)GetLine(line, lineText);
    LineHAlign(GetSubLineWidth(line, sub), origin, lineText, m, e, blankExtra);

    // Both inputs are copied before the outputs get their first values, which are the answer for
    // an empty sub-line.
    const double target = *x;
    const int targetIndex = *index;
    if (toIndex)
        *index = lineStart + e;
    else
        *x = origin.x;
    double cursor = origin.x;
    Cy_VariantArray runs;
    while (e < m) {
        const char c = text[e];
        const int n = CharBytes(c, m - e);
        const double before = cursor;
        // A line break or zero byte ends the visible text. Anything beyond it maps to the place
        // just before it.
        if (c == '\r' || c == '\0') {
            if (toIndex)
                *index = lineStart + e;
            else
                *x = cursor;
            return;
        }
        // The decoration has to be applied before the character is measured, as the width is taken
        // from the same measurer.
        ApplyDecorateToCanvas(measurer, runs, lineStart + e + n, 1);
        const double width = GetCharSize(measurer, text + e, n);
        if (c == '\t')
            cursor += m_tabSize * width + blankExtra;
        else if (c == ' ')
            cursor += width + blankExtra;
        else
            cursor += width;
        if (toIndex) {
            // With a character from 30 to 40, a target of 36 gives the position after it and 35
            // the one before.
            if (cursor > target) {
                // Nearer edge; a tie goes to the position before.
                *index = cursor - target < target - before ? lineStart + e + n : lineStart + e;
                return;
            }
            *index = lineStart + e + n;
        } else {
            // The x before the character (a tab's or a spread blank's
            // whole advance lies after it).
            if (lineStart + e == targetIndex) {
                *x = before;
                return;
            }
            // Reached when the index was not found before any character, as for a caret at the end
            // of the text: x is then the right edge of the last character.
            if (e + n >= m)
                *x = cursor;
        }
        e += n;
    }
}

void Cy_TextContext::GetLineIndexFromWidth(double x, int line, int sub, int& index)
{
    // The walk leaves the measurer with the last character's decoration, so each search starts by
    // setting the defaults again.
    ApplyDefaultToCanvas(m_measurer.get());
    SearchIndexInfo(line, m_measurer.get(), m_rect, 1, sub, &x, &index);
}

void Cy_TextContext::GetWidthFromLineIndex(double& x, int line, int sub, int index)
{
    ApplyDefaultToCanvas(m_measurer.get());
    SearchIndexInfo(line, m_measurer.get(), m_rect, 0, sub, &x, &index);
}

// --- scrolling -----------------------------------------------------------------------------------

int Cy_TextContext::IsHScroll() const
{
    // The bar counts as present only if its state exists, is enabled and the mode has a bit of
    // 0xA. The vertical test uses the bits of 0x5, so the two never share one.
    return m_hScroll && m_hScroll->enabled && (m_scrollBarMode & 0xA) ? 1 : 0;
}

int Cy_TextContext::IsVScroll() const
{
    return m_vScroll && m_vScroll->enabled && (m_scrollBarMode & 0x5) ? 1 : 0;
}

Cy_PointF Cy_TextContext::GetScrollPoint() const
{
    return Cy_PointF(m_hScroll ? m_hScroll->pos : 0, m_vScroll ? m_vScroll->pos : 0);
}

// Moves the rectangle by the scroll position, into the coordinates in which caret and sub-lines
// are measured: 0 to 100 scrolled by 30 becomes 30 to 130.
Cy_RectF Cy_TextContext::GetScrollRect() const
{
    const Cy_PointF scroll = GetScrollPoint();
    return Cy_RectF(m_rect.left + scroll.x, m_rect.top + scroll.y, m_rect.right + scroll.x, m_rect.bottom + scroll.y);
}

// Passes the stored state to the owner and changes nothing itself, so a new position must be
// written to the state first.
void Cy_TextContext::ShowScroll(int vertical)
{
    Cy_ScrollEventInfo* state = vertical ? m_vScroll.Get() : m_hScroll.Get();
    if (m_textOwner && state)
        m_textOwner->SetTextScrollInfo(vertical, *state);
}

// UpdateScroll runs first, so that the caret is compared with current scroll state. Sideways and
// vertical scrolling are then judged separately, and an axis on which the caret is in view keeps
// its position.
void Cy_TextContext::FitScrollPos()
{
    (void)UpdateScroll(3);
    if (!m_hScroll || !m_vScroll)
        return;
    const int line = m_caret.line;
    int sub = 0;
    GetSubLineFromIndex(m_caret.index, line, sub);
    double caretX = 0;
    GetWidthFromLineIndex(caretX, line, sub, m_caret.index);
    const double bottom = GetSubLineHeightSum2(line, sub);
    const Cy_RectF visible = GetScrollRect();

    // The margin keeps some text visible beside the caret. A caret at 40.7 left of the view
    // scrolls to 40 - 12 = 28; one at 250 right of a canvas 100 wide scrolls to 150 + 12 = 162. A
    // disabled bar goes back to 0.
    if (caretX < visible.left || caretX > visible.right) {
        if (!m_hScroll->enabled)
            m_hScroll->pos = 0;
        else if (caretX < visible.left)
            m_hScroll->pos = std::max(Truncated(caretX) - kHScrollMargin, 0);
        else if (visible.right > 0)
            m_hScroll->pos = Truncated(caretX - GetCanvasWidth()) + kHScrollMargin;
        if (IsHScroll())
            ShowScroll(0);
    }

    if (bottom >= visible.top && bottom <= visible.bottom)
        return;
    const double height = GetSubLineHeight(line, sub);
    const double descent = GetSubLineHeightDes(line, sub);
    // Above the view, the sub-line's upper edge becomes the scroll position: bottom 60 and height
    // 20 give 40. Below it, bottom 300, canvas 100, height 20 and descent 4 give 216.
    if (bottom < visible.top)
        m_vScroll->pos = std::max(Truncated(bottom - height), 0);
    else if (visible.bottom > 0)
        m_vScroll->pos = Truncated(bottom - GetCanvasHeight() + height - descent);
    if (IsVScroll())
        ShowScroll(1);
}
