// The grid's binding to its dataset: the `binddataset` holder and the
// datasets the grid takes from it, the grid's own bind and expression
// records, the bound-column queries the cells use, and the eight dataset
// handlers with the dataset word they feed.
//
// A dataset event reaches the grid before any script handler:
//
//   dataset event ── handler: word |= bit ── onchange_dataset(info):
//                    acts on the word ── word = 0 (previous = value)
//
// so a script handler of the same event sees the grid already updated.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Style/Cy_Bind.h"

#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetEventInfo.h"
#include "lumdata/Cy_ExprDataset.h"

#include <algorithm>

namespace {

Cy_Dataset* AsDataset(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_Dataset::_TypeCode()) ? static_cast<Cy_Dataset*>(object) : nullptr;
}

template <class Info>
const Info* InfoAs(void* info)
{
    return dynamic_cast<const Info*>(static_cast<Cy_Object*>(info));
}

// Appends the pair (first, count - 1) of rows to repaint.
void AddRows(std::vector<int32_t>& ranges, int32_t first, int32_t count)
{
    if (count <= 0)
        return;
    ranges.push_back(first);
    ranges.push_back(count - 1);
}

// Whether an event of the word may change what a suppressed run covers:
// any change of rows, values, order, filter, load or row type. A move of
// the current row, the questions asked before a change and events turned
// back on after nothing but select flags were written change no text.
bool MovesSuppressRuns(uint16_t word, void* info, const Cy_Dataset* hooked)
{
    switch (word) {
    case Cy_Grid::kDatasetLoad:
    case Cy_Grid::kDatasetLoadStart:
    case Cy_Grid::kDatasetColumn:
        return true;
    case Cy_Grid::kDatasetRowset: {
        const auto* rowset = InfoAs<Cy_DSRowsetChangeEventInfo>(info);
        return !rowset || rowset->reason != CY_DSREASON_ENABLEEVENT || !hooked || !hooked->IsSelectOnlyCatchUp();
    }
    default:
        return false;
    }
}

}  // namespace

// --- registration -----------------------------------------------------------------------------

Cy_Object* Cy_Grid::GetBindDataset() { return m_pBind ? m_pBind->GetBindDataset() : nullptr; }

int32_t Cy_Grid::SetBindDataset(Cy_Object* object)
{
    Cy_Dataset* dataset = AsDataset(object);
    if (!dataset)
        return -1;
    // A grid that moved on must not hear its former dataset.
    if (m_pHookedDataset && m_pHookedDataset != dataset)
        (void)DelBindDataset(m_pHookedDataset);
    // The component's seven, in their order, then the load start.
    if (Cy_ContainerNcComponent::SetBindDataset(dataset) != 0)
        return -1;
    if (Cy_EventObject* event = dataset->GetEventObject(CY_DSEVENT_ONLOADSTART, 1))
        (void)event->SetHandlerBeforeScript(this, CyEventHandler(&Cy_Grid::OnLoadStarted));
    m_pHookedDataset = dataset;
    return 0;
}

int32_t Cy_Grid::DelBindDataset(Cy_Object* object)
{
    Cy_Dataset* dataset = AsDataset(object);
    if (!dataset)
        return -1;
    if (Cy_EventObject* event = dataset->GetEventObject(CY_DSEVENT_ONLOADSTART, 0))
        (void)event->RemoveHandler(this, CyEventHandler(&Cy_Grid::OnLoadStarted));
    if (m_pHookedDataset == dataset)
        m_pHookedDataset = nullptr;
    return Cy_ContainerNcComponent::DelBindDataset(dataset);
}

int32_t Cy_Grid::TakeBinding()
{
    // A running edit belongs to a row of the former dataset.
    (void)m_cellEdit.DropEdit();
    (void)m_bindInfo.ClearBindInfo();
    (void)m_exprInfo.ClearExprInfo();
    m_pExprDataset.Release();
    m_pBindDataset = m_pBind ? m_pBind->GetBindDataset() : nullptr;
    m_pViewDataset = m_pBindDataset && m_pBind ? m_pBind->GetInnerFilterDataset() : nullptr;
    m_pTreeDataset = m_pBindDataset && m_pBind ? m_pBind->GetInfoFilterDataset() : nullptr;
    m_current.m_nRow = kNoRow;
    m_current.m_nPivot = kNoPivot;
    m_current.m_nCell = -1;
    ForgetSelectRuns();
    if (!m_pBindDataset) {
        // Nobody hears a dataset the grid no longer shows.
        if (m_pHookedDataset)
            (void)DelBindDataset(m_pHookedDataset);
        return 0;
    }
    m_pExprDataset = new Cy_ExprDataset(m_pBindDataset, -1, -1, -1, this, 1);
    if (m_pExprDataset)
        m_pExprDataset->SetParentObject(GetBaseForm());
    (void)m_bindInfo.SetBindInfo(this, 1, m_pBindDataset);
    if (m_pExprDataset)
        (void)m_exprInfo.SetExprInfo(this, 1, m_pExprDataset.Get(), this);
    (void)OnResetBindPropInfo();
    (void)OnResetExprPropInfo();
    return 0;
}

int32_t Cy_Grid::get_binddataset(Cy_Variant& out)
{
    Cy_XString text;
    if (m_pBind)
        (void)m_pBind->Save(text, Cy_XString());
    Cy_Variant value;
    value.Set(text);
    out = value;
    return 0;
}

int32_t Cy_Grid::set_binddataset(const Cy_Variant& given)
{
    if (!m_pBind)
        return 0x7fffffff;
    const Cy_Variant& value = given.Deref();
    Cy_Dataset* dataset = nullptr;
    Cy_XString text;
    if (Cy_Object* object = value.ToObject()) {
        dataset = AsDataset(object);
        if (dataset && dataset->GetName())
            text = Cy_XString(dataset->GetName());
    } else {
        text = value.IsEmptyOrNull() ? Cy_XString() : value.ToString();
        Cy_Object* form = GetBaseForm();
        if (!text.IsEmpty() && form && form->IsInstanceOf(Cy_FormBase::_TypeCode()))
            dataset = static_cast<Cy_FormBase*>(form)->GetDatasetObject(text);
    }
    if (text.IsEmpty())
        m_pBind->SetDefault();
    else
        (void)m_pBind->Load(text, Cy_XString());
    if (dataset == m_pBind->GetBindDataset() && dataset == m_pBindDataset)
        return 0;
    m_pBind->SetBindDataset(dataset, 1);
    (void)TakeBinding();
    (void)RequestReset16(1);
    return 0;
}

// --- bind and expression records ------------------------------------------------------------------

int Cy_Grid::SetBindPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text)
{
    return m_bindInfo.SetBindPropInfo(holder, text);
}

int Cy_Grid::SetBindPropValue(Cy_BindExprProperty* holder, const Cy_Variant& value, int row, int column)
{
    return m_bindInfo.SetBindPropValue(holder, value, row, column);
}

Cy_BindItem* Cy_Grid::GetBindPropInfo(Cy_BindExprProperty* holder) { return m_bindInfo.GetBindPropInfo(holder); }

int Cy_Grid::GetBindPropValue(Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column)
{
    return m_bindInfo.GetBindPropValue(holder, out, row, column);
}

int Cy_Grid::SetExprPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text)
{
    return m_exprInfo.SetExprPropInfo(holder, text);
}

int Cy_Grid::SetExprPropValue(Cy_BindExprProperty* holder, const Cy_Variant& value, int row, int column)
{
    return m_exprInfo.SetExprPropValue(holder, value, row, column);
}

Cy_ExprItem* Cy_Grid::GetExprPropInfo(Cy_BindExprProperty* holder) { return m_exprInfo.GetExprPropInfo(holder); }

int Cy_Grid::GetExprPropValue(Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column)
{
    return m_exprInfo.GetExprPropValue(holder, out, row, column);
}

int32_t Cy_Grid::OnResetBindPropInfo()
{
    for (Cy_CellBand* band : {m_pHead, m_pBody, m_pSumm})
        if (band)
            (void)band->ResetBindPropInfo(0);
    return 0;
}

int32_t Cy_Grid::OnResetExprPropInfo()
{
    for (Cy_CellBand* band : {m_pHead, m_pBody, m_pSumm})
        if (band)
            (void)band->ResetExprPropInfo(0);
    return 0;
}

// --- bound columns ----------------------------------------------------------------------------

Cy_XString Cy_Grid::GetBindColumnID(Cy_BindExprProperty* holder)
{
    const Cy_BindItem* item = holder && holder->GetBindColIdx() >= 0 ? GetBindPropInfo(holder) : nullptr;
    return item ? item->column : Cy_XString();
}

int32_t Cy_Grid::GetBindColumnIdx(Cy_BindExprProperty* holder)
{
    const Cy_BindItem* item = holder && holder->GetBindColIdx() >= 0 ? GetBindPropInfo(holder) : nullptr;
    return item && m_pBindDataset ? item->columnIndex : -1;
}

int32_t Cy_Grid::GetBindColumnType(Cy_BindExprProperty* holder)
{
    const int32_t col = GetBindColumnIdx(holder);
    const Cy_ColInfo* info = col >= 0 ? m_pBindDataset->GetRawColInfo(col) : nullptr;
    return info ? info->GetColType() : 0;
}

int32_t Cy_Grid::GetBindColumnSize(Cy_BindExprProperty* holder)
{
    const int32_t col = GetBindColumnIdx(holder);
    const Cy_ColInfo* info = col >= 0 ? m_pBindDataset->GetRawColInfo(col) : nullptr;
    return info ? info->GetColSize() : 0;
}

// --- the dataset handlers -----------------------------------------------------------------------

namespace {

int32_t Post(Cy_Grid& grid, uint16_t bits, Cy_Object* info, int32_t answer)
{
    grid.m_wDatasetStatus.Set(bits);
    (void)grid.onchange_dataset(info);
    return answer;
}

}  // namespace

int32_t Cy_Grid::OnLoad(const Cy_Object*, Cy_Object* info) { return Post(*this, kDatasetLoad, info, 0); }

int32_t Cy_Grid::OnLoadStarted(const Cy_Object*, Cy_Object* info)
{
    return Post(*this, kDatasetLoadStart, info, 0);
}

int32_t Cy_Grid::CanColumnChange(const Cy_Object*, Cy_Object* info)
{
    return Post(*this, kDatasetLoadStart | kDatasetColumn, info, 1);
}

int32_t Cy_Grid::OnColumnChanged(const Cy_Object*, Cy_Object* info) { return Post(*this, kDatasetColumn, info, 0); }

int32_t Cy_Grid::CanRowPosChange(const Cy_Object*, Cy_Object* info)
{
    return Post(*this, kDatasetLoadStart | kDatasetRowPos, info, 1);
}

int32_t Cy_Grid::OnRowPosChanged(const Cy_Object*, Cy_Object* info) { return Post(*this, kDatasetRowPos, info, 0); }

int32_t Cy_Grid::OnRowsetChanged(const Cy_Object*, Cy_Object* info) { return Post(*this, kDatasetRowset, info, 0); }

int32_t Cy_Grid::OnValueChanged(const Cy_Object*, Cy_Object* info) { return Post(*this, kDatasetValue, info, 0); }

// What each event does to the grid. The tree rebuild, the selection and
// the cell editor act on the ranges and flags left here when they run.
int32_t Cy_Grid::onchange_dataset(void* info)
{
    const uint16_t word = m_wDatasetStatus.current;
    if (MovesSuppressRuns(word, info, m_pHookedDataset))
        DropSuppressRuns();
    switch (word) {
    case kDatasetLoad: OnDatasetLoaded(info); break;
    case kDatasetLoadStart:
        m_rangesRedraw.clear();
        m_wLayoutStatus.Clear(128 | 256);
        // A reload may empty the dataset without a rowset event (a
        // transaction clears its output datasets quietly before it loads
        // them): the grid must not go on showing rows that are gone, nor
        // count the rows the load appends from where the old ones ended.
        if (m_pBindDataset && m_pBindDataset->GetRowCount() < m_nRealRowCount)
            (void)RequestReset64(1);
        break;
    case kDatasetColumn: OnDatasetColumnChanged(info); break;
    case kDatasetRowPos: OnDatasetRowPosChanged(info); break;
    case kDatasetRowset: OnDatasetRowsetChanged(info); break;
    default:
        // The two questions, a value change alone and bits of two events
        // that came before the word was cleared ask for nothing.
        break;
    }
    NoteSelectFlagsEvent(word, info);
    m_bKeepTreeStates = 0;
    m_wDatasetStatus.previous = word;
    m_wDatasetStatus.current = 0;
    return 0;
}

// --- what each dataset event does ---------------------------------------------------------------

void Cy_Grid::OnDatasetLoaded(void* info)
{
    if (const auto* load = InfoAs<Cy_DSLoadEventInfo>(info)) {
        const int32_t reason = load->reason;
        if (reason == 0 || reason == 2 || reason == 3 || reason == 11) {
            m_rangesRedraw.clear();
            (void)RequestReset64(1);
        } else if (reason == 1) {
            const int32_t rows = GetRealRowCount();
            AddRows(m_rangesRedraw, m_nRealRowCount, rows - m_nRealRowCount);
            (void)RequestReset64(3);
        } else {
            (void)RequestReset64(1);
        }
    }
}

void Cy_Grid::OnDatasetColumnChanged(void* info)
{
    // A changed level moves connector lines: the levels painting keeps
    // are taken again at the next paint.
    if (m_bTreeGrid)
        m_treeLevels.Invalidate();
    if (const auto* change = InfoAs<Cy_DSColChangeEventInfo>(info)) {
        if (ChangesTreeLevels(change->columnid, change->col))
            (void)OnTreeLevelsChanged();
        const bool everyRow = change->row < 0 && change->col >= 0;
        const int32_t first = everyRow ? 0 : GetDispRow(change->row) >= 0 ? GetDispRow(change->row) : change->row;
        const int32_t count = everyRow ? m_nRowCount : 1;
        if (m_nAutoSizingType != 0) {
            if (m_nAutoSizingType & 2) {
                m_rangesAutoSizeRow.push_back(first);
                m_rangesAutoSizeRow.push_back(count);
            }
            if (m_nAutoSizingType & 1) {
                m_rangesAutoSizeCol.push_back(0);
                m_rangesAutoSizeCol.push_back(count);
            }
            (void)RequestReset64(14);
            m_rangesAutoSizeRow.clear();
            m_rangesAutoSizeCol.clear();
        } else {
            AddRows(m_rangesRedraw, first, count);
        }
        // A bound or computed edit type may have turned "none".
        (void)CloseEditorNoLongerEditable();
        Redraw(4);
    }
}

void Cy_Grid::OnDatasetRowPosChanged(void* info)
{
    if (const auto* move = InfoAs<Cy_DSRowPosChangeEventInfo>(info)) {
        // The dataset moved: the selection follows (a move the grid made
        // itself finds its own selection change running and ends there).
        const int32_t row = m_bTreeGrid ? GetDispRow(move->newrow) : move->newrow;
        const int32_t flags = (m_bRowPosAfterReload ? 56 : 32) | (m_bRowPosAfterDelete ? 16 : 0);
        m_bRowPosAfterReload = 0;
        m_bRowPosAfterDelete = 0;
        if (row >= 0)
            (void)ChangeCellPos(std::max(m_current.m_nCell, 0), row, std::max(m_current.m_nPivot, 0), flags, 1,
                                m_current.m_nRow);
        Redraw(4);
    }
}

void Cy_Grid::OnDatasetRowsetChanged(void* info)
{
    if (const auto* rowset = InfoAs<Cy_DSRowsetChangeEventInfo>(info)) {
        const int32_t reason = rowset->reason;
        if (reason == 12 || reason == 20) {
            FollowRowsInsertedOrDeleted(*rowset);
        } else if (reason == 13 || (reason >= 30 && reason <= 33)) {
            // A sort, move or exchange brings the same records in
            // another order: tables alike for every row can stay.
            m_bRowsReordered = reason == 30 || reason == 32 || reason == 33;
            (void)RequestReset64(reason == 13 && (rowset->row < 0 || rowset->count < 0) ? 13 : 3);
            m_bRowsReordered = false;
        } else if (reason == 23 || reason == 24) {
            m_current = Current{};
            m_nSelectCount = 1;
            (void)RequestReset64(1);
        } else if (reason == 34) {
            (void)RequestReset64(13);
        } else if (reason == 41) {
            // Events back on after the grid's own flag write changed
            // nothing but flags: the repaint below is all it needs.
            if (!IsOwnSelectCatchUp(reason)) {
                // After another writer's select writes the rows are as
                // they were, so the tree keeps its statuses.
                if (m_pBindDataset && m_pBindDataset->IsSelectOnlyCatchUp())
                    m_bKeepTreeStates = 1;
                (void)RequestReset64(13);
                (void)RequestReset64(3);
            }
            m_bRowPosAfterReload = 1;
        } else if (reason != 40) {
            (void)RequestReset64(1);
        }
        Redraw(reason == 40 ? 1 : 4);
    }
}

// Rows inserted (reason 12) or deleted (20): the tree statuses and the
// current row follow them.
void Cy_Grid::FollowRowsInsertedOrDeleted(const Cy_DSRowsetChangeEventInfo& rowset)
{
    const int32_t reason = rowset.reason;
    // The selected rows deleted (no row given): in a tree the
    // current row follows its record, or the nearest row left.
    int32_t currentRaw = -1;
    const bool deletedSelected = reason == 20 && rowset.row < 0 && m_bTreeGrid;
    if (deletedSelected) {
        const int32_t before = m_current.m_nRow >= 0 && m_pViewDataset
                                   ? m_pViewDataset->GetRawRowPos(m_current.m_nRow)
                                   : -1;
        currentRaw = ShiftTreeStatesOverDelete(rowset.count, before);
    } else {
        ShiftTreeStates(reason, rowset.row, rowset.count);
    }
    // Rows appended (no row given) come after every row there
    // was: the current row stays where it is.
    const bool appended = reason == 12 && rowset.row < 0;
    if (!appended && !deletedSelected && m_current.m_nRow >= rowset.row && m_current.m_nRow >= 0)
        m_current.m_nRow += reason == 12 ? rowset.count : -rowset.count;
    if (m_current.m_nRow < 0 && reason == 20)
        m_current.m_nRow = rowset.row > 0 ? rowset.row - 1 : kNoRow;
    if (reason == 20)
        m_bRowPosAfterDelete = m_current.m_nRow != rowset.row ? 1 : 0;
    // The dataset's position still names the place before the
    // delete; the tree's view is rebuilt from it.
    const int32_t position = m_pBindDataset ? m_pBindDataset->GetRowPosition() : -1;
    (void)RequestReset64(rowset.row < 0 || rowset.count < 0 ? 13 : 3);
    if (reason == 20 && m_bTreeGrid && !deletedSelected)
        FollowTreeRecordOverDelete(rowset.row, rowset.count, position);
    if (deletedSelected && m_current.m_nRow >= 0) {
        const int32_t shown = GetDispRow(currentRaw);
        m_current.m_nRow = shown >= 0         ? shown
                           : m_nRowCount > 0 ? std::min(m_current.m_nRow, m_nRowCount - 1)
                                             : kNoRow;
    }
}

void Cy_Grid::NoteSelectFlagsEvent(uint16_t word, void* info)
{
    const bool rowsetEvent = word == kDatasetRowset;
    const auto* rowset =
        rowsetEvent ? dynamic_cast<const Cy_DSRowsetChangeEventInfo*>(static_cast<Cy_Object*>(info)) : nullptr;
    if (FollowSelectFlags((word & (kDatasetLoad | kDatasetRowset)) != 0, rowsetEvent, rowset) && m_nSelectType == 17)
        (void)UpdateRealSelect(1);
}

// --- the cells' default types -------------------------------------------------------------------

namespace {

bool IsDateType(int32_t type)
{
    return type == CY_COLTYPE_DATE || type == CY_COLTYPE_TIME || type == CY_COLTYPE_DATETIME;
}

}  // namespace

int32_t Cy_Grid::GetDefEditType(Cy_Cell* cell)
{
    if (!cell)
        return 0;
    const int32_t type = GetBindColumnType(cell->GetHolder(kText));
    if (IsDateType(type))
        return 3;  // "date"
    return type == CY_COLTYPE_BLOB ? 0 : 1;  // "none", else "text"
}

int32_t Cy_Grid::GetDefDispType(Cy_Cell* cell)
{
    if (!cell)
        return 0;
    const int32_t type = GetBindColumnType(cell->GetHolder(kText));
    if (type == CY_COLTYPE_INT || type == CY_COLTYPE_FLOAT || type == CY_COLTYPE_BIGDECIMAL)
        return 3;  // "number"
    if (IsDateType(type))
        return 5;  // "date"
    return type == CY_COLTYPE_BLOB ? 0 : 2;  // "none", else "text"
}
