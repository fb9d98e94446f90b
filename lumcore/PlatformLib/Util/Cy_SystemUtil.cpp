// Version texts, the wait-cursor message, window flashing, what the engine
// asks about the machine and its user, and the handheld functions that
// have nothing to do on the desktop; the folders and folder aliases are in
// Cy_SystemUtilPaths.cpp, programs and documents in Cy_SystemUtilShell.cpp.
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Util/Cy_Registry.h"
#include "platform/window/WinFlash.h"
#include "platform/window/WinUser.h"

#include <atomic>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <langinfo.h>
#include <locale.h>
#include <mutex>
#include <pwd.h>
#include <string>
#include <strings.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace {

// The version text with "," for "." and without surrounding blanks; sets
// negative for a leading "-" and drops a leading sign.
std::string VersionText(const Cy_XString& text, bool& negative)
{
    std::string out = text.GetString();
    for (char& c : out)
        if (c == '.')
            c = ',';
    const size_t first = out.find_first_not_of(" \t\r\n");
    const size_t last = out.find_last_not_of(" \t\r\n");
    out = first == std::string::npos ? std::string() : out.substr(first, last - first + 1);
    negative = !out.empty() && out[0] == '-';
    if (!out.empty() && (out[0] == '-' || out[0] == '+'))
        out.erase(0, 1);
    return out;
}

}  // namespace

int Cy_SystemUtil::VersionCompare(Cy_XString a, Cy_XString b)
{
    if (a.IsEmpty())
        return b.IsEmpty() ? 0 : -1;
    if (b.IsEmpty())
        return 1;
    bool negativeA = false;
    bool negativeB = false;
    const std::string left = VersionText(a, negativeA);
    const std::string right = VersionText(b, negativeB);
    if (negativeA != negativeB)
        return negativeA ? -1 : 1;
    int result = 0;
    size_t i = 0;
    size_t j = 0;
    for (;;) {
        const bool moreLeft = i <= left.size();
        const bool moreRight = j <= right.size();
        if (!moreLeft || !moreRight) {
            result = moreLeft == moreRight ? 0 : (moreLeft ? 1 : -1);
            break;
        }
        size_t endLeft = left.find(',', i);
        size_t endRight = right.find(',', j);
        if (endLeft == std::string::npos)
            endLeft = left.size();
        if (endRight == std::string::npos)
            endRight = right.size();
        const size_t lengthLeft = endLeft - i;
        const size_t lengthRight = endRight - j;
        if (lengthLeft != lengthRight) {
            result = lengthLeft > lengthRight ? 1 : -1;
            break;
        }
        for (size_t k = 0; k < lengthLeft && result == 0; ++k) {
            const signed char x = static_cast<signed char>(left[i + k]);
            const signed char y = static_cast<signed char>(right[j + k]);
            if (x != y)
                result = x > y ? 1 : -1;
        }
        if (result != 0)
            break;
        i = endLeft + 1;
        j = endRight + 1;
    }
    return negativeA ? -result : result;
}

int Cy_SystemUtil::IsIconFile(const Cy_XString& name)
{
    const char* text = name.GetString() ? name.GetString() : "";
    const size_t length = std::strlen(text);
    return length >= 3 && strcasecmp(text + length - 3, "ico") == 0 ? 1 : 0;
}

namespace {

std::mutex& WaitMessageLock()
{
    static std::mutex lock;
    return lock;
}

Cy_XString& WaitCursorText()
{
    static Cy_XString text;
    return text;
}

}  // namespace

int Cy_SystemUtil::SetWaitCursorMessage(const Cy_XString& text)
{
    std::lock_guard<std::mutex> lock(WaitMessageLock());
    WaitCursorText() = text;
    return 1;
}

Cy_XString Cy_SystemUtil::GetWaitCursorMessage()
{
    std::lock_guard<std::mutex> lock(WaitMessageLock());
    return WaitCursorText();
}

namespace {

std::atomic<int32_t> g_mobileDevice{0};

}  // namespace

int Cy_SystemUtil::IsMobileDevice()
{
    return g_mobileDevice.load() ? 1 : 0;
}

void Cy_SystemUtil::SetMobileDevice(int32_t flag)
{
    g_mobileDevice.store(flag);
}

int Cy_SystemUtil::FlashWindow(HWND hwnd, int mode, int count, int interval)
{
    static constexpr DWORD kFlags[] = {FLASHW_ALL, FLASHW_ALL | FLASHW_TIMER, FLASHW_ALL | FLASHW_TIMERNOFG,
                                       FLASHW_STOP};
    if (mode < 0 || mode > 3)
        return -1;
    const FLASHWINFO info{sizeof(FLASHWINFO), hwnd, kFlags[mode], count > 0 ? UINT(count) : 0u,
                          interval > 0 ? DWORD(interval) : 0u};
    (void)FlashWindowEx(&info);
    return 0;
}

int32_t Cy_SystemUtil::GetDeviceInfo(Cy_XString& out)
{
    out = "Win64";
    return 0;
}

int32_t Cy_SystemUtil::GetOSInfo(Cy_XString& out)
{
    out = GetOsVersion();
    return out.IsEmpty() ? -2 : 0;
}

namespace {

Cy_XString Text(const std::string& text)
{
    return Cy_XString(text.c_str(), int(text.size()));
}

std::string MachineName()
{
    struct utsname name {};
    return uname(&name) == 0 ? std::string(name.machine) : std::string();
}

// The architecture code and processor type number the system would report
// for this machine.
struct ProcessorCodes {
    int architecture;
    int type;
};

ProcessorCodes MachineProcessor()
{
    const std::string machine = MachineName();
    auto starts = [&machine](const char* prefix) { return machine.rfind(prefix, 0) == 0; };
    if (machine == "x86_64" || machine == "amd64")
        return {9, 8664};
    if (machine == "i386")
        return {0, 386};
    if (machine == "i486")
        return {0, 486};
    if (starts("i") && machine.size() == 4 && machine.compare(2, 2, "86") == 0)
        return {0, 586};
    if (machine == "ia64")
        return {6, 2200};
    if (machine == "aarch64" || machine == "arm64")
        return {12, 0};
    if (starts("arm"))
        return {5, 0};
    if (starts("mips"))
        return {1, 0};
    if (starts("ppc") || starts("powerpc"))
        return {3, 0};
    if (starts("alpha"))
        return {2, 0};
    if (starts("sh"))
        return {4, 0};
    return {-1, 0};
}

const char* ArchitectureName(int code)
{
    static const char* const kNames[] = {"INTEL", "MIPS", "ALPHA", "PPC",  "SHX",          "ARM",
                                         "IA64",  "ALPHA64", "MSIL", "AMD64", "IA32 on WIN64"};
    return code >= 0 && code < int(sizeof kNames / sizeof kNames[0]) ? kNames[code] : "UNKNOWN";
}

const char* ProcessorTypeName(int type)
{
    static const struct {
        int type;
        const char* name;
    } kTypes[] = {
        {103, "SHx SH3"},         {104, "SHx SH4"},         {386, "INTEL 386"},     {486, "INTEL 486"},
        {586, "INTEL 586"},       {601, "PPC 601"},         {603, "PPC 603"},       {604, "PPC 604"},
        {620, "PPC 620"},         {821, "MOTOROLA 821"},    {1824, "ARM 720"},      {2080, "ARM 820"},
        {2200, "INTEL IA64"},     {2336, "ARM 920"},        {2577, "STRONGARM"},    {8664, "AMD X8664"},
        {10003, "HITACHI SH3"},   {10004, "HITACHI SH3E"},  {10005, "HITACHI SH4"}, {18767, "OPTIL"},
        {21064, "ALPHA 21064"},   {70001, "PROCESSOR ARM 7TDMI"},
    };
    for (const auto& row : kTypes)
        if (row.type == type)
            return row.name;
    return "UNKNOWN PROCESSOR";
}

// A "name: value kB" line of a /proc file, in bytes; -1 when absent.
int64_t ProcKilobytes(const char* file, const char* name)
{
    std::ifstream in(file);
    std::string line;
    const size_t length = std::strlen(name);
    while (std::getline(in, line))
        if (line.compare(0, length, name) == 0 && line.size() > length && line[length] == ':')
            return int64_t(std::strtoll(line.c_str() + length + 1, nullptr, 10)) * 1024;
    return -1;
}

// The size of the process's address space: its limit when one is set,
// else what the processor gives a process (47 bits on x86-64).
int64_t AddressSpaceBytes()
{
    struct rlimit limit {};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return limit.rlim_cur > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(limit.rlim_cur);
    return sizeof(void*) == 8 ? (int64_t(1) << 47) : (int64_t(1) << 31);
}

int Saturated(int64_t bytes)
{
    return bytes <= 0 ? 0 : bytes > INT_MAX ? INT_MAX : int(bytes);
}

}  // namespace

int Cy_SystemUtil::IsAfterVista()
{
    return 1;
}

Cy_XString Cy_SystemUtil::GetComName()
{
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return Cy_XString();
    const std::string host(name);
    return Text(host.substr(0, host.find('.')));
}

Cy_XString Cy_SystemUtil::GetLoginUser()
{
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(geteuid(), &entry, buffer, sizeof buffer, &found) != 0 || !found || !found->pw_name)
        return Cy_XString();
    return Cy_XString(found->pw_name);
}

void Cy_SystemUtil::GetHostName(Cy_XString& out)
{
    char name[256] = {};
    if (gethostname(name, 255) != 0) {
        out = Cy_XString();
        return;
    }
    out = Cy_XString(name);
}

Cy_XString Cy_SystemUtil::GetCpuVender()
{
    return Cy_XString(ArchitectureName(MachineProcessor().architecture));
}

Cy_XString Cy_SystemUtil::GetCpuType()
{
    return Cy_XString(ProcessorTypeName(MachineProcessor().type));
}

int Cy_SystemUtil::GetCpuCount()
{
    const long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count < 1 ? 1 : count > INT_MAX ? INT_MAX : int(count);
}

Cy_XString Cy_SystemUtil::GetOsVersion()
{
    struct utsname name {};
    if (uname(&name) != 0 || !name.sysname[0])
        return Cy_XString("UNKNOWN");
    std::string text = name.sysname;
    if (name.release[0])
        text += std::string(" ") + name.release;
    return Text(text);
}

Cy_XString Cy_SystemUtil::GetLocale()
{
    // A locale object of its own, made from the environment the way
    // setlocale(LC_CTYPE, "") reads it and asked for its name, so that no
    // thread's locale changes for the question.
    locale_t own = newlocale(LC_CTYPE_MASK, "", locale_t(0));
    if (own == locale_t(0))
        return Cy_XString("C");
    const char* name = nl_langinfo_l(_NL_LOCALE_NAME(LC_CTYPE), own);
    Cy_XString out(name && *name ? name : "C");
    freelocale(own);
    return out;
}

int Cy_SystemUtil::GetSystemMemory(const Cy_XString& what)
{
    const char* name = what.GetString() ? what.GetString() : "";
    struct sysinfo info {};
    const bool known = sysinfo(&info) == 0;
    const int64_t unit = known && info.mem_unit ? int64_t(info.mem_unit) : 1;
    if (std::strcmp(name, "TotalPhysical") == 0)
        return known ? Saturated(int64_t(info.totalram) * unit) : 0;
    if (std::strcmp(name, "FreePhysical") == 0) {
        const int64_t available = ProcKilobytes("/proc/meminfo", "MemAvailable");
        return Saturated(available >= 0 ? available : known ? int64_t(info.freeram) * unit : 0);
    }
    if (std::strcmp(name, "TotalVirtual") == 0)
        return Saturated(AddressSpaceBytes());
    if (std::strcmp(name, "FreeVirtual") == 0 || std::strcmp(name, "FreeVitual") == 0) {
        const int64_t used = ProcKilobytes("/proc/self/status", "VmSize");
        return Saturated(AddressSpaceBytes() - (used > 0 ? used : 0));
    }
    return 0;
}

Cy_XString Cy_SystemUtil::GetDeviceModel()
{
    return Cy_XString();
}

int Cy_SystemUtil::GetCursorX()
{
    POINT point{};
    return GetCursorPos(&point) ? int(point.x) : 0;
}

int Cy_SystemUtil::GetCursorY()
{
    POINT point{};
    return GetCursorPos(&point) ? int(point.y) : 0;
}

int32_t Cy_SystemUtil::GetUIInfo(Cy_XString& out)
{
    out = Cy_XString();
    return -2;
}

int32_t Cy_SystemUtil::GetCPUInfo(Cy_XString& out)
{
    out = Cy_XString();
    return -2;
}

int32_t Cy_SystemUtil::GetMemorySizeInfo(Cy_XString& out)
{
    out = Cy_XString();
    return -2;
}

int32_t Cy_SystemUtil::GetStorageSizeInfo(Cy_XString&)
{
    return -2;
}

int32_t Cy_SystemUtil::GetInternetSettingInfo(Cy_XString& out)
{
    out = Cy_XString();
    Cy_Registry key;
    if (!key.OpenKey(Cy_Registry::LocalMachine,
                     u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\User Agent\\Post Platform",
                     plat::KEY_READ))
        return 3;
    Cy_Variant values;
    if (!key.GetAllValue(values))
        return -1;
    out = values.ToString();
    return 0;
}

// --- handheld functions ------------------------------------------------------------

namespace {

// The input panel's status as last set; -1 until then.
std::atomic<int> g_sipStatus{-1};

}  // namespace

int Cy_SystemUtil::ShowSip(int, int)
{
    return 0;
}

void Cy_SystemUtil::SetSipStatus(int status)
{
    g_sipStatus.store(status);
}

int Cy_SystemUtil::IsShowSip()
{
    const int status = g_sipStatus.load();
    return status == -1 ? 0 : status;
}

int32_t Cy_SystemUtil::GetMobilePhoneNumber(char16_t*, int, int)
{
    return int32_t(0x80004005u);
}

int Cy_SystemUtil::GetTaskBarSize()
{
    return 0;
}

int Cy_SystemUtil::SetIMEMode(int, HWND)
{
    return 0;
}

int Cy_SystemUtil::MakeNumberKeyPad(int)
{
    return 0;
}

HWND Cy_SystemUtil::ShowMenuBar(HWND)
{
    return nullptr;
}

HWND Cy_SystemUtil::GetInputPanelHandle()
{
    return nullptr;
}

HWND Cy_SystemUtil::GetSIPbuttonHandle()
{
    return nullptr;
}

HWND Cy_SystemUtil::GetTaskBarHandle()
{
    return nullptr;
}

int Cy_SystemUtil::ShowWindowforWINAPI(HWND, int)
{
    return 0;
}

void Cy_SystemUtil::ShowWaitCursor(int) {}

int64_t Cy_SystemUtil::FileTimeToUnixTime(uint64_t, int64_t*)
{
    return 0;
}
