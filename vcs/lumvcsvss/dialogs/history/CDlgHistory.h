// CDlgHistory ("Show History"): the versions of one file, as its history
// options filter them, newest first as the server gives them; a labelled
// version shows its label and the label icon. Each row keeps its version
// number. The buttons act on the first selected row: get or check out
// that version (through the operation's selection dialog), show its
// details, view its text, or compare it with the local file (one row) or
// with the second selected version (two rows).
#pragma once

#include "automation/SsAutomation.h"
#include "dialogs/history/HistoryRows.h"

#include "lummfc/controls/CListCtrl.h"
#include "lummfc/dialog/CDialog.h"
#include "lummfc/gdi/CImageList.h"

#include <cstdint>
#include <vector>

namespace lumvss {

class CLumvcsProc;

class CDlgHistory : public CDialog {
public:
    // Holds a reference to the item until it goes.
    CDlgHistory(CLumvcsProc& owner, IVSSItem* item, CWnd* parent = nullptr);
    ~CDlgHistory() override;

    CString m_ssPath;
    CString m_localPath;
    HistoryFilter m_filter;  // user and dates; the label options are the adaptor's
    // The text of a version that could not be read, for the caller.
    CString m_error;

    CListCtrl& List() { return m_list; }

    void OnGet();
    void OnCheckOut();
    void OnDetails();
    void OnView();
    void OnDiff();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void FillList();
    std::vector<int32_t> SelectedVersions() const;
    // The item as it was in a version, or false.
    bool VersionItem(int32_t number, ComRef<IVSSItem>& version);
    // The item's name, read again.
    CString ItemName();
    // Runs the selection dialog of the command for the local path: true
    // after OK with the path still checked, and the comment.
    bool ConfirmLocalPath(int command, CString* comment);

    CLumvcsProc& m_owner;
    IVSSItem* m_item;
    CString m_itemName;
    CListCtrl m_list;
    CImageList m_images;
};

}  // namespace lumvss
