// Dialog bars: a dialog table made a child of the frame, sized by itself.
#include "lummfc/frame/CDialogBar.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/frame/CFrameWnd.h"
#include "lummfc/window/AfxWin.h"

// Builds a bar from a dialog template and passes on what its controls send. CreateIndirect
// restyles a copy of the template as a child window, measures the result into m_sizeDefault for
// the inherited layout code, and then asks the frame for a new layout. Commands and notifications
// are first reflected to the sending control, then sent to the owner.
LUM_IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

CDialogBar::CDialogBar() = default;
CDialogBar::~CDialogBar() = default;

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
{
    return CreateIndirect(pParentWnd, lummfc::FindDialogTemplate(nullptr, nIDTemplate), nStyle, nID);
}

BOOL CDialogBar::CreateIndirect(CWnd* pParentWnd, const DialogTemplate* pTemplate, UINT nStyle, UINT nID)
{
    if (!pTemplate || !pParentWnd || GetSafeHwnd())
        return FALSE;
    // The table's face as a child: no caption or frame of its own.
    DialogTemplate face = *pTemplate;
    // Clearing WS_CAPTION removes WS_BORDER as well, since it contains that bit. Only WS_VISIBLE
    // comes from nStyle; its CBRS_ bits go to m_dwStyle.
    face.style = (face.style & ~(static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU) | DS_MODALFRAME)) |
                 static_cast<DWORD>(WS_CHILD) | DS_CONTROL | (nStyle & WS_VISIBLE);
    face.x = 0;
    face.y = 0;
    m_dwStyle = nStyle & CBRS_ALL;
    // The callback ties the new window to this object; the calls below work on m_hWnd and depend
    // on it.
    HWND hWnd = lummfc::CreateDialogFromTable(AfxGetInstanceHandle(), &face, pParentWnd->GetSafeHwnd(), nullptr, 0,
                                              false, [this](HWND created) { SubclassWindow(created); });
    if (!hWnd)
        return FALSE;
    // RepositionBars picks bars by this id, so it must be set before the layout runs.
    SetDlgCtrlID(static_cast<int>(nID));
    SetOwner(pParentWnd);
    CRect rect;
    GetWindowRect(&rect);
    // Must precede RecalcLayout: the default size starts as 0 by 0, which would give the bar a
    // strip of no depth.
    m_sizeDefault = rect.Size();
    if (CFrameWnd* frame = GetDockingFrame())
        frame->RecalcLayout();
    return TRUE;
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    UpdateDialogControls(pTarget, bDisableIfNoHndler);
}

// Menu and accelerator commands carry no control handle in lParam and skip reflection. Once sent
// to an owner, a command counts as handled whatever the owner answers.
BOOL CDialogBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The control itself first (reflection), then the owner's routing.
    if (lParam && ReflectLastMsg(reinterpret_cast<HWND>(lParam)))
        return TRUE;
    CWnd* owner = GetOwner();
    if (!owner)
        return CControlBar::OnCommand(wParam, lParam);
    owner->SendMessage(WM_COMMAND, wParam, lParam);
    return TRUE;
}

BOOL CDialogBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && ReflectLastMsg(header->hwndFrom, pResult))
        return TRUE;
    CWnd* owner = GetOwner();
    if (!owner)
        return CControlBar::OnNotify(wParam, lParam, pResult);
    // Unlike a command, a notification has an answer the control may act on, so the owner's result
    // is carried back.
    const LRESULT result = owner->SendMessage(WM_NOTIFY, wParam, lParam);
    if (pResult)
        *pResult = result;
    return TRUE;
}

// Keys for the bar or its children end here: when IsDialogMessageW declines one, the base class is
// not asked.
BOOL CDialogBar::PreTranslateMessage(MSG* pMsg)
{
    // The bar's controls take the dialog keys (Tab among them).
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd)))
        return IsDialogMessageW(m_hWnd, pMsg);
    return CControlBar::PreTranslateMessage(pMsg);
}
