// CXTPControlComboBox: a combo on a command bar (type 5): a box showing
// the selected entry (or, editable, a text of its own) and a drop-down list
// of entries, shown as a popup bar of its own (or a drop-down bar the
// caller gives, such as a gallery). Choosing an entry selects it and
// notifies the site (WM_NOTIFY, CBN_XTP_EXECUTE).
#pragma once

#include "lumuikit/commandbars/CXTPControl.h"

#include <vector>

class CWnd;

class CXTPControlComboBox : public CXTPControl {
    LUM_DECLARE_DYNCREATE(CXTPControlComboBox)
public:
    CXTPControlComboBox();
    ~CXTPControlComboBox() override;

    // ---- entries ----
    int AddString(LPCWSTR lpsz);
    int InsertString(int nIndex, LPCWSTR lpsz);
    int DeleteString(int nIndex);
    void ResetContent();
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    void GetLBText(int nIndex, CString& str) const;
    CString GetLBText(int nIndex) const;
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwData);
    // The entry equal to lpsz (case-insensitive) from after nStart, or -1.
    int FindStringExact(int nStart, LPCWSTR lpsz) const;
    int GetCurSel() const { return m_nCurSel; }
    // Selects nIndex (-1: none); the edit text follows. -1 (CB_ERR) when
    // out of range.
    int SetCurSel(int nIndex);

    // ---- the box ----
    // An editable combo keeps the text typed or set; a list one shows
    // the selected entry.
    void SetDropDownListStyle(BOOL bDropDownListStyle = TRUE) { m_bDropDownList = bDropDownListStyle; }
    BOOL GetDropDownListStyle() const { return m_bDropDownList; }
    CString GetEditText() const;
    void SetEditText(LPCWSTR lpszText);
    void SetDropDownWidth(int nWidth) { m_nDropDownWidth = nWidth; }
    int GetDropDownWidth() const { return m_nDropDownWidth; }
    void SetDropDownItemCount(int nCount) { m_nDropDownItemCount = nCount; }
    void SetSorted(BOOL bSorted) { m_bSorted = bSorted; }
    // The list's CBS_ style bits: CBS_SORT keeps the entries sorted (the
    // others are kept for callers and change nothing).
    void ModifyListBoxStyle(DWORD dwRemove, DWORD dwAdd);
    DWORD GetListBoxStyle() const { return m_dwListStyle; }
    void EnableAutoComplete(BOOL bEnable = TRUE) { m_bAutoComplete = bEnable; }
    void EnableShellAutoComplete(DWORD dwFlags) { m_dwShellAutoComplete = dwFlags; }

    // A drop-down bar of the combo's own in place of the entry list (a
    // gallery of fonts, say; a reference taken, null for the list). A
    // gallery item chosen there becomes the combo's text.
    void SetCommandBar(CXTPCommandBar* pBar);
    CXTPCommandBar* GetCommandBar() const override { return m_pCommandBar; }

    CSize GetSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
    void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
    void DoPropExchange(CXTPPropExchange* pPX) override;
    void OnExecute() override;

    // Shows the list under the box and tracks it; the entry chosen, -1
    // for none.
    int ShowDropDown();

protected:
    struct Entry {
        CString text;
        DWORD_PTR data = 0;
    };
    std::vector<Entry> m_entries;
    int m_nCurSel = -1;
    CString m_strEditText;
    BOOL m_bDropDownList = TRUE;
    BOOL m_bSorted = FALSE;
    DWORD m_dwListStyle = 0;
    BOOL m_bAutoComplete = FALSE;
    DWORD m_dwShellAutoComplete = 0;
    int m_nDropDownWidth = 0;
    int m_nDropDownItemCount = 12;
    CXTPCommandBar* m_pCommandBar = nullptr;

private:
    // Tracks the combo's own drop-down bar; whether a choice became the text.
    bool TrackOwnDropDown(CWnd* pSite);

    // ---- typing into an editable combo ----
public:
    // An editable combo takes typing in a box over its text (made by a
    // click on the text of one over an entry list, or here with TRUE);
    // the text follows each key,
    // Enter notifies the site as a choice does (CBN_XTP_EXECUTE), Escape
    // and a focus moving elsewhere end the typing. FALSE ends it.
    void SetFocused(BOOL bFocused);
    BOOL IsFocused() const;

private:
    friend class XTPComboInplaceEdit;
    void ForgetInplaceEdit();
    CWnd* m_pInplaceEdit = nullptr;  // the box while typing
};
