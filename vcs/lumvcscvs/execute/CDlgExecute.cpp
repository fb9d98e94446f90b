// The execution dialog (CDlgExecute.h).
#include "execute/CDlgExecute.h"

#include "dialogs/CDlgPassword.h"
#include "resources/CvsResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/dialog/DataExchange.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace lumcvs {

namespace {

// Runs a job on a worker thread and turns its calls into posted messages, which the dialog's own
// thread handles. OnInitDialog starts the thread once the controls are ready, and AppendOutput and
// AskPassword leave their data in members under m_lock before or while the window is told. Stop
// has to finish before the window and the members go, since the worker uses both up to its last
// post.
constexpr UINT WM_CVS_ROWS = WM_APP + 1;
constexpr UINT WM_CVS_BUSY = WM_APP + 2;
constexpr UINT WM_CVS_PASSWORD = WM_APP + 3;
constexpr const char16_t* kExecutePlacement = u"CVS\\InformationViewer5";

}  // namespace


LUM_BEGIN_MESSAGE_MAP(CDlgExecute, CXTPResizeDialog)
    LUM_ON_WM_DESTROY()
    LUM_ON_MESSAGE(WM_CVS_ROWS, OnRows)
    LUM_ON_MESSAGE(WM_CVS_BUSY, OnBusy)
    LUM_ON_MESSAGE(WM_CVS_PASSWORD, OnPassword)
LUM_END_MESSAGE_MAP()

CDlgExecute::CDlgExecute(CWnd* parent) : CXTPResizeDialog(IDD_CVS_EXECUTE, parent) {}

CDlgExecute::~CDlgExecute()
{
    // Destroying a std::thread that is still joinable ends the program. After OnDestroy has joined
    // it, this call returns at once.
    Stop();
}

void CDlgExecute::DoDataExchange(CDataExchange* pDX)
{
    CXTPResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDC_CVS_OUTPUT, m_listOutput);
}

BOOL CDlgExecute::OnInitDialog()
{
    CXTPResizeDialog::OnInitDialog();
    AlignButton(GetSafeHwnd(), {::GetDlgItem(GetSafeHwnd(), IDCANCEL), m_btnOK.GetSafeHwnd()}, 1);
    SetWindowText(JobTitle(m_nKind));
    m_listOutput.SetFont(GetFont());
    m_listOutput.InsertColumn(0, u"Output", LVCFMT_LEFT, 550);
    m_listOutput.EnableUserRowColor(TRUE);
    SetResize(IDC_CVS_OUTPUT, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(IDOK, CXTPResizePoint(0.5f, 1), CXTPResizePoint(0.5f, 1));
    AutoLoadPlacement(kExecutePlacement);
    // Set before the thread starts, so the job has the flag from its first step.
    m_pCancel = &m_cancel;
    try {
        m_worker = std::thread([this] { Work(); });
    } catch (const std::system_error&) {
        // No worker: the dialog stays open, empty, OK enabled.
    }
    return TRUE;
}

void CDlgExecute::Work()
{
    const HWND self = GetSafeHwnd();
    ::PostMessageW(self, WM_CVS_BUSY, 1, 0);
    Run(*this);
    ::PostMessageW(self, WM_CVS_BUSY, 0, 0);
}

void CDlgExecute::AppendOutput(const CString& text, COLORREF colour)
{
    if (text.IsEmpty())
        return;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_rows.emplace_back(text, colour);
    }
    ::PostMessageW(GetSafeHwnd(), WM_CVS_ROWS, 0, 0);
}

LRESULT CDlgExecute::OnRows(WPARAM, LPARAM)
{
    std::vector<std::pair<CString, COLORREF>> pending;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // One message takes the whole queue, so a later one may find it empty. Swapping keeps the
        // lock short: the worker can go on adding while the list is filled.
        pending.swap(m_rows);
    }
    const COLORREF back = ::GetSysColor(COLOR_WINDOW);
    for (const auto& [text, colour] : pending) {
        for (const CString& row : OutputRows(text)) {
            const int at = m_listOutput.InsertItem(m_listOutput.GetItemCount(), row.GetString());
            m_listOutput.SetRowColor(at, colour, back);
        }
        m_listOutput.EnsureVisible(m_listOutput.GetItemCount() - 1, FALSE);
    }
    return 0;
}

LRESULT CDlgExecute::OnBusy(WPARAM busy, LPARAM)
{
    m_btnOK.EnableWindow(busy ? FALSE : TRUE);
    return 0;
}

bool CDlgExecute::AskPassword(CString& password)
{
    std::unique_lock<std::mutex> hold(m_lock);
    m_passwordAsked = true;
    m_passwordGiven = false;
    hold.unlock();
    ::PostMessageW(GetSafeHwnd(), WM_CVS_PASSWORD, 0, 0);
    hold.lock();
    // The condition also covers an answer given before the wait begins: m_passwordAsked is then
    // already false and the worker does not sleep.
    m_answered.wait(hold, [this] { return !m_passwordAsked || m_cancel.load(); });
    if (m_cancel.load() || !m_passwordGiven)
        return false;
    password = m_password;
    m_password = CString();
    return true;
}

LRESULT CDlgExecute::OnPassword(WPARAM, LPARAM)
{
    CDlgPassword dialog(this);
    // Asked without holding m_lock: the modal loop can dispatch OnRows on this same thread, which
    // would then block on the mutex for good.
    const bool given = dialog.DoModal() == IDOK;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_passwordGiven = given;
        m_password = given ? dialog.m_strPassword : CString();
        m_passwordAsked = false;
    }
    m_answered.notify_all();
    return 0;
}

void CDlgExecute::OnOK()
{
    CXTPResizeDialog::OnOK();
}

// Can come while the job still runs; the worker is then stopped in OnDestroy as the window goes.
void CDlgExecute::OnCancel()
{
    CXTPResizeDialog::OnCancel();
}

void CDlgExecute::Stop()
{
    if (!m_worker.joinable())
        return;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // Set under the lock although it is atomic. Otherwise the flag and the notify could fall
        // between the worker's check and its sleep, and the join below would never return.
        m_cancel = true;
    }
    m_answered.notify_all();
    m_worker.join();
}

void CDlgExecute::OnDestroy()
{
    // Comes before the base class's part because the worker still posts to this window.
    Stop();
    CXTPResizeDialog::OnDestroy();
}

}  // namespace lumcvs
