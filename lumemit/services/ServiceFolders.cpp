// Service folders resolved through the type definition's services, file
// URLs, and the folder listings of a service (opendir and lstat: names are
// matched without case as the project's files were named on their first
// system, and links are never followed into folders).
#include "lumemit/services/ServiceFolders.h"

#include "lumbase/io/Cy_File.h"
#include "lumbase/io/Cy_Folder.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumemit/services/EmitPaths.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fnmatch.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace lumemit {

namespace {

// The url of the first "Service" whose prefixid is prefix (case matters).
Cy_XString ServiceUrl(const Cy_XmlNode& services, const Cy_XString& prefix)
{
    for (Cy_XmlNode service(services.GetFirstChild()); !service.IsNull(); service.SetNode(service.GetNext())) {
        // The element name is matched without case but the prefixid exactly, so "Lib" and "lib"
        // are two different services.
        if (Cy_XString(service.GetName()).CompareNoCase("Service") != 0)
            continue;
        if (Cy_XString(service.GetAttrStr("prefixid")).Compare(prefix) == 0)
            return Cy_XString(service.GetAttrStr("url"));
    }
    return Cy_XString();
}

bool MatchesMask(const std::string& name, const std::string& mask)
{
    // fnmatch would demand a dot for this mask, so a name like "README" would drop out; here the
    // mask stands for every name.
    if (mask == "*.*")
        return true;
    // FNM_CASEFOLD lets "Main.JFDL" match "*.jfdl"; FNM_NOESCAPE keeps a backslash an ordinary
    // character.
    return ::fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD | FNM_NOESCAPE) == 0;
}

std::vector<std::string> SortedNames(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(Cy_File::ToSystemPath(folder.c_str()).GetString());
    // A folder that cannot be opened looks like an empty one to Collect.
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // This also drops "." and "..", without which the recursion in Collect would enter the
        // same folder and its parent again.
        if (!name.empty() && name[0] != '.')
            names.push_back(name);
    }
    ::closedir(dir);
    // readdir gives no fixed order; sorting by bytes makes the list repeatable, with "B.js" before
    // "a.js".
    std::sort(names.begin(), names.end());
    return names;
}

// Walks depth first and appends to the one list shared by all levels. The folder must end with a
// separator, because names are joined to it directly.
void Collect(const std::string& folder, Cy_XStrArray& list, int code, bool recurse, int depth)
{
    Cy_XStrArray masks;
    ServiceFileMasks(code, masks);
    for (int m = 0; m < masks.GetSize(); ++m) {
        const std::string mask = masks.GetAt(m).GetString();
        for (const std::string& name : SortedNames(folder)) {
            // Tested before each name, so when a subfolder fills the list, the levels above it
            // stop at their next name too.
            if (list.GetSize() >= kMaxServiceFiles)
                return;
            if (!MatchesMask(name, mask))
                continue;
            const std::string path = folder + name;
            struct stat info {};
            // lstat describes a link itself and not its target, which is what lets the link tests
            // below work. An entry that has vanished since the listing is passed over.
            if (::lstat(Cy_File::ToSystemPath(path.c_str()).GetString(), &info) != 0)
                continue;
            if (S_ISDIR(info.st_mode)) {
                // The only mask of code 3 is "*.*", so no subfolder is lost to the mask test
                // above. The start folder has depth 0; a folder at depth 32 is still listed, but
                // its subfolders are not entered.
                if (code == kServiceFile && recurse && depth < kMaxServiceDepth)
                    Collect(path + "/", list, kServiceFile, true, depth + 1);
                // A folder is never listed itself, even when it is named like a source file, such
                // as "lib.js".
                continue;
            }
            // A link to a folder is not entered; one to a file is listed.
            if (S_ISLNK(info.st_mode) && Cy_Dir::IsDir(path.c_str()))
                continue;
            // Sockets, pipes and devices are left out.
            if (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))
                (void)list.Add(path.c_str(), int(path.size()));
        }
    }
}

}  // namespace

Cy_XString ThemeFolder()
{
    Cy_XString folder = Cy_SystemUtil::ConvertRealPath(Cy_XString("%THEME%"), Cy_XString());
    if (!EndsWithSeparator(folder))
        folder += "/";
    return folder;
}

Cy_XString ToFileUrl(const Cy_XString& path, int addScheme)
{
    Cy_XString url;
    // The scheme is looked for anywhere in the path, not just at its start.
    if (addScheme && path.Find("file://") < 0)
        url = "file://";
    url += path;
    url.Replace("\\", "/");
    return url;
}

Cy_XString ResolveServiceFolder(const Cy_XString& location, const Cy_XString& base, const ServiceScope& scope)
{
    if (location.IsEmpty())
        return Cy_XString();
    // The base counts only for locations without "::"; a prefixed one is resolved against the type
    // definition below.
    const Cy_XString from = base.IsEmpty() ? scope.applicationPath : base;
    const int split = location.Find("::");
    if (split < 0) {
        Cy_XString path = location;
        CTiFile::GetAbsolutePath(path, from);
        if (Cy_Dir::IsExist(path))
            return path;
        // The theme folder comes second, so an entry found from the base hides one of the same
        // name among the themes.
        Cy_XString themed = ThemeFolder();
        themed += location;
        if (Cy_Dir::IsExist(themed))
            return themed;
        return Cy_XString();
    }
    Cy_XString path = ServiceUrl(scope.services, location.Left(split));
    if (!EndsWithSeparator(path))
        path += "/";
    // Skips both colons. With the url "./lib", the location "Lib::sub\a.js" becomes
    // "./lib/sub/a.js" after the slashes are turned.
    path += location.Mid(split + 2);
    path.Replace("\\", "/");
    CTiFile::GetAbsolutePath(path, scope.typeDefinitionPath);
    return Cy_Dir::IsExist(path) ? path : Cy_XString();
}

Cy_XString EngineFolder()
{
    Cy_XString folder = GetModuleFolder();
    // Returned as it is: adding the separator to an empty folder would name the root.
    if (folder.IsEmpty())
        return folder;
    folder = NormalPath(folder);
    if (!EndsWithSeparator(folder))
        folder += "/";
    return folder;
}

Cy_XString RealPathOf(const Cy_XString& path)
{
    char resolved[PATH_MAX];
    if (path.IsEmpty() || !::realpath(Cy_File::ToSystemPath(path).GetString(), resolved))
        return NormalPath(path);
    return Cy_XString(resolved);
}

Cy_XString ResolveThemeFile(const Cy_XString& themeId, const ServiceScope& scope)
{
    const Cy_XString found = ResolveServiceFolder(themeId, Cy_XString(), scope);
    // A location with "::" belongs to a service, so it never falls back to the engine's folder.
    if (!found.IsEmpty() || themeId.IsEmpty() || themeId.Find("::") >= 0)
        return found;
    const std::string name(themeId.GetString(), size_t(themeId.GetLength()));
    // Only a plain name goes on, so that the joined path cannot leave the engine's folder.
    if (name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
        return Cy_XString();
    const Cy_XString engine = EngineFolder();
    if (engine.IsEmpty())
        return Cy_XString();
    Cy_XString package = engine;
    package += themeId;
    // The package must be a file; a folder of that name counts as not found.
    return Cy_Dir::IsDir(package) || !Cy_Dir::IsExist(package) ? Cy_XString() : package;
}

int ServiceTypeCode(const Cy_XString& type)
{
    static const struct {
        const char* text;
        int code;
    } kCodes[] = {{"form", kServiceForm}, {"file", kServiceFile}, {"js", kServiceJs},  {"asp", kServiceAsp},
                  {"jsp", kServiceJsp},   {"sap", kServiceSap},   {"bs", kServiceBs}};
    for (const auto& row : kCodes)
        if (type.CompareNoCase(row.text) == 0)
            return row.code;
    // An unknown type gets a code without masks, so CollectServiceFiles adds nothing for it.
    return kServiceOther;
}

void ServiceFileMasks(int code, Cy_XStrArray& masks)
{
    switch (code) {
    case kServiceForm:
        (void)masks.Add("*.jfdl");
        (void)masks.Add("*.jjs");
        (void)masks.Add("*.js");
        break;
    case kServiceFile:
        (void)masks.Add("*.*");
        break;
    case kServiceJs:
    case kServiceAsp:
    case kServiceJsp:
        (void)masks.Add("*.jjs");
        (void)masks.Add("*.js");
        break;
    // The codes 1, 7 and 8 end here and leave the masks as they were.
    default:
        break;
    }
}

int CollectServiceFiles(const Cy_XString& folder, Cy_XStrArray& list, int code, int recurse)
{
    std::string start = folder.GetString();
    // Without this test an empty folder would turn into "/" and the walk would start at the root.
    if (start.empty())
        return list.GetSize();
    if (start.back() != '/' && start.back() != '\\')
        start += '/';
    Collect(start, list, code, recurse != 0, 0);
    return list.GetSize();
}

}  // namespace lumemit
