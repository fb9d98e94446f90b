// The report's columns. A column shows the item at its item index of every
// record; its position among the columns is where it is drawn. It carries
// the header's caption, width, alignments, sort and tree switches and the
// edit options its cells share.
#pragma once

#include "lumuikit/report/CXTPReportRecordItemEditOptions.h"
#include "lumuikit/report/XTPReportDefines.h"

#include <vector>

class CXTPReportColumns;

class CXTPReportColumn {
public:
    CXTPReportColumn(int nItemIndex, LPCWSTR caption, int nWidth, BOOL bAutoSize = TRUE,
                     int nIconID = -1, BOOL bSortable = TRUE, BOOL bVisible = TRUE);
    virtual ~CXTPReportColumn();
    CXTPReportColumn(const CXTPReportColumn&) = delete;
    CXTPReportColumn& operator=(const CXTPReportColumn&) = delete;

    int GetItemIndex() const { return m_nItemIndex; }
    int GetIndex() const { return m_nItemIndex; }
    const CString& GetCaption() const { return m_strCaption; }
    void SetCaption(LPCWSTR caption) { m_strCaption = caption ? caption : u""; }

    // The width set (the header may draw it wider when sizing automatically).
    int GetWidth() const { return m_nWidth; }
    int SetWidth(int width);
    int GetMinWidth() const { return m_nMinWidth; }
    void SetMinWidth(int width) { m_nMinWidth = width < 0 ? 0 : width; }
    BOOL IsAutoSize() const { return m_bAutoSize; }
    void SetAutoSize(BOOL autoSize) { m_bAutoSize = autoSize != FALSE; }
    int GetIconID() const { return m_nIconID; }
    void SetIconID(int id) { m_nIconID = id; }

    int GetHeaderAlignment() const { return m_nHeaderAlignment; }
    void SetHeaderAlignment(int alignment) { m_nHeaderAlignment = alignment; }
    int GetAlignment() const { return m_nAlignment; }
    void SetAlignment(int alignment) { m_nAlignment = alignment; }
    // 1: best fit measures the cells too, 0: the header only.
    int GetBestFitMode() const { return m_nBestFitMode; }
    void SetBestFitMode(int mode) { m_nBestFitMode = mode; }

    BOOL IsSortable() const { return m_bSortable; }
    void SetSortable(BOOL sortable) { m_bSortable = sortable != FALSE; }
    BOOL IsSortedIncreasing() const { return m_bSortIncreasing; }
    void SetSortIncreasing(BOOL increasing) { m_bSortIncreasing = increasing != FALSE; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL visible = TRUE);
    BOOL IsTreeColumn() const { return m_bTreeColumn; }
    void SetTreeColumn(BOOL tree);
    BOOL IsEditable() const { return m_bEditable; }
    void SetEditable(BOOL editable = TRUE) { m_bEditable = editable != FALSE; }
    BOOL IsAllowDrag() const { return m_bAllowDrag; }
    void SetAllowDrag(BOOL allow) { m_bAllowDrag = allow != FALSE; }

    CXTPReportRecordItemEditOptions* GetEditOptions() { return &m_editOptions; }

    // Where the column is drawn now, in client coordinates (header band).
    CRect GetRect() const { return m_rcColumn; }
    CXTPReportColumns* GetColumns() const { return m_pColumns; }
    CXTPReportControl* GetControl() const;

private:
    friend class CXTPReportColumns;
    friend class CXTPReportControl;
    CString m_strCaption;
    CXTPReportRecordItemEditOptions m_editOptions;
    CXTPReportColumns* m_pColumns = nullptr;
    CRect m_rcColumn;
    int m_nItemIndex;
    int m_nWidth;
    int m_nDrawWidth = 0;
    int m_nMinWidth = 10;
    int m_nIconID;
    int m_nHeaderAlignment = xtpReportAlignLeft;
    int m_nAlignment = xtpReportAlignLeft;
    int m_nBestFitMode = 1;
    bool m_bAutoSize;
    bool m_bSortable;
    bool m_bVisible;
    bool m_bSortIncreasing = true;
    bool m_bTreeColumn = false;
    bool m_bEditable = true;
    bool m_bAllowDrag = true;
};

class CXTPReportColumns {
public:
    explicit CXTPReportColumns(CXTPReportControl* pControl);
    ~CXTPReportColumns();
    CXTPReportColumns(const CXTPReportColumns&) = delete;
    CXTPReportColumns& operator=(const CXTPReportColumns&) = delete;

    int GetCount() const { return static_cast<int>(m_columns.size()); }
    // By position; null outside [0, count).
    CXTPReportColumn* GetAt(int position) const;
    // By item index, or by caption ignoring case; null when none.
    CXTPReportColumn* Find(int nItemIndex) const;
    CXTPReportColumn* Find(LPCWSTR caption) const;
    // The column's position, or -1.
    int IndexOf(const CXTPReportColumn* pColumn) const;
    // Takes the column; answers it.
    CXTPReportColumn* Add(CXTPReportColumn* pColumn);
    // Takes the column and puts it at position (clamped).
    void InsertAt(int position, CXTPReportColumn* pColumn);
    // Deletes the column; FALSE when it is not one of these.
    BOOL Remove(CXTPReportColumn* pColumn);
    // Moves the column to position (clamped); FALSE when it is not one of these.
    BOOL ChangeColumnOrder(int position, CXTPReportColumn* pColumn);
    void Clear();
    int GetVisibleColumnsCount() const;
    // The n-th visible column in display order, or null.
    CXTPReportColumn* GetVisibleAt(int n) const;
    // The tree column, or null.
    CXTPReportColumn* GetTreeColumn() const;
    // The column Populate sorts the rows by (null: the records' order).
    void SetSortColumn(CXTPReportColumn* pColumn, BOOL bIncreasing);
    CXTPReportColumn* GetSortColumn() const { return m_pSortColumn; }
    CXTPReportControl* GetControl() const { return m_pControl; }

private:
    std::vector<CXTPReportColumn*> m_columns;
    CXTPReportControl* m_pControl;
    CXTPReportColumn* m_pSortColumn = nullptr;
};
