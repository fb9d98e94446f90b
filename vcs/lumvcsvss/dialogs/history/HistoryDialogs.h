// The small dialogs of a file's history:
//   CDlgHistoryOption ("History Options"): the label options, kept in the
//     adaptor, and the user and date filters, handed to the history list;
//   CDlgHistoryDetail ("History Details"): one version's fields, read-only;
//   CDlgEdit ("View"): the text of a version retrieved into the scratch
//     folder, read-only.
#pragma once

#include "automation/SsAutomation.h"

#include "lummfc/dialog/CDialog.h"

#include <cstdint>

namespace lumvss {

class CLumvcsProc;

class CDlgHistoryOption : public CDialog {
public:
    explicit CDlgHistoryOption(CLumvcsProc& owner, CWnd* parent = nullptr);

    // After OK.
    CString m_user;
    CString m_fromDate;
    CString m_toDate;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    CLumvcsProc& m_owner;
};

class CDlgHistoryDetail : public CDialog {
public:
    // Without a version nothing is filled.
    CDlgHistoryDetail(IVSSVersion* version, const CString& itemName, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;

private:
    IVSSVersion* m_version;
    CString m_itemName;
};

class CDlgEdit : public CDialog {
public:
    CDlgEdit(const CString& itemName, int32_t version, const CString& path, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;

private:
    CString m_itemName;
    int32_t m_versionNumber;
    CString m_path;
};

}  // namespace lumvss
