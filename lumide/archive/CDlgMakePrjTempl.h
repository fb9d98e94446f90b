// CDlgMakePrjTempl: "Make Project Template" (dialog 331). The template's
// name, the project's applications (one checked at most), the services'
// folders as a tree and the files of the chosen folder with check marks:
// the files the checked application needs are checked and cannot be
// unchecked, others are the user's choice. Make packs the template
// (ProjectTemplate.h) and closes. Without an open project the dialog ends
// at once with Cancel.
#pragma once

#include "lumide/archive/ArchiveDialogHost.h"
#include "lumide/archive/model/ProjectTemplate.h"
#include "lumide/controls/edit/QDCaptions.h"
#include "lumide/controls/edit/QDValidEdit.h"
#include "lumide/wizards/base/QDResizeDialog.h"
#include "lumdesignkit/controls/lists/CTiRadioListBox.h"
#include "lummfc/controls/CTreeCtrl.h"
#include "lumuikit/controls/CXTPCheckListBox.h"

#include <map>
#include <string>
#include <vector>

namespace lumide::archive {

inline constexpr UINT kProjectTemplateDialog = 331;
inline constexpr int kTemplateName = 1144;
inline constexpr int kTemplateApplications = 1506;
inline constexpr int kTemplateSelectAll = 1650;
inline constexpr int kTemplateFolders = 1761;
inline constexpr int kTemplateFiles = 2307;

}  // namespace lumide::archive

class CDlgMakePrjTempl : public CQDResizeDialog {
public:
    explicit CDlgMakePrjTempl(lumide::archive::ArchiveDialogHost& host, CWnd* pParent = nullptr);
    ~CDlgMakePrjTempl() override;

    CTiRadioListBox& Applications() { return m_applications; }
    CTreeCtrl& Folders() { return m_folders; }
    CXTPCheckListBox& Files() { return m_files; }
    const lumide::archive::TemplateFileChoice& Choice() const { return m_choice; }
    // The folder a tree item stands for ("" for none), ending in "/".
    std::string FolderOf(HTREEITEM item);
    // The package made by the last Make ("" before).
    const std::string& Package() const { return m_package; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnApplicationChecked();
    void OnFileChecked();
    void OnSelectAll();
    void OnFolderSelected(NMHDR* header, LRESULT* result);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void AddSubfolders(HTREEITEM parent, const std::string& folder);
    void CollectRequired();
    void FillFiles();
    void RefreshMarks(HTREEITEM first);

    lumide::archive::ArchiveDialogHost& m_host;
    CQDStaticCaption m_captions[3];
    CQDValidEdit m_name;
    CTiRadioListBox m_applications;
    CTreeCtrl m_folders;
    CXTPCheckListBox m_files;
    std::vector<std::string> m_applicationPaths;
    std::map<std::string, std::string> m_prefixFolders;
    lumide::archive::TemplateFileChoice m_choice;
    std::string m_package;
};
