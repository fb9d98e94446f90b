// CDlgProgress: the modal dialog over a ProgressRun. The worker reaches it
// only by posting messages; their rows and texts wait in a list the
// dialog owns (under a lock), so a message carries an index, never a
// pointer, and nothing is lost or leaked when the dialog closes first.
#pragma once

#include "progress/ProgressRun.h"

#include "lummfc/controls/CProgressCtrl.h"
#include "lummfc/dialog/CDialog.h"
#include "lumuikit/controls/CXTPListCtrl.h"

#include <mutex>
#include <vector>

namespace lumvcssvn {

inline constexpr UINT kProgressDialogId = 21010;
inline constexpr int kProgressListId = 21047;
inline constexpr int kProgressStatusId = 21049;
inline constexpr int kProgressBarId = 21050;
inline constexpr int kProgressShowLogId = 21013;

// The dialog's template, registered with the library's resources.
void RegisterProgressDialog(HINSTANCE module);

class CDlgProgress : public CDialog, private ProgressSink {
public:
    CDlgProgress(const SvnSession& session, ProgressInputs inputs, CWnd* parent = nullptr);
    ~CDlgProgress() override;

    // After DoModal: 1 when the operation ran to its end.
    int GetResult() const { return m_run.Result(); }
    bool IsFinished() const { return m_run.Finished() && !m_run.Running(); }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    LRESULT OnWorkerRow(WPARAM index, LPARAM);
    LRESULT OnWorkerStep(WPARAM, LPARAM);
    LRESULT OnWorkerButtons(WPARAM ok, LPARAM cancel);
    LRESULT OnWorkerStatus(WPARAM, LPARAM);
    LRESULT OnWorkerDone(WPARAM, LPARAM);

    LUM_DECLARE_MESSAGE_MAP()

private:
    // The sink, on the worker's thread.
    void AddRow(const CString& text, RowKind kind) override;
    void Step() override;
    void EnableButtons(bool ok, bool cancel) override;
    void SetStatusText(const CString& text) override;
    void Done(int result) override;
    void Post(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    struct PendingRow {
        CString text;
        RowKind kind;
    };
    ProgressRun m_run;
    CXTPListCtrl m_list;
    CProgressCtrl m_bar;
    std::mutex m_mutex;
    std::vector<PendingRow> m_rows;
    CString m_status;
};

}  // namespace lumvcssvn
