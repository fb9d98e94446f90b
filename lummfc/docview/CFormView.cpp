// Form views: a dialog table made a child of the frame and shown as a view.
#include "lummfc/docview/CFormView.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/docview/CDocument.h"
#include "lummfc/frame/CCreateContext.h"
#include "lummfc/window/AfxWin.h"

LUM_IMPLEMENT_DYNAMIC(CFormView, CScrollView)

LUM_BEGIN_MESSAGE_MAP(CFormView, CScrollView)
    LUM_ON_WM_CREATE()
LUM_END_MESSAGE_MAP()

CFormView::CFormView(UINT nIDTemplate) : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate) {}

CFormView::CFormView(LPCWSTR lpszTemplateName)
    : m_lpszTemplateName(lpszTemplateName), m_nIDTemplate(lummfc::DialogIdFromName(lpszTemplateName))
{
    m_nIDHelp = m_nIDTemplate;
}

int CFormView::OnCreate(LPCREATESTRUCT lpcs)
{
    return CWnd::OnCreate(lpcs);
}

BOOL CFormView::Create(LPCWSTR, LPCWSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       CCreateContext* pContext)
{
    const DialogTemplate* table = lummfc::FindDialogTemplate(nullptr, m_nIDTemplate);
    if (!table || !pParentWnd || GetSafeHwnd())
        return FALSE;
    DialogTemplate face = *table;
    face.style = (face.style & ~(static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU) | DS_MODALFRAME)) |
                 static_cast<DWORD>(WS_CHILD) | DS_CONTROL | (dwStyle & (WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL));
    face.x = 0;
    face.y = 0;
    HWND hWnd = lummfc::CreateDialogFromTable(AfxGetInstanceHandle(), &face, pParentWnd->GetSafeHwnd(), nullptr, 0,
                                              false, [this](HWND created) { SubclassWindow(created); });
    if (!hWnd)
        return FALSE;
    SetDlgCtrlID(static_cast<int>(nID));
    // The document size is the dialog's; the view scrolls when smaller.
    CRect face_rect;
    GetWindowRect(&face_rect);
    const CSize total = face_rect.Size();
    if (pContext && pContext->m_pCurrentDoc)
        pContext->m_pCurrentDoc->AddView(this);
    MoveWindow(&rect, FALSE);
    SetScrollSizes(MM_TEXT, total);
    return TRUE;
}

void CFormView::DoDataExchange(CDataExchange*) {}

BOOL CFormView::UpdateData(BOOL bSaveAndValidate)
{
    if (!GetSafeHwnd())
        return FALSE;
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return dx.Failed() ? FALSE : TRUE;
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

BOOL CFormView::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)))
        if (IsDialogMessageW(m_hWnd, pMsg))
            return TRUE;
    return CScrollView::PreTranslateMessage(pMsg);
}
