// The opening both roads share for one grid item (PrepareGridItem): which
// bands and records are written, the row range, the start cell and the
// sorted band copies; and the HANCEL road's whole item (ExportGridToFile).
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include "lumexport/Automation/Cy_ExcelAutomation.h"
#include "lumexport/Item/Cy_ExportItem.h"
#include "lumexport/Vocabulary/Cy_ExportKeywords.h"
#include "lumexport/Writer/Cy_ExportGridWork.h"

#include "lumdata/Cy_Dataset.h"
#include "lumsheet/Core/Cy_Grid.h"

#include <algorithm>
#include <vector>

namespace ev = Cy_ExportValues;

Cy_ExportGridWork::Cy_ExportGridWork() = default;
Cy_ExportGridWork::~Cy_ExportGridWork() = default;

bool Cy_ExportGridWork::IsMarker(const Cy_Cell& cell)
{
    return cell.GetCol() == kMarkerColumn;
}

void Cy_ExportGridWork::ClearBands()
{
    for (Cy_ObjectPtrT<Cy_CellBand>* band : {&head, &body, &summ}) {
        if (*band)
            (*band)->Clear();
        *band = nullptr;
    }
}

namespace {

// The grid's select types read here.
constexpr int32_t kSelectRowBit = 0x1;
constexpr int32_t kSelectAreaBit = 0x8;

// A sorted copy of band: its cells ordered by (row, column), of cells at
// one place only the first, and one marker cell closing each format row.
// The copy only refers to the grid's cells (AppendEx), so they keep their
// band as parent and their state.
Cy_ObjectPtrT<Cy_CellBand> SortedCopy(Cy_CellBand* band)
{
    Cy_ObjectPtrT<Cy_CellBand> copy(new Cy_CellBand);
    if (!copy)
        return copy;
    std::vector<Cy_ObjectPtrT<Cy_Cell>> cells;
    const int count = band ? band->Count() : 0;
    cells.reserve(size_t(count) + size_t(band ? band->GetMaxRow() : 0));
    for (int i = 0; i < count; ++i)
        if (Cy_Cell* cell = band->Get(i))
            cells.emplace_back(cell);
    for (int row = 0; band && row < band->GetMaxRow(); ++row) {
        Cy_ObjectPtrT<Cy_Cell> marker(new Cy_Cell);
        if (!marker)
            break;
        marker->SetPlace(row, Cy_ExportGridWork::kMarkerColumn, 1, 1);
        cells.push_back(marker);
    }
    std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        return a->GetRow() != b->GetRow() ? a->GetRow() < b->GetRow() : a->GetCol() < b->GetCol();
    });
    const Cy_Cell* previous = nullptr;
    for (const auto& cell : cells) {
        if (previous && previous->GetRow() == cell->GetRow() && previous->GetCol() == cell->GetCol())
            continue;
        (void)copy->AppendEx(cell.Get());
        previous = cell.Get();
    }
    return copy;
}

}  // namespace

int32_t Cy_ExportObjectAsync::PrepareGridItem(Cy_ExportItem* item, Cy_ExportGridWork& work)
{
    if (!item || item->GetType() != ev::kItemGrid)
        return 0;
    auto* grid = dynamic_cast<Cy_Grid*>(item->GetResolvedSource());
    if (!grid)
        return 0;
    work.item = item;
    work.grid = grid;
    work.headValue = item->GetHeadValue();
    work.selectValue = item->GetSelectValue();
    work.mergeValue = item->GetMergeValue();
    work.valueValue = item->GetValueValue();
    work.imageValue = item->GetImageValue();
    work.exceptStyleBits = item->GetExceptStyleBits();
    work.range = item->GetRange();
    return PrepareGridWork(work);
}

int32_t Cy_ExportObjectAsync::PrepareGridWork(Cy_ExportGridWork& work)
{
    Cy_Grid* grid = work.grid;
    if (!grid)
        return 0;
    m_itemRecordIndex = 0;
    m_itemRecordTotal = work.item ? work.item->GetRecordCount() : grid->GetRealRowCount();

    const int32_t selectType = grid->m_nSelectType;
    work.selectRecords = work.selectValue == ev::kSelectRecord ? 1 : 0;
    work.writeHead = (work.headValue & 0x1) == 0 ? 1 : 0;
    work.writeSumm = (work.headValue & 0x2) == 0 ? 1 : 0;
    work.rowSelect = work.selectRecords && (selectType & kSelectRowBit) ? 1 : 0;
    work.areaSelect = work.selectRecords && (selectType & kSelectAreaBit) ? 1 : 0;
    work.summOnTop = grid->m_nSummaryType & 0x1;

    m_mergeMode = work.mergeValue;
    m_imageMode = work.imageValue;
    m_valueMode = work.valueValue;
    m_exceptStyle = int32_t(work.exceptStyleBits & 0xF);
    m_gridReady = 1;
    m_headerPart = 0;
    if (work.rowSelect || work.areaSelect)
        m_mergeMode = ev::kMergeNoSuppress;
    if ((work.headValue == ev::kHeadDefault && work.selectRecords) || (selectType & kSelectAreaBit))
        work.writeHead = work.writeSumm = 0;

    work.dataset = grid->GetBoundDataset();

    if (work.areaSelect) {
        work.firstRow = grid->GetRealRow(grid->GetSeletedRowFirst(0));
        work.lastRow = grid->GetRealRow(grid->GetSeletedRowLast(0));
        work.firstPivot = grid->GetRealPvt(grid->GetSeletedPvtFirst(0));
        work.lastPivot = grid->GetRealPvt(grid->GetSeletedPvtLast(0));
        work.firstColumn = std::max(grid->GetSeletedColFirst(0), -1);
        work.lastColumn = std::max(grid->GetSeletedColLast(0), -1);
        work.firstSubRow = grid->GetSeletedSubFirst(0);
        work.lastSubRow = grid->GetSeletedSubLast(0);
    } else {
        if (work.rowSelect) {
            work.firstRow = grid->GetRealRow(grid->GetSeletedRowFirst(0));
            work.lastRow = grid->GetRealRow(grid->GetSeletedRowLast(0));
        } else {
            work.firstRow = 0;
            work.lastRow = grid->GetRealRowCount() - 1;
        }
        work.firstColumn = 0;
        work.lastColumn = -1;
    }

    // "Data!C5": the sheet, then the start cell; without a "!" the whole
    // text is the cell and the sheet is the export's page.
    const int bang = work.range.Find('!');
    if (bang >= 0) {
        work.sheetName = work.range.Left(bang);
        work.cellText = work.range.Mid(bang + 1);
    } else {
        work.sheetName = m_pageName;
        work.cellText = work.range;
    }
    // A start cell that is no cell of a worksheet writes nothing.
    if (!Cy_ExcelAutomation::ParseStartCell(work.cellText, work.startRow, work.startColumn))
        return 0;
    if (!work.cellText.IsEmpty()) {
        if (Cy_ExcelAutomation* driver = m_driver.get(); driver && m_useAutomation)
            (void)driver->SelectCell(work.startRow, work.startColumn);
    }
    m_startRow = m_pasteRow = work.startRow;
    m_startColumn = work.startColumn;

    (void)grid->GetGridStyle(m_gridStyle, 0);
    (void)grid->GetBandStyle(m_headStyles[0], m_headStyles[1], m_bodyStyles[0], m_bodyStyles[1], m_summStyles[0],
                             m_summStyles[1], m_gridStyle, 0);
    work.head = SortedCopy(grid->GetHeadBand());
    work.body = SortedCopy(grid->GetBodyBand());
    work.summ = SortedCopy(grid->GetSummBand());
    work.rowsWritten = work.rowsExpected = 0;
    return 1;
}

int32_t Cy_ExportObjectAsync::ExportGridToFile(Cy_ExportItem* item)
{
    Cy_ExportGridWork work;
    if (!PrepareGridItem(item, work))
        return 0;
    Cy_Grid* grid = work.grid;
    Cy_Buffer buffer;
    WriteHtmlHead(buffer, work.sheetName);
    grid->m_wPaintStatus.Change(Cy_Grid::kPainting);
    WriteGridRows(buffer, work);
    grid->m_wPaintStatus.Change(Cy_Grid::kPainted);
    // The final flush's failure leaves an incomplete file; the export
    // still answers the rows it walked, as the failed pieces did.
    (void)FlushChunk(buffer, m_driver.get(), work, -99);
    work.ClearBands();
    return work.dataset ? work.dataset->GetRowCount() : 0;
}
