// The print settings of a job.
#include "lummfc/print/CPrintDialog.h"

#include "lummfc/window/CWnd.h"
#include "platform/window/MessageBox.h"

// Keeps a job's print settings in m_pd and answers from its flags; DoModal shows nothing and just
// records whether PD_RETURNDEFAULT is set.
LUM_IMPLEMENT_DYNAMIC(CPrintDialog, CCmdTarget)

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : m_pd{sizeof(PRINTDLGW), pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, dwFlags, 0, 0, 1, 0xFFFF, 1}
{
    if (bPrintSetupOnly)
        m_pd.Flags |= PD_PRINTSETUP;
}

INT_PTR CPrintDialog::DoModal()
{
    m_bDefaultPrinter = (m_pd.Flags & PD_RETURNDEFAULT) != 0;
    return IDOK;
}

BOOL CPrintDialog::GetDefaults()
{
    // The flag stays set, so a later DoModal chooses the default printer too.
    m_pd.Flags |= PD_RETURNDEFAULT;
    m_bDefaultPrinter = TRUE;
    return TRUE;
}

int CPrintDialog::GetCopies() const
{
    // A count of 0 reads as one copy.
    return m_pd.nCopies ? m_pd.nCopies : 1;
}

int CPrintDialog::GetFromPage() const
{
    // Without PD_PAGENUMS the stored page is ignored and -1 returned.
    return PrintRange() ? m_pd.nFromPage : -1;
}

int CPrintDialog::GetToPage() const
{
    return PrintRange() ? m_pd.nToPage : -1;
}
