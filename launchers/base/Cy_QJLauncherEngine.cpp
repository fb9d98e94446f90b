// Where Cy_QJLauncherUtil finds the installed engine and how it starts it.
// The engine installer writes its uninstall entry for the user
// (HKEY_CURRENT_USER); an entry for the machine is read when the user has
// none.
#include "Cy_QJLauncherUtil.h"

#include "Cy_Registry_p.h"
#include "platform/error/LastError.h"
#include "platform/file/File.h"

namespace {

constexpr const char kUninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

std::string UninstallValue(const std::string& key, const char* name)
{
    std::string value;
    for (plat::HKEY root : {plat::HKEY_CURRENT_USER, plat::HKEY_LOCAL_MACHINE}) {
        Cy_Registry registry;
        if (registry.OpenKey(root, kUninstallKey + key, plat::KEY_READ) && registry.GetValueString(name, value))
            return value;
    }
    return std::string();
}

}  // namespace

std::string Cy_QJLauncherUtil::GetDisplayVersion(const std::string& key) const
{
    return UninstallValue(key, "DisplayVersion");
}

std::string Cy_QJLauncherUtil::GetInstallLocation(const std::string& key) const
{
    return AppendBackslash(UninstallValue(key, "InstallLocation"));
}

std::string Cy_QJLauncherUtil::GetDefaultEnginePath() const
{
    if (m_programFiles.empty())
        return std::string();
    return AppendBackslash(m_programFiles) + "lib/lumetra/" + GetVersionFolderName() + "/lumetra";
}

int32_t Cy_QJLauncherUtil::StartProgram(const std::string& path, const std::vector<std::string>& arguments,
                                        plat::ProcessId* id)
{
    plat::ProcessId started = 0;
    if (!plat::StartProcess(plat::SystemPath(path.c_str()), arguments, nullptr, started))
        return int32_t(0x80070000u | (plat::GetLastError() & 0xffffu));
    if (id)
        *id = started;
    else
        plat::ReleaseProcess(started);
    return kQJ_S_OK;
}
