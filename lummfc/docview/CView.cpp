// Views: joining and leaving the document, activation in the frame,
// updates and command routing. Painting is CViewPaint.cpp.
#include "lummfc/docview/CView.h"

#include "lummfc/docview/CDocument.h"
#include "lummfc/frame/CFrameWnd.h"
#include "lummfc/print/MemoryPrintDevice.h"

LUM_IMPLEMENT_DYNAMIC(CView, CWnd)

LUM_BEGIN_MESSAGE_MAP(CView, CWnd)
    LUM_ON_WM_CREATE()
    LUM_ON_WM_DESTROY()
    LUM_ON_WM_PAINT()
    LUM_ON_WM_MOUSEACTIVATE()
    LUM_ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
LUM_END_MESSAGE_MAP()

CView::CView() = default;

CView::CView(HWND window) : m_bForeign(true)
{
    m_hWnd = window;
}

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
    if (m_bForeign)
        m_hWnd = nullptr;
}

BOOL CView::PreCreateWindow(CREATESTRUCTW& cs)
{
    cs.style |= WS_CLIPSIBLINGS;
    return CWnd::PreCreateWindow(cs);
}

void CView::PostNcDestroy()
{
    delete this;
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    auto* context = lpcs ? static_cast<CCreateContext*>(lpcs->lpCreateParams) : nullptr;
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    if (CFrameWnd* frame = GetParentFrame())
        if (frame->GetActiveView() == this)
            frame->SetActiveView(nullptr, FALSE);
    // The document may close with its last view: nothing of it after this.
    if (CDocument* doc = m_pDocument)
        doc->RemoveView(this);
    CWnd::OnDestroy();
}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    const int result = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT)
        return result;
    if (CFrameWnd* frame = GetParentFrame())
        if (frame->GetActiveView() != this)
            frame->SetActiveView(this);
    return result;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

void CView::OnDraw(CDC*) {}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    if (m_hWnd && !m_bForeign)
        Invalidate(TRUE);
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*)
{
    if (bActivate && pActivateView == this && m_hWnd && !m_bForeign && ::GetFocus() != m_hWnd)
        SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*) {}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    return pInfo ? LumDoPreparePrinting(pInfo) : FALSE;
}

void CView::OnFilePrint()
{
    LumMemoryPrintDevice device;
    if (!device.IsReady())
        return;
    CPrintInfo info;
    const std::string job = m_pDocument ? m_pDocument->GetTitle().ToUtf8() : std::string("Document");
    CFrameWnd* frame = GetTopLevelFrame();
    LumRunPrintJob(*this, device, info, job, frame ? frame->GetSafeHwnd() : m_hWnd);
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CView::OnPrepareDC(CDC*, CPrintInfo*) {}
