// The adaptor's classes register no run-time class records: the IDE
// loads and unloads the library while it lists the adaptors, and a record
// left in the framework's list would outlive the library's memory.
//
// CDlgFileChoice: what the add (CDlgAddFiles, table 21001) and commit
// (CDlgCommit, table 21002) dialogs share: a check list of files read from
// the adaptor's status cache, a three-state "Select / deselect all" box,
// and OK handing back the checked rows' full paths in m_arrFiles. Neither
// runs cvs: the adaptor runs the command on what comes back.
//
// The add dialog checks the files cvs does not know yet (status Unknown,
// or no status in a working folder whose entries do not list them).
//
// Rows inside m_strFolder show their path relative to it and come back
// with the folder in front again; other rows show and return their full
// path.
#pragma once

#include "lummfc/controls/CButton.h"
#include "lummfc/controls/CListCtrl.h"
#include "lumuikit/resize/CXTPResizeDialog.h"
#include "lumstrings/collections/CArray.h"

#include <initializer_list>

namespace lumcvs {

class CDlgFileChoice : public CXTPResizeDialog {
public:
    CStringArray m_arrFiles;  // in: the chosen paths; out: the checked rows
    CString m_strFolder;      // the project folder
    CString m_strCvsRoot;     // shown in the head line

    CListCtrl m_list;
    CButton m_selectAll;

protected:
    CDlgFileChoice(UINT templateId, int listId, int rootId);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // Columns, then the rows of m_arrFiles.
    virtual void FillList() = 0;
    // Anchors of controls: left-top and right-bottom as fractions of the
    // size change.
    struct Anchored {
        int id;
        float left, top, right, bottom;
    };
    void Anchor(std::initializer_list<Anchored> controls);
    // The status word of a path from the adaptor's cache (0 without one).
    int CachedStatus(const CString& path) const;
    // Appends a row (path and extension columns) and checks it as asked.
    int AppendRow(const CString& path, bool checked);
    void OnSelectAll();
    // The list's item-changed notification.
    void OnRowChanged(NMHDR* header, LRESULT* result);
    virtual void CountChanged() {}

    LUM_DECLARE_MESSAGE_MAP()

private:
    int m_listId;
    int m_rootId;
};

class CDlgAddFiles : public CDlgFileChoice {
public:
    explicit CDlgAddFiles(CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void FillList() override;
    void AddFileRow(const CString& path);
    LUM_DECLARE_MESSAGE_MAP()
};

class CDlgCommit : public CDlgFileChoice {
public:
    explicit CDlgCommit(CWnd* parent = nullptr);

    CString m_strMessage;
    BOOL m_bKeepLocks = FALSE;

    // 2 "Modified", 3 "Added", 4 "Removed", 7 "Merge", 8 "Conflict", else
    // empty.
    static CString GetStatusText(int number);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void FillList() override;
    void AddFileRow(const CString& path);
    void CountChanged() override;
    void UpdateCountLabel();
    LUM_DECLARE_MESSAGE_MAP()
};

}  // namespace lumcvs
