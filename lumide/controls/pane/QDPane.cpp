// CQDPane (QDPane.h).
#include "lumide/controls/pane/QDPane.h"

#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lummfc/app/CWinThread.h"
#include "lummfc/frame/CFrameWnd.h"
#include "platform/window/WinUser.h"

#include <algorithm>

LUM_IMPLEMENT_DYNAMIC(CQDPane, CQDResizeDialog)

// Chained past the IDE's dialog base, which adds no entries of its own.
LUM_BEGIN_MESSAGE_MAP(CQDPane, CXTPResizeDialog)
LUM_END_MESSAGE_MAP()

CQDPane::CQDPane(UINT nIDTemplate, CWnd* pParentWnd) : CQDResizeDialog(nIDTemplate, pParentWnd, 0) {}

CQDPane::~CQDPane() = default;

void CQDPane::SetStatusBit100(int on)
{
    if (ModifyStatus(on != 0 ? kStatusReadOnly : 0, on != 0 ? 0 : kStatusReadOnly) == 1)
        OnReadOnlyChanged();
}

void CQDPane::SetStatusBit200(int on)
{
    if (ModifyStatus(on != 0 ? kStatusEnabled : 0, on != 0 ? 0 : kStatusEnabled) == 1)
        OnEnabledChanged();
}

BOOL CQDPane::PreTranslateMessage(MSG* pMsg)
{
    if (TranslateFrameAccelerator(pMsg))
        return TRUE;
    if (m_bIgnoreEnterEscape != 0 && pMsg->message == WM_KEYDOWN &&
        (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

// The dialog keys would take every key the pane's controls get, so the
// main frame's shortcuts come first: Ctrl+S saves the active document
// wherever in the frame the focus is. A shortcut for the clipboard or undo
// reaches a focused edit field all the same, as the frame hands those
// commands to the window with the focus. A frame disabled under a modal
// dialog, or a pane outside the main frame, takes none.
BOOL CQDPane::TranslateFrameAccelerator(MSG* pMsg)
{
    if (pMsg == nullptr || pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    HWND mainWnd = frame != nullptr ? frame->GetSafeHwnd() : nullptr;
    if (mainWnd == nullptr || mainWnd == GetSafeHwnd() || !::IsWindowEnabled(mainWnd) ||
        ::GetAncestor(GetSafeHwnd(), GA_ROOTOWNER) != mainWnd)
        return FALSE;
    HACCEL accel = frame->GetDefaultAccelerator();
    return accel != nullptr && ::TranslateAcceleratorW(mainWnd, accel, pMsg) != 0;
}

// The kit's set-up only: a pane shows no small icon.
BOOL CQDPane::OnInitDialog() { return CXTPResizeDialog::OnInitDialog(); }

void CQDPane::LayOutBelowToolBar(CXTPToolBar& toolBar, CWnd& body)
{
    if (GetSafeHwnd() == nullptr || body.GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    int top = 0;
    if (toolBar.GetSafeHwnd() != nullptr) {
        top = toolBar.CalcDockingLayout(client.Width(), CBRS_ORIENT_HORZ).cy;
        toolBar.MoveWindow(0, 0, client.Width(), top);
        toolBar.Invalidate(FALSE);
    }
    body.MoveWindow(0, top, client.Width(), std::max(0, int(client.Height()) - top));
}
