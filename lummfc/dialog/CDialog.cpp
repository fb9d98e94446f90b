// CDialog: making its window from the table, the modal and modeless
// roads, the default handlers and the dialog helpers (see CDialog.h).
#include "lummfc/dialog/CDialog.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/window/AfxWin.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

// Builds a dialog window from a table and carries it through to its result. Each way of opening
// one ends in CreateFromTable, which attaches this object while the window is being made, so
// OnInitDialog can already run before that call returns. DoModal wraps this with disabling the
// owner, running the loop and putting the owner back, while Create and CreateIndirect leave a
// modeless window standing. EndDialog records the result and stops the loop; UpdateData is the one
// road for values between members and controls.
LUM_IMPLEMENT_DYNAMIC(CDialog, CWnd)

LUM_BEGIN_MESSAGE_MAP(CDialog, CWnd)
LUM_ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
LUM_ON_COMMAND(IDOK, OnOK)
LUM_ON_COMMAND(IDCANCEL, OnCancel)
LUM_END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

CDialog::CDialog(LPCWSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd)
{
    // Tables are looked up by id, so the name is turned into one at once. Of the name itself only
    // the pointer is kept.
    m_nIDTemplate = lummfc::DialogIdFromName(lpszTemplateName);
    m_nIDHelp = m_nIDTemplate;
}

CDialog::~CDialog() = default;

// A table given to InitModalIndirect wins over the registered one. An id of 0 stands for no table,
// and the answer is then null.
const DialogTemplate* CDialog::FindTemplate() const
{
    if (m_lpDialogTemplate != nullptr)
        return m_lpDialogTemplate;
    return m_nIDTemplate != 0 ? lummfc::FindDialogTemplate(nullptr, m_nIDTemplate) : nullptr;
}

BOOL CDialog::CreateFromTable(const DialogTemplate* pTemplate, HWND hWndParent, bool hidden)
{
    // An object holds one window at a time, so a second creation is refused while the first window
    // exists.
    if (pTemplate == nullptr || GetSafeHwnd() != nullptr)
        return FALSE;
    // Both are reset before the window is made, because OnInitDialog may call EndDialog during
    // creation. Resetting them afterwards would lose that result; not resetting them would carry
    // over the result of an earlier run.
    m_bEndedEarly = false;
    m_nEndResult = -1;
    HWND hWnd = lummfc::CreateDialogFromTable(AfxGetInstanceHandle(), pTemplate, hWndParent, nullptr, 0, hidden,
                                              [this](HWND created) { SubclassWindow(created); });
    return hWnd != nullptr ? TRUE : FALSE;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    // A help id that is already set stays; only an unset one follows the table's id.
    if (m_nIDHelp == 0)
        m_nIDHelp = nIDTemplate;
    if (pParentWnd != nullptr)
        m_pParentWnd = pParentWnd;
    return CreateFromTable(FindTemplate(), m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr, false);
}

BOOL CDialog::Create(LPCWSTR lpszTemplateName, CWnd* pParentWnd)
{
    m_lpszTemplateName = lpszTemplateName;
    return Create(lummfc::DialogIdFromName(lpszTemplateName), pParentWnd);
}

BOOL CDialog::CreateIndirect(const DialogTemplate* pTemplate, CWnd* pParentWnd)
{
    if (pParentWnd != nullptr)
        m_pParentWnd = pParentWnd;
    // The table goes straight to the creation and is not stored, unlike the one given to
    // InitModalIndirect.
    return CreateFromTable(pTemplate, m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr, false);
}

BOOL CDialog::InitModalIndirect(const DialogTemplate* pTemplate, CWnd* pParentWnd)
{
    m_lpDialogTemplate = pTemplate;
    if (pParentWnd != nullptr)
        m_pParentWnd = pParentWnd;
    return pTemplate != nullptr ? TRUE : FALSE;
}

// A parent without a window counts as no parent, and the top-level window of the active one is
// taken instead. The result is null when no window is active either.
HWND CDialog::PreModal()
{
    if (m_pParentWnd != nullptr && m_pParentWnd->GetSafeHwnd() != nullptr)
        return m_pParentWnd->GetSafeHwnd();
    HWND active = ::GetActiveWindow();
    return active != nullptr ? GetAncestor(active, GA_ROOT) : nullptr;
}

INT_PTR CDialog::DoModal()
{
    const DialogTemplate* pTemplate = FindTemplate();
    if (pTemplate == nullptr)
        return -1;
    HWND hWndParent = PreModal();
    // The window disabled is the top of the parent's owners: a dialog shown
    // from a frame's floating pane disables the frame (and so its panes).
    HWND hWndOwner = hWndParent != nullptr ? GetAncestor(hWndParent, GA_ROOTOWNER) : nullptr;
    // Only a window that was enabled is disabled, and only that one is enabled again later. A
    // nested dialog therefore leaves a frame disabled that an outer dialog still blocks.
    const bool enableOwner = hWndOwner != nullptr && ::IsWindowEnabled(hWndOwner);
    if (enableOwner)
        ::EnableWindow(hWndOwner, FALSE);
    // A dialog opened from another dialog (a page's button) disables that
    // one too: it takes no input, nor the activation, while this one shows.
    HWND hWndTop = hWndParent != nullptr ? GetAncestor(hWndParent, GA_ROOT) : nullptr;
    // Example: dialog B opens from dialog A, which frame F owns. The root owner is F, already
    // disabled by A and so left alone; the root is A, which is disabled here and enabled again
    // when B ends.
    const bool enableTop = hWndTop != nullptr && hWndTop != hWndOwner && ::IsWindowEnabled(hWndTop);
    if (enableTop)
        ::EnableWindow(hWndTop, FALSE);

    INT_PTR result = -1;
    if (CreateFromTable(pTemplate, hWndParent, true)) {
        // The handle is kept in a local, since the window may be destroyed inside the loop; the
        // IsWindow checks below cover that case.
        HWND hWnd = GetSafeHwnd();
        // OnInitDialog has already called EndDialog, so no loop is run and the dialog is not shown
        // here; the recorded result is the answer.
        if (m_bEndedEarly) {
            result = m_nEndResult;
        } else {
            ::ShowWindow(hWnd, SW_SHOWNORMAL);
            result = RunModalLoop(MLF_NOIDLEMSG);
        }
        // The owner comes back before the dialog goes, so the activation
        // returns to it.
        if (::IsWindow(hWnd))
            ::ShowWindow(hWnd, SW_HIDE);
        if (enableTop && ::IsWindow(hWndTop))
            ::EnableWindow(hWndTop, TRUE);
        if (enableOwner && ::IsWindow(hWndOwner))
            ::EnableWindow(hWndOwner, TRUE);
        if (hWndParent != nullptr && ::IsWindow(hWndParent) && ::GetActiveWindow() == hWnd)
            ::SetActiveWindow(hWndParent);
        if (::IsWindow(hWnd))
            ::DestroyWindow(hWnd);
        return result;
    }
    // The window could not be made, so the disabling is undone here as well; otherwise the owner
    // would stay dead to input.
    if (enableTop && ::IsWindow(hWndTop))
        ::EnableWindow(hWndTop, TRUE);
    if (enableOwner && ::IsWindow(hWndOwner))
        ::EnableWindow(hWndOwner, TRUE);
    return result;
}

// Works before and during the modal loop: the stored flag and result serve a call from
// OnInitDialog, EndModalLoop a running loop. DoModal destroys the window after that, not this
// method.
void CDialog::EndDialog(int nResult)
{
    m_bEndedEarly = true;
    m_nEndResult = nResult;
    EndModalLoop(nResult);
    if (GetSafeHwnd() != nullptr)
        ::EndDialog(GetSafeHwnd(), nResult);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM)
{
    // The return value goes back as the answer to WM_INITDIALOG: TRUE lets the dialog manager set
    // the focus, FALSE says the handler has set it itself.
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // A failed check leaves the dialog open with the user's input in place.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    // Without a window there are no controls to exchange with, so DoDataExchange is not run.
    if (GetSafeHwnd() == nullptr)
        return FALSE;
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return dx.Failed() ? FALSE : TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // Only input for this dialog goes through the dialog keys; everything
    // else is dispatched as usual.
    if (pMsg == nullptr || GetSafeHwnd() == nullptr)
        return FALSE;
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    if (pMsg->hwnd != GetSafeHwnd() && !::IsChild(GetSafeHwnd(), pMsg->hwnd))
        return FALSE;
    // TRUE means the dialog manager has used the key, and the message must not be dispatched
    // again.
    return IsDialogMessageW(GetSafeHwnd(), pMsg);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl != nullptr && pWndCtrl->GetSafeHwnd() != nullptr)
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->GetSafeHwnd()), TRUE);
}

void CDialog::NextDlgCtrl() const
{
    // With a zero lParam, wParam gives the direction: 0 for the next control, 1 for the previous.
    // GotoDlgCtrl passes TRUE instead, which makes wParam a window handle.
    SendMessage(WM_NEXTDLGCTL, 0, 0);
}

void CDialog::PrevDlgCtrl() const
{
    SendMessage(WM_NEXTDLGCTL, 1, 0);
}

void CDialog::SetDefID(UINT nID)
{
    SendMessage(DM_SETDEFID, nID, 0);
}

DWORD CDialog::GetDefID() const
{
    // The low word holds the default button's id and the high word DC_HASDEFID; the whole is 0
    // when there is no default button.
    return static_cast<DWORD>(SendMessage(DM_GETDEFID, 0, 0));
}

void CDialog::MapDialogRect(LPRECT lpRect) const
{
    ::MapDialogRect(GetSafeHwnd(), lpRect);
}

void CDialog::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    ::CheckRadioButton(GetSafeHwnd(), nIDFirstButton, nIDLastButton, nIDCheckButton);
}

int CDialog::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton)
{
    // Walks the direct children in z-order and takes the first checked one in the id range, so the
    // ids need not follow one another without gaps.
    for (HWND c = ::GetWindow(GetSafeHwnd(), GW_CHILD); c != nullptr; c = ::GetWindow(c, GW_HWNDNEXT)) {
        const int id = ::GetDlgCtrlID(c);
        if (id >= nIDFirstButton && id <= nIDLastButton && ::SendMessageW(c, BM_GETCHECK, 0, 0) == BST_CHECKED)
            return id;
    }
    return 0;
}

CWnd* CDialog::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgTabItem(GetSafeHwnd(), pWndCtl ? pWndCtl->GetSafeHwnd() : nullptr, bPrevious));
}

CWnd* CDialog::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgGroupItem(GetSafeHwnd(), pWndCtl ? pWndCtl->GetSafeHwnd() : nullptr, bPrevious));
}
