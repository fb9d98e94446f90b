// Records: the report's data. A record owns its items (one per column
// item index) and, lazily, a collection of child records for the tree
// column; a collection owns its records and keeps each one's index. The
// control's rows are rebuilt from the records by Populate.
#pragma once

#include "lumuikit/report/XTPReportDefines.h"

#include <vector>

class CXTPReportRecords;

class CXTPReportRecord {
public:
    CXTPReportRecord();
    virtual ~CXTPReportRecord();
    CXTPReportRecord(const CXTPReportRecord&) = delete;
    CXTPReportRecord& operator=(const CXTPReportRecord&) = delete;

    // Takes the item; answers it (null for null).
    CXTPReportRecordItem* AddItem(CXTPReportRecordItem* pItem);
    // Takes the item and puts it at index (clamped to [0, count]).
    CXTPReportRecordItem* InsertItem(int index, CXTPReportRecordItem* pItem);
    // Deletes every item.
    void RemoveAllItems();
    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // Null outside [0, count).
    CXTPReportRecordItem* GetItem(int index) const;
    CXTPReportRecordItem* GetItem(CXTPReportColumn* pColumn) const;
    int IndexOf(const CXTPReportRecordItem* pItem) const;

    // The child records, made on first use.
    CXTPReportRecords* GetChilds();
    BOOL HasChildren() const;
    CXTPReportRecord* GetParentRecord() const;
    // The collection holding this record, and the record's index in it.
    CXTPReportRecords* GetRecords() const { return m_pRecords; }
    int GetIndex() const { return m_nIndex; }

    BOOL IsExpanded() const { return m_bExpanded; }
    void SetExpanded(BOOL expanded) { m_bExpanded = expanded != FALSE; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL visible) { m_bVisible = visible != FALSE; }
    BOOL IsEditable() const { return m_bEditable; }
    void SetEditable(BOOL editable = TRUE) { m_bEditable = editable != FALSE; }

private:
    friend class CXTPReportRecords;
    void Reindex(int from);
    std::vector<CXTPReportRecordItem*> m_items;
    CXTPReportRecords* m_pChildren = nullptr;
    CXTPReportRecords* m_pRecords = nullptr;
    int m_nIndex = -1;
    bool m_bExpanded = false;
    bool m_bVisible = true;
    bool m_bEditable = true;
};

class CXTPReportRecords {
public:
    // Records of the control (owner null) or children of a record.
    explicit CXTPReportRecords(CXTPReportRecord* pOwnerRecord = nullptr);
    virtual ~CXTPReportRecords();
    CXTPReportRecords(const CXTPReportRecords&) = delete;
    CXTPReportRecords& operator=(const CXTPReportRecords&) = delete;

    int GetCount() const { return static_cast<int>(m_records.size()); }
    // Null outside [0, count).
    CXTPReportRecord* GetAt(int index) const;
    // Takes the record; answers it.
    CXTPReportRecord* Add(CXTPReportRecord* pRecord);
    // Takes the record and puts it at index (clamped to [0, count]).
    void InsertAt(int index, CXTPReportRecord* pRecord);
    // Deletes the record at index; FALSE outside [0, count).
    BOOL RemoveAt(int index);
    // Deletes the record when it is one of these; its index, or -1.
    int RemoveRecord(CXTPReportRecord* pRecord);
    void RemoveAll();
    // Moves the record at indexFrom to indexTo (both in [0, count)); the
    // indexes of the records between are updated when asked.
    BOOL MoveRecord(int indexTo, int indexFrom, BOOL bUpdateIndexes = TRUE);
    int IndexOf(const CXTPReportRecord* pRecord) const;
    CXTPReportRecord* GetOwnerRecord() const { return m_pOwnerRecord; }
    void Reserve(int count);

private:
    friend class CXTPReportControl;
    void Reindex(int from, int to);
    // The control whose records these are (or whose records own these).
    CXTPReportControl* Control() const;
    // Records are about to go: the control drops rows that show them.
    void WillRemove();
    std::vector<CXTPReportRecord*> m_records;
    CXTPReportRecord* m_pOwnerRecord;
    CXTPReportControl* m_pControl = nullptr;  // the control's own records only
};
