// ReportReceiver (ReportReceiver.h): one record at a time, as the frame's
// window procedure hands them over.
#include "lumide/reports/ReportReceiver.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumide/panes/output/CBarMessage.h"
#include "lumide/project/model/paths/FileUrls.h"
#include "platform/ipc/HostReport.h"
#include "platform/window/WinMessages.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace lumide {

namespace {

// Decodes fixed-layout records and turns them into pane lines, process ends, opened files or a
// raised window, with the routes object doing the outward work. Control runs from the window
// procedure through OnCopyData, which refuses or decodes a record and picks a handler by its data
// word. Text gathers in m_pending across records until a closing text record makes OnLine take it
// and clear it, so parts have to arrive in order. m_accept gates everything between a hold and a
// resume message.
constexpr size_t kTitleOffset = 12;
constexpr size_t kTitleUnits = 260;
constexpr size_t kTextOffset = 536;
constexpr size_t kTextUnits = plat::kHostRecordTextUnits;
// The fields follow from each other: the title ends at 12 + 2 * 260 = 532, four bytes before the
// text, and the text's 2048 units end at 536 + 4096 = 4632, where the level's four bytes complete
// the 4636.
constexpr size_t kLevelOffset = 4632;

uint32_t Get32(const uint8_t* at)
{
    // Assembled byte by byte as little-endian, so the record needs no alignment. The casts come
    // before the shifts to keep the top byte out of a signed int's sign bit.
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

// Units of a field up to its first zero, at most `units`.
Cy_XString UnitsOf(const uint8_t* at, size_t units)
{
    std::u16string text;
    // A completely filled field has no terminating zero; the unit count ends it then.
    for (size_t i = 0; i < units; ++i) {
        const char16_t unit = char16_t(at[2 * i] | at[2 * i + 1] << 8);
        if (unit == 0)
            break;
        text += unit;
    }
    return Cy_XString(text.c_str(), int(text.size()));
}

bool Contains(const Cy_XString& text, const char* part)
{
    return text.Find(part) >= 0;
}

}  // namespace

void EndStartedProcess(IStartedProcess& owner)
{
    const plat::ProcessId id = owner.RunningProcessId();
    // kill with 0 or a negative id would signal a process group or many processes instead of one
    // child.
    if (id <= 0)
        return;
    // Only a child the owner started and has not reaped: its id cannot
    // have gone to another process meanwhile.
    ::kill(id, SIGTERM);
    int32_t exitCode = 0;
    plat::WaitProcess(id, exitCode);
    // Told last, after the wait, so that the owner still holds the id while the process is being
    // ended.
    owner.ProcessFinished();
}

void IStartedProcess::EndProcess()
{
    EndStartedProcess(*this);
}

bool ReadReportRecord(const void* data, size_t size, ReportRecord* out)
{
    // A longer block is accepted and its tail ignored. On false, out is left untouched.
    if (data == nullptr || size < plat::kHostRecordSize)
        return false;
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->processId = Get32(bytes);
    out->kind = Get32(bytes + 4);
    out->title = UnitsOf(bytes + kTitleOffset, kTitleUnits);
    out->text = UnitsOf(bytes + kTextOffset, kTextUnits);
    out->level = int32_t(Get32(bytes + kLevelOffset));
    return true;
}

bool ReportReceiver::HandleFrameMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case kMsgHoldReports:
    case kMsgResumeReports:
        // Records that come in while held are answered FALSE by OnCopyData and not queued here.
        m_accept = message == kMsgResumeReports ? 1 : 0;
        *result = 0;
        return true;
    case WM_COPYDATA:
        *result = OnCopyData(plat::ProcessId(wParam), reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        return true;
    default:
        return false;
    }
}

// Codes the receiver does not end itself answer what the default window
// procedure answers for WM_COPYDATA: FALSE.
BOOL ReportReceiver::OnCopyData(plat::ProcessId peer, const COPYDATASTRUCT* data)
{
    if (data == nullptr)
        return TRUE;
    if (m_accept == 0)
        return FALSE;
    const ULONG_PTR code = data->dwData;
    ReportRecord record;
    // The code is checked first, so a foreign WM_COPYDATA is turned away before its block is read
    // as a record.
    if (code < plat::kHostDataText || code > plat::kHostDataDebugWindow ||
        !ReadReportRecord(data->lpData, data->cbData, &record))
        return FALSE;
    switch (code) {
    case plat::kHostDataLeadingText:
        AppendPending(record.text);
        return FALSE;
    case plat::kHostDataText:
        // The closing part has to be appended before OnLine runs, since OnLine prints m_pending
        // and uses record.text alone just for special cases.
        AppendPending(record.text);
        return OnLine(peer, record);
    case plat::kHostDataOpenSource:
        return OnOpenSource(record);
    default:
        OnDebugWindow(peer, record);
        return FALSE;
    }
}

// A chain of leading parts that never ends must not grow the line without
// bound: past the limit further parts are dropped.
void ReportReceiver::AppendPending(const Cy_XString& part)
{
    // A part that would pass the limit is dropped whole, so a shorter one after it may still fit.
    if (size_t(m_pending.GetLength()) + size_t(part.GetLength()) <= kPendingLineLimit)
        m_pending.Append(part);
}

bool ReportReceiver::EndIfOwned(plat::ProcessId peer)
{
    // The deploy compressor counts as an owner only while the wizard is open; otherwise its slot
    // is null and skipped below.
    IStartedProcess* owners[] = {m_routes.Generator(), m_routes.DeployWizardOpen() ? m_routes.DeployCompressor() : nullptr,
                                 m_routes.ExplorerCompressor()};
    for (IStartedProcess* owner : owners) {
        // peer > 0 keeps an unknown sender (0) from matching an owner that has no running process.
        if (owner != nullptr && peer > 0 && owner->RunningProcessId() == peer) {
            owner->EndProcess();
            return true;
        }
    }
    return false;
}

BOOL ReportReceiver::OnLine(plat::ProcessId peer, const ReportRecord& record)
{
    const char* prefix = "";
    bool show = true;
    switch (record.level) {
    case 0:
        prefix = "Fatal Error: ";
        show = m_routes.ShowErrors();
        break;
    case 1:
        prefix = "Error: ";
        show = m_routes.ShowErrors();
        break;
    case 2:
        prefix = "Warning: ";
        show = m_routes.ShowWarnings();
        break;
    case kLevelFinished:
        // TRUE tells the sender its process was one of ours and has been ended. The collected text
        // is discarded, so it cannot run into the next line.
        if (EndIfOwned(peer)) {
            m_pending = Cy_XString();
            return TRUE;
        }
        break;
    default:
        break;
    }
    // Taken and cleared before routing, so whichever return follows, the next line starts empty.
    const Cy_XString pending = m_pending;
    m_pending = Cy_XString();
    // An open wizard takes lines of every kind and level that get this far, without the prefix; it
    // gets the joined line and the last part separately.
    if (m_routes.DeployWizardOpen()) {
        m_routes.DeployWizardLines(pending, record.kind, record.text);
        return FALSE;
    }
    const int pid = int(record.processId);
    if (record.kind == kSenderDebugRuntime) {
        if (show)
            if (CBarMessage* debug = m_routes.DebugPane())
                debug->PostLine("%s (%d): %s%s", record.title.GetString(), pid, prefix, pending.GetString());
        return FALSE;
    }
    // Stands after the debug branch, so a finish record from the debug runtime is still printed
    // there, while one from another sender is not.
    if (record.level == kLevelFinished)
        return FALSE;
    CBarMessage* output = m_routes.OutputPane();
    if (record.kind == kSenderCompressor) {
        // Looks at the last part alone, not the joined line, and counts even when there is no
        // output pane.
        if (Contains(record.text, "Compress completed :"))
            m_routes.CountCompressed(true);
        else if (Contains(record.text, "Compress fail :"))
            m_routes.CountCompressed(false);
        if (output)
            output->PostLine("%s", pending.GetString());
        return FALSE;
    }
    // A title "Gen" with pid 12, level 1 and text "x" gives "Gen (12): Error: x".
    if (output)
        output->PostLine("%s (%d): %s%s", record.title.GetString(), pid, prefix, pending.GetString());
    return FALSE;
}

BOOL ReportReceiver::OnOpenSource(const ReportRecord& record)
{
    Cy_XString location = record.text;
    Cy_XString stripped;
    if (project::StripFileUrl(location.GetString(), stripped))
        location = stripped;
    // "::" marks a location with a service prefix. If it cannot be resolved it is tried as it
    // stands; other locations are made absolute from the active ADL's path.
    if (Contains(location, "::")) {
        Cy_XString resolved;
        if (m_routes.ResolveServiceUrl(location, &resolved))
            location = resolved;
    } else {
        const Cy_XString adl = m_routes.GetActiveAdlPath();
        // With no active ADL there is no base for the path, so the request ends without a message.
        if (adl.IsEmpty())
            return FALSE;
        CTiFile::GetAbsolutePath(location, adl);
    }
    bool opened = false;
    // An empty location skips the openers and is reported below as a failure.
    if (!location.IsEmpty()) {
        opened = m_routes.FindProjectTreeItemByPath(location.GetString(), project::kFileKindForm)
                     ? m_routes.OpenFormViewOnSource(location)
                     : m_routes.OpenTextView(location, Cy_XString("txt"));
    }
    if (!opened)
        if (CBarMessage* output = m_routes.OutputPane())
            output->AddMessage(0, StringId{kIdsFailToOpenFile}, location.GetString());
    return FALSE;
}

void ReportReceiver::OnDebugWindow(plat::ProcessId peer, const ReportRecord& record)
{
    unsigned window = 0;
    // The text is the window's number in hexadecimal: "1a2b" gives 6699. Text that does not start
    // with a hex number is ignored.
    if (std::sscanf(record.text.GetString(), "%x", &window) != 1)
        return;
    // Only the window of a runtime this IDE started for debugging.
    if (m_routes.IsTerminate() || !m_routes.IsDebuggedProcess(peer))
        return;
    // Stored even when the window is already in front and needs no raising.
    m_routes.StoreDebugWindow(window);
    if (!m_routes.IsForegroundWindow(window))
        m_routes.RaiseWindow(window);
}

}  // namespace lumide
