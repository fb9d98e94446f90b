// The script debugger's controller (CQDDebugCtrl.h).
#include "lumide/debugger/core/CQDDebugCtrl.h"

#include "lumide/project/model/paths/FileUrls.h"
#include "lumdebugctl/CTiDebugControl.h"
#include "lumdebugctl/DebugControlOptions.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumide::debugger {
namespace {

// Runs a script debugging session over text commands: it launches the runtime on a free loopback
// port, gives the debug control the same port and keeps two threads going until the control
// reports termination. Commands pass through one queue, from which the sender thread issues them
// singly, waiting for a reply after each but "continue". The reader thread fetches replies and
// passes them through OnUi to HandleReply, which updates records and panes or queues further
// commands. m_lock guards the queue and the two flags that hold the sender back; m_starting and
// m_stepMode decide how a stop is treated.
class LibraryDebugControl final : public IDebugControl {
public:
    bool StartDebug(int port, const char* firstCommand) override { return m_control.StartDebug(port, firstCommand); }
    void DebugCommand(const char* command) override { m_control.DebugCommand(command); }
    std::string GetDebugMessage() override { return m_control.GetDebugMessage(); }
    void RunDebug() override { m_control.RunDebug(); }
    bool IsRunning() override { return m_control.IsRunning(); }
    bool IsTerminate() override { return m_control.IsTerminate(); }
    void SetRuntimeProcess(pid_t pid) override { SetDebugRuntimeProcess(m_control, pid); }

private:
    CTiDebugControl m_control;
};

constexpr int kFallbackPort = 5858;

std::string Format(const char* pattern, const std::string& value)
{
    std::string text(pattern);
    // Only the first "%s" is replaced; a pattern without one comes back unchanged.
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

} // namespace

std::unique_ptr<IDebugControl> MakeLibraryDebugControl()
{
    return std::make_unique<LibraryDebugControl>();
}

CQDDebugCtrl::CQDDebugCtrl(DebuggerHost& host, std::unique_ptr<IDebugControl> control)
    : m_host(host), m_control(std::move(control))
{
}

CQDDebugCtrl::~CQDDebugCtrl()
{
    EndAndJoin();
}

// Both loops leave only when the control reports termination, so the runtime process is ended
// before the joins; joining first could wait as long as the session lasts.
void CQDDebugCtrl::EndAndJoin()
{
    if (m_reader.joinable() || m_sender.joinable()) {
        Stop(1);
        JoinThreads();
    }
}

void CQDDebugCtrl::JoinThreads()
{
    // Wakes the sender from its timed wait, so it checks for termination at once.
    m_queueChanged.notify_all();
    if (m_sender.joinable())
        m_sender.join();
    if (m_reader.joinable())
        m_reader.join();
}

bool CQDDebugCtrl::IsDebugging()
{
    return !m_control->IsTerminate();
}

void CQDDebugCtrl::StartProjectDebugging()
{
    if (!m_host.IsProjectOpen() || !m_host.SaveModified())
        return;
    if (m_host.ActiveAdlPath().empty())
        return;
    const LaunchProject project = m_host.Project();
    if (project.generatePath.IsEmpty()) {
        m_host.ShowErrorBox("Error", "Generate Path is empty! Please set up in Options Menu.", 16);
        return;
    }
    Cy_XString start;
    MakeLaunchStartPath(project, start, Cy_XString("start.json"));
    // The runtime reads its start file by the file's own name, blanks kept.
    Cy_XString startUrl;
    (void)project::MakeRuntimeStartUrl(start.GetString(), startUrl);
    const std::string url = startUrl.GetString();
    const int port = FindFreePort();
    // The port goes out twice, in the runtime's "-D" argument and to the debug control, and both
    // must be the same number for the two ends to meet.
    StartDebugging("-S \"" + url + "\" -D " + std::to_string(port), port, 0);
}

int CQDDebugCtrl::FindFreePort()
{
    // The runtime listens on the loopback address, so that is where the
    // port must be free.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return kFallbackPort;
    // The zeroed address asks for port 0, which lets the system pick a free one; getsockname then
    // reads the choice back in network byte order. If any step fails, the fallback port stands.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = kFallbackPort;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

void CQDDebugCtrl::StartDebugging(const std::string& arguments, int port, int formMode)
{
    if (IsDebugging())
        return;
    // Threads of an ended session may still be joinable, and assigning a new std::thread over a
    // joinable one terminates the program.
    JoinThreads();
    plat::ProcessId started = -1;
    if (!m_host.RunQuickView(arguments, &started))
        return;
    if (started > 0)
        SetRuntimeProcessId(started);
    m_host.ClearCallStack();
    m_host.ResetVariables();
    m_host.EnablePane(DebugPane::CallStack, false);
    m_host.EnablePane(DebugPane::Variables, false);
    m_host.EnablePane(DebugPane::Watch, false);
    // Stays 1 through the runtime's first stops, which HandleReply then passes over instead of
    // showing, until SendBreakpointsAndGo or Stop clears it.
    m_starting = 1;
    {
        // Safe to empty only after the join above: the sender pops the front entry after sending
        // it, so clearing under a running sender would leave it nothing to pop.
        std::lock_guard<std::mutex> hold(m_lock);
        m_queue.clear();
        m_replyPending = false;
    }
    Cy_XString first;
    MakeLaunchStartPath(m_host.Project(), first, Cy_XString(formMode == 1 ? "quickview" : "adl"));
    // Line 1 of the first script is the generated code itself, which runs
    // under the runtime's own name of the file; not shifted.
    const std::string command = "b " + ToRuntimeScriptUrl(UrlToLocalPath(first.GetString())) + "|1|1";
    OnDebugStart();
    if (m_runtimeProcess > 0)
        m_control->SetRuntimeProcess(m_runtimeProcess);
    if (!m_control->StartDebug(port, command.c_str()))
        return;
    m_sender = std::thread(&CQDDebugCtrl::SenderLoop, this);
    m_reader = std::thread(&CQDDebugCtrl::ReaderLoop, this);
}

void CQDDebugCtrl::QueueCommand(const std::string& command)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_queue.push_back(command);
    m_queueChanged.notify_all();
}

void CQDDebugCtrl::SenderLoop()
{
    while (!m_control->IsTerminate()) {
        std::string command;
        {
            std::unique_lock<std::mutex> hold(m_lock);
            // A command queued while a reply is handled goes after it, so
            // that reply cannot count as the command's own.
            if (m_queue.empty() || m_replyPending || m_handling) {
                // The wait has a limit because termination of the control does not signal this
                // condition; each pass returns to the loop's test.
                m_queueChanged.wait_for(hold, std::chrono::milliseconds(20));
                continue;
            }
            command = m_queue.front();
            // Marked before it goes: the library returns once the reply is
            // queued, and the reader may have handled it by then.
            m_replyPending = command != "continue";
        }
        m_host.RaiseRuntimeWindow(m_runtimeWindow);
        // Sent without the lock, so that other threads can queue commands and the reader can clear
        // its flags meanwhile. New entries go to the back, so the front is still this command when
        // it is popped.
        m_control->DebugCommand(command.c_str());
        std::lock_guard<std::mutex> hold(m_lock);
        m_queue.pop_front();
    }
}

void CQDDebugCtrl::ReaderLoop()
{
    while (!m_control->IsTerminate()) {
        const std::string reply = m_control->GetDebugMessage();
        if (!reply.empty()) {
            {
                std::lock_guard<std::mutex> hold(m_lock);
                m_handling = true;
            }
            // The lambda holds reply by reference, so OnUi has to finish running it before this
            // pass ends.
            OnUi([&] {
                HandleReply(reply);
                m_host.RaiseMainFrame();
            });
            // Both flags fall together once the reply is fully handled; only then may the sender
            // take the next command, including those HandleReply queued.
            std::lock_guard<std::mutex> hold(m_lock);
            m_replyPending = false;
            m_handling = false;
            m_queueChanged.notify_all();
        }
        m_control->RunDebug();
    }
    OnUi([&] { m_host.DebugPaneMessage(kMsgDebugEnded, nullptr); });
}

void CQDDebugCtrl::HandleReply(const std::string& reply)
{
    const std::string body = ReplyBody(reply);
    switch (ClassifyReply(reply)) {
    case kReplyBreak: {
        // The stop at start-up is of no interest to the user, so the script runs on to the first
        // breakpoint.
        if (m_starting) {
            Continue(0);
            return;
        }
        ST_BREAKPOINT location = ParseStopLocation(body);
        // The runtime counts lines in the generated script; the panes and the editor need the
        // source line.
        location.line = SourceLineOfStop(location.file, location.line);
        m_host.DebugPaneMessage(kMsgDebugBreak, &location);
        return;
    }
    case kReplyBreakpointHit: {
        // The number runs from the "#" to the end of the first line.
        const size_t hash = reply.find('#');
        const size_t feed = reply.find('\n');
        // With "#12" ending the first line, the count is feed - hash - 1 = 2 and the id is "12".
        // The text after the line feed must stay out, since ids are compared as whole strings.
        const std::string id = reply.substr(hash + 1, feed == std::string::npos ? std::string::npos : feed - hash - 1);
        if (m_starting) {
            QueueCommand("d " + id);
            m_host.DebugPaneMessage(kMsgDebugStartupHit, nullptr);
            return;
        }
        if (m_stepMode == kStepRunToCursor) {
            if (id == m_runToCursor.id) {
                m_host.DebugPaneMessage(kMsgDebugRunToCursorHit, &m_runToCursor);
                return;
            }
            // Another breakpoint stopped the script before the cursor line was reached. The
            // temporary one is dropped, and the stop is then looked up like any other.
            DeleteRunToCursor();
        }
        for (const ST_BREAKPOINT& breakpoint : m_breakpoints) {
            if (breakpoint.id == id) {
                // The receiver gets a pointer to this copy, not into m_breakpoints, whose elements
                // move or vanish when the list changes. It is valid only during the call.
                const ST_BREAKPOINT shown = breakpoint;
                m_host.DebugPaneMessage(kMsgDebugBreak, &shown);
                return;
            }
        }
        // An id in no record has nothing to show, so the breakpoint is deleted and the script goes
        // on.
        QueueCommand("d " + id);
        Continue(0);
        return;
    }
    case kReplySetBreakpoint: {
        ST_BREAKPOINT breakpoint = ParseAcknowledgement(reply.substr(reply.find('#') + 1));
        // Stored as a source line because DeleteBreakpoints and EnableBreakpoint compare it with
        // the line they are given.
        breakpoint.line = SourceLineOfStop(breakpoint.file, breakpoint.line);
        // The acknowledgement does not say who asked for the breakpoint; the step mode does.
        // Continue(1) keeps that mode, since with Continue(0) the coming hit would be sought in
        // m_breakpoints, not found, deleted and run past.
        if (m_stepMode == kStepRunToCursor) {
            m_runToCursor = breakpoint;
            Continue(1);
        } else {
            m_breakpoints.push_back(breakpoint);
        }
        return;
    }
    case kReplyLocals:
        m_host.FillVariables(ParseNamedValues(body));
        return;
    case kReplyObjectProperty: {
        const size_t feed = body.find('\n');
        const std::string kind = body.substr(0, feed);
        // The first line names the pane and the rest lists the members: "variable" goes to the
        // variables pane, any other kind to the watch pane. A body without a line feed gives an
        // empty list.
        const NamedValueList members = ParseNamedValues(feed == std::string::npos ? std::string() : body.substr(feed + 1));
        if (kind == "variable")
            m_host.VariablesAddMembers(members);
        else
            m_host.WatchAddMembers(members);
        return;
    }
    case kReplyObjectValue: {
        const size_t feed = body.find('\n');
        const std::string kind = body.substr(0, feed);
        const std::string value = feed == std::string::npos ? std::string() : body.substr(feed + 1);
        if (kind == "variable")
            m_host.VariablesSetRequestValue(value);
        else if (kind == "watch")
            m_host.WatchSetRequestValue(value);
        else if (kind == "variable2")
            m_host.VariablesSetRequestType(value);
        else if (kind == "watch2")
            m_host.WatchSetRequestType(value);
        return;
    }
    case kReplyUndefined:
        m_host.WatchSetRequestValue(reply);
        return;
    case kReplyCallStack:
        if (!body.empty())
            m_host.FillCallStack(body);
        return;
    case kReplyActiveCallStack:
        m_refreshVariables = 1;
        m_refreshWatches = 1;
        RefreshNext();
        return;
    default:
        return;
    }
}

// Clears what described the last stop, as it no longer holds once the script runs. A keepMode of 1
// leaves m_stepMode alone; any other value sets kStepContinue.
void CQDDebugCtrl::Continue(int keepMode)
{
    if (keepMode != 1)
        m_stepMode = kStepContinue;
    m_host.ClearCurrentLineMarker();
    m_host.ClearFrameMarker();
    m_host.ClearCallStack();
    m_host.EnablePane(DebugPane::CallStack, false);
    m_host.ResetVariables();
    m_host.EnablePane(DebugPane::Variables, false);
    m_host.EnablePane(DebugPane::Watch, false);
    QueueCommand("continue");
    m_host.RaiseRuntimeWindow(m_runtimeWindow);
}

void CQDDebugCtrl::StepInto()
{
    m_stepMode = kStepInto;
    m_host.ClearCurrentLineMarker();
    m_host.ClearFrameMarker();
    QueueCommand("step");
}

void CQDDebugCtrl::StepOver()
{
    m_stepMode = kStepOver;
    m_host.ClearCurrentLineMarker();
    m_host.ClearFrameMarker();
    QueueCommand("next");
}

void CQDDebugCtrl::StepOut()
{
    m_stepMode = kStepOut;
    m_host.ClearCurrentLineMarker();
    m_host.ClearFrameMarker();
    QueueCommand("finish");
}

void CQDDebugCtrl::RunToCursor(const std::string& projectFile, int line)
{
    const std::string command = FormatBreakpointCommand(m_host, projectFile, line, 1);
    if (command.empty())
        return;
    // Set before the command is queued, because the reply to it is told from an ordinary
    // breakpoint's only by this mode. A line that gives no command leaves the mode untouched.
    m_stepMode = kStepRunToCursor;
    QueueCommand(command);
}

void CQDDebugCtrl::SelectFrame(int frame)
{
    QueueCommand("frame " + std::to_string(frame));
}

void CQDDebugCtrl::AddBreakpoint(const std::string& projectFile, int line)
{
    const std::string command = FormatBreakpointCommand(m_host, projectFile, line, 1);
    if (!command.empty())
        QueueCommand(command);
}

void CQDDebugCtrl::DeleteBreakpoints(const std::string& projectFile, int line)
{
    const std::string url = ToDebuggerScriptUrl(m_host, projectFile);
    // Removes every record that matches, not just the first; the id is put into the command before
    // the erase destroys it.
    for (auto it = m_breakpoints.begin(); it != m_breakpoints.end();) {
        if (it->file == url && it->line == line) {
            QueueCommand("d " + it->id);
            it = m_breakpoints.erase(it);
        } else {
            ++it;
        }
    }
}

void CQDDebugCtrl::EnableBreakpoint(const std::string& projectFile, int line, int enable)
{
    const std::string url = ToDebuggerScriptUrl(m_host, projectFile);
    for (ST_BREAKPOINT& breakpoint : m_breakpoints) {
        if (breakpoint.file == url && breakpoint.line == line) {
            breakpoint.enabled = enable;
            QueueCommand((enable ? "en " : "dis ") + breakpoint.id);
            return;
        }
    }
    // No record matched: enabling creates the breakpoint in the runtime, while disabling has
    // nothing to do.
    if (enable == 1)
        AddBreakpoint(projectFile, line);
}

void CQDDebugCtrl::RequestValue(const std::string& kind, const std::string& expression)
{
    // The kind is joined to "set" without a blank: "watch" and "a.b" give "watchset a.b".
    QueueCommand(kind + "set " + expression);
}

void CQDDebugCtrl::RequestTypeName(const std::string& kind, const std::string& path)
{
    QueueCommand(kind + "set " + path + ".__proto__._type_name");
}

// Starts at most one pending refresh a call, in the order variables, watches, call stack. Each
// flag is cleared before its request goes out, so with all three set it takes three calls to work
// through them.
void CQDDebugCtrl::RefreshNext()
{
    if (m_refreshVariables) {
        m_refreshVariables = 0;
        QueueCommand("scope 0");
    } else if (m_refreshWatches) {
        m_refreshWatches = 0;
        m_host.RefreshWatches();
    } else if (m_refreshCallStack) {
        m_refreshCallStack = 0;
        QueueCommand("backtrace");
    }
}

void CQDDebugCtrl::Stop(int terminate)
{
    // Ending the process is all that happens here. The records and the process id stay, so that a
    // later call with another value can clear the session and release the process.
    if (terminate == 1) {
        const plat::ProcessId id = m_runtimeProcess;
        if (id > 0)
            (void)plat::EndProcess(id, 2000);
        return;
    }
    m_stepMode = kStepIdle;
    m_starting = 0;
    m_breakpoints.clear();
    m_runToCursor.Reset();
    OnDebugEnd();
    ReleaseLineOffsetCache();
    // Taking the id and storing -1 is one step, so a second call finds -1 and does not release the
    // process twice.
    const plat::ProcessId id = m_runtimeProcess.exchange(-1);
    if (id > 0)
        plat::ReleaseProcess(id);
    m_runtimeWindow = nullptr;
    m_host.RaiseMainFrame();
}

void CQDDebugCtrl::ShowBreakLocation(const ST_BREAKPOINT* record)
{
    if (m_control->IsRunning() || !record || record->file.empty() || record->line < 0)
        return;
    const std::string file = ToProjectFilePath(m_host, record->file);
    if (m_host.GoToSource(file, record->line, 1)) {
        // IsStoppedIdle answers 1 only in this mode, so it is set once the source is open.
        m_stepMode = kStepIdle;
        m_host.RaiseMainFrame();
        m_host.EnablePane(DebugPane::CallStack, true);
        m_host.EnablePane(DebugPane::Variables, true);
        m_host.EnablePane(DebugPane::Watch, true);
        m_refreshVariables = 1;
        m_refreshWatches = 1;
        m_refreshCallStack = 1;
        RefreshNext();
        return;
    }
    m_host.AddDebugMessage(Format("Fail to open file : \"%s\"", file), 0);
    // A step into a script that cannot be opened goes back out to its caller; any other stop there
    // runs on, so the session does not rest at a place that cannot be shown.
    if (m_stepMode == kStepInto)
        StepOut();
    else
        Continue(0);
}

void CQDDebugCtrl::ShowRunToCursorStop()
{
    // Copied first, because DeleteRunToCursor resets the record that holds the location.
    const ST_BREAKPOINT location = m_runToCursor;
    DeleteRunToCursor();
    ShowBreakLocation(&location);
}

void CQDDebugCtrl::SendBreakpointsAndGo()
{
    // The queue is first in, first out, so breakpoint commands queued here reach the runtime
    // before the "continue" below. With m_starting cleared, the next stop is shown.
    m_host.SendAllBreakpoints();
    m_starting = 0;
    Continue(0);
}

void CQDDebugCtrl::DeleteRunToCursor()
{
    // An empty id means no run-to-cursor breakpoint is known, and a bare "d " must not be sent.
    if (!m_runToCursor.id.empty())
        QueueCommand("d " + m_runToCursor.id);
    m_runToCursor.Reset();
}

void CQDDebugCtrl::SetRuntimeWindow(HWND window)
{
    m_runtimeWindow = window;
    m_host.RaiseRuntimeWindow(window);
}

void CQDDebugCtrl::SetRuntimeProcessId(plat::ProcessId id)
{
    m_runtimeProcess = id;
}

int CQDDebugCtrl::IsStoppedIdle()
{
    return m_stepMode == kStepIdle && !m_control->IsTerminate() && !m_control->IsRunning() ? 1 : 0;
}

} // namespace lumide::debugger
