// CDlgMakeHybArchiveStep1: the project archive wizard's file page (dialog
// 4060). The archives by name on the left, the active application with
// its styles and the services' files as a tree of ticks on the right
// (ArchiveTree.h keeps the rules; the tree mirrors it), the compiled
// folder the generator wrote and the output folder. The build of every
// archive is ArchiveBuild.h's, over this page's data.
#pragma once

#include "lumide/archive/ArchiveDialog.h"
#include "lumide/archive/CDlgMakeHybArchiveStep2.h"
#include "lumide/archive/model/ArchiveBuild.h"
#include "lumide/archive/model/ArchiveTree.h"
#include "lumide/wizards/base/DlgWizardPage.h"
#include "lummfc/controls/CComboBox.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/controls/CTreeCtrl.h"

#include <map>
#include <string>
#include <vector>

namespace lumide::archive {

inline constexpr UINT kArchiveFilePage = 4060;
inline constexpr int kArchiveFileTree = 1075;
inline constexpr int kArchiveList = 2156;
inline constexpr int kArchiveAdd = 1945;
inline constexpr int kArchiveDelete = 1955;
inline constexpr int kArchiveSelectAll = 1949;
inline constexpr int kArchiveDeselectAll = 1948;

}  // namespace lumide::archive

class CDlgMakeHybArchiveStep1 : public CDlgWizardPage {
public:
    explicit CDlgMakeHybArchiveStep1(lumide::archive::ArchiveDialogHost& host);

    // 1 without a compiled folder, 0 without an output folder, 3 without
    // an archive, -1 when the wizard may go on.
    int CheckReady();
    // The archives built (or, with kCheckOnly, checked); -1 on success.
    int MakeArchives(int mode);
    std::vector<std::string> GetArchiveNames();

    lumide::archive::ArchiveTree& Model() { return m_model; }
    CTreeCtrl& Tree() { return m_tree; }
    CListCtrl& Archives() { return m_list; }
    // The tree item of a model item, and back.
    HTREEITEM TreeItem(int index) const { return m_treeItems[size_t(index)]; }
    // A click on an item's tick.
    void ClickTick(int index);

protected:
    BOOL OnInitDialog() override;
    void OnAdd();
    void OnDelete();
    void OnSelectAll();
    void OnDeselectAll();
    void OnChooseTarget();
    void OnChooseOutput();
    void OnFolderEdited();
    void OnTreeClick(NMHDR* header, LRESULT* result);
    void OnArchiveChanged(NMHDR* header, LRESULT* result);
    void OnArchiveRenamed(NMHDR* header, LRESULT* result);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void FillTree();
    int AddItem(int parent, int kind, const std::string& label, const std::string& path);
    void AddNodes(int parent, const std::vector<lumide::build::ProjectTreeNode>& nodes, const std::string& prefix);
    void AddStyles(int parent, const lumide::build::ProjectTreeNode& node);
    void ShowTicks();
    void FillArchives();
    void UpdateButtons();

    lumide::archive::ArchiveDialogHost& m_host;
    lumide::archive::ArchiveTree m_model;
    std::vector<HTREEITEM> m_treeItems;
    std::map<std::string, std::string> m_serviceUrls;  // file -> "prefix::name"
    CTreeCtrl m_tree;
    CListCtrl m_list;
    CComboBox m_target;
    CComboBox m_output;
    bool m_filling = false;
};

class CDlgMakeHybArchiveWizard : public CArchiveDialog {
public:
    explicit CDlgMakeHybArchiveWizard(lumide::archive::ArchiveDialogHost& host, CWnd* pParent = nullptr);
    ~CDlgMakeHybArchiveWizard() override;
    CDlgMakeHybArchiveStep1& FilePage() { return m_files; }
    CDlgMakeHybArchiveStep2& UpdatePage() { return m_update; }
    // Finish is enabled while the file page is ready.
    bool CanMake() override;
    // 0 the file page, 1 the update information; false when the page
    // refused (the file page not ready, or without archives).
    bool ShowPage(int page);
    int Page() const { return m_page; }
    bool IsReadOnly() const { return m_readOnly; }

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    void OnNext();
    void OnPrevious();
    void OnFinish();
    int MakeButton() const override;
    LUM_DECLARE_MESSAGE_MAP()

private:
    void UpdateNextButton();
    // The update information copied into the project document and the
    // project file written; false (reported, page 1 shown where the
    // information is at fault) when it was not.
    bool SaveUpdateInfo();

    CDlgMakeHybArchiveStep1 m_files;
    CDlgMakeHybArchiveStep2 m_update;
    int m_page = 0;
    bool m_readOnly = false;
};
