// The progress dialog (CDlgProgress.h).
#include "progress/CDlgProgress.h"

#include "commands/Command.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>

namespace lumvcssvn {

namespace {

enum : UINT {
    // Private messages from the worker, numbered upwards from WM_APP + 1. Each has one entry in
    // the message map and is posted by one of the sink methods below.
    kMsgRow = WM_APP + 1,
    kMsgStep,
    kMsgButtons,
    kMsgStatus,
    kMsgDone,
};

constexpr DWORD kPush = WS_TABSTOP | BS_PUSHBUTTON | WS_VISIBLE;

COLORREF RowColour(RowKind kind)
{
    switch (kind) {
    case RowKind::Failed:
        return RGB(255, 0, 0);
    case RowKind::Finished:
        return RGB(0, 0, 255);
    // Succeeded rows land here and take the system's text colour, which is read anew for each row
    // and so follows the user's colour scheme.
    default:
        return ::GetSysColor(COLOR_WINDOWTEXT);
    }
}

}  // namespace

void RegisterProgressDialog(HINSTANCE module)
{
    // The control numbers in this template are the ones OnInitDialog subclasses and looks up, so
    // both places must change together. Positions and sizes are in dialog units, not pixels.
    DialogTemplate t;
    t.caption = u"Progress";
    t.style = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.cx = 320;
    t.cy = 200;
    t.items = {
        {WC_LISTVIEWW, kProgressListId, u"", 7, 7, 306, 140,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER},
        {WC_STATICW, kProgressStatusId, u"", 7, 152, 306, 10, WS_VISIBLE},
        {PROGRESS_CLASSW, kProgressBarId, u"", 7, 164, 306, 10, WS_VISIBLE | WS_BORDER},
        {WC_BUTTONW, kProgressShowLogId, u"Show log...", 7, 179, 60, 14, kPush},
        {WC_BUTTONW, IDOK, u"OK", 199, 179, 55, 14, kPush | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 258, 179, 55, 14, kPush},
    };
    lummfc::RegisterDialogTemplate(module, kProgressDialogId, t);
}

LUM_BEGIN_MESSAGE_MAP(CDlgProgress, CDialog)
    LUM_ON_MESSAGE(kMsgRow, OnWorkerRow)
    LUM_ON_MESSAGE(kMsgStep, OnWorkerStep)
    LUM_ON_MESSAGE(kMsgButtons, OnWorkerButtons)
    LUM_ON_MESSAGE(kMsgStatus, OnWorkerStatus)
    LUM_ON_MESSAGE(kMsgDone, OnWorkerDone)
LUM_END_MESSAGE_MAP()

CDlgProgress::CDlgProgress(const SvnSession& session, ProgressInputs inputs, CWnd* parent)
    : CDialog(kProgressDialogId, parent), m_run(session, std::move(inputs), *this)
{
}

// The run's worker is joined before the rows it posts to go away.
CDlgProgress::~CDlgProgress() = default;

BOOL CDlgProgress::OnInitDialog()
{
    CDialog::OnInitDialog();
    HWND ok = nullptr;
    HWND cancel = nullptr;
    GetDlgItem(IDOK, &ok);
    GetDlgItem(IDCANCEL, &cancel);
    AlignButton(GetSafeHwnd(), {ok, cancel}, 0);
    SetWindowText(m_run.Title());
    // The list and bar members only become usable once tied to the template's controls, so this
    // must come before the columns, range and step are set.
    m_list.SubclassDlgItem(kProgressListId, this);
    m_list.EnableUserRowColor(TRUE);
    m_list.InsertColumn(0, u"Action", LVCFMT_LEFT, 400);
    m_bar.SubclassDlgItem(kProgressBarId, this);
    // One step per entry. For a folder update the range still counts the paths given, while the
    // steps count the folders left after duplicates are merged: three files in one folder give a
    // range of 3 and one step.
    m_bar.SetRange32(0, m_run.Range());
    m_bar.SetStep(1);
    if (CWnd* showLog = GetDlgItem(kProgressShowLogId))
        showLog->ShowWindow(SW_HIDE);
    // Started last, because the worker's messages lead to handlers that use the list and bar set
    // up above. The answer is not needed here: if no thread could be made, the first button press
    // marks the run finished and the next one closes the dialog.
    m_run.Start();
    return TRUE;
}

void CDlgProgress::OnOK()
{
    // A press during the run answers 0 and leaves the dialog open.
    if (m_run.PressOk() == IDOK)
        EndDialog(IDOK);
}

void CDlgProgress::OnCancel()
{
    // Cancel does not interrupt the operation. While the worker runs, the press answers 0 and has
    // no effect.
    if (m_run.PressCancel() == IDCANCEL)
        EndDialog(IDCANCEL);
}

void CDlgProgress::Post(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Runs on the worker's thread, so it must post and not send: the worker never waits for the
    // dialog. Without a window the message is dropped.
    if (HWND window = GetSafeHwnd())
        ::PostMessageW(window, message, wParam, lParam);
}

void CDlgProgress::AddRow(const CString& text, RowKind kind)
{
    size_t index = 0;
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        // The index is taken under the same lock as the append. Rows are only ever added, so an
        // index stays valid however late its message arrives.
        index = m_rows.size();
        m_rows.push_back({text, kind});
    }
    Post(kMsgRow, WPARAM(index));
}

void CDlgProgress::Step()
{
    Post(kMsgStep);
}

void CDlgProgress::EnableButtons(bool ok, bool cancel)
{
    // OnWorkerButtons reads the two flags in this same order: wParam for OK, lParam for Cancel.
    Post(kMsgButtons, ok ? 1 : 0, cancel ? 1 : 0);
}

void CDlgProgress::SetStatusText(const CString& text)
{
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        // Only the latest text is kept. The message carries nothing, and its handler reads
        // whatever is stored by then.
        m_status = text;
    }
    Post(kMsgStatus);
}

void CDlgProgress::Done(int)
{
    // The result is not sent along, since GetResult reads it from the run.
    Post(kMsgDone);
}

LRESULT CDlgProgress::OnWorkerRow(WPARAM index, LPARAM)
{
    PendingRow row;
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        if (index >= m_rows.size())
            return 0;
        // Copied out so that the lock is free before the list control is touched, and a slow
        // redraw cannot hold up the worker in AddRow.
        row = m_rows[index];
    }
    const int at = m_list.InsertItem(m_list.GetItemCount(), row.text);
    m_list.SetRowColor(at, RowColour(row.kind), ::GetSysColor(COLOR_WINDOW));
    return 0;
}

LRESULT CDlgProgress::OnWorkerStep(WPARAM, LPARAM)
{
    m_bar.StepIt();
    return 0;
}

LRESULT CDlgProgress::OnWorkerButtons(WPARAM ok, LPARAM cancel)
{
    if (CWnd* button = GetDlgItem(IDOK))
        button->EnableWindow(ok ? TRUE : FALSE);
    if (CWnd* button = GetDlgItem(IDCANCEL))
        button->EnableWindow(cancel ? TRUE : FALSE);
    return 0;
}

LRESULT CDlgProgress::OnWorkerStatus(WPARAM, LPARAM)
{
    CString text;
    {
        std::lock_guard<std::mutex> hold(m_mutex);
        text = m_status;
    }
    SetDlgItemText(kProgressStatusId, text);
    return 0;
}

// The bar goes; the column widens to its header or its widest row.
LRESULT CDlgProgress::OnWorkerDone(WPARAM, LPARAM)
{
    m_bar.ShowWindow(SW_HIDE);
    // Example in pixels: a header text 40 wide gives 60, and a widest row of 300 gives 312, so the
    // column becomes 312. The extra amounts leave room for the cell margins.
    int width = m_list.GetStringWidth(u"Action") + 20;
    for (int i = 0; i < m_list.GetItemCount(); ++i)
        width = std::max(width, m_list.GetStringWidth(m_list.GetItemText(i, 0)) + 12);
    m_list.SetColumnWidth(0, width);
    return 0;
}

}  // namespace lumvcssvn
