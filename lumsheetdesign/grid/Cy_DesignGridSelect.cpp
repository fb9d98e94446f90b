// The design grid's answers to the pointer and the keys: the end of a
// column or row resize stored in both copies and reported with the real
// index, a click on a label cell turned into a column, row, band or cell
// selection with its editor event, the focus coming by Tab, and the reset
// requests, which here only post their reason.
//
// Selection events by the clicked design cell (R its row, C its column, N
// the design columns):
//
//   head    R >= 1, C = N-1       whole head band (label row left out)   onheadselect
//   head    R = 0, 0 < C < N-1    none                                    oncolselect
//   any     C = 0 (head R >= 1)   the band rows of the last area         onrowselect
//   head    R >= 1, 0 < C < N-1   none                                    oncellselect
//   head    R = 0, C = 0 or N-1   none                                    (nothing)
//   summary C = N-1               whole summary band                      onsummselect
//   body    C = N-1               whole body band                         onbodyselect
//   summary, body, other columns  none                                    oncellselect
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "platform/window/WinUser.h"

#include <algorithm>

// --- sizing ---------------------------------------------------------------------------------------

int32_t Cy_DesignGrid::MoveColSizing(int end)
{
    if (!end || !m_pCols)
        return Cy_Grid::MoveColSizing(end);
    const int32_t designCol = m_sizing.m_nFormatCol;
    const int32_t old = GetDesignCol(designCol) ? m_pCols->GetSize(designCol) : 0;
    // The grid's rule gives the new width for the column's area and puts
    // it into the area's run-time sizes.
    m_sizing.m_nNewSize = -1;
    (void)Cy_Grid::MoveColSizing(end);
    const int32_t size = m_sizing.m_nNewSize;
    if (size < 0 || !GetDesignCol(designCol))
        return 1;
    (void)m_pCols->SetSize(designCol, size);
    if (GetRealCol(designCol - 1))
        (void)GetRealCols()->SetSize(designCol - 1, size);
    (void)RequestReset1(5);
    (void)FireSizingEvent(22, designCol - 1, old, size);
    return 1;
}

int32_t Cy_DesignGrid::MoveRowSizing(int end)
{
    if (!end || !m_pRows)
        return Cy_Grid::MoveRowSizing(end);
    const int32_t band = m_sizing.m_nRowBand, sub = m_sizing.m_nSubRow;
    const int32_t headRows = m_pRows->CountHead(), bodyRows = m_pRows->CountBody();
    const int32_t designRow = band == kRowHead ? sub : band == kRowSumm ? headRows + bodyRows + sub : headRows + sub;
    const int32_t realRow = designRow - 1;
    const int32_t old = GetDesignRow(designRow) ? m_pRows->GetSize(designRow) : 0;
    m_sizing.m_nNewSize = -1;
    (void)Cy_Grid::MoveRowSizing(end);
    const int32_t size = m_sizing.m_nNewSize;
    if (size < 0 || !GetDesignRow(designRow))
        return 1;
    (void)m_pRows->SetSize(designRow, size);
    if (GetRealRow(realRow))
        (void)GetRealRows()->SetSize(realRow, size);
    (void)RequestReset1(5);
    (void)FireSizingEvent(23, realRow, old, size);
    return 1;
}

namespace {

// The run-time table and the position in it of a real entry's design
// column or row, by the entry's area; null for an unknown area.
Cy_CellLongArray* AreaSizes(Cy_CellLongArray* lead, Cy_CellLongArray* body, Cy_CellLongArray* trail,
                            int32_t leadCode, int32_t trailCode, int32_t kind, int32_t index,
                            const Cy_CellSizeList& design, int32_t& position)
{
    position = index + 1;
    if (kind == leadCode)
        return lead;
    position -= design.CountLeft();
    if (kind == 0)
        return body;
    position -= design.CountBody();
    return kind == trailCode ? trail : nullptr;
}

}  // namespace

int32_t Cy_DesignGrid::SetDesignColSize(int index, int32_t width)
{
    const Cy_CellSize* entry = GetRealCol(index);
    if (!entry || !m_pCols)
        return 0;
    int32_t position = 0;
    Cy_CellLongArray* sizes = AreaSizes(m_pLeftColSizes, m_pBodyColSizes, m_pRightColSizes, kBandLeft, kBandRight,
                                        entry->GetBand(), index, *m_pCols, position);
    if (!sizes)
        return 0;
    (void)sizes->SetSize(0, position, width, true);
    sizes->RecalcTotals();
    (void)RequestReset1(5);
    return 1;
}

int32_t Cy_DesignGrid::SetDesignRowSize(int index, int32_t height)
{
    const Cy_CellSize* entry = GetRealRow(index);
    if (!entry || !m_pRows)
        return 0;
    int32_t position = 0;
    Cy_CellLongArray* sizes = AreaSizes(m_pHeadRowSizes, m_pBodyRowSizes, m_pSummRowSizes, kBandHead, kBandSumm,
                                        entry->GetBand(), index, *m_pRows, position);
    if (!sizes)
        return 0;
    (void)sizes->SetSize(0, position, height, true);
    sizes->RecalcTotals();
    (void)RequestReset1(5);
    return 1;
}

// --- selection events -----------------------------------------------------------------------------

int32_t Cy_DesignGrid::SelectBandRows(int32_t band, int32_t firstSubRow, int32_t lastSubRow)
{
    const Cy_CellBand* rows = DesignBand(band);
    if (!rows)
        return 0;
    Area area;
    area.startRow = area.endRow = band;
    area.startSubRow = std::max(firstSubRow, 0);
    if (band == kRowHead)
        area.startSubRow = std::max(area.startSubRow, 1);
    area.endSubRow = lastSubRow < 0 ? rows->GetMaxRowIdx() : lastSubRow;
    area.startPivot = area.endPivot = -1;
    area.startCol = 0;
    area.endCol = rows->GetMaxColIdx();
    m_realAreas.back() = area;
    Area& working = m_areas.back();
    working = area;
    working.startRow = working.endRow = SelectRowToKey(band);
    working.startPivot = working.endPivot = SelectPvtToKey(-1);
    MirrorPublishedAreas();
    Redraw(4);
    return 1;
}

Cy_EventObject* Cy_DesignGrid::SelectEventFor(int32_t band, const Cy_Cell& cell, int32_t& selectBand,
                                              int32_t& first, int32_t& last)
{
    const int32_t row = cell.GetRow(), col = cell.GetCol();
    const int32_t lastCol = (m_pCols ? m_pCols->Count() : 0) - 1;
    const bool head = band == kRowHead;
    const Area& area = m_realAreas.back();
    selectBand = kNoRow;
    if (head && row == 0)
        return col > 0 && col < lastCol ? oncolselect() : nullptr;
    if (col == lastCol) {
        selectBand = head ? kRowHead : band == kRowSumm ? kRowSumm : 0;
        first = last = -1;
        return head ? onheadselect() : band == kRowSumm ? onsummselect() : onbodyselect();
    }
    if (col == 0) {
        selectBand = area.startRow;
        first = area.startSubRow;
        last = area.endSubRow;
        return onrowselect();
    }
    return oncellselect();
}

int32_t Cy_DesignGrid::FireDesignEvent(Cy_EventObject* event, Cy_GridSelectEventInfo* info)
{
    if (!info || !CanFireEvent(event))
        return -1;
    const Cy_ObjectPtrT<Cy_EventObject> hold(event);
    return event->FireEvent(this, info, 0);
}

int32_t Cy_DesignGrid::FireSelectEvent(int sub)
{
    const Cy_ObjectPtrT<Cy_DesignGrid> keep(this);
    m_wEventFireStatus.Set(kFiringSelect);
    struct Done {
        Cy_GridStatus& word;
        ~Done() { word.Clear(kFiringSelect); }
    } done{m_wEventFireStatus};
    if (sub) {
        if (CanFireEvent(m_evtOnSubSelectChanged.Get())) {
            const Cy_ObjectPtrT<Cy_GridSelectEventInfo> info(NewSelectInfo(1));
            if (info)
                info->SetGrid(this);
            (void)FireDesignEvent(m_evtOnSubSelectChanged.Get(), info.Get());
        }
        return 0;
    }
    const Cy_ObjectPtrT<Cy_GridSelectEventInfo> info(NewSelectInfo(0));
    const Cy_ObjectPtrT<Cy_GridSelectEventInfo> initial(new Cy_GridSelectEventInfo);
    if (info && initial) {
        info->SetGrid(this);
        using I = Cy_GridSelectEventInfo;
        for (I::Field field : {I::kCol, I::kSubrow, I::kOldcol, I::kOldsubrow})
            info->SetField(field, initial->GetField(field));
    }
    const int32_t band = m_current.m_nRow;
    const Cy_Cell* cell = GetDesignCellObject(band, m_current.m_nCell);
    if (!cell)
        return -1;
    int32_t selectBand = kNoRow, first = -1, last = -1;
    Cy_EventObject* event = SelectEventFor(band, *cell, selectBand, first, last);
    if (selectBand != kNoRow)
        (void)SelectBandRows(selectBand, first, last);
    (void)FireDesignEvent(event, info.Get());
    return 0;
}

// --- focus ----------------------------------------------------------------------------------------

void Cy_DesignGrid::OnSetFocus(Cy_Canvas* canvas, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_DesignGrid> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = cy_widget_events::RecordOf(info);
    const auto* focus = record && record->size >= sizeof(CY_WINMSG_FOCUS_ARG)
                            ? static_cast<const CY_WINMSG_FOCUS_ARG*>(record)
                            : nullptr;
    const auto held = [](int key) { return GetKeyState(key) < 0; };
    if (focus && focus->oldFocus && !IsInsideGrid(focus->oldFocus) && held(VK_TAB) && !held(VK_LMENU) &&
        !held(VK_CONTROL))
        (void)ChangeSelectFocusKey(held(VK_SHIFT) ? 2 : 0, VK_TAB);
    Cy_ContainerNcComponent::OnSetFocus(canvas, info);
}

// --- reset requests -------------------------------------------------------------------------------

int32_t Cy_DesignGrid::PostReset(uint16_t reason, int depth)
{
    if (!(statusFlags & CY_COMPONENT_CREATED) || m_bResetsHeld)
        return 0;
    m_wResetStatus.Change(reason);
    return onchange_reset(reinterpret_cast<void*>(static_cast<intptr_t>(depth)));
}

int32_t Cy_DesignGrid::RequestStyledReset(uint16_t code, int depth)
{
    if (!(statusFlags & CY_COMPONENT_CREATED))
        return 0;
    (void)GetGridStyle(1);
    (void)GetBandStyle(1);
    if (depth == 1) {
        (void)ClearSelect();
        (void)ClearCurrent();
    }
    return PostReset(code, depth);
}

int32_t Cy_DesignGrid::RequestReset16(int depth) { return PostReset(kResetBind, depth); }

int32_t Cy_DesignGrid::RequestReset64(int depth) { return PostReset(kResetTree, depth); }

int32_t Cy_DesignGrid::RequestReset1(int depth) { return PostReset(kResetLayout, depth); }

int32_t Cy_DesignGrid::RequestReset4(int depth)
{
    const int32_t result = PostReset(kResetFormat, depth);
    if (statusFlags & CY_COMPONENT_CREATED)
        m_wStyleStatus.Clear(kBandStyleResolved);
    return result;
}
