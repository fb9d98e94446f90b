// A print job's state.
#include "lummfc/print/CPrintInfo.h"

// Keeps a print job's page limits in the dialog it owns, with m_pPD as a plain pointer into
// m_dialog: the pages run from 1 to 0xFFFF until the view narrows them, and a range chosen in the
// dialog takes their place.
CPrintInfo::CPrintInfo() : m_pPD(nullptr), m_dialog(std::make_unique<CPrintDialog>(FALSE))
{
    m_pPD = m_dialog.get();
    m_pPD->m_pd.nMinPage = 1;
    m_pPD->m_pd.nMaxPage = 0xFFFF;
}

CPrintInfo::~CPrintInfo() = default;

UINT CPrintInfo::GetFromPage() const
{
    return m_pPD->PrintRange() ? m_pPD->m_pd.nFromPage : GetMinPage();
}

UINT CPrintInfo::GetToPage() const
{
    return m_pPD->PrintRange() ? m_pPD->m_pd.nToPage : GetMaxPage();
}
