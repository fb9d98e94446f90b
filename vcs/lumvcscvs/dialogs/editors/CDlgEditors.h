// CDlgEditors (table 5009): the output of "cvs editors" (kind 17) or of
// "cvs annotate" (kind 5) for a file, read into columns, under a title
// line naming the file and its working revision. It runs nothing else.
#pragma once

#include "lumuikit/resize/CXTPResizeDialog.h"
#include "lummfc/controls/CButton.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/controls/CStatic.h"

namespace lumcvs {

inline constexpr int kEditorsKind = 17;
inline constexpr int kAnnotateKind = 5;

class CDlgEditors : public CXTPResizeDialog {
public:
    explicit CDlgEditors(CWnd* parent = nullptr);

    CString m_strOutput;
    CString m_strFile;
    int m_nResult = 1;
    int m_nKind = 41;

    CListCtrl m_listResult;
    CStatic m_staticTitle;
    CButton m_btnClose;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

}  // namespace lumcvs
