// The IDE's debug control: stops, steps, the refresh of values and frames
// while paused, and the end of the debugged process.
#include "lumide/formdesigner/engine/CQDPlatformDebugCtrl.h"

#include "lumbase/text/Cy_CompareStr.h"
#include "platform/error/LastError.h"
#include "platform/window/WinUser.h"

#include <chrono>

namespace {

// How long a debuggee told to end may take before it is killed.
constexpr int kEndWaitMs = 1000;
// One step of the wait for the owner's answer to a notice.
constexpr UINT kOwnerStepMs = 100;

bool IsEmptyText(const Cy_XString& text)
{
    return !text.GetString() || !*text.GetString();
}

} // namespace

CQDPlatformDebugCtrl::CQDPlatformDebugCtrl(HWND owner, CQDDebugPanes* panes) : m_owner(owner), m_panes(panes) {}

CQDPlatformDebugCtrl::~CQDPlatformDebugCtrl()
{
    // Set before Finalize so that a thread inside WaitNothingPending or TellOwner leaves its loop
    // instead of holding on.
    m_stopping.store(true);
    m_pendingChanged.notify_all();
    // Before the overrides go: the listener calls them.
    Finalize();
}

Cy_XString CQDPlatformDebugCtrl::GetCurrentFile() const
{
    // The copy is made under the lock because NotePosition can replace the text from another
    // thread.
    const std::lock_guard<std::mutex> hold(m_lock);
    return m_currentFile;
}

// --- the process ----------------------------------------------------------------------------

int32_t CQDPlatformDebugCtrl::TerminateDebuggee()
{
    return plat::EndProcess(m_processId.load(), kEndWaitMs) ? 1 : 0;
}

// The order matters: the flag releases the waiting threads, Finalize follows, and ResetMembers
// comes last because it lowers the flag again for the next session.
void CQDPlatformDebugCtrl::Stop(bool terminate)
{
    if (terminate)
        (void)TerminateDebuggee();
    m_stopping.store(true);
    m_pendingChanged.notify_all();
    (void)Finalize();
    ResetMembers();
}

void CQDPlatformDebugCtrl::ResetMembers()
{
    m_processId.store(-1);
    m_stepMode.store(-1);
    m_watchState.store(-1);
    m_refreshingList.store(-1);
    m_paused.store(0);
    m_callDepth.store(0);
    m_targetDepth.store(-1);
    m_currentLine.store(-1);
    const std::lock_guard<std::mutex> hold(m_lock);
    m_pending.store(0);
    m_currentFile = Cy_XString();
    m_cursorFile = Cy_XString();
    m_cursorLine = -1;
    m_variables.clear();
    m_watches.clear();
    m_refreshing = Cy_XString();
    // Lowered last, once everything the old session left behind is gone.
    m_stopping.store(false);
}

// --- pending requests ------------------------------------------------------------------------

bool CQDPlatformDebugCtrl::PeerGone() const
{
    const plat::ProcessId id = m_processId.load();
    // An id of -1, as ResetMembers leaves it, means that no process is known, which does not count
    // as gone.
    return m_stopping.load() || (id > 0 && !plat::IsProcessRunning(id));
}

// True once no request is open, false when the debuggee ended or a stop began first. It takes
// m_lock itself, so callers must not hold it.
bool CQDPlatformDebugCtrl::WaitNothingPending()
{
    std::unique_lock<std::mutex> hold(m_lock);
    while (m_pending.load() > 0) {
        if (PeerGone())
            return false;
        // The wait is timed because a process that dies sends no notification; each timeout leads
        // back to the PeerGone test.
        m_pendingChanged.wait_for(hold, std::chrono::milliseconds(PendingStepMs()));
    }
    return true;
}

void CQDPlatformDebugCtrl::Requested()
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_pending.fetch_add(1);
}

void CQDPlatformDebugCtrl::Answered()
{
    {
        // The waiter tests the count under this lock, so changing it here keeps the notification
        // from falling between that test and its wait.
        const std::lock_guard<std::mutex> hold(m_lock);
        // Pause sets the count to 0, so an answer to an older request can still arrive afterwards;
        // the test keeps the count from going negative.
        if (m_pending.load() > 0)
            m_pending.fetch_sub(1);
    }
    m_pendingChanged.notify_all();
}

// --- reports ---------------------------------------------------------------------------------

void CQDPlatformDebugCtrl::NotePosition(const Cy_XString& script, int32_t line)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_currentFile = script;
    m_currentLine.store(line);
}

// Modes 0 (step over), 1 (step into) and 4 (a step that has reached its level) stop at the next
// reported line. Modes -1 (running) and 2 (waiting for a call to return) stop at enabled
// breakpoints. Mode 3 stops where the line equals the cursor's and the file matches it regardless
// of case.
bool CQDPlatformDebugCtrl::StopsAt(const Cy_XString& script, int32_t line)
{
    switch (m_stepMode.load()) {
    case 0:
    case 1:
    case 4: return true;
    case -1:
    case 2: return m_panes && m_panes->HasEnabledBreakpoint(script, line);
    case 3: {
        const std::lock_guard<std::mutex> hold(m_lock);
        return CompareStrNoCase(script.GetString() ? script.GetString() : "",
                                m_cursorFile.GetString() ? m_cursorFile.GetString() : "") == 0 &&
               line == m_cursorLine;
    }
    default: return false;
    }
}

void CQDPlatformDebugCtrl::Pause()
{
    m_paused.store(1);
    // The stop uses up the step; without a new step command the next run halts at breakpoints
    // only.
    m_stepMode.store(-1);
    {
        // Requests left over from before the stop are written off, so the first wait of this pause
        // is not held up by them.
        const std::lock_guard<std::mutex> hold(m_lock);
        m_pending.store(0);
    }
    m_pendingChanged.notify_all();
    TellOwner(kStoppedMessage);
}

// Sends rather than posts, so the owner has handled the notice before the caller goes on. A busy
// owner is tried again after each timeout, and the short step lets the loop notice a stop; any
// other failure ends it.
void CQDPlatformDebugCtrl::TellOwner(UINT message)
{
    while (m_owner && !m_stopping.load()) {
        DWORD_PTR answer = 0;
        if (SendMessageTimeoutW(m_owner, message, 0, 0, SMTO_NORMAL, kOwnerStepMs, &answer) != 0 ||
            plat::GetLastError() != plat::ERROR_TIMEOUT)
            return;
    }
}

int32_t CQDPlatformDebugCtrl::ResponseDebugGo(const Cy_XString& script, int32_t line)
{
    // Noted for lines that do not stop as well, so the current position follows the running
    // script.
    NotePosition(script, line);
    if (!StopsAt(script, line))
        return Cy_ScriptDebugControlImpl::ResponseDebugGo(script, line);
    // The interpreter waits for the answer Continue gives.
    Pause();
    return 1;
}

// Tracks the call depth and turns a step on entering a function. Step into becomes 4 and stops at
// the function's first reported line. Step over becomes 2 and passes over the call, or -1 when the
// call came from depth 0, where no calling function is left to return to.
int32_t CQDPlatformDebugCtrl::ResponseDebugStepInto(const Cy_XString& script, int32_t line)
{
    NotePosition(script, line);
    const int32_t depthBefore = m_callDepth.fetch_add(1);
    const int32_t mode = m_stepMode.load();
    if (mode == 0)
        m_stepMode.store(depthBefore != 0 ? 2 : -1);
    else if (mode == 1)
        m_stepMode.store(4);
    return Cy_ScriptDebugControlImpl::ResponseDebugStepInto(script, line);
}

int32_t CQDPlatformDebugCtrl::ResponseDebugStepOut(const Cy_XString& script, int32_t line)
{
    NotePosition(script, line);
    // fetch_sub returns the old value, so 1 is taken off again to get the depth after the return.
    // Example: step over at depth 2 sets target 2, the call raises the depth to 3, and its return
    // gives 2, which matches and makes the mode 4.
    const int32_t depth = m_callDepth.fetch_sub(1) - 1;
    if (m_stepMode.load() == 2 && depth == m_targetDepth.load())
        m_stepMode.store(4);
    // The outermost function has returned, so any step ends here instead of stopping in whatever
    // script runs next.
    if (depth == 0)
        m_stepMode.store(-1);
    return Cy_ScriptDebugControlImpl::ResponseDebugStepOut(script, line);
}

int32_t CQDPlatformDebugCtrl::ResponseDebugEnd()
{
    // Posted, not sent: the thread reporting the end does not wait for the owner.
    if (m_owner)
        (void)PostMessageW(m_owner, kEndedMessage, 0, 0);
    return Cy_ScriptDebugControlImpl::ResponseDebugEnd();
}

// --- resuming --------------------------------------------------------------------------------

int32_t CQDPlatformDebugCtrl::Continue()
{
    (void)WaitNothingPending();
    // Tested after the wait, since the pause may have ended in the meantime.
    if (!m_paused.load())
        return 0;
    TellOwner(kResumedMessage);
    m_paused.store(0);
    // Calls the base class directly to give the answer that ResponseDebugGo held back; the
    // override would note the empty script as the current position and test it for a stop.
    return Cy_ScriptDebugControlImpl::ResponseDebugGo(Cy_XString(), 0);
}

int32_t CQDPlatformDebugCtrl::Go()
{
    m_stepMode.store(-1);
    return Continue();
}

int32_t CQDPlatformDebugCtrl::StepInto()
{
    if (!m_paused.load())
        return 0;
    m_stepMode.store(1);
    return Continue();
}

int32_t CQDPlatformDebugCtrl::StepOver()
{
    if (!m_paused.load())
        return 0;
    m_stepMode.store(0);
    // The depth to come back to: a call made by this line runs deeper and is passed over until it
    // returns here.
    m_targetDepth.store(m_callDepth.load());
    return Continue();
}

int32_t CQDPlatformDebugCtrl::StepOut()
{
    if (!m_paused.load())
        return 0;
    const int32_t depth = m_callDepth.load();
    // At depth 2 the target becomes 1, and the return that reaches it stops at the next line. At
    // depth 0 there is nothing to step out of, so the mode stays as it is and the script simply
    // resumes.
    if (depth != 0) {
        m_stepMode.store(2);
        m_targetDepth.store(depth - 1);
    } else {
        m_targetDepth.store(-1);
    }
    return Continue();
}

int32_t CQDPlatformDebugCtrl::RunToCursor(const Cy_XString& file, int32_t line)
{
    if (!m_paused.load())
        return 0;
    {
        // The position is stored before mode 3 is set, so StopsAt cannot compare against an older
        // cursor.
        const std::lock_guard<std::mutex> hold(m_lock);
        m_cursorFile = file;
        m_cursorLine = line;
    }
    m_stepMode.store(3);
    return Continue();
}

// --- values and frames while paused ---------------------------------------------------------

void CQDPlatformDebugCtrl::RefreshWatches(const std::vector<Cy_XString>& variables,
                                          const std::vector<Cy_XString>& watches)
{
    // Emptied here because the frames are added one by one as their answers arrive.
    if (m_panes)
        m_panes->ClearCallStack();
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_variables = variables;
        m_watches = watches;
    }
    // Starts a chain: each answer handled in GetWatchExpression asks for the next item, until both
    // lists are empty and the call stack follows.
    RequestNextItem();
}

void CQDPlatformDebugCtrl::ExpandEntry(int list, const Cy_XString& expression)
{
    if (!WaitNothingPending())
        return;
    // List and state are set before the request goes out, because the answer is interpreted by
    // them. State 1 lists members, starting from member 0.
    m_refreshingList.store(list);
    m_watchState.store(1);
    RequestWatch(expression, 0);
}

void CQDPlatformDebugCtrl::RequestWatch(const Cy_XString& expression, int32_t member)
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_refreshing = expression;
    }
    // Counted before it is sent: an answer arriving first would find nothing to take off, and the
    // count would then stay at 1 and block later waits.
    Requested();
    (void)RequestWatchExpression(expression, member);
}

// The next variable, else the next watch expression, else the call stack
// from its innermost frame.
void CQDPlatformDebugCtrl::RequestNextItem()
{
    // Waits before m_lock is taken below; the mutex is not recursive, so waiting under it would
    // deadlock.
    if (!WaitNothingPending())
        return;
    Cy_XString expression;
    int list = 2;
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        // Variables go first, and each name is removed as it is asked about, so both lists empty
        // out over the chain.
        for (int index : {0, 1}) {
            std::vector<Cy_XString>& names = index == 0 ? m_variables : m_watches;
            if (!names.empty()) {
                expression = names.front();
                names.erase(names.begin());
                list = index;
                break;
            }
        }
    }
    m_refreshingList.store(list);
    m_watchState.store(-1);
    if (list != 2) {
        RequestWatch(expression, -1);
        return;
    }
    Requested();
    (void)RequestCallStackInfo(0);
}

// One handler for three kinds of answer, told apart by m_watchState: -1 is the value of an
// expression, 0 the test for a first member, 1 one member of a listing. In states 0 and 1
// kindOrMember is a member index, in state -1 a kind from -4 to -1.
int32_t CQDPlatformDebugCtrl::GetWatchExpression(const Cy_XString& expression, int32_t kindOrMember,
                                                 const Cy_XString& text)
{
    Answered();
    const int list = m_refreshingList.load();
    const int32_t state = m_watchState.load();
    Cy_XString asked;
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        asked = m_refreshing;
    }
    if (state == 0) {
        // The first member of an object: whether it has any.
        if (m_panes)
            m_panes->SetExpandable(list, asked, kindOrMember >= 0 && !IsEmptyText(text));
        RequestNextItem();
        return 1;
    }
    if (state == 1) {
        if (kindOrMember >= 0 && !IsEmptyText(text)) {
            if (m_panes)
                m_panes->AddReportChild(list, asked, text);
            // Members are fetched one at a time: member 0 is added and 1 requested, and so on
            // until an answer has a negative index or no text.
            if (WaitNothingPending())
                RequestWatch(asked, kindOrMember + 1);
            return 1;
        }
        // The listing ended: the expanded entries are asked about again.
        m_watchState.store(-1);
        if (m_panes && (list == 0 || list == 1)) {
            // The pane is asked before the lock is taken, and the lock ends with this block,
            // because RequestNextItem takes it again.
            std::vector<Cy_XString> expanded = m_panes->GetExpandedExpressions(list);
            const std::lock_guard<std::mutex> hold(m_lock);
            (list == 0 ? m_variables : m_watches) = std::move(expanded);
        }
        RequestNextItem();
        return 1;
    }
    if (kindOrMember < -4 || kindOrMember > -1)
        return 1;
    if (m_panes)
        m_panes->SetReportValue(list, expression, kindOrMember, text);
    // Kinds -1 and -4 have no members to show, so the chain moves on at once; -2 and -3 are asked
    // for their first member.
    if (kindOrMember == -1 || kindOrMember == -4) {
        if (m_panes)
            m_panes->SetExpandable(list, expression, false);
        RequestNextItem();
        return 1;
    }
    // An object: its first member tells whether it has members.
    m_watchState.store(0);
    if (WaitNothingPending())
        RequestWatch(expression, 0);
    return 1;
}

// Walks the stack one frame per answer: frame 0 leads to a request for 1, and so on. An empty
// function name marks the end of the stack and of the whole refresh.
int32_t CQDPlatformDebugCtrl::GetCallStackInfo(int32_t frame, const Cy_XString& function, const Cy_XString& script,
                                               int32_t line)
{
    Answered();
    if (IsEmptyText(function)) {
        m_refreshingList.store(-1);
        return 1;
    }
    if (m_panes)
        m_panes->AddCallStackFrame(frame, function, script, line);
    if (!WaitNothingPending())
        return 1;
    Requested();
    (void)RequestCallStackInfo(frame + 1);
    return 1;
}

int32_t CQDPlatformDebugCtrl::ResponseActiveCallStack(int32_t frame)
{
    if (m_panes)
        m_panes->SetActiveCallStack(frame);
    return Cy_ScriptDebugControlImpl::ResponseActiveCallStack(frame);
}
