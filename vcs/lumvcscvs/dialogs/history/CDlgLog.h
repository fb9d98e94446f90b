// CDlgLog (table 5012, "CVS - History"): the revisions of one file from
// "cvs log" in a tree list (HEAD, the entries by level, their branches),
// the selected revision's comment, and on the list's menu: update the
// file to the selected revision, save it to a file, or compare it with
// the working file (two selected: with each other, the upper first).
#pragma once

#include "dialogs/history/RevisionTreeModel.h"
#include "treelist/CCvsTreeList.h"

#include "lumuikit/resize/CXTPResizeDialog.h"

#include <vector>

class CCmdUI;

namespace lumcvs {

class CCvsProc;

class CDlgLog : public CXTPResizeDialog {
public:
    explicit CDlgLog(CCvsProc& owner, CWnd* parent = nullptr);

    CString m_strLog;
    CString m_strFile;
    CString m_strCvsRoot;
    CString m_strCvsPath;
    CString m_strDiffProgram;

    CCvsTreeList& List() { return m_list; }
    const RevisionTreeModel& Model() const { return m_model; }
    // The shown rows selected, top down, without HEAD's; whether HEAD is.
    std::vector<int> SelectedRows(bool* head = nullptr) const;
    // The menu's enabling: one row (not HEAD) for get and save, one or two
    // for the diff.
    bool CanGetOrSave() const;
    bool CanDiff() const;

    void OnGetRevision();
    void OnSaveRevision();
    void OnDiff();

protected:
    BOOL OnInitDialog() override;
    void OnSelectionChanged(NMHDR* header, LRESULT* result);
    void OnContextMenu(CWnd* window, CPoint point);
    void OnUpdateGetOrSave(CCmdUI* ui);
    void OnUpdateDiff(CCmdUI* ui);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void ShowHead();
    // The revision a shown row names, for "-r": its label as shown.
    CString RowRevision(int row) const;
    // The revision number of a shown row's entry (items are added in the
    // model's row order).
    CString RowNumber(int row) const;
    // Fetches a row's revision into the temporary folder; its path, or
    // empty (the tool's words shown) when it could not.
    CString FetchRevision(int row, const CString& folder, const CString& name);
    void ShowError(const CString& output);

    CCvsProc& m_owner;
    RevisionTreeModel m_model;
    CCvsTreeList m_list;
};

}  // namespace lumcvs
