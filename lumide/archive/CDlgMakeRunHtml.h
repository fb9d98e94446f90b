// CDlgMakeRunHtml: "Make Run Template" (dialog 4050). One of the project's
// applications is checked (at most one), the project URL typed over a grey
// default, "Merge JSON File" and the output folder; OK has the generator
// write the start files, then makes Run.zip (RunPage.h) and closes, or
// stays open when the archive could not be made.
#pragma once

#include "lumide/archive/ArchiveDialog.h"
#include "lumdesignkit/controls/checklist/CTiCheckListCtrl.h"
#include "lummfc/controls/CComboBox.h"

#include <string>
#include <vector>

namespace lumide::archive {

inline constexpr UINT kRunTemplateDialog = 4050;
inline constexpr int kRunApplicationList = 1294;
inline constexpr int kRunProjectUrl = 2138;
inline constexpr int kRunMerge = 1651;

}  // namespace lumide::archive

class CDlgMakeRunHtml : public CArchiveDialog {
public:
    explicit CDlgMakeRunHtml(lumide::archive::ArchiveDialogHost& host, CWnd* pParent = nullptr);
    ~CDlgMakeRunHtml() override;

    CTiCheckListCtrl& Applications() { return m_applications; }
    bool ShowsDefaultUrl() const { return m_defaultUrl; }
    bool CanMake() override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnChooseOutput();
    void OnOutputDropDown();
    void OnUrlFocus();
    void OnUrlFocusLost();
    LRESULT OnCheckChanged(WPARAM ticked, LPARAM row);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LUM_DECLARE_MESSAGE_MAP()

private:
    CTiCheckListCtrl m_applications;
    CComboBox m_output;
    std::vector<std::string> m_paths;  // the rows' application files
    bool m_defaultUrl = true;          // the URL edit shows the grey default
};
