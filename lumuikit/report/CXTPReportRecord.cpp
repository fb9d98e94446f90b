// Records and their collections.
#include "lumuikit/report/CXTPReportRecord.h"

#include "lumuikit/report/CXTPReportColumn.h"
#include "lumuikit/report/CXTPReportControl.h"
#include "lumuikit/report/CXTPReportRecordItem.h"

#include <algorithm>

// Keeps the report's data as a tree: a record owns its items and, once asked for, a collection of
// child records, and a collection owns its records. Items and records store their own index and a
// pointer to their holder, so lookups and walks up the tree need no search in the usual case.
// Insertions and removals renumber what follows. Before records are deleted, the collection climbs
// to the topmost one and warns its control, which may still hold rows showing them.
CXTPReportRecord::CXTPReportRecord() = default;

CXTPReportRecord::~CXTPReportRecord()
{
    RemoveAllItems();
    // Deleted in the body, while m_pRecords is still readable: the children's own removal climbs
    // through this record to find the control.
    delete m_pChildren;
}

CXTPReportRecordItem* CXTPReportRecord::AddItem(CXTPReportRecordItem* pItem)
{
    return InsertItem(GetItemCount(), pItem);
}

CXTPReportRecordItem* CXTPReportRecord::InsertItem(int index, CXTPReportRecordItem* pItem)
{
    if (!pItem)
        return nullptr;
    index = std::clamp(index, 0, GetItemCount());
    m_items.insert(m_items.begin() + index, pItem);
    pItem->m_pRecord = this;
    // Items from the insertion point on have shifted by one, and IndexOf trusts the stored index.
    Reindex(index);
    return pItem;
}

void CXTPReportRecord::Reindex(int from)
{
    for (int i = from; i < GetItemCount(); ++i)
        m_items[static_cast<size_t>(i)]->m_nIndex = i;
}

void CXTPReportRecord::RemoveAllItems()
{
    for (CXTPReportRecordItem* item : m_items)
        delete item;
    m_items.clear();
}

CXTPReportRecordItem* CXTPReportRecord::GetItem(int index) const
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return m_items[static_cast<size_t>(index)];
}

CXTPReportRecordItem* CXTPReportRecord::GetItem(CXTPReportColumn* pColumn) const
{
    return pColumn ? GetItem(pColumn->GetItemIndex()) : nullptr;
}

int CXTPReportRecord::IndexOf(const CXTPReportRecordItem* pItem) const
{
    // Constant time: the back pointer proves membership and the stored index gives the place.
    return pItem && pItem->m_pRecord == this ? pItem->m_nIndex : -1;
}

CXTPReportRecords* CXTPReportRecord::GetChilds()
{
    // Passing this record as owner is what links the new collection to the tree above it.
    if (!m_pChildren)
        m_pChildren = new CXTPReportRecords(this);
    return m_pChildren;
}

BOOL CXTPReportRecord::HasChildren() const
{
    return m_pChildren && m_pChildren->GetCount() > 0;
}

CXTPReportRecord* CXTPReportRecord::GetParentRecord() const
{
    return m_pRecords ? m_pRecords->GetOwnerRecord() : nullptr;
}

// ---- collections ----

CXTPReportRecords::CXTPReportRecords(CXTPReportRecord* pOwnerRecord) : m_pOwnerRecord(pOwnerRecord) {}

CXTPReportRecords::~CXTPReportRecords()
{
    RemoveAll();
}

CXTPReportRecord* CXTPReportRecords::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_records[static_cast<size_t>(index)];
}

CXTPReportRecord* CXTPReportRecords::Add(CXTPReportRecord* pRecord)
{
    if (!pRecord)
        return nullptr;
    pRecord->m_pRecords = this;
    // The count before the push is the new record's index.
    pRecord->m_nIndex = GetCount();
    m_records.push_back(pRecord);
    return pRecord;
}

void CXTPReportRecords::InsertAt(int index, CXTPReportRecord* pRecord)
{
    if (!pRecord)
        return;
    index = std::clamp(index, 0, GetCount());
    pRecord->m_pRecords = this;
    m_records.insert(m_records.begin() + index, pRecord);
    Reindex(index, GetCount() - 1);
}

CXTPReportControl* CXTPReportRecords::Control() const
{
    const CXTPReportRecords* top = this;
    // Stops at a collection without an owner, or whose owner is in no collection yet. In the
    // latter case the tree is detached and there is normally no control to tell.
    while (top->m_pOwnerRecord && top->m_pOwnerRecord->GetRecords())
        top = top->m_pOwnerRecord->GetRecords();
    return top->m_pControl;
}

void CXTPReportRecords::WillRemove()
{
    if (CXTPReportControl* control = Control())
        control->OnRecordsRemoving();
}

BOOL CXTPReportRecords::RemoveAt(int index)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    // Must come before the delete, while rows may still point at a live record.
    WillRemove();
    CXTPReportRecord* record = m_records[static_cast<size_t>(index)];
    m_records.erase(m_records.begin() + index);
    // The records behind the gap moved down by one; those before it keep their index.
    Reindex(index, GetCount() - 1);
    delete record;
    return TRUE;
}

int CXTPReportRecords::RemoveRecord(CXTPReportRecord* pRecord)
{
    const int index = IndexOf(pRecord);
    if (index >= 0)
        RemoveAt(index);
    return index;
}

void CXTPReportRecords::RemoveAll()
{
    // An empty collection has nothing on show, so the control is not disturbed.
    if (!m_records.empty())
        WillRemove();
    for (CXTPReportRecord* record : m_records)
        delete record;
    m_records.clear();
}

BOOL CXTPReportRecords::MoveRecord(int indexTo, int indexFrom, BOOL bUpdateIndexes)
{
    if (indexTo < 0 || indexFrom < 0 || indexTo >= GetCount() || indexFrom >= GetCount())
        return FALSE;
    if (indexTo == indexFrom)
        return TRUE;
    // A rotation shifts the records between the two places by one and keeps their order. Moving
    // index 1 to 3 in A B C D gives A C D B; moving 3 to 1 gives A D B C.
    auto begin = m_records.begin();
    if (indexFrom < indexTo)
        std::rotate(begin + indexFrom, begin + indexFrom + 1, begin + indexTo + 1);
    else
        std::rotate(begin + indexTo, begin + indexFrom, begin + indexFrom + 1);
    // Only the span between the two places changed. A caller making many moves can skip this, as
    // IndexOf checks the stored index and searches when it is stale.
    if (bUpdateIndexes)
        Reindex(std::min(indexTo, indexFrom), std::max(indexTo, indexFrom));
    return TRUE;
}

int CXTPReportRecords::IndexOf(const CXTPReportRecord* pRecord) const
{
    if (!pRecord || pRecord->m_pRecords != this)
        return -1;
    const int index = pRecord->m_nIndex;
    // The stored index counts only if this very record is found there.
    if (index >= 0 && index < GetCount() && m_records[static_cast<size_t>(index)] == pRecord)
        return index;
    // Indexes not updated by a move: look.
    const auto found = std::find(m_records.begin(), m_records.end(), pRecord);
    return found == m_records.end() ? -1 : static_cast<int>(found - m_records.begin());
}

void CXTPReportRecords::Reserve(int count)
{
    if (count > 0)
        m_records.reserve(static_cast<size_t>(count));
}

void CXTPReportRecords::Reindex(int from, int to)
{
    for (int i = std::max(from, 0); i <= to && i < GetCount(); ++i)
        m_records[static_cast<size_t>(i)]->m_nIndex = i;
}
