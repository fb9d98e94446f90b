// Fuzz target for the debug listener's reading of a report: any block
// contents, as a peer that writes garbage would leave them. It hunts for
// reads outside the 1024 bytes (the block is an exact-size heap copy, so
// the address sanitizer sees one byte too far), texts handed on longer
// than their room or not ending where their length says, and crashes.
//
// Input: the first byte picks the report code (7 to 14, or one outside the
// table), the rest fills the block from its start.
#include "lumscripttool/Debug/Cy_ScriptDebugControlImpl.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

void CheckText(const Cy_XString& text, int room)
{
    const size_t length = size_t(text.GetLength());
    if (length > size_t(room - 1) || std::strlen(text.GetString()) != length)
        std::abort();
}

// A closed channel: the operations that would answer write nothing.
class Listener : public Cy_ScriptDebugControlImpl {
public:
    using Cy_ScriptDebugControlImpl::DispatchReport;

    int32_t ResponseDebugGo(const Cy_XString& script, int32_t line) override
    {
        CheckText(script, CY_DEBUG_TEXT_ROOM);
        return Cy_ScriptDebugControlImpl::ResponseDebugGo(script, line);
    }
    int32_t ResponseDebugStepInto(const Cy_XString& script, int32_t line) override
    {
        CheckText(script, CY_DEBUG_TEXT_ROOM);
        return Cy_ScriptDebugControlImpl::ResponseDebugStepInto(script, line);
    }
    int32_t ResponseDebugStepOut(const Cy_XString& script, int32_t line) override
    {
        CheckText(script, CY_DEBUG_TEXT_ROOM);
        return Cy_ScriptDebugControlImpl::ResponseDebugStepOut(script, line);
    }
    int32_t GetCallStackInfo(int32_t frame, const Cy_XString& function, const Cy_XString& script,
                             int32_t line) override
    {
        CheckText(function, CY_DEBUG_TEXT_ROOM);
        CheckText(script, CY_DEBUG_TEXT_ROOM);
        return 0;
    }
    int32_t GetWatchExpression(const Cy_XString& expression, int32_t kindOrMember, const Cy_XString& text) override
    {
        CheckText(expression, CY_DEBUG_TEXT_ROOM);
        CheckText(text, CY_DEBUG_TEXT_ROOM);
        return 0;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static Listener listener;
    const std::unique_ptr<unsigned char[]> block(new unsigned char[CY_DEBUG_BLOCK_SIZE]);
    const size_t copied = size - 1 < size_t(CY_DEBUG_BLOCK_SIZE) ? size - 1 : size_t(CY_DEBUG_BLOCK_SIZE);
    std::memcpy(block.get(), data + 1, copied);
    std::memset(block.get() + copied, 0, size_t(CY_DEBUG_BLOCK_SIZE) - copied);
    const int32_t code = CY_DEBUGCMD_GO + data[0] % 9;
    for (int k = 0; k < 4; ++k)
        block[CY_DEBUG_ENGINE_COMMAND + k] = uint8_t(uint32_t(code) >> (8 * k));
    listener.DispatchReport(block.get());
    return 0;
}
