// CDlgSetDistribute: "Distribute", the interval in pixels a distribution
// leaves between components, with an up-down control beside its edit
// (-1000 to 1000). The caller sets the interval it starts from and the
// direction (the caption "Horizontal" or "Vertical"); after IDOK the
// interval holds the entered value, IDCANCEL leaves it.
#pragma once

#include "lummfc/dialog/CDialog.h"

class CDlgSetDistribute : public CDialog {
public:
    explicit CDlgSetDistribute(CWnd* pParent);

    void SetInterval(double* interval) { m_interval = interval; }
    void SetHorizontal(int horizontal) { m_horizontal = horizontal; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    double* m_interval = nullptr;
    int m_horizontal = 1;
};
