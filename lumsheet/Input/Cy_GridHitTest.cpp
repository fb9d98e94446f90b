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
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Raster/Cy_StaticFontRender.h"

using namespace cy_grid_paint;

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include <algorithm>

namespace {

// The click items of g_Enum_GridClickItem.
constexpr int32_t kItemImage = 1, kItemText = 2, kItemControl = 4, kItemTreeButton = 8, kItemBorder = 16;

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

// Inside with the right and bottom edges counted: the tree's button and
// check box are small targets.
bool InsideInclusive(const Cy_Rect& r, const Cy_Point& p)
{
    return p.x >= r.left && p.x <= r.right && p.y >= r.top && p.y <= r.bottom;
}

Cy_XString ItemName(int32_t item) { return item ? Cy_XString(g_Enum_GridClickItem.ConvToName(item)) : Cy_XString(); }

// Whether a one-line measure took place. What the measures answer is the
// first glyph's right bearing, which many faces make negative ("r", "f",
// "y"), not a status; a measure that found no text or no face leaves the
// extent as it was, empty.
bool Measured(int /*firstGlyphBearing*/, const Cy_Rect& extent) { return extent.Height() > 0; }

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
    // The content rectangle, measured at the current row and pivot; what
    // the cell leaves unset of its line and padding the body band gives.
    Cy_Rect work;
    Cy_Rect content = GetCellRect(work, cell, nullptr, GetBand(row), m_current.m_nRow, m_current.m_nPivot, 0, 0);
    (void)InsetSuppText(content, cell, m_current.m_nRow, m_current.m_nPivot);
    const Cy_CellEdit& editor = m_cellEdit;
    if (editable && editor.m_bEditing && editor.m_pEditCell == raw && editor.m_nRow == row &&
        editor.m_nPivot == pivot)
        return ItemName(EditorClickItem(cell, content, row, pivot));
    if (!Inside(content, m_ptMouse))
        return ItemName(kItemBorder);
    const int32_t type = GetCellDispType(cell, row, pivot, 0);
    return ItemName(GetContentClickItem(GetEditCell(cell, row, pivot, 1), type, content, row, pivot));
}

// A cell the editor holds answers by its edit type as it stands ("normal"
// not resolved): a tree by its button and box, elsewhere its border; a
// check box by its box; any other editor nothing.
int32_t Cy_Grid::EditorClickItem(Cy_Cell* cell, const Cy_Rect& content, int32_t row, int32_t pivot)
{
    switch (GetCellEditType(cell, row, pivot, 0)) {
    case Cy_CellEdit::kEditTree: return TreeClickItem(cell, row, pivot, true);
    case Cy_CellEdit::kEditCheckBox:
        return GetContentClickItem(GetEditCell(cell, row, pivot, 1), kDispCheckBox, content, row, pivot);
    default: return 0;
    }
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
    case kDispTree:
        return TreeClickItem(cell, row, pivot);
    case kDispCheckBox: {
        Cy_GridCheckInfo& info = GetCheckInfo(cell, align, textFlags, row, pivot, 1);
        // The box lies where the painter puts it, in the content rectangle
        // with its right and bottom edges.
        Cy_Rect box = Inclusive(content);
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
    if (text.IsEmpty() || !Measured(measure.GetTextExtent(&extent, text, &font), extent))
        return Cy_Rect();
    return PlaceExtent(area, extent.Width(), extent.Height(), align);
}

int32_t Cy_Grid::FitTextAlign(const Cy_VGFontInfo& font, const Cy_XString& text, const Cy_Rect& area, int32_t align)
{
    Cy_Rect extent;
    Cy_StaticFontRender measure;
    if (text.IsEmpty() || !Measured(measure.GetTextExtent(&extent, text, &font), extent))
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

// --- the tree cell's parts -------------------------------------------------------------------------------

Cy_Rect Cy_Grid::GetTreeContentRect(Cy_RawCell* cell, int32_t row, int32_t pivot)
{
    Cy_Rect work;
    Cy_Rect content = GetCellRect(work, cell, nullptr, m_pBody, row, pivot, 0, 0);
    if (!cell)
        return content;
    Cy_GridStyleInfo* band = GetDefStyleBand(GetCellBandType(dynamic_cast<Cy_Cell*>(cell), row, pivot, 0));
    const auto own = [cell](int prop, Cy_Object* fallback) {
        Cy_Object* value = cell->GetEffectiveValue(prop);
        return value && cell->IsEffectiveSet(prop) ? value : fallback;
    };
    (void)GetCellRectBorder(content, cell, nullptr, row, pivot, own(kLine, band ? band->line.value.Get() : nullptr),
                            own(kLinetype, band ? band->linetype.value.Get() : nullptr));
    (void)GetCellRectPadding(content, cell, nullptr, row, pivot,
                             own(kPadding, band ? band->padding.value.Get() : nullptr));
    return content;
}

int32_t Cy_Grid::ApplyTreeItemVMargin(Cy_Rect& rect, const Cy_GridTreeInfo* info)
{
    if (!info || info->useLine)
        return -1;
    const TreeMargins margin = GetTreeMargins();
    if (!margin.set)
        return 0;
    if (margin.top > margin.bottom)
        rect.top += margin.top;
    else if (margin.bottom > margin.top)
        rect.bottom -= margin.bottom;
    return 0;
}

void Cy_Grid::GetTreeItemMargins(int& left, int& top, int& right, int& bottom, const Cy_GridTreeInfo* info)
{
    left = top = right = bottom = 0;
    const TreeMargins margin = info && !info->useLine ? GetTreeMargins() : TreeMargins();
    if (!margin.set)
        return;
    left = margin.left;
    top = margin.top;
    right = margin.right;
    bottom = margin.bottom;
}

void Cy_Grid::GetTreeButtonMargins(int& left, int& right, const Cy_GridTreeInfo* info)
{
    left = right = 0;
    if (!info || !info->useLine || info->connectorLength - info->leftGap >= info->buttonWidth / 2 - 1)
        return;
    const TreeMargins margin = GetTreeMargins();
    left = margin.set ? std::max(margin.left, 2) : 2;
    right = margin.set ? std::max(margin.right, 2) : 2;
}

int32_t Cy_Grid::CheckTreeButton(Cy_RawCell* cell, Cy_Rect& rect, Cy_GridTreeInfo* info, int32_t row, int32_t pivot,
                                 const Cy_Point& point)
{
    if (row < 0 || !info || m_wMouseDragStatus.current != 0)
        return -1;
    Cy_Rect content = GetTreeContentRect(cell, row, pivot);
    content = Cy_Rect(content.left - 1, content.top - 1, content.right + 1, content.bottom + 1);
    (void)ApplyTreeItemVMargin(content, info);
    int padLeft = 0, padRight = 0;
    GetTreeButtonMargins(padLeft, padRight, info);
    const int32_t size = info->buttonWidth;
    rect.left = content.left + info->leftGap +
                std::max(0, info->level - info->startLevel) * (info->indent + padLeft + padRight);
    rect.right = rect.left + size;
    rect.top = content.top + static_cast<int32_t>(content.Height() - size) / 2;
    rect.bottom = rect.top + size;
    // A row without a button still leaves the place of one: the check box
    // test goes on from there.
    if (info->buttonImage && InsideInclusive(rect, point))
        return info->state;
    rect.left += 1;
    rect.right -= 1;
    rect.top = content.top;
    rect.bottom = content.bottom;
    return -1;
}

int32_t Cy_Grid::CheckTreeCheck(Cy_RawCell*, Cy_Rect& rect, Cy_GridTreeInfo* info, int32_t row, int32_t,
                                const Cy_Point& point)
{
    if (row < 0 || !info || m_wMouseDragStatus.current != 0)
        return -1;
    int left = 0, top = 0, right = 0, bottom = 0;
    GetTreeItemMargins(left, top, right, bottom, info);
    if (info->useLine)
        rect.left += info->buttonWidth / 2 + info->connectorLength - 4;
    else
        rect.left += info->buttonWidth + right + left;
    (void)ApplyTreeItemVMargin(rect, info);
    int padLeft = 0, padRight = 0;
    GetTreeButtonMargins(padLeft, padRight, info);
    rect.left += padLeft + padRight;
    const int32_t size = m_treeCheckStyle.size;
    rect.right = rect.left + size;
    rect.top += static_cast<int32_t>(rect.Height() - size) / 2;
    rect.bottom = rect.top + size;
    return InsideInclusive(rect, point) ? info->checkValue : -1;
}

int32_t Cy_Grid::TreeClickItem(Cy_RawCell* cell, int32_t row, int32_t pivot, bool editorCase)
{
    const int32_t currentRow = m_current.m_nRow, currentPivot = m_current.m_nPivot;
    Cy_RawCell* shown = GetEditCell(dynamic_cast<Cy_Cell*>(cell), row, pivot, 1);
    Cy_GridTreeInfo* info = GetTreeInfo(shown, GetDefAlign(dynamic_cast<Cy_Cell*>(cell), row, pivot), 0, currentRow,
                                        currentPivot, 1);
    Cy_Rect rect;
    // A state or check value below -1 ends the search with nothing.
    if (const int32_t button = CheckTreeButton(shown, rect, info, row, pivot, m_ptMouse); button != -1)
        return button >= 0 ? kItemTreeButton : 0;
    if (info->useCheckBox) {
        if (const int32_t check = CheckTreeCheck(shown, rect, info, currentRow, currentPivot, m_ptMouse); check != -1)
            return check >= 0 ? kItemControl : 0;
    }
    // Under the editor the rest of the cell is its border.
    if (editorCase)
        return kItemBorder;
    // The image and the text where the painter puts them.
    const Cy_Rect content = GetTreeContentRect(shown, currentRow, currentPivot);
    const TreeLayout layout = LayoutTreeItem(content.left, content.top, content.bottom, *info);
    if (info->useImage && info->itemImage) {
        Cy_Rect image = layout.image;
        const int32_t spare = static_cast<int32_t>(content.Height()) + 1 - layout.imageHeight;
        image.top = (info->align & 3) == 1 ? content.top + spare / 2 : (info->align & 3) == 2 ? content.top + spare : content.top;
        image.bottom = image.top + layout.imageHeight;
        if (Inside(Cy_Rect(image.left, image.top, image.right + 1, image.bottom + 1), m_ptMouse))
            return kItemImage;
    }
    Cy_Painter* painter = GetPainter();
    const Cy_Font* font = dynamic_cast<const Cy_Font*>(shown ? shown->GetEffectiveValue(kFont) : nullptr);
    if (!font)
        font = m_styleBody.font.value ? m_styleBody.font.value.Get() : m_styleGrid.font.value.Get();
    Cy_Rect extent;
    if (!painter || !font || info->text.IsEmpty() ||
        !Measured(painter->GetTextExtent(font->GetFontInfo(), &extent, info->text), extent))
        return 0;
    const int32_t spare = static_cast<int32_t>(content.Height() - extent.Height());
    const int32_t top = (info->align & 3) == 1 ? content.top + spare / 2 : (info->align & 3) == 2 ? content.top + spare : content.top;
    const Cy_Rect text(layout.text - 3, top - 3, layout.text + static_cast<int32_t>(extent.Width()) + 3,
                       top + static_cast<int32_t>(extent.Height()) + 3);
    return Inside(text, m_ptMouse) ? kItemText : 0;
}
