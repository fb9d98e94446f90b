// CDlgImport (table 5006, "CVS - Import"): a CVSROOT composed from a
// connection kind and its fields, or taken from the recent-CVSROOT list,
// and a module name. The import command reads m_strCvsRoot and m_strModule
// after IDOK; the checkout dialog's "..." opens it in connection mode
// (m_bImportMode FALSE: caption "CVS", the module not asked) for the
// CVSROOT alone. OK adds the CVSROOT to the recent list.
#pragma once

#include "dialogs/connection/CvsRoot.h"

#include "lumuikit/resize/CXTPResizeDialog.h"
#include "lummfc/controls/CComboBox.h"
#include "lummfc/controls/CListCtrl.h"

namespace lumcvs {

class CDlgImport : public CXTPResizeDialog {
public:
    explicit CDlgImport(CWnd* parent = nullptr);

    CString m_strModule;
    CString m_strCvsRoot;
    CString m_strCvsPath;
    CString m_strWorkFolder;
    BOOL m_bImportMode = TRUE;

    // The CVSROOT of the fields as they stand; empty, with the focus moved
    // to the field to fill, when they make none.
    CString ComposeCvsRoot();
    // Selects the CVSROOT's protocol and fills the fields from it.
    void ParseCvsRoot(const CString& cvsRoot);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnProtocolChanged();
    void OnRootRowChanged(NMHDR* header, LRESULT* result);
    void OnFetchList();
    void OnRemove();
    void OnContextMenu(CWnd* window, CPoint point);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void LoadCvsRoots();
    void EnableFields(unsigned fields);
    CString Field(int id) const;

    CListCtrl m_listRoots;
    CComboBox m_comboProtocol;
    CComboBox m_comboModules;
    CStringArray m_arrCvsRoots;
};

}  // namespace lumcvs
