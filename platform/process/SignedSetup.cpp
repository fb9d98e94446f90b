// The signed engine setup: fetched, checked, saved privately and started.
#include "platform/process/SignedSetup.h"

#include "platform/crypto/UpdateManifest.h"
#include "platform/process/Process.h"
#include "platform/registry/Registry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

namespace plat {

namespace {

constexpr std::u16string_view kUninstallKey = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// A name the setup can be saved under: no folder part, no "." or "..".
bool IsPlainName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The folder exists, is a real folder of this user and no one else may
// enter it.
bool IsPrivateFolder(const std::string& folder)
{
    struct stat info {};
    return !folder.empty() && folder.back() == '/' && ::lstat(folder.substr(0, folder.size() - 1).c_str(), &info) == 0 &&
           S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

// Writes the program beside its place and renames it over it.
bool SaveProgram(const std::string& path, const std::string& bytes)
{
    const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0700);
    if (fd < 0)
        return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote <= 0)
            break;
        done += size_t(wrote);
    }
    const bool whole = done == bytes.size() && ::fchmod(fd, 0700) == 0 && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !whole || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::u16string InstalledEngineVersion(std::u16string_view setupKey)
{
    if (setupKey.empty())
        return {};
    const std::u16string path = std::u16string(kUninstallKey) + std::u16string(setupKey);
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        HKEY key = nullptr;
        if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != 0 || !key)
            continue;
        char16_t buffer[261] = {};
        uint32_t type = 0;
        uint32_t size = sizeof buffer - sizeof(char16_t);
        const uint32_t status =
            RegQueryValueExW(key, u"DisplayVersion", nullptr, &type, reinterpret_cast<uint8_t*>(buffer), &size);
        RegCloseKey(key);
        if (status == 0 && type == REG_SZ && buffer[0])
            return std::u16string(buffer);
    }
    return {};
}

bool WrapInstallerOptions(const std::vector<std::string>& items, std::string& argument)
{
    argument = "/vISSCRIPTCMDLINE=\"";
    for (const std::string& item : items) {
        if (item.find_first_of("'\"") != std::string::npos || item.find('\0') != std::string::npos) {
            argument.clear();
            return false;
        }
        argument += "'" + item + "' ";
    }
    argument += "\"";
    return true;
}

bool StartSignedSetup(const std::string& url, const SetupFetch& fetch, const std::string& folder,
                      const std::vector<std::string>& arguments)
{
    const size_t slash = url.rfind('/');
    if (!fetch || slash == std::string::npos)
        return false;
    const std::string name = url.substr(slash + 1);
    if (!IsPlainName(name) || !IsPrivateFolder(folder))
        return false;
    const std::string beside = url.substr(0, slash + 1);
    std::string list, signature, setup;
    if (!fetch(beside + UpdateManifest::kListName, list) || !fetch(beside + UpdateManifest::kSignatureName, signature))
        return false;
    UpdateManifest manifest;
    if (!manifest.Load(list, signature))
        return false;
    if (!fetch(url, setup) || setup.empty() ||
        !manifest.IsListed(name, reinterpret_cast<const unsigned char*>(setup.data()), setup.size()))
        return false;
    const std::string path = folder + name;
    if (!SaveProgram(path, setup))
        return false;
    // What is started must still be the checked bytes.
    if (!manifest.IsFileListed(name, path))
        return false;
    ProcessId id = 0;
    return StartProcess(path, arguments, nullptr, id);
}

}  // namespace plat
