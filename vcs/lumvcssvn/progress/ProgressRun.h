// The operation behind the progress dialog: one svn run per entry of a
// path list, on a worker thread, each output line posted to a sink as it
// comes, then the time taken.
//
// Protocol between the dialog (user-interface thread) and the worker:
//   1. Start makes the worker; it posts "OK disabled, Cancel enabled",
//      sets running, runs the operation's loop, posts the status text and
//      "OK enabled", then clears running and sets finished.
//   2. The sink is the worker's only way to the dialog; the dialog's sink
//      posts window messages, so the controls are touched on their own
//      thread.
//   3. OK and Cancel do nothing until finished is set and running clear;
//      OK then joins the worker. The destructor joins it too, so the
//      dialog is never freed under a running worker.
// The session (client and login) stays unchanged while the dialog is up.
#pragma once

#include "runner/SvnRunner.h"

#include "lumstrings/strings/CString.h"

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace lumvcssvn {

// Operation numbers (GetSubcommandName's indexes).
enum ProgressOperation {
    kOpAdd = 0,
    kOpCheckout = 4,
    kOpCommit = 6,
    kOpCopy = 7,
    kOpDelete = 8,
    kOpExport = 10,
    kOpImport = 12,
    kOpLock = 15,
    kOpMkdir = 19,
    kOpMove = 20,
    kOpRevert = 28,
    kOpUnlock = 31,
    kOpUpdate = 32,
    kOpUpdateFolders = 33,
};

struct ProgressInputs {
    std::vector<CString> paths;
    int operation = -1;
    CString message;
    bool keepLocks = false;
    bool keepLocal = false;
    CString importUrl;
    bool includeIgnored = false;
    bool force = false;
    CString checkoutUrl;
    bool ignoreExternals = false;
    int depth = 3;
    CString destination;
    bool withMessage = false;
    CString exportFolder;
    CString revision;
    // Where the folders of a folder update must lie; empty: anywhere.
    CString projectFolder;
};

enum class RowKind {
    Succeeded,  // the window-text colour
    Failed,     // red
    Finished,   // blue, the last row
};

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void AddRow(const CString& text, RowKind kind) = 0;
    virtual void Step() = 0;
    virtual void EnableButtons(bool ok, bool cancel) = 0;
    virtual void SetStatusText(const CString& text) = 0;
    // The worker is done; result is the operation's.
    virtual void Done(int result) = 0;
};

class ProgressClock {
public:
    virtual ~ProgressClock() = default;
    virtual int64_t Seconds() = 0;
};

class ProgressRun {
public:
    ProgressRun(const SvnSession& session, ProgressInputs inputs, ProgressSink& sink, ProgressClock* clock = nullptr);
    ~ProgressRun();
    ProgressRun(const ProgressRun&) = delete;
    ProgressRun& operator=(const ProgressRun&) = delete;

    // "SVN - " and the operation's name in upper case.
    CString Title() const;
    // The progress bar's range: the entry count's low 16 bits.
    int Range() const { return int(m_inputs.paths.size() & 0xFFFF); }

    // Starts the worker; false when it cannot be made.
    bool Start();
    // The worker's body, here on the calling thread: the loop, the time
    // text, the flags. Answers the result.
    int RunOperation();

    // The buttons: 0 while the operation runs (nothing happens), else the
    // dialog's answer (IDOK after joining the worker, IDCANCEL). Without
    // a worker the first press only marks the run finished.
    int PressOk();
    int PressCancel();

    bool Running() const { return m_running.load(); }
    bool Finished() const { return m_finished.load(); }
    int Result() const { return m_result.load(); }

    // Operation 33's folders: an entry whose last component holds no "."
    // is a folder itself, else its folder; each once (any case), in order;
    // outside the project folder (when one is set) none.
    static std::vector<CString> CollectFolders(const std::vector<CString>& paths, const CString& projectFolder);
    // The whole operation on the calling thread, its rows dropped.
    static int RunWithoutWindow(const SvnSession& session, const ProgressInputs& inputs);
    // "%d minute(s) and %d second(s)".
    static CString ElapsedText(int64_t seconds);

private:
    int Loop();
    int RunEntry(const CString& entry);
    void Post(const class Command& command, bool done);
    int64_t Now();
    int Press(int answer);

    const SvnSession& m_session;
    ProgressInputs m_inputs;
    ProgressSink& m_sink;
    ProgressClock* m_clock;
    std::thread m_worker;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_finished{false};
    std::atomic<int> m_result{0};
};

}  // namespace lumvcssvn
