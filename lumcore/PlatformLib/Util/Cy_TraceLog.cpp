// Trace log files: their names below the application-data folder, the two
// line layouts and the append itself. A line is written whole with one
// open-append-close, so that lines of several threads or processes do not
// interleave inside a line and a crash loses at most the line under way.
#include "lumcore/PlatformLib/Util/Cy_TraceLog.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include "platform/codepage/CodePage.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <strings.h>
#include <vector>

namespace {

std::atomic<Cy_TraceClock> g_clock{nullptr};

plat::SystemTime Now()
{
    Cy_TraceClock clock = g_clock.load();
    return clock ? clock() : plat::GetLocalTime();
}

const char* Str(const Cy_XString& text)
{
    return text.GetString() ? text.GetString() : "";
}

constexpr char kTraceFolder[] = "lumetra\\lumetra\\14\\";

// The engine's text as the system's ANSI code page has it.
std::string ToAnsi(const std::string& text)
{
    if (text.empty())
        return text;
    const uint32_t codePage = plat::GetACP();
    std::string out(text.size() + 1, '\0');
    if (codePage == 65001) {
        out.resize(size_t(CyXCharsToUtf8(out.data(), text.data(), int(text.size()))));
        return out;
    }
    std::vector<char16_t> wide(text.size() + 1);
    const int units = CyToWChars(wide.data(), text.data(), int(text.size()));
    const int need = CyToAscii(nullptr, 0, wide.data(), units, codePage);
    if (need <= 0)
        return std::string();
    out.assign(size_t(need) + 1, '\0');
    out.resize(size_t(CyToAscii(out.data(), need + 1, wide.data(), units, codePage)));
    return out;
}

int32_t AppendLine(const Cy_XString& path, const std::string& line)
{
    Cy_File file;
    if (file.Open(Str(path), "ab+") != 0)
        return -1;
    // A trace line is not forced to disk: at every start and error that
    // flush cost more than the rest of the line's way.
    const std::string bytes = ToAnsi(line);
    file.WriteUnflushed(bytes.data(), int32_t(bytes.size()));
    file.Close();
    return 0;
}

std::string Format(const char* format, unsigned a, unsigned b, unsigned c)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

std::string Millis(const plat::SystemTime& time)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03hu ", time.milliseconds);
    return buffer;
}

}  // namespace

CY_TRACEMODE GetTraceMode(const Cy_XString& text)
{
    if (strcasecmp(Str(text), "new") == 0)
        return CY_TRACEMODE_NEW;
    if (strcasecmp(Str(text), "append") == 0)
        return CY_TRACEMODE_APPEND;
    return CY_TRACEMODE_NONE;
}

int32_t MakeTraceLogFile(const Cy_XString& name, const void*, Cy_XString& path)
{
    std::string cleaned;
    for (const char* p = Str(name); *p; ++p)
        if (!std::strchr("\\/. :'\"", *p))
            cleaned += *p;
    const std::string file = std::string(Cy_SystemUtil::GetAppFolderPath().GetString()) + kTraceFolder + "lumetra_" + cleaned + ".log";
    path = Cy_XString(file.c_str(), int(file.size()));
    return 0;
}

Cy_XString GetTraceFileName()
{
    static std::once_flag once;
    static std::string name;
    std::call_once(once, [] { name = std::string(Cy_SystemUtil::GetAppFolderPath().GetString()) + kTraceFolder + "lumetra.log"; });
    return Cy_XString(name.c_str(), int(name.size()));
}

int32_t DeleteTraceFile(Cy_XString path)
{
    if (path.IsEmpty())
        path = GetTraceFileName();
    if (Cy_Dir::IsExist(Str(path)))
        Cy_File::Delete(Str(path));
    return 0;
}

int32_t WriteTraceLog(const Cy_XString& path, const Cy_XString& message)
{
    const plat::SystemTime t = Now();
    std::string line = Format("%04u/%02u/%02u ", t.year, t.month, t.day);
    line += Format("%02u:%02u:%02u:", t.hour, t.minute, t.second);
    line += Millis(t);
    line += Str(message);
    line += "\r\n";
    return AppendLine(path, line);
}

int32_t WriteTraceLog(const Cy_XString& path, int32_t source, int32_t level, const Cy_XString& message)
{
    static constexpr char kLevels[] = "FEWI";
    const plat::SystemTime t = Now();
    std::string line;
    line += source == 1 ? 'S' : 'U';
    line += level >= 0 && level <= 3 ? kLevels[level] : 'D';
    line += Format(" %02u:%02u:%02u:", t.hour, t.minute, t.second);
    line += Millis(t);
    line += Str(message);
    line += "\r\n";
    return AppendLine(path, line);
}

void CySetTraceClock(Cy_TraceClock clock)
{
    g_clock.store(clock);
}
