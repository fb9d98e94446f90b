// The session behind CTiDebugControl (DebugSession.h).
#include "lumdebugctl/DebugSession.h"

#include "lumdebugctl/ReplyText.h"

#include <unistd.h>

using namespace lumdebugctl;

namespace {

// Runs a debug session over DebugChannel, turning text commands into protocol requests and the
// runtime's answers into queued text replies. Start launches a thread that connects, checks the
// listener, starts the reader thread and sends the opening requests; the reader then files
// responses by id for Request and turns pauses into replies itself. m_lock guards the shared state
// and must be free whenever Request is called, since Request and the reader both take it.
// m_commandLock is taken before m_lock and lets one command run at a time. A run ends once the
// connection has closed and Run finds no reply left.
constexpr int kConnectMs = 10000;
constexpr int kResponseMs = 10000;
constexpr auto kStepWait = std::chrono::milliseconds(500);

std::string Text(json_t* object, const char* key)
{
    const char* value = json_string_value(json_object_get(object, key));
    return value ? value : "";
}

int Int(json_t* object, const char* key, int fallback)
{
    json_t* value = json_object_get(object, key);
    return json_is_integer(value) ? static_cast<int>(json_integer_value(value)) : fallback;
}

// A JSON number as the script prints it, when the debugger protocol gives no
// description.
std::string NumberText(json_t* value)
{
    if (json_is_integer(value))
        return std::to_string(json_integer_value(value));
    char* dumped = json_dumps(value, JSON_ENCODE_ANY | JSON_REAL_PRECISION(17));
    std::string text = dumped ? dumped : "";
    free(dumped);
    return text;
}

} // namespace

CTiDebugControl::Session::Session() : m_trustedUid(::getuid()) {}

CTiDebugControl::Session::~Session()
{
    EndRun();
}

// Ends both threads and empties the response table; the joins are guarded, so it may be called
// when nothing was started. Call it without m_lock or m_commandLock, which the threads it joins
// take themselves.
void CTiDebugControl::Session::EndRun()
{
    m_stop = true;
    m_channel.Shutdown();
    m_changed.notify_all();
    // The starter is joined first, since it is the one that creates m_reader; testing m_reader
    // earlier could miss a reader about to start.
    if (m_starter.joinable())
        m_starter.join();
    if (m_reader.joinable())
        m_reader.join();
    // The descriptor is closed after the joins, so the reader cannot poll a number the system has
    // already given to another file.
    m_channel.Close();
    std::lock_guard<std::mutex> hold(m_lock);
    for (auto& response : m_responses)
        json_decref(response.second);
    m_responses.clear();
    m_waiting.clear();
}

bool CTiDebugControl::Session::Start(int port, const std::string& firstCommand)
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // After an earlier run, a closed connection is not enough: Run must also have found the
        // reply queue empty and set m_terminated.
        if (!m_terminated)
            return false;
    }
    EndRun();
    // Taken after EndRun, because the starter that EndRun joins wants this lock too. Holding it
    // until the return keeps commands out while the state is reset.
    std::lock_guard<std::mutex> commands(m_commandLock);
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // Back to false before the new thread exists, or Connect would give up after its first
        // failed attempt and the reader would not loop. m_nextId is left alone, so ids go on
        // counting across runs.
        m_stop = false;
        m_started = true;
        m_ready = m_closed = m_terminated = false;
        m_running = true;
        m_stepWaiting = m_paused = false;
        m_replies.clear();
        m_scriptUrls.clear();
        m_frames.clear();
        m_handles.Clear();
        m_sources.clear();
        m_breakpoints.clear();
        m_breakpointCount = 0;
    }
    m_starter = std::thread(&Session::StarterThread, this, port, firstCommand);
    return true;
}

void CTiDebugControl::Session::StarterThread(int port, std::string firstCommand)
{
    const bool connected = m_channel.Connect(port, kConnectMs, m_stop);
    if (!connected || !m_channel.PeerIsTrusted(m_trustedUid, m_runtimePid)) {
        // Nothing is sent to a listener we do not trust.
        m_channel.Close();
        std::lock_guard<std::mutex> hold(m_lock);
        m_closed = true;
        m_changed.notify_all();
        return;
    }
    // The reader must run before the first Request, because responses reach Request through it;
    // without it the call would wait the full kResponseMs.
    m_reader = std::thread(&Session::ReaderThread, this);
    std::lock_guard<std::mutex> commands(m_commandLock);
    // Debugger.enable comes before the first command, so that a breakpoint can be set, and the
    // go-ahead for a waiting runtime comes last, so that the breakpoint stands before the script
    // runs. json_decref accepts the null of a failed request.
    json_decref(Request("Runtime.enable", json_object()));
    json_decref(Request("Debugger.enable", json_object()));
    if (!firstCommand.empty()) {
        std::optional<std::string> reply = Execute(ParseCommand(firstCommand));
        if (reply)
            PushReply(*reply);
    }
    json_decref(Request("Runtime.runIfWaitingForDebugger", json_object()));
    std::lock_guard<std::mutex> hold(m_lock);
    m_ready = true;
    m_changed.notify_all();
}

void CTiDebugControl::Session::ReaderThread()
{
    std::string line;
    while (!m_stop) {
        const int got = m_channel.ReadLine(line, 50);
        if (got < 0)
            break;
        if (got > 0)
            HandleLine(line);
        CheckStepTimer();
    }
    std::lock_guard<std::mutex> hold(m_lock);
    m_closed = true;
    m_changed.notify_all();
}

void CTiDebugControl::Session::HandleLine(const std::string& line)
{
    json_error_t error;
    json_t* message = json_loadb(line.data(), line.size(), JSON_REJECT_DUPLICATES, &error);
    if (!json_is_object(message)) {
        json_decref(message);
        return;
    }
    json_t* id = json_object_get(message, "id");
    const std::string method = Text(message, "method");
    if (json_is_integer(id) && method.empty()) {
        std::lock_guard<std::mutex> hold(m_lock);
        const int64_t key = json_integer_value(id);
        // A response is kept when a Request still waits for its id and has none yet. One that
        // comes after the time-out finds its id gone from m_waiting and falls through to the
        // json_decref below. A kept one passes its reference to m_responses, hence the return.
        if (m_waiting.count(key) && !m_responses.count(key)) {
            m_responses[key] = message;
            m_changed.notify_all();
            return;
        }
    } else if (method == "Debugger.paused") {
        OnPaused(json_object_get(message, "params"));
    } else if (method == "Debugger.resumed") {
        std::lock_guard<std::mutex> hold(m_lock);
        // Frames, object handles and sources belong to one pause, so they go when the runtime
        // moves on. A step resumes the runtime as well, so a second step sent before the next stop
        // is answered "[error] not stopped".
        m_running = true;
        m_paused = false;
        m_frames.clear();
        m_handles.Clear();
        m_sources.clear();
    } else if (method == "Debugger.scriptParsed") {
        json_t* params = json_object_get(message, "params");
        std::lock_guard<std::mutex> hold(m_lock);
        const std::string scriptId = Text(params, "scriptId");
        if (!scriptId.empty())
            m_scriptUrls[scriptId] = Text(params, "url");
    }
    json_decref(message);
}

void CTiDebugControl::Session::OnPaused(json_t* params)
{
    if (!json_is_object(params))
        return;
    std::vector<Frame> frames;
    json_t* callFrames = json_object_get(params, "callFrames");
    size_t index;
    json_t* entry;
    json_array_foreach(callFrames, index, entry) {
        Frame frame;
        frame.callFrameId = Text(entry, "callFrameId");
        frame.functionName = Text(entry, "functionName");
        json_t* location = json_object_get(entry, "location");
        frame.scriptId = Text(location, "scriptId");
        frame.at = {Int(location, "lineNumber", -1), Int(location, "columnNumber", 0)};
        frame.url = Text(entry, "url");
        size_t s;
        json_t* scope;
        json_array_foreach(json_object_get(entry, "scopeChain"), s, scope) {
            // Of a frame's scopes the first local one is kept. A frame without one leaves
            // localObjectId empty: Scope then lists no names, and Backtrace starts the source at
            // the stop position.
            if (Text(scope, "type") != "local")
                continue;
            frame.localObjectId = Text(json_object_get(scope, "object"), "objectId");
            json_t* start = json_object_get(scope, "startLocation");
            json_t* end = json_object_get(scope, "endLocation");
            if (start && end) {
                frame.localStart = {Int(start, "lineNumber", -1), Int(start, "columnNumber", 0)};
                frame.localEnd = {Int(end, "lineNumber", -1), Int(end, "columnNumber", 0)};
            }
            break;
        }
        frames.push_back(std::move(frame));
    }
    std::vector<std::string> hits;
    json_array_foreach(json_object_get(params, "hitBreakpoints"), index, entry) {
        if (json_is_string(entry))
            hits.push_back(json_string_value(entry));
    }

    std::lock_guard<std::mutex> hold(m_lock);
    for (Frame& frame : frames) {
        if (frame.url.empty()) {
            auto known = m_scriptUrls.find(frame.scriptId);
            if (known != m_scriptUrls.end())
                frame.url = known->second;
        }
    }
    int number = 0;
    for (const auto& [n, breakpoint] : m_breakpoints) {
        for (const std::string& hit : hits) {
            // A disabled breakpoint is passed over, since its protocol id is stale. number stays 0
            // when nothing matches, as after a plain step.
            if (breakpoint.enabled && breakpoint.protocolId == hit)
                number = n;
        }
        if (number)
            break;
    }
    m_running = false;
    m_paused = true;
    // The stop is itself the answer to a pending step, so clearing this keeps CheckStepTimer from
    // adding "[running]" as a second one.
    m_stepWaiting = false;
    m_selectedFrame = 0;
    m_handles.Clear();
    m_sources.clear();
    m_frames = std::move(frames);
    const std::string url = m_frames.empty() ? std::string() : m_frames[0].url;
    const int line = m_frames.empty() ? 0 : m_frames[0].at.line;
    // Queued directly, because PushReply would lock m_lock a second time.
    m_replies.push_back(StopText(number, url, line));
    m_changed.notify_all();
}

void CTiDebugControl::Session::PushReply(std::string text)
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_replies.push_back(CapReply(std::move(text)));
    m_changed.notify_all();
}

void CTiDebugControl::Session::CheckStepTimer()
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_stepWaiting && std::chrono::steady_clock::now() >= m_stepDeadline) {
        m_stepWaiting = false;
        m_replies.push_back("[running]");
        m_changed.notify_all();
    }
}

// Sends one request and waits for the response with its id. The caller owns the returned object
// and must drop it, and must not use params again. Null means closed, stopped, not sent, timed out
// or refused; error is written for a refusal alone, so callers can tell that case apart.
json_t* CTiDebugControl::Session::Request(const char* method, json_t* params, std::string* error)
{
    int64_t id;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_closed) {
            json_decref(params);
            return nullptr;
        }
        id = m_nextId++;
        // Registered before sending, since the response may arrive before SendLine returns and
        // HandleLine drops ids nobody waits for.
        m_waiting.insert(id);
    }
    // The "o" format takes over the reference to params. When params is null, as after a json_pack
    // given text that is not UTF-8, this pack fails too and nothing is sent.
    json_t* message = json_pack("{s:I,s:s,s:o}", "id", static_cast<json_int_t>(id), "method", method, "params", params);
    char* text = message ? json_dumps(message, JSON_COMPACT) : nullptr;
    json_decref(message);
    const bool sent = text && m_channel.SendLine(text);
    free(text);

    std::unique_lock<std::mutex> hold(m_lock);
    if (sent) {
        m_changed.wait_for(hold, std::chrono::milliseconds(kResponseMs),
                           [&] { return m_responses.count(id) || m_closed || m_stop; });
    }
    m_waiting.erase(id);
    auto found = m_responses.find(id);
    if (found == m_responses.end())
        return nullptr;
    json_t* response = found->second;
    m_responses.erase(found);
    hold.unlock();
    json_t* failure = json_object_get(response, "error");
    if (failure) {
        if (error)
            *error = Text(failure, "message");
        json_decref(response);
        return nullptr;
    }
    return response;
}

void CTiDebugControl::Session::RunCommand(const std::string& text)
{
    std::unique_lock<std::mutex> commands(m_commandLock);
    {
        std::unique_lock<std::mutex> hold(m_lock);
        m_changed.wait(hold, [this] { return m_ready || m_closed || !m_started || m_stop; });
        // "continue" promises no reply, so on an ended run it stays silent, while any other
        // command gets an error for the IDE's reply reader.
        if (!m_ready || m_closed) {
            if (text != "continue")
                m_replies.push_back("[error] no debug run");
            return;
        }
    }
    std::optional<std::string> reply = Execute(ParseCommand(text));
    if (reply)
        PushReply(std::move(*reply));
}

std::string CTiDebugControl::Session::SetBreakpoint(const std::string& url, int line, int column,
                                                    std::string& protocolId)
{
    json_t* params = json_pack("{s:s,s:i,s:i}", "url", url.c_str(), "lineNumber", line - 1, "columnNumber", column - 1);
    std::string error = "no answer";
    json_t* response = Request("Debugger.setBreakpointByUrl", params, &error);
    if (!response)
        return "[error] " + error;
    protocolId = Text(json_object_get(response, "result"), "breakpointId");
    json_decref(response);
    return std::string();
}

// Returns the reply for the caller to queue, or nullopt when it has none to give: for "continue",
// and for a step whose answer is left to OnPaused or CheckStepTimer.
std::optional<std::string> CTiDebugControl::Session::Execute(const Command& command)
{
    switch (command.kind) {
    case CommandKind::SetBreakpoint: {
        Breakpoint breakpoint{"", command.url, command.line, command.column, true};
        const std::string failure = SetBreakpoint(command.url, command.line, command.column, breakpoint.protocolId);
        if (!failure.empty())
            return failure;
        std::lock_guard<std::mutex> hold(m_lock);
        const int number = ++m_breakpointCount;
        m_breakpoints[number] = breakpoint;
        // The line as the IDE asked for it, even when the runtime moved the
        // breakpoint to the next line it can stop on.
        return "set breakpoint #" + std::to_string(number) + "," + command.url + "," + std::to_string(command.line);
    }
    case CommandKind::ClearBreakpoint:
    case CommandKind::DisableBreakpoint:
    case CommandKind::EnableBreakpoint: {
        Breakpoint breakpoint;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            auto found = m_breakpoints.find(command.number);
            if (found == m_breakpoints.end())
                return "[error] no breakpoint #" + std::to_string(command.number);
            // Worked on as a copy, because m_lock must be released for the request; the changed
            // copy is written back below.
            breakpoint = found->second;
        }
        const bool wantEnabled = command.kind == CommandKind::EnableBreakpoint;
        // Disabling removes the breakpoint from the runtime and keeps the record here; enabling
        // sets it anew and gets a fresh protocol id under the old number. After "dis 2", a "d 2"
        // sends no request and just erases the record.
        if (breakpoint.enabled && !wantEnabled) {
            json_decref(Request("Debugger.removeBreakpoint",
                                json_pack("{s:s}", "breakpointId", breakpoint.protocolId.c_str())));
            breakpoint.enabled = false;
        } else if (!breakpoint.enabled && wantEnabled) {
            const std::string failure =
                SetBreakpoint(breakpoint.url, breakpoint.line, breakpoint.column, breakpoint.protocolId);
            if (!failure.empty())
                return failure;
            breakpoint.enabled = true;
        }
        std::lock_guard<std::mutex> hold(m_lock);
        if (command.kind == CommandKind::ClearBreakpoint) {
            m_breakpoints.erase(command.number);
            return "cleared breakpoint #" + std::to_string(command.number);
        }
        m_breakpoints[command.number] = breakpoint;
        return std::string("successfully changed breakpoint");
    }
    case CommandKind::Continue:
        json_decref(Request("Debugger.resume", json_object()));
        return std::nullopt;
    case CommandKind::StepInto:
    case CommandKind::StepOver:
    case CommandKind::StepOut: {
        const char* method = command.kind == CommandKind::StepInto  ? "Debugger.stepInto"
                             : command.kind == CommandKind::StepOver ? "Debugger.stepOver"
                                                                     : "Debugger.stepOut";
        {
            std::lock_guard<std::mutex> hold(m_lock);
            if (!m_paused)
                return std::string("[error] not stopped");
            // Armed before the request: the pause may come before its
            // response.
            m_stepWaiting = true;
            m_stepDeadline = std::chrono::steady_clock::now() + kStepWait;
        }
        std::string error;
        json_t* response = Request(method, json_object(), &error);
        if (!response) {
            std::lock_guard<std::mutex> hold(m_lock);
            // error is filled when the runtime refused the step. If m_stepWaiting is already
            // false, a stop or "[running]" has answered the command. Without a refusal the answer
            // is left to the stop or the timer.
            if (m_stepWaiting && !error.empty()) {
                m_stepWaiting = false;
                return "[error] " + error;
            }
        }
        json_decref(response);
        return std::nullopt;
    }
    case CommandKind::SelectFrame: {
        std::lock_guard<std::mutex> hold(m_lock);
        // The number cannot be negative, as ParseCommand takes digits alone, so the cast keeps its
        // value. The choice holds for Scope and Evaluate until the next pause sets it back to 0.
        if (!m_paused || static_cast<size_t>(command.number) >= m_frames.size())
            return "[error] no frame " + std::to_string(command.number);
        m_selectedFrame = static_cast<size_t>(command.number);
        return "[active call stack]\n" + std::to_string(command.number);
    }
    case CommandKind::Backtrace:
        return Backtrace();
    case CommandKind::Scope:
        return Scope();
    case CommandKind::Request:
        return Evaluate(command);
    case CommandKind::Unknown:
        break;
    }
    return std::string("[error] unknown command");
}

const std::string& CTiDebugControl::Session::ScriptSource(const std::string& scriptId)
{
    {
        std::lock_guard<std::mutex> hold(m_lock);
        // Sources are cached for the pause, so several frames of one script cost one request. A
        // failed fetch is kept as empty text and is not repeated during the pause.
        auto found = m_sources.find(scriptId);
        if (found != m_sources.end())
            return found->second;
    }
    json_t* response = Request("Debugger.getScriptSource", json_pack("{s:s}", "scriptId", scriptId.c_str()));
    std::string source = response ? Text(json_object_get(response, "result"), "scriptSource") : std::string();
    json_decref(response);
    std::lock_guard<std::mutex> hold(m_lock);
    return m_sources[scriptId] = std::move(source);
}

std::string CTiDebugControl::Session::Backtrace()
{
    std::vector<Frame> frames;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_paused)
            frames = m_frames;
    }
    std::string text = "[call stack]\n";
    for (const Frame& frame : frames) {
        const std::string source = ScriptSource(frame.scriptId);
        // With a known local scope the source runs from that scope's start to its end; otherwise
        // it starts at the stop position and the end is a default Position.
        const Position& start = frame.localObjectId.empty() || frame.localStart.line < 0 ? frame.at : frame.localStart;
        const Position& end = frame.localObjectId.empty() || frame.localStart.line < 0 ? Position{} : frame.localEnd;
        text += frame.functionName + "|" + frame.url + "|" + std::to_string(frame.at.line) + "\n";
        text += FrameSource(source, start.line, start.column, end.line, end.column);
        text += std::string(kFrameEnd) + "\n";
        if (text.size() > kMaxReply)
            break;
    }
    return text;
}

size_t CTiDebugControl::Session::CountOwnProperties(const std::string& objectId)
{
    json_t* response = Request("Runtime.getProperties",
                               json_pack("{s:s,s:b}", "objectId", objectId.c_str(), "ownProperties", 1));
    size_t count = 0;
    size_t index;
    json_t* entry;
    json_array_foreach(json_object_get(json_object_get(response, "result"), "result"), index, entry) {
        // The same filter as in NamedValues, so the count agrees with what listing the object
        // shows, unless that list is cut short. Accessors carry no "value" and are left out, and
        // so is the prototype link.
        if (json_object_get(entry, "value") && Text(entry, "name") != "__proto__")
            ++count;
    }
    json_decref(response);
    return count;
}

std::string CTiDebugControl::Session::ValueText(json_t* remote)
{
    const std::string type = Text(remote, "type");
    const std::string description = Text(remote, "description");
    json_t* value = json_object_get(remote, "value");
    if (type == "string")
        return json_string_value(value) ? json_string_value(value) : "";
    if (type == "undefined")
        return "undefined";
    if (type == "boolean")
        return json_is_true(value) ? "true" : "false";
    // NaN, Infinity and -0 have no JSON form, so the description is preferred, and the value is
    // printed when it is missing.
    if (type == "number" || type == "bigint" || type == "symbol")
        return !description.empty() ? description : NumberText(value);
    if (type == "function")
        return FunctionValue(description);
    if (type == "object") {
        const std::string objectId = Text(remote, "objectId");
        if (Text(remote, "subtype") == "null" || objectId.empty())
            return "null";
        // Counted before m_lock is taken, because counting is a request. The handle stored for the
        // id lets a later command such as "variableset o3#17" list the object.
        const size_t count = CountOwnProperties(objectId);
        std::lock_guard<std::mutex> hold(m_lock);
        return ObjectValue(count, m_handles.Add(objectId));
    }
    return description;
}

std::string CTiDebugControl::Session::NamedValues(const std::string& objectId)
{
    json_t* response = Request("Runtime.getProperties",
                               json_pack("{s:s,s:b}", "objectId", objectId.c_str(), "ownProperties", 1));
    std::string lines;
    size_t index;
    json_t* entry;
    json_array_foreach(json_object_get(json_object_get(response, "result"), "result"), index, entry) {
        json_t* value = json_object_get(entry, "value");
        const std::string name = Text(entry, "name");
        if (!value || name == "__proto__")
            continue;
        // An object value costs one more request, through CountOwnProperties, so stopping at the
        // size limit also saves round trips.
        lines += NamedValueLine(name, ValueText(value));
        if (lines.size() > kMaxReply)
            break;
    }
    json_decref(response);
    return lines;
}

std::string CTiDebugControl::Session::Scope()
{
    std::string objectId;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (!m_paused || m_selectedFrame >= m_frames.size())
            return "[error] not stopped";
        objectId = m_frames[m_selectedFrame].localObjectId;
    }
    return "#00 Local\n" + (objectId.empty() ? std::string() : NamedValues(objectId));
}

std::string CTiDebugControl::Session::Evaluate(const Command& command)
{
    const std::string& kind = command.requestKind;
    const std::string valueHead = "[object value]\n" + kind + "\n";
    const std::string propertyHead = "[object property]\n" + kind + "\n";
    if (command.isHandle) {
        if (IsTypeRequest(kind))
            return valueHead;
        std::string objectId;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            objectId = m_handles.Find(command.handle);
        }
        return propertyHead + (objectId.empty() ? std::string() : NamedValues(objectId));
    }
    std::string callFrameId;
    {
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_paused && m_selectedFrame < m_frames.size())
            callFrameId = m_frames[m_selectedFrame].callFrameId;
    }
    // Not being stopped is treated like an undefined value: response stays null, the lookups pass
    // it on and undefinedValue becomes true. In silent mode a throwing expression neither pauses
    // the runtime nor is reported by it as an uncaught exception.
    json_t* response = callFrameId.empty()
                           ? nullptr
                           : Request("Debugger.evaluateOnCallFrame",
                                     json_pack("{s:s,s:s,s:b}", "callFrameId", callFrameId.c_str(), "expression",
                                               command.target.c_str(), "silent", 1));
    json_t* result = json_object_get(response, "result");
    json_t* remote = json_object_get(result, "result");
    const bool undefinedValue = !remote || json_object_get(result, "exceptionDetails") ||
                                Text(remote, "type") == "undefined";
    std::string reply;
    if (undefinedValue) {
        // Only the watch pane reads "[undefined]"; the variables pane's
        // chain goes on with an empty value.
        reply = kind == "watch" ? std::string("[undefined]") : valueHead;
    } else if (!IsTypeRequest(kind) && Text(remote, "type") == "object" && Text(remote, "subtype") != "null" &&
               !Text(remote, "objectId").empty()) {
        reply = propertyHead + NamedValues(Text(remote, "objectId"));
    } else if (IsTypeRequest(kind) && Text(remote, "type") == "object") {
        reply = valueHead + EscapeValue(Text(remote, "description"));
    } else {
        // Left here are plain values and functions, and null for a kind without the 2. If n is 5,
        // "watchset n" and "watch2set n" both end in 5; for an object the first lists properties
        // and the second gives its description.
        reply = valueHead + EscapeValue(ValueText(remote));
    }
    json_decref(response);
    return reply;
}

const char* CTiDebugControl::Session::NextReply()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_reply.clear();
    if (!m_replies.empty()) {
        // Kept in a member, because the returned pointer must outlive this call; the next call
        // overwrites it.
        m_reply = std::move(m_replies.front());
        m_replies.pop_front();
    }
    return m_reply.c_str();
}

void CTiDebugControl::Session::Run()
{
    // The timer is checked before the end test, so a "[running]" that is due is queued and keeps
    // the run from ending until it is read.
    CheckStepTimer();
    std::unique_lock<std::mutex> hold(m_lock);
    if (!m_started || m_terminated)
        return;
    // Closing alone does not end the run: replies still queued are delivered first, and
    // m_terminated is set by a later call that finds none.
    if (m_closed && m_replies.empty()) {
        m_terminated = true;
        return;
    }
    if (m_replies.empty())
        m_changed.wait_for(hold, std::chrono::milliseconds(20));
}

bool CTiDebugControl::Session::IsRunning()
{
    std::lock_guard<std::mutex> hold(m_lock);
    // Start already sets m_running, so this is true while still connecting; it turns false at a
    // pause or once Run has ended the run.
    return m_running && !m_terminated;
}

bool CTiDebugControl::Session::IsTerminate()
{
    std::lock_guard<std::mutex> hold(m_lock);
    return m_terminated;
}
