// The folders Cy_QJLauncherUtil finds at construction and the alias
// expansion over them. The XDG rules are the engine's: a variable counts
// only when it holds an absolute path, and a user-dirs entry naming the
// home folder itself does not count.
#include "Cy_QJLauncherUtil.h"

#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <strings.h>
#include <unistd.h>

namespace {

constexpr const char* kProduct = "lumetra";

std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/' && folder.back() != '\\')
        folder += '/';
    return folder;
}

std::string Home()
{
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? std::string(home) : std::string();
}

std::string XdgFolder(const char* variable, const char* fallbackBelowHome)
{
    const char* value = std::getenv(variable);
    if (value && value[0] == '/')
        return WithSlash(value);
    const std::string home = Home();
    return home.empty() ? std::string() : WithSlash(home + "/" + fallbackBelowHome);
}

std::string TrimSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// $XDG_<kind>_DIR, else the entry of user-dirs.dirs, else the fallback
// below the home folder.
std::string UserFolder(const std::string& kind, const char* fallbackBelowHome)
{
    const std::string key = "XDG_" + kind + "_DIR";
    const char* value = std::getenv(key.c_str());
    if (value && value[0] == '/')
        return WithSlash(value);
    const std::string home = Home();
    if (home.empty())
        return std::string();
    const std::string config = XdgFolder("XDG_CONFIG_HOME", ".config");
    if (FILE* file = config.empty() ? nullptr : std::fopen((config + "user-dirs.dirs").c_str(), "re")) {
        const std::string entry = key + "=";
        std::string found;
        char line[4096];
        while (std::fgets(line, sizeof line, file)) {
            const std::string text(line);
            const size_t first = text.find_first_not_of(" \t");
            if (first == std::string::npos || text.compare(first, entry.size(), entry) != 0)
                continue;
            const size_t open = text.find('"', first + entry.size());
            const size_t close = open == std::string::npos ? open : text.find('"', open + 1);
            if (close == std::string::npos)
                continue;
            std::string path = text.substr(open + 1, close - open - 1);
            if (path.compare(0, 5, "$HOME") == 0 && (path.size() == 5 || path[5] == '/'))
                path = home + path.substr(5);
            if (!path.empty() && path[0] == '/')
                found = path;
        }
        std::fclose(file);
        found = TrimSlashes(found);
        if (!found.empty() && found != TrimSlashes(home))
            return WithSlash(found);
    }
    return WithSlash(home + "/" + fallbackBelowHome);
}

std::string UserName()
{
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(geteuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_name)
        return found->pw_name;
    return std::string();
}

}  // namespace

Cy_QJLauncherUtil::Cy_QJLauncherUtil()
    : m_userName(UserName()),
      m_appData(XdgFolder("XDG_CONFIG_HOME", ".config")),
      m_localAppData(XdgFolder("XDG_DATA_HOME", ".local/share")),
      m_lowIntegrity(m_localAppData),
      m_personal(UserFolder("DOCUMENTS", "Documents")),
      m_desktop(UserFolder("DESKTOP", "Desktop")),
      m_startMenu(m_localAppData.empty() ? std::string() : m_localAppData + "applications/"),
      m_programs(m_startMenu),
      m_startUp(m_appData.empty() ? std::string() : m_appData + "autostart/")
{
    const std::string home = Home();
    if (!home.empty())
        m_programFiles = WithSlash(home) + ".local/";
}

std::string Cy_QJLauncherUtil::GetModuleFolder() const
{
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return std::string();
    const std::string path(buffer, size_t(length));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

int32_t Cy_QJLauncherUtil::GetSpecialFolder(int csidl, std::string& out) const
{
    switch (csidl) {
    case kCSIDL_DESKTOP: out = m_desktop; return 0;
    case kCSIDL_PROGRAMS: out = m_programs; return 0;
    case kCSIDL_PERSONAL: out = m_personal; return 0;
    case kCSIDL_STARTUP: out = m_startUp; return 0;
    case kCSIDL_STARTMENU: out = m_startMenu; return 0;
    case kCSIDL_APPDATA: out = m_appData; return 0;
    case kCSIDL_LOCAL_APPDATA: out = m_localAppData; return 0;
    case kCSIDL_WINDOWS: out = m_windows; return 0;
    case kCSIDL_SYSTEM: out = m_system; return 0;
    case kCSIDL_PROGRAM_FILES: out = m_programFiles; return 0;
    default: out.clear(); return int32_t(0x80080000u | 50u);
    }
}

std::string Cy_QJLauncherUtil::GetAppDataFolder(int kind) const
{
    if (kind == 1)
        return std::string();
    const std::string folder = kind == 2 ? m_localAppData : m_lowIntegrity;
    (void)CreateFolder(folder);
    return folder;
}

std::string Cy_QJLauncherUtil::FolderOfAlias(const std::string& name, const std::string& componentPath,
                                             int kind) const
{
    auto is = [&](const char* alias) { return strcasecmp(name.c_str(), alias) == 0; };
    if (is("USERAPP"))
        return AppendBackslash(GetAppDataFolder(0));
    if (is("ALLUSERAPP"))
        return AppendBackslash(GetAppDataFolder(1));
    if (is("USERAPPLOCAL"))
        return AppendBackslash(GetAppDataFolder(2));
    if (is("MYDOCUMENT") || is("DOCUMENT"))
        return AppendBackslash(GetDocumentsFolder());
    if (is("EXECUTE"))
        return AppendBackslash(GetModuleFolder());
    if (is("COMPONENT") && !componentPath.empty())
        return componentPath;

    const std::string base = AppendBackslash(GetAppDataFolder(kind == 1 ? 1 : kind == 2 ? 2 : 0));
    if (base.empty())
        return std::string();
    const std::string product = base + kProduct + "/";
    const std::string version = product + GetVersionFolderName() + "/";
    if (is("INSTALLROOT"))
        return product;
    if (is("COMPONENT"))
        return version + "Component/";
    if (is("THEME"))
        return version + "Cache/Theme/";
    if (is("CACHE"))
        return version + "Cache/";
    return version;
}

std::string Cy_QJLauncherUtil::ResolveAlias(const std::string& text, const std::string& componentPath,
                                            int kind) const
{
    std::string folder;
    std::string rest = text;
    for (;;) {
        const size_t open = rest.find('%');
        const size_t close = open == std::string::npos ? open : rest.find('%', open + 1);
        if (close == std::string::npos)
            break;
        folder = FolderOfAlias(rest.substr(open + 1, close - open - 1), componentPath, kind);
        if (folder.empty())
            return std::string();
        rest = close + 2 <= rest.size() ? rest.substr(close + 2) : std::string();
    }
    return folder + rest;
}
