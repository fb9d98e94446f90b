// The platform global's reports to the IDE window that started the runtime
// (-Q N): trace texts (codes 102 and 103), requests to open a source (104)
// and the debugged window (105), each a host record on the IDE's socket.
//
// Each sender holds its own lock while it fills and sends, so the pieces
// of one long trace text never interleave with another's; a record waits
// at most 500 ms for the IDE's answer.
#include "lumengine/platform/Cy_PlatformGlobal.h"

#include "lumengine/comm/Cy_TraceLine.h"
#include "platform/ipc/HostReport.h"

#include <cstdlib>
#include <mutex>
#include <string_view>
#include <unistd.h>

namespace lumrt {
namespace {

std::mutex s_traceLock;
std::mutex s_sourceLock;
std::mutex s_debugWindowLock;

std::u16string_view View(const Cy_XString& text)
{
    return {text.GetString(), size_t(text.GetLength())};
}

}  // namespace

std::string Cy_PlatformGlobal::IdeSocketPath() const
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!m_ideWindow || !runtime || !*runtime)
        return {};
    return std::string(runtime) + "/lumetra/host-" + std::to_string(m_ideWindow) + ".sock";
}

int Cy_PlatformGlobal::TraceMessage(Cy_XString& text, int level)
{
    TraceDebug(text, level);
    if (!m_ideWindow)
        return 0;
    const std::string socket = IdeSocketPath();
    std::lock_guard<std::mutex> hold(s_traceLock);
    plat::SendHostRecords(socket, plat::MakeHostTextRecords(uint32_t(::getpid()), m_debuggerWanted ? 1 : 0,
                                                            View(m_key), View(text), level));
    return 0;
}

int Cy_PlatformGlobal::RequestOpenSource(Cy_XString& url)
{
    if (!m_ideWindow)
        return 0;
    std::lock_guard<std::mutex> hold(s_sourceLock);
    if (url.IsEmpty())
        return -1;
    plat::SendHostRecords(IdeSocketPath(), {plat::MakeHostUrlRecord(uint32_t(::getpid()), View(m_key), View(url))});
    return 0;
}

intptr_t Cy_PlatformGlobal::SetupWindowHandleForDebug(void* window)
{
    if (!window || !m_debuggerWanted || !m_ideWindow)
        return 0;
    std::lock_guard<std::mutex> hold(s_debugWindowLock);
    Cy_XString text;
    text.Format(u"0x%08X", unsigned(reinterpret_cast<uintptr_t>(window)));
    int32_t answer = 0;
    plat::SendHostRecords(IdeSocketPath(),
                          {plat::MakeHostRecord(plat::kHostDataDebugWindow, uint32_t(::getpid()), 0, View(m_key),
                                                View(text), uint32_t(text.GetLength() + 1), 0)},
                          plat::kHostAnswerTimeoutMs, nullptr, &answer);
    return answer;
}

}  // namespace lumrt
