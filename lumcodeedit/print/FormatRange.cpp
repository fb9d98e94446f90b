// Message 2151: lays the text from a position out into a rectangle of a
// device context, a page at a time, drawing it or only measuring, and
// answers where the next page starts. The printing routine calls it until
// the range is used up, first measuring to count the pages, then drawing.
//
// A page holds whole lines: as many as fit in the rectangle's height at the
// control's line height (the layer's device contexts all measure 96 pixels
// an inch, as the screen does, so screen fonts serve). A line wider than
// the rectangle is cut at its right edge. A record of null, or a range of
// nothing, answers 0 and does nothing.
#include "lumcodeedit/view/CodeEditRecords.h"
#include "lumcodeedit/view/EditorAssistant.h"
#include "view/EditorCore_p.h"

#include <algorithm>
#include <vector>

namespace codeedit {

namespace {

void DrawLine(EditorCore& core, CDC& dc, int32_t line, int32_t from, int32_t to, const RECT& area, int top)
{
    std::vector<LinePiece> pieces;
    core.LayOut(dc, line, area.right - area.left, &pieces, to);
    StyleTable& styles = core.Styles();
    for (const LinePiece& piece : pieces) {
        if (piece.end <= from || piece.tab)
            continue;
        const CodeStyle& look = styles.Style(piece.style);
        int first = 0;
        while (first < piece.Chars() && piece.start + piece.charByte[first] < from)
            ++first;
        const int left = area.left + piece.x + piece.charX[first];
        CRect cell(left, top, std::min<int>(area.right, area.left + piece.x + piece.width), top + core.LineHeight());
        if (look.back != RGB(255, 255, 255))
            dc.FillSolidRect(&cell, look.back);
        dc.SelectObject(styles.Font(piece.style));
        dc.SetTextColor(look.fore);
        const int unit = piece.charUnit[first];
        dc.ExtTextOut(left, top + styles.Ascent(), ETO_CLIPPED, &cell, piece.text.c_str() + unit,
                      static_cast<UINT>(piece.text.size() - static_cast<size_t>(unit)), nullptr);
    }
}

LRESULT FormatRange(EditorCore& core, WPARAM draw, LPARAM lParam)
{
    auto* range = reinterpret_cast<CodeEditRangeToFormat*>(lParam);
    if (range == nullptr)
        return 0;
    Document& doc = core.Doc();
    const int32_t last = range->last < 0 ? doc.Length() : std::min(range->last, doc.Length());
    const int32_t first = doc.CharStart(std::clamp(range->first, 0, doc.Length()));
    if (first >= last)
        return last;
    const int height = core.LineHeight();
    const int rows = std::max(1, static_cast<int>((range->rc.bottom - range->rc.top) / height));
    const int32_t firstLine = doc.LineFromPosition(first);
    const int32_t endLine = std::min(doc.LineCount(), firstLine + rows);
    const int32_t next = std::min(last, doc.LineStart(endLine));
    CDC* dc = draw != 0 && range->hdc != nullptr ? CDC::FromHandle(range->hdc) : nullptr;
    if (dc != nullptr) {
        const int saved = dc->SaveDC();
        dc->IntersectClipRect(&range->rc);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextAlign(TA_BASELINE | TA_LEFT);
        core.Lexing().EnsureStyled(doc, next);
        for (int32_t line = firstLine; line < endLine; ++line) {
            const int top = range->rc.top + (line - firstLine) * height;
            DrawLine(core, *dc, line, std::max(first, doc.LineStart(line)), std::min(next, doc.LineEnd(line)), range->rc,
                     top);
        }
        dc->RestoreDC(saved);
    }
    // The next page starts after the last whole line, or at the range's end.
    return next > first ? next : last;
}

const bool kInstalled = [] {
    AddEditorMessage(kMsgFormatRange, &FormatRange);
    return true;
}();

}  // namespace

}  // namespace codeedit
