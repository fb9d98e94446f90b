// The debug context: the interface's frame stack, and the link to a
// debugger in another process over the shared block and the two events.
#include "lumbase/ScriptLib/Cy_ScriptDebugContext.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "platform/ipc/NamedEvent.h"
#include "platform/ipc/PeerProcess.h"
#include "platform/ipc/SharedMemory.h"
#include "platform/sync/Wait.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

CY_IMPLEMENT_TYPE(Cy_ScriptCallStackInfo, Cy_Object, "ScriptCallStackInfo")

const char* Cy_ScriptCallStackInfo::GetTypeName() const { return _TypeName(); }

// --- the interface -----------------------------------------------------------------------------

Cy_ScriptDebugContext::~Cy_ScriptDebugContext() = default;

std::atomic<Cy_ScriptDebugContext*> Cy_ScriptDebugContext::s_current{nullptr};

void Cy_ScriptDebugContext::SetDebugContext(Cy_ScriptDebugContext* context) { s_current.store(context); }

int Cy_ScriptDebugContext::SetLastLine(int line)
{
    m_active = -1;
    Cy_ScriptCallStackInfo* frame = Innermost();
    if (!frame)
        return 0;
    frame->line = line;
    return 1;
}

Cy_ScriptCallStackInfo* Cy_ScriptDebugContext::GetCallStackAt(int level) const
{
    const int count = int(m_stack.size());
    if (level < 0 || level >= count)
        return nullptr;
    return m_stack[size_t(count - level - 1)].Get();
}

Cy_ScriptCallStackInfo* Cy_ScriptDebugContext::GetActiveCallStack() const
{
    return m_active == -1 ? Innermost() : GetCallStackAt(m_active);
}

int Cy_ScriptDebugContext::SetActiveCallStack(int level)
{
    m_active = level >= 0 && level < int(m_stack.size()) ? level : -1;
    return 1;
}

void Cy_ScriptDebugContext::PushFrame(Cy_ScriptCallStackInfo* frame) { m_stack.emplace_back(frame); }

void Cy_ScriptDebugContext::PopFrame()
{
    if (!m_stack.empty())
        m_stack.pop_back();
    if (m_active >= int(m_stack.size()))
        m_active = -1;
}

// --- the link ----------------------------------------------------------------------------------

Cy_ScriptDebugContextImpl::Cy_ScriptDebugContextImpl() = default;

Cy_ScriptDebugContextImpl::~Cy_ScriptDebugContextImpl() { Close(); }

void Cy_ScriptDebugContextImpl::Close()
{
    m_fromDebugger.reset();
    m_toDebugger.reset();
    m_block.reset();
}

unsigned char* Cy_ScriptDebugContextImpl::Block() const
{
    return m_block ? static_cast<unsigned char*>(m_block->Data()) : nullptr;
}

void Cy_ScriptDebugContextImpl::PutInt(int offset, int32_t value)
{
    unsigned char* block = Block();
    if (!block)
        return;
    const uint32_t bits = uint32_t(value);
    for (int k = 0; k < 4; ++k)
        block[offset + k] = uint8_t(bits >> (8 * k));
}

int32_t Cy_ScriptDebugContextImpl::GetInt(int offset) const
{
    const unsigned char* block = Block();
    if (!block)
        return 0;
    uint32_t bits = 0;
    for (int k = 0; k < 4; ++k)
        bits |= uint32_t(block[offset + k]) << (8 * k);
    return int32_t(bits);
}

void Cy_ScriptDebugContextImpl::PutText(int offset, int room, const char* text)
{
    unsigned char* block = Block();
    const size_t length = text ? strnlen(text, size_t(room - 1)) : 0;
    std::memcpy(block + offset, text ? text : "", length);
    std::memset(block + offset + length, 0, size_t(room) - length);
}

int Cy_ScriptDebugContextImpl::InitializeNames(const Cy_XString& id)
{
    // The id becomes part of object names and names the debugger's process:
    // digits only.
    const char* text = id.GetString();
    const size_t length = std::strlen(text);
    if (length == 0 || length > 10 || std::strspn(text, "0123456789") != length)
        return 0;
    m_id = id;
    return Initialize();
}

int Cy_ScriptDebugContextImpl::Initialize()
{
    if (m_id.IsEmpty())
        return 0;
    Close();
    const std::string id = m_id.GetString();
    m_fromDebugger = plat::NamedEvent::Open(("QdEventC_" + id).c_str());
    m_toDebugger = plat::NamedEvent::Open(("QdEventS_" + id).c_str());
    m_block = plat::SharedMemory::Open(("QdDebug_" + id).c_str());
    if (!m_fromDebugger || !m_toDebugger || !m_block || m_block->Size() < size_t(CY_DEBUG_BLOCK_SIZE)) {
        Close();
        return 0;
    }
    m_peer = uint32_t(std::strtoul(id.c_str(), nullptr, 10));
    return 1;
}

void Cy_ScriptDebugContextImpl::SetResponseEvent()
{
    if (m_toDebugger)
        m_toDebugger->Set();
}

int Cy_ScriptDebugContextImpl::IsDebugEnable()
{
    if (!Block())
        return 0;
    uint32_t random = 0;
    if (!plat::SecureRandom32(random))
        return 0;
    const int32_t nonce = int32_t(random & 0x7FFFFFFF);
    PutInt(CY_DEBUG_ENGINE_COMMAND, CY_DEBUGCMD_START);
    PutInt(CY_DEBUG_ENGINE_ARGUMENT, nonce);
    PutInt(CY_DEBUG_IDE_COMMAND, 0);
    PutInt(CY_DEBUG_IDE_ARGUMENT, 0);
    SetResponseEvent();
    return WaitEvent(2000) == CY_DEBUGWAIT_RESUME && GetInt(CY_DEBUG_IDE_COMMAND) == CY_DEBUGCMD_START &&
           GetInt(CY_DEBUG_IDE_ARGUMENT) == nonce;
}

int Cy_ScriptDebugContextImpl::Finalize()
{
    if (!Block())
        return 0;
    PutInt(CY_DEBUG_IDE_COMMAND, CY_DEBUGCMD_END);
    PutInt(CY_DEBUG_ENGINE_COMMAND, CY_DEBUGCMD_END);
    SetResponseEvent();
    // The debugger reads the block before the engine lets go of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Close();
    return 1;
}

int Cy_ScriptDebugContextImpl::WaitEvent(int milliseconds)
{
    if (!Block())
        return CY_DEBUGWAIT_NOLINK;
    if (milliseconds > 0) {
        if (!m_fromDebugger || m_fromDebugger->Wait(uint32_t(milliseconds)) != plat::WAIT_OBJECT_0)
            return CY_DEBUGWAIT_TIMEOUT;
    } else {
        for (;;) {
            if (!m_fromDebugger)
                return CY_DEBUGWAIT_NOLINK;
            const uint32_t waited = m_fromDebugger->Wait(1000);
            if (waited == plat::WAIT_OBJECT_0)
                break;
            if (waited != plat::WAIT_TIMEOUT)
                return CY_DEBUGWAIT_NOLINK;
            // A debugger that is gone never answers: the link closes and the
            // script goes on.
            if (!plat::ProcessExists(m_peer)) {
                Close();
                return CY_DEBUGWAIT_RESUME;
            }
        }
    }
    switch (GetInt(CY_DEBUG_IDE_COMMAND)) {
    case CY_DEBUGCMD_RESUME:
    case CY_DEBUGCMD_START:
    case CY_DEBUGCMD_END: return CY_DEBUGWAIT_RESUME;
    case CY_DEBUGCMD_REQ_CALLSTACK:
        return GetCallStackInfo(GetInt(CY_DEBUG_IDE_ARGUMENT)) == 1 ? CY_DEBUGWAIT_SERVED : CY_DEBUGWAIT_NOLINK;
    case CY_DEBUGCMD_REQ_WATCH: {
        char expression[CY_DEBUG_TEXT_ROOM];
        std::memcpy(expression, Block() + CY_DEBUG_IDE_TEXT, sizeof expression - 1);
        expression[sizeof expression - 1] = 0;
        return GetWatchExpression(Cy_XString(expression), GetInt(CY_DEBUG_IDE_ARGUMENT)) == 1 ? CY_DEBUGWAIT_SERVED
                                                                                              : CY_DEBUGWAIT_NOLINK;
    }
    case CY_DEBUGCMD_SET_ACTIVE_CALLSTACK:
        return SetActiveCallStack(GetInt(CY_DEBUG_IDE_ARGUMENT)) == 1 ? CY_DEBUGWAIT_SERVED : CY_DEBUGWAIT_NOLINK;
    default: return CY_DEBUGWAIT_SERVED;
    }
}

int Cy_ScriptDebugContextImpl::SendPosition(int32_t command)
{
    Cy_ScriptDebugContext::SetActiveCallStack(-1);
    Cy_ScriptCallStackInfo* frame = Innermost();
    if (!Block() || !frame)
        return 0;
    PutInt(CY_DEBUG_ENGINE_COMMAND, command);
    PutInt(CY_DEBUG_ENGINE_ARGUMENT, frame->line);
    PutText(CY_DEBUG_ENGINE_TEXT, CY_DEBUG_TEXT_ROOM, frame->fileName.GetString());
    SetResponseEvent();
    return 1;
}

int Cy_ScriptDebugContextImpl::DebugGo() { return SendPosition(CY_DEBUGCMD_GO); }

int Cy_ScriptDebugContextImpl::DebugStepInto()
{
    if (!SendPosition(CY_DEBUGCMD_STEP_INTO))
        return 0;
    return WaitEvent(0) == CY_DEBUGWAIT_RESUME;
}

int Cy_ScriptDebugContextImpl::DebugStepOut()
{
    if (!SendPosition(CY_DEBUGCMD_STEP_OUT))
        return 0;
    return WaitEvent(0) == CY_DEBUGWAIT_RESUME;
}

int Cy_ScriptDebugContextImpl::GetCallStackInfo(int level)
{
    if (!Block())
        return 0;
    PutInt(CY_DEBUG_ENGINE_COMMAND, CY_DEBUGCMD_CALLSTACK);
    PutInt(CY_DEBUG_ENGINE_ARGUMENT, level);
    if (level < 0 || level >= GetCallStackCount()) {
        PutText(CY_DEBUG_IDE_TEXT, CY_DEBUG_TEXT_ROOM, "");
        PutText(CY_DEBUG_ENGINE_LINE, CY_DEBUG_LINE_ROOM, "");
        PutText(CY_DEBUG_ENGINE_TEXT, CY_DEBUG_TEXT_ROOM, "");
    } else {
        Cy_ScriptCallStackInfo* frame = GetCallStackAt(level);
        if (!frame)
            return 0;
        char line[16];
        std::snprintf(line, sizeof line, "%d", int(frame->line));
        PutText(CY_DEBUG_ENGINE_TEXT, CY_DEBUG_TEXT_ROOM, frame->description.GetString());
        PutText(CY_DEBUG_IDE_TEXT, CY_DEBUG_TEXT_ROOM, frame->fileName.GetString());
        PutText(CY_DEBUG_ENGINE_LINE, CY_DEBUG_LINE_ROOM, line);
    }
    SetResponseEvent();
    return 1;
}

int Cy_ScriptDebugContextImpl::SetActiveCallStack(int level)
{
    Cy_ScriptDebugContext::SetActiveCallStack(level);
    if (!Block())
        return 0;
    PutInt(CY_DEBUG_ENGINE_COMMAND, CY_DEBUGCMD_ACTIVE_CALLSTACK);
    PutInt(CY_DEBUG_ENGINE_ARGUMENT, m_active);
    SetResponseEvent();
    return 1;
}

int Cy_ScriptDebugContextImpl::GetWatchExpression(const Cy_XString& expression, int n)
{
    if (!Block())
        return 0;
    Cy_Variant value;
    int32_t status = CY_NOT_FOUND;
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
    if (module) {
        module->SetScriptInfo(Cy_XString(), expression.GetString(), expression.GetLength(), 0, 0);
        status = module->ParseScript(nullptr);
        if (status == 0)
            status = module->ExecuteGetWatchScript(value);
    }
    PutInt(CY_DEBUG_ENGINE_COMMAND, CY_DEBUGCMD_WATCH);
    const Cy_Variant& v = value.Deref();
    Cy_Object* object = v.GetTag() == CY_VT_OBJECT ? v.GetObjectRaw() : nullptr;
    if (n < 0) {
        const int32_t kind = status != 0                  ? -4
                             : object                     ? -3
                             : v.GetTag() == CY_VT_ARRAY ? -2
                                                          : -1;
        PutInt(CY_DEBUG_ENGINE_ARGUMENT, kind);
        // A failed expression that produced nothing answers an empty text.
        const Cy_XString text = status != 0 && v.IsEmpty() ? Cy_XString() : v.ToString();
        PutText(CY_DEBUG_ENGINE_TEXT, CY_DEBUG_TEXT_ROOM, text.GetString());
    } else {
        int32_t argument = -1;
        Cy_XString text;
        if (object) {
            Cy_XString name;
            if (object->GetNextEnumerable(n - 1, name, 0) != -2) {
                argument = n;
                text = name;
            }
        } else if (v.GetTag() == CY_VT_ARRAY) {
            const Cy_VariantArrayObject* array = v.GetArrayRaw();
            if (array && n < array->GetCount()) {
                argument = n;
                text = Cy_XString(std::to_string(n).c_str());
            }
        }
        PutInt(CY_DEBUG_ENGINE_ARGUMENT, argument);
        PutText(CY_DEBUG_ENGINE_TEXT, CY_DEBUG_TEXT_ROOM, text.GetString());
    }
    SetResponseEvent();
    return 1;
}
