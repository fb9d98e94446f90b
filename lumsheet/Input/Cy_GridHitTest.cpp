// Cy_Grid: the finer questions of what lies under the mouse. The cell
// locator (CheckBoundCell) names the cell; here the grid records the
// clicked cell, tells whether a point lies in the current or the clicked
// cell, finds the sub-cell under a point and names the clicked part of a
// cell for the click infos' "clickitem".
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Format/Cy_CellProps.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"

namespace {

constexpr int32_t kDispCheckBox = 7;

struct Located {
    Cy_RawCell* cell = nullptr;
    int32_t row = Cy_Grid::kNoRow, pivot = Cy_Grid::kNoPivot, index = -1, band = Cy_Grid::kNoBand;
};

Located Locate(Cy_Grid& g, const Cy_Point& point)
{
    Located at;
    (void)g.CheckBoundCell(&at.cell, nullptr, at.row, at.pivot, at.index, at.band, point, 1, 0);
    return at;
}

// Inside with the right and bottom edges left out.
bool Inside(const Cy_Rect& r, const Cy_Point& p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

int32_t Cy_Grid::SetClickPoint(const Cy_Point& point)
{
    const Located at = Locate(*this, point);
    std::copy(m_clicked, m_clicked + 5, m_clicked + 5);
    m_clicked[0] = at.row;
    m_clicked[1] = at.pivot;
    m_clicked[2] = at.index;
    m_clicked[3] = at.cell ? at.cell->GetCol() : -1;
    m_clicked[4] = at.cell ? at.cell->GetRow() : -1;
    return at.row == kNoRow || at.pivot == kNoPivot || at.index == -1 ? 0 : 1;
}

int32_t Cy_Grid::IsInCurrentCell() { return IsInCurrentCell(m_ptMouse); }

int32_t Cy_Grid::IsInCurrentCell(const Cy_Point& point)
{
    const Located at = Locate(*this, point);
    return at.row == m_current.m_nRow && at.pivot == m_current.m_nPivot && at.index == m_current.m_nCell ? 1 : 0;
}

int32_t Cy_Grid::IsInClickedCell() { return IsInClickedCell(m_ptMouse); }

int32_t Cy_Grid::IsInClickedCell(const Cy_Point& point)
{
    const Located at = Locate(*this, point);
    return at.row == m_clicked[0] && at.pivot == m_clicked[1] && at.index == m_clicked[2] ? 1 : 0;
}

Cy_XString Cy_Grid::GetClickItem()
{
    const int32_t row = m_clicked[0], pivot = m_clicked[1];
    Cy_RawCell* raw = GetCell(m_clicked[2], row, pivot);
    auto* cell = static_cast<Cy_Cell*>(raw);
    if (!cell)
        return Cy_XString();
    // The content rectangle, measured at the current row and pivot.
    Cy_Rect work;
    Cy_Rect content = GetCellRect(work, cell, nullptr, GetBand(row), m_current.m_nRow, m_current.m_nPivot, 0, 0);
    (void)GetCellRectBorder(content, cell, nullptr, m_current.m_nRow, m_current.m_nPivot,
                            dynamic_cast<Cy_Object*>(cell->GetValueObject(kLine)),
                            dynamic_cast<Cy_Object*>(cell->GetValueObject(kLinetype)));
    (void)GetCellRectPadding(content, cell, nullptr, m_current.m_nRow, m_current.m_nPivot,
                             dynamic_cast<Cy_Object*>(cell->GetValueObject(kPadding)));
    if (!Inside(content, m_ptMouse))
        return Cy_XString(g_Enum_GridClickItem.ConvToName(16));
    if (GetCellDispType(cell, row, pivot, 0) == kDispCheckBox) {
        Cy_GridCheckInfo box;
        box.size = 12;
        box.align = 1 | 4;
        box.value = 1;
        Cy_Rect rect = content;
        if (CheckCheckCell(cell, rect, &box, m_current.m_nRow, m_current.m_nPivot, m_ptMouse) >= 0)
            return Cy_XString(g_Enum_GridClickItem.ConvToName(4));
    }
    // The text, image and control parts are told apart where the cell
    // painter lays them out.
    return Cy_XString();
}

int32_t Cy_Grid::CheckBoundSubCell(Cy_RawCell* cell, Cy_RawCell** subCell, Cy_Rect* rect, int32_t row, int32_t pivot,
                                   int32_t& subRow, int32_t& subCol, int32_t& subIndex, const Cy_Point& point,
                                   int evaluate)
{
    if (subCell)
        *subCell = nullptr;
    subRow = subCol = subIndex = -1;
    if (rect)
        *rect = Cy_Rect();
    Cy_CellBand* band = GetBand(row);
    if (!cell || !subCell || !band)
        return 0;
    Cy_Rect last;
    for (int i = 0; i < cell->SubCount(); ++i) {
        Cy_Cell* sub = cell->SubGet(i);
        if (!sub)
            continue;
        Cy_Rect work;
        last = GetCellRect(work, cell, sub, band, row, pivot, 0, 0);
        if (Inside(last, point)) {
            subIndex = i;
            subRow = sub->GetRow();
            subCol = sub->GetCol();
            *subCell = evaluate ? GetEditCell(sub, row, pivot, 1) : sub;
            break;
        }
    }
    if (rect)
        *rect = last;
    return 1;
}
