// Fuzzes the reader of pasted HTML tables, hunting for crashes, reads past
// the input, undefined behaviour, leaks and unbounded work. The input is
// the HTML as UTF-8, exactly as given. It aborts when a law breaks:
//   - a table read keeps its cells and merges inside its own rows and
//     columns, and those inside a sheet;
//   - pasting it into a sheet at a far corner refuses or stays inside it.
#include "HtmlTable_p.h"
#include "Objects_p.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1 << 18))
        return 0;
    const std::string_view html(reinterpret_cast<const char*>(data), size);
    std::u16string reason;
    const auto table = plat::sheet::ParsePastedHtml(html, reason);
    if (!table)
        return 0;
    for (const auto& pasted : table->cells) {
        if (pasted.row < 0 || pasted.column < 0 || pasted.row >= table->rows || pasted.column >= table->columns)
            std::abort();
    }
    for (const auto& merge : table->merges) {
        if (merge.firstRow < 0 || merge.lastRow >= table->rows || merge.lastColumn >= table->columns)
            std::abort();
    }
    if (table->rows > plat::sheet::kMaxRows || table->columns > plat::sheet::kMaxColumns)
        std::abort();
    plat::sheet::Worksheet sheet(u"Sheet1");
    reason.clear();
    if (plat::sheet::PasteHtml(sheet, plat::sheet::kMaxRows - 2, 3, html, reason)) {
        for (const auto& [position, cell] : sheet.Cells()) {
            if (position.first >= plat::sheet::kMaxRows || position.second >= plat::sheet::kMaxColumns)
                std::abort();
        }
    }
    return 0;
}
