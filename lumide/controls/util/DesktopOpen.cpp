// The desktop's opener with its failures told (DesktopOpen.h).
#include "lumide/controls/util/DesktopOpen.h"

#include "lumstrings/strings/CString.h"
#include "platform/error/LastError.h"
#include "platform/shell/Shell.h"
#include "platform/window/MessageBox.h"

#include <filesystem>
#include <system_error>

namespace lumide::controls {

namespace {

// Builds three lines, for instance "The help file", its path and "does not exist.", and converts
// them from UTF-8 together.
void Tell(HWND owner, const char* what, const std::string& target, const char* why)
{
    const CString text = CString::FromUtf8(std::string(what) + "\n" + target + "\n" + why);
    ::MessageBoxW(owner, text.GetString(), kDesktopOpenCaption, MB_OK | MB_ICONWARNING);
}

}  // namespace

bool OpenWithDesktop(HWND owner, const std::string& target, const char* what)
{
    std::error_code error;
    // With the error code, exists does not throw. A path that cannot be examined, for instance for
    // lack of permission, also answers false and is reported as not existing.
    if (target.empty() || !std::filesystem::exists(target, error)) {
        Tell(owner, what, target, "does not exist.");
        return false;
    }
    if (plat::ShellOpen(target, nullptr))
        return true;
    // The last error is read while the arguments are evaluated, before Tell makes calls that could
    // replace it.
    Tell(owner, what, target,
         plat::GetLastError() == plat::ERROR_FILE_NOT_FOUND
             ? "could not be opened: the desktop's opener, xdg-open, is not installed."
             : "could not be opened: the desktop's opener, xdg-open, could not be started.");
    return false;
}

}  // namespace lumide::controls
