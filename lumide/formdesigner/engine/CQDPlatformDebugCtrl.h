// CQDPlatformDebugCtrl: the IDE's end of the script debug channel for a
// runtime process the IDE started (the animation preview's). It hears the
// interpreter's reports on the channel's listener thread, decides where the
// script stops, feeds the debugger panes and can end the debugged process.
//
// Step modes and where the script stops at a reported statement:
//   -1 run           at an enabled breakpoint of the file and line
//    0 step over     here (an entered function turns it into 2 or -1)
//    1 step into     here (an entered function turns it into 4)
//    2 step out      at a breakpoint; leaving back to the target depth
//                    turns it into 4
//    3 run to cursor at the cursor's file (case ignored) and line
//    4 next          here
// A stop pauses the script (no answer goes back, the interpreter waits)
// and sends 5025 to the owner; resuming sends 5026 and answers; the end of
// the run posts 5027.
//
// Requests for values and frames are counted as pending until answered. A
// wait for nothing pending sleeps in steps of a second and ends early when
// the debugged process has ended or the channel closes, so a debuggee that
// died never leaves the listener waiting for good.
#pragma once

#include "lumscripttool/Debug/Cy_ScriptDebugControlImpl.h"

#include "platform/process/Process.h"
#include "platform/window/WinDef.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

// The debugger panes as the control sees them.
class CQDDebugPanes {
public:
    virtual ~CQDDebugPanes() = default;
    virtual bool HasEnabledBreakpoint(const Cy_XString& file, int32_t line) = 0;
    virtual void ClearCallStack() = 0;
    virtual void AddCallStackFrame(int32_t frame, const Cy_XString& function, const Cy_XString& file,
                                   int32_t line) = 0;
    virtual void SetActiveCallStack(int32_t frame) = 0;
    // The report lists: 0 the variables, 1 the watches. kind is the
    // answer's index (-1 a value, -2 and -3 an object, -4 an error).
    virtual void SetReportValue(int list, const Cy_XString& expression, int32_t kind, const Cy_XString& value) = 0;
    virtual void SetExpandable(int list, const Cy_XString& expression, bool expandable) = 0;
    virtual void AddReportChild(int list, const Cy_XString& expression, const Cy_XString& child) = 0;
    // The expressions of a list's expanded entries, to refresh after a
    // listing.
    virtual std::vector<Cy_XString> GetExpandedExpressions(int list) = 0;
};

class CQDPlatformDebugCtrl : public Cy_ScriptDebugControlImpl {
public:
    static constexpr UINT kStoppedMessage = 5025;
    static constexpr UINT kResumedMessage = 5026;
    static constexpr UINT kEndedMessage = 5027;

    // owner: the window told of stops, resumes and the end; panes may be
    // null (no breakpoints, nothing shown).
    CQDPlatformDebugCtrl(HWND owner, CQDDebugPanes* panes);
    ~CQDPlatformDebugCtrl() override;

    // The debugged process, started by this process (plat::StartProcess).
    void SetProcessId(plat::ProcessId id) { m_processId.store(id); }
    plat::ProcessId GetProcessId() const { return m_processId.load(); }
    // Ends the debugged process, paused or not; 1, or 0 when it is no live
    // child of this process.
    int32_t TerminateDebuggee();
    // Ends the process when asked, closes the channel and resets every
    // member.
    void Stop(bool terminate);

    // Resumes a paused script; 0 when it is not paused.
    int32_t Continue();
    int32_t Go();
    int32_t StepInto();
    int32_t StepOver();
    int32_t StepOut();
    int32_t RunToCursor(const Cy_XString& file, int32_t line);
    // Replaces both refresh lists and starts refreshing them, then the call
    // stack.
    void RefreshWatches(const std::vector<Cy_XString>& variables, const std::vector<Cy_XString>& watches);

    // Lists the members of an entry of a report list the user expanded;
    // when the listing ends the expanded entries are refreshed.
    void ExpandEntry(int list, const Cy_XString& expression);

    int32_t GetStepMode() const { return m_stepMode.load(); }
    int32_t GetTargetDepth() const { return m_targetDepth.load(); }
    int32_t GetCallDepth() const { return m_callDepth.load(); }
    bool IsPaused() const { return m_paused.load() != 0; }
    int32_t GetPendingRequests() const { return m_pending.load(); }
    Cy_XString GetCurrentFile() const;
    int32_t GetCurrentLine() const { return m_currentLine.load(); }

    int32_t ResponseDebugEnd() override;
    int32_t ResponseDebugGo(const Cy_XString& script, int32_t line) override;
    int32_t ResponseDebugStepInto(const Cy_XString& script, int32_t line) override;
    int32_t ResponseDebugStepOut(const Cy_XString& script, int32_t line) override;
    int32_t GetCallStackInfo(int32_t frame, const Cy_XString& function, const Cy_XString& script,
                             int32_t line) override;
    int32_t GetWatchExpression(const Cy_XString& expression, int32_t kindOrMember, const Cy_XString& text) override;
    int32_t ResponseActiveCallStack(int32_t frame) override;

protected:
    // One wait step while requests are pending, in milliseconds.
    virtual int PendingStepMs() const { return 1000; }

private:
    void NotePosition(const Cy_XString& script, int32_t line);
    bool StopsAt(const Cy_XString& script, int32_t line);
    void Pause();
    // The owner told, waiting for its answer in steps that a Stop ends: a
    // send the owner has not taken is withdrawn, so a Stop on the owner's
    // thread (which waits for the listener) never waits on itself.
    void TellOwner(UINT message);
    // True when nothing is pending; false when the wait ended because the
    // debuggee or the channel is gone.
    bool WaitNothingPending();
    bool PeerGone() const;
    void Answered();
    void Requested();
    void RequestWatch(const Cy_XString& expression, int32_t member);
    void RequestNextItem();
    void ResetMembers();

    HWND m_owner;
    CQDDebugPanes* m_panes;
    std::atomic<plat::ProcessId> m_processId{-1};
    std::atomic<int32_t> m_stepMode{-1};
    std::atomic<int32_t> m_watchState{-1};     // -1 none, 0 probing an object, 1 listing children
    std::atomic<int32_t> m_refreshingList{-1};  // 0 variables, 1 watches, 2 call stack
    std::atomic<int32_t> m_paused{0};
    std::atomic<int32_t> m_callDepth{0};
    std::atomic<int32_t> m_pending{0};
    std::atomic<int32_t> m_targetDepth{-1};
    std::atomic<int32_t> m_currentLine{-1};
    std::atomic<bool> m_stopping{false};

    mutable std::mutex m_lock;  // the texts below and the pending count's waits
    std::condition_variable m_pendingChanged;
    Cy_XString m_currentFile;
    Cy_XString m_cursorFile;
    int32_t m_cursorLine = -1;
    std::vector<Cy_XString> m_variables;
    std::vector<Cy_XString> m_watches;
    Cy_XString m_refreshing;  // the expression being asked about
};
