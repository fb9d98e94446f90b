// The uninstaller's steps of Cy_Uninstall.h.
#include "Cy_Uninstall.h"

#include "Cy_InstallRegistration.h"
#include "Cy_PayloadTable.h"
#include "Cy_Registry.h"
#include "lumlauncherbase/Cy_QJLauncherUtil.h"
#include "lumlauncherbase/Cy_QJSetupInfo.h"

#include <climits>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Cy_Uninstall {

namespace {

using namespace Cy_InstallRegistration;

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool RemoveShortcuts(const std::string& folder)
{
    const Cy_QJLauncherUtil util;
    const std::string record = Cy_QJSetupInfo::FilePath(util);
    std::vector<Cy_QJSetupRecord> records, kept;
    const int read = Cy_QJSetupInfo::Read(record, records);
    if (read == 0)
        return true;
    if (read < 0)
        return false;
    bool all = true;
    const std::string program = folder + "/lumetra";
    for (const Cy_QJSetupRecord& entry : records) {
        if (entry.target != program) {
            kept.push_back(entry);
            continue;
        }
        const std::string file = entry.location + ".desktop";
        struct stat info {};
        if (!entry.location.empty() && entry.location[0] == '/' && lstat(file.c_str(), &info) == 0 &&
            (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) && unlink(file.c_str()) != 0)
            all = false;
    }
    return Cy_QJSetupInfo::Replace(record, kept) && all;
}

// The key's number of values and sub-keys; false when it cannot be opened.
bool IsEmptyKey(plat::HKEY root, const std::string& path)
{
    const std::u16string wide = Cy_ToUtf16(path);
    plat::HKEY key = nullptr;
    if (plat::RegOpenKeyExW(root, wide.c_str(), 0, plat::KEY_READ, &key) != plat::ERROR_SUCCESS)
        return false;
    uint32_t subKeys = 1, values = 1;
    const bool read = plat::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values,
                                             nullptr, nullptr, nullptr, nullptr) == plat::ERROR_SUCCESS;
    (void)plat::RegCloseKey(key);
    return read && subKeys == 0 && values == 0;
}

// Removes the key when it is empty, then each parent it leaves empty.
void PruneEmpty(std::string path, plat::HKEY root = plat::HKEY_CURRENT_USER)
{
    while (!path.empty() && IsEmptyKey(root, path)) {
        const std::u16string wide = Cy_ToUtf16(path);
        if (plat::RegDeleteKeyW(root, wide.c_str()) != plat::ERROR_SUCCESS)
            return;
        const size_t slash = path.find_last_of('\\');
        path = slash == std::string::npos ? std::string() : path.substr(0, slash);
    }
}

bool LowerCounts(const std::string& folder)
{
    Cy_Registry key;
    if (!key.Open(plat::HKEY_CURRENT_USER, kSharedDllsKey))
        return true;
    for (const Cy_PayloadRow& row : kPayloadTable) {
        const std::string path = folder + "/" + row.name;
        uint32_t count = 0;
        if (!key.GetNumber(path, count))
            continue;
        if (count <= 1)
            (void)key.DeleteValue(path);
        else
            (void)key.SetNumber(path, count - 1);
    }
    (void)key.Close();
    PruneEmpty(kSharedDllsKey);
    return true;
}

bool RemoveKeys()
{
    bool all = true;
    for (const char* path : {kUninstallKey, kHostPluginKey, kBootPluginKey}) {
        all = Cy_Registry::DeleteTree(plat::HKEY_CURRENT_USER, path) && all;
        const std::string parent(path, std::strrchr(path, '\\') - path);
        PruneEmpty(parent);
    }
    return all;
}

bool RealFolderOfOurs(const std::string& path)
{
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
}

bool RemoveFiles(const std::string& folder)
{
    if (!RealFolderOfOurs(folder))
        return false;
    bool all = true;
    for (const Cy_PayloadRow& row : kCarriedFiles) {
        const std::string path = folder + "/" + row.name;
        struct stat info {};
        if (lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) && unlink(path.c_str()) != 0)
            all = false;
    }
    // The installation folder and its "lumetra" parent, when nothing else
    // is left in them.
    (void)rmdir(folder.c_str());
    const size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && EndsWith(folder, "/lumetra/14"))
        (void)rmdir(folder.substr(0, slash).c_str());
    return all && access(folder.c_str(), F_OK) != 0;
}

}  // namespace

std::string OwnFolder()
{
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return std::string();
    std::string path(buffer, size_t(length));
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

bool Run(const std::string& folder)
{
    if (folder.empty() || folder[0] != '/')
        return false;
    bool all = RemoveShortcuts(folder);
    (void)UnregisterComServer(folder, "liblumhostctl.so");
    // The common parents of the control's class, interface and type
    // library keys, when the control's were the last in them.
    for (const char* parent : {"CLSID", "Interface", "TypeLib"})
        PruneEmpty(parent, plat::HKEY_CLASSES_ROOT);
    all = LowerCounts(folder) && all;
    // The entry and the plug-in keys name one installation: they stay
    // when they are another folder's.
    std::string location;
    if (!ReadInstalledValue("InstallLocation", location) || location == folder)
        all = RemoveKeys() && all;
    all = RemoveFiles(folder) && all;
    return all;
}

}  // namespace Cy_Uninstall
