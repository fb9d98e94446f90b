// CTiDlgChooseOcx: the "Choose a Plugin Control" dialog (table 3046). It
// lists the classes the registry's class entries give the Control
// category, with their user-type name, ProgID, class id and server path,
// sorted by a column the user picks in the header. Insert ends the dialog
// with IDOK and, when a row is selected, m_strResult holds its class id
// ("{…}"). The server paths are shown only: nothing is ever loaded.
#pragma once

#include "lumdesignkit/resources/TiDialogs.h"
#include "lumuikit/controls/CXTPHeaderCtrl.h"
#include "lumuikit/controls/CXTPListCtrl.h"
#include "lumuikit/resize/CXTPResizeDialog.h"
#include "platform/com/ComponentCategories.h"

#include <vector>

class CTiDlgChooseOcx : public CXTPResizeDialog {
    LUM_DECLARE_DYNAMIC(CTiDlgChooseOcx)

public:
    explicit CTiDlgChooseOcx(CWnd* pParent = nullptr);
    ~CTiDlgChooseOcx() override;

    // The chosen class id in registry form; empty unless Insert found a row.
    CString m_strResult;

    void InitActiveXList();
    void GetActiveXList();

    int GetSortColumn() const { return m_nSortColumn; }
    bool IsSortAscending() const { return m_bAscending; }

protected:
    void SortColumn(int nColumn, bool bAscending);
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnBnClickedBtnInsert();
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    LUM_DECLARE_MESSAGE_MAP()

private:
    void ReleaseManager();

    CXTPListCtrl m_listCtrl;
    CXTPHeaderCtrl m_header;
    ICatInformation* m_pCatInfo = nullptr;
    std::vector<CATID> m_implemented;
    std::vector<CATID> m_required;
    // The window icon (picture 3020), made on first opening.
    HICON m_hIcon = nullptr;
    int m_nSortColumn = 0;
    bool m_bAscending = true;
};
