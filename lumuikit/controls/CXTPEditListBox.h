// CXTPEditListBox: a list of texts the user edits in place, with a small
// toolbar above it (the list's title and its New, Delete, Up and Down
// buttons). Editing, in order:
// 1. BeginItemEdit(bNewItem) (toolbar New, Insert, F2, a double click):
//    nothing when editing is disabled (EnableEdit). A new row is added
//    empty at the end; else the selected row is edited (none: nothing).
//    The row's text is kept (GetEditItemText) as the text before editing.
//    With LBS_XTP_NOTIFYEDIT the owner gets XTP_LBN_EDITREQUEST and edits
//    the row itself; else the in-place editor (CXTPItemEdit, control
//    XTP_IDC_LBOX_EDIT, a browse edit with LBS_XTP_BROWSE) opens over the
//    row, 2 pixels taller at top and bottom.
// 2. Enter or leaving the editor sends the list WM_COMMAND
//    XTP_LBN_LABELEDITEND from the editor; Escape XTP_LBN_LABELEDITCANCEL.
//    The editor then destroys itself.
// 3. The list takes the text (OnItemEditEnd): a new row with an empty
//    text goes again (owner: XTP_LBN_LABELEDITCANCEL); a new row with a
//    text stays (XTP_LBN_NEWITEM); an existing row with a changed text
//    takes it keeping its item data and place (XTP_LBN_LABELEDITEND); an
//    unchanged one tells XTP_LBN_LABELEDITCANCEL. The row is selected and
//    the list focused again.
// The owner is the list's owner window, else its parent; notifications
// are WM_COMMAND with the list's id and window.
#pragma once

#include "lumuikit/KitMessages.h"
#include "lumuikit/controls/CXTPBrowseEdit.h"
#include "lumuikit/controls/CXTPButton.h"
#include "lumuikit/controls/CXTPListBox.h"

// The list's edit styles.
enum : DWORD {
    LBS_XTP_DEFAULT = 0x0000,
    LBS_XTP_HIDE_UP_DOWN = 0x0001,   // no Up and Down buttons
    LBS_XTP_ONLY_UP_DOWN = 0x0002,   // no New and Delete buttons
    LBS_XTP_BROWSE = 0x0004,         // the editor has a "..." button
    LBS_XTP_BROWSE_FILE = 0x0008,    // ... that chooses a file (else a folder)
    LBS_XTP_NOTIFYEDIT = 0x0080,     // the owner edits rows itself
};

class CXTPEditListBox;

// The in-place editor: keeps the typed text in m_strWindowText when the
// edit ends, tells the list, and deletes itself with its window.
class CXTPItemEdit : public CXTPBrowseEdit {
    LUM_DECLARE_DYNAMIC(CXTPItemEdit)
public:
    CXTPItemEdit() = default;

    // Creates the editor over rect of the list with the text, all of it
    // selected and focused.
    using CXTPBrowseEdit::Create;
    BOOL Create(CWnd* pList, const CRect& rect, const CString& strText, BOOL bBrowse);

    // The text when the edit ended (the window's text until then).
    CString m_strWindowText;
    // Where the end of the edit is told; null once the list is gone.
    HWND m_hWndNotify = nullptr;

    // Ends the edit: bCommit sends XTP_LBN_LABELEDITEND, else
    // XTP_LBN_LABELEDITCANCEL, then destroys the editor. Once only.
    void EndEdit(BOOL bCommit);

protected:
    BOOL HasBrowseButton() const override { return m_bBrowse; }
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PostNcDestroy() override;
    void OnKillFocus(CWnd* pNewWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    UINT OnGetDlgCode();
    LUM_DECLARE_MESSAGE_MAP()

private:
    BOOL m_bBrowse = FALSE;
    bool m_bEnded = false;
    // Set once the window exists: from then on the window's end deletes
    // the editor (a failed Create leaves the deleting to the caller).
    bool m_bAutoDelete = false;
};

// The toolbar above the list: its title and buttons.
class CXTPEditListBoxToolBar : public CWnd {
    LUM_DECLARE_DYNAMIC(CXTPEditListBoxToolBar)
public:
    enum { kNew, kDelete, kUp, kDown, kButtonCount };
    static constexpr int kHeight = 20;

    CXTPEditListBoxToolBar() = default;

    using CWnd::Create;
    BOOL Create(CXTPEditListBox* pListBox, const CRect& rect);
    void SetTitle(const CString& strTitle);
    // Shows the buttons the style keeps.
    void ShowButtons(DWORD dwListStyle);
    CXTPButton& GetButton(int nButton) { return m_buttons[nButton]; }
    CXTPButton& GetNewButton() { return m_buttons[kNew]; }
    CXTPButton& GetDeleteButton() { return m_buttons[kDelete]; }
    CXTPButton& GetUpButton() { return m_buttons[kUp]; }
    CXTPButton& GetDownButton() { return m_buttons[kDown]; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void PlaceButtons();
    CXTPEditListBox* m_pListBox = nullptr;
    CString m_strTitle;
    DWORD m_dwListStyle = LBS_XTP_DEFAULT;
    CXTPButton m_buttons[kButtonCount];
};

class CXTPEditListBox : public CXTPListBox {
    LUM_DECLARE_DYNAMIC(CXTPEditListBox)
public:
    CXTPEditListBox();
    ~CXTPEditListBox() override;

    // The toolbar's title and the edit styles (LBS_XTP_*).
    void SetListEditStyle(LPCWSTR lpszTitle, DWORD dwLStyle = LBS_XTP_DEFAULT);
    void SetListEditStyle(UINT nTitle, DWORD dwLStyle = LBS_XTP_DEFAULT);
    DWORD GetListEditStyle() const { return m_dwLStyle; }
    void EnableEdit(BOOL bEnable);
    BOOL IsEditEnabled() const { return m_bEnableEdit; }
    // What the editor's "..." button offers.
    void SetBrowseFilter(LPCWSTR lpszFilter) { m_strFilter = lpszFilter != nullptr ? lpszFilter : u""; }
    void SetInitialDir(LPCWSTR lpszInitialDir) { m_strInitialDir = lpszInitialDir != nullptr ? lpszInitialDir : u""; }

    CXTPEditListBoxToolBar& GetEditGroup() { return m_editGroup; }
    CXTPItemEdit* GetItemEdit() const { return m_pItemEdit; }
    int GetEditIndex() const { return m_nIndex; }
    BOOL IsNewItem() const { return m_bNewItem; }

    // Makes the toolbar above the list (the list gives up its top rows).
    void Initialize(bool bAutoFont = true) override;

    virtual void BeginItemEdit(BOOL bNewItem = FALSE);
    virtual void DeleteCurrentItem();
    virtual void MoveItemUp();
    virtual void MoveItemDown();

    // The text of the row being edited, kept as the text before editing.
    CString GetEditItemText();
    // Opens the in-place editor over rect with the text before editing.
    void CreateEditControl(CRect rect);

protected:
    // The list's owner window, else its parent.
    CWnd* GetNotifyWnd() const;
    void NotifyOwner(WORD wCode);
    // Replaces a row's text keeping its item data and place.
    void ReplaceItemText(int nIndex, const CString& strText);
    void SwapItems(int nFirst, int nSecond);

    void OnItemEditEnd();
    void OnItemEditCancel();
    BOOL OnDblClk();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnDestroy();
    LUM_DECLARE_MESSAGE_MAP()

    BOOL m_bEnableEdit = TRUE;
    DWORD m_dwLStyle = LBS_XTP_DEFAULT;
    CString m_strTitle;
    int m_nIndex = -1;
    BOOL m_bNewItem = FALSE;
    CString m_strItemDefault;
    CString m_strFilter;
    CString m_strInitialDir;
    CXTPItemEdit* m_pItemEdit = nullptr;
    CXTPEditListBoxToolBar m_editGroup;

private:
    // Forgets the editor and selects and focuses the edited row.
    void FinishEdit();
};
