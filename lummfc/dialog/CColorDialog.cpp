// CColorDialog on the platform's colour dialog (see CColorDialog.h).
#include "lummfc/dialog/CColorDialog.h"

#include "platform/window/MessageBox.h"

// The colour and flags live in m_cc: the constructor fills it, SetCurrentColor may change it, and
// DoModal hands it to ChooseColorW, so GetColor reads whatever the record holds at that time.
LUM_IMPLEMENT_DYNAMIC(CColorDialog, CDialog)

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd)
{
    m_pParentWnd = pParentWnd;
    m_cc.lStructSize = sizeof(CHOOSECOLORW);
    m_cc.lpCustColors = GetSavedCustomColors();
    m_cc.Flags = dwFlags;
    m_cc.rgbResult = clrInit;
    // A zero colour (black) adds no CC_RGBINIT here; SetCurrentColor sets the flag for black too.
    if (clrInit != 0)
        m_cc.Flags |= CC_RGBINIT;
}

CColorDialog::~CColorDialog() = default;

COLORREF* CColorDialog::GetSavedCustomColors()
{
    // White until the user keeps others, for the life of the program.
    static COLORREF colours[plat::kCustomColors] = {
        0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
        0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
    };
    return colours;
}

void CColorDialog::SetCurrentColor(COLORREF clr)
{
    m_cc.rgbResult = clr;
    m_cc.Flags |= CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal()
{
    m_cc.hwndOwner = PreModal();
    // m_cc is public, so a null array can reach this point; the shared one then takes its place.
    if (m_cc.lpCustColors == nullptr)
        m_cc.lpCustColors = GetSavedCustomColors();
    return ChooseColorW(&m_cc) ? IDOK : IDCANCEL;
}
