// The IDE's end of the debug channel: creating and closing the channel, the
// requests, and the listener that reads the engine's reports.
#include "lumscripttool/Debug/Cy_ScriptDebugControlImpl.h"

#include "platform/error/LastError.h"
#include "platform/ipc/NamedEvent.h"
#include "platform/ipc/SharedMemory.h"
#include "platform/sync/Wait.h"

#include <charconv>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

namespace {

// The block is shared with another process, which may write it at any time:
// every byte goes through an atomic access, and the events order the
// halves.
uint8_t LoadByte(const unsigned char* at) { return __atomic_load_n(at, __ATOMIC_RELAXED); }

void StoreByte(unsigned char* at, uint8_t value) { __atomic_store_n(at, value, __ATOMIC_RELAXED); }

int32_t GetInt(const unsigned char* block, int offset)
{
    uint32_t bits = 0;
    for (int k = 0; k < 4; ++k)
        bits |= uint32_t(LoadByte(block + offset + k)) << (8 * k);
    return int32_t(bits);
}

void PutInt(unsigned char* block, int offset, int32_t value)
{
    const uint32_t bits = uint32_t(value);
    for (int k = 0; k < 4; ++k)
        StoreByte(block + offset + k, uint8_t(bits >> (8 * k)));
}

// A text the engine wrote, taken only up to its room less the last byte:
// whatever the peer left in that byte, the copy ends there.
Cy_XString GetText(const unsigned char* block, int offset, int room)
{
    char text[CY_DEBUG_TEXT_ROOM];
    int length = 0;
    while (length < room - 1 && (text[length] = char(LoadByte(block + offset + length))) != 0)
        ++length;
    return Cy_XString(text, length);
}

// The text, cut to room - 1 bytes at a character's start, then zeros to the
// end of the room.
void PutText(unsigned char* block, int offset, int room, const Cy_XString& value)
{
    const char* text = value.GetString();
    size_t length = std::strlen(text);
    if (length > size_t(room - 1)) {
        length = size_t(room - 1);
        while (length > 0 && (uint8_t(text[length]) & 0xC0) == 0x80)
            --length;
    }
    for (size_t k = 0; k < size_t(room); ++k)
        StoreByte(block + offset + k, k < length ? uint8_t(text[k]) : 0);
}

// The engine writes the line as decimal text; anything else reads as 0.
int32_t GetLine(const unsigned char* block)
{
    const Cy_XString text = GetText(block, CY_DEBUG_ENGINE_LINE, CY_DEBUG_LINE_ROOM);
    const char* begin = text.GetString();
    int32_t line = 0;
    if (std::from_chars(begin, begin + text.GetLength(), line).ec != std::errc())
        return 0;
    return line;
}

// A new object of the name, or nothing: one that existed is not ours to
// trust, and the handle that opened it is dropped again.
template <class Object, class... Args>
std::unique_ptr<Object> CreateNew(const std::string& name, Args... args)
{
    std::unique_ptr<Object> object = Object::Create(name.c_str(), args...);
    if (object && plat::GetLastError() == plat::ERROR_ALREADY_EXISTS)
        object.reset();
    return object;
}

// The ids of this process's open channels. Names are per user and the id
// is the IDE's process id, so names of an id no channel here holds open
// can only be left by a debuggee that died holding them (or planted by
// someone): they are removed before the channel is made anew.
std::mutex g_idsLock;
std::set<std::string> g_openIds;

bool ClaimId(const std::string& id)
{
    std::lock_guard<std::mutex> lock(g_idsLock);
    return g_openIds.insert(id).second;
}

void ReleaseId(const std::string& id)
{
    std::lock_guard<std::mutex> lock(g_idsLock);
    g_openIds.erase(id);
}

}  // namespace

Cy_ScriptDebugControlImpl::Cy_ScriptDebugControlImpl() = default;

Cy_ScriptDebugControlImpl::~Cy_ScriptDebugControlImpl()
{
    // Not through the table: a derived controller is gone by now.
    Cy_ScriptDebugControlImpl::Finalize();
}

int32_t Cy_ScriptDebugControlImpl::InitializeNames(const Cy_XString& id)
{
    if (Block())
        return 0;
    m_id = id;
    return Initialize();
}

int32_t Cy_ScriptDebugControlImpl::Initialize()
{
    if (m_id.IsEmpty() || Block())
        return 0;
    const std::string id = m_id.GetString();
    if (!ClaimId(id))
        return 0;
    m_claimedId = id;
    // Stale names go first. A name someone makes again in between still
    // fails the creation below.
    if (!plat::NamedEvent::Remove(("QdEventC_" + id).c_str()) ||
        !plat::NamedEvent::Remove(("QdEventS_" + id).c_str()) ||
        !plat::SharedMemory::Remove(("QdDebug_" + id).c_str())) {
        Close();
        return 0;
    }
    // Auto-reset, not signalled.
    if (!(m_requestEvent = CreateNew<plat::NamedEvent>("QdEventC_" + id, false, false)) ||
        !(m_reportEvent = CreateNew<plat::NamedEvent>("QdEventS_" + id, false, false)) ||
        !(m_block = CreateNew<plat::SharedMemory>("QdDebug_" + id, size_t(CY_DEBUG_BLOCK_SIZE))) ||
        m_block->Size() < size_t(CY_DEBUG_BLOCK_SIZE)) {
        Close();
        return 0;
    }
    m_view = static_cast<unsigned char*>(m_block->Data());
    std::memset(m_view, 0, CY_DEBUG_BLOCK_SIZE);
    if (m_listener.SetThreadFunc(&ListenerMain, this) != 0) {
        Close();
        return 0;
    }
    m_running.store(1);
    if (m_listener.BeginThread(0, 0) != 0) {
        m_running.store(0);
        Close();
        return 0;
    }
    return 1;
}

void Cy_ScriptDebugControlImpl::Close()
{
    m_requestEvent.reset();
    m_reportEvent.reset();
    m_view = nullptr;
    m_block.reset();
    if (!m_claimedId.empty()) {
        ReleaseId(m_claimedId);
        m_claimedId.clear();
    }
}

int32_t Cy_ScriptDebugControlImpl::Finalize()
{
    unsigned char* block = Block();
    if (!block)
        return 0;
    PutInt(block, CY_DEBUG_ENGINE_COMMAND, CY_DEBUGCMD_END);
    PutInt(block, CY_DEBUG_IDE_COMMAND, CY_DEBUGCMD_END);
    // The flag and the signal end the listener whatever it was doing: it
    // reads the flag after every wake, so the join below always returns.
    m_running.store(0);
    if (m_reportEvent)
        m_reportEvent->Set();
    m_listener.WaitThread();
    Close();
    return 1;
}

uint32_t Cy_ScriptDebugControlImpl::ListenerMain(void* self)
{
    static_cast<Cy_ScriptDebugControlImpl*>(self)->Listen();
    return 0;
}

void Cy_ScriptDebugControlImpl::Listen()
{
    // The events and the view stay open until Finalize has joined this
    // thread.
    while (m_running.load()) {
        m_reportEvent->Wait(plat::INFINITE);
        if (!m_running.load())
            break;
        DispatchReport(m_view);
    }
}

int32_t Cy_ScriptDebugControlImpl::DispatchReport(const unsigned char* block)
{
    const int32_t argument = GetInt(block, CY_DEBUG_ENGINE_ARGUMENT);
    switch (GetInt(block, CY_DEBUG_ENGINE_COMMAND)) {
    case CY_DEBUGCMD_GO:
        ResponseDebugGo(GetText(block, CY_DEBUG_ENGINE_TEXT, CY_DEBUG_TEXT_ROOM), argument);
        return 1;
    case CY_DEBUGCMD_STEP_INTO:
        ResponseDebugStepInto(GetText(block, CY_DEBUG_ENGINE_TEXT, CY_DEBUG_TEXT_ROOM), argument);
        return 1;
    case CY_DEBUGCMD_STEP_OUT:
        ResponseDebugStepOut(GetText(block, CY_DEBUG_ENGINE_TEXT, CY_DEBUG_TEXT_ROOM), argument);
        return 1;
    case CY_DEBUGCMD_WATCH:
        GetWatchExpression(GetText(block, CY_DEBUG_IDE_TEXT, CY_DEBUG_TEXT_ROOM), argument,
                           GetText(block, CY_DEBUG_ENGINE_TEXT, CY_DEBUG_TEXT_ROOM));
        return 1;
    case CY_DEBUGCMD_CALLSTACK:
        GetCallStackInfo(argument, GetText(block, CY_DEBUG_ENGINE_TEXT, CY_DEBUG_TEXT_ROOM),
                         GetText(block, CY_DEBUG_IDE_TEXT, CY_DEBUG_TEXT_ROOM), GetLine(block));
        return 1;
    case CY_DEBUGCMD_ACTIVE_CALLSTACK: ResponseActiveCallStack(argument); return 1;
    case CY_DEBUGCMD_START: ResponseDebugStart(); return 1;
    case CY_DEBUGCMD_END: ResponseDebugEnd(); return 1;
    default: return 0;
    }
}

int32_t Cy_ScriptDebugControlImpl::Send(int32_t command)
{
    PutInt(Block(), CY_DEBUG_IDE_COMMAND, command);
    SetRequestEvent();
    return 1;
}

void Cy_ScriptDebugControlImpl::SetRequestEvent()
{
    if (m_requestEvent)
        m_requestEvent->Set();
}

int32_t Cy_ScriptDebugControlImpl::ResponseDebugStart()
{
    unsigned char* block = Block();
    if (!block)
        return 0;
    // The engine checks the whole word it sent, so it goes back unread.
    PutInt(block, CY_DEBUG_IDE_ARGUMENT, GetInt(block, CY_DEBUG_ENGINE_ARGUMENT));
    return Send(CY_DEBUGCMD_START);
}

int32_t Cy_ScriptDebugControlImpl::ResponseDebugGo(const Cy_XString& script, int32_t line)
{
    return Block() ? Send(CY_DEBUGCMD_RESUME) : 0;
}

int32_t Cy_ScriptDebugControlImpl::ResponseDebugStepInto(const Cy_XString& script, int32_t line)
{
    return Block() ? Send(CY_DEBUGCMD_RESUME) : 0;
}

int32_t Cy_ScriptDebugControlImpl::ResponseDebugStepOut(const Cy_XString& script, int32_t line)
{
    return Block() ? Send(CY_DEBUGCMD_RESUME) : 0;
}

int32_t Cy_ScriptDebugControlImpl::RequestCallStackInfo(int32_t frame)
{
    unsigned char* block = Block();
    if (!block)
        return 0;
    PutInt(block, CY_DEBUG_IDE_ARGUMENT, frame);
    return Send(CY_DEBUGCMD_REQ_CALLSTACK);
}

int32_t Cy_ScriptDebugControlImpl::RequestWatchExpression(const Cy_XString& expression, int32_t member)
{
    unsigned char* block = Block();
    if (!block)
        return 0;
    PutInt(block, CY_DEBUG_IDE_ARGUMENT, member);
    PutText(block, CY_DEBUG_IDE_TEXT, CY_DEBUG_TEXT_ROOM, expression);
    return Send(CY_DEBUGCMD_REQ_WATCH);
}

int32_t Cy_ScriptDebugControlImpl::SetActiveCallStack(int32_t frame)
{
    unsigned char* block = Block();
    if (!block)
        return 0;
    PutInt(block, CY_DEBUG_IDE_ARGUMENT, frame);
    return Send(CY_DEBUGCMD_SET_ACTIVE_CALLSTACK);
}

_CY_DEBUGWAIT Cy_ScriptDebugControlImpl::WaitEvent(int32_t milliseconds)
{
    if (milliseconds > 0) {
        if (!m_reportEvent || m_reportEvent->Wait(uint32_t(milliseconds)) != plat::WAIT_OBJECT_0)
            return CY_DEBUGWAIT_TIMEOUT;
    } else if (m_reportEvent) {
        m_reportEvent->Wait(plat::INFINITE);
    }
    return m_running.load() ? CY_DEBUGWAIT_RESUME : CY_DEBUGWAIT_NOLINK;
}
