// Message 2151: lays the text from a position out into a rectangle of a
// device context, a page at a time, drawing it or only measuring, and
// answers where the next page starts. The printing routine calls it until
// the range is used up, first measuring to count the pages, then drawing.
//
// A page holds whole lines: as many rows as fit in the rectangle's height at
// the control's line height (the layer's device contexts all measure 96
// pixels an inch, as the screen does, so screen fonts serve). A line wider
// than the rectangle wraps onto following rows, after a blank where it can;
// its rows are never split over two pages unless the line alone is taller
// than a page, so the answer is the start of the first line not printed.
// A record of null answers 0; a range of nothing answers its end.
#include "lumcodeedit/view/CodeEditRecords.h"
#include "lumcodeedit/view/EditorAssistant.h"
#include "view/EditorCore_p.h"

#include <algorithm>
#include <vector>

namespace codeedit {

namespace {

// One printed row of a line: the bytes [start, end) and the x (from the
// line's left end) at which start lies.
struct PrintRow {
    int32_t start = 0;
    int32_t end = 0;
    int x = 0;
};

// Cuts the line's text from `from` (a character start in the line) up to
// `to` into rows no wider than `width`: a row breaks after its last blank
// when it has one, else before the first character that does not fit, and
// holds at least one character. An empty rest is one empty row.
std::vector<PrintRow> WrapLine(const std::vector<LinePiece>& pieces, int32_t from, int32_t to, int width)
{
    struct Stop {
        int32_t at;
        int x;
        bool blank;
    };
    // Each character's start and x, then where the last one ends; a
    // piece's closing entry is the next piece's first.
    std::vector<Stop> stops;
    for (const LinePiece& piece : pieces)
        for (int c = 0; c <= piece.Chars(); ++c) {
            const int32_t at = piece.start + piece.charByte[c];
            if (at < from || at > to || (!stops.empty() && stops.back().at == at))
                continue;
            const bool blank =
                c < piece.Chars() && (piece.tab || piece.text[static_cast<size_t>(piece.charUnit[c])] == u' ');
            stops.push_back({at, piece.x + piece.charX[c], blank});
        }
    if (stops.size() < 2)
        return {PrintRow{from, from, 0}};

    std::vector<PrintRow> rows;
    size_t begin = 0;
    while (begin + 1 < stops.size()) {
        size_t end = begin + 1;  // at least one character
        size_t afterBlank = 0;
        while (end + 1 < stops.size() && stops[end + 1].x - stops[begin].x <= width) {
            if (stops[end].blank)
                afterBlank = end + 1;
            ++end;
        }
        if (end + 1 < stops.size() && afterBlank > begin + 1 && afterBlank < end)
            end = afterBlank;
        rows.push_back({stops[begin].at, stops[end].at, stops[begin].x});
        begin = end;
    }
    return rows;
}

void DrawRow(EditorCore& core, CDC& dc, const std::vector<LinePiece>& pieces, const PrintRow& row, const RECT& area,
             int top)
{
    StyleTable& styles = core.Styles();
    for (const LinePiece& piece : pieces) {
        if (piece.end <= row.start || piece.start >= row.end || piece.tab)
            continue;
        const CodeStyle& look = styles.Style(piece.style);
        int first = 0;
        while (first < piece.Chars() && piece.start + piece.charByte[first] < row.start)
            ++first;
        int last = first;
        while (last < piece.Chars() && piece.start + piece.charByte[last] < row.end)
            ++last;
        const int left = area.left + piece.x + piece.charX[first] - row.x;
        CRect cell(left, top, std::min<int>(area.right, area.left + piece.x + piece.charX[last] - row.x),
                   top + core.LineHeight());
        if (look.back != RGB(255, 255, 255))
            dc.FillSolidRect(&cell, look.back);
        dc.SelectObject(styles.Font(piece.style));
        dc.SetTextColor(look.fore);
        const int unit = piece.charUnit[first];
        dc.ExtTextOut(left, top + styles.Ascent(), ETO_CLIPPED, &cell, piece.text.c_str() + unit,
                      static_cast<UINT>(piece.charUnit[last] - unit), nullptr);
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
    const int width = std::max(1, static_cast<int>(range->rc.right - range->rc.left));
    int rowsLeft = std::max(1, static_cast<int>((range->rc.bottom - range->rc.top) / height));
    // Measuring needs no page: every device context measures alike.
    CDC measure;
    if (!measure.CreateCompatibleDC(nullptr))
        return last;
    CDC* dc = draw != 0 && range->hdc != nullptr ? CDC::FromHandle(range->hdc) : nullptr;
    int saved = 0;
    if (dc != nullptr) {
        saved = dc->SaveDC();
        dc->IntersectClipRect(&range->rc);
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextAlign(TA_BASELINE | TA_LEFT);
    }
    std::vector<LinePiece> pieces;
    int32_t next = first;
    int top = range->rc.top;
    while (next < last) {
        const int32_t line = doc.LineFromPosition(next);
        const int32_t lineEnd = std::min(last, doc.LineEnd(line));
        core.LayOut(measure, line, EditorCore::kMaxLineWidth, &pieces, lineEnd);
        const std::vector<PrintRow> rows = WrapLine(pieces, next, lineEnd, width);
        // A line's rows stay on one page; only a line taller than a whole
        // page is cut, and the next page goes on from its first row left.
        int count = static_cast<int>(rows.size());
        if (count > rowsLeft) {
            if (next != first)
                break;
            count = rowsLeft;
        }
        if (dc != nullptr)
            for (int row = 0; row < count; ++row, top += height)
                DrawRow(core, *dc, pieces, rows[static_cast<size_t>(row)], range->rc, top);
        rowsLeft -= count;
        if (count < static_cast<int>(rows.size())) {
            next = rows[static_cast<size_t>(count)].start;
            break;
        }
        next = line + 1 < doc.LineCount() ? std::min(last, doc.LineStart(line + 1)) : last;
        if (rowsLeft == 0)
            break;
    }
    if (dc != nullptr)
        dc->RestoreDC(saved);
    // The next page starts at the first line (or row) not printed.
    return next > first ? next : last;
}

const bool kInstalled = [] {
    AddEditorMessage(kMsgFormatRange, &FormatRange);
    return true;
}();

}  // namespace

}  // namespace codeedit
