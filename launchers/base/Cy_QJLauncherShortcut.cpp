// Cy_QJLauncherUtil's files, folders and shortcuts. Shortcut names and
// sub-folders come from web pages, so each is held to one plain name before
// it is joined to a folder.
#include "Cy_QJLauncherUtil.h"

#include "Cy_QJSetupInfo.h"
#include "platform/error/LastError.h"
#include "platform/file/File.h"
#include "platform/shell/DesktopEntry.h"

#include <cerrno>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char kExtension[] = ".desktop";
constexpr size_t kExtensionLength = sizeof kExtension - 1;

bool EndsWithExtension(const std::string& path)
{
    return path.size() >= kExtensionLength &&
           strcasecmp(path.c_str() + path.size() - kExtensionLength, kExtension) == 0;
}

std::string WithExtension(const std::string& path)
{
    return EndsWithExtension(path) ? path : path + kExtension;
}

int32_t FromError(uint32_t error)
{
    return int32_t(0x80070000u | (error & 0xffffu));
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

int32_t Cy_QJLauncherUtil::CreateFolder(const std::string& path)
{
    std::string system = plat::SystemPath(path.c_str());
    while (system.size() > 1 && system.back() == '/')
        system.pop_back();
    if (system.empty())
        return kQJ_E_FAIL;
    if (mkdir(system.c_str(), 0755) == 0)
        return kQJ_S_OK;
    struct stat info {};
    if (errno == EEXIST)
        return stat(system.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? kQJ_S_OK
                                                                         : FromError(plat::ERROR_ALREADY_EXISTS);
    if (errno != ENOENT)
        return FromError(plat::ErrorFromErrno(errno));
    const size_t slash = system.rfind('/');
    if (slash == std::string::npos || slash == 0)
        return kQJ_E_FAIL;
    const int32_t parent = CreateFolder(system.substr(0, slash));
    if (parent != kQJ_S_OK)
        return parent;
    if (mkdir(system.c_str(), 0755) == 0 || (errno == EEXIST && stat(system.c_str(), &info) == 0 && S_ISDIR(info.st_mode)))
        return kQJ_S_OK;
    return FromError(plat::ErrorFromErrno(errno));
}

bool Cy_QJLauncherUtil::FileExists(const std::string& path)
{
    struct stat info {};
    return !path.empty() && stat(plat::SystemPath(path.c_str()).c_str(), &info) == 0;
}

bool Cy_QJLauncherUtil::DeleteFileIfExists(const std::string& path)
{
    const std::string system = plat::SystemPath(path.c_str());
    struct stat info {};
    if (system.empty() || lstat(system.c_str(), &info) != 0)
        return false;
    return unlink(system.c_str()) == 0;
}

std::string Cy_QJLauncherUtil::AppendBackslash(const std::string& text)
{
    if (!text.empty() && text.back() != '/' && text.back() != '\\')
        return text + "/";
    return text;
}

bool Cy_QJLauncherUtil::ShortcutExists(const std::string& path)
{
    const int fd = open(plat::SystemPath(WithExtension(path).c_str()).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

int32_t Cy_QJLauncherUtil::CreateShortcutFile(const std::string& linkPath, const std::string& target,
                                              const std::vector<std::string>& arguments, const std::string& icon,
                                              const std::string& workingFolder, const std::string& description,
                                              bool allUsers)
{
    if (allUsers)
        return kQJ_E_ACCESSDENIED;
    const std::string file = plat::SystemPath(WithExtension(linkPath).c_str());
    const std::string folder = FolderOf(file);
    if (!folder.empty()) {
        const int32_t made = CreateFolder(folder);
        if (made != kQJ_S_OK)
            return made;
    }
    plat::DesktopEntry entry;
    const size_t slash = file.rfind('/');
    entry.name = file.substr(slash == std::string::npos ? 0 : slash + 1);
    entry.name.resize(entry.name.size() - kExtensionLength);
    entry.comment = description;
    entry.program = plat::SystemPath(target.c_str());
    entry.arguments = arguments;
    entry.icon = plat::SystemPath(icon.c_str());
    entry.workingFolder = plat::SystemPath(workingFolder.c_str());
    if (!plat::WriteDesktopEntry(file, entry))
        return FromError(plat::GetLastError());
    return kQJ_S_OK;
}

bool Cy_QJLauncherUtil::IsPlainName(const std::string& name)
{
    if (name.empty() || name.size() > 255 || name == "." || name == "..")
        return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f)
            return false;
    return true;
}

std::string Cy_QJLauncherUtil::GetShortcutFolder(const std::string& positionName, bool allUsers) const
{
    if (allUsers)
        return std::string();
    auto is = [&](const char* name) { return strcasecmp(positionName.c_str(), name) == 0; };
    int csidl = kCSIDL_DESKTOP;
    if (is("startmenu") || is("start menu"))
        csidl = kCSIDL_STARTMENU;
    else if (is("StartUp"))
        csidl = kCSIDL_STARTUP;
    else if (is("Programs"))
        csidl = kCSIDL_PROGRAMS;
    std::string folder;
    return GetSpecialFolder(csidl, folder) == 0 ? folder : std::string();
}

bool Cy_QJLauncherUtil::GetShortcutPath(const std::string& name, const std::string& position, bool allUsers,
                                        std::string& out) const
{
    out.clear();
    const size_t colon = position.find(':');
    const std::string positionName = position.substr(0, colon);
    const std::string subFolder = colon == std::string::npos ? std::string() : position.substr(colon + 1);
    if (allUsers || !IsPlainName(name) || (!subFolder.empty() && !IsPlainName(subFolder)))
        return false;
    std::string folder = GetShortcutFolder(positionName, allUsers);
    if (folder.empty())
        return false;
    if (!subFolder.empty())
        folder = AppendBackslash(folder) + subFolder;
    out = AppendBackslash(folder) + name;
    return true;
}

int32_t Cy_QJLauncherUtil::IsExistShortcut(const std::string& name, const std::string& position,
                                           bool allUsers) const
{
    std::string path;
    return GetShortcutPath(name, position, allUsers, path) && ShortcutExists(path) ? 0 : 1;
}

int32_t Cy_QJLauncherUtil::DeleteShortcut(const std::string& name, const std::string& position,
                                          bool allUsers) const
{
    std::string path;
    return GetShortcutPath(name, position, allUsers, path) && DeleteFileIfExists(path + kExtension) ? 0 : 1;
}

std::string Cy_QJLauncherUtil::LaunchArguments(const std::string& key, const std::string& url)
{
    return " -K '" + key + "' -S '" + url + "'";
}

int32_t Cy_QJLauncherUtil::MakeShortcutFile(const std::string& name, const std::string& position, bool allUsers,
                                            const std::string& target, const std::string& key,
                                            const std::string& url, const std::string& icon) const
{
    std::string location;
    if (!GetShortcutPath(name, position, allUsers, location))
        return 1;
    const std::string resolvedIcon = icon.empty() ? icon : ResolveAlias(icon, std::string(), 0);
    (void)DeleteFileIfExists(location + kExtension);
    (void)Cy_QJSetupInfo::Write(*this, name, location, resolvedIcon, target, LaunchArguments(key, url));
    const int32_t made = CreateShortcutFile(location, target, {"-K", key, "-S", url}, resolvedIcon, std::string(),
                                            std::string(), allUsers);
    return made == kQJ_S_OK ? 0 : 1;
}
