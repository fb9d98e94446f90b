// CDlgMakeHybThemeArchive: "Make Theme Archive" (dialog 4053). The active
// application's themes with check boxes (its own theme checked), the
// target path the generator wrote the themes into and the output folder;
// OK makes one zip per checked theme (ThemeArchive.h), a failed row not
// stopping the next, stores the path histories and closes.
#pragma once

#include "lumide/archive/ArchiveDialog.h"
#include "lumdesignkit/controls/checklist/CTiCheckListCtrl.h"
#include "lummfc/controls/CComboBox.h"

#include <string>
#include <vector>

namespace lumide::archive {

inline constexpr UINT kThemeArchiveDialog = 4053;
inline constexpr int kThemeArchiveList = 1294;
inline constexpr int kArchiveTargetCombo = 1836;
inline constexpr int kArchiveTargetBrowse = 1832;
inline constexpr int kArchiveOutputCombo = 1783;
inline constexpr int kArchiveOutputBrowse = 1831;

}  // namespace lumide::archive

class CDlgMakeHybThemeArchive : public CArchiveDialog {
public:
    explicit CDlgMakeHybThemeArchive(lumide::archive::ArchiveDialogHost& host, CWnd* pParent = nullptr);
    ~CDlgMakeHybThemeArchive() override;

    CTiCheckListCtrl& Themes() { return m_themes; }
    // Whether OK may run: both paths given and a theme checked.
    bool CanMake() override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnChooseTarget();
    void OnChooseOutput();
    void OnTargetDropDown();
    void OnOutputDropDown();
    LUM_DECLARE_MESSAGE_MAP()

private:
    CTiCheckListCtrl m_themes;
    CComboBox m_target;
    CComboBox m_output;
};
