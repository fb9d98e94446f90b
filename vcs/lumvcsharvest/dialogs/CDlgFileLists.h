// The dialogs in which the user confirms what a Harvest command acts on:
// CDlgCheckIn (7107, check-in or removal, with Diff), CDlgCheckOut (7106,
// browse, update or deleting versions), CDlgAddToSrc (7108), each over a
// checked file list, and CDlgGetLastOption (7109), the folder a get goes
// into. The callers fill the inputs, run DoModal and read the outputs.
#pragma once
#include "dialogs/HarvestFileList.h"

#include "lummfc/controls/CListCtrl.h"
#include "lummfc/dialog/CDialog.h"

#include <string>
#include <vector>

namespace lumvcsharvest {

class CHarvestProc;

inline constexpr UINT kHistoryDialogId = 7105;
inline constexpr UINT kCheckOutDialogId = 7106;
inline constexpr UINT kCheckInDialogId = 7107;
inline constexpr UINT kAddDialogId = 7108;
inline constexpr UINT kGetLastDialogId = 7109;
inline constexpr int kFileListId = 7014;
inline constexpr int kSelectAllId = 7016;
inline constexpr int kDiffId = 7008;
inline constexpr int kKeepChangeId = 7018;
inline constexpr int kDescriptionId = 7000;
inline constexpr int kCheckOutAfterAddId = 7006;
inline constexpr int kGetFolderId = 7004;
inline constexpr int kGetBrowseId = 7003;
inline constexpr int kRecursiveId = 7001;

void RegisterFileListDialogs(HINSTANCE module);

// The three checked lists.
class CDlgHarvestFiles : public CDialog {
public:
    // in: the paths offered; out: the ticked rows, in list order.
    std::vector<std::string> m_arrFiles;

protected:
    CDlgHarvestFiles(UINT templateId, CHarvestProc& proc, HarvestFileList::Kind kind, const char16_t* title);
    BOOL OnInitDialog() override;
    void OnOK() override;
    // Reads the dialog's own values at OK.
    virtual void ReadValues() {}
    void OnSelectAll();
    CString ItemText(int id) const;

    CHarvestProc& m_proc;
    HarvestFileList::Kind m_kind;
    const char16_t* m_title;
    CListCtrl m_list;
    HarvestFileList m_model;
    LUM_DECLARE_MESSAGE_MAP()
};

class CDlgCheckIn : public CDlgHarvestFiles {
public:
    explicit CDlgCheckIn(CHarvestProc& proc, bool checkIn = true);
    std::string m_strDescription;
    bool m_bKeepChange = false;
    int DiffItem() const { return m_model.DiffItem(); }

protected:
    BOOL OnInitDialog() override;
    void ReadValues() override;
    void OnRowChanged(NMHDR* header, LRESULT* result);
    void OnDiff();
    LUM_DECLARE_MESSAGE_MAP()
};

class CDlgCheckOut : public CDlgHarvestFiles {
public:
    // 1 check out for browse, 2 for update, 3 delete versions.
    CDlgCheckOut(CHarvestProc& proc, int mode);

protected:
    BOOL OnInitDialog() override;
    int m_nMode;
};

class CDlgAddToSrc : public CDlgHarvestFiles {
public:
    explicit CDlgAddToSrc(CHarvestProc& proc);
    std::string m_strDescription;
    bool m_bCheckOutAfterAdd = false;

protected:
    BOOL OnInitDialog() override;
    void ReadValues() override;
};

class CDlgGetLastOption : public CDialog {
public:
    CDlgGetLastOption();
    std::string m_strFolder;
    bool m_bRecursive = false;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnBrowse();
    LUM_DECLARE_MESSAGE_MAP()
};

}  // namespace lumvcsharvest
