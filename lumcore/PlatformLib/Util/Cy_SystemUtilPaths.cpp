// The folders the engine asks for by name (the per-user application-data
// folder, the documents folder, the executable's and the library's own, the
// user's folders by code), the folder aliases that settings and command
// lines write instead of them, and whether one path lies below another.
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumbase/io/Cy_Path.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <strings.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kProduct = "lumetra";
constexpr const char* kVersion = "14";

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

// A variable counts only when it holds an absolute path, as the XDG rules
// ask: a relative value would make the folder depend on the working folder.
std::string XdgFolder(const char* variable, const char* fallbackBelowHome)
{
    const char* value = std::getenv(variable);
    if (value && value[0] == '/')
        return WithSlash(value);
    std::string home = Home();
    return home.empty() ? std::string() : WithSlash(home + "/" + fallbackBelowHome);
}

// A folder of the user-dirs kind (kind "DOCUMENTS", "DESKTOP", ...):
// $XDG_<kind>_DIR, else the entry of the user-dirs file ("$HOME/..." or an
// absolute path), else the fallback below the home folder. An entry naming
// the home folder itself turns the folder off there, and the whole home
// must never stand in for it.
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
            std::string text(line);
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
        while (found.size() > 1 && found.back() == '/')
            found.pop_back();
        std::string homeTrimmed = home;
        while (homeTrimmed.size() > 1 && homeTrimmed.back() == '/')
            homeTrimmed.pop_back();
        if (!found.empty() && found != homeTrimmed)
            return WithSlash(found);
    }
    return WithSlash(home + "/" + fallbackBelowHome);
}

std::string DocumentsFolder()
{
    return UserFolder("DOCUMENTS", "Documents");
}

// Read from the environment on every call, so a host (or a test) that
// points XDG_DATA_HOME elsewhere is followed at once.
std::string AppFolder()
{
    std::string folder = XdgFolder("XDG_DATA_HOME", ".local/share");
    if (!folder.empty())
        Cy_Dir::MakeDir(folder.c_str());
    return folder;
}

std::string ExecuteFolder()
{
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return std::string();
    std::string path(buffer, size_t(length));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string UnderProduct(const char* rest)
{
    return AppFolder() + kProduct + "/" + kVersion + "/" + rest;
}

// What one alias stands for. Every alias expands to folder text directly,
// never to another alias, so text taken from the environment is never
// scanned for aliases again.
std::string ExpandAlias(const std::string& name, const std::string& base)
{
    auto is = [&](const char* alias) { return strcasecmp(name.c_str(), alias) == 0; };
    if (is("INSTALLROOT"))
        return AppFolder() + kProduct + "/";
    if (is("COMPONENT"))
        return base.empty() ? UnderProduct("Component/") : base;
    if (is("USERAPP"))
        return AppFolder();
    if (is("THEME"))
        return UnderProduct("Cache/Theme/");
    if (is("CACHE"))
        return UnderProduct("Cache/");
    if (is("MYDOCUMENT") || is("DOCUMENT"))
        return DocumentsFolder();
    if (is("EXECUTE"))
        return ExecuteFolder();
    return UnderProduct("");
}

}  // namespace

Cy_XString Cy_SystemUtil::GetAppFolderPath()
{
    return Cy_XString(AppFolder().c_str());
}

Cy_XString Cy_SystemUtil::GetMyDocumentPath()
{
    return Cy_XString(DocumentsFolder().c_str());
}

Cy_XString Cy_SystemUtil::GetExecutePath()
{
    return Cy_XString(ExecuteFolder().c_str());
}

Cy_XString GetModuleFolder()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&GetModuleFolder), &info) || !info.dli_fname)
        return Cy_XString();
    std::error_code error;
    const std::filesystem::path file = std::filesystem::absolute(info.dli_fname, error);
    if (error)
        return Cy_XString();
    const std::string folder = WithSlash(file.parent_path().string());
    return Cy_XString(folder.c_str(), int(folder.size()));
}

namespace {

constexpr int64_t kDefaultMaxAliasText = 64 * 1024;
std::atomic<int64_t> g_maxAliasText{kDefaultMaxAliasText};

}  // namespace

int64_t Cy_SystemUtil::MaxAliasTextBytes()
{
    return g_maxAliasText.load(std::memory_order_relaxed);
}

void Cy_SystemUtil::SetMaxAliasTextBytes(int64_t bytes)
{
    g_maxAliasText.store(bytes > 0 ? bytes : kDefaultMaxAliasText, std::memory_order_relaxed);
}

Cy_XString Cy_SystemUtil::ConvertRealPath(const Cy_XString& path, const Cy_XString& base)
{
    const std::string in = path.GetString() ? path.GetString() : "";
    if (in.empty())
        return Cy_XString();
    const std::string baseText = base.GetString() ? base.GetString() : "";

    // One pass, left to right: a "%" without a closing partner stays as it
    // is, and expanded text is not looked at again.
    const int64_t limit = Cy_SystemUtil::MaxAliasTextBytes();
    int64_t added = 0;
    std::string out;
    size_t at = 0;
    while (at < in.size()) {
        const size_t open = in.find('%', at);
        const size_t close = open == std::string::npos ? std::string::npos : in.find('%', open + 1);
        if (close == std::string::npos) {
            out.append(in, at, std::string::npos);
            break;
        }
        out.append(in, at, open - at);
        const std::string folder = ExpandAlias(in.substr(open + 1, close - open - 1), baseText);
        added += int64_t(folder.size());
        if (added > limit)
            return Cy_XString();
        out += folder;
        at = close + 1;
    }

    if (!out.empty() && !Cy_Dir::IsAbsolutePath(out.c_str())) {
        std::string folder = baseText.empty() ? ExecuteFolder() : WithSlash(baseText);
        out = folder + out;
    }
    return Cy_XString(out.c_str(), int(out.size()));
}

namespace {

// What a folder code stands for; empty for an unknown code or when the
// folder cannot be told (no home).
std::string KnownFolder(int folderCode)
{
    switch (folderCode & 0xff) {
    case Cy_SystemUtil::kFolderDesktop:
        return UserFolder("DESKTOP", "Desktop");
    case Cy_SystemUtil::kFolderPersonal:
        return DocumentsFolder();
    case Cy_SystemUtil::kFolderMusic:
        return UserFolder("MUSIC", "Music");
    case Cy_SystemUtil::kFolderVideos:
        return UserFolder("VIDEOS", "Videos");
    case Cy_SystemUtil::kFolderTemplates:
        return UserFolder("TEMPLATES", "Templates");
    case Cy_SystemUtil::kFolderAppData:
        return XdgFolder("XDG_CONFIG_HOME", ".config");
    case Cy_SystemUtil::kFolderLocalAppData:
        return XdgFolder("XDG_DATA_HOME", ".local/share");
    case Cy_SystemUtil::kFolderInternetCache:
        return XdgFolder("XDG_CACHE_HOME", ".cache");
    case Cy_SystemUtil::kFolderPictures:
        return UserFolder("PICTURES", "Pictures");
    case Cy_SystemUtil::kFolderProfile:
        return WithSlash(Home());
    default:
        return std::string();
    }
}

// The parts of a folded path; a path that starts at a separator still
// rooted after folding (a network path) keeps an empty first part, so it
// never matches a relative one.
std::vector<std::string> PathParts(const Cy_XString& path)
{
    std::vector<std::string> parts;
    const Cy_XString folded = Cy_Path::NormalizePath(path.GetString());
    const std::string text = folded.GetString() ? folded.GetString() : "";
    if (!text.empty() && (text[0] == '\\' || text[0] == '/'))
        parts.emplace_back();
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find_first_of("\\/", at);
        const size_t stop = end == std::string::npos ? text.size() : end;
        if (stop > at)
            parts.emplace_back(text, at, stop - at);
        at = stop + 1;
    }
    return parts;
}

bool SamePartIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t k = 0; k < a.size(); ++k) {
        char x = a[k];
        char y = b[k];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

}  // namespace

int Cy_SystemUtil::GetFolderPath(int folderCode, Cy_XString& out)
{
    const std::string folder = KnownFolder(folderCode);
    out = Cy_XString(folder.c_str(), int(folder.size()));
    return folder.empty() ? 0 : 1;
}

int Cy_SystemUtil::GetSpacialFolderPath(int folderCode, Cy_XString& out)
{
    return GetFolderPath(folderCode, out);
}

int Cy_SystemUtil::IsPathUnderOf(Cy_XString path, Cy_XString base)
{
    const std::vector<std::string> inner = PathParts(path);
    const std::vector<std::string> outer = PathParts(base);
    if (inner.empty() || outer.empty() || inner.size() < outer.size())
        return 0;
    for (size_t k = 0; k < outer.size(); ++k)
        if (!SamePartIgnoringAsciiCase(inner[k], outer[k]))
            return 0;
    return 1;
}
