// The grid's layout reset: whatever changes the grid records a request in
// its reset word and calls onchange_reset with a reason; the reset runs the
// requested phases in a fixed order, and the phases run the recompute
// steps they need.
//
// The reset word holds one two-bit field a phase (01 requested, 11 running,
// 10 done): 0x000C format, 0x0003 layout, 0x0030 binding, 0x00C0 data,
// 0x0300 scroll, checked in that order. A phase that needs a later one
// requests it (which replaces the word) and runs onchange_reset nested with
// the reason for it:
//
//   binding ──▶ data ──▶ layout ──▶ scroll
//               format ──▶ layout ──▶ scroll
//
// Every step sets its done bit in m_wLayoutStatus on entry and returns at
// once without force while the bit is set, so a step another one already
// ran in this pass is not repeated. The steps keep the bound rows' costs
// at the size tables' (one set in shared mode, one pass per record in
// per-record mode); no step walks the rows itself.
#include "lumsheet/Core/Cy_Grid.h"

#include "Layout/Cy_GridAxis_p.h"

#include "lumwidgets/Framework/Cy_ScrollBar.h"

#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_InfoFilterDataset.h"

#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_FilteredDataset.h"

#include <algorithm>

using namespace cy_grid_layout;

namespace {

// The phases' fields in the reset word.
enum : int { kLayoutField = 0, kFormatField = 2, kBindField = 4, kDataField = 6, kScrollField = 8 };
enum : uint16_t { kRequested = 1, kRunning = 3, kDone = 2 };
// A chain of nested phases is a handful deep; a handler that asks for a
// reset from inside one cannot make it endless.
constexpr int32_t kMaxResetDepth = 16;

int Field(const Cy_GridStatus& word, int shift) { return (word.current >> shift) & 3; }

void SetField(Cy_GridStatus& word, int shift, uint16_t value)
{
    word.Change(static_cast<uint16_t>((word.current & ~(3u << shift)) | (unsigned(value) << shift)));
}

void* Reason(int r) { return reinterpret_cast<void*>(static_cast<intptr_t>(r)); }

// A step's guard: false when it already ran and is not forced; else its
// bit is set.
bool Enter(Cy_Grid& g, uint16_t bit, int force)
{
    if (!force && g.m_wLayoutStatus.Has(bit))
        return false;
    g.m_wLayoutStatus.Set(bit);
    return true;
}

// The real sizes of a list's non-fixed leading or trailing entries.
int32_t UnfixedReal(const Cy_CellLongArray& sizes, const Cy_CellSizeList* list, bool leading)
{
    if (!list)
        return 0;
    const int count = leading ? list->GetUnfixedLeadCount() : list->GetUnfixedTrailCount();
    if (count <= 0)
        return 0;
    const int base = leading ? list->GetFirstLead() : list->GetFirstTrail();
    const int first = leading ? list->GetUnfixedLeadIndex() : list->GetUnfixedTrailIndex() - count + 1;
    return sizes.SumSizes(0, 0, first - base, first - base + count - 1, kMap);
}

bool PixelScrolling(const Cy_Grid& g) { return g.m_pScrollPixel && g.m_pScrollPixel->GetCurValue() == 1; }

}  // namespace

// --- the phases ------------------------------------------------------------------------------------

namespace {

void FormatCommon(Cy_Grid& g, int force)
{
    (void)g.ResetScrollMarkers(force);
    (void)g.ResetBodyCounts(force);
    (void)g.ResetSummBand(force);
    g.m_wResetStatus.Change(Cy_Grid::kResetLayout);
    (void)g.onchange_reset(Reason(1));
}

void FormatPhase(Cy_Grid& g, int r)
{
    SetField(g.m_wResetStatus, kFormatField, kRunning);
    switch (r) {
    case 1:
        (void)g.ResetStyles(1);
        FormatCommon(g, 1);
        break;
    case 2:
        (void)g.ResetSizeArrays(1);
        (void)g.ResetScrollMarkers(1);
        (void)g.ResetBodyCounts(1);
        (void)g.ResetSummBand(1);
        FormatCommon(g, 0);
        break;
    case 3:
    case 7:
        (void)g.ResetScrollMarkers(1);
        (void)g.ResetBodyCounts(1);
        (void)g.ResetSummBand(1);
        g.m_wResetStatus.Change(Cy_Grid::kResetLayout);
        (void)g.onchange_reset(Reason(8));
        break;
    case 4:
    case 5:
    case 6:
        FormatCommon(g, 1);
        break;
    default:
        break;
    }
    SetField(g.m_wResetStatus, kFormatField, kDone);
}

void LayoutPhase(Cy_Grid& g, int r)
{
    SetField(g.m_wResetStatus, kLayoutField, kRunning);
    int next = 5;
    // The cases fall through in this order: 1/6, 3/8, 2, 13, 4, 7; 5, 12.
    switch (r) {
    case 1:
    case 6:
        (void)g.ResetSizeArrays(1);
        [[fallthrough]];
    case 3:
    case 8:
        (void)g.ResetAutoSize(1);
        [[fallthrough]];
    case 4:
    case 2:
    case 13:
        if (r == 2)
            (void)g.ResetRowSizeArrays(1);
        if (r == 2 || r == 13) {
            g.m_layoutFlags.m_nAutoSizingType = g.m_nAutoSizingType & ~g.m_layoutFlags.m_nAutoFitType;
            (void)g.ApplyStylesAndMeasure(1);
        }
        g.TakeClientRects();
        (void)g.ResetAreaRects(1);
        [[fallthrough]];
    case 7:
        (void)g.RecalcLayout(0);
        g.TakeClientRects();
        (void)g.ResetAreaRects(1);
        (void)g.ResetAutoFit(1);
        (void)g.ResetAutoSize(1);
        (void)g.RecalcLayout(0);
        break;
    case 5:
        (void)g.RecalcLayout(0);
        g.TakeClientRects();
        (void)g.ResetAreaRects(1);
        (void)g.ResetAutoFit(1);
        [[fallthrough]];
    case 12:
        (void)g.RecalcLayout(0);
        break;
    case 10:
        next = 6;
        break;
    case 11:
        next = 7;
        break;
    case 14:
        (void)g.ApplyChangedSizes(1);
        (void)g.RecalcLayout(0);
        break;
    default:
        SetField(g.m_wResetStatus, kLayoutField, kDone);
        return;
    }
    (void)g.ResetAreaRects(1);
    g.m_wResetStatus.Change(Cy_Grid::kResetScrollPixel);
    (void)g.onchange_reset(Reason(next));
    SetField(g.m_wResetStatus, kLayoutField, kDone);
}

void BindPhase(Cy_Grid& g, int r)
{
    SetField(g.m_wResetStatus, kBindField, kRunning);
    if (r == 1) {
        (void)g.ResetBinding(1);
        g.m_wResetStatus.Change(Cy_Grid::kResetTree);
        (void)g.onchange_reset(Reason(1));
    }
    SetField(g.m_wResetStatus, kBindField, kDone);
}

// The layout phase nested in the data phase, with the data phase kept
// running in the word.
void NestedLayout(Cy_Grid& g, int r)
{
    g.m_wResetStatus.Change(static_cast<uint16_t>((kRunning << kDataField) | Cy_Grid::kResetLayout));
    (void)g.onchange_reset(Reason(r));
}

void DataPhase(Cy_Grid& g, int r)
{
    SetField(g.m_wResetStatus, kDataField, kRunning);
    const int next = r == 2 || r == 3 || r == 12 || r == 13 || r == 14 ? 5 : 1;
    switch (r) {
    case 1:
    case 13:
        (void)g.ResetStyles(1);
        [[fallthrough]];
    case 2:
    case 3:
        if (g.m_wLayoutStatus.Has(Cy_Grid::kStepFormatInfo))
            (void)g.ResetTree(1);
        else
            (void)g.ResetFormatInfo(1);
        (void)g.ResetRowCount(1);
        NestedLayout(g, 2);
        (void)g.ResetCurrent(1);
        break;
    case 4:
        (void)g.ResetCurrent(1);
        break;
    case 10:
        (void)g.ResetStyles(1);
        break;
    case 12:
        (void)g.ResetRowCount(1);
        NestedLayout(g, 13);
        (void)g.ResetCurrent(1);
        break;
    case 14:
        NestedLayout(g, 14);
        (void)g.ResetCurrent(1);
        break;
    default:
        SetField(g.m_wResetStatus, kDataField, kDone);
        return;
    }
    if (!g.IsDesign()) {
        g.m_wResetStatus.Change(Cy_Grid::kResetScrollPixel);
        (void)g.onchange_reset(Reason(next));
    }
    SetField(g.m_wResetStatus, kDataField, kDone);
}

void ScrollPhase(Cy_Grid& g, int r)
{
    SetField(g.m_wResetStatus, kScrollField, kRunning);
    if (r == 1 || r == 2)
        (void)g.ResetVScroll(1);
    if (r == 1 || r == 3)
        (void)g.ResetHScroll(1);
    if (r == 5 || r == 6)
        (void)g.SyncVScroll(1);
    if (r == 5 || r == 7)
        (void)g.SyncHScroll(1);
    // The bars follow the position the steps left.
    (void)g.SyncScrollBars();
    SetField(g.m_wResetStatus, kScrollField, kDone);
}

}  // namespace

int32_t Cy_Grid::onchange_reset(void* level)
{
    if (m_wResetStatus.current == 0 || m_nResetDepth >= kMaxResetDepth)
        return 0;
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    ++m_nResetDepth;
    int r = static_cast<int>(reinterpret_cast<intptr_t>(level));
    if (m_wResetStatus.current & kResetAll) {
        // A rebind: the binding taken again, then a format reset.
        m_wResetStatus.Change(static_cast<uint16_t>((m_wResetStatus.current & ~(kResetAll | 0x08)) | 0x04));
        (void)ResetBinding(1);
        r = 4;
    }
    if (Field(m_wResetStatus, kFormatField) == kRequested)
        FormatPhase(*this, r);
    if (Field(m_wResetStatus, kLayoutField) == kRequested)
        LayoutPhase(*this, r);
    if (Field(m_wResetStatus, kBindField) == kRequested)
        BindPhase(*this, r);
    if (Field(m_wResetStatus, kDataField) == kRequested)
        DataPhase(*this, r);
    if (Field(m_wResetStatus, kScrollField) == kRequested)
        ScrollPhase(*this, r);
    --m_nResetDepth;
    return 0;
}

// --- binding, styles, format information, rows ---------------------------------------------------------

int32_t Cy_Grid::ResetBinding(int force)
{
    if (!Enter(*this, kStepBinding, force))
        return 0;
    (void)TakeBinding();
    m_bTreeStatesReady = 0;
    DropSuppressRuns();
    if (m_pBindDataset) {
        (void)ResetStyles(1);
        (void)ResetCurrent(1);
    }
    return 0;
}

int32_t Cy_Grid::ResetStyles(int force)
{
    if (!Enter(*this, kStepStyles, force))
        return 0;
    (void)ResetBinding(0);
    (void)OnResetBindPropInfo();
    (void)OnResetExprPropInfo();
    // The band records are resolved again now that the binds are
    // registered: a band value bound to the new dataset's columns reads as
    // bound only from here on, and a record kept from before would paint
    // it as a fixed (empty) value on every row.
    (void)GetBandStyle(0);
    (void)ResetFormatInfo(1);
    return 0;
}

int32_t Cy_Grid::ResetFormatInfo(int force)
{
    if (!Enter(*this, kStepFormatInfo, force))
        return 0;
    (void)ResetBinding(0);
    (void)ResetBodyCounts(0);
    (void)ResetStyles(0);
    const int32_t wasTree = m_bTreeGrid;
    DetectTreeCell();
    m_bCrossGrid = 0;
    DetectSuppress();
    DropSuppressRuns();
    m_viewRows.m_nHiddenFlags = 0;
    m_scroll.m_nVEndRemainder = 0;
    m_scroll.m_nHEndRemainder = 0;
    m_scroll.m_nCutRow = -1;
    m_pPseudoCell = nullptr;
    if (m_bTreeGrid || wasTree)
        m_wLayoutStatus.Clear(kStepRowCount);
    m_wLayoutStatus.Set(kStepTree);
    (void)InitTreeStates(m_bTreeGrid ? m_pTreeCell : nullptr);
    return 0;
}

int32_t Cy_Grid::ResetTree(int force)
{
    if (!Enter(*this, kStepTree, force))
        return 0;
    (void)ResetStyles(0);
    (void)InitTreeStates(m_bTreeGrid ? m_pTreeCell : nullptr);
    return 0;
}

int32_t Cy_Grid::ResetRowCount(int force)
{
    if (!Enter(*this, kStepRowCount, force))
        return 0;
    (void)ResetBinding(0);
    (void)ResetFormatInfo(0);
    if (IsDesign()) {
        // The format view shows one record of the format.
        const int32_t one = m_pBody && m_pBody->HasStatus(Cy_VisualObject::Created) ? 1 : 0;
        m_nRowCount = m_nPivotCount = m_nRealRowCount = m_nRealColCount = one;
    } else if (m_pViewDataset) {
        // A tree shows only the rows that no closed node hides.
        if (m_bTreeGrid)
            (void)ApplyTreeCollapse();
        m_nRowCount = m_pViewDataset->GetRowCount();
        m_nPivotCount = 1;
        m_nRealRowCount = m_pBindDataset ? m_pBindDataset->GetRowCount() : m_nRowCount;
        m_nRealColCount = 1;
    } else {
        m_nRowCount = m_nPivotCount = m_nRealRowCount = m_nRealColCount = 0;
    }
    m_viewRows.m_nHiddenFlags &= ~(kHEnd | kVEnd);
    // The rows shown (a filter, a tree node opened or closed) are others.
    DropSuppressRuns();
    // An edit on a row no longer shown ends unwritten: the row it names
    // is gone from the view (a node closed over it, fewer rows bound).
    if (m_cellEdit.IsEditing() && m_cellEdit.m_nRow >= m_nRowCount)
        (void)m_cellEdit.DropEdit();
    (void)ResetCurrent(1);
    return 0;
}

int32_t Cy_Grid::ResetCurrent(int force)
{
    if (!Enter(*this, kStepCurrent, force))
        return 0;
    (void)ResetRowCount(0);
    Current& c = m_current;
    const auto clear = [&c] {
        c.m_nCell = -1;
        c.m_nRow = kNoRow;
        c.m_nPivot = kNoPivot;
    };
    if (IsDesign()) {
        Cy_CellBand* band = c.m_nRow >= 0 ? m_pBody : c.m_nRow == kRowHead ? m_pHead : m_pSumm;
        const bool valid = c.m_nRow >= -2 && c.m_nRow < m_nRowCount && c.m_nPivot >= -2 &&
                           c.m_nPivot < m_nPivotCount && c.m_nCell >= 0 && band && c.m_nCell < band->Count();
        if (!valid && c.m_nRow >= 0)
            clear();
        return 0;
    }
    if (m_pViewDataset && m_nRowCount > 0) {
        c.m_nPivot = 0;
        c.m_nRow = (m_bLastAreaFree && (m_nSelectType & 0x08)) ? -1 : m_pViewDataset->GetRowPosition();
        if (m_nSelectType == 4)
            c.m_nCell = std::max(c.m_nCell, 0);
        return 0;
    }
    clear();
    return 0;
}

int32_t Cy_Grid::ResetSummBand(int force)
{
    if (!Enter(*this, kStepSumm, force))
        return 0;
    (void)ResetRowCount(0);
    m_viewRows.m_nRowScrollEnd = m_pRows && m_pRows->GetScrollRB() == 1 ? m_nRowCount : 0;
    m_viewRows.m_nColScrollEnd = m_pCols && m_pCols->GetScrollRB() == 1 ? m_nPivotCount : 0;
    return 0;
}

// --- size tables and areas -----------------------------------------------------------------------------

namespace {

void InitRowArrays(Cy_Grid& g)
{
    const Cy_CellSizeList* rows = g.m_pRows;
    const Cy_Dataset* tree = g.m_pTreeDataset;
    const Cy_Dataset* view = g.m_pViewDataset;
    // One set in every row reads the same in any order of the rows.
    if (g.KeepsRowTableOnReorder()) {
        // kept as it is
    } else if (g.m_bSizePerRow) {
        (void)g.m_pBodyRowSizes->InitPerEntry(rows, tree, view, 1, 0, g.m_nBodySubRows, g.m_nRowCount,
                                              g.m_nRealRowCount, -1, 0);
    } else {
        (void)g.m_pBodyRowSizes->InitPerRecord(rows, tree, view, 1, 0, g.m_nBodySubRows, g.m_nRowCount,
                                               g.m_nRealRowCount, -1, 0);
    }
    const int head = rows ? rows->CountHead() : 0, summ = rows ? rows->CountSumm() : 0;
    (void)g.m_pHeadRowSizes->InitPerRecord(rows, nullptr, nullptr, 0, Cy_Grid::kBandHead, head, 1, 1, -1, 0);
    (void)g.m_pSummRowSizes->InitPerRecord(rows, nullptr, nullptr, 0, Cy_Grid::kBandSumm, summ, 1, 1, -1, 0);
}

void InitColArrays(Cy_Grid& g)
{
    const Cy_CellSizeList* cols = g.m_pCols;
    const Cy_Dataset* tree = g.m_pTreeDataset;
    const Cy_Dataset* view = g.m_pViewDataset;
    if (g.m_bSizePerPivotCol)
        (void)g.m_pBodyColSizes->InitPerEntry(cols, tree, view, 2, 0, g.m_nBodyCols, g.m_nPivotCount,
                                              g.m_nRealColCount, -1, 0);
    else
        (void)g.m_pBodyColSizes->InitPerRecord(cols, tree, view, 2, 0, g.m_nBodyCols, g.m_nPivotCount,
                                               g.m_nRealColCount, -1, 0);
    const int left = cols ? cols->CountLeft() : 0, right = cols ? cols->CountRight() : 0;
    (void)g.m_pLeftColSizes->InitPerRecord(cols, nullptr, nullptr, 0, Cy_Grid::kBandLeft, left, 1, 1, -1, 0);
    (void)g.m_pRightColSizes->InitPerRecord(cols, nullptr, nullptr, 0, Cy_Grid::kBandRight, right, 1, 1, -1, 0);
}

}  // namespace

bool Cy_Grid::KeepsRowTableOnReorder() const
{
    const Cy_CellLongArray& body = *m_pBodyRowSizes;
    return m_bRowsReordered && m_bSizePerRow && !m_bTreeGrid && !body.IsShared() && body.IsAsBuilt() &&
           body.GetHiddenRecords() == 0 && body.GetRecordCount() == m_nRealRowCount &&
           body.GetVisibleRecords() == m_nRowCount && body.GetPerRecord() == m_nBodySubRows;
}

int32_t Cy_Grid::ResetSizeArrays(int force)
{
    if (!Enter(*this, kStepSizes, force))
        return 0;
    (void)ResetRowCount(0);
    m_layoutFlags.m_nCellSizingType = m_nCellSizingType;
    m_layoutFlags.m_nSummaryType = m_nSummaryType;
    m_layoutFlags.m_nExtendSizeType = m_nExtendSizeType;
    m_bSizePerPivotCol = (m_nExtendSizeType & 5) == 5;
    m_bSizePerRow = (m_nExtendSizeType & 6) == 6;
    if (m_pRows)
        m_pRows->Reset(this, m_nSummaryType & 1);
    if (m_pCols)
        m_pCols->Reset(this, 0);
    // The lists' order may have changed: the markers and counts follow it.
    (void)ResetScrollMarkers(1);
    (void)ResetBodyCounts(1);
    (void)ResetSummBand(1);
    InitRowArrays(*this);
    InitColArrays(*this);
    return 0;
}

int32_t Cy_Grid::ResetRowSizeArrays(int force)
{
    if (!m_wLayoutStatus.Has(kStepSizes))
        return ResetSizeArrays(1);
    if (!force)
        return 0;
    (void)ResetRowCount(0);
    (void)ResetBodyCounts(1);
    (void)ResetSummBand(1);
    InitRowArrays(*this);
    // A dataset bound after the first layout brings the first pivot: the
    // column tables were made for none and follow it.
    if (m_pBodyColSizes->GetVisibleRecords() != m_nPivotCount)
        InitColArrays(*this);
    return 0;
}

void Cy_Grid::TakeClientRects()
{
    m_wLayoutStatus.Set(kStepClient);
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    m_layout.m_rcClient = Cy_Rect(0, 0, client.right - client.left, client.bottom - client.top);
    Cy_Rect view;
    (void)GetClientRect(view, CY_COORD_ROOTWINDOW);
    m_layout.m_rcClientView = view;
}

int32_t Cy_Grid::ResetAreaRects(int force)
{
    if (!Enter(*this, kStepAreas, force))
        return 0;
    (void)ResetSizeArrays(0);
    (void)ResetScrollMarkers(0);
    (void)ResetBodyCounts(0);
    (void)ResetSummBand(0);
    Layout& l = m_layout;
    l.m_rcHeadArea = GetHeadDrawRect(0);
    l.m_rcBodyRect = GetBodyDrawRect(0);
    l.m_rcSummArea = GetSummDrawRect(0);
    l.m_rcLeftArea = GetLeftDrawRect(0);
    l.m_rcRightArea = GetRightDrawRect(0);
    // The regions between the fixed parts: the non-fixed head, summary,
    // left and right entries scroll inside them.
    const int32_t top = l.m_rcHeadArea.bottom - UnfixedReal(*m_pHeadRowSizes, m_pRows, true);
    const int32_t bottom = m_layoutFlags.m_nSummaryType == 1
                               ? l.m_rcClient.bottom
                               : l.m_rcSummArea.top + UnfixedReal(*m_pSummRowSizes, m_pRows, false);
    const int32_t left = l.m_rcLeftArea.right - UnfixedReal(*m_pLeftColSizes, m_pCols, true);
    const int32_t right = l.m_rcRightArea.left + UnfixedReal(*m_pRightColSizes, m_pCols, false);
    l.m_rcBodyArea = Cy_Rect(std::min(left, right), std::min(top, bottom), std::max(left, right),
                             std::max(top, bottom));
    return 0;
}

int32_t Cy_Grid::ResetAutoFit(int force)
{
    if (!Enter(*this, kStepAutoFit, force))
        return 0;
    if (!m_wLayoutStatus.Has(kStepClient))
        TakeClientRects();
    (void)ResetAreaRects(0);
    int32_t fit = m_nAutoFitType;
    if (m_layout.m_rcClientView.Width() < m_nAutoFitMinWidth)
        fit &= ~1;
    if (m_layout.m_rcClientView.Height() < m_nAutoFitMinHeight)
        fit &= ~2;
    m_layoutFlags.m_nAutoFitType = fit;
    if (fit)
        (void)FitRealSizes();
    return 0;
}

int32_t Cy_Grid::ResetAutoSize(int force)
{
    if (!Enter(*this, kStepAutoSize, force))
        return 0;
    (void)ResetAutoFit(0);
    m_layoutFlags.m_nAutoSizingType = m_nAutoSizingType & ~m_layoutFlags.m_nAutoFitType;
    return ApplyStylesAndMeasure(1);
}

// ApplyStylesAndMeasure and ApplyChangedSizes measure: Cy_GridAutoSize.cpp.

// --- scroll resets -------------------------------------------------------------------------------------

namespace {

void PrepareScroll(Cy_Grid& g)
{
    (void)g.ResetScrollMarkers(0);
    (void)g.ResetBodyCounts(0);
    (void)g.ResetSummBand(0);
    (void)g.ResetAreaRects(0);
    (void)g.ResetRowCount(0);
}

}  // namespace

int32_t Cy_Grid::ResetVScroll(int force)
{
    if (!Enter(*this, kStepVScroll, force))
        return 0;
    PrepareScroll(*this);
    m_viewRows.m_nHiddenFlags &= ~kVEnd;
    ScrollState& s = m_scroll;
    s.m_nTopRow = s.m_nTopSubRowPos = s.m_nBottomRow = s.m_nPageRowCount = s.m_nTopRowOffset = s.m_nVScrollPixel = 0;
    if (m_pRows && m_pRows->CountBody() > 0) {
        s.m_nTopRow = m_viewRows.m_nRowScrollStart;
        s.m_nTopSubRowPos = -m_pRows->GetUnfixedLeadCount();
        (void)LayoutRowStrips(1, 1, 1);
        (void)CalcVScrollMax(1);
        (void)CalcPageRows();
    }
    return 0;
}

int32_t Cy_Grid::ResetHScroll(int force)
{
    if (!Enter(*this, kStepHScroll, force))
        return 0;
    PrepareScroll(*this);
    m_viewRows.m_nHiddenFlags &= ~kHEnd;
    ScrollState& s = m_scroll;
    s.m_nLeftPivot = s.m_nLeftCol = s.m_nRightPivot = s.m_nRightCol = s.m_nPagePivotCount = s.m_nLeftColOffset =
        s.m_nHScrollPixel = 0;
    if (m_pCols && m_pCols->CountBody() > 0) {
        s.m_nLeftPivot = m_viewRows.m_nColScrollStart;
        s.m_nLeftCol = -m_pCols->GetUnfixedLeadCount();
        (void)LayoutColStrips(1, 1, 1);
        (void)CalcHScrollMax(1);
        (void)CalcPagePivots();
    }
    return 0;
}

int32_t Cy_Grid::SyncVScroll(int force)
{
    if (!Enter(*this, kStepVScroll, force))
        return 0;
    PrepareScroll(*this);
    ScrollState& s = m_scroll;
    if (!m_pRows || m_pRows->CountBody() <= 0) {
        s.m_nTopRow = s.m_nTopSubRowPos = s.m_nBottomRow = s.m_nPageRowCount = s.m_nTopRowOffset = s.m_nVScrollPixel = 0;
        return 0;
    }
    (void)LayoutRowStrips(1, 1, 1);
    (void)CalcVScrollMax(1);
    (void)CalcPageRows();
    // The first row stays where it was, no further than the furthest
    // position. (The bars are sized and moved by the scroll checks, which
    // follow the grid's position.)
    const Axis rows = RowAxis(*this);
    if (m_nScrollCell) {
        (void)MoveVScrollCell(std::min(s.m_nTopSubRowPos, s.m_nMaxTopSubRow), 1);
    } else if (PixelScrolling(*this)) {
        const int32_t limit = rows.sizes ? rows.sizes->SumSizesTo(0, std::max(m_viewRows.m_nMaxTopRow, 0), 0, 0, kMap) : 0;
        (void)MoveVScrollPixel(std::min(s.m_nVScrollPixel + s.m_nTopRowOffset, limit), 1);
    } else {
        (void)MoveVScrollCell(std::min(s.m_nTopRow, m_viewRows.m_nMaxTopRow), 1);
    }
    if (Cy_ScrollBar* bar = GetVScrollBar())
        bar->SetUseSubbutton(0);
    return 0;
}

int32_t Cy_Grid::SyncHScroll(int force)
{
    if (!Enter(*this, kStepHScroll, force))
        return 0;
    PrepareScroll(*this);
    ScrollState& s = m_scroll;
    if (!m_pCols || m_pCols->CountBody() <= 0) {
        s.m_nLeftPivot = s.m_nLeftCol = s.m_nRightPivot = s.m_nRightCol = s.m_nPagePivotCount = s.m_nLeftColOffset =
            s.m_nHScrollPixel = 0;
        return 0;
    }
    (void)LayoutColStrips(1, 1, 1);
    (void)CalcHScrollMax(1);
    (void)CalcPagePivots();
    const Axis cols = ColAxis(*this);
    if (PixelScrolling(*this)) {
        const int32_t limit =
            cols.sizes ? cols.sizes->SumSizesTo(0, 0, 0, std::max(m_viewRows.m_nMaxLeftCol, 0), kMap) : 0;
        (void)MoveHScrollPixel(std::min(s.m_nHScrollPixel + s.m_nLeftColOffset, limit), 1);
    } else {
        (void)MoveHScrollCell(std::min(s.m_nLeftCol, m_viewRows.m_nMaxLeftCol), 1);
    }
    if (Cy_ScrollBar* bar = GetHScrollBar())
        bar->SetUseSubbutton(0);
    return 0;
}
