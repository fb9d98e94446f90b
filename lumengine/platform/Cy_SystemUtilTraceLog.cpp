// The application's trace log files in the settings folder:
// "lumetra_<name>.log", or one file a day "lumetra_<name>_<YYYYMMDD>.log"
// when the log is appended with a retention, old days deleted as a new one
// starts.
//
// A log is created 0600 and exclusively, and never opened through a link,
// so another local user can neither read it nor aim it at another file.
#include "lumengine/platform/Cy_SystemUtil.h"

#include "platform/Cy_SystemUtilFd_p.h"
#include "platform/Cy_SystemUtilText_p.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

namespace lumrt {
namespace {

using namespace sysutil;

constexpr char kProduct[] = "lumetra";

std::string DateText(std::time_t when)
{
    struct tm local {};
    localtime_r(&when, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d", &local);
    return text;
}

bool IsAppend(const Cy_XString& mode, int days)
{
    return mode == u"append" && days >= 1;
}

std::string LogPath(const std::string& folder, const std::string& name, bool dated, std::time_t now)
{
    std::string path = folder;
    path += kProduct;
    path += '_';
    path += name;
    if (dated) {
        path += '_';
        path += DateText(now);
    }
    path += ".log";
    return path;
}

// Appends bytes, creating the file (0600, exclusively) when it is missing;
// false when the file was missing and could not be made, or is a link.
bool AppendToLog(const std::string& path, const std::string& bytes, bool* created)
{
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (created)
        *created = fd >= 0;
    if (fd < 0 && errno == EEXIST)
        fd = open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    (void)WriteAllBytes(fd, bytes.data(), bytes.size());
    (void)close(fd);
    return true;
}

std::time_t Now(std::time_t now)
{
    return now ? now : std::time(nullptr);
}

// The folder and name of an application's log; false without a settings
// folder.
bool LogPlace(const Cy_XString& applicationUrl, std::string& folder, std::string& name)
{
    Cy_XString settings;
    if (Cy_SystemUtil::GetSettingXmlPath(settings) != 0)
        return false;
    folder = ToUtf8(settings);
    name = ToUtf8(Cy_SystemUtil::GetTraceName(applicationUrl));
    return true;
}

// The path of today's log (old days deleted first in the dated form).
std::string CurrentLog(const std::string& folder, const std::string& name, const Cy_XString& mode, int days,
                       std::time_t now)
{
    const bool dated = IsAppend(mode, days);
    if (dated)
        (void)Cy_SystemUtil::DeleteTraceLogFile(FromUtf8(folder), FromUtf8(name), Cy_DateTime(int64_t(now) * 1000),
                                                days);
    return LogPath(folder, name, dated, now);
}

}  // namespace

namespace Cy_SystemUtil {

Cy_XString GetTraceName(const Cy_XString& applicationUrl)
{
    std::u16string name;
    for (char16_t c : Units(applicationUrl))
        if (c != u'\\' && c != u'/' && c != u'.' && c != u' ' && c != u':' && c != u'\'' && c != u'"')
            name += c;
    return Text(name);
}

int GetTraceLogFile(Cy_XString& folder, Cy_XString& name, const Cy_XString& applicationUrl)
{
    (void)GetSettingXmlPath(folder);
    name = GetTraceName(applicationUrl);
    return 0;
}

int MakeTraceLogFile(Cy_XString& path, const Cy_XString& applicationUrl, const Cy_XString& mode, int days,
                     uintptr_t platformWindow, std::time_t now)
{
    std::string folder;
    std::string name;
    if (!LogPlace(applicationUrl, folder, name))
        return 0;
    struct timespec clock {};
    clock_gettime(CLOCK_REALTIME, &clock);
    const std::time_t when = now ? now : clock.tv_sec;
    const unsigned milliseconds = now ? 0u : unsigned(clock.tv_nsec / 1000000);
    const std::string file = CurrentLog(folder, name, mode, days, when);
    path = FromUtf8(file);

    struct tm local {};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S", &local);
    char header[96];
    std::snprintf(header, sizeof header, "%s:%03u start lumetra:%0lx\r\n", stamp, milliseconds,
                  static_cast<unsigned long>(platformWindow));
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0 || mode == u"append")
        (void)AppendToLog(file, header, nullptr);
    return 0;
}

int WriteTraceLogFile(Cy_XString& path, const Cy_XString& text, const Cy_XString& applicationUrl,
                      const Cy_XString& mode, int days, std::time_t now)
{
    if (IsAppend(mode, days)) {
        std::string folder;
        std::string name;
        if (LogPlace(applicationUrl, folder, name))
            path = FromUtf8(CurrentLog(folder, name, mode, days, Now(now)));
    }
    if (!path.IsEmpty())
        (void)AppendToLog(ToUtf8(path), ToUtf8(text) + "\r\n", nullptr);
    return 0;
}

int DeleteTraceLogFile(const Cy_XString& folder, const Cy_XString& name, const Cy_DateTime& now, int days)
{
    const std::string dir = WithSlash(ToUtf8(folder));
    const std::string stem = std::string(kProduct) + "_" + ToUtf8(name);
    Cy_DateTime limitTime = now;
    if (days >= 1)
        limitTime.SubtractDays(days);
    const std::string limit = stem + "_" + ToUtf8(limitTime.Format(u"%Y%m%d")) + ".log";
    DIR* listing = opendir(dir.c_str());
    if (!listing)
        return 0;
    std::vector<std::string> doomed;
    while (const struct dirent* entry = readdir(listing)) {
        const std::string file = entry->d_name;
        // Only this application's logs: the undated one and the dated
        // ones, never another application whose name begins with this one.
        const bool undated = file == stem + ".log";
        bool dated = file.size() == stem.size() + 13 && file.compare(0, stem.size() + 1, stem + "_") == 0 &&
                     file.compare(file.size() - 4, 4, ".log") == 0;
        for (size_t k = stem.size() + 1; dated && k < stem.size() + 9; ++k)
            dated = file[k] >= '0' && file[k] <= '9';
        if ((undated || dated) && file <= limit)
            doomed.push_back(dir + file);
    }
    closedir(listing);
    for (const std::string& file : doomed)
        (void)unlink(file.c_str());
    return 0;
}

int DeleteTraceLogFile(const Cy_XString& applicationUrl, int)
{
    std::string folder;
    std::string name;
    if (LogPlace(applicationUrl, folder, name))
        (void)DeleteTraceLogFile(FromUtf8(folder), FromUtf8(name), Cy_DateTime::GetCurrentTime(), 0);
    return 0;
}

}  // namespace Cy_SystemUtil
}  // namespace lumrt
