// CTiDlgZoomCustom (CTiDlgZoomCustom.h).
#include "lumdesignkit/controls/zoom/CTiDlgZoomCustom.h"

#include "lumdesignmodel/util/TiMessages.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"

#include <climits>
#include <cstdint>

// Asks for one whole number within limits and hands it back through an int the caller owns. The
// caller sets the limits and the pointer before running the dialog. OnInitDialog then shows both,
// and OnOK parses the text and writes through the pointer only once the range check has passed, so
// a refused value never reaches the caller.
LUM_IMPLEMENT_DYNAMIC(CTiDlgZoomCustom, CDialog)

CTiDlgZoomCustom::CTiDlgZoomCustom(CWnd* pParent) : CDialog(IDD_TI_ZOOM_CUSTOM, pParent)
{
    lumdesignkit::RegisterTiDialogs();
}

int CTiDlgZoomCustom::ParseValue(const CString& text)
{
    const char16_t* p = text.GetString();
    const char16_t* end = p + text.GetLength();
    while (p != end && (*p == u' ' || (*p >= u'\t' && *p <= u'\r')))
        ++p;
    bool negative = false;
    if (p != end && (*p == u'+' || *p == u'-'))
        negative = *p++ == u'-';
    int64_t value = 0;
    for (; p != end && *p >= u'0' && *p <= u'9'; ++p)
        if (value <= int64_t(INT_MAX) + 1)
            value = value * 10 + (*p - u'0');
    if (negative)
        value = -value;
    return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}

void CTiDlgZoomCustom::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TI_ZOOM_LABEL, m_label);
    DDX_Control(pDX, IDC_TI_ZOOM_VALUE, m_edit);
}

BOOL CTiDlgZoomCustom::OnInitDialog()
{
    // The base call comes first because its data exchange binds m_label and m_edit, which the
    // lines below use.
    CDialog::OnInitDialog();
    AlignButton(GetSafeHwnd(), {::GetDlgItem(GetSafeHwnd(), IDCANCEL), ::GetDlgItem(GetSafeHwnd(), IDOK)}, 1);
    CString label;
    label.Format(u"Magnification : %d - %d", m_nMin, m_nMax);
    m_label.SetWindowText(label);
    if (m_pValue != nullptr) {
        CString value;
        value.Format(u"%d", *m_pValue);
        m_edit.SetWindowText(value);
        m_edit.SetSel(0, -1);
    }
    m_edit.SetFocus();
    // FALSE tells the dialog manager that focus is already set; TRUE would let it choose the
    // control itself.
    return FALSE;
}

void CTiDlgZoomCustom::OnOK()
{
    CString text;
    m_edit.GetWindowText(text);
    const int value = ParseValue(text);
    if (value < m_nMin || value > m_nMax) {
        CString message;
        message.Format(u"Enter a value between %d ~ %d.", m_nMin, m_nMax);
        MsgBox(GetSafeHwnd(), message, u"Error", MB_ICONSTOP);
        m_edit.SetFocus();
        return;
    }
    if (m_pValue != nullptr)
        *m_pValue = value;
    EndDialog(IDOK);
}
