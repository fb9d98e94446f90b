// The text context's line layout: the line-length table from the text, one
// line broken into sub-lines by the word-wrap kind, keeping the line index
// in step with the table, and the height and width queries over the
// sub-lines.
//
// Breaking one line (LayoutLine) walks its characters with a small state
// carried from sub-line to sub-line:
//   p         the position the walk has reached;
//   b, bw     the latest break point (a sub-line may end there) and the
//             width up to it; b 0 means none yet;
//   f, fw     the position after, and the width up to, the last character
//             that fitted;
//   multiByte whether the character before was a multi-byte one.
// A sub-line ends before the first character that does not fit; the wrap
// kind then decides whether it ends at the latest break point instead:
//   16 none    never ends; a line is one sub-line however wide;
//   32 word,
//   256 char   before the character that does not fit;
//   64 english at the break point: after a blank or tab, before a
//              multi-byte character, before a one-byte character that
//              follows a multi-byte one;
//   128 both   as english, but a run of multi-byte characters stays
//              together (only its first character is a break point).
// The first character of a sub-line is always placed, so every sub-line
// holds at least one character and the walk always ends.
#include "lumwidgets/TextEdit/Cy_TextContext.h"

#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumpaint/PlatformLib/Raster/Cy_StaticFontRender.h"

#include "lumbase/text/Cy_CodePage.h"

#include <algorithm>
#include <cstring>

namespace {

// A line without layout counts with 4 pixels a byte.
constexpr int kEstimatedWidthPerThreeBytes = 12;

// The bytes of the character a lead byte starts, cut to what is left.
int CharBytes(char lead, int left)
{
    return std::clamp(CyGetWCharRequireSize(lead), 1, std::max(left, 1));
}

struct SubLine {
    int32_t length = 0;
    double height = 0;
    double ascent = 0;
    double descent = 0;
    double width = 0;
};

void Append(_CY_LINE_INDEX_INFO& record, const SubLine& sub)
{
    record.subLineLength.push_back(sub.length);
    record.subLineHeight.push_back(sub.height);
    record.subLineAscent.push_back(sub.ascent);
    record.subLineDescent.push_back(sub.descent);
    record.subLineWidth.push_back(sub.width);
    ++record.subLineCount;
}

}  // namespace

// --- the line-length table -------------------------------------------------------------

void Cy_TextContext::UpdateLineLengthAfter(int index)
{
    const char* text = m_text.GetString();
    const int length = m_text.GetLength();
    size_t entry = 0;
    int start = 0;
    while (entry < m_lineLengths.size() && start + m_lineLengths[entry] < index) {
        start += m_lineLengths[entry];
        ++entry;
    }
    auto put = [this, &entry](int value) {
        if (entry < m_lineLengths.size())
            m_lineLengths[entry] = value;
        else
            m_lineLengths.push_back(value);
        ++entry;
    };
    bool endsWithBreak = false;
    while (start < length) {
        const void* lf = std::memchr(text + start, '\n', size_t(length - start));
        const int end = lf ? int(static_cast<const char*>(lf) - text) + 1 : length;
        put(end - start);
        endsWithBreak = lf != nullptr;
        start = end;
    }
    // A text ending in a break (or no text at all) has a final empty line.
    if (endsWithBreak || length == 0)
        put(0);
    if (entry < m_lineLengths.size())
        m_lineLengths.resize(entry);
}

// --- the line index ----------------------------------------------------------------------

const _CY_LINE_INDEX_INFO* Cy_TextContext::GetLineIndexInfo(int line) const
{
    return line >= 0 && line < GetLineIndexCount() ? &m_lineIndex[size_t(line)] : nullptr;
}

double Cy_TextContext::MeasureAdvance(Cy_StaticFontRender* measurer, const char* text, int bytes)
{
    const double width = GetCharSize(measurer, text, bytes);
    return *text == '\t' ? m_tabSize * width : width;
}

void Cy_TextContext::LayoutLine(int line, int lineStart, Cy_StaticFontRender* measurer, const Cy_RectF& rect)
{
    if (line < 0 || line >= GetLineCount())
        return;
    if (line >= GetLineIndexCount())
        m_lineIndex.resize(size_t(line) + 1);
    _CY_LINE_INDEX_INFO record;
    const int length = std::clamp(GetLineLength(line), 0, std::max(m_text.GetLength() - lineStart, 0));
    const char* text = m_text.GetString() + lineStart;
    const uint32_t kind = GetPropWordWrap();
    const double limit = (rect.right - rect.left) - 1.0;
    Cy_VariantArray runs;

    int p = 0, b = 0, f = 0, previousEnd = 0;
    double bw = 0, fw = 0;
    bool multiByte = false, lineEnd = false;
    while (!lineEnd && p < length) {
        const int start = p;
        SubLine sub;
        double width = 0;
        while (p < length) {
            const char c = text[p];
            const int n = CharBytes(c, length - p);
            const int next = p + n;
            ApplyDecorateToCanvas(measurer, runs, lineStart + next, 1);
            double h = 0, a = 0, d = 0;
            (void)GetTextLineHeight(measurer, &h, &a, &d);
            if (h > sub.height) {
                sub.height = h;
                sub.ascent = a;
                sub.descent = d;
            }
            if (c == '\r' || c == '\0') {
                // The break (or whatever follows a zero byte) stays in this
                // sub-line, so the sub-lines still cover the whole line.
                lineEnd = true;
                p = length;
                break;
            }
            if (kind == CY_WORDWRAP_NONE) {
                width += MeasureAdvance(measurer, text + p, n);
                p = next;
                continue;
            }
            if (c == '\t') {
                multiByte = false;
            } else if (n >= 2) {
                if (kind == CY_WORDWRAP_ENGLISH || (kind == CY_WORDWRAP_BOTH && p != start && !multiByte)) {
                    b = p;
                    bw = width;
                }
                multiByte = true;
            } else {
                if (multiByte) {
                    b = p;
                    bw = width;
                }
                multiByte = false;
            }
            width += MeasureAdvance(measurer, text + p, n);
            if (width > limit && p != start) {
                p = f;
                width = fw;
                break;
            }
            fw = width;
            f = next;
            if (c == ' ' || c == '\t') {
                b = next;
                bw = width;
            }
            p = next;
        }
        if (kind != CY_WORDWRAP_WORD && kind != CY_WORDWRAP_CHAR && b != 0 && p < length && !lineEnd) {
            p = b;
            width = bw;
        }
        // A break point left in an earlier sub-line: end at the last
        // character that fitted instead (for any kind, so that the walk
        // always moves on).
        if (p <= start) {
            p = f;
            width = fw;
        }
        sub.length = p - previousEnd;
        sub.width = width;
        Append(record, sub);
        previousEnd = p;
    }
    if (record.subLineCount == 0) {
        ApplyDecorateToCanvas(measurer, runs, lineStart, 1);
        SubLine empty;
        (void)GetTextLineHeight(measurer, &empty.height, &empty.ascent, &empty.descent);
        Append(record, empty);
    }
    record.built = 1;
    m_lineIndex[size_t(line)] = std::move(record);
}

void Cy_TextContext::BuildIndexInfo(int line, Cy_StaticFontRender* measurer, Cy_RectF& rect)
{
    LayoutLine(line, GetStartLineLength(line), measurer, rect);
}

void Cy_TextContext::RebuildLineIndex(int line)
{
    ApplyDefaultToCanvas(m_measurer.get());
    BuildIndexInfo(line, m_measurer.get(), m_rect);
}

void Cy_TextContext::InsertLineIndex(int line, int layout)
{
    const size_t at = size_t(std::clamp(line, 0, GetLineIndexCount()));
    m_lineIndex.insert(m_lineIndex.begin() + std::ptrdiff_t(at), _CY_LINE_INDEX_INFO{});
    if (layout)
        RebuildLineIndex(int(at));
}

void Cy_TextContext::DeleteLineIndex(int line)
{
    if (line >= 0 && line < GetLineIndexCount())
        m_lineIndex.erase(m_lineIndex.begin() + line);
}

void Cy_TextContext::MatchIndexToLines()
{
    m_lineIndex.resize(m_lineLengths.size());
}

void Cy_TextContext::RebuildLineIndexAll(int all)
{
    Cy_StaticFontRender* measurer = m_measurer.get();
    ApplyDefaultToCanvas(measurer);
    const int count = GetLineCount();
    const double height = GetCanvasHeight();
    // New records are laid out while the lines before the previous one fit
    // the rectangle: the line that first reaches below it, and one more.
    double beforePrevious = 0, beforeThis = 0;
    int start = 0;
    for (int line = 0; line < count; ++line) {
        if (line < GetLineIndexCount()) {
            LayoutLine(line, start, measurer, m_rect);
        } else {
            m_lineIndex.emplace_back();
            if (all || beforePrevious <= height)
                LayoutLine(line, start, measurer, m_rect);
        }
        beforePrevious = beforeThis;
        beforeThis += GetSubLineHeight(line);
        start += GetLineLength(line);
    }
    MatchIndexToLines();
    if (count > 0 && !m_lineIndex[size_t(count) - 1].built)
        LayoutLine(count - 1, GetStartLineLength(count - 1), measurer, m_rect);
}

void Cy_TextContext::RebuildLineIndexAfter(int line, int all)
{
    Cy_StaticFontRender* measurer = m_measurer.get();
    ApplyDefaultToCanvas(measurer);
    const int count = GetLineCount();
    const double height = GetCanvasHeight();
    double laidOut = 0;
    line = std::max(line, 0);
    int start = GetStartLineLength(line);
    for (int i = line; i < count; ++i) {
        LayoutLine(i, start, measurer, m_rect);
        laidOut += GetSubLineHeight(i);
        if (!all && laidOut > height)
            break;
        start += GetLineLength(i);
    }
    MatchIndexToLines();
}

void Cy_TextContext::RebuildLineIndexAfter(int line, int delta, int count)
{
    line = std::clamp(line, 0, GetLineIndexCount());
    if (delta < 0) {
        const int removed = std::min(-delta, GetLineIndexCount() - line);
        m_lineIndex.erase(m_lineIndex.begin() + line, m_lineIndex.begin() + line + removed);
    } else if (delta > 0) {
        m_lineIndex.insert(m_lineIndex.begin() + line, size_t(delta), _CY_LINE_INDEX_INFO{});
    }
    MatchIndexToLines();
    Cy_StaticFontRender* measurer = m_measurer.get();
    ApplyDefaultToCanvas(measurer);
    int start = GetStartLineLength(line);
    for (int i = line; i < std::min(line + std::max(count, 0), GetLineCount()); ++i) {
        LayoutLine(i, start, measurer, m_rect);
        start += GetLineLength(i);
    }
}

void Cy_TextContext::UpdateLineLengthAndIndex(int line, int index, const Cy_XString& inserted)
{
    const int before = GetLineCount();
    UpdateLineLengthAfter(index);
    _CY_TEXT_INDEX after{index + inserted.GetLength(), -1, -1};
    FitIndex(after);
    m_anchor = m_end = m_caret = after;
    RebuildLineIndexAfter(line, GetLineCount() - before, CountReturnChar(inserted) + 1);
    FitScrollPos();
}

// --- sub-lines and heights ---------------------------------------------------------------

namespace {

template <class T>
T At(const std::vector<T>& values, int i)
{
    return i >= 0 && size_t(i) < values.size() ? values[size_t(i)] : T{};
}

}  // namespace

int Cy_TextContext::GetSubLineCount(int line) const
{
    const _CY_LINE_INDEX_INFO* record = GetLineIndexInfo(line);
    return record ? record->subLineCount : 0;
}

int Cy_TextContext::GetSubLineLength(int line, int sub) const
{
    const _CY_LINE_INDEX_INFO* record = GetLineIndexInfo(line);
    return record ? At(record->subLineLength, sub) : 0;
}

double Cy_TextContext::GetSubLineHeight(int line, int sub) const
{
    const _CY_LINE_INDEX_INFO* record = GetLineIndexInfo(line);
    return record ? At(record->subLineHeight, sub) : 0.0;
}

double Cy_TextContext::GetSubLineHeightAsc(int line, int sub) const
{
    const _CY_LINE_INDEX_INFO* record = GetLineIndexInfo(line);
    return record ? At(record->subLineAscent, sub) : 0.0;
}

double Cy_TextContext::GetSubLineHeightDes(int line, int sub) const
{
    const _CY_LINE_INDEX_INFO* record = GetLineIndexInfo(line);
    return record ? At(record->subLineDescent, sub) : 0.0;
}

double Cy_TextContext::GetSubLineWidth(int line, int sub) const
{
    const _CY_LINE_INDEX_INFO* record = GetLineIndexInfo(line);
    return record ? At(record->subLineWidth, sub) : 0.0;
}

double Cy_TextContext::GetSubBeforeLineHeightDes(int line, int sub) const
{
    if (sub > 0)
        return GetSubLineHeightDes(line, sub - 1);
    if (line > 0) {
        const int count = GetSubLineCount(line - 1);
        return count > 0 ? GetSubLineHeightDes(line - 1, count - 1) : 0.0;
    }
    return GetSubLineHeightDes(line, sub);
}

double Cy_TextContext::GetSubLineHeight(int line) const
{
    const _CY_LINE_INDEX_INFO* record = GetLineIndexInfo(line);
    if (!record || record->subLineCount == 0)
        return kUnbuiltLineHeight;
    double height = 0;
    for (double h : record->subLineHeight)
        height += h;
    return height;
}

double Cy_TextContext::GetSubLineHeightSum(int first, int last) const
{
    if (last == -1)
        last = GetLineCount();
    const int space = GetProplineSpace();
    double sum = 0;
    for (int line = std::max(first, 0); line < last; ++line)
        sum += GetSubLineHeight(line) + space;
    return sum;
}

double Cy_TextContext::GetSubLineHeightSum2(int line, int sub) const
{
    double bottom = 0;
    for (int i = 0; i < line; ++i)
        bottom += GetSubLineHeight(i);
    for (int j = 0; j <= sub && j < GetSubLineCount(line); ++j)
        bottom += GetSubLineHeight(line, j);
    return bottom;
}

void Cy_TextContext::GetSubLineFromHeight(int& line, int& sub, double y) const
{
    double bottom = 0;
    for (int i = 0; i < GetLineIndexCount(); ++i) {
        const _CY_LINE_INDEX_INFO& record = m_lineIndex[size_t(i)];
        for (int j = 0; j < record.subLineCount; ++j) {
            bottom += At(record.subLineHeight, j);
            if (bottom > y) {
                line = i;
                sub = j;
                return;
            }
        }
    }
    line = std::max(GetLineIndexCount() - 1, 0);
    sub = std::max(GetSubLineCount(line) - 1, 0);
}

double Cy_TextContext::GetSubLineMaxWidth() const
{
    double widest = 0;
    for (int line = 0; line < GetLineIndexCount(); ++line) {
        const _CY_LINE_INDEX_INFO& record = m_lineIndex[size_t(line)];
        if (!record.built) {
            widest = std::max(widest, double(GetLineLength(line) * kEstimatedWidthPerThreeBytes / 3));
            continue;
        }
        for (double width : record.subLineWidth)
            widest = std::max(widest, width);
    }
    return widest;
}

double Cy_TextContext::GetNextLineHeightFromPos(int y) const
{
    int line = 0, sub = 0;
    GetSubLineFromHeight(line, sub, y);
    return GetSubLineHeight(line, sub);
}

double Cy_TextContext::GetPrevLineHeightFromPos(int y) const
{
    int line = 0, sub = 0;
    GetSubLineFromHeight(line, sub, y);
    if (sub > 0)
        return GetSubLineHeight(line, sub - 1);
    if (line > 0) {
        const int count = GetSubLineCount(line - 1);
        return count > 0 ? GetSubLineHeight(line - 1, count - 1) : kUnbuiltLineHeight;
    }
    return GetSubLineHeight(line, sub);
}
