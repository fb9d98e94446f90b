// CDlgHarvest (template 7104), "Harvest - Repository Browser": the
// repositories of the chosen view as a folder tree that grows as folders
// are opened, the files of the selected folder with their latest
// version, and gets or check-outs of one file or of a whole folder (its
// subfolders too on request) into the local folders.
#pragma once
#include "browser/BrowserModel.h"

#include "lummfc/controls/CListCtrl.h"
#include "lummfc/controls/CTreeCtrl.h"
#include "lummfc/dialog/CDialog.h"
#include "lummfc/gdi/CImageList.h"

#include <string>
#include <vector>

namespace lumvcsharvest {

class CHarvestProc;

inline constexpr UINT kBrowserTemplateId = 7104;
inline constexpr int kBrowserTreeIconsId = 7131;
inline constexpr int kBrowserPathId = 7012;
inline constexpr int kBrowserTreeId = 7013;
inline constexpr int kBrowserListId = 7014;
inline constexpr int kBrowserNewBrokerId = 7002;
inline constexpr int kBrowserGetId = 7016;
inline constexpr int kBrowserCheckOutId = 7017;
inline constexpr int kBrowserHistoryId = 7023;
inline constexpr int kBrowserOutputId = 7018;
// A folder get walks at most this deep and fetches at most this many
// items; server data beyond them is left with a line in the output pane.
inline constexpr int kBrowserMaxDepth = 64;
inline constexpr int kBrowserMaxItems = 100000;

void RegisterBrowserDialog(HINSTANCE module);

class CDlgHarvest : public CDialog {
public:
    explicit CDlgHarvest(CHarvestProc& proc);

    void FillRepositories();
    // Shows the node's folder (files only when it has children in the
    // tree) and makes it the current folder.
    void OpenFolder(HTREEITEM node);
    // Mode 1 gets the latest versions, 2 checks out; on the current
    // folder, or on the selected file once a row was selected.
    void GetSelected(int mode);
    void ShowHistory();
    void SelectFile(int row);
    void FocusTree();

    std::string RepositoryPath(HTREEITEM node) const;
    CTreeCtrl& Tree() { return m_tree; }
    CListCtrl& List() { return m_list; }
    HTREEITEM CurrentFolder() const { return m_hCurrentFolder; }
    int SelectedFile() const { return m_nSelectedFile; }
    bool FolderTarget() const { return m_bFolderTarget; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnTreeSelChanged(NMHDR* header, LRESULT* result);
    void OnTreeFocus(NMHDR* header, LRESULT* result);
    void OnListItemChanged(NMHDR* header, LRESULT* result);
    void OnListClick(NMHDR* header, LRESULT* result);

private:
    // The folder's records: subfolders into the tree, files into the list
    // (fillList) or their names answered.
    std::vector<std::string> FillFolder(const std::string& id, HTREEITEM node, bool filesOnly, bool fillList);
    void GetFolderFiles(HTREEITEM node, bool descend, int mode, bool siblings, std::string target, int depth);
    void AddFolderNode(HTREEITEM parent, const BrowserFolder& folder);
    void UpdateFileButtons();
    void AppendOutput(const std::string& text);
    bool UpdateMode(int mode) const;
    std::string LocalPathOf(const std::string& repositoryPath) const;

    CHarvestProc& m_proc;
    CTreeCtrl m_tree;
    CListCtrl m_list;
    CImageList m_treeIcons;
    CImageList m_listIcons;
    HTREEITEM m_hCurrentFolder = nullptr;
    int m_nSelectedFile = -1;
    bool m_bFolderTarget = true;
    int m_fetched = 0;
    bool m_stopped = false;
    LUM_DECLARE_MESSAGE_MAP()
};

}  // namespace lumvcsharvest
