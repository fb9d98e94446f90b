// The IDE's receiver of process log records: what the generator, the
// script compressor and the runtime report to the main frame as
// WM_COPYDATA (a data word and a 4636-byte record, see
// platform/ipc/HostReport.h). It joins long texts sent in parts, puts the
// level's prefix before each line, routes it to the output pane, the debug
// output pane or the deploy wizard, ends a started process that says it has
// finished, opens source locations the runtime asks for and raises the
// debugged runtime's window. UI thread only.
//
// Trust: a record comes from another process. Its own process id is shown,
// never acted on; what is ended or raised is decided by the kernel's id of
// the peer (the frame's WM_COPYDATA wParam, from the listener) against the
// processes the IDE itself started. A location is opened for viewing only.
#pragma once

#include "lumide/reports/ReportRoutes.h"
#include "platform/window/WinDef.h"

#include <cstdint>

namespace lumide {

// Main-frame messages around a paint of the form designer's overlay: no
// record is taken between them.
inline constexpr UINT kMsgHoldReports = 1135;     // WM_USER + 111
inline constexpr UINT kMsgResumeReports = 1136;   // WM_USER + 112
inline constexpr UINT kIdsFailToOpenFile = 16640;  // "Fail to open file : \"%s\""
inline constexpr int kLevelFinished = 255;
inline constexpr uint32_t kSenderDebugRuntime = 1;
inline constexpr uint32_t kSenderCompressor = 997;
// Bytes of UTF-8 the pending line keeps at most (about 170 records).
inline constexpr size_t kPendingLineLimit = 1 << 20;

// The title and text of one record, cut to their fields (260 and 2048
// units, up to a zero) and made UTF-8; nothing is read past the fields.
struct ReportRecord {
    uint32_t processId = 0;
    uint32_t kind = 0;
    Cy_XString title;
    Cy_XString text;
    int32_t level = 0;
};
// False for a block shorter than a record.
bool ReadReportRecord(const void* data, size_t size, ReportRecord* out);

class ReportReceiver {
public:
    explicit ReportReceiver(IReportRoutes& routes) : m_routes(routes) {}

    // The frame's WM_COPYDATA handler; peer is the kernel's id of the
    // sending process (0: unknown). The answer goes back to the sender.
    BOOL OnCopyData(plat::ProcessId peer, const COPYDATASTRUCT* data);
    // WM_COPYDATA, 1135 and 1136 for a frame's window procedure: true when
    // taken, *result its answer.
    bool HandleFrameMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    bool Accepting() const { return m_accept != 0; }
    const Cy_XString& PendingLine() const { return m_pending; }

private:
    void AppendPending(const Cy_XString& part);
    BOOL OnLine(plat::ProcessId peer, const ReportRecord& record);
    bool EndIfOwned(plat::ProcessId peer);
    BOOL OnOpenSource(const ReportRecord& record);
    void OnDebugWindow(plat::ProcessId peer, const ReportRecord& record);

    IReportRoutes& m_routes;
    Cy_XString m_pending;
    int m_accept = 1;
};

}  // namespace lumide
