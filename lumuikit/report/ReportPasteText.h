// Splits clipboard text into the cells of a report, the way a paste fills
// a block: lines end at "\n" (a "\r" before it is dropped), cells at tabs.
// The walk is bounded by the grid that exists: cells past the last column
// are skipped, lines past the last row end it, and nothing is copied or
// allocated, so a huge text costs one pass over the part that lands.
//
// The rules, in order, for each line:
//   1. an empty first cell (the line up to its first tab) ends the paste;
//   2. each tab-separated piece goes to the next column, trimmed of blanks
//      on both sides; an inner empty piece empties its cell;
//   3. a trailing tab adds no empty cell;
//   4. the next line goes to the next row.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace lumuikit {

struct ReportPasteCell {
    int row = 0;
    int column = 0;
    std::u16string_view text;  // a view into the pasted text, trimmed
};

// Calls onCell for every cell the text fills from (firstRow, firstColumn)
// inside a grid of rowCount x columnCount, in reading order; answers how
// many cells it gave. Nothing for a start outside the grid.
int SplitReportPasteText(std::u16string_view text, int firstRow, int firstColumn, int rowCount, int columnCount,
                         const std::function<void(const ReportPasteCell&)>& onCell);

}  // namespace lumuikit
