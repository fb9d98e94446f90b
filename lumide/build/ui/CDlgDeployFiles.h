// The deploy wizard's choosing page (dialog 4093) for themes, files and
// modules: the project's applications and the chosen one's themes (the
// themes it or its screens use ticked), the project's applications and
// service files as a tree of check boxes, or the type definition's
// modules (all ticked; a JSON module's contents shown on a double click
// in its marker column). What is ticked becomes the run's request; a file
// with changes not saved is asked about once for all of its selection.
#pragma once

#include "lumide/build/core/DeployRun.h"
#include "lumide/wizards/base/DlgWizardPage.h"
#include "lumdesignkit/controls/checklist/CTiCheckListCtrl.h"
#include "lumdesignkit/controls/tree/CTiCheckTreeCtrl.h"
#include "lummfc/gdi/CImageList.h"

#include <string>
#include <vector>

namespace lumide::build {

class BuildHost;

inline constexpr UINT kDeployFilesDialog = 4093;
inline constexpr int kDeployApplicationCombo = 1836;
inline constexpr int kDeployThemeList = 1779;
inline constexpr int kDeployFileTree = 2320;
inline constexpr int kDeployFramework = 1699;
inline constexpr int kDeployModuleList = 1506;
// The modules' pictures: a module, a JSON module, the viewer marker.
inline constexpr int kDeployModuleImages = 640;

// The "Save changes?" question of one selection: asked at most once, its
// answer kept for every later file with changes not saved (Cancel leaves
// them out, Yes saves them first, No takes them as they are on disk).
class SaveChangesOnce {
public:
    // leaveOutUnsaved: a file whose save failed is left out.
    SaveChangesOnce(BuildHost& host, bool leaveOutUnsaved) : m_host(host), m_leaveOutUnsaved(leaveOutUnsaved) {}
    // Whether the file goes into the selection.
    bool Take(const std::string& path);

private:
    BuildHost& m_host;
    bool m_leaveOutUnsaved;
    int m_answer = 0;
};

// The JSON module's viewer for a module name, over the component folder
// (ending with "/"): the missing file's or the unreadable file's message,
// else the viewer with the file's name and text.
void ShowModuleJson(BuildHost& host, const std::string& componentFolder, const std::string& module);

}  // namespace lumide::build

class CDlgDeployFiles : public CDlgWizardPage {
public:
    CDlgDeployFiles(lumide::build::BuildHost& host, lumide::build::DeployKind kind);

    void OnShowPage() override;
    // The ticked selection into the request (the applications, themes,
    // files or modules, comma-separated, and the framework box).
    void FillRequest(lumide::build::DeployRequest& request);

    CTiCheckListCtrl& Themes() { return m_themes; }
    CTiCheckTreeCtrl& Files() { return m_files; }
    CTiCheckListCtrl& Modules() { return m_modules; }
    // The double click on a module row's column.
    void OnModuleDoubleClick(int row, int column);

protected:
    BOOL OnInitDialog() override;
    void OnApplicationChosen();
    void OnModulesDoubleClicked(NMHDR* header, LRESULT* result);
    LUM_DECLARE_MESSAGE_MAP()

private:
    int ChosenApplication() const;
    void FillThemes();
    void FillFiles();
    void FillModules();
    void AddFileNodes(HTREEITEM parent, const std::vector<lumide::build::ProjectTreeNode>& nodes);
    void CollectFiles(HTREEITEM item, lumide::build::SaveChangesOnce& question, std::vector<std::string>& applications,
                      std::vector<std::string>& files);

    lumide::build::BuildHost& m_host;
    lumide::build::DeployKind m_kind;
    std::vector<lumide::build::ProjectApplication> m_applications;
    std::vector<std::string> m_themeRows;
    // The files tree's items and the file each stands for ("" none) and
    // whether it is an application.
    std::vector<std::pair<HTREEITEM, std::pair<std::string, bool>>> m_fileItems;
    CTiCheckListCtrl m_themes;
    CTiCheckTreeCtrl m_files;
    CTiCheckListCtrl m_modules;
    CImageList m_moduleImages;
};
