// The makers of the server's automation objects, one for each object kind,
// and what the file and clipboard readers give the objects.
#pragma once

#include "lumsheetserver/SheetServer.h"
#include "lumsheetserver/Workbook.h"

#include "platform/com/OleAuto.h"

#include <memory>
#include <string>
#include <string_view>

namespace plat::sheet {

using State = std::shared_ptr<ApplicationState>;
using BookRef = std::shared_ptr<Workbook>;
using SheetRef = std::shared_ptr<Worksheet>;

// Each answers a new object with one reference, or null without memory.
IDispatch* NewWorkbooks(State state);
IDispatch* NewWorkbook(State state, BookRef book);
IDispatch* NewSheets(State state, BookRef book);
IDispatch* NewWorksheet(State state, BookRef book, SheetRef sheet);
IDispatch* NewRange(State state, SheetRef sheet, const Area& area);
// The sheet behind a worksheet object of this server; null for others.
SheetRef SheetBehind(IDispatch* object);

// Format writes and value writes over more cells than this are refused:
// each cell touched is a cell kept.
inline constexpr int64_t kMaxCellsPerWrite = 262144;

// The file formats SaveAs takes.
inline constexpr int32_t kFormatWorkbookNormal = -4143;
inline constexpr int32_t kFormatOpenXml = 51;

// Reads an .xlsx file into `book` (its sheets replaced only on success);
// false with a reason otherwise.
bool ReadWorkbookFile(const std::u16string& path, Workbook& book, std::u16string& reason);
// Writes `book` as an .xlsx file; false with a reason (and nothing
// written) otherwise.
bool WriteWorkbookFile(const Workbook& book, const std::u16string& path, std::u16string& reason);
// Pastes the HTML table the clipboard holds as Unicode text at (row,
// column) of `sheet`; false with a reason (and the sheet unchanged)
// otherwise.
bool PasteClipboardHtml(Worksheet& sheet, int32_t row, int32_t column, std::u16string& reason);
// The same over HTML given as UTF-8.
bool PasteHtml(Worksheet& sheet, int32_t row, int32_t column, std::string_view html, std::u16string& reason);

}  // namespace plat::sheet
