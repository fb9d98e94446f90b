// Cy_Grid: the finer questions of what lies under the mouse. The cell
// locator (CheckBoundCell) names the cell; here the grid records the
// clicked cell, tells whether a point lies in the current or the clicked
// cell, finds the sub-cell under a point and names the clicked part of a
// cell for the click infos' "clickitem": the border and padding, the
// text, the image or the control, where the cell painter lays them out.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Format/Cy_CellProps.h"
#include "lumsheet/Keywords/Cy_GridKeywords.h"
#include "Paint/Cy_GridPaint_p.h"

#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumcore/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Raster/Cy_StaticFontRender.h"

using namespace cy_grid_paint;

namespace {

// The click items of g_Enum_GridClickItem.
constexpr int32_t kItemImage = 1, kItemText = 2, kItemControl = 4, kItemBorder = 16;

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
        return Cy_XString(g_Enum_GridClickItem.ConvToName(kItemBorder));
    const int32_t type = GetCellDispType(cell, row, pivot, 0);
    const int32_t item = GetContentClickItem(GetEditCell(cell, row, pivot, 1), type, content, row, pivot);
    return item ? Cy_XString(g_Enum_GridClickItem.ConvToName(item)) : Cy_XString();
}

// Which part of a cell's content lies under the mouse, laid out as the
// cell painter lays it out: the text parts and the image by their measured
// extent placed by their alignment, the control's box around them.
int32_t Cy_Grid::GetContentClickItem(Cy_RawCell* cell, int32_t type, const Cy_Rect& content, int32_t row,
                                     int32_t pivot)
{
    if (!cell)
        return 0;
    Cy_GridStyleInfo& body = m_styleBody;
    int32_t align = GetDefAlign(dynamic_cast<Cy_Cell*>(cell), row, pivot);
    if (Cy_AlignPtr own = Pick(*cell, kAlign, body.align))
        align = own->GetValue(align & kAlignHorz, align & kAlignVert);
    const int32_t textFlags = CellTextFlags(*cell, body);
    const Cy_VGFontInfo font = FontInfoOf(Pick(*cell, kFont, body.font));
    const Cy_Point& at = m_ptMouse;
    const auto onText = [&](const Cy_XString& text, const Cy_Rect& area, int32_t textAlign) {
        return Inside(PlaceText(font, text, area, textAlign), at);
    };
    switch (type) {
    case kDispCheckBox: {
        Cy_GridCheckInfo& info = GetCheckInfo(cell, align, textFlags, row, pivot, 1);
        Cy_Rect box = content;
        return CheckCheckCell(cell, box, &info, m_current.m_nRow, m_current.m_nPivot, at) >= 0 ? kItemControl : 0;
    }
    case kDispCombo:
    case kDispDate: {
        Cy_GridComboInfo& info = type == kDispCombo ? GetComboInfo(cell, align, textFlags, row, pivot, 1)
                                                    : GetDateInfo(cell, align, textFlags, row, pivot, 1);
        const int flags = GetCellContentFlags(cell, type, BuildSuppInfo(cell, info.text, content, row, pivot),
                                              info.ctrlDisplay);
        if (!(flags & 1) || info.text.IsEmpty())
            return kItemControl;
        const bool look = flags & 2;
        const Cy_Rect area = look ? Inclusive(GetComboParts(content, info).text) : Inclusive(content);
        return onText(info.text, area, GetComboTextAlign(info, look)) ? kItemText : kItemControl;
    }
    case kDispButton:
    case kDispBar: {
        Cy_GridButtonInfo& info = type == kDispButton
                                      ? GetButtonInfo(cell, align, textFlags, row, pivot, 1)
                                      : static_cast<Cy_GridButtonInfo&>(GetBarInfo(cell, align, textFlags, row,
                                                                                   pivot, 1));
        const int flags = GetCellContentFlags(cell, type, BuildSuppInfo(cell, info.text, content, row, pivot), 0);
        // A bar is a control only where its control shows.
        if (flags == 0 || (type == kDispBar && !(flags & 2)))
            return 0;
        Cy_Rect area = content;
        if ((flags & 2) && info.margin)
            (void)GetRectDeflateMargin(area, info.margin.Get(), 1);
        return !info.text.IsEmpty() && onText(info.text, Inclusive(area), info.align) ? kItemText : kItemControl;
    }
    case kDispImage: {
        Cy_GridImageInfo& info = GetImageInfo(cell, align, textFlags, row, pivot, 1);
        const int flags = GetCellContentFlags(cell, type, BuildSuppInfo(cell, info.text, content, row, pivot), 0);
        int width = 0, height = 0;
        if (!(flags & 1) || !info.image || Cy_Painter::GetImageSize(info.image, &width, &height, 0) < 0)
            return 0;
        return Inside(PlaceExtent(Inclusive(content), width, height, info.align), at) ? kItemImage : 0;
    }
    case kDispTree: return 0;
    default: {
        Cy_GridTextInfo& info = GetTextInfo(cell, align, textFlags, row, pivot, 1);
        const int flags = GetCellContentFlags(cell, type, BuildSuppInfo(cell, info.dispText, content, row, pivot),
                                              info.ctrlDisplay);
        if (!(flags & 1) || info.dispText.IsEmpty())
            return 0;
        Cy_Rect area = Inclusive(content);
        int32_t textAlign = align;
        if (flags & 2) {
            if (info.ctrlPadding)
                (void)GetRectDeflatePadding(area, info.ctrlPadding.Get(), 1);
            textAlign = FitTextAlign(font, info.dispText, area, AlignOf(info.ctrlAlign.Get(), 4, 1, 1));
        }
        return onText(info.dispText, area, textAlign) ? kItemText : 0;
    }
    }
}

Cy_Rect Cy_Grid::PlaceExtent(const Cy_Rect& area, int width, int height, int32_t align)
{
    // Integer halves round toward zero, also for a text wider than its
    // area.
    int left = area.left, top = area.top;
    if (align & 4)
        left += (area.Width() - width) / 2;
    else if (align & 8)
        left = area.right - width;
    if (align & 1)
        top += (area.Height() - height) / 2;
    else if (align & 2)
        top = area.bottom - height;
    return Cy_Rect(left, top, left + width, top + height);
}

Cy_Rect Cy_Grid::PlaceText(const Cy_VGFontInfo& font, const Cy_XString& text, const Cy_Rect& area, int32_t align)
{
    Cy_Rect extent;
    Cy_StaticFontRender measure;
    if (text.IsEmpty() || measure.GetTextExtent(&extent, text, &font) < 0)
        return Cy_Rect();
    return PlaceExtent(area, extent.Width(), extent.Height(), align);
}

int32_t Cy_Grid::FitTextAlign(const Cy_VGFontInfo& font, const Cy_XString& text, const Cy_Rect& area, int32_t align)
{
    Cy_Rect extent;
    Cy_StaticFontRender measure;
    if (text.IsEmpty() || measure.GetTextExtent(&extent, text, &font) < 0)
        return align;
    if (extent.Height() > area.Height())
        align &= ~kAlignVert;
    if (extent.Width() > area.Width())
        align &= ~kAlignHorz;
    return align;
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
