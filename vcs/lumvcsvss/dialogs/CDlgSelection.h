// The dialogs in which the user confirms the files an operation acts on:
// CDlgAddSource (1007, adding files or the project), CDlgCheckIn (1008,
// check-in or undoing a check-out), CDlgCheckOut (1009), CDlgGet (1011)
// and CDlgRemove (265). Each lists its paths sorted, every row checked,
// with a button that checks or unchecks them all; after OK the path list
// holds the rows left checked, in list order (none is still OK).
//
// The toggle button reads "Deselect All" while every row is checked and
// "Select All" while none is (or there is no row); in between it keeps
// what it read. A click sets every row to what the button read.
#pragma once

#include "lummfc/controls/CListCtrl.h"
#include "lummfc/dialog/CDialog.h"
#include "lumstrings/collections/CArray.h"
#include "lumstrings/strings/CString.h"

namespace lumvss {

class CLumvcsProc;
struct VssSelection;

inline constexpr UINT kAddSourceDialogId = 1007;
inline constexpr UINT kCheckInDialogId = 1008;
inline constexpr UINT kCheckOutDialogId = 1009;
inline constexpr UINT kGetDialogId = 1011;
inline constexpr UINT kRemoveDialogId = 265;
inline constexpr int kSelectionListId = 2006;
inline constexpr int kToggleId = 2001;
inline constexpr int kCommentId = 2007;
inline constexpr int kCommentLabelId = 3008;
inline constexpr int kDifferencesId = 2003;
inline constexpr int kCheckOutAfterAddId = 3033;

// The five dialogs' templates, under the module.
void RegisterSelectionDialogs(HINSTANCE module);

class CDlgSelection : public CDialog {
public:
    // In: the full paths to offer. Out, after OK: those left checked.
    CStringArray m_paths;

protected:
    explicit CDlgSelection(UINT templateId);
    BOOL OnInitDialog() override;
    void OnOK() override;
    // What a dialog adds as it opens (before the rows) and reads at OK.
    virtual void OpenExtras() {}
    virtual void ReadExtras() {}
    virtual void FillList();
    // A row's change, before the toggle rule.
    virtual void RowChanged(const NMLISTVIEW&) {}

    CListCtrl m_list;
    CString m_columnText;

private:
    void ApplyToggleRule();
    void OnToggle();
    void OnItemChanged(NMHDR* header, LRESULT* result);

    // 1 while the toggle button reads "Select All" (a click checks every
    // row), 0 while it reads "Deselect All".
    int m_toggle = 1;
    LUM_DECLARE_MESSAGE_MAP()
};

class CDlgAddSource : public CDlgSelection {
public:
    CDlgAddSource();
    int m_projectMode = 0;
    CString m_comment;
    int m_checkOutAfterAdd = 0;

protected:
    void OpenExtras() override;
    void ReadExtras() override;
    void FillList() override;
};

class CDlgCheckIn : public CDlgSelection {
public:
    // The adaptor whose ShowDifference "Differences.." runs (may be null).
    explicit CDlgCheckIn(CLumvcsProc* adaptor);
    // 1 checks in; any other value undoes the check-outs.
    int m_mode = 1;
    CString m_comment;

protected:
    void OpenExtras() override;
    void ReadExtras() override;
    void RowChanged(const NMLISTVIEW& change) override;

private:
    void OnDifferences();

    CLumvcsProc* m_adaptor;
    int m_differenceRow = -1;
    LUM_DECLARE_MESSAGE_MAP()
};

class CDlgCheckOut : public CDlgSelection {
public:
    CDlgCheckOut();
    CString m_comment;

protected:
    void ReadExtras() override;
};

class CDlgGet : public CDlgSelection {
public:
    CDlgGet();
};

class CDlgRemove : public CDlgSelection {
public:
    CDlgRemove();
};

// Runs the dialog of the selection's command (get, check-out, check-in,
// undo, add, add project or remove) over its paths and hands back what it
// returned; IDOK or IDCANCEL.
int RunSelectionDialog(CLumvcsProc& adaptor, VssSelection& selection);

}  // namespace lumvss
