// The tree cell's painting: the grid's tree record filled for the grid
// and for each row (GetTreeInfo), the tree part of one cell (connector
// lines, open or close button, check box, item image, text) and the order
// in which a tree grid paints its body rows.
//
// Connector lines need to know, for each painted row, which tree levels
// continue below it. The record's level markers carry that: feeding a row
// of level L adds one to marker L and forgets every deeper marker, so
// after the rows below a row were fed,
//
//   marker L > 0    a later sibling follows: the vertical line runs on
//   marker L == 0   the row is the last child: the line stops at its middle
//   marker i >= 0   (i < L) the ancestor of level i has a later sibling
//
// Rows are therefore painted bottom-up. The rows below the view are not
// fed one by one: their effect on the markers is seeded from the levels
// the last reset cached (Cy_GridTreeLevels), in at most one step per
// level, so a paint costs the same whatever lies below the view.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Format/Cy_CellProps.h"

#include "lumwidgets/Common/Cy_WidgetDraw.h"

#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Fills one tree record per grid and paints tree cells from it. GetTreeInfo refreshes the
// grid-wide settings, then FillTreeRow adds the row's text, level, state and images and feeds its
// level into the markers. LayoutTreeItem turns the record into positions, and DrawTreeItem draws
// lines, button, check box, image and text at them. DrawTreeRows sets the order of a paint: reset,
// first row, seed from the rows below, then the view upwards. The markers are running state, so a
// row must be fed after the rows below it and only once per paint.
constexpr int32_t kDispTree = 13;
constexpr int32_t kDefaultLineSize = 10;
constexpr int32_t kBelowStartOffset = 6;

int32_t Clamp(int32_t value, int32_t low, int32_t high) { return std::max(low, std::min(value, high)); }

// Sides count by their size without sign, so -3 gives 3; a missing, empty or null side gives 0.
int32_t SideValue(const Cy_Scalar* side)
{
    return side && !side->GetValue().IsEmptyOrNull() ? std::abs(side->GetValue().Deref().ToInt32()) : 0;
}

int32_t ImageWidth(void* image)
{
    int width = 0, height = 0;
    return image && Cy_Painter::GetImageSize(image, &width, &height, 0) >= 0 ? width : 0;
}

}  // namespace

// --- what the tree reads from styles -------------------------------------------------------------

Cy_ObjectPtr Cy_Grid::TreeStyleValue(Cy_StyleProperty& holder, const char* name)
{
    // The grid's own value first, then what the style sheets give.
    if (holder.IsNotNull() && CyIsStyleValueSet(holder.GetObject()))
        return Cy_ObjectPtr(holder.GetObject());
    // The result may hold no object or one of another type. Callers cast it dynamically and test
    // the cast, and keep the returned pointer in a local while they read through it.
    const Cy_Variant value = GetStyleValue(holder, Cy_XString(name), nullptr);
    return Cy_ObjectPtr(value.Deref().ToObject());
}

Cy_Grid::TreeMargins Cy_Grid::GetTreeMargins()
{
    TreeMargins m;
    const Cy_ObjectPtr held = TreeStyleValue(m_styleTreeItemMargin, "treeitemmargin");
    const auto* margin = dynamic_cast<const Cy_Margin*>(held.Get());
    // Leaves set at 0, which lets callers tell a missing margin from one whose sides are all 0.
    if (!margin || !CyIsStyleValueSet(margin))
        return m;
    m.set = 1;
    m.left = SideValue(margin->GetLeft());
    m.top = SideValue(margin->GetTop());
    m.right = SideValue(margin->GetRight());
    m.bottom = SideValue(margin->GetBottom());
    return m;
}

void* Cy_Grid::TreeStyleImage(Cy_StyleProperty& holder, const char* name)
{
    const Cy_ObjectPtr held = TreeStyleValue(holder, name);
    return cy_widget_draw::DecodedImage(dynamic_cast<const Cy_Picture*>(held.Get()));
}

int32_t Cy_Grid::TreeCellValue(Cy_RawCell* cell, int prop, int32_t raw, int32_t pivot)
{
    // The variant held is not read; the result comes from GetScalarValue below. The holder is
    // asked for this raw row first, so keep the two calls in this order.
    if (auto* source = dynamic_cast<Cy_Cell*>(cell)) {
        Cy_Variant held;
        (void)source->GetHolder(prop)->GetRealValue(this, held, raw, pivot);
    }
    return cell ? cell->GetScalarValue(prop) : 0;
}

void* Cy_Grid::TreeCellImage(Cy_RawCell* cell, int prop, int32_t raw, int32_t pivot, void* fallback)
{
    if (auto* source = dynamic_cast<Cy_Cell*>(cell)) {
        Cy_Variant held;
        (void)source->GetHolder(prop)->GetRealValue(this, held, raw, pivot);
    }
    void* own = cell ? cy_widget_draw::DecodedImage(dynamic_cast<const Cy_Picture*>(cell->GetValueObject(prop)))
                     : nullptr;
    return own ? own : fallback;
}

// --- the record ------------------------------------------------------------------------------------

void Cy_Grid::RefreshTreeSettings(Cy_RawCell* cell)
{
    Cy_GridTreeInfo& t = m_treeInfo;
    const TreeMargins margin = GetTreeMargins();
    int32_t lineSize = kDefaultLineSize;
    int32_t marginLeft = 0, marginRight = 0;
    // The line size is the cell's effective value, else the value set on its holder, else 10; a
    // negative size becomes 0.
    if (cell && m_bTreeUseLine) {
        const auto* size = dynamic_cast<const Cy_Scalar*>(cell->GetEffectiveValue(kTreelinesize));
        if (size && CyIsStyleValueSet(size))
            lineSize = std::max(0, size->GetValue().Deref().ToInt32());
        else if (auto* source = dynamic_cast<Cy_Cell*>(cell); source && source->GetHolder(kTreelinesize)->isSetted())
            lineSize = std::max(0, Cy_Variant(source->GetHolder(kTreelinesize)->GetSetValue()).ToInt32());
    }
    // Margins take part in the indent only when no lines are drawn; with lines the line size
    // decides it.
    if (!m_bTreeUseLine && margin.set) {
        marginLeft = margin.left;
        marginRight = margin.right;
        lineSize = 0;
    }
    t.useImage = m_bTreeUseImage;
    t.useCheckBox = m_bTreeUseCheckBox;
    t.useLine = m_bTreeUseLine;
    t.useButton = m_pTreeUseButton ? m_pTreeUseButton->GetCurValue() : 1;
    t.leftGap = 6;
    t.lineTop = -1;
    // With lines of the default size 10 a level is 16 pixels wide. Without lines, side margins of
    // 4 and 4 give 14, and no margin gives 6.
    t.indent = t.connectorLength = t.useLine ? lineSize + 6 : marginLeft + marginRight + 6;
    t.connectorOffset = 1;
    t.imageGap = t.gap1 = t.textGap = t.gap2 = 2;
    t.buttonWidth = 9;
    t.reserved = 24;
    // LayoutTreeItem sets this offset for a row below the start level and adds it for other rows,
    // so it must return to 0 with each refresh.
    t.leftOffset = 0;
    if (!t.useLine) {
        // A direction of -1 fails the kDirectTop test in DrawTreeItem, so no line is drawn. A
        // style of -1 still differs from kLineNone, so DrawTreeRows keeps painting bottom-up.
        t.lineDirect = -1;
        t.lineStyle = -1;
        t.lineWidth = 0;
    } else {
        const Cy_ObjectPtr typeHeld = TreeStyleValue(m_styleTreeLineType, "treelinetype");
        const Cy_ObjectPtr directHeld = TreeStyleValue(m_styleTreeLineDirect, "treelinedirect");
        const auto* type = dynamic_cast<const Cy_LineType*>(typeHeld.Get());
        const auto* direct = dynamic_cast<const Cy_Enum*>(directHeld.Get());
        t.lineDirect = direct && CyIsStyleValueSet(direct) && direct->GetCurValue() > 0 ? direct->GetCurValue()
                                                                                       : Cy_GridTreeInfo::kDirectTop;
        const Cy_Enum* style = type ? type->GetStyle() : nullptr;
        // Without a usable style the grid counts as having no lines, and DrawTreeRows then paints
        // top-down without seeding.
        t.lineStyle = style && CyIsStyleValueSet(style) ? style->GetCurValue() : Cy_GridTreeInfo::kLineNone;
        const Cy_Scalar* width = type ? type->GetWidth() : nullptr;
        t.lineWidth = width && !width->GetValue().IsEmptyOrNull() ? std::max(0, width->GetValue().Deref().ToInt32())
                                                                  : 1;
        t.lineColour = type && type->GetColor() ? type->GetColor()->GetColorref() : Cy_Colorref::FromValue(0xFF000000);
    }
    t.openButtonImage = TreeStyleImage(m_styleTreeOpenButtonImage, "treeopenbuttonimage");
    t.closeButtonImage = TreeStyleImage(m_styleTreeCloseButtonImage, "treeclosebuttonimage");
    t.collapseImage = TreeStyleImage(m_styleTreeCollapseImage, "treecollapseimage");
    t.expandImage = TreeStyleImage(m_styleTreeExpandImage, "treeexpandimage");
    t.itemImageDefault = TreeStyleImage(m_styleTreeItemImage, "treeitemimage");
    // Images 11 and 9 wide give a button width of 13. With lines of size 10 the connector becomes
    // 13 / 2 + 10 = 16 and the indent stays; without lines both become 13 plus the side margins.
    if (t.openButtonImage || t.closeButtonImage) {
        t.buttonWidth = std::max(ImageWidth(t.openButtonImage), ImageWidth(t.closeButtonImage)) + 2;
        if (!t.useLine)
            t.indent = t.connectorLength = t.buttonWidth + marginLeft + marginRight;
        else
            t.connectorLength = t.buttonWidth / 2 + lineSize;
    }
}

void Cy_Grid::FillTreeRow(Cy_RawCell& cell, int defaultAlign, int32_t row, int32_t pivot)
{
    Cy_GridTreeInfo& t = m_treeInfo;
    // Cell properties are read for the raw row, while the text, status and rectangles below take
    // the display row.
    const int32_t raw = GetRealRow(row);
    if (auto* source = dynamic_cast<Cy_Cell*>(&cell))
        t.text = GetCellDispText(source, row, pivot, 0, 0);
    else
        t.text = Cy_XString();
    t.align = defaultAlign;
    if (const auto* align = dynamic_cast<const Cy_Align*>(cell.GetEffectiveValue(kAlign));
        align && CyIsStyleValueSet(align))
        t.align = align->GetValue(defaultAlign & 12, defaultAlign & 3);

    const int32_t start = TreeCellValue(&cell, kTreestartlevel, raw, pivot);
    const int32_t level = TreeCellValue(&cell, kTreelevel, raw, pivot);
    t.startLevel = Clamp(start, 0, Cy_GridTreeInfo::kMaxLevel);
    // A negative start level shifts the levels up: start -1 and level 2 give level 3 over start 0.
    // The upper limit keeps the level inside levelMarkers. Nothing limits it from below, so the
    // feeding step tests for a negative level itself.
    t.level = std::min(start < 0 ? level - start : level, Cy_GridTreeInfo::kMaxLevel);
    // Takes the level as read, before the shift for a negative start, and before the cell is
    // drawn, so the row counts in its own lowest level.
    t.minLevel = std::min(t.minLevel, level);

    t.buttonImage = nullptr;
    t.itemImage = nullptr;
    t.halfRowAbove = 0;
    // The button and item images below are chosen by this state, so it has to be known first.
    t.state = GetTreeStatus(&cell, row);
    // Only "use" shows a button image; with "noclick" or "no" it stays null, as it does for a row
    // without children.
    if (t.useButton == 1)
        t.buttonImage = t.state == 0 ? t.openButtonImage : t.state == 1 ? t.closeButtonImage : nullptr;
    // FillTreeCheckStyle reads the record's align, so this must follow the alignment step above.
    if (t.useCheckBox) {
        t.checkValue = TreeCellValue(&cell, kTreecheck, raw, pivot);
        (void)FillTreeCheckStyle(&cell, row, pivot);
    }
    if (t.useImage) {
        if (t.state == 1)
            t.itemImage = TreeCellImage(&cell, kTreeexpandimage, raw, pivot, t.expandImage);
        else if (t.state == 0)
            t.itemImage = TreeCellImage(&cell, kTreecollapseimage, raw, pivot, t.collapseImage);
        else
            t.itemImage = TreeCellImage(&cell, kTreeitemimage, raw, pivot, t.itemImageDefault);
    }
    // The first row feeds nothing and has no row above to measure. Take levels 1, 2, 2, 1 from top
    // to bottom, fed from the bottom: the last row sets marker 1 to 0, the next sets marker 2 to 0
    // and so is a last child, the one above raises it to 1 and has a sibling, and the top one
    // raises marker 1 to 1 and clears marker 2 to -1.
    if (t.useLine && row > 0 && t.level >= 0) {
        Cy_Rect work;
        t.halfRowAbove = static_cast<int32_t>(GetCellRect(work, &cell, nullptr, m_pBody, row - 1, pivot, 0, 0).Height()) / 2;
        ++t.levelMarkers[t.level];
        for (int deeper = t.level + 1; deeper <= Cy_GridTreeInfo::kMaxLevel; ++deeper)
            t.levelMarkers[deeper] = -1;
        ++m_nTreeMarkerSteps;
    }
}

Cy_GridTreeInfo* Cy_Grid::GetTreeInfo(Cy_RawCell* cell, int defaultAlign, int, int32_t row, int32_t pivot, int)
{
    Cy_GridTreeInfo& t = m_treeInfo;
    // Without a cell a valid record is handed back untouched; only the call with row and pivot
    // both negative goes on to the reset.
    if (!cell && t.valid && (row >= 0 || pivot >= 0))
        return &t;
    RefreshTreeSettings(cell);
    // The reset must come before FillTreeRow, which adds to the markers and lowers minLevel.
    if (!t.valid || (row < 0 && pivot < 0))
        t.ResetMarkers();
    if (cell)
        FillTreeRow(*cell, defaultAlign, row, pivot);
    return &t;
}

int32_t Cy_Grid::FillTreeCheckStyle(Cy_RawCell* cell, int32_t row, int32_t pivot)
{
    // The box takes the check-box control's look; under the pointer, with
    // cells entered on a click or key, its hover and pressed looks.
    Cy_GridTreeCheckStyle& style = m_treeCheckStyle;
    // The status is lent to GetCheckInfo with this cell's hover or pressed look and put back right
    // after, so cells painted later do not inherit it.
    const int32_t status = m_drawCaches.checkStatus;
    if (cell && m_nAutoEnter != 0 && row >= 0 && cell->GetCurPseudo() == 17) {
        Cy_Rect button;
        (void)CheckTreeButton(cell, button, &m_treeInfo, row, pivot, m_ptMouse);
        if (CheckTreeCheck(cell, button, &m_treeInfo, row, pivot, m_ptMouse) != -1)
            m_drawCaches.checkStatus = 17;
        // With m_nCellClickBound at 2 a press anywhere in the cell gives the pressed look;
        // otherwise the status must already be 17.
        if (m_wMousePushStatus.current == kMousePushed && (m_nCellClickBound == 2 || m_drawCaches.checkStatus == 17))
            m_drawCaches.checkStatus = 15;
    }
    const Cy_GridCheckInfo& box = GetCheckInfo(cell, m_treeInfo.align, 17, row, pivot, 1);
    m_drawCaches.checkStatus = status;
    // LayoutTreeItem takes the box size from this copy and DrawTreeItem the rest, so the style
    // must be filled before either runs for the row.
    style.background = box.boxBackground;
    style.gradation = box.boxGradation;
    style.imageMode = box.boxImageMode;
    style.border = box.boxBorder;
    style.borderType = box.boxBorderType;
    style.image = box.checkImage;
    style.size = box.size;
    style.status = box.status;
    return style.status;
}

// --- the tree part of a cell ------------------------------------------------------------------------

Cy_Grid::TreeLayout Cy_Grid::LayoutTreeItem(int left, int top, int bottom, Cy_GridTreeInfo& t)
{
    TreeLayout l;
    const TreeMargins margin = GetTreeMargins();
    if (margin.set && !t.useLine) {
        l.marginLeft = margin.left;
        l.marginRight = margin.right;
        l.marginTop = margin.top;
        l.marginBottom = margin.bottom;
    }
    // Pads only where the connector is too short to clear half the button. A line size of 0 gives
    // connector 6 and 6 - 6 < 9 / 2 - 1, so 2 pixels go on each side unless the margin gives more
    // than 0; the default connector of 16 needs none.
    if (t.useLine && t.connectorLength - t.leftGap < t.buttonWidth / 2 - 1) {
        l.padLeft = margin.set && margin.left ? margin.left : 2;
        l.padRight = margin.set && margin.right ? margin.right : 2;
    }
    l.top = top;
    l.bottom = bottom;
    int x = left;
    // A row below the start level gets no lines and no button, only a fixed shift; its check box,
    // image and text are still laid out.
    if (t.level < t.startLevel) {
        t.leftOffset = kBelowStartOffset;
        x += kBelowStartOffset;
        l.belowStart = 1;
    } else {
        const int step = t.useLine ? t.indent + l.padLeft + l.padRight : t.indent;
        // With default lines, left 100, start 0 and level 2, the button starts at 100 + 2 * 16 + 0
        // + 6 = 138. The next part starts at 138 + 4 + 16 - 4 = 154, and without check box and
        // image the text starts at 158.
        x += (t.level - t.startLevel) * step + t.leftOffset + t.leftGap;
        if (!t.useLine) {
            // Only the larger of the two margins moves its edge; equal ones leave the height as it
            // is.
            if (l.marginTop > l.marginBottom)
                l.top += l.marginTop;
            else if (l.marginBottom > l.marginTop)
                l.bottom -= l.marginBottom;
        }
        l.button = x;
        x += t.useLine ? t.buttonWidth / 2 + t.connectorLength - 4 : t.buttonWidth + l.marginRight;
    }
    if (t.useLine)
        x += l.padLeft + l.padRight;
    if (t.useCheckBox) {
        x += l.marginLeft;
        const int size = m_treeCheckStyle.size;
        int y = l.top;
        // The low two bits of align place the box: 0 at the top, 1 in the middle, 2 at the bottom.
        // A box of 12 between 0 and 19 starts at 3 when centred.
        if ((t.align & 3) == 1)
            y = l.top + (l.bottom - l.top - size) / 2;
        else if ((t.align & 3) == 2)
            y = l.bottom - size;
        l.check = Cy_Rect(x, y, x + std::max(size, 0), y + std::max(size, 0));
        x = x + size + l.marginRight;
    }
    if (!t.useImage) {
        x += t.textGap;
    } else {
        x += t.imageGap + l.marginLeft;
        if (t.itemImage) {
            int width = 0, height = 0;
            (void)Cy_Painter::GetImageSize(t.itemImage, &width, &height, 0);
            // Without a check box the image moves 2 pixels back, which undoes the image gap; the
            // text position does not follow.
            const int at = t.useCheckBox ? x : x - 2;
            l.image = Cy_Rect(at, l.top, at + width, l.bottom);
            l.imageHeight = height;
            x += width + t.textGap + l.marginRight;
        } else {
            x += t.textGap;
        }
    }
    l.text = x + l.marginLeft + 2;
    return l;
}

void Cy_Grid::DrawTreeLines(Cy_Painter& painter, const Cy_Rect& cellRect, int x, const Cy_GridTreeInfo& t)
{
    Cy_Pen pen(t.lineColour, LineStyle2PenStyle(t.lineStyle));
    pen.SetWidth(t.lineWidth);
    pen.SetAntiAliasing(0);
    // For a cell at top 100 and 20 high this is 100 + 10 + 1 - 1 = 110. Horizontal stubs and the
    // ends of last children's vertical lines share it, so they meet.
    const int middle = cellRect.top + cellRect.Height() / 2 + t.connectorOffset - 1;
    int xButton = x + t.buttonWidth / 2 - 1;
    painter.DrawLine(pen, xButton, middle, xButton + t.connectorLength, middle);
    // Rows at the start level keep only the stub, unless a row of a smaller level has been met;
    // minLevel also covers the rows below the view through the seed.
    if (!(t.level > t.startLevel || (t.level == t.startLevel && t.minLevel < t.startLevel)))
        return;
    const int top = cellRect.top + t.lineTop;
    // The row has already been fed, so its own marker counts it: 0 is this row alone, more means a
    // sibling below.
    const bool lastChild = t.levelMarkers[t.level] == 0;
    painter.DrawLine(pen, xButton, top, xButton, lastChild ? middle : cellRect.bottom);
    // Walks left one indent per ancestor. From level 3 with the line at 141, level 2 is at 125 and
    // level 1 at 109; level 0 gets no line. An ancestor's line runs the full height, since its
    // next sibling lies further down.
    for (int i = t.level - 1; i >= 1; --i) {
        xButton -= t.indent;
        if (t.levelMarkers[i] >= 0 && i >= t.startLevel && t.minLevel < i)
            painter.DrawLine(pen, xButton, top, xButton, cellRect.bottom);
    }
}

int32_t Cy_Grid::DrawTreeItem(Cy_Painter* painter, int left, int top, int right, int bottom, Cy_Rect& cellRect,
                              Cy_Font* font, Cy_Color* colour, Cy_GridTreeInfo* info, Cy_GridSuppInfo*, int, int32_t,
                              int32_t)
{
    if (!info || !painter)
        return -1;
    Cy_GridTreeInfo& t = *info;
    const Cy_VGFontInfo face = font ? font->GetFontInfo()
                                    : m_styleGrid.font.value ? m_styleGrid.font.value->GetFontInfo() : Cy_VGFontInfo();
    const Cy_Colorref ink = colour ? colour->GetColorref() : Cy_Colorref::FromValue(0xFF000000);
    const TreeLayout l = LayoutTreeItem(left, top, bottom, t);
    if (!l.belowStart) {
        // Lines go first, so that the button image covers them where they cross.
        if (t.lineStyle != Cy_GridTreeInfo::kLineNone && t.lineDirect == Cy_GridTreeInfo::kDirectTop)
            DrawTreeLines(*painter, cellRect, l.button, t);
        if (t.buttonImage)
            painter->DrawImage(Cy_Rect(l.button, l.top, right + 1, l.bottom + 1), t.buttonImage, 0, 1, 0);
    }
    if (t.useCheckBox) {
        const Cy_GridTreeCheckStyle& box = m_treeCheckStyle;
        const Cy_Rect rect(l.check.left, l.check.top, l.check.right + 1, l.check.bottom + 1);
        (void)::DrawCheckBox(GetComponentCanvas(), painter, rect, box.background.Get(), box.gradation.Get(), box.imageMode.Get(),
                           box.border.Get(), box.borderType.Get(), t.checkValue != 0, box.image,
                           Cy_Colorref::FromValue(0xFF000000), 1, 0);
    }
    if (t.useImage && t.itemImage)
        painter->DrawImage(Cy_Rect(l.image.left, l.top, l.image.right, l.bottom + 1), t.itemImage, 0,
                           static_cast<uint32_t>(t.align & 3), 0);
    // Only the vertical part of the alignment is passed on: the text always starts at the position
    // the layout gave it.
    if (!t.text.IsEmpty())
        painter->CyDrawText(face, ink, Cy_Rect(l.text, l.top, right + 2, l.bottom), t.text,
                            static_cast<unsigned>(t.align & 3), 0, 0);
    return 0;
}

int32_t Cy_Grid::DrawCellTree(Cy_GridCellDraw& d)
{
    // This call feeds the row into the markers. A second one in the same paint would count the row
    // twice and make a last child look as if a sibling followed.
    Cy_GridTreeInfo* info = GetTreeInfo(d.cell, d.align, 0, d.row, d.pivot, 1);
    Cy_GridSuppInfo& supp = BuildSuppInfo(d.cell, info->text, d.contentRect, d.row, d.pivot);
    Cy_Rect content, back;
    // The tree paints its button and content under the editor too.
    if (BeginCellFrame(d, supp, GetCellContentFlags(d.cell, kDispTree, supp, 0), true, content, back))
        (void)DrawTreeContent(d.painter, d.cell, d.cellRect, content, d.edgeFlags, d.font.Get(), d.colour.Get(), info,
                              d.row, d.pivot);
    // Ends the frame even when BeginCellFrame answered false and no content was drawn.
    EndCellFrame(d, supp);
    return 0;
}

int32_t Cy_Grid::DrawTreeContent(Cy_Painter* painter, Cy_RawCell* cell, Cy_Rect& rect, const Cy_Rect& content,
                                 int edgeFlags, Cy_Font* font, Cy_Color* colour, Cy_GridTreeInfo* info, int32_t row,
                                 int32_t pivot)
{
    // A cell split into sub-cells draws no tree part of its own.
    if (!cell || cell->SubCount() > 0)
        return 0;
    // Connector lines reach one pixel above the cell: the clip keeps them
    // and everything else inside the cell, its right and bottom included.
    (void)BeginCellClip(painter, rect.left, rect.top, rect.right, rect.bottom, edgeFlags);
    const int32_t result = DrawTreeItem(painter, content.left, content.top, content.right, content.bottom, rect, font,
                                        colour, info, nullptr, 0, row, pivot);
    (void)EndCellClip(painter, rect);
    return result;
}

// --- the rows of a tree grid -------------------------------------------------------------------------

int32_t Cy_Grid::DrawRowTree(Cy_Painter*, Cy_CellBand* band, int, int, int32_t row, int32_t pivot)
{
    if (!band)
        return -1;
    if (row < 0)
        return 0;
    for (int i = 0; i < band->Count(); ++i) {
        Cy_Cell* cell = band->Get(i);
        if (!cell)
            continue;
        Cy_RawCell* shown = GetEditCell(cell, row, pivot, 0);
        // An unset or "normal" type is replaced by the cell's default type, so a cell that is a
        // tree only by default is fed too. Nothing is drawn in this method.
        int32_t type = shown ? shown->GetEnumValue(kDisplaytype) : -1;
        if (type < 0 || type == 1)
            type = GetDefDispType(cell);
        if (type == kDispTree)
            (void)GetTreeInfo(shown, 0, 0, row, pivot, 1);
    }
    return 0;
}

int32_t Cy_Grid::SeedTreeMarkers(int32_t below)
{
    Cy_GridTreeLevels& levels = m_treeLevels;
    // The levels are also rebuilt when the row count has changed, because the arrays are indexed
    // by row up to that count.
    if (!levels.built || levels.rowCount != m_nRowCount)
        BuildTreeLevels();
    Cy_GridTreeInfo& t = m_treeInfo;
    levels.lastSeedSteps = 0;
    const int32_t count = levels.rowCount;
    // Row 0 never feeds, so the seed starts at row 1 at the earliest. With nothing below the view
    // the markers stay as the reset left them.
    below = std::max(below, 1);
    if (below >= count)
        return 0;
    // Taken before the line test, so the smallest level is known without lines as well.
    t.minLevel = std::min(t.minLevel, levels.lowest[size_t(below)]);
    if (!t.useLine)
        return 0;
    // Each step lands on the next row of a smaller level: at most one step
    // per level, and each such row is the nearest of its level, which is
    // all a marker below the view tells.
    int32_t row = levels.fed[size_t(below)] >= 0 ? below : levels.next[size_t(below)];
    while (row < count) {
        // Levels 3, 2, 2, 1 below the view take three steps: markers 3, 2 and 1 become 0 and the
        // second 2 is skipped. A level 2 row at the end of the view then raises marker 2 to 1 and
        // rightly counts as having a sibling.
        t.levelMarkers[levels.fed[size_t(row)]] = 0;
        row = levels.next[size_t(row)];
        ++levels.lastSeedSteps;
        ++m_nTreeMarkerSteps;
    }
    return levels.lastSeedSteps;
}

int32_t Cy_Grid::DrawTreeRows(Cy_Painter* painter, int selectType, int32_t first, int32_t last)
{
    // Row and pivot of -1 clear the markers and minLevel, so that nothing from an earlier paint or
    // hit test is counted.
    const Cy_GridTreeInfo* t = GetTreeInfo(nullptr, 0, 0, -1, -1, 0);
    if (t->lineStyle == Cy_GridTreeInfo::kLineNone) {
        // Without lines no marker is read, so the order is free and neither seed nor first row is
        // needed.
        for (int32_t row = first; row <= last; ++row)
            (void)DrawRow(painter, m_pBody, 0, selectType, row, kNoPivot);
        return 0;
    }
    // Bottom-up: the first row (it feeds only the smallest level), the
    // rows below the view as a seed, then the view from its last row.
    // The rows above the view cannot change what was painted and are not
    // walked.
    (void)DrawRowTree(painter, m_pBody, 0, selectType, 0, kNoPivot);
    (void)SeedTreeMarkers(last + 1);
    // DrawRow feeds a row just before drawing it, so going up means each row sees markers made
    // only by itself and the rows below. If row 0 is in the view it is met twice, which is
    // harmless because it feeds no marker.
    for (int32_t row = last; row >= first; --row)
        (void)DrawRow(painter, m_pBody, 0, selectType, row, kNoPivot);
    return 0;
}
