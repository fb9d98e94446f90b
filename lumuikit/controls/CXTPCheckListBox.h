// CXTPCheckListBox: a list box whose rows carry a check mark. Each row's
// item data is the list's check record (XTP_CHECKLIST_DATA, made with new
// and owned by the list: freed as rows go): the check state (0 clear, 1
// set, 2 indeterminate), whether the row is enabled, and the caller's own
// item data, which GetItemData and SetItemData (LB_GETITEMDATA,
// LB_SETITEMDATA) read and write. The window's default procedure sees the
// record itself.
//
// A click on a row's mark, or Space on the chosen rows, changes the state
// after the check style (BS_AUTOCHECKBOX by default, BS_AUTO3STATE cycles
// through 2, BS_RADIOBUTTON and BS_AUTORADIOBUTTON only set) and tells
// the parent WM_COMMAND CLBN_CHKCHANGE (40).
//
// Drawing a row (the list must be owner-drawn with strings):
// 1. PreDrawItem fills the row, draws the mark (PreDrawItemThemed, and
//    PreDrawItemNonThemed when that answers false), at the place
//    OnGetCheckPosition answers;
// 2. then DrawItem draws the text in the row's rectangle moved right by the
//    mark's width + 2, with the caller's item data in the record.
#pragma once

#include "lumuikit/controls/CXTPListBox.h"

#include "lummfc/gdi/CGeometry.h"

// Sent to the parent in WM_COMMAND when a row's check changed.
inline constexpr WORD CLBN_CHKCHANGE = 40;

struct XTP_CHECKLIST_DATA {
    int m_nCheck = 0;
    BOOL m_bEnabled = TRUE;
    DWORD_PTR m_dwUserData = 0;
};

class CXTPCheckListBox : public CXTPListBox {
    LUM_DECLARE_DYNAMIC(CXTPCheckListBox)
public:
    explicit CXTPCheckListBox(UINT nStyle = 0);
    ~CXTPCheckListBox() override;

    // BS_CHECKBOX, BS_AUTOCHECKBOX, BS_3STATE, BS_AUTO3STATE,
    // BS_RADIOBUTTON or BS_AUTORADIOBUTTON.
    void SetCheckStyle(UINT nStyle) { m_nStyle = nStyle; }
    UINT GetCheckStyle() const { return m_nStyle; }
    void SetCheck(int nIndex, int nCheck);
    // The row's state; 0 for a row without a record, LB_ERR past the end.
    int GetCheck(int nIndex);
    void Enable(int nIndex, BOOL bEnabled = TRUE);
    BOOL IsEnabled(int nIndex);
    // Repaints a row's mark.
    void InvalidateCheck(int nIndex);
    // The check record of a row, or null.
    XTP_CHECKLIST_DATA* GetCheckData(int nIndex);

    // The size of a mark.
    CSize GetCheckSize() const { return m_sizeCheck; }
    // The row under `point` (client coordinates), -1 for none; bInCheck
    // tells whether the point lies on that row's mark (the place a click
    // toggles, one pixel round it included).
    int CheckFromPoint(CPoint point, BOOL& bInCheck);

    void Initialize(bool bAutoFont = true) override;
    virtual void PreDrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void PreMeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    // Draws the mark with the system's visual style; false when there is
    // none (the kit draws its own marks, so false here).
    virtual bool PreDrawItemThemed(CDC* pDC, DRAWITEMSTRUCT& drawItem, int nCheck, int cyItem);
    virtual void PreDrawItemNonThemed(CDC* pDC, DRAWITEMSTRUCT& drawItem, int nCheck, int cyItem);
    // Where a row's mark goes: rectItem is the row cut to the mark's width +
    // 2, rectCheckBox the mark's own place in it.
    virtual CRect OnGetCheckPosition(CRect rectItem, CRect rectCheckBox);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // The mark's rectangle in a row, in client coordinates.
    CRect CheckRect(const CRect& rcItem);
    // The next state after a click.
    int NextCheck(int nCheck) const;
    void ToggleRow(int nIndex);

    UINT m_nStyle;
    CSize m_sizeCheck;

private:
    XTP_CHECKLIST_DATA* RawRecord(int nIndex);
    void FreeRecord(int nIndex);
    void FreeAllRecords();
    LRESULT SetUserData(int nIndex, DWORD_PTR data);
};
