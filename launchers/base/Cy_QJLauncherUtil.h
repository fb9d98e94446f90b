// Cy_QJLauncherUtil: the web launchers' system layer. It finds the user's
// folders once, at construction, expands the folder aliases pages and
// profiles write ("%USERAPP%", "%CACHE%", "%COMPONENT%" ...), creates
// folders and writes the launchers' shortcut files, which on the desktop
// are desktop entries.
//
// Folders are the XDG ones and end with "/": the per-user data folder
// ($XDG_DATA_HOME, else ~/.local/share) stands for both the low-integrity
// and the local application-data folder, the desktop is user-dirs' DESKTOP,
// the start menu and its programs folder are $XDG_DATA_HOME/applications/
// and the start-up folder $XDG_CONFIG_HOME/autostart/. Nothing here writes
// for all users: the all-users data folder and the all-users shortcut
// positions are refused. The aliases stand for exactly the folders the
// engine expands them to.
//
// Texts are UTF-8; a path may still carry "\" between folders, which the
// file calls take as "/".
#pragma once

#include "platform/process/Process.h"

#include <cstdint>
#include <string>
#include <vector>

// Result codes, with the system's values.
inline constexpr int32_t kQJ_S_OK = 0;
inline constexpr int32_t kQJ_E_FAIL = int32_t(0x80004005u);
inline constexpr int32_t kQJ_E_ACCESSDENIED = int32_t(0x80070005u);

// Shell folder numbers GetSpecialFolder answers for.
enum : int {
    kCSIDL_DESKTOP = 0x0000,
    kCSIDL_PROGRAMS = 0x0002,
    kCSIDL_PERSONAL = 0x0005,
    kCSIDL_STARTUP = 0x0007,
    kCSIDL_STARTMENU = 0x000b,
    kCSIDL_APPDATA = 0x001a,
    kCSIDL_LOCAL_APPDATA = 0x001c,
    kCSIDL_WINDOWS = 0x0024,
    kCSIDL_SYSTEM = 0x0025,
    kCSIDL_PROGRAM_FILES = 0x0026,
};

class Cy_QJLauncherUtil {
public:
    Cy_QJLauncherUtil();

    // --- folders and system facts ----------------------------------------
    // There is no Windows or system folder: both are empty.
    const std::string& GetWindowsFolder() const { return m_windows; }
    // The default prefix a per-user engine installs under (~/.local/).
    const std::string& GetProgramFilesFolder() const { return m_programFiles; }
    const std::string& GetLocalLowFolder() const { return m_lowIntegrity; }
    const std::string& GetDocumentsFolder() const { return m_personal; }
    // The folder of the running program.
    std::string GetModuleFolder() const;
    // 0 with the folder (possibly empty) for the numbers above; any other
    // number, the all-users ones among them, 0x80080000 | ERROR_NOT_SUPPORTED.
    int32_t GetSpecialFolder(int csidl, std::string& out) const;
    // kind 0 the user's low-integrity folder, 2 the user's local folder
    // (both the per-user data folder, created when missing); kind 1, the
    // all-users data folder, is refused: empty.
    std::string GetAppDataFolder(int kind) const;
    static std::string GetVersionFolderName(const std::string& version = std::string()) { return "14"; }
    static bool IsWin9x() { return false; }
    static bool IsWinNT() { return true; }
    static bool IsNT4OrWin2000() { return false; }
    static bool IsVistaOrLater() { return true; }
    static bool IsWindows8Workstation() { return false; }
    // No browser sandbox writes through a script host here.
    static bool IsProtectedModeProcess() { return false; }

    // --- files and folders -------------------------------------------------
    // 0 when the folder exists afterwards (its missing parents made first),
    // else 0x80070000 | the error; E_FAIL for an empty path.
    static int32_t CreateFolder(const std::string& path);
    static bool FileExists(const std::string& path);
    // False when nothing is there; else whether it was removed.
    static bool DeleteFileIfExists(const std::string& path);
    // Appends "/" unless the text ends in "/" or "\".
    static std::string AppendBackslash(const std::string& text);
    // Whether the shortcut file can be opened for reading; ".desktop" is
    // appended when the path does not end in it (any case).
    static bool ShortcutExists(const std::string& path);
    // Writes the desktop entry of a shortcut: linkPath with ".desktop"
    // appended when missing, starting target with the arguments. S_OK, or
    // the failure's code; all users: E_ACCESSDENIED.
    static int32_t CreateShortcutFile(const std::string& linkPath, const std::string& target,
                                      const std::vector<std::string>& arguments, const std::string& icon,
                                      const std::string& workingFolder, const std::string& description,
                                      bool allUsers);

    // --- aliases -------------------------------------------------------------
    // Expands the aliases of text. kind 0 per user, 1 all users, 2 per user,
    // local. Each alias is replaced by its folder together with the one
    // character after it (the separator the folder already ends with), and
    // whatever stands before an alias is dropped: "abc%CACHE%\x" is the
    // cache folder followed by "x". Folder text is never scanned again. An
    // alias whose folder is refused (all users) makes the result empty.
    std::string ResolveAlias(const std::string& text, const std::string& componentPath, int kind) const;

    // --- shortcut places -----------------------------------------------------
    // The folder of a position name ("startmenu", "start menu", "StartUp",
    // "Programs", anything else the desktop; any case); empty for all users.
    std::string GetShortcutFolder(const std::string& positionName, bool allUsers) const;
    // The shortcut's path without extension for a name and a position
    // ("name" or "name:sub-folder"): false when all users are asked for, when
    // the name is no plain file name (empty, a "/" or "\", "." or "..", a
    // control character, more than 255 bytes) or the sub-folder no plain
    // segment; they come from pages.
    bool GetShortcutPath(const std::string& name, const std::string& position, bool allUsers,
                         std::string& out) const;
    // 0 when the shortcut exists, else 1.
    int32_t IsExistShortcut(const std::string& name, const std::string& position, bool allUsers) const;
    // 0 when the shortcut's file (the path and ".desktop", always appended)
    // was deleted, else 1.
    int32_t DeleteShortcut(const std::string& name, const std::string& position, bool allUsers) const;
    // The part of making a shortcut below the launch checks: the file at the
    // position, an older one of that name removed first, starting target
    // with -K key -S url, recorded in the setup record with the command text
    // the launch uses. 0 done, 1 not made (a refused name or position, the
    // file not written).
    int32_t MakeShortcutFile(const std::string& name, const std::string& position, bool allUsers,
                             const std::string& target, const std::string& key, const std::string& url,
                             const std::string& icon) const;
    // " -K '<key>' -S '<url>'": the arguments as the launch writes them.
    static std::string LaunchArguments(const std::string& key, const std::string& url);

    // --- URLs (text only; nothing here touches the network) -----------------
    // A text without "://" becomes a file URL: each "\" a "/", "file://" in
    // front; white space at both ends is then trimmed (a text with "://" is
    // only trimmed).
    static std::string ToFileUrl(const std::string& text);
    // True when the text starts with "/" or "\", or holds ":/" or ":\" after
    // its first character (C:\x, C:/x and any URL); "./a", "../a" and "a"
    // are relative.
    static bool IsAbsolutePath(const std::string& text);
    // The text resolved against the base URL: a relative text is joined to
    // the base's folder (up to its last "/" or "\"), a rooted one completed
    // by ResolveRootedUrl; a result that cannot be normalised stays as it was.
    std::string MakeAbsoluteUrl(const std::string& base, const std::string& text) const;
    // Completes a rooted path against the base (a drive path and a rooted
    // path on a file page become file URLs, a rooted path on an http or
    // https page takes the page's scheme and host) and normalises it; false,
    // with text left alone, when the result cannot be normalised.
    bool ResolveRootedUrl(const std::string& base, std::string& text) const;
    // The URL with "." and ".." segments worked out and every "\" made "/";
    // empty for a text without "://", with nothing after it, or with ".."
    // above its first segment.
    static std::string NormalizeUrl(const std::string& url);

    // --- the installed engine --------------------------------------------------
    // Values of the engine's uninstall entry named key (below the system's
    // Uninstall key), read per user first, then for the machine: its
    // version text, and its folder with "/" appended; empty when missing.
    std::string GetDisplayVersion(const std::string& key) const;
    std::string GetInstallLocation(const std::string& key) const;
    // The program a per-user engine installs: the default prefix followed
    // by lib/lumetra/14/lumetra.
    std::string GetDefaultEnginePath() const;
    // Starts the program with the argument vector after it, never through
    // a shell; S_OK or 0x80070000 | the error. With id null the process runs
    // on unwaited (and is reaped when it ends), else its id goes to the
    // caller.
    static int32_t StartProgram(const std::string& path, const std::vector<std::string>& arguments,
                                plat::ProcessId* id);

    // Whether a text names a file inside a folder and nothing more.
    static bool IsPlainName(const std::string& name);

private:
    std::string FolderOfAlias(const std::string& name, const std::string& componentPath, int kind) const;

    std::string m_userName;
    std::string m_windows;
    std::string m_system;
    std::string m_programFiles;
    std::string m_appData;
    std::string m_localAppData;
    std::string m_lowIntegrity;
    std::string m_personal;
    std::string m_desktop;
    std::string m_startMenu;
    std::string m_programs;
    std::string m_startUp;
};
