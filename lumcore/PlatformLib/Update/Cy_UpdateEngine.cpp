// The component update and the engine update check.
#include "lumcore/PlatformLib/Update/Cy_UpdateEngine.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/object/Cy_BufferedObject.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "PlatformLib/App/Cy_AppFolders_p.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Cache/Cy_CacheManager.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumcore/PlatformLib/Update/Cy_UpdateItem.h"
#include "lumcore/PlatformLib/Util/Cy_ProcessSnapshot.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/codepage/CodePage.h"
#include "platform/module/Module.h"
#include "platform/process/SignedSetup.h"
#include "platform/window/MessageBox.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

// Brings an application's modules, themes and files up to date from its update location, and
// starts a signed setup when a newer engine is offered. Cy_UpdateComponents::Update runs in a
// fixed order: read the state file, compare versions, load the signed list, download into a
// private folder, install, write the state back. The module entries carry the progress in m_state,
// from needed to downloaded to current. Copies the user puts off are recorded in that folder and
// made by ApplyPendingMoves. Cy_UpdateEngine::Update shares the folder and the fetching, but not
// the module lists.
CY_IMPLEMENT_TYPE(Cy_UpdateModule, Cy_Object, "UpdateModule")
CY_IMPLEMENT_ARRAY_TYPE(Cy_UpdateModuleArrayObject, "UpdateModuleArray")

namespace {

// Passed with the line number to the error reports, as the place an error comes from.
constexpr const char* kUnit = "..\\PlatformLib\\Cy_UpdateEngine";
// The state file is small; anything larger is not ours.
constexpr size_t kStateFileLimit = 4u << 20;
// The signed list and its signature are small too.
constexpr size_t kManifestLimit = 1u << 20;
// The record of copies put off until the next start.
constexpr const char* kPendingMovesName = "pending-moves";
// CheckComponents passes over these names, compared whole and without regard to case: "LumWire" is
// skipped, "lumwire2" is not.
constexpr const char* kSkippedModules[] = {"lumv8base", "lumrecords", "lumwire", "lumengine"};

// GetString may give null, from which a std::string must not be built; null becomes empty text.
std::string Str(const Cy_XString& text)
{
    return text.GetString() ? std::string(text.GetString()) : std::string();
}

Cy_XString X(const std::string& text)
{
    return Cy_XString(text.c_str(), int(text.size()));
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // The length is tested first, because a string_view need not end in a zero and the comparison
    // could read past it.
    return text.size() >= prefix.size() && strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

bool EndsWithSeparator(std::string_view text)
{
    return !text.empty() && (text.back() == '/' || text.back() == '\\');
}

// A local path from engine text: a "file://" prefix dropped, backslashes
// made slashes.
std::string LocalPath(std::string text)
{
    if (StartsWithNoCase(text, "file://"))
        text.erase(0, 7);
    for (char& c : text)
        if (c == '\\')
            c = '/';
    return text;
}

// Empty text comes back as "/", not as empty text.
std::string WithSlash(std::string folder)
{
    if (!EndsWithSeparator(folder))
        folder += '/';
    return folder;
}

// ".dll" for a module, ".jtheme" for a theme package, added to a name
// without a ".".
std::string WithExtension(std::string name, int32_t type)
{
    // A dot anywhere in the name counts as an extension: "grid" of type object becomes "grid.dll",
    // but "grid.v2" stays as it is. Plain files and the engine type get nothing added.
    if (name.find('.') == std::string::npos) {
        if (type == CY_UPDATE_TYPE_OBJECT)
            name += ".dll";
        else if (type == CY_UPDATE_TYPE_THEME)
            name += ".jtheme";
    }
    return name;
}

// The file a module of that name is installed as: modules are loaded
// from "lib<name>.so", other files keep their name.
std::string InstalledFileName(const std::string& name, int32_t type)
{
    // When the platform layer has no mapped name, the given name is used unchanged.
    if (type == CY_UPDATE_TYPE_OBJECT) {
        const std::string mapped = plat::ModuleFileName(name.c_str());
        if (!mapped.empty())
            return mapped;
    }
    return name;
}

// Case is ignored, and unknown text counts as a plain file, the type that gets no extension and no
// mapped name.
int32_t TypeFromText(const char* text)
{
    if (cy_stricmp(text, "object") == 0)
        return CY_UPDATE_TYPE_OBJECT;
    if (cy_stricmp(text, "theme") == 0)
        return CY_UPDATE_TYPE_THEME;
    if (cy_stricmp(text, "engine") == 0)
        return CY_UPDATE_TYPE_ENGINE;
    return CY_UPDATE_TYPE_FILE;
}

// Gives the words that ReadState turns back into types; anything but an object or a theme is
// written as "file".
const char* TypeText(int32_t type)
{
    return type == CY_UPDATE_TYPE_OBJECT ? "object" : type == CY_UPDATE_TYPE_THEME ? "theme" : "file";
}

bool FileExists(const std::string& path)
{
    // stat follows links, so a link to a regular file counts, while a folder or a device does not.
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Writes bytes beside path and renames them over it, mode 0600 for the
// private folder's files; 0 or -1.
int32_t WriteFileAtomic(const std::string& path, const std::string_view data, mode_t mode)
{
    // The temporary must lie in the same folder, since a rename replaces a file in one step only
    // within one file system. The process id keeps two running engines from writing the same
    // temporary.
    const std::string temporary = path + ".tmp-" + std::to_string(::getpid());
    // O_NOFOLLOW refuses a link standing at the temporary's name, and O_TRUNC empties a leftover
    // of an earlier run. The mode applies only when the file is created, and the umask may narrow
    // it.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0)
        return -1;
    size_t done = 0;
    while (done < data.size()) {
        // A write may take fewer bytes than it was offered, so the loop goes on from what is done.
        // A result of 0 or less gives up and removes the temporary.
        const ssize_t wrote = ::write(fd, data.data() + done, data.size() - done);
        if (wrote <= 0) {
            ::close(fd);
            ::unlink(temporary.c_str());
            return -1;
        }
        done += size_t(wrote);
    }
    // The data is flushed before the rename makes it visible, so a crash in between leaves the old
    // file under path and not a half-written one.
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return -1;
    }
    return 0;
}

// Copies source over destination through a file beside it, so a process
// that has the old file open keeps it whole; 0 or -1.
int32_t CopyFileAtomic(const std::string& source, const std::string& destination)
{
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return -1;
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return -1;
    // The whole source is in memory by now. Mode 0755 lets other users read and run the installed
    // file, unlike the 0600 used in the private folder.
    return WriteFileAtomic(destination, data, 0755);
}

// The folder (ending with "/") a file path lands in once the links of its
// folders are followed; empty when that folder does not exist.
std::string RealFolderOf(const std::string& path)
{
    const std::string real = Str(Cy_SystemUtil::GetRealFilePath(X(path)));
    const size_t slash = real.rfind('/');
    // "/opt/app/a.so" gives "/opt/app/". A path without a slash, including an empty one, gives
    // empty text, which IsAllowedDestination takes as a refusal.
    return slash == std::string::npos ? std::string() : real.substr(0, slash + 1);
}

std::string RealFolder(const std::string& folder)
{
    std::error_code error;
    // canonical fails for a folder that does not exist. The error goes into the code instead of
    // being thrown, and the empty answer makes IsInside refuse the root.
    const std::filesystem::path real = std::filesystem::canonical(LocalPath(folder), error);
    return error ? std::string() : WithSlash(real.string());
}

bool IsInside(const std::string& folder, const std::string& root)
{
    // The prefix test is sound only because both texts end with "/": "/opt/app/" contains
    // "/opt/app/x/" but not "/opt/apple/". An empty root or "/" would contain everything, so both
    // are refused.
    return !root.empty() && root != "/" && folder.compare(0, root.size(), root) == 0;
}

// Whether a destination file lies in the module folder, the theme folder
// or the user's documents folder once every link is followed.
bool IsAllowedDestination(const std::string& destination, Cy_PlatformGlobal* global)
{
    // A missing folder has no real path and is refused, so a caller has to create the folder
    // before asking.
    const std::string folder = RealFolderOf(destination);
    if (folder.empty())
        return false;
    // Tested ahead of global, so the documents folder is accepted even when no global is given.
    if (Cy_SystemUtil::IsPersonalPath(X(destination)))
        return true;
    if (global) {
        if (IsInside(folder, RealFolder(Str(global->GetModulePath()))))
            return true;
        if (IsInside(folder, RealFolder(Str(global->GetThemeFolder()))))
            return true;
    }
    return false;
}

Cy_Object* ApplicationOf(Cy_PlatformGlobal* global)
{
    return global ? global->GetApplicationObject() : nullptr;
}

// Loads a full URL synchronously at cache level "none" after the trust
// decision (the forms' check: a package is code the engine installs);
// the bytes, or nothing.
bool FetchUrl(Cy_PlatformGlobal* global, const Cy_XString& url, Cy_Buffer& data)
{
    if (!global || url.IsEmpty() || !global->AdmitDefinition(url, ApplicationOf(global), __LINE__))
        return false;
    Cy_BufferedObjectPtr buffered;
    if (global->LoadBufferData(Cy_XString(), url, nullptr, buffered, 0, 0) != 0 || !buffered)
        return false;
    data = buffered->GetBuffer();
    // A file of no bytes counts as not fetched.
    return !data.IsEmpty();
}

std::string ModuleFolderOf(Cy_PlatformGlobal* global)
{
    return global ? WithSlash(LocalPath(Str(global->GetModulePath()))) : std::string();
}

}  // namespace

// --- Cy_UpdateModuleArrayObject ----------------------------------------------------------

int Cy_UpdateModuleArrayObject::IsExist(const char* name, const char*) const
{
    return IndexOf(name) >= 0 ? 1 : 0;
}

Cy_UpdateModule* Cy_UpdateModuleArrayObject::Find(const char* name) const
{
    // The cast is unchecked, so nothing but Cy_UpdateModule objects may be put into this array.
    return static_cast<Cy_UpdateModule*>(LookupObject(name));
}

Cy_UpdateModule* Cy_UpdateModuleArrayObject::FindOrAdd(const char* name)
{
    if (Cy_UpdateModule* found = Find(name))
        return found;
    // The counted pointer holds the new module until the array has its own reference, and frees it
    // when Add fails. The plain pointer returned relies on the array keeping the module.
    Cy_ObjectPtrT<Cy_UpdateModule> module = new Cy_UpdateModule();
    if (!module)
        return nullptr;
    module->m_name = name;
    return Add(name, module.Get()) >= 0 ? module.Get() : nullptr;
}

// --- Cy_UpdateComponents -----------------------------------------------------------------

Cy_UpdateComponents::Cy_UpdateComponents(Cy_TypeDefinitionContext* context)
    : m_context(context),
      m_components(new Cy_UpdateModuleArrayObject()),
      m_resources(new Cy_UpdateModuleArrayObject())
{
}

// A failed lookup is remembered as well, so this object doesn't try again. Download and Install
// call this first, because they and RemoveDownloads then read m_tempFolder directly.
const Cy_XString& Cy_UpdateComponents::TempFolder()
{
    // Looked up (and made) once, when a file is first fetched or placed.
    if (!m_tempFolderKnown) {
        m_tempFolder = GetUpdateFolder();
        m_tempFolderKnown = true;
    }
    return m_tempFolder;
}

Cy_UpdateComponents::~Cy_UpdateComponents() = default;

Cy_XString Cy_UpdateComponents::GetUpdateFolder(bool create)
{
    std::string cache;
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // Only an absolute path is accepted; a relative XDG_CACHE_HOME is ignored in favour of HOME.
    // With HOME as "/home/u" the result is "/home/u/.cache/lumetra/update/". With neither set
    // there is no update folder, and the empty answer stops downloading and installing.
    if (xdg && xdg[0] == '/')
        cache = xdg;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        cache = std::string(home) + "/.cache";
    else
        return Cy_XString();
    const std::string folder = cache + "/lumetra/update";
    std::error_code error;
    if (create)
        std::filesystem::create_directories(folder, error);
    // The folder must be a real folder of this user that nobody else can
    // enter: downloads wait here before they are installed.
    struct stat info {};
    // lstat looks at the entry itself, so a link in place of the folder is refused. A failed
    // creation needs no test of its own, because it shows here as a missing folder.
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return Cy_XString();
    // A folder with mode 0755, for example, is narrowed to 0700; when that fails the folder is not
    // used at all.
    if ((info.st_mode & 0777) != 0700 && ::chmod(folder.c_str(), 0700) != 0)
        return Cy_XString();
    // The closing slash matters: callers join file names to the folder as plain text.
    return X(folder + "/");
}

int32_t Cy_UpdateComponents::MakeBaseUrl(Cy_PlatformGlobal* global, const Cy_XString& typeDefinitionUrl,
                                         const Cy_XString& path, Cy_XString& base)
{
    if (!global)
        return -1;
    Cy_XString full;
    Cy_Service* service = nullptr;
    // The path is resolved against the type definition's own address. Every refusal returns before
    // base is written, so the caller's text is then unchanged.
    if (global->TransUrlIntoFullUrl(typeDefinitionUrl, typeDefinitionUrl, path, full, service) != 1)
        return -1;
    if (!global->CheckValidDomain(full))
        return -1;
    // LoadManifest appends its file names directly, so the base must end in a separator.
    if (!EndsWithSeparator(Str(full)))
        full += "/";
    base = full;
    return 0;
}

Cy_XString Cy_UpdateComponents::MakeStateFileUrl(const Cy_XString& typeDefinitionName)
{
    const std::string folder = Str(GetUpdateFolder());
    if (folder.empty())
        return Cy_XString();
    std::string name;
    // Path separators, dots, spaces, colons and quotes are dropped to make one flat file name:
    // "app\main.xml" becomes "appmainxml".
    for (char c : Str(typeDefinitionName))
        if (!std::strchr("\\/. :'\"", c))
            name += c;
    return X("file://" + folder + name);
}

void Cy_UpdateComponents::ReadStateFile(Cy_PlatformGlobal* global)
{
    const std::string path = LocalPath(Str(m_stateFileUrl));
    std::string text;
    // A state file that gives nothing to read, as before the first update, is no error: the lists
    // stay empty and the checks go on from the installed versions.
    if (path.empty() || Cy_AppFolders::ReadSmallFile(path, kStateFileLimit, text) == 0)
        return;
    Cy_ObjectPtrT<Cy_XmlDoc> document = new Cy_XmlDoc();
    // The root goes on to ReadState only when the text parsed. Text that did not parse is
    // reported, but the update continues.
    if (document && !text.empty() && document->LoadXML(text.c_str(), int(text.size())) == 1 &&
        document->GetRootNode()) {
        ReadState(Cy_XmlNode(document->GetRootNode()), global);
        return;
    }
    if (global) {
        const Cy_FmtArg args[] = {"Components"};
        global->OnSystemError(0, int32_t(CY_ERR_TAG_NOT_LOADED), ApplicationOf(global), kUnit, __LINE__, args);
    }
}

void Cy_UpdateComponents::ReadState(const Cy_XmlNode& root, Cy_PlatformGlobal* global)
{
    // The root name must match the one StateText writes, or the file is reported and nothing is
    // taken from it.
    if (root.IsNull() || cy_stricmp(root.GetName(), "TypeDefinition") != 0) {
        if (global) {
            const Cy_FmtArg args[] = {"Components"};
            global->OnSystemError(0, int32_t(CY_ERR_TAG_NOT_LOADED), ApplicationOf(global), kUnit, __LINE__, args);
        }
        return;
    }
    // Merges the rows into the list by module name, so an entry that already exists is
    // overwritten, not doubled. Rows with another tag or without a module name are skipped; when
    // no entry can be made, the rest of the list is left.
    auto readList = [&](const Cy_XmlNode& list, Cy_UpdateModuleArrayObject& modules, bool resources) {
        for (Cy_XmlNode child(list.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
            if (cy_stricmp(child.GetName(), "Component") != 0)
                continue;
            const char* name = child.GetAttrStr("module");
            if (!name || !*name)
                continue;
            Cy_UpdateModule* module = modules.FindOrAdd(name);
            if (!module)
                return;
            module->m_version = child.GetAttrStr("version");
            module->m_fullPath = child.GetAttrStr("fullpath");
            if (resources) {
                module->m_target = child.GetAttrStr("target");
                module->m_ref = child.GetAttrStr("ref");
                const char* type = child.GetAttrStr("type");
                module->m_type = cy_stricmp(type, "object") == 0  ? CY_UPDATE_TYPE_OBJECT
                                 : cy_stricmp(type, "theme") == 0 ? CY_UPDATE_TYPE_THEME
                                                                  : CY_UPDATE_TYPE_FILE;
            }
            // What the file says about a state is history: a module read
            // back asks for no action until the check looks at it again.
            module->m_state = CY_UPDATE_NOACTION;
        }
    };
    // A missing component list is reported, while a missing resource list is accepted silently;
    // neither keeps the other from being read.
    const Cy_XmlNode components(root.GetChild("Components", 0));
    if (components.IsNull()) {
        if (global) {
            const Cy_FmtArg args[] = {"Components"};
            global->OnSystemError(0, int32_t(CY_ERR_TAG_NOT_FOUND), ApplicationOf(global), kUnit, __LINE__, args);
        }
    } else {
        readList(components, *m_components, false);
    }
    const Cy_XmlNode resources(root.GetChild("Resources", 0));
    if (!resources.IsNull())
        readList(resources, *m_resources, true);
}

// Compares the versions the type definition asks for with the installed modules and marks the
// entries that need fetching; 1 when there is at least one.
int Cy_UpdateComponents::CheckComponents(Cy_PlatformGlobal* global)
{
    if (!m_context || !global)
        return 0;
    const std::string moduleFolder = ModuleFolderOf(global);
    int needed = 0;
    for (int i = 0; i < m_context->GetXmlComponentCount(); ++i) {
        const Cy_XmlComponent* component = m_context->GetXmlComponentAt(i);
        if (!component || component->GetModule().IsEmpty())
            continue;
        const Cy_XString& name = component->GetModule();
        bool skipped = false;
        for (const char* skip : kSkippedModules)
            skipped = skipped || name.CompareNoCase(skip) == 0;
        if (skipped)
            continue;
        Cy_UpdateModule* entry = m_components->Find(name.GetString());
        // A module listed twice keeps the version of the first row that needed an update, since
        // later rows stop here.
        if (entry && entry->m_state == CY_UPDATE_NEEDED)
            continue;
        const int type = component->GetType();
        // The range test depends on the order of the type constants: a new type placed between
        // these two would also be treated as coming with the application.
        if (type >= CY_COMPTYPE_SCRIPT && type <= CY_COMPTYPE_USERFORM) {
            // Scripts, composites and user forms come with the application,
            // not from the update location.
            if (entry) {
                entry->m_state = CY_UPDATE_NOACTION;
                entry->m_version = component->GetVersion();
                entry->m_fullPath = Cy_XString();
            }
            continue;
        }
        // The version is read from the file as it is installed, so the name takes two steps:
        // "grid" becomes "grid.dll", and that becomes the mapped module name in the module folder.
        const Cy_XString installed = Cy_SystemUtil::LoadResourceVersion(
            X(InstalledFileName(WithExtension(Str(name), CY_UPDATE_TYPE_OBJECT), CY_UPDATE_TYPE_OBJECT)),
            X(moduleFolder));
        // Only a strictly newer version counts, so an equal or older one is not fetched. A module
        // without an entry gets one just in this case; one that is up to date and unknown so far
        // stays out of the list.
        if (Cy_SystemUtil::VersionCompare(component->GetVersion(), installed) > 0) {
            if (!entry)
                entry = m_components->FindOrAdd(name.GetString());
            if (!entry)
                continue;
            entry->m_state = CY_UPDATE_NEEDED;
            needed = 1;
        } else if (entry) {
            entry->m_state = CY_UPDATE_CURRENT;
        }
        if (entry) {
            entry->m_version = component->GetVersion();
            // Clearing the path discards the one read from the state file, so Download builds it
            // again from the current update location.
            entry->m_fullPath = Cy_XString();
        }
    }
    return needed;
}

Cy_ObjectPtrT<Cy_UpdateModule> Cy_UpdateComponents::ResourceToModule(const Cy_Resource& resource,
                                                                     Cy_PlatformGlobal* global,
                                                                     const Cy_XString& typeDefinitionUrl)
{
    // The new module belongs to no list yet. It describes what the type definition wants: name,
    // target folder, address and version; CheckResources then compares it with what is installed.
    Cy_ObjectPtrT<Cy_UpdateModule> module = new Cy_UpdateModule();
    if (!module)
        return nullptr;
    module->m_type = TypeFromText(resource.GetType().GetString());
    module->m_version = resource.GetVersion();
    module->m_ref = resource.GetRef();

    // The positions below are all taken from this unchanged text, so later cuts must be made from
    // t and not from target, which is rewritten on the way.
    const std::string t = Str(resource.GetTargetPath());
    std::string f = Str(resource.GetFile());
    const size_t lastSlash = t.rfind('/');
    const size_t lastBack = t.rfind('\\');
    const size_t firstPercent = t.find('%');
    const size_t secondPercent = firstPercent == std::string::npos ? std::string::npos : t.find('%', firstPercent + 1);
    const size_t lastDot = t.rfind('.');
    const bool twoPercent = secondPercent != std::string::npos;

    // Aliases are expanded against the component path or, when that is empty, the module folder.
    Cy_XString base = global ? global->GetComponentPath() : Cy_XString();
    if (base.IsEmpty() && global)
        base = X(ModuleFolderOf(global));
    auto expand = [&](const std::string& text) { return Str(Cy_SystemUtil::ConvertRealPath(X(text), base)); };
    // The alias between the two "%" signs, expanded.
    auto expandAlias = [&]() { return expand(t.substr(firstPercent, secondPercent - firstPercent + 1)); };

    std::string target;
    std::string nameFromTarget;
    // A dot anywhere in the target, even in a folder name, makes it count as a file path.
    if (lastDot == std::string::npos) {
        // The target names a folder.
        const bool endsWithSeparator = !t.empty() && (t.back() == '/' || t.back() == '\\' || t.back() == ':');
        const bool noSeparator = lastSlash == std::string::npos && lastBack == std::string::npos;
        const bool onePercentInside = firstPercent != std::string::npos && firstPercent != 0 && !twoPercent;
        // "docs\" and "docs" are expanded, while a path such as "docs/sub" is taken literally and
        // becomes "docs\sub\" below.
        target = (endsWithSeparator || noSeparator) && !onePercentInside ? expand(t) : t;
        // A file address keeps forward slashes and other folders get backslashes; either way the
        // text ends in its own separator, so a file name can follow.
        if (StartsWithNoCase(target, "file://")) {
            if (target.empty() || target.back() != '/')
                target += '/';
        } else {
            for (char& c : target)
                if (c == '/')
                    c = '\\';
            if (target.empty() || target.back() != '\\')
                target += '\\';
        }
    } else {
        // The target names a file.
        const size_t separator = lastSlash != std::string::npos ? lastSlash : lastBack;
        // "docs\a.txt" is split into the name "a.txt" and the folder "docs\", which is then
        // expanded.
        if (separator != std::string::npos) {
            if (separator + 1 < t.size())
                nameFromTarget = t.substr(separator + 1);
            target = expand(t.substr(0, separator + 1));
        } else {
            // Without a separator the name is what follows an alias, or the whole target when it
            // holds no "%". A single "%" gives no name, and the one from the file is used.
            nameFromTarget = twoPercent ? t.substr(secondPercent + 1)
                                        : firstPercent == std::string::npos ? t : std::string();
        }
        // An alias replaces the folder found above. For "%a%\sub\b.txt" the middle part is
        // "\sub\", both separators included, and it follows the expanded alias.
        if (twoPercent) {
            const size_t back = t.rfind('\\');
            const std::string rest =
                back != std::string::npos && back > secondPercent ? t.substr(secondPercent + 1, back - secondPercent)
                                                                  : std::string();
            target = expandAlias() + rest;
        }
    }

    for (char& c : f)
        if (c == '\\')
            c = '/';
    const size_t fileSlash = f.rfind('/');
    std::string nameFromFile = fileSlash == std::string::npos ? f : f.substr(fileSlash + 1);
    // The extension goes to the address and the name alike: "pkg/grid" of type object becomes
    // "pkg/grid.dll" and "grid.dll". An address ending in a slash has no name, and nothing is
    // added.
    if (nameFromFile.find('.') == std::string::npos && !nameFromFile.empty()) {
        const std::string extended = WithExtension(nameFromFile, module->m_type);
        f += extended.substr(nameFromFile.size());
        nameFromFile = extended;
    }

    std::string aliasPart;
    if (target.empty() && twoPercent) {
        const std::string alias = expandAlias();
        target = alias + t.substr(secondPercent + 1);
        if (target.empty() || target.back() != '\\')
            target += '\\';
        const size_t cut = alias.find_last_of("/\\", alias.size() > 1 ? alias.size() - 2 : 0);
        std::string last = cut == std::string::npos ? alias : alias.substr(cut + 1);
        while (!last.empty() && (last.back() == '/' || last.back() == '\\'))
            last.pop_back();
        if (last.find('.') != std::string::npos)
            aliasPart = last;
    }
    const bool endsWithColon = !t.empty() && t.back() == ':';
    // A bare name such as "a.txt", or an empty target, names no folder, so the engine's own folder
    // replaces whatever was worked out above. A target ending in a colon keeps its result.
    if (t.find_first_of("\\/%") == std::string::npos && !endsWithColon)
        target = expand("%lumetra%");

    // A name given by the target goes before the file's own, so a file can be installed under
    // another name than the one it is served under.
    module->m_name = X(!aliasPart.empty() ? aliasPart : !nameFromTarget.empty() ? nameFromTarget : nameFromFile);
    module->m_target = X(target);
    Cy_XString full;
    Cy_Service* service = nullptr;
    if (global)
        (void)global->TransUrlIntoFullUrl(typeDefinitionUrl, typeDefinitionUrl, X(f), full, service);
    // When no full address can be made, the address as written is kept, with forward slashes.
    module->m_fullPath = full.IsEmpty() ? X(f) : full;
    return module;
}

int Cy_UpdateComponents::CheckResources(Cy_PlatformGlobal* global)
{
    if (!m_context || !global)
        return 0;
    // The engine always reads the "win32" item, whatever system it runs on; without one there are
    // no resources to check.
    const Cy_UpdateItem* item = m_context->FindUpdateItem("win32");
    if (!item)
        return 0;

    Cy_ObjectPtrT<Cy_UpdateModuleArrayObject> collected = new Cy_UpdateModuleArrayObject();
    if (!collected)
        return 0;
    // An entry for this very system version excludes the "default" one, which serves only when
    // there is none.
    const Cy_OSItem* chosen = item->FindOSItem(CyUpdateOsVersion());
    if (!chosen)
        chosen = item->FindOSItem("default");
    const Cy_OSItem* all = item->FindOSItem("all");
    const Cy_XString typeDefinitionUrl(m_context->GetName());
    // The "all" entry is added to the chosen one, and is left out when both are the same object,
    // so its resources are not gone through twice.
    for (const Cy_OSItem* os : {chosen, all != chosen ? all : nullptr}) {
        if (!os)
            continue;
        for (const char* kind : {"default", "all"}) {
            const Cy_Device* device = os->FindDevice(kind);
            for (int i = 0; device && i < device->GetResourceCount(); ++i) {
                const Cy_Resource* resource = device->GetResourceAt(i);
                if (!resource)
                    continue;
                const Cy_ObjectPtrT<Cy_UpdateModule> module = ResourceToModule(*resource, global, typeDefinitionUrl);
                // Modules are collected by name, so one that ended up without a name can't be
                // kept.
                if (module && !module->m_name.IsEmpty())
                    (void)collected->SetAt(module->m_name.GetString(), module.Get());
            }
        }
    }

    const std::string documents = Str(Cy_SystemUtil::GetMyDocumentPath());
    int needed = 0;
    for (int i = 0; i < collected->GetCount(); ++i) {
        const Cy_UpdateModule* module = collected->GetModuleAt(i);
        const std::string name = WithExtension(Str(module->m_name), module->m_type);
        Cy_UpdateModule* entry = m_resources->Find(name.c_str());
        if (entry && entry->m_state == CY_UPDATE_NEEDED)
            continue;
        std::string folder;
        // Chooses where the installed version is looked up: objects in the module folder, themes
        // in the theme folder, other files in their target or, without one, in the documents
        // folder.
        if (module->m_type == CY_UPDATE_TYPE_OBJECT) {
            folder = ModuleFolderOf(global);
        } else if (module->m_type == CY_UPDATE_TYPE_THEME) {
            folder = WithSlash(Str(global->GetThemeFolder()));
        } else if (module->m_target.IsEmpty()) {
            folder = documents;
        } else {
            std::string target = Str(module->m_target);
            // A target that already contains the file name is cut there, leaving just the folder:
            // for "a.txt", "docs\a.txt\" becomes "docs\".
            const size_t at = target.rfind(name);
            if (at != std::string::npos)
                target.erase(at);
            // A relative target counts from the documents folder.
            const std::string local = LocalPath(target);
            if (!local.empty() && local.front() == '/') {
                folder = WithSlash(local);
            } else {
                Cy_XString full;
                Cy_Service* service = nullptr;
                (void)global->TransUrlIntoFullUrl(X("file://" + documents), X(target), full, service);
                folder = WithSlash(full.IsEmpty() ? documents + local : LocalPath(Str(full)));
            }
        }
        const Cy_XString installed = Cy_SystemUtil::LoadResourceVersion(
            X(InstalledFileName(name, module->m_type)), X(LocalPath(folder)));
        // Unlike a component, a resource gets an entry even when it is up to date.
        if (!entry)
            entry = m_resources->FindOrAdd(name.c_str());
        if (!entry)
            continue;
        if (Cy_SystemUtil::VersionCompare(module->m_version, installed) > 0) {
            entry->m_state = CY_UPDATE_NEEDED;
            needed = 1;
        } else {
            entry->m_state = CY_UPDATE_CURRENT;
        }
        entry->m_type = module->m_type;
        entry->m_ref = module->m_ref;
        entry->m_target = module->m_target.IsEmpty() ? X(folder) : module->m_target;
        entry->m_version = module->m_version;
        entry->m_fullPath = module->m_fullPath;
    }
    return needed;
}

int32_t Cy_UpdateComponents::LoadManifest(Cy_PlatformGlobal* global)
{
    Cy_Buffer list, signature;
    if (!FetchUrl(global, X(Str(m_baseUrl) + Cy_UpdateManifest::kListName), list) ||
        !FetchUrl(global, X(Str(m_baseUrl) + Cy_UpdateManifest::kSignatureName), signature))
        return -1;
    // The limit is 1,048,576 bytes for each file. A list or signature that is missing or larger
    // gives -1 before Load sees either, and Update then fetches nothing.
    if (size_t(list.GetLength()) > kManifestLimit || size_t(signature.GetLength()) > kManifestLimit)
        return -1;
    return m_manifest.Load(std::string_view(reinterpret_cast<const char*>(list.GetData()), size_t(list.GetLength())),
                           std::string_view(reinterpret_cast<const char*>(signature.GetData()),
                                            size_t(signature.GetLength())));
}

int32_t Cy_UpdateComponents::Download(Cy_UpdateModuleArrayObject& modules, bool resources, Cy_PlatformGlobal* global)
{
    // The call also fills m_tempFolder, which the write below uses directly.
    if (!global || TempFolder().IsEmpty())
        return -1;
    for (int i = 0; i < modules.GetCount(); ++i) {
        Cy_UpdateModule* module = modules.GetModuleAt(i);
        // Entries that are current, or that the checks did not touch, are passed over.
        if (!module || module->m_state == CY_UPDATE_CURRENT || module->m_state == CY_UPDATE_NOACTION)
            continue;
        // Components come here without a path, because CheckComponents clears it. "grid" becomes
        // the base address followed by "grid.dll".
        if (module->m_fullPath.IsEmpty()) {
            std::string full = Str(m_baseUrl);
            if (full.empty() || full.back() != '/')
                full += '/';
            full += Str(module->m_name);
            if (full.find(".dll") == std::string::npos)
                full += ".dll";
            module->m_fullPath = X(full);
        }
        const std::string name = WithExtension(Str(module->m_name), module->m_type);
        Cy_XString recorded;
        int compared = 0;
        if (resources) {
            Cy_XString full;
            Cy_Service* service = nullptr;
            if (global->TransUrlIntoFullUrl(module->m_fullPath, full, service) == 1)
                module->m_fullPath = full;
            // The cache manager keeps the version last fetched for this address, which is compared
            // with the wanted one.
            recorded = global->GetCacheManager().GetCacheVersion(module->m_fullPath);
            compared = Cy_SystemUtil::VersionCompare(module->m_version, recorded);
            const std::string installed =
                LocalPath(Str(module->m_target)) + InstalledFileName(name, module->m_type);
            // Both tests are needed: a cache record can outlive its file, and a file that has gone
            // must be fetched again even when the recorded version is right.
            if (FileExists(installed) && compared <= 0) {
                module->m_state = CY_UPDATE_CURRENT;
                continue;
            }
        }
        Cy_Buffer data;
        // A file the signed list does not name with these bytes counts as
        // not served: it is never written where it could be installed.
        if (!FetchUrl(global, module->m_fullPath, data) || !m_manifest.IsListed(X(name), data)) {
            const Cy_FmtArg args[] = {module->m_name};
            global->OnSystemErrorMsgBox(int32_t(CY_ERR_UPDATE_RESOURCE), ApplicationOf(global), kUnit, __LINE__,
                                        args);
            // One file that can't be had ends the download, and Update then installs nothing from
            // either list. Entries fetched before it keep their downloaded state.
            return -1;
        }
        if (resources && compared != 0) {
            // The outdated copy goes, but only from where an update may write.
            const std::string outdated = LocalPath(Str(module->m_target)) + InstalledFileName(name, module->m_type);
            if (compared > 0 && StartsWithNoCase(Str(module->m_target), "file://") &&
                IsAllowedDestination(outdated, global))
                ::unlink(outdated.c_str());
            Cy_CacheManager& cache = global->GetCacheManager();
            // The buffer handed over is empty: the record serves to remember the version for the
            // comparison above, not to hold the file.
            if (recorded.IsEmpty())
                (void)cache.AddCache(module->m_fullPath, module->m_version, Cy_XString(), Cy_XString(), 0,
                                     Cy_Buffer());
            else
                (void)cache.UpdateCache(module->m_fullPath, module->m_version, Cy_XString(), Cy_XString(), 0,
                                        Cy_Buffer());
        }
        const std::string_view bytes(reinterpret_cast<const char*>(data.GetData()), size_t(data.GetLength()));
        // The name is joined to the folder as text, so it has to be a plain file name before
        // anything is written.
        if (!Cy_AppFolders::IsPlainFileName(X(name)) ||
            WriteFileAtomic(Str(m_tempFolder) + name, bytes, 0600) != 0)
            return -1;
        // Set only once the file is completely written.
        module->m_state = CY_UPDATE_DOWNLOADED;
    }
    return 0;
}

int32_t Cy_UpdateComponents::Install(Cy_UpdateModuleArrayObject& modules, bool resources, Cy_PlatformGlobal* global)
{
    if (!global || TempFolder().IsEmpty())
        return -1;
    Cy_PlatformWndHost* host = global->GetPlatformWndHost();
    // Stays -1 until the user has been asked, then keeps the reply for the rest of the list. The
    // question therefore comes at most once in a call, and after Cancel the later copies are put
    // off without being tried.
    int answer = -1;
    for (int i = 0; i < modules.GetCount(); ++i) {
        Cy_UpdateModule* module = modules.GetModuleAt(i);
        if (!module || (module->m_state != CY_UPDATE_NEEDED && module->m_state != CY_UPDATE_DOWNLOADED))
            continue;
        const std::string name = WithExtension(Str(module->m_name), module->m_type);
        if (!Cy_AppFolders::IsPlainFileName(X(name)))
            continue;
        const std::string source = Str(m_tempFolder) + name;
        // Components have no target and go to the module folder.
        std::string folder = LocalPath(Str(module->m_target));
        if (folder.empty())
            folder = ModuleFolderOf(global);
        folder = WithSlash(folder);
        const std::string fileName = InstalledFileName(name, module->m_type);
        // A target that already holds the file name is the destination itself: "/d/a.txt/" becomes
        // "/d/a.txt" once its slash is removed below, while "/d/" gets the installed file name
        // appended.
        std::string destination = folder.find(name) != std::string::npos ? folder : folder + fileName;
        while (!destination.empty() && destination.back() == '/')
            destination.pop_back();
        const size_t slash = destination.rfind('/');
        // Without a folder the copy would land in the process's working directory, so the entry is
        // skipped.
        if (slash == std::string::npos)
            continue;
        const std::string checkFolder = destination.substr(0, slash + 1);

        // Resources may name any folder, so one outside the user's documents needs the host's
        // permission first. Components skip this step.
        if (resources && !Cy_SystemUtil::IsPersonalPath(X(destination))) {
            if (!host || !host->HasApplicationObject() || host->CanAccessNonPrivate(0) != 1)
                continue;
            // The user is asked only when the path is not already accepted; anything but a yes
            // skips this entry and keeps its state.
            if (global->IsTrustPath(X(checkFolder)) != 1 && host->CallUserConfirm(X(checkFolder), 0) != 1)
                continue;
        }
        std::error_code error;
        // The folder must exist before the next check, which refuses a destination whose real
        // folder can't be found. A failure to create it is caught there too.
        std::filesystem::create_directories(checkFolder, error);
        // Only files the signed list names, and only into the engine's own
        // folders or the user's documents.
        if (!IsAllowedDestination(destination, global) || !m_manifest.IsFileListed(X(name), source))
            continue;

        // Adds one line of source, destination and name, parted by tabs, the form
        // ApplyPendingMoves reads. The earlier lines are read and written again because
        // WriteFileAtomic replaces the whole file.
        auto schedule = [&]() {
            const std::string record = source + '\t' + destination + '\t' + name + '\n';
            const std::string pending = Str(m_tempFolder) + kPendingMovesName;
            std::string existing;
            (void)Cy_AppFolders::ReadSmallFile(pending, kStateFileLimit, existing);
            (void)WriteFileAtomic(pending, existing + record, 0600);
        };
        if (answer == IDCANCEL) {
            schedule();
        } else if (CopyFileAtomic(source, destination) != 0 && answer == -1) {
            std::string names;
            // The holders are joined with commas for the question, as in "a,b". The text must
            // outlive the GetErrorMsg call, because args refers to it.
            for (const std::string& holder : FindFileHolders(destination))
                names += (names.empty() ? "" : ",") + holder;
            const Cy_FmtArg args[] = {names.c_str()};
            const Cy_XString text = global->GetErrorMsg(CY_WARN_UPDATE_PROCESS, nullptr, kUnit, __LINE__, args);
            answer = Cy_Window::MessageBoxW(nullptr, text.GetString(), "Update", MB_YESNOCANCEL);
            // Yes asks for the holders to be ended; the engine ends no
            // process, so Yes and No both try the copy once more.
            if (answer == IDCANCEL)
                schedule();
            else
                (void)CopyFileAtomic(source, destination);
        }
        // A copy that was put off stays in the downloaded state, so RemoveDownloads leaves the
        // file that its record points to.
        module->m_state = answer == IDCANCEL ? CY_UPDATE_DOWNLOADED : CY_UPDATE_CURRENT;
    }
    // -1 tells Update that copies are waiting and the downloads have to stay. Entries skipped
    // above do not change the answer.
    return answer == IDCANCEL ? -1 : 0;
}

void Cy_UpdateComponents::RemoveDownloads(const Cy_UpdateModuleArrayObject& modules) const
{
    for (int i = 0; i < modules.GetCount(); ++i) {
        const Cy_UpdateModule* module = modules.GetModuleAt(i);
        // Only current entries lose their download. One that was current from the start has no
        // file here, and its unlink simply fails.
        if (!module || module->m_state != CY_UPDATE_CURRENT)
            continue;
        const std::string name = WithExtension(Str(module->m_name), module->m_type);
        if (!m_tempFolder.IsEmpty() && Cy_AppFolders::IsPlainFileName(X(name)))
            ::unlink((Str(m_tempFolder) + name).c_str());
    }
}

std::string Cy_UpdateComponents::StateText() const
{
    Cy_ObjectPtrT<Cy_XmlDoc> document = new Cy_XmlDoc();
    // 17 is the length of the literal. The root name has to be the one ReadState accepts.
    if (!document || document->LoadXML("<TypeDefinition/>", 17) != 1)
        return {};
    Cy_XmlNode root(document->GetRootNode());
    auto writeList = [&](const char* listName, const Cy_UpdateModuleArrayObject& modules, bool resources) {
        // An empty list leaves no element behind.
        if (modules.GetCount() == 0)
            return;
        Cy_XmlNode list(root.AppendChild(listName));
        for (int i = 0; i < modules.GetCount(); ++i) {
            const Cy_UpdateModule* module = modules.GetModuleAt(i);
            // Reading the file sets every entry to "no action" and the checks change those still
            // in use, so a module the type definition no longer lists drops out of the file here.
            if (!module || module->m_state == CY_UPDATE_NOACTION)
                continue;
            Cy_XmlNode entry(list.AppendChild("Component"));
            entry.SetAttrStr("module", module->m_name.GetString());
            entry.SetAttrStr("fullpath", module->m_fullPath.GetString());
            if (resources) {
                entry.SetAttrStr("target", module->m_target.GetString());
                entry.SetAttrStr("ref", module->m_ref.GetString());
            }
            entry.SetAttrStr("version", module->m_version.GetString());
            entry.SetAttrStr("state", std::to_string(module->m_state).c_str());
            if (resources)
                entry.SetAttrStr("type", TypeText(module->m_type));
        }
    };
    writeList("Components", *m_components, false);
    writeList("Resources", *m_resources, true);
    Cy_XString text;
    if (!document->SaveXML(text, Cy_XString(), 1))
        return {};
    // 65001 is the UTF-8 code page.
    const Cy_AString utf8 = text.ConvertCodePageTo(65001);
    return std::string(utf8.GetString(), size_t(utf8.GetLength()));
}

int32_t Cy_UpdateComponents::WriteStateFile() const
{
    const std::string path = LocalPath(Str(m_stateFileUrl));
    if (path.empty())
        return -1;
    // The three bytes are the UTF-8 byte order mark, placed ahead of the XML.
    const std::string text = "\xEF\xBB\xBF" + StateText();
    return WriteFileAtomic(path, text, 0600);
}

int32_t Cy_UpdateComponents::Update(const Cy_XString& path, Cy_PlatformGlobal* global)
{
    // -1 also covers the case that nothing needed updating, so it is not always a failure. 0 means
    // the install step was reached, even when the user put copies off.
    if (!m_context || !global)
        return -1;
    const Cy_XString typeDefinitionUrl(m_context->GetName());
    if (MakeBaseUrl(global, typeDefinitionUrl, path, m_baseUrl) != 0)
        return -1;
    if (m_stateFileUrl.IsEmpty())
        m_stateFileUrl = MakeStateFileUrl(typeDefinitionUrl);
    // Read before the checks, because they update the entries this creates; read afterwards, it
    // would set their states back to "no action".
    ReadStateFile(global);

    // Both checks run before the decision, so each list has its states even when the other one
    // alone needs files.
    const int componentsNeeded = CheckComponents(global);
    const int resourcesNeeded = CheckResources(global);
    if (!componentsNeeded && !resourcesNeeded)
        return -1;
    // Nothing is fetched unless the update location vouches for its files.
    if (LoadManifest(global) != 0)
        return -1;
    // Resources are not fetched when the components failed. The state is still written, but
    // without an install.
    if ((componentsNeeded && Download(*m_components, false, global) != 0) ||
        (resourcesNeeded && Download(*m_resources, true, global) != 0)) {
        (void)WriteStateFile();
        return -1;
    }
    // Reached only when every needed file of both lists is in the private folder. The resources
    // are installed even if the user put off a component.
    const int32_t installedComponents = Install(*m_components, false, global);
    const int32_t installedResources = Install(*m_resources, true, global);
    // One copy put off in either list keeps the downloads of both, as the pending record needs its
    // source file.
    if (installedComponents == 0 && installedResources == 0) {
        RemoveDownloads(*m_components);
        RemoveDownloads(*m_resources);
    }
    (void)WriteStateFile();
    return 0;
}

int Cy_UpdateComponents::ApplyPendingMoves(Cy_PlatformGlobal* global)
{
    // Passing false only looks for the folder, so a start with nothing pending does not create
    // one.
    const std::string folder = Str(GetUpdateFolder(false));
    if (folder.empty())
        return 0;
    const std::string pending = folder + kPendingMovesName;
    std::string text;
    if (Cy_AppFolders::ReadSmallFile(pending, kStateFileLimit, text) != 1)
        return 0;
    // Each record is made at most once, whatever happens to it.
    ::unlink(pending.c_str());
    int made = 0;
    std::string_view rest(text);
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        // A last line without a line end is still read; the rest then becomes empty and the loop
        // ends.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const size_t first = line.find('\t');
        // With no first tab the second search is skipped, and a line with fewer than two tabs is
        // ignored.
        const size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
        if (second == std::string_view::npos)
            continue;
        const std::string source(line.substr(0, first));
        // For "/c/a.txt", "/d/a.txt" and "a.txt" the tabs stand at 8 and 17, so the destination is
        // the 8 characters from position 9.
        const std::string destination(line.substr(first + 1, second - first - 1));
        const std::string name(line.substr(second + 1));
        // Only our own downloads, and only to where an update may write.
        if (source != folder + name || !Cy_AppFolders::IsPlainFileName(X(name)) || !FileExists(source))
            continue;
        if (!IsAllowedDestination(destination, global))
            continue;
        // The download is deleted, and the move counted, only after the copy succeeded.
        if (CopyFileAtomic(source, destination) == 0) {
            ::unlink(source.c_str());
            ++made;
        }
    }
    return made;
}

namespace {

// A snapshot record's name (a zero-ended field of capacity units) as UTF-8.
template <size_t Capacity>
std::string RecordName(const char16_t (&units)[Capacity])
{
    size_t count = 0;
    // The bound matters for a name that fills the whole field and leaves no room for the closing
    // zero.
    while (count < Capacity && units[count])
        ++count;
    std::string name;
    // The first call, without a buffer, only measures. As the length is given explicitly, no
    // closing zero is counted, and the string gets exactly the bytes of the name.
    const int bytes = count ? plat::WideCharToMultiByte(plat::CP_UTF8, units, int(count), nullptr, 0) : 0;
    if (bytes > 0) {
        name.resize(size_t(bytes));
        const int written = plat::WideCharToMultiByte(plat::CP_UTF8, units, int(count), name.data(), bytes);
        // A failed second call must not turn a negative count into a huge size; it leaves an empty
        // name.
        name.resize(size_t(std::max(0, written)));
    }
    return name;
}

// File names compare without regard to ASCII case, as the system's do.
bool SameFileName(const std::string& name, const std::string& wanted)
{
    // Equal lengths are required first, so a name that merely begins with the other does not
    // match.
    return name.size() == wanted.size() && strncasecmp(name.data(), wanted.data(), name.size()) == 0;
}

// Whether one of the modules process has loaded is a file of that name.
bool LoadsModule(uint32_t process, const std::string& wanted)
{
    Cy_ProcessSnapshot modules;
    if (!modules.Create(CY_TH32CS_SNAPMODULE, process))
        return false;  // gone, or not ours to read
    CY_MODULEENTRY32W module;
    for (int more = modules.FirstModule(&module); more; more = modules.NextModule(&module))
        if (SameFileName(RecordName(module.szModule), wanted))
            return true;
    return false;
}

}  // namespace

// The running copies of the engine and the programs that load a module
// are found by executable and module name through the process snapshot.
std::vector<std::string> Cy_UpdateComponents::FindFileHolders(const std::string& path)
{
    std::vector<std::string> holders;
    const size_t cut = path.find_last_of("/\\");
    // Only the file name is compared, so a program using a file of the same name from another
    // folder is listed too. The list serves just for the text of the question in Install.
    const std::string wanted = cut == std::string::npos ? path : path.substr(cut + 1);
    if (wanted.empty())
        return holders;
    Cy_ProcessSnapshot processes;
    if (!processes.Create(CY_TH32CS_SNAPPROCESS, 0))
        return holders;
    CY_PROCESSENTRY32W process;
    for (int more = processes.FirstProcess(&process); more; more = processes.NextProcess(&process)) {
        std::string executable = RecordName(process.szExeFile);
        // The executable name is compared first, which spares a module snapshot for each process
        // that already matches. A program running twice is named twice.
        if (SameFileName(executable, wanted) || LoadsModule(process.th32ProcessID, wanted))
            holders.push_back(std::move(executable));
    }
    return holders;
}

// --- Cy_UpdateEngine ---------------------------------------------------------------------

Cy_UpdateEngine::Cy_UpdateEngine(Cy_ApplicationObject* application) : m_application(application) {}

Cy_UpdateEngine::~Cy_UpdateEngine() = default;

void Cy_UpdateEngine::SetApplication(Cy_ApplicationObject* application)
{
    m_application = application;
}

int32_t Cy_UpdateEngine::Update(const Cy_XString& version, const Cy_XString& url, const Cy_XString& setupKey)
{
    // Each refusal answers -1, including an engine that is already up to date; 0 means the setup
    // was started.
    if (version.IsEmpty() || url.IsEmpty() || setupKey.IsEmpty() || !m_application)
        return -1;
    Cy_PlatformGlobal* global = m_application->GetPlatformGlobal();
    if (!global)
        return -1;
    Cy_XString full;
    Cy_Service* service = nullptr;
    if (global->TransUrlIntoFullUrl(global->GetADLUrl(), url, full, service) == 0 || !global->CheckValidDomain(full))
        return -1;
    std::string address = Str(full);
    for (char& c : address)
        if (c == '\\')
            c = '/';
    // The part after the last slash is the setup's file name: "pkg/setup.exe" gives "setup.exe".
    // An address that ends in a slash names no file and is refused.
    const size_t slash = address.rfind('/');
    if (slash == std::string::npos || slash + 1 == address.size())
        return -1;
    const std::string setupName = address.substr(slash + 1);
    if (!Cy_AppFolders::IsPlainFileName(X(setupName)))
        return -1;

    // An engine without an uninstall entry was not installed by a setup and
    // is never replaced by one.
    const Cy_XString installed = GetInstalledVersion(setupKey);
    // An equal version is refused as well, so a setup is never started just to repeat the
    // installed one.
    if (installed.IsEmpty() || Cy_SystemUtil::VersionCompare(version, installed) <= 0)
        return -1;

    // The setup is a program this machine will run: it is started only when
    // the signed list beside it names it with these bytes, from the private
    // cache folder.
    Cy_XString parameters;
    // Worked out before anything is fetched: options that can't be carried across stop the update
    // here.
    if (GetInstallerParameters(parameters) != 0)
        return -1;
    const Cy_XString folder = Cy_UpdateComponents::GetUpdateFolder();
    if (folder.IsEmpty())
        return -1;
    // Setup files go through the same admission check as components, and an empty or refused file
    // is reported as not fetched.
    const plat::SetupFetch fetch = [global](const std::string& from, std::string& bytes) {
        Cy_Buffer data;
        if (!FetchUrl(global, X(from), data))
            return false;
        bytes.assign(reinterpret_cast<const char*>(data.GetData()), size_t(data.GetLength()));
        return true;
    };
    // Not waited for: the setup ends this engine's run and starts the
    // application again with the options it was given.
    std::vector<std::string> arguments;
    // All options travel as one argument, already wrapped, and not as one argument each.
    if (!parameters.IsEmpty())
        arguments.push_back(Str(parameters));
    return plat::StartSignedSetup(address, fetch, Str(folder), arguments) ? 0 : -1;
}

Cy_XString Cy_UpdateEngine::GetInstalledVersion(const Cy_XString& setupKey)
{
    // The installer of this system writes its entry for its user, at the
    // machine's path; the user's entry is read first.
    const std::string key8 = Str(setupKey);
    const Cy_WString key(key8.c_str(), int(key8.size()));
    // GetString may give null, from which a view must not be built, so null becomes an empty key.
    const std::u16string version =
        plat::InstalledEngineVersion(key.GetString() ? std::u16string_view(key.GetString()) : std::u16string_view());
    // Empty text means no installed version was found, which Update takes as a reason not to run a
    // setup.
    return version.empty() ? Cy_XString() : Cy_XString(version.c_str());
}

int32_t Cy_UpdateEngine::GetInstallerParameters(Cy_XString& parameters) const
{
    // Cleared first, so a failed call leaves no old options behind.
    parameters = Cy_XString();
    std::vector<std::string> arguments;
    if (GetInstallerArguments(arguments) != 0)
        return -1;
    if (arguments.empty())
        return 0;
    // Each option and value is carried between apostrophes; one that holds
    // a quote of either kind could not come through whole.
    std::string text;
    if (!plat::WrapInstallerOptions(arguments, text))
        return -1;
    parameters = X(text);
    return 0;
}

int32_t Cy_UpdateEngine::GetInstallerArguments(std::vector<std::string>& arguments) const
{
    arguments.clear();
    // Without an application there is simply nothing to pass on, which is no error; an application
    // without its global is one.
    if (!m_application)
        return 0;
    const Cy_PlatformGlobal* global = m_application->GetPlatformGlobal();
    if (!global)
        return -1;
    // Adds an option and its value as a pair, or neither when the value is empty, so no option
    // ends up taking the next one as its value.
    auto add = [&](const char* option, const Cy_XString& value) {
        if (value.IsEmpty())
            return;
        arguments.emplace_back(option);
        arguments.push_back(Str(value));
    };
    add("-k", global->GetKey());
    add("-x", global->GetJADL());
    add("-c", global->GetComponentPath());
    add("-SP", global->GetSplashImage());
    // A count of 5 is left out; 8, for example, is passed as "-thr" and "8".
    if (global->GetCommThreadCount() != 5) {
        arguments.emplace_back("-thr");
        arguments.push_back(std::to_string(global->GetCommThreadCount()));
    }
    // -1 is left out in the same way; every other wait time is passed on.
    if (global->GetCommThreadWaitTime() != -1) {
        arguments.emplace_back("-TW");
        arguments.push_back(std::to_string(global->GetCommThreadWaitTime()));
    }
    if (global->GetOnlyOne() == 1) {
        arguments.emplace_back("-OO");
        arguments.emplace_back("true");
    }
    add("-E", global->GetErrFile());
    add("-gf", global->GetGlobalValueFileName());
    add("-LG", global->GetLoadingImage());
    // Added without a condition, so the list is never empty once there is an application with its
    // global.
    arguments.emplace_back("-US");
    arguments.emplace_back("true");
    return 0;
}
