// Fuzzes the report's paste splitter over arbitrary clipboard text,
// hunting for reads past the text, crashes, undefined behaviour and
// leaks. The first two bytes choose the grid (up to 16 x 16) and the start;
// the rest is UTF-16 text. It aborts when a law breaks:
//   - every cell lies inside the grid, at or after the start, in reading
//     order (rows rising, columns rising within a row);
//   - every cell's text is a view into the pasted text with no blank at
//     either end;
//   - the count answered is the number of cells given.
#include "lumuikit/report/ReportPasteText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool Blank(char16_t unit)
{
    return unit == u' ' || unit == u'\t' || unit == u'\r' || unit == u'\n' || unit == u'\v' || unit == u'\f';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 65536)
        return 0;
    const int rows = 1 + (data[0] & 15);
    const int columns = 1 + (data[1] & 15);
    const int firstRow = (data[0] >> 4) % (rows + 1);
    const int firstColumn = (data[1] >> 4) % (columns + 1);
    std::u16string text((size - 2) / 2, u'\0');
    std::memcpy(text.data(), data + 2, text.size() * 2);
    const std::u16string_view whole(text);
    int given = 0;
    int lastRow = -1;
    int lastColumn = -1;
    const int count = lumuikit::SplitReportPasteText(
        whole, firstRow, firstColumn, rows, columns, [&](const lumuikit::ReportPasteCell& cell) {
            ++given;
            if (cell.row < firstRow || cell.row >= rows || cell.column < firstColumn || cell.column >= columns)
                std::abort();
            if (cell.row < lastRow || (cell.row == lastRow && cell.column <= lastColumn))
                std::abort();
            lastRow = cell.row;
            lastColumn = cell.column;
            if (!cell.text.empty()) {
                const char16_t* end = whole.data() + whole.size();
                if (cell.text.data() < whole.data() || cell.text.data() + cell.text.size() > end)
                    std::abort();
                if (Blank(cell.text.front()) || Blank(cell.text.back()))
                    std::abort();
            }
        });
    if (count != given)
        std::abort();
    return 0;
}
