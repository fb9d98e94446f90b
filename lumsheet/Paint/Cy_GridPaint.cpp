// The grid's paint road: the paint entry the canvas calls, the order in
// which bands, rows and column parts are painted, the one-pixel overlap
// that lets neighbouring cells share a line, the clips of partly
// scrolled cells, the row selection border and the focus rectangle, the
// band borders drawn over the cells, the no-data text and the guide of a
// column or row resize.
//
// One paint, in order:
//   1. the band backgrounds (head, body, summary);
//   2. the rows: head, the summary when it sits on top, the visible body
//      rows (and, with a fill area, the empty rows to the last visible
//      one), the summary at the bottom; each row's body pivots, then its
//      left and right columns;
//   3. the band borders, over the cells;
//   4. with no rows and no fill area, the no-data text;
//   5. while a column or row border is dragged, its dotted guide.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Format/Cy_CellBand.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_ExprDataset.h"
#include "lumdata/Cy_FilteredDataset.h"
#include "platform/debug/KeptForever.h"

#include <algorithm>
#include <iterator>
#include <mutex>

namespace {

// Row parts and column parts of DrawCells.
enum : int {
    kPartHeadFixed = 0x10,
    kPartHeadScroll = 0x12,
    kPartSummFixed = 0x20,
    kPartSummScroll = 0x22,
    kPartLeftFixed = 0x40,
    kPartLeftScroll = 0x41,
    kPartRightFixed = 0x80,
    kPartRightScroll = 0x81,
};

// A band's own style value of the type, or none.
template <class V>
Cy_ObjectPtrT<V> BandValue(Cy_CellBand* band, int prop)
{
    if (!band)
        return Cy_ObjectPtrT<V>();
    Cy_Variant value;
    (void)band->GetStyleProp(prop, value);
    auto* object = dynamic_cast<V*>(value.Deref().ToObject());
    return object && CyIsStyleValueSet(object) ? Cy_ObjectPtrT<V>(object) : Cy_ObjectPtrT<V>();
}

Cy_Grid::BandLook LookOf(Cy_CellBand* band)
{
    return {BandValue<Cy_BackGround>(band, Cy_CellBand::kBackground),
            BandValue<Cy_Gradations>(band, Cy_CellBand::kGradation), BandValue<Cy_Border>(band, Cy_CellBand::kBorder),
            BandValue<Cy_BorderType>(band, Cy_CellBand::kBordertype)};
}

bool Meets(const Cy_Rect& a, const Cy_Rect& b)
{
    return !(a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top);
}

// What the paint's cell loop has read for a held cell at the row, handed
// to its display text once; the row's dataset row is asked once for all
// its cells.
void HandOverPreparedText(Cy_Grid& grid, Cy_Cell& cell, int32_t row, int32_t pivot, int32_t& rawRow, bool& rawKnown)
{
    Cy_GridDrawCaches::PreparedText& prepared = grid.m_drawCaches.preparedText;
    prepared.cell = &cell;
    if (!rawKnown) {
        rawRow = grid.GetRealRow(row);
        rawKnown = true;
    }
    prepared.raw = rawRow;
    prepared.pivot = pivot;
    prepared.value = cell.CurrentValue();
}

// Neighbours overlap by a pixel so that each inner line is drawn once.
void OverlapNeighbours(const Cy_Grid& grid, Cy_Rect& rect, const Cy_Cell& cell, const Cy_Grid::CellWalkEntry& walk,
                       int32_t row, int32_t pivot, bool hasRight)
{
    if (row != Cy_Grid::kRowSumm) {
        rect.bottom -= 1;
        if (!grid.IsCellTopEdge(row, &cell, nullptr))
            rect.top -= 1;
    }
    if (pivot != Cy_Grid::kPivotRight) {
        if (!walk.leftEdge)
            rect.left -= 1;
        if (!walk.rightOfColumns || !hasRight)
            rect.right -= 1;
    }
}

}  // namespace

Cy_Canvas* Cy_Grid::CreateComponentCanvas(Cy_Object* owner, Cy_Canvas* parentCanvas, Cy_Object* form)
{
    SetBaseFormObject(form);
    Cy_Canvas* container = parentCanvas ? parentCanvas->ContainerCanvas() : nullptr;
    if (CreateCanvas(owner, container, nullptr, GetRect(), 0, GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT) != 0)
        return nullptr;
    HookScrollBars();
    return canvas.Get();
}

int32_t Cy_Grid::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    if (!painter || !(statusFlags & CY_COMPONENT_CREATED) || m_wPaintStatus.current == kPainting)
        return -1;
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    TakeClientRects();
    const Cy_Rect client = m_layout.m_rcClient;
    if (client.Width() <= 0 || client.Height() <= 0) {
        m_wPaintStatus.Change(kPainted);
        (void)onchange_paint(nullptr);
        return -1;
    }
    constexpr uint32_t kPrinting = 0x20;
    if (!(statusFlags & kPrinting) && !IsDesignMode()) {
        Cy_Rect box;
        painter->GetClipBox(&box);
        if (!Meets(m_layout.m_rcClientView, box)) {
            m_wPaintStatus.Change(kPainted);
            (void)onchange_paint(nullptr);
            return 0;
        }
    }
    m_wPaintStatus.Change(kPainting);
    (void)onchange_paint(nullptr);
    ForgetHeldLooks();
    // Placements are remembered for this paint only: sizes may change
    // between paints.
    struct PlacesRemembered {
        Cy_Grid::PlaceMemo& memo;
        explicit PlacesRemembered(Cy_Grid::PlaceMemo& m) : memo(m)
        {
            if (++memo.serial == 0)
                ++memo.serial;
            memo.paint = memo.serial;
        }
        ~PlacesRemembered() { memo.paint = 0; }
    } remembered(m_placeMemo);
    // So are the cell lines' sides, which a paint only reads.
    struct LinesWorkedOut {
        Cy_GridBorderSides& sides;
        explicit LinesWorkedOut(Cy_GridBorderSides& s) : sides(s) { sides.Begin(); }
        ~LinesWorkedOut() { sides.End(); }
    } linesWorkedOut(m_borderSides);
    ResetImageList();
    // The suppressed runs counted by earlier paints stay while they hold.
    BeginSuppressPass();
    BeginTextPlans();
    (void)Cy_ContainerNcComponent::OnDrawClient(object);
    NoteOwnColourAndFont();
    // The grid record (its line and line type are what bands without their
    // own fall back to) and the grid select record are refreshed together.
    (void)GetGridStyle(m_styleGrid, 1);

    const BandLooks looks = GetBandLooks();
    DrawBand(painter, looks, {GetBandDrawRect(kRowHead, 1), GetBandDrawRect(0, 1), GetBandDrawRect(kRowSumm, 1)});
    (void)DrawRows(painter, m_nSelectType, m_styleGridSel);
    // Band records that differed from row to row leave the next paint
    // nothing to keep; looks are taken only inside a row pass.
    if (!m_drawCaches.bandLooksFixed)
        NoteLookChange();
    m_drawCaches.bandLooksFixed = false;
    DrawBandBorder(painter, looks,
                   {GetBandDrawRect(kRowHead, 1), GetBandDrawRect(0, 1), GetBandDrawRect(kRowSumm, 1)});
    const int32_t fillArea = m_styleBody.fillAreaType;
    if ((GetFormatCount() <= 0 || m_nRowCount < 1) && fillArea == 0)
        (void)DrawNoData(painter, m_layout.m_rcBodyArea, m_styleGridSel);
    if (m_wMouseDragStatus.current & 0x10)
        (void)DrawResizeLine(painter, m_layout.m_rcClient);
    m_rangesRedraw.clear();
    m_wPaintStatus.Change(kPainted);
    (void)onchange_paint(nullptr);
    return 0;
}

// The component's "color" and "font" setters tell the component alone, not
// the grid's resolved records: a value the grid holds no longer (a new value
// object, or none) marks grid and band records for resolving again. A value
// changed in place needs nothing here, as the records share its object.
void Cy_Grid::NoteOwnColourAndFont()
{
    const auto differs = [](const Cy_Variant& own, uintptr_t type, const Cy_Object* held) {
        const Cy_Object* object = own.ToObject();
        return (object && object->IsInstanceOf(type) ? object : nullptr) != held;
    };
    if (differs(GetStyleValue(color, Cy_XString("color"), nullptr), Cy_Color::_TypeCode(),
                m_styleGridSel.color.value.Get()) ||
        differs(GetStyleValue(font, Cy_XString("font"), nullptr), Cy_Font::_TypeCode(),
                m_styleGridSel.font.value.Get())) {
        m_wStyleStatus.Clear(kGridStyleResolved | kBandStyleResolved);
        NoteLookChange();
    }
}

Cy_Grid::BandLooks Cy_Grid::GetBandLooks() const
{
    BandLooks looks = {LookOf(m_pHead), LookOf(m_pBody), LookOf(m_pSumm)};
    const BandLook& head = looks[0];
    BandLook& summ = looks[2];
    if (m_pSumm) {
        summ.background = summ.background ? summ.background : head.background;
        summ.gradation = summ.gradation ? summ.gradation : head.gradation;
        summ.border = summ.border ? summ.border : head.border;
        summ.borderType = summ.borderType ? summ.borderType : head.borderType;
    }
    return looks;
}

void Cy_Grid::DrawBand(Cy_Painter* painter, const BandLooks& looks, const BandRects& rects)
{
    const Cy_CellBand* bands[3] = {m_pHead, m_pBody, m_pSumm};
    for (size_t i = 0; i < 3; ++i) {
        const BandLook& look = looks[i];
        if (!bands[i] || !(look.background || look.gradation))
            continue;
        if (rects[i].Width() > 0 && rects[i].Height() > 0)
            (void)DrawBackGround(painter, rects[i], look.background.Get(), look.gradation.Get());
    }
}

void Cy_Grid::DrawBandBorder(Cy_Painter* painter, const BandLooks& looks, const BandRects& rects)
{
    const Cy_CellBand* bands[3] = {m_pHead, m_pBody, m_pSumm};
    for (size_t i = 0; i < 3; ++i)
        if (bands[i] && looks[i].border && rects[i].Width() > 0 && rects[i].Height() > 0)
            (void)DrawBorder(painter, rects[i], looks[i].border.Get(), looks[i].borderType.Get());
}

Cy_Rect Cy_Grid::GetBandDrawRect(int32_t bandRow, int clip)
{
    switch (bandRow) {
    case kRowHead: return GetHeadDrawRect(clip);
    case kRowSumm: return GetSummDrawRect(clip);
    case 0: return GetBodyDrawRect(clip);
    default: return Cy_Rect();
    }
}

// The guide follows the pointer while a column or row border is dragged;
// the sizes change only at the release.
int32_t Cy_Grid::DrawResizeLine(Cy_Painter* painter, Cy_Rect clientRect)
{
    const uint16_t drag = m_wMouseDragStatus.current;
    if (!painter || (drag != kDragColSizing && drag != kDragRowSizing))
        return -1;
    // Dotted: one pixel on, one off, along the pointer's column or row from
    // edge to edge. Each dot is set on its own, since a stroked one-pixel
    // dot pattern on pixel centres smears into an even half-tone.
    const Cy_Pen pen(Cy_Colorref(50, 50, 50, 255), CY_PS_SOLID);
    if (drag == kDragColSizing)
        for (int32_t y = clientRect.top; y < clientRect.bottom; y += 2)
            painter->DrawLineVL(pen, m_ptMouse.x, y, y);
    else
        for (int32_t x = clientRect.left; x < clientRect.right; x += 2)
            painter->DrawLineHT(pen, x, m_ptMouse.y, x);
    return 0;
}

int32_t Cy_Grid::DrawRows(Cy_Painter* painter, int selectType, Cy_GridStyleInfo& gridStyle)
{
    m_dispCell[0] = m_dispCell[1] = 0;
    m_dispCell[2] = 1;
    (void)GetBandStyle(m_styleHead, m_styleHeadSel, m_styleBody, m_styleBodySel, m_styleSumm, m_styleSummSel,
                       gridStyle, 1);
    // Band records resolved again for each row (or pivot) leave no cell a
    // look to keep.
    m_drawCaches.bandLooksFixed = !IsBandStyleBindExpr() && !(m_bBandStylePseudo && (selectType & 0x01));
    if (!m_pRows)
        return 0;
    const Cy_CellSizeList& rows = *m_pRows;
    const int32_t fixedHead = rows.GetLeadSize() - rows.GetUnfixedLeadSize();
    if (rows.CountHead() > 0) {
        if (fixedHead > 0)
            (void)DrawRow(painter, m_pHead, kPartHeadFixed, selectType, kRowHead, kNoPivot);
        if (fixedHead < rows.GetLeadSize())
            (void)DrawRow(painter, m_pHead, kPartHeadScroll, selectType, kRowHead, kNoPivot);
    }
    const bool summTop = m_layoutFlags.m_nSummaryType == 1;
    const auto drawSumm = [&] {
        if (rows.CountSumm() <= 0)
            return;
        if (summTop) {
            if (rows.GetFixedLeadCount() > rows.CountHead())
                (void)DrawRow(painter, m_pSumm, kPartSummFixed, selectType, kRowSumm, kNoPivot);
            if (m_viewRows.m_nRowScrollStart < 0)
                (void)DrawRow(painter, m_pSumm, kPartSummScroll, selectType, kRowSumm, kNoPivot);
            return;
        }
        if (rows.GetFixedTrailCount() > 0)
            (void)DrawRow(painter, m_pSumm, kPartSummFixed, selectType, kRowSumm, kNoPivot);
        if (rows.GetUnfixedTrailCount() > 0)
            (void)DrawRow(painter, m_pSumm, kPartSummScroll, selectType, kRowSumm, kNoPivot);
    };
    if (summTop)
        drawSumm();
    if (rows.CountBody() > 0 && m_pBody) {
        const int32_t first = std::max(m_scroll.m_nTopRow, 0);
        int32_t last = m_scroll.m_nBottomRow;
        // Rows past the data are painted only for a fill area.
        if (m_styleBody.fillAreaType == 0)
            last = std::min(last, m_nRowCount - 1);
        if (m_bTreeGrid && m_pViewDataset) {
            (void)DrawTreeRows(painter, selectType, first, last);
        } else {
            for (int32_t row = first; row <= last; ++row)
                (void)DrawRow(painter, m_pBody, 0, selectType, row, kNoPivot);
        }
    }
    if (!summTop)
        drawSumm();
    return 0;
}

int32_t Cy_Grid::DrawRow(Cy_Painter* painter, Cy_CellBand* band, int part, int selectType, int32_t row,
                         int32_t pivot)
{
    if (!band || !m_pCols)
        return 0;
    const int32_t raw = row >= 0 && row < m_nRowCount ? GetRealRow(row) : -1;
    const bool current = row >= 0 && row == m_current.m_nRow;
    const bool rowSelected = raw >= 0 && m_pBindDataset && m_pBindDataset->GetSelect(raw);
    const int rowStatus = (current ? 0x02 : 0) | (raw >= 0 && m_pViewDataset && raw == m_pViewDataset->GetRowPosition() ? 0x04 : 0);
    const int emptyRow = row >= m_nRowCount ? 0x02 : 0;
    (void)ResetSuppressRow(row, 1);
    if (m_pExprDataset && raw >= 0)
        m_pExprDataset->SetRow(raw);
    int edges = 0;
    if (row >= 0)
        edges = (row == m_scroll.m_nTopRow ? 0x01 : 0) | (row == m_scroll.m_nBottomRow ? 0x02 : 0);
    const int selectFlags = rowSelected ? 0x02 : 0;
    // Band styles that follow the pointer row or the data row are resolved
    // again for this row (bound ones at its dataset row) before its cells.
    if (m_bBandStylePseudo && (selectType & 0x01))
        (void)GetBandStylePseudo(row, pivot);
    const int32_t bandRow = row >= 0 ? raw : row;
    const auto bandStylesFor = [&](int32_t p) {
        if (IsBandStyleBindExpr())
            (void)GetBandStyleBindExpr(bandRow, p);
    };

    const Cy_CellSizeList& cols = *m_pCols;
    const Cy_Rect& bodyCols = m_layout.m_rcScrollCols;
    if ((pivot == kNoPivot || pivot >= 0) && cols.CountBody() > 0 && bodyCols.right > bodyCols.left) {
        const int32_t from = pivot >= 0 ? pivot : std::max(m_scroll.m_nLeftPivot, 0);
        const int32_t to = pivot >= 0 ? pivot : std::min(m_scroll.m_nRightPivot, m_nPivotCount - 1);
        for (int32_t p = from; p <= to; ++p) {
            const int pivotEdges =
                edges | (p == m_scroll.m_nLeftPivot ? 0x04 : 0) | (p == m_scroll.m_nRightPivot ? 0x08 : 0);
            bandStylesFor(p);
            (void)DrawCells(painter, band, part, selectType, row, p, pivotEdges, selectFlags, rowStatus,
                            emptyRow | (p >= m_nPivotCount ? 0x01 : 0));
        }
    }
    const int32_t fixedLeft = cols.GetLeadSize() - cols.GetUnfixedLeadSize();
    const int32_t fixedRight = cols.GetTrailSize() - cols.GetUnfixedTrailSize();
    if (pivot == kNoPivot || pivot == kPivotLeft) {
        bandStylesFor(kPivotLeft);
        if (fixedLeft > 0 && cols.GetLeadSize() > 0)
            (void)DrawCells(painter, band, part | kPartLeftFixed, selectType, row, kPivotLeft, edges, selectFlags,
                            rowStatus, emptyRow);
        if (cols.GetUnfixedLeadCount() > 0 && m_scroll.m_nLeftPivot < 0)
            (void)DrawCells(painter, band, part | kPartLeftScroll, selectType, row, kPivotLeft, edges, selectFlags,
                            rowStatus, emptyRow);
    }
    if (pivot == kNoPivot || pivot == kPivotRight) {
        bandStylesFor(kPivotRight);
        if (cols.GetUnfixedTrailCount() > 0 && fixedRight < cols.GetTrailSize())
            (void)DrawCells(painter, band, part | kPartRightScroll, selectType, row, kPivotRight, edges, selectFlags,
                            rowStatus, emptyRow);
        if ((fixedLeft > 0 || fixedRight > 0) && cols.GetTrailSize() > 0)
            (void)DrawCells(painter, band, part | kPartRightFixed, selectType, row, kPivotRight, edges, selectFlags,
                            rowStatus, emptyRow);
    }
    if (row < 0 || emptyRow || !(current || rowSelected))
        return 0;
    // The row's selection border and focus, for the row kinds.
    if (!(selectType & 0x01))
        return 0;
    Cy_Rect work;
    Cy_Rect rowRect = GetRowRect(work, row, 0);
    if (!(selectType & 0x10) && current)
        (void)DrawGridSelectBorder(painter, rowRect, &m_styleBodySel);
    else if ((selectType & 0x10) && rowSelected)
        (void)DrawGridSelectBorderArea(painter, rowRect, &m_styleBodySel, row, pivot);
    if (current && focusStatus == CY_STATUS_FOCUSED) {
        if (rowRect.top != 0 && row == m_scroll.m_nTopRow)
            rowRect.top += 1;
        (void)DrawGridFocusRect(painter, rowRect);
    }
    return 0;
}

int32_t Cy_Grid::DrawCells(Cy_Painter* painter, Cy_CellBand* band, int part, int selectType, int32_t row,
                           int32_t pivot, int edgeFlags, int selectFlags, int rowStatus, int emptyFlags)
{
    if (!painter || !band)
        return -1;
    const bool summ = row == kRowSumm, head = row == kRowHead;
    Cy_GridStyleInfo& style = summ ? m_styleSumm : head ? m_styleHead : m_styleBody;
    Cy_GridStyleInfo& selStyle = summ ? m_styleSummSel : head ? m_styleHeadSel : m_styleBodySel;
    const bool hasRight = m_pCols && m_pCols->CountRight() > 0;
    CellWalkPlan& plan = CellWalkFor(*band, part, pivot);
    // Cells of the same format rows share the row's spans; a band has one
    // or a few such ranges.
    struct RowSpans {
        int32_t first = 0, last = -1;
        CellSpan spans[2];
    } rowSpans[4];
    int rangesKnown = 0;
    int32_t rawRow = 0;
    bool rawKnown = false;
    const auto spansOf = [&](const Cy_Cell& cell) -> const CellSpan* {
        const int32_t first = cell.GetRow(), last = first + cell.GetRowSpan() - 1;
        for (int k = 0; k < rangesKnown; ++k)
            if (rowSpans[k].first == first && rowSpans[k].last == last)
                return rowSpans[k].spans;
        RowSpans& slot = rowSpans[rangesKnown < 4 ? rangesKnown++ : 3];
        slot.first = first;
        slot.last = last;
        GetCellRowSpans(cell, row, slot.spans);
        return slot.spans;
    };
    for (int i = 0; i < band->Count(); ++i) {
        Cy_Cell* cell = band->Get(i);
        if (!cell)
            continue;
        // A band grown during the paint plans its new cells for this row only.
        CellWalkEntry spare;
        CellWalkEntry& walk = static_cast<size_t>(i) < plan.cells.size() ? plan.cells[static_cast<size_t>(i)] : spare;
        if (walk.cell != cell)
            FillCellWalkEntry(walk, *cell, part, pivot);
        if (!walk.drawn)
            continue;
        // The cell whole and as far as it shows: what the hidden size
        // compares, the rectangle painted and the clip of a part shown.
        const CellSpan* rowSpan = spansOf(*cell);
        Cy_Rect work;
        Cy_Rect rect = JoinCellSpans(work, rowSpan[0], &walk.cols[0], false, 0);
        const Cy_Rect visible = JoinCellSpans(work, rowSpan[1], &walk.cols[1], false, 0);
        if (rect.right <= rect.left || rect.bottom <= rect.top || visible.right <= visible.left ||
            visible.bottom <= visible.top)
            continue;
        const bool hidden = rect.Width() != visible.Width() || rect.Height() != visible.Height();
        const int clipEdges = hidden ? edgeFlags : 0;
        // A cell whose look is held from an earlier row of this paint
        // takes only its row's values; its style values stay.
        uint8_t* held = emptyFlags ? nullptr : HeldLookMark(band, i);
        const bool keep = held && *held && (cell->GetStyleState() & Cy_Cell::kStyleResolved);
        Cy_RawCell* shown = emptyFlags ? cell : GetEditCell(cell, row, pivot, keep ? 0 : 1);
        if (keep && shown == cell)
            HandOverPreparedText(*this, *cell, row, pivot, rawRow, rawKnown);
        const bool cellSelected = ((selectType & 0x04) && row == m_current.m_nRow && i == m_current.m_nCell) ||
                                  ((selectType & 0x08) && CheckAreaCell(cell, row, pivot, 1, 1));

        OverlapNeighbours(*this, rect, *cell, walk, row, pivot, hasRight);
        const bool clipped = clipEdges != 0;
        if (clipped)
            (void)BeginCellClip(painter, visible.left, visible.top, visible.right, visible.bottom, clipEdges);
        m_drawCaches.look = !held ? Cy_GridDrawCaches::kLookResolve
                            : keep ? Cy_GridDrawCaches::kLookHeld
                                   : Cy_GridDrawCaches::kLookFirst;
        m_drawCaches.heldLooks = held ? HeldLooksOf(band, i) : nullptr;
        m_paintedCell = shown == cell ? cell : nullptr;
        m_paintedDefaultType = shown == cell ? &walk.defaultType : nullptr;
        (void)DrawCell(painter, shown, rect, selectFlags | (cellSelected ? 0x01 : 0), rowStatus, emptyFlags, 0,
                       selectType, row, pivot, clipEdges, style, selStyle);
        m_paintedCell = nullptr;
        m_paintedDefaultType = nullptr;
        if (held)
            *held = m_drawCaches.look == Cy_GridDrawCaches::kLookHeld ||
                    m_drawCaches.look == Cy_GridDrawCaches::kLookNowHeld;
        m_drawCaches.look = Cy_GridDrawCaches::kLookResolve;
        m_drawCaches.heldLooks = nullptr;
        m_drawCaches.preparedText.cell = nullptr;
        if (cellSelected && row >= 0) {
            if (selectType & 0x08)
                (void)DrawGridSelectBorderArea(painter, rect, &selStyle, cell, row, pivot);
            else
                (void)DrawGridSelectBorder(painter, rect, &selStyle);
            if (focusStatus == CY_STATUS_FOCUSED && row == m_current.m_nRow && i == m_current.m_nCell)
                (void)DrawGridFocusRect(painter, rect);
        }
        if (clipped)
            (void)EndCellClip(painter, rect);
    }
    return 0;
}

Cy_Grid::CellWalkPlan& Cy_Grid::CellWalkFor(Cy_CellBand& band, int part, int32_t pivot)
{
    const uint32_t paint = m_placeMemo.paint;
    const int32_t scroll[6] = {m_scroll.m_nLeftPivot,     m_scroll.m_nRightPivot,       m_scroll.m_nLeftCol,
                               m_scroll.m_nLeftColOffset, m_viewRows.m_nColScrollStart, m_viewRows.m_nColScrollEnd};
    const size_t count = static_cast<size_t>(std::max(band.Count(), 0));
    if (paint != 0)
        for (CellWalkPlan& plan : m_cellWalks)
            if (plan.paint == paint && plan.band == &band && plan.part == part && plan.pivot == pivot &&
                plan.cells.size() == count && std::equal(std::begin(scroll), std::end(scroll), std::begin(plan.scroll)))
                return plan;
    // Outside a paint (number 0) no plan stands past its making.
    CellWalkPlan& plan = m_cellWalks[m_cellWalkNext++ % std::size(m_cellWalks)];
    plan.paint = paint;
    plan.band = &band;
    plan.part = part;
    plan.pivot = pivot;
    std::copy(std::begin(scroll), std::end(scroll), std::begin(plan.scroll));
    plan.cells.assign(count, CellWalkEntry());
    return plan;
}

void Cy_Grid::FillCellWalkEntry(CellWalkEntry& entry, const Cy_Cell& cell, int part, int32_t pivot)
{
    entry.cell = &cell;
    entry.defaultType = kTypeNotKnown;
    entry.drawn = IsColInDrawArea(static_cast<uint32_t>(part), cell.GetCol()) &&
                  IsRowInDrawArea(static_cast<uint32_t>(part), cell.GetRow());
    if (!entry.drawn)
        return;
    entry.cols[0] = GetCellColSpan(cell, nullptr, pivot, 0, 0);
    entry.cols[1] = GetCellColSpan(cell, nullptr, pivot, 1, 0);
    entry.leftEdge = IsCellLeftEdge(pivot, &cell, nullptr);
    entry.rightOfColumns = IsCellRightOfColumns(pivot, &cell, nullptr, 1);
}

Cy_GridDrawCaches::LookKey Cy_Grid::CurrentLookKey()
{
    Cy_GridDrawCaches::LookKey key;
    key.changes = m_drawCaches.lookChanges;
    key.styleEra = CyStyleEra();
    key.pseudo[0] = GetCurPseudo();
    Cy_CellBand* const bands[] = {m_pHead, m_pBody, m_pSumm};
    for (int i = 0; i < 3; ++i) {
        key.bands[i] = bands[i];
        key.counts[i] = bands[i] ? bands[i]->Count() : 0;
        key.pseudo[i + 1] = bands[i] ? bands[i]->GetCurPseudo() : 0;
    }
    key.design = IsDesignMode();
    key.selColours = m_bUseSelColor != 0;
    return key;
}

void Cy_Grid::ForgetHeldLooks()
{
    Cy_GridDrawCaches& caches = m_drawCaches;
    const Cy_GridDrawCaches::LookKey key = CurrentLookKey();
    if (caches.lookKeySet && key == caches.lookKey)
        return;
    caches.lookKey = key;
    caches.lookKeySet = true;
    const struct {
        Cy_CellBand* band;
        std::vector<uint8_t>* marks;
        std::vector<Cy_GridHeldLooks>* looks;
    } bands[] = {{m_pHead, &caches.heldHead, &caches.looksHead},
                 {m_pBody, &caches.heldBody, &caches.looksBody},
                 {m_pSumm, &caches.heldSumm, &caches.looksSumm}};
    for (const auto& b : bands) {
        const size_t count = b.band ? static_cast<size_t>(std::max(b.band->Count(), 0)) : 0;
        b.marks->assign(count, 0);
        // Kept looks of earlier paints stay in place: the new number makes
        // them stale.
        b.looks->resize(count);
    }
    if (++caches.paint == 0)
        ++caches.paint;
}

Cy_GridHeldLooks* Cy_Grid::HeldLooksOf(const Cy_CellBand* band, int index)
{
    std::vector<Cy_GridHeldLooks>* looks = band == m_pHead   ? &m_drawCaches.looksHead
                                           : band == m_pBody ? &m_drawCaches.looksBody
                                           : band == m_pSumm ? &m_drawCaches.looksSumm
                                                             : nullptr;
    return looks && index >= 0 && static_cast<size_t>(index) < looks->size() ? &(*looks)[index] : nullptr;
}

uint8_t* Cy_Grid::HeldLookMark(const Cy_CellBand* band, int index)
{
    std::vector<uint8_t>* marks = band == m_pHead   ? &m_drawCaches.heldHead
                                  : band == m_pBody ? &m_drawCaches.heldBody
                                  : band == m_pSumm ? &m_drawCaches.heldSumm
                                                    : nullptr;
    // A band that grew during the paint holds nothing for its new cells.
    return marks && index >= 0 && static_cast<size_t>(index) < marks->size() ? &(*marks)[index] : nullptr;
}

int32_t Cy_Grid::DrawGridSelectBorder(Cy_Painter* painter, Cy_Rect rect, Cy_GridStyleInfo* selStyle)
{
    if (!painter || !selStyle || selStyle->border.IsUnset())
        return -1;
    return DrawClippedSelectBorder(painter, rect, selStyle->border.value.Get());
}

int32_t Cy_Grid::DrawGridSelectBorderArea(Cy_Painter* painter, Cy_Rect rect, Cy_GridStyleInfo* selStyle,
                                          Cy_RawCell* cell, int32_t row, int32_t pivot)
{
    if (!painter || !selStyle || selStyle->border.IsUnset() || !cell)
        return -1;
    return DrawGridSelectBorderSides(painter, rect, selStyle->border.value.Get(),
                                     CheckAreaCellLoc(cell, row, pivot, 1, 1));
}

int32_t Cy_Grid::DrawGridSelectBorderArea(Cy_Painter* painter, Cy_Rect rect, Cy_GridStyleInfo* selStyle, int32_t row,
                                          int32_t pivot)
{
    if (!painter || !selStyle || selStyle->border.IsUnset())
        return -1;
    return DrawGridSelectBorderSides(painter, rect, selStyle->border.value.Get(), CheckAreaLoc(row, pivot, 1, 1));
}

namespace {

// The border the area sides are drawn with, and the transparent line the
// inner sides take. Built once for the process and kept for its life; the
// side border is filled for each draw, so its users take the lock.
struct AreaSideBorders {
    std::mutex lock;
    Cy_ObjectPtrT<Cy_Border> side{new Cy_Border};
    Cy_ObjectPtrT<Cy_Border> transparent{new Cy_Border};
    AreaSideBorders()
    {
        side->Init(Cy_XString("0px none transparent"));
        transparent->Init(Cy_XString("0px none transparent,0px none transparent"));
    }
};

AreaSideBorders& SideBorders()
{
    // Shared by every grid and never freed, as the blink lock is.
    static AreaSideBorders* borders = plat::KeptForever(new AreaSideBorders);
    return *borders;
}

}  // namespace

// sides: 0x01 left, 0x02 top, 0x04 right, 0x08 bottom lie on the outer
// edge of the selected area.
int32_t Cy_Grid::DrawGridSelectBorderSides(Cy_Painter* painter, Cy_Rect rect, Cy_Border* border, int32_t sides)
{
    if ((sides & 0x0F) == 0x0F)
        return DrawClippedSelectBorder(painter, rect, border);
    AreaSideBorders& shared = SideBorders();
    const std::lock_guard<std::mutex> hold(shared.lock);
    const Cy_Border& clear = *shared.transparent;
    const struct {
        Cy_LineType* target;
        const Cy_LineType* outer;
        const Cy_LineType* inner;
        int32_t bit;
    } lines[] = {
        {shared.side->GetLeft(), border->GetLeftDrawValue(), clear.GetLeftDrawValue(), 0x01},
        {shared.side->GetTop(), border->GetTopDrawValue(), clear.GetTopDrawValue(), 0x02},
        {shared.side->GetRight(), border->GetRightDrawValue(), clear.GetRightDrawValue(), 0x04},
        {shared.side->GetBottom(), border->GetBottomDrawValue(), clear.GetBottomDrawValue(), 0x08},
    };
    {
        // The shared sides are drawing scratch, in no component's answers.
        const Cy_StyleScratchValues scratch;
        for (const auto& l : lines)
            if (l.target && l.outer && l.inner)
                l.target->Init(*((sides & l.bit) ? l.outer : l.inner));
    }
    return DrawClippedSelectBorder(painter, rect, shared.side);
}

// Outside the format view the border stays inside the client horizontally
// and inside the scrolling rows vertically; it covers the pixel row and
// column its rectangle ends on.
int32_t Cy_Grid::DrawClippedSelectBorder(Cy_Painter* painter, Cy_Rect rect, Cy_Border* border)
{
    if (!IsDesignMode()) {
        rect.left = std::max(rect.left, m_layout.m_rcClient.left);
        rect.right = std::min(rect.right, m_layout.m_rcClient.right);
        rect.top = std::max(rect.top, m_layout.m_rcScrollRows.top);
        rect.bottom = std::min(rect.bottom, m_layout.m_rcScrollRows.bottom);
    }
    rect.right += 1;
    rect.bottom += 1;
    return DrawBorder(painter, rect, border, nullptr);
}

int32_t Cy_Grid::DrawGridFocusRect(Cy_Painter* painter, Cy_Rect rect)
{
    rect = Cy_Rect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1);
    if (!IsDesignMode()) {
        rect.left = std::max(rect.left, m_layout.m_rcClient.left);
        rect.right = std::min(rect.right, m_layout.m_rcClient.right);
        rect.top = std::max(rect.top, m_layout.m_rcScrollRows.top);
        rect.bottom = std::min(rect.bottom, m_layout.m_rcScrollRows.bottom);
    }
    rect.right += 1;
    rect.bottom += 1;
    return DrawFocusRect(painter, rect, 0, 0);
}
