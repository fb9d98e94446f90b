// A1-style cell and area texts as the Range member takes them: "B3",
// "$B$3", "A1:C4", in any case of letters.
#pragma once

#include "lumsheetserver/Workbook.h"

#include <optional>
#include <string>

namespace plat::sheet {

// One cell ("AB12", "$A$1"); none for anything else or beyond the sheet.
std::optional<std::pair<int32_t, int32_t>> ParseCell(const std::u16string& text);
// A cell or "first:last"; the corners put in order.
std::optional<Area> ParseArea(const std::u16string& text);
// The A1 text of a 0-based column ("A", "Z", "AA").
std::u16string ColumnLetters(int32_t column);

}  // namespace plat::sheet
