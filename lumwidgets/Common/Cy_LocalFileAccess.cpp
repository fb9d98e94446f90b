// The local-file access check: where a path leads, and the application's
// and the user's decision for paths outside the documents folder.
//
// The steps, for a resolved path P:
//   1. P inside the documents folder: allowed.
//   2. No application (no platform global, no application object):
//      refused, since nobody can be asked.
//   3. The application is restricted to private folders: refused.
//   4. An existence test stops here: allowed.
//   5. The folder of P (the folder itself for a listing) is trusted, by
//      its text and where it leads: allowed.
//   6. The user is asked once with P (a listing's folder with its
//      separator): allowed when the user agrees, else refused.
#include "lumwidgets/Common/Cy_LocalFileAccess.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/io/Cy_Path.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppUrls.h"
#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <strings.h>

namespace cy_local_file {

namespace {

// The path with every link followed; empty when that fails.
std::string RealPathOf(const std::string& path)
{
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return std::string();
    std::string out(real);
    std::free(real);
    return out;
}

bool IsBelow(const std::string& inner, const std::string& outer)
{
    if (outer.empty() || inner.size() < outer.size() || inner.compare(0, outer.size(), outer) != 0)
        return false;
    return inner.size() == outer.size() || outer == "/" || inner[outer.size()] == '/';
}

std::string DocumentsFolder()
{
    const Cy_XString documents = Cy_SystemUtil::GetMyDocumentPath();
    if (documents.IsEmpty())
        return std::string();
    const Cy_XString converted = Cy_File::ToSystemPath(documents.GetString());
    std::string system = converted.GetString() ? converted.GetString() : "";
    while (system.size() > 1 && system.back() == '/')
        system.pop_back();
    const std::string real = RealPathOf(system);
    return real.empty() ? system : real;
}

// The folder part of P: cut before its last "/", or else its last "\".
Cy_XString FolderOf(const Cy_XString& path)
{
    const char* text = path.GetString();
    if (!text)
        return Cy_XString();
    const char* slash = std::strrchr(text, '/');
    if (!slash)
        slash = std::strrchr(text, '\\');
    return slash ? Cy_XString(text, int(slash - text)) : Cy_XString();
}

Cy_XString WithSeparator(const Cy_XString& path)
{
    const int length = path.GetLength();
    const char last = length > 0 ? path.GetString()[length - 1] : '\0';
    return last == '\\' || last == '/' ? path : path + "\\";
}

// A trusted folder counts only when both its text and where it leads are
// below one the user trusts.
bool IsTrusted(Cy_PlatformGlobal* global, const Cy_XString& folder)
{
    Cy_AppUrls* urls = Cy_AppUrlsOf(global);
    if (!urls || folder.IsEmpty() || !urls->IsTrustPath(folder))
        return false;
    const std::string real = ResolvedSystemPath(folder);
    if (real.empty())
        return false;
    return urls->IsTrustPath(Cy_Path::NormalizePath(real.c_str())) != 0;
}

}  // namespace

int IsPlainPath(const Cy_XString& path)
{
    const int length = path.GetLength();
    return length > 0 && std::memchr(path.GetString(), 0, size_t(length)) == nullptr ? 1 : 0;
}

std::string ResolvedSystemPath(const Cy_XString& path)
{
    if (!IsPlainPath(path))
        return std::string();
    const Cy_XString systemText = Cy_File::ToSystemPath(path.GetString());
    if (systemText.IsEmpty())
        return std::string();
    std::filesystem::path system(systemText.GetString());
    std::error_code error;
    if (system.is_relative())
        system = std::filesystem::current_path(error) / system;
    if (error)
        return std::string();
    system = system.lexically_normal();

    // The longest part that exists is resolved; what follows it does not
    // exist yet, so it holds no link. A link that exists but leads nowhere
    // (a file created through it would land anywhere) refuses the path.
    std::filesystem::path existing = system;
    std::filesystem::path rest;
    while (true) {
        struct stat status {};
        if (::lstat(existing.c_str(), &status) == 0) {
            const std::string real = RealPathOf(existing.string());
            if (real.empty())
                return std::string();
            std::filesystem::path out(real);
            if (!rest.empty())
                out /= rest;
            std::string text = out.lexically_normal().string();
            while (text.size() > 1 && text.back() == '/')
                text.pop_back();
            return text;
        }
        if (errno != ENOENT && errno != ENOTDIR)
            return std::string();
        if (!existing.has_relative_path())
            return std::string();
        rest = rest.empty() ? existing.filename() : existing.filename() / rest;
        existing = existing.parent_path();
    }
}

int IsInsideDocuments(const Cy_XString& path)
{
    const std::string real = ResolvedSystemPath(path);
    const std::string documents = DocumentsFolder();
    return !real.empty() && !documents.empty() && IsBelow(real, documents) ? 1 : 0;
}

Cy_PlatformGlobal* FindPlatformGlobal(const Cy_Object* parent, const Cy_Object* runBase)
{
    const Cy_Object* owner = parent ? parent : runBase;
    if (!owner)
        return nullptr;
    if (owner->IsInstanceOf(Cy_Component::_TypeCode()))
        return const_cast<Cy_Component*>(static_cast<const Cy_Component*>(owner))->GetPlatformGlobal();
    // An application object's run base is the platform global it belongs to.
    if (owner->IsInstanceOf("Application"))
        return Cy_PlatformGlobalCast::FromObject(owner->GetRunBaseObject());
    return Cy_PlatformGlobalCast::FromObject(const_cast<Cy_Object*>(owner));
}

int CheckAccess(Cy_PlatformGlobal* global, const Cy_XString& path, Use use)
{
    if (!IsPlainPath(path))
        return 0;
    if (IsInsideDocuments(path))
        return 1;
    Cy_AppWindowHost* windows = Cy_AppWindowHostOf(global);
    Cy_PlatformWndHost* host = windows ? windows->GetPlatformWndHost() : nullptr;
    if (!host || !host->HasApplicationObject())
        return 0;
    if (!host->CanAccessNonPrivate(0))
        return 0;
    if (use == Use::kExist)
        return 1;
    const Cy_XString folder = use == Use::kListing ? path : FolderOf(path);
    if (IsTrusted(global, folder))
        return 1;
    const Cy_XString asked = use == Use::kListing ? WithSeparator(path) : path;
    return host->CallUserConfirm(asked, 0) ? 1 : 0;
}

std::string PermittedApplicationFile(Cy_PlatformGlobal* global, const Cy_XString& location)
{
    Cy_AppUrls* urls = Cy_AppUrlsOf(global);
    if (!urls || location.IsEmpty())
        return std::string();
    Cy_XString full;
    Cy_Service* service = nullptr;
    if (urls->TransUrlIntoFullUrl(urls->GetBaseUrl(), location, full, service) != 1 || full.IsEmpty())
        return std::string();
    const std::string text(full.GetString());
    const size_t mark = text.find("://");
    if (mark != std::string::npos && !(mark == 4 && strncasecmp(text.c_str(), "file", 4) == 0))
        return std::string();
    const std::string path = mark == std::string::npos ? text : text.substr(mark + 3);
    const std::string real = ResolvedSystemPath(Cy_XString(path.c_str()));
    if (real.empty() || urls->CanLoadDefinitionUrl(full) != 1 || urls->CanLoadDefinitionUrl(Cy_XString(real.c_str())) != 1)
        return std::string();
    return real;
}

}  // namespace cy_local_file
