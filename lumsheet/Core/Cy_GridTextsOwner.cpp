// The grid's side of what its display texts ask of it (Text/Cy_GridTexts.h):
// the display cell and the evaluation of a cell for a row, what a text plan
// is keyed by, the rows, pivots and settings suppression counts within, the
// text areas of runs, and the layout and selection the comma-separated text
// reads; and the script method that writes that text.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumdata/Cy_Dataset.h"

#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <algorithm>
#include <utility>

Cy_RawCell* Cy_Grid::TextsEditCell(Cy_Cell* cell, int32_t row, int32_t pivot)
{
    return GetEditCell(cell, row, pivot, 0);
}

Cy_Variant Cy_Grid::TextsEvalExpr(Cy_Cell* cell, int32_t raw, int32_t pivot) { return EvalCellExpr(cell, raw, pivot); }

int32_t Cy_Grid::TextsRowLevel(int32_t raw) const
{
    return m_pBindDataset && raw >= 0 ? m_pBindDataset->GetRowLevel(raw) : 0;
}

bool Cy_Grid::TextsTakePrepared(const Cy_Cell* cell, int32_t raw, int32_t pivot, Cy_Variant& value)
{
    Cy_GridDrawCaches::PreparedText& prepared = m_drawCaches.preparedText;
    if (prepared.cell != cell || prepared.raw != raw || prepared.pivot != pivot)
        return false;
    value = std::move(prepared.value);
    prepared.cell = nullptr;
    return true;
}

Cy_XString Cy_Grid::TextsComboText(Cy_RawCell* cell, int32_t raw, int32_t pivot)
{
    return GetComboText(cell, raw, pivot);
}

int Cy_Grid::TextsLocaleName(Cy_RawCell* cell, Cy_XString& out) { return GetCellLocaleString(cell, out); }

bool Cy_Grid::TextsPainting() const { return m_wPaintStatus.current == kPainting; }

uint64_t Cy_Grid::TextsLookChanges() const { return m_drawCaches.lookChanges; }

const void* Cy_Grid::TextsDataset() const { return m_pBindDataset; }

int32_t Cy_Grid::TextsLocale() const { return m_nLocale; }

void Cy_Grid::TextsNoteLookChange() { NoteLookChange(); }

Cy_CellBand* Cy_Grid::TextsBody() const { return m_pBody; }

Cy_GridTextView Cy_Grid::TextsView() const
{
    Cy_GridTextView view;
    view.suppress = m_bSuppress != 0;
    view.level = m_nSuppressLevel;
    view.view = m_nSuppressView;
    view.rows = m_nRowCount;
    view.pivots = m_nPivotCount;
    view.topRow = m_scroll.m_nTopRow;
    view.bottomRow = m_scroll.m_nBottomRow;
    view.leftPivot = m_scroll.m_nLeftPivot;
    view.rightPivot = m_scroll.m_nRightPivot;
    return view;
}

Cy_Rect Cy_Grid::TextsVRunRect(Cy_RawCell* cell, const Cy_Rect& rect, int32_t first, int32_t last, int32_t current,
                               int32_t pivot)
{
    return GetVSuppRect(cell, rect, first, last, current, pivot);
}

Cy_Rect Cy_Grid::TextsHRunRect(Cy_RawCell* cell, const Cy_Rect& rect, int32_t first, int32_t last, int32_t row,
                               int32_t currentPivot)
{
    return GetHSuppRect(cell, rect, first, last, row, currentPivot);
}

namespace {

constexpr int32_t kCellTypeHead = -1, kCellTypeSumm = -2;

int32_t BottomLineWidth(const Cy_Grid& grid, Cy_RawCell* cell)
{
    auto* border = dynamic_cast<Cy_Border*>(cell->GetEffectiveValue(kLine));
    if (!border || !cell->IsEffectiveSet(kLine)) {
        const int32_t band = cell->GetEnumValue(kCelltype);
        const Cy_GridStyleInfo& style = band == kCellTypeHead ? grid.m_styleHead
                                        : band == kCellTypeSumm ? grid.m_styleSumm
                                                                : grid.m_styleBody;
        border = style.line.value.Get();
    }
    const Cy_LineType* bottom = border ? border->GetBottomDrawValue() : nullptr;
    const Cy_Scalar* width = bottom ? bottom->GetWidth() : nullptr;
    return width && !width->GetValue().IsEmptyOrNull() ? std::max(0, width->GetValue().Deref().ToInt32()) : 0;
}

}  // namespace

// Scrolled to its end, the view may show only the lower part of its first
// row; when the rows after it fill the body, that row is as good as hidden
// and the row after it starts the visible part of a run, showing its text.
bool Cy_Grid::TextsMovedDown(Cy_RawCell* cell, int32_t row)
{
    if (row < 0 || !(m_viewRows.m_nHiddenFlags & kVEnd) || row > m_viewRows.m_nMaxTopRow + 1 || !m_pBodyRowSizes)
        return false;
    const int32_t subRow = m_nBodySubRows > 0 ? std::max(m_scroll.m_nTopSubRowPos, 0) % m_nBodySubRows : 0;
    const int64_t height = int64_t(m_layout.m_rcBodyArea.bottom) - m_layout.m_rcBodyArea.top;
    const int64_t before = m_pBodyRowSizes->SumSizesTo(0, m_scroll.m_nTopRow + 1, 0, subRow, true);
    return height + before - m_pBodyRowSizes->GetVisibleTotal() - BottomLineWidth(*this, cell) <= 0;
}

int32_t Cy_Grid::TextsPivotOfCol(int32_t col) const { return GetBandPvtFormatCol(col); }

int32_t Cy_Grid::TextsBandRows() const { return GetBandRowCount(0); }

int32_t Cy_Grid::TextsColumns() const { return m_pCols ? m_pCols->Count() : 0; }

int32_t Cy_Grid::TextsSelectType() const { return m_nSelectType; }

std::vector<Cy_GridTextArea> Cy_Grid::TextsAreas() const
{
    std::vector<Cy_GridTextArea> areas;
    areas.reserve(m_realAreas.size());
    for (const Area& a : m_realAreas)
        areas.push_back({a.startRow, a.startCol, a.startSubRow, a.endRow, a.endCol, a.endSubRow});
    return areas;
}

int32_t Cy_Grid::method_getCsvData(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const int selOnly = argc > 0 ? args[0].ToBoolean() : 0;
    const int keepRepeats = argc > 1 ? args[1].ToBoolean() : 0;
    Cy_XString text;
    const int32_t code = WriteCsv(text, selOnly, keepRepeats);
    result = Cy_Variant(text);
    return code;
}
