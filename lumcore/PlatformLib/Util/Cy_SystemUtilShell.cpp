// Programs, documents and web addresses the engine hands to the system.
//
// Nothing here goes through a shell: a program gets its arguments as a
// vector, and the desktop's opener (xdg-open) gets one target. What may be
// opened is decided here, before anything starts:
//  - ExecProc starts the program its caller names; callers name their own
//    programs (the engine's installer, a helper beside the executable).
//  - ExecBrowser opens only http and https addresses.
//  - ExecShell opens documents, folders and http, https or mailto
//    addresses, never a program: names with a program's extension and
//    files anyone may execute are refused, whatever their case or the link
//    they are reached through.
// ExecProc looks its program up in GetEnvironmentPath and hands that PATH
// on. The opener is looked up in the process's own PATH and gets that one:
// a folder a caller adds (a component folder, filled from downloads) must
// never supply the program that opens documents, nor the ones it runs.
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include "lumbase/io/Cy_File.h"
#include "platform/process/Process.h"
#include "platform/shell/Shell.h"

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace {

std::string Text(const Cy_XString& text)
{
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

bool HoldsBlankOrControl(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return true;
    return false;
}

// --- the PATH of the programs the engine starts --------------------------------------

// The most a PATH may hold, as the system's environment variables.
constexpr size_t kMaxPathBytes = 32767;

struct SearchFolders {
    std::mutex lock;
    std::string folders;  // most recent first, joined by ":"
};

SearchFolders& Folders()
{
    static SearchFolders folders;
    return folders;
}

std::string EnvironmentPath()
{
    const char* process = std::getenv("PATH");
    SearchFolders& own = Folders();
    std::lock_guard<std::mutex> held(own.lock);
    if (own.folders.empty())
        return process ? process : "";
    return process && *process ? own.folders + ":" + process : own.folders;
}

// --- what ExecShell may open -----------------------------------------------------------

// The extensions of programs and of what the system runs when it is
// opened: Windows programs and scripts, shell scripts, desktop launchers,
// packages and interpreters' sources.
constexpr std::string_view kProgramExtensions[] = {
    "exe", "com", "bat", "cmd", "msi", "msp", "scr", "pif", "cpl", "vbs", "vbe", "js",   "jse",
    "wsf", "wsh", "ps1", "hta", "lnk", "reg", "jar", "sh",  "bash", "csh", "zsh", "run", "appimage",
    "desktop", "py", "pl", "rb", "deb", "rpm", "apk",
};

// The extension of a name's last part, lower case; blanks and dots at its
// end do not count, as the system that wrote such names drops them.
std::string Extension(std::string name)
{
    while (!name.empty() && (name.back() == '.' || name.back() == ' '))
        name.pop_back();
    const size_t slash = name.find_last_of("/\\");
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    std::string out = name.substr(dot + 1);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsProgramName(const std::string& name)
{
    const std::string extension = Extension(name);
    for (std::string_view program : kProgramExtensions)
        if (extension == program)
            return true;
    return false;
}

// An address with a scheme ("mailto:", "smb://"): letters, digits, "+",
// "-" or "." after a first letter, then ":". One letter is a drive.
bool HasScheme(std::string_view text)
{
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon < 2 || !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    for (size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

bool IsOpenableAddress(std::string_view text)
{
    return (StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://") ||
            StartsWithNoCase(text, "mailto:")) &&
           !HoldsBlankOrControl(text);
}

// The system path of a document ExecShell may open: an existing folder, or
// a file that is no program by its name, by the name a link leads to, or
// by its execute bits. Empty otherwise.
std::string OpenableDocument(const Cy_XString& target)
{
    const std::string path = Text(Cy_SystemUtil::GetNormalFilePath(target));
    struct stat info {};
    if (path.empty() || IsProgramName(path) || ::stat(path.c_str(), &info) != 0)
        return std::string();
    if (S_ISDIR(info.st_mode))
        return path;
    if (!S_ISREG(info.st_mode) || (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0)
        return std::string();
    char* real = ::realpath(path.c_str(), nullptr);
    const bool program = !real || IsProgramName(real);
    std::free(real);
    return program ? std::string() : path;
}

int32_t Open(const std::string& target)
{
    return plat::ShellOpen(target, nullptr) ? 0 : -1;
}

// Starts the program (looked up in the engine's PATH) with exactly argv.
int32_t StartProgram(const Cy_XString& program, const std::vector<std::string>& argv, int wait)
{
    const std::string file = Text(Cy_File::ToSystemPath(program.GetString()));
    const std::string path = EnvironmentPath();
    plat::ProcessId id = 0;
    if (file.empty() || !plat::StartProcess(file, argv, &path, id))
        return -1;
    if (!wait) {
        plat::ReleaseProcess(id);
        return 0;
    }
    int32_t exitCode = 0;
    return plat::WaitProcess(id, exitCode) ? exitCode : -1;
}

}  // namespace

int32_t Cy_SystemUtil::ExecProc(const Cy_XString& program, const Cy_XString& args, int wait)
{
    const std::string text = Text(args);
    // Arguments without quotes go over whole, as the one quoted argument
    // the system's command line would carry; with quotes they are cut as
    // that command line would be.
    std::vector<std::string> argv;
    if (!text.empty()) {
        if (text.find_first_of("\"'") == std::string::npos)
            argv.push_back(text);
        else
            argv = plat::SplitCommandLine(text);
    }
    return StartProgram(program, argv, wait);
}

int32_t Cy_SystemUtil::ExecProc(const Cy_XString& program, const std::vector<Cy_XString>& args, int wait)
{
    std::vector<std::string> argv;
    argv.reserve(args.size());
    for (const Cy_XString& arg : args)
        argv.push_back(Text(arg));
    return StartProgram(program, argv, wait);
}

int32_t Cy_SystemUtil::ExecBrowser(const Cy_XString& url)
{
    const std::string text = Text(url);
    const bool web = StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://");
    if (!web || text.size() <= text.find(':') + 3 || HoldsBlankOrControl(text))
        return -1;
    return Open(text);
}

int32_t Cy_SystemUtil::ExecShell(const Cy_XString& target)
{
    const std::string text = Text(target);
    if (text.empty() || text[0] == '-' || text.find('\0') != std::string::npos)
        return -1;
    if (IsOpenableAddress(text))
        return Open(text);
    if (HasScheme(text) && !StartsWithNoCase(text, "file:"))
        return -1;
    if (IsExecutableTarget(target))
        return -1;
    const std::string document = OpenableDocument(target);
    return document.empty() ? -1 : Open(document);
}

int Cy_SystemUtil::IsExecutableTarget(const Cy_XString& target)
{
    return IsProgramName(Text(target)) ? 1 : 0;
}

int32_t Cy_SystemUtil::SetEnvironmentPath(const Cy_XString& folder)
{
    const std::string path = Text(Cy_File::ToSystemPath(folder.GetString()));
    if (path.empty() || path[0] != '/' || path.find_first_of(std::string(":\0", 2)) != std::string::npos)
        return 0;
    const char* process = std::getenv("PATH");
    SearchFolders& own = Folders();
    std::lock_guard<std::mutex> held(own.lock);
    std::string joined = own.folders.empty() ? path : path + ":" + own.folders;
    if (joined.size() + (process ? std::string_view(process).size() + 1 : 0) > kMaxPathBytes)
        return 0;
    own.folders.swap(joined);
    return 1;
}

Cy_XString Cy_SystemUtil::GetEnvironmentPath()
{
    const std::string path = EnvironmentPath();
    return Cy_XString(path.c_str(), int(path.size()));
}
