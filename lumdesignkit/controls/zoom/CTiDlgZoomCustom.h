// CTiDlgZoomCustom: the "Zoom In/Out" dialog (table 3028) that asks the
// zoom button's custom percentage. The field takes digits only; OK reads
// it as the C library reads a number (blanks and a sign first, up to the
// first other character, 0 without digits) and refuses a value outside
// the limits with a box, keeping the dialog open and the text as typed.
#pragma once

#include "lumdesignkit/resources/TiDialogs.h"
#include "lummfc/controls/CEdit.h"
#include "lummfc/controls/CStatic.h"
#include "lummfc/dialog/CDialog.h"

class CTiDlgZoomCustom : public CDialog {
    LUM_DECLARE_DYNAMIC(CTiDlgZoomCustom)

public:
    explicit CTiDlgZoomCustom(CWnd* pParent = nullptr);

    void SetMinMax(int nMin, int nMax)
    {
        m_nMin = nMin;
        m_nMax = nMax;
    }
    // The value shown when the dialog opens and written back on OK.
    void SetZoomPercentile(int* pValue) { m_pValue = pValue; }

    // The C library's reading of a wide text as an int (clamped to the
    // int range where it would overflow).
    static int ParseValue(const CString& text);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CStatic m_label;
    CEdit m_edit;
    int m_nMin = 20;
    int m_nMax = 400;
    int* m_pValue = nullptr;
};
