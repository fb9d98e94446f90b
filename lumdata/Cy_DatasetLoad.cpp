// The load bracket of a dataset (StartLoad, ProgressLoad, EndLoad) and the
// two operations that take rows out of the shown index: FilterRow for one
// row, ReFilter for the whole filter text.
#include "lumdata/Cy_Dataset.h"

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

int Cy_Dataset::ReFilter(int /*fire*/)
{
    // Filter expressions are compiled by the expression engine of the
    // dataset's script side; until a filter is compiled every row stays
    // shown, which is also what a filter that does not compile gives.
    return -1;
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
        Cy_ObjectPtrT<Cy_DSColChangeEventInfo> info(new Cy_DSColChangeEventInfo());
        if (info) {
            info->row = 0;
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
    if (!GetCurrentFilterStr().IsEmpty() && ReFilter(0) >= 0) {
        // ReFilter sorted and grouped the filtered rows.
    } else if (m_keyColumns.GetCount() > 0) {
        CreateIndex();
        SortIndex(&m_index, &m_keyColumns);
        CalcGroupIndex(-1, -1);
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
            Cy_ObjectPtrT<Cy_DSColChangeEventInfo> info(new Cy_DSColChangeEventInfo());
            if (info) {
                info->row = -1;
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
