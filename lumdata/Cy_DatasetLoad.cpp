// The load bracket of a dataset (StartLoad, ProgressLoad, EndLoad) and the
// two operations that take rows out of the shown index: FilterRow for one
// row, ReFilter for the whole filter text.
#include "lumdata/Cy_Dataset.h"

#include "lumbase/error/Cy_LastError.h"
#include "Cy_DatasetExpr_p.h"

#include <vector>

namespace {

Cy_ObjectPtrT<Cy_DSLoadEventInfo> NewLoadInfo(int32_t reason, int32_t errorCode, const Cy_XString& errorMsg)
{
    Cy_ObjectPtrT<Cy_DSLoadEventInfo> info(new Cy_DSLoadEventInfo());
    if (info) {
        info->reason = reason;
        info->errorcode = errorCode;
        info->errormsg = errorMsg;
    }
    return info;
}

bool HasHandlers(const Cy_EventObject* event)
{
    return event && event->GetHandlerCount() > 0;
}

}  // namespace

// --- one row out of the index ---------------------------------------------------------

int Cy_Dataset::FilterRow(int row, int fire)
{
    const int count = GetRowCount();
    if (row < 0 || row >= count)
        return -1;
    const int position = m_rowPosition;
    if (m_indexed) {
        if (m_index.GetAt(row).kind != 0)
            return -1;
        m_index.RemoveAt(row, 1);
        if (!m_loadStatus)
            CalcGroupIndex(row, -1);
    } else {
        CreateIndex();
        if (!m_indexed)
            return -1;
        m_index.RemoveAt(row, 1);
    }
    IndexChanged();
    if (m_loadStatus)
        return 0;

    if (fire)
        FireRowsetChanged(CY_DSREASON_FILTER, row, 1);
    if (m_rowPosition != position)
        return 0;
    if (row < position) {
        // The current data row stays current; its position moves up.
        if (fire)
            RefreshPosition(position - 1, 1);
        else
            m_rowPosition = position - 1;
    } else if (row == position) {
        const int target = row == count - 1 ? row - 1 : row;
        if (fire) {
            if (target == m_rowPosition)
                m_rowPosition = -1;
            RefreshPosition(target, position > 1 ? 1 : 0);
        } else {
            m_rowPosition = target;
        }
    }
    return 0;
}

// The steps of a re-filter, in order:
//   1. the loading flag is set, so that no event fires while rows are tested;
//   2. the filter text is compiled once (a text that fails stays as the
//      compiled filter, failed, until the text changes);
//   3. the index is made again from every live row, the filter runs from the
//      last row to the first, and the rows it rejects leave the index;
//   4. unless the dataset was loading: the keys sort and group the rows, the
//      loading flag goes, onrowsetchanged tells of the new rows and the
//      position goes back to the row it was on (or as near as the rows
//      allow);
//   5. the loading flag is restored.
int Cy_Dataset::ReFilter(int fire)
{
    const int wasLoading = m_loadStatus;
    m_loadStatus = 1;
    const Cy_XString text = GetCurrentFilterStr();
    if (!m_compiledFilter && !text.IsEmpty()) {
        m_compiledFilter = lumdata::NewExprModule(text);
        if (m_compiledFilter && m_compiledFilter->ParseScript(nullptr) != 0)
            CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
    }

    const int position = m_rowPosition;
    const int raw = GetRawIndex(position, -1);
    int result = -1;
    if (IsFilterCompiled()) {
        CreateLiveIndex();
        result = HideRejectedRows();
        m_rowPosition = position;
        if (!wasLoading)
            SettleAfterFilter(fire, position, raw);
    } else if (!wasLoading) {
        CreateLiveIndex();
        SettleAfterFilter(fire, position, raw);
    }
    m_loadStatus = wasLoading;
    return result;
}

int Cy_Dataset::HideRejectedRows()
{
    // The filter may be dropped by what it runs (a handler that sets a new
    // filter text): the loop keeps its own reference.
    const Cy_ObjectPtrT<Cy_ScriptModule> filter(m_compiledFilter);
    const int count = m_index.GetCount();
    if (count == 0)
        return 0;
    lumdata::ExprRowLoop loop(*this, -1, 1);
    std::vector<uint8_t> rejected(size_t(count), 0);
    int result = 0;
    Cy_Variant value;
    // From the last row to the first: a row tested sees every row before it
    // where it stands, as it would if each rejected row left at once.
    for (int i = count - 1; i >= 0; --i) {
        result = loop.Run(*filter, i, value);
        if (result != 0)
            CySetLastManagedError(0, Cy_Variant::_CyNullVariant);
        // A comparison's BOOLEAN is told without the general conversion.
        const bool kept = value.GetTag() == CY_VT_BOOLEAN ? value.GetInt32Raw() != 0 : value.ToBoolean() != 0;
        if (!kept)
            rejected[size_t(i)] = 1;
    }
    value = Cy_Variant();

    // The rejected entries leave in one pass. Should the filter have added or
    // removed rows itself, they leave one at a time from the last, as far
    // as they still exist.
    if (m_index.GetCount() == count) {
        Cy_IndexInfo* entries = m_index.GetData();
        int kept = 0;
        for (int i = 0; i < count; ++i)
            if (!rejected[size_t(i)])
                entries[kept++] = entries[i];
        if (kept < count)
            m_index.RemoveAt(kept, count - kept);
        IndexChanged();
    } else {
        for (int i = count - 1; i >= 0; --i)
            if (rejected[size_t(i)])
                FilterRow(i, 0);
    }
    return result;
}

void Cy_Dataset::SettleAfterFilter(int fire, int position, int raw)
{
    ParseKeyCols();
    if (m_keyColumns.GetCount() > 0) {
        SortAndGroupIndex();
    }
    m_loadStatus = 0;
    if (fire && m_enableEvent)
        FireRowsetChanged(CY_DSREASON_FILTER, -1, -1);
    if (m_rowPosition != position)
        return;
    const int rows = GetRowCount();
    int target;
    if (raw >= 0)
        target = m_indexed ? GetIndexFromRaw(raw) : raw;
    else
        target = position < 0 && rows > 0 ? 0 : -1;
    if (!fire) {
        m_rowPosition = target;
        return;
    }
    if (target == m_rowPosition) {
        // The same position may now show another row.
        if (GetRawIndex(target, -1) != raw)
            FireValueChangedRow();
        return;
    }
    RefreshPosition(target, rows > 0 ? 1 : 0);
}

// --- the load bracket -------------------------------------------------------------------

void Cy_NormalDataset::StartLoad()
{
    m_loadStatus = 1;
    m_rowPosition = -1;
    if (Cy_DatasetKeyStringInfo* keys = GetKeyStringInfo(); keys && keys->GetApplyMode() == CY_LOADMODE_RESET)
        SetCurrentKeyStr(GetDefaultKeyStr());
    if (Cy_DatasetFilterStringInfo* filter = GetFilterStringInfo(); filter && filter->GetApplyMode() == CY_LOADMODE_RESET)
        SetCurrentFilterStr(GetDefaultFilterStr());
    // The start is announced even while events are off: hosts bracket their
    // own work with it.
    if (HasHandlers(m_events[CY_DSEVENT_ONLOADSTART].Get()))
        SendDatasetMessage(m_events[CY_DSEVENT_ONLOADSTART].Get(), NewLoadInfo(0, 0, Cy_XString()).Get(), 0);
}

void Cy_NormalDataset::ProgressLoad(Cy_Dataset* /*source*/)
{
    if (m_loadStatus && m_enableEvent && HasHandlers(m_events[CY_DSEVENT_ONLOAD].Get()))
        SendDatasetMessage(m_events[CY_DSEVENT_ONLOAD].Get(), NewLoadInfo(1, 0, Cy_XString()).Get(), 0);
    if (m_rowPosition != -1 || GetRowCount() <= 0)
        return;
    m_rowPosition = 0;
    if (m_loadStatus)
        return;
    // Outside a load the reader may run on another thread than the form:
    // both events go through the callback hand-over.
    if (IsEventAllowed(CY_DSEVENT_ONROWPOSCHANGED)) {
        Cy_ObjectPtrT<Cy_DSRowPosChangeEventInfo> info(new Cy_DSRowPosChangeEventInfo());
        if (info) {
            info->oldrow = -1;
            info->newrow = 0;
            SendDatasetMessage(m_events[CY_DSEVENT_ONROWPOSCHANGED].Get(), info.Get(), 0);
        }
    }
    if (IsEventAllowed(CY_DSEVENT_ONVALUECHANGED)) {
        Cy_ObjectPtrT<Cy_DSColChangeEventInfo> info(
            new Cy_DSColChangeEventInfo(0, -1, -1, Cy_XString(), Cy_Variant(), Cy_Variant()));
        if (info) {
            SendDatasetMessage(m_events[CY_DSEVENT_ONVALUECHANGED].Get(), info.Get(), 0);
        }
    }
}

void Cy_NormalDataset::EndLoad(int32_t reason, int32_t errorCode, const Cy_XString& errorMsg)
{
    if (!m_loadStatus)
        return;
    m_loadStatus = 0;
    ParseKeyCols();
    if (!GetCurrentFilterStr().IsEmpty()) {
        // ReFilter sorts and groups the rows it leaves, whether the filter
        // compiled or not.
        ReFilter(0);
    } else if (m_keyColumns.GetCount() > 0) {
        CreateIndex();
        SortAndGroupIndex();
    }
    if (m_records && m_records->GetDeleteCount() > 0) {
        CreateIndex();
        ClearDeletedIndex();
    }
    m_rowPosition = -1;

    if (m_enableEvent && HasHandlers(m_events[CY_DSEVENT_ONLOAD].Get()))
        SendDatasetMessage(m_events[CY_DSEVENT_ONLOAD].Get(), NewLoadInfo(reason, errorCode, errorMsg).Get(), 0);

    if (GetRowCount() <= 0) {
        // Bound components learn that there is no current row; the script
        // hears only onload.
        if (IsEventAllowed(CY_DSEVENT_ONVALUECHANGED)) {
            Cy_ObjectPtrT<Cy_DSColChangeEventInfo> info(
                new Cy_DSColChangeEventInfo(-1, -1, -1, Cy_XString(), Cy_Variant(), Cy_Variant()));
            if (info) {
                m_events[CY_DSEVENT_ONVALUECHANGED]->FireMemberHandler(this, info.Get(), 0);
            }
        }
        return;
    }
    m_rowPosition = 0;
    if (HasHandlers(m_events[CY_DSEVENT_ONROWPOSCHANGED].Get()) ||
        HasHandlers(m_events[CY_DSEVENT_CANROWPOSCHANGE].Get())) {
        if (IsEventAllowed(CY_DSEVENT_ONROWPOSCHANGED)) {
            Cy_ObjectPtrT<Cy_DSRowPosChangeEventInfo> info(new Cy_DSRowPosChangeEventInfo());
            if (info) {
                info->oldrow = -1;
                info->newrow = 0;
                SendDatasetMessage(m_events[CY_DSEVENT_ONROWPOSCHANGED].Get(), info.Get(), 0);
            }
        }
    }
    FireValueChangedRow();
}
