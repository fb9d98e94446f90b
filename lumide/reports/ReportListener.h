// The IDE's end of the report socket: the listener thread hands each record
// to the main frame's window as WM_COPYDATA (dwData the data word, cbData
// 4636, lpData the record, wParam the kernel's id of the sending process)
// with a send bounded to 500 ms, and the frame's answer (0 when the UI
// thread did not take it in time) goes back to the sender. All handling
// stays on the UI thread.
#pragma once

#include "platform/ipc/HostReportListener.h"
#include "platform/window/WinDef.h"

#include <cstdint>
#include <string>

namespace lumide {

class ReportListener {
public:
    // The report number N a started program is given (-Q N, -q N): this
    // process's id.
    static uint64_t ReportNumber();

    // Listens on the socket of ReportNumber() (or socketPath when given)
    // for frame; false with why set when the socket cannot be made.
    bool Start(HWND frame, plat::HostRefusal* why = nullptr, const std::string& socketPath = {},
               plat::HostReportLimits limits = {});
    void Stop() { m_listener.Stop(); }
    const std::string& Path() const { return m_listener.Path(); }

private:
    HWND m_frame = nullptr;
    plat::HostReportListener m_listener;
};

}  // namespace lumide
