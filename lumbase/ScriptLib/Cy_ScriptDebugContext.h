// Cy_ScriptDebugContext: the engine's side of a script debugger. The
// interpreter reports frame entries, lines and frame exits to the installed
// context and, while the debugger holds it, waits there and answers the
// debugger's questions (call stack, watch expressions).
//
// Cy_ScriptDebugContextImpl links the context to a debugger in another
// process through one shared block "QdDebug_<id>" and two auto-reset events,
// "QdEventC_<id>" (debugger to engine) and "QdEventS_<id>" (engine to
// debugger). The debugger creates all three (exclusively) and hands the id
// to the debugged process; the engine only opens them, and trusts them only
// when they belong to its own user and nobody else may open them.
//
// The block, 32-bit little-endian integers and zero-terminated texts:
//
//   offset  size  written by  content
//   0       4     debugger    command (1 resume, 2 call stack, 3 watch,
//                             6 set active frame, 13 start, 14 end)
//   4       4     debugger    argument
//   128     384   debugger    text: the watch expression (the engine writes
//                             the file name of answer 11 here)
//   512     4     engine      command (7 line, 8 entry, 9 exit, 10 watch,
//                             11 call stack, 12 active frame, 13 start,
//                             14 end)
//   516     4     engine      argument
//   520     120   engine      line as decimal text (answer 11)
//   640     384   engine      text
//
// Each side writes its own half and then sets its event. Texts read from the
// debugger are taken only up to their room, so a peer that writes no
// terminator cannot make the engine read past the block.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace plat {
class NamedEvent;
class SharedMemory;
}  // namespace plat

class Cy_JFunctionObject;

// One active script frame, innermost last on the context's stack.
class Cy_ScriptCallStackInfo : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override;

    Cy_XString fileName;
    int32_t line = -1;
    // "name(a=1, b=undefined)" for a function frame ("get " / "set " before
    // an accessor's); empty for top-level code.
    Cy_XString description;
    // What a watch expression runs in; not owned.
    Cy_Object* owner = nullptr;
    Cy_JFunctionObject* function = nullptr;
    Cy_Object* thisObject = nullptr;
};

// The result of WaitEvent.
enum _CY_DEBUGWAIT : int32_t {
    CY_DEBUGWAIT_TIMEOUT = -1,
    CY_DEBUGWAIT_NOLINK = 0,
    CY_DEBUGWAIT_RESUME = 1,
    CY_DEBUGWAIT_SERVED = 2,
};

enum : int32_t {
    CY_DEBUGCMD_RESUME = 1,
    CY_DEBUGCMD_REQ_CALLSTACK = 2,
    CY_DEBUGCMD_REQ_WATCH = 3,
    CY_DEBUGCMD_SET_ACTIVE_CALLSTACK = 6,
    CY_DEBUGCMD_GO = 7,
    CY_DEBUGCMD_STEP_INTO = 8,
    CY_DEBUGCMD_STEP_OUT = 9,
    CY_DEBUGCMD_WATCH = 10,
    CY_DEBUGCMD_CALLSTACK = 11,
    CY_DEBUGCMD_ACTIVE_CALLSTACK = 12,
    CY_DEBUGCMD_START = 13,
    CY_DEBUGCMD_END = 14,
};

// Offsets and sizes of the shared block.
inline constexpr int CY_DEBUG_BLOCK_SIZE = 1024;
inline constexpr int CY_DEBUG_IDE_COMMAND = 0;
inline constexpr int CY_DEBUG_IDE_ARGUMENT = 4;
inline constexpr int CY_DEBUG_IDE_TEXT = 128;
inline constexpr int CY_DEBUG_ENGINE_COMMAND = 512;
inline constexpr int CY_DEBUG_ENGINE_ARGUMENT = 516;
inline constexpr int CY_DEBUG_ENGINE_LINE = 520;
inline constexpr int CY_DEBUG_ENGINE_TEXT = 640;
inline constexpr int CY_DEBUG_TEXT_ROOM = 384;
inline constexpr int CY_DEBUG_LINE_ROOM = 120;

class Cy_ScriptDebugContext {
public:
    Cy_ScriptDebugContext() = default;
    virtual ~Cy_ScriptDebugContext();
    Cy_ScriptDebugContext(const Cy_ScriptDebugContext&) = delete;
    Cy_ScriptDebugContext& operator=(const Cy_ScriptDebugContext&) = delete;

    // The one context of the process (null: none). A host installs it before
    // its scripts run and removes it after they stop.
    // Read inline: every script run asks.
    static Cy_ScriptDebugContext* GetDebugContext() { return s_current.load(); }
    static void SetDebugContext(Cy_ScriptDebugContext* context);

    virtual int Initialize() { return 1; }
    virtual int Finalize() { return 1; }
    virtual int WaitEvent(int milliseconds) { return 0; }
    // The innermost frame's line (the active frame becomes the innermost);
    // 0 without a frame.
    virtual int SetLastLine(int line);
    virtual void Lock() {}
    virtual void Unlock() {}
    virtual int DebugGo() { return 0; }
    virtual int DebugStepInto() { return 0; }
    virtual int DebugStepOut() { return 0; }
    virtual int GetCallStackInfo(int level) { return 0; }
    virtual int GetAutoVariableList(int level) { return 0; }
    virtual int GetWatchExpression(const Cy_XString& expression, int n) { return 0; }

    // The active frame: the innermost with index -1, else the level counted
    // from the innermost; null when there is none.
    Cy_ScriptCallStackInfo* GetActiveCallStack() const;
    int GetActiveIndex() const { return m_active; }
    int GetCallStackCount() const { return int(m_stack.size()); }
    Cy_ScriptCallStackInfo* GetCallStackAt(int level) const;

    // The interpreter's side: a frame starts and ends (under Lock).
    void PushFrame(Cy_ScriptCallStackInfo* frame);
    void PopFrame();
    Cy_ScriptCallStackInfo* Innermost() const { return m_stack.empty() ? nullptr : m_stack.back().Get(); }

protected:
    // A level from 0 to count - 1 becomes the active index, anything else
    // -1; 1.
    virtual int SetActiveCallStack(int level);

    std::vector<Cy_ObjectPtrT<Cy_ScriptCallStackInfo>> m_stack;
    int m_active = -1;

private:
    static std::atomic<Cy_ScriptDebugContext*> s_current;
};

class Cy_ScriptDebugContextImpl : public Cy_ScriptDebugContext {
public:
    Cy_ScriptDebugContextImpl();
    ~Cy_ScriptDebugContextImpl() override;

    // Stores the channel id and opens the link. The id is the debugger's
    // decimal text (1 to 10 digits); anything else is refused (0).
    int InitializeNames(const Cy_XString& id);
    // Opens the debugger's events and block; 1 when all three opened.
    int Initialize() override;
    // The start handshake: sends 13 with a nonce from the system's random
    // source and waits up to 2 s for the debugger to echo it. 1 when it did.
    int IsDebugEnable();
    // Sends 14 in both halves, gives the debugger a moment and closes the
    // link; 0 without a link.
    int Finalize() override;
    // Waits for the debugger and serves what it asked. A positive time gives
    // -1 when nothing came; otherwise the wait goes on in one-second slices
    // while the debugger's process lives, and ends as a resume (1) once it
    // is gone instead of waiting forever.
    int WaitEvent(int milliseconds) override;
    void Lock() override { m_lock.lock(); }
    void Unlock() override { m_lock.unlock(); }
    void SetResponseEvent();
    int DebugGo() override;
    int DebugStepInto() override;
    int DebugStepOut() override;
    int GetCallStackInfo(int level) override;
    int GetAutoVariableList(int level) override { return 1; }
    // The expression runs in the active frame and may read, never change,
    // what it names: assignments, increments, declarations, delete, new and
    // calls fail there.
    int GetWatchExpression(const Cy_XString& expression, int n) override;

protected:
    int SetActiveCallStack(int level) override;

private:
    int SendPosition(int32_t command);
    void Close();
    unsigned char* Block() const;
    void PutInt(int offset, int32_t value);
    int32_t GetInt(int offset) const;
    void PutText(int offset, int room, const char* text);

    std::recursive_mutex m_lock;
    std::unique_ptr<plat::SharedMemory> m_block;
    std::unique_ptr<plat::NamedEvent> m_fromDebugger;  // C
    std::unique_ptr<plat::NamedEvent> m_toDebugger;    // S
    Cy_XString m_id;
    uint32_t m_peer = 0;
};
