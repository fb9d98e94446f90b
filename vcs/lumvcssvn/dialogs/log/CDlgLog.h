// CDlgLog: the history of one working-copy item or repository URL. The
// revision list shows the LogModel's entries in the client's order; the
// selected row's message and changed paths show below it. "Refresh" and
// the two option boxes empty the lists at once and reload a tenth of a
// second later, so the emptied lists repaint before the blocking query.
// Outside URL mode the revision list offers "Get Revision" (an update of
// the item to that revision through the progress dialog) and the compare
// through the adaptor's diff.
#pragma once

#include "dialogs/log/LogModel.h"

#include "lummfc/dialog/CDialog.h"
#include "lumuikit/controls/CXTPListCtrl.h"

#include <vector>

namespace lumvcssvn {

class CSvnProc;

inline constexpr UINT kLogDialogId = 21005;
inline constexpr UINT kLogMenuId = 21083;
enum LogControlId : int {
    kLogRevisionListId = 21028,
    kLogMessageId = 21017,
    kLogPathListId = 21030,
    kLogStatusId = 21031,
    kLogStopOnCopyId = 21032,
    kLogMergedId = 21033,
    kLogRefreshId = 21034,
};
enum LogCommandId : UINT {
    kLogGetRevisionId = 39001,
    kLogCompareId = 39009,
};

// The template 21005 and the revision list's menu 21083.
void RegisterLogDialog(HINSTANCE module);

class CDlgLog : public CDialog {
public:
    explicit CDlgLog(CSvnProc& owner, CWnd* parent = nullptr);

    CString m_path;
    // Nonzero: the path is a URL and no context menu is offered.
    int m_urlMode = 0;

    const LogModel& Model() const { return m_model; }
    // The revision texts of the selected rows, top down.
    std::vector<CString> SelectedRevisions() const;

    // The context menu's commands.
    void OnGetRevision();
    void OnCompare();
    // The IDE's frame serves commands of the same ids (its SVN menu): the
    // menu's entries are this dialog's own and stay enabled.
    void OnUpdateMenuCommand(CCmdUI* ui);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnContextMenu(CWnd* window, CPoint point);
    void OnTimer(UINT_PTR id);
    void OnReloadLater();
    void OnRevisionChanged(NMHDR* header, LRESULT* result);

    LUM_DECLARE_MESSAGE_MAP()

private:
    void Clear();
    void Load();
    void ShowDetails(int row);
    void ShowStatus();

    CSvnProc& m_owner;
    LogModel m_model;
    CXTPListCtrl m_revisions;
    CXTPListCtrl m_paths;
    bool m_filling = false;
};

}  // namespace lumvcssvn
