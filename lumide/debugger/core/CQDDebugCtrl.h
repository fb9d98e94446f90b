// CQDDebugCtrl: the IDE's script debugger. It starts the runtime for
// debugging on a free port, hands the port and a start-up breakpoint to the
// debugger-control library, and runs two threads beside the UI thread:
//
//   sender   writes one queued command at a time; after any command but
//            "continue" it waits until the reply has been handled
//   reader   reads the replies, classifies them by their first characters
//            and hands each to the UI thread: a stop (5025), the end of the
//            run (5027), the run-to-cursor stop (5029), the start-up stop
//            (5030), and every fill of the panes, each with a blocking
//            call on the UI thread, so no pane is touched by two threads
//
// One mutex guards the command queue and the reply-pending flag.
// Breakpoints that pass through here are in the runtime's terms (script
// URL and generated line, shifted to source lines as they come in); the
// conversion from project files is ScriptSourceMap's.
//
// After a stop the refresh chain fills the panes in order: "scope 0" (the
// variables), then every watch, then "backtrace"; each pane calls
// RefreshNext when it has finished its own requests.
#pragma once

#include "lumide/debugger/core/DebugReplyParse.h"
#include "lumide/debugger/core/DebuggerHost.h"
#include "platform/process/Process.h"
#include "platform/window/WinDef.h"

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lumide::debugger {

// The debugger-control library's seven operations (CTiDebugControl), and
// the runtime's process it should trust.
class IDebugControl {
public:
    virtual ~IDebugControl() = default;
    virtual bool StartDebug(int port, const char* firstCommand) = 0;
    virtual void DebugCommand(const char* command) = 0;
    virtual std::string GetDebugMessage() = 0;
    virtual void RunDebug() = 0;
    virtual bool IsRunning() = 0;
    virtual bool IsTerminate() = 0;
    virtual void SetRuntimeProcess(pid_t) {}
};

// The library itself.
std::unique_ptr<IDebugControl> MakeLibraryDebugControl();

enum StepMode { kStepIdle = -1, kStepContinue = 0, kStepInto = 1, kStepOver = 2, kStepOut = 3, kStepRunToCursor = 4 };

class CQDDebugCtrl {
public:
    CQDDebugCtrl(DebuggerHost& host, std::unique_ptr<IDebugControl> control);
    virtual ~CQDDebugCtrl();
    CQDDebugCtrl(const CQDDebugCtrl&) = delete;
    CQDDebugCtrl& operator=(const CQDDebugCtrl&) = delete;

    virtual void OnDebugStart() {}
    virtual void OnDebugEnd() {}

    void StartProjectDebugging();
    void StartDebugging(const std::string& arguments, int port, int formMode);
    static int FindFreePort();

    void QueueCommand(const std::string& command);
    void Continue(int keepMode);
    void StepInto();
    void StepOver();
    void StepOut();
    void RunToCursor(const std::string& projectFile, int line);
    void SelectFrame(int frame);
    void AddBreakpoint(const std::string& projectFile, int line);
    void DeleteBreakpoints(const std::string& projectFile, int line);
    void EnableBreakpoint(const std::string& projectFile, int line, int enable);
    void RequestValue(const std::string& kind, const std::string& expression);
    void RequestTypeName(const std::string& kind, const std::string& path);
    void RefreshNext();
    void Stop(int terminate);
    // Ends the runtime and waits for the sender and the reader to finish
    // (what the destructor does; an owner going first calls it itself).
    void EndAndJoin();
    void ShowBreakLocation(const ST_BREAKPOINT* record);
    // The debug pane's handling of 5029: the run-to-cursor stop shown, its
    // breakpoint deleted.
    void ShowRunToCursorStop();
    // The debug pane's handling of 5030: every stored breakpoint sent, the
    // start over, the runtime going on.
    void SendBreakpointsAndGo();
    void SetRuntimeWindow(HWND window);
    void SetRuntimeProcessId(plat::ProcessId id);
    int IsStoppedIdle();

    // Whether a debug run exists.
    bool IsDebugging();
    // Whether the runtime is executing (not stopped at a break).
    bool IsRuntimeRunning() { return m_control->IsRunning(); }
    int GetStepMode() const { return m_stepMode; }
    // Whether the panes' refresh after a stop is still under way.
    bool IsRefreshPending() const { return m_refreshVariables || m_refreshWatches || m_refreshCallStack; }
    plat::ProcessId GetRuntimeProcessId() const { return m_runtimeProcess; }
    // The acknowledged breakpoints and the run-to-cursor record (UI thread).
    const std::vector<ST_BREAKPOINT>& GetBreakpoints() const { return m_breakpoints; }
    const ST_BREAKPOINT& GetRunToCursor() const { return m_runToCursor; }

    // One reply as the reader handles it (the reader's loop and the tests).
    void HandleReply(const std::string& reply);
    // Runs the sender's and the reader's loops until the run ends; the
    // threads StartDebugging starts call them.
    void SenderLoop();
    void ReaderLoop();

private:
    void OnUi(const std::function<void()>& call) { m_host.RunOnUiThread(call); }
    void DeleteRunToCursor();
    void JoinThreads();

    DebuggerHost& m_host;
    std::unique_ptr<IDebugControl> m_control;
    std::thread m_reader, m_sender;

    std::mutex m_lock;
    std::condition_variable m_queueChanged;
    std::deque<std::string> m_queue;
    bool m_replyPending = false;
    bool m_handling = false; // the reader is handling a reply

    std::atomic<int> m_starting{0};
    std::atomic<int> m_refreshVariables{0};
    std::atomic<int> m_refreshWatches{0};
    std::atomic<int> m_refreshCallStack{0};
    std::atomic<int> m_stepMode{kStepIdle};
    std::atomic<plat::ProcessId> m_runtimeProcess{-1};
    std::atomic<HWND> m_runtimeWindow{nullptr};
    std::vector<ST_BREAKPOINT> m_breakpoints;
    ST_BREAKPOINT m_runToCursor;
};

} // namespace lumide::debugger
