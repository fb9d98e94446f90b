// Hunts for crashes, reads past a block and leaks in the report control's
// handling of outside text: the input's first bytes choose a grid's size
// and the cell types of its columns, the rest is UTF-16 clipboard text
// (tabs, line feeds, lone surrogates, long lines) pasted from a cell
// chosen by the input, then the block is copied back; every cell is then
// set from and read back as text. One control is made for the process and
// emptied per input, so a short run covers many inputs.
#include "lumdesignkit/controls/report/CTiReportControl.h"

#include "platform/window/Headless.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace report_fuzz {

CTiReportControl* Control()
{
    static CTiReportControl* control = [] {
        plat::headless::Reset();
        auto* report = new CTiReportControl();
        report->Create(CRect(0, 0, 400, 300), nullptr, 1, WS_POPUP, TIR_CONTROL_GRID);
        return report;
    }();
    return control;
}

}  // namespace report_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4 || size > (1 << 18))
        return 0;
    CTiReportControl* report = report_fuzz::Control();
    report->Clear(TRUE);
    const int rows = data[0] % 24;
    const int columns = 1 + data[1] % 12;
    for (int c = 0; c < columns; ++c)
        report->AddColumn(u"c", 40, static_cast<int>(static_cast<int8_t>(data[(2 + c) % size])) % 14, 0);
    for (int r = 0; r < rows; ++r)
        report->AddRow();
    report->Populate();
    const int row = rows ? data[2] % rows : 0;
    const int column = data[3] % columns;
    std::u16string text((size - 4) / 2, u'\0');
    std::memcpy(text.data(), data + 4, text.size() * 2);
    report->SetCurCell(row, column);
    report->PasteUnitsToGrid(row, column, text.data(), text.size(), TRUE);
    (void)report->GetSelectedBlockText();
    (void)report->_GetSelectedRowsVisibleColsText();
    // Every cell from a piece of the text and back.
    size_t at = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const size_t length = text.empty() ? 0 : (at * 7 + 3) % 9;
            const std::u16string piece = text.substr(std::min(at, text.size()), length);
            at = text.empty() ? 0 : (at + length + 1) % text.size();
            report->SetCellData(r, c, piece.c_str());
            CString back;
            report->GetCellData(r, c, back);
        }
    CString none;
    report->GetCellData(report->GetRecords()->GetAt(0), columns + 3, none);
    return 0;
}
