// CDlgImportProject: "Import", the type ("jfdl File" or "Import jprj
// File"), the source with a browse button, the target name, and by type
// the target group (a form service) or the target path with its folder
// button. The caller presets the source, the target name and a type
// restriction (-1 none) before DoModal; after IDOK the members say what
// to import and where (checks in model/ImportProject.h).
#pragma once

#include "lumide/dialogs/import/model/ImportProject.h"
#include "lummfc/dialog/CDialog.h"
#include "lumuikit/controls/CXTPButton.h"

#include <string>
#include <vector>

class CDlgImportProject : public CDialog {
public:
    // The open project's form services by prefix id, in the project's
    // order (the list sorts them).
    CDlgImportProject(lumide::dialogs::ImportPlaces places, std::vector<std::string> formServices, CWnd* pParent);

    BOOL OnInitDialog() override;

    std::string m_strSourcePath;
    std::string m_strTargetName;
    std::string m_strTargetPath;
    std::string m_strTargetGroup;
    int m_nImportType = 0;
    int m_nTypeRestriction = -1;
    // Where Browse starts for a project export ("" the project folder).
    std::string m_strExportFolder;
    // The form's new path after OK (type 0).
    const std::string& GetDestination() const { return m_destination; }

protected:
    void OnOK() override;
    void OnImportTypeChanged();
    void OnBrowseSource();
    void OnBrowseTargetPath();
    LUM_DECLARE_MESSAGE_MAP()

private:
    std::string TextOf(int id) const;
    void Focus(int id);

    lumide::dialogs::ImportProject m_model;
    lumide::dialogs::ImportPlaces m_places;
    std::vector<std::string> m_formServices;
    CXTPButton m_browse;
    CXTPButton m_folder;
    std::string m_destination;
};
