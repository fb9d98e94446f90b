// CFileDialog: the open and save dialogs (platform/dialog/FileDialog.h) in
// the shape callers build them: a filter text "Text (*.txt)|*.txt||",
// flags (OFN_*), a default extension and file name, and after DoModal the
// chosen path and its parts. With OFN_ALLOWMULTISELECT several files come
// back, read with GetStartPosition and GetNextPathName.
//
// GetFileName is the chosen file's name with its extension, GetFileTitle
// the name without it, GetFileExt the extension without its dot; each is
// empty before a choice. DoModal answers IDOK or IDCANCEL (a failure is a
// cancel, CommDlgExtendedError tells it apart).
#pragma once

#include "lumstrings/collections/Position.h"
#include "lummfc/dialog/CDialog.h"
#include "platform/dialog/FileDialog.h"

#include <string>
#include <vector>

class CFileDialog : public CDialog {
    LUM_DECLARE_DYNAMIC(CFileDialog)
public:
    explicit CFileDialog(BOOL bOpenFileDialog, LPCWSTR lpszDefExt = nullptr, LPCWSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCWSTR lpszFilter = nullptr,
                         CWnd* pParentWnd = nullptr, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);
    ~CFileDialog() override;

    INT_PTR DoModal() override;

    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileTitle() const;
    CString GetFileExt() const;
    CString GetFolderPath() const;
    BOOL GetReadOnlyPref() const;
    // The chosen files, one after another (multiple selection).
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& pos) const;

    // The record handed to the system dialog; callers may change it
    // before DoModal (title, initial folder, buffer, flags).
    OPENFILENAMEW m_ofn{};

private:
    BOOL m_bOpenFileDialog;
    std::u16string m_filter;  // the filter with its '|' turned into NULs
    std::u16string m_defExt;
    std::vector<char16_t> m_file;  // the default file-name buffer
    std::vector<std::u16string> m_paths;
};
