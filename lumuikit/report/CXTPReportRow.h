// Rows: what the control shows of its records. Populate makes one row per
// visible record (children under an expanded parent follow it, one level
// deeper) into one flat list in display order; a row is a small plain
// record (no window, no virtual table) kept in the control's row store
// until the next Populate or ResetContent, so pointers to rows stay valid
// until then. The selected rows keep their display order of selection.
#pragma once

#include "lumuikit/report/XTPReportDefines.h"

#include <vector>

class CXTPReportRows;

class CXTPReportRow {
public:
    CXTPReportRecord* GetRecord() const { return m_pRecord; }
    CXTPReportControl* GetControl() const { return m_pControl; }
    // The row's place in the control's rows (display order), -1 when it is
    // not shown (under a collapsed parent).
    int GetIndex() const { return m_nIndex; }
    CXTPReportRow* GetParentRow() const { return m_pParentRow; }
    int GetTreeDepth() const { return m_nDepth; }
    BOOL HasChildren() const;
    // The child rows; null for a row without any.
    CXTPReportRows* GetChilds() const { return m_pChilds; }
    BOOL IsExpanded() const { return m_bExpanded; }
    void SetExpanded(BOOL expanded);
    BOOL IsSelected() const { return m_bSelected; }
    void SetSelected(BOOL selected);
    BOOL IsFocused() const;
    BOOL IsGroupRow() const { return FALSE; }
    // Header and footer rows: the kit's rows are all in the body.
    BOOL IsHeaderRow() const { return FALSE; }
    BOOL IsFooterRow() const { return FALSE; }
    // The row's rectangle in client coordinates (empty when scrolled away).
    CRect GetRect() const;
    // The item under a client point, with its cell rectangle and column.
    CXTPReportRecordItem* HitTest(CPoint point, CRect* pRectItem = nullptr,
                                  CXTPReportColumn** ppColumn = nullptr) const;
    // The cell rectangle of the column in this row.
    CRect GetItemRect(CXTPReportRecordItem* pItem) const;
    // A double click on the row: the item under the point hears it (an
    // editable report edits it), or a parent row without an editable item
    // there expands or collapses.
    void OnDblClick(CPoint point);
    // The mouse over the row (its cells' tooltips come through the
    // control's OnToolHitTest).
    void OnMouseMove(UINT nFlags, CPoint point) {}
    // What the cell draws with: the paint manager's font and the row's
    // colours (selected or not), then the item's own (its GetItemMetrics).
    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics) const;

private:
    friend class CXTPReportControl;
    friend class CXTPReportRowStore;
    friend class CXTPReportSelectedRows;
    CXTPReportControl* m_pControl = nullptr;
    CXTPReportRecord* m_pRecord = nullptr;
    CXTPReportRow* m_pParentRow = nullptr;
    CXTPReportRows* m_pChilds = nullptr;
    int m_nIndex = -1;
    int m_nDepth = 0;
    bool m_bExpanded = false;
    bool m_bSelected = false;
};

// A list of rows (not owning them).
class CXTPReportRows {
public:
    CXTPReportRows() = default;
    int GetCount() const { return static_cast<int>(m_rows.size()); }
    // Null outside [0, count).
    CXTPReportRow* GetAt(int index) const;
    // The row showing the record, or null.
    CXTPReportRow* Find(const CXTPReportRecord* pRecord) const;
    // The row under a client point, or null.
    CXTPReportRow* HitTest(CPoint point) const;

private:
    friend class CXTPReportControl;
    std::vector<CXTPReportRow*> m_rows;
};

// The selected rows, in the order they were selected.
class CXTPReportSelectedRows {
public:
    explicit CXTPReportSelectedRows(CXTPReportControl* pControl) : m_pControl(pControl) {}
    int GetCount() const { return static_cast<int>(m_rows.size()); }
    CXTPReportRow* GetAt(int index) const;
    BOOL Contains(const CXTPReportRow* pRow) const { return pRow && pRow->IsSelected(); }
    void Add(CXTPReportRow* pRow);
    void Remove(CXTPReportRow* pRow);
    // Add when absent, remove when present.
    void Invert(CXTPReportRow* pRow);
    void Select(CXTPReportRow* pRow);  // that row alone
    void Clear();
    // TRUE when the set changed since the last SetChanged(FALSE).
    BOOL IsChanged() const { return m_bChanged; }
    void SetChanged(BOOL changed = TRUE) { m_bChanged = changed != FALSE; }

private:
    friend class CXTPReportControl;
    void Forget(CXTPReportRow* pRow);  // a row going away, quietly
    std::vector<CXTPReportRow*> m_rows;
    CXTPReportControl* m_pControl;
    bool m_bChanged = false;
};
