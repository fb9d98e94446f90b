// The defaults of the build host: the export folder's choice and the file
// locks through the IDE's lock manager.
#include "lumide/build/core/BuildHost.h"

#include "lumide/project/CQDFileLockManager.h"

#include <cstdlib>
#include <unistd.h>

namespace lumide::build {

// Takes the install folder if it can be written, else a path below the data home, else below home.
// With dataHome unset and home "/home/u" the result is "/home/u/.local/share/lumetra/14/exports".
// The folder is only named here, not created.
std::string ChooseExportFolder(const std::string& installFolder, const char* dataHome, const char* home)
{
    if (!installFolder.empty() && ::access(installFolder.c_str(), W_OK) == 0)
        return installFolder;
    std::string base;
    // A relative data home is passed over, as the XDG base directory standard requires.
    if (dataHome && *dataHome == '/')
        base = dataHome;
    else if (home && *home)
        base = std::string(home) + "/.local/share";
    else
        return installFolder;
    return base + "/lumetra/14/exports";
}

std::string BuildHost::ExportFolder()
{
    return ChooseExportFolder(InstallFolder(), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

int BuildHost::LockFile(const std::string& path, int mode)
{
    return CQDFileLockManager::GetInstance()->Lock(Cy_XString(path.c_str()), mode);
}

bool BuildHost::IsFileLocked(const std::string& path)
{
    return CQDFileLockManager::GetInstance()->IsLocked(Cy_XString(path.c_str())) != 0;
}

}  // namespace lumide::build
