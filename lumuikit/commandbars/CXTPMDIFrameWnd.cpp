// The MDI main frame with command bars.
#include "lumuikit/commandbars/CXTPMDIFrameWnd.h"

#include "lumuikit/commandbars/CXTPCommandBars.h"

// Ties one command-bars object to the life of the frame's window. InitCommandBars creates it once
// the window exists, and OnDestroy deletes it. In between, the message handlers offer it keys and
// menu commands; with no bars they fall back to the base class.
LUM_IMPLEMENT_DYNCREATE(CXTPMDIFrameWnd, CMDIFrameWnd)

LUM_BEGIN_MESSAGE_MAP(CXTPMDIFrameWnd, CMDIFrameWnd)
    LUM_ON_WM_DESTROY()
    LUM_ON_MESSAGE(WM_SYSCOMMAND, OnSysCommandMessage)
LUM_END_MESSAGE_MAP()

CXTPMDIFrameWnd::CXTPMDIFrameWnd() = default;

CXTPMDIFrameWnd::~CXTPMDIFrameWnd()
{
    delete m_pCommandBars;
}

BOOL CXTPMDIFrameWnd::InitCommandBars(CRuntimeClass* pCommandBarsClass)
{
    // A repeated call succeeds and keeps the existing bars, whatever class it names.
    if (m_pCommandBars)
        return TRUE;
    if (!m_hWnd)
        return FALSE;
    m_pCommandBars = CXTPCommandBars::CreateCommandBars(pCommandBarsClass);
    if (!m_pCommandBars)
        return FALSE;
    m_pCommandBars->SetSite(this);
    return TRUE;
}

void CXTPMDIFrameWnd::SaveCommandBars(LPCWSTR lpszProfileName)
{
    if (m_pCommandBars)
        m_pCommandBars->SaveCommandBars(lpszProfileName);
}

void CXTPMDIFrameWnd::LoadCommandBars(LPCWSTR lpszProfileName)
{
    if (m_pCommandBars)
        m_pCommandBars->LoadCommandBars(lpszProfileName);
}

BOOL CXTPMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (CMDIFrameWnd::PreTranslateMessage(pMsg))
        return TRUE;
    return m_pCommandBars && m_pCommandBars->PreTranslateFrameMessage(pMsg);
}

LRESULT CXTPMDIFrameWnd::OnSysCommandMessage(WPARAM wParam, LPARAM lParam)
{
    // Windows uses the low four bits of wParam itself, so they are masked off before the
    // comparison.
    if ((wParam & 0xFFF0) == SC_KEYMENU && m_pCommandBars &&
        m_pCommandBars->OnKeyMenu(static_cast<char16_t>(lParam)))
        return 0;
    return DefWindowProc(WM_SYSCOMMAND, wParam, lParam);
}

void CXTPMDIFrameWnd::OnDestroy()
{
    // The bars' windows are children of the frame: they go with it, and
    // the bars with them, before the frame object is half gone.
    if (m_pCommandBars) {
        // The member is cleared first, so a message arriving during the delete finds no bars, and
        // the destructor later deletes null.
        CXTPCommandBars* bars = m_pCommandBars;
        m_pCommandBars = nullptr;
        delete bars;
    }
    CMDIFrameWnd::OnDestroy();
}
