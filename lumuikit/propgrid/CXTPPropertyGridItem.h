// A row of the property grid and its companions: the child list of a row
// (CXTPPropertyGridItems), the value list a row offers
// (CXTPPropertyGridItemConstraints of CXTPPropertyGridItemConstraint).
//
// Rows form a tree: categories at the top (kept by the view), rows and
// their child rows below. A row is made with new and handed to its parent
// (AddChildItem, InsertChildItem); from then on the tree owns it and
// deletes it with its parent or when it is removed (Remove). A row in the
// tree knows the view it is listed in (GetGrid) and tells its owner
// through the view, never directly.
//
// Committing a value (the in-place edit's road):
// 1. the edit ends (Enter, focus moves, another row is selected):
//    OnValidateEdit hides it and reads its text;
// 2. a cancelled edit runs OnCancelEdit, nothing else;
// 3. OnAfterEdit may refuse or rewrite the text (the owner sees
//    XTP_PGN_AFTEREDIT; a constraint-edit row refuses a text not listed);
// 4. OnValueChanged runs only when the text differs, case-sensitively,
//    from the stored value: it stores the text (SetValue) and sends
//    XTP_PGN_ITEMVALUE_CHANGED with the row.
// SetValue alone never notifies.
#pragma once

#include "lumuikit/misc/CXTPAccessible.h"
#include "lumuikit/propgrid/XTPPropertyGridDefines.h"
#include "lummfc/gdi/CGeometry.h"
#include "lummfc/object/CCmdTarget.h"
#include "platform/window/WinControls.h"
#include "lumstrings/strings/CString.h"

#include <cstdint>
#include <memory>
#include <vector>

class CDC;
class CXTPPropertyGridView;
class CXTPPropertyGridInplaceEdit;
class CXTPPropertyGridInplaceList;
class CXTPPropertyGridInplaceButton;
class CXTPPropertyGridInplaceButtons;

// One entry of a row's value list.
class CXTPPropertyGridItemConstraint {
public:
    CString m_strConstraint;  // the text shown and stored when chosen
    DWORD_PTR m_dwData = 0;   // the caller's data
    int m_nImage = -1;        // image in the grid's image manager, -1 none
    int GetIndex() const { return m_nIndex; }

private:
    friend class CXTPPropertyGridItemConstraints;
    int m_nIndex = 0;
};

// A row's value list, in order. The current entry follows the row's value
// (SetCurrent) and is -1 when the value is not listed.
class CXTPPropertyGridItemConstraints {
public:
    explicit CXTPPropertyGridItemConstraints(CXTPPropertyGridItem* pItem = nullptr) : m_pItem(pItem) {}
    virtual ~CXTPPropertyGridItemConstraints();

    // Appends an entry; answers it.
    virtual CXTPPropertyGridItemConstraint* AddConstraint(LPCWSTR lpszConstraint, DWORD_PTR dwData = 0,
                                                          int nImage = -1);
    // Inserts an entry before index (clamped to the list); answers it.
    virtual CXTPPropertyGridItemConstraint* InsertConstraint(int nIndex, LPCWSTR lpszConstraint,
                                                             DWORD_PTR dwData = 0, int nImage = -1);
    // Completes a fill: sorts the entries by text, without regard to case,
    // keeping equal texts in the order added.
    virtual void Sort();

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    BOOL IsEmpty() const { return m_entries.empty(); }
    // The text of an entry, empty outside the list.
    CString GetAt(int nIndex) const;
    // The entry, or null outside the list.
    CXTPPropertyGridItemConstraint* GetConstraintAt(int nIndex) const;
    void RemoveAt(int nIndex);
    void RemoveAll();
    // The index of the first entry whose text equals the text: exactly
    // (case counts) with bExact, else without regard to case; -1 when none.
    int FindConstraint(LPCWSTR lpszConstraint, BOOL bExact = FALSE) const;
    // The first entry whose data is dwData, -1 when none.
    int FindConstraint(DWORD_PTR dwData) const;

    int GetCurrent() const { return m_nCurrent; }
    void SetCurrent(int nIndex) { m_nCurrent = nIndex >= 0 && nIndex < GetCount() ? nIndex : -1; }

private:
    // The entries' indexes from `from` on (the ones before keep theirs).
    void Renumber(size_t from = 0);
    void Changed();
    CXTPPropertyGridItem* m_pItem;
    std::vector<std::unique_ptr<CXTPPropertyGridItemConstraint>> m_entries;
    int m_nCurrent = -1;
};

// The child rows of a row, or the categories of a view, in order.
class CXTPPropertyGridItems {
public:
    CXTPPropertyGridItems() { NewEdition(); }
    virtual ~CXTPPropertyGridItems();
    CXTPPropertyGridItems(const CXTPPropertyGridItems&) = delete;
    CXTPPropertyGridItems& operator=(const CXTPPropertyGridItems&) = delete;

    int GetCount() const { return static_cast<int>(m_items.size()); }
    BOOL IsEmpty() const { return m_items.empty(); }
    // The row at the index, or null.
    CXTPPropertyGridItem* GetAt(int nIndex) const;
    // The row with the id, this list and their children depth first, or null.
    CXTPPropertyGridItem* FindItem(UINT nID) const;
    // The row with the caption (case counts), this list and their
    // children depth first (a row's children right after the row), or null.
    CXTPPropertyGridItem* FindItem(LPCWSTR lpszCaption) const;
    int IndexOf(const CXTPPropertyGridItem* pItem) const;
    // Deletes every row.
    void Clear();
    // Sorts by caption without regard to case, equal captions keeping
    // their order.
    void Sort();
    // Changes with every row added, removed or moved in this list, and no
    // two lists ever share one: a reader that noted it knows the rows are
    // the same ones in the same places while it stays.
    uint64_t GetEdition() const { return m_nEdition; }

private:
    friend class CXTPPropertyGridItem;
    friend class CXTPPropertyGridView;
    // The list takes the row; answers its index.
    int Insert(int nIndex, CXTPPropertyGridItem* pItem);
    // Hands the row back without deleting it.
    void Detach(CXTPPropertyGridItem* pItem);
    void NewEdition();
    std::vector<CXTPPropertyGridItem*> m_items;
    uint64_t m_nEdition = 0;
};

// An assistive tool reads a row's caption, description and shown value
// through its accessibility base.
class CXTPPropertyGridItem : public CCmdTarget, public CXTPAccessible {
    LUM_DECLARE_DYNAMIC(CXTPPropertyGridItem)

public:
    // The caption, the first value, and an outside text the value is
    // written into on every change (null for none).
    explicit CXTPPropertyGridItem(const CString& strCaption, LPCWSTR lpszValue = nullptr,
                                  CString* pBindString = nullptr);
    // A caption from the application's string resource nID; the row's id is nID.
    explicit CXTPPropertyGridItem(UINT nID, LPCWSTR lpszValue = nullptr, CString* pBindString = nullptr);
    ~CXTPPropertyGridItem() override;

    // ---- the value, in the order the edit road calls them ----
    virtual void SetReadOnly(BOOL bReadOnly = TRUE);
    // Stores the text as the value (and the bound text), refreshes the
    // row's in-place controls and repaints the row. Never notifies.
    virtual void SetValue(const CString& strValue);
    // A committed text that differs from the stored one: stores it and
    // tells the owner (XTP_PGN_ITEMVALUE_CHANGED).
    virtual void OnValueChanged(CString strValue);
    // Whether the value differs (case counts) from the default; such
    // values draw in bold.
    virtual BOOL IsValueChanged();
    // The text the value column shows: the value.
    virtual const CString& GetViewValue() const;
    virtual CXTPPropertyGridInplaceEdit& GetInplaceEdit();
    // May refuse (FALSE) or rewrite the committed text.
    virtual BOOL OnAfterEdit(CString& strValue);
    virtual void OnCancelEdit();
    // Ends the in-place edit and commits its text (see the top of the file).
    virtual void OnValidateEdit();
    virtual void OnSelect();
    virtual void OnDeselect();
    virtual BOOL OnRButtonDown(UINT nFlags, CPoint point);
    virtual BOOL OnLButtonDown(UINT nFlags, CPoint point);
    // A press of one of the row's in-place buttons: tells the owner
    // (XTP_PGN_INPLACEBUTTONDOWN); unless it answers 1, the drop-down
    // button opens the value list.
    virtual void OnInplaceButtonDown(CXTPPropertyGridInplaceButton* pButton);

    virtual BOOL GetReadOnly() const { return m_bReadOnly; }
    // Whether the value may be typed: an edit flag and not read-only.
    virtual BOOL IsAllowEdit() const;
    // Where the value column of the row lies in the view, empty when the
    // row is not listed.
    virtual CRect GetValueRect();
    virtual BOOL OnDrawItemValue(CDC& dc, CRect rcValue);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    // Empties the value: the row shows no value.
    virtual void ResetValue();
    virtual void SetFocusToInplaceControl();
    virtual BOOL IsInplaceButtonVisible(CXTPPropertyGridInplaceButton* pButton) const;
    // Asks the owner (XTP_PGN_REQUESTEDIT) whether the row may be edited.
    virtual BOOL OnRequestEdit();
    // The styles of the in-place edit (ES_READONLY for a constraint edit).
    virtual DWORD GetEditStyle() const;
    virtual void SetVisible(BOOL bVisible);
    virtual void OnIndexChanged() {}
    virtual BOOL OnChar(UINT nChar);
    virtual BOOL OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual BOOL OnLButtonUp(UINT nFlags, CPoint point);
    virtual BOOL OnKeyDown(UINT nChar);
    virtual void OnAddChildItem() {}
    virtual CXTPPropertyGridInplaceList& GetInplaceList();
    virtual void SetEditText(const CString& str);
    virtual void OnBeforeInsert() {}
    virtual void OnConstraintsChanged() {}
    virtual void OnCaptionChanged() {}
    // A value chosen in the value list.
    virtual void OnConstraintChosen(int nIndex);
    // Rows draw no markup: an empty template.
    virtual CString GetMarkupTemplate() const { return CString(); }
    virtual void OnMarkupChanged() {}
    // One entry of the dropped value list: its ground (highlight when
    // selected), its image and its text.
    virtual void OnDrawItemConstraint(CDC* pDC, CXTPPropertyGridItemConstraint* pConstraint, CRect rc,
                                      BOOL bSelected);
    // The size an entry needs; the list's rows take the tallest.
    virtual CSize OnMergeItemConstraint(CDC* pDC, CXTPPropertyGridItemConstraint* pConstraint);
    // The focus moved into (bForward) or out of one of the row's in-place
    // controls.
    virtual void OnInpaceControlFocus(BOOL bForward) {}
    // The text being typed in the row's in-place edit, else the edit text.
    virtual CString GetInPlacedEditValue();
    virtual void SetDefaultValue(const CString& strDefault);
    virtual CString GetValue() const { return m_strValue; }
    virtual CString GetDefaultValue() const { return m_strDefaultValue; }
    virtual CXTPPropertyGridItem* AddChildItem(CXTPPropertyGridItem* pItem);

    HRESULT GetAccessibleName(int nChild, CString& strName) override;
    HRESULT GetAccessibleDescription(int nChild, CString& strDescription) override;
    HRESULT GetAccessibleValue(int nChild, CString& strValue) override;

    // ---- plain state ----
    CString GetCaption() const { return m_strCaption; }
    void SetCaption(const CString& strCaption);
    UINT GetID() const { return m_nID; }
    void SetID(UINT nID) { m_nID = nID; }
    CString GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& strDescription) { m_strDescription = strDescription; }
    CString GetTooltip() const { return m_strTooltip; }
    void SetTooltip(const CString& strTooltip) { m_strTooltip = strTooltip; }
    DWORD_PTR GetItemData() const { return m_dwData; }
    void SetItemData(DWORD_PTR dwData) { m_dwData = dwData; }
    const CString& GetEditText() const { return m_strEditText; }
    // XTPPropertyGridItemFlags; the buttons follow the flags.
    UINT GetFlags() const { return m_nFlags; }
    void SetFlags(UINT nFlags);
    // Whether the value must be one of the list's (typing is refused).
    BOOL GetConstraintEdit() const { return m_bConstraintEdit; }
    void SetConstraintEdit(BOOL bConstraintEdit) { m_bConstraintEdit = bConstraintEdit; }
    CXTPPropertyGridItemConstraints* GetConstraints() const { return m_pConstraints.get(); }
    int GetDropDownItemCount() const { return m_nDropDownItemCount; }
    void SetDropDownItemCount(int nCount) { m_nDropDownItemCount = nCount > 0 ? nCount : 1; }
    CXTPPropertyGridInplaceButtons* GetInplaceButtons() const { return m_pButtons.get(); }
    // The caption's (bValueMetrics FALSE) or the value's metrics: the row's
    // own, made on first ask with bCreate, else the grid's.
    CXTPPropertyGridItemMetrics* GetMetrics(BOOL bValueMetrics, BOOL bCreate = TRUE);
    // Whether the row has metrics of its own (made by GetMetrics).
    BOOL HasOwnMetrics(BOOL bValueMetrics) const
    {
        return (bValueMetrics ? m_pValueMetrics : m_pCaptionMetrics) != nullptr;
    }

    // ---- the tree ----
    BOOL IsCategory() const { return m_bCategory; }
    CXTPPropertyGridItem* GetParentItem() const { return m_pParent; }
    CXTPPropertyGridItem* GetCategory() const;
    CXTPPropertyGridItems* GetChilds() const { return m_pChilds; }
    BOOL HasChilds() const { return m_pChilds->GetCount() > 0; }
    // Inserts at the index (clamped; -1 the end); answers the row.
    CXTPPropertyGridItem* InsertChildItem(int nIndex, CXTPPropertyGridItem* pItem);
    // Takes the row out of its parent (or view) and deletes it.
    void Remove();
    // Takes the row out of its parent (or view) without deleting it: the
    // caller owns it then (and deletes it while the view still exists).
    void Detach();
    CXTPPropertyGridView* GetGrid() const { return m_pGrid; }
    // Nesting depth: 0 for categories and rows directly under no category.
    int GetIndent() const;

    // ---- in the view ----
    BOOL IsExpanded() const { return m_bExpanded; }
    BOOL IsExpandable() const { return m_bExpandable && HasChilds(); }
    void SetExpandable(BOOL bExpandable) { m_bExpandable = bExpandable; }
    void Expand();
    void Collapse();
    // Hidden rows are not listed (with their children).
    BOOL IsVisible() const { return !m_bHidden; }
    // The row's list index, -1 when it is not listed.
    int GetIndex() const;
    BOOL IsSelected() const;
    void Select();
    // The row's rectangle in the view, empty when it is not listed.
    CRect GetItemRect() const;
    // Repaints the row.
    void RedrawItem();

protected:
    // Sends a notification through the view (0 when the row is not in one).
    LRESULT NotifyOwner(WPARAM nCode, LPARAM lParam);
    // Drops the value list under the row.
    void DropList();

    CString m_strCaption;
    CString m_strValue;
    CString m_strDefaultValue;
    CString m_strDescription;
    CString m_strTooltip;
    CString m_strEditText;
    // A value-list entry that is not a value ("(none)"): committing it
    // changes nothing.
    CString m_strPlaceholder;
    // What kind of list the row last dropped; the rows' own.
    int m_nListKind = -1;
    CString* m_pBindString = nullptr;
    UINT m_nID = 0;
    UINT m_nFlags = xtpGridItemHasEdit;
    DWORD_PTR m_dwData = 0;
    BOOL m_bReadOnly = FALSE;
    BOOL m_bConstraintEdit = FALSE;
    int m_nDropDownItemCount = 10;
    CXTPPropertyGridItems* m_pChilds;

private:
    friend class CXTPPropertyGridView;
    friend class CXTPPropertyGridItems;
    void Attach(CXTPPropertyGridView* pGrid, CXTPPropertyGridItem* pParent);
    void Init(LPCWSTR lpszValue, CString* pBindString);

    CXTPPropertyGridItem* m_pParent = nullptr;
    CXTPPropertyGridView* m_pGrid = nullptr;
    std::unique_ptr<CXTPPropertyGridItemConstraints> m_pConstraints;
    std::unique_ptr<CXTPPropertyGridInplaceButtons> m_pButtons;
    std::unique_ptr<CXTPPropertyGridItemMetrics> m_pCaptionMetrics;
    std::unique_ptr<CXTPPropertyGridItemMetrics> m_pValueMetrics;
    BOOL m_bCategory = FALSE;
    BOOL m_bExpanded = FALSE;
    BOOL m_bExpandable = TRUE;
    BOOL m_bHidden = FALSE;
    int m_nIndex = -1;
};
