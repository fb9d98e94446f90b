// CDlgCheckout (table 21004, "CVS - Checkout"): a CVSROOT from the recent
// list (or a new one by "...", the import dialog in connection mode), the
// repository's folders as a tree and the selected folder's files as a
// list, both read by listing commands, and the module path and working
// directory to check out into. The checkout command reads m_strCvsRoot,
// m_strWorkFolder, m_strModule and m_strTargetFolder after IDOK.
#pragma once

#include "dialogs/checkout/CheckoutModel.h"

#include "lumuikit/resize/CXTPResizeDialog.h"
#include "lummfc/controls/CComboBox.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/controls/CTreeCtrl.h"

namespace lumcvs {

class CDlgCheckout : public CXTPResizeDialog {
public:
    explicit CDlgCheckout(CWnd* parent = nullptr);

    CString m_strCvsPath;
    CString m_strWorkFolder;
    CString m_strCvsRoot;
    CString m_strModule;
    // Empty when "Use full path" is checked, else the working directory.
    CString m_strTargetFolder;

    // The module path of a tree item: its text after each parent's and "/".
    CString GetItemPath(HTREEITEM item) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnRootChanged();
    void OnFolderChanged(NMHDR* header, LRESULT* result);
    void OnFileChanged(NMHDR* header, LRESULT* result);
    void OnConnect();
    void OnBrowse();
    LUM_DECLARE_MESSAGE_MAP()

private:
    void LoadCvsRoots();
    // Lists module; false (the tool's words shown when it refused) when it
    // gave nothing.
    bool ListModule(const CString& module, CStringArray& entries);
    void AddFolders(const CStringArray& entries, HTREEITEM parent);
    void ShowFiles(const CStringArray& entries);
    // The tree of the CVSROOT chosen in the combo, from its root listing.
    void ShowRoot();

    CComboBox m_comboRoots;
    CTreeCtrl m_treeFolders;
    CListCtrl m_listFiles;
    HTREEITEM m_hSelectedItem = nullptr;
};

}  // namespace lumcvs
