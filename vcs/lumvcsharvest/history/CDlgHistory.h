// CDlgHistory (template 7105): the versions of one Harvest item, newest
// first, with the full description of the clicked one; Compare shows two
// versions (or one and the version before it) in the comparison tool, Get
// Version fetches the selected one into the local folder.
#pragma once
#include "history/HistoryModel.h"

#include "lummfc/gdi/CImageList.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/dialog/CDialog.h"

#include <string>
#include <vector>

namespace lumvcsharvest {

class CHarvestProc;

inline constexpr UINT kHistoryTemplateId = 7105;
inline constexpr UINT kHistoryMenuId = 7000;
inline constexpr int kHistoryIconsId = 7001;
inline constexpr int kHistoryCountId = 7020;
inline constexpr int kHistoryCreatorId = 7019;
inline constexpr int kHistoryListId = 7014;
inline constexpr int kHistoryCompareId = 7008;
inline constexpr int kHistoryGetId = 7009;
inline constexpr int kHistoryDescriptionId = 7022;
inline constexpr UINT kHistoryShowDifferences = 32771;
inline constexpr UINT kHistoryGetLastVersion = 32772;
inline constexpr UINT kHistoryCheckOut = 32773;

void RegisterHistoryDialog(HINSTANCE module);

class CDlgHistory : public CDialog {
public:
    explicit CDlgHistory(CHarvestProc& proc);
    std::string m_strItemPath;     // "<view path>\<name>"
    std::string m_strItemId;
    std::string m_strLocalFolder;  // where Get Version fetches

    const HistoryModel& Model() const { return m_model; }
    // What a click on the row does (-1: no row).
    void OnRowClicked(int row);
    void Compare();
    void GetVersion();
    void CheckOut();
    // The context menu's entries, enabled for the selection now.
    void EnableMenu(CMenu& popup) const;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnListClick(NMHDR* header, LRESULT* result);
    void OnListRightClick(NMHDR* header, LRESULT* result);

private:
    void FillVersions();
    std::vector<int> SelectedRows() const;
    void Warn(const std::string& name);
    std::string Name() const;

    CHarvestProc& m_proc;
    HistoryModel m_model;
    CListCtrl m_list;
    CImageList m_icons;
    LUM_DECLARE_MESSAGE_MAP()
};

}  // namespace lumvcsharvest
