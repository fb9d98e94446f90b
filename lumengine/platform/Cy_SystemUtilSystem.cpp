// Answers about the system, the processor, the user and the locale, from
// uname, sysconf and the password database. The texts keep the forms the
// scripts compare with (the architecture and processor-type names).
#include "lumengine/platform/Cy_SystemUtil.h"

#include "platform/Cy_SystemUtilText_p.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <langinfo.h>
#include <locale.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <climits>
#include <string>

namespace lumrt {
namespace {

using namespace sysutil;

std::string Machine()
{
    struct utsname name {};
    return uname(&name) == 0 ? std::string(name.machine) : std::string();
}

struct ProcessorCodes {
    int architecture;
    int type;
};

// The architecture and processor-type numbers this machine stands for.
ProcessorCodes MachineProcessor()
{
    const std::string machine = Machine();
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
    if (starts("arm") || machine == "aarch64")
        return {5, 0};
    if (starts("mips"))
        return {1, 0};
    if (starts("ppc") || starts("powerpc"))
        return {3, 0};
    if (starts("alpha"))
        return {2, 0};
    return {-1, 0};
}

}  // namespace

namespace Cy_SystemUtil {

const char* ProcessorArchName(int architecture)
{
    static const char* const kNames[] = {"INTEL", "MIPS",    "ALPHA", "PPC",   "SHX",          "ARM",
                                         "IA64",  "ALPHA64", "MSIL",  "AMD64", "IA32 on WIN64"};
    return architecture >= 0 && architecture <= 10 ? kNames[architecture] : "UNKNOWN";
}

const char* ProcessorTypeName(int type)
{
    static const struct {
        int type;
        const char* name;
    } kTypes[] = {
        {103, "SHx SH3"},       {104, "SHx SH4"},        {386, "INTEL 386"},     {486, "INTEL 486"},
        {586, "INTEL 586"},     {601, "PPC 601"},        {603, "PPC 603"},       {604, "PPC 604"},
        {620, "PPC 620"},       {821, "MOTOROLA 821"},   {1824, "ARM 720"},      {2080, "ARM 820"},
        {2200, "INTEL IA64"},   {2336, "ARM 920"},       {2577, "STRONGARM"},    {8664, "AMD X8664"},
        {10003, "HITACHI SH3"}, {10004, "HITACHI SH3E"}, {10005, "HITACHI SH4"}, {18767, "OPTIL"},
        {21064, "ALPHA 21064"}, {70001, "PROCESSOR ARM 7TDMI"},
    };
    for (const auto& row : kTypes)
        if (row.type == type)
            return row.name;
    return "UNKNOWN PROCESSOR";
}

// The family the application's scripts compare with to choose their
// desktop road: every desktop here takes the road they know as "Windows".
// The system itself, by name and release, is the version string's.
int GetOs(Cy_XString& out)
{
    out = FromUtf8("Windows");
    return 0;
}

int GetOsVersionString(Cy_XString& out)
{
    struct utsname name {};
    if (uname(&name) != 0 || !name.sysname[0]) {
        out = FromUtf8("UNKNOWN");
        return -1;
    }
    out = FromUtf8(std::string(name.sysname) + (name.release[0] ? std::string(" ") + name.release : ""));
    return 0;
}

int GetSystemType(Cy_XString& out)
{
    const std::string machine = Machine();
    const bool wide = sizeof(void*) == 8 || machine == "x86_64" || machine == "aarch64";
    out = FromUtf8(wide ? "Win64" : "Win32");
    return 0;
}

int GetComputerNameW(Cy_XString& out)
{
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0)
        return -1;
    std::string host(name);
    host = host.substr(0, host.find('.')).substr(0, 15);
    out = FromUtf8(host);
    return 0;
}

int GetHostName(Cy_XString& out)
{
    char name[256] = {};
    if (gethostname(name, 255) != 0)
        return -1;
    out = FromUtf8(name);
    return 0;
}

int GetDeviceName(Cy_XString& out)
{
    out.Empty();
    return 0;
}

int GetDeviceModelName(Cy_XString& out)
{
    out.Empty();
    return 0;
}

int GetLoginUserName(Cy_XString& out)
{
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(geteuid(), &entry, buffer, sizeof buffer, &found) != 0 || !found || !found->pw_name)
        return -1;
    out = FromUtf8(std::string(found->pw_name).substr(0, 256));
    return 0;
}

Cy_XString GetLocale()
{
    // A locale object of its own, read from the environment as the user
    // default is, so that no thread's selected locale changes meanwhile.
    locale_t own = newlocale(LC_CTYPE_MASK, "", locale_t(0));
    if (own == locale_t(0))
        return FromUtf8("C");
    const char* name = nl_langinfo_l(_NL_LOCALE_NAME(LC_CTYPE), own);
    Cy_XString out = FromUtf8(name && *name ? name : "C");
    freelocale(own);
    return out;
}

int GetProcessorArch(Cy_XString& out)
{
    out = FromUtf8(ProcessorArchName(MachineProcessor().architecture));
    return 0;
}

int GetProcessorType(Cy_XString& out)
{
    out = FromUtf8(ProcessorTypeName(MachineProcessor().type));
    return 0;
}

int GetProcessorCount()
{
    const long count = sysconf(_SC_NPROCESSORS_ONLN);
    return count < 1 ? 1 : count > INT_MAX ? INT_MAX : int(count);
}

int IsSupportMultipleInput()
{
    return (GetSystemMetrics(SM_DIGITIZER) & 0x40) ? 1 : 0;
}

}  // namespace Cy_SystemUtil
}  // namespace lumrt
