// CDlgRepositoryBrowser: a repository's folders as a tree and the
// entries of the current folder as a list, listed again by the client on
// every load. Its menus show a log, export, check out, make folders, add
// local files and folders, rename, delete and copy a file under a new
// name, each change through the progress dialog and followed by a reload
// when it succeeded. The adaptor's login is kept as the browser opens and
// put back as it closes, so a login made inside it lasts only while it
// is open.
#pragma once

#include "dialogs/browser/BrowserModel.h"

#include "vcs/common/ui/CRepositoryCombo.h"

#include "lummfc/controls/CListCtrl.h"
#include "lummfc/controls/CTreeCtrl.h"
#include "lummfc/gdi/CImageList.h"
#include "lummfc/dialog/CDialog.h"

#include <vector>

class CXTPPopupBar;

namespace lumvcssvn {

class CSvnProc;
struct ProgressInputs;

inline constexpr UINT kBrowserDialogId = 21004;
inline constexpr UINT kBrowserMenuId = 21077;
enum BrowserControlId : int {
    kBrowserUrlId = 21025,
    kBrowserTreeId = 21026,
    kBrowserListId = 21027,
    kBrowserOpenId = 21065,
};
enum BrowserCommandId : UINT {
    kBrowserShowLogId = 39008,
    kBrowserExportId = 32789,
    kBrowserCheckoutId = 32790,
    kBrowserRefreshId = 39011,
    kBrowserCreateFolderId = 32791,
    kBrowserAddFileId = 32792,
    kBrowserAddFolderId = 32793,
    kBrowserRenameId = 39007,
    kBrowserDeleteId = 39006,
    kBrowserSaveAsId = 32795,
};

// The template 21004 and the menus 21077 ("FolderMenu", "FileMenu").
void RegisterBrowserDialog(HINSTANCE module);
// The item images 6000 and the menu icons 6008 as bitmaps MakeIcon reads.
void RegisterBrowserImages();

class CDlgRepositoryBrowser : public CDialog {
public:
    explicit CDlgRepositoryBrowser(CSvnProc& owner, CWnd* parent = nullptr);
    ~CDlgRepositoryBrowser() override;

    // Input: the URL to open; after IDOK: the combo's text.
    CString m_url;

    HTREEITEM CurrentFolder() const { return m_current; }
    // The root's text, then "/" and each item's name on the way down.
    CString ItemUrl(HTREEITEM item) const;
    // The menus' target: the current folder, or the first selected row
    // in it when the list has the focus; empty without a current folder.
    CString Target() const;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    void OnShowLog();
    void OnExport();
    void OnCheckout();
    void OnRefresh();
    void OnCreateFolder();
    void OnAddFile();
    void OnAddFolder();
    void OnRename();
    void OnDelete();
    void OnSaveAs();
    // The IDE's frame serves commands of the same ids (its SVN menu): the
    // menu's entries are this dialog's own and stay enabled.
    void OnUpdateMenuCommand(CCmdUI* ui);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnOpen();
    void OnContextMenu(CWnd* window, CPoint point);
    void OnTreeSelection(NMHDR* header, LRESULT* result);
    void OnTreeRightClick(NMHDR* header, LRESULT* result);
    void OnListDoubleClick(NMHDR* header, LRESULT* result);
    void OnComboSelect();

    LUM_DECLARE_MESSAGE_MAP()

private:
    // Lists the item (null: a new root of the combo's URL); false when
    // the listing fails, which empties the tree.
    bool Load(HTREEITEM item);
    void FillList(const std::vector<CString>& lines);
    void SizeColumns();
    void Reauthenticate();
    bool FocusIn(int id) const;
    bool AnyFocus() const;
    // The progress dialog over the operation; true when it succeeded.
    bool Run(const ProgressInputs& inputs);
    void ReloadAfterChange(bool treeHadFocus);
    int SelectedRow() const;
    bool PickUrl(CWnd* owner, CString& url);
    void GiveMenuIcons(CXTPPopupBar& bar);

    CSvnProc& m_owner;
    CWnd* m_opener;
    CRepositoryCombo m_combo;
    CTreeCtrl m_tree;
    CListCtrl m_list;
    CImageList m_itemImages;  // 0 folder, 1 file
    CImageList m_menuImages;
    HTREEITEM m_current = nullptr;
    bool m_loading = false;
    CString m_keptUser;
    CString m_keptPassword;
    CString m_keptRoot;
};

}  // namespace lumvcssvn
