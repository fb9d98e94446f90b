// ReportListener (ReportListener.h).
#include "lumide/reports/ReportListener.h"

#include "platform/window/WinUser.h"

#include <unistd.h>

namespace lumide {

// Ties the socket's name to this process's id and turns each record that arrives into a
// synchronous window message, whose result becomes the reply.
uint64_t ReportListener::ReportNumber()
{
    return uint64_t(::getpid());
}

bool ReportListener::Start(HWND frame, plat::HostRefusal* why, const std::string& socketPath,
                           plat::HostReportLimits limits)
{
    // Set before the listener starts, because the callback reads m_frame for the first record
    // already.
    m_frame = frame;
    const std::string path = socketPath.empty() ? plat::HostReportSocketPath(ReportNumber()) : socketPath;
    return m_listener.Start(
        path,
        [this](uint32_t dataWord, const uint8_t* record, int32_t peer) -> int32_t {
            // data lives on this stack and record belongs to the listener, so the frame has to
            // copy what it keeps before it answers.
            COPYDATASTRUCT data{dataWord, DWORD(plat::kHostRecordSize), const_cast<uint8_t*>(record)};
            DWORD_PTR answer = 0;
            if (!::SendMessageTimeoutW(m_frame, WM_COPYDATA, WPARAM(peer), reinterpret_cast<LPARAM>(&data),
                                       SMTO_BLOCK, plat::kHostAnswerTimeoutMs, &answer))
                return 0;
            return int32_t(answer);
        },
        why, limits);
}

}  // namespace lumide
