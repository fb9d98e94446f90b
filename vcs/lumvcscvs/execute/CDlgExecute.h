// CDlgExecute (table 5007, "CVS - Execute command"): runs one CvsJob on a
// worker thread while its modal loop keeps the interface alive, and shows
// the tool's output live in its list, a colour a kind of row.
//
// The worker never touches a window. It reaches the dialog as follows:
//   1. rows: appended to a queue under m_lock, then WM_CVS_ROWS posted;
//      the dialog drains the queue into the list on its own thread;
//   2. OK's state: WM_CVS_BUSY posted with 1 before the job, 0 after;
//   3. a password: WM_CVS_PASSWORD posted; the dialog asks with the
//      password dialog and hands the answer back through m_answered.
// Closing while the job runs sets the cancel flag (the running cvs is
// ended: SIGTERM, then SIGKILL), wakes a worker waiting for a password,
// and joins the worker before the window goes; the job's results are
// read after DoModal only.
#pragma once

#include "execute/CvsJob.h"

#include "lumuikit/controls/CXTPListCtrl.h"
#include "lumuikit/resize/CXTPResizeDialog.h"
#include "lummfc/controls/CButton.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace lumcvs {

class CDlgExecute : public CXTPResizeDialog, public CvsJob, private CvsOutputSink {
public:
    explicit CDlgExecute(CWnd* parent = nullptr);
    ~CDlgExecute() override;

    // Adds rows for the text in the colour; any thread.
    void AppendOutput(const CString& text, COLORREF colour) override;

    CXTPListCtrl m_listOutput;
    CButton m_btnOK;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDestroy();
    LRESULT OnRows(WPARAM, LPARAM);
    LRESULT OnBusy(WPARAM busy, LPARAM);
    LRESULT OnPassword(WPARAM, LPARAM);
    LUM_DECLARE_MESSAGE_MAP()

private:
    bool AskPassword(CString& password) override;
    void Work();
    void Stop();

    std::thread m_worker;
    std::atomic<bool> m_cancel{false};
    std::mutex m_lock;
    std::condition_variable m_answered;
    std::vector<std::pair<CString, COLORREF>> m_rows;  // under m_lock
    bool m_passwordAsked = false;                      // under m_lock
    bool m_passwordGiven = false;                      // under m_lock
    CString m_password;                                // under m_lock
};

}  // namespace lumcvs
