// CDlgProjectInfo (template 7103, "Harvest Workbench Log In"): the
// project, state, package, processes and view read from the broker's
// database, and the local client folder, that every later command uses.
#pragma once
#include "lummfc/controls/CComboBox.h"
#include "lummfc/dialog/CDialog.h"

#include <string>
#include <vector>

namespace lumvcsharvest {

class CHarvestProc;

inline constexpr UINT kProjectDialogId = 7103;
inline constexpr int kProjectListId = 7006;
inline constexpr int kStateListId = 7008;
inline constexpr int kPackageListId = 7009;
inline constexpr int kCheckOutListId = 7013;
inline constexpr int kCheckInListId = 7016;
inline constexpr int kViewListId = 7010;
inline constexpr int kClientFolderId = 7012;
inline constexpr int kBrowseId = 7007;
inline constexpr int kProjectOkId = 7015;

void RegisterProjectDialog(HINSTANCE module);
// "Set Working Directory": a folder chosen into the dialog's edit,
// starting at the edit's text.
void BrowseForFolder(CWnd& dialog, int editId);

struct HarvestState {
    std::string stateObjId;
    std::string stateName;
    std::string viewObjId;
    std::string viewName;
    int isWorkingView = 0;
};

struct HarvestProject {
    std::string envObjId;
    std::string name;
    std::string baselineViewId;
    std::vector<HarvestState> states;
    bool statesLoaded = false;
};

class CDlgProjectInfo : public CDialog {
public:
    explicit CDlgProjectInfo(CHarvestProc& proc);
    // The view ids for the repository query; set by OK.
    std::string m_strViewIds;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    bool LoadProjects();
    void LoadStates(HarvestProject& project);
    void LoadPackages(const HarvestProject& project, const HarvestState& state);
    void LoadProcesses(CComboBox& list, const char* type, const HarvestState& state);
    void OnProjectChange();
    void OnStateChange();
    void Browse();
    void OnOk();
    HarvestProject* SelectedProject();
    HarvestState* SelectedState(HarvestProject& project);

    CHarvestProc& m_proc;
    // As many as the server answers.
    std::vector<HarvestProject> m_projects;
    CComboBox m_project, m_state, m_package, m_checkOut, m_checkIn, m_view;
};

// Selects the first entry after the list's first whose text begins with
// text (any case), the first tried last; none for an empty text.
void SelectByPrefix(CComboBox& list, const std::string& text);

}  // namespace lumvcsharvest
