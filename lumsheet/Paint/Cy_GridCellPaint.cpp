// One cell of one band row: its look for the row (the cell's style
// resolved for the row and its pseudo state, over the band's values,
// chosen by selection and row parity), the rectangles inside its lines
// and padding, and the display-type painter that paints it. Every painter
// runs the same frame:
//
//   1. its information step fills the record of its kind;
//   2. the suppression record for the record's text;
//   3. the content flags (bit 1 paint the content, bit 2 in control look);
//   4. the background, then the expand button where the cell shows one;
//   5. the content, unless the in-cell editor covers the cell or the cell's
//      sub-cells carry it;
//   6. the border lines.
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

#include "Paint/Cy_GridPaint_p.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"
#include "lumsheet/Format/Cy_CellStyleInfo.h"

#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include "lumdata/Cy_FilteredDataset.h"

#include <algorithm>

using namespace cy_grid_paint;

namespace {

constexpr unsigned kPaintBorder = 0x400, kOmitBottom = 0x01, kOmitRight = 0x02;
constexpr int32_t kExVert = 51;

// A side's strips from `from` to `to`, growing inward from the edge at
// `at`; draw(pen, edge, from, to) draws one strip. A "double" side's
// second strip lies inside its first.
template <class Draw>
void DrawStrips(const Cy_GridBorderSides::Side& side, int at, int inward, int from, int to, Draw draw)
{
    if (side.strips >= 1)
        draw(side.pens[0], at, from, to);
    if (side.strips >= 2)
        draw(side.pens[1], at + inward * side.outer, from, to);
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
    using Sides = Cy_GridBorderSides;
    const Sides::Entry& sides = *m_borderSides.Of(line.Get());
    const Sides::Side& vertical = sides.sides[rightEdge ? Sides::kRight : Sides::kLeft];
    const Sides::Side& horizontal = sides.sides[bottomEdge ? Sides::kBottom : Sides::kTop];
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

// --- the cell's look for the row ----------------------------------------------------------------

int32_t Cy_Grid::DrawCell(Cy_Painter* painter, Cy_RawCell* cell, Cy_Rect& rect, int selectFlags, int rowStatus,
                          int emptyFlags, int isSubCell, int selectType, int32_t row, int32_t pivot, int edgeFlags,
                          Cy_GridStyleInfo& bandStyle, Cy_GridStyleInfo& selectStyle)
{
    if (!painter || !cell || rect.Width() < 1 || rect.Height() < 1)
        return -1;
    Cy_Cell* const walked = cell == m_paintedCell ? m_paintedCell : nullptr;
    int32_t* const keptType = walked ? m_paintedDefaultType : nullptr;
    m_paintedCell = nullptr;
    m_paintedDefaultType = nullptr;
    Cy_Cell* source = walked ? walked : dynamic_cast<Cy_Cell*>(cell);
    const bool design = IsDesignMode();
    int32_t type = cell->GetEnumValue(kDisplaytype);
    if ((type < 0 || type == kDispNormal) && keptType) {
        // The bound column's type, which no row changes.
        if (*keptType == kTypeNotKnown)
            *keptType = GetDefDispType(source);
        type = *keptType;
    } else if (type < 0 || type == kDispNormal) {
        type = GetDefDispType(source);
    }
    const bool fillRow = !design && row >= 0 && emptyFlags != 0;
    const bool linesOnly = fillRow && (bandStyle.fillAreaType & 0x01);

    // The last display row and the last pivot may hide their end lines.
    const bool hideBottom = !isSubCell && row + 1 == m_nRowCount && (bandStyle.hideEndLineType & 0x02) &&
                            (design || (row >= 0 && m_pRows &&
                                        cell->GetRow() + cell->GetRowSpan() == m_pRows->CountBody()));
    const bool hideRight = !isSubCell && pivot + 1 == m_nPivotCount && (bandStyle.hideEndLineType & 0x01) &&
                           (design || (pivot >= 0 && IsCellRightOfColumns(pivot, cell, nullptr, 1)));

    const bool selected = IsCellPaintedSelected(cell, isSubCell, selectFlags, rowStatus, selectType, row, fillRow);
    const bool odd = row >= 0 && (row % 2) == 1;
    if (type == kDispCheckBox || (type == kDispTree && m_bTreeUseCheckBox))
        m_drawCaches.checkStatus = selected && focusStatus == CY_STATUS_FOCUSED ? 12 : 1;

    if (source && !fillRow && m_drawCaches.look != Cy_GridDrawCaches::kLookHeld) {
        (void)ResolveCellForPaint(*source, type, row, pivot);
        if (m_drawCaches.look == Cy_GridDrawCaches::kLookFirst && CyIsCellLookRowFree(*source))
            m_drawCaches.look = Cy_GridDrawCaches::kLookNowHeld;
    }
    const Cy_GridCellLook& look = CellLookFor(*cell, source, isSubCell, selected, odd, row, pivot, bandStyle,
                                              selectStyle);
    m_bSelColorsSet = look.selColours ? 1 : 0;
    if (look.selColours) {
        m_selBackground = Cy_ObjectPtr(look.background.Get());
        m_selGradation = Cy_ObjectPtr(look.gradation.Get());
    }

    Cy_GridCellDraw d;
    d.painter = painter;
    d.cell = cell;
    d.cellRect = rect;
    d.edgeFlags = edgeFlags;
    d.row = row;
    d.pivot = pivot;
    d.align = look.align;
    d.textFlags = look.textFlags;
    m_nDrawFlags = look.drawFlags;

    d.borderRect = rect;
    if (const Cy_GridBorderSides::Entry* sides = m_borderSides.Of(look.line.Get()))
        Cy_GridBorderSides::Deflate(d.borderRect, *sides);
    d.contentRect = d.borderRect;
    (void)GetClientRectPadding(d.contentRect, look.padding.Get());

    // Sub-cells take no background and no lines of their own, unless the
    // sub-cell selection made with Alt shows them.
    if (!isSubCell || (selected && m_nSelectMouseFlag)) {
        d.background = look.background;
        d.gradation = look.gradation;
        if (d.background && cell->IsEffectiveSet(kBackgroundimage))
            d.background = GetCellBackImage(cell, d.background, row);
        d.borderFlags = kPaintBorder | (hideBottom ? kOmitBottom : 0) | (hideRight ? kOmitRight : 0);
        d.line = look.line;
        d.lineType = look.lineType;
    }
    // A lines-only fill cell and a cell whose sub-cells carry its content
    // paint no text of their own.
    if (!linesOnly && cell->SubCount() == 0) {
        d.font = look.font;
        d.colour = look.colour;
    }
    DispatchCell(d, type, fillRow && m_pViewDataset ? bandStyle.fillAreaType : -1);
    return type;
}

const Cy_GridCellLook& Cy_Grid::CellLookFor(Cy_RawCell& cell, Cy_Cell* source, int isSubCell, bool selected,
                                            bool odd, int32_t row, int32_t pivot, Cy_GridStyleInfo& bandStyle,
                                            Cy_GridStyleInfo& selectStyle)
{
    // A held cell's look is kept for the rest of the paint, one for each
    // of the two things that still vary from row to row; only while the
    // band records stay as they are for the whole paint.
    Cy_GridDrawCaches& caches = m_drawCaches;
    Cy_GridHeldLooks* held = caches.bandLooksFixed && !isSubCell ? caches.heldLooks : nullptr;
    const bool holding = caches.look == Cy_GridDrawCaches::kLookHeld || caches.look == Cy_GridDrawCaches::kLookNowHeld;
    const int variant = (selected ? 1 : 0) | (odd ? 2 : 0);
    if (held && holding && caches.look == Cy_GridDrawCaches::kLookHeld && held->paint == caches.paint &&
        (held->kept & (1u << variant)))
        return held->looks[variant];
    if (!held || !holding) {
        ChooseCellLook(caches.cellLook, cell, source, isSubCell, selected, odd, row, pivot, bandStyle, selectStyle);
        return caches.cellLook;
    }
    // A cell resolved again starts its kept looks afresh.
    if (held->paint != caches.paint || caches.look == Cy_GridDrawCaches::kLookNowHeld) {
        held->paint = caches.paint;
        held->kept = 0;
    }
    Cy_GridCellLook& look = held->looks[variant];
    ChooseCellLook(look, cell, source, isSubCell, selected, odd, row, pivot, bandStyle, selectStyle);
    held->kept |= 1u << variant;
    return look;
}

void Cy_Grid::ChooseCellLook(Cy_GridCellLook& look, Cy_RawCell& cell, Cy_Cell* source, int isSubCell,
                             bool selected, bool odd, int32_t row, int32_t pivot, Cy_GridStyleInfo& bandStyle,
                             Cy_GridStyleInfo& selectStyle)
{
    const bool design = IsDesignMode();
    Cy_BackGroundPtr background = Pick(cell, kBackground, bandStyle.background);
    Cy_GradationsPtr gradation = Pick(cell, kGradation, bandStyle.gradation);
    Cy_BackGroundPtr background2 = Pick(cell, kBackground2, bandStyle.background2);
    Cy_GradationsPtr gradation2 = Pick(cell, kGradation2, bandStyle.gradation2);
    Cy_ColorPtr colour2 = Pick(cell, kColor2, bandStyle.color2);
    Cy_ColorPtr colour = Pick(cell, kColor, bandStyle.color);
    Cy_FontPtr font = Pick(cell, kFont, bandStyle.font);
    Cy_BorderPtr line = Pick(cell, kLine, bandStyle.line);
    Cy_EnumPtr lineType = Pick(cell, kLinetype, bandStyle.linetype);
    look.selColours = false;
    if (selected && m_bUseSelColor) {
        Cy_BackGroundPtr selBack = Pick(cell, kSelectbackground, selectStyle.background);
        Cy_GradationsPtr selGrad = Pick(cell, kSelectgradation, selectStyle.gradation);
        Cy_ColorPtr selColour = Pick(cell, kSelectcolor, selectStyle.color);
        if (design) {
            // The contents editor shows its own selection colours, a
            // sub-cell's in the record's alternate slots.
            const auto slot = [](const auto& entry) { return entry.IsUnset() ? decltype(entry.value)() : entry.value; };
            selBack = isSubCell ? slot(selectStyle.background2) : slot(selectStyle.background);
            selGrad = isSubCell ? slot(selectStyle.gradation2) : slot(selectStyle.gradation);
            selColour = isSubCell ? slot(selectStyle.color2) : slot(selectStyle.color);
        } else {
            // A missing selection colour keeps the row's own.
            selBack = Either(selBack, odd && background2 ? background2 : background);
            selGrad = Either(selGrad, odd ? gradation2 : gradation);
            selColour = Either(selColour, odd && colour2 ? colour2 : colour);
        }
        colour = selColour;
        font = Either(Pick(cell, kSelectfont, selectStyle.font), font);
        line = Either(Pick(cell, kSelectline, selectStyle.line), line);
        lineType = Either(Pick(cell, kSelectlinetype, selectStyle.linetype), lineType);
        look.background = selBack;
        look.gradation = selGrad;
        look.selColours = true;
    } else if (!design && odd && background2) {
        look.background = background2;
        look.gradation = gradation2;
    } else {
        look.background = background;
        look.gradation = gradation;
    }
    look.align = GetDefAlign(source, row, pivot);
    if (Cy_AlignPtr own = Pick(cell, kAlign, bandStyle.align))
        look.align = own->GetValue(look.align & 12, look.align & 3);
    look.textFlags = CellTextFlags(cell, bandStyle);
    look.drawFlags = lineType && !lineType->ChkDefault() ? lineType->GetCurValue() : kExVert;
    look.line = line;
    look.lineType = lineType;
    look.padding = Pick(cell, kPadding, bandStyle.padding);
    look.font = font;
    const bool plainColour = look.selColours || design || row < 0 || !odd;
    look.colour = plainColour || !colour2 ? colour : colour2;
}

bool Cy_Grid::IsCellPaintedSelected(Cy_RawCell* cell, int isSubCell, int selectFlags, int rowStatus, int selectType,
                                    int32_t row, bool fillRow)
{
    if (IsDesignMode())
        return selectFlags != 0;
    if (row < 0 || fillRow)
        return false;
    bool selected = false;
    if (selectType == 1)
        selected = (rowStatus & 0x02) && (selectFlags & 0x02);
    else if (selectType & 0x0C)
        // Cell and area kinds both mark their selected cells with 0x01.
        selected = selectFlags & 0x01;
    else if (selectType == 17)
        selected = selectFlags & 0x02;
    // With the sub-cell selection only the sub-cells inside its area stay
    // selected.
    if (selected && m_nSelectMouseFlag)
        selected = isSubCell && CheckAreaSubCell(cell, 1, 1);
    return selected;
}

int32_t Cy_Grid::CellTextFlags(const Cy_RawCell& cell, const Cy_GridStyleInfo& bandStyle)
{
    if (const int32_t own = OwnWordWrap(cell); own >= 0)
        return own | 1;
    if (!bandStyle.wordwrap.IsUnset())
        return bandStyle.wordwrap.value->GetCurValue() | 1;
    return 17;
}

int32_t Cy_Grid::OwnWordWrap(const Cy_RawCell& cell)
{
    // The evaluated value counts only while the cell's own property holds
    // one.
    const auto* source = dynamic_cast<const Cy_Cell*>(&cell);
    if (source && !source->GetHolder(kWordwrap)->isSetted())
        return -1;
    return cell.GetEnumValue(kWordwrap);
}

// A fill-area row (fillArea the band's fill-area type, -1 for a row with
// data): bit 1 asks for backgrounds and lines, bit 2 lets text cells
// paint, bit 4 control cells; a cell refused, or asking for a trailing
// pass, gets the background-only painter.
void Cy_Grid::DispatchCell(Cy_GridCellDraw& d, int32_t type, int32_t fillArea)
{
    const bool fill = fillArea >= 0;
    bool trailing = fill && (fillArea & 0x01);
    const bool controls = !fill || (fillArea & 0x04), texts = !fill || (fillArea & 0x02);
    switch (type) {
    case kDispDate: controls ? (void)DrawCellDate(d) : void(trailing = fill); break;
    case kDispCheckBox: controls ? (void)DrawCellCheck(d) : void(trailing = fill); break;
    case kDispPlain: controls ? (void)DrawCellPlain(d) : void(trailing = fill); break;
    case kDispCombo: controls ? (void)DrawCellCombo(d) : void(trailing = fill); break;
    case kDispImage: controls ? (void)DrawCellImage(d) : void(trailing = fill); break;
    case kDispButton: controls ? (void)DrawCellButton(d) : void(trailing = fill); break;
    case kDispBar: controls ? (void)DrawCellBar(d) : void(trailing = fill); break;
    case kDispTree: controls ? (void)DrawCellTree(d) : void(trailing = fill); break;
    case kDispNone: texts ? (void)DrawCellNone(d) : void(trailing = fill); break;
    case kDispText:
    case kDispNumber:
    case kDispExponent:
    case kDispCurrency:
    case kDispDecorateText: texts ? (void)DrawCellText(d) : void(trailing = fill); break;
    default: trailing = fill; break;
    }
    if (fill && trailing)
        (void)DrawCellNone(d);
}

// --- the frame around the content ---------------------------------------------------------------

// The in-cell editor's hold on the cell: whether it shows a control over
// this cell (and then whether that is the expand button's editor).
Cy_Grid::EditorHold Cy_Grid::GetEditorHold(Cy_RawCell* cell, int32_t row, int32_t pivot)
{
    EditorHold hold;
    const Cy_CellEdit& editor = m_cellEdit;
    if (!editor.m_bEditing || editor.m_pEditCell != cell || editor.m_nRow != row || editor.m_nPivot != pivot)
        return hold;
    hold.expand = editor.m_nEditType == Cy_CellEdit::kEditExpand;
    hold.under = !m_bReadOnly;
    return hold;
}

bool Cy_Grid::BeginCellFrame(Cy_GridCellDraw& d, const Cy_GridSuppInfo& supp, int contentFlags, bool tree,
                             Cy_Rect& content, Cy_Rect& back)
{
    const EditorHold hold = GetEditorHold(d.cell, d.row, d.pivot);
    content = d.contentRect;
    GetCellBackRect(static_cast<int>(d.borderFlags), d.cellRect, d.borderRect, back,
                    const_cast<Cy_GridSuppInfo*>(&supp));
    if (d.background || d.gradation)
        (void)DrawCellBackGround(d.painter, back, d.background, d.gradation);
    const bool own = d.cell->SubCount() == 0;
    if (d.cell->GetEnumValue(kExpandshow) == 1 || hold.expand) {
        if (hold.under && !hold.expand && !tree)
            return false;
        Cy_GridExpandInfo& expand = GetExpandInfo(d.cell, d.align, d.textFlags, d.row, d.pivot, 1);
        Cy_Rect button;
        (void)GetCellRectExpand(button, d.borderRect, d.cell, nullptr, d.row, d.pivot, 0);
        content = GetCellRectDraw(content, button);
        if (!hold.expand)
            (void)DrawCellExpandButton(d.painter, button, d.font, d.colour, expand, contentFlags);
        return own;
    }
    return own && (tree || !hold.under);
}

void Cy_Grid::EndCellFrame(Cy_GridCellDraw& d, Cy_GridSuppInfo& supp)
{
    // An unset line type counts as "exvert".
    if (d.line)
        (void)DrawCellBorder(d.painter, d.cellRect, d.cell, d.borderFlags, d.row, d.pivot, &supp, d.line, d.lineType);
}

void Cy_Grid::GetCellBackRect(int flags, const Cy_Rect& full, const Cy_Rect& own, Cy_Rect& out,
                              Cy_GridSuppInfo* supp)
{
    out = own;
    if (flags & kPaintBorder) {
        if (flags & kOmitRight)
            out.right = full.right;
        if (flags & kOmitBottom)
            out.bottom = full.bottom;
    }
    if (supp) {
        if (supp->sameBelow)
            out.bottom = full.bottom;
        if (supp->sameNext)
            out.right = full.right;
    }
}

int32_t Cy_Grid::DrawCellExpandButton(Cy_Painter* painter, Cy_Rect rect, const Cy_FontPtr& font,
                                      const Cy_ColorPtr& colour, Cy_GridExpandInfo& expand, int contentFlags)
{
    if (!painter || contentFlags == 0)
        return 0;
    const Cy_FontPtr shownFont = expand.font ? expand.font : font;
    const Cy_ColorPtr shownColour = expand.colour ? expand.colour : colour;
    if (expand.margin)
        (void)GetRectDeflateMargin(rect, expand.margin.Get(), 1);
    rect.right += 1;
    rect.bottom += 1;
    (void)DrawButton(canvas, painter, rect, expand.background.Get(), expand.gradation.Get(), expand.imageMode.Get(),
                     expand.border.Get(), expand.borderType.Get(), FontInfoOf(shownFont), ColourOf(shownColour),
                     expand.label, expand.image, static_cast<unsigned>(expand.align),
                     static_cast<unsigned>(expand.textFlags), 0);
    return 0;
}

Cy_BackGroundPtr Cy_Grid::GetCellBackImage(Cy_RawCell* cell, const Cy_BackGroundPtr& chosen, int32_t)
{
    auto* picture = dynamic_cast<Cy_Picture*>(cell->GetEffectiveValue(kBackgroundimage));
    Cy_ImagePtr image = picture ? picture->GetImageObject() : Cy_ImagePtr();
    if (!image || !image->GetLoadedImage())
        return chosen;
    // A copy of every setting but the image, which is the cell's: made
    // for this paint of the cell only.
    Cy_XString settings;
    (void)chosen->Save(settings, Cy_XString(" "));
    const Cy_StyleScratchValues scratch;
    Cy_BackGroundPtr copy(new Cy_BackGround());
    (void)copy->Load(settings, Cy_XString(" "));
    Cy_Variant value;
    value.SetObject(image.Get(), 0);
    (void)copy->set_image(value);
    return copy;
}

// --- content flags ----------------------------------------------------------------------------------

int Cy_Grid::GetCellContentFlags(Cy_RawCell* cell, int32_t displayType, const Cy_GridSuppInfo& supp,
                                 int ctrlDisplay)
{
    const bool shown = IsSuppTextShown(supp);
    const bool over = (supp.align & kSuppOver) != 0;
    switch (displayType) {
    case kDispCheckBox: {
        const int32_t suppress = cell ? cell->GetScalarValue(kSuppress) : 0;
        return over || shown || (suppress >= -1 && suppress <= 1) ? 1 : 0;
    }
    case kDispCombo:
    case kDispDate:
        if (over)
            return 1;
        return !shown ? 0 : ctrlDisplay == 1 ? 3 : 1;
    case kDispImage: return !shown && !over ? 0 : 1;
    case kDispButton:
    case kDispBar:
        if (over)
            return 1;
        return shown ? 3 : 0;
    case kDispTree: return 3;
    default:
        // The text types and "none".
        if (!shown)
            return over ? 1 : 0;
        return ctrlDisplay == 1 && (supp.value == 0 || !over) ? 3 : 1;
    }
}

// --- the display-type painters -------------------------------------------------------------------------

namespace {

// One display-type painter: the suppression record for the information
// step's text, the content flags, the frame, and the content through
// paint(content, back, flags) where the frame lets it.
template <class Paint>
int32_t PaintInFrame(Cy_Grid& grid, Cy_GridCellDraw& d, int32_t type, const Cy_XString& text, int ctrlDisplay,
                     Paint paint)
{
    Cy_GridSuppInfo& supp = grid.BuildSuppInfo(d.cell, text, d.contentRect, d.row, d.pivot);
    const int flags = grid.GetCellContentFlags(d.cell, type, supp, ctrlDisplay);
    Cy_Rect content, back;
    if (grid.BeginCellFrame(d, supp, flags, type == kDispTree, content, back))
        paint(content, back, supp, flags);
    grid.EndCellFrame(d, supp);
    return 0;
}

}  // namespace

int32_t Cy_Grid::DrawCellNone(Cy_GridCellDraw& d)
{
    Cy_GridTextInfo& info = GetNoneInfo(d.cell, d.align, d.textFlags, d.row, d.pivot, 1);
    return PaintInFrame(*this, d, kDispNone, info.dispText, info.ctrlDisplay, [&](auto c, auto& b, auto& s, int f) {
        (void)DrawTextContent(d.painter, c, b, d.font, d.colour, info, s, f);
    });
}

int32_t Cy_Grid::DrawCellText(Cy_GridCellDraw& d)
{
    Cy_GridTextInfo& info = GetTextInfo(d.cell, d.align, d.textFlags, d.row, d.pivot, 1);
    return PaintInFrame(*this, d, kDispText, info.dispText, info.ctrlDisplay, [&](auto c, auto& b, auto& s, int f) {
        (void)DrawTextContent(d.painter, c, b, d.font, d.colour, info, s, f);
    });
}

int32_t Cy_Grid::DrawCellPlain(Cy_GridCellDraw& d)
{
    return PaintInFrame(*this, d, kDispPlain, m_drawCaches.plainText, 0, [](auto, auto&, auto&, int) {});
}

int32_t Cy_Grid::DrawCellCheck(Cy_GridCellDraw& d)
{
    Cy_GridCheckInfo& info = GetCheckInfo(d.cell, d.align, d.textFlags, d.row, d.pivot, 1);
    return PaintInFrame(*this, d, kDispCheckBox, info.valueText, 0, [&](auto c, auto& b, auto& s, int f) {
        (void)DrawCheckContent(d.painter, c, b, d.font, d.colour, info, s, f);
    });
}

int32_t Cy_Grid::DrawCellCombo(Cy_GridCellDraw& d)
{
    Cy_GridComboInfo& info = GetComboInfo(d.cell, d.align, d.textFlags, d.row, d.pivot, 1);
    return PaintInFrame(*this, d, kDispCombo, info.text, info.ctrlDisplay, [&](auto c, auto& b, auto& s, int f) {
        (void)DrawComboContent(d.painter, c, b, d.font, d.colour, info, s, f, false);
    });
}

int32_t Cy_Grid::DrawCellDate(Cy_GridCellDraw& d)
{
    Cy_GridComboInfo& info = GetDateInfo(d.cell, d.align, d.textFlags, d.row, d.pivot, 1);
    return PaintInFrame(*this, d, kDispDate, info.text, info.ctrlDisplay, [&](auto c, auto& b, auto& s, int f) {
        (void)DrawComboContent(d.painter, c, b, d.font, d.colour, info, s, f, true);
    });
}

int32_t Cy_Grid::DrawCellImage(Cy_GridCellDraw& d)
{
    Cy_GridImageInfo& info = GetImageInfo(d.cell, d.align, d.textFlags, d.row, d.pivot, 1);
    return PaintInFrame(*this, d, kDispImage, info.text, 0, [&](auto c, auto& b, auto& s, int f) {
        (void)DrawImageContent(d.painter, c, b, info, s, f);
    });
}

int32_t Cy_Grid::DrawCellButton(Cy_GridCellDraw& d)
{
    Cy_GridButtonInfo& info = GetButtonInfo(d.cell, d.align, d.textFlags, d.row, d.pivot, 1);
    return PaintInFrame(*this, d, kDispButton, info.text, 0, [&](auto c, auto& b, auto& s, int f) {
        (void)DrawButtonContent(d.painter, c, b, d.font, d.colour, info, s, f);
    });
}

int32_t Cy_Grid::DrawCellBar(Cy_GridCellDraw& d)
{
    Cy_GridBarInfo& info = GetBarInfo(d.cell, d.align, d.textFlags, d.row, d.pivot, 1);
    return PaintInFrame(*this, d, kDispBar, info.text, 0, [&](auto c, auto& b, auto& s, int f) {
        (void)DrawBarContent(d.painter, c, b, d.font, d.colour, info, s, f);
    });
}
