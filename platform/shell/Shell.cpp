// xdg-open started through the process layer.
#include "platform/shell/Shell.h"

#include "platform/error/LastError.h"

namespace plat {

bool StartShellOpen(const std::string& target, const std::string* searchPath, ProcessId& id)
{
    if (target.empty() || target[0] == '-' || target.find_first_of(std::string("\0\r\n", 3)) != std::string::npos) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return StartProcess("xdg-open", {target}, searchPath, id);
}

bool ShellOpen(const std::string& target, const std::string* searchPath)
{
    ProcessId id = 0;
    if (!StartShellOpen(target, searchPath, id))
        return false;
    ReleaseProcess(id);
    return true;
}

}  // namespace plat
