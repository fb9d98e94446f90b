// The resizable property page: its first activation runs Init, and its
// size is handed to its anchors.
#include "lumuikit/resize/CXTPPropertyPage.h"

LUM_IMPLEMENT_DYNAMIC(CXTPPropertyPage, CPropertyPage)

LUM_BEGIN_MESSAGE_MAP(CXTPPropertyPage, CPropertyPage)
    LUM_ON_WM_SIZE()
LUM_END_MESSAGE_MAP()

CXTPPropertyPage::CXTPPropertyPage() : CXTPResize(this, xtpResizeNoSizeGrip) {}

CXTPPropertyPage::CXTPPropertyPage(UINT nIDTemplate, UINT nIDCaption, UINT nFlags)
    : CPropertyPage(nIDTemplate, nIDCaption), CXTPResize(this, nFlags | xtpResizeNoSizeGrip)
{
}

CXTPPropertyPage::CXTPPropertyPage(LPCWSTR lpszTemplateName, UINT nIDCaption, UINT nFlags)
    : CPropertyPage(lpszTemplateName, nIDCaption), CXTPResize(this, nFlags | xtpResizeNoSizeGrip)
{
}

CXTPPropertyPage::~CXTPPropertyPage() = default;

BOOL CXTPPropertyPage::OnInitDialog()
{
    // The page has its template's size until its sheet or host places it.
    CRect client;
    GetClientRect(&client);
    m_szTemplate = client.Size();
    return CPropertyPage::OnInitDialog();
}

BOOL CXTPPropertyPage::OnSetActive()
{
    const BOOL result = CPropertyPage::OnSetActive();
    if (!m_bActivatedOnce) {
        m_bActivatedOnce = true;
        Init();
    }
    return result;
}

void CXTPPropertyPage::Init()
{
    InitAt(m_szTemplate);
    Size();
}

void CXTPPropertyPage::OnSize(UINT nType, int cx, int cy)
{
    CPropertyPage::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        Size();
}
