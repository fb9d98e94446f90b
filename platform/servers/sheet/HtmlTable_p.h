// The HTML table a spreadsheet paste reads: rows and cells with their
// spans, values and formats, as the export writer puts them on the
// clipboard.
//
// What a cell carries:
//   x:num           a number (the text read with its thousands commas)
//   x:str           a text, even when it reads as a number
//   neither         a number when the whole text reads as one, else a text
//   rowspan/colspan a merged area
//   bgcolor=#rrggbb a solid fill
//   class=<name>    the borders the <style> block's rule of that class sets
//   style="..."     font-family, font-size (pt or px), font-weight,
//                   font-style, text-decoration, color, text-align,
//                   vertical-align, mso-number-format
//   align, valign   the alignment
//   <br>            a line break in the text; <s> strikes the font through
// A cell's start tag may carry style="..." more than once (the font, then
// the number format): the declarations of all of them count.
// Input past kMaxPasteBytes or a table past kMaxPasteCells (or merges past
// kMaxMergedCells) is refused
// whole; nothing is ever fetched (no network, no entities from outside).
#pragma once

#include "lumsheetserver/Workbook.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat::sheet {

inline constexpr size_t kMaxPasteBytes = 8u << 20;
inline constexpr int64_t kMaxPasteCells = 1000000;
// Cells that merges cover beyond their first cell, in all.
inline constexpr int64_t kMaxMergedCells = 65536;

struct PastedCell {
    int32_t row = 0;
    int32_t column = 0;
    Cell cell;
};

struct PastedTable {
    int32_t rows = 0;
    int32_t columns = 0;
    std::vector<PastedCell> cells;  // in document order
    std::vector<Area> merges;       // relative to the table's first cell
};

// The first table of the document (UTF-8); none with a reason.
std::optional<PastedTable> ParsePastedHtml(std::string_view html, std::u16string& reason);

}  // namespace plat::sheet
