// The document views' MDI child frame (CQDFrameWnd.h).
#include "lumide/views/base/CQDFrameWnd.h"

#include "lumide/views/CQDViewManager.h"
#include "lumide/views/base/CQDDocument.h"
#include "lumide/views/base/CQDView.h"
#include "lumide/core/ViewHost.h"
#include "lumide/views/base/CQDDocTemplate.h"
#include "lummfc/frame/CCreateContext.h"

bool IsFormDesignView(const CObject* view)
{
    return IsKindOfNamed(view, "CFormDesignView");
}

LUM_IMPLEMENT_DYNCREATE(CQDFrameWnd, CMDIChildWnd)

LUM_BEGIN_MESSAGE_MAP(CQDFrameWnd, CMDIChildWnd)
    LUM_ON_WM_CREATE()
    LUM_ON_WM_DESTROY()
LUM_END_MESSAGE_MAP()

CQDFrameWnd::~CQDFrameWnd()
{
    Deregister();
}

BOOL CQDFrameWnd::PreCreateWindow(CREATESTRUCTW& cs)
{
    if (!CMDIChildWnd::PreCreateWindow(cs))
        return FALSE;
    cs.style = kFrameStyle;
    CQDViewManager* manager = CQDViewManager::GetProcessManager();
    if (manager == nullptr || manager->IsAnyFrameMaximized())
        cs.style |= WS_MAXIMIZE;
    return TRUE;
}

BOOL CQDFrameWnd::PreTranslateMessage(MSG* msg)
{
    // A form's editors would take the main frame's keys (Ctrl+S) first.
    if (CQDView* view = GetView(); IsFormDesignView(view) && view->GetViewHost().TranslateMainAccelerator(msg))
        return TRUE;
    return CMDIChildWnd::PreTranslateMessage(msg);
}

CDocument* CQDFrameWnd::GetActiveDocument()
{
    return m_document != nullptr ? m_document : CMDIChildWnd::GetActiveDocument();
}

void CQDFrameWnd::ActivateFrame(int nCmdShow)
{
    if (CQDView* view = GetView())
        view->OnFrameActivate(nCmdShow);
    CMDIChildWnd::ActivateFrame(nCmdShow);
}

void CQDFrameWnd::SetView(CQDView* view)
{
    m_document = view != nullptr ? view->GetDocument() : nullptr;
}

CQDView* CQDFrameWnd::GetView()
{
    auto* document = dynamic_cast<CQDDocument*>(GetActiveDocument());
    return document != nullptr ? document->GetView() : nullptr;
}

int CQDFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Asked before the base makes the view: a view made and then lost with
    // its frame would take its document along, which the template deletes
    // again after a failed frame. The host is the template's that makes
    // the frame.
    const auto* context =
        lpCreateStruct != nullptr ? static_cast<const CCreateContext*>(lpCreateStruct->lpCreateParams) : nullptr;
    lumide::ViewHost& host = ViewHostOf(context != nullptr ? context->m_pNewDocTemplate : nullptr);
    if (GetParentFrame() == nullptr || !host.HasCommandBars())
        return -1;
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_manager = CQDViewManager::GetProcessManager();
    if (m_manager != nullptr)
        m_manager->AddFrame(this);
    return 0;
}

void CQDFrameWnd::OnDestroy()
{
    Deregister();
    if (CQDView* view = GetView())
        view->OnCloseView();
    m_document = nullptr;
    CMDIChildWnd::OnDestroy();
}

void CQDFrameWnd::Deregister()
{
    if (m_manager != nullptr)
        m_manager->RemoveFrame(this);
    m_manager = nullptr;
}
