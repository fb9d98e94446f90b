// The registration steps of Cy_InstallRegistration.h.
#include "Cy_InstallRegistration.h"

#include "Cy_InstallerStrings.h"
#include "Cy_PayloadTable.h"
#include "Cy_Registry.h"
#include "platform/module/Module.h"

namespace Cy_InstallRegistration {

namespace {

using Cy_InstallerStrings::Language;

const char* Text(int id)
{
    return Cy_InstallerStrings::Text(id, Language::English);
}

struct PluginRow {
    const char* key;  // below the plug-in's own key
    const char* name;
    const char* value;  // null: the key only
    bool host;
};

const PluginRow kPluginRows[] = {
    {"", "Description", "libnplumhost.so", true},
    {"", "Path", "[INSTALLDIR]libnplumhost.so", true},
    {"", "ProductName", "lumetraplatform14 Plugin", true},
    {"\\MimeTypes\\application/lumetra14-plugin", "Description", "libnplumhost.so", true},
    {"\\MimeTypes\\application/lumetra14-plugin", "Suffixes", "*", true},
    {"\\MimeTypes\\SUFFIXES", nullptr, nullptr, true},
    {"", "Description", "libnplumboot.so", false},
    {"", "Path", "[INSTALLDIR]libnplumboot.so", false},
    {"", "ProductName", "lumetralauncher14 Plugin", false},
    {"\\MimeTypes\\application/lumetralauncher14-plugin", "Description", "libnplumboot.so", false},
    {"\\MimeTypes\\application/lumetralauncher14-plugin", "Suffixes", "*", false},
    {"\\MimeTypes\\SUFFIXES", nullptr, nullptr, false},
};

// The module name the loader takes for a library file ("liblumhostctl.so"
// is "lumhostctl"); empty for another form.
std::string ModuleName(const std::string& fileName)
{
    if (fileName.size() <= 6 || fileName.compare(0, 3, "lib") != 0 ||
        fileName.compare(fileName.size() - 3, 3, ".so") != 0)
        return std::string();
    return fileName.substr(3, fileName.size() - 6);
}

}  // namespace

std::string InstallFolder(const std::string& prefix)
{
    std::string folder = prefix;
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder + "/lib/lumetra/14";
}

int WriteUninstallEntry(const std::string& installFolder)
{
    const std::pair<const char*, std::string> values[] = {
        {"DisplayIcon", installFolder + "/lumetra"},
        {"DisplayName", Text(300)},
        {"DisplayVersion", kEngineVersion},
        {"HelpLink", Text(305)},
        {"InstallLocation", installFolder},
        {"Publisher", Text(303)},
        {"URLInfoAbout", Text(306)},
        {"UninstallString", installFolder + "/lumetra14_Uninstaller"},
    };
    (void)Cy_Registry::DeleteTree(plat::HKEY_CURRENT_USER, kUninstallKey);
    Cy_Registry key;
    if (key.Open(plat::HKEY_CURRENT_USER, kUninstallKey))
        return 1;
    if (!key.Create(plat::HKEY_CURRENT_USER, kUninstallKey))
        return 0;
    for (const auto& [name, value] : values)
        (void)key.SetText(name, value);
    return key.Close();
}

int UninstallEntryExists()
{
    Cy_Registry key;
    return key.Open(plat::HKEY_CURRENT_USER, kUninstallKey, plat::KEY_READ) ||
                   key.Open(plat::HKEY_LOCAL_MACHINE, kUninstallKey, plat::KEY_READ)
               ? 1
               : 0;
}

void CountSharedFiles(const std::string& installFolder)
{
    Cy_Registry key;
    if (!key.Open(plat::HKEY_CURRENT_USER, kSharedDllsKey) && !key.Create(plat::HKEY_CURRENT_USER, kSharedDllsKey))
        return;
    for (const Cy_PayloadRow& row : kPayloadTable) {
        const std::string path = installFolder + "/" + row.name;
        uint32_t count = 0;
        if (!key.GetNumber(path, count))
            count = 0;
        (void)key.SetNumber(path, count + 1);
    }
}

int FinishRegistration(const std::string& installFolder)
{
    if (!UninstallEntryExists())
        CountSharedFiles(installFolder);
    return WriteUninstallEntry(installFolder);
}

namespace {

int CallServerEntry(const std::string& installFolder, const std::string& fileName, const char* entryName)
{
    const std::string module = ModuleName(fileName);
    if (module.empty())
        return 0;
    // The loader takes modules from its module folder only: the
    // installation folder for this one load.
    const std::string previous = plat::ModuleFolder();
    plat::SetModuleFolder(installFolder.c_str());
    plat::ModuleHandle handle = plat::LoadModule(module.c_str());
    plat::SetModuleFolder(previous.c_str());
    if (!handle)
        return 0;
    int result = 1;
    if (void* entry = plat::GetProcAddress(handle, entryName)) {
        const int32_t answer = reinterpret_cast<int32_t (*)()>(entry)();
        result = answer == 0 || answer == 183 ? 1 : 0;
    }
    (void)plat::FreeModule(handle);
    return result;
}

}  // namespace

int RegisterComServer(const std::string& installFolder, const std::string& fileName)
{
    return CallServerEntry(installFolder, fileName, "DllRegisterServer");
}

int UnregisterComServer(const std::string& installFolder, const std::string& fileName)
{
    return CallServerEntry(installFolder, fileName, "DllUnregisterServer");
}

void WritePluginTable(const std::string& installFolder)
{
    for (const PluginRow& row : kPluginRows) {
        const std::string path = std::string(row.host ? kHostPluginKey : kBootPluginKey) + row.key;
        Cy_Registry key;
        if (!key.Open(plat::HKEY_CURRENT_USER, path) && !key.Create(plat::HKEY_CURRENT_USER, path))
            continue;
        if (row.name)
            (void)key.SetText(row.name, row.value);
    }
}

void FixPluginPaths(const std::string& installFolder)
{
    const std::pair<const char*, const char*> fixes[] = {{kHostPluginKey, "libnplumhost.so"},
                                                         {kBootPluginKey, "libnplumboot.so"}};
    for (const auto& [path, file] : fixes) {
        Cy_Registry key;
        if (key.Open(plat::HKEY_CURRENT_USER, path))
            (void)key.SetText("Path", installFolder + "/" + file);
    }
}

int ReadInstalledValue(const std::string& name, std::string& out)
{
    for (plat::HKEY root : {plat::HKEY_CURRENT_USER, plat::HKEY_LOCAL_MACHINE}) {
        Cy_Registry key;
        if (key.Open(root, kUninstallKey, plat::KEY_READ) && key.GetText(name, out))
            return 1;
    }
    return 0;
}

}  // namespace Cy_InstallRegistration
