// The five checked-file-list dialogs: add, commit, lock, unlock and
// revert. CFileListDialog binds a CheckedFileList to the list control and
// the "Select / deselect all" box; each dialog names its columns, fills
// its rows from its source and reads its own fields at OK.
#pragma once

#include "dialogs/workingcopy/CheckedFileList.h"

#include "lummfc/controls/CListCtrl.h"
#include "lummfc/dialog/CDialog.h"

#include <vector>

namespace lumvcssvn {

enum FileListDialogId : UINT {
    kAddDialogId = 21001,
    kCommitDialogId = 21002,
    kLockDialogId = 21003,
    kUnlockDialogId = 21006,
    kRevertDialogId = 21082,
};

enum FileListControlId : int {
    kAddListId = 21014,
    kSelectAllId = 21015,
    kCommitMessageId = 21017,
    kCommitListId = 21019,
    kKeepLocksId = 21020,
    kCommitCounterId = 21021,
    kCommitUrlId = 21000,
    kLockMessageId = 21022,
    kLockListId = 21023,
    kUnlockListId = 21036,
    kRevertListId = 21067,
};

void RegisterWorkingCopyDialogs(HINSTANCE module);

struct FileListColumn {
    const char16_t* title;
    int width;
};

class CFileListDialog : public CDialog {
public:
    // In: the full paths given; after IDOK: the checked rows' full paths.
    std::vector<CString> m_paths;

    const CheckedFileList& Model() const { return m_model; }

protected:
    CFileListDialog(UINT templateId, int listId, std::vector<FileListColumn> columns, const SvnSession& session,
                    const CString& projectFolder, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;
    virtual void Fill() = 0;
    // After a change of the checks.
    virtual void ChecksChanged() {}
    void OnSelectAll();
    void OnItemChanged(UINT id, NMHDR* header, LRESULT* result);

    LUM_DECLARE_MESSAGE_MAP()

    const SvnSession& m_session;
    CheckedFileList m_model;

private:
    void ShowChecks();

    int m_listId;
    std::vector<FileListColumn> m_columns;
    CListCtrl m_list;
    bool m_filling = false;
};

class CDlgAdd : public CFileListDialog {
public:
    CDlgAdd(const SvnSession& session, const CString& projectFolder, CWnd* parent = nullptr);

protected:
    void Fill() override;
};

class CDlgCommit : public CFileListDialog {
public:
    CDlgCommit(const SvnSession& session, const CString& projectFolder, const CString& repositoryRoot,
               CWnd* parent = nullptr);

    CString m_message;
    // In: nonzero enables "Keep locks"; after IDOK: its check state.
    int m_keepLocks = 0;
    // Nonzero: with nothing to commit the dialog ends before it shows.
    int m_autoClose = 0;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void Fill() override;
    void ChecksChanged() override;

private:
    CString m_repositoryRoot;
};

class CDlgLock : public CFileListDialog {
public:
    CDlgLock(const SvnSession& session, const CString& projectFolder, CWnd* parent = nullptr);

    CString m_message;

protected:
    void OnOK() override;
    void Fill() override;
};

class CDlgUnlock : public CFileListDialog {
public:
    CDlgUnlock(const SvnSession& session, const CString& projectFolder, CWnd* parent = nullptr);

protected:
    void Fill() override;
};

class CDlgRevert : public CFileListDialog {
public:
    CDlgRevert(const SvnSession& session, const CString& projectFolder, CWnd* parent = nullptr);

protected:
    void Fill() override;
};

}  // namespace lumvcssvn
