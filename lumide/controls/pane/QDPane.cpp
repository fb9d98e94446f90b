// CQDPane (QDPane.h).
#include "lumide/controls/pane/QDPane.h"

#include "platform/window/WinUser.h"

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
    if (m_bIgnoreEnterEscape != 0 && pMsg->message == WM_KEYDOWN &&
        (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

// The kit's set-up only: a pane shows no small icon.
BOOL CQDPane::OnInitDialog() { return CXTPResizeDialog::OnInitDialog(); }
