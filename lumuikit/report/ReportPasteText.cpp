// The bounded paste splitter (see the header for the rules).
#include "lumuikit/report/ReportPasteText.h"

namespace lumuikit {
namespace {

bool IsBlank(char16_t unit)
{
    return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n' || unit == u'\v' || unit == u'\f';
}

// A piece of blanks alone is used up by the first loop, so the second one tests for empty again
// before it reads back().
std::u16string_view TrimBlanks(std::u16string_view piece)
{
    while (!piece.empty() && IsBlank(piece.front()))
        piece.remove_prefix(1);
    while (!piece.empty() && IsBlank(piece.back()))
        piece.remove_suffix(1);
    return piece;
}

}  // namespace

// In a grid of 3 rows and 4 columns, "a\t\tb\t\r\nc" pasted at row 1, column 0 gives (1,0) "a",
// (1,1) "", (1,2) "b" and (2,0) "c", and answers 4.
int SplitReportPasteText(std::u16string_view text, int firstRow, int firstColumn, int rowCount, int columnCount,
                         const std::function<void(const ReportPasteCell&)>& onCell)
{
    if (firstRow < 0 || firstColumn < 0 || firstRow >= rowCount || firstColumn >= columnCount)
        return 0;
    int cells = 0;
    int row = firstRow;
    while (row < rowCount && !text.empty()) {
        const size_t end = text.find(u'\n');
        std::u16string_view line = text.substr(0, end);
        // npos is tested apart because npos + 1 wraps to 0, which would hand the same text back
        // and repeat its last line on every row left.
        text = end == std::u16string_view::npos ? std::u16string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == u'\r')
            line.remove_suffix(1);
        // Tested before trimming: a first cell of spaces does not end the paste but arrives as
        // empty text.
        if (line.empty() || line.front() == u'\t')
            break;
        int column = firstColumn;
        while (column < columnCount) {
            const size_t tab = line.find(u'\t');
            const std::u16string_view piece = line.substr(0, tab);
            if (onCell)
                onCell(ReportPasteCell{row, column, TrimBlanks(piece)});
            ++cells;
            ++column;
            if (tab == std::u16string_view::npos || tab + 1 == line.size())
                break;
            line.remove_prefix(tab + 1);
        }
        ++row;
    }
    return cells;
}

}  // namespace lumuikit
