// The paste road: one grid item into a worksheet of the spreadsheet
// application, its sizes first, then its HTML in pieces through the
// clipboard (Cy_ExportClipboard.cpp), each pasted below the one before.
//
// An item runs in these steps:
//   1. the shared opening (PrepareGridItem): sheet name, start cell, bands;
//   2. the target sheet, and its column widths and row heights, pixels to
//      the application's units ("onlyvalue" then writes a scratch sheet);
//   3. the band walk the file road shares, flushed into pastes;
//   4. the clipboard emptied; "onlyvalue" copies the values over and drops
//      the scratch sheet.
// A failing sheet, size or paste closes the workbook, so a refused piece
// never leaves half a grid to be saved, and the item answers the driver's
// code.
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include "lumexport/Automation/Cy_ExcelAutomation.h"
#include "lumexport/Item/Cy_ExportItem.h"
#include "lumexport/Vocabulary/Cy_ExportKeywords.h"
#include "lumexport/Writer/Cy_ExportGridWork.h"
#include "lumdata/Cy_Dataset.h"
#include "lumsheet/Core/Cy_Grid.h"
#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Format/Cy_CellSizeList.h"

#include "platform/window/Clipboard.h"

#include <vector>

namespace {

const char kScratchSheet[] = "__export__temp__";
// Pixels to the application's column-width unit and to points.
constexpr double kColumnWidthPerPixel = 0.135;
constexpr double kRowHeightPerPixel = 0.7;
constexpr int32_t kFinalPiece = -99;

int32_t FormatRows(Cy_CellBand* band)
{
    return band ? band->GetMaxRow() : 0;
}

// The pixel sizes of a size list's entries of one band, in list order.
template <class BandTest>
std::vector<int32_t> EntrySizes(const Cy_CellSizeList* list, BandTest isOfBand)
{
    std::vector<int32_t> sizes;
    for (int i = 0; list && i < list->Count(); ++i) {
        const Cy_CellSize* entry = list->Get(i);
        if (entry && isOfBand(*entry))
            sizes.push_back(entry->GetSize());
    }
    return sizes;
}

// The height of a one-row head or summary: its row's rectangle, which is
// the rectangle of each of its cells.
int64_t BandRowHeight(Cy_Grid& grid, int32_t rowCode)
{
    Cy_Rect rect;
    return grid.GetRowRect(rect, rowCode, 0).Height();
}

void EmptyTheClipboard()
{
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
}

}  // namespace

int32_t Cy_ExportObjectAsync::ExportGridByAutomation(Cy_ExportItem* item)
{
    Cy_ExportGridWork work;
    if (!PrepareGridItem(item, work))
        return 0;
    Cy_Grid& grid = *work.grid;
    Cy_ExcelAutomation* driver = m_driver.get();
    if (!driver) {
        work.ClearBands();
        return -1;
    }
    m_pasteFailure = 0;
    const bool onlyValue = m_valueMode == Cy_ExportValues::kOnlyValue;
    const int32_t sizeMode = item->GetSizeValue() < 0 ? m_exportSizeValue : item->GetSizeValue();

    // The sizes go to the item's own sheet, also when the values reach it
    // through the scratch sheet (which is dropped with its sizes).
    int32_t code = driver->UseSheet(work.sheetName, 1);
    if (code == 0 && m_useAutomation)
        code = CopyGridSizes(*driver, work, sizeMode);
    if (code == 0 && onlyValue)
        code = driver->UseSheet(Cy_XString(kScratchSheet), 1);
    if (code < 0) {
        driver->CloseWorkbook();
        work.ClearBands();
        return code;
    }

    // The walk moves the start row down record by record; the values are
    // copied from where the item began.
    const int32_t firstRow = m_startRow;
    Cy_Buffer buffer;
    WriteHtmlHead(buffer, work.sheetName);
    grid.m_wPaintStatus.Change(Cy_Grid::kPainting);
    FillBandBackgrounds(grid);
    WriteGridRows(buffer, work);
    grid.m_wPaintStatus.Change(Cy_Grid::kPainted);
    (void)FlushChunk(buffer, driver, work, kFinalPiece);
    EmptyTheClipboard();

    if (m_pasteFailure < 0) {
        driver->CloseWorkbook();
    } else if (onlyValue) {
        CopyValuesToTarget(*driver, work, firstRow);
    }
    work.ClearBands();
    if (m_pasteFailure < 0)
        return m_pasteFailure;
    return work.dataset ? work.dataset->GetRowCount() : 0;
}

int32_t Cy_ExportObjectAsync::CopyGridSizes(Cy_ExcelAutomation& driver, Cy_ExportGridWork& work, int32_t sizeMode)
{
    using namespace Cy_ExportValues;
    Cy_Grid& grid = *work.grid;
    const Cy_CellSizeList* columns = grid.GetColSizeList();
    if (!columns)
        return 0;
    if (sizeMode == kSizeWidth || sizeMode == kSizeBoth) {
        for (int i = 0; i < columns->Count(); ++i) {
            int32_t code = driver.SelectCell(m_startRow, m_startColumn + i);
            if (code == 0 && columns->Get(i))
                code = driver.SetColumnWidth(columns->Get(i)->GetSize() * kColumnWidthPerPixel);
            if (code < 0)
                return code;
        }
    }
    if (sizeMode != kSizeHeight && sizeMode != kSizeBoth)
        return 0;

    // The sheet rows in the order the band walk writes them: the head and
    // the summary only when they are written, the summary where it sits.
    // Bands of several format rows take their own entries of the row-size
    // list, wherever the list keeps them.
    const Cy_CellSizeList* rows = grid.GetRowSizeList();
    const int32_t headRows = work.writeHead ? FormatRows(grid.GetHeadBand()) : 0;
    const int32_t summaryRows = work.writeSumm ? FormatRows(grid.GetSummBand()) : 0;
    const int32_t bodyRows = work.dataset && work.body && work.body->Count() > 0 ? FormatRows(grid.GetBodyBand()) : 0;
    const std::vector<int32_t> headSizes = EntrySizes(rows, [](const Cy_CellSize& e) { return e.IsHeadBand(); });
    const std::vector<int32_t> bodySizes = EntrySizes(rows, [](const Cy_CellSize& e) { return e.IsBodyBand(); });
    const std::vector<int32_t> summSizes = EntrySizes(rows, [](const Cy_CellSize& e) { return e.IsSummBand(); });
    auto entry = [](const std::vector<int32_t>& sizes, int32_t k) { return k < int32_t(sizes.size()) ? sizes[k] : 0; };

    int32_t sheetRow = m_startRow;
    auto setHeight = [&](int64_t pixels) {
        const int32_t code = driver.SelectCell(sheetRow++, m_startColumn);
        return code == 0 ? driver.SetRowHeight(double(pixels) * kRowHeightPerPixel) : code;
    };
    auto fixedBand = [&](int32_t count, int32_t rowCode, const std::vector<int32_t>& sizes) {
        for (int32_t k = 0; k < count; ++k) {
            if (const int32_t code = setHeight(count == 1 ? BandRowHeight(grid, rowCode) : entry(sizes, k)); code < 0)
                return code;
        }
        return 0;
    };

    int32_t code = fixedBand(headRows, Cy_Grid::kRowHead, headSizes);
    if (code == 0 && work.summOnTop)
        code = fixedBand(summaryRows, Cy_Grid::kRowSumm, summSizes);
    for (int32_t record = work.firstRow; code == 0 && bodyRows > 0 && record <= work.lastRow; ++record) {
        if (!work.areaSelect && work.rowSelect && !work.dataset->GetSelect(record))
            continue;
        for (int32_t k = 0; code == 0 && k < bodyRows; ++k) {
            Cy_Rect rect;
            code = setHeight(bodyRows == 1 ? grid.GetRowRect(rect, record, 0).Height() : entry(bodySizes, k));
        }
    }
    if (code == 0 && !work.summOnTop)
        code = fixedBand(summaryRows, Cy_Grid::kRowSumm, summSizes);
    return code;
}

void Cy_ExportObjectAsync::FillBandBackgrounds(Cy_Grid& grid)
{
    const std::pair<Cy_CellBand*, Cy_GridStyleInfo*> bands[] = {{grid.GetHeadBand(), &m_headStyles[0]},
                                                                {grid.GetBodyBand(), &m_bodyStyles[0]},
                                                                {grid.GetSummBand(), &m_summStyles[0]}};
    for (const auto& [bandOfRecord, record] : bands) {
        Cy_CellBand* band = bandOfRecord;
        if (!band)
            continue;
        auto own = [band](int prop, const char* name) {
            return band->GetStyleValue(*band->GetHolder(prop), Cy_XString(name), band->GetCurPseudo(), nullptr)
                .ToObject();
        };
        Cy_Object* background = own(Cy_CellBand::kBackground, "background");
        Cy_Object* gradation = own(Cy_CellBand::kGradation, "gradation");
        for (Cy_GridStyleEntry<Cy_BackGround>* slot : {&record->background, &record->background2}) {
            if (slot->IsUnset() && background && background->IsInstanceOf(Cy_BackGround::_TypeCode()))
                slot->value = static_cast<Cy_BackGround*>(background);
        }
        for (Cy_GridStyleEntry<Cy_Gradations>* slot : {&record->gradation, &record->gradation2}) {
            if (slot->IsUnset() && gradation && gradation->IsInstanceOf(Cy_Gradations::_TypeCode()))
                slot->value = static_cast<Cy_Gradations*>(gradation);
        }
    }
}

void Cy_ExportObjectAsync::CopyValuesToTarget(Cy_ExcelAutomation& driver, Cy_ExportGridWork& work, int32_t firstRow)
{
    Cy_Grid& grid = *work.grid;
    Cy_CellBand* head = grid.GetHeadBand();
    Cy_CellBand* widest = work.writeHead && FormatRows(head) > 0 ? head : grid.GetBodyBand();
    const int32_t rows = work.rowsWritten, columns = widest ? widest->GetMaxCol() : 0;
    const int32_t lastRow = firstRow + rows - 1, lastColumn = m_startColumn + columns - 1;
    if (rows <= 0 || columns <= 0) {
        (void)driver.DeleteSheet(Cy_XString(kScratchSheet));
        (void)driver.UseSheet(work.sheetName, 1);
        return;
    }
    (void)driver.SetCutCopyMode(1);
    (void)driver.SelectArea(firstRow, lastRow, m_startColumn, lastColumn, 0);
    (void)driver.RangeSelect();
    (void)driver.RangeCopy();
    if (!work.sheetName.IsEmpty())
        (void)driver.UseSheet(work.sheetName, 1);
    (void)driver.SelectArea(firstRow, lastRow, m_startColumn, lastColumn, 0);
    (void)driver.RangeSelect();
    (void)driver.PasteValues();
    (void)driver.SetCutCopyMode(0);
    (void)driver.SetDisplayAlerts(0);
    (void)driver.DeleteSheet(Cy_XString(kScratchSheet));
    // Leave the driver on a sheet that still exists.
    if (!work.sheetName.IsEmpty())
        (void)driver.UseSheet(work.sheetName, 1);
}
