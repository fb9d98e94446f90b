// The registry side of an engine installation: the uninstall entry that
// the launchers and the engine's update read to find and judge the
// installed engine, the registration of the ActiveX host control and the
// two browser plug-ins, and the shared-file counts.
//
// This installer installs for its user only, and the store's machine part
// is read-only: every key is written under HKEY_CURRENT_USER, at the paths
// a per-machine installation uses under HKEY_LOCAL_MACHINE, and readers
// look there first, then under HKEY_LOCAL_MACHINE.
#pragma once

#include <cstdint>
#include <string>

namespace Cy_InstallRegistration {

inline constexpr const char kUninstallKey[] =
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{212D7517-F389-406B-99CF-9AB3B35B428D}";
inline constexpr const char kSharedDllsKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";
inline constexpr const char kHostPluginKey[] = "SOFTWARE\\MozillaPlugins\\@zorvanet.example/lumetraplatform,version=14";
inline constexpr const char kBootPluginKey[] = "SOFTWARE\\MozillaPlugins\\@zorvanet.example/lumetralauncher,version=14";
inline constexpr const char kEngineVersion[] = "14.0.0.143";

// The installation folder under a prefix, without a trailing "/".
std::string InstallFolder(const std::string& prefix);

// Rewrites the eight values of the uninstall entry, in their order. 1 done
// (also when the old entry could not be removed and stays as it was), 0
// when the key cannot be made.
int WriteUninstallEntry(const std::string& installFolder);
// 1 when the uninstall entry is there (the user's, then the machine's).
int UninstallEntryExists();
// Raises the count of every payload file's full path by 1 (a missing count
// becomes 1); a value of that name that is no number stays.
void CountSharedFiles(const std::string& installFolder);
// After every file was handled: a first installation (no uninstall entry
// yet) counts the shared files, then the entry is written.
int FinishRegistration(const std::string& installFolder);

// Loads the installed library by its place and calls its DllRegisterServer:
// 1 when that answers 0 or 183 or the library has none, 0 when it cannot
// be loaded or answers anything else.
int RegisterComServer(const std::string& installFolder, const std::string& fileName);
// The same with DllUnregisterServer, for the uninstaller.
int UnregisterComServer(const std::string& installFolder, const std::string& fileName);

// The plug-in table (twelve rows, each key opened or made), then the fix of
// the two "Path" values to full paths; a key that cannot be had is
// skipped, and a "Path" that holds a number is left.
void WritePluginTable(const std::string& installFolder);
void FixPluginPaths(const std::string& installFolder);

// A value of the uninstall entry as readers see it: the user's entry,
// then the machine's. 1 when found.
int ReadInstalledValue(const std::string& name, std::string& out);

}  // namespace Cy_InstallRegistration
