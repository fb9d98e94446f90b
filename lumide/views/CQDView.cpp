// The document windows' bases (CQDView.h).
#include "lumide/views/CQDView.h"

#include "lumide/views/CQDViewManager.h"
#include "lummfc/docview/CDocument.h"
#include "lummfc/gdi/CDC.h"

// Keeps the process's view manager informed of the document frames that exist, and gives views
// their default drawing and document queries. A frame registers once its window is created and
// leaves the list on destruction. Views read path and modified state from their document and cope
// with having none.
LUM_IMPLEMENT_DYNCREATE(CQDFrameWnd, CMDIChildWnd)

LUM_BEGIN_MESSAGE_MAP(CQDFrameWnd, CMDIChildWnd)
    LUM_ON_WM_CREATE()
    LUM_ON_WM_DESTROY()
LUM_END_MESSAGE_MAP()

CQDFrameWnd::~CQDFrameWnd()
{
    // Covers a frame that goes without OnDestroy having run; otherwise the manager would keep a
    // dangling pointer.
    Deregister();
}

int CQDFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Remembered so that the frame later leaves the same manager it joined, even if the process's
    // manager has changed.
    m_manager = CQDViewManager::GetProcessManager();
    if (m_manager != nullptr)
        m_manager->AddFrame(this);
    return 0;
}

void CQDFrameWnd::OnDestroy()
{
    Deregister();
    CMDIChildWnd::OnDestroy();
}

void CQDFrameWnd::Deregister()
{
    if (m_manager != nullptr)
        m_manager->RemoveFrame(this);
    // Makes a second call, from the destructor after OnDestroy, do nothing.
    m_manager = nullptr;
}

LUM_IMPLEMENT_DYNCREATE(CQDView, CView)

void CQDView::OnDraw(CDC* dc)
{
    if (dc == nullptr)
        return;
    RECT client{};
    GetClientRect(&client);
    dc->FillSolidRect(&client, ::GetSysColor(COLOR_WINDOW));
}

CString CQDView::GetDocumentPath() const
{
    CDocument* document = GetDocument();
    return document != nullptr ? document->GetPathName() : CString();
}

BOOL CQDView::IsViewModified() const
{
    CDocument* document = GetDocument();
    return document != nullptr && document->IsModified();
}

void CQDView::InitialiseView(const QDViewOpenArgs& args)
{
    m_openArgs = args;
}

void CQDView::ShowAgain(const QDViewOpenArgs& args)
{
    // A null object or a negative number keeps the value from the earlier open; 0 is a real number
    // and replaces it.
    if (args.object != nullptr)
        m_openArgs.object = args.object;
    if (args.number >= 0)
        m_openArgs.number = args.number;
    ++m_shownAgain;
}

LUM_IMPLEMENT_DYNCREATE(CQDMDIView, CQDView)
