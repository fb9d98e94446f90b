// What the grid's row and cell painters share: the clips that keep a
// partly scrolled cell inside the scrolling area, the tests of a cell
// against the outer edges of its band and of the columns (which decide
// which neighbour draws a shared line), the pixels of a cell or row
// scrolled out of view, and the cell background.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include <algorithm>

namespace {

// A cell's format row and column, plus its sub-cell's; -1 without a cell.
int32_t CellFormatRow(const Cy_RawCell* cell, const Cy_RawCell* subCell)
{
    return cell ? cell->GetRow() + (subCell ? subCell->GetRow() : 0) : -1;
}

int32_t CellFormatCol(const Cy_RawCell* cell, const Cy_RawCell* subCell)
{
    return cell ? cell->GetCol() + (subCell ? subCell->GetCol() : 0) : -1;
}

bool IsEmpty(const Cy_Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

// A background that fills its colour and nothing else: a colour that asks
// for no gradient, and no image item that an image could be drawn from.
bool IsPlainFill(const Cy_BackGround& background)
{
    const Cy_Color* colour = background.GetColor();
    if (!colour || colour->GetKind() == Cy_Color::KindGradation)
        return false;
    const Cy_Picture* picture = background.GetImage();
    const Cy_ImagePtr image = picture ? picture->GetImageObject() : Cy_ImagePtr();
    return !image || !image->GetImageItem();
}

}  // namespace

// --- clips ----------------------------------------------------------------------------------------

int32_t Cy_Grid::BeginCellClip(Cy_Painter* painter, int left, int top, int right, int bottom, int edges)
{
    if (!painter)
        return 0;
    if (edges & 0x01)
        top = std::max(top, m_layout.m_rcScrollRows.top);
    if (edges & 0x02)
        bottom = std::min(bottom, m_layout.m_rcScrollRows.bottom);
    if (edges & 0x04)
        left = std::max(left, m_layout.m_rcScrollCols.left);
    if (edges & 0x08)
        right = std::min(right, m_layout.m_rcScrollCols.right);
    painter->BeginClipping();
    painter->SetClippingRect(Cy_Rect(left, top, right + 1, bottom + 1));
    return 0;
}

int32_t Cy_Grid::BeginBorderClip(Cy_Painter* painter, int left, int top, int right, int bottom, int edges)
{
    return BeginCellClip(painter, left, top, right, bottom, edges);
}

int32_t Cy_Grid::BeginPlainClip(Cy_Painter* painter, int left, int top, int right, int bottom, int)
{
    return BeginCellClip(painter, left, top, right, bottom, 0);
}

int32_t Cy_Grid::EndCellClip(Cy_Painter* painter, const Cy_Rect&)
{
    if (painter)
        painter->EndClipping();
    return 0;
}

// --- edge tests -------------------------------------------------------------------------------------

bool Cy_Grid::IsCellTopEdge(int32_t row, const Cy_RawCell* cell, const Cy_RawCell* subCell) const
{
    const int32_t r = CellFormatRow(cell, subCell);
    const bool headRows = m_pRows && m_pRows->CountHead() > 0;
    if (row == kRowHead || row == kRowSumm)
        return r == 0 && headRows;
    return row == 0 && r == 0 && !headRows;
}

bool Cy_Grid::IsCellLeftEdge(int32_t pivot, const Cy_RawCell* cell, const Cy_RawCell* subCell) const
{
    const int32_t c = CellFormatCol(cell, subCell);
    const bool leftCols = m_pCols && m_pCols->CountLeft() > 0;
    if (pivot == kPivotLeft || pivot == kPivotRight)
        return c == 0 && leftCols;
    return pivot == 0 && c == 0 && !leftCols;
}

bool Cy_Grid::IsCellBottomOfBand(int32_t row, const Cy_RawCell* cell, const Cy_RawCell* subCell, int body) const
{
    if (!cell || !m_pRows)
        return false;
    const int32_t end = subCell ? cell->GetRow() + subCell->GetRow() + subCell->GetRowSpan()
                                : cell->GetRow() + cell->GetRowSpan();
    if (body)
        return row >= 0 && end == m_pRows->CountBody();
    return row == kRowSumm && end == m_pRows->CountSumm();
}

bool Cy_Grid::IsCellRightOfColumns(int32_t pivot, const Cy_RawCell* cell, const Cy_RawCell* subCell, int body) const
{
    if (!cell || !m_pCols)
        return false;
    const int32_t end = CellFormatCol(cell, subCell) + (subCell ? subCell->GetColSpan() : cell->GetColSpan());
    if (body)
        return pivot >= 0 && end == m_pCols->Count() - m_pCols->CountRight();
    return pivot == kPivotRight && end == m_pCols->Count();
}

// --- hidden sizes -------------------------------------------------------------------------------------

int32_t Cy_Grid::GetCellHiddenSize(int32_t row, int32_t pivot, Cy_RawCell* cell, Cy_RawCell* subCell)
{
    Cy_CellBand* band = row >= 0 ? m_pBody : row == kRowHead ? m_pHead : m_pSumm;
    Cy_Rect work;
    const Cy_Rect visible = GetCellRect(work, cell, subCell, band, row, pivot, 1, 0);
    const Cy_Rect full = GetCellRect(work, cell, subCell, band, row, pivot, 0, 0);
    if (IsEmpty(visible) || IsEmpty(full))
        return -1;
    return (full.Width() - visible.Width()) * 65536 + (full.Height() - visible.Height());
}

int32_t Cy_Grid::GetCellHiddenHeight(int32_t row, int32_t pivot, Cy_RawCell* cell, Cy_RawCell* subCell)
{
    Cy_CellBand* band = row >= 0 ? m_pBody : row == kRowHead ? m_pHead : m_pSumm;
    Cy_Rect work;
    const Cy_Rect visible = GetCellRect(work, cell, subCell, band, row, pivot, 1, 0);
    const Cy_Rect full = GetCellRect(work, cell, subCell, band, row, pivot, 0, 0);
    if (visible.Height() <= 0 || full.Height() <= 0)
        return -1;
    return full.Height() - visible.Height();
}

int32_t Cy_Grid::GetCellHiddenWidth(int32_t row, int32_t pivot, Cy_RawCell* cell, Cy_RawCell* subCell)
{
    Cy_CellBand* band = row >= 0 ? m_pBody : row == kRowHead ? m_pHead : m_pSumm;
    Cy_Rect work;
    const Cy_Rect visible = GetCellRect(work, cell, subCell, band, row, pivot, 1, 0);
    const Cy_Rect full = GetCellRect(work, cell, subCell, band, row, pivot, 0, 0);
    if (visible.Width() <= 0 || full.Width() <= 0)
        return -1;
    return full.Width() - visible.Width();
}

int32_t Cy_Grid::GetRowHiddenHeight(int32_t row)
{
    Cy_Rect work;
    const Cy_Rect visible = GetRowRect(work, row, 1);
    const Cy_Rect full = GetRowRect(work, row, 0);
    if (visible.Height() <= 0 || full.Height() <= 0)
        return -1;
    return full.Height() - visible.Height();
}

// --- background ---------------------------------------------------------------------------------------

int32_t Cy_Grid::DrawCellBackGround(Cy_Painter* painter, Cy_Rect rect, Cy_BackGroundPtr& background,
                                    Cy_GradationsPtr& gradation)
{
    if (!painter)
        return 0;
    rect.right += 1;
    rect.bottom += 1;
    // The cell's line type word, left by DrawCell and used once: a cell
    // with horizontal lines only ("onlyhorz") starts its background one
    // pixel further right.
    if (m_nDrawFlags & 0x01) {
        if (m_nDrawFlags == 0x01)
            rect.left += 1;
        m_nDrawFlags &= ~0x01;
    }
    // Most cells fill a plain colour: no gradient to lay over the rectangle
    // and no image to place, so the fill goes straight to the painter.
    if (background && IsPlainFill(*background)) {
        painter->FillRectangle(Cy_Brush(background->GetColor()->GetColorref()), rect);
        return 0;
    }
    if (DrawBackGround(painter, rect, background.Get(), gradation.Get()) == 0)
        (void)DrawBackGroundImage(painter, rect, background.Get(), 0);
    return 0;
}
