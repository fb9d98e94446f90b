// How a cell is edited: whether its text may be typed, the list of
// constraints (the choices of a drop-down) and the in-place buttons shown
// beside or inside the cell while it is edited. A column holds one set
// for all its cells; an item may hold its own, which wins.
#pragma once

#include "lumuikit/report/XTPReportDefines.h"

#include <memory>
#include <vector>

class CXTPReportInplaceButton;

// One choice of a drop-down: its text and the caller's data.
class CXTPReportRecordItemConstraint {
public:
    CString m_strConstraint;
    DWORD_PTR m_dwData = 0;
    int GetIndex() const { return m_nIndex; }

private:
    friend class CXTPReportRecordItemConstraints;
    int m_nIndex = 0;
};

class CXTPReportRecordItemConstraints {
public:
    CXTPReportRecordItemConstraints();
    ~CXTPReportRecordItemConstraints();
    CXTPReportRecordItemConstraints(const CXTPReportRecordItemConstraints&) = delete;
    CXTPReportRecordItemConstraints& operator=(const CXTPReportRecordItemConstraints&) = delete;

    int GetCount() const { return static_cast<int>(m_items.size()); }
    // Null outside [0, count).
    CXTPReportRecordItemConstraint* GetAt(int index) const;
    CXTPReportRecordItemConstraint* Add(LPCWSTR caption, DWORD_PTR data);
    void RemoveAll();

private:
    std::vector<std::unique_ptr<CXTPReportRecordItemConstraint>> m_items;
};

class CXTPReportRecordItemEditOptions {
public:
    CXTPReportRecordItemEditOptions();
    ~CXTPReportRecordItemEditOptions();
    CXTPReportRecordItemEditOptions(const CXTPReportRecordItemEditOptions&) = delete;
    CXTPReportRecordItemEditOptions& operator=(const CXTPReportRecordItemEditOptions&) = delete;

    BOOL m_bAllowEdit = TRUE;         // the text may be typed
    BOOL m_bConstraintEdit = FALSE;   // only a constraint's text may be the value
    BOOL m_bSelectTextOnEdit = FALSE; // the editor opens with its text selected
    BOOL m_bExpandOnSelect = FALSE;   // the drop-down opens with the editor
    DWORD m_dwEditStyle = 0;          // extra ES_ styles of the text editor
    int m_nMaxLength = 0;             // 0: no limit

    CXTPReportRecordItemConstraints* GetConstraints() { return &m_constraints; }
    CXTPReportRecordItemConstraint* AddConstraint(LPCWSTR caption, DWORD_PTR data = 0);
    // The first constraint with this data, or with this text (exact), or null.
    CXTPReportRecordItemConstraint* FindConstraint(DWORD_PTR data);
    CXTPReportRecordItemConstraint* FindConstraint(LPCWSTR caption);

    // The buttons (ids XTP_ID_REPORT_*); an inside-cell button sits in the
    // cell's right end instead of beside it.
    CXTPReportInplaceButton* AddComboButton(BOOL bInsideCell = FALSE);
    CXTPReportInplaceButton* AddExpandButton(BOOL bInsideCell = FALSE);
    CXTPReportInplaceButton* AddSpinButton(BOOL bInsideCell = FALSE);
    CXTPReportInplaceButton* GetButton(int index) const;
    int GetButtonCount() const { return static_cast<int>(arrInplaceButtons.size()); }
    void RemoveButtons();

    // Owned here; the control creates their windows while a cell is edited.
    std::vector<CXTPReportInplaceButton*> arrInplaceButtons;

private:
    CXTPReportInplaceButton* AddButton(UINT id, BOOL bInsideCell);
    CXTPReportRecordItemConstraints m_constraints;
};
