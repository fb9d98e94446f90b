// CDlgEnterFilter: "Enter Filter", the filter a business service's model
// list is fetched with. After IDOK the caller reads GetFilter.
#pragma once

#include "lummfc/dialog/CDialog.h"

class CDlgEnterFilter : public CDialog {
public:
    explicit CDlgEnterFilter(CWnd* pParent);

    const CString& GetFilter() const { return m_filter; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    CString m_filter;
};
