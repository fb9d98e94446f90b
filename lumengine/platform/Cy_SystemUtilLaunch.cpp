// Starting programs, documents and web addresses. Nothing goes through a
// shell: a program gets an argument vector, and the desktop's opener
// (xdg-open) gets one target. What may be opened is decided here:
//  - ExecProc starts the program its caller names, with the arguments
//    split as a Windows program splits its own command line;
//  - ExecBrowser opens http and https addresses only;
//  - ExecShell opens documents, folders and http, https or mailto
//    addresses, never a program: names with a program's extension (any
//    case), files anyone may execute, and links to either are refused.
#include "lumengine/platform/Cy_SystemUtil.h"

#include "platform/Cy_SystemUtilText_p.h"
#include "platform/error/LastError.h"
#include "platform/process/Process.h"
#include "platform/shell/Shell.h"

#include <sys/stat.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace lumrt {
namespace {

using namespace sysutil;

constexpr uint32_t kAccessDenied = 5;
constexpr uint32_t kFileNotFound = 2;
constexpr uint32_t kInvalidParameter = 87;

bool StartsWithLower(std::string_view text, std::string_view prefix)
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

bool IsWebAddress(std::string_view text)
{
    return (StartsWithLower(text, "http://") || StartsWithLower(text, "https://")) && text.size() > 8 &&
           !HoldsBlankOrControl(text);
}

// Extensions of programs and of what the desktop runs when it is opened.
constexpr std::string_view kProgramExtensions[] = {
    "exe", "com", "bat", "cmd", "msi", "msp", "scr", "pif", "cpl", "vbs", "vbe", "js",   "jse",
    "wsf", "wsh", "ps1", "hta", "lnk", "reg", "jar", "sh",  "bash", "csh", "zsh", "run", "appimage",
    "desktop", "py", "pl", "rb", "deb", "rpm", "apk",
};

bool IsProgramName(std::string name)
{
    // Dots and blanks at the end do not count, as the names' old system
    // drops them.
    while (!name.empty() && (name.back() == '.' || name.back() == ' '))
        name.pop_back();
    const size_t slash = name.find_last_of("/\\");
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return false;
    std::string extension = name.substr(dot + 1);
    for (char& c : extension)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view program : kProgramExtensions)
        if (extension == program)
            return true;
    return false;
}

// The system path of a document or folder that may be opened; empty with
// the reason in error otherwise.
std::string OpenableDocument(std::string path, uint32_t& error)
{
    if (StartsWithLower(path, "file://"))
        path = path.substr(7);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    struct stat info {};
    if (IsProgramName(path)) {
        error = kAccessDenied;
        return std::string();
    }
    if (::stat(path.c_str(), &info) != 0) {
        error = kFileNotFound;
        return std::string();
    }
    if (S_ISDIR(info.st_mode))
        return path;
    char* real = ::realpath(path.c_str(), nullptr);
    const bool program = !S_ISREG(info.st_mode) || (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0 || !real ||
                         IsProgramName(real);
    std::free(real);
    if (program) {
        error = kAccessDenied;
        return std::string();
    }
    return path;
}

int32_t Open(const std::string& target)
{
    if (plat::ShellOpen(target, nullptr))
        return 0;
    const uint32_t error = plat::GetLastError();
    return Cy_SystemUtil::SystemError(error ? error : kFileNotFound);
}

}  // namespace

namespace Cy_SystemUtil {

int ExecBrowser(const Cy_XString& url)
{
    const std::string target = ToUtf8(url);
    if (!IsWebAddress(target))
        return SystemError(kInvalidParameter);
    return Open(target);
}

int ExecShell(const Cy_XString& target)
{
    const std::string text = ToUtf8(target);
    if (text.empty() || text[0] == '-' || text.find('\0') != std::string::npos)
        return SystemError(kInvalidParameter);
    if (IsWebAddress(text) || (StartsWithLower(text, "mailto:") && !HoldsBlankOrControl(text)))
        return Open(text);
    uint32_t error = 0;
    const std::string document = OpenableDocument(text, error);
    if (document.empty())
        return SystemError(error);
    // A document whose path starts with "-" is handed over as "./-...".
    return Open(document[0] == '-' ? "./" + document : document);
}

int ExecProc(const Cy_XString& program, const Cy_XString& arguments, int wait)
{
    const std::string file = ToUtf8(program);
    std::string line = ToUtf8(arguments);
    if (!line.empty() && line.find_first_of("\"'") == std::string::npos)
        line = "\"" + line + "\"";
    const std::vector<std::string> argv = line.empty() ? std::vector<std::string>() : plat::SplitCommandLine(line);
    plat::ProcessId id = 0;
    if (file.empty() || !plat::StartProcess(file, argv, nullptr, id)) {
        const uint32_t error = plat::GetLastError();
        return SystemError(error ? error : kFileNotFound);
    }
    if (!wait) {
        plat::ReleaseProcess(id);
        return 0;
    }
    int32_t code = 0;
    return plat::WaitProcess(id, code) ? code : -1;
}

}  // namespace Cy_SystemUtil
}  // namespace lumrt
