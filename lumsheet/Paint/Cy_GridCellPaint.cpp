// One cell of one band row: its look for the row (the cell's style
// resolved for the row and its pseudo state, over the band's values,
// chosen by selection and row parity), the rectangles inside its lines
// and padding, its background, its text and its border lines.
//
// Lines are shared: each cell draws only its right and bottom line (a
// right fixed column its left one, a bottom summary row its top one), and
// the line type decides which of the two gives way where they cross:
//
//   value  lines drawn             at the corner
//   1      horizontal only ("onlyhorz")
//   2      vertical only   ("onlyvert")
//   51     both ("exvert")     the vertical line runs through
//   83     both ("exhorz")     the horizontal line runs through
//   115    both ("nocross")    neither: the corner pixel stays empty
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumcore/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumcore/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include "lumdata/Cy_FilteredDataset.h"

#include <algorithm>

namespace {

enum : int32_t {
    kDispNone = 0,
    kDispNormal = 1,
    kDispText = 2,
    kDispNumber = 3,
    kDispExponent = 4,
    kDispDate = 5,
    kDispCurrency = 6,
    kDispCombo = 9,
    kDispTree = 13,
    kDispDecorateText = 15,
};
constexpr unsigned kPaintBorder = 0x400, kOmitBottom = 0x01, kOmitRight = 0x02;
constexpr int32_t kExVert = 51, kStyleDouble = 10;

// The cell's own value when set, else the band record's entry when set,
// else none.
template <class V>
Cy_ObjectPtrT<V> Pick(const Cy_RawCell& cell, int prop, const Cy_GridStyleEntry<V>& entry)
{
    if (auto* own = dynamic_cast<V*>(cell.GetEffectiveValue(prop)); own && CyIsStyleValueSet(own))
        return Cy_ObjectPtrT<V>(own);
    return entry.IsUnset() ? Cy_ObjectPtrT<V>() : entry.value;
}

template <class V>
Cy_ObjectPtrT<V> Pick(const Cy_RawCell& cell, int prop)
{
    auto* own = dynamic_cast<V*>(cell.GetEffectiveValue(prop));
    return own && CyIsStyleValueSet(own) ? Cy_ObjectPtrT<V>(own) : Cy_ObjectPtrT<V>();
}

template <class V>
Cy_ObjectPtrT<V> Either(const Cy_ObjectPtrT<V>& first, const Cy_ObjectPtrT<V>& second)
{
    return first ? first : second;
}

int32_t NumberOf(const Cy_Scalar* scalar)
{
    return scalar && !scalar->GetValue().IsEmptyOrNull() ? scalar->GetValue().Deref().ToInt32() : 0;
}

// One side of a border as the strips draw it.
struct Side {
    int32_t width = 0;
    int32_t style = 0;
    Cy_Colorref colour = Cy_Colorref::FromValue(0xff000000);
    Cy_Colorref colour2 = Cy_Colorref::FromValue(0xff000000);
};

Side SideOf(const Cy_LineType* line)
{
    Side side;
    if (!line)
        return side;
    side.width = std::max(0, NumberOf(line->GetWidth()));
    side.style = line->GetStyle() ? line->GetStyle()->GetCurValue() : 0;
    if (line->GetColor())
        side.colour = line->GetColor()->GetColorref();
    side.colour2 = line->GetColor2() ? line->GetColor2()->GetColorref() : side.colour;
    return side;
}

// A line `length` pixels long from `from`, `side.width` thick, growing
// inward from the edge at `at`. draw(pen, edge, from, to) draws one strip;
// a "double" side is an outer strip of half the width (rounded up) in its
// colour and an inner one of the rest in its second colour.
template <class Draw>
void DrawStrips(const Side& side, int at, int inward, int from, int to, Draw draw)
{
    if (side.width <= 0)
        return;
    const auto strip = [&](const Cy_Colorref& colour, _Cy_PenStyle style, int width, int edge) {
        Cy_Pen pen(colour, style);
        pen.SetWidth(width);
        pen.SetAntiAliasing(0);
        draw(pen, edge, from, to);
    };
    if (side.style == kStyleDouble) {
        const int outer = (side.width + 1) / 2;
        strip(side.colour, CY_PS_SOLID, outer, at);
        if (side.width > 1)
            strip(side.colour2, CY_PS_SOLID, side.width - outer, at + inward * outer);
        return;
    }
    strip(side.colour, LineStyle2PenStyle(side.style), side.width, at);
}

}  // namespace

int32_t Cy_Grid::DrawCellBorder(Cy_Painter* painter, Cy_Rect& rect, Cy_RawCell* cell, unsigned flags, int32_t row,
                                int32_t pivot, Cy_GridSuppInfo* supp, Cy_BorderPtr& line, Cy_EnumPtr& lineType)
{
    if (!(flags & kPaintBorder) || !painter || !cell || !line || rect.left >= rect.right || rect.top >= rect.bottom)
        return -1;
    if (supp) {
        if (supp->sameBelow)
            flags |= kOmitBottom;
        if (supp->sameNext)
            flags |= kOmitRight;
    }
    int32_t type = lineType && !lineType->ChkDefault() ? lineType->GetCurValue() : kExVert;
    const bool rightEdge = pivot != kPivotRight;
    const bool bottomEdge = row != kRowSumm || m_layoutFlags.m_nSummaryType == 1;
    const Side vertical = SideOf(rightEdge ? line->GetRightDrawValue() : line->GetLeftDrawValue());
    const Side horizontal = SideOf(bottomEdge ? line->GetBottomDrawValue() : line->GetTopDrawValue());
    const bool shortenH = (type & 0x31) == 0x31, shortenV = (type & 0x52) == 0x52;

    int x1 = rect.left, x2 = rect.right, y1 = rect.top, y2 = rect.bottom;
    int hLength = 0, vLength = 0;
    if (rightEdge) {
        const bool moved = !IsCellLeftEdge(pivot, cell, nullptr);
        hLength = x2 - x1 - (moved ? 1 : 0) - (shortenH ? vertical.width : 0);
        x1 += moved ? 1 : 0;
    } else {
        const bool moved = !IsCellRightOfColumns(pivot, cell, nullptr, 0);
        hLength = x2 - x1 - (shortenH ? vertical.width : 0) - (moved ? 1 : 0);
        x2 -= moved ? 1 : 0;
    }
    if (bottomEdge) {
        const bool moved = !IsCellTopEdge(row, cell, nullptr);
        vLength = y2 - y1 - (moved ? 1 : 0) - (shortenV ? horizontal.width : 0);
        y1 += moved ? 1 : 0;
    } else {
        const bool moved = !IsCellBottomOfBand(row, cell, nullptr, 0);
        vLength = y2 - y1 - (shortenV ? horizontal.width : 0) - (moved ? 1 : 0);
        y2 -= moved ? 1 : 0;
    }
    // An omitted line leaves its pixels to the other one.
    if ((flags & kOmitRight) && shortenV)
        hLength += vertical.width;
    if ((flags & kOmitBottom) && shortenH)
        vLength += horizontal.width;
    type &= ~static_cast<int32_t>(flags & (kOmitBottom | kOmitRight));

    if (type & 0x02) {
        const int from = bottomEdge ? y1 : y2 - vLength, to = bottomEdge ? y1 + vLength : y2;
        if (rightEdge)
            DrawStrips(vertical, x2, -1, from, to,
                       [&](const Cy_Pen& pen, int x, int a, int b) { painter->DrawLineVL(pen, x, a, b); });
        else
            DrawStrips(vertical, x1, 1, from, to,
                       [&](const Cy_Pen& pen, int x, int a, int b) { painter->DrawLineVR(pen, x, a, b); });
    }
    if (type & 0x01) {
        const int from = rightEdge ? x1 : x2 - hLength, to = rightEdge ? x1 + hLength : x2;
        if (bottomEdge)
            DrawStrips(horizontal, y2, -1, from, to,
                       [&](const Cy_Pen& pen, int y, int a, int b) { painter->DrawLineHT(pen, a, y, b); });
        else
            DrawStrips(horizontal, y1, 1, from, to,
                       [&](const Cy_Pen& pen, int y, int a, int b) { painter->DrawLineHB(pen, a, y, b); });
    }
    return 0;
}

int32_t Cy_Grid::ResolveCellForPaint(Cy_Cell& cell, int32_t displayType, int32_t row, int32_t pivot)
{
    // The pointer or a blink gives a cell with pseudo-state rules its
    // state first: the records then hold that state's values.
    if (cell.HasPseudoStyle())
        (void)GetCellStylePseudo(&cell, row, pivot);
    else
        (void)cell.GetCellStyle();
    const int32_t raw = m_pViewDataset && row >= 0 ? m_pViewDataset->GetRawIndex(row, -1) : row;
    (void)GetCellStyleBindExpr(&cell, raw, pivot);
    return GetCellStyleBindExpr(&cell, displayType, raw, pivot);
}

int32_t Cy_Grid::DrawCell(Cy_Painter* painter, Cy_RawCell* cell, Cy_Rect& rect, int selectFlags, int rowStatus,
                          int emptyFlags, int isSubCell, int selectType, int32_t row, int32_t pivot, int,
                          Cy_GridStyleInfo& bandStyle, Cy_GridStyleInfo& selectStyle)
{
    if (!painter || !cell || rect.Width() < 1 || rect.Height() < 1)
        return -1;
    auto* source = dynamic_cast<Cy_Cell*>(cell);
    int32_t type = cell->GetEnumValue(kDisplaytype);
    if (type < 0 || type == kDispNormal)
        type = GetDefDispType(source);
    const bool fillRow = row >= 0 && emptyFlags != 0;
    const bool linesOnly = fillRow && (bandStyle.fillAreaType & 0x01);

    // The last display row and the last pivot may hide their end lines.
    const bool hideBottom = !isSubCell && row >= 0 && row + 1 == m_nRowCount && (bandStyle.hideEndLineType & 0x02) &&
                            m_pRows && cell->GetRow() + cell->GetRowSpan() == m_pRows->CountBody();
    const bool hideRight = !isSubCell && pivot >= 0 && pivot + 1 == m_nPivotCount &&
                           (bandStyle.hideEndLineType & 0x01) && IsCellRightOfColumns(pivot, cell, nullptr, 1);

    // Selected: only body rows with data; row kinds need the current row.
    bool selected = false;
    if (row >= 0 && !fillRow) {
        if (selectType == 1)
            selected = (rowStatus & 0x02) && (selectFlags & 0x02);
        else if (selectType & 0x04)
            selected = selectFlags & 0x01;
        else if (selectType == 17)
            selected = selectFlags & 0x02;
    }
    const bool odd = row >= 0 && (row % 2) == 1;

    if (source && !fillRow)
        (void)ResolveCellForPaint(*source, type, row, pivot);
    Cy_BackGroundPtr background = Pick(*cell, kBackground, bandStyle.background);
    Cy_GradationsPtr gradation = Pick(*cell, kGradation, bandStyle.gradation);
    Cy_BackGroundPtr background2 = Pick(*cell, kBackground2, bandStyle.background2);
    Cy_GradationsPtr gradation2 = Pick(*cell, kGradation2, bandStyle.gradation2);
    Cy_ColorPtr colour2 = Pick(*cell, kColor2, bandStyle.color2);
    Cy_ColorPtr colour = Pick(*cell, kColor, bandStyle.color);
    Cy_FontPtr font = Pick(*cell, kFont, bandStyle.font);
    Cy_BorderPtr line = Pick(*cell, kLine, bandStyle.line);
    Cy_EnumPtr lineType = Pick(*cell, kLinetype, bandStyle.linetype);
    Cy_PaddingPtr padding = Pick(*cell, kPadding, bandStyle.padding);
    m_bSelColorsSet = 0;
    if (selected && m_bUseSelColor) {
        // A missing selection colour keeps the row's own.
        m_selBackground = Either(Pick(*cell, kSelectbackground, selectStyle.background),
                                 odd && background2 ? background2 : background);
        m_selGradation = Either(Pick(*cell, kSelectgradation, selectStyle.gradation), odd ? gradation2 : gradation);
        colour = Either(Pick(*cell, kSelectcolor, selectStyle.color), odd && colour2 ? colour2 : colour);
        font = Either(Pick(*cell, kSelectfont, selectStyle.font), font);
        line = Either(Pick(*cell, kSelectline, selectStyle.line), line);
        lineType = Either(Pick(*cell, kSelectlinetype, selectStyle.linetype), lineType);
        m_bSelColorsSet = 1;
    }

    int32_t align = GetDefAlign(source, row, pivot);
    if (Cy_AlignPtr own = Pick(*cell, kAlign, bandStyle.align))
        align = own->GetValue(align & 12, align & 3);
    m_nDrawFlags = lineType && !lineType->ChkDefault() ? lineType->GetCurValue() : kExVert;

    Cy_Rect inner = rect;
    (void)GetClientRectBorder(inner, line.Get());
    Cy_Rect content = inner;
    (void)GetClientRectPadding(content, padding.Get());

    unsigned borderFlags = 0;
    if (!isSubCell) {
        Cy_BackGroundPtr back = background;
        Cy_GradationsPtr grad = gradation;
        if (m_bSelColorsSet) {
            back = Cy_ObjectPtrT<Cy_BackGround>(dynamic_cast<Cy_BackGround*>(m_selBackground.Get()));
            grad = Cy_ObjectPtrT<Cy_Gradations>(dynamic_cast<Cy_Gradations*>(m_selGradation.Get()));
        } else if (odd && background2) {
            back = background2;
            grad = gradation2;
        }
        borderFlags = kPaintBorder | (hideBottom ? kOmitBottom : 0) | (hideRight ? kOmitRight : 0);
        // The background reaches over the lines the cell leaves out.
        Cy_Rect backRect = inner;
        if (borderFlags & kOmitRight)
            backRect.right = rect.right;
        if (borderFlags & kOmitBottom)
            backRect.bottom = rect.bottom;
        if (back || grad)
            (void)DrawCellBackGround(painter, backRect, back, grad);
    }

    // Text: not for lines-only fill cells, nor for a cell whose sub-cells
    // carry its content.
    const bool textType = type == kDispText || type == kDispNumber || type == kDispExponent ||
                          type == kDispCurrency || type == kDispDecorateText || type == kDispDate ||
                          type == kDispCombo;
    const bool textAllowed = !fillRow || (bandStyle.fillAreaType & 0x02);
    if (textType && textAllowed && !linesOnly && cell->SubCount() == 0 && source && !fillRow) {
        const Cy_XString text = GetCellDispText(source, row, pivot, 0, 0);
        if (!text.IsEmpty()) {
            const Cy_ColorPtr shown = !m_bSelColorsSet && odd && colour2 ? colour2 : colour;
            const Cy_Colorref ink = shown ? shown->GetColorref() : Cy_Colorref::FromValue(0xff000000);
            const Cy_VGFontInfo face = font ? font->GetFontInfo()
                                            : m_styleGrid.font.value ? m_styleGrid.font.value->GetFontInfo()
                                                                     : Cy_VGFontInfo();
            const Cy_Rect area(content.left, content.top, content.right + 1, content.bottom + 1);
            painter->BeginClipping();
            painter->SetClippingRect(area);
            painter->CyDrawText(face, ink, area, text, static_cast<unsigned>(align), 17, 0);
            painter->EndClipping();
        }
    }
    if (type == kDispTree && !linesOnly && !fillRow) {
        const Cy_ColorPtr shown = !m_bSelColorsSet && odd && colour2 ? colour2 : colour;
        (void)DrawTreeContent(painter, cell, rect, content, 0, font.Get(), shown.Get(),
                              GetTreeInfo(cell, align, 0, row, pivot, 1), row, pivot);
    }
    if (line && (borderFlags & kPaintBorder))
        (void)DrawCellBorder(painter, rect, cell, borderFlags, row, pivot, nullptr, line, lineType);
    return type;
}
