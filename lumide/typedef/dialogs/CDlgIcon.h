// CDlgIcon: the "Choose Icon" dialog (dialog 661) over CQDIconChooser: the
// icon file's name, "Browse...", and the file's icons in a one-row list.
// Enter in the file name loads that file's icons and keeps the dialog; a
// double click on an icon closes it with that icon. The list owns the
// icon handles it shows.
#pragma once

#include "lumide/typedef/model/CQDIconChooser.h"

#include "lummfc/dialog/CDialog.h"

#include <string>

class CDlgIcon : public CDialog {
public:
    explicit CDlgIcon(TypedefHost& host, CWnd* pParent = nullptr);
    ~CDlgIcon() override;

    BOOL OnInitDialog() override;
    // After IDOK: the chosen file and icon.
    void GetIcon(std::string& path, int& index) const;
    CQDIconChooser& Chooser() { return m_chooser; }

protected:
    void OnOK() override;
    void OnBrowse();
    void OnListDblClk();
    void OnDestroy();
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    LUM_DECLARE_MESSAGE_MAP()

private:
    // The list made again from the chooser's file.
    void ShowIcons();
    void ReleaseIcons();

    CQDIconChooser m_chooser;
};
