// Fuzzes the multi-line text context over random plain and decorated texts
// and settings, hunting for reads past the text, signed overflow, hangs and
// leaks in layout, and for a layout or a position that leaves the text. The
// first bytes pick the word-wrap kind (one of the five, or a stray code),
// the rectangle, the tab size, the alignment, whether the text is markup,
// and an insertion; the rest is the text, left as raw bytes (lone CR and
// LF, zero bytes, broken sequences, half tags). The context measures with
// fixed widths, so a run is cheap. It aborts when:
//   - the line-length table does not add up to the text, or a line other
//     than the last does not end at its line feed, or holds one inside;
//   - the line index has not one record a line, or a laid-out record's
//     sub-lines are empty (other than an empty line's one), out of step
//     with its arrays, or do not add up to its line's length;
//   - a completed position, a word boundary, a sub-line of a position or a
//     position under an x lies outside the text or its line;
//   - the same holds no longer after an insertion the tables follow.
#include "lumwidgets/TextEdit/Cy_TextContext.h"

#include "lumbase/text/Cy_CodePage.h"

#include "FuzzLaws.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

using lum_fuzz_laws::Check;

// Every one-byte character 7 pixels wide, every other 13; lines 11 high.
class FixedWidthContext : public Cy_TextContext {
public:
    using Cy_TextContext::GetCharSize;
    using Cy_TextContext::GetTextLineHeight;
    double GetCharSize(Cy_StaticFontRender*, const char* text, int length) override
    {
        if (!text)
            return 0;
        double width = 0;
        for (int i = 0; i < length;) {
            const int step = std::clamp(CyGetWCharRequireSize(text[i]), 1, length - i);
            width += step == 1 ? 7 : 13;
            i += step;
        }
        return width;
    }
    int GetTextLineHeight(Cy_StaticFontRender*, double* height, double* ascent, double* descent) override
    {
        *height = 11;
        *ascent = 8;
        *descent = 3;
        return 1;
    }
};

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t Byte() { return at < size ? data[at++] : 0; }
};

void CheckTables(const FixedWidthContext& context)
{
    const Cy_XString& text = context.GetText();
    const int length = text.GetLength();
    const int lines = context.GetLineCount();
    Check(lines >= 1);
    Check(context.GetLineIndexCount() == lines);
    int start = 0;
    for (int line = 0; line < lines; ++line) {
        const int lineLength = context.GetLineLength(line);
        Check(lineLength >= 0 && start + lineLength <= length);
        const void* lf = lineLength > 0 ? std::memchr(text.GetString() + start, '\n', size_t(lineLength)) : nullptr;
        if (line + 1 < lines)
            Check(lineLength > 0 && lf == text.GetString() + start + lineLength - 1);
        else
            Check(lf == nullptr);
        Check(context.GetStartLineLength(line) == start);

        const _CY_LINE_INDEX_INFO* record = context.GetLineIndexInfo(line);
        Check(record != nullptr);
        if (record->built) {
            const size_t count = size_t(record->subLineCount);
            Check(count >= 1);
            Check(record->subLineLength.size() == count && record->subLineHeight.size() == count &&
                  record->subLineAscent.size() == count && record->subLineDescent.size() == count &&
                  record->subLineWidth.size() == count);
            int sum = 0;
            for (size_t sub = 0; sub < count; ++sub) {
                Check(record->subLineLength[sub] > 0 || (lineLength == 0 && count == 1));
                Check(record->subLineWidth[sub] >= 0);
                sum += record->subLineLength[sub];
            }
            Check(sum == lineLength);
        }
        start += lineLength;
    }
    Check(start == length);
}

void CheckPositions(FixedWidthContext& context, Reader& in)
{
    const int length = context.GetText().GetLength();
    for (int probe = 0; probe < 24; ++probe) {
        const int at = length ? int(in.Byte()) * 257 % (length + 1) : 0;
        const _CY_TEXT_INDEX pos = context.GetTextIndex(at);
        Check(pos.index == at && pos.line >= 0 && pos.line < context.GetLineCount());
        Check(pos.col == at - context.GetStartLineLength(pos.line));
        Check(pos.col >= 0 && pos.col <= context.GetLineLength(pos.line));

        _CY_TEXT_INDEX fromColumn{-1, int(in.Byte()) % (context.GetLineCount() + 2), int(in.Byte())};
        context.FitIndex(fromColumn);
        Check(fromColumn.index >= 0 && fromColumn.index <= length);
        Check(fromColumn.line >= 0 && fromColumn.line < context.GetLineCount());

        int crossed = 0;
        const int previous = context.GetPrevWordIndex(at, crossed);
        const int next = context.GetNextWordIndex(at, crossed);
        Check(previous >= 0 && previous <= length && next >= 0 && next <= length);

        int sub = -1;
        context.GetSubLineFromIndex(pos.index, pos.line, sub);
        Check(sub >= 0 && sub < std::max(context.GetSubLineCount(pos.line), 1));

        const int lineStart = context.GetStartLineLength(pos.line);
        int index = -1;
        context.GetLineIndexFromWidth(double(int8_t(in.Byte())) * 5, pos.line, sub, index);
        Check(index >= lineStart && index <= lineStart + context.GetLineLength(pos.line));
        double x = 0;
        context.GetWidthFromLineIndex(x, pos.line, sub, pos.index);
        Check(x == x);

        context.SetSelect(at, int(in.Byte()) % (length + 1));
        Cy_DecoratedXString selected;
        const int bytes = context.GetSelected(selected);
        Check(bytes == context.GetSelectSize(0) && bytes <= length);
        context.SetCaretPos(at);
        context.FitScrollPos();
    }
}

// The insertAt-th character boundary (wrapping round), none between a CR
// and its LF.
int PickBoundary(const Cy_XString& text, uint8_t insertAt)
{
    const char* p = text.GetString();
    const int length = text.GetLength();
    int boundaries[256];
    int count = 0;
    for (int at = 0; count < 256;) {
        if (at == 0 || p[at - 1] != '\r' || p[at] != '\n')
            boundaries[count++] = at;
        if (at >= length)
            break;
        at += std::clamp(CyGetWCharRequireSize(p[at]), 1, length - at);
    }
    return boundaries[insertAt % count];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 8192)
        return 0;
    Reader in{data, size};
    static const uint32_t kinds[] = {16, 32, 64, 128, 256, 0, 100};
    const uint32_t kind = kinds[in.Byte() % 7];
    const int width = in.Byte();
    const int height = in.Byte();
    const int tabSize = in.Byte() % 9 - 1;
    const uint32_t align = in.Byte();
    const int decorate = in.Byte() & 1;
    const uint8_t insertAt = in.Byte();
    const size_t insertSize = in.Byte() % 8;
    const size_t probes = 24 * 5;

    const size_t rest = size - std::min(size, in.at);
    const size_t probeBytes = std::min(rest, probes);
    Reader probe{data + in.at, probeBytes};
    const char* tail = reinterpret_cast<const char*>(data + in.at + probeBytes);
    const int tailSize = int(rest - probeBytes);

    Cy_ObjectPtrT<FixedWidthContext> context(new FixedWidthContext);
    if (!context)
        return 0;
    (void)context->SetCompProp(Cy_Rect(0, 0, width, height), align, nullptr, nullptr, kind, 1);
    context->SetTabSize(tabSize);
    context->SetLineSpace(align & 7);
    context->SetString(Cy_XString(tail, tailSize), decorate);
    CheckTables(*context);
    CheckPositions(*context, probe);

    // The owner inserts a piece of the text (its line breaks made pairs, as
    // the context keeps them) at a character boundary, never inside a CR LF,
    // and asks the tables to follow.
    const _CY_TEXT_INDEX at = context->GetTextIndex(PickBoundary(context->GetText(), insertAt));
    const Cy_XString piece = Cy_DecoratedXString::ConvertReturnString(
        Cy_XString(tail, int(std::min<size_t>(insertSize, size_t(tailSize)))));
    if (context->Insert(at.index, piece.GetString(), piece.GetLength(), 0)) {
        context->UpdateLineLengthAndIndex(at.line, at.index, piece);
        CheckTables(*context);
        const _CY_TEXT_INDEX caret = context->GetCaretPos();
        Check(caret.index == at.index + piece.GetLength());
    }

    context->RebuildLineIndexAll(1);
    CheckTables(*context);
    for (int line = 0; line < context->GetLineCount(); ++line)
        Check(context->GetLineIndexInfo(line)->built == 1);
    Reader again{data + in.at, probeBytes};
    CheckPositions(*context, again);
    return 0;
}
