// Cy_ScriptDebugControlImpl: the IDE's end of the debug channel. It creates
// the channel under the id it is given (the IDE's process id in decimal, which
// the engine checks for a live process), sends the requests, and runs a
// listener thread that turns each report of the engine into a call of the
// overridable operations. The layout of the shared block and the command
// codes are the engine end's (Cy_ScriptDebugContext.h): one layout for both.
//
// The protocol, one request outstanding at a time:
//   1. the engine writes its half of the block (from 512) and sets
//      "QdEventS_<id>"; the listener wakes, reads the report and calls the
//      matching operation;
//   2. the IDE writes its half (0 to 511) and sets "QdEventC_<id>"; the
//      engine answers with a report or goes on running.
// The IDE's Finalize writes 14 into both command words.
//
// A channel is made only under names of its own: names of the id that no
// open channel of this process holds (left by a debuggee that was killed)
// are removed first, and a name somebody holds after that fails the
// opening. Two channels of one id in one process do not open.
//
// Threads: requests come from the IDE's UI thread; the Response/Get
// operations run on the listener thread and must not call Finalize (it
// joins that thread). A derived controller calls Finalize in its own
// destructor, before its overrides go away.
#pragma once

#include "lumscripttool/Debug/Cy_ScriptDebugControl.h"

#include "lumbase/ScriptLib/Cy_ScriptDebugContext.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/thread/Cy_Thread.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace plat {
class NamedEvent;
class SharedMemory;
}  // namespace plat

class Cy_ScriptDebugControlImpl : public Cy_ScriptDebugControl {
public:
    Cy_ScriptDebugControlImpl();
    ~Cy_ScriptDebugControlImpl() override;

    // Stores the id and opens the channel (Initialize). An open channel
    // keeps its id: 0.
    int32_t InitializeNames(const Cy_XString& id);

    // Creates the two events and the block, all three new: a name that
    // exists already (another process could have planted it) fails, and
    // whatever this call made is let go again. 0 also for an empty id and
    // for a channel that is open already (it stays as it is).
    int32_t Initialize() override;
    // Writes 14 into both command words, stops and joins the listener and
    // closes the channel; 0 when it was closed.
    int32_t Finalize() override;

    // Echoes the engine's probe word.
    int32_t ResponseDebugStart() override;
    int32_t ResponseDebugEnd() override { return 1; }
    // Each lets the engine go on (command 1).
    int32_t ResponseDebugGo(const Cy_XString& script, int32_t line) override;
    int32_t ResponseDebugStepInto(const Cy_XString& script, int32_t line) override;
    int32_t ResponseDebugStepOut(const Cy_XString& script, int32_t line) override;

    int32_t RequestCallStackInfo(int32_t frame) override;
    // The channel has no command for it.
    int32_t RequestAutoVariableList(int32_t frame) override { return 0; }
    // The expression goes as its first 383 bytes, cut before a character
    // that would not fit whole.
    int32_t RequestWatchExpression(const Cy_XString& expression, int32_t member) override;
    int32_t SetActiveCallStack(int32_t frame) override;

    // Hooks for the IDE's controller.
    int32_t GetCallStackInfo(int32_t frame, const Cy_XString& function, const Cy_XString& script,
                             int32_t line) override
    {
        return 0;
    }
    int32_t GetAutoVariableList(int32_t frame, const Cy_XString& text) override { return 0; }
    int32_t GetWatchExpression(const Cy_XString& expression, int32_t kindOrMember, const Cy_XString& text) override
    {
        return 0;
    }
    int32_t ResponseActiveCallStack(int32_t frame) override { return 0; }

    // Waits for a report (for callers that run no listener of their own).
    // With a positive time: -1 when nothing came in time or there is no
    // event. Otherwise (no limit; at once without an event), and after a
    // report, 1 while the channel runs and 0 once it was finalized.
    _CY_DEBUGWAIT WaitEvent(int32_t milliseconds);
    // Signals the request event, when there is one.
    void SetRequestEvent();

protected:
    // Calls the operation the report in block (1024 bytes laid out as the
    // channel's) asks for, with its texts copied out; 0 when the report
    // code asks for none.
    int32_t DispatchReport(const unsigned char* block);
    // Whether the listener thread still runs.
    bool IsListening() const { return m_listener.IsRunning(); }

private:
    static uint32_t ListenerMain(void* self);
    void Listen();
    // The block's view, null while closed.
    unsigned char* Block() const { return m_view; }
    int32_t Send(int32_t command);
    void Close();

    std::unique_ptr<plat::SharedMemory> m_block;
    unsigned char* m_view = nullptr;
    std::unique_ptr<plat::NamedEvent> m_requestEvent;  // IDE to engine
    std::unique_ptr<plat::NamedEvent> m_reportEvent;   // engine to IDE
    Cy_XString m_id;
    // The id this channel holds in the process while open.
    std::string m_claimedId;
    // Written by Finalize on the UI thread, read by the listener.
    std::atomic<int32_t> m_running{0};
    Cy_Thread m_listener;
};
