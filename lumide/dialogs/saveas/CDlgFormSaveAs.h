// CDlgFormSaveAs: "Save As" of a form, a form service of the project and
// a file name in its folder (checks in model/FormSaveAs.h). The caller
// sets the current path and service before DoModal; after IDOK the target
// path and the chosen service say where the form goes.
//
// CResizeScaleWindow: the window of Custom Resize's CDlgGetResizeScale,
// "X Scale :" and "Y Scale :" in whole percent, both starting at 100;
// OK refuses a field of 0 or less and stores both percentages in the
// dialog's fields, Cancel leaves them at 100.
#pragma once

#include "lumide/dialogs/saveas/model/FormSaveAs.h"
#include "lumide/wizards/base/QDResizeDialog.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/dialog/CDialog.h"
#include "lummfc/gdi/CImageList.h"

class CDlgGetResizeScale;

class CDlgFormSaveAs : public CQDResizeDialog {
public:
    // The project's form services by prefix id.
    CDlgFormSaveAs(lumide::dialogs::SaveAsPlaces places, std::vector<std::string> services, CWnd* pParent);

    // The form icon of the file list (optional).
    void SetFormIcon(HICON icon) { m_formIcon = icon; }
    const std::string& GetTargetPath() const { return m_targetPath; }
    const std::string& GetChosenService() const { return m_chosenService; }
    CListCtrl& Files() { return m_files; }

    BOOL OnInitDialog() override;

    std::string m_strCurPath;
    std::string m_strCurService;

protected:
    void OnOK() override;
    void OnServiceChanged();
    void OnFileChanged(NMHDR* pNMHDR, LRESULT* pResult);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void FillFiles();
    void FocusName();

    lumide::dialogs::FormSaveAs m_model;
    std::vector<std::string> m_services;
    CListCtrl m_files;
    CImageList m_images;
    HICON m_formIcon = nullptr;
    std::string m_chosenService;
    std::string m_targetPath;
};

class CResizeScaleWindow : public CDialog {
public:
    CResizeScaleWindow(CDlgGetResizeScale& scale, CWnd* pParent);

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    CDlgGetResizeScale& m_scale;
};
