// The resizable form view: the view's size handed to its anchors, scrolled
// content below the template's size.
#include "lumuikit/resize/CXTPResizeFormView.h"

// The first initial update sets the anchors up from the template's size, and later size changes
// lay the controls out again, shifted by the scroll position.
LUM_IMPLEMENT_DYNAMIC(CXTPResizeFormView, CFormView)

LUM_BEGIN_MESSAGE_MAP(CXTPResizeFormView, CFormView)
    LUM_ON_WM_SIZE()
LUM_END_MESSAGE_MAP()

CXTPResizeFormView::CXTPResizeFormView(UINT nIDTemplate, UINT nFlags)
    : CFormView(nIDTemplate), CXTPResize(this, nFlags | xtpResizeNoSizeGrip)
{
    m_bScrollsBelowFirstSize = true;
}

CXTPResizeFormView::CXTPResizeFormView(LPCWSTR lpszTemplateName, UINT nFlags)
    : CFormView(lpszTemplateName), CXTPResize(this, nFlags | xtpResizeNoSizeGrip)
{
    m_bScrollsBelowFirstSize = true;
}

CXTPResizeFormView::~CXTPResizeFormView() = default;

void CXTPResizeFormView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    // The flag is set before OnInitDialog runs, so a repeated or nested initial update cannot set
    // the anchors up twice.
    if (!m_bDialogInitialised) {
        m_bDialogInitialised = true;
        OnInitDialog();
        Size();
    }
}

void CXTPResizeFormView::Init()
{
    InitAt(GetTotalSize());
}

BOOL CXTPResizeFormView::OnInitDialog()
{
    Init();
    return TRUE;
}

CPoint CXTPResizeFormView::GetLayoutOffset() const
{
    const CPoint scrolled = GetScrollPosition();
    // Scrolling moves the content the opposite way: scrolled down by 40, the layout starts at y =
    // -40.
    return CPoint(-scrolled.x, -scrolled.y);
}

void CXTPResizeFormView::OnSize(UINT nType, int cx, int cy)
{
    CFormView::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        Size();
}
