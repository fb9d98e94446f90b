// The session behind CTiDebugControl: one debug run at a time.
//
// Threads inside one run:
//   starter   connects (50 ms apart, 10 s at most), checks the listener's
//             owner, starts the reader, then enables the runtime and the
//             debugger, runs the first command and lets the scripts go.
//   reader    reads the session's lines: responses wake the command that
//             waits for them, events become stop replies and state.
//   callers   DebugCommand runs one command at a time on its caller's
//             thread (m_commandLock), waiting for the responses it needs.
// m_lock guards the reply queue and the run's state; the reader never waits
// on a command, so a command waiting for a response always gets it or
// learns that the connection ended.
#pragma once

#include "lumdebugctl/CTiDebugControl.h"
#include "lumdebugctl/CommandMap.h"
#include "lumdebugctl/DebugChannel.h"
#include "lumdebugctl/ObjectHandles.h"

#include <jansson.h>
#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct CTiDebugControl::Session {
    Session();
    ~Session();

    bool Start(int port, const std::string& firstCommand);
    void RunCommand(const std::string& text);
    const char* NextReply();
    void Run();
    bool IsRunning();
    bool IsTerminate();

    void SetRuntimeProcess(pid_t pid) { m_runtimePid = pid; }
    void SetTrustedUser(uid_t uid) { m_trustedUid = uid; }

    // One inbound line as the reader handles it (the fuzz target's door).
    void HandleLine(const std::string& line);

private:
    struct Breakpoint {
        std::string protocolId;
        std::string url;
        int line = 0;
        int column = 0;
        bool enabled = true;
    };
    struct Position {
        int line = -1;
        int column = 0;
    };
    struct Frame {
        std::string callFrameId;
        std::string functionName;
        std::string url;
        std::string scriptId;
        Position at;
        std::string localObjectId; // the first "local" scope; "" when none
        Position localStart, localEnd;
    };

    void EndRun();
    void StarterThread(int port, std::string firstCommand);
    void ReaderThread();
    void PushReply(std::string text);
    void CheckStepTimer();
    void OnPaused(json_t* params);

    // Sends a request and waits for its response (null on an error, a
    // time-out or the end of the connection); error takes the message.
    json_t* Request(const char* method, json_t* params, std::string* error = nullptr);
    std::optional<std::string> Execute(const lumdebugctl::Command& command);
    std::string SetBreakpoint(const std::string& url, int line, int column, std::string& protocolId);
    std::string NamedValues(const std::string& objectId);
    std::string ValueText(json_t* remote);
    size_t CountOwnProperties(const std::string& objectId);
    std::string Backtrace();
    std::string Scope();
    std::string Evaluate(const lumdebugctl::Command& command);
    const std::string& ScriptSource(const std::string& scriptId);

    lumdebugctl::DebugChannel m_channel;
    std::thread m_starter, m_reader;
    std::atomic<bool> m_stop{false};
    std::mutex m_commandLock;

    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_started = false;    // StartDebug was called for this run
    bool m_ready = false;      // the start sequence is done
    bool m_closed = false;     // the connection ended (or never came)
    bool m_terminated = true;  // no debug run
    bool m_running = true;
    bool m_stepWaiting = false;
    std::chrono::steady_clock::time_point m_stepDeadline;
    std::deque<std::string> m_replies;
    std::string m_reply;
    int64_t m_nextId = 1;
    std::set<int64_t> m_waiting;
    std::map<int64_t, json_t*> m_responses;
    std::map<std::string, std::string> m_scriptUrls;
    std::vector<Frame> m_frames;
    bool m_paused = false;
    size_t m_selectedFrame = 0;
    lumdebugctl::ObjectHandles m_handles;
    std::map<std::string, std::string> m_sources; // this pause's script sources
    std::map<int, Breakpoint> m_breakpoints;
    int m_breakpointCount = 0;

    pid_t m_runtimePid = 0;
    uid_t m_trustedUid;
};

struct DebugControlAccess {
    static CTiDebugControl::Session& Of(CTiDebugControl& control) { return *control.m_session; }
};
