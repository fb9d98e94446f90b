// The log operation and its two outlets, and the refusal line that also
// goes to standard error. Lines are formatted once, then
// either cut into host records by the generator's exact rule or appended
// to the log file (opened and closed per line, so a crash loses nothing
// already written and other readers see every line at once).
#include "lumemit/log/EmitLog.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/text/Cy_XString.h"
#include "platform/ipc/HostReport.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace lumemit {

namespace {

struct LogState {
    uint64_t window = 0;
    Cy_XString logPath;
    bool silent = false;
    bool reportOnly = false;
    bool fileEnabled = true;
    bool hostGivenUp = false;
};

LogState& State()
{
    static LogState state;
    return state;
}

std::u16string ToUtf16(const Cy_XString& text)
{
    const Cy_WString wide(text.GetString(), text.GetLength());
    return std::u16string(wide.GetString(), size_t(wide.GetLength()));
}

// Sends records to the host; false when it refused them or did not answer
// every one in time.
bool SendRecords(const std::vector<plat::HostRecord>& records)
{
    const std::string socket = plat::HostReportSocketPath(State().window);
    const int answered = plat::SendHostRecords(socket, records, plat::kHostAnswerTimeoutMs);
    return answered == int(records.size());
}

std::vector<plat::HostRecord> MakeRecords(int32_t level, const Cy_XString& text)
{
    Cy_XString body = text;
    if (body.GetLength() > 0 && body.GetAt(body.GetLength() - 1) == '\n')
        body = body.Left(body.GetLength() - 1);
    return plat::MakeHostTextRecordsExact(uint32_t(::getpid()), kGeneratorSenderKind, u"lumetra generator",
                                          ToUtf16(body), level);
}

void AppendToLogFile(const Cy_XString& line)
{
    LogState& state = State();
    if (!state.fileEnabled || state.logPath.IsEmpty())
        return;
    Cy_File file;
    if (file.Open(state.logPath, "at") != 0) {
        state.fileEnabled = false;
        return;
    }
    if (line.GetLength() > 0)
        file.Write(line.GetString(), line.GetLength());
    file.Close();
}

}  // namespace

const char* LevelPrefix(unsigned level)
{
    switch (level) {
    case kLogWarning:
        return "Warning:";
    case kLogError:
        return "Error:";
    case kLogCritical:
        return "Critical:";
    default:
        return "";
    }
}

void SetLogTarget(uint64_t window, const Cy_XString& logPath)
{
    State().window = window;
    State().logPath = logPath;
}

void SetLogFilters(bool silent, bool reportOnly)
{
    State().silent = silent;
    State().reportOnly = reportOnly;
}

void EnableLogFile() { State().fileEnabled = true; }

bool HasLogWindow() { return State().window != 0; }

bool IsReportOnlyRun() { return State().reportOnly; }

namespace {

// The line of a message: its level's prefix in brackets before the text.
Cy_XString FormatLine(int level, const char* format, va_list args)
{
    Cy_XString text;
    text.Formatv(format, args);
    const char* prefix = LevelPrefix(unsigned(level));
    if (!*prefix)
        return text;
    Cy_XString line = "[";
    line += prefix;
    line += "] ";
    line += text;
    return line;
}

bool LineIsDropped(int level)
{
    const LogState& state = State();
    return state.silent || (state.reportOnly && level != kLogReport);
}

bool HasLogOutlet()
{
    const LogState& state = State();
    return state.window || (!state.logPath.IsEmpty() && state.fileEnabled);
}

void DispatchLine(const Cy_XString& line)
{
    if (State().window)
        SendLogRecord(kRecordLevelLine, line);
    else
        AppendToLogFile(line);
}

}  // namespace

void LogMessage(int level, const char* format, ...)
{
    if (LineIsDropped(level) || !HasLogOutlet())
        return;
    va_list args;
    va_start(args, format);
    const Cy_XString line = FormatLine(level, format, args);
    va_end(args);
    DispatchLine(line);
}

void LogRefusal(int level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    Cy_XString line = FormatLine(level, format, args);
    va_end(args);
    if (!LineIsDropped(level) && HasLogOutlet())
        DispatchLine(line);
    if (line.GetLength() > 0 && line.GetAt(line.GetLength() - 1) != '\n')
        line += "\n";
    std::fwrite(line.GetString(), 1, size_t(line.GetLength()), stderr);
    std::fflush(stderr);
}

void SendLogRecord(int32_t level, const Cy_XString& text)
{
    LogState& state = State();
    if (!state.window || state.hostGivenUp)
        return;
    if (!SendRecords(MakeRecords(level, text)))
        state.hostGivenUp = true;
}

void SendEndRecord()
{
    if (!State().window)
        return;
    SendRecords(MakeRecords(kRecordLevelEnd, Cy_XString()));
}

void ResetLogState() { State() = LogState(); }

}  // namespace lumemit
