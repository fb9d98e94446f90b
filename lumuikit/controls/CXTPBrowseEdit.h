// CXTPBrowseEdit: an edit field with a "..." button at its right end that
// chooses a folder or a file and puts its path into the field. The button
// is a kit button inside the field (the text stops short of it); a click
// on it, or Alt+Down in the field, runs ChooseDirectory or ChooseFile
// after the style. Both set m_bBrowsing while a dialog is up, so a field
// that loses the focus to the dialog can tell (an in-place editor must not
// end then).
#pragma once

#include "lumuikit/controls/CXTPButton.h"
#include "lumuikit/controls/CXTPEdit.h"

class CFileDialog;

// CXTPBrowseDialog: the kit's folder browser: a title, the folder it opens
// at, and after DoModal the folder chosen. DoModal answers IDOK or
// IDCANCEL.
class CXTPBrowseDialog {
public:
    explicit CXTPBrowseDialog(CWnd* pParent = nullptr) : m_pParent(pParent) {}

    void SetTitle(LPCWSTR lpszTitle) { m_strTitle = lpszTitle != nullptr ? lpszTitle : u""; }
    void SetSelPath(LPCWSTR lpszSelPath) { m_strSelPath = lpszSelPath != nullptr ? lpszSelPath : u""; }
    CString GetSelPath() const { return m_strSelPath; }
    INT_PTR DoModal();

private:
    CWnd* m_pParent;
    CString m_strTitle;
    CString m_strSelPath;
};

// The browse styles.
enum : DWORD {
    BES_XTP_CHOOSEDIR = 0x0001,
    BES_XTP_CHOOSEFILE = 0x0002,
};

class CXTPBrowseEdit : public CXTPEdit {
    LUM_DECLARE_DYNAMIC(CXTPBrowseEdit)
public:
    CXTPBrowseEdit();
    ~CXTPBrowseEdit() override;

    // What the button chooses: BES_XTP_CHOOSEDIR or BES_XTP_CHOOSEFILE.
    void SetDlgStyle(DWORD dwDlgStyle);
    DWORD GetDlgStyle() const { return m_dwDlgStyle; }
    void SetDlgTitle(LPCWSTR lpszTitle) { m_strTitle = lpszTitle != nullptr ? lpszTitle : u""; }
    CString GetDlgTitle() const { return m_strTitle; }
    void SetDlgInitialDir(LPCWSTR lpszInitialDir) { m_strInitialDir = lpszInitialDir != nullptr ? lpszInitialDir : u""; }
    CString GetDlgInitialDir() const { return m_strInitialDir; }
    // The file dialog's settings.
    void SetDlgOpenFile(BOOL bOpenFileDialog) { m_bOpenFileDialog = bOpenFileDialog; }
    void SetDlgDefExt(LPCWSTR lpszDefExt) { m_strDefExt = lpszDefExt != nullptr ? lpszDefExt : u""; }
    void SetDlgFileName(LPCWSTR lpszFileName) { m_strFileName = lpszFileName != nullptr ? lpszFileName : u""; }
    void SetDlgFlags(DWORD dwFlags) { m_dwFlags = dwFlags; }
    void SetDlgFilter(LPCWSTR lpszFilter) { m_strFilter = lpszFilter != nullptr ? lpszFilter : u""; }
    CString GetDlgFilter() const { return m_strFilter; }
    // A file dialog of the owner's to show instead of one made from the
    // settings; the owner keeps it.
    void SetFileDialog(CFileDialog* pFileDialog) { m_pFileDialog = pFileDialog; }
    CFileDialog* GetFileDialog() const { return m_pFileDialog; }
    BOOL IsBrowsing() const { return m_bBrowsing; }

    // Shows the chooser of the style (what the button does).
    void Browse();
    virtual void ChooseDirectory();
    virtual void ChooseFile();

    // The browse button's id (a child of the field).
    static constexpr UINT kBrowseButtonId = 100;
    CXTPButton& GetBrowseButton() { return m_btnBrowse; }

protected:
    // Whether the field shows the "..." button (made with the window).
    virtual BOOL HasBrowseButton() const { return TRUE; }
    // Takes a chosen path: the field's text, with EN_CHANGE to the parent.
    virtual void OnPathChosen(const CString& strPath);
    void PreSubclassWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnEnable(BOOL bEnable);
    LUM_DECLARE_MESSAGE_MAP()

    DWORD m_dwDlgStyle = BES_XTP_CHOOSEDIR;
    CString m_strTitle;
    CString m_strInitialDir;
    BOOL m_bOpenFileDialog = TRUE;
    CString m_strDefExt;
    CString m_strFileName;
    DWORD m_dwFlags = 0;
    CString m_strFilter;
    CFileDialog* m_pFileDialog = nullptr;
    BOOL m_bBrowsing = FALSE;

private:
    void MakeButton();
    void PlaceButton();
    CXTPButton m_btnBrowse;
};
